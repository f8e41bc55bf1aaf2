// The real executable's command line: what it prints, where, and its exit
// code. None of these opens a window or writes a file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/game_tree.h"

namespace fs = std::filesystem;

namespace {

struct ExeRun {
    int code = -1;
    std::string out, err;
};

// Runs the executable with args; its output and error output are captured in files.
ExeRun RunExe(const fs::path& exe, const std::vector<std::string>& args, const fs::path& dir) {
    fs::path outFile = dir / "out.txt", errFile = dir / "err.txt";
    fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        int o = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int e = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(o, 1);
        dup2(e, 2);
        setenv("DISPLAY", ":9999", 1);  // a window would fail: none of these may open one
        std::vector<char*> argv = {const_cast<char*>(exe.c_str())};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(exe.c_str(), argv.data());
        _exit(127);
    }
    ExeRun r;
    r.code = WaitExit(pid, 30.0);
    r.out = ReadText(outFile);
    r.err = ReadText(errFile);
    return r;
}

TEST(CommandLineE2ETest, HelpVersionAndABadOptionPrintAndExitWithoutStartingTheGame) {
    GameTree tree(UMBRAFELL_EXE);
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* out;  // a piece of standard output, "" for none expected
        const char* err;  // a piece of standard error, "" for none expected
    } cases[] = {
        {{"--help"}, 0, "--version", ""},
        {{"--version"}, 0, "raylib ", ""},
        {{"--bogus"}, 2, "", "unknown option '--bogus'"},
        {{"--console-viewer"}, 0, "", ""},  // the viewer's own form: it exits at once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0]);
        ExeRun r = RunExe(tree.Exe(), c.args, tree.Root());
        EXPECT_EQ(r.code, c.code) << r.out << r.err;
        if (*c.out) {
            EXPECT_NE(r.out.find(c.out), std::string::npos) << r.out;
        }
        if (*c.err) {
            EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
            EXPECT_NE(r.err.find("Usage: umbrafell"), std::string::npos) << r.err;
            EXPECT_EQ(r.out, "");
        } else {
            EXPECT_EQ(r.err, "");
        }
    }
    // No log, no saves: the game itself never started.
    EXPECT_FALSE(fs::exists(tree.Log()));
    EXPECT_FALSE(fs::exists(tree.Saves()));
}

TEST(CommandLineE2ETest, VerifyReplayAgreesDiffersOrCannotReadWithoutAWindowOrASave) {
    GameTree tree(UMBRAFELL_EXE);
    const fs::path corpus = fs::path(UMBRAFELL_SOURCE_DIR) / "tests" / "game" / "data" / "replays";
    fs::path good;
    for (const auto& e : fs::directory_iterator(corpus))
        if (e.path().extension() == ".ufr" && (good.empty() || e.path() < good)) good = e.path();
    ASSERT_FALSE(good.empty());
    std::string text = ReadText(good);
    auto write = [&](const char* name, const std::string& t) {
        fs::path p = tree.Root() / name;
        std::ofstream(p, std::ios::binary) << t;
        return p.string();
    };
    std::string other = text;
    size_t at = other.find("\nresult ");
    ASSERT_NE(at, std::string::npos);
    other.replace(at + 8, 1, other[at + 8] == '9' ? "8" : "9");  // another recorded round count
    std::string newer = text;
    newer.replace(0, 18, "UMBRAFELL REPLAY 9");
    struct Case {
        std::string file;
        int code;
        const char* out;
        const char* err;
    } cases[] = {
        {good.string(), 0, "the replay agrees", ""},
        {write("other.ufr", other), 1, "THE REPLAY DIFFERS", ""},
        {write("cut.ufr", text.substr(0, text.size() / 2)), 2, "", "cut short"},
        {write("newer.ufr", newer), 2, "", "newer version of the game"},
        {(tree.Root() / "missing.ufr").string(), 2, "", "no replay file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ExeRun r = RunExe(tree.Exe(), {"--verify-replay", c.file}, tree.Root());
        EXPECT_EQ(r.code, c.code) << r.out << r.err;
        if (*c.out) {
            EXPECT_NE(r.out.find(c.out), std::string::npos) << r.out;
            EXPECT_NE(r.out.find("recorded: "), std::string::npos) << r.out;
            EXPECT_NE(r.out.find("replayed: "), std::string::npos) << r.out;
        }
        if (*c.err) {
            EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
        }
    }
    // No window, no log, no saves.
    EXPECT_FALSE(fs::exists(tree.Log()));
    EXPECT_FALSE(fs::exists(tree.Saves()));
}

}  // namespace
