// The camera follow of the frame loop: it eases towards the player and never
// passes its target, however long a frame lasts.
#include <gtest/gtest.h>
#include <raylib.h>

#include <cmath>
#include <cstring>

#include "core/settings.h"
#include "core/world.h"
#include "game/game.h"
#include "support/script.h"

namespace {

class CameraFollowTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameResetForTests();
        skip_play_anim = true;
        StepGame(ScriptFrame{}.Press(KEY_ENTER));
        StepGame(ScriptFrame{});
        ASSERT_EQ(gs, GS_PLAY);
        // An empty room with the player in the middle: nothing moves but the camera.
        EmptyRoomAroundPlayer();
    }
    void TearDown() override { GameResetForTests(); }
};

TEST_F(CameraFollowTest, AStepEasesTowardsThePlayerByDtTimesTheSpeed) {
    cam_smooth = 9.0f;
    cam.target = {(float)WX(px) - 100.0f, (float)WY(py) + 50.0f};
    StepGame(ScriptFrame{}, 0.05f);
    EXPECT_NEAR(cam.target.x, WX(px) - 100.0f * (1.0f - 0.45f), 1e-3);
    EXPECT_NEAR(cam.target.y, WY(py) + 50.0f * (1.0f - 0.45f), 1e-3);
}

TEST_F(CameraFollowTest, LongFramesNeverCarryTheCameraPastThePlayer) {
    struct Case {
        float dt, speed;
    } cases[] = {{0.25f, 20.0f}, {0.12f, 20.0f}, {0.5f, 9.0f}, {1.0f, 1.0f}, {2.0f, 20.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "dt " << c.dt << ", speed " << c.speed);
        cam_smooth = c.speed;
        cam.target = {(float)WX(px) - 300.0f, (float)WY(py) - 200.0f};
        float last = 1e9f;
        for (int frame = 0; frame < 20; frame++) {
            StepGame(ScriptFrame{}, c.dt);
            ASSERT_EQ(gs, GS_PLAY);
            float dx = WX(px) - cam.target.x, dy = WY(py) - cam.target.y;
            EXPECT_GE(dx, 0.0f);  // still on the side it came from, or on the player
            EXPECT_GE(dy, 0.0f);
            float d = std::hypot(dx, dy);
            EXPECT_LE(d, last);
            last = d;
        }
        EXPECT_NEAR(last, 0.0f, 1e-3);
    }
}

}  // namespace
