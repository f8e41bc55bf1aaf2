// The gate's play animation: the door curves at their key times and the whole
// run start through the frame loop, plus clicks and keys that open the pages.
#include <gtest/gtest.h>
#include <raylib.h>

#include "core/settings.h"
#include "core/world.h"
#include "game/game.h"
#include "support/script.h"
#include "ui/menu.h"

namespace {

// Resetting both before and after each test keeps globals such as menuEnter, gs, menuSub and
// skip_play_anim from carrying over between tests.
class MenuPlayTest : public ::testing::Test {
protected:
    void SetUp() override { GameResetForTests(); }
    void TearDown() override { GameResetForTests(); }
};

TEST_F(MenuPlayTest, EasingIsClampedToTheUnitRange) {
    EXPECT_FLOAT_EQ(EaseOutQuart(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(EaseOutQuart(0.5f), 0.9375f);
    EXPECT_FLOAT_EQ(EaseOutQuart(2.0f), 1.0f);
    EXPECT_FLOAT_EQ(EaseInQuad(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(EaseInQuad(0.5f), 0.25f);
    EXPECT_FLOAT_EQ(EaseInQuad(3.0f), 1.0f);
}

TEST_F(MenuPlayTest, DoorCurvesAtTheirKeyTimes) {
    const float rightAt074 = EaseOutQuart((0.74f - 0.20f) / 0.62f);
    struct Case {
        float t;  // seconds into the animation, -1 idle
        float open, left, right, rush, overlay;
    } cases[] = {
        {-1.0f, 0, 0, 0, 0, 0},                                 // idle
        {0.10f, 0, 0, 0, 0, 0},                                 // the shake only
        {0.12f, 0, 0, 0, 0, 0},                                 // doors start to move
        {0.20f, EaseOutQuart(0.08f / 0.62f), EaseOutQuart(0.08f / 0.62f), 0, 0, 0},  // right leaf starts
        {0.43f, 0.9375f, 0.9375f, EaseOutQuart(0.23f / 0.62f), 0, 0},
        {0.56f, EaseOutQuart(0.44f / 0.62f), EaseOutQuart(0.44f / 0.62f), EaseOutQuart(0.36f / 0.62f), 0, 0},
        {0.71f, EaseOutQuart(0.59f / 0.62f), EaseOutQuart(0.59f / 0.62f), EaseOutQuart(0.51f / 0.62f), 0.445f, 0},
        {0.74f, 1, 1, rightAt074, 0.22f * 0.36f + 0.78f * 0.6f, 0},  // left leaf fully open
        {0.80f, 1, 1, EaseOutQuart(0.6f / 0.62f), 0.22f * 0.64f + 0.78f * 0.8f, 0},  // fade starts
        {0.86f, 1, 1, 1, 1, 0.09f},                                                   // rush complete
        {0.90f, 1, 1, 1, 1, 0.25f},
        {1.00f, 1, 1, 1, 1, 1},                                                       // black
        {1.20f, 1, 1, 1, 1, 1},
        {1.60f, 0, 0, 0, 1, 1},  // past 1.55 s the doors read closed
    };
    // Setting menuEnter directly places every curve at that time without stepping frames.
    for (const Case& c : cases) {
        menuEnter = c.t;
        SCOPED_TRACE(::testing::Message() << "t = " << c.t);
        EXPECT_NEAR(DoorOpenK(), c.open, 1e-4);
        EXPECT_NEAR(DoorOpenKSide(-1), c.left, 1e-4);
        EXPECT_NEAR(DoorOpenKSide(1), c.right, 1e-4);
        EXPECT_NEAR(DoorRushK(), c.rush, 1e-4);
        EXPECT_NEAR(DoorOverlayK(), c.overlay, 1e-4);
    }
}

// Each step is 0.05 s, and menuEnter reads 0 on the pressing frame. The second Enter at 0.5 s
// neither restarts the timer nor adds time. The woosh sound first plays between 0.45 and 0.55 s.
TEST_F(MenuPlayTest, EnterOpensTheGateAndTheRunStartsAfter122Seconds) {
    StepGame(ScriptFrame{}.Press(KEY_ENTER), 0.05f);
    ASSERT_TRUE(MenuPlayBusy());
    EXPECT_FLOAT_EQ(menuEnter, 0.0f);
    IdleGame(9, 0.05f);  // 0.45 s
    EXPECT_FALSE(menuWooshSfxPlayed);
    StepGame(ScriptFrame{}.Press(KEY_ENTER), 0.05f);  // activating again changes nothing
    EXPECT_NEAR(menuEnter, 0.5f, 1e-4);
    IdleGame(1, 0.05f);  // 0.55 s
    EXPECT_TRUE(menuWooshSfxPlayed);
    EXPECT_GT(DoorOpenK(), 0.9f);

    // The click frame brings the timer to 0.60 s, so twelve more idle frames reach 1.2 s. The run
    // starts between 1.20 and 1.25 s, and the timer goes back to -1.
    StepGame(ScriptFrame{}.Click(1100, 200), 0.05f);  // clicks wait too
    EXPECT_EQ(menuSub, PAGE_HOME);
    IdleGame(12, 0.05f);  // 1.2 s
    EXPECT_EQ(gs, GS_MENU);
    EXPECT_NEAR(DoorOverlayK(), 1.0f, 1e-4);
    IdleGame(1, 0.05f);  // 1.25 s: the run has started
    EXPECT_EQ(gs, GS_PLAY);
    EXPECT_EQ(roundn, 1);
    EXPECT_FALSE(MenuPlayBusy());
    EXPECT_FLOAT_EQ(menuEnter, -1.0f);
    EXPECT_FALSE(MenuPlayShouldStart());  // consumed exactly once
}

// Tab turns navigation on at the gate, and Right moves the focus to the achievements target, so
// Enter opens that page rather than the animation.
TEST_F(MenuPlayTest, WithNavigationOnEnterActivatesTheFocusedTarget) {
    StepGame(ScriptFrame{}.Press(KEY_TAB));
    StepGame(ScriptFrame{}.Press(KEY_RIGHT));  // gate -> achievements
    StepGame(ScriptFrame{}.Press(KEY_ENTER));
    EXPECT_EQ(menuSub, PAGE_ACHIEVEMENTS);
    EXPECT_FALSE(MenuPlayBusy());
    EXPECT_TRUE(MenuNavIsOn());

    StepGame(ScriptFrame{}.Press(KEY_ENTER));  // the page's back button has the focus
    EXPECT_EQ(menuSub, PAGE_HOME);

    menuNavFocus = MT_CHALLENGES;
    StepGame(ScriptFrame{}.Press(KEY_ENTER));
    EXPECT_EQ(menuSub, PAGE_CHALLENGES);
    EXPECT_TRUE(MenuNavIsOn());  // the challenges page keeps the focus on, as every page does
    // Returning home and leaving navigation makes the next Tab start on the gate again.
    menuSub = PAGE_HOME;
    MenuNavExit();

    StepGame(ScriptFrame{}.Press(KEY_TAB));
    EXPECT_EQ(menuNavFocus, MT_PLAY);
    StepGame(ScriptFrame{}.Press(KEY_KP_ENTER));
    EXPECT_TRUE(MenuPlayBusy());
    // The idle frames are enough for the gate animation to finish and the run to start.
    IdleGame(80);
    EXPECT_EQ(gs, GS_PLAY);
    EXPECT_FALSE(MenuNavIsOn());  // a started run leaves navigation
}

// With the animation skipped, the run starts on the pressing frame, and the timer and woosh flag
// never change.
TEST_F(MenuPlayTest, SkippedAnimationStartsInTheSameFrame) {
    skip_play_anim = true;
    StepGame(ScriptFrame{}.Press(KEY_ENTER));
    EXPECT_EQ(gs, GS_PLAY);
    EXPECT_FLOAT_EQ(menuEnter, -1.0f);
    EXPECT_FALSE(menuWooshSfxPlayed);
}

// The size is set before GetMainMenuRects so the rectangles match the click frame at both sizes.
// Clicking the gate only starts the animation; every other target opens the page MenuTargetPage
// names.
TEST_F(MenuPlayTest, ClickingEachTargetOpensItsPageOrTheGate) {
    const int sizes[2][2] = {{1280, 720}, {640, 360}};
    for (const auto& size : sizes) {
        for (int target = 0; target < MT_COUNT; target++) {
            GameResetForTests();
            RawInputSet(ScriptFrame{}.Size(size[0], size[1]).f);
            MainMenuRects r;
            GetMainMenuRects(&r);
            Rectangle b = r.r[target];
            StepGame(ScriptFrame{}.Size(size[0], size[1]).Click(b.x + b.width / 2, b.y + b.height / 2));
            SCOPED_TRACE(::testing::Message() << size[0] << "x" << size[1] << " target " << target);
            if (target == MT_PLAY) {
                EXPECT_EQ(menuSub, PAGE_HOME);
                EXPECT_TRUE(MenuPlayBusy());
            } else {
                EXPECT_EQ(menuSub, MenuTargetPage(target));
                EXPECT_FALSE(MenuPlayBusy());
            }
        }
    }
}

// Against the 1280x720 rectangles, each point falls in a gap. (390,400) lies between the left
// cards ending at x 372 and the gate at 410, and (640,60) lies between the icon row ending at y 92
// and the gate's top at 104. (890,300) lies between the gate ending at x 870 and the right cards
// at 908. (1275,715) lies past the right cards' edges at 1266 and 705.
TEST_F(MenuPlayTest, ClicksBetweenTheTargetsDoNothing) {
    const Vector2 gaps[] = {{390, 400}, {640, 60}, {890, 300}, {1275, 715}};
    for (Vector2 p : gaps) {
        StepGame(ScriptFrame{}.Click(p.x, p.y));
        EXPECT_EQ(menuSub, PAGE_HOME) << p.x << "," << p.y;
        EXPECT_FALSE(MenuPlayBusy());
    }
}

}  // namespace
