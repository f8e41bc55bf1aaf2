// The command line: a table of command lines and what each one does.
#include "diag/command_line.h"

#include <gtest/gtest.h>
#include <raylib.h>

#include <string>
#include <vector>

#include "diag/build_info.h"
#include "ui/menu.h"

namespace {

// One row per command line: the expected outcome code, and text pieces that must each appear
// somewhere in the printed output.
struct Case {
    std::vector<const char*> args;  // after the program name
    int outcome;
    std::vector<std::string> says;  // pieces of the printed text
};

// The rows pin down the rules. An unknown option after --help still refuses, so every argument is
// checked. Options are case-sensitive and take no "=value". The viewer's value must be a positive
// whole number in range, so "12x", "−3", "0" and the 23-digit value are refused.
TEST(CommandLineTest, EachCommandLineRunsPrintsOrRefuses) {
    const Case cases[] = {
        {{}, CL_RUN, {}},
        {{"--help"}, CL_EXIT_OK, {"Usage: umbrafell", "--help", "--version", "--console-viewer PID"}},
        {{"-h"}, CL_EXIT_OK, {"Usage: umbrafell"}},
        {{"--version"}, CL_EXIT_OK, {"Umbrafell 1.7\n", "Built ", " from commit ", "raylib " RAYLIB_VERSION "\n"}},
        {{"--version", "--help"}, CL_EXIT_OK, {"Usage: umbrafell"}},
        {{"--console-viewer", "4242"}, CL_RUN, {}},
        {{"--bogus"}, CL_EXIT_USAGE, {"unknown option '--bogus'", "Usage: umbrafell"}},
        {{"-x"}, CL_EXIT_USAGE, {"unknown option '-x'"}},
        {{"level3"}, CL_EXIT_USAGE, {"unexpected argument 'level3'"}},
        {{""}, CL_EXIT_USAGE, {"unexpected argument ''"}},
        {{"--help", "--bogus"}, CL_EXIT_USAGE, {"unknown option '--bogus'"}},
        {{"--HELP"}, CL_EXIT_USAGE, {"unknown option '--HELP'"}},
        {{"--help=1"}, CL_EXIT_USAGE, {"unknown option '--help=1'"}},
        {{"--console-viewer"}, CL_EXIT_USAGE, {"option '--console-viewer' needs a value"}},
        {{"--console-viewer", "12x"}, CL_EXIT_USAGE, {"bad value for option '--console-viewer'"}},
        {{"--console-viewer", "-3"}, CL_EXIT_USAGE, {"bad value"}},
        {{"--console-viewer", "0"}, CL_EXIT_USAGE, {"bad value"}},
        {{"--console-viewer", "99999999999999999999999"}, CL_EXIT_USAGE, {"bad value"}},
    };
    for (const Case& c : cases) {
        // The program name goes first, as argv[0] is expected to be.
        std::vector<const char*> argv = {"umbrafell"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        std::string line;
        for (const char* a : c.args) line += std::string(" [") + a + "]";
        SCOPED_TRACE(line);
        // One static object serves every row. ParseCommandLine must clear the earlier row's text
        // itself, which the CL_RUN check for "--console-viewer 4242", run after printing rows,
        // proves.
        static CommandLine cl;
        ParseCommandLine((int)argv.size(), argv.data(), &cl);
        EXPECT_EQ(cl.outcome, c.outcome);
        for (const std::string& piece : c.says) EXPECT_NE(std::string(cl.text).find(piece), std::string::npos) << cl.text;
        if (c.outcome == CL_RUN) {
            EXPECT_EQ(cl.text[0], '\0');
        }
    }
}

TEST(CommandLineTest, TheViewerOptionKeepsItsProcessId) {
    const char* argv[] = {"umbrafell", "--console-viewer", "4242"};
    static CommandLine cl;
    ParseCommandLine(3, argv, &cl);
    EXPECT_TRUE(cl.consoleViewer);
    // The process id is kept as an unsigned long.
    EXPECT_EQ(cl.viewerPid, 4242ul);
}

TEST(CommandLineTest, AVeryLongBadOptionIsCutAndTheUsageStillFollows) {
    // Builds a 10002-character unknown option. The message must still fit the buffer with its
    // terminator and still carry the usage, so the echoed option is cut to leave room.
    std::string huge(10000, 'z');
    huge = "--" + huge;
    const char* argv[] = {"umbrafell", huge.c_str()};
    static CommandLine cl;
    ParseCommandLine(2, argv, &cl);
    EXPECT_EQ(cl.outcome, CL_EXIT_USAGE);
    EXPECT_LT(std::string(cl.text).size(), sizeof cl.text);
    EXPECT_NE(std::string(cl.text).find("Usage: umbrafell"), std::string::npos);
}

// The test fails if any row of COMMAND_LINE_OPTIONS has its name or help text missing from the
// --help output.
TEST(CommandLineTest, EveryOptionOfTheTableIsListedByHelp) {
    const char* argv[] = {"umbrafell", "--help"};
    static CommandLine cl;
    ParseCommandLine(2, argv, &cl);
    for (int i = 0; i < COMMAND_LINE_OPTION_COUNT; i++) {
        EXPECT_NE(std::string(cl.text).find(COMMAND_LINE_OPTIONS[i].name), std::string::npos);
        EXPECT_NE(std::string(cl.text).find(COMMAND_LINE_OPTIONS[i].help), std::string::npos);
    }
}

TEST(CommandLineTest, TheVersionIsTheOneTheHomeScreenShows) {
    // The menu's version string must be "v" followed by BUILD_VERSION, and the build date and
    // commit must be non-empty.
    EXPECT_EQ(std::string(MENU_VERSION), std::string("v") + BUILD_VERSION);
    EXPECT_STRNE(BUILD_DATE, "");
    EXPECT_STRNE(BUILD_COMMIT, "");
}

}  // namespace
