// The focus on a screen's control list, driven through scripted frames: a
// screen of test controls is drawn every frame (a 3 x 3 grid of buttons, a
// slider and the page frame's back button) while the real menu update runs.
// Tab follows the drawing order, the arrows, the d-pad and the stick move to
// the nearest control that way, Enter or the pad's A clicks the focused
// control's centre on the next frame, the back button and B close the page.
#include <gtest/gtest.h>
#include <raylib.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "core/raw_input.h"
#include "core/world.h"
#include "game/game.h"
#include "support/script.h"
#include "ui/menu.h"
#include "ui/page_controls.h"

namespace {

constexpr int A = GAMEPAD_BUTTON_RIGHT_FACE_DOWN, B = GAMEPAD_BUTTON_RIGHT_FACE_RIGHT;
constexpr int DPAD_RIGHT = GAMEPAD_BUTTON_LEFT_FACE_RIGHT, DPAD_DOWN = GAMEPAD_BUTTON_LEFT_FACE_DOWN;

class FocusNavTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameResetForTests();
        PageControlsReset();
        menuSub = PAGE_STATS;  // a page that counts only its back button
        hits.clear();
        Draw();
    }
    void TearDown() override {
        PageControlsReset();
        GameResetForTests();
    }

    static Rectangle Cell(int r, int c) { return {300.0f + 220.0f * c, 150.0f + 120.0f * r, 160.0f, 60.0f}; }
    static Rectangle Slider() { return {300.0f, 520.0f, 600.0f, 20.0f}; }

    // The test screen as a page draws it: the back button first, then the grid
    // row by row, then the slider. Clicks taken are collected by name.
    void Draw(bool extra = false) {
        PageControlsBeginFrame();
        if (extra) PageControlAdd({40, 40, 20, 20}, "new");
        if (PageControlClicked(PageBackButtonRect(1280, 720), "back", true)) hits += "back ";
        for (int r = 0; r < 3; r++)
            for (int c = 0; c < 3; c++) {
                char name[16];
                std::snprintf(name, sizeof name, "cell:%d:%d", r, c);
                if (PageControlClicked(Cell(r, c), name, true)) hits += std::string(name) + " ";
            }
        if (PageControlClicked(Slider(), "slider", true, CONTROL_SLIDER)) hits += "slider ";
        nudge += PageSliderNudge(Slider());
    }
    // One frame of the loop: the update with this input, then the drawing.
    void Frame(const ScriptFrame& f = ScriptFrame{}) {
        StepGame(f);
        if (menuSub == PAGE_STATS) Draw();
    }
    // A frame of pad 0 holding a button (0 none) with its stick at (x, y).
    static ScriptFrame Pad(int button = 0, float x = 0.0f, float y = 0.0f) {
        ScriptFrame s;
        s.f.padConnected[0] = true;
        if (button) s.f.padDown[0][button] = true;
        s.f.padAxis[0][GAMEPAD_AXIS_LEFT_X] = x;
        s.f.padAxis[0][GAMEPAD_AXIS_LEFT_Y] = y;
        return s;
    }
    // Presses a pad button after a frame with it released.
    void PadPress(int button) {
        Frame(Pad());
        Frame(Pad(button));
    }
    static std::string Focused() {
        const PageControl* c = FocusedControl();
        return c ? c->name : "";
    }

    std::string hits;
    int nudge = 0;
};

TEST_F(FocusNavTest, TabWalksTheDrawingOrderBothWaysAndWraps) {
    EXPECT_EQ(FocusedControl(), nullptr);
    Frame(ScriptFrame{}.Press(KEY_TAB));
    ASSERT_TRUE(MenuNavIsOn());
    EXPECT_TRUE(MenuNavGeneric());
    EXPECT_EQ(Focused(), "back");
    EXPECT_TRUE(PageFocused(0)) << "the frame's back button draws its own ring";
    const char* order[] = {"cell:0:0", "cell:0:1", "cell:0:2", "cell:1:0", "cell:1:1", "cell:1:2",
                           "cell:2:0", "cell:2:1", "cell:2:2", "slider",   "back"};
    for (const char* name : order) {
        Frame(ScriptFrame{}.Press(KEY_TAB));
        EXPECT_EQ(Focused(), name);
        EXPECT_EQ(PageFocused(0), std::strcmp(name, "back") == 0);
        EXPECT_FALSE(PageFocused(1)) << "pages' own entries are retired on the list";
    }
    Frame(ScriptFrame{}.Press(KEY_TAB).Hold(KEY_LEFT_SHIFT));
    EXPECT_EQ(Focused(), "slider");
    EXPECT_EQ(hits, "") << "moving clicks nothing";
    EXPECT_EQ(menuSub, PAGE_STATS);
}

TEST_F(FocusNavTest, ArrowsMoveToTheNearestControlThatWay) {
    Frame(ScriptFrame{}.Press(KEY_TAB));
    struct Step {
        int key;
        const char* to;
    } steps[] = {
        {KEY_UP, "slider"},       // the wide slider is nearer than the grid's corner
        {KEY_UP, "cell:2:0"},     // three cells over the slider: the first drawn
        {KEY_UP, "cell:1:0"},     {KEY_RIGHT, "cell:1:1"}, {KEY_RIGHT, "cell:1:2"},
        {KEY_RIGHT, "cell:1:2"},  // nothing further right: the focus stays
        {KEY_DOWN, "cell:2:2"},   {KEY_DOWN, "slider"},    {KEY_UP, "cell:2:0"},
        {KEY_UP, "cell:1:0"},     {KEY_UP, "cell:0:0"},    {KEY_UP, "cell:0:0"},
        {KEY_DOWN, "cell:1:0"},   {KEY_LEFT, "back"},      // far, but the only control to the left
    };
    ASSERT_EQ(Focused(), "back");
    for (const Step& s : steps) {
        Frame(ScriptFrame{}.Press(s.key));
        EXPECT_EQ(Focused(), s.to) << "key " << s.key;
    }
    EXPECT_EQ(hits, "");
}

TEST_F(FocusNavTest, EnterClicksTheFocusedControlOnTheNextFrameAndBackCloses) {
    Frame(ScriptFrame{}.Press(KEY_TAB));
    for (int i = 0; i < 5; i++) Frame(ScriptFrame{}.Press(KEY_TAB));
    ASSERT_EQ(Focused(), "cell:1:1");
    Frame(ScriptFrame{}.Press(KEY_ENTER));
    EXPECT_EQ(hits, "") << "the click lands on the next frame";
    Frame();
    EXPECT_EQ(hits, "cell:1:1 ");
    Frame();
    EXPECT_EQ(hits, "cell:1:1 ") << "once";
    Frame(ScriptFrame{}.Press(KEY_KP_ENTER));
    Frame();
    EXPECT_EQ(hits, "cell:1:1 cell:1:1 ");
    EXPECT_EQ(Focused(), "cell:1:1") << "a click keeps the focus";

    // On the back button Enter closes the page.
    for (int i = 0; i < 6; i++) Frame(ScriptFrame{}.Press(KEY_TAB));
    ASSERT_EQ(Focused(), "back");
    Frame(ScriptFrame{}.Press(KEY_ENTER));
    EXPECT_EQ(menuSub, PAGE_HOME);
}

TEST_F(FocusNavTest, APadAloneSwitchesTheFocusOnMovesClicksAndGoesBack) {
    PadPress(DPAD_DOWN);
    ASSERT_TRUE(MenuNavIsOn()) << "a pad's direction switches navigation on";
    EXPECT_EQ(Focused(), "back");
    // The stick moves once per push, like the d-pad.
    Frame(Pad(0, 0.0f, -0.9f));
    EXPECT_EQ(Focused(), "slider");
    Frame(Pad(0, 0.0f, -0.95f));
    EXPECT_EQ(Focused(), "slider") << "still pushed";
    Frame(Pad());
    Frame(Pad(0, 0.1f, -0.9f));
    EXPECT_EQ(Focused(), "cell:2:0");
    Frame(Pad(0, 0.9f, 0.3f));  // swung round to the right: a new push
    EXPECT_EQ(Focused(), "cell:2:1");
    Frame(Pad());
    Frame(Pad(0, 0.2f, 0.2f));  // inside the dead zone
    EXPECT_EQ(Focused(), "cell:2:1");
    PadPress(DPAD_RIGHT);
    EXPECT_EQ(Focused(), "cell:2:2");
    PadPress(A);
    Frame(Pad());
    EXPECT_EQ(hits, "cell:2:2 ");
    PadPress(B);
    EXPECT_EQ(menuSub, PAGE_HOME) << "B goes back";
}

TEST_F(FocusNavTest, AFocusedSliderTakesLeftAndRight) {
    Frame(ScriptFrame{}.Press(KEY_TAB));
    Frame(ScriptFrame{}.Press(KEY_TAB).Hold(KEY_LEFT_SHIFT));
    ASSERT_EQ(Focused(), "slider");
    Frame(ScriptFrame{}.Press(KEY_RIGHT));
    EXPECT_EQ(nudge, 1);
    Frame();
    EXPECT_EQ(nudge, 1) << "one step per press";
    Frame(ScriptFrame{}.Press(KEY_LEFT));
    Frame(ScriptFrame{}.Press(KEY_LEFT));
    EXPECT_EQ(nudge, -1);
    EXPECT_EQ(Focused(), "slider");
    Frame(ScriptFrame{}.Press(KEY_ENTER));
    Frame();
    EXPECT_EQ(hits, "") << "Enter does not click a slider";
    Frame(ScriptFrame{}.Press(KEY_UP));
    EXPECT_EQ(Focused(), "cell:2:0");
    Frame(ScriptFrame{}.Press(KEY_RIGHT));
    EXPECT_EQ(nudge, -1) << "only a focused slider is nudged";
}

TEST_F(FocusNavTest, TheFocusFollowsItsControlByNameAndEscapeSwitchesItOff) {
    Frame(ScriptFrame{}.Press(KEY_TAB));
    Frame(ScriptFrame{}.Press(KEY_TAB));
    ASSERT_EQ(Focused(), "cell:0:0");
    // A control drawn before it shifts every index: the focus stays on its control.
    StepGame(ScriptFrame{});
    Draw(true);
    Frame(ScriptFrame{}.Press(KEY_RIGHT));
    EXPECT_EQ(Focused(), "cell:0:1");
    Frame(ScriptFrame{}.Press(KEY_ESCAPE));
    EXPECT_FALSE(MenuNavIsOn());
    EXPECT_EQ(menuSub, PAGE_STATS) << "Escape first leaves navigation";
}

TEST_F(FocusNavTest, TheNeighbourIsNoneWhereNothingLiesThatWay) {
    PageControlFrame f{};
    f.count = 3;
    f.controls[0].rect = {0, 0, 10, 10};
    f.controls[1].rect = {100, 0, 10, 10};
    f.controls[2].rect = {20, 200, 10, 10};
    EXPECT_EQ(FocusNeighbour(f, 0, 1), 1);
    EXPECT_EQ(FocusNeighbour(f, 0, 0), -1);
    EXPECT_EQ(FocusNeighbour(f, 0, 2), -1);
    EXPECT_EQ(FocusNeighbour(f, 0, 3), 2);
    EXPECT_EQ(FocusNeighbour(f, 1, 3), 2) << "the only one below, though far to the side";
    EXPECT_EQ(FocusNeighbour(f, 2, 2), 0) << "the smaller sideways gap wins";
    EXPECT_EQ(FocusNeighbour(f, -1, 1), -1);
    EXPECT_EQ(FocusNeighbour(f, 3, 1), -1);
    EXPECT_EQ(FocusNeighbour(f, 0, 4), -1);
}

}  // namespace
