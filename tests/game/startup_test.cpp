// Start-up in hostile conditions: install folders of any length, and a window
// that keeps the frame loop running (and so the quit signals heard) while minimised.
#include <gtest/gtest.h>
#include <raylib.h>
#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <climits>
#include <string>
#include <vector>

#include "game/game.h"
#include "support/temp_dir.h"

namespace {

TEST(GameStartupTest, TheWindowKeepsRunningWhileMinimised) {
    // Without it raylib waits for window events while minimised and a SIGTERM
    // or SIGINT is not acted on until the window is restored.
    EXPECT_NE(GameWindowFlags() & FLAG_WINDOW_ALWAYS_RUN, 0u);
    EXPECT_NE(GameWindowFlags() & FLAG_WINDOW_HIDDEN, 0u);
}

#ifndef _WIN32
// Makes a chain of folders under root whose full path (with "/bin/") is about
// `length` characters; returns the bin folder's path with its trailing slash.
// Built one folder at a time, so it works beyond the length chdir takes at once.
std::string MakeInstallTree(const std::string& root, size_t length) {
    std::string path = root;
    int back = open(".", O_RDONLY);
    if (chdir(root.c_str()) != 0) return "";
    if (mkdir("marker_root", 0700) != 0 && errno != EEXIST) return "";
    // One folder per pass, each at most 200 characters; bounded by length.
    while (path.size() + 5 < length) {
        size_t n = std::min<size_t>(200, length - path.size() - 5);
        if (n < 1) break;
        std::string part(n, 'd');
        if (mkdir(part.c_str(), 0700) != 0 || chdir(part.c_str()) != 0) break;
        path += "/" + part;
    }
    // The install folder: the game moves to the parent of bin/.
    bool ok = mkdir("bin", 0700) == 0 && mkdir("Debug", 0700) == 0;
    if (fchdir(back) != 0) ok = false;
    close(back);
    return ok ? path + "/bin/" : "";
}

// Removes the deep chain of folders (rm through std::filesystem would need full paths).
void RemoveTree(const std::string& root) {
    std::string cmd = "rm -rf '" + root + "'";
    if (system(cmd.c_str()) != 0) ADD_FAILURE() << "could not remove " << root;
}

TEST(GameStartupTest, EntersInstallFoldersOfAnyLengthOrFailsClearly) {
    const size_t lengths[] = {100, 1021, 1022, 1023, 1024, 1030, PATH_MAX - 10, PATH_MAX + 200, 3 * PATH_MAX};
    for (size_t len : lengths) {
        SCOPED_TRACE("path length " + std::to_string(len));
        TempDir dir;
        ASSERT_TRUE(dir.ok());
        std::string bin = MakeInstallTree(dir.path(), len);
        ASSERT_FALSE(bin.empty());
        int back = open(".", O_RDONLY);
        ASSERT_GE(back, 0);
        ASSERT_TRUE(GameEnterFolder(bin.c_str()));
        // The working directory is the install folder: it holds bin/ and Debug/.
        struct stat st;
        EXPECT_EQ(stat("bin", &st), 0);
        EXPECT_EQ(stat("Debug", &st), 0);
        ASSERT_EQ(fchdir(back), 0);
        close(back);
        RemoveTree(dir.path());
    }
    // A folder that does not exist fails with a message, and the game exits.
    EXPECT_FALSE(GameEnterFolder("/nonexistent/umbrafell/bin/"));
    EXPECT_FALSE(GameEnterFolder(""));
    EXPECT_FALSE(GameEnterFolder(nullptr));
}
#endif

}  // namespace
