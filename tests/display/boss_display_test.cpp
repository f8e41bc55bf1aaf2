// Boss drawing in a real window: every boss in every state, the bar, the dash
// line's red along the aim and the immunity flash.
#include <gtest/gtest.h>
#include <raylib.h>

#include "actors/boss.h"
#include "core/settings.h"
#include "core/world.h"
#include "game/game.h"

namespace {

constexpr int SHOT_W = 1280;
constexpr int SHOT_H = 720;

class BossDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(IsWindowReady()) << "no X display: run under xvfb-run";
        GameResetForTests();
        ResetBoss();
        rt = LoadRenderTexture(SHOT_W, SHOT_H);
        roundn = 10;
        roomKind = ROOM_BOSS;
        gs = GS_PLAY;
        GenBossArena();
        cam = Camera2D{{SHOT_W * 0.5f, SHOT_H * 0.5f}, {mw * 16.0f, mh * 16.0f}, 0.0f, 1.0f};
    }
    void TearDown() override {
        UnloadRenderTexture(rt);
        ResetBoss();
        GameResetForTests();
    }

    // Draws the boss in the world and the bar at time t, and reads the pixels back.
    Image Draw(float t) {
        BeginTextureMode(rt);
        ClearBackground(pal_b);
        BeginMode2D(cam);
        DrawBoss(t);
        EndMode2D();
        DrawBossBar();
        EndTextureMode();
        Image img = LoadImageFromTexture(rt.texture);
        ImageFlipVertical(&img);
        return img;
    }

    // The colour at a world point.
    static Color At(const Image& img, float wx, float wy) {
        Vector2 s = GetWorldToScreen2D(Vector2{wx, wy}, cam);
        return GetImageColor(img, (int)s.x, (int)s.y);
    }

    RenderTexture2D rt{};
};

TEST_F(BossDisplayTest, EveryBossDrawsInEveryStateWithItsBar) {
    const int states[] = {BOSS_STALK, BOSS_WINDUP, BOSS_DASH, BOSS_RECOVER, BOSS_FIRE_WINDUP, BOSS_FIRE};
    for (int a = 0; a < BOSS_TIER_COUNT; a++) {
        roundn = 10 * (a + 1);
        GenBossArena();
        px = 20;
        py = 14;
        AimBossAtPlayer();
        balls[0] = CannonBall{200, 200, 0, 0, true};
        cans[0].reload = 0.0f;
        for (int s : states) {
            for (bool photo : {false, true}) {
                photosensitivity = photo;
                boss.state = s;
                boss.stateT = 0.5f;
                boss.dashSteps = 2;
                boss.hurtT = s == BOSS_RECOVER ? 0.5f : 0.0f;
                Image img = Draw(1.05f);
                // The body covers the boss centre with something other than the background.
                Color c = At(img, BossCX(), BossCY());
                EXPECT_FALSE(c.r == pal_b.r && c.g == pal_b.g && c.b == pal_b.b)
                    << "tier " << a << " state " << s;
                // The first hit point segment of the bar is filled.
                Color seg = GetImageColor(img, SHOT_W / 2 - 190 + 4, 108 + 12);
                EXPECT_EQ(seg.r, 210);
                EXPECT_EQ(seg.g, 55);
                EXPECT_EQ(seg.b, 90);
                UnloadImage(img);
            }
        }
        // Previews and the bare skins in every pose draw too.
        BeginTextureMode(rt);
        for (int pose = 0; pose < 5; pose++) DrawBossSkinAt(100, 100, 28, 2.0f, a, pose, pose == 2);
        DrawBossPreview(300, 300, 10, a, 1.0f);
        EndTextureMode();
    }
}

TEST_F(BossDisplayTest, DashLineShowsRedAlongTheAim) {
    px = 20;
    py = 14;
    AimBossAtPlayer();
    boss.state = BOSS_WINDUP;
    boss.stateT = 1.0f;
    Image img = Draw(0.3f);
    // The aim (7, 11) from (13, 3) lets the boss stand down to top-left (21, 16):
    // the line runs from the boss centre to that spot's centre (704, 544).
    float sx = BossCX(), sy = BossCY(), ex = 704.0f, ey = 544.0f;
    for (float f : {0.45f, 0.6f, 0.8f, 0.97f}) {
        Color c = At(img, sx + (ex - sx) * f, sy + (ey - sy) * f);
        EXPECT_GT(c.r, 180) << f;
        EXPECT_LT(c.g, 90) << f;
        EXPECT_LT(c.b, 100) << f;
    }
    // Beyond the end and beside the line there is no red.
    Color past = At(img, ex + (ex - sx) * 0.15f, ey + (ey - sy) * 0.15f);
    EXPECT_LT(past.r, 100);
    Color aside = At(img, 160.0f, 448.0f);
    EXPECT_LT(aside.r, 100);
    UnloadImage(img);
}

TEST_F(BossDisplayTest, DashIntoAnAdjacentWallDrawsNoLine) {
    MapSet(12, 4, '#');
    MapSet(13, 4, '#');
    px = 13;
    py = 16;
    AimBossAtPlayer();
    boss.state = BOSS_WINDUP;
    boss.stateT = 1.0f;
    Image img = Draw(0.3f);
    Color below = At(img, BossCX(), BossCY() + 32.0f * 4);
    EXPECT_LT(below.r, 100);
    UnloadImage(img);
}

TEST_F(BossDisplayTest, ImmunityFlashesUnlessPhotosensitiveButTheFrameTurnsWhite) {
    boss.hurtT = 0.5f;
    float t = 1.05f;  // fmod(10 t, 2) < 1: the white half of the flash
    Image img = Draw(t);
    Color body = At(img, BossCX(), BossCY());
    EXPECT_EQ(body.r, 245);
    EXPECT_EQ(body.g, 235);
    EXPECT_EQ(body.b, 255);
    UnloadImage(img);

    photosensitivity = true;
    img = Draw(t);
    body = At(img, BossCX(), BossCY());
    EXPECT_EQ(body.r, pal_boss.r);
    EXPECT_EQ(body.g, pal_boss.g);
    EXPECT_EQ(body.b, pal_boss.b);
    // The bar's frame: white during the immunity.
    Color frame = GetImageColor(img, SHOT_W / 2, 108 - 3);
    EXPECT_GT(frame.r, 200);
    EXPECT_GT(frame.g, 200);
    EXPECT_GT(frame.b, 200);
    UnloadImage(img);
}

}  // namespace
