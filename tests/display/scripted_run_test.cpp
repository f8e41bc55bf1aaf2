// A whole run in the real window, driven only by scripted keys: start from the
// menu, walk to a coin and an item, die on spikes, restart in the same run kind.
#include <gtest/gtest.h>
#include <raylib.h>

#include "challenges/challenges.h"
#include "core/clock.h"
#include "core/run_state.h"
#include "core/world.h"
#include "floors/floorgen.h"
#include "game/game.h"
#include "game/run.h"
#include "support/walk.h"
#include "ui/challenge_select.h"

namespace {

class ScriptedRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(IsWindowReady()) << "no X display: run under xvfb-run";
        GameResetForTests();
        eneon = false;  // the route is planned once; wandering enemies would cross it
    }
    void TearDown() override { GameResetForTests(); }

};

TEST_F(ScriptedRunTest, StartWalkCollectDieAndRestart) {
    Frame(ScriptFrame{}.Press(KEY_ENTER));  // the gate opens
    for (int i = 0; i < 90 && gs == GS_MENU; i++) Frame(ScriptFrame{});
    ASSERT_EQ(gs, GS_PLAY);
    ASSERT_EQ(roundn, 1);
    ASSERT_EQ(ChallengeRunMode(), 0);
    unsigned firstSeed = run_seed;

    int xs[MAP_W * MAP_H], ys[MAP_W * MAP_H];
    // A coin.
    int n = FindPath([](int x, int y) -> bool { return MapAt(x, y) == '$'; }, SafeTile, xs, ys, 200);
    ASSERT_GT(n, 0) << "no safe way to a coin";
    ASSERT_TRUE(WalkPath(xs, ys, n));
    EXPECT_GE(totcoi, 1);
    EXPECT_EQ(coin_balance, totcoi);
    EXPECT_EQ(MapAt(px, py), '.');

    // An item (round 1 always has two or three).
    n = FindPath([](int x, int y) -> bool { return MapAt(x, y) == 'I'; }, SafeTile, xs, ys, 200);
    ASSERT_GT(n, 0) << "no safe way to an item";
    ASSERT_TRUE(WalkPath(xs, ys, n));
    EXPECT_EQ(pinvn, 1);

    // Spikes: walk next to them, then step in.
    n = FindPath([](int x, int y) -> bool { return MapAt(x, y) == '+'; }, SafeTile, xs, ys, 200);
    ASSERT_GT(n, 0) << "no spikes to die on";
    ASSERT_TRUE(WalkPath(xs, ys, n - 1));
    StepTo(xs[n - 1], ys[n - 1]);
    EXPECT_EQ(gs, GS_DEAD);
    EXPECT_TRUE(pdead);
    EXPECT_EQ(px, xs[n - 1]);
    EXPECT_EQ(py, ys[n - 1]);

    // The confirm is queued during the overlay delay and restarts the run.
    for (int i = 0; i < 10; i++) Frame(ScriptFrame{});
    Frame(ScriptFrame{}.Press(KEY_ENTER));
    EXPECT_EQ(gs, GS_DEAD);
    for (int i = 0; i < 30 && gs == GS_DEAD; i++) Frame(ScriptFrame{});
    EXPECT_EQ(gs, GS_PLAY);
    EXPECT_EQ(roundn, 1);
    EXPECT_EQ(totcoi, 0);
    EXPECT_EQ(pinvn, 0);
    EXPECT_FALSE(pdead);
    EXPECT_EQ(ChallengeRunMode(), 0);  // the same run kind: a main-game run with a fresh seed
    EXPECT_NE(run_seed, firstSeed);
    EXPECT_GT(coin_balance, 0);  // the balance outlives the run
}

}  // namespace
