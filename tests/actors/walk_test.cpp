// A whole walk through the real frame loop with scripted input: a coin, an
// item, then spikes.
#include <gtest/gtest.h>
#include <raylib.h>

#include "actors/actor_fixture.h"
#include "core/world.h"
#include "support/script.h"

namespace {

using WalkTest = ActorTest;

TEST_F(WalkTest, HoldingRightCollectsACoinAndAnItemThenDiesOnSpikes) {
    BuildFloor({"##########", "#@.$.I..+#", "##########"}, {IK_SWD});
    int frames = 0;
    while (gs == GS_PLAY && frames < 240) {
        StepGame(ScriptFrame{}.Hold(KEY_D));
        frames++;
        if (px == 4) {
            EXPECT_EQ(totcoi, 1);  // the coin is behind us
            EXPECT_EQ(pinvn, 0);
        }
    }
    EXPECT_EQ(gs, GS_DEAD);
    EXPECT_TRUE(pdead);
    EXPECT_EQ(px, 8);
    EXPECT_EQ(py, 1);
    EXPECT_EQ(totcoi, 1);
    EXPECT_EQ(coin_balance, 1);
    EXPECT_FALSE(coins[0].alive);
    ASSERT_EQ(pinvn, 1);
    EXPECT_EQ(pinv[0], IK_SWD);
    EXPECT_EQ(MapAt(3, 1), '.');
    EXPECT_EQ(MapAt(5, 1), '.');
    // Seven steps of 0.13 s at 60 frames per second: eight frames each.
    EXPECT_LE(frames, 7 * 8 + 1);

    for (int i = 0; i < 30; i++) StepGame(ScriptFrame{}.Hold(KEY_D));  // the dead stay put
    EXPECT_EQ(px, 8);
    EXPECT_EQ(gs, GS_DEAD);
}

}  // namespace
