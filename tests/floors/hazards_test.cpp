// Trap, dark and lava floors, the arrow-lane clock, the rising lava and the
// room hazard helpers.
#include <raylib.h>

#include <cmath>
#include <cstdlib>

#include "floors/floor_fixture.h"
#include "support/script.h"

namespace {

using TrapFloorTest = FloorTest;

// Rows of the current floor whose launcher stands in column 0.
std::vector<int> LaneRows() {
    // Scans rows top to bottom, so the result is ascending: front() is the topmost lane and back()
    // the lowest, which the checks below rely on.
    std::vector<int> rows;
    for (int y = 0; y < mh; y++)
        if (MapAt(0, y) == 'D') rows.push_back(y);
    return rows;
}

// The tile counters add up over all forty floors, so the share checks after the loop judge
// averages rather than a single floor.
TEST_F(TrapFloorTest, RoundSixWithFiveNormalFloorsBehind) {
    long walls = 0, spikes = 0, doors = 0, open = 0, cells = 0;
    for (unsigned seed = 1; seed <= 40; seed++) {
        // At round 6 the floor is 33 by 18, and the player starts in the middle column (33 / 2 =
        // 16) on the lowest inner row (mh - 2 = 16).
        GenAt(seed * 0x9E3779B1u, 6, 5, ROOM_TRAP);
        ASSERT_EQ(mh, 18);
        ASSERT_EQ(mw, 33);
        EXPECT_EQ(px, 16);
        EXPECT_EQ(py, 16);

        std::vector<int> lanes = LaneRows();
        ASSERT_FALSE(lanes.empty());
        EXPECT_EQ(lanes[0], 2);
        // Neighbouring lanes lie three or four rows apart; lanes at 2, 5, 9 and 12 would pass.
        for (size_t i = 1; i < lanes.size(); i++) {
            int gap = lanes[i] - lanes[i - 1];
            EXPECT_TRUE(gap == 3 || gap == 4) << gap;
        }
        // Row 15 is the top of the start block (py - 1), so every lane stays above it.
        EXPECT_LT(lanes.back(), 15);
        EXPECT_GE(lanes.back() + 4, 15);  // another lane would have fitted otherwise
        // A lane is the launcher in column 0, then mw - 2 = 31 arrow tiles across the whole
        // interior, then the outer wall on the right.
        for (int y : lanes) EXPECT_EQ(Row(y), "D" + std::string(mw - 2, 'r') + "#");

        // The start block is clear and the start column is open up to the nearest lane.
        for (int dy = -1; dy <= 1; dy++)
            for (int dx = -1; dx <= 1; dx++)
                if (py + dy <= mh - 2) {
                    // With py at 16 and mh at 18, the guard drops dy = 1, which is row 17, the
                    // outer wall, so only rows 15 and 16 of the block are checked.
                    char c = MapAt(px + dx, py + dy);
                    EXPECT_TRUE(c == '.' || c == '$') << c;  // coins may fall there, nothing else
                }
        // Walks up the start column from the player to the row just below the lowest lane; an item
        // may stand there, but no wall or hazard.
        for (int y = py; y > lanes.back(); y--) {
            char c = MapAt(px, y);
            EXPECT_TRUE(c == '.' || c == '$' || c == 'I') << "row " << y << " '" << c << "'";
        }
        // The Treasure is up top; no portals, no enemies; 24..32 coins, two items.
        EXPECT_EQ(CountTiles('T'), 1);
        EXPECT_TRUE(Row(1).find('T') != std::string::npos || Row(2).find('T') != std::string::npos);
        EXPECT_EQ(CountTiles('O'), 0);
        EXPECT_EQ(LiveEnemies(), 0);
        EXPECT_GE(LiveCoins(), 24);
        EXPECT_LE(LiveCoins(), 32);
        EXPECT_EQ(LiveItems(), 2);
        // Four pools of one or four tiles (some may be cut back by the start corridor).
        EXPECT_GE(CountTiles('L'), 1);
        // Four pools of at most four tiles give at most 16 lava tiles.
        EXPECT_LE(CountTiles('L'), 16);

        for (int y = 1; y <= mh - 2; y++) {
            // Lane rows, the start block and the rows below it (y >= 15) are left out, and so is
            // the start column, so the shares cover only the area between the lanes.
            if (MapAt(0, y) == 'D' || y >= py - 1) continue;
            for (int x = 1; x <= mw - 2; x++) {
                if (x == px) continue;  // the start corridor
                char c = MapAt(x, y);
                cells++;
                walls += c == '#';
                spikes += c == '+';
                doors += c == 'h';
                // open counts every cell that is not wall, spikes and trapdoors included, and it
                // is the base of both hazard shares.
                open += c != '#';
            }
        }
    }
    // Wall share 12 %, spikes 15 % of the floor, trapdoors 7 % of what is left.
    EXPECT_NEAR((double)walls / cells, 0.12, 0.02);
    EXPECT_NEAR((double)spikes / open, 0.15, 0.02);
    // Trapdoors take 7 % of the open cells the spikes left, which is 0.85 * 0.07 = 0.0595 of all
    // open cells.
    EXPECT_NEAR((double)doors / open, 0.85 * 0.07, 0.015);
}

// Round 1 with no normal floors behind gives 13 rows, the start on row 11 (mh - 2) and its block
// on rows 10 and 11, so the lowest lane may be at most row 9.
TEST_F(TrapFloorTest, SmallestTrapFloorKeepsItsLanesAboveTheStart) {
    for (unsigned seed : FLOOR_TEST_SEEDS) {
        GenAt(seed, 1, 0, ROOM_TRAP);
        EXPECT_EQ(mh, 13);
        EXPECT_EQ(py, 11);
        std::vector<int> lanes = LaneRows();
        ASSERT_FALSE(lanes.empty());
        EXPECT_EQ(lanes.front(), 2);
        EXPECT_LE(lanes.back(), 9);
    }
}

TEST_F(TrapFloorTest, ArrowLanesExistOnTrapFloorsAndWhereverALauncherStands) {
    LoadFloor({"#####", "#@..#", "#####"});
    roomKind = ROOM_NORMAL;
    map[1 * MAP_W + 10] = 'D';  // outside the floor: not part of it
    EXPECT_FALSE(ArrowLanesPresent());
    roomKind = ROOM_TRAP;
    // A trap floor has lanes by its kind alone, even with no launcher in column 0.
    EXPECT_TRUE(ArrowLanesPresent());
    roomKind = ROOM_NORMAL;
    // Column 0 of row 2 is inside the 5 by 3 floor, so this launcher gives a normal floor lanes.
    map[2 * MAP_W + 0] = 'D';
    EXPECT_TRUE(ArrowLanesPresent());
}

// The cases pin a 2.8 s cycle that is lethal from 1.8 s to 2.8 s: 2.81 is 0.01 s into the next
// cycle, and 4.61 is 1.81 s into it.
TEST_F(TrapFloorTest, LanesAreLethalFromOnePointEightSecondsOfEveryCycle) {
    struct Case {
        float phase;
        bool lethal;
    } cases[] = {{0.0f, false}, {0.8f, false}, {1.79f, false}, {1.81f, true},
                 {2.79f, true}, {2.81f, false}, {4.59f, false}, {4.61f, true}};
    for (const Case& c : cases) {
        trapPhase = c.phase;
        EXPECT_EQ(ArrowLaneLethal(), c.lethal) << c.phase;
    }
    // Ten seconds of frames: the window opens three times, first at 1.8 s.
    trapPhase = 0;
    int openings = 0;
    float firstOpen = -1;
    // 600 frames of 1/60 s make ten seconds; the window opens at 1.8, 4.6 and 7.4 s, and the next
    // opening at 10.2 s falls outside.
    for (int f = 0; f < 600; f++) {
        bool before = ArrowLaneLethal();
        trapPhase += 1.0f / 60.0f;
        if (!before && ArrowLaneLethal()) {
            openings++;
            if (firstOpen < 0) firstOpen = trapPhase;
        }
    }
    EXPECT_EQ(openings, 3);
    EXPECT_GE(firstOpen, 1.8f);
    // Steps of 1/60 s let the first opening land up to a frame and a half after 1.8 s.
    EXPECT_LT(firstOpen, 1.8f + 1.5f / 60.0f);
}

TEST_F(TrapFloorTest, TheFrameLoopRunsTheLaneClockOnlyWhereLanesExist) {
    GenAt(21u, 6, 5, ROOM_TRAP);
    gs = GS_PLAY;
    IdleGame(30);
    // Thirty frames of 1/60 s advance the trap-floor clock by 0.5 s.
    EXPECT_NEAR(trapPhase, 0.5f, 1e-3f);
    GenAt(21u, 2, 1, ROOM_NORMAL);
    gs = GS_PLAY;
    IdleGame(30);
    // Zero here means the clock was reset when the normal floor was made and did not advance
    // during its thirty frames.
    EXPECT_FLOAT_EQ(trapPhase, 0.0f);
}

using DarkFloorTest = FloorTest;

TEST_F(DarkFloorTest, DarkFloorIsANormalFloorWithMoreCoins) {
    for (unsigned seed : FLOOR_TEST_SEEDS) {
        // Round 12 with six normal floors behind gives a 45 by 24 dark floor with the start in the
        // middle column.
        GenAt(seed, 12, 6, ROOM_DARK);
        EXPECT_EQ(roomKind, ROOM_DARK);
        EXPECT_EQ(mw, 45);
        EXPECT_EQ(mh, 24);
        EXPECT_EQ(px, mw / 2);
        EXPECT_GE(LiveCoins(), 12 + 19);
        EXPECT_LE(LiveCoins(), 12 + 28);
        // The '$' tile count matches the live coins, and no coin lies on the player's start.
        EXPECT_EQ(CountTiles('$'), LiveCoins());
        EXPECT_NE(MapAt(px, py), '$');
        EXPECT_EQ(CountTiles('T'), 1);
    }
}

using LavaFloorTest = FloorTest;

TEST_F(LavaFloorTest, LayoutStartAndLavaSource) {
    for (unsigned seed : FLOOR_TEST_SEEDS) {
        // Round 8 with four normal floors behind gives a 37 by 20 lava floor; the start is in the
        // middle column on row 17, just above the source row mh - 2 = 18.
        GenAt(seed, 8, 4, ROOM_LAVA);
        ASSERT_EQ(mh, 20);
        ASSERT_EQ(mw, 37);
        EXPECT_EQ(px, 18);
        EXPECT_EQ(py, 17);
        for (int x = 1; x <= mw - 2; x++) {
            char c = MapAt(x, mh - 2);
            EXPECT_TRUE(c == 'L' || c == '#') << x;
        }
        for (int x = px - 1; x <= px + 1; x++) EXPECT_EQ(MapAt(x, mh - 2), 'L');
        EXPECT_EQ(CountTiles('T'), 1);
        EXPECT_TRUE(Row(1).find('T') != std::string::npos || Row(2).find('T') != std::string::npos);
        EXPECT_EQ(LiveEnemies(), 0);
        EXPECT_EQ(CountTiles('O'), 0);
        ASSERT_TRUE(itms[0].alive);
        EXPECT_EQ(itms[0].kind, IK_SPD);
        EXPECT_GE(LiveCoins(), 24);
        EXPECT_LE(LiveCoins(), 32);
    }
}

TEST_F(LavaFloorTest, StartingIntervalByRound) {
    struct Case {
        int round;
        float tick;
    } cases[] = {{6, 1.2f}, {19, 1.17f}, {45, 1.08f}, {119, 0.87f}, {120, 0.85f}, {300, 0.85f}};
    for (const Case& c : cases) {
        // From round 120 on, the starting interval stays at 0.85 s, as round 300 shows.
        GenAt(4u, c.round, 3, ROOM_LAVA);
        EXPECT_NEAR(lavaTick, c.tick, 1e-5f) << c.round;
    }
}

TEST_F(LavaFloorTest, StepIntervalSpeedsUpToItsFloor) {
    // The expected values fit a step rate of 1 / base plus 0.16 per unit of the first argument: at
    // 30 that is 4.8 + 0.833, an interval of about 0.1775 s.
    EXPECT_NEAR(LavaStepInterval(0, 1.2f), 1.2f, 1e-6f);
    EXPECT_NEAR(LavaStepInterval(30, 1.2f), 1.0f / (4.8f + 1.0f / 1.2f), 1e-5f);
    EXPECT_NEAR(LavaStepInterval(30, 1.2f), 0.1775f, 1e-3f);
    // At 119 the rate is 19.04 + 0.833, an interval of about 0.0503 s; at 120 it would drop below
    // 0.05 s, so the interval is held there.
    EXPECT_GT(LavaStepInterval(119, 1.2f), 0.05f);
    EXPECT_FLOAT_EQ(LavaStepInterval(120, 1.2f), 0.05f);
    EXPECT_FLOAT_EQ(LavaStepInterval(1000, 0.85f), 0.05f);
}

// A small lava floor: the source at the bottom, the player at the top.
void LoadLavaFixture() {
    // Row 5 is the source; above it stand a spike at (1,4), a coin at (2,2) and an item at (3,2),
    // and on the top row the Treasure, the player at (3,1) and a portal.
    LoadFloor({"#######",
               "#.T@O.#",
               "#.$I..#",
               "#.....#",
               "#+....#",
               "#LLLLL#",
               "#######"});
    // Clearing the arrays leaves the coin and item set next as the only live entries the lava can
    // swallow.
    memset(coins, 0, sizeof coins);
    memset(itms, 0, sizeof itms);
    coins[3] = {2, 2, true};
    itms[1] = {3, 2, true, IK_BMB};
    roomKind = ROOM_LAVA;
    gs = GS_PLAY;
    lavaTick = 1.2f;
}

TEST_F(LavaFloorTest, OneStepPerFrameSwallowingCoinsAndItems) {
    LoadLavaFixture();
    UpdLava(0.5f);  // below the first interval: nothing
    EXPECT_EQ(Row(4), "#+....#");
    UpdLava(10.0f);  // far past it, still a single step
    EXPECT_EQ(Row(4), "#LLLLL#");
    EXPECT_EQ(Row(3), "#.....#");
    UpdLava(0.0f);  // the banked time gives the next step on the next frame
    EXPECT_EQ(Row(3), "#LLLLL#");
    EXPECT_EQ(Row(2), "#.$I..#");
    UpdLava(0.0f);
    EXPECT_EQ(Row(2), "#LLLLL#");
    // Lava reaching row 2 also ends the coin and item entries standing there, not just their
    // tiles.
    EXPECT_FALSE(coins[3].alive);
    EXPECT_FALSE(itms[1].alive);
    EXPECT_EQ(gs, GS_PLAY);
    UpdLava(0.0f);
    // The Treasure and the portal hold the lava back; the player burns.
    EXPECT_EQ(Row(1), "#LTLOL#");
    EXPECT_EQ(gs, GS_DEAD);
    EXPECT_TRUE(pdead);
    // sttime restarts at zero with the death, just as the flow tests set it when they enter
    // GS_DEAD by hand.
    EXPECT_FLOAT_EQ(sttime, 0.0f);
}

TEST_F(LavaFloorTest, ShieldsAreSpentItemShieldFirstAndTheTileStaysFloor) {
    LoadLavaFixture();
    // Rows 2 to 4 are already lava, so the next step reaches the player's row 1 at once.
    for (int y = 2; y <= 4; y++)
        for (int x = 1; x <= 5; x++) map[y * MAP_W + x] = 'L';
    memset(coins, 0, sizeof coins);
    memset(itms, 0, sizeof itms);
    pshield = true;
    pshield_perk = true;
    // The item shield is spent first, and the player's tile stays floor while the rest of row 1
    // burns.
    UpdLava(5.0f);
    EXPECT_FALSE(pshield);
    EXPECT_TRUE(pshield_perk);
    EXPECT_EQ(Row(1), "#LT.OL#");
    EXPECT_EQ(gs, GS_PLAY);
    // Row 1 is the top inner row, so each later step reaches the player's tile again; this step
    // spends the perk shield.
    UpdLava(0.0f);
    EXPECT_FALSE(pshield_perk);
    EXPECT_EQ(MapAt(3, 1), '.');
    EXPECT_EQ(gs, GS_PLAY);
    UpdLava(0.0f);
    EXPECT_EQ(MapAt(3, 1), 'L');
    EXPECT_EQ(gs, GS_DEAD);
}

TEST_F(LavaFloorTest, LavaWaitsOutsidePlayAndOnOtherFloors) {
    LoadLavaFixture();
    gs = GS_PAUSE;
    // While paused no time banks at all, so resuming cannot release a burst of steps.
    UpdLava(10.0f);
    EXPECT_FLOAT_EQ(lavaElapsed, 0.0f);
    gs = GS_PLAY;
    roomKind = ROOM_NORMAL;
    // On a floor that is not a lava floor, the lava neither banks time nor moves, even in play.
    UpdLava(10.0f);
    EXPECT_FLOAT_EQ(lavaElapsed, 0.0f);
    EXPECT_EQ(Row(4), "#+....#");
}

using RoomHazardTest = FloorTest;

TEST_F(RoomHazardTest, CandidatesAreFloorTilesOffTheRoute) {
    LoadFloor({"######",
               "#@.+.#",
               "#....#",
               "######"});
    // Marks (2,2) as part of the artifact route, which keeps it out of the candidates.
    artifactRoute[2 * MAP_W + 2] = 1;
    int xs[MAP_W * MAP_H], ys[MAP_W * MAP_H];
    // The bounds are inclusive: columns 1 to 4 on rows 1 and 2 give eight tiles, and the spike at
    // (3,1) and the route tile at (2,2) drop out, leaving six in row-major order, the player's
    // start included.
    int n = RoomCandidates(1, 1, 4, 2, xs, ys);
    ASSERT_EQ(n, 6);
    const int wantX[] = {1, 2, 4, 1, 3, 4}, wantY[] = {1, 1, 1, 2, 2, 2};
    for (int i = 0; i < n; i++) {
        EXPECT_EQ(xs[i], wantX[i]);
        EXPECT_EQ(ys[i], wantY[i]);
    }
    // Columns 3 and 4 of the interior remain; the wall row and the spike drop out, leaving (4,1),
    // (3,2) and (4,2).
    EXPECT_EQ(RoomCandidates(3, 0, 60, 90, xs, ys), 3);  // clipped to the floor
}

TEST_F(RoomHazardTest, ShuffleKeepsThePairsAndFollowsTheSeed) {
    int xs[20], ys[20], xs2[20], ys2[20];
    for (int i = 0; i < 20; i++) xs[i] = xs2[i] = i, ys[i] = ys2[i] = 100 + i;
    // Restarting the map generator with the same arguments before each shuffle must reproduce the
    // same order.
    MapRngStart(99u, 5);
    ShuffleRoomTiles(xs, ys, 20);
    MapRngStart(99u, 5);
    ShuffleRoomTiles(xs2, ys2, 20);
    int seen = 0;
    for (int i = 0; i < 20; i++) {
        EXPECT_EQ(ys[i], xs[i] + 100);  // pairs travel together
        EXPECT_EQ(xs[i], xs2[i]);
        seen |= 1 << xs[i];
    }
    // All twenty bits set means each value from 0 to 19 appears exactly once, so the shuffle is a
    // permutation.
    EXPECT_EQ(seen, (1 << 20) - 1);
    unsigned before = map_rng;
    ShuffleRoomTiles(xs, ys, 1);
    EXPECT_EQ(map_rng, before);  // nothing to shuffle, no draw
}

TEST_F(RoomHazardTest, LavaPoolsMeetTheQuotaAndSpareTheRoute) {
    int xs[MAP_W * MAP_H], ys[MAP_W * MAP_H];
    for (unsigned s = 1; s <= 20; s++) {
        LoadFloor({"############",
                   "#@.........#",
                   "#..........#",
                   "#..........#",
                   "#..........#",
                   "############"});
        memset(artifactRoute, 0, sizeof artifactRoute);
        // Row 3 is the route, so the 10 by 4 interior gives 40 - 10 = 30 candidates.
        for (int x = 1; x <= 10; x++) artifactRoute[3 * MAP_W + x] = 1;
        MapRngStart(s, 1);
        int n = RoomCandidates(1, 1, 10, 4, xs, ys);
        ASSERT_EQ(n, 30);
        ShuffleRoomTiles(xs, ys, n);
        EXPECT_EQ(PlaceLavaPools(xs, ys, n, 12), 12);
        EXPECT_EQ(CountTiles('L'), 12);
        EXPECT_EQ(Row(3), "#..........#");
        // The quota can exceed what is left: pass 2 fills every remaining candidate.
        EXPECT_EQ(PlaceLavaPools(xs, ys, n, 100), 18);
        // The first call placed 12 and this one 18, filling all 30 candidates; tiles that were
        // already lava were not placed or counted again.
        EXPECT_EQ(CountTiles('L'), 30);
    }
}

TEST_F(RoomHazardTest, RoomHazardFillsFromTheLastCandidateBack) {
    LoadFloor({"#######",
               "#@....#",
               "#######"});
    int xs[] = {1, 2, 3, 4, 5}, ys[] = {1, 1, 1, 1, 1};
    map[1 * MAP_W + 5] = 'L';
    // Candidates are taken from the end of the list backwards, and (5,1) is already lava and
    // skipped, so the quota of 2 lands on (4,1) and (3,1).
    EXPECT_EQ(PlaceRoomHazard('+', 2, xs, ys, 5), 2);
    EXPECT_EQ(Row(1), "#..++L#");
    // Only (2,1) and (1,1) are still floor, so a quota of 10 places just 2, and the player's start
    // tile is filled too.
    EXPECT_EQ(PlaceRoomHazard('h', 10, xs, ys, 5), 2);
    EXPECT_EQ(Row(1), "#hh++L#");
}

}  // namespace
