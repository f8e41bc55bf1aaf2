// Small pieces the menu pages share.
#include "ui/page_kit.h"

#include <cmath>
#include <cstring>

#include "core/colours.h"
#include "core/raw_input.h"
#include "core/world.h"
#include "ui/menu.h"

// ---- Text ----------------------------------------------------------------------------

// A text centred on x with its top at y.
void PageTextCentered(const char* s, float cx, float y, int size, Color col) {
    DrawText(s, (int)(cx - MeasureText(s, size) / 2), (int)y, size, col);
}

// The largest font size from `size` down to `minSize` at which the text fits `width`.
int PageFitText(const char* s, int size, int minSize, float width) {
    for (int tries = 0; tries < 100 && size > minSize; tries++) {
        if (MeasureText(s, size) <= width) break;
        size--;
    }
    return size;
}

// Appends one finished line; false when no more lines are allowed.
static bool PushLine(WrappedText* out, const char* s, size_t n, int maxLines) {
    if (out->count >= maxLines) {
        out->cut = true;
        return false;
    }
    if (n >= WRAP_LINE_CHARS) n = WRAP_LINE_CHARS - 1;
    memcpy(out->lines[out->count], s, n);
    out->lines[out->count][n] = '\0';
    out->count++;
    return true;
}

// Breaks a text into lines with a given measure.
void WrapTextWith(const char* text, int size, float width, int maxLines, int (*measure)(const char*, int),
                  WrappedText* out) {
    out->count = 0;
    out->cut = false;
    if (maxLines > WRAP_MAX_LINES) maxLines = WRAP_MAX_LINES;
    if (!text || maxLines <= 0) return;
    char line[WRAP_LINE_CHARS] = "";
    size_t len = 0;
    const char* p = text;
    for (int guard = 0; guard < 4096 && *p; guard++) {
        if (*p == '\n') {
            if (!PushLine(out, line, len, maxLines)) return;
            len = 0;
            line[0] = '\0';
            p++;
            continue;
        }
        // The next word and the blanks before it.
        const char* w = p;
        while (*w == ' ') w++;
        const char* e = w;
        while (*e && *e != ' ' && *e != '\n') e++;
        size_t wn = (size_t)(e - w);
        char trial[WRAP_LINE_CHARS];
        size_t tn = 0;
        if (len > 0) {
            memcpy(trial, line, len);
            tn = len;
            if (tn < WRAP_LINE_CHARS - 1) trial[tn++] = ' ';
        }
        size_t take = wn < WRAP_LINE_CHARS - 1 - tn ? wn : WRAP_LINE_CHARS - 1 - tn;
        memcpy(trial + tn, w, take);
        tn += take;
        trial[tn] = '\0';
        if (len > 0 && measure(trial, size) > width) {
            if (!PushLine(out, line, len, maxLines)) return;
            take = wn < WRAP_LINE_CHARS - 1 ? wn : WRAP_LINE_CHARS - 1;
            memcpy(line, w, take);
            len = take;
            line[len] = '\0';
        } else {
            memcpy(line, trial, tn + 1);
            len = tn;
        }
        p = e;
    }
    if (len > 0) PushLine(out, line, len, maxLines);
}

// Breaks a text into lines with the default font's measure.
void WrapText(const char* text, int size, float width, int maxLines, WrappedText* out) {
    WrapTextWith(text, size, width, maxLines, MeasureText, out);
}

// ---- Shapes --------------------------------------------------------------------------

// A coin: a disc in the coin colour with a darker rim and a highlight.
void PageCoinDisc(Vector2 c, float r, float alpha) {
    DrawCircleV(c, r, ScaleAlpha(Shade(pal_coin, 0.7f), alpha));
    DrawCircleV(c, r * 0.78f, ScaleAlpha(pal_coin, alpha));
    DrawCircleV({c.x - r * 0.3f, c.y - r * 0.3f}, r * 0.28f, ScaleAlpha({255, 245, 170, 255}, alpha * 0.85f));
}

// A thin scroll bar at the right edge of a view; nothing when the list fits.
void DrawPageScrollBar(Rectangle view, float content, int scroll, Color colour) {
    if (content <= view.height || view.height <= 0.0f) return;
    float h = view.height * view.height / content;
    if (h < 20.0f) h = 20.0f;
    float max = content - view.height;
    float f = max > 0.0f ? (float)scroll / max : 0.0f;
    f = f < 0.0f ? 0.0f : (f > 1.0f ? 1.0f : f);
    Rectangle track = {view.x + view.width - 6.0f, view.y, 4.0f, view.height};
    DrawRectangleRounded(track, 1.0f, 4, {255, 255, 255, 18});
    DrawRectangleRounded({track.x, view.y + (view.height - h) * f, 4.0f, h}, 1.0f, 4, ScaleAlpha(colour, 0.7f));
}

// ---- Scrolling -------------------------------------------------------------------------

// An offset kept within 0..max.
int PageClampScroll(int scroll, int max) {
    if (scroll > max) scroll = max;
    if (scroll < 0) scroll = 0;
    return scroll;
}

// The common scrolling rule of the menu lists.
int PageScrollStep(int scroll, int max) {
    float wheel = RawMouseWheel();
    if (wheel != 0.0f) scroll -= (int)lroundf(wheel * PAGE_WHEEL_STEP);
    if (!MenuNavIsOn()) {
        if (RawKeyDown(KEY_UP)) scroll -= PAGE_KEY_STEP;
        if (RawKeyDown(KEY_DOWN)) scroll += PAGE_KEY_STEP;
    }
    return PageClampScroll(scroll, max);
}
