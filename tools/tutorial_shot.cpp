// Saves screenshots of the tutorial book (both covers, the opening, every
// spread, the contents list, an artifact tooltip, a small window, the one-page
// book of tall windows) and of the
// debug strip and room-chance panel in play, to look over them by eye.
// Usage: tutorial_shot [output folder]   (default /tmp/tutorial_shots; run under
// a display). Runs from the build tree so the design library's files are found.
#include <raylib.h>
#include <rlgl.h>

#include <cstdio>

#include "core/clock.h"
#include "core/raw_input.h"
#include "core/settings.h"
#include "core/world.h"
#include "floors/floor_draw.h"
#include "game/game.h"
#include "game/round.h"
#include "secrets/artifacts.h"
#include "secrets/locks.h"
#include "ui/debug_panel.h"
#include "ui/hud.h"
#include "ui/menu.h"
#include "ui/tutorial.h"

namespace {

// Resizes the window and waits until the new size has arrived.
void Resize(int w, int h) {
    SetWindowSize(w, h);
    for (int i = 0; i < 30 && (GetScreenWidth() != w || GetScreenHeight() != h); i++) {
        BeginDrawing();
        EndDrawing();
    }
}

// This frame's input: the real window's, with the mouse put where the shot wants it.
void Input(float mx, float my) {
    RawInputPoll();
    RawInputFrame f = RawInputCurrent();
    f.mouse = mx >= 0 ? Vector2{mx, my} : Vector2{2.0f, (float)f.screenH - 2.0f};
    f.wheel = 0.0f;
    for (int k = 0; k < RAW_KEY_COUNT; k++) f.keyPressed[k] = f.keyDown[k] = false;
    for (int b = 0; b < RAW_MOUSE_BUTTONS; b++) f.mousePressed[b] = f.mouseDown[b] = false;
    RawInputSet(f);
}

// Draws the frame twice and saves the second; true when the file was written.
bool Save(const char* dir, const char* name, void (*draw)(float), float mx = -1, float my = -1) {
    Image img = {};
    for (int frame = 0; frame < 2; frame++) {
        Input(mx, my);
        ClockStep(0.0f);
        BeginDrawing();
        ClearBackground(pal_b);
        draw(2.4f);
        if (frame == 1) {
            rlDrawRenderBatchActive();
            img = LoadImageFromScreen();
        }
        EndDrawing();
    }
    char path[512];
    snprintf(path, sizeof path, "%s/%s.png", dir, name);
    bool ok = ExportImage(img, path);
    UnloadImage(img);
    return ok;
}

void DrawMenuFrame(float t) { DrawMenu(t); }
void DrawPlayFrame(float t) {
    GameFrameDraw(t);
}

// The book in a given state, with both animations finished.
void Book(bool open, int spread, bool rear, bool contents, float scroll = 0.0f) {
    TutorialBookReset();
    menuSub = PAGE_TUTORIAL;
    SetTutorialPageOpen(true);
    SetTutorialPageOpen(true);
    tutBookRear = rear;
    tutBookWant = open;
    tutBookK = open ? 1.0f : 0.0f;
    tutBookPage = spread;
    tutContentsOpen = contents;
    tutContentsK = contents ? 1.0f : 0.0f;
    tutContentsScroll = scroll;
}

}  // namespace

int main(int argc, char** argv) {
    const char* dir = argc > 1 ? argv[1] : "/tmp/tutorial_shots";
    char home[1024];
    snprintf(home, sizeof home, "%s..", GetApplicationDirectory());
    ChangeDirectory(home);
    SetTraceLogLevel(LOG_WARNING);
    SetConfigFlags(FLAG_WINDOW_RESIZABLE | FLAG_MSAA_4X_HINT);
    InitWindow(1280, 720, "Umbrafell tutorial shots");
    if (!IsWindowReady()) return 1;
    MakeDirectory(dir);
    GameResetForTests();
    artifactOwned[0] = artifactOwned[3] = artifactOwned[9] = true;
    lockedObjectDiscoveredMask = 0x0107u;
    int saved = 0, wanted = 0;
    char name[64];

    Resize(1280, 720);
    Book(false, 0, false, false);
    wanted++, saved += Save(dir, "cover_front", DrawMenuFrame);
    Book(false, 9, true, false);
    wanted++, saved += Save(dir, "cover_back", DrawMenuFrame);
    const float opening[3] = {0.25f, 0.5f, 0.75f};
    for (float k : opening) {
        Book(true, 0, false, false);
        tutBookK = k;
        snprintf(name, sizeof name, "opening_%.2f", k);
        wanted++, saved += Save(dir, name, DrawMenuFrame);
    }
    Book(false, 9, true, false);
    tutBookK = 0.5f;
    wanted++, saved += Save(dir, "closing_rear_0.50", DrawMenuFrame);
    for (int s = 0; s < TUT_SPREAD_COUNT; s++) {
        Book(true, s, false, false);
        snprintf(name, sizeof name, "spread_%02d", s);
        wanted++, saved += Save(dir, name, DrawMenuFrame);
    }
    for (int s = 0; s < TUT_SPREAD_COUNT; s++) {  // the smaller book beside the contents list
        Book(true, s, false, true);
        snprintf(name, sizeof name, "contents_spread_%02d", s);
        wanted++, saved += Save(dir, name, DrawMenuFrame);
    }
    Book(true, 3, false, true);
    wanted++, saved += Save(dir, "contents_1280x720", DrawMenuFrame, 150, 300);
    Book(true, 3, false, true);
    tutContentsK = 0.5f;
    wanted++, saved += Save(dir, "contents_sliding", DrawMenuFrame);
    Book(true, 6, false, false);
    {
        TutorialBookLayout l = GetTutorialBookLayout(1280, 720, 0.0f);
        Rectangle row = TutorialArtifactRowRect(l.left, 0, 3);
        wanted++, saved += Save(dir, "artifact_tooltip", DrawMenuFrame, row.x + 60, row.y + 12);
    }
    Book(true, 0, false, false);
    {
        TutorialBookLayout l = GetTutorialBookLayout(1280, 720, 0.0f);
        Rectangle a = l.arrowRight;
        wanted++, saved += Save(dir, "hover_arrow", DrawMenuFrame, a.x + a.width / 2, a.y + a.height / 2);
    }

    Resize(800, 450);
    Book(true, 1, false, false);
    wanted++, saved += Save(dir, "spread_01_800x450", DrawMenuFrame);
    Book(true, 5, false, true, 60.0f);
    wanted++, saved += Save(dir, "contents_800x450_scrolled", DrawMenuFrame);
    Resize(1600, 900);
    Book(true, 3, false, false);
    wanted++, saved += Save(dir, "spread_03_1600x900", DrawMenuFrame);

    // Tall windows (a phone held upright): the book shows one page at a time.
    const int tall[][2] = {{800, 1280}, {390, 844}};
    for (const auto& sz : tall) {
        Resize(sz[0], sz[1]);
        Book(false, 0, false, false);
        snprintf(name, sizeof name, "one_page_cover_%dx%d", sz[0], sz[1]);
        wanted++, saved += Save(dir, name, DrawMenuFrame);
        Book(true, 0, false, false);
        tutBookK = 0.3f;
        snprintf(name, sizeof name, "one_page_opening_%dx%d", sz[0], sz[1]);
        wanted++, saved += Save(dir, name, DrawMenuFrame);
        Book(true, 1, false, false);
        tutBookSide = 1;
        snprintf(name, sizeof name, "one_page_04_%dx%d", sz[0], sz[1]);
        wanted++, saved += Save(dir, name, DrawMenuFrame);
        Book(true, 4, false, true);
        snprintf(name, sizeof name, "one_page_contents_%dx%d", sz[0], sz[1]);
        wanted++, saved += Save(dir, name, DrawMenuFrame);
        Book(true, TUT_HELP_PAGE / 2, false, false);
        tutBookSide = 1;
        snprintf(name, sizeof name, "one_page_help_%dx%d", sz[0], sz[1]);
        wanted++, saved += Save(dir, name, DrawMenuFrame);
    }

    // The debug strip over a round in play, and the panel open over it.
    Resize(1280, 720);
    GameResetForTests();
    developer_mode = true;  // the strip and the panel exist only in developer mode
    run_seed = 0xBADC0DEu;
    roundn = 7;
    forceRoom = SCENARIO_SIDE_ROOM;
    GenRound();
    gs = GS_PLAY;
    wanted++, saved += Save(dir, "debug_strip", DrawPlayFrame);
    debugRoomPanelOpen = true;
    debugChanceSelection = 1;
    debugSecretChance = 35;
    debugPortalChance = 100;
    Rectangle plus = DebugChanceButton(0, true);
    wanted++, saved += Save(dir, "debug_panel", DrawPlayFrame, plus.x + 20, plus.y + 20);
    Resize(640, 360);
    wanted++, saved += Save(dir, "debug_panel_640x360", DrawPlayFrame);

    CloseWindow();
    printf("%d of %d screenshots in %s\n", saved, wanted, dir);
    return saved == wanted ? 0 : 1;
}
