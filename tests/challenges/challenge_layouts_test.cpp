// Challenge layouts: every challenge at every stage builds a connected layout
// deterministically, its level carries a key the start can reach and a route
// to the locked treasure that no hazard touches; the fixed layouts, the mirror
// and the stage tables hold their shapes.
#include <cstring>
#include <string>

#include "challenges/challenge_fixture.h"
#include "core/map_rng.h"
#include "game/round.h"
#include "secrets/locks.h"

namespace {

using ChallengeLayoutTest = ChallengeTest;

const unsigned SEEDS[] = {0u, 1u, 12345u, 0xDEADBEEFu, 0x7F4A7C15u};

// The layout grid as text, with the start marked.
std::string Snapshot() {
    std::string s((const char*)tiles, sizeof tiles);
    return s + "@" + std::to_string(startX) + "," + std::to_string(startY);
}

TEST_F(ChallengeLayoutTest, EveryLayoutIsConnectedAndRebuildsTheSame) {
    for (int c = 0; c < CHALLENGE_COUNT; c++) {
        for (int stage = 1; stage <= CHALLENGE_LEVELS; stage++) {
            for (unsigned seed : SEEDS) {
                SCOPED_TRACE(std::string(specs[c].name) + " stage " + std::to_string(stage) + " seed " +
                             std::to_string(seed));
                BuildTopology(c, seed, stage);
                std::string first = Snapshot();
                ASSERT_EQ(tiles[startY][startX], '.');
                Distances();
                int floor = 0;
                for (int y = 0; y < CHALLENGE_H; y++) {
                    for (int x = 0; x < CHALLENGE_W; x++) {
                        bool ring = x == 0 || y == 0 || x == CHALLENGE_W - 1 || y == CHALLENGE_H - 1;
                        ASSERT_TRUE(tiles[y][x] == '#' || tiles[y][x] == '.');
                        if (ring) {
                            ASSERT_EQ(tiles[y][x], '#') << x << "," << y;
                        }
                        if (tiles[y][x] != '.') continue;
                        floor++;
                        ASSERT_GE(distMap[y][x], 0) << "cut off: " << x << "," << y;
                    }
                }
                EXPECT_GT(floor, 150);
                BuildTopology(c, seed, stage);
                ASSERT_EQ(Snapshot(), first);
            }
        }
    }
}

TEST_F(ChallengeLayoutTest, TheStageAndTheSeedEnterTheLayout) {
    const int fixed[] = {7, 13};  // the archive and the garden draw nothing of their own
    for (int c = 0; c < CHALLENGE_COUNT; c++) {
        if (c == fixed[0] || c == fixed[1]) continue;
        SCOPED_TRACE(specs[c].name);
        BuildTopology(c, 99u, 1);
        std::string s1 = Snapshot();
        BuildTopology(c, 99u, 2);
        std::string s2 = Snapshot();
        BuildTopology(c, 100u, 1);
        std::string other = Snapshot();
        EXPECT_NE(s1, s2);
        EXPECT_NE(s1, other);
    }
    // Challenges beyond the table build the last layout on their own seed.
    BuildTopology(15, 5u, 1);
    int sx = startX, sy = startY;
    BuildTopology(40, 5u, 1);
    EXPECT_TRUE(startX >= sx - 2 && startX <= sx + 2 && startY >= sy - 2 && startY <= sy + 2);
}

TEST_F(ChallengeLayoutTest, TheArchiveAndTheGardenDrawNothingOfTheirOwn) {
    // The archive is whole as built: the same for every seed, not one draw made.
    BuildTopology(7, 1u, 1);
    std::string archive = Snapshot();
    for (unsigned seed : SEEDS) {
        for (int stage = 1; stage <= 3; stage++) {
            SCOPED_TRACE("archive seed " + std::to_string(seed) + " stage " + std::to_string(stage));
            BuildTopology(7, seed, stage);
            EXPECT_EQ(ChallengeLayoutRng(), Mix(8u * 0x9E3779B9u ^ seed ^ (unsigned)stage * 0x85EBCA6Bu));
            EXPECT_EQ(Snapshot(), archive);
        }
    }
    // The garden's hedges shut some beds in; the repair pass cuts through hedges
    // only, so everything else is the same for every seed.
    auto hedge = [](int x, int y) {
        return ((x == 8 || x == 16 || x == 24 || x == 32) && y >= 3 && y <= 27) ||
               ((y == 8 || y == 16 || y == 24) && x >= 3 && x <= 37);
    };
    for (unsigned seed : SEEDS) {
        for (int stage = 1; stage <= 3; stage++) {
            SCOPED_TRACE("garden seed " + std::to_string(seed) + " stage " + std::to_string(stage));
            BuildTopology(13, seed, stage);
            for (int y = 0; y < CHALLENGE_H; y++)
                for (int x = 0; x < CHALLENGE_W; x++) {
                    bool inHall = x >= 2 && x <= 38 && y >= 2 && y <= 28;
                    if (!inHall) {
                        ASSERT_EQ(tiles[y][x], '#') << x << "," << y;
                    }
                    else if (!hedge(x, y)) {
                        ASSERT_EQ(tiles[y][x], '.') << x << "," << y;
                    }
                }
        }
    }
    BuildTopology(7, 1u, 1);
    EXPECT_EQ(startX, 3);
    EXPECT_EQ(startY, 3);
    EXPECT_EQ(tiles[8][6], '#');   // a shelf ...
    EXPECT_EQ(tiles[9][6], '.');   // ... with its gap at (3 * 6 mod 5) + 6
    EXPECT_EQ(tiles[6][6], '.');   // an aisle crosses it
    EXPECT_EQ(tiles[26][31], '#');
    EXPECT_EQ(tiles[27][34], '.');  // an alcove
    BuildTopology(13, 1u, 1);
    EXPECT_EQ(tiles[5][8], '#');   // a hedge ...
    EXPECT_EQ(tiles[7][8], '.');   // ... with its gap at (8 mod 3) + 5
    EXPECT_EQ(tiles[8][9], '#');   // the row hedge
    EXPECT_EQ(tiles[8][20], '.');  // and its gap in the middle
    EXPECT_EQ(tiles[15][20], '.');  // the court
}

TEST_F(ChallengeLayoutTest, TheMirrorCryptIsSymmetric) {
    for (unsigned seed : SEEDS) {
        SCOPED_TRACE(seed);
        BuildTopology(9, seed, 1);
        for (int y = 0; y < CHALLENGE_H; y++)
            for (int x = 0; x < CHALLENGE_W; x++) ASSERT_EQ(tiles[y][x], tiles[y][40 - x]) << x << "," << y;
        EXPECT_EQ(startX, 20);
        EXPECT_EQ(startY, 15);
    }
}

TEST_F(ChallengeLayoutTest, StagesAreClampedForTheKeyAndTheChest) {
    const int stage[] = {-3, 0, 1, 2, 3, 4, 99};
    const int key[] = {0, 0, 0, 3, 10, 10, 10};
    const int chest[] = {0, 0, 0, 8, 11, 11, 11};
    for (int i = 0; i < 7; i++) {
        EXPECT_EQ(ChallengeKeyForStage(stage[i]), key[i]) << stage[i];
        EXPECT_EQ(ChallengeChestDesignForStage(stage[i]), chest[i]) << stage[i];
    }
}

TEST_F(ChallengeLayoutTest, TheRouteIsAskedOnlyInsideTheGrid) {
    memset(safeRoute, 1, sizeof safeRoute);
    const int outside[][2] = {{-1, 0}, {0, -1}, {41, 0}, {0, 31}, {-100, 15}, {20, 1000}};
    for (const auto& p : outside) EXPECT_FALSE(ChallengeRouteSafe(p[0], p[1])) << p[0] << "," << p[1];
    EXPECT_TRUE(ChallengeRouteSafe(0, 0));
    EXPECT_TRUE(ChallengeRouteSafe(40, 30));

    // An unreachable target marks nothing.
    memset(safeRoute, 0, sizeof safeRoute);
    memset(tiles, '#', sizeof tiles);
    tiles[5][5] = tiles[5][6] = '.';
    tiles[9][9] = '.';
    int px = -1, py = -1;
    EXPECT_EQ(MarkSafePath(5, 5, 9, 9, &px, &py), 0);
    EXPECT_EQ(px, -1);
    for (int y = 0; y < CHALLENGE_H; y++)
        for (int x = 0; x < CHALLENGE_W; x++) ASSERT_EQ(safeRoute[y][x], 0);
    tiles[5][7] = '.';
    EXPECT_EQ(MarkSafePath(5, 5, 7, 5, &px, &py), 1);
    EXPECT_EQ(px, 6);
    EXPECT_EQ(py, 5);
    EXPECT_EQ(safeRoute[5][5] + safeRoute[5][6] + safeRoute[5][7], 3);
}

// Tiles of the route reachable from the player by walking only on route tiles.
int WalkRoute(bool seen[CHALLENGE_H][CHALLENGE_W]) {
    memset(seen, 0, CHALLENGE_H * CHALLENGE_W);
    int qx[CHALLENGE_CELLS], qy[CHALLENGE_CELLS], head = 0, tail = 0;
    seen[py][px] = true;
    qx[tail] = px;
    qy[tail++] = py;
    const int DX[4] = {0, 1, 0, -1}, DY[4] = {-1, 0, 1, 0};
    while (head < tail) {
        int x = qx[head], y = qy[head++];
        for (int d = 0; d < 4; d++) {
            int nx = x + DX[d], ny = y + DY[d];
            if (!ChallengeRouteSafe(nx, ny) || seen[ny][nx]) continue;
            seen[ny][nx] = true;
            qx[tail] = nx;
            qy[tail++] = ny;
        }
    }
    return tail;
}

TEST_F(ChallengeLayoutTest, EveryLevelHasAReachableKeyAndAHazardFreeRouteToTheLockedTreasure) {
    for (int c = 0; c < CHALLENGE_COUNT; c++) {
        for (int stage = 1; stage <= CHALLENGE_LEVELS; stage++) {
            for (unsigned seed : {7u, 2024u, 0xC0DE5EEDu}) {
                SCOPED_TRACE(std::string(specs[c].name) + " stage " + std::to_string(stage) + " seed " +
                             std::to_string(seed));
                activeRunKind = RUN_CHALLENGE;
                activeMission = c;
                run_seed = seed;
                roundn = stage;
                GenRound();
                ASSERT_EQ(roomKind, ROOM_NORMAL);
                ASSERT_EQ(mw, 41);
                ASSERT_EQ(mh, 31);
                ASSERT_EQ(px, startX);
                ASSERT_EQ(py, startY);

                // One key of the stage, one chest of the stage that only that key opens.
                int key = ChallengeKeyForStage(stage);
                int keys = 0, chests = 0, kx = -1, ky = -1, tx = -1, ty = -1;
                for (int y = 0; y < mh; y++)
                    for (int x = 0; x < mw; x++) {
                        char t = MapAt(x, y);
                        if (UniversalKeyIdFromTile(t) >= 0) {
                            keys++;
                            kx = x, ky = y;
                            ASSERT_EQ(UniversalKeyIdFromTile(t), key);
                        }
                        if (t == 'Q') chests++, tx = x, ty = y;
                        ASSERT_NE(t, 'T');
                        ASSERT_NE(t, 'O');
                    }
                ASSERT_EQ(keys, 1);
                ASSERT_EQ(chests, 1);
                const LockedObject* chest = FindLockedObjectAt(tx, ty);
                ASSERT_NE(chest, nullptr);
                EXPECT_EQ(chest->design, ChallengeChestDesignForStage(stage));
                EXPECT_EQ(chest->keyMask, 1u << key);
                EXPECT_EQ(chest->rewardTile, 'T');
                EXPECT_EQ(challengeExpectedKey, key);
                EXPECT_FALSE(hasChallengeKey);

                // The treasure lies farthest from the start; the key well before it.
                Distances();
                int D = distMap[ty][tx];
                for (int y = 0; y < CHALLENGE_H; y++)
                    for (int x = 0; x < CHALLENGE_W; x++) ASSERT_LE(distMap[y][x], D);
                int kd = distMap[ky][kx];
                EXPECT_TRUE(kd >= D / 3 && kd <= 3 * D / 4) << kd << " of " << D;
                EXPECT_GT((kx > tx ? kx - tx : tx - kx) + (ky > ty ? ky - ty : ty - ky), 5);

                // The route: no hazard on it, and walking it leads to the key and the chest.
                bool seen[CHALLENGE_H][CHALLENGE_W];
                WalkRoute(seen);
                ASSERT_TRUE(seen[ky][kx]);
                ASSERT_TRUE(seen[ty][tx]);
                for (int y = 0; y < CHALLENGE_H; y++)
                    for (int x = 0; x < CHALLENGE_W; x++) {
                        if (!ChallengeRouteSafe(x, y)) continue;
                        char t = MapAt(x, y);
                        ASSERT_TRUE(t != '#' && t != '+') << "route tile " << x << "," << y << " is " << t;
                    }
                // No spikes next to the start.
                for (int dy = -1; dy <= 1; dy++)
                    for (int dx = -1; dx <= 1; dx++) ASSERT_NE(MapAt(px + dx, py + dy), '+');

                // The same seed and level build the same floor.
                std::string floor(map, sizeof map);
                GenRound();
                ASSERT_EQ(std::string(map, sizeof map), floor);
            }
        }
    }
}

// FNV-1a of the layout, its start and the level's key and chest, as a fingerprint.
unsigned LevelFingerprint(int c, unsigned seed, int stage) {
    activeRunKind = RUN_CHALLENGE;
    activeMission = c;
    run_seed = seed;
    roundn = stage;
    GenRound();
    unsigned h = 0x811C9DC5u;
    for (int y = 0; y < mh; y++)
        for (int x = 0; x < mw; x++) h = (h ^ (unsigned char)MapAt(x, y)) * 16777619u;
    h = (h ^ (unsigned)(px * 64 + py)) * 16777619u;
    return h;
}

TEST_F(ChallengeLayoutTest, LevelsRebuildDrawForDrawAcrossBuilds) {
    // Fingerprints of whole levels (layout, spikes, coins, items, key and chest).
    // A change here means every recorded challenge plays differently: only on purpose.
    struct Case {
        int challenge;
        unsigned seed;
        int stage;
        unsigned hash;
    };
    const Case cases[] = {
        {0, 1u, 1, 0x169AA494u},
        {1, 2u, 2, 0x43769615u},
        {2, 3u, 3, 0x9425962Au},
        {3, 4u, 1, 0xBB2C697Cu},
        {4, 5u, 2, 0xA38352A4u},
        {5, 6u, 3, 0xA7B484C9u},
        {6, 7u, 1, 0x35BDC6EAu},
        {7, 8u, 2, 0xE43AEAB5u},
        {8, 9u, 3, 0x2095A170u},
        {9, 10u, 1, 0x1B4B778Fu},
        {10, 11u, 2, 0x0D5D42FEu},
        {11, 12u, 3, 0x7AADA7BBu},
        {12, 13u, 1, 0x8C9D2F6Du},
        {13, 14u, 2, 0x3C86DFC4u},
        {14, 15u, 3, 0x0B142FD4u},
        {15, 16u, 1, 0xC0A5D8EAu},
    };
    for (const Case& c : cases) {
        unsigned got = LevelFingerprint(c.challenge, c.seed, c.stage);
        EXPECT_EQ(got, c.hash) << specs[c.challenge].name;
    }
}

}  // namespace
