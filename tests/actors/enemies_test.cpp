// Enemy steps on hand-built floors: axis preference, blocked axes, open tiles,
// and the contact with Gold Touch, shields and death.
#include "actors/enemies.h"

#include <gtest/gtest.h>

#include "actors/actor_fixture.h"
#include "core/world.h"

namespace {

using EnemiesTest = ActorTest;

// Puts enemy 0 back on (x, y) with its clock due and lets it act once.
void ActOnceFrom(int x, int y) {
    enes[0].x = (float)x;
    enes[0].y = (float)y;
    // Setting the timer to the full interval lets a zero-length update make the enemy act, so each
    // call gives exactly one decision from a known start.
    enes[0].moveTimer = enes[0].moveInterval;
    UpdEnes(0.0f);
}

// A walled 7 x 7 floor with an open 5 x 5 inside.
void BuildOpenFloor() {
    // Built by BuildFloor; the 5 x 5 inside runs from (1, 1) to (5, 5).
    BuildFloor({"#######", "#.....#", "#.....#", "#.....#", "#.....#", "#.....#", "#######"});
}

// When the enemy shares the player's row or column, only that axis can shorten the gap. For
// example, an enemy on (1, 3) with the player on (5, 3) must always land on (2, 3).
TEST_F(EnemiesTest, SameRowMovesOnlyHorizontallySameColumnOnlyVertically) {
    BuildOpenFloor();
    AddEnemy(1, 3);
    struct Case {
        int ex, ey, px, py, wantX, wantY;
    } cases[] = {
        {1, 3, 5, 3, 2, 3}, {5, 3, 1, 3, 4, 3}, {3, 1, 3, 5, 3, 2}, {3, 5, 3, 1, 3, 4},
    };
    for (const Case& c : cases) {
        px = c.px;
        py = c.py;
        // Forty tries from the same start would catch a random axis choice as a step sideways or
        // no step at all.
        for (int i = 0; i < 40; i++) {
            ActOnceFrom(c.ex, c.ey);
            ASSERT_EQ(enes[0].x, (float)c.wantX) << c.ex << "," << c.ey << " try " << i;
            ASSERT_EQ(enes[0].y, (float)c.wantY) << c.ex << "," << c.ey << " try " << i;
        }
    }
    EXPECT_EQ(gs, GS_PLAY);
}

// The player is down and to the right, so both axes shorten the gap, and the enemy must choose
// between them.
TEST_F(EnemiesTest, DiagonalApproachPrefersHorizontalThreeTimesInFour) {
    BuildOpenFloor();
    AddEnemy(1, 1);
    px = 5;
    py = 5;
    int horizontal = 0, vertical = 0;
    const int tries = 800;
    for (int i = 0; i < tries; i++) {
        ActOnceFrom(1, 1);
        if (enes[0].x == 2.0f && enes[0].y == 1.0f) horizontal++;
        if (enes[0].x == 1.0f && enes[0].y == 2.0f) vertical++;
    }
    // Every try moves exactly one tile along one axis: it never stays put and never moves
    // diagonally.
    EXPECT_EQ(horizontal + vertical, tries);
    // Of 800 tries, between 520 and 680 must be horizontal. That band is centred on 600, the
    // three-in-four share.
    EXPECT_GT(horizontal, tries * 65 / 100);
    EXPECT_LT(horizontal, tries * 85 / 100);
}

TEST_F(EnemiesTest, ABlockedAxisFallsBackToTheOtherInTheSameAction) {
    struct Case {
        const char* name;
        int wallX, wallY;  // second wall, -1 for none
        int wallX2, wallY2;
        int wantX, wantY;
    } cases[] = {
        {"horizontal blocked", 2, 1, -1, -1, 1, 2},
        {"vertical blocked", 1, 2, -1, -1, 2, 1},
        {"both blocked", 2, 1, 1, 2, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildOpenFloor();
        AddEnemy(1, 1);
        px = 5;
        py = 5;
        MapSet(c.wallX, c.wallY, '#');
        // The second blocker is lava rather than wall, so both kinds of closed tile get tested.
        if (c.wallX2 >= 0) MapSet(c.wallX2, c.wallY2, 'L');
        for (int i = 0; i < 40; i++) {
            ActOnceFrom(1, 1);
            ASSERT_EQ(enes[0].x, (float)c.wantX) << i;
            ASSERT_EQ(enes[0].y, (float)c.wantY) << i;
            // The timer drops back to zero even when both axes are blocked and the enemy stays.
            ASSERT_EQ(enes[0].moveTimer, 0.0f);  // the clock restarts moved or not
        }
    }
}

// The enemy starts on (1, 1) and the player on (5, 1), with an interval of 0.8 s.
TEST_F(EnemiesTest, WaitsForItsOwnStepInterval) {
    BuildFloor({"#######", "#E...@#", "#######"});
    enes[0].moveInterval = 0.8f;
    UpdEnes(0.5f);
    EXPECT_EQ(enes[0].x, 1.0f);
    EXPECT_FLOAT_EQ(enes[0].moveTimer, 0.5f);
    UpdEnes(0.2f);
    EXPECT_EQ(enes[0].x, 1.0f);
    UpdEnes(0.1f);
    EXPECT_EQ(enes[0].x, 2.0f);
    // The timer restarts at zero on the step rather than keeping any remainder.
    EXPECT_EQ(enes[0].moveTimer, 0.0f);
}

// A closed tile leaves the enemy on (1, 1). An open tile takes it to (2, 1), where the tile stays
// as it was and the enemy stays alive.
TEST_F(EnemiesTest, ClosedAndOpenTiles) {
    const char closed[] = {'#', 'G', 'k', 'L', ' '};
    const char open[] = {'+', 'H', 'h', 'r', 'D', '$', 'I', 'Q', 'T', 'O', 'M', 'o', '^',
                         '*', 'C', '%', 'A', 'l', 'g', '0', 'b', '.'};
    for (char c : closed) {
        BuildFloor({"#####", "#E.@#", "#####"});
        MapSet(2, 1, c);
        ActOnceFrom(1, 1);
        EXPECT_EQ(enes[0].x, 1.0f) << "'" << c << "'";
    }
    for (char c : open) {
        BuildFloor({"#####", "#E.@#", "#####"});
        MapSet(2, 1, c);
        ActOnceFrom(1, 1);
        EXPECT_EQ(enes[0].x, 2.0f) << "'" << c << "'";
        EXPECT_TRUE(enes[0].alive) << "'" << c << "'";
        EXPECT_EQ(MapAt(2, 1), c) << "'" << c << "'";
    }
    EXPECT_EQ(gs, GS_PLAY);
}

TEST_F(EnemiesTest, NeverStepsOffTheFloor) {
    // The player stands beyond the floor's edge (row and column out of reach).
    BuildFloor({"...", ".E.", "..."});
    // This writes straight into map at row 1, column 3, just past the 3-wide floor. The enemy must
    // still stop at x 2, so the floor's width limits movement, not the map contents.
    map[1 * MAP_W + 3] = '.';
    px = 5;
    py = 1;
    for (int i = 0; i < 10; i++) {
        enes[0].moveTimer = enes[0].moveInterval;
        UpdEnes(0.0f);
    }
    EXPECT_EQ(enes[0].x, 2.0f);
    EXPECT_EQ(enes[0].y, 1.0f);
}

// Both enemies start on (1, 1). After 0.7 s both stand on (2, 1), so one enemy never blocks
// another.
TEST_F(EnemiesTest, TwoEnemiesShareATile) {
    BuildFloor({"######", "#EE.@#", "######"});
    enes[1].x = 1.0f;
    UpdEnes(0.7f);
    EXPECT_TRUE(enes[0].alive);
    EXPECT_TRUE(enes[1].alive);
    EXPECT_EQ(enes[0].x, 2.0f);
    EXPECT_EQ(enes[1].x, 2.0f);
}

TEST_F(EnemiesTest, AShieldKillsTheFirstArrivalAndTheSecondKills) {
    BuildFloor({"#####", "#E@E#", "#####"});
    // Only enemy 0 arrives at 0.7 s. Enemy 1, on a 0.9 s interval, arrives at the second update,
    // when no charge is left.
    enes[1].moveInterval = 0.9f;
    pshield = true;
    UpdEnes(0.7f);
    EXPECT_FALSE(enes[0].alive);
    EXPECT_FALSE(pshield);
    EXPECT_EQ(kills_game, 1);
    EXPECT_EQ(gs, GS_PLAY);
    EXPECT_TRUE(enes[1].alive);
    UpdEnes(0.2f);
    EXPECT_EQ(gs, GS_DEAD);
    EXPECT_TRUE(pdead);
    EXPECT_FALSE(enes[1].alive);  // the killer's slot is freed
    // The stats timer is reset to zero on the death.
    EXPECT_EQ(sttime, 0.0f);
}

// With only the perk charge held, that charge absorbs the hit and kills the arriving enemy.
TEST_F(EnemiesTest, ThePerkChargeAbsorbsWhenTheItemChargeIsGone) {
    BuildFloor({"#####", "#E@.#", "#####"});
    pshield_perk = true;
    UpdEnes(0.7f);
    EXPECT_FALSE(enes[0].alive);
    EXPECT_FALSE(pshield_perk);
    EXPECT_EQ(gs, GS_PLAY);
}

// The enemy is added on the player's own tile, so contact kills without any step being taken.
TEST_F(EnemiesTest, ContactIsCheckedEvenWithoutAStep) {
    BuildFloor({"#####", "#.@.#", "#####"});
    AddEnemy(2, 1);
    UpdEnes(0.7f);
    EXPECT_EQ(gs, GS_DEAD);
}

// With Gold Touch running, the enemy turns into 10 coins before any shield charge is used, so the
// item shield stays up.
TEST_F(EnemiesTest, GoldTouchTurnsAnArrivingEnemyIntoCoins) {
    BuildFloor({"#####", "#E@.#", "#####"});
    coinRush = true;
    pgold = 1;
    pshield = true;
    UpdEnes(0.7f);
    EXPECT_FALSE(enes[0].alive);
    EXPECT_EQ(totcoi, 10);
    EXPECT_EQ(coin_balance, 10);
    EXPECT_TRUE(pshield);
    EXPECT_EQ(gs, GS_PLAY);
}

// Enemy 0 kills the player; enemy 1 then still steps onto the player's tile, but nothing more
// happens.
TEST_F(EnemiesTest, AfterTheDeathTheOthersWalkOnButDoNotKillAgain) {
    BuildFloor({"#####", "#E@E#", "#####"});
    UpdEnes(0.7f);
    EXPECT_EQ(gs, GS_DEAD);
    EXPECT_FALSE(enes[0].alive);
    EXPECT_TRUE(enes[1].alive);
    EXPECT_EQ(enes[1].x, 2.0f);
}

// With enemies switched off, 5 s of updates neither moves them nor advances their timers. All
// three enemies stay counted as live, two from the floor and one added.
TEST_F(EnemiesTest, WithEnemiesOffNothingMoves) {
    BuildFloor({"#####", "#E@E#", "#####"});
    AddEnemy(2, 1);
    eneon = false;
    UpdEnes(5.0f);
    EXPECT_EQ(enes[0].x, 1.0f);
    EXPECT_EQ(enes[1].x, 3.0f);
    EXPECT_EQ(enes[0].moveTimer, 0.0f);
    EXPECT_EQ(gs, GS_PLAY);
    EXPECT_EQ(LiveEnemies(), 3);
}

}  // namespace
