// The kit every menu page is built from.
#include "ui/page_kit.h"

#include <cmath>
#include <cstring>

#include "core/colours.h"
#include "core/shapes.h"
#include "core/raw_input.h"
#include "core/view_scale.h"
#include "core/world.h"
#include "ui/menu.h"
#include "ui/page_controls.h"

// ---- Scale ---------------------------------------------------------------------------

// The screen size and the layout scale of the window's scale rule (core/view_scale).
UiScale MakeUI() {
    UiScale ui;
    ui.w = ScreenW();
    ui.h = ScreenH();
    ui.scale = UiScaleFor(ui.w, ui.h);
    return ui;
}

// A design size in whole screen pixels, rounded.
int MenuPx(const UiScale& ui, float v) { return (int)(0.5f + ui.scale * v); }

// A design size in screen pixels.
float MenuPxf(const UiScale& ui, float v) { return ui.scale * v; }

// ---- Page view -----------------------------------------------------------------------

static bool gViewOn = false;       // a view is on
static bool gViewDraws = false;    // and the drawing is scaled
static PageView gView = {1.0f, 0, 0, 0, 0};
static RawInputFrame gViewSaved;   // the window's input while the view is on

// The view of pages for the window's current size.
PageView GetPageView() {
    if (gViewOn) return gView;
    UiScale ui = MakeUI();
    PageView v;
    v.scale = ui.scale > 0.0f ? ui.scale : 1.0f;
    v.screenW = ui.w;
    v.screenH = ui.h;
    v.w = (int)ceilf((float)ui.w / v.scale - 0.01f);
    v.h = (int)ceilf((float)ui.h / v.scale - 0.01f);
    return v;
}

// The view that is on, or the window at scale 1 when none is.
PageView CurrentPageView() {
    if (gViewOn) return gView;
    return {1.0f, ScreenW(), ScreenH(), ScreenW(), ScreenH()};
}

// Moves the typed characters not yet read from the current input into f.
static void TakeUnreadChars(RawInputFrame* f) {
    f->charCount = 0;
    for (int c = RawCharPressed(); c != 0 && f->charCount < RAW_CHAR_QUEUE; c = RawCharPressed())
        f->chars[f->charCount++] = c;
}

// Turns the view on: input in canvas pixels; drawing scaled too when `draw`.
void PageViewBegin(bool draw) {
    if (gViewOn) return;
    gView = GetPageView();
    gViewSaved = RawInputCurrent();
    RawInputFrame f = gViewSaved;
    TakeUnreadChars(&f);
    f.mouse = PageViewFromScreen(gViewSaved.mouse);
    f.screenW = gView.w;
    f.screenH = gView.h;
    gViewOn = true;
    RawInputReplace(f);
    PageControlsSetScale(gView.scale);
    gViewDraws = draw;
    if (draw) {
        Camera2D cam = {};
        cam.zoom = gView.scale;
        BeginMode2D(cam);
    }
}

// Turns the view off again: input and drawing back in window pixels.
void PageViewEnd() {
    if (!gViewOn) return;
    if (gViewDraws) EndMode2D();
    RawInputFrame back = gViewSaved;
    TakeUnreadChars(&back);
    RawInputReplace(back);
    PageControlsSetScale(1.0f);
    gViewOn = false;
    gViewDraws = false;
}

// A rectangle of the canvas in window pixels.
Rectangle PageViewToScreen(Rectangle r) {
    float s = GetPageView().scale;
    return {r.x * s, r.y * s, r.width * s, r.height * s};
}

// A point of the window in canvas pixels.
Vector2 PageViewFromScreen(Vector2 p) {
    float s = gViewOn ? gView.scale : GetPageView().scale;
    return {p.x / s, p.y / s};
}

// Clips drawing to a rectangle of the canvas.
void PageScissor(int x, int y, int width, int height) {
    float s = gViewOn && gViewDraws ? gView.scale : 1.0f;
    int x0 = (int)floorf(x * s), y0 = (int)floorf(y * s);
    int x1 = (int)ceilf((x + width) * s), y1 = (int)ceilf((y + height) * s);
    BeginScissorMode(x0, y0, x1 - x0, y1 - y0);
}

// Registers the part of a control that shows inside a scrolled view.
bool PageControlAddIn(Rectangle r, Rectangle view, const char* name, int kind) {
    float x0 = fmaxf(r.x, view.x), y0 = fmaxf(r.y, view.y);
    float x1 = fminf(r.x + r.width, view.x + view.width), y1 = fminf(r.y + r.height, view.y + view.height);
    float need = fminf(12.0f, fminf(r.width, r.height));
    if (x1 - x0 < need || y1 - y0 < need) return false;
    PageControlAdd({x0, y0, x1 - x0, y1 - y0}, name, kind);
    return true;
}

// Registers a scrolled control for the focus: shown part, near neighbour, or
// the focused one scrolled into view.
bool PageControlAddScrolled(Rectangle r, Rectangle view, const char* name, int* scroll, int kind) {
    // Once per arrival of the focus, so the wheel can still move the view afterwards.
    static char scrolledFor[PAGE_CONTROL_NAME] = "";
    const PageControl* f = FocusedControl();
    if (!f) scrolledFor[0] = '\0';
    if (scroll && f && std::strcmp(f->name, name) == 0 && std::strcmp(scrolledFor, name) != 0) {
        std::strncpy(scrolledFor, name, sizeof scrolledFor - 1);
        float top = view.y, bottom = view.y + view.height, delta = 0.0f;
        if (r.y < top || r.height > view.height)
            delta = r.y - top;
        else if (r.y + r.height > bottom)
            delta = r.y + r.height - bottom;
        int d = delta < 0.0f ? (int)floorf(delta) : (int)ceilf(delta);
        *scroll += d;
        r.y -= (float)d;
    }
    if (PageControlAddIn(r, view, name, kind)) return true;
    if (!MenuNavIsOn()) return false;
    float reach = r.height + 48.0f;
    bool near = r.y + r.height > view.y - reach && r.y < view.y + view.height + reach;
    if (!near) return false;
    // It stands in as a thin strip on the view's edge, so the arrows find it
    // before anything outside the view; focused, it scrolls in before a click.
    float edge = r.y < view.y ? view.y : view.y + view.height - 2.0f;
    PageControlAdd({r.x, edge, r.width, 2.0f}, name, kind);
    return true;
}

// True when a left press at window point m closes the open page.
bool PageFrameClickCloses(Vector2 m) {
    PageView v = GetPageView();
    Vector2 c = PageViewFromScreen(m);
    return PointInRect(c, PageBackButtonRect(v.w, v.h)) || !PointInRect(c, PagePanelRect(v.w, v.h));
}

// x limited to 0..1.
static float Unit(float x) { return x < 0.0f ? 0.0f : (x > 1.0f ? 1.0f : x); }

// 1 - (1 - x)^4 on 0..1: fast start, soft landing.
float EaseOutQuart(float x) {
    float u = 1.0f - Unit(x);
    return 1.0f - u * u * u * u;
}

// x^2 on 0..1: slow start.
float EaseInQuad(float x) {
    x = Unit(x);
    return x * x;
}

// ---- Frame ---------------------------------------------------------------------------

// The frame of every page, in screen pixels (unscaled).
Rectangle PagePanelRect(int width, int height) {
    return {32.0f, 32.0f, (float)(width - 64), (float)(height - 64)};
}

// The page frame's "<  BACK" button, in screen pixels (unscaled).
Rectangle PageBackButtonRect(int width, int height) {
    Rectangle panel = PagePanelRect(width, height);
    return {panel.x + 20.0f, panel.y + panel.height - 56.0f, 130.0f, 40.0f};
}

// The rounding of the panel's corners, as DrawRectangleRounded takes it.
static float PagePanelRoundness(Rectangle panel) {
    float round = panel.height > 0.0f ? 28.0f / (panel.width < panel.height ? panel.width : panel.height) : 0.1f;
    return round > 1.0f ? 1.0f : round;
}

// The panel's shadow: the panel moved down and to the right.
Rectangle PagePanelShadowRect(Rectangle panel) { return {panel.x + 6, panel.y + 10, panel.width, panel.height}; }

// The colour of the panel's shadow.
Color PagePanelShadowColour() { return {0, 0, 0, 120}; }

// The colour of the panel's translucent fill.
Color PagePanelFillColour() { return {13, 10, 22, 242}; }

// The radius of the panel's rounded corners (canvas pixels).
float PagePanelCornerRadius(Rectangle panel) {
    return PagePanelRoundness(panel) * fminf(panel.width, panel.height) * 0.5f;
}

// The panel's body: its shadow and its translucent fill, as rounded shapes.
void DrawPagePanelBody(Rectangle panel) {
    float round = PagePanelRoundness(panel);
    DrawRectangleRounded(PagePanelShadowRect(panel), round, 10, PagePanelShadowColour());
    DrawRectangleRounded(panel, round, 10, PagePanelFillColour());
}

// The panel whose body the backdrop drew this frame, and at which view scale.
static bool bodyBelow = false;
static Rectangle bodyBelowPanel = {};
static float bodyBelowScale = 0.0f;
static Rectangle bodyBoxes[4] = {};  // where the body is still to be drawn
static int bodyBoxCount = 0;

// Tells the next DrawSubPanel of this panel that its body is drawn but in the boxes.
void PagePanelBodyDrawnBelow(Rectangle panel, float scale, const Rectangle* boxes, int count) {
    bodyBelow = true;
    bodyBelowPanel = panel;
    bodyBelowScale = scale;
    bodyBoxCount = count < 4 ? count : 4;
    for (int k = 0; k < bodyBoxCount; k++) bodyBoxes[k] = boxes[k];
}

// Forgets what PagePanelBodyDrawnBelow told when no panel took it this frame.
void PagePanelBodyForget() { bodyBelow = false; }

// True (once) when the backdrop drew this panel's body at the current view's scale.
static bool TakePanelBodyDrawnBelow(Rectangle panel) {
    if (!bodyBelow) return false;
    bodyBelow = false;
    return panel.x == bodyBelowPanel.x && panel.y == bodyBelowPanel.y && panel.width == bodyBelowPanel.width &&
           panel.height == bodyBelowPanel.height && CurrentPageView().scale == bodyBelowScale;
}

// The frame of every menu page: a rounded panel, the title with a shadow over a
// separator, corner accents and the "<  BACK" button. Returns the button.
Rectangle DrawSubPanel(const char* title, Color colour, float t, int width, int height) {
    Rectangle panel = PagePanelRect(width, height);
    Rectangle back = PageBackButtonRect(width, height);
    float round = PagePanelRoundness(panel);

    if (!TakePanelBodyDrawnBelow(panel)) {
        DrawPagePanelBody(panel);
    } else {
        for (int k = 0; k < bodyBoxCount; k++) {
            BeginScissorMode((int)bodyBoxes[k].x, (int)bodyBoxes[k].y, (int)bodyBoxes[k].width, (int)bodyBoxes[k].height);
            DrawPagePanelBody(panel);
            EndScissorMode();
        }
    }
    DrawRectangleGradientV((int)panel.x + 8, (int)panel.y + 4, (int)panel.width - 16, 90,
                           ScaleAlpha(colour, 0.10f), {0, 0, 0, 0});
    DrawRectangleRoundedLinesEx(panel, round, 10, 2.0f, ScaleAlpha(colour, 0.55f));
    DrawRectangleRoundedLinesEx({panel.x + 5, panel.y + 5, panel.width - 10, panel.height - 10}, round, 10, 1.0f,
                                {255, 255, 255, 14});
    DrawCornerAccents({panel.x + 8, panel.y + 8, panel.width - 16, panel.height - 16}, ScaleAlpha(colour, 0.85f),
                      22.0f);

    const char* text = title ? title : "";
    int tw = MeasureText(text, 26);
    float tx = width / 2 - tw / 2, ty = panel.y + 18;
    DrawText(text, (int)tx + 2, (int)ty + 3, 26, {0, 0, 0, 190});
    DrawText(text, (int)tx, (int)ty, 26, colour);
    float sepY = panel.y + 58;
    DrawRectangleGradientH((int)panel.x + 24, (int)sepY, (int)(panel.width / 2) - 24, 2, {0, 0, 0, 0},
                           ScaleAlpha(colour, 0.6f));
    DrawRectangleGradientH((int)(panel.x + panel.width / 2), (int)sepY, (int)(panel.width / 2) - 24, 2,
                           ScaleAlpha(colour, 0.6f), {0, 0, 0, 0});
    Vector2 dia = {panel.x + panel.width / 2, sepY + 1};
    DrawPoly(dia, 4, 5.0f, 0.0f, colour);

    bool focused = PageFocused(0);
    bool hot = PointInRect(RawMousePos(), back) || focused;
    DrawRectangleRounded(back, 0.3f, 8, hot ? Shade(colour, 0.30f) : Color{22, 18, 34, 245});
    DrawRectangleRoundedLinesEx(back, 0.3f, 8, 2.0f, hot ? colour : ScaleAlpha(colour, 0.55f));
    PageTextCentered("<  BACK", back.x + back.width / 2, back.y + 10, 20, hot ? WHITE : Color{205, 198, 225, 255});
    if (focused) DrawMenuFocusRing(back, colour, t);
    PageControlAdd(back, "back");
    return back;
}

// The frame of a registered page in its own title and colour.
Rectangle DrawPageFrame(int page, float t, int width, int height) {
    return DrawSubPanel(MenuPageTitle(page), MenuPageColor(page), t, width, height);
}

// The keyboard focus: a breathing rounded outline just outside the rectangle
// with bright corner marks.
void DrawMenuFocusRing(Rectangle r, Color colour, float t) {
    float pulse = 0.5f + 0.5f * sinf(t * 6.0f);
    float grow = 3.0f + 2.0f * pulse;
    Rectangle o = {r.x - grow, r.y - grow, r.width + 2 * grow, r.height + 2 * grow};
    float minSide = o.width < o.height ? o.width : o.height;
    float round = minSide > 0.0f ? 16.0f / minSide : 0.2f;
    if (round > 1.0f) round = 1.0f;
    DrawRectangleRoundedLinesEx({o.x - 3, o.y - 3, o.width + 6, o.height + 6}, round, 8, 4.0f,
                                ScaleAlpha(colour, 0.16f + 0.10f * pulse));
    DrawRectangleRoundedLinesEx(o, round, 8, 2.0f, ScaleAlpha(colour, 0.70f + 0.30f * pulse));
    float corner = minSide * 0.22f;
    if (corner > 22.0f) corner = 22.0f;
    if (corner < 6.0f) corner = 6.0f;
    DrawCornerAccents({o.x - 4, o.y - 4, o.width + 8, o.height + 8}, WHITE, corner);
}

// Four L-shaped marks on the corners of a rectangle.
void DrawCornerAccents(Rectangle r, Color colour, float size) {
    float th = size > 14.0f ? 2.0f : 1.0f;
    float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
    DrawRectangleRec({x0, y0, size, th}, colour);
    DrawRectangleRec({x0, y0, th, size}, colour);
    DrawRectangleRec({x1 - size, y0, size, th}, colour);
    DrawRectangleRec({x1 - th, y0, th, size}, colour);
    DrawRectangleRec({x0, y1 - th, size, th}, colour);
    DrawRectangleRec({x0, y1 - size, th, size}, colour);
    DrawRectangleRec({x1 - size, y1 - th, size, th}, colour);
    DrawRectangleRec({x1 - th, y1 - size, th, size}, colour);
}

// ---- Keyboard focus and the opening click ---------------------------------------------------

// True while keyboard navigation is on.
bool PageNavOn() { return MenuNavIsOn(); }

// Switches keyboard navigation off.
void PageNavExit() { MenuNavExit(); }

// True while keyboard navigation is on and the page's focus is on `entry`.
bool PageFocused(int entry) { return MenuNavIsOn() && subNavFocus == entry; }

// Notes whether the page is open this menu frame; true on the frame that opens it.
bool PageOpeningStep(PageOpening* o, bool open) {
    o->justOpened = open && !o->open;
    o->open = open;
    return o->justOpened;
}

// True when the page may take clicks: not on the frame that opened it.
bool PageClicksAllowed(const PageOpening& o) { return !o.justOpened; }

// True on a left click the page may take this frame.
bool PageLeftClick(const PageOpening& o) { return !o.justOpened && RawMousePressed(MOUSE_BUTTON_LEFT); }

// ---- Text ----------------------------------------------------------------------------

// A text centred on x with its top at y.
void PageTextCentered(const char* s, float cx, float y, int size, Color col) {
    DrawText(s, (int)(cx - MeasureText(s, size) / 2), (int)y, size, col);
}

// A text centred in a rectangle (its middle taken in whole pixels) with its top at y.
void PageTextCenteredIn(Rectangle r, const char* s, float y, int size, Color col) {
    DrawText(s, (int)(r.x + r.width / 2) - MeasureText(s, size) / 2, (int)y, size, col);
}

// The largest font size from `size` down to `minSize` at which the text fits
// `width`, trying at most `tries` sizes.
int PageFitText(const char* s, int size, int minSize, float width, int tries) {
    if (!s) return size;
    for (int i = 0; i < tries && size > minSize; i++) {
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
