// Invariants over a table of seeds, every round 1..60 and every generated
// floor kind, and the committed floor catalog.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <unistd.h>
#include <vector>

#include "floors/floor_fixture.h"
#include "game/floor_catalog.h"
#include "game/round.h"
#include "secrets/design_library.h"
#include "secrets/side_rooms.h"
#include "support/records_on_tiles.h"

namespace {

// Tiles reachable from the start, hazards counted passable (void, walls and launchers block).
std::vector<unsigned char> ReachableFromStart() {
    std::vector<unsigned char> seen(MAP_W * MAP_H, 0);
    std::vector<int> queue;
    seen[py * MAP_W + px] = 1;
    queue.push_back(py * MAP_W + px);
    for (size_t h = 0; h < queue.size(); h++) {
        int x = queue[h] % MAP_W, y = queue[h] / MAP_W;
        const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
        for (int d = 0; d < 4; d++) {
            int nx = x + dx[d], ny = y + dy[d];
            if (nx < 1 || ny < 1 || nx > mw - 2 || ny > mh - 2) continue;
            char c = MapAt(nx, ny);
            if (c == ' ' || c == '#' || c == 'D' || seen[ny * MAP_W + nx]) continue;
            seen[ny * MAP_W + nx] = 1;
            queue.push_back(ny * MAP_W + nx);
        }
    }
    return seen;
}

// Checks every invariant of a freshly generated floor; `what` names it in failures.
void ExpectFloorInvariants(const std::string& what) {
    SCOPED_TRACE(what);
    ASSERT_GE(mw, 5);
    ASSERT_GE(mh, 5);
    ASSERT_LE(mw, MAP_W);
    ASSERT_LE(mh, MAP_H);
    ASSERT_TRUE(px >= 1 && py >= 1 && px <= mw - 2 && py <= mh - 2);
    char start = MapAt(px, py);
    EXPECT_TRUE(start == '.' || start == '$' || start == 'O' || start == 'I') << start;

    // The border is wall, launchers only in the left wall. A side room grows
    // the map below the main floor (its own checks are in tests/secrets);
    // the main floor keeps its border except for the corridor's opening.
    const bool side = hiddenTop >= 0;
    const int mainW = side ? hiddenMainWidth : mw, mainH = side ? hiddenEntryStartY + 1 : mh;
    for (int y = 0; y < mainH; y++) {
        EXPECT_TRUE(MapAt(0, y) == '#' || MapAt(0, y) == 'D');
        EXPECT_EQ(MapAt(mainW - 1, y), '#');
    }
    for (int x = 0; x < mainW; x++) {
        EXPECT_EQ(MapAt(x, 0), '#');
        if (!side || x != hiddenEntryX) {
            EXPECT_EQ(MapAt(x, mainH - 1), '#');
        }
    }

    // Every live record sits on its tile, and every such tile has its record.
    EXPECT_EQ(RecordsOffTheirTiles(), "");

    // The Treasure and any artifact portal can be reached from the start.
    EXPECT_EQ(CountTiles('T'), 1);
    std::vector<unsigned char> seen = ReachableFromStart();
    for (int y = 1; y <= mh - 2; y++)
        for (int x = 1; x <= mw - 2; x++) {
            char c = MapAt(x, y);
            if (c == 'T' || c == 'M') {
                EXPECT_TRUE(seen[y * MAP_W + x]) << c << " at " << x << "," << y;
            }
        }
    if (roomKind == ROOM_LAVA && itms[0].alive) {
        EXPECT_TRUE(seen[itms[0].y * MAP_W + itms[0].x]);
    }

    // No enemy starts within 7 tiles of the player, nor inside a wall.
    int enemyCount = 0;
    for (int i = 0; i < MAX_ENES; i++) {
        if (!enes[i].alive) continue;
        enemyCount++;
        int ex = (int)(enes[i].x + 0.5f), ey = (int)(enes[i].y + 0.5f);
        EXPECT_GE(abs(ex - px) + abs(ey - py), 8);
        EXPECT_NE(MapAt(ex, ey), '#');
    }
    if (roomKind == ROOM_NORMAL || roomKind == ROOM_DARK) {
        EXPECT_LE(enemyCount, 8);
    }
    if (roomKind == ROOM_TRAP || roomKind == ROOM_LAVA) {
        EXPECT_EQ(enemyCount, 0);
    }
}

using FloorInvariantTest = FloorTest;

TEST_F(FloorInvariantTest, EveryKindOverTheSeedTableAndRoundsOneToSixty) {
    const int kinds[] = {ROOM_NORMAL, ROOM_TRAP, ROOM_DARK, ROOM_LAVA, ROOM_COIN_RUSH};
    for (unsigned seed : FLOOR_TEST_SEEDS) {
        for (int kind : kinds) {
            for (int round = 1; round <= 60; round++) {
                // Every artifact portal roll succeeds on some of them.
                debugPortalChance = (round % 3 == 0) ? 100 : 1;
                GenAt(seed, round, round - 1 - round / 10, kind);
                char what[64];
                snprintf(what, sizeof what, "seed %08X round %d kind %d", seed, round, kind);
                ExpectFloorInvariants(what);
                if (::testing::Test::HasFailure()) return;
            }
        }
    }
}

TEST_F(FloorInvariantTest, UnforcedRunsOverTheSeedTable) {
    for (unsigned seed : FLOOR_TEST_SEEDS) {
        ResetAll();
        run_seed = seed;
        for (roundn = 1; roundn <= 60; roundn++) {
            GenRound();
            char what[64];
            snprintf(what, sizeof what, "seed %08X round %d kind %d", seed, roundn, roomKind);
            if (roomKind != ROOM_BOSS) ExpectFloorInvariants(what);
            if (::testing::Test::HasFailure()) return;
            if (roomKind == ROOM_NORMAL) normn++;
        }
    }
}

TEST_F(FloorInvariantTest, CellsOutsideTheFloorAreNeverRead) {
    const char junk[] = "TM$IODl#+L rh";
    const int kinds[] = {ROOM_NORMAL, ROOM_TRAP, ROOM_DARK, ROOM_LAVA, ROOM_COIN_RUSH};
    for (unsigned seed : FLOOR_TEST_SEEDS) {
        for (int kind : kinds) {
            for (int round : {1, 6, 23, 41}) {
                ResetAll();
                debugPortalChance = 100;
                for (int i = 0; i < MAP_W * MAP_H; i++) map[i] = junk[i % (sizeof junk - 1)];
                GenAt(seed, round, round / 2, kind);
                FloorSnap dirty = Snap();
                bool lanes = ArrowLanesPresent();

                ResetAll();
                debugPortalChance = 100;
                GenAt(seed, round, round / 2, kind);
                EXPECT_EQ(Snap(), dirty) << std::hex << seed << std::dec << " kind " << kind << " round " << round;
                EXPECT_EQ(ArrowLanesPresent(), lanes);
                EXPECT_EQ(lanes, kind == ROOM_TRAP);
            }
        }
    }
}

// ---- The committed catalog ----------------------------------------------------------

void CollectLine(const char* line, void* user) { static_cast<std::vector<std::string>*>(user)->push_back(line); }

TEST_F(FloorInvariantTest, CatalogMatchesTheCommittedFile) {
    // Locks, keys and artifacts follow the design library the game ships, so
    // the catalog is made where the game runs: the build's game folder with its
    // assets (the catalog program moves there too).
    std::vector<std::string> got;
    char oldCwd[4096];
    ASSERT_NE(getcwd(oldCwd, sizeof oldCwd), nullptr);
    ASSERT_EQ(chdir(UMBRAFELL_GAME_DIR), 0);
    ASSERT_TRUE(std::ifstream("assets/design_library/artifact_lock_assignments.txt").good())
        << "the build's assets are missing from " << UMBRAFELL_GAME_DIR;
    ResetDesignLibrary();
    FloorCatalogAll(CollectLine, &got);
    ResetDesignLibrary();
    ASSERT_EQ(chdir(oldCwd), 0);

    const std::string path = std::string(UMBRAFELL_SOURCE_DIR) + "/tests/floors/data/floor_catalog.txt";
    std::ifstream in(path);
    ASSERT_TRUE(in.good()) << "missing " << path << " (scripts/update_floor_catalog.sh writes it)";
    std::vector<std::string> want;
    for (std::string line; std::getline(in, line);) want.push_back(line);

    size_t n = want.size() < got.size() ? want.size() : got.size();
    for (size_t i = 0; i < n; i++) {
        ASSERT_EQ(got[i], want[i]) << "first difference at line " << i + 1 << " of " << path
                                   << "\n  expected: " << want[i] << "\n  got:      " << got[i]
                                   << "\nIf the floors changed on purpose, run scripts/update_floor_catalog.sh and review the diff.";
    }
    EXPECT_EQ(got.size(), want.size()) << "the catalog has a different number of lines";
    EXPECT_EQ(got.size(), 1u + FLOOR_CATALOG_SEED_COUNT * FLOOR_CATALOG_ROUNDS);
}

}  // namespace
