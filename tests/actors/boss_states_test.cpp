// The boss's attack cycle stepped with a fixed clock: stalking, wind-up, dash,
// double dash, recovery, fire wind-up and breath, and when fire is chosen.
#include <cmath>

#include "boss_fixture.h"
#include "support/script.h"

namespace {

using BossStatesTest = BossTest;

// Runs the boss update n times with dt seconds each.
void Steps(int n, float dt) {
    for (int i = 0; i < n; i++) UpdBoss(dt);
}

// Runs the boss update with dt seconds a frame while it stays in the state.
void RunWhile(int state, float dt) {
    for (int i = 0; i < 200 && boss.state == state && gs == GS_PLAY; i++) UpdBoss(dt);
}

TEST_F(BossStatesTest, NothingHappensOffTheBossFloorOrWhileNotPlaying) {
    Arena();
    Place(12, 2, 13, 16);
    boss.chargeT = 0.1f;
    roomKind = ROOM_NORMAL;
    Steps(10, 0.25f);
    EXPECT_EQ(boss.state, BOSS_STALK);
    EXPECT_FLOAT_EQ(boss.chargeT, 0.1f);
    roomKind = ROOM_BOSS;
    gs = GS_PAUSE;
    Steps(10, 0.25f);
    EXPECT_EQ(boss.state, BOSS_STALK);
    EXPECT_EQ(boss.y, 2);
}

TEST_F(BossStatesTest, TheFrameLoopDrivesTheBoss) {
    Arena(10);
    Place(12, 2, 13, 16);
    boss.chargeT = 0.5f;
    IdleGame(29);
    EXPECT_EQ(boss.state, BOSS_STALK);
    IdleGame(2);
    EXPECT_EQ(boss.state, BOSS_WINDUP);
    gs = GS_PAUSE;
    float left = boss.stateT;
    IdleGame(30);
    EXPECT_EQ(boss.stateT, left);  // frozen while paused
}

TEST_F(BossStatesTest, DashCycleKeepsItsTimings) {
    Arena(10);  // CHAOS WARDEN: dashes only, one dash per attack
    Place(12, 2, 13, 16);
    boss.chargeT = 0.5f;
    boss.moveT = 0.0f;
    UpdBoss(0.25f);
    EXPECT_EQ(boss.state, BOSS_STALK);
    UpdBoss(0.25f);
    ASSERT_EQ(boss.state, BOSS_WINDUP);
    EXPECT_FLOAT_EQ(boss.stateT, 1.7f);
    EXPECT_EQ(boss.aimDy, 13);

    px = 20;  // the aim is fixed: stepping aside dodges the dash
    UpdBoss(1.0f);
    UpdBoss(0.69f);
    EXPECT_EQ(boss.state, BOSS_WINDUP);
    EXPECT_GT(ParsOfColour({235, 70, 70, 255}), 0);  // the red sparks
    UpdBoss(0.02f);
    ASSERT_EQ(boss.state, BOSS_DASH);
    EXPECT_EQ(boss.dashSteps, 0);

    // 0.055 s a tile: three tiles in 0.17 s, several steps in one frame.
    UpdBoss(0.17f);
    EXPECT_EQ(boss.dashSteps, 3);
    EXPECT_EQ(boss.y, 5);
    EXPECT_EQ(boss.x, 12);
    // Down to the last row it can stand on (16), then the wall ends the dash.
    RunWhile(BOSS_DASH, 0.055f);
    EXPECT_EQ(boss.y, 16);
    ASSERT_EQ(boss.state, BOSS_RECOVER);
    EXPECT_FLOAT_EQ(boss.stateT, 1.0f);
    EXPECT_EQ(gs, GS_PLAY);

    UpdBoss(0.5f);
    UpdBoss(0.49f);
    EXPECT_EQ(boss.state, BOSS_RECOVER);
    UpdBoss(0.02f);
    EXPECT_EQ(boss.state, BOSS_STALK);
    EXPECT_GE(boss.chargeT, 6.5f);
    EXPECT_LE(boss.chargeT, 10.5f);
    EXPECT_EQ(boss.chargeT, std::floor(boss.chargeT - 0.5f) + 0.5f);  // whole seconds added
    EXPECT_EQ(boss.doubleDashUsed, 0);
}

TEST_F(BossStatesTest, DashIntoThePlayerKillsAndCountsABossDeath) {
    Arena(10);
    Place(12, 2, 13, 12);
    AimBossAtPlayer();
    boss.state = BOSS_DASH;
    Steps(30, 0.055f);
    EXPECT_EQ(gs, GS_DEAD);
    EXPECT_TRUE(pdead);
    EXPECT_TRUE(BossCovers(13, 12));
}

TEST_F(BossStatesTest, DoubleDashWindsUpAgainForPointSixSeconds) {
    Arena(30);  // INFERNO HYDRA: double dash
    Place(12, 2, 13, 16);
    AimBossAtPlayer();
    boss.state = BOSS_WINDUP;
    boss.stateT = 0.01f;
    px = 3;
    py = 14;
    UpdBoss(0.02f);
    ASSERT_EQ(boss.state, BOSS_DASH);
    RunWhile(BOSS_DASH, 0.048f);
    // The first dash hit the bottom; the second aims afresh at the player.
    ASSERT_EQ(boss.state, BOSS_WINDUP);
    EXPECT_FLOAT_EQ(boss.stateT, 0.6f);
    EXPECT_EQ(boss.doubleDashUsed, 1);
    EXPECT_EQ(boss.y, 16);
    EXPECT_LT(boss.aimDx, 0);
    UpdBoss(0.59f);
    EXPECT_EQ(boss.state, BOSS_WINDUP);
    UpdBoss(0.02f);
    ASSERT_EQ(boss.state, BOSS_DASH);
    px = 20;  // step out of the way
    py = 5;
    RunWhile(BOSS_DASH, 0.048f);
    EXPECT_EQ(boss.state, BOSS_RECOVER);
    EXPECT_EQ(boss.doubleDashUsed, 1);
    Steps(5, 0.25f);
    EXPECT_EQ(boss.state, BOSS_STALK);
    EXPECT_EQ(boss.doubleDashUsed, 0);
}

TEST_F(BossStatesTest, BlockedFirstStepBurstsOnTheWallAndStillDoubleDashes) {
    struct Case {
        int round;
        int after;
    } cases[] = {{10, BOSS_RECOVER}, {30, BOSS_WINDUP}};
    for (const Case& c : cases) {
        SetUp();
        Arena(c.round);
        MapSet(12, 4, '#');
        Place(12, 2, 13, 16);
        AimBossAtPlayer();
        boss.state = BOSS_DASH;
        boss.moveT = 0.0f;
        UpdBoss(0.06f);
        EXPECT_EQ(boss.state, c.after) << "round " << c.round;
        EXPECT_EQ(boss.y, 2);
        EXPECT_EQ(boss.dashSteps, 0);
        // The wall burst sits one tile below the boss centre.
        int dust = 0;
        for (const Particle& p : pars)
            if (p.life > 0 && p.color.r == 200 && p.color.g == 200 && p.color.b == 220) {
                dust++;
                EXPECT_FLOAT_EQ(p.x, BossCX());
                EXPECT_FLOAT_EQ(p.y, BossCY() + 32.0f);
            }
        EXPECT_EQ(dust, 20);
        if (c.after == BOSS_WINDUP) {
            EXPECT_FLOAT_EQ(boss.stateT, 0.6f);
        }
    }
}

TEST_F(BossStatesTest, FireOnlyForFireBreathersAndOnlyAtRange) {
    struct Case {
        int round, ppx, ppy, state;
    } cases[] = {
        {10, 13, 16, BOSS_WINDUP},       // CHAOS WARDEN never breathes fire
        {20, 13, 16, BOSS_FIRE_WINDUP},  // far away
        {20, 13, 7, BOSS_FIRE_WINDUP},   // 4 tiles away
        {20, 13, 6, BOSS_WINDUP},        // 3 tiles: too close, a dash
        {20, 16, 5, BOSS_WINDUP},
        {50, 20, 3, BOSS_FIRE_WINDUP},
        {50, 12, 3, BOSS_WINDUP},  // inside the footprint
    };
    for (const Case& c : cases) {
        SetUp();
        Arena(c.round);
        Place(12, 2, c.ppx, c.ppy);
        boss.chargeT = 0.25f;
        UpdBoss(0.25f);
        EXPECT_EQ(boss.state, c.state) << "round " << c.round << " at " << c.ppx << "," << c.ppy;
        EXPECT_FLOAT_EQ(boss.stateT, c.state == BOSS_WINDUP ? 1.7f : 0.8f);
    }
}

TEST_F(BossStatesTest, FireWindupThenBreathThenRecovery) {
    Arena(20);
    Place(12, 2, 13, 16);
    boss.chargeT = 0.25f;
    UpdBoss(0.25f);
    ASSERT_EQ(boss.state, BOSS_FIRE_WINDUP);
    px = 13;  // walk into the range during the wind-up: not hit yet
    py = 9;
    UpdBoss(0.5f);
    UpdBoss(0.29f);
    EXPECT_EQ(boss.state, BOSS_FIRE_WINDUP);
    EXPECT_GT(ParsOfColour(pal_fire), 0);
    px = 18;  // and out again before it fires
    UpdBoss(0.02f);
    ASSERT_EQ(boss.state, BOSS_FIRE);
    EXPECT_FLOAT_EQ(boss.stateT, 1.4f);
    UpdBoss(0.7f);
    UpdBoss(0.69f);
    EXPECT_EQ(boss.state, BOSS_FIRE);
    UpdBoss(0.02f);
    EXPECT_EQ(boss.state, BOSS_RECOVER);
    EXPECT_FLOAT_EQ(boss.stateT, 1.0f);
    EXPECT_EQ(gs, GS_PLAY);
}

TEST_F(BossStatesTest, FlameKillsOnTheLineUnlessAShieldPutsItOut) {
    Arena(20);
    Place(12, 2, 13, 16);
    AimBossAtPlayer();
    boss.state = BOSS_FIRE;
    boss.stateT = 1.4f;
    py = 10;
    pshield_perk = true;
    UpdBoss(0.02f);
    EXPECT_FALSE(pshield_perk);
    EXPECT_EQ(boss.state, BOSS_RECOVER);
    EXPECT_FLOAT_EQ(boss.stateT, 1.0f);
    EXPECT_EQ(gs, GS_PLAY);

    boss.state = BOSS_FIRE;
    boss.stateT = 1.4f;
    UpdBoss(0.02f);
    EXPECT_EQ(gs, GS_DEAD);
    EXPECT_TRUE(pdead);
}

TEST_F(BossStatesTest, StalkingStepsEveryMoveStepAndResetsTheClock) {
    Arena(10);  // 0.42 s a step
    Place(12, 2, 13, 16);
    UpdBoss(0.25f);
    EXPECT_EQ(boss.y, 2);
    UpdBoss(0.25f);  // 0.5 s: one step, the leftover is dropped
    EXPECT_EQ(boss.y, 3);
    EXPECT_FLOAT_EQ(boss.moveT, 0.0f);
    UpdBoss(0.25f);
    EXPECT_EQ(boss.y, 3);
    UpdBoss(0.25f);
    EXPECT_EQ(boss.y, 4);
    EXPECT_EQ(boss.x, 12);  // the player is in its columns: only vertical steps
}

TEST_F(BossStatesTest, StalkingOntoThePlayerIsContact) {
    Arena(10);
    Place(12, 2, 13, 4);
    boss.moveT = 0.41f;
    UpdBoss(0.02f);
    EXPECT_EQ(boss.y, 3);
    EXPECT_EQ(gs, GS_DEAD);
}

TEST_F(BossStatesTest, RetreatCancelsAWindUp) {
    Arena(10);
    Place(12, 2, 13, 16);
    AimBossAtPlayer();
    boss.state = BOSS_WINDUP;
    boss.stateT = 1.0f;
    ASSERT_TRUE(HitBoss(1, 0, true));
    EXPECT_EQ(boss.state, BOSS_STALK);
    EXPECT_GE(boss.chargeT, 6.5f);
    int d = BossDistToPlayer();
    EXPECT_GE(d, 4);
    EXPECT_LE(d, 7);
    EXPECT_TRUE(CanOccupy(boss.x, boss.y));
    EXPECT_FALSE(BossCovers(px, py));
}

}  // namespace
