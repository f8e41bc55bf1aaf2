// Screenshots of the challenge menu page (both tabs, a custom seed being typed,
// the keyboard focus on a tab, a scrolled card and START, several window sizes) and of challenge levels as the game draws them, to look
// over by eye.
// Usage: challenge_shot [output folder]   (default /tmp/challenge_shots)
// It needs a display; without one run it under
//   xvfb-run -a -s "-screen 0 1280x720x24" build/bin/challenge_shot
#include <raylib.h>
#include <rlgl.h>

#include <cstdio>
#include <cstring>

#include "ui/challenge_menu.h"
#include "challenges/challenges.h"
#include "core/calendar.h"
#include "core/clock.h"
#include "core/raw_input.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "core/world.h"
#include "floors/challenge_layouts.h"
#include "game/game.h"
#include "game/round.h"
#include "game/run.h"
#include "secrets/locks.h"
#include "ui/challenge_select.h"
#include "ui/menu.h"

namespace {

struct MenuShot {
    const char* name;
    int w, h;
    int tab;           // menuTab
    int pick;          // menuPick
    int mode;          // seedMode
    const char* seed;  // customSeed
    bool focus;        // the seed field has the keyboard
    float mx, my;      // mouse position, -1 for the corner
    int scroll;        // card list scroll
    const char* focusOn = nullptr;  // Tab walks the keyboard focus to this control first
};

const MenuShot MENU_SHOTS[] = {
    {"menu_challenges_1280x720", 1280, 720, 0, 3, 0, "", false, -1, -1, 0},
    {"menu_challenges_hover_1280x720", 1280, 720, 0, 11, 0, "", false, 420, 330, 300},
    {"menu_challenges_end_1280x720", 1280, 720, 0, 15, 0, "", false, 300, 400, 9999},
    {"menu_challenges_1600x900", 1600, 900, 0, 6, 0, "", false, -1, -1, 0},
    {"menu_challenges_800x600", 800, 600, 0, 9, 0, "", false, -1, -1, 0},
    {"menu_seeded_daily_1280x720", 1280, 720, 1, 0, 0, "", false, -1, -1, 0},
    {"menu_seeded_custom_typing_1280x720", 1280, 720, 1, 0, 1, "my lucky seed", true, -1, -1, 0},
    {"menu_seeded_custom_empty_1280x720", 1280, 720, 1, 0, 1, "", true, -1, -1, 0},
    {"menu_seeded_custom_number_800x600", 800, 600, 1, 0, 1, "0x1F", false, -1, -1, 0},
    {"menu_too_small_640x360", 640, 360, 0, 0, 0, "", false, -1, -1, 0},
    {"menu_keyboard_tab_1280x720", 1280, 720, 0, 0, 0, "", false, -1, -1, 0, "tab:seeded"},
    {"menu_keyboard_card_1280x720", 1280, 720, 0, 0, 0, "", false, -1, -1, 0, "challenge:9"},
    {"menu_keyboard_card_640x360", 640, 360, 0, 0, 0, "", false, -1, -1, 0, "challenge:12"},
    {"menu_keyboard_start_640x360", 640, 360, 1, 0, 1, "walk", false, -1, -1, 0, "start"},
};

struct LevelShot {
    const char* name;
    int challenge;
    unsigned seed;
    int stage;
    int view;  // 0 the whole floor, 1 on the player, 2 on the locked treasure
};

const LevelShot LEVEL_SHOTS[] = {
    {"level_00_echo_labyrinth_s1", 0, 12345u, 1, 0},
    {"level_02_ember_cathedral_s2", 2, 777u, 2, 0},
    {"level_03_prism_gallery_s1", 3, 4242u, 1, 0},
    {"level_05_void_bloom_s3", 5, 99u, 3, 0},
    {"level_09_mirror_crypt_s1", 9, 31337u, 1, 0},
    {"level_14_abyssal_engine_s2", 14, 5u, 2, 0},
    {"level_07_sunken_archive_player", 7, 2024u, 1, 1},
    {"level_08_thunder_forge_chest_s1", 8, 61u, 1, 2},
    {"level_12_iron_undercity_chest_s2", 12, 62u, 2, 2},
    {"level_15_shattered_crown_chest_s3", 15, 63u, 3, 2},
};

// Records worth looking at: a few completions and results, and seed records,
// loaded as the game would read them from its file.
void StockRecords() {
    static char text[8192];
    int n = snprintf(text, sizeof text,
                     "UCHAL 2\n"
                     "C 0 3 1 1 184000 20 3 4 1\n"
                     "C 3 7 4 4 61500 42 3 9 1 75230 38 3 12 1 90000 0 0 0 0 128400 51 3 20 1\n"
                     "C 6 2 0 0\n"
                     "C 11 5 2 2 99000 30 3 5 1 120000 31 3 6 1\n");
    for (int i = 0; i < 23 && n > 0 && n < (int)sizeof text; i++) {
        int round = i == 5 ? 0 : 2 + (i * 7) % 19;
        n += snprintf(text + n, sizeof text - n, "S %u %d %d %d %d %d %d %d\n", 0x1000u * (i + 1) + 0x2Au * i,
                      i % 3 + 1, i % 4 + 1, round, round > 0 ? round - 1 : 0, 20 + (i * 37) % 400, i % 9,
                      i == 7 ? 0 : 30000 + i * 41234);
    }
    ResetChallenges();
    ChallengeLoadFromBuffer(text, (size_t)n);
}

// Resizes the window and waits until the new size has arrived.
void Resize(int w, int h) {
    SetWindowSize(w, h);
    for (int i = 0; i < 30 && (GetScreenWidth() != w || GetScreenHeight() != h); i++) {
        BeginDrawing();
        EndDrawing();
    }
}

// Draws the menu a few frames in the shot's state and grabs the last one.
Image ShootMenu(const MenuShot& s) {
    Resize(s.w, s.h);
    menuSub = PAGE_CHALLENGES;
    menuTab = s.tab;
    menuPick = s.pick;
    seedMode = s.mode;
    snprintf(customSeed, sizeof customSeed, "%s", s.seed);
    customFocus = s.focus ? 1 : 0;
    randomPreviewSeed = 0xC0DE5EEDu;
    previewPick = -1;
    challengeScroll = s.scroll;
    ResetMenuNav();
    Image img = {};
    // With a control to focus, Tab is pressed frame by frame until the focus is on it.
    int walk = 0;
    while (s.focusOn && walk < 80 && !FocusedControlIs(s.focusOn)) {
        RawInputPoll();
        RawInputFrame f = RawInputCurrent();
        f.mouse = {2.0f, (float)f.screenH - 2.0f};
        f.wheel = 0.0f;
        f.charCount = 0;
        f.keyPressed[KEY_TAB] = f.keyDown[KEY_TAB] = true;
        RawInputSet(f);
        UpdateMenuNav();
        ClockStep(1.0f / 60.0f);
        BeginDrawing();
        DrawMenu(2.2f);
        EndDrawing();
        walk++;
    }
    for (int frame = 0; frame < 4; frame++) {
        RawInputPoll();
        RawInputFrame f = RawInputCurrent();
        f.mouse = s.mx >= 0 ? Vector2{s.mx, s.my} : Vector2{2.0f, (float)f.screenH - 2.0f};
        f.wheel = 0.0f;
        f.charCount = 0;
        RawInputSet(f);
        ClockStep(1.0f / 60.0f);
        BeginDrawing();
        ClearBackground(pal_b);
        DrawMenu(2.2f);
        if (frame == 3) {
            rlDrawRenderBatchActive();
            img = LoadImageFromScreen();
        }
        EndDrawing();
    }
    return img;
}

// A challenge level built by the game's own round generation and drawn by its frame.
Image ShootLevel(const LevelShot& s) {
    Resize(1280, 720);
    ResetWorld();
    activeRunKind = RUN_CHALLENGE;
    activeMission = s.challenge;
    run_seed = s.seed;
    roundn = s.stage;
    GenRound();
    gs = GS_PLAY;
    normalRunElapsed = 83.4f;
    int cx = px, cy = py;
    for (int i = 0; i < lockedObjectCount; i++) {
        if (s.view != 2) break;
        cx = lockedObjects[i].x;
        cy = lockedObjects[i].y;
    }
    if (s.view != 0) {
        cam.target = {WX(cx), WY(cy)};
        cam.offset = {640.0f, 360.0f};
        cam.zoom = 1.0f;
    } else {
        // The whole floor between the HUD's top bar and the run strip.
        float zh = 590.0f / (mh * TILE), zw = 1240.0f / (mw * TILE);
        cam.target = {mw * TILE / 2.0f, mh * TILE / 2.0f};
        cam.offset = {640.0f, 377.0f};
        cam.zoom = zh < zw ? zh : zw;
    }
    Image img = {};
    for (int f = 0; f < 3; f++) {
        RawInputPoll();
        ClockBeginFrame(1.0f / 60.0f, 1.0);
        BeginDrawing();
        GameFrameDraw(1.0f);
        rlDrawRenderBatchActive();
        if (f == 2) img = LoadImageFromScreen();
    }
    activeRunKind = 0;
    return img;
}

}  // namespace

int main(int argc, char** argv) {
    const char* dir = argc > 1 ? argv[1] : "/tmp/challenge_shots";
    SetTraceLogLevel(LOG_WARNING);
    SetConfigFlags(FLAG_WINDOW_RESIZABLE);
    InitWindow(1280, 720, "Umbrafell challenge shots");
    if (!IsWindowReady()) return 1;
    MakeDirectory(dir);
    GameResetForTests();
    CalendarFixToday(20260214);  // a fixed day for the daily seed
    StockRecords();
    int saved = 0, total = 0;
    char path[512];
    for (const MenuShot& s : MENU_SHOTS) {
        Image img = ShootMenu(s);
        snprintf(path, sizeof path, "%s/%s.png", dir, s.name);
        saved += ExportImage(img, path) ? 1 : 0;
        total++;
        UnloadImage(img);
    }
    for (const LevelShot& s : LEVEL_SHOTS) {
        Image img = ShootLevel(s);
        snprintf(path, sizeof path, "%s/%s.png", dir, s.name);
        saved += ExportImage(img, path) ? 1 : 0;
        total++;
        UnloadImage(img);
    }
    CloseWindow();
    printf("%d screenshots in %s\n", saved, dir);
    return saved == total ? 0 : 1;
}
