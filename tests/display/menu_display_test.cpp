// The home menu drawn in the real window (opened once for the whole program by
// window_display_test.cpp): the home page, a page frame and the gate opening.
#include <gtest/gtest.h>
#include <raylib.h>
#include <rlgl.h>

#include "core/clock.h"
#include "core/raw_input.h"
#include "core/world.h"
#include "game/game.h"
#include "ui/menu.h"

namespace {

class MenuDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(IsWindowReady()) << "no X display: run under xvfb-run";
        GameResetForTests();
    }
    void TearDown() override { GameResetForTests(); }

    // Draws one menu frame at time t with the mouse at (mx, my) and returns
    // what reached the screen.
    static Image DrawAndCapture(float t, float mx = 1.0f, float my = 1.0f) {
        RawInputPoll();
        RawInputFrame f = RawInputCurrent();
        f.mouse = {mx, my};
        RawInputSet(f);
        ClockStep(1.0f / 60.0f);
        BeginDrawing();
        ClearBackground(pal_b);
        DrawMenu(t);
        rlDrawRenderBatchActive();
        Image shot = LoadImageFromScreen();
        EndDrawing();
        return shot;
    }
    static bool IsBlack(Color c) { return c.r == 0 && c.g == 0 && c.b == 0; }
};

TEST_F(MenuDisplayTest, HomePagePageFrameAndGateFramesDraw) {
    struct Case {
        int page;
        float gate;  // seconds into the animation, -1 idle
        bool nav;
    } cases[] = {{PAGE_HOME, -1.0f, false}, {PAGE_HOME, -1.0f, true}, {PAGE_HOME, 0.05f, false},
                 {PAGE_HOME, 0.3f, false},  {PAGE_HOME, 0.7f, false}, {PAGE_SHOP, -1.0f, true},
                 {PAGE_SETTINGS, -1.0f, false}};
    for (const Case& c : cases) {
        menuSub = c.page;
        menuEnter = c.gate;
        menuNavOn = c.nav;
        Image shot = DrawAndCapture(1.5f);
        EXPECT_EQ(shot.width, GetScreenWidth());
        EXPECT_EQ(shot.height, GetScreenHeight());
        // Something other than black is on screen in the middle of the menu.
        Color mid = GetImageColor(shot, shot.width / 2, shot.height / 2);
        EXPECT_FALSE(IsBlack(mid)) << "page " << c.page << " gate " << c.gate;
        UnloadImage(shot);
    }
}

TEST_F(MenuDisplayTest, GateFadesTheScreenToBlackAtOneSecond) {
    menuEnter = 1.0f;
    Image shot = DrawAndCapture(2.0f);
    const int xs[3] = {5, shot.width / 2, shot.width - 5};
    for (int x : xs) EXPECT_TRUE(IsBlack(GetImageColor(shot, x, shot.height / 3))) << x;
    UnloadImage(shot);
}

TEST_F(MenuDisplayTest, BackButtonSitsWhereClicksCloseThePageAndLightsUpOnHover) {
    const int W = GetScreenWidth(), H = GetScreenHeight();
    RawInputPoll();
    BeginDrawing();
    Rectangle back = DrawSubPanel("STATS", {120, 200, 255, 255}, 1.0f, W, H);
    EndDrawing();
    EXPECT_FLOAT_EQ(back.x, 52.0f);
    EXPECT_FLOAT_EQ(back.y, (float)(H - 88));
    EXPECT_FLOAT_EQ(back.width, 130.0f);
    EXPECT_FLOAT_EQ(back.height, 40.0f);

    menuSub = PAGE_STATS;
    PageView v = GetPageView();  // the page itself is drawn on its canvas, scaled to the window
    back = PageViewToScreen(PageBackButtonRect(v.w, v.h));
    Image idle = DrawAndCapture(1.0f);
    Image hot = DrawAndCapture(1.0f, back.x + back.width * 0.77f, back.y + back.height / 2);
    // A spot of the button's fill left of its text.
    Color a = GetImageColor(idle, (int)(back.x + back.width * 0.06f), (int)(back.y + back.height / 2));
    Color b = GetImageColor(hot, (int)(back.x + back.width * 0.06f), (int)(back.y + back.height / 2));
    EXPECT_GT(b.r + b.g + b.b, a.r + a.g + a.b);
    UnloadImage(idle);
    UnloadImage(hot);
}

TEST_F(MenuDisplayTest, TitleWithTheRealFontClearsTheIconRow) {
    const int sizes[3][2] = {{1280, 720}, {640, 360}, {400, 225}};
    for (const auto& s : sizes) {
        float sy = s[1] / 720.0f, sx = s[0] / 1280.0f;
        float scale = sy < sx ? sy : sx;
        UiScale ui = {s[0], s[1], scale < 0.45f ? 0.45f : scale};
        int size = MenuTitleFitSize(ui, MeasureText);
        int tw = MeasureText(MENU_TITLE, size);
        int x = ui.w / 2 - tw / 2;
        EXPECT_GE(size, MenuPx(ui, 26.0f));
        EXPECT_LE(size, MenuPx(ui, 68.0f));
        EXPECT_GE((float)x, MenuPx(ui, 16.0f) + MenuPxf(ui, 344.0f)) << s[0] << "x" << s[1];
    }
}

}  // namespace
