// Floor catalog printer: one readable line per floor of simulated main-game
// runs. Without arguments it prints the committed catalog (every catalog seed,
// rounds 1..60); "floor_catalog ROUNDS SEED..." prints other seeds (hex). It
// runs in the game's folder, beside the build's assets.
#include <raylib.h>

#include <cstdio>
#include <cstdlib>

#include "game/floor_catalog.h"

// Prints one catalog line.
static void PrintLine(const char* line, void*) { printf("%s\n", line); }

int main(int argc, char** argv) {
    // Run where the game runs (the parent of the executable's folder), so the
    // floors use the design library the game ships.
    SetTraceLogLevel(LOG_ERROR);
    char dir[1024];
    snprintf(dir, sizeof dir, "%s..", GetApplicationDirectory());
    if (!ChangeDirectory(dir)) {
        fprintf(stderr, "floor_catalog: cannot enter %s\n", dir);
        return 1;
    }
    if (argc < 2) {
        FloorCatalogAll(PrintLine, nullptr);
        return 0;
    }
    int rounds = atoi(argv[1]);
    if (rounds < 1 || rounds > 1000) {
        fprintf(stderr, "usage: floor_catalog [ROUNDS SEED...]  (ROUNDS 1..1000, seeds in hex)\n");
        return 2;
    }
    for (int i = 2; i < argc; i++) {
        unsigned seed = (unsigned)strtoul(argv[i], nullptr, 16);
        FloorCatalogRun(seed, rounds, PrintLine, nullptr);
    }
    return 0;
}
