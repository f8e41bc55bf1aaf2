// Shared fixture and helpers of the floor tests: a clean world, floors by
// seed and round, hand-built floors from text, and floor snapshots.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>

#include "core/settings.h"
#include "core/world.h"
#include "floors/floorgen.h"
#include "floors/hazards.h"
#include "game/game.h"
#include "game/round.h"

class FloorTest : public ::testing::Test {
protected:
    void SetUp() override { ResetAll(); }
    void TearDown() override { ResetAll(); }
    static void ResetAll() {
        GameResetForTests();
        ResetMapRng();
        ResetHazards();
    }
};

// Generates the floor of (seed, round) through the dispatcher; force >= 0 forces that kind.
inline void GenAt(unsigned seed, int round, int norm, int force = -1) {
    run_seed = seed;
    roundn = round;
    normn = norm;
    forceRoom = force;
    GenRound();
}

// Loads a hand-built floor: each string is a row; '@' marks the player's tile (floor).
inline void LoadFloor(std::initializer_list<const char*> rows) {
    memset(map, ' ', sizeof map);
    mh = (int)rows.size();
    mw = 0;
    int y = 0;
    for (const char* r : rows) {
        int w = (int)strlen(r);
        if (w > mw) mw = w;
        for (int x = 0; x < w; x++) {
            char c = r[x];
            if (c == '@') {
                px = x;
                py = y;
                c = '.';
            }
            map[y * MAP_W + x] = c;
        }
        y++;
    }
}

// The cells of row y of the current floor.
inline std::string Row(int y) { return std::string(map + y * MAP_W, map + y * MAP_W + mw); }

// Everything a floor consists of, in comparable form.
struct FloorSnap {
    std::string text;
    unsigned rng = 0;
    bool operator==(const FloorSnap& o) const { return text == o.text && rng == o.rng; }
};

// Snapshot of the current floor: size, start, kind, the mw x mh cells and every live record.
inline FloorSnap Snap() {
    FloorSnap s;
    char buf[96];
    snprintf(buf, sizeof buf, "kind %d size %dx%d start %d,%d\n", roomKind, mw, mh, px, py);
    s.text += buf;
    for (int y = 0; y < mh; y++) s.text += Row(y) + "\n";
    for (int i = 0; i < MAX_COINS; i++) {
        if (!coins[i].alive) continue;
        snprintf(buf, sizeof buf, "coin %d %d,%d\n", i, coins[i].x, coins[i].y);
        s.text += buf;
    }
    for (int i = 0; i < MAX_ITMS; i++) {
        if (!itms[i].alive) continue;
        snprintf(buf, sizeof buf, "item %d %d,%d k%d\n", i, itms[i].x, itms[i].y, itms[i].kind);
        s.text += buf;
    }
    for (int i = 0; i < MAX_PRTS; i++) {
        if (!prts[i].alive) continue;
        snprintf(buf, sizeof buf, "portal %d %d,%d\n", i, prts[i].x, prts[i].y);
        s.text += buf;
    }
    for (int i = 0; i < MAX_ENES; i++) {
        if (!enes[i].alive) continue;
        snprintf(buf, sizeof buf, "enemy %d %g,%g %.3f\n", i, enes[i].x, enes[i].y, enes[i].moveInterval);
        s.text += buf;
    }
    s.rng = map_rng;
    return s;
}

// Number of cells c on the current floor.
inline int CountTiles(char c) {
    int n = 0;
    for (int y = 0; y < mh; y++)
        for (int x = 0; x < mw; x++) n += map[y * MAP_W + x] == c ? 1 : 0;
    return n;
}

inline int LiveCoins() {
    int n = 0;
    for (int i = 0; i < MAX_COINS; i++) n += coins[i].alive ? 1 : 0;
    return n;
}
inline int LiveItems() {
    int n = 0;
    for (int i = 0; i < MAX_ITMS; i++) n += itms[i].alive ? 1 : 0;
    return n;
}
inline int LiveEnemies() {
    int n = 0;
    for (int i = 0; i < MAX_ENES; i++) n += enes[i].alive ? 1 : 0;
    return n;
}

// The seed table of the invariant and determinism tests.
inline const unsigned FLOOR_TEST_SEEDS[] = {0xC0FFEE01u, 1u, 0x12345678u, 0xDEADBEEFu, 0xA5A5A5A5u, 0x7F3A9C11u};
