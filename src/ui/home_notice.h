// A one-time notice across the bottom of the home screen (saving is off).
#pragma once

#include "ui/menu.h"

// How long the notice stays, in seconds of home screen, the last second fading.
constexpr float HOME_NOTICE_SECONDS = 10.0f;

// The notice to show now, null when there is none or it has been shown;
// counts the home screen's time from the first call.
const char* HomeNoticeText(float t);
// Opacity of the notice at time t (1, fading to 0 over its last second).
float HomeNoticeAlpha(float t);
// Draws the notice when there is one (the home screen calls it every frame).
void DrawHomeNotice(const UiScale& ui, float t);
// Tests: the notice may show again.
void ResetHomeNotice();
