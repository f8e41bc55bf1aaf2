// secrets_shot: screenshots of the locked objects, universal keys, artifacts and
// coin piles as the game draws them, enlarged next to their natural size.
//
// Usage: secrets_shot <scene> <out.png> [dir=<folder>] [photo] [pictures] [t=<seconds>]
//   locks      every design closed, in a challenge run, opening at 0.1, 0.3 and
//              0.45 s, and as a menu icon
//   keys       every key kind enlarged, at floor size and at HUD size
//   artifacts  every artifact lit and unlit, enlarged and at floor size ("pictures"
//              draws every picture, even of artifacts not playable yet)
//   coins      the built-in pile and the eight coin-pile pictures
//   world      a small floor with every lock, key, artifact and pile on its tile
// Pictures are looked for under <folder>/assets/design_library/ (dir= makes
// <folder> the working directory first; run from a folder without assets to see
// the built-in drawings). It needs a display; without one run it under
//   xvfb-run -a -s "-screen 0 1280x720x24" build/bin/secrets_shot locks /tmp/shots/locks.png
#include <raylib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/clock.h"
#include "core/settings.h"
#include "core/world.h"
#include "floors/floor_draw.h"
#include "game/game.h"
#include "secrets/artifacts.h"
#include "secrets/design_library.h"
#include "secrets/locks.h"
#include "secrets/secrets_draw.h"

static constexpr int SHOT_W = 1280;
static constexpr int SHOT_H = 720;
static constexpr Color SHEET_BG = {34, 32, 46, 255};
static constexpr Color LABEL = {215, 210, 235, 255};

static float shotT = 1.0f;
static const double NOW = 100.0;  // the clock's "now" while drawing

// Text with a dark shadow.
static void Label(const char* text, int x, int y, int size) {
    DrawText(text, x + 1, y + 1, size, {0, 0, 0, 220});
    DrawText(text, x, y, size, LABEL);
}

// A floor-coloured cell behind a drawing of w x h pixels at (x, y).
static void Cell(float x, float y, float w, float h) {
    DrawRectangleRec({x, y, w, h}, pal_f);
    DrawRectangleLinesEx({x - 1, y - 1, w + 2, h + 2}, 1.0f, pal_b);
}

// A lock of a design registered on tile (tx, ty), opening for `seconds` (negative: closed).
static void PlaceLock(int slot, int tx, int ty, int design, double seconds) {
    LockedObject& o = lockedObjects[slot];
    o = LockedObject{tx, ty, design, 1u, 'A', NOW - (seconds < 0 ? 0.0 : seconds), seconds >= 0.0};
    if (slot >= lockedObjectCount) lockedObjectCount = slot + 1;
}

// Draws frames of a scene and grabs the screen.
template <typename F>
static Image Render(F drawScene) {
    for (int f = 0; f < 3; f++) {
        ClockBeginFrame(1.0f / 60.0f, NOW);
        BeginDrawing();
        ClearBackground(SHEET_BG);
        drawScene();
        EndDrawing();
    }
    return LoadImageFromScreen();
}

// ---- Scenes -----------------------------------------------------------------------------

// Every design closed, in a challenge run, opening, and as an icon; zoom 2 above 1.
static void SceneLocks() {
    const int COLW = 78;
    const char* ROWS[6] = {"closed", "challenge", "0.10 s", "0.30 s", "0.45 s", "icon"};
    const double AT[6] = {-1.0, -1.0, 0.1, 0.3, 0.45, -1.0};
    for (int d = 0; d < LOCKED_DESIGN_COUNT; d++) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "%d", d);
        Label(buf, 18 + d * COLW + 28, 4, 16);
    }
    for (int r = 0; r < 6; r++) {
        int y = 26 + r * 96;
        Label(ROWS[r], 4, y + 68, 10);
        for (int d = 0; d < LOCKED_DESIGN_COUNT; d++) {
            int x = 18 + d * COLW;
            Cell((float)x, (float)y, 64, 64);
            Cell((float)x + 20, (float)y + 66, 32, 32);
            SetLockChallengeLook(r == 1 ? 1 : 0);
            if (r == 5) {
                DrawLockedObjectIcon(d, x, y, 64);
                DrawLockedObjectIcon(d, x + 20, y + 66, 32);
                continue;
            }
            lockedObjectCount = 0;
            PlaceLock(0, 1, 1, d, AT[r]);
            Camera2D cam2 = {{(float)x, (float)y}, {32.0f, 32.0f}, 0.0f, 2.0f};
            BeginMode2D(cam2);
            DrawLockedObjectAt(1, 1, 32, 32, shotT);
            EndMode2D();
            DrawLockedObjectAt(1, 1, x + 20, y + 66, shotT);
        }
    }
    SetLockChallengeLook(-1);
}

// Every key enlarged (zoom 2.5), at floor size 28 and at HUD size 24.
static void SceneKeys() {
    for (int k = 0; k < UNIVERSAL_KEY_COUNT; k++) {
        int x = 10 + k * 84;
        Label(keyNames[k], x, 10, 10);
        Cell((float)x, 30, 80, 80);
        DrawUniversalKeyIcon(k, x, 30, 80, shotT);
        Cell((float)x, 130, 32, 32);
        DrawUniversalKeyIcon(k, x + 2, 132, 28, shotT);
        Cell((float)x + 40, 130, 24, 24);
        DrawUniversalKeyIcon(k, x + 40, 130, 24, shotT);
        Cell((float)x, 180, 80, 80);
        Camera2D cam2 = {{(float)x, 180.0f}, {0.0f, 0.0f}, 0.0f, 80.0f / 32.0f};
        BeginMode2D(cam2);
        DrawUniversalKeyIcon(k, 2, 2, 28, shotT);
        EndMode2D();
    }
    Label("80 px icon; floor tile (28 px) and HUD (24 px); the floor tile zoomed 2.5x", 10, 270, 16);
}

// The artifact's picture drawn as the game draws pictures, whether or not the
// artifact is playable yet (the picture of a playable artifact replaces its drawing).
static void DrawArtifactPictureDirect(int a, Vector2 centre, float size, bool lit) {
    static Texture2D tex[ARTIFACT_COUNT];
    static bool tried[ARTIFACT_COUNT];
    if (!tried[a]) {
        tried[a] = true;
        char path[128];
        std::snprintf(path, sizeof path, "assets/design_library/artifact_%02d.png", a);
        if (FileExists(path)) {
            tex[a] = LoadTexture(path);
            SetTextureFilter(tex[a], TEXTURE_FILTER_POINT);
        }
    }
    if (tex[a].id == 0) {
        DrawArtifactIcon(a, centre, size, lit);
        return;
    }
    DrawDesignPicture(tex[a], {centre.x - size / 2, centre.y - size / 2, size, size},
                      lit ? WHITE : Color{120, 115, 130, 255});
}

// Every artifact lit and unlit, at 80 px, at floor size 25 and at 36 px; with
// "pictures" each picture is drawn even when the artifact is not playable yet.
static bool allPictures = false;
static void SceneArtifacts() {
    for (int a = 0; a < ARTIFACT_COUNT; a++) {
        int col = a % 9, row = a / 9;
        int x = 12 + col * 140, y = 12 + row * 330;
        Label(ARTIFACT_NAME[a], x, y, 10);
        for (int lit = 1; lit >= 0; lit--) {
            int yy = y + 16 + (1 - lit) * 150;
            auto draw = [&](Vector2 c, float size) {
                if (allPictures)
                    DrawArtifactPictureDirect(a, c, size, lit != 0);
                else
                    DrawArtifactIcon(a, c, size, lit != 0);
            };
            Cell((float)x, (float)yy, 96, 96);
            draw({x + 48.0f, yy + 48.0f}, 80.0f);
            Cell((float)x, (float)yy + 104, 32, 32);
            if (lit) DrawCircleV({x + 16.0f, yy + 120.0f}, 16.0f, {255, 110, 200, 67});
            draw({x + 16.0f, yy + 120.0f}, 25.0f);
            Cell((float)x + 40, (float)yy + 104, 40, 40);
            draw({x + 60.0f, yy + 124.0f}, 36.0f);
        }
    }
}

// The coin pile as the game draws it, then the eight pictures (when present).
static void SceneCoins() {
    Label("game", 12, 10, 16);
    Cell(12, 30, 128, 128);
    DrawCoinPileIcon({76, 94}, 128);
    Cell(12, 170, 32, 32);
    DrawCoinPileIcon({28, 186}, 32);
    static Texture2D piles[8];
    static bool loaded = false;
    for (int i = 0; i < 8 && !loaded; i++) {
        char path[128];
        std::snprintf(path, sizeof path, "assets/design_library/coin_pile_%02d.png", i);
        if (FileExists(path)) {
            piles[i] = LoadTexture(path);
            SetTextureFilter(piles[i], TEXTURE_FILTER_POINT);
        }
    }
    loaded = true;
    for (int i = 0; i < 8; i++) {
        int x = 160 + i * 138;
        char buf[16];
        std::snprintf(buf, sizeof buf, "pile %d", i);
        Label(buf, x, 10, 16);
        Cell((float)x, 30, 128, 128);
        Cell((float)x, 170, 32, 32);
        DrawDesignPicture(piles[i], {(float)x, 30, 128, 128}, WHITE);
        DrawDesignPicture(piles[i], {(float)x, 170, 32, 32}, WHITE);
    }
}

// A small floor with every lock, key, artifact and pile on its tile, at zoom 2.
static void BuildWorld() {
    ResetWorld();
    mw = 20;
    mh = 9;
    for (int y = 0; y < mh; y++)
        for (int x = 0; x < mw; x++)
            map[y * MAP_W + x] = (x == 0 || y == 0 || x == mw - 1 || y == mh - 1) ? '#' : '.';
    lockedObjectCount = 0;
    for (int d = 0; d < 12; d++) {
        PlaceLock(d, 1 + d, 1, d, d == 3 ? 0.12 : (d == 7 ? 0.3 : -1.0));
        MapSet(1 + d, 1, 'Q');
    }
    const char KEYS[] = "0123456789bcdef";
    for (int k = 0; KEYS[k]; k++) MapSet(1 + k, 3, KEYS[k]);
    MapSet(16, 3, 'k');
    MapSet(2, 5, '%');
    MapSet(4, 5, 'A');
    floorArtifact = 1;
    px = 10;
    py = 6;
    gs = GS_PLAY;
}

static void SceneWorld() {
    Camera2D c = {{SHOT_W / 2.0f, SHOT_H / 2.0f}, {mw * 16.0f, mh * 16.0f}, 0.0f, 2.0f};
    BeginMode2D(c);
    DrawMap(shotT);
    EndMode2D();
}

// ---- Program ---------------------------------------------------------------------------------

static int Usage() {
    std::fprintf(stderr,
                 "usage: secrets_shot <locks|keys|artifacts|coins|world> <out.png> [dir=<folder>] "
                 "[photo] [t=<seconds>]\n");
    return 2;
}

int main(int argc, char** argv) {
    if (argc < 3) return Usage();
    const char* scene = argv[1];
    const char* out = argv[2];
    const char* dir = nullptr;
    bool photo = false;
    for (int i = 3; i < argc; i++) {
        if (std::strcmp(argv[i], "photo") == 0)
            photo = true;
        else if (std::strcmp(argv[i], "pictures") == 0)
            allPictures = true;
        else if (std::strncmp(argv[i], "t=", 2) == 0)
            shotT = (float)std::atof(argv[i] + 2);
        else if (std::strncmp(argv[i], "dir=", 4) == 0)
            dir = argv[i] + 4;
        else
            return Usage();
    }
    // The picture goes where the caller meant, whatever folder the drawing runs in.
    char outPath[1024];
    if (out[0] != '/')
        std::snprintf(outPath, sizeof outPath, "%s/%s", GetWorkingDirectory(), out);
    else
        std::snprintf(outPath, sizeof outPath, "%s", out);
    if (dir && !ChangeDirectory(dir)) {
        std::fprintf(stderr, "secrets_shot: no folder %s\n", dir);
        return 1;
    }

    SetTraceLogLevel(LOG_WARNING);
    SetConfigFlags(FLAG_WINDOW_HIDDEN | FLAG_MSAA_4X_HINT);
    InitWindow(SHOT_W, SHOT_H, "secrets_shot");
    if (!IsWindowReady()) {
        std::fprintf(stderr, "secrets_shot: no window (is there a display?)\n");
        return 1;
    }
    GameResetForTests();
    photosensitivity = photo;

    Image img = {};
    if (std::strcmp(scene, "locks") == 0)
        img = Render(SceneLocks);
    else if (std::strcmp(scene, "keys") == 0)
        img = Render(SceneKeys);
    else if (std::strcmp(scene, "artifacts") == 0)
        img = Render(SceneArtifacts);
    else if (std::strcmp(scene, "coins") == 0)
        img = Render(SceneCoins);
    else if (std::strcmp(scene, "world") == 0) {
        BuildWorld();
        img = Render(SceneWorld);
    } else {
        CloseWindow();
        return Usage();
    }
    bool ok = ExportImage(img, outPath);
    UnloadImage(img);
    ShutdownMapAssets();
    ShutdownArtifactAssets();
    CloseWindow();
    if (!ok) {
        std::fprintf(stderr, "secrets_shot: could not write %s\n", outPath);
        return 1;
    }
    return 0;
}
