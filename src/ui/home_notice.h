// A one-time notice across the bottom of the home screen (saving is off).
#pragma once

#include "ui/menu.h"

// How long the notice stays: home-screen frames (ten seconds at 60 frames a
// second), the last 60 fading.
constexpr int HOME_NOTICE_FRAMES = 600;

// The notice to show on this home-screen frame, null when there is none or it
// has been shown; each call counts one frame.
const char* HomeNoticeNextFrame();
// Opacity of the notice on the frame just counted (1, fading to 0 at the end).
float HomeNoticeAlpha();
// Draws the notice when there is one (the home screen calls it every frame).
void DrawHomeNotice(const UiScale& ui);
// Tests: the notice may show again.
void ResetHomeNotice();
