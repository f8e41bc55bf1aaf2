// The real executable: it starts, shows its window, draws frames, and on
// SIGTERM runs its whole shut-down and exits 0.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/game_tree.h"

namespace fs = std::filesystem;

namespace {

// Forks and runs the executable with no arguments. If execv fails, the child leaves through
// _exit(127), so the parent's WaitExit sees a failure code and the forked copy of the test runner
// does not go on running tests.
pid_t StartGame(const char* exe) {
    pid_t pid = fork();
    if (pid == 0) {
        char* const argv[] = {const_cast<char*>(exe), nullptr};
        execv(exe, argv);
        _exit(127);
    }
    return pid;
}

// Each instance gets one signal number as its parameter (SIGTERM or SIGINT) and sends it through
// GetParam() at the end of the run.
class SmokeTest : public ::testing::TestWithParam<int> {};

TEST_P(SmokeTest, StartsDrawsAndShutsDownOnSignal) {
    const char* display = getenv("DISPLAY");
    ASSERT_TRUE(display && *display) << "no X display: run under xvfb-run";
    GameTree tree(UMBRAFELL_EXE);
    fs::path exe = tree.Exe();
    ASSERT_TRUE(fs::exists(exe)) << exe;
    fs::path log = tree.Log();
    fs::path saves = tree.Saves();

    pid_t pid = StartGame(exe.c_str());
    ASSERT_GT(pid, 0);
    // The 60 s wait covers window creation and the first 30 frames. On a timeout the child is
    // killed before the assertion ends the test, so no game is left running.
    bool drew = WaitForText(log, "GAME: 30 frames drawn", 60.0);
    if (!drew) kill(pid, SIGKILL);
    ASSERT_TRUE(drew) << ReadText(log);
    std::string text = ReadText(log);
    EXPECT_NE(text.find("Umbrafell started (PID"), std::string::npos);
    EXPECT_NE(text.find("GAME: window shown"), std::string::npos);
    EXPECT_TRUE(fs::is_directory(saves));
    // Start-up wrote the shop file with the free goods owned.
    EXPECT_NE(ReadText(saves / "umbrafell_shop.txt").find("\n9\n1 1 1 1 1 0 0 0 0 \n"), std::string::npos);

    // Exit code 0 means the game caught the signal and ran its own shut-down. Being ended by the
    // signal itself would give a non-zero status instead.
    ASSERT_EQ(kill(pid, GetParam()), 0);
    EXPECT_EQ(WaitExit(pid, 30.0), 0);
    text = ReadText(log);
    EXPECT_NE(text.find("GAME: shutting down"), std::string::npos);
    EXPECT_NE(text.find("GAME: shut down complete"), std::string::npos) << text;
    // The shut-down saved the statistics file.
    EXPECT_NE(ReadText(saves / "umbrafell_stats.txt").find("RUNSTATS 4"), std::string::npos);
}

// Gives the two instances readable names in place of their numeric indices.
INSTANTIATE_TEST_SUITE_P(Signals, SmokeTest, ::testing::Values(SIGTERM, SIGINT),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == SIGTERM ? std::string("Sigterm") : std::string("Sigint");
                         });

TEST(SmokeNoDisplayTest, WithoutADisplayTheGameExitsWithAnErrorInsteadOfCrashing) {
    GameTree tree(UMBRAFELL_EXE);
    fs::path exe = tree.Exe();
    ASSERT_TRUE(fs::exists(exe)) << exe;
    fs::path log = tree.Log();
    // Flushes before forking so that output still buffered in the parent is not written a second
    // time by the child.
    fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        // Changed only in the child, so the test process keeps its own display. With
        // WAYLAND_DISPLAY removed, the only display the child sees is the unreachable X one.
        setenv("DISPLAY", ":9999", 1);  // no X server there
        unsetenv("WAYLAND_DISPLAY");
        char* const argv[] = {const_cast<char*>(exe.c_str()), nullptr};
        execv(exe.c_str(), argv);
        _exit(127);
    }
    ASSERT_GT(pid, 0);
    // 1: a clear failure; 128 + 11 was the crash in CloseWindow at shut-down.
    EXPECT_EQ(WaitExit(pid, 30.0), 1);
    std::string text = ReadText(log);
    EXPECT_NE(text.find("the window could not be opened"), std::string::npos) << text;
    // When the window cannot be opened, the shut-down path must not run at all.
    EXPECT_EQ(text.find("GAME: shutting down"), std::string::npos) << text;
}

}  // namespace
