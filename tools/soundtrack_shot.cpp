// Saves screenshots of the soundtrack shop (selections, a running preview with
// its seek bar, locked and buyable tracks, keyboard focus) and of the HUD's
// now-playing caption. The music runs on the silent stepped device, so no
// sound card is needed; track lengths are read from the build's files.
// Usage: soundtrack_shot [output folder]   (default /tmp/soundtrack_shots; run under a display)
#include <raylib.h>
#include <rlgl.h>

#include <cstdio>
#include <string>

#include "audio/audio_device.h"
#include "audio/music.h"
#include "core/clock.h"
#include "core/raw_input.h"
#include "core/settings.h"
#include "core/world.h"
#include "floors/floor_draw.h"
#include "game/game.h"
#include "ui/hud.h"
#include "ui/menu.h"
#include "ui/soundtrack_page.h"

namespace {

struct Shot {
    const char* name;
    int w, h;
    int context;      // musicShopContext
    int preview;      // previewed track, -1 none
    float seekTo;     // seconds into the preview
    int focus;        // keyboard focus on the page, -1 navigation off
    float mx, my;     // mouse, -1 for the corner
    int coins;
};

const Shot SHOTS[] = {
    {"soundtrack_1280x720", 1280, 720, 0, -1, 0.0f, -1, 560, 300, 900},
    {"soundtrack_preview_1280x720", 1280, 720, 0, 2, 41.0f, -1, 700, 250, 900},
    {"soundtrack_gameplay_focus_1280x720", 1280, 720, 1, 8, 80.0f, 2, -1, -1, 900},
    {"soundtrack_rich_1600x900", 1600, 900, 1, 5, 12.0f, -1, -1, -1, 5000},
    {"soundtrack_800x450", 800, 450, 0, 3, 30.0f, -1, -1, -1, 100},
    {"soundtrack_640x360", 640, 360, 0, -1, 0.0f, 1, -1, -1, 100},
};

// Resizes the window and waits until the new size has arrived.
void Resize(int w, int h) {
    SetWindowSize(w, h);
    for (int i = 0; i < 30 && (GetScreenWidth() != w || GetScreenHeight() != h); i++) {
        BeginDrawing();
        EndDrawing();
    }
}

// The length of each rendered track, so the cards show the real times.
void ReadTrackLengths() {
    for (int i = 0; i < MUSIC_TRACK_COUNT; i++) {
        std::string path = std::string(GetApplicationDirectory()) + "../" + MUSIC_PATHS[i];
        Wave w = LoadWave(path.c_str());
        if (IsWaveValid(w) && w.sampleRate > 0) SteppedSetStreamLength(i, (float)w.frameCount / (float)w.sampleRate);
        UnloadWave(w);
    }
}

// Input for one frame: the mouse where the shot wants it.
void Input(float mx, float my) {
    RawInputPoll();
    RawInputFrame f = RawInputIdle(GetScreenWidth(), GetScreenHeight());
    f.mouse = mx >= 0 ? Vector2{mx, my} : Vector2{2.0f, (float)f.screenH - 2.0f};
    RawInputSet(f);
}

// Writes what was drawn so far in this frame to dir/name.png.
bool Capture(const char* dir, const char* name) {
    rlDrawRenderBatchActive();
    Image img = LoadImageFromScreen();
    char path[512];
    snprintf(path, sizeof path, "%s/%s.png", dir, name);
    bool ok = ExportImage(img, path);
    UnloadImage(img);
    return ok;
}

// One soundtrack shop shot: open the page, start the preview, seek, draw.
bool ShopShot(const char* dir, const Shot& s) {
    Resize(s.w, s.h);
    coin_balance = s.coins;
    musicShopContext = s.context;
    menuSub = PAGE_SOUNDTRACK;
    menuNavOn = s.focus >= 0;
    bool ok = false;
    for (int frame = 0; frame < 8; frame++) {
        Input(s.mx, s.my);
        if (s.focus >= 0) subNavFocus = s.focus;
        ClockStep(1.0f / 60.0f);
        UpdateGameAudio(GS_MENU, 1.0f / 60.0f);
        BeginDrawing();
        ClearBackground(pal_b);
        DrawMenu(2.0f + frame / 60.0f);
        if (frame == 1 && s.preview >= 0) SetSoundtrackPreviewTrack(s.preview);
        if (frame == 3 && s.preview >= 0) SeekSoundtrackPreview(s.preview, s.seekTo);
        if (frame == 7) ok = Capture(dir, s.name);
        EndDrawing();
    }
    SetSoundtrackPreviewTrack(-1);
    return ok;
}

// The now-playing caption a second after the first gameplay track began, over the floor.
bool BannerShot(const char* dir) {
    Resize(1280, 720);
    menuSub = PAGE_HOME;
    menuNavOn = false;
    GameStartRunFromMenu();
    for (int frame = 0; frame < 60; frame++) {
        Input(-1, -1);
        ClockStep(1.0f / 60.0f);
        UpdateGameAudio(gs, 1.0f / 60.0f);
    }
    Input(-1, -1);
    float t = (float)ClockNow();
    BeginDrawing();
    ClearBackground(pal_b);
    BeginMode2D(cam);
    DrawMap(t);
    DrawEnemies(t);
    DrawPlayer(t);
    EndMode2D();
    DrawHUD(t);
    bool ok = Capture(dir, "now_playing_1280x720");
    EndDrawing();
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    const char* dir = argc > 1 ? argv[1] : "/tmp/soundtrack_shots";
    SetTraceLogLevel(LOG_WARNING);
    SetConfigFlags(FLAG_WINDOW_RESIZABLE | FLAG_MSAA_4X_HINT);
    InitWindow(1280, 720, "Umbrafell soundtrack shots");
    if (!IsWindowReady()) return 1;
    MakeDirectory(dir);
    GameResetForTests();
    AudioUseSteppedDevice(true);
    ReadTrackLengths();
    InitGameAudio();
    music_owned[6] = 1;  // one bought track
    int saved = BannerShot(dir), wanted = 1;
    gs = GS_MENU;
    for (const Shot& s : SHOTS) {
        wanted++;
        saved += ShopShot(dir, s);
    }
    ShutdownGameAudio();
    CloseWindow();
    printf("%d of %d screenshots in %s\n", saved, wanted, dir);
    return saved == wanted ? 0 : 1;
}
