// The SHOW FPS counter covers nothing at any window size: on the home screen
// and every page it meets no control, no page frame (the shop's balance lies
// inside it) and not the version badge; in play it sits under the HUD's top
// bar and meets neither the inventory, the pause button nor the boss bar.
#include <gtest/gtest.h>
#include <raylib.h>

#include "actors/boss.h"
#include "core/settings.h"
#include "core/view_scale.h"
#include "core/world.h"
#include "game/fps_counter.h"
#include "game/game.h"
#include "progress/shop.h"
#include "support/script.h"
#include "ui/hud.h"
#include "ui/menu.h"
#include "ui/page_controls.h"
#include "ui/page_kit.h"
#include "ui/page_table.h"

namespace {

struct Size {
    int w, h;
};
const Size SIZES[] = {{640, 360},   {800, 450},   {1280, 720}, {1920, 1080},
                      {2560, 1440}, {3840, 2160}, {800, 1280}, {2560, 1080}};

bool Meets(Rectangle a, Rectangle b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The widest the counter gets: "999 FPS".
Rectangle CounterRect(int w, int h, bool menu) {
    FpsCounterPlace p = FpsCounterPlaceFor(w, h, menu);
    return FpsCounterRect(p, MeasureText("999 FPS", p.size));
}

class FpsCounterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(IsWindowReady()) << "no X display: run under xvfb-run";
        GameResetForTests();
        show_fps = true;
    }
    void TearDown() override { GameResetForTests(); }

    // One menu frame of a page at a window size (drawn off the real window's edge where larger).
    static void DrawPage(int page, const Size& s) {
        menuSub = page;
        RawInputSet(ScriptFrame{}.Size(s.w, s.h).Mouse(-50, -50).f);
        for (int i = 0; i < 2; i++) {
            BeginDrawing();
            DrawMenu(1.0f);
            EndDrawing();
        }
    }
};

TEST_F(FpsCounterTest, OnTheMenusItMeetsNothing) {
    for (const Size& s : SIZES) {
        Rectangle fps = CounterRect(s.w, s.h, true);
        std::string at = std::to_string(s.w) + "x" + std::to_string(s.h);
        EXPECT_GE(fps.x, 0.0f) << at;
        EXPECT_GE(fps.y, 0.0f) << at;
        EXPECT_GE(fps.height * 1.0f, (float)VIEW_MIN_TEXT_PX) << at;
        // The version badge keeps to the right half of the home screen's top.
        EXPECT_LT(fps.x + fps.width, s.w / 2.0f) << at;
        for (int page = PAGE_HOME; page < PAGE_COUNT; page++) {
            DrawPage(page, s);
            const PageControlFrame& f = PageControlsLastFrame();
            for (int i = 0; i < f.count; i++)
                EXPECT_FALSE(Meets(fps, f.controls[i].rect)) << at << " page " << page << " control " << f.controls[i].name;
            if (page != PAGE_HOME) {
                EXPECT_FALSE(Meets(fps, PagePanelRect(s.w, s.h))) << at << " page " << page << ": the page frame";
            }
        }
        MainMenuRects home;
        RawInputSet(ScriptFrame{}.Size(s.w, s.h).f);
        GetMainMenuRects(&home);
        for (int t = 0; t < MT_COUNT; t++) EXPECT_FALSE(Meets(fps, home.r[t])) << at << " home target " << t;
    }
}

TEST_F(FpsCounterTest, InPlayItSitsUnderTheTopBarClearOfTheHud) {
    for (const Size& s : SIZES) {
        RawInputSet(ScriptFrame{}.Size(s.w, s.h).f);
        perk_slots = 4;
        Rectangle fps = CounterRect(s.w, s.h, false);
        std::string at = std::to_string(s.w) + "x" + std::to_string(s.h);
        float scale = HudScale();
        EXPECT_GE(fps.y, 77.0f * scale) << at << ": under the top bar";
        EXPECT_LE(fps.x + fps.width, (float)s.w) << at;
        EXPECT_FALSE(Meets(fps, GetPauseButtonRect())) << at;
        for (int i = 0; i < GetInventorySlotCount(); i++) EXPECT_FALSE(Meets(fps, GetInventorySlotRect(i))) << at;
        // The boss bar: 386 x 26 design pixels centred, from 105 down (its title above it from 94).
        float bw = 386.0f * scale, bx = s.w / 2.0f - 193.0f * scale;
        EXPECT_FALSE(Meets(fps, {bx, 94.0f * scale, bw, 37.0f * scale})) << at << ": the boss bar";
    }
}

}  // namespace
