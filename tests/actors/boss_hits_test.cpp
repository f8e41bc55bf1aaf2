// Hurting the boss: immunity, plates, cannons, knockback, the shield contact,
// and the death with its reward and the Treasure.
#include <cmath>

#include "boss_fixture.h"
#include "progress/stats.h"

namespace {

using BossHitsTest = BossTest;

TEST_F(BossHitsTest, ImmunitySwallowsASecondHit) {
    Arena(20);
    Place(12, 6, 13, 16);
    ASSERT_TRUE(HitBoss(1, 0, false));
    EXPECT_EQ(boss.hp, 4);
    EXPECT_FLOAT_EQ(boss.hurtT, 1.0f);
    int x = boss.x, y = boss.y, state = boss.state;
    // Sword (retreat) and shield push (knockback) do nothing while immune.
    EXPECT_FALSE(HitBoss(1, 0, true));
    EXPECT_FALSE(HitBoss(1, 2, false));
    EXPECT_EQ(boss.hp, 4);
    EXPECT_EQ(boss.x, x);
    EXPECT_EQ(boss.y, y);
    EXPECT_EQ(boss.state, state);
    EXPECT_FLOAT_EQ(boss.hurtT, 1.0f);
    // Immunity runs out with the boss's own clock.
    UpdBoss(0.5f);
    EXPECT_FALSE(HitBoss(1, 0, false));
    UpdBoss(0.5f);
    EXPECT_TRUE(HitBoss(1, 0, false));
    EXPECT_EQ(boss.hp, 3);
}

TEST_F(BossHitsTest, ArmedPlateWaitsUnderAnImmuneBoss) {
    Arena(20);
    Place(12, 4, 13, 16);  // covers the plate at (13, 5)
    MapSet(13, 5, '*');
    boss.hurtT = 0.5f;
    UpdBoss(0.25f);
    EXPECT_EQ(MapAt(13, 5), '*');
    EXPECT_EQ(boss.hp, 5);
    UpdBoss(0.25f);  // immunity over: the plate springs in the same update
    EXPECT_EQ(MapAt(13, 5), '.');
    EXPECT_EQ(boss.hp, 4);
    EXPECT_GT(ParsOfColour(pal_plate), 0);
}

TEST_F(BossHitsTest, AtMostOnePlateSpringsPerCheckInFootprintOrder) {
    Arena(20);
    Place(6, 6, 13, 16);
    MapSet(7, 6, '*');
    MapSet(6, 7, '*');
    CheckPlates();
    EXPECT_EQ(MapAt(7, 6), '.');
    EXPECT_EQ(MapAt(6, 7), '*');
    EXPECT_EQ(boss.hp, 4);
    CheckPlates();  // immune now
    EXPECT_EQ(MapAt(6, 7), '*');
    // A raised plate is no trap.
    boss.hurtT = 0.0f;
    MapSet(6, 7, '^');
    CheckPlates();
    EXPECT_EQ(boss.hp, 4);
}

TEST_F(BossHitsTest, KnockbackPushesAwayFromThePlayer) {
    Arena(20);
    struct Case {
        int bx, by, ppx, ppy, n, ex, ey;
    } cases[] = {
        {12, 8, 10, 9, 2, 14, 6},   // player left and below: right and up
        {12, 8, 15, 5, 2, 10, 10},  // player right and above: left and down
        {12, 8, 12, 8, 2, 14, 10},  // same corner: never a zero direction
        {2, 8, 5, 9, 2, 1, 6},      // wall on the left: diagonal once, then up
        {1, 8, 5, 9, 2, 1, 6},      // flat against the wall: straight up
        {1, 1, 4, 4, 2, 1, 1},      // cornered: stays
        {22, 14, 10, 10, 3, 24, 16},  // into the far corner, then stops
    };
    for (const Case& c : cases) {
        Place(c.bx, c.by, c.ppx, c.ppy);
        BossKnockback(c.n);
        EXPECT_EQ(boss.x, c.ex) << "from " << c.bx << "," << c.by;
        EXPECT_EQ(boss.y, c.ey) << "from " << c.bx << "," << c.by;
    }
}

TEST_F(BossHitsTest, ShieldContactHurtsAndPushesTheBossTwoTiles) {
    Arena(20);
    Place(12, 8, 13, 10);
    pshield = true;
    pshield_perk = true;
    BossContact();
    EXPECT_FALSE(pshield);
    EXPECT_TRUE(pshield_perk);  // the item charge goes first
    EXPECT_EQ(boss.hp, 4);
    EXPECT_EQ(boss.x, 10);  // up and left, away from the player
    EXPECT_EQ(boss.y, 6);
    EXPECT_EQ(gs, GS_PLAY);
    EXPECT_GT(ParsOfColour(pal_shd), 0);

    // The perk charge takes the next one; the boss is still immune.
    Place(12, 8, 13, 10);
    BossContact();
    EXPECT_FALSE(pshield_perk);
    EXPECT_EQ(boss.hp, 4);
    EXPECT_EQ(boss.x, 12);
    EXPECT_EQ(gs, GS_PLAY);

    // No charge left: the player dies.
    BossContact();
    EXPECT_EQ(gs, GS_DEAD);
    EXPECT_TRUE(pdead);
    EXPECT_EQ(sttime, 0.0f);
}

TEST_F(BossHitsTest, ShieldContactThatKillsDoesNotPush) {
    Arena(10);
    Place(12, 8, 13, 10);
    boss.hp = 1;
    pshield = true;
    BossContact();
    EXPECT_FALSE(boss.active);
    EXPECT_EQ(boss.hp, 0);
    EXPECT_EQ(boss.x, 12);
    EXPECT_EQ(boss.y, 8);
    EXPECT_EQ(gs, GS_PLAY);
}

TEST_F(BossHitsTest, DeathPaysByRoundAndClearsTheFight) {
    struct Case {
        int round, reward;
    } cases[] = {{10, 15}, {20, 20}, {50, 35}, {70, 45}};
    for (const Case& c : cases) {
        SetUp();
        Arena(c.round);
        Place(12, 2, 13, 16);
        totcoi = 4;
        coin_balance = 100;
        coins_round = 2;
        eneon = true;
        enes[3] = Enemy{5, 5, 0, 0.8f, true};
        enes[9] = Enemy{7, 1, 0, 0.8f, true};
        boss.addPending = 2;
        boss.addsWarnT = 0.5f;
        balls[1] = CannonBall{100, 100, 10, 0, true};
        boss.hp = 1;
        ASSERT_TRUE(HitBoss(1, 0, false));
        EXPECT_FALSE(boss.active);
        EXPECT_EQ(totcoi, 4 + c.reward) << "round " << c.round;
        EXPECT_EQ(coin_balance, 100 + c.reward);
        EXPECT_EQ(coins_round, 2 + c.reward);
        EXPECT_EQ(AliveEnemies(), 0);
        EXPECT_EQ(boss.addPending, 0);
        EXPECT_EQ(boss.addsWarnT, 0.0f);
        EXPECT_FALSE(balls[1].active);
        EXPECT_EQ(MapAt(13, 9), 'T');
        EXPECT_FALSE(HitBoss(1, 0, false));  // nothing left to hit
        EXPECT_FALSE(BossCovers(12, 2));
        // The fight is over: the boss no longer acts.
        int x = boss.x, y = boss.y;
        UpdBoss(5.0f);
        EXPECT_EQ(boss.x, x);
        EXPECT_EQ(boss.y, y);
    }
}

TEST_F(BossHitsTest, TreasureSearchesRingsAroundTheCentre) {
    struct Case {
        int ppx, ppy;
        char blockA;  // what lies on (12, 8)
        int tx, ty;
    } cases[] = {
        {13, 16, '.', 13, 9},  // the centre itself
        {13, 9, '.', 12, 8},   // the player on the centre: first tile of ring 1
        {13, 9, '$', 13, 8},   // that tile is a coin: the next one in the row
        {13, 9, '+', 13, 8},
    };
    for (const Case& c : cases) {
        SetUp();
        Arena(10);
        Place(3, 3, c.ppx, c.ppy);
        MapSet(12, 8, c.blockA);
        boss.hp = 1;
        HitBoss(1, 0, false);
        int found = 0;
        for (int y = 0; y < mh; y++)
            for (int x = 0; x < mw; x++)
                if (MapAt(x, y) == 'T') {
                    found++;
                    EXPECT_EQ(x, c.tx);
                    EXPECT_EQ(y, c.ty);
                }
        EXPECT_EQ(found, 1);
    }
}

TEST_F(BossHitsTest, CannonFiresOnlyWhenReadyAndHitsUnlessImmune) {
    Arena(20);
    Place(12, 6, 2, 9);  // the player stands on the left cannon
    ASSERT_EQ(ncans, 2);
    UpdBoss(1.0f / 60.0f);
    for (const CannonBall& b : balls) EXPECT_FALSE(b.active);  // 30 s to the first shot
    cans[0].reload = 0.01f;
    boss.chargeT = 1000.0f;
    UpdCannons(0.02f);
    ASSERT_TRUE(balls[0].active);
    EXPECT_FLOAT_EQ(cans[0].reload, 30.0f);
    float speed = sqrtf(balls[0].vx * balls[0].vx + balls[0].vy * balls[0].vy);
    EXPECT_NEAR(speed, 280.0f, 0.01f);
    EXPECT_GT(balls[0].vx, 0.0f);
    // No second ball while reloading.
    UpdCannons(0.02f);
    EXPECT_FALSE(balls[1].active);
    for (int i = 0; i < 120 && balls[0].active; i++) UpdCannons(1.0f / 60.0f);
    EXPECT_FALSE(balls[0].active);
    EXPECT_EQ(boss.hp, 4);

    // A ball reaching an immune boss is spent for nothing.
    cans[0].reload = 0.0f;
    boss.hurtT = 5.0f;
    int cannonHits = global_cannon_hits;
    UpdCannons(0.02f);
    ASSERT_TRUE(balls[0].active);
    for (int i = 0; i < 120 && balls[0].active; i++) UpdCannons(1.0f / 60.0f);
    EXPECT_FALSE(balls[0].active);
    EXPECT_EQ(boss.hp, 4);
    EXPECT_EQ(global_cannon_hits, cannonHits);
}

TEST_F(BossHitsTest, BallsMissABossThatMovedAndLeaveTheMap) {
    Arena(20);
    Place(12, 6, 24, 9);
    cans[1].reload = 0.0f;
    UpdCannons(0.01f);
    ASSERT_TRUE(balls[0].active);
    Place(12, 14, 13, 2);  // the boss walks away after the shot
    for (int i = 0; i < 400 && balls[0].active; i++) UpdCannons(1.0f / 60.0f);
    EXPECT_FALSE(balls[0].active);
    EXPECT_EQ(boss.hp, 5);
}

}  // namespace
