// The kit every menu page is built from: the layout scale, the page frame with
// its title, colours and "<  BACK" button, the keyboard focus ring, the guard
// against the click that opened a page, centred and fitted text, word wrapping,
// a coin disc, the common list scrolling rule and a thin scroll bar.
#pragma once

#include <raylib.h>

#include "ui/page_table.h"

inline constexpr const char* MENU_TITLE = "UMBRAFELL";  // the game's name on the home screen and the book
inline constexpr const char* MENU_VERSION = "v1.7";     // the version shown on the home screen and in reports

constexpr int PAGE_WHEEL_STEP = 40;  // scroll pixels per wheel notch
constexpr int PAGE_KEY_STEP = 7;     // scroll pixels per frame of a held Up or Down
constexpr int PAGE_FIT_TRIES = 100;  // font sizes PageFitText tries unless told otherwise
constexpr int WRAP_MAX_LINES = 16;   // most lines WrapText hands back
constexpr int WRAP_LINE_CHARS = 160; // longest line WrapText hands back

// Screen size and the layout scale of the menu screens.
struct UiScale {
    int w, h;
    float scale;
};

// Lines of a wrapped text.
struct WrappedText {
    char lines[WRAP_MAX_LINES][WRAP_LINE_CHARS];
    int count;
    bool cut;  // the text needed more lines than were allowed
};

// Whether a page was open on the previous menu frame and whether this frame
// opened it: the click that opens a page belongs to the screen it came from.
struct PageOpening {
    bool open;
    bool justOpened;
};

// ---- Scale ----------------------------------------------------------------------------
// The screen size and the layout scale: fit 1280x720, never below 0.45.
UiScale MakeUI();
// A design size in whole screen pixels, rounded.
int MenuPx(const UiScale& ui, float v);
// A design size in screen pixels.
float MenuPxf(const UiScale& ui, float v);

// ---- Page view ----------------------------------------------------------------------
// Pages are laid out on a canvas of design pixels (the window divided by the
// layout scale, so 1280x720 or larger in one side) and drawn scaled up or down
// to the window. While a view is on, the mouse, ScreenW() and ScreenH() read in
// canvas pixels and registered controls are scaled back to the window.
struct PageView {
    float scale;               // window pixels per canvas pixel
    int w, h;                  // the canvas, in canvas pixels
    int screenW, screenH;      // the window, in pixels
};

// The view of pages for the window's current size.
PageView GetPageView();
// The view that is on, or the window at scale 1 when none is.
PageView CurrentPageView();
// Turns the view on: input in canvas pixels; drawing scaled too when `draw`.
void PageViewBegin(bool draw);
// Turns the view off again: input and drawing back in window pixels.
void PageViewEnd();
// A rectangle of the canvas in window pixels.
Rectangle PageViewToScreen(Rectangle r);
// A point of the window in canvas pixels.
Vector2 PageViewFromScreen(Vector2 p);
// Clips drawing to a rectangle of the canvas (BeginScissorMode in window pixels).
void PageScissor(int x, int y, int width, int height);
// Registers the part of a control that shows inside a scrolled view (none when
// less than 12 pixels, or less than the whole control when it is smaller, show);
// true when it was registered.
bool PageControlAddIn(Rectangle r, Rectangle view, const char* name, int kind = 0);
// Registers a control of a view scrolled by `*scroll` (content pixels moved up)
// so the keyboard and pad focus walk the whole list: its shown part; with the
// focus on, a strip on the view's edge while it lies within one control's
// height (and a gap) outside the view; focused, `*scroll` moves it into view
// and it is registered where it is drawn from the next frame on. True when registered.
bool PageControlAddScrolled(Rectangle r, Rectangle view, const char* name, int* scroll, int kind = 0);
// True when a left press at window point m closes the open page: on its back
// button or outside its panel.
bool PageFrameClickCloses(Vector2 m);

// 1 - (1 - x)^4 on 0..1: fast start, soft landing.
float EaseOutQuart(float x);
// x^2 on 0..1: slow start.
float EaseInQuad(float x);

// ---- Frame ----------------------------------------------------------------------------
// The frame of every page, in screen pixels (unscaled).
Rectangle PagePanelRect(int width, int height);
// The page frame's "<  BACK" button, in screen pixels (unscaled).
Rectangle PageBackButtonRect(int width, int height);
// The frame of a page: the panel, the title over a separator, corner accents and
// the "<  BACK" button (focus entry 0). Returns the button.
Rectangle DrawSubPanel(const char* title, Color colour, float t, int width, int height);
// The panel's body: its shadow and its translucent fill, as rounded shapes.
void DrawPagePanelBody(Rectangle panel);
// The panel's shadow: the panel moved down and to the right.
Rectangle PagePanelShadowRect(Rectangle panel);
// The colour of the panel's shadow.
Color PagePanelShadowColour();
// The colour of the panel's translucent fill.
Color PagePanelFillColour();
// The radius of the panel's rounded corners (canvas pixels).
float PagePanelCornerRadius(Rectangle panel);
// Tells the next DrawSubPanel of this panel (at the current view scale) that
// the menu's backdrop has drawn its body but in the given boxes (screen pixels,
// at most four), so it draws the body only there, and the rest.
void PagePanelBodyDrawnBelow(Rectangle panel, float scale, const Rectangle* boxes, int count);
// Forgets what PagePanelBodyDrawnBelow told when no panel took it this frame.
void PagePanelBodyForget();
// The frame of a registered page in its own title and colour.
Rectangle DrawPageFrame(int page, float t, int width, int height);
// The keyboard focus: a breathing outline just outside a rectangle.
void DrawMenuFocusRing(Rectangle rect, Color colour, float t);
// Four L-shaped marks on the corners of a rectangle.
void DrawCornerAccents(Rectangle rect, Color colour, float size);

// ---- Keyboard focus and the opening click ---------------------------------------------------
// True while keyboard navigation is on.
bool PageNavOn();
// Switches keyboard navigation off.
void PageNavExit();
// True while keyboard navigation is on and the page's focus is on `entry` (0 is the back button).
bool PageFocused(int entry);
// Told once a menu frame whether the page is open; notes the frame that opens it.
// True on that frame.
bool PageOpeningStep(PageOpening* o, bool open);
// True when the page may take clicks: not on the frame that opened it.
bool PageClicksAllowed(const PageOpening& o);
// True on a left click the page may take this frame.
bool PageLeftClick(const PageOpening& o);

// ---- Text ----------------------------------------------------------------------------
// A text centred on x with its top at y.
void PageTextCentered(const char* s, float cx, float y, int size, Color col);
// A text centred in a rectangle (its middle taken in whole pixels) with its top at y.
void PageTextCenteredIn(Rectangle r, const char* s, float y, int size, Color col);
// The largest font size from `size` down to `minSize` at which the text fits
// `width`, trying at most `tries` sizes (a null text keeps `size`).
int PageFitText(const char* s, int size, int minSize, float width, int tries = PAGE_FIT_TRIES);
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
