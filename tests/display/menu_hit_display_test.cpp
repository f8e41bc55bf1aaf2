// The home screen and the page frame answer the mouse the same way in the
// drawing, in the keyboard hand-over and in the click: the target drawn as
// hovered is the one a click opens, and the back button drawn is the one that
// closes the page.
#include <gtest/gtest.h>
#include <raylib.h>

#include "core/raw_input.h"
#include "core/world.h"
#include "game/game.h"
#include "support/script.h"
#include "support/window_size.h"
#include "ui/menu.h"
#include "ui/pause.h"

namespace {

class MenuHitTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(IsWindowReady()) << "no X display: run under xvfb-run";
        ResizeTestWindow(1280, 720);  // the pages' canvas is the window itself
        GameResetForTests();
    }
    void TearDown() override {
        GameResetForTests();
        ResizeTestWindow(800, 600);
    }
};

// What a click at (x, y) on the home screen opens: a page, the gate (-2) or nothing (-1).
int ClickOpens(int w, int h, float x, float y) {
    GameResetForTests();
    StepGame(ScriptFrame{}.Size(w, h).Click(x, y));
    if (MenuPlayBusy() || MenuPlayShouldStart()) return -2;
    return menuSub == PAGE_HOME ? -1 : menuSub;
}

TEST_F(MenuHitTest, TheHoveredTargetIsTheOneAClickOpens) {
    const int sizes[][2] = {{1280, 720}, {800, 450}, {640, 360}, {400, 225}, {1280, 1000}};
    for (const auto& s : sizes) {
        int w = s[0], h = s[1];
        RawInputSet(ScriptFrame{}.Size(w, h).f);
        MainMenuRects rects;
        GetMainMenuRects(&rects);
        // Every target's centre, and a grid of points over the whole screen
        // (which also finds any place where two rectangles overlap).
        int tested = 0;
        for (int gy = 0; gy <= 24; gy++) {
            for (int gx = 0; gx <= 24; gx++) {
                float x = (w - 1) * gx / 24.0f, y = (h - 1) * gy / 24.0f;
                RawInputSet(ScriptFrame{}.Size(w, h).Mouse(x, y).f);
                int hovered = HomeTargetAt({x, y}, rects);
                int want = hovered < 0 ? -1 : (hovered == MT_PLAY ? -2 : MenuTargetPage(hovered));
                ASSERT_EQ(ClickOpens(w, h, x, y), want) << w << "x" << h << " at " << x << "," << y;
                tested += hovered >= 0;
            }
        }
        EXPECT_GT(tested, 0) << w << "x" << h;
        for (int t = 0; t < MT_COUNT; t++) {
            Rectangle r = rects.r[t];
            float x = r.x + r.width / 2, y = r.y + r.height / 2;
            RawInputSet(ScriptFrame{}.Size(w, h).f);
            EXPECT_EQ(HomeTargetAt({x, y}, rects), t) << w << "x" << h << " target " << t;
        }
    }
}

TEST_F(MenuHitTest, TheKeyboardHandOverFocusesTheHoveredTarget) {
    RawInputSet(ScriptFrame{}.Size(1280, 720).f);
    MainMenuRects rects;
    GetMainMenuRects(&rects);
    for (int t = 0; t < MT_COUNT; t++) {
        GameResetForTests();
        StepGame(ScriptFrame{}.Size(1280, 720).Press(KEY_TAB));  // keyboard navigation on
        ASSERT_TRUE(MenuNavIsOn());
        Rectangle r = rects.r[t];
        Vector2 m = {r.x + r.width / 2, r.y + r.height / 2};
        RawInputSet(ScriptFrame{}.Size(1280, 720).Mouse(m.x, m.y).f);
        UpdateMenuNavMouse(&rects);
        EXPECT_EQ(menuNavFocus, HomeTargetAt(m, rects)) << t;
    }
}

TEST_F(MenuHitTest, TheDrawnBackButtonClosesThePage) {
    const int sizes[][2] = {{1280, 720}, {640, 360}};
    for (const auto& s : sizes) {
        int w = s[0], h = s[1];
        GameResetForTests();
        menuSub = PAGE_STATS;
        RawInputSet(ScriptFrame{}.Size(w, h).f);
        BeginDrawing();
        Rectangle drawn = DrawSubPanel("STATS", {200, 180, 255, 255}, 0.0f, w, h);
        EndDrawing();
        Rectangle back = PageBackButtonRect(w, h);
        EXPECT_EQ(drawn.x, back.x);
        EXPECT_EQ(drawn.y, back.y);
        EXPECT_EQ(drawn.width, back.width);
        EXPECT_EQ(drawn.height, back.height);

        // The page is drawn on its canvas scaled to the window: the button shows there.
        PageView v = GetPageView();
        Rectangle shown = PageViewToScreen(PageBackButtonRect(v.w, v.h));
        StepGame(ScriptFrame{}.Size(w, h).Click(shown.x + 2, shown.y + 2));
        EXPECT_EQ(menuSub, PAGE_HOME) << w << "x" << h;
        // Inside the panel but off the button: the page stays open.
        menuSub = PAGE_STATS;
        StepGame(ScriptFrame{}.Size(w, h).Click(shown.x + shown.width + 20, shown.y + 2));
        EXPECT_EQ(menuSub, PAGE_STATS);
    }
}

}  // namespace
