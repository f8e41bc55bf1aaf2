// The floor random source, the dispatcher and the normal floor.
#include <raylib.h>

#include <cstdlib>

#include "core/particles.h"
#include "floors/floor_fixture.h"
#include "game/round.h"
#include "progress/shop.h"
#include "secrets/locks.h"
#include "secrets/side_rooms.h"

namespace {

// Artifact portals on the floor, open ('M') or sealed (a locked object revealing 'M').
int ArtifactPortals() {
    // Open portals show as 'M' cells, while a sealed one is still hidden behind its lock, so each
    // locked object whose reward tile is 'M' adds one. A floor with one sealed portal counts 1
    // even though no 'M' cell is visible yet.
    int n = CountTiles('M');
    for (int i = 0; i < lockedObjectCount; i++) n += lockedObjects[i].rewardTile == 'M' ? 1 : 0;
    return n;
}

// Independent xorshift32 step, to pin the generator's sequence.
unsigned RefStep(unsigned x) {
    // Shifts of 13, 17 and 5; a zero result becomes 1, so the state can never get stuck at zero,
    // and the tests below expect map_rng to follow exactly this step.
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return x ? x : 1u;
}

using FloorRngTest = FloorTest;

TEST_F(FloorRngTest, SeedingMixesTheRoundAndSkipsFourValues) {
    struct Case {
        unsigned seed;
        int round;
    } cases[] = {{0xC0FFEE01u, 1}, {0u, 7}, {0xFFFFFFFFu, 60}, {0xA5A5A5A5u, 0}};
    for (const Case& c : cases) {
        // Reference seeding: the round, multiplied by a constant, is XORed into the seed, then the
        // result is XORed with 0xA5A5A5A5 unless that would give zero. The case {0xA5A5A5A5, 0}
        // takes that branch: round 0 adds nothing, a equals the constant, and the state starts
        // from 1.
        unsigned a = c.seed ^ ((unsigned)c.round * 0x9E3779B9u);
        unsigned s = (a == 0xA5A5A5A5u) ? 1u : (a ^ 0xA5A5A5A5u);
        // Four steps are discarded before the first draw, so MapRngStart must leave map_rng after
        // exactly four steps.
        for (int i = 0; i < 4; i++) s = RefStep(s);
        MapRngStart(c.seed, c.round);
        EXPECT_EQ(map_rng, s) << std::hex << c.seed << " round " << std::dec << c.round;
        unsigned next = RefStep(s);
        // A draw takes one step and reduces the new state modulo the range width, then adds lo.
        // For 0..99 that is next % 100, and afterwards the state must equal that same next value.
        EXPECT_EQ(MapRand(0, 99), (int)(next % 100u));
        EXPECT_EQ(map_rng, next);
    }
}

TEST_F(FloorRngTest, DrawsStayInRangeAndASingleValueStillAdvances) {
    MapRngStart(0x5EEDu, 3);
    for (int i = 0; i < 2000; i++) {
        int v = MapRand(-2, 2);
        ASSERT_GE(v, -2);
        ASSERT_LE(v, 2);
    }
    // A one-value range still costs one step, so narrowing a range to one value does not shift any
    // later draw.
    unsigned before = map_rng;
    EXPECT_EQ(MapRand(7, 7), 7);
    EXPECT_EQ(map_rng, RefStep(before));
    EXPECT_EQ(MapRand(5, 4), 5);  // an empty range returns lo
}

TEST_F(FloorRngTest, NewRunSeedsAreNeverZeroAndStartARun) {
    // Each of 50 fresh run seeds is checked for zero; StartNewRunSeed must replace a zero run_seed
    // with a nonzero one.
    for (int i = 0; i < 50; i++) EXPECT_NE(MixNewRunSeed(), 0u);
    run_seed = 0;
    StartNewRunSeed();
    EXPECT_NE(run_seed, 0u);
}

using DispatcherTest = FloorTest;

TEST_F(DispatcherTest, SameSeedAndRoundGiveTheSameFloorDrawForDraw) {
    for (unsigned seed : FLOOR_TEST_SEEDS) {
        for (int round : {1, 6, 13, 27, 44, 59}) {
            GenAt(seed, round, round / 2);
            FloorSnap first = Snap();
            // Something else in between, then the same floor again.
            GenAt(seed ^ 0x1234u, round + 1, 3);
            GenAt(seed, round, round / 2);
            EXPECT_EQ(Snap(), first) << std::hex << seed << std::dec << " round " << round;
        }
    }
}

TEST_F(DispatcherTest, EarlyRoundsAreNormalWithoutAKindDraw) {
    // Rounds 1..5 start drawing the layout right after seeding; later rounds
    // draw the kind first. Rebuild both ways by hand and compare.
    for (unsigned seed : FLOOR_TEST_SEEDS) {
        for (int round = 1; round <= 12; round++) {
            // Every tenth round is a boss floor and is skipped here.
            if (round % 10 == 0) continue;
            MapRngStart(seed, round);
            // From round 6 on, the kind draw takes the first value; 99 stands in for rounds 1..5,
            // which draw nothing and are always normal.
            int kindDraw = round >= 6 ? MapRand(0, 99) : 99;
            if (kindDraw < 20) continue;  // a special floor: checked below
            roundn = round;
            normn = 2;
            coinRush = false;
            roomKind = ROOM_NORMAL;
            // Same steps the dispatcher takes for a normal floor: seeding, the optional kind draw,
            // the generator, then the reachability pass.
            GenNormalRound();
            EnsureReachable();
            FloorSnap byHand = Snap();
            // Clears the hand-built records so they cannot show up in the dispatcher's snapshot.
            ResetAll();
            GenAt(seed, round, 2);
            EXPECT_EQ(roomKind, ROOM_NORMAL);
            // The dispatcher's extras draw after the generator; compare the cells only.
            byHand.rng = 0;
            FloorSnap viaDispatcher = Snap();
            viaDispatcher.rng = 0;
            // Compared only when no artifact portal and no side room were added, since those
            // extras change cells after the generator.
            if (ArtifactPortals() == 0 && hiddenTop < 0) {
                EXPECT_EQ(viaDispatcher, byHand) << std::hex << seed << std::dec << " " << round;
            }
        }
    }
}

TEST_F(DispatcherTest, KindsFollowTheRoundAndTheKindDraw) {
    for (unsigned seed : FLOOR_TEST_SEEDS) {
        for (int round = 1; round <= 60; round++) {
            int expected = ROOM_NORMAL;
            if (round % 10 == 0) {
                expected = ROOM_BOSS;
            } else if (round >= 6) {
                MapRngStart(seed, round);
                int r = MapRand(0, 99);
                // Draws 0-4 give trap, 5-9 dark, 10-14 lava, 15-19 coin rush and 20-99 normal; a
                // draw of 12, say, gives lava.
                expected = r < 5 ? ROOM_TRAP : r < 10 ? ROOM_DARK : r < 15 ? ROOM_LAVA : r < 20 ? ROOM_COIN_RUSH : ROOM_NORMAL;
            }
            GenAt(seed, round, round - 1);
            ASSERT_EQ(roomKind, expected) << std::hex << seed << std::dec << " round " << round;
            EXPECT_EQ(coinRush, expected == ROOM_COIN_RUSH);
            // Any floor that is not normal shows its banner for 2.6; a normal floor shows none.
            EXPECT_FLOAT_EQ(bannerT, expected == ROOM_NORMAL ? 0.0f : 2.6f);
        }
    }
}

TEST_F(DispatcherTest, ForcedKindsAndDebugScenarios) {
    GenAt(7u, 3, 0, ROOM_LAVA);
    EXPECT_EQ(roomKind, ROOM_LAVA);
    // A forced kind lasts for one floor only: forceRoom goes back to -1, and the value is kept in
    // debugMapScenario.
    EXPECT_EQ(forceRoom, -1);
    EXPECT_EQ(debugMapScenario, ROOM_LAVA);

    // Scenario 8: a normal floor that always gets a reachable artifact portal.
    for (unsigned seed : FLOOR_TEST_SEEDS) {
        // The forced values 7 and 8 are not room kinds here: both build a normal floor.
        GenAt(seed, 4, 3, 8);
        EXPECT_EQ(roomKind, ROOM_NORMAL);
        EXPECT_EQ(debugMapScenario, 8);
        EXPECT_EQ(ArtifactPortals(), 1);
    }
    // Scenario 7 builds a normal floor too.
    GenAt(9u, 2, 1, 7);
    EXPECT_EQ(roomKind, ROOM_NORMAL);
    EXPECT_EQ(debugMapScenario, 7);
    // No portal on coin rush or boss floors, even when guaranteed.
    debugPortalChance = 100;
    for (unsigned seed : FLOOR_TEST_SEEDS) {
        GenAt(seed, 8, 3, ROOM_COIN_RUSH);
        EXPECT_EQ(ArtifactPortals(), 0);
    }
}

TEST_F(DispatcherTest, PlayerAndCameraAreResetForEveryFloor) {
    // Player, particles, hazard timers and boss are all dirtied first, so each check below shows a
    // reset done by the new floor.
    perk_shield2 = 1;
    pshield = true;
    pshield_dur = 5;
    pspd = pwlk = pfall = 1;
    pdead = true;
    pmd = 1;
    sttime = 3;
    Burst(0, 0, RED, 10, 1);
    trapPhase = lavaTimer = lavaElapsed = 4;
    boss.active = true;
    GenAt(11u, 1, 0);
    // On round 1 the perk charge is taken from perk_shield2 (1 here), while the active shield and
    // its duration are cleared.
    EXPECT_TRUE(pshield_perk);
    EXPECT_FALSE(pshield);
    EXPECT_FLOAT_EQ(pshield_dur, 0);
    EXPECT_FLOAT_EQ(pspd + pwlk + pfall + pgold + pmt + sttime, 0);
    EXPECT_FALSE(pdead);
    EXPECT_FLOAT_EQ(pmd, 0.13f);
    EXPECT_EQ(CountLivePars(), 0);
    EXPECT_FLOAT_EQ(trapPhase + lavaTimer + lavaElapsed, 0);
    EXPECT_FALSE(boss.active);
    // The camera is centred on the world position of the start tile.
    EXPECT_FLOAT_EQ(cam.target.x, WX(px));
    EXPECT_FLOAT_EQ(cam.target.y, WY(py));
    EXPECT_FLOAT_EQ(cam.zoom, 1);
    EXPECT_FLOAT_EQ(cam.rotation, 0);

    // After round 1 the perk charge carries over as it is.
    pshield_perk = false;
    // Past round 1 the perk flag is left exactly as it was; only round 1 sets it, so with
    // perk_shield2 at 0 it becomes false.
    GenAt(11u, 2, 1);
    EXPECT_FALSE(pshield_perk);
    perk_shield2 = 0;
    pshield_perk = true;
    GenAt(11u, 3, 2);
    EXPECT_TRUE(pshield_perk);
    GenAt(11u, 1, 0);
    EXPECT_FALSE(pshield_perk);
    // The shop says what the rule does: one charge for the run, not one per round.
    EXPECT_STREQ(PERKS[5].title, "SHIELD CHARGE");
    EXPECT_STREQ(PERKS[5].description, "Start each run with a shield charge");
}

TEST_F(DispatcherTest, GoldTouchLeavesTheInventoryOffCoinRush) {
    const int held[] = {IK_GLD, IK_SPD, IK_GLD, IK_BMB, IK_GLD};
    struct Case {
        int sel, wantSel;
    } cases[] = {{4, 1}, {1, 1}, {-1, -1}, {0, 0}};
    for (const Case& c : cases) {
        for (int i = 0; i < 5; i++) pinv[i] = held[i];
        pinvn = 5;
        inv_sel = c.sel;
        pgold = 3;
        GenAt(5u, 2, 1);
        ASSERT_EQ(pinvn, 2);
        EXPECT_EQ(pinv[0], IK_SPD);
        EXPECT_EQ(pinv[1], IK_BMB);
        EXPECT_EQ(inv_sel, c.wantSel);
        EXPECT_FLOAT_EQ(pgold, 0);
    }
    // Only Gold Touch held: the selection goes away.
    pinv[0] = IK_GLD;
    pinvn = 1;
    inv_sel = 0;
    GenAt(5u, 2, 1, ROOM_TRAP);
    // An emptied list leaves no selection, -1.
    EXPECT_EQ(pinvn, 0);
    EXPECT_EQ(inv_sel, -1);
    // A coin rush keeps it running.
    pinv[0] = IK_GLD;
    pinvn = 1;
    pgold = 3;
    GenAt(5u, 7, 1, ROOM_COIN_RUSH);
    // A coin rush keeps the held Gold Touch, but pgold is still zeroed.
    EXPECT_EQ(pinvn, 1);
    EXPECT_FLOAT_EQ(pgold, 0);  // the player reset still ends the effect timer
}

using NormalFloorTest = FloorTest;

TEST_F(NormalFloorTest, SizesGrowWithTheRound) {
    struct Case {
        int round, w, h;
    } cases[] = {{1, 23, 13}, {5, 31, 17}, {9, 39, 21}, {15, 51, 27}, {20, 61, 32},
                 {27, 75, 39}, {28, 76, 40}, {30, 76, 42}, {60, 76, 42}};
    for (const Case& c : cases) {
        GenAt(3u, c.round, 0, ROOM_NORMAL);
        EXPECT_EQ(mw, c.w) << "round " << c.round;
        EXPECT_EQ(mh, c.h) << "round " << c.round;
        EXPECT_EQ(px, c.w / 2);
        EXPECT_EQ(py, c.h / 2);
        EXPECT_EQ(MapAt(px, py), '.');
    }
}

TEST_F(NormalFloorTest, RoundOneCounts) {
    for (unsigned seed = 1; seed <= 200; seed++) {
        GenAt(seed * 2654435761u, 1, 0);
        ASSERT_EQ(roomKind, ROOM_NORMAL);
        // Seeds are spread by a multiplier so that 200 runs cover different floors.
        if (hiddenTop >= 0) continue;  // a side room grows the map and adds its own coins
        EXPECT_EQ(mw, 23);
        EXPECT_EQ(mh, 13);
        EXPECT_EQ(px, 11);
        EXPECT_EQ(py, 6);
        EXPECT_LE(LiveEnemies(), 1);
        EXPECT_GE(LiveCoins(), 8);  // 1200 tries never fall short on round 1
        EXPECT_LE(LiveCoins(), 17);
        EXPECT_GE(LiveItems(), 2);
        EXPECT_LE(LiveItems(), 3);
        EXPECT_EQ(CountTiles('T'), 1);
        for (int i = 0; i < MAX_ENES; i++) {
            if (!enes[i].alive) continue;
            // The small tolerance allows for float rounding at both ends of 0.65..1.00.
            EXPECT_GE(enes[i].moveInterval, 0.65f - 1e-5f);
            EXPECT_LE(enes[i].moveInterval, 1.00f + 1e-5f);
        }
    }
}

TEST_F(NormalFloorTest, EnemiesOffPlacesNone) {
    eneon = false;
    GenAt(77u, 20, 5, ROOM_COIN_RUSH);
    EXPECT_EQ(LiveEnemies(), 0);
    eneon = true;
    GenAt(77u, 20, 5, ROOM_COIN_RUSH);
    // Round 20 allows up to min(26, 32) = 26 enemies.
    EXPECT_GT(LiveEnemies(), 8);  // coin rush: up to min(round + 6, 32)
    EXPECT_LE(LiveEnemies(), 26);
}

TEST_F(NormalFloorTest, CoinRushPutsGoldTouchBesideTheStart) {
    for (unsigned seed : FLOOR_TEST_SEEDS) {
        for (int round : {6, 17, 33, 58}) {
            GenAt(seed, round, round / 2, ROOM_COIN_RUSH);
            ASSERT_TRUE(itms[0].alive);
            EXPECT_EQ(itms[0].kind, IK_GLD);
            // Beside the start: the block around it was cleared before coins and portals fell.
            EXPECT_LE(abs(itms[0].x - px), 1);
            EXPECT_LE(abs(itms[0].y - py), 1);
            // Gold Touch takes one of the eight neighbours, never the start tile itself.
            EXPECT_FALSE(itms[0].x == px && itms[0].y == py);
            EXPECT_LE(LiveItems(), 4);
            EXPECT_GE(LiveItems(), 3);
            for (int i = 1; i < MAX_ITMS; i++)
                if (itms[i].alive) {
                    EXPECT_NE(itms[i].kind, IK_GLD);
                }
        }
    }
}

TEST_F(NormalFloorTest, GoldTouchTakesTheFirstFreeNeighbourOrTheStartTile) {
    memset(coins, 0, sizeof coins);
    memset(prts, 0, sizeof prts);
    // The coin table is zeroed, so these '$' cells have no records. The only non-coin neighbour is
    // the left one, (1,2), so the placement goes by tile and not by record.
    LoadFloor({"#####",
               "#$$$#",
               "#.@$#",
               "#$$$#",
               "#####"});
    PlaceGoldTouchNearStart();
    EXPECT_EQ(itms[0].x, 1);  // (-1, 0) is the first free offset in order
    EXPECT_EQ(itms[0].y, 2);

    // Every neighbour taken, a coin under the player: the item replaces it.
    LoadFloor({"#####",
               "#$$$#",
               "#$@$#",
               "#$$$#",
               "#####"});
    memset(itms, 0, sizeof itms);
    // Coin records are set only for the start tile and (1,1). When every neighbour is taken, the
    // item goes on the start tile, and only the record under it dies.
    coins[0] = {2, 2, true};
    map[2 * MAP_W + 2] = '$';
    coins[1] = {1, 1, true};
    PlaceGoldTouchNearStart();
    EXPECT_EQ(itms[0].x, 2);
    EXPECT_EQ(itms[0].y, 2);
    EXPECT_EQ(MapAt(2, 2), 'I');
    EXPECT_FALSE(coins[0].alive);
    EXPECT_TRUE(coins[1].alive);
}

TEST_F(NormalFloorTest, EnemiesNeverStartNearThePlayer) {
    for (unsigned seed : FLOOR_TEST_SEEDS) {
        for (int round = 1; round <= 40; round += 3) {
            GenAt(seed, round, round, round % 2 ? ROOM_NORMAL : ROOM_COIN_RUSH);
            for (int i = 0; i < MAX_ENES; i++) {
                if (!enes[i].alive) continue;
                // Casting truncates the float position, while the invariant check rounds it; both
                // must keep at least 8 Manhattan steps from the start.
                int d = abs((int)enes[i].x - px) + abs((int)enes[i].y - py);
                EXPECT_GE(d, 8);
                EXPECT_NE(MapAt((int)enes[i].x, (int)enes[i].y), '#');
            }
        }
    }
}

using ReachabilityTest = FloorTest;

TEST_F(ReachabilityTest, EnclosedTreasureGetsAnLCorridorThroughWallsAndLaunchersOnly) {
    LoadFloor({"###########",
               "#@........#",
               "#+........#",
               "#D........#",
               "#L..######D",
               "##..#...###",
               "#####.T.#.#",
               "#...#####.#",
               "###########"});
    roomKind = ROOM_NORMAL;
    // Start (1,1), Treasure (6,6). Only '#' and 'D' cells on the way become floor, so the spikes
    // at (1,2) and the lava at (1,4) stay.
    EnsureReachable();
    // Down column 1 from row 1 to row 5 (target row excluded), then along
    // row 6 from column 1 to column 5 (target column excluded).
    EXPECT_EQ(Row(1), "#.........#");
    EXPECT_EQ(Row(2), "#+........#");  // spikes stay
    EXPECT_EQ(Row(3), "#.........#");  // the launcher is cleared
    EXPECT_EQ(Row(4), "#L..######D");  // lava stays; the border launcher is not on the way
    EXPECT_EQ(Row(5), "#...#...###");
    EXPECT_EQ(Row(6), "#.....T.#.#");
    EXPECT_EQ(Row(7), "#...#####.#");
}

TEST_F(ReachabilityTest, ReachableExitsAreLeftAlone) {
    LoadFloor({"#######",
               "#@.+..#",
               "###.#.#",
               "#T..#M#",
               "#######"});
    roomKind = ROOM_NORMAL;
    // The spikes count as passable, so 'T' and 'M' are already reachable and nothing is carved.
    EnsureReachable();
    EXPECT_EQ(Row(2), "###.#.#");
    EXPECT_EQ(Row(3), "#T..#M#");
}

TEST_F(ReachabilityTest, LavaFloorAlsoOpensTheWayToTheFirstItem) {
    const char* rows[] = {"#######", "#@....#", "#######", "#..I..#", "#######"};
    for (int kind : {ROOM_NORMAL, ROOM_LAVA}) {
        LoadFloor({rows[0], rows[1], rows[2], rows[3], rows[4]});
        memset(itms, 0, sizeof itms);
        itms[0] = {3, 3, true, IK_SPD};
        roomKind = kind;
        // The item at (3,3) is walled off, and only a lava floor must reach itms[0]. The corridor
        // down column 1 then opens (1,2) just for ROOM_LAVA.
        EnsureReachable();
        EXPECT_EQ(MapAt(1, 2), kind == ROOM_LAVA ? '.' : '#');
    }
}

using PlacementTest = FloorTest;

TEST_F(PlacementTest, PlaceCoinsNeverUsesThePlayersTileAndClearsOldCoins) {
    LoadFloor({"#####",
               "##$##",
               "##@##",
               "#####"});
    map[1 * MAP_W + 2] = '$';
    coins[5] = {2, 1, true};
    MapRngStart(1u, 1);
    // Old coins are cleared before placing. Only two floor cells exist and the player's is
    // excluded, so 10 asked for yields 1, which lands in slot 0.
    EXPECT_EQ(PlaceCoins(10), 1);  // the old coin's tile is free again, the player's is not
    EXPECT_EQ(MapAt(2, 2), '.');
    EXPECT_EQ(MapAt(2, 1), '$');
    EXPECT_TRUE(coins[0].alive);
    EXPECT_FALSE(coins[5].alive);
    EXPECT_EQ(CountTiles('$'), 1);
}

TEST_F(PlacementTest, PlaceItemsKeepsItsDistanceAndHonoursTheFirstKind) {
    LoadFloor({"##########",
               "#@.......#",
               "#........#",
               "##########"});
    for (unsigned s = 1; s < 30; s++) {
        // Each seed lays fresh floor cells, so the 'I' tiles from the last pass do not block this
        // one.
        for (int y = 1; y <= 2; y++)
            for (int x = 1; x <= 8; x++) map[y * MAP_W + x] = '.';
        MapRngStart(s, 2);
        EXPECT_EQ(PlaceItems(3, IK_WLK), 3);
        EXPECT_EQ(itms[0].kind, IK_WLK);
        for (int i = 0; i < 3; i++) {
            // Every item keeps at least 4 Manhattan steps from the start at (1,1).
            EXPECT_GE(abs(itms[i].x - px) + abs(itms[i].y - py), 4);
            EXPECT_LE(itms[i].kind, IK_SWD);
            EXPECT_EQ(MapAt(itms[i].x, itms[i].y), 'I');
        }
        EXPECT_FALSE(itms[3].alive);
    }
}

TEST_F(PlacementTest, RoomPlacementNeedsFloorAndAFreeSlot) {
    LoadFloor({"#####", "#@..#", "#+..#", "#####"});
    // A coin needs a '.' cell inside the floor: spikes, the border cell and an out-of-range cell
    // are all refused.
    EXPECT_FALSE(PlaceRoomCoin(1, 2));
    EXPECT_FALSE(PlaceRoomCoin(0, 0));
    EXPECT_FALSE(PlaceRoomCoin(40, 40));  // off the floor
    coins[0].alive = true;
    EXPECT_TRUE(PlaceRoomCoin(2, 1));
    EXPECT_TRUE(coins[1].alive);  // the first free slot
    EXPECT_EQ(MapAt(2, 1), '$');
    EXPECT_FALSE(PlaceRoomCoin(2, 1));  // no longer floor

    // Only slot 2 is free: the first item fills it, so the second finds the table full and leaves
    // its cell as floor.
    for (int i = 0; i < MAX_ITMS; i++) itms[i].alive = (i != 2);
    EXPECT_TRUE(PlaceRoomItem(3, 2, IK_BMB));
    EXPECT_EQ(itms[2].x, 3);
    EXPECT_EQ(itms[2].kind, IK_BMB);
    EXPECT_EQ(MapAt(3, 2), 'I');
    EXPECT_FALSE(PlaceRoomItem(3, 1, IK_SPD));  // table full
    EXPECT_EQ(MapAt(3, 1), '.');
}

}  // namespace
