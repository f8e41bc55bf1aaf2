// The run strip: the challenge, its level and time, or the seed of a seeded run.
#include "ui/run_strip.h"

#include <raylib.h>

#include <cstdio>

#include "challenges/challenges.h"
#include "core/raw_input.h"
#include "core/run_state.h"
#include "core/window.h"
#include "core/world.h"
#include "floors/challenge_layouts.h"

// The strip's text: the challenge, its level and time, or the kind of seeded run and its seed.
void ChallengeRunStripText(char* dst, int len) {
    if (!dst || len <= 0) return;
    dst[0] = '\0';
    if (activeRunKind == RUN_CHALLENGE) {
        int m = activeMission >= 0 && activeMission < CHALLENGE_COUNT ? activeMission : 0;
        int s = normalRunElapsed > 0.0f ? (int)normalRunElapsed : 0;
        snprintf(dst, (size_t)len, "%s   LEVEL %d/%d   %02d:%02d", specs[m].name, roundn, CHALLENGE_LEVELS, s / 60,
                 s % 60);
    } else if (activeRunKind == RUN_SEEDED) {
        char seed[16];
        FormatSeedText(run_seed, seed, sizeof seed);
        snprintf(dst, (size_t)len, "%s   SEED %s", activeSeedSource == SEED_DAILY ? "DAILY RUN" : "SEEDED RUN", seed);
    }
}

// The strip at the bottom during a run: the challenge, its level and time, or
// the seed of a seeded run.
void ChallengeDrawRunOverlay() {
    if (activeRunKind == 0) return;
    int W = ScreenW(), H = ScreenH();
    Rectangle box = {(float)(W / 2 - 166), (float)(H - 36), 332.0f, 29.0f};
    Color outline = {109, 216, 221, 255};
    if (activeRunKind == RUN_CHALLENGE)
        outline = specs[activeMission >= 0 && activeMission < CHALLENGE_COUNT ? activeMission : 0].accent;
    char text[96];
    ChallengeRunStripText(text, sizeof text);
    DrawRectangleRounded(box, 0.28f, 6, {15, 12, 28, 255});
    DrawRectangleRoundedLinesEx(box, 0.28f, 6, 1.0f, outline);
    int tw = MeasureText(text, 13);
    DrawText(text, W / 2 - tw / 2, H - 28, 13, {239, 230, 227, 255});
}
