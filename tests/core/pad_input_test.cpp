// The raw-input seam's gamepad side: the stick's direction with its dead zone,
// the active-pad rule, plugging pads in and out, button edges, where the last
// input came from, and the focus click queued for the next frame.
#include <gtest/gtest.h>

#include <cmath>

#include "core/raw_input.h"

namespace {

constexpr int UP = GAMEPAD_BUTTON_LEFT_FACE_UP, RIGHT = GAMEPAD_BUTTON_LEFT_FACE_RIGHT,
              DOWN = GAMEPAD_BUTTON_LEFT_FACE_DOWN, LEFT = GAMEPAD_BUTTON_LEFT_FACE_LEFT;
constexpr int A = GAMEPAD_BUTTON_RIGHT_FACE_DOWN, B = GAMEPAD_BUTTON_RIGHT_FACE_RIGHT;

class PadInputTest : public ::testing::Test {
protected:
    void SetUp() override { RawInputReset(); }
    void TearDown() override { RawInputReset(); }

    // A frame with the given pads plugged in and nothing held.
    static RawInputFrame Pads(bool p0, bool p1 = false, bool p2 = false, bool p3 = false) {
        RawInputFrame f = RawInputIdle();
        f.padConnected[0] = p0;
        f.padConnected[1] = p1;
        f.padConnected[2] = p2;
        f.padConnected[3] = p3;
        return f;
    }
};

TEST_F(PadInputTest, TheStickPointsAlongItsLargerAxisOutsideTheDeadZone) {
    // Screen directions: y grows downwards. Angles in degrees from +x.
    struct Case {
        float deg, mag;
        int dir;
    } cases[] = {
        {0, 1, RIGHT},    {30, 1, RIGHT}, {44, 1, RIGHT}, {46, 1, DOWN},  {90, 1, DOWN},
        {136, 1, LEFT},            {180, 1, LEFT}, {224, 1, LEFT}, {226, 1, UP},
        {270, 1, UP},     {314, 1, UP},              {316, 1, RIGHT}, {359, 1, RIGHT},
        {0, 0.34f, 0},    {90, 0.30f, 0},            {200, 0.2f, 0}, {0, 0.36f, RIGHT}, {270, 0.5f, UP},
        {45, 0.3f, 0},  // a diagonal inside the dead zone on both axes
    };
    for (const Case& c : cases) {
        float r = c.deg * 3.14159265f / 180.0f;
        EXPECT_EQ(RawStickDirection(c.mag * cosf(r), c.mag * sinf(r)), c.dir) << c.deg << " deg at " << c.mag;
    }
    // An exact diagonal always goes to the vertical axis: no jitter between two directions.
    EXPECT_EQ(RawStickDirection(0.7f, 0.7f), DOWN);
    EXPECT_EQ(RawStickDirection(-0.7f, -0.7f), UP);
    EXPECT_EQ(RawStickDirection(NAN, 0.0f), 0);
    EXPECT_EQ(RawStickDirection(0.0f, NAN), 0);
}

TEST_F(PadInputTest, TheFirstPadThatSendsInputPlaysUntilItIsUnplugged) {
    RawInputSet(Pads(true, false, true));
    EXPECT_EQ(RawPadActive(), -1) << "plugged in but silent";

    RawInputFrame f = Pads(true, false, true);
    f.padDown[2][A] = true;
    RawInputSet(f);
    EXPECT_EQ(RawPadActive(), 2);
    EXPECT_TRUE(RawPadPressed(A));
    EXPECT_TRUE(RawLastInputPad());

    // Pad 0 joins in: pad 2 still plays, and pad 0's buttons are not its own.
    f = Pads(true, false, true);
    f.padDown[0][B] = true;
    f.padDown[2][A] = true;
    RawInputSet(f);
    EXPECT_EQ(RawPadActive(), 2);
    EXPECT_FALSE(RawPadPressed(B));
    EXPECT_FALSE(RawPadDown(B));
    EXPECT_TRUE(RawPadDown(A));
    EXPECT_FALSE(RawPadPressed(A)) << "held, not pressed again";

    // Pad 2 is unplugged: lost on that frame only, then no pad plays.
    RawInputSet(Pads(true));
    EXPECT_TRUE(RawPadActiveLost());
    EXPECT_EQ(RawPadActive(), -1);
    EXPECT_FALSE(RawPadDown(A));
    RawInputSet(Pads(true));
    EXPECT_FALSE(RawPadActiveLost());

    // The next pad to send input takes over; a stick counts as input.
    f = Pads(true);
    f.padAxis[0][GAMEPAD_AXIS_LEFT_X] = -0.9f;
    RawInputSet(f);
    EXPECT_EQ(RawPadActive(), 0);
    EXPECT_EQ(RawInputCurrent().padStick, LEFT);
    EXPECT_TRUE(RawInputCurrent().padStickPressed);
    RawInputSet(f);
    EXPECT_EQ(RawInputCurrent().padStick, LEFT);
    EXPECT_FALSE(RawInputCurrent().padStickPressed) << "held the same way";

    // Plugged back in, pad 2 waits: pad 0 keeps playing.
    f = Pads(true, false, true);
    f.padDown[2][A] = true;
    RawInputSet(f);
    EXPECT_EQ(RawPadActive(), 0);
}

TEST_F(PadInputTest, ButtonsOutsideTheRangeAreNeverDownAndAnUnpluggedSlotIsIgnored) {
    RawInputFrame f = Pads(false);
    f.padDown[0][A] = true;  // stale state of a pad that is not there
    RawInputSet(f);
    EXPECT_EQ(RawPadActive(), -1);
    f = Pads(true);
    f.padDown[0][A] = true;
    RawInputSet(f);
    for (int b : {-1, 0, RAW_PAD_BUTTONS, 1000}) {
        EXPECT_FALSE(RawPadDown(b)) << b;
        EXPECT_FALSE(RawPadPressed(b)) << b;
    }
}

TEST_F(PadInputTest, TheLastInputIsThePadsUntilAKeyTheMouseOrTheWheelMoves) {
    RawInputFrame f = Pads(true);
    f.padDown[0][A] = true;
    RawInputSet(f);
    EXPECT_TRUE(RawLastInputPad());
    RawInputSet(Pads(true));
    EXPECT_TRUE(RawLastInputPad()) << "idle frames keep it";

    RawInputFrame key = Pads(true);
    key.keyPressed[KEY_W] = key.keyDown[KEY_W] = true;
    RawInputSet(key);
    EXPECT_FALSE(RawLastInputPad());

    f = Pads(true);
    f.padDown[0][B] = true;
    RawInputSet(f);
    EXPECT_TRUE(RawLastInputPad());
    RawInputFrame moved = Pads(true);
    moved.padDown[0][B] = true;  // still held: no new pad input
    moved.mouse = {300, 200};
    RawInputSet(moved);
    EXPECT_FALSE(RawLastInputPad()) << "the mouse moved";

    f = Pads(true);
    f.mouse = {300, 200};
    f.padAxis[0][GAMEPAD_AXIS_LEFT_Y] = 1.0f;
    RawInputSet(f);
    EXPECT_TRUE(RawLastInputPad());
    RawInputFrame wheel = f;
    wheel.wheel = 1.0f;
    RawInputSet(wheel);
    EXPECT_TRUE(RawLastInputPad()) << "the stick still held counts on the same frame";
    wheel.padAxis[0][GAMEPAD_AXIS_LEFT_Y] = 0.0f;
    RawInputSet(wheel);
    EXPECT_FALSE(RawLastInputPad());
}

TEST_F(PadInputTest, AQueuedClickLandsOnTheNextFrameOnlyAndKeepsTheLastInput) {
    RawInputFrame f = Pads(true);
    f.mouse = {10, 10};
    f.padDown[0][A] = true;
    RawInputSet(f);
    RawInputQueueClick({400, 300});
    RawInputFrame next = Pads(true);
    next.mouse = {10, 10};
    RawInputSet(next);
    EXPECT_TRUE(RawMousePressed(MOUSE_BUTTON_LEFT));
    EXPECT_FLOAT_EQ(RawMousePos().x, 400);
    EXPECT_FLOAT_EQ(RawMousePos().y, 300);
    EXPECT_TRUE(RawLastInputPad()) << "a focus click is not the mouse's";
    RawInputSet(next);
    EXPECT_FALSE(RawMousePressed(MOUSE_BUTTON_LEFT));
    EXPECT_FLOAT_EQ(RawMousePos().x, 10);
    EXPECT_TRUE(RawLastInputPad()) << "the real mouse never moved";
}

}  // namespace
