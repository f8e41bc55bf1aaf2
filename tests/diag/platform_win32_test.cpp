// Windows forms of the platform layer: paths with backslashes, the log path
// limit, the console viewer started and stopped, the system facts and the
// game executable's icon resource. Built for Windows only.
#ifdef _WIN32
#include <gtest/gtest.h>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "diag/console.h"
#include "diag/platform.h"

namespace {

// The game executable built beside this test program, "" when it is missing.
std::string GameExeBesideTests() {
    char self[MAX_PATH];
    // An empty string means either that this program's path could not be read or that the game
    // executable is not beside it.
    if (!PlatformExecutablePath(self, sizeof self)) return "";
    std::filesystem::path exe = std::filesystem::path(self).parent_path() / "umbrafell.exe";
    std::error_code ec;
    // The error_code form returns false on a filesystem error instead of throwing.
    return std::filesystem::exists(exe, ec) ? exe.string() : "";
}

TEST(PlatformWin32, ExecutablePathIsAWindowsPath) {
    char path[MAX_PATH];
    ASSERT_TRUE(PlatformExecutablePath(path, sizeof path));
    std::string p = path;
    EXPECT_NE(p.find('\\'), std::string::npos) << p;
    EXPECT_EQ(p.substr(p.size() - 4), ".exe");
    char tiny[4];
    // A 4-byte buffer is too small. The call fails and still leaves an empty string rather than a
    // partial path.
    EXPECT_FALSE(PlatformExecutablePath(tiny, sizeof tiny));
    EXPECT_STREQ(tiny, "");
}

TEST(PlatformWin32, LogPathTakesBackslashFoldersWithinTheLimit) {
    char out[LOG_PATH_MAX];
    ASSERT_TRUE(BuildLogPathFor("C:\\Games\\Umbrafell\\bin\\", out, sizeof out));
    // The name is appended to the folder as given, so a backslash folder gets a forward-slash
    // tail.
    EXPECT_STREQ(out, "C:\\Games\\Umbrafell\\bin\\saves/umbrafell_console.log");
    EXPECT_FALSE(BuildLogPathFor("C:\\Games\\Umbrafell\\bin", out, sizeof out)) << "folder without separator";

    // The longest folder that fits leaves room for the name and its terminator.
    const size_t nameLen = strlen("saves/umbrafell_console.log");
    // The folder is "C:\" plus the a's plus a final "\". For a limit of 512: 512 - 27 - 1 - 4 =
    // 480 a's, so the folder has 484 characters, and adding the 27-character name gives 511, which
    // leaves one byte for the terminator.
    std::string dir = "C:\\" + std::string(LOG_PATH_MAX - nameLen - 1 - 4, 'a') + "\\";
    ASSERT_EQ(dir.size() + nameLen, (size_t)LOG_PATH_MAX - 1);
    EXPECT_TRUE(BuildLogPathFor(dir.c_str(), out, sizeof out));
    EXPECT_EQ(strlen(out), (size_t)LOG_PATH_MAX - 1);
    // "C:\a" plus dir without its first two characters is two characters longer than dir, so the
    // path no longer fits.
    std::string longer = "C:\\a" + dir.substr(2);
    EXPECT_FALSE(BuildLogPathFor(longer.c_str(), out, sizeof out));
}

TEST(PlatformWin32, SystemFacts) {
    EXPECT_STREQ(PLATFORM_NAME, "Windows");
    EXPECT_GE(PlatformCpuCount(), 1ul);
    EXPECT_GT(PlatformMemoryBytes(), 0.0);
    char gpu[128];
    PlatformGraphicsName(gpu, sizeof gpu);
    EXPECT_GT(strlen(gpu), 0u);
    char info[1024];
    GameConsoleGetSystemInfo(info, sizeof info);
    EXPECT_NE(std::string(info).find("Windows"), std::string::npos) << info;
}

TEST(PlatformWin32, ViewerThatCannotStartReportsTheSystemError) {
    unsigned long error = 0;
    // The executable path does not exist, so starting the viewer fails with a nonzero system error
    // and leaves no viewer.
    EXPECT_FALSE(PlatformStartViewer("C:\\no\\such\\folder\\umbrafell.exe", PlatformProcessId(), &error));
    EXPECT_NE(error, 0ul);
    EXPECT_FALSE(PlatformViewerRunning());
    EXPECT_EQ(PlatformViewerId(), 0ul);
}

TEST(PlatformWin32, ViewerStartsAndStops) {
    std::string exe = GameExeBesideTests();
    if (exe.empty()) GTEST_SKIP() << "umbrafell.exe is not beside the test program";
    unsigned long error = 0;
    ASSERT_TRUE(PlatformStartViewer(exe.c_str(), PlatformProcessId(), &error)) << "error " << error;
    EXPECT_NE(PlatformViewerId(), 0ul);
    PlatformStopViewer(5000);
    EXPECT_FALSE(PlatformViewerRunning());
    EXPECT_EQ(PlatformViewerId(), 0ul);
    // Stopping releases the viewer's handle, so there is no ended state left to report.
    EXPECT_FALSE(PlatformViewerEnded()) << "a stopped viewer has no handle left to report";
}

TEST(PlatformWin32, GameExecutableCarriesIconResource101WithSevenImages) {
    std::string exe = GameExeBesideTests();
    if (exe.empty()) GTEST_SKIP() << "umbrafell.exe is not beside the test program";
    HMODULE module = LoadLibraryExA(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    // The executable is loaded as data only. Group icon 101 is looked up under resource type 14.
    HRSRC group = FindResourceA(module, MAKEINTRESOURCEA(101), MAKEINTRESOURCEA(14));  // RT_GROUP_ICON
    ASSERT_NE(group, nullptr);
    HGLOBAL data = LoadResource(module, group);
    ASSERT_NE(data, nullptr);
    const unsigned char* dir = (const unsigned char*)LockResource(data);
    ASSERT_NE(dir, nullptr);
    ASSERT_GE(SizeofResource(module, group), 6u);
    // The image count is the little-endian 16-bit value at bytes 4 and 5, after the reserved and
    // type fields, so at least 6 bytes are required.
    int count = dir[4] | (dir[5] << 8);  // GRPICONDIR: reserved, type, count
    EXPECT_EQ(count, 7);
    FreeLibrary(module);
}

}  // namespace
#endif
