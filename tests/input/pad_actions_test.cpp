// Actions from a gamepad and from keys added to the binding table: every
// default pad row, the stick's movement and menu steps, the pad table's
// editing rules, and the prompts that follow the device last used.
#include <gtest/gtest.h>
#include <raylib.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/raw_input.h"
#include "core/settings.h"
#include "input/actions.h"
#include "support/script.h"

namespace {

class PadActionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetKeybindsToDefault();
        RawInputReset();
    }
    void TearDown() override {
        RawInputReset();
        ResetKeybindsToDefault();
        developer_mode = false;
    }

    // A frame of pad 0 holding a button (0 for none) and its stick at (x, y).
    static RawInputFrame Pad(int button = 0, float x = 0.0f, float y = 0.0f) {
        RawInputFrame f = RawInputIdle();
        f.padConnected[0] = true;
        if (button > 0) f.padDown[0][button] = true;
        f.padAxis[0][GAMEPAD_AXIS_LEFT_X] = x;
        f.padAxis[0][GAMEPAD_AXIS_LEFT_Y] = y;
        return f;
    }
    // Releases everything, then presses a button.
    static void PressButton(int button) {
        RawInputSet(Pad());
        RawInputSet(Pad(button));
    }
};

TEST_F(PadActionsTest, EveryDefaultPadRowActsOnItsButton) {
    struct Case {
        int button;
        std::vector<int> actions;  // the actions pressed, every other action not
    } cases[] = {
        {GAMEPAD_BUTTON_RIGHT_FACE_LEFT, {ACT_USE_ITEM_1}},
        {GAMEPAD_BUTTON_RIGHT_FACE_UP, {ACT_USE_ITEM_1 + 1}},
        {GAMEPAD_BUTTON_LEFT_TRIGGER_1, {ACT_USE_ITEM_1 + 2}},
        {GAMEPAD_BUTTON_LEFT_TRIGGER_2, {ACT_USE_ITEM_1 + 3}},
        {GAMEPAD_BUTTON_RIGHT_TRIGGER_2, {ACT_USE_ITEM_1 + 4}},
        {GAMEPAD_BUTTON_RIGHT_FACE_DOWN, {ACT_USE_SELECTED, ACT_NEXT_ROUND}},
        {GAMEPAD_BUTTON_MIDDLE_RIGHT, {ACT_PAUSE}},
        {GAMEPAD_BUTTON_RIGHT_TRIGGER_1, {ACT_MENU_NEXT}},
        {GAMEPAD_BUTTON_RIGHT_FACE_RIGHT, {ACT_BACK_TO_MENU}},
        {GAMEPAD_BUTTON_LEFT_FACE_LEFT, {ACT_MENU_LEFT}},
        {GAMEPAD_BUTTON_LEFT_FACE_RIGHT, {ACT_MENU_RIGHT}},
        {GAMEPAD_BUTTON_LEFT_FACE_UP, {ACT_MENU_UP}},
        {GAMEPAD_BUTTON_LEFT_FACE_DOWN, {ACT_MENU_DOWN}},
        {GAMEPAD_BUTTON_MIDDLE, {}},
    };
    for (const Case& c : cases) {
        PressButton(c.button);
        for (int a = -1; a <= ACTION_COUNT; a++) {
            bool want = std::find(c.actions.begin(), c.actions.end(), a) != c.actions.end();
            EXPECT_EQ(ActionPressed(a), want) << "button " << c.button << " action " << a;
        }
        RawInputSet(Pad(c.button));  // held: pressed once only
        for (int a = 0; a < ACTION_COUNT; a++) EXPECT_FALSE(ActionPressed(a)) << c.button << " held, action " << a;
    }
    PressButton(GAMEPAD_BUTTON_RIGHT_TRIGGER_1);
    EXPECT_TRUE(PadRowPressed(PAD_ACT_NEXT_ITEM));
    EXPECT_FALSE(PadRowPressed(PAD_BIND_ROWS));
    EXPECT_FALSE(PadRowPressed(-1));
}

TEST_F(PadActionsTest, TheDpadAndTheStickWalkOneWayAtATime) {
    const int dpad[4] = {GAMEPAD_BUTTON_LEFT_FACE_UP, GAMEPAD_BUTTON_LEFT_FACE_DOWN, GAMEPAD_BUTTON_LEFT_FACE_LEFT,
                         GAMEPAD_BUTTON_LEFT_FACE_RIGHT};
    for (int d = 0; d < 4; d++) {
        RawInputSet(Pad(dpad[d]));
        for (int a = ACT_MOVE_UP; a <= ACT_MOVE_RIGHT; a++) EXPECT_EQ(ActionDown(a), a == d) << d << "/" << a;
        EXPECT_FALSE(ActionPressed(ACT_MOVE_UP + d)) << "movement is held, never pressed";
    }
    // Around the circle: exactly one direction outside the dead zone, none inside.
    for (int deg = 0; deg < 360; deg += 5) {
        float r = deg * 3.14159265f / 180.0f;
        RawInputSet(Pad(0, cosf(r), sinf(r)));
        int held = 0;
        for (int a = ACT_MOVE_UP; a <= ACT_MOVE_RIGHT; a++) held += ActionDown(a) ? 1 : 0;
        EXPECT_EQ(held, 1) << deg;
        RawInputSet(Pad(0, 0.3f * cosf(r), 0.3f * sinf(r)));
        for (int a = ACT_MOVE_UP; a <= ACT_MOVE_RIGHT; a++) EXPECT_FALSE(ActionDown(a)) << deg << " in the dead zone";
    }
    RawInputSet(Pad(0, 0.2f, -0.9f));
    EXPECT_TRUE(ActionDown(ACT_MOVE_UP));
    // The stick walks in developer mode too (only the arrow keys jump rounds there).
    developer_mode = true;
    RawInputSet(Pad(0, -0.9f, 0.1f));
    EXPECT_TRUE(ActionDown(ACT_MOVE_LEFT));
}

TEST_F(PadActionsTest, TheStickStepsTheMenusOncePerPush) {
    RawInputSet(Pad());
    RawInputSet(Pad(0, 0.0f, 0.8f));
    EXPECT_TRUE(ActionPressed(ACT_MENU_DOWN));
    RawInputSet(Pad(0, 0.0f, 0.9f));
    EXPECT_FALSE(ActionPressed(ACT_MENU_DOWN)) << "still pushed";
    RawInputSet(Pad(0, 0.9f, 0.2f));  // swung over to the right
    EXPECT_TRUE(ActionPressed(ACT_MENU_RIGHT));
    EXPECT_FALSE(ActionPressed(ACT_MENU_DOWN));
    RawInputSet(Pad());
    RawInputSet(Pad(0, -0.6f, 0.0f));
    EXPECT_TRUE(ActionPressed(ACT_MENU_LEFT));
}

TEST_F(PadActionsTest, KeysAddedToARowActBesideTheFixedKeys) {
    ASSERT_TRUE(AddKeybind(ACT_PAUSE, KEY_P));
    ASSERT_TRUE(AddKeybind(ACT_MOVE_UP, KEY_I));
    ASSERT_TRUE(ReplaceKeybind(ACT_USE_SELECTED, 1, -3));  // the middle button in place of the right one
    RawInputSet(ScriptFrame{}.Press(KEY_P).f);
    EXPECT_TRUE(ActionPressed(ACT_PAUSE));
    RawInputSet(ScriptFrame{}.Press(KEY_ESCAPE).f);
    EXPECT_TRUE(ActionPressed(ACT_PAUSE)) << "the fixed key stays";
    RawInputSet(ScriptFrame{}.Hold(KEY_I).f);
    EXPECT_TRUE(ActionDown(ACT_MOVE_UP));
    RawInputSet(ScriptFrame{}.Click(4, 4, MOUSE_BUTTON_MIDDLE).f);
    EXPECT_TRUE(ActionPressed(ACT_USE_SELECTED));
    // An arrow key bound to a movement does not walk in developer mode.
    developer_mode = true;
    RawInputSet(ScriptFrame{}.Hold(KEY_UP).f);
    EXPECT_FALSE(ActionDown(ACT_MOVE_UP));
}

TEST_F(PadActionsTest, PadRowsRefuseConflictsWithinAContextAndStayPacked) {
    const int A = GAMEPAD_BUTTON_RIGHT_FACE_DOWN, Y = GAMEPAD_BUTTON_RIGHT_FACE_UP, SEL = GAMEPAD_BUTTON_MIDDLE_LEFT;
    // A uses the selected item in play, so no other play action may take it...
    EXPECT_EQ(FindPadConflict(A, ACT_PAUSE, 1), ACT_USE_SELECTED);
    EXPECT_FALSE(SetPadBind(ACT_PAUSE, 1, A));
    // ...but the menus share no context with it, and a row's own slot is no conflict.
    EXPECT_EQ(FindPadConflict(A, ACT_MENU_NEXT, 1), -1);
    EXPECT_EQ(FindPadConflict(A, ACT_NEXT_ROUND, 0), -1);
    EXPECT_EQ(FindPadConflict(A, ACT_NEXT_ROUND, 1), ACT_NEXT_ROUND) << "twice in one row";
    EXPECT_EQ(FindPadConflict(Y, PAD_ACT_NEXT_ITEM, 0), ACT_USE_ITEM_1 + 1) << "NEXT ITEM plays";
    EXPECT_TRUE(SetPadBind(ACT_PAUSE, 1, SEL));
    EXPECT_EQ(padbinds[ACT_PAUSE][1], SEL);
    EXPECT_TRUE(SetPadBind(ACT_PAUSE, 1, SEL)) << "the same button again changes nothing";
    // FULLSCREEN has no button: a second slot fills the first.
    EXPECT_TRUE(SetPadBind(ACT_FULLSCREEN, 1, GAMEPAD_BUTTON_MIDDLE));
    EXPECT_EQ(padbinds[ACT_FULLSCREEN][0], GAMEPAD_BUTTON_MIDDLE);
    EXPECT_EQ(padbinds[ACT_FULLSCREEN][1], 0);
    for (int bad : {0, -1, 18, 99}) EXPECT_FALSE(SetPadBind(ACT_PAUSE, 0, bad)) << bad;
    EXPECT_FALSE(SetPadBind(PAD_BIND_ROWS, 0, SEL));
    EXPECT_FALSE(SetPadBind(ACT_PAUSE, 2, SEL));

    EXPECT_TRUE(ClearPadBind(ACT_PAUSE, 0));
    EXPECT_EQ(padbinds[ACT_PAUSE][0], SEL);
    EXPECT_EQ(padbinds[ACT_PAUSE][1], 0);
    EXPECT_TRUE(ClearPadBind(ACT_PAUSE, 0));
    EXPECT_FALSE(ClearPadBind(ACT_PAUSE, 0)) << "empty already";

    padbinds[ACT_PAUSE][0] = 0;
    padbinds[ACT_PAUSE][1] = 7;
    padbinds[ACT_MENU_UP][0] = 40;
    padbinds[ACT_MENU_UP][1] = 1;
    padbinds[ACT_BACK_TO_MENU][0] = 6;
    padbinds[ACT_BACK_TO_MENU][1] = 6;
    SanitizePadBinds();
    EXPECT_EQ(padbinds[ACT_PAUSE][0], 7);
    EXPECT_EQ(padbinds[ACT_PAUSE][1], 0);
    EXPECT_EQ(padbinds[ACT_MENU_UP][0], 1);
    EXPECT_EQ(padbinds[ACT_BACK_TO_MENU][1], 0);

    ResetKeybindsToDefault();
    for (int r = 0; r < PAD_BIND_ROWS; r++)
        for (int s = 0; s < PAD_BIND_SLOTS; s++) EXPECT_EQ(padbinds[r][s], DefaultPadBind(r, s));
    // The defaults hold no conflict.
    for (int r = 0; r < PAD_BIND_ROWS; r++)
        for (int s = 0; s < PAD_BIND_SLOTS; s++)
            if (padbinds[r][s]) {
                EXPECT_EQ(FindPadConflict(padbinds[r][s], r, s), -1) << r << "/" << s;
            }
}

TEST_F(PadActionsTest, PromptsFollowTheDeviceLastUsed) {
    char text[128];
    FormatActionPrompt(ACT_PAUSE, text, sizeof text);
    EXPECT_STREQ(text, "ESC");
    PressButton(GAMEPAD_BUTTON_RIGHT_FACE_DOWN);
    FormatActionPrompt(ACT_PAUSE, text, sizeof text);
    EXPECT_STREQ(text, "START");
    FormatActionPrompt(ACT_NEXT_ROUND, text, sizeof text);
    EXPECT_STREQ(text, "A");
    FormatActionPrompt(ACT_FULLSCREEN, text, sizeof text);
    EXPECT_STREQ(text, "F11") << "no button: the key label";
    FormatPadHudHint(text, sizeof text);
    EXPECT_STREQ(text, "STICK:Move   X/Y/LB/LT/RT:Items   RB:Next   A:Use   START:Pause");
    RawInputSet(ScriptFrame{}.Press(KEY_W).f);
    FormatActionPrompt(ACT_PAUSE, text, sizeof text);
    EXPECT_STREQ(text, "ESC");

    FormatPadButtonName(0, text, sizeof text);
    EXPECT_STREQ(text, "?");
    FormatPadButtonName(18, text, sizeof text);
    EXPECT_STREQ(text, "?");
    FormatPadButtonName(GAMEPAD_BUTTON_LEFT_FACE_UP, text, 3);
    EXPECT_STREQ(text, "D-");
    FormatPadRowHint(ACT_FULLSCREEN, text, sizeof text, "-");
    EXPECT_STREQ(text, "-");
}

// After touch input the prompts name the on-screen controller's buttons; an
// action it has no button for keeps its key; a key or a pad takes over again.
TEST_F(PadActionsTest, TouchPromptsNameTheOnScreenButtons) {
    struct Case {
        int action;
        const char* touch;  // after a tap
        const char* keys;   // after a key press
    } cases[] = {
        {ACT_MOVE_UP, "PAD UP", "W / UP"},     {ACT_MOVE_RIGHT, "PAD RIGHT", "D / RIGHT"},
        {ACT_USE_ITEM_1, "ITEM", "1"},         {ACT_USE_ITEM_1 + 1, "NEXT", "2"},
        {ACT_USE_ITEM_1 + 2, "3", "3"},        {ACT_USE_SELECTED, "SPACE / RMB", "SPACE / RMB"},
        {ACT_PAUSE, "PAUSE", "ESC"},           {ACT_NEXT_ROUND, "OK", "ENTER"},
        {ACT_BACK_TO_MENU, "PAUSE", "Q"},      {ACT_FULLSCREEN, "F11", "F11"},
        {ACT_MENU_RIGHT, "RIGHT", "RIGHT"},
    };
    char text[128];
    for (int round = 0; round < 2; round++) {
        RawInputFrame tap = RawInputIdle();
        RawInputMergeTouch(&tap, 1, {200, 300});
        RawInputSet(tap);
        for (const Case& c : cases) {
            FormatActionPrompt(c.action, text, sizeof text);
            EXPECT_STREQ(text, c.touch) << TutorialActionLabel(c.action);
        }
        FormatTouchHudHint(text, sizeof text);
        EXPECT_STREQ(text, "PAD:Move   ITEM/NEXT:Use   PAUSE:Pause");
        // A key press, then a pad button: the keys' labels, then the pad's.
        RawInputSet(RawInputIdle());
        RawInputSet(ScriptFrame{}.Press(KEY_W).Mouse(200, 300).f);
        for (const Case& c : cases) {
            FormatActionPrompt(c.action, text, sizeof text);
            EXPECT_STREQ(text, c.keys) << TutorialActionLabel(c.action);
        }
        PressButton(GAMEPAD_BUTTON_RIGHT_FACE_DOWN);
        FormatActionPrompt(ACT_NEXT_ROUND, text, sizeof text);
        EXPECT_STREQ(text, "A");
    }
    EXPECT_EQ(TouchButtonName(-1), nullptr);
    EXPECT_EQ(TouchButtonName(ACTION_COUNT), nullptr);
}

}  // namespace
