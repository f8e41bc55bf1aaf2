// The frame counter of the SHOW FPS setting.
#include "game/fps_counter.h"

#include "core/raw_input.h"
#include "core/view_scale.h"
#include "ui/hud.h"

constexpr float MENU_STRIP = 16.0f;   // free design rows above the home screen's icon row
constexpr int MENU_STRIP_MAX = 24;    // ... and never more than a page frame's margin leaves free
constexpr int MENU_SIZE_MAX = 20;
constexpr int PLAY_RIGHT = 90;        // design pixels from the right edge in play
constexpr int PLAY_TOP = 82;          // design rows: under the top bar (76) and its separator

// The counter's place: the free strip at the top-left on the menus, under the top bar in play.
FpsCounterPlace FpsCounterPlaceFor(int w, int h, bool menu) {
    float s = UiScaleFor(w, h);
    FpsCounterPlace p;
    if (menu) {
        int strip = UiPx(s, MENU_STRIP);
        if (strip > MENU_STRIP_MAX) strip = MENU_STRIP_MAX;
        p.size = strip - 4;
        if (p.size > MENU_SIZE_MAX) p.size = MENU_SIZE_MAX;
        if (p.size < VIEW_MIN_TEXT_PX) p.size = VIEW_MIN_TEXT_PX;
        p.y = (strip - p.size) / 2;
        if (p.y < 1) p.y = 1;
        p.x = UiPx(s, 10.0f);
        return p;
    }
    p.size = UiTextPx(s, 20);
    p.x = w - UiPx(s, (float)PLAY_RIGHT);
    p.y = UiPx(s, (float)PLAY_TOP);
    return p;
}

// The rectangle of the counter's text.
Rectangle FpsCounterRect(const FpsCounterPlace& p, int textWidth) {
    return {(float)p.x, (float)p.y, (float)textWidth, (float)p.size};
}

// raylib's counter colours: lime, orange under 30, red under 15.
static Color FpsColour(int fps) {
    if (fps < 15) return RED;
    if (fps < 30) return ORANGE;
    return LIME;
}

// Draws "NN FPS" at the counter's place.
void DrawFpsCounter(bool menu) {
    FpsCounterPlace p = FpsCounterPlaceFor(ScreenW(), ScreenH(), menu);
    int fps = GetFPS();
    DrawText(TextFormat("%2i FPS", fps), p.x, p.y, p.size, FpsColour(fps));
}
