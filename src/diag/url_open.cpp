// Opening web links with the system's default handler, started without a
// shell: the link is one argument of the opener, never part of a command line.
#include <cstring>

#include "diag/console.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>
#include <shellapi.h>
#else
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
extern char** environ;
#endif

// Opens a web link in the default browser; anything not beginning with "https://" is refused.
bool GameConsoleOpenUrl(const char* url) {
    if (!url || strncmp(url, "https://", 8) != 0) return false;
#ifdef _WIN32
    return (INT_PTR)ShellExecuteA(nullptr, "open", url, nullptr, nullptr, SW_SHOWNORMAL) > 32;
#else
    char program[] = "xdg-open";
    char* argv[] = {program, const_cast<char*>(url), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) != 0) return false;
    // The opener hands the link to the browser and ends; reap it if it already has.
    int status = 0;
    waitpid(pid, &status, WNOHANG);
    return true;
#endif
}
