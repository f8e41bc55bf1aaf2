// The frame counter of the SHOW FPS setting: where it goes so that it covers
// nothing at any window size. On the menu screens it sits in the top-left
// corner above everything (the home screen's icon row starts lower down and
// every page's frame keeps a margin there); in play it sits under the HUD's
// top bar at the right, at the HUD's scale.
#pragma once

#include <raylib.h>

// Where and how large the counter is drawn, screen pixels.
struct FpsCounterPlace {
    int x, y;
    int size;  // text size
};

// The counter's place for a w x h window, on the menu screens or in play.
FpsCounterPlace FpsCounterPlaceFor(int w, int h, bool menu);
// The rectangle the counter's text covers for a text of `textWidth` pixels.
Rectangle FpsCounterRect(const FpsCounterPlace& p, int textWidth);
// Draws the frame counter for the current window.
void DrawFpsCounter(bool menu);
