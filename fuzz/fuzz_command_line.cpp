// The command line: any list of arguments (the input split at zero bytes)
// either starts the game with nothing to print, or prints help or the version,
// or refuses with the usage; the text always fits its buffer.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "diag/command_line.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096) return 0;
    std::vector<std::string> parts(1, "umbrafell");
    std::string cur;
    for (size_t i = 0; i < size; i++) {
        if (data[i] == 0) {
            parts.push_back(cur);
            cur.clear();
        } else {
            cur += (char)data[i];
        }
    }
    if (size > 0) parts.push_back(cur);
    std::vector<const char*> argv;
    for (const std::string& p : parts) argv.push_back(p.c_str());
    static CommandLine cl;
    ParseCommandLine((int)argv.size(), argv.data(), &cl);
    size_t len = strnlen(cl.text, sizeof cl.text);
    FUZZ_CHECK(len < sizeof cl.text);
    switch (cl.outcome) {
    case CL_RUN:
        FUZZ_CHECK(len == 0);
        break;
    case CL_EXIT_OK:
        FUZZ_CHECK(cl.help || cl.version);
        FUZZ_CHECK(len > 0);
        break;
    case CL_EXIT_USAGE:
        FUZZ_CHECK(strstr(cl.text, "Usage: umbrafell") != nullptr);
        break;
    default:
        FUZZ_CHECK(false);
    }
    if (cl.consoleViewer) FUZZ_CHECK(cl.viewerPid > 0);
    return 0;
}
