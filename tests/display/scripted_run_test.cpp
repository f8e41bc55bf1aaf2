// A whole run in the real window, driven only by scripted keys: start from the
// menu, walk to a coin and an item, die on spikes, restart in the same run kind.
#include <gtest/gtest.h>
#include <raylib.h>

#include "challenges/challenges.h"
#include "core/clock.h"
#include "core/game.h"
#include "core/world.h"
#include "floors/floorgen.h"
#include "support/script.h"

namespace {

// One frame: update with the scripted input, then draw it in the window.
void Frame(const ScriptFrame& f) {
    StepGame(f);
    GameFrameDraw((float)ClockNow());
}

// Breadth-first path over the floor from the player to the first tile that
// satisfies `goal`, stepping only on tiles `walkable` accepts (the goal tile
// itself may be anything). Returns the path length, 0 when there is none.
template <class Goal, class Walk>
int FindPath(Goal goal, Walk walkable, int pathX[], int pathY[], int maxLen) {
    static int prev[MAP_W * MAP_H];
    for (int i = 0; i < MAP_W * MAP_H; i++) prev[i] = -2;
    int queue[MAP_W * MAP_H];
    int head = 0, tail = 0;
    queue[tail++] = py * MAP_W + px;
    prev[py * MAP_W + px] = -1;
    const int DX[4] = {1, -1, 0, 0}, DY[4] = {0, 0, 1, -1};
    while (head < tail) {
        int cur = queue[head++];
        int cx = cur % MAP_W, cy = cur / MAP_W;
        if (!(cx == px && cy == py) && goal(cx, cy)) {
            int len = 0;
            for (int c = cur; c != -1 && prev[c] != -1; c = prev[c]) len++;
            if (len > maxLen) return 0;
            int i = len;
            for (int c = cur; prev[c] != -1; c = prev[c]) {
                i--;
                pathX[i] = c % MAP_W;
                pathY[i] = c / MAP_W;
            }
            return len;
        }
        if (!(cx == px && cy == py) && !walkable(cx, cy)) continue;
        for (int d = 0; d < 4; d++) {
            int nx = cx + DX[d], ny = cy + DY[d];
            if (!InFloor(nx, ny) || prev[ny * MAP_W + nx] != -2) continue;
            prev[ny * MAP_W + nx] = cur;
            queue[tail++] = ny * MAP_W + nx;
        }
    }
    return 0;
}

// Holds the direction key towards (x, y), an adjacent tile, until the player moved.
bool StepTo(int x, int y) {
    int key = x > px ? KEY_D : x < px ? KEY_A : y > py ? KEY_S : KEY_W;
    for (int i = 0; i < 60; i++) {
        Frame(ScriptFrame{}.Hold(key));
        if (px == x && py == y) return true;
        if (gs != GS_PLAY) return false;
    }
    return false;
}

bool SafeTile(int x, int y) {
    char c = MapAt(x, y);
    return c == '.' || c == '$' || c == 'I';
}

class ScriptedRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(IsWindowReady()) << "no X display: run under xvfb-run";
        GameResetForTests();
        eneon = false;  // the route is planned once; wandering enemies would cross it
    }
    void TearDown() override { GameResetForTests(); }

    // Walks a planned path; false if the run ended on the way.
    bool Walk(const int* xs, const int* ys, int n) {
        for (int i = 0; i < n; i++)
            if (!StepTo(xs[i], ys[i])) return false;
        return true;
    }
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
    int n = FindPath([](int x, int y) { return MapAt(x, y) == '$'; }, SafeTile, xs, ys, 200);
    ASSERT_GT(n, 0) << "no safe way to a coin";
    ASSERT_TRUE(Walk(xs, ys, n));
    EXPECT_GE(totcoi, 1);
    EXPECT_EQ(coin_balance, totcoi);
    EXPECT_EQ(MapAt(px, py), '.');

    // An item (round 1 always has two or three).
    n = FindPath([](int x, int y) { return MapAt(x, y) == 'I'; }, SafeTile, xs, ys, 200);
    ASSERT_GT(n, 0) << "no safe way to an item";
    ASSERT_TRUE(Walk(xs, ys, n));
    EXPECT_EQ(pinvn, 1);

    // Spikes: walk next to them, then step in.
    n = FindPath([](int x, int y) { return MapAt(x, y) == '+'; }, SafeTile, xs, ys, 200);
    ASSERT_GT(n, 0) << "no spikes to die on";
    ASSERT_TRUE(Walk(xs, ys, n - 1));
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
