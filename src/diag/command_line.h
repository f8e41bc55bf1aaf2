// The command line: a table of options, parsed into a plain record. The game
// takes no options but these; anything else prints a short usage and exits 2.
#pragma once

#include <cstddef>

// What main does after parsing.
enum CommandLineOutcome {
    CL_RUN = 0,        // start the game
    CL_EXIT_OK = 1,    // print text to standard output and exit 0 (--help, --version)
    CL_EXIT_USAGE = 2  // print text to standard error and exit 2 (a bad command line)
};

constexpr int COMMAND_LINE_TEXT_MAX = 2048;

// The parsed command line.
struct CommandLine {
    int outcome;                        // CommandLineOutcome
    bool help;                          // --help, -h
    bool version;                       // --version
    bool consoleViewer;                 // --console-viewer PID (served before parsing)
    unsigned long viewerPid;            // its process id
    bool developer;                     // --developer
    const char* verifyReplay;           // --verify-replay FILE (points into argv), null when not given
    // New options keep their parsed value here.
    char text[COMMAND_LINE_TEXT_MAX];   // what to print for CL_EXIT_OK / CL_EXIT_USAGE
};

// One option of the table.
struct CommandLineOption {
    const char* name;       // "--version"
    const char* alias;      // a short form ("-h") or null
    const char* value;      // name of the value it takes ("PID"), null for none
    const char* help;       // one line for --help
    // Stores the option (and its value) in the record; false when the value is not valid.
    bool (*apply)(CommandLine* cl, const char* value);
};

// The options, in the order --help lists them.
extern const CommandLineOption COMMAND_LINE_OPTIONS[];
extern const int COMMAND_LINE_OPTION_COUNT;

// Parses argv[1..argc-1] into *out (never reads past argc, tolerates null entries).
void ParseCommandLine(int argc, const char* const* argv, CommandLine* out);
// The version text: game version, build date, commit and raylib version.
void FormatVersionText(char* buf, size_t cap);
// Parses and handles --help, --version and bad options: prints and returns the
// exit code, or -1 when the game should start.
int HandleCommandLine(int argc, char** argv);
