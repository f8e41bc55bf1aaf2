// Boss screenshots: builds the boss arena for each boss, puts the boss into
// each state and saves a PNG of the world, the warnings and the bar, plus a
// close-up sheet of every pose. Usage: boss_shot [output folder]
// (default /tmp/boss_shots); any second argument draws with PHOTOSENSITIVE
// on. Needs a display (run under xvfb-run).
#include <raylib.h>

#include <cmath>
#include <cstdio>

#include "actors/boss.h"
#include "core/particles.h"
#include "core/raw_input.h"
#include "core/settings.h"
#include "core/world.h"
#include "game/game.h"

static constexpr int SHOT_W = 1280;
static constexpr int SHOT_H = 720;

// A plain stand-in for the floor drawing: tiles, pickups and the player.
static void DrawPlainFloor(float t) {
    for (int y = 0; y < mh; y++) {
        for (int x = 0; x < mw; x++) {
            float wx = (float)(x * TILE), wy = (float)(y * TILE);
            char c = MapAt(x, y);
            if (c == '#') {
                DrawRectangle((int)wx, (int)wy, TILE, TILE, pal_w);
                DrawRectangle((int)wx, (int)wy, TILE, 4, pal_wh);
                DrawRectangle((int)wx, (int)wy + TILE - 4, TILE, 4, pal_wd);
                continue;
            }
            DrawRectangle((int)wx, (int)wy, TILE, TILE, pal_f);
            DrawRectangleLines((int)wx, (int)wy, TILE, TILE, Color{36, 31, 52, 255});
            Vector2 m = {WX(x), WY(y)};
            if (c == '^') DrawRectangleLinesEx({wx + 6, wy + 6, 20, 20}, 3, pal_plate);
            if (c == '*') DrawRectangle((int)wx + 6, (int)wy + 6, 20, 20, pal_plate);
            if (c == '$') DrawCircleV(m, 6, pal_coin);
            if (c == 'I') DrawRectangle((int)wx + 9, (int)wy + 9, 14, 14, IK_COL[IK_SWD]);
            if (c == '+') {
                for (int k = 0; k < 3; k++)
                    DrawTriangle({wx + 5 + 8.0f * k, wy + 24}, {wx + 13 + 8.0f * k, wy + 24},
                                 {wx + 9 + 8.0f * k, wy + 9}, pal_trap);
            }
            if (c == 'T') DrawCircleV(m, 10 + 2 * sinf(4 * t), pal_tres);
        }
    }
    DrawCircleV({WX(px), WY(py)}, 11, pal_pl);
}

// Draws one world frame into the target and writes it as a PNG; zoom 0 shows
// the whole arena below the bar, any other zoom looks at (tx, ty).
static void Shoot(RenderTexture2D rt, const char* dir, const char* name, float t, float zoom = 0.0f,
                  float tx = 0.0f, float ty = 0.0f) {
    Camera2D c = {};
    c.zoom = 0.92f;
    c.offset = {SHOT_W * 0.5f, 150.0f + mh * 16.0f * c.zoom};
    c.target = {mw * 16.0f, mh * 16.0f};
    if (zoom > 0.0f) {
        c.zoom = zoom;
        c.offset = {SHOT_W * 0.5f, SHOT_H * 0.5f};
        c.target = {tx, ty};
    }
    BeginTextureMode(rt);
    ClearBackground(pal_b);
    BeginMode2D(c);
    DrawPlainFloor(t);
    DrawBoss(t);
    DrawPars();
    EndMode2D();
    DrawBossBar();
    DrawText(name, 12, 12, 20, RAYWHITE);
    EndTextureMode();
    Image img = LoadImageFromTexture(rt.texture);
    ImageFlipVertical(&img);
    ExportImage(img, TextFormat("%s/%s.png", dir, name));
    UnloadImage(img);
}

// Runs n boss frames of 1/60 s, with the particles.
static void Run(int n) {
    for (int i = 0; i < n && gs == GS_PLAY; i++) {
        UpdBoss(1.0f / 60.0f);
        UpdPars(1.0f / 60.0f);
    }
}

// A fresh arena with the boss of tier a, the player at (x, y), no particles.
static void Arena(int a, int x, int y) {
    bool photo = photosensitivity;
    GameResetForTests();
    ResetBoss();
    photosensitivity = photo;
    eneon = false;
    roundn = 10 * (a + 1);
    roomKind = ROOM_BOSS;
    gs = GS_PLAY;
    GenBossArena();
    px = x;
    py = y;
    boss.chargeT = 100.0f;
    cans[0].reload = 0.0f;
    cans[1].reload = 12.4f;
    ClearPars();
}

// One row of close-ups of a boss: the five poses and the immunity flash.
static void PoseSheet(RenderTexture2D rt, const char* dir, int a) {
    static const char* POSES[6] = {"IDLE", "WIND-UP", "DASH", "FIRE", "RECOVER", "FLASH"};
    BeginTextureMode(rt);
    ClearBackground(pal_b);
    Camera2D c = {};
    c.zoom = 2.4f;
    BeginMode2D(c);
    for (int i = 0; i < 6; i++) {
        float x = (100.0f + 210.0f * (float)i) / c.zoom;
        float y = 330.0f / c.zoom;
        float R = (a == 2 || a == 4) ? 28.0f * 1.42f : 28.0f;
        DrawBossSkinAt(x, y, R, 1.3f, a, i == 5 ? 0 : i, i == 5);
    }
    EndMode2D();
    for (int i = 0; i < 6; i++) DrawText(POSES[i], 60 + 210 * i, 560, 20, RAYWHITE);
    DrawText(BOSS_TIER_NAME[a], 12, 12, 24, RAYWHITE);
    for (int i = 0; i < 5; i++) DrawBossPreview(900.0f + 70.0f * i, 660.0f, 22.0f, i, 1.3f);
    EndTextureMode();
    Image img = LoadImageFromTexture(rt.texture);
    ImageFlipVertical(&img);
    ExportImage(img, TextFormat("%s/poses_%d.png", dir, a));
    UnloadImage(img);
}

int main(int argc, char** argv) {
    const char* dir = argc > 1 ? argv[1] : "/tmp/boss_shots";
    SetTraceLogLevel(LOG_WARNING);
    SetConfigFlags(FLAG_WINDOW_HIDDEN | FLAG_MSAA_4X_HINT);
    InitWindow(SHOT_W, SHOT_H, "boss shots");
    if (!DirectoryExists(dir)) MakeDirectory(dir);
    RenderTexture2D rt = LoadRenderTexture(SHOT_W, SHOT_H);

    for (int a = 0; a < BOSS_TIER_COUNT; a++) {
        GameResetForTests();
        photosensitivity = argc > 2;
        PoseSheet(rt, dir, a);

        Arena(a, 13, 16);
        Run(6);
        Shoot(rt, dir, TextFormat("t%d_idle", a), 1.0f);

        Arena(a, 21, 13);
        AimBossAtPlayer();
        boss.state = BOSS_WINDUP;
        boss.stateT = 1.2f;
        Run(10);
        Shoot(rt, dir, TextFormat("t%d_windup", a), 1.1f);

        Arena(a, 21, 13);
        AimBossAtPlayer();
        boss.state = BOSS_WINDUP;
        boss.stateT = 0.02f;
        for (int i = 0; i < 60 && !(boss.state == BOSS_DASH && boss.dashSteps >= 4); i++) Run(1);
        Shoot(rt, dir, TextFormat("t%d_dash", a), 1.2f);

        Arena(a, 14, 15);
        AimBossAtPlayer();
        boss.state = BOSS_FIRE_WINDUP;
        boss.stateT = 0.7f;
        Run(8);
        Shoot(rt, dir, TextFormat("t%d_firewindup", a), 1.3f);

        Arena(a, 16, 15);
        boss.state = BOSS_FIRE_WINDUP;
        px = 13;
        py = 15;
        AimBossAtPlayer();
        px = 16;
        boss.state = BOSS_FIRE;
        boss.stateT = 1.0f;
        cans[0].reload = 0.0f;
        balls[0] = {WX(2) + 120.0f, WY(9) - 60.0f, 100.0f, -100.0f, true};
        Run(12);
        Shoot(rt, dir, TextFormat("t%d_fire", a), 1.4f);

        Arena(a, 13, 16);
        boss.state = BOSS_RECOVER;
        boss.stateT = 0.6f;
        boss.hp = boss.maxHp - 1;
        boss.hurtT = 0.6f;
        Shoot(rt, dir, TextFormat("t%d_recover_hurt", a), 1.05f);
    }
    // The cannons up close: one ready, one reloading, a ball on its way.
    Arena(0, 2, 12);
    cans[1].reload = 29.4f;
    balls[0] = {WX(3) + 10.0f, WY(8) + 4.0f, 200.0f, -80.0f, true};
    Shoot(rt, dir, "cannons_left", 2.0f, 3.0f, WX(3), WY(9));
    Shoot(rt, dir, "cannons_right", 2.0f, 3.0f, WX(23), WY(9));

    UnloadRenderTexture(rt);
    CloseWindow();
    printf("boss shots written to %s\n", dir);
    return 0;
}
