// The real executable: its settings survive a restart, and its console viewer
// (the same executable started with --console-viewer PID, here inside a
// stand-in terminal) follows the game's log until the game ends.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/game_tree.h"

namespace fs = std::filesystem;

namespace {

extern "C" char** environ;

// Starts a program with arguments and extra environment entries (which
// replace entries of the same name); stdout to outFile when given. Everything
// the child needs is built before the fork.
pid_t Start(const std::vector<std::string>& args, const std::vector<std::string>& env = {},
            const std::string& outFile = "") {
    std::vector<std::string> vars(env);
    for (char** e = environ; e && *e; e++) {
        std::string entry = *e;
        std::string name = entry.substr(0, entry.find('=') + 1);
        bool replaced = false;
        for (const std::string& x : env) replaced = replaced || x.rfind(name, 0) == 0;
        if (!replaced) vars.push_back(entry);
    }
    std::vector<char*> argv, envp;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const std::string& v : vars) envp.push_back(const_cast<char*>(v.c_str()));
    envp.push_back(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        if (!outFile.empty()) {
            int fd = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd >= 0) dup2(fd, STDOUT_FILENO);
        }
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    return pid;
}

void Append(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::app);
    out << text;
}

TEST(ConsoleViewerE2e, TheViewerFollowsTheLogUntilTheGameEnds) {
    GameTree tree(UMBRAFELL_EXE);
    fs::create_directories(tree.Log().parent_path());
    Append(tree.Log(), "[INFO] line one\r\n");
    fs::path out = tree.Root() / "viewer_out.txt";

    pid_t game = fork();  // stands in for the game process the viewer watches
    if (game == 0) {
        pause();
        _exit(0);
    }
    pid_t viewer = Start({tree.Exe().string(), "--console-viewer", std::to_string(game)}, {}, out.string());
    ASSERT_TRUE(WaitForText(out, "line one", 20.0)) << ReadText(out);
    EXPECT_EQ(ReadText(out).rfind("Umbrafell diagnostics\r\nClose this window to hide the console.\r\n\r\n", 0), 0u);
    Append(tree.Log(), "[WARN] line two\r\n");
    EXPECT_TRUE(WaitForText(out, "line two", 20.0)) << ReadText(out);

    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    EXPECT_EQ(WaitExit(viewer, 20.0), 0);
    EXPECT_EQ(ReadText(out), "Umbrafell diagnostics\r\nClose this window to hide the console.\r\n\r\n"
                             "[INFO] line one\r\n[WARN] line two\r\n");
}

// A game started in its tree with an extra PATH; waits for its window.
pid_t StartGameShown(const GameTree& tree, const fs::path& pathDir, const std::vector<std::string>& env = {}) {
    std::vector<std::string> all = {"PATH=" + pathDir.string()};
    all.insert(all.end(), env.begin(), env.end());
    pid_t pid = Start({tree.Exe().string()}, all);
    if (!WaitForText(tree.Log(), "GAME: 30 frames drawn", 60.0)) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return -1;
    }
    return pid;
}

TEST(SettingsE2e, SettingsSurviveARestartAndTheConsoleFallsBackWithoutATerminal) {
    const char* display = getenv("DISPLAY");
    ASSERT_TRUE(display && *display) << "no X display: run under xvfb-run";
    GameTree tree(UMBRAFELL_EXE);
    fs::create_directories(tree.Saves());
    fs::path empty = tree.Root() / "empty_path";
    fs::create_directories(empty);
    // Everything away from its default, the console on, F5 added to PAUSE.
    const std::string line = "0.25 0.5 0.75 1 2 12.5 1 0.6 300 5 93 1 2 1 1 0 0 1 0 1 1 1 1 3\n";
    const std::string binds =
        "19 4 87 265 0 0 83 264 0 0 65 263 0 0 68 262 0 0 49 0 0 0 50 0 0 0 51 0 0 0 52 0 0 0 53 0 0 0 "
        "32 -2 0 0 256 294 0 0 300 0 0 0 257 0 0 0 258 0 0 0 263 0 0 0 262 0 0 0 265 0 0 0 264 0 0 0 81 0 0 0\n";
    std::ofstream(tree.Saves() / "umbrafell_settings.txt") << line << binds << "0 40 30 900 600\n";

    pid_t game = StartGameShown(tree, empty);
    ASSERT_GT(game, 0) << ReadText(tree.Log());
    ASSERT_EQ(kill(game, SIGTERM), 0);
    ASSERT_EQ(WaitExit(game, 30.0), 0);

    // No terminal on the PATH: the console fell back to off with its warning.
    EXPECT_NE(ReadText(tree.Log()).find("[WARN] Could not open the console window: 2"), std::string::npos);
    std::string saved = ReadText(tree.Saves() / "umbrafell_settings.txt");
    std::string want = line;
    want.replace(want.size() - 4, 1, "0");  // field 23, the console
    EXPECT_EQ(saved.substr(0, saved.find('\n') + 1), want);
    EXPECT_EQ(saved.substr(saved.find('\n') + 1, binds.size()), binds);
    // The window line holds the window as it was at the end (5 numbers).
    std::string window = saved.substr(saved.find('\n') + 1 + binds.size());
    int fs = -1, x, y, w, h;
    ASSERT_EQ(sscanf(window.c_str(), "%d %d %d %d %d", &fs, &x, &y, &w, &h), 5) << window;
    EXPECT_EQ(fs, 0);
    EXPECT_EQ(w, 900);
    EXPECT_EQ(h, 600);
    // The room chances file was written in its canonical form at start-up.
    EXPECT_EQ(ReadText(tree.Saves() / "room_chances.txt"), "secret_room_percent=1\nartifact_portal_percent=1\n");
}

TEST(SettingsE2e, TheConsoleWindowMirrorsTheGameLogAndClosesWithTheGame) {
    const char* display = getenv("DISPLAY");
    ASSERT_TRUE(display && *display) << "no X display: run under xvfb-run";
    GameTree tree(UMBRAFELL_EXE);
    fs::create_directories(tree.Saves());
    // A stand-in "xterm" on the PATH: it runs the command after -e, its output to a file.
    fs::path bin = tree.Root() / "terminal_bin";
    fs::create_directories(bin);
    fs::path term = bin / "xterm";
    std::ofstream(term) << "#!/bin/sh\nwhile [ $# -gt 0 ] && [ \"$1\" != \"-e\" ]; do shift; done\nshift\n"
                           "exec \"$@\" > \"$VIEWER_OUT\"\n";
    fs::permissions(term, fs::perms::owner_all);
    fs::path out = tree.Root() / "viewer_out.txt";
    std::string line = "1 0.8 1 0 1 9 0 1 17 14 93 0 0 0 0 1 1 0 1 0 0 0 1 2\n";  // console on
    std::ofstream(tree.Saves() / "umbrafell_settings.txt") << line;

    pid_t game = StartGameShown(tree, bin, {"VIEWER_OUT=" + out.string(), "XDG_CURRENT_DESKTOP="});
    ASSERT_GT(game, 0) << ReadText(tree.Log());
    EXPECT_TRUE(WaitForText(out, "GAME: window shown", 20.0)) << ReadText(out);
    std::string shown = ReadText(out);
    EXPECT_EQ(shown.rfind("Umbrafell diagnostics\r\n", 0), 0u);
    EXPECT_NE(shown.find("[INFO] Umbrafell started (PID " + std::to_string(game) + ")\r\n"), std::string::npos);

    ASSERT_EQ(kill(game, SIGTERM), 0);
    ASSERT_EQ(WaitExit(game, 30.0), 0);
    // The game kept its setting and ended its viewer on the way out.
    std::string saved = ReadText(tree.Saves() / "umbrafell_settings.txt");
    EXPECT_EQ(saved.substr(0, saved.find('\n') + 1), line);
    EXPECT_EQ(ReadText(tree.Log()).find("Could not open the console window"), std::string::npos);
}

}  // namespace
