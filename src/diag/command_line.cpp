// The command line: one table row per option; --help is drawn from the table.
#include "diag/command_line.h"

#include <raylib.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "diag/build_info.h"

// --help, -h: print the options.
static bool ApplyHelp(CommandLine* cl, const char*) {
    cl->help = true;
    return true;
}

// --version: print the version.
static bool ApplyVersion(CommandLine* cl, const char*) {
    cl->version = true;
    return true;
}

// --console-viewer PID: a decimal process id above zero.
static bool ApplyConsoleViewer(CommandLine* cl, const char* value) {
    if (!value || value[0] < '0' || value[0] > '9') return false;
    char* end = nullptr;
    errno = 0;
    unsigned long pid = strtoul(value, &end, 10);
    if (errno != 0 || !end || *end != '\0' || pid == 0) return false;
    cl->consoleViewer = true;
    cl->viewerPid = pid;
    return true;
}

// --developer: developer mode for this start.
static bool ApplyDeveloper(CommandLine* cl, const char*) {
    cl->developer = true;
    return true;
}

// --verify-replay FILE: any non-empty path (the file is read later).
static bool ApplyVerifyReplay(CommandLine* cl, const char* value) {
    if (!value || !value[0]) return false;
    cl->verifyReplay = value;
    return true;
}

// The options, in the order --help lists them. A new option is one more row
// here (and its field in CommandLine).
const CommandLineOption COMMAND_LINE_OPTIONS[] = {
    {"--help", "-h", nullptr, "show this help and exit", ApplyHelp},
    {"--version", nullptr, nullptr, "show the version, build date, commit and raylib version, and exit", ApplyVersion},
    {"--console-viewer", nullptr, "PID", "show the log of the game with process id PID (the game starts this itself)",
     ApplyConsoleViewer},
    {"--developer", nullptr, nullptr,
     "developer mode: the arrow keys jump rounds, F8 and F9 work and the debug strip shows; such runs keep no records",
     ApplyDeveloper},
    {"--verify-replay", nullptr, "FILE",
     "replay a recorded run without a window and compare its result; exit 0 agree, 1 differ, 2 unreadable",
     ApplyVerifyReplay},
};
const int COMMAND_LINE_OPTION_COUNT = (int)(sizeof COMMAND_LINE_OPTIONS / sizeof COMMAND_LINE_OPTIONS[0]);

// The row for an argument (a name or an alias), null when there is none.
static const CommandLineOption* FindOption(const char* arg) {
    for (int i = 0; i < COMMAND_LINE_OPTION_COUNT; i++) {
        const CommandLineOption& o = COMMAND_LINE_OPTIONS[i];
        if (strcmp(arg, o.name) == 0 || (o.alias && strcmp(arg, o.alias) == 0)) return &o;
    }
    return nullptr;
}

// Appends printf-style text to the record's text (cut at its end).
static void AddText(CommandLine* cl, const char* fmt, ...) {
    size_t used = strlen(cl->text);
    if (used + 1 >= sizeof cl->text) return;
    va_list args;
    va_start(args, fmt);
    vsnprintf(cl->text + used, sizeof cl->text - used, fmt, args);
    va_end(args);
}

// The usage line and the table of options.
static void AddUsage(CommandLine* cl) {
    AddText(cl, "Usage: umbrafell [OPTION]\n");
    for (int i = 0; i < COMMAND_LINE_OPTION_COUNT; i++) {
        const CommandLineOption& o = COMMAND_LINE_OPTIONS[i];
        char left[64];
        snprintf(left, sizeof left, "%s%s%s%s%s", o.alias ? o.alias : "", o.alias ? ", " : "", o.name,
                 o.value ? " " : "", o.value ? o.value : "");
        AddText(cl, "  %-24s %s\n", left, o.help);
    }
}

// Marks the command line bad with a one-line reason and the short usage.
static void Refuse(CommandLine* cl, const char* fmt, const char* arg) {
    cl->outcome = CL_EXIT_USAGE;
    cl->text[0] = '\0';
    AddText(cl, "umbrafell: ");
    AddText(cl, fmt, arg);
    AddText(cl, "\n");
    AddUsage(cl);
}

// Parses argv[1..argc-1] into *out.
void ParseCommandLine(int argc, const char* const* argv, CommandLine* out) {
    *out = CommandLine{};
    for (int i = 1; argv && i < argc; i++) {
        const char* arg = argv[i] ? argv[i] : "";
        const CommandLineOption* o = FindOption(arg);
        if (!o) {
            Refuse(out, arg[0] == '-' ? "unknown option '%.200s'" : "unexpected argument '%.200s'", arg);
            return;
        }
        const char* value = nullptr;
        if (o->value) {
            if (i + 1 >= argc || !argv[i + 1]) {
                Refuse(out, "option '%s' needs a value", o->name);
                return;
            }
            value = argv[++i];
        }
        if (!o->apply(out, value)) {
            Refuse(out, "bad value for option '%s'", o->name);
            return;
        }
    }
    if (out->help) {
        out->outcome = CL_EXIT_OK;
        AddText(out, "Umbrafell, a top-down dungeon game.\n");
        AddUsage(out);
    } else if (out->version) {
        out->outcome = CL_EXIT_OK;
        FormatVersionText(out->text, sizeof out->text);
    }
}

// The version text: game version, build date, commit and raylib version.
void FormatVersionText(char* buf, size_t cap) {
    if (!buf || cap == 0) return;
    snprintf(buf, cap, "Umbrafell %s\nBuilt %s from commit %s\nraylib %s\n", BUILD_VERSION, BUILD_DATE, BUILD_COMMIT,
             RAYLIB_VERSION);
}

// Parses and handles the command line: the exit code, or -1 to start the game.
int HandleCommandLine(int argc, char** argv) {
    static CommandLine cl;  // large: kept off the stack
    ParseCommandLine(argc, argv, &cl);
    if (cl.outcome == CL_EXIT_OK) {
        fputs(cl.text, stdout);
        fflush(stdout);
        return 0;
    }
    if (cl.outcome == CL_EXIT_USAGE) {
        fputs(cl.text, stderr);
        return 2;
    }
    return -1;
}
