// The world camera's framing. On a boss floor, at every window size, from the
// first frame of the round and while the fight goes on, the boss and the
// player are both on screen below the HUD (its top bar and the boss bar) and
// above the hint line; elsewhere it follows the player at the window's zoom;
// the world is drawn with its translation on whole pixels.
#include <gtest/gtest.h>
#include <raylib.h>

#include <cmath>
#include <string>

#include "actors/boss.h"
#include "core/settings.h"
#include "core/view_scale.h"
#include "core/world_types.h"
#include "core/world.h"
#include "game/camera.h"
#include "game/game.h"
#include "progress/shop.h"
#include "actors/items.h"
#include "support/script.h"
#include "ui/hud.h"

namespace {

struct Size {
    int w, h;
};
const Size SIZES[] = {{640, 360},   {800, 450},   {1280, 720}, {1920, 1080},
                      {2560, 1440}, {3840, 2160}, {800, 1280}, {2560, 1080}};

class CameraFramingTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameResetForTests();
        skip_play_anim = true;
        eneon = false;
    }
    void TearDown() override { GameResetForTests(); }

    // From the menu into a run at a window size, then with the round keys to round 10's arena.
    static void EnterBossRound(int w, int h) {
        developer_mode = true;
        StepGame(ScriptFrame{}.Size(w, h).Press(KEY_ENTER));
        StepGame(ScriptFrame{}.Size(w, h));
        ASSERT_EQ(gs, GS_PLAY);
        StepGame(ScriptFrame{}.Size(w, h).Press(KEY_RIGHT));
        StepGame(ScriptFrame{}.Size(w, h).Press(KEY_RIGHT));
        StepGame(ScriptFrame{}.Size(w, h).Press(KEY_DOWN));
        ASSERT_EQ(roundn, 10);
        ASSERT_EQ(roomKind, ROOM_BOSS);
        ASSERT_TRUE(boss.active);
    }

    // A world rectangle on screen through the camera.
    static Rectangle OnScreen(Rectangle r) {
        Vector2 a = GetWorldToScreen2D({r.x, r.y}, cam);
        Vector2 b = GetWorldToScreen2D({r.x + r.width, r.y + r.height}, cam);
        return {a.x, a.y, b.x - a.x, b.y - a.y};
    }

    // Both the boss (its two by two tiles) and the player's tile lie in the window below the HUD.
    static void ExpectBothInView(int w, int h, const char* when) {
        Rectangle bossRect = OnScreen({32.0f * boss.x, 32.0f * boss.y, 64.0f, 64.0f});
        Rectangle playerRect = OnScreen({(float)(px * TILE), (float)(py * TILE), (float)TILE, (float)TILE});
        float top = (float)HudWorldTop(), bottom = (float)(h - HudWorldBottomMargin());
        struct Shown {
            const char* who;
            Rectangle r;
        } shown[] = {{"boss", bossRect}, {"player", playerRect}};
        for (const Shown& s : shown) {
            const Rectangle& r = s.r;
            EXPECT_GE(r.x, 0.0f) << s.who << " at " << w << "x" << h << " " << when;
            EXPECT_LE(r.x + r.width, (float)w) << s.who << " at " << w << "x" << h << " " << when;
            EXPECT_GE(r.y, top) << s.who << " at " << w << "x" << h << " " << when << ": under the HUD";
            EXPECT_LE(r.y + r.height, bottom) << s.who << " at " << w << "x" << h << " " << when
                                              << ": under the hint line";
        }
    }
};

TEST_F(CameraFramingTest, BossAndPlayerInViewBelowTheHudAtEverySize) {
    for (const Size& s : SIZES) {
        GameResetForTests();
        skip_play_anim = true;
        eneon = false;
        EnterBossRound(s.w, s.h);
        // The HUD keeps at least the boss bar's rows (its frame ends 131 design pixels down).
        EXPECT_GE(HudWorldTop(), UiPx(UiScaleFor(s.w, s.h), 131.0f));
        EXPECT_FLOAT_EQ(cam.zoom * TILE, (float)TilePixelsFor(cam.zoom)) << "whole pixels a tile";
        EXPECT_LE(cam.zoom, WorldZoomFor(s.w, s.h));
        ExpectBothInView(s.w, s.h, "as the round starts");
        // The fight goes on: the boss stalks and dashes, the player walks to a corner.
        pshield = true;
        pshield_dur = 1e9f;
        for (int i = 0; i < 120 && gs == GS_PLAY; i++) StepGame(ScriptFrame{}.Size(s.w, s.h).Hold(KEY_A));
        for (int i = 0; i < 120 && gs == GS_PLAY; i++) StepGame(ScriptFrame{}.Size(s.w, s.h));
        ExpectBothInView(s.w, s.h, "four seconds later");
    }
}

// Off a boss floor the camera follows the player at the window's zoom.
TEST_F(CameraFramingTest, OtherFloorsFollowThePlayerAtTheWindowZoom) {
    for (const Size& s : SIZES) {
        GameResetForTests();
        skip_play_anim = true;
        StepGame(ScriptFrame{}.Size(s.w, s.h).Press(KEY_ENTER));
        StepGame(ScriptFrame{}.Size(s.w, s.h));
        ASSERT_EQ(gs, GS_PLAY);
        ASSERT_NE(roomKind, ROOM_BOSS);
        EXPECT_FLOAT_EQ(cam.zoom, WorldZoomFor(s.w, s.h)) << s.w << "x" << s.h;
        CameraFraming f = CameraFramingFor(s.w, s.h);
        EXPECT_FLOAT_EQ(f.focus.x, WX(px));
        EXPECT_FLOAT_EQ(f.focus.y, WY(py));
        EXPECT_FLOAT_EQ(cam.offset.x, s.w / 2.0f);
        EXPECT_FLOAT_EQ(cam.offset.y, s.h / 2.0f);
    }
}

// The HUD's controls at every size: the pause button and five inventory slots
// lie inside the window and inside the top bar, meet no other control, and a
// click on each one's centre reaches it.
TEST_F(CameraFramingTest, HudControlsInsideTheWindowAndHitAtEverySize) {
    for (const Size& s : SIZES) {
        std::string at = std::to_string(s.w) + "x" + std::to_string(s.h);
        GameResetForTests();
        skip_play_anim = true;
        StepGame(ScriptFrame{}.Size(s.w, s.h).Press(KEY_ENTER));
        StepGame(ScriptFrame{}.Size(s.w, s.h));
        ASSERT_EQ(gs, GS_PLAY) << at;
        mouse_item_select = true;
        perk_slots = 4;
        pinvn = 5;
        for (int i = 0; i < 5; i++) pinv[i] = IK_SPD;
        inv_sel = -1;
        Rectangle r[6];
        r[0] = GetPauseButtonRect();
        for (int i = 0; i < 5; i++) r[i + 1] = GetInventorySlotRect(i);
        float bar = 76.0f * HudScale();
        for (int i = 0; i < 6; i++) {
            EXPECT_GE(r[i].x, 0.0f) << at << " control " << i;
            EXPECT_GE(r[i].y, 0.0f) << at << " control " << i;
            EXPECT_LE(r[i].x + r[i].width, (float)s.w) << at << " control " << i;
            EXPECT_LE(r[i].y + r[i].height, bar) << at << " control " << i << ": inside the top bar";
            EXPECT_GE(r[i].height, 33.0f) << at << " control " << i << ": big enough to hit";
            for (int j = 0; j < i; j++) EXPECT_FALSE(CheckCollisionRecs(r[i], r[j])) << at << " " << i << " and " << j;
        }
        for (int i = 0; i < 5; i++) {
            Rectangle c = r[i + 1];
            StepGame(ScriptFrame{}.Size(s.w, s.h).Click(c.x + c.width / 2, c.y + c.height / 2));
            EXPECT_EQ(inv_sel, i) << at << " slot " << i;
            inv_sel = -1;
        }
        StepGame(ScriptFrame{}.Size(s.w, s.h).Click(r[0].x + r[0].width / 2, r[0].y + r[0].height / 2));
        EXPECT_EQ(gs, GS_PAUSE) << at << ": the pause button";
    }
}

// The drawn camera moves the world by less than half a pixel, onto whole
// pixels; a camera already on whole pixels is drawn as it is.
TEST(WorldDrawCameraTest, WholePixelsWithinHalfAPixel) {
    const float ZOOMS[] = {0.5f, 0.625f, 1.0f, 1.5f, 2.0f, 3.0f, 13.0f / 32.0f};
    const float FRACTIONS[] = {0.0f, 0.25f, 0.5f, 0.37f, 0.999f, 0.0001f, 0.61f};
    for (float z : ZOOMS)
        for (float fx : FRACTIONS)
            for (float fy : FRACTIONS) {
                Camera2D c = {{640.0f + fy, 360.0f - fx}, {1234.0f + fx, 567.0f + fy}, 0.0f, z};
                Camera2D d = WorldDrawCamera(c);
                Matrix m = GetCameraMatrix2D(d);
                EXPECT_LE(std::fabs(m.m12 - std::round(m.m12)), 1.0f / 64.0f) << z << " " << fx << " " << fy;
                EXPECT_EQ(m.m13, std::floor(m.m13)) << z << " " << fx << " " << fy;
                EXPECT_FLOAT_EQ(d.zoom, z);
                for (Vector2 p : {Vector2{0, 0}, Vector2{1234, 567}, Vector2{2400, 1300}}) {
                    Vector2 a = GetWorldToScreen2D(p, c), b = GetWorldToScreen2D(p, d);
                    EXPECT_LE(std::fabs(a.x - b.x), 0.5f + 1.0f / 128.0f + 1e-3f);
                    EXPECT_LE(std::fabs(a.y - b.y), 0.5f + 1e-3f);
                }
            }
    // A still camera on the player at the window's zoom stays where it is, but for 1/128 of a pixel across.
    Camera2D still = {{640.0f, 360.0f}, {WX(20), WY(11)}, 0.0f, 1.5f};
    Camera2D d = WorldDrawCamera(still);
    Vector2 a = GetWorldToScreen2D({100.0f, 200.0f}, still), b = GetWorldToScreen2D({100.0f, 200.0f}, d);
    EXPECT_EQ(a.x - 1.0f / 128.0f, b.x);
    EXPECT_EQ(a.y, b.y);
}

}  // namespace
