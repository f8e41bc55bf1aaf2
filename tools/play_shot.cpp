// Plays the real game frame by frame at window sizes of one's choosing and
// saves what the player sees: the home screen, the shop, a run and a boss
// round (first frame and a few seconds on), with the frame counter on.
// Usage: play_shot <output folder> WxH [WxH ...]   (run under a display at
// least as large as the largest size, from a folder without Debug/saves)
#include <raylib.h>

#include <cstdio>

#include "actors/boss.h"
#include "core/clock.h"
#include "core/raw_input.h"
#include "core/settings.h"
#include "core/world.h"
#include "game/game.h"
#include "ui/menu.h"
#include "ui/page_table.h"

namespace {

int shotW = 1280, shotH = 720;

// One update with the given keys pressed (zero, one or two).
void Step(int key = 0, int key2 = 0) {
    RawInputFrame f = RawInputIdle(shotW, shotH);
    f.mouse = {-100.0f, -100.0f};
    if (key) f.keyPressed[key] = f.keyDown[key] = true;
    if (key2) f.keyPressed[key2] = f.keyDown[key2] = true;
    RawInputSet(f);
    ClockStep(1.0f / 60.0f);
    GameFrameUpdate();
}

// Draws the frame into both buffers and writes it to dir/name_WxH.png.
void Shot(const char* dir, const char* name) {
    for (int i = 0; i < 2; i++) GameFrameDraw((float)ClockNow());
    Image img = LoadImageFromScreen();
    char path[512];
    std::snprintf(path, sizeof path, "%s/%s_%dx%d.png", dir, name, shotW, shotH);
    if (!ExportImage(img, path)) std::fprintf(stderr, "could not write %s\n", path);
    UnloadImage(img);
}

// Resizes the window and lets the X server settle.
bool Resize(int w, int h) {
    SetWindowSize(w, h);
    for (int i = 0; i < 20 && (GetScreenWidth() != w || GetScreenHeight() != h); i++) {
        BeginDrawing();
        ClearBackground(BLACK);
        EndDrawing();
    }
    shotW = GetScreenWidth();
    shotH = GetScreenHeight();
    return shotW == w && shotH == h;
}

// Every screen of one size.
void ShotSet(const char* dir) {
    GameResetForTests();
    show_fps = true;
    skip_play_anim = true;
    developer_mode = true;
    eneon = true;
    Step();
    Shot(dir, "home");
    menuSub = PAGE_SHOP;
    Step();
    Shot(dir, "shop");
    menuSub = 0;
    Step();
    Step(KEY_ENTER);
    for (int i = 0; i < 40; i++) Step(i % 8 == 0 ? KEY_D : 0);
    Shot(dir, "run");
    Step(KEY_RIGHT);
    Step(KEY_RIGHT);
    Step(KEY_DOWN);
    Step();
    Shot(dir, "boss_start");
    pshield = true;
    pshield_dur = 1e9f;
    for (int i = 0; i < 200; i++) Step(i % 10 == 0 ? KEY_A : 0);
    Shot(dir, "boss_later");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: play_shot <output folder> WxH [WxH ...]\n");
        return 2;
    }
    const char* dir = argv[1];
    if (!DirectoryExists(dir)) MakeDirectory(dir);
    SetTraceLogLevel(LOG_WARNING);
    SetConfigFlags(FLAG_WINDOW_RESIZABLE);
    InitWindow(1280, 720, "Umbrafell play shots");
    SetWindowMinSize(320, 200);
    for (int i = 2; i < argc; i++) {
        int w = 0, h = 0;
        if (std::sscanf(argv[i], "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0) {
            std::fprintf(stderr, "not a size: %s\n", argv[i]);
            continue;
        }
        if (!Resize(w, h)) std::fprintf(stderr, "the window is %dx%d, not %dx%d\n", shotW, shotH, w, h);
        ShotSet(dir);
    }
    CloseWindow();
    std::printf("screenshots written to %s\n", dir);
    return 0;
}
