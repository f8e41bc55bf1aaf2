// The gate every asset file passes before the graphics library reads it.
#include "core/asset_file.h"

#include <raylib.h>

#include <cstdio>

#include "core/save_file.h"

#ifdef _WIN32
#include <sys/stat.h>
#include <sys/types.h>
#else
#include <sys/stat.h>
#endif

// True when something other than nothing is at path.
static bool SomethingThere(const char* path) {
#ifdef _WIN32
    struct _stat64 st;
    return _stat64(path, &st) == 0;
#else
    struct stat st;
    return stat(path, &st) == 0;
#endif
}

// True when path is a regular, readable file; looking never blocks.
bool AssetFileUsable(const char* path) {
    if (!path || !path[0]) return false;
    FILE* f = SaveFileOpenRead(path);  // non-blocking, regular files only
    if (f) {
        fclose(f);
        return true;
    }
    if (SomethingThere(path)) TraceLog(LOG_WARNING, "ASSETS: %s is not a readable regular file; treated as missing", path);
    return false;
}
