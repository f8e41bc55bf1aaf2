// The home screen's one-time notice: shown for the first seconds the home
// screen is on show after start-up, then never again until the next start.
#include "ui/home_notice.h"

#include <raylib.h>

#include "diag/data_dirs.h"

static float noticeStart = -1.0f;

// The notice to show now, null when there is none or it has been shown.
const char* HomeNoticeText(float t) {
    const char* text = GameFoldersNotice();
    if (!text) return nullptr;
    if (noticeStart < 0.0f) noticeStart = t;
    return t - noticeStart < HOME_NOTICE_SECONDS ? text : nullptr;
}

// Opacity of the notice at time t: 1, fading to 0 over its last second.
float HomeNoticeAlpha(float t) {
    if (noticeStart < 0.0f) return 1.0f;
    float left = HOME_NOTICE_SECONDS - (t - noticeStart);
    return left >= 1.0f ? 1.0f : left <= 0.0f ? 0.0f : left;
}

// Draws the notice in a dark red strip above the bottom edge.
void DrawHomeNotice(const UiScale& ui, float t) {
    const char* text = HomeNoticeText(t);
    if (!text) return;
    float a = HomeNoticeAlpha(t);
    int size = MenuPx(ui, 18.0f);
    int w = MeasureText(text, size);
    float pad = MenuPxf(ui, 12.0f);
    Rectangle box = {ui.w / 2.0f - w / 2.0f - pad, ui.h - MenuPxf(ui, 60.0f), w + 2 * pad, size + pad};
    DrawRectangleRounded(box, 0.4f, 8, {70, 14, 20, (unsigned char)(230 * a)});
    DrawRectangleRoundedLinesEx(box, 0.4f, 8, 1.5f, {255, 120, 110, (unsigned char)(220 * a)});
    DrawText(text, (int)(box.x + pad), (int)(box.y + pad / 2), size, {255, 225, 215, (unsigned char)(255 * a)});
}

// Tests: the notice may show again.
void ResetHomeNotice() { noticeStart = -1.0f; }
