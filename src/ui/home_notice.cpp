// The home screen's one-time notice: shown for the first home-screen frames
// after start-up, then never again until the next start.
#include "ui/home_notice.h"

#include <raylib.h>

#include "diag/data_dirs.h"

static int noticeFrames = 0;

// The notice to show on this frame, null when there is none or it has been shown.
const char* HomeNoticeNextFrame() {
    const char* text = GameFoldersNotice();
    if (!text || noticeFrames >= HOME_NOTICE_FRAMES) return nullptr;
    noticeFrames++;
    return text;
}

// Opacity on the frame just counted: 1, fading to 0 over the last 60 frames.
float HomeNoticeAlpha() {
    int left = HOME_NOTICE_FRAMES - noticeFrames;
    return left >= 60 ? 1.0f : left / 60.0f;
}

// Draws the notice in a dark red strip above the bottom edge.
void DrawHomeNotice(const UiScale& ui) {
    const char* text = HomeNoticeNextFrame();
    if (!text) return;
    float a = HomeNoticeAlpha();
    int size = MenuPx(ui, 18.0f);
    int w = MeasureText(text, size);
    float pad = MenuPxf(ui, 12.0f);
    Rectangle box = {ui.w / 2.0f - w / 2.0f - pad, ui.h - MenuPxf(ui, 40.0f), w + 2 * pad, size + pad};
    DrawRectangleRounded(box, 0.4f, 8, {70, 14, 20, (unsigned char)(230 * a)});
    DrawRectangleRoundedLinesEx(box, 0.4f, 8, 1.5f, {255, 120, 110, (unsigned char)(220 * a)});
    DrawText(text, (int)(box.x + pad), (int)(box.y + pad / 2), size, {255, 225, 215, (unsigned char)(255 * a)});
}

// Tests: the notice may show again.
void ResetHomeNotice() { noticeFrames = 0; }
