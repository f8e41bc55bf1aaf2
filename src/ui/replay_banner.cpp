// The banner over a replay being watched.
#include "ui/replay_banner.h"

#include <raylib.h>

#include <cstdio>

#include "core/raw_input.h"
#include "core/shapes.h"

// The banner's line of keys for a state.
const char* ReplayBannerHint(bool finished) {
    return finished ? "THE RUN ENDED HERE   ESC / Q  LEAVE" : "SPACE  PAUSE   1 / 2 / 4  SPEED   ESC / Q  LEAVE";
}

// Draws the banner at the top of the screen: a dark strip, "REPLAY" in red
// with the speed or PAUSED beside it, and the keys underneath.
void DrawReplayBanner(int speed, bool paused, bool finished) {
    int W = ScreenW();
    int h = 58;
    DrawRectangle(0, 0, W, h, {10, 8, 18, 200});
    DrawRectangle(0, h, W, 2, {220, 60, 70, 220});
    char state[32];
    if (finished)
        snprintf(state, sizeof state, "ENDED");
    else if (paused)
        snprintf(state, sizeof state, "PAUSED");
    else
        snprintf(state, sizeof state, "x%d", speed);
    const char* title = "REPLAY";
    int tw = MeasureText(title, 30);
    int sw = MeasureText(state, 24);
    int x = W / 2 - (tw + 16 + sw) / 2;
    DrawCircle(x - 16, 21, 7.0f, {230, 50, 60, 255});
    DrawText(title, x, 6, 30, {240, 90, 100, 255});
    DrawText(state, x + tw + 16, 10, 24, {235, 230, 245, 255});
    const char* hint = ReplayBannerHint(finished);
    DrawText(hint, W / 2 - MeasureText(hint, 14) / 2, 39, 14, {170, 165, 195, 230});
}
