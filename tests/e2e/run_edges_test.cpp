// The real executable at the edges of a run: signals at any moment end it
// through its shut-down (saves included), a file-size limit never kills it, a
// FIFO at the log path never blocks it, and an executable whose own path
// cannot be found stops with a clear message instead of writing elsewhere.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "support/game_tree.h"

namespace fs = std::filesystem;

namespace {

// Starts the game with its standard error in errPath; before runs in the child first.
pid_t StartGame(const fs::path& exe, const fs::path& errPath, const std::function<void()>& before = nullptr) {
    fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        int fd = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) dup2(fd, 2);
        if (before) before();
        char* const argv[] = {const_cast<char*>(exe.c_str()), nullptr};
        execv(exe.c_str(), argv);
        _exit(127);
    }
    return pid;
}

bool HasDisplay() {
    const char* display = getenv("DISPLAY");
    return display && *display;
}

TEST(RunEdgesTest, ClosingTheTerminalRunsTheWholeShutDown) {
    ASSERT_TRUE(HasDisplay()) << "no X display: run under xvfb-run";
    GameTree tree(UMBRAFELL_EXE);
    pid_t pid = StartGame(tree.Exe(), tree.Root() / "stderr.txt");
    ASSERT_GT(pid, 0);
    bool drew = WaitForText(tree.Log(), "GAME: 30 frames drawn", 60.0);
    if (!drew) kill(pid, SIGKILL);
    ASSERT_TRUE(drew) << ReadText(tree.Log());
    ASSERT_EQ(kill(pid, SIGHUP), 0);
    EXPECT_EQ(WaitExit(pid, 30.0), 0) << "129: SIGHUP ended the game without its shut-down";
    EXPECT_NE(ReadText(tree.Log()).find("GAME: shut down complete"), std::string::npos);
    EXPECT_NE(ReadText(tree.Saves() / "umbrafell_stats.txt").find("RUNSTATS 4"), std::string::npos);
}

TEST(RunEdgesTest, ASignalDuringStartUpStillEndsThroughTheShutDown) {
    ASSERT_TRUE(HasDisplay()) << "no X display: run under xvfb-run";
    GameTree tree(UMBRAFELL_EXE);
    pid_t pid = StartGame(tree.Exe(), tree.Root() / "stderr.txt");
    ASSERT_GT(pid, 0);
    // The first log line is written while the window is still being made.
    bool started = WaitForText(tree.Log(), "Umbrafell started (PID", 60.0);
    ASSERT_EQ(kill(pid, SIGTERM), 0);
    ASSERT_TRUE(started);
    EXPECT_EQ(WaitExit(pid, 60.0), 0) << "143: SIGTERM ended the start-up at once";
    EXPECT_NE(ReadText(tree.Log()).find("GAME: shut down complete"), std::string::npos) << ReadText(tree.Log());
}

TEST(RunEdgesTest, AFileSizeLimitNeverKillsTheGame) {
    ASSERT_TRUE(HasDisplay()) << "no X display: run under xvfb-run";
    GameTree tree(UMBRAFELL_EXE);
    pid_t pid = StartGame(tree.Exe(), tree.Root() / "stderr.txt", [] {
        struct rlimit lim;
        getrlimit(RLIMIT_FSIZE, &lim);
        lim.rlim_cur = 0;  // ulimit -f 0: no file may grow
        setrlimit(RLIMIT_FSIZE, &lim);
    });
    ASSERT_GT(pid, 0);
    // Nothing can be written, so only time tells that the game keeps running.
    std::this_thread::sleep_for(std::chrono::seconds(4));
    int status = 0;
    pid_t done = waitpid(pid, &status, WNOHANG);
    EXPECT_EQ(done, 0) << "the game ended: " << (WIFSIGNALED(status) ? WTERMSIG(status) : -1)
                       << " (25 is SIGXFSZ)";
    if (done == 0) {
        ASSERT_EQ(kill(pid, SIGTERM), 0);
        EXPECT_EQ(WaitExit(pid, 30.0), 0);
    }
}

TEST(RunEdgesTest, AFifoAtTheLogPathNeverBlocksTheStart) {
    ASSERT_TRUE(HasDisplay()) << "no X display: run under xvfb-run";
    GameTree tree(UMBRAFELL_EXE);
    fs::create_directories(tree.Log().parent_path());
    ASSERT_EQ(mkfifo(tree.Log().c_str(), 0600), 0);
    fs::path err = tree.Root() / "stderr.txt";
    pid_t pid = StartGame(tree.Exe(), err);
    ASSERT_GT(pid, 0);
    bool said = WaitForText(err, "running without a log file", 30.0);
    // The game runs on: its start-up loads and writes the shop file.
    bool ran = said && WaitForText(tree.Saves() / "umbrafell_shop.txt", "\n9\n", 60.0);
    ASSERT_EQ(kill(pid, SIGTERM), 0);
    EXPECT_TRUE(said) << ReadText(err);
    EXPECT_TRUE(ran);
    EXPECT_EQ(WaitExit(pid, 30.0), 0);
    EXPECT_NE(ReadText(tree.Saves() / "umbrafell_stats.txt").find("RUNSTATS 4"), std::string::npos);
}

TEST(RunEdgesTest, AnExecutablePathTooLongToReadStopsWithAClearMessage) {
    GameTree tree(UMBRAFELL_EXE);
    // A folder chain deeper than the system can report as the executable's path.
    fs::path root = tree.Root();
    fs::path home = fs::current_path();
    ASSERT_EQ(chdir(root.c_str()), 0);
    std::string part(200, 'd');
    size_t depth = 0;
    for (size_t len = root.string().size(); len < 4400; len += part.size() + 1, depth++) {
        ASSERT_EQ(mkdir(part.c_str(), 0755), 0);
        ASSERT_EQ(chdir(part.c_str()), 0);
    }
    fs::copy_file(tree.Exe(), "umbrafell");
    fs::path err = root / "stderr.txt";
    fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        int fd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) dup2(fd, 2);
        char* const argv[] = {const_cast<char*>("./umbrafell"), nullptr};
        execv("./umbrafell", argv);
        _exit(127);
    }
    ASSERT_EQ(chdir(root.c_str()), 0);
    ASSERT_GT(pid, 0);
    EXPECT_EQ(WaitExit(pid, 30.0), 1);
    EXPECT_NE(ReadText(err).find("cannot find the path of the game's own executable"), std::string::npos)
        << ReadText(err);
    // Nothing was written at any level of the chain (no saves, no log folder);
    // the chain is taken down level by level, as it is too deep to name whole.
    int found = 0;
    for (size_t level = 0; level <= depth; level++) {
        found += access("Debug", F_OK) == 0;
        found += access("saves", F_OK) == 0;
        if (level < depth) {
            ASSERT_EQ(chdir(part.c_str()), 0);
        }
    }
    EXPECT_EQ(found, 0);
    unlink("umbrafell");
    for (size_t level = 0; level < depth; level++) {
        ASSERT_EQ(chdir(".."), 0);
        std::error_code ec;
        fs::remove_all(part, ec);
    }
    EXPECT_EQ(chdir(home.c_str()), 0);
}

}  // namespace
