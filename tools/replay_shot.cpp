// Saves screenshots of a replay being watched: the banner over the run at x1,
// paused, at x4, and where the run ended, for looking over by eye.
// Usage: replay_shot REPLAY [output folder]   (default /tmp/replay_shots; run
// under a display, from the game's folder so the pictures load)
#include <raylib.h>

#include <cstdio>
#include <filesystem>

#include "core/clock.h"
#include "core/raw_input.h"
#include "core/save_file.h"
#include "core/replay_file.h"
#include "game/game.h"
#include "game/replay.h"

// One shown frame: the keys of this frame, update, draw.
static void Frame(int key = 0) {
    RawInputFrame f = RawInputIdle(GetScreenWidth(), GetScreenHeight());
    if (key) {
        f.keyPressed[key] = true;
        f.keyDown[key] = true;
    }
    RawInputSet(f);
    ClockStep(1.0f / 60.0f);
    GameFrameUpdate();
    GameFrameDraw((float)ClockNow());
}

// Saves what the screen shows as folder/name.
static void Shot(const char* folder, const char* name) {
    char path[512];
    snprintf(path, sizeof path, "%s/%s", folder, name);
    Image img = LoadImageFromScreen();
    if (!ExportImage(img, path)) fprintf(stderr, "could not write %s\n", path);
    UnloadImage(img);
}

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: replay_shot REPLAY [output folder]\n");
        return 2;
    }
    const char* folder = argc > 2 ? argv[2] : "/tmp/replay_shots";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::string replay = std::filesystem::absolute(argv[1], ec).string();
    SetTraceLogLevel(LOG_WARNING);
    SetConfigFlags(FLAG_MSAA_4X_HINT);
    InitWindow(1280, 720, "Umbrafell replay shots");
    GameResetForTests();
    SaveFilesSetEnabled(false);
    RawInputPoll();
    char why[REPLAY_WHY_MAX];
    if (!ReplayWatchBegin(replay.c_str(), why, sizeof why)) {
        fprintf(stderr, "replay_shot: %s\n", why);
        CloseWindow();
        return 1;
    }
    for (int i = 0; i < 150; i++) Frame();
    Shot(folder, "replay_x1.png");
    Frame(KEY_SPACE);
    Frame();
    Shot(folder, "replay_paused.png");
    Frame(KEY_SPACE);
    Frame(KEY_FOUR);
    for (int i = 0; i < 60; i++) Frame();
    Shot(folder, "replay_x4.png");
    for (int i = 0; i < 20000 && !ReplayWatchFinished(); i++) Frame();
    Frame();
    Shot(folder, "replay_ended.png");
    Frame(KEY_ESCAPE);
    CloseWindow();
    printf("replay_shot: wrote %s/replay_{x1,paused,x4,ended}.png\n", folder);
    return 0;
}
