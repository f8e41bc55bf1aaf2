// Waves of adds with their warning markers and caps, and the trample spikes
// the stalking boss leaves behind.
#include <cstdlib>

#include "boss_fixture.h"

namespace {

using BossAddsTest = BossTest;

// Fills the first n enemy slots with live enemies in the arena's corner.
void FillEnemies(int n) {
    for (int i = 0; i < MAX_ENES; i++) enes[i] = Enemy{20, 15, 0, 1.0f, i < n};
}

TEST_F(BossAddsTest, MarkersShowOneSecondBeforeTheAddsAppear) {
    Arena(20);
    Place(12, 2, 13, 10);
    eneon = true;
    boss.addsT = 9.9f;  // addsEvery is 10 s
    UpdAdds(0.2f);
    ASSERT_GT(boss.addPending, 0);
    ASSERT_LE(boss.addPending, 2);
    EXPECT_FLOAT_EQ(boss.addsWarnT, 1.0f);
    EXPECT_EQ(AliveEnemies(), 0);
    for (int i = 0; i < boss.addPending; i++) {
        int x = boss.addX[i], y = boss.addY[i];
        bool border = x == 1 || x == mw - 2 || y == 1 || y == mh - 2;
        EXPECT_TRUE(border) << x << "," << y;
        EXPECT_EQ(MapAt(x, y), '.');
        EXPECT_FALSE(BossCovers(x, y));
        EXPECT_GT(abs(x - px) + abs(y - py), 5);
    }
    int pending = boss.addPending;
    UpdAdds(0.5f);
    EXPECT_EQ(AliveEnemies(), 0);
    EXPECT_GT(ParsOfColour(pal_ene), 0);  // the markers rise
    UpdAdds(0.5f);
    EXPECT_EQ(AliveEnemies(), pending);
    EXPECT_EQ(boss.addPending, 0);
    for (const Enemy& e : enes) {
        if (!e.alive) continue;
        EXPECT_GE(e.moveInterval, 0.65f);
        EXPECT_LE(e.moveInterval, 1.0f + 1e-5f);
        EXPECT_EQ(e.moveTimer, 0.0f);
    }
}

TEST_F(BossAddsTest, EachBossCapsItsAdds) {
    struct Case {
        int round, cap;
    } cases[] = {{10, 6}, {20, 10}, {30, 14}, {40, 20}, {50, 20}};
    for (const Case& c : cases) {
        SetUp();
        Arena(c.round);
        Place(12, 2, 13, 10);
        eneon = true;
        FillEnemies(c.cap - 1);
        // Many waves: never more than the cap alive.
        for (int i = 0; i < 400; i++) UpdAdds(0.25f);
        EXPECT_EQ(AliveEnemies(), c.cap) << "round " << c.round;
        // At the cap the clock and the markers are cleared.
        boss.addsT = 3.0f;
        boss.addPending = 1;
        UpdAdds(0.25f);
        EXPECT_EQ(boss.addsT, 0.0f);
        EXPECT_EQ(boss.addPending, 0);
        EXPECT_EQ(AliveEnemies(), c.cap);
    }
}

TEST_F(BossAddsTest, NoAddsWithEnemiesOff) {
    Arena(50);
    Place(12, 2, 13, 10);
    eneon = false;
    for (int i = 0; i < 200; i++) UpdAdds(0.25f);
    EXPECT_EQ(AliveEnemies(), 0);
    EXPECT_EQ(boss.addPending, 0);
    EXPECT_EQ(boss.addsT, 0.0f);
}

TEST_F(BossAddsTest, TrampleSpikesKeepToTheCapAndDropTheOldest) {
    struct Case {
        int round, cap;
    } cases[] = {{10, 12}, {20, 16}, {30, 20}, {40, 24}, {50, 28}};
    for (const Case& c : cases) {
        SetUp();
        Arena(c.round);
        Place(12, 2, 13, 16);
        // Spikes along rows 6 and 7, left to right.
        auto tile = [](int i, int* x, int* y) {
            *x = 1 + i % 24;
            *y = 6 + i / 24;
        };
        for (int i = 0; i < c.cap; i++) {
            int x, y;
            tile(i, &x, &y);
            PlaceTrampleTrap(x, y);
        }
        EXPECT_EQ(trapQCount, c.cap);
        int x0, y0, x1, y1;
        tile(0, &x0, &y0);
        tile(1, &x1, &y1);
        EXPECT_EQ(MapAt(x0, y0), '+');
        MapSet(x1, y1, '.');  // a bomb cleared the second oldest

        int nx, ny;
        tile(c.cap, &nx, &ny);
        PlaceTrampleTrap(nx, ny);  // drops the oldest: back to floor
        EXPECT_EQ(MapAt(x0, y0), '.') << "round " << c.round;
        EXPECT_EQ(MapAt(nx, ny), '+');
        EXPECT_EQ(trapQCount, c.cap);

        // The second oldest is no spike any more; it is dropped without a change.
        MapSet(x1, y1, '$');
        tile(c.cap + 1, &nx, &ny);
        PlaceTrampleTrap(nx, ny);
        EXPECT_EQ(MapAt(x1, y1), '$');
        EXPECT_EQ(trapQCount, c.cap);
        int spikes = 0;
        for (int y = 0; y < mh; y++)
            for (int x = 0; x < mw; x++)
                if (MapAt(x, y) == '+') spikes++;
        EXPECT_EQ(spikes, c.cap);
    }
}

TEST_F(BossAddsTest, EveryFourthStalkingStepLeavesASpikeBehind) {
    Arena(10);
    Place(12, 2, 13, 16);
    for (int i = 0; i < 3; i++) StalkStep();
    EXPECT_EQ(boss.y, 5);
    EXPECT_EQ(trapQCount, 0);
    StalkStep();  // from row 5 to 6: the old top row is (12, 5) and the plate (13, 5)
    EXPECT_EQ(boss.y, 6);
    EXPECT_EQ(trapQCount, 1);
    EXPECT_EQ(MapAt(12, 5), '+');
    EXPECT_EQ(MapAt(13, 5), '^');
    EXPECT_EQ(boss.stalkSteps, 0);

    // A boss that cannot move counts no step.
    Place(1, 1, 1, 1);
    boss.stalkSteps = 3;
    StalkStep();
    EXPECT_EQ(boss.stalkSteps, 3);
    EXPECT_EQ(trapQCount, 1);
}

TEST_F(BossAddsTest, SpikeGoesOnTheVacatedColumn) {
    Arena(10);
    Place(10, 8, 2, 9);  // walking left
    boss.stalkSteps = 3;
    StalkStep();
    EXPECT_EQ(boss.x, 9);
    EXPECT_EQ(trapQCount, 1);
    EXPECT_TRUE(MapAt(11, 8) == '+' || MapAt(11, 9) == '+');
    EXPECT_FALSE(MapAt(11, 8) == '+' && MapAt(11, 9) == '+');
}

}  // namespace
