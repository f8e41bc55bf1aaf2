// The real executable: it starts, shows its window, draws frames, and on
// SIGTERM runs its whole shut-down and exits 0.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Waits until the file contains the text; false after the timeout.
bool WaitForText(const fs::path& p, const std::string& text, double seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (ReadFile(p).find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

// Waits for the child to exit; -1 after the timeout (the child is then killed).
int WaitExit(pid_t pid, double seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        int status = 0;
        pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return -1;
}

// A game tree of its own under /tmp: bin/umbrafell (a copy, since the game
// finds its folder through the real path of its executable) and a link to the
// build's assets. The game moves to the tree's root, so its saves and log stay
// there and never touch the player's save folder.
class GameTree {
public:
    GameTree() {
        fs::path src = UMBRAFELL_EXE;
        std::error_code ec;
        fs::create_directories(dir_.path() + "/bin", ec);
        exe_ = fs::path(dir_.path()) / "bin" / src.filename();
        fs::copy_file(src, exe_, fs::copy_options::overwrite_existing, ec);
        fs::path assets = src.parent_path().parent_path() / "assets";
        if (fs::is_directory(assets)) fs::create_directory_symlink(assets, fs::path(dir_.path()) / "assets", ec);
    }
    fs::path Root() const { return dir_.path(); }
    fs::path Exe() const { return exe_; }

private:
    TempDir dir_;
    fs::path exe_;
};

pid_t StartGame(const char* exe) {
    pid_t pid = fork();
    if (pid == 0) {
        char* const argv[] = {const_cast<char*>(exe), nullptr};
        execv(exe, argv);
        _exit(127);
    }
    return pid;
}

class SmokeTest : public ::testing::TestWithParam<int> {};

TEST_P(SmokeTest, StartsDrawsAndShutsDownOnSignal) {
    const char* display = getenv("DISPLAY");
    ASSERT_TRUE(display && *display) << "no X display: run under xvfb-run";
    GameTree tree;
    fs::path exe = tree.Exe();
    ASSERT_TRUE(fs::exists(exe)) << exe;
    fs::path log = exe.parent_path() / "saves" / "umbrafell_console.log";
    fs::path saves = tree.Root() / "Debug" / "saves";

    pid_t pid = StartGame(exe.c_str());
    ASSERT_GT(pid, 0);
    bool drew = WaitForText(log, "GAME: 30 frames drawn", 60.0);
    if (!drew) kill(pid, SIGKILL);
    ASSERT_TRUE(drew) << ReadFile(log);
    std::string text = ReadFile(log);
    EXPECT_NE(text.find("Umbrafell started (PID"), std::string::npos);
    EXPECT_NE(text.find("GAME: window shown"), std::string::npos);
    EXPECT_TRUE(fs::is_directory(saves));
    // Start-up wrote the shop file with the free goods owned.
    EXPECT_NE(ReadFile(saves / "umbrafell_shop.txt").find("\n9\n1 1 1 1 1 0 0 0 0 \n"), std::string::npos);

    ASSERT_EQ(kill(pid, GetParam()), 0);
    EXPECT_EQ(WaitExit(pid, 30.0), 0);
    text = ReadFile(log);
    EXPECT_NE(text.find("GAME: shutting down"), std::string::npos);
    EXPECT_NE(text.find("GAME: shut down complete"), std::string::npos) << text;
    // The shut-down saved the statistics file.
    EXPECT_NE(ReadFile(saves / "umbrafell_stats.txt").find("RUNSTATS 4"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Signals, SmokeTest, ::testing::Values(SIGTERM, SIGINT),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == SIGTERM ? std::string("Sigterm") : std::string("Sigint");
                         });

TEST(SmokeNoDisplayTest, WithoutADisplayTheGameExitsWithAnErrorInsteadOfCrashing) {
    GameTree tree;
    fs::path exe = tree.Exe();
    ASSERT_TRUE(fs::exists(exe)) << exe;
    fs::path log = exe.parent_path() / "saves" / "umbrafell_console.log";
    fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        setenv("DISPLAY", ":9999", 1);  // no X server there
        unsetenv("WAYLAND_DISPLAY");
        char* const argv[] = {const_cast<char*>(exe.c_str()), nullptr};
        execv(exe.c_str(), argv);
        _exit(127);
    }
    ASSERT_GT(pid, 0);
    // 1: a clear failure; 128 + 11 was the crash in CloseWindow at shut-down.
    EXPECT_EQ(WaitExit(pid, 30.0), 1);
    std::string text = ReadFile(log);
    EXPECT_NE(text.find("the window could not be opened"), std::string::npos) << text;
    EXPECT_EQ(text.find("GAME: shutting down"), std::string::npos) << text;
}

}  // namespace
