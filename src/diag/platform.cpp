// Operating-system services: POSIX forms, with the Windows forms behind _WIN32.
#include "diag/platform.h"

#ifdef _WIN32
#include <direct.h>
#include <process.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cerrno>

unsigned long PlatformProcessId() {
#ifdef _WIN32
    return (unsigned long)_getpid();
#else
    return (unsigned long)getpid();
#endif
}

bool PlatformMakeDir(const char* path) {
    if (!path || !*path) return false;
#ifdef _WIN32
    int rc = _mkdir(path);
#else
    int rc = mkdir(path, 0755);
#endif
    return rc == 0 || errno == EEXIST;
}
