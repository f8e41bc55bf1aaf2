// The HUD, the pause menu, the leave confirmation and the overlays drawn in the
// real test window (opened once by the window environment of this program).
#include <gtest/gtest.h>
#include <raylib.h>
#include <rlgl.h>

#include <cstdlib>

#include "core/clock.h"
#include "core/raw_input.h"
#include "core/settings.h"
#include "core/world.h"
#include "game/game.h"
#include "progress/shop.h"
#include "support/script.h"
#include "ui/hud.h"
#include "ui/menu.h"
#include "ui/pause.h"

namespace {

class HudDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(IsWindowReady()) << "no X display: run under xvfb-run";
        GameResetForTests();
        ResetHud();
        gs = GS_PLAY;
        // Layout queries before the first Draw see the real window size.
        RawInputSet(RawInputIdle(GetScreenWidth(), GetScreenHeight()));
    }
    void TearDown() override {
        if (shot.data) UnloadImage(shot);
        GameResetForTests();
        ResetHud();
    }

    // Draws the screen-space layer for the current state with the mouse at `mouse`
    // and keeps the picture in `shot`.
    void Draw(Vector2 mouse = {-50, -50}) {
        RawInputFrame f = RawInputIdle(GetScreenWidth(), GetScreenHeight());
        f.mouse = mouse;
        RawInputSet(f);
        ClockStep(1.0f / 60.0f);
        BeginDrawing();
        ClearBackground(pal_b);
        DrawHUD((float)ClockNow());
        if (gs == GS_PAUSE) DrawPauseMenu();
        if (gs == GS_DEAD || gs == GS_CLEARED) DrawOverlay((float)ClockNow());
        rlDrawRenderBatchActive();
        if (shot.data) UnloadImage(shot);
        shot = LoadImageFromScreen();
        EndDrawing();
    }

    Color At(int x, int y) const { return GetImageColor(shot, x, y); }

    // A HUD (design) coordinate on screen: the HUD is drawn at the window's UI scale.
    static int P(float design) { return (int)(design * HudScale()); }

    // True when the pixel is within `tol` of (r, g, b) in every channel.
    bool Near(int x, int y, int r, int g, int b, int tol = 2) const {
        Color c = At(x, y);
        return std::abs(c.r - r) <= tol && std::abs(c.g - g) <= tol && std::abs(c.b - b) <= tol;
    }

    // True when some pixel of the area has exactly the colour's rgb (solid text pixels).
    bool Finds(Rectangle area, Color want) const {
        for (int y = (int)area.y; y < (int)(area.y + area.height); y++)
            for (int x = (int)area.x; x < (int)(area.x + area.width); x++) {
                if (x < 0 || y < 0 || x >= shot.width || y >= shot.height) continue;
                Color c = At(x, y);
                if (c.r == want.r && c.g == want.g && c.b == want.b) return true;
            }
        return false;
    }

    Image shot = {};
};

// The clear colour under the top bar of (8, 6, 14, 235): (8, 6, 14) after blending.
TEST_F(HudDisplayTest, TopBarSeparatorAndOpacity) {
    Draw();
    EXPECT_EQ(shot.width, GetScreenWidth());
    EXPECT_TRUE(Near(5, P(40), 8, 6, 14));
    EXPECT_TRUE(Near(5, P(76), 45, 42, 59, 3));  // separator (55, 50, 72, 200) over the bar, rows 75-76
    EXPECT_TRUE(Near(5, P(120), pal_b.r, pal_b.g, pal_b.b, 0));  // below the bar: the world

    hud_opacity = 0.2f;
    Draw();
    EXPECT_TRUE(Near(5, P(40), 11, 9, 17));
    EXPECT_TRUE(Near(5, P(76), 18, 16, 26, 3));
}

TEST_F(HudDisplayTest, PauseButtonBrightensUnderTheMouse) {
    Rectangle r = GetPauseButtonRect();
    int cx = (int)r.x + P(22), cy = (int)r.y + P(22);
    Draw();
    EXPECT_TRUE(Near(cx, cy, 22, 18, 31));                             // between the bars
    EXPECT_TRUE(Near((int)r.x + P(15), cy, 220, 215, 235));            // a bar
    Draw({(float)cx, (float)cy});
    EXPECT_TRUE(Near(cx, cy, 38, 34, 55));
}

TEST_F(HudDisplayTest, InventorySlotsAndAHalfFullEffectBar) {
    perk_slots = 1;
    pinvn = 1;
    pinv[0] = IK_SPD;
    spd_level = 2;   // 5 s at most
    pspd = 2.5f;     // half a bar: 86 px of fill
    Draw();
    Rectangle s0 = GetInventorySlotRect(0), s1 = GetInventorySlotRect(1);
    EXPECT_TRUE(Near((int)s0.x + P(50), (int)s0.y + P(45), 30, 26, 45));  // filled body (35, 30, 52, 210)
    EXPECT_TRUE(Near((int)s1.x + P(50), (int)s1.y + P(45), 14, 11, 23));  // empty body (20, 18, 32, 120)

    int y = P((float)(HudSpaceH() - 22 - 14 + 9));
    EXPECT_TRUE(Near(P(90), y, 56, 146, 59, 3));   // fill (80, 220, 80, 165)
    EXPECT_TRUE(Near(P(130), y, 12, 10, 20, 2));   // beyond the fill: the bar's background
    spd_level = 0;
}

TEST_F(HudDisplayTest, BannerShowsWhilePlayingOnASpecialFloor) {
    roomKind = ROOM_TRAP;
    bannerT = 2.0f;
    int W = GetScreenWidth(), H = GetScreenHeight();
    Rectangle title = {(float)(W / 2 - 200), (float)(H / 3 - 20), 400, 46};
    Draw();
    EXPECT_TRUE(Finds(title, {235, 150, 60, 255}));
    gs = GS_PAUSE;  // not while paused
    Draw();
    EXPECT_FALSE(Finds(title, {235, 150, 60, 255}));
}

TEST_F(HudDisplayTest, PauseMenuButtonsAndHover) {
    gs = GS_PAUSE;
    Rectangle panel, resume, menu;
    GetPauseMenuLayout(&panel, &resume, nullptr, &menu);
    Draw();
    EXPECT_TRUE(Near((int)resume.x + 6, (int)resume.y + 18, 19, 38, 25));
    EXPECT_TRUE(Near((int)menu.x + 6, (int)menu.y + 18, 43, 19, 18));
    EXPECT_TRUE(Near(2, GetScreenHeight() / 2, pal_b.r, pal_b.g, pal_b.b, 0));  // no dimming
    Draw({resume.x + 6, resume.y + 18});
    EXPECT_TRUE(Near((int)resume.x + 6, (int)resume.y + 18, pal_pl.r / 6, pal_pl.g / 3, pal_pl.b / 6, 1));
}

TEST_F(HudDisplayTest, LeaveConfirmationDimsAndShowsItsButtons) {
    gs = GS_PAUSE;
    PauseLeaveConfirmSet(true);
    Rectangle confirm, cancel;
    GetPauseLeaveConfirmLayout(nullptr, &confirm, &cancel);
    Draw();
    EXPECT_TRUE(Near(2, GetScreenHeight() / 2, 5, 5, 8, 1));  // (0, 0, 0, 140) over the world
    EXPECT_TRUE(Near((int)confirm.x + 6, (int)confirm.y + 20, 43, 19, 18));
    EXPECT_TRUE(Near((int)cancel.x + 6, (int)cancel.y + 20, 21, 19, 35));
    Draw({confirm.x + 6, confirm.y + 20});
    EXPECT_TRUE(Near((int)confirm.x + 6, (int)confirm.y + 20, pal_pd.r / 3, pal_pd.g / 7, pal_pd.b / 7, 1));
}

TEST_F(HudDisplayTest, SettingsViewBackButtonClickClosesIt) {
    gs = GS_PAUSE;
    PauseSettingsSet(true);
    Draw();
    EXPECT_TRUE(PauseSettingsOpen());
    PageView v = GetPageView();  // the panel is drawn on the pages' canvas, scaled to the window
    Rectangle back = PageViewToScreen(PageBackButtonRect(v.w, v.h));
    RawInputFrame f = RawInputIdle(GetScreenWidth(), GetScreenHeight());
    f.mouse = {back.x + 20, back.y + 20};
    f.mousePressed[MOUSE_BUTTON_LEFT] = true;
    RawInputSet(f);
    BeginDrawing();
    DrawPauseMenu();
    EndDrawing();
    EXPECT_FALSE(PauseSettingsOpen());
}

TEST_F(HudDisplayTest, DeathOverlay) {
    gs = GS_DEAD;
    photosensitivity = true;  // steady title colour (230, 53, 38)
    sttime = 0.5f;
    int W = GetScreenWidth(), H = GetScreenHeight();
    Draw();
    EXPECT_TRUE(Near(2, H / 2, 4, 3, 6, 1));  // (0, 0, 0, 175) over the world
    EXPECT_TRUE(Finds({(float)(W / 2 - 200), (float)(H / 2 - 56), 400, 64}, {230, 53, 38, 255}));
}

TEST_F(HudDisplayTest, ClearedOverlayColoursFollowTheWayOut) {
    gs = GS_CLEARED;
    int W = GetScreenWidth(), H = GetScreenHeight();
    Rectangle title = {(float)(W / 2 - 320), (float)(H / 2 - 48), 640, 52};
    Rectangle summary = {(float)(W / 2 - 200), (float)(H / 2 + 22), 400, 28};
    wasportal = false;
    Draw();
    EXPECT_TRUE(Finds(title, pal_tres));
    EXPECT_FALSE(Finds(title, pal_port));
    EXPECT_TRUE(Finds(summary, pal_coin));
    wasportal = true;
    Draw();
    EXPECT_TRUE(Finds(title, pal_port));
}

TEST_F(HudDisplayTest, EveryScreenDrawsAtTheSmallestWindowWithAFullHud) {
    SetWindowSize(640, 360);
    for (int i = 0; i < 4; i++) {
        BeginDrawing();
        EndDrawing();
    }
    perk_slots = 4;
    pinvn = 5;
    for (int i = 0; i < 5; i++) pinv[i] = i + 1;
    mouse_item_select = true;
    inv_sel = 4;
    show_seed = show_round_time = show_game_time = true;
    pspd = pwlk = pgold = 1.0f;
    pshield = pshield_perk = true;
    pshield_dur = 1e9f;
    roomKind = ROOM_BOSS;
    boss.active = true;
    bannerT = 1.0f;
    const int states[] = {GS_PLAY, GS_PAUSE, GS_DEAD, GS_CLEARED};
    for (int s : states) {
        gs = s;
        Draw();
        EXPECT_EQ(shot.width, GetScreenWidth());
    }
    gs = GS_PAUSE;
    PauseLeaveConfirmSet(true);
    Draw();
    PauseSettingsSet(true);
    Draw();
    EXPECT_TRUE(Near(5, 40, 3, 2, 6, 3));  // the settings view dims the bar too
}

}  // namespace
