// Saves screenshots of a busy HUD, the pause menu, the leave confirmation and
// both end-of-round overlays, for looking over the screen-space layer by eye.
// Usage: hud_shot [output folder]   (default /tmp/hud_shots; run under a display)
#include <raylib.h>
#include <rlgl.h>

#include <cstdio>

#include "core/clock.h"
#include "core/raw_input.h"
#include "core/settings.h"
#include "core/world.h"
#include "game/game.h"
#include "progress/shop.h"
#include "progress/stats.h"
#include "ui/hud.h"
#include "ui/pause.h"

// A round in full swing: round 23, records partly beaten, five slots, every effect.
static void FillBusyRound() {
    GameResetForTests();
    gs = GS_PLAY;
    roomKind = ROOM_LAVA;
    roundn = 23;
    totcoi = 1487;
    tottrs = 21;
    kills_game = 64;
    hs_round = 19;
    hs_coi = 2210;
    hs_trs = 18;
    hs_kills = 80;
    coin_balance = 35120;
    run_seed = 0x3A7F09C2u;
    show_seed = true;
    show_round_time = true;
    show_game_time = true;
    mouse_item_select = true;
    perk_slots = 4;
    pinvn = 5;
    const int kinds[5] = {IK_SPD, IK_GLD, IK_BMB, IK_WLK, IK_SWD};
    for (int i = 0; i < 5; i++) pinv[i] = kinds[i];
    inv_sel = 3;
    pspd = 3.4f;
    pshield = true;
    pshield_dur = 1e9f;
    pshield_perk = true;
    pwlk = 2.2f;
    pgold = 5.7f;
    bannerT = 1.6f;
    debugKeyPreviewId = 4;
}

// A stand-in floor so the HUD is judged over something busier than the clear colour.
static void DrawFakeFloor(int W, int H) {
    for (int y = 0; y < H; y += 32)
        for (int x = 0; x < W; x += 32) {
            bool wall = ((x / 32) * 7 + (y / 32) * 3) % 11 == 0;
            Color c = wall ? pal_w : pal_f;
            if (((x / 32) + (y / 32)) % 13 == 0) c = pal_fire;
            DrawRectangle(x, y, 31, 31, c);
        }
}

// Draws one frame of the given screens and writes it to dir/name.
static void Shot(const char* dir, const char* name, Vector2 mouse) {
    RawInputPoll();
    RawInputFrame f = RawInputIdle(GetScreenWidth(), GetScreenHeight());
    f.mouse = mouse;
    RawInputSet(f);
    ClockStep(1.0f / 60.0f);
    BeginDrawing();
    ClearBackground(pal_b);
    DrawFakeFloor(ScreenW(), ScreenH());
    DrawHUD((float)ClockNow());
    if (gs == GS_PAUSE) DrawPauseMenu();
    if (gs == GS_DEAD || gs == GS_CLEARED) DrawOverlay((float)ClockNow());
    rlDrawRenderBatchActive();  // flush the batch so the read sees this frame
    Image img = LoadImageFromScreen();
    EndDrawing();
    char path[512];
    snprintf(path, sizeof path, "%s/%s", dir, name);
    if (!ExportImage(img, path)) fprintf(stderr, "could not write %s\n", path);
    UnloadImage(img);
}

// Resizes the window and lets the X server settle.
static void Resize(int w, int h) {
    SetWindowSize(w, h);
    for (int i = 0; i < 6; i++) {
        BeginDrawing();
        ClearBackground(BLACK);
        EndDrawing();
    }
}

// All five screens at the current window size, named with the given suffix.
static void ShotSet(const char* dir, const char* suffix) {
    char name[64];
    Vector2 away = {-100, -100};

    FillBusyRound();
    Rectangle resume;
    GetPauseMenuLayout(nullptr, &resume, nullptr, nullptr);
    snprintf(name, sizeof name, "hud_%s.png", suffix);
    Shot(dir, name, away);

    gs = GS_PAUSE;
    snprintf(name, sizeof name, "pause_%s.png", suffix);
    Shot(dir, name, {resume.x + 20, resume.y + 10});

    PauseLeaveConfirmSet(true);
    Rectangle confirm;
    GetPauseLeaveConfirmLayout(nullptr, &confirm, nullptr);
    snprintf(name, sizeof name, "confirm_%s.png", suffix);
    Shot(dir, name, {confirm.x + 20, confirm.y + 10});

    PauseSettingsSet(true);
    snprintf(name, sizeof name, "settings_%s.png", suffix);
    Shot(dir, name, away);
    PauseSettingsSet(false);

    gs = GS_DEAD;
    sttime = 0.3f;
    snprintf(name, sizeof name, "dead_%s.png", suffix);
    Shot(dir, name, away);

    gs = GS_CLEARED;
    wasportal = false;
    snprintf(name, sizeof name, "cleared_%s.png", suffix);
    Shot(dir, name, away);
}

int main(int argc, char** argv) {
    const char* dir = argc > 1 ? argv[1] : "/tmp/hud_shots";
    if (!DirectoryExists(dir)) MakeDirectory(dir);
    SetTraceLogLevel(LOG_WARNING);
    SetConfigFlags(FLAG_WINDOW_RESIZABLE | FLAG_MSAA_4X_HINT);
    InitWindow(1280, 720, "Umbrafell HUD shots");
    Resize(1280, 720);
    ShotSet(dir, "1280x720");
    Resize(800, 450);
    ShotSet(dir, "800x450");
    Resize(640, 360);
    ShotSet(dir, "640x360");
    CloseWindow();
    printf("screenshots written to %s\n", dir);
    return 0;
}
