// Small pieces the menu pages share: centred and fitted text, word wrapping,
// a coin disc, the common list scrolling rule and a thin scroll bar.
#pragma once

#include <raylib.h>

constexpr int PAGE_WHEEL_STEP = 40;  // scroll pixels per wheel notch
constexpr int PAGE_KEY_STEP = 7;     // scroll pixels per frame of a held Up or Down
constexpr int WRAP_MAX_LINES = 16;   // most lines WrapText hands back
constexpr int WRAP_LINE_CHARS = 160; // longest line WrapText hands back

// Lines of a wrapped text.
struct WrappedText {
    char lines[WRAP_MAX_LINES][WRAP_LINE_CHARS];
    int count;
    bool cut;  // the text needed more lines than were allowed
};

// ---- Text ----------------------------------------------------------------------------
// A text centred on x with its top at y.
void PageTextCentered(const char* s, float cx, float y, int size, Color col);
// The largest font size from `size` down to `minSize` at which the text fits `width`.
int PageFitText(const char* s, int size, int minSize, float width);
// Breaks a text into lines no wider than `width` at a font size: at line breaks
// and between words (a single word too wide keeps a line of its own); at most
// maxLines lines (and never more than WRAP_MAX_LINES).
void WrapText(const char* text, int size, float width, int maxLines, WrappedText* out);
// Breaks a text with a measure of our own (tests without a window).
void WrapTextWith(const char* text, int size, float width, int maxLines, int (*measure)(const char*, int),
                  WrappedText* out);

// ---- Shapes --------------------------------------------------------------------------
// A coin: a disc in the coin colour with a darker rim and a highlight.
void PageCoinDisc(Vector2 c, float r, float alpha);
// A thin scroll bar at the right edge of a view for a list of `content` pixels.
void DrawPageScrollBar(Rectangle view, float content, int scroll, Color colour);

// ---- Scrolling -------------------------------------------------------------------------
// The common rule: the wheel moves 40 pixels a notch (up decreases), held Up or
// Down 7 pixels a frame while keyboard navigation is off; the result is kept
// within 0..max.
int PageScrollStep(int scroll, int max);
// An offset kept within 0..max.
int PageClampScroll(int scroll, int max);
