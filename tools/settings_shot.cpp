// Saves screenshots of the settings panel: the menu page at a few window sizes
// and scroll offsets, with a status line and hover states, and the pause view
// over a round, to look at the layout by eye.
// Usage: settings_shot [output folder]   (default /tmp/settings_shots; run under a display)
#include <raylib.h>
#include <rlgl.h>

#include <cstdio>

#include "core/clock.h"
#include "core/palette.h"
#include "core/raw_input.h"
#include "core/settings.h"
#include "core/world.h"
#include "game/game.h"
#include "ui/hud.h"
#include "ui/menu.h"
#include "ui/pause.h"
#include "ui/settings_panel.h"

namespace {

struct Shot {
    const char* name;
    int w, h;
    bool pause;       // the pause view over a round instead of the menu page
    int scroll;       // rows scroll offset (clamped by the panel)
    int hoverRow;     // row whose control the mouse rests on, -1 for none
    bool status;      // show a diagnostics status line
    int colourMode;   // colorblind_mode
};

const Shot SHOTS[] = {
    {"page_1280x720_top", 1280, 720, false, 0, SR_MUTE, false, 0},
    {"page_1280x720_mid", 1280, 720, false, 420, SR_CAMERA_SPEED, false, 0},
    {"page_1280x720_end", 1280, 720, false, 99999, SR_SYSTEM_INFO, true, 0},
    {"page_800x450_mid", 800, 450, false, 300, SR_PARTICLES, false, 2},
    {"page_640x360_top", 640, 360, false, 0, -1, false, 0},
    {"page_640x360_mid", 640, 360, false, 500, SR_COLORBLIND, false, 3},
    {"page_640x360_choices", 640, 360, false, 260, SR_PARTICLES, false, 0},
    {"page_640x360_colours", 640, 360, false, 640, SR_COLORBLIND, false, 1},
    {"page_640x360_end", 640, 360, false, 99999, SR_LOG_DETAIL, true, 0},
    {"pause_1280x720_top", 1280, 720, true, 0, -1, false, 0},
    {"pause_1280x720_end", 1280, 720, true, 99999, SR_LOG_FILE, true, 1},
    {"pause_640x360_top", 640, 360, true, 0, SR_EXIT_WARNING, false, 0},
};

// A stand-in floor so the pause view is judged over something busier than the clear colour.
void DrawFakeFloor(int W, int H) {
    for (int y = 0; y < H; y += 32)
        for (int x = 0; x < W; x += 32) {
            bool wall = ((x / 32) * 7 + (y / 32) * 3) % 11 == 0;
            DrawRectangle(x, y, 31, 31, wall ? pal_w : pal_f);
        }
}

// Resizes the window and waits until the new size has arrived.
void Resize(int w, int h) {
    SetWindowSize(w, h);
    for (int i = 0; i < 30 && (GetScreenWidth() != w || GetScreenHeight() != h); i++) {
        BeginDrawing();
        EndDrawing();
    }
}

// The mouse over a row's control, or in a corner.
Vector2 MouseFor(const Shot& s) {
    if (s.hoverRow < 0) return {2.0f, (float)GetScreenHeight() - 2.0f};
    int scroll = settingsScroll < settingsMaxScroll ? settingsScroll : settingsMaxScroll;
    SettingsPanelLayout l = LayoutSettingsPanel(GetScreenWidth(), GetScreenHeight(), s.pause, scroll);
    Rectangle c = SettingsControlRect(l, s.hoverRow, 0);
    return {c.x + c.width / 2, c.y + c.height / 2};
}

// One frame of the shot's screen; the last one is captured.
Image Frame(const Shot& s, bool capture) {
    RawInputPoll();
    RawInputFrame f = RawInputIdle(GetScreenWidth(), GetScreenHeight());
    f.mouse = MouseFor(s);
    RawInputSet(f);
    ClockStep(1.0f / 60.0f);
    if (s.status) SettingsSetStatus("System information copied", (float)ClockNow());
    Image img = {};
    BeginDrawing();
    ClearBackground(pal_b);
    if (s.pause) {
        DrawFakeFloor(GetScreenWidth(), GetScreenHeight());
        DrawHUD((float)ClockNow());
        DrawPauseMenu();
    } else {
        DrawMenu((float)ClockNow());
    }
    if (capture) {
        rlDrawRenderBatchActive();  // the capture must see everything drawn so far
        img = LoadImageFromScreen();
    }
    EndDrawing();
    return img;
}

}  // namespace

int main(int argc, char** argv) {
    const char* dir = argc > 1 ? argv[1] : "/tmp/settings_shots";
    SetTraceLogLevel(LOG_WARNING);
    SetConfigFlags(FLAG_WINDOW_RESIZABLE);
    InitWindow(1280, 720, "Umbrafell settings shots");
    if (!IsWindowReady()) return 1;
    MakeDirectory(dir);
    int saved = 0;
    for (const Shot& s : SHOTS) {
        GameResetForTests();
        colorblind_mode = s.colourMode;
        ApplyColorblindMode();
        Resize(s.w, s.h);
        if (s.pause) {
            gs = GS_PAUSE;
            PauseSettingsSet(true);
        } else {
            gs = GS_MENU;
            menuSub = PAGE_SETTINGS;
        }
        Image img = {};
        for (int frame = 0; frame < 4; frame++) {
            settingsScroll = s.scroll;  // clamped by the panel once it knows its content
            if (frame == 3) img = Frame(s, true);
            else Frame(s, false);
        }
        char path[512];
        snprintf(path, sizeof path, "%s/%s.png", dir, s.name);
        if (ExportImage(img, path)) saved++;
        UnloadImage(img);
    }
    CloseWindow();
    printf("%d screenshots in %s\n", saved, dir);
    return saved == (int)(sizeof SHOTS / sizeof SHOTS[0]) ? 0 : 1;
}
