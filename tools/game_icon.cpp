// Writes the game's icon (drawn from code, the same picture the window shows)
// as PNG files for the desktop: <folder>/<N>x<N>/apps/umbrafell.png, the
// hicolor theme's layout. No display needed.
// Usage: game_icon <folder> [size...]   (default sizes 16 24 32 48 64 128 256)
#include <raylib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/icon.h"

// Writes one PNG per size; exit code 1 when one cannot be written.
int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: game_icon <folder> [size...]\n");
        return 2;
    }
    SetTraceLogLevel(LOG_WARNING);
    const int defaults[] = {16, 24, 32, 48, 64, 128, 256};
    int count = argc > 2 ? argc - 2 : (int)(sizeof defaults / sizeof defaults[0]);
    for (int i = 0; i < count; i++) {
        int size = argc > 2 ? atoi(argv[i + 2]) : defaults[i];
        if (size < 16 || size > 1024) {
            fprintf(stderr, "game_icon: size %s is outside 16..1024\n", argv[i + 2]);
            return 2;
        }
        std::string dir = std::string(argv[1]) + "/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
        std::string path = dir + "/umbrafell.png";
        Image img = GenGameIconImage(size);
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        bool ok = !ec && ExportImage(img, path.c_str());
        UnloadImage(img);
        if (!ok) {
            fprintf(stderr, "game_icon: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
