// Diagnostics: the log's tags and levels, its line limit, the console viewer
// started and stopped through a stand-in terminal, the desktop opener and its
// refusal of links that are not https, and the PC description.
#include "diag/console.h"

#include <gtest/gtest.h>
#include <raylib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdarg>
#include <cstring>
#include <filesystem>
#include <regex>
#include <string>
#include <thread>

#include "core/save_file.h"
#include "core/settings.h"
#include "diag/platform.h"
#include "game/game.h"
#include "input/settings_file.h"
#include "support/log_capture.h"
#include "support/script.h"
#include "support/temp_dir.h"

namespace {

class ConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.EnterGameTree());
        GameResetForTests();
        log = dir.File("game.log");
    }
    void TearDown() override {
        GameConsoleShutdown();
        PlatformUseTerminals(nullptr, 0);
        PlatformUseOpener(nullptr);
        SetTraceLogLevel(LOG_INFO);
        GameResetForTests();
    }

    // Waits until a file has a whole last line; its text ("" after 10 s).
    static std::string WaitForFile(const std::string& path) {
        for (int i = 0; i < 1000; i++) {
            std::string s = ReadWholeFile(path);
            if (!s.empty() && s.back() == '\n') return s;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return "";
    }

    TempDir dir;
    std::string log;
};

// Formats a log line from variadic arguments.
int Line(int level, char* buf, int cap, const char* format, ...) {
    va_list args;
    va_start(args, format);
    int n = FormatLogLine(level, format, args, buf, cap);
    va_end(args);
    return n;
}

// Sends a message through the trace-log callback itself, whatever the level.
void Send(int level, const char* format, ...) {
    va_list args;
    va_start(args, format);
    GameTraceLog(level, format, args);
    va_end(args);
}

TEST_F(ConsoleTest, EveryLevelGetsItsTag) {
    struct Case {
        int level;
        const char* line;
    } cases[] = {
        {LOG_ERROR, "[ERROR] x 7\r\n"}, {LOG_WARNING, "[WARN] x 7\r\n"}, {LOG_INFO, "[INFO] x 7\r\n"},
        {LOG_DEBUG, "[DEBUG] x 7\r\n"}, {LOG_TRACE, "[DEBUG] x 7\r\n"}, {LOG_FATAL, "[DEBUG] x 7\r\n"},
        {LOG_ALL, "[DEBUG] x 7\r\n"},   {42, "[DEBUG] x 7\r\n"},
    };
    for (const Case& c : cases) {
        char buf[64];
        int n = Line(c.level, buf, sizeof buf, "x %d", 7);
        ASSERT_GT(n, 0);
        EXPECT_EQ(std::string(buf, (size_t)n), c.line) << c.level;
    }
    char tiny[4];
    EXPECT_EQ(Line(LOG_INFO, tiny, sizeof tiny, "x"), -1);
}

TEST_F(ConsoleTest, TheLogIsNewAtEveryStartAndTakesEveryLine) {
    ASSERT_TRUE(SaveFileText(log.c_str(), "the previous start\n", 19));
    ASSERT_TRUE(GameConsoleInitAt(log.c_str()));
    EXPECT_STREQ(logPath, log.c_str());
    Send(LOG_FATAL, "fatal %s", "end");
    Send(LOG_TRACE, "trace");
    std::string text = ReadWholeFile(log);
    EXPECT_EQ(text, "[INFO] Umbrafell started (PID " + std::to_string(getpid()) + ")\r\n[DEBUG] fatal end\r\n" +
                        "[DEBUG] trace\r\n");
    EXPECT_FALSE(GameConsoleInitAt(dir.File("no/such/folder/x.log").c_str()));
}

TEST_F(ConsoleTest, TheLogDetailPicksTheLevelsThatReachTheLog) {
    ASSERT_TRUE(GameConsoleInitAt(log.c_str()));
    struct Case {
        int detail;
        const char* shown;  // the levels that get through, by first letter: Debug Info Warning Error
    } cases[] = {{0, "E"}, {1, "WE"}, {2, "IWE"}, {3, "DIWE"}, {7, "IWE"}, {-1, "IWE"}};
    for (const Case& c : cases) {
        GameConsoleSetLogDetail(c.detail);
        size_t before = ReadWholeFile(log).size();
        TraceLog(LOG_DEBUG, "D");
        TraceLog(LOG_INFO, "I");
        TraceLog(LOG_WARNING, "W");
        TraceLog(LOG_ERROR, "E");
        std::string added = ReadWholeFile(log).substr(before), got;
        for (const char* m : {"] D\r", "] I\r", "] W\r", "] E\r"})
            if (added.find(m) != std::string::npos) got += m[2];
        EXPECT_EQ(got, c.shown) << "detail " << c.detail;
    }
}

TEST_F(ConsoleTest, AnOverlongMessageIsCutWithinTheLineLimit) {
    ASSERT_TRUE(GameConsoleInitAt(log.c_str()));
    std::string big(5000, 'm');
    size_t before = ReadWholeFile(log).size();
    Send(LOG_WARNING, "%s", big.c_str());
    std::string line = ReadWholeFile(log).substr(before);
    EXPECT_EQ(line.size(), (size_t)LOG_LINE_MAX);
    EXPECT_EQ(line.substr(0, 8), "[WARN] m");
    EXPECT_EQ(line.substr(line.size() - 3), "m\r\n");
    // One character short of the limit still fits whole.
    char buf[LOG_LINE_MAX];
    std::string fits(LOG_LINE_MAX - 2 - 7, 'a');
    EXPECT_EQ(Line(LOG_INFO, buf, sizeof buf, "%s", fits.c_str()), LOG_LINE_MAX);
    EXPECT_EQ(buf[LOG_LINE_MAX - 3], 'a');
}

TEST_F(ConsoleTest, TheLogPathMustFitBesideTheExecutable) {
    char out[LOG_PATH_MAX];
    EXPECT_TRUE(BuildLogPathFor("/opt/umbrafell/bin/", out, sizeof out));
    EXPECT_STREQ(out, "/opt/umbrafell/bin/saves/umbrafell_console.log");
    EXPECT_FALSE(BuildLogPathFor("/opt/umbrafell/bin", out, sizeof out));  // no separator at the end
    std::string longDir = "/" + std::string(259 - 1 - 15, 'd') + "/umbrafell.exe";
    longDir = longDir.substr(0, longDir.rfind('/') + 1);  // the folder of a 259-character executable path
    EXPECT_FALSE(BuildLogPathFor(longDir.c_str(), out, sizeof out));
    EXPECT_FALSE(BuildLogPathFor(nullptr, out, sizeof out));
}

// A stand-in terminal: notes the command it was given in `argsFile`, one
// argument a line, then waits as a terminal window would.
PlatformCommand StandInTerminal(const std::string& argsFile) {
    static std::string keep;
    keep = argsFile;
    return {"/bin/sh", {"-c", "printf '%s\\n' \"$@\" > \"$0\"; exec sleep 30", keep.c_str(), nullptr}};
}

TEST_F(ConsoleTest, TheViewerStartsOnceStopsAndWithoutALogNotAtAll) {
    std::string args = dir.File("terminal_args.txt");
    PlatformCommand term = StandInTerminal(args);
    PlatformUseTerminals(&term, 1);

    EXPECT_FALSE(GameConsoleSetEnabled(true));  // no log yet
    EXPECT_EQ(GameConsoleViewerId(), 0u);

    ASSERT_TRUE(GameConsoleInitAt(log.c_str()));
    ASSERT_TRUE(GameConsoleSetEnabled(true));
    unsigned long first = GameConsoleViewerId();
    ASSERT_GT(first, 0u);
    char exe[1024];
    ASSERT_TRUE(PlatformExecutablePath(exe, sizeof exe));
    EXPECT_EQ(WaitForFile(args), std::string(exe) + "\n--console-viewer\n" + std::to_string(getpid()) + "\n");

    // Started twice: the first viewer stays.
    EXPECT_TRUE(GameConsoleSetEnabled(true));
    EXPECT_EQ(GameConsoleViewerId(), first);
    EXPECT_FALSE(GameConsoleUpdate());

    // Switched off: the viewer process is ended and gone.
    EXPECT_TRUE(GameConsoleSetEnabled(false));
    EXPECT_EQ(GameConsoleViewerId(), 0u);
    EXPECT_NE(kill((pid_t)first, 0), 0);
    EXPECT_FALSE(GameConsoleUpdate());
}

TEST_F(ConsoleTest, ClosingTheViewerByHandSwitchesTheSettingOffAndSavesIt) {
    PlatformCommand term = StandInTerminal(dir.File("terminal_args.txt"));
    PlatformUseTerminals(&term, 1);
    ASSERT_TRUE(GameConsoleInitAt(log.c_str()));
    show_windows_console = true;
    ASSERT_TRUE(GameConsoleSetEnabled(true));
    pid_t viewer = (pid_t)GameConsoleViewerId();
    ASSERT_GT(viewer, 0);

    // The player closes the window: the process ends (left for the game to notice).
    ASSERT_EQ(kill(viewer, SIGTERM), 0);
    siginfo_t info;
    ASSERT_EQ(waitid(P_PID, (id_t)viewer, &info, WEXITED | WNOWAIT), 0);

    StepGame(ScriptFrame{});
    EXPECT_FALSE(show_windows_console);
    std::string saved = ReadWholeFile(SETTINGS_PATH);
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(saved.substr(0, saved.find('\n')), "1 0.8 1 0 1 9 0 1 17 14 93 0 0 0 0 1 1 0 1 0 0 0 0 2");
    EXPECT_FALSE(GameConsoleUpdate());  // reported once only
    EXPECT_EQ(GameConsoleViewerId(), 0u);
}

TEST_F(ConsoleTest, WithoutAnyTerminalTheConsoleCannotOpen) {
    const PlatformCommand none[] = {{"umbrafell-no-such-terminal", {nullptr}},
                                    {"/no/such/folder/terminal", {"-e", nullptr}}};
    PlatformUseTerminals(none, 2);
    ASSERT_TRUE(GameConsoleInitAt(log.c_str()));
    LogCapture capture;
    EXPECT_FALSE(GameConsoleSetEnabled(true));
    EXPECT_TRUE(capture.Has(LOG_WARNING, "Could not open the console window: 2"));
    EXPECT_EQ(GameConsoleViewerId(), 0u);
}

TEST_F(ConsoleTest, ViewerCommandLines) {
    // Whatever the command line, a process that is not asked to view is the game.
    struct Case {
        std::vector<const char*> argv;
        bool viewer;
    } cases[] = {
        {{"umbrafell"}, false},
        {{"umbrafell", "--other"}, false},
        {{"umbrafell", "--console-viewerX", "1"}, false},
        {{"umbrafell", "--console-viewer"}, true},             // malformed: exits at once
        {{"umbrafell", "--console-viewer", "0"}, true},        // no such process
        {{"umbrafell", "--console-viewer", "abc"}, true},
        {{"umbrafell", "--console-viewer", "99999999999999"}, true},
    };
    for (const Case& c : cases) {
        std::vector<char*> argv;
        for (const char* a : c.argv) argv.push_back(const_cast<char*>(a));
        EXPECT_EQ(GameConsoleRunViewerIfRequested((int)argv.size(), argv.data()), c.viewer) << c.argv.size();
    }
    // A game process that has already ended: the viewer returns at once.
    pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    std::string pid = std::to_string(child);
    char* argv[] = {const_cast<char*>("umbrafell"), const_cast<char*>("--console-viewer"), pid.data()};
    EXPECT_TRUE(GameConsoleRunViewerIfRequested(3, argv));
}

// A stand-in opener that notes its arguments in `argsFile`.
PlatformCommand StandInOpener(const std::string& argsFile) {
    static std::string keep;
    keep = argsFile;
    return {"/bin/sh", {"-c", "printf '%s\\n' \"$@\" > \"$0\"", keep.c_str(), nullptr}};
}

TEST_F(ConsoleTest, LinksOpenOnlyWithHttps) {
    std::string args = dir.File("opener_args.txt");
    PlatformCommand opener = StandInOpener(args);
    PlatformUseOpener(&opener);
    const char* refused[] = {"http://example.org", "ftp://example.org", "HTTPS://example.org", " https://x",
                             "javascript:alert(1)", "file:///etc/passwd", "https:/x", "", nullptr};
    for (const char* url : refused) {
        EXPECT_FALSE(GameConsoleUrlAllowed(url)) << (url ? url : "null");
        EXPECT_FALSE(GameConsoleOpenUrl(url)) << (url ? url : "null");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(PathExists(args));

    // An allowed link reaches the opener whole, as one argument, with no shell reading it.
    const char* url = "https://example.org/a b?c='d'&e=\"$(touch pwned)\";f";
    EXPECT_TRUE(GameConsoleOpenUrl(url));
    EXPECT_EQ(WaitForFile(args), std::string(url) + "\n");
    EXPECT_FALSE(PathExists("pwned"));
    for (int i = 0; i < 5; i++) GameConsoleUpdate();  // the finished opener is released
}

TEST_F(ConsoleTest, TheLogFileOpensOnlyWhenThereIsOne) {
    std::string args = dir.File("opener_args.txt");
    PlatformCommand opener = StandInOpener(args);
    PlatformUseOpener(&opener);
    EXPECT_FALSE(GameConsoleOpenLogFile());
    ASSERT_TRUE(GameConsoleInitAt(log.c_str()));
    EXPECT_TRUE(GameConsoleOpenLogFile());
    EXPECT_EQ(WaitForFile(args), log + "\n");
    GameConsoleShutdown();
    EXPECT_FALSE(GameConsoleOpenLogFile());

    const PlatformCommand missing = {"umbrafell-no-such-opener", {nullptr}};
    PlatformUseOpener(&missing);
    ASSERT_TRUE(GameConsoleInitAt(log.c_str()));
    EXPECT_FALSE(GameConsoleOpenLogFile());
}

// Frames until the opener of the log file (or a link) has ended; its outcome, -1 after 5 s.
int WaitForOpenOutcome(bool link) {
    for (int i = 0; i < 500; i++) {
        GameConsoleUpdate();
        int o = GameConsoleTakeOpenOutcome(link);
        if (o >= 0) return o;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
}

TEST_F(ConsoleTest, HowAnOpenerEndedIsReportedOnceWithoutWaitingForIt) {
    // Openers of earlier tests have ended and been taken.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    GameConsoleUpdate();
    GameConsoleTakeOpenOutcome(false);
    GameConsoleTakeOpenOutcome(true);

    ASSERT_TRUE(GameConsoleInitAt(log.c_str()));
    LogCapture capture;
    // The desktop opener fails as xdg-open does without a handler: exit status 4.
    const PlatformCommand failing = {"/bin/sh", {"-c", "sleep 0.3; exit 4", nullptr}};
    PlatformUseOpener(&failing);
    EXPECT_TRUE(GameConsoleOpenLogFile());  // started: the frame goes on at once
    GameConsoleUpdate();
    EXPECT_EQ(GameConsoleTakeOpenOutcome(false), -1);  // still running, nothing to say yet
    EXPECT_EQ(WaitForOpenOutcome(false), 0);
    EXPECT_EQ(GameConsoleTakeOpenOutcome(false), -1);  // told once
    EXPECT_TRUE(capture.Has(LOG_WARNING, "Could not open the log file: /bin/sh exited with status 4"));
    EXPECT_EQ(GameConsoleTakeOpenOutcome(true), -1);  // the links heard nothing

    EXPECT_TRUE(GameConsoleOpenUrl("https://example.org/a"));
    EXPECT_EQ(WaitForOpenOutcome(true), 0);
    EXPECT_TRUE(capture.Has(LOG_WARNING, "Could not open the link: /bin/sh exited with status 4"));

    const PlatformCommand fine = {"/bin/sh", {"-c", "exit 0", nullptr}};
    PlatformUseOpener(&fine);
    EXPECT_TRUE(GameConsoleOpenLogFile());
    EXPECT_EQ(WaitForOpenOutcome(false), 1);
    EXPECT_TRUE(GameConsoleOpenUrl("https://example.org/b"));
    EXPECT_EQ(WaitForOpenOutcome(true), 1);
}

TEST_F(ConsoleTest, ThePcDescription) {
    char buf[512];
    FormatSystemInfo(buf, sizeof buf, "Linux", 8, 17179869184.0, "Mesa llvmpipe");
    EXPECT_STREQ(buf, "System: Linux\nLogical CPU processors: 8\nPhysical RAM: 16.0 GiB\nGraphics adapter: Mesa llvmpipe\n");
    FormatSystemInfo(buf, sizeof buf, "Linux", 2, 0.0, "");
    EXPECT_STREQ(buf, "System: Linux\nLogical CPU processors: 2\nPhysical RAM: Unknown\nGraphics adapter: Unknown\n");
    char small[12];
    FormatSystemInfo(small, sizeof small, "Linux", 2, 0.0, "");
    EXPECT_STREQ(small, "System: Lin");

    // This machine's facts; without a window there is no renderer to name.
    GameConsoleGetSystemInfo(buf, sizeof buf);
    std::string want = "System: Linux\nLogical CPU processors: " + std::to_string(sysconf(_SC_NPROCESSORS_ONLN)) +
                       "\nPhysical RAM: ";
    EXPECT_EQ(std::string(buf).substr(0, want.size()), want);
    EXPECT_TRUE(std::regex_search(buf, std::regex("Physical RAM: [0-9]+\\.[0-9] GiB\nGraphics adapter: Unknown\n$")))
        << buf;
    GameConsoleGetSystemInfo(nullptr, 10);  // nothing happens
}

}  // namespace
