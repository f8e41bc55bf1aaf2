// Saves screenshots of what a gamepad player sees: the HUD, the pause menu
// with its focus ring, the death overlay, the settings panel and the tutorial's
// controls page with the pad's prompts, the controls page (one capture waiting,
// one conflict shown, the focus on a slot) and a custom seed on the character
// picker, at 1280x720 and 640x360, to look over by eye.
// Usage: pad_shot [output folder]   (default /tmp/shots-pad; run under a display)
#include <raylib.h>
#include <rlgl.h>

#include <cstdio>

#include "core/clock.h"
#include "core/save_file.h"
#include "core/raw_input.h"
#include "core/settings.h"
#include "core/world.h"
#include "game/game.h"
#include "game/run.h"
#include "ui/hud.h"
#include "input/actions.h"
#include "ui/challenge_menu.h"
#include "ui/challenge_select.h"
#include "ui/controls_page.h"
#include "ui/menu.h"
#include "ui/page_controls.h"
#include "ui/pause.h"

namespace {

// A frame of pad 0 holding a button (0 none): pad 0 is plugged in.
RawInputFrame PadFrame(int button) {
    RawInputFrame f = RawInputIdle(GetScreenWidth(), GetScreenHeight());
    f.mouse = {-100, -100};
    f.padConnected[0] = true;
    if (button) f.padDown[0][button] = true;
    return f;
}

// A stand-in floor so the HUD is judged over something busier than the clear colour.
void DrawFakeFloor(int W, int H) {
    for (int y = 0; y < H; y += 32)
        for (int x = 0; x < W; x += 32) {
            bool wall = ((x / 32) * 7 + (y / 32) * 3) % 11 == 0;
            DrawRectangle(x, y, 31, 31, wall ? pal_w : pal_f);
        }
}

// One frame of the loop with a pad button pressed (0 none): the update, then
// the menu or the play frame's screen layer over a stand-in floor; written to
// dir/name when a name is given.
void Shoot(int button, const char* dir, const char* name) {
    RawInputSet(PadFrame(0));
    if (button) RawInputSet(PadFrame(button));
    ClockStep(1.0f / 60.0f);
    GameFrameUpdate();
    float t = (float)ClockNow();
    BeginDrawing();
    ClearBackground(pal_b);
    if (gs == GS_MENU) {
        DrawMenu(t);
    } else {
        PageControlsBeginFrame();
        DrawFakeFloor(ScreenW(), ScreenH());
        DrawHUD(t);
        if (gs == GS_PAUSE) {
            DrawPauseMenu();
            DrawMenuNavFocus(t, MenuPageColor(PAGE_SETTINGS));
        }
        if (gs == GS_DEAD || gs == GS_CLEARED) DrawOverlay(t);
    }
    rlDrawRenderBatchActive();  // flush the batch so the read sees this frame
    if (name) {
        Image img = LoadImageFromScreen();
        char path[512];
        std::snprintf(path, sizeof path, "%s/%s", dir, name);
        if (!ExportImage(img, path)) std::fprintf(stderr, "could not write %s\n", path);
        UnloadImage(img);
    }
    EndDrawing();
}

// Resizes the window and waits until the new size has arrived.
void Resize(int w, int h) {
    SetWindowSize(w, h);
    for (int i = 0; i < 30 && (GetScreenWidth() != w || GetScreenHeight() != h); i++) {
        BeginDrawing();
        EndDrawing();
    }
}

// Every screen at the current size, named with the suffix.
void ShotSet(const char* dir, const char* suffix) {
    char name[96];
    GameResetForTests();
    eneon = false;
    StartRun(0, true, false);
    pinvn = 3;
    pinv[0] = 0;
    pinv[1] = 2;
    pinv[2] = 4;
    Shoot(GAMEPAD_BUTTON_RIGHT_TRIGGER_1, dir, nullptr);  // RB: the next item, and the pad plays
    for (int i = 0; i < 20; i++) Shoot(0, dir, nullptr);
    std::snprintf(name, sizeof name, "hud_pad_%s.png", suffix);
    Shoot(0, dir, name);

    Shoot(GAMEPAD_BUTTON_MIDDLE_RIGHT, dir, nullptr);  // START pauses
    Shoot(GAMEPAD_BUTTON_LEFT_FACE_DOWN, dir, nullptr);  // the focus on RESUME
    Shoot(GAMEPAD_BUTTON_LEFT_FACE_DOWN, dir, nullptr);  // ...and on SETTINGS
    std::snprintf(name, sizeof name, "pause_pad_%s.png", suffix);
    Shoot(0, dir, name);

    gs = GS_DEAD;
    sttime = 0.3f;
    std::snprintf(name, sizeof name, "dead_pad_%s.png", suffix);
    Shoot(0, dir, name);

    // The controls page: the focus on PAUSE's pad slot, then a capture waiting.
    GameResetForTests();
    gs = GS_MENU;
    menuSub = PAGE_CONTROLS;
    padbinds[ACT_FULLSCREEN][0] = GAMEPAD_BUTTON_RIGHT_FACE_RIGHT;  // B twice in the menus: a conflict
    Shoot(0, dir, nullptr);
    Shoot(GAMEPAD_BUTTON_LEFT_FACE_DOWN, dir, nullptr);  // navigation on, at BACK
    int target = PageControlFind("pad:10:0");
    for (int i = 0; i < target; i++) Shoot(GAMEPAD_BUTTON_RIGHT_TRIGGER_1, dir, nullptr);
    for (int i = 0; i < 10; i++) Shoot(0, dir, nullptr);
    std::snprintf(name, sizeof name, "controls_%s.png", suffix);
    Shoot(0, dir, name);
    ControlsBeginCapture(CAPTURE_KEY, ACT_PAUSE, 1);
    std::snprintf(name, sizeof name, "controls_capture_%s.png", suffix);
    Shoot(0, dir, name);
    ControlsPageEscape();

    // The settings panel with the pad's focus on a row.
    GameResetForTests();
    gs = GS_MENU;
    menuSub = PAGE_SETTINGS;
    MenuPageOpened(PAGE_SETTINGS);
    for (int i = 0; i < 3; i++) Shoot(0, dir, nullptr);
    Shoot(GAMEPAD_BUTTON_LEFT_FACE_DOWN, dir, nullptr);  // navigation on, at BACK
    for (int i = 0; i < 4; i++) Shoot(GAMEPAD_BUTTON_RIGHT_TRIGGER_1, dir, nullptr);
    for (int i = 0; i < 30; i++) Shoot(0, dir, nullptr);
    std::snprintf(name, sizeof name, "settings_pad_%s.png", suffix);
    Shoot(0, dir, name);

    // The challenge page: a custom seed typed on the pad's character picker.
    GameResetForTests();
    gs = GS_MENU;
    menuSub = PAGE_CHALLENGES;
    MenuPageOpened(PAGE_CHALLENGES);
    ChallengeMenuSetTab(1);
    ChallengeMenuChooseSeedMode(1);
    for (const char* p = "ab"; *p; p++) AppendCustomSeedChar(*p);
    for (int i = 0; i < 3; i++) Shoot(0, dir, nullptr);
    Shoot(GAMEPAD_BUTTON_LEFT_FACE_RIGHT, dir, nullptr);  // the picker's selection moves on
    for (int i = 0; i < 30; i++) Shoot(0, dir, nullptr);
    std::snprintf(name, sizeof name, "seed_picker_pad_%s.png", suffix);
    Shoot(0, dir, name);

    // The tutorial book's controls page with the pad's buttons.
    menuSub = PAGE_TUTORIAL;
    MenuPageOpened(PAGE_TUTORIAL);
    for (int i = 0; i < 3; i++) Shoot(0, dir, nullptr);
    Shoot(GAMEPAD_BUTTON_LEFT_FACE_RIGHT, dir, nullptr);  // the pad's focus on
    Shoot(0, dir, nullptr);
    Shoot(GAMEPAD_BUTTON_LEFT_FACE_RIGHT, dir, nullptr);  // one turn: pages III and IV, the controls
    for (int i = 0; i < 40; i++) Shoot(0, dir, nullptr);
    std::snprintf(name, sizeof name, "tutorial_pad_%s.png", suffix);
    Shoot(0, dir, name);
}

}  // namespace

int main(int argc, char** argv) {
    const char* dir = argc > 1 ? argv[1] : "/tmp/shots-pad";
    if (!DirectoryExists(dir)) MakeDirectory(dir);
    SetTraceLogLevel(LOG_WARNING);
    SetConfigFlags(FLAG_WINDOW_RESIZABLE);
    InitWindow(1280, 720, "Umbrafell pad shots");
    SaveFilesSetEnabled(false);
    Resize(1280, 720);
    ShotSet(dir, "1280x720");
    Resize(640, 360);
    ShotSet(dir, "640x360");
    CloseWindow();
    std::printf("screenshots written to %s\n", dir);
    return 0;
}
