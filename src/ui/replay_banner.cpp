// The banner over a replay being watched.
#include "ui/replay_banner.h"

#include <raylib.h>

#include <cstdio>

#include "core/raw_input.h"
#include "core/shapes.h"

// The banner's line of keys for a state; on a touch screen the on-screen
// controller's buttons (ITEM and NEXT are the keys 1 and 2, PAUSE is Escape).
const char* ReplayBannerHint(bool finished) {
    if (RawLastInputTouch())
        return finished ? "THE RUN ENDED HERE   PAUSE  LEAVE" : "ITEM / NEXT  SPEED 1 / 2   PAUSE  LEAVE";
    return finished ? "THE RUN ENDED HERE   ESC / Q  LEAVE" : "SPACE  PAUSE   1 / 2 / 4  SPEED   ESC / Q  LEAVE";
}

// Draws the banner under the HUD's top row: a dark box edged in red with
// "REPLAY" and the speed, PAUSED or ENDED beside it, the keys underneath.
void DrawReplayBanner(int speed, bool paused, bool finished) {
    int W = ScreenW();
    char state[32];
    if (finished)
        snprintf(state, sizeof state, "ENDED");
    else if (paused)
        snprintf(state, sizeof state, "PAUSED");
    else
        snprintf(state, sizeof state, "x%d", speed);
    const char* title = "REPLAY";
    const char* hint = ReplayBannerHint(finished);
    int tw = MeasureText(title, 30), sw = MeasureText(state, 24), hw = MeasureText(hint, 14);
    int boxW = (tw + 16 + sw + 40 > hw + 32 ? tw + 16 + sw + 40 : hw + 32);
    Rectangle box = {(float)(W / 2 - boxW / 2), 84.0f, (float)boxW, 60.0f};
    DrawRectangleRounded(box, 0.25f, 8, {10, 8, 18, 215});
    DrawRectangleRoundedLinesEx(box, 0.25f, 8, 2.0f, {220, 60, 70, 230});
    int x = W / 2 - (tw + 16 + sw) / 2 + 10;
    int y = (int)box.y + 6;
    DrawCircle(x - 14, y + 15, 7.0f, {230, 50, 60, 255});
    DrawText(title, x, y, 30, {240, 90, 100, 255});
    DrawText(state, x + tw + 16, y + 4, 24, {235, 230, 245, 255});
    DrawText(hint, W / 2 - hw / 2, y + 36, 14, {170, 165, 195, 230});
}
