// The raw-input seam's touch side: keys held on an on-screen controller and a
// finger on the screen reach the game as keys and the left mouse button.
#include <gtest/gtest.h>

#include "core/raw_input.h"

namespace {

class TouchInputTest : public ::testing::Test {
protected:
    void SetUp() override { RawInputReset(); }
    void TearDown() override { RawInputReset(); }

    // One polled frame with no real input but the given fingers.
    static RawInputFrame Poll(int touches = 0, Vector2 at = {0, 0}) {
        RawInputFrame f = RawInputIdle();
        RawInputMergeTouch(&f, touches, at);
        RawInputSet(f);
        return f;
    }
};

TEST_F(TouchInputTest, AHeldControllerKeyIsHeldAndPressedOnItsFirstFrameOnly) {
    RawInputHoldVirtualKey(KEY_D, true);
    Poll();
    EXPECT_TRUE(RawKeyDown(KEY_D));
    EXPECT_TRUE(RawKeyPressed(KEY_D));
    for (int i = 0; i < 3; i++) {
        Poll();
        EXPECT_TRUE(RawKeyDown(KEY_D));
        EXPECT_FALSE(RawKeyPressed(KEY_D));
    }
    RawInputHoldVirtualKey(KEY_D, false);
    Poll();
    EXPECT_FALSE(RawKeyDown(KEY_D));
    // Held again: a new press.
    RawInputHoldVirtualKey(KEY_D, true);
    Poll();
    EXPECT_TRUE(RawKeyPressed(KEY_D));
}

TEST_F(TouchInputTest, ATapShorterThanAFrameIsSeenForOneFrame) {
    RawInputHoldVirtualKey(KEY_ENTER, true);
    RawInputHoldVirtualKey(KEY_ENTER, false);
    Poll();
    EXPECT_TRUE(RawKeyPressed(KEY_ENTER));
    EXPECT_TRUE(RawKeyDown(KEY_ENTER));
    Poll();
    EXPECT_FALSE(RawKeyDown(KEY_ENTER));
    EXPECT_FALSE(RawKeyPressed(KEY_ENTER));
}

TEST_F(TouchInputTest, KeysOutsideTheTableAreIgnoredAndResetReleasesAll) {
    RawInputHoldVirtualKey(0, true);
    RawInputHoldVirtualKey(-5, true);
    RawInputHoldVirtualKey(RAW_KEY_COUNT, true);
    RawInputHoldVirtualKey(KEY_W, true);
    RawInputReset();
    RawInputFrame f = Poll();
    for (int k = 0; k < RAW_KEY_COUNT; k++) EXPECT_FALSE(f.keyDown[k]) << k;
}

TEST_F(TouchInputTest, AFingerIsTheLeftButtonAtTheFingerPressedOnTouchDown) {
    Poll(1, {120, 340});
    EXPECT_TRUE(RawMouseDown(MOUSE_BUTTON_LEFT));
    EXPECT_TRUE(RawMousePressed(MOUSE_BUTTON_LEFT));
    EXPECT_FLOAT_EQ(RawMousePos().x, 120);
    EXPECT_FLOAT_EQ(RawMousePos().y, 340);
    Poll(1, {130, 345});  // still down, moved
    EXPECT_TRUE(RawMouseDown(MOUSE_BUTTON_LEFT));
    EXPECT_FALSE(RawMousePressed(MOUSE_BUTTON_LEFT));
    EXPECT_FLOAT_EQ(RawMousePos().x, 130);
    Poll(0);  // lifted
    EXPECT_FALSE(RawMouseDown(MOUSE_BUTTON_LEFT));
    Poll(2, {10, 10});  // two fingers: the first one counts
    EXPECT_TRUE(RawMousePressed(MOUSE_BUTTON_LEFT));
    EXPECT_FALSE(RawMouseDown(MOUSE_BUTTON_RIGHT));
}

}  // namespace
