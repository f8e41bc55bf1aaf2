// Special floors: the trap floor with its arrow lanes, the dark floor, the lava
// floor with its rising lava, and the hazard helpers of side rooms and
// artifact rooms. Every generator draws from MapRand in a fixed order.
#include "floors/hazards.h"

#include <cmath>
#include <cstring>

#include "audio/sfx.h"
#include "core/particles.h"
#include "core/sound_ids.h"
#include "core/tiles.h"
#include "core/window.h"
#include "core/world.h"
#include "floors/floorgen.h"
#include "progress/death.h"
#include "progress/stats.h"

float lavaTick = 1.2f;
unsigned char artifactRoute[MAP_H * MAP_W];

constexpr int MAP_CELLS = MAP_W * MAP_H;
// Scratch of the lava front, one slot per tile of the largest map.
static int lavaFrontX[MAP_CELLS];
static int lavaFrontY[MAP_CELLS];

static int Min(int a, int b) { return a < b ? a : b; }
static char& Cell(int x, int y) { return map[y * MAP_W + x]; }
static bool Interior(int x, int y) { return x >= 1 && y >= 1 && x <= mw - 2 && y <= mh - 2; }

// Puts the hazard state back to start-up values (tests).
void ResetHazards() {
    lavaTick = 1.2f;
    memset(artifactRoute, 0, sizeof artifactRoute);
}

// ---- Shared generation steps ------------------------------------------------------

// Size of trap and lava floors: the same growth as normal floors.
static void SpecialFloorSize() {
    mh = Min(roundn + 12, 42);
    mw = Min(2 * roundn + 21, 76);
}

// Fill: walls round the border; each interior tile is wall when its draw of
// 0..99 falls below wallPct, else floor.
static void FillWallsAndFloor(int wallPct) {
    for (int y = 0; y < mh; y++) {
        for (int x = 0; x < mw; x++) {
            if (x == 0 || y == 0 || x == mw - 1 || y == mh - 1) {
                Cell(x, y) = TILE_WALL;
                continue;
            }
            Cell(x, y) = MapRand(0, 99) < wallPct ? TILE_WALL : TILE_FLOOR;
        }
    }
}

// Turns each interior floor tile into `tile` when its draw falls below pct.
static void SprinkleOnFloor(char tile, int pct) {
    for (int y = 1; y <= mh - 2; y++)
        for (int x = 1; x <= mw - 2; x++)
            if (Cell(x, y) == TILE_FLOOR && MapRand(0, 99) < pct) Cell(x, y) = tile;
}

// Clears the interior part of the 3 x 3 block around the start to floor.
static void ClearStartBlock() {
    for (int dy = -1; dy <= 1; dy++)
        for (int dx = -1; dx <= 1; dx++)
            if (Interior(px + dx, py + dy)) Cell(px + dx, py + dy) = TILE_FLOOR;
}

// Treasure at the far (top) end: up to 302 draws over rows 1 and 2 for a
// floor tile; if none lands, the middle of row 1 becomes the Treasure.
static void PlaceTopTreasure() {
    for (int t = 0; t < 302; t++) {
        int x = MapRand(1, mw - 2);
        int y = MapRand(1, 2);
        if (Cell(x, y) == TILE_FLOOR) {
            Cell(x, y) = TILE_TREASURE;
            return;
        }
    }
    Cell(mw / 2, 1) = TILE_TREASURE;
}

// No portals and no enemies; only coins and items are scattered.
static void ClearExitsAndEnemies() {
    memset(prts, 0, sizeof prts);
    memset(enes, 0, sizeof enes);
}

// ---- Trap floor -----------------------------------------------------------------

// Trap floor: the player starts at the bottom and must cross arrow lanes,
// spikes, hidden trapdoors and lava pools to the Treasure at the top.
void GenTrapRound() {
    SpecialFloorSize();
    FillWallsAndFloor(Min(normn / 2 + 10, 26));

    px = mw / 2;
    py = mh - 2;
    ClearStartBlock();

    // Lanes 3 or 4 rows apart from row 2 down to just above the start, each
    // running the full width from its launcher in the left wall.
    for (int y = 2; y < mh - 3 && y < py - 1; y += 3 + MapRand(0, 1)) {
        Cell(0, y) = TILE_LAUNCHER;
        for (int x = 1; x <= mw - 2; x++) Cell(x, y) = TILE_LANE;
    }

    SprinkleOnFloor(TILE_SPIKES, Min(normn / 2 + 13, 35));
    SprinkleOnFloor(TILE_TRAPDOOR, Min(normn / 4 + 6, 14));

    // Lava pools: 1 x 1 or 2 x 2 blocks seeded on floor tiles, 300 attempts at most.
    int wantPools = normn / 3 + 3;
    int pools = 0;
    for (int t = 0; t < 300 && pools < wantPools; t++) {
        int x = MapRand(2, mw - 3);
        int y = MapRand(2, mh - 4);
        if (Cell(x, y) != TILE_FLOOR) continue;
        int s = MapRand(0, 1);
        for (int dy = 0; dy <= s; dy++)
            for (int dx = 0; dx <= s; dx++)
                if (Interior(x + dx, y + dy) && Cell(x + dx, y + dy) == TILE_FLOOR) Cell(x + dx, y + dy) = TILE_LAVA;
        pools++;
    }

    ClearStartBlock();

    // A clear straight walk up the start's column to the nearest lane.
    int laneRow = 1;
    for (int y = py - 1; y >= 2 && laneRow == 1; y--) {
        for (int x = 1; x <= mw - 2; x++) {
            if (Cell(x, y) == TILE_LANE) {
                laneRow = y;
                break;
            }
        }
    }
    for (int y = py; y >= laneRow + 1; y--) {
        char& c = Cell(px, y);
        if (c == TILE_WALL || c == TILE_SPIKES || c == TILE_LAVA || c == TILE_TRAPDOOR) c = TILE_FLOOR;
    }

    PlaceTopTreasure();

    ClearExitsAndEnemies();
    PlaceCoins(24 + MapRand(0, 8));
    PlaceItems(2, 6);
}

// ---- Dark floor -------------------------------------------------------------------

// Dark floor: a normal floor whose coins are replaced by a larger scatter.
void GenDarkRound() {
    GenNormalRound();
    int n = roundn + MapRand(0, 9) + 19;
    if (n < 1) n = 1;
    if (n > MAX_COINS) n = MAX_COINS;
    PlaceCoins(n);
}

// ---- Lava floor -------------------------------------------------------------------

// Lava floor: fewer walls, a few spikes, a lava source along the bottom row
// and up both side walls; the player starts just above it.
void GenLavaRound() {
    SpecialFloorSize();
    FillWallsAndFloor(Min(normn / 2 + 10, 24));
    SprinkleOnFloor(TILE_SPIKES, Min(normn / 3 + 4, 18));

    px = mw / 2;
    py = mh - 3;
    ClearStartBlock();

    for (int x = 1; x <= mw - 2; x++)
        if (Cell(x, mh - 2) != TILE_WALL) Cell(x, mh - 2) = TILE_LAVA;
    for (int y = mh - 3; y >= mh - 5; y--) {
        if (y < 1) continue;
        if (Cell(1, y) == TILE_FLOOR) Cell(1, y) = TILE_LAVA;
        if (Cell(mw - 2, y) == TILE_FLOOR) Cell(mw - 2, y) = TILE_LAVA;
    }

    float tick = 1.2f - 0.03f * (float)(roundn / 10);
    lavaTick = tick < 0.85f ? 0.85f : tick;

    PlaceTopTreasure();

    ClearExitsAndEnemies();
    PlaceCoins(24 + MapRand(0, 8));
    PlaceItems(2, IK_SPD);
}

// ---- Arrow lanes ----------------------------------------------------------------

// True on a trap floor or when any launcher stands on the current floor.
bool ArrowLanesPresent() {
    if (roomKind == ROOM_TRAP) return true;
    for (int y = 0; y < mh; y++)
        for (int x = 0; x < mw; x++)
            if (Cell(x, y) == TILE_LAUNCHER) return true;
    return false;
}

// True while the lanes fire (the last second of every 2.8 s cycle).
bool ArrowLaneLethal() { return std::fmod((double)trapPhase, ARROW_CYCLE) >= ARROW_LETHAL_START; }

// ---- Rising lava ----------------------------------------------------------------

// Seconds between lava steps after `elapsed` seconds on a floor starting at `tick`:
// the step rate grows by 0.16 steps per second every second, never faster than 20 Hz.
float LavaStepInterval(float elapsed, float tick) {
    float interval = 1.0f / (0.16f * elapsed + 1.0f / tick);
    return interval < 0.05f ? 0.05f : interval;
}

// True when a burnable tile has lava on one of its four sides.
static bool TouchesLava(int x, int y) {
    return Cell(x + 1, y) == TILE_LAVA || Cell(x - 1, y) == TILE_LAVA || Cell(x, y + 1) == TILE_LAVA || Cell(x, y - 1) == TILE_LAVA;
}

// Frees the first live coin (or item) record on (x, y).
static void SwallowPickupAt(char c, int x, int y) {
    if (c == TILE_COIN) {
        for (int i = 0; i < MAX_COINS; i++) {
            if (coins[i].alive && coins[i].x == x && coins[i].y == y) {
                coins[i].alive = false;
                break;
            }
        }
    } else if (c == TILE_ITEM) {
        for (int i = 0; i < MAX_ITMS; i++) {
            if (itms[i].alive && itms[i].x == x && itms[i].y == y) {
                itms[i].alive = false;
                break;
            }
        }
    }
}

// Spreads the lava by at most one step per frame, faster the longer the floor lasts.
// A step first takes a snapshot of every floor, spike, coin and item tile next
// to lava, then burns them, so the front moves one tile per step.
void UpdLava(float dt) {
    if (roomKind != ROOM_LAVA || gs != GS_PLAY) return;
    lavaElapsed += dt;
    float interval = LavaStepInterval(lavaElapsed, lavaTick);
    lavaTimer += dt;
    if (lavaTimer < interval) return;
    lavaTimer -= interval;

    int n = 0;
    for (int y = 1; y <= mh - 2; y++) {
        for (int x = 1; x <= mw - 2; x++) {
            char c = Cell(x, y);
            if (c != TILE_FLOOR && c != TILE_SPIKES && c != TILE_COIN && c != TILE_ITEM) continue;
            if (!TouchesLava(x, y)) continue;
            lavaFrontX[n] = x;
            lavaFrontY[n] = y;
            n++;
        }
    }

    for (int j = 0; j < n; j++) {
        int x = lavaFrontX[j], y = lavaFrontY[j];
        SwallowPickupAt(Cell(x, y), x, y);
        if (x == px && y == py) {
            if (UseShieldCharge()) {
                Cell(x, y) = TILE_FLOOR;
                Burst(WX(x), WY(y), pal_shd, 22, 4.0f);
                PlaySfx(SFX_SHIELD_TRIGGER);
                continue;
            }
            DieBy(&global_deaths_lava, {pal_fire, 32, {}, 0, SFX_DEATH_TRAP, 12.0f, 0.28f});
            Cell(x, y) = TILE_LAVA;
            continue;
        }
        Cell(x, y) = TILE_LAVA;
        if (j % 4 == 0) Burst(WX(x), WY(y), pal_fire, 4, 2.0f);
    }
}

// ---- Room hazard helpers ----------------------------------------------------------

// True when (x, y) is marked as part of a protected route.
static bool OnRoute(int x, int y) { return artifactRoute[y * MAP_W + x] != 0; }

// Collects the floor tiles of a rectangle that are off the protected route.
int RoomCandidates(int x0, int y0, int x1, int y1, int xs[], int ys[]) {
    int n = 0;
    for (int y = y0; y <= y1; y++) {
        for (int x = x0; x <= x1; x++) {
            if (!InFloor(x, y) || Cell(x, y) != TILE_FLOOR || OnRoute(x, y)) continue;
            if (n >= MAP_CELLS) return n;
            xs[n] = x;
            ys[n] = y;
            n++;
        }
    }
    return n;
}

// Shuffles coordinate pairs with floor draws (Fisher-Yates).
void ShuffleRoomTiles(int xs[], int ys[], int n) {
    for (int i = n - 1; i >= 1; i--) {
        int j = MapRand(0, i);
        int tx = xs[i], ty = ys[i];
        xs[i] = xs[j];
        ys[i] = ys[j];
        xs[j] = tx;
        ys[j] = ty;
    }
}

// Turns up to quota candidates into lava. Pass 1 seeds pools on 42 % of the
// floor candidates and splashes up to five tiles around each seed; pass 2
// fills the quota with the remaining candidates in order.
int PlaceLavaPools(int xs[], int ys[], int n, int quota) {
    int placed = 0;
    for (int i = 0; i < n && placed < quota; i++) {
        int x = xs[i], y = ys[i];
        if (!InFloor(x, y) || Cell(x, y) != TILE_FLOOR) continue;
        if (MapRand(0, 99) > 41) continue;
        Cell(x, y) = TILE_LAVA;
        placed++;
        int s = MapRand(1, 5);
        for (int a = 0; a < s && placed < quota; a++) {
            int tx = x + MapRand(-2, 2);
            int ty = y + MapRand(-2, 2);
            if (!Interior(tx, ty) || Cell(tx, ty) != TILE_FLOOR || OnRoute(tx, ty)) continue;
            Cell(tx, ty) = TILE_LAVA;
            placed++;
        }
    }
    for (int i = 0; i < n && placed < quota; i++) {
        int x = xs[i], y = ys[i];
        if (!InFloor(x, y) || Cell(x, y) != TILE_FLOOR) continue;
        Cell(x, y) = TILE_LAVA;
        placed++;
    }
    return placed;
}

// Writes tile on up to quota floor candidates from the last one back; returns the number placed.
int PlaceRoomHazard(char tile, int quota, int xs[], int ys[], int n) {
    int placed = 0;
    for (int i = n - 1; i >= 0 && placed < quota; i--) {
        int x = xs[i], y = ys[i];
        if (!InFloor(x, y) || Cell(x, y) != TILE_FLOOR) continue;
        Cell(x, y) = tile;
        placed++;
    }
    return placed;
}
