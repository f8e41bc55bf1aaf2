// A boss round played by script in the real window: reached with the round
// keys, won with the sword and the Treasure, or lost to the boss.
#include <gtest/gtest.h>
#include <raylib.h>

#include "actors/boss.h"
#include "core/settings.h"
#include "core/world.h"
#include "game/game.h"
#include "progress/shop.h"
#include "support/walk.h"

namespace {

class BossRoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(IsWindowReady()) << "no X display: run under xvfb-run";
        GameResetForTests();
        eneon = false;  // no adds: the fight is the boss alone
    }
    void TearDown() override { GameResetForTests(); }

    // From the menu into a run, then Right twice (+5 rounds each) and Up
    // jumps to round 10 and its arena.
    void EnterBossRound() {
        developer_mode = true;  // the round keys are developer keys
        Frame(ScriptFrame{}.Press(KEY_ENTER));
        for (int i = 0; i < 90 && gs == GS_MENU; i++) Frame();
        ASSERT_EQ(gs, GS_PLAY);
        Frame(ScriptFrame{}.Press(KEY_RIGHT));
        Frame(ScriptFrame{}.Press(KEY_RIGHT));
        ASSERT_EQ(roundn, 11);
        Frame(ScriptFrame{}.Press(KEY_DOWN));
        ASSERT_EQ(roundn, 10);
        ASSERT_EQ(roomKind, ROOM_BOSS);
        ASSERT_TRUE(boss.active);
        ASSERT_EQ(boss.hp, 3);
    }
};

TEST_F(BossRoundTest, WonWithTheSwordAndTheTreasure) {
    EnterBossRound();
    swd_level = 3;  // reach of 4 tiles
    perk_slots = 4;
    for (int i = 0; i < 5; i++) pinv[i] = IK_SWD;
    pinvn = 5;
    // Strike whenever the boss is in reach and not immune; otherwise wait for it.
    for (int i = 0; i < 60 * 60 && boss.active && gs == GS_PLAY; i++) {
        pshield = true;  // an unlimited shield keeps the test about winning
        pshield_dur = 1e9f;
        if (BossInRange(4) && boss.hurtT <= 0.0f && pinvn > 0)
            Frame(ScriptFrame{}.Press(KEY_ONE));
        else
            Frame();
    }
    ASSERT_EQ(gs, GS_PLAY);
    ASSERT_FALSE(boss.active);
    EXPECT_EQ(coins_round, 15);  // the reward of round 10
    // The Treasure appears in the middle of the arena; walk there.
    int xs[MAP_W * MAP_H], ys[MAP_W * MAP_H];
    int n = FindPath([](int x, int y) -> bool { return MapAt(x, y) == 'T'; },
                     [](int x, int y) -> bool { return SafeTile(x, y) || MapAt(x, y) == '^' || MapAt(x, y) == '*'; },
                     xs, ys, 100);
    ASSERT_GT(n, 0);
    WalkPath(xs, ys, n);
    EXPECT_EQ(gs, GS_CLEARED);
    EXPECT_EQ(tottrs, 1);
    // The cleared overlay leads on to round 11.
    Frame(ScriptFrame{}.Press(KEY_ENTER));
    for (int i = 0; i < 20 && gs == GS_CLEARED; i++) Frame();
    EXPECT_EQ(gs, GS_PLAY);
    EXPECT_EQ(roundn, 11);
}

TEST_F(BossRoundTest, LostToTheBoss) {
    EnterBossRound();
    // Standing still, the boss stalks or dashes into the player.
    for (int i = 0; i < 60 * 60 && gs == GS_PLAY; i++) Frame();
    EXPECT_EQ(gs, GS_DEAD);
    EXPECT_TRUE(pdead);
    EXPECT_TRUE(boss.active);
}

}  // namespace
