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

// Where the last input came from, frame by frame: a finger or a controller key
// makes it touch (though they also press keys and the left button), a real key,
// click, wheel or mouse move the keyboard's, a pad's button the pad's.
TEST_F(TouchInputTest, TheLastInputIsTouchUntilAKeyTheMouseOrAPadSendsInput) {
    enum Step { TAP, HOLD_KEY, RELEASE_KEY, IDLE, KEY, MOUSE_MOVE, PAD, NOTED_TAP, STILL_MOUSE };
    struct Case {
        Step step;
        int device;
    } cases[] = {
        {IDLE, INPUT_KEYBOARD},  {TAP, INPUT_TOUCH},       {IDLE, INPUT_TOUCH},   {STILL_MOUSE, INPUT_TOUCH},
        {KEY, INPUT_KEYBOARD},   {HOLD_KEY, INPUT_TOUCH},  {IDLE, INPUT_TOUCH},   {RELEASE_KEY, INPUT_TOUCH},
        {IDLE, INPUT_TOUCH},     {MOUSE_MOVE, INPUT_KEYBOARD}, {NOTED_TAP, INPUT_TOUCH}, {PAD, INPUT_PAD},
        {TAP, INPUT_TOUCH},      {IDLE, INPUT_TOUCH},
    };
    const char* names[] = {"tap",  "hold key", "release key", "idle", "key",
                           "mouse move", "pad", "noted tap", "still mouse"};
    Vector2 mouse = {120, 340};  // where the last finger left the pointer
    for (const Case& c : cases) {
        RawInputFrame f = RawInputIdle();
        f.mouse = mouse;
        f.padConnected[0] = true;
        int touches = 0;
        switch (c.step) {
            case TAP: touches = 1; break;
            case HOLD_KEY: RawInputHoldVirtualKey(KEY_ENTER, true); break;
            case RELEASE_KEY: RawInputHoldVirtualKey(KEY_ENTER, false); break;
            case KEY: f.keyPressed[KEY_W] = f.keyDown[KEY_W] = true; break;
            case MOUSE_MOVE: mouse = f.mouse = {400, 80}; break;
            case PAD: f.padDown[0][GAMEPAD_BUTTON_RIGHT_FACE_DOWN] = true; break;
            case NOTED_TAP: RawInputNoteTouch(); break;  // a tap begun and ended between two frames
            default: break;
        }
        RawInputMergeTouch(&f, touches, mouse);
        RawInputSet(f);
        EXPECT_EQ(RawLastInputDevice(), c.device) << names[c.step];
        EXPECT_EQ(RawLastInputTouch(), c.device == INPUT_TOUCH) << names[c.step];
        EXPECT_EQ(RawLastInputPad(), c.device == INPUT_PAD) << names[c.step];
    }
}

}  // namespace
