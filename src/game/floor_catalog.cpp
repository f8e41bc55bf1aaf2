// Floor catalog: one summary line per floor of simulated main-game runs.
#include "game/floor_catalog.h"

#include <cstdio>

#include "core/settings.h"
#include "core/world.h"
#include "floors/floorgen.h"
#include "floors/hazards.h"
#include "game/round.h"
#include "core/tiles.h"

const unsigned FLOOR_CATALOG_SEEDS[FLOOR_CATALOG_SEED_COUNT] = {
    0xC0FFEE01u, 0x00000001u, 0x5EED1234u, 0x8BADF00Du, 0xFFFFFFFFu,
};
static_assert(sizeof FLOOR_CATALOG_SEEDS / sizeof FLOOR_CATALOG_SEEDS[0] == FLOOR_CATALOG_SEED_COUNT,
              "catalog seed table size");

static const char* const CATALOG_HEADER =
    "# seed round kind size start treasure portals(slot0/slot1) artifact-portal coins items(kinds) "
    "enemies spikes map-hash";

// FNV-1a hash of the mw x mh cells of the current floor, row by row.
unsigned FloorMapHash() {
    unsigned h = 2166136261u;
    for (int y = 0; y < mh; y++) {
        for (int x = 0; x < mw; x++) {
            h ^= (unsigned char)map[y * MAP_W + x];
            h *= 16777619u;
        }
    }
    return h;
}

// Writes "x,y" of the first tile c on the floor, or "-".
static void FindTile(char c, char* out, int size) {
    for (int y = 0; y < mh; y++) {
        for (int x = 0; x < mw; x++) {
            if (map[y * MAP_W + x] == c) {
                snprintf(out, size, "%d,%d", x, y);
                return;
            }
        }
    }
    snprintf(out, size, "-");
}

// One readable line describing the current floor of `seed`.
void FloorCatalogLine(unsigned seed, char* buf, int size) {
    char treasure[24], artifact[24], portal[2][24], kinds[40] = "";
    FindTile(TILE_TREASURE, treasure, sizeof treasure);
    FindTile(TILE_ARTIFACT_PORTAL, artifact, sizeof artifact);
    for (int i = 0; i < MAX_PRTS; i++) {
        if (prts[i].alive)
            snprintf(portal[i], sizeof portal[i], "%d,%d", prts[i].x, prts[i].y);
        else
            snprintf(portal[i], sizeof portal[i], "-");
    }
    int ncoins = 0, nitems = 0, nenes = 0, nspikes = 0;
    for (int i = 0; i < MAX_COINS; i++) ncoins += coins[i].alive ? 1 : 0;
    for (int i = 0; i < MAX_ITMS; i++) {
        if (!itms[i].alive) continue;
        int k = itms[i].kind;
        const char* name = (k >= 0 && k < ITEM_KIND_COUNT) ? IK_NAME[k] : "?";
        int len = 0;
        while (kinds[len]) len++;
        snprintf(kinds + len, sizeof kinds - len, "%s%s", nitems ? "," : "", name);
        nitems++;
    }
    for (int i = 0; i < MAX_ENES; i++) nenes += enes[i].alive ? 1 : 0;
    for (int y = 0; y < mh; y++)
        for (int x = 0; x < mw; x++) nspikes += map[y * MAP_W + x] == TILE_SPIKES ? 1 : 0;
    snprintf(buf, size, "%08X r%02d k%d %dx%d start=%d,%d T=%s O=%s/%s M=%s coins=%d items=%d(%s) enemies=%d spikes=%d hash=%08X",
             seed, roundn, roomKind, mw, mh, px, py, treasure, portal[0], portal[1], artifact, ncoins, nitems,
             kinds, nenes, nspikes, FloorMapHash());
}

// Plays a main-game run of `seed` the way the main loop does (round 1..rounds,
// every floor cleared, enemies on, default room chances) and emits each floor's line.
void FloorCatalogRun(unsigned seed, int rounds, FloorCatalogSink sink, void* user) {
    ResetWorld();
    ResetMapRng();
    ResetHazards();
    debugSecretChance = 1;
    debugPortalChance = 1;
    eneon = true;
    forceRoom = -1;
    run_seed = seed;
    char line[FLOOR_CATALOG_LINE_MAX];
    for (int r = 1; r <= rounds; r++) {
        // The first floor as a run starts it, then the cleared overlay's confirm.
        if (r == 1) {
            GenRound();
            gs = GS_PLAY;
        } else {
            StartNextRound();
        }
        FloorCatalogLine(seed, line, sizeof line);
        sink(line, user);
    }
}

// The header line, then every floor of every catalog seed over the catalog rounds.
void FloorCatalogAll(FloorCatalogSink sink, void* user) {
    sink(CATALOG_HEADER, user);
    for (int i = 0; i < FLOOR_CATALOG_SEED_COUNT; i++)
        FloorCatalogRun(FLOOR_CATALOG_SEEDS[i], FLOOR_CATALOG_ROUNDS, sink, user);
}
