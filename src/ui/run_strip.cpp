// The run strip: the challenge, its level and time, or the seed of a seeded run.
#include "ui/run_strip.h"

#include <raylib.h>

#include <cstdio>

#include "floors/challenge_layouts.h"
#include "core/raw_input.h"
#include "core/run_state.h"
#include "core/window.h"
#include "core/world.h"

// The strip at the bottom during a run: the challenge, its level and time, or
// the seed of a seeded run.
void ChallengeDrawRunOverlay() {
    if (activeRunKind == 0) return;
    int W = ScreenW(), H = ScreenH();
    Rectangle box = {(float)(W / 2 - 166), (float)(H - 36), 332.0f, 29.0f};
    Color outline = {109, 216, 221, 255};
    char text[96];
    if (activeRunKind == RUN_CHALLENGE) {
        int m = activeMission >= 0 && activeMission < CHALLENGE_COUNT ? activeMission : 0;
        outline = specs[m].accent;
        int s = normalRunElapsed > 0.0f ? (int)normalRunElapsed : 0;
        snprintf(text, sizeof text, "%s   LEVEL %d/%d   %02d:%02d", specs[m].name, roundn, CHALLENGE_LEVELS, s / 60,
                 s % 60);
    } else {
        snprintf(text, sizeof text, "SEEDED RUN   SEED %u", run_seed);
    }
    DrawRectangleRounded(box, 0.28f, 6, {15, 12, 28, 255});
    DrawRectangleRoundedLinesEx(box, 0.28f, 6, 1.0f, outline);
    int tw = MeasureText(text, 13);
    DrawText(text, W / 2 - tw / 2, H - 28, 13, {239, 230, 227, 255});
}
