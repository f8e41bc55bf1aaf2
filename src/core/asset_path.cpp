// The asset folder and asset paths inside it.
#include "core/asset_path.h"

#include <cstdio>

static char assetFolder[1024];

// Sets the folder that holds assets/; null or empty: the working directory.
void SetAssetFolder(const char* dir) { snprintf(assetFolder, sizeof assetFolder, "%s", dir ? dir : ""); }

// The folder set by SetAssetFolder, empty for the working directory.
const char* AssetFolder() { return assetFolder; }

// The path to open for an asset path; absolute paths and the working
// directory's assets are returned as they are.
const char* AssetFile(const char* path) {
    static char results[8][1280];
    static int next = 0;
    if (!path || !assetFolder[0] || path[0] == '/' || path[0] == '\\') return path;
    char* out = results[next];
    next = (next + 1) % 8;
    int n = snprintf(out, sizeof results[0], "%s%s", assetFolder, path);
    if (n < 0 || (size_t)n >= sizeof results[0]) return path;
    return out;
}
