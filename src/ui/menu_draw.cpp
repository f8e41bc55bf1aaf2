// Drawing of the home screen and of the page frame every menu page sits in:
// the animated background, the title, the icon row, the four cards, focus
// rings and corner accents. The gate itself is drawn in menu_gate.cpp.
#include <raylib.h>
#include <rlgl.h>

#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "core/colours.h"
#include "core/particles.h"
#include "core/raw_input.h"
#include "core/save_guard.h"
#include "core/shapes.h"
#include "core/world.h"
#include "progress/achievements.h"
#include "ui/home_notice.h"
#include "ui/page_controls.h"
#include "ui/menu.h"
#include "ui/menu_layers.h"
#include "ui/page_kit.h"

// ---- Home screen helpers -------------------------------------------------------------

// The accent of the gate: treasure, enemy, portal, ghost walk and player
// colours in turn, one full cycle every 1/0.55 s, blended between neighbours.
Color PlayAccent(float t) {
    const Color cycle[5] = {pal_tres, pal_ene, pal_port, pal_wlk, pal_pl};
    float p = t * 0.55f;
    p -= floorf(p);
    p *= 5.0f;
    int i = (int)p;
    if (i > 4) i = 4;
    return ColorLerp(cycle[i], cycle[(i + 1) % 5], p - (float)i);
}

// The colour of a background square at time t.
static Color GridSquareColour(int col, int row, float t) {
    float b = 0.22f + 0.14f * sinf(0.41f * col + 0.53f * row + 0.35f * t) +
              0.08f * sinf(0.17f * col - 0.29f * row + 0.22f * t);
    if (b < 0.0f) b = 0.0f;
    return Rgba(9 + 54 * b, 6 + 30 * b, 16 + 92 * b, 255);
}

// The seven faint rings about the middle of the screen, breathing.
static void DrawMenuRings(float t, int width, int height) {
    Vector2 c = {width * 0.5f, height * 0.5f};
    float big = (float)(width > height ? width : height);
    for (int i = 0; i < 7; i++) {
        float r = big * (0.10f + 0.085f * i) + 6.0f * sinf(t * 0.5f + i);
        DrawRing(c, r, r + 2.0f, 0.0f, 360.0f, 96, {150, 110, 255, (unsigned char)(14 - i)});
    }
}

// Vignette: the edges sink into black. As a mask, each band's alpha is drawn
// as colour instead (top and bottom in red, the sides in green), added over black.
static void DrawMenuVignette(int width, int height, bool mask) {
    float vh = height * 0.22f, vw = width * 0.12f;
    auto v = [mask](unsigned char a) { return mask ? Color{a, 0, 0, 255} : Color{0, 0, 0, a}; };
    auto h = [mask](unsigned char a) { return mask ? Color{0, a, 0, 255} : Color{0, 0, 0, a}; };
    DrawRectangleGradientV(0, 0, width, (int)vh, v(150), v(0));
    DrawRectangleGradientV(0, height - (int)vh, width, (int)vh, v(0), v(170));
    DrawRectangleGradientH(0, 0, (int)vw, height, h(130), h(0));
    DrawRectangleGradientH(width - (int)vw, 0, (int)vw, height, h(0), h(130));
}

// ---- The backdrop pass ----------------------------------------------------------------

// What the backdrop pass draws over the background: a page's panel body or the
// home cards' bodies, in screen pixels, and for each the boxes (whole pixels,
// none overlapping) where the pass leaves its body out and it is drawn as
// shapes later: the corner squares of its zone, and where the gate's torches
// reach over a card.
struct BackdropShapes {
    bool panelOn = false;
    Rectangle panel = {}, shadow = {}, panelZone = {};
    float panelCorner = 0.0f;
    int panelBoxCount = 0;
    Rectangle panelBoxes[4] = {};
    int cardCount = 0;
    int cardTarget[4] = {};
    Rectangle card[4] = {}, cardZone[4] = {};
    float cardCorner[4] = {};
    bool cardHot[4] = {};
    Rectangle keepOut[2] = {};
    int cardBoxCount[4] = {};
    Rectangle cardBoxes[4][24] = {};
};

// True when every side of a rectangle lies on a whole pixel.
static bool WholePixels(Rectangle r) {
    for (float f : {r.x, r.y, r.width, r.height})
        if (f != floorf(f) || f < 0.0f) return false;
    return true;
}

// The zone of a shape with corners of radius r and its shadow: the two
// rectangles together, and the side of its corner squares, which hold both
// rounded corners with two pixels to spare.
static Rectangle ShapeZone(Rectangle shape, Rectangle shadow, float r, float* cornerSide) {
    float x0 = fminf(shape.x, shadow.x), y0 = fminf(shape.y, shadow.y);
    float x1 = fmaxf(shape.x + shape.width, shadow.x + shadow.width);
    float y1 = fmaxf(shape.y + shape.height, shadow.y + shadow.height);
    float dx = fabsf(shape.x - shadow.x), dy = fabsf(shape.y - shadow.y);
    *cornerSide = ceilf(r + fmaxf(dx, dy)) + 2.0f;
    return {x0, y0, x1 - x0, y1 - y0};
}

// The four corner squares of a zone.
static void ZoneCorners(Rectangle z, float side, Rectangle out[4]) {
    for (int k = 0; k < 4; k++)
        out[k] = {(k & 1) ? z.x + z.width - side : z.x, (k & 2) ? z.y + z.height - side : z.y, side, side};
}

// The parts of a that lie outside b (at most four); how many.
static int SubtractRect(Rectangle a, Rectangle b, Rectangle out[4]) {
    float ax1 = a.x + a.width, ay1 = a.y + a.height, bx1 = b.x + b.width, by1 = b.y + b.height;
    if (b.x >= ax1 || bx1 <= a.x || b.y >= ay1 || by1 <= a.y) {
        out[0] = a;
        return 1;
    }
    int n = 0;
    float y0 = fmaxf(a.y, b.y), y1 = fminf(ay1, by1);
    if (b.y > a.y) out[n++] = {a.x, a.y, a.width, b.y - a.y};
    if (by1 < ay1) out[n++] = {a.x, by1, a.width, ay1 - by1};
    if (b.x > a.x) out[n++] = {a.x, y0, b.x - a.x, y1 - y0};
    if (bx1 < ax1) out[n++] = {bx1, y0, ax1 - bx1, y1 - y0};
    return n;
}

// The part of a inside b (possibly empty).
static Rectangle ClipRect(Rectangle a, Rectangle b) {
    float x0 = fmaxf(a.x, b.x), y0 = fmaxf(a.y, b.y);
    float x1 = fminf(a.x + a.width, b.x + b.width), y1 = fminf(a.y + a.height, b.y + b.height);
    return {x0, y0, fmaxf(0.0f, x1 - x0), fmaxf(0.0f, y1 - y0)};
}

// The page panel of a window as the backdrop pass can draw it: false when its
// straight parts do not lie on whole pixels at the page view's scale.
static bool PanelForBackdrop(BackdropShapes* out) {
    PageView v = GetPageView();
    float s = v.scale;
    Rectangle p = PagePanelRect(v.w, v.h), sh = PagePanelShadowRect(p);
    Rectangle panel = {p.x * s, p.y * s, p.width * s, p.height * s};
    Rectangle shadow = {sh.x * s, sh.y * s, sh.width * s, sh.height * s};
    if (!WholePixels(panel) || !WholePixels(shadow)) return false;
    out->panelOn = true;
    out->panel = panel;
    out->shadow = shadow;
    out->panelZone = ShapeZone(panel, shadow, PagePanelCornerRadius(p) * s, &out->panelCorner);
    ZoneCorners(out->panelZone, out->panelCorner, out->panelBoxes);
    out->panelBoxCount = 4;
    return true;
}

// Accent colour of a card.
static Color CardAccent(int target) {
    switch (target) {
        case MT_STATS: return {110, 195, 255, 255};
        case MT_SHOP: return {255, 200, 80, 255};
        case MT_ACHIEVEMENTS: return {255, 150, 70, 255};
        default: return {255, 95, 90, 255};
    }
}

// The rounding of a card's corners, as DrawRectangleRounded takes it.
static float CardRoundness(Rectangle r, const UiScale& ui) {
    float round = 18.0f * ui.scale / (r.width < r.height ? r.width : r.height);
    return round > 1.0f ? 1.0f : round;
}

// A card's shadow: the card moved down and to the right.
static Rectangle CardShadowRect(Rectangle r) { return {r.x + 3, r.y + 6, r.width, r.height}; }

// A card's fill, as it stands or hovered.
static Color CardFill(bool hot) { return hot ? Color{30, 22, 46, 250} : Color{17, 13, 27, 240}; }

// How a card's gradient is drawn: as it is, or (to keep it) its colour or its
// alpha as grey, both opaque.
enum { CARD_GRADIENT_DRAWN, CARD_GRADIENT_COLOUR, CARD_GRADIENT_ALPHA };

// The accent's wash over a card, bright at the top left.
static void DrawCardGradient(Rectangle r, Color accent, bool hot, int mode) {
    Rectangle in = {r.x + 2, r.y + 2, r.width - 4, r.height - 4};
    Color a = ScaleAlpha(accent, hot ? 0.20f : 0.10f), b = ScaleAlpha(accent, hot ? 0.08f : 0.03f), z = {0, 0, 0, 0};
    auto as = [mode](Color c) {
        if (mode == CARD_GRADIENT_COLOUR) return Color{c.r, c.g, c.b, 255};
        if (mode == CARD_GRADIENT_ALPHA) return Color{c.a, c.a, c.a, 255};
        return c;
    };
    DrawRectangleGradientEx(in, as(a), as(z), as(z), as(b));
}

// A card's body: its shadow, its fill and the accent's wash.
static void DrawCardBody(int target, Rectangle r, bool hot, const UiScale& ui) {
    float round = CardRoundness(r, ui);
    DrawRectangleRounded(CardShadowRect(r), round, 8, {0, 0, 0, 150});
    DrawRectangleRounded(r, round, 8, CardFill(hot));
    DrawCardGradient(r, CardAccent(target), hot, CARD_GRADIENT_DRAWN);
}

// The four home cards as the backdrop pass can draw them: false when one does
// not lie on whole pixels.
static bool CardsForBackdrop(BackdropShapes* out, const MainMenuRects& r, const bool hot[MT_COUNT], const UiScale& ui) {
    const int cards[4] = {MT_SHOP, MT_STATS, MT_ACHIEVEMENTS, MT_CHALLENGES};
    for (int target : cards)
        if (!WholePixels(r.r[target])) return false;
    Rectangle torches[2] = {};
    int torchCount = GateOutsideBoxes(r.r[MT_PLAY], torches);
    if (menuEnter >= 0.0f) return false;
    for (int k = 0; k < torchCount; k++) out->keepOut[k] = torches[k];
    out->cardCount = 4;
    for (int k = 0; k < 4; k++) {
        Rectangle c = r.r[cards[k]];
        out->cardTarget[k] = cards[k];
        out->card[k] = c;
        out->cardHot[k] = hot[cards[k]];
        Rectangle zone = ShapeZone(c, CardShadowRect(c), CardRoundness(c, ui) * fminf(c.width, c.height) * 0.5f,
                                   &out->cardCorner[k]);
        out->cardZone[k] = zone;
        // The keep-out boxes within the zone, then the corner squares outside them.
        int& n = out->cardBoxCount[k];
        for (int j = 0; j < torchCount; j++) {
            Rectangle in = ClipRect(torches[j], zone);
            if (in.width > 0.0f && in.height > 0.0f) out->cardBoxes[k][n++] = in;
        }
        Rectangle corners[4];
        ZoneCorners(zone, out->cardCorner[k], corners);
        for (Rectangle piece : corners) {
            Rectangle parts[16] = {piece};
            int count = 1;
            for (int j = 0; j < torchCount; j++) {
                Rectangle next[16];
                int m = 0;
                for (int q = 0; q < count; q++) {
                    Rectangle cut[4];
                    int got = SubtractRect(parts[q], torches[j], cut);
                    for (int g = 0; g < got && m < 16; g++) next[m++] = cut[g];
                }
                for (int q = 0; q < m; q++) parts[q] = next[q];
                count = m;
            }
            for (int q = 0; q < count && n < 24; q++) out->cardBoxes[k][n++] = parts[q];
        }
    }
    return true;
}

// A key for the cards' places.
static unsigned CardsKey(const BackdropShapes& b) {
    unsigned key = 2166136261u;
    for (int k = 0; k < b.cardCount; k++)
        for (float f : {b.card[k].x, b.card[k].y, b.card[k].width, b.card[k].height})
            key = (key ^ (unsigned)f) * 16777619u;
    return key;
}

// Keeps the vignette's alpha and (on the home screen) the cards' gradients for
// this window size when they are not kept yet; the window is drawn over after.
static bool KeepBackdropPictures(int width, int height, const BackdropShapes& shapes) {
    std::vector<unsigned char> a, b;
    if (!MenuBackdropKept(MENU_BACKDROP_VIGNETTE, 0)) {
        rlSetBlendFactors(RL_ONE, RL_ONE, RL_FUNC_ADD);
        DrawRectangle(0, 0, width, height, BLACK);
        BeginBlendMode(BLEND_CUSTOM);
        DrawMenuVignette(width, height, true);
        EndBlendMode();
        if (!MenuBackdropReadWindow(&a) || !MenuBackdropKeep(MENU_BACKDROP_VIGNETTE, 0, a, width)) return false;
    }
    unsigned key = CardsKey(shapes);
    if (shapes.cardCount == 0 || MenuBackdropKept(MENU_BACKDROP_CARDS, key)) return true;
    // The washes as they stand on the left, hovered on the right.
    std::vector<unsigned char> both((size_t)width * 2 * height * 4);
    for (int hot = 0; hot < 2; hot++) {
        for (int mode : {CARD_GRADIENT_COLOUR, CARD_GRADIENT_ALPHA}) {
            DrawRectangle(0, 0, width, height, BLACK);
            for (int k = 0; k < shapes.cardCount; k++)
                DrawCardGradient(shapes.card[k], CardAccent(shapes.cardTarget[k]), hot != 0, mode);
            if (!MenuBackdropReadWindow(mode == CARD_GRADIENT_COLOUR ? &a : &b)) return false;
        }
        if (a.size() != (size_t)width * height * 4 || b.size() != a.size()) return false;
        for (int y = 0; y < height; y++)
            for (int x = 0; x < width; x++) {
                size_t from = ((size_t)y * width + x) * 4, to = ((size_t)y * width * 2 + (size_t)hot * width + x) * 4;
                both[to] = a[from];
                both[to + 1] = a[from + 1];
                both[to + 2] = a[from + 2];
                both[to + 3] = b[from];
            }
    }
    return MenuBackdropKeep(MENU_BACKDROP_CARDS, key, both, width * 2);
}

// The background as its shapes over the grid texture sent last: the backdrop
// lines, the rings and the vignette.
static void DrawGridLayers(float t, int width, int height, int cols, int rows) {
    const Color BACKDROP = {7, 5, 12, 255};
    MenuGridDrawLast(32);
    for (int col = 0; col < cols; col++) DrawRectangle(col * 32 + 31, 0, 1, height, BACKDROP);
    for (int row = 0; row < rows; row++) DrawRectangle(0, row * 32 + 31, width, 1, BACKDROP);
    DrawMenuRings(t, width, height);
    DrawMenuVignette(width, height, false);
}

// The background and the shapes' bodies in the backdrop's one pass (the rings
// drawn through it too), but for the boxes where the bodies are drawn later as
// shapes; false when the pass cannot be drawn.
static bool DrawBackdropPass(float t, int width, int height, int cols, int rows, const BackdropShapes& shapes) {
    // The pass covers the window: only when the menu is laid out for the window's own size.
    if (width != GetScreenWidth() || height != GetScreenHeight()) return false;
    if (!MenuBackdropAvailable() || !KeepBackdropPictures(width, height, shapes)) return false;
    MenuBackdropInput in;
    in.grid = MenuGridUpload();
    in.cols = cols;
    in.rows = rows;
    if (shapes.panelOn) {
        in.panel = shapes.panel;
        in.shadow = shapes.shadow;
        in.panelColour = PagePanelFillColour();
        in.shadowColour = PagePanelShadowColour();
        in.panelZone = shapes.panelZone;
        in.panelCorner = shapes.panelCorner;
    }
    in.cardCount = shapes.cardCount;
    in.cardKey = CardsKey(shapes);
    in.cardShadowColour = {0, 0, 0, 150};
    for (int k = 0; k < shapes.cardCount; k++) {
        in.card[k] = shapes.card[k];
        in.cardShadow[k] = CardShadowRect(shapes.card[k]);
        in.cardFill[k] = CardFill(shapes.cardHot[k]);
        in.cardHot[k] = shapes.cardHot[k];
        in.cardZone[k] = shapes.cardZone[k];
        in.cardCorner[k] = shapes.cardCorner[k];
    }
    in.keepOut[0] = shapes.keepOut[0];
    in.keepOut[1] = shapes.keepOut[1];
    if (!MenuBackdropBegin(in)) return false;
    DrawRectangle(0, 0, width, height, {0, 0, 0, 0});
    DrawMenuRings(t, width, height);
    MenuBackdropEnd();
    if (shapes.panelOn) {
        PageView v = GetPageView();
        PagePanelBodyDrawnBelow(PagePanelRect(v.w, v.h), v.scale, shapes.panelBoxes, shapes.panelBoxCount);
    }
    return true;
}

// The last background was drawn by the backdrop pass.
static bool backdropDrawn = false;

// True when the last background was drawn by the backdrop pass (with the shapes' bodies).
static bool BackdropDrawn() { return backdropDrawn; }

// Near-black backdrop with a slowly breathing grid of dark violet squares and
// faint rings; squares under the gate are left out and its area is filled flat.
// The squares (31 pixels with a pixel of backdrop between) come as one
// enlarged texture of a pixel per square; the backdrop's pass draws them, the
// lines, the vignette and a page's panel body or the home cards' bodies in one go; without it
// the lines, rings and vignette are shapes over the texture; under
// directDrawing square by square over a full backdrop.
static void DrawMenuBackground(float t, int width, int height, Rectangle gate, const BackdropShapes& shapes) {
    backdropDrawn = false;
    const Color BACKDROP = {7, 5, 12, 255};
    bool cut = gate.width > 0.0f && gate.height > 0.0f;
    int cols = width / 32 + 1, rows = height / 32 + 1;
    auto under = [&](float x, float y) {
        return cut && x + 31.0f > gate.x && x < gate.x + gate.width && y + 31.0f > gate.y && y < gate.y + gate.height;
    };
    if (!directDrawing && MenuGridBegin(cols, rows)) {
        for (int row = 0; row < rows; row++)
            for (int col = 0; col < cols; col++)
                MenuGridSet(col, row,
                            under((float)(col * 32), (float)(row * 32)) ? BACKDROP : GridSquareColour(col, row, t));
        backdropDrawn = DrawBackdropPass(t, width, height, cols, rows, shapes);
        if (!backdropDrawn) {
            MenuGridUpload();
            DrawGridLayers(t, width, height, cols, rows);
        }
    } else {
        DrawRectangle(0, 0, width, height, BACKDROP);
        for (int row = 0; row < rows; row++) {
            for (int col = 0; col < cols; col++) {
                float x = (float)(col * 32), y = (float)(row * 32);
                if (under(x, y)) continue;
                DrawRectangle((int)x, (int)y, 31, 31, GridSquareColour(col, row, t));
            }
        }
        DrawMenuRings(t, width, height);
        DrawMenuVignette(width, height, false);
    }
    // The gate's own stone covers its area, unless it is opening or not drawn.
    if (cut && (directDrawing || !DungeonGateCovers(gate))) DrawRectangleRec(gate, {9, 7, 14, 255});
}

// The menu's background with the gate's area cut out (an empty rectangle for none).
void DrawMenuBG(float t, int width, int height, Rectangle gate) { DrawMenuBackground(t, width, height, gate, {}); }

// ---- Icon row -------------------------------------------------------------------------

// A gear of n teeth around c.
static void Gear(Vector2 c, float r, int teeth, float rot, Color col, Color hole) {
    for (int i = 0; i < teeth; i++) {
        float a = rot + i * 360.0f / teeth;
        DrawRectanglePro({c.x, c.y, r * 0.42f, r * 2.2f}, {r * 0.21f, r * 1.1f}, a, col);
    }
    DrawCircleV(c, r * 0.86f, col);
    DrawCircleV(c, r * 0.38f, hole);
}

// Two beamed eighth notes with their heads at the bottom left of `box`.
static void BeamedNotes(Vector2 at, float s, Color col) {
    Vector2 h1 = {at.x, at.y}, h2 = {at.x + s * 0.9f, at.y - s * 0.18f};
    float stem = s * 1.05f, th = s * 0.13f;
    DrawEllipseV(h1, s * 0.26f, s * 0.19f, col);
    DrawEllipseV(h2, s * 0.26f, s * 0.19f, col);
    DrawRectangleRec({h1.x + s * 0.17f, h1.y - stem, th, stem}, col);
    DrawRectangleRec({h2.x + s * 0.17f, h2.y - stem, th, stem}, col);
    Vector2 b1 = {h1.x + s * 0.17f, h1.y - stem + th}, b2 = {h2.x + s * 0.17f + th, h2.y - stem + th};
    DrawLineEx(b1, b2, s * 0.22f, col);
}

// A circular refresh arrow with a downward tick in the middle.
static void UpdateGlyph(Vector2 c, float s, float t, Color col, Color badge) {
    float r = s * 0.62f, th = s * 0.16f;
    float spin = t * 40.0f;
    DrawRing(c, r - th, r, spin + 40.0f, spin + 320.0f, 36, col);
    float a = (spin + 320.0f) * DEG2RAD;
    Vector2 tip = {c.x + cosf(a) * (r - th * 0.5f), c.y + sinf(a) * (r - th * 0.5f)};
    Vector2 dir = {-sinf(a), cosf(a)}, out = {cosf(a), sinf(a)};
    float hs = s * 0.32f;
    DrawTriangleAnyWinding({tip.x + dir.x * hs, tip.y + dir.y * hs}, {tip.x + out.x * hs * 0.8f, tip.y + out.y * hs * 0.8f},
        {tip.x - out.x * hs * 0.8f, tip.y - out.y * hs * 0.8f}, col);
    DrawRectangleRec({c.x - th * 0.45f, c.y - r * 0.45f, th * 0.9f, r * 0.55f}, col);
    DrawTriangleAnyWinding({c.x - s * 0.2f, c.y + r * 0.08f}, {c.x + s * 0.2f, c.y + r * 0.08f}, {c.x, c.y + r * 0.38f}, col);
    float pulse = 0.5f + 0.5f * sinf(t * 4.0f);
    Vector2 bp = {c.x + r * 0.95f, c.y - r * 0.95f};
    DrawCircleV(bp, s * (0.2f + 0.05f * pulse), ScaleAlpha(badge, 0.35f));
    DrawCircleV(bp, s * 0.13f, badge);
}

// One square icon button of the top row.
static void DrawIconButton(int target, Rectangle r, float t, bool hot) {
    Color accent = target == MT_SETTINGS  ? Color{180, 160, 255, 255}
                   : target == MT_MUSIC   ? Color{235, 130, 220, 255}
                   : target == MT_UPDATES ? Color{150, 235, 200, 255}
                                          : Color{235, 205, 140, 255};
    float lift = hot ? 2.0f : 0.0f;
    Rectangle b = {r.x, r.y - lift, r.width, r.height};
    DrawRectangleRounded({b.x + 2, b.y + 4 + lift, b.width, b.height}, 0.26f, 8, {0, 0, 0, 140});
    DrawRectangleRounded(b, 0.26f, 8, hot ? Color{40, 30, 64, 250} : Color{20, 15, 33, 240});
    DrawRectangleGradientV((int)b.x + 4, (int)b.y + 3, (int)b.width - 8, (int)(b.height * 0.45f),
                           {255, 255, 255, (unsigned char)(hot ? 22 : 10)}, {255, 255, 255, 0});
    DrawRectangleRoundedLinesEx(b, 0.26f, 8, hot ? 2.0f : 1.5f, hot ? accent : ScaleAlpha(accent, 0.42f));

    Vector2 c = {b.x + b.width / 2, b.y + b.height / 2};
    float s = b.width * 0.36f;
    Color ink = hot ? accent : ColorLerp(accent, {200, 195, 220, 255}, 0.45f);
    Color bg = hot ? Color{40, 30, 64, 255} : Color{20, 15, 33, 255};
    switch (target) {
        case MT_SETTINGS: Gear(c, s * 0.72f, 8, hot ? t * 60.0f : 0.0f, ink, bg); break;
        case MT_MUSIC:
            Gear({c.x - s * 0.34f, c.y - s * 0.30f}, s * 0.44f, 7, hot ? t * 50.0f : 10.0f, ScaleAlpha(ink, 0.55f),
                 bg);
            BeamedNotes({c.x - s * 0.30f, c.y + s * 0.62f}, s * 0.78f, ink);
            break;
        case MT_TUTORIAL:
            DrawMenuGlyph(MENU_GLYPH_BOOK, SelectedMenuIconVariant(MENU_GLYPH_BOOK), c.x, c.y + s * 0.08f, s * 0.95f,
                          t, hot, ink);
            break;
        default: UpdateGlyph(c, s * 0.95f, hot ? t : 0.0f, ink, {255, 110, 110, 255}); break;
    }
}

// ---- Cards ------------------------------------------------------------------------------

static const char* const CARD_LABEL[MT_COUNT] = {"", "", "", "", "STATS", "", "SHOP", "ACHIEVEMENTS", "CHALLENGES"};
static_assert(sizeof CARD_LABEL / sizeof CARD_LABEL[0] == MT_COUNT, "one label slot per home target");

// One navigation card: framed panel with a glyph, its label and a chevron.
// Its body (shadow, fill, wash) is drawn only in the given boxes when the
// backdrop pass drew the rest of it (boxes null: all of it).
static void DrawCard(int target, Rectangle r, float t, bool hot, const UiScale& ui, const Rectangle* boxes,
                     int boxCount) {
    Color accent = CardAccent(target);
    float round = CardRoundness(r, ui);
    if (!boxes) DrawCardBody(target, r, hot, ui);
    for (int b = 0; boxes && b < boxCount; b++) {
        BeginScissorMode((int)boxes[b].x, (int)boxes[b].y, (int)boxes[b].width, (int)boxes[b].height);
        DrawCardBody(target, r, hot, ui);
        EndScissorMode();
    }
    Rectangle in = {r.x + 2, r.y + 2, r.width - 4, r.height - 4};
    // Faint diagonal hatching in the accent colour.
    BeginScissorMode((int)in.x, (int)in.y, (int)in.width, (int)in.height);
    float step = MenuPxf(ui, 22.0f);
    if (step < 8.0f) step = 8.0f;
    float drift = fmodf(t * (hot ? 14.0f : 5.0f), step);
    for (int i = 0; i < 80; i++) {
        float x = in.x - in.height + i * step + drift;
        if (x > in.x + in.width) break;
        DrawLineEx({x, in.y + in.height}, {x + in.height, in.y}, 1.0f, ScaleAlpha(accent, 0.045f));
    }
    EndScissorMode();
    DrawRectangleRoundedLinesEx(r, round, 8, hot ? 2.5f : 1.5f, hot ? accent : ScaleAlpha(accent, 0.45f));
    float bar = MenuPxf(ui, 5.0f);
    DrawRectangleRec({r.x + MenuPxf(ui, 10), r.y + r.height * 0.18f, bar, r.height * 0.64f},
                     ScaleAlpha(accent, hot ? 1.0f : 0.6f));
    DrawCornerAccents({r.x + 6, r.y + 6, r.width - 12, r.height - 12}, ScaleAlpha(accent, hot ? 0.9f : 0.4f),
                      MenuPxf(ui, 14.0f));

    // Glyph in the upper part, label and chevron along the bottom.
    int labelSize = MenuPx(ui, 30.0f);
    float pad = MenuPxf(ui, 24.0f);
    float chevronW = MenuPxf(ui, 26.0f);
    labelSize = PageFitText(CARD_LABEL[target], labelSize, 8, r.width - 2 * pad - chevronW);
    float labelY = r.y + r.height - pad - labelSize;
    float glyphArea = labelY - r.y - pad;
    float gs = fminf(r.width * 0.22f, glyphArea * 0.36f);
    if (gs > 4.0f) {
        float bob = hot ? sinf(t * 3.0f) * gs * 0.05f : 0.0f;
        Vector2 gc = {r.x + r.width / 2, r.y + pad * 0.6f + glyphArea / 2 + bob};
        DrawCircleGradient(gc, gs * 1.9f, ScaleAlpha(accent, hot ? 0.22f : 0.10f), {0, 0, 0, 0});
        int kind = target == MT_STATS ? MENU_GLYPH_BARS
                   : target == MT_SHOP ? MENU_GLYPH_SHOP
                   : target == MT_ACHIEVEMENTS ? MENU_GLYPH_MEDAL
                                               : MENU_GLYPH_CHALLENGE;
        DrawMenuGlyph(kind, SelectedMenuIconVariant(kind), gc.x, gc.y, gs, t, hot, accent);
    }
    float lx = r.x + pad;
    DrawText(CARD_LABEL[target], (int)lx + 2, (int)labelY + 3, labelSize, {0, 0, 0, 180});
    DrawText(CARD_LABEL[target], (int)lx, (int)labelY, labelSize, hot ? WHITE : Color{225, 218, 240, 255});
    DrawRectangleRec({lx, labelY + labelSize + MenuPxf(ui, 4), MenuPxf(ui, hot ? 56.0f : 36.0f), MenuPxf(ui, 3)},
                     accent);
    float cx = r.x + r.width - pad - chevronW * 0.5f + (hot ? 3.0f * sinf(t * 6.0f) + 3.0f : 0.0f);
    float cy = labelY + labelSize * 0.5f, ch = labelSize * 0.42f;
    DrawLineEx({cx - ch * 0.5f, cy - ch}, {cx + ch * 0.5f, cy}, MenuPxf(ui, 4.0f), hot ? accent : ScaleAlpha(accent, 0.7f));
    DrawLineEx({cx + ch * 0.5f, cy}, {cx - ch * 0.5f, cy + ch}, MenuPxf(ui, 4.0f), hot ? accent : ScaleAlpha(accent, 0.7f));
}

// The claimable marker on the ACHIEVEMENTS card: a pulsing gold badge with
// the number of reached tiers waiting to be collected.
static void DrawClaimableBadge(Rectangle card, int count, float t, const UiScale& ui) {
    if (count <= 0) return;
    char text[8];
    snprintf(text, sizeof text, "%d", count > 99 ? 99 : count);
    int size = MenuPx(ui, 18.0f);
    float pulse = 0.5f + 0.5f * sinf(t * 4.0f);
    float r = MenuPxf(ui, 15.0f) + 0.5f * MeasureText(text, size) * 0.5f;
    Vector2 c = {card.x + card.width - MenuPxf(ui, 20.0f), card.y + MenuPxf(ui, 20.0f)};
    DrawCircleV(c, r + MenuPxf(ui, 4.0f + 3.0f * pulse), {255, 200, 70, (unsigned char)(50 + 40 * pulse)});
    DrawCircleV(c, r, {255, 196, 60, 255});
    DrawRing(c, r - 1.5f, r, 0, 360, 32, {255, 245, 200, 255});
    DrawText(text, (int)(c.x - MeasureText(text, size) / 2.0f), (int)(c.y - size / 2.0f), size, {60, 30, 0, 255});
}

// ---- Title -------------------------------------------------------------------------------

// The title with its pulsing glow, shadow and underline, and the version box.
static void DrawMenuTitle(const UiScale& ui, float t) {
    int size = MenuTitleFitSize(ui, MeasureText);
    int top = MenuTitleTop(ui, size);
    int tw = MeasureText(MENU_TITLE, size);
    int x = ui.w / 2 - tw / 2;
    float pulse = 0.5f + 0.5f * sinf(1.1f * t);
    Color glow = ColorLerp({120, 70, 255, 255}, {255, 80, 190, 255}, pulse);
    // A soft aura behind the letters, then seven steps of offset copies that
    // grow more opaque as they close in on the text.
    for (int i = 0; i < 5; i++) {
        Vector2 c = {x + tw * (0.1f + 0.2f * i), top + size * 0.5f};
        DrawCircleGradient(c, size * 1.1f, ScaleAlpha(glow, 0.07f + 0.03f * pulse), {0, 0, 0, 0});
    }
    float unit = size / 90.0f;
    for (int step = 1; step <= 7; step++) {
        float off = (8 - step) * unit;
        float flip = (step % 2) ? 1.0f : -1.0f;
        Color c = {glow.r, glow.g, glow.b, (unsigned char)(8 * step)};
        DrawText(MENU_TITLE, (int)(x - off), (int)(top - off * flip), size, c);
        DrawText(MENU_TITLE, (int)(x + off), (int)(top + off * flip), size, c);
    }
    int sh = MenuPx(ui, 4.0f);
    DrawText(MENU_TITLE, x + sh, top + sh + 1, size, {6, 2, 12, 230});
    DrawText(MENU_TITLE, x, top, size, {228, 218, 255, 255});
    float ly = top + size + MenuPxf(ui, 5.0f);
    float th = MenuPxf(ui, 2.0f) < 1.0f ? 1.0f : MenuPxf(ui, 2.0f);
    Color acc = PlayAccent(t);
    DrawRectangleGradientH(x, (int)ly, tw / 2, (int)th, {0, 0, 0, 0}, ScaleAlpha(glow, 0.9f));
    DrawRectangleGradientH(x + tw / 2, (int)ly, tw - tw / 2, (int)th, ScaleAlpha(glow, 0.9f), {0, 0, 0, 0});
    float inset = tw * 0.22f;
    DrawRectangleGradientH((int)(x + inset), (int)(ly + MenuPxf(ui, 4.0f)), (int)(tw / 2 - inset), 1, {0, 0, 0, 0},
                           ScaleAlpha(acc, 0.8f));
    DrawRectangleGradientH(x + tw / 2, (int)(ly + MenuPxf(ui, 4.0f)), (int)(tw / 2 - inset), 1, ScaleAlpha(acc, 0.8f),
                           {0, 0, 0, 0});

    int vs = MenuPx(ui, 13.0f);
    int vw = MeasureText(MENU_VERSION, vs);
    float padX = MenuPxf(ui, 10.0f), padY = MenuPxf(ui, 5.0f);
    Rectangle box = {ui.w - MenuPxf(ui, 16.0f) - vw - 2 * padX, MenuPxf(ui, 8.0f), vw + 2 * padX, vs + 2 * padY};
    DrawRectangleRounded(box, 0.5f, 8, {22, 16, 36, 230});
    DrawRectangleRoundedLinesEx(box, 0.5f, 8, 1.0f, {140, 115, 200, 200});
    DrawText(MENU_VERSION, (int)(box.x + padX), (int)(box.y + padY), vs, {200, 190, 235, 255});
}

// ---- Home screen and pages ---------------------------------------------------------------

// Registers the nine home targets in their focus order: the icon row, the
// cards, the gate.
static void RegisterHomeControls(const MainMenuRects& r) {
    static const int ORDER[MT_COUNT] = {MT_SETTINGS, MT_MUSIC, MT_TUTORIAL, MT_UPDATES, MT_SHOP,
                                        MT_STATS,    MT_PLAY,  MT_ACHIEVEMENTS, MT_CHALLENGES};
    static const char* const NAME[MT_COUNT] = {"home:settings", "home:music", "home:updates",
                                               "home:tutorial", "home:stats", "home:play",
                                               "home:shop",     "home:achievements", "home:challenges"};
    static_assert(sizeof NAME / sizeof NAME[0] == MT_COUNT, "one name per home target");
    for (int target : ORDER) PageControlAdd(r.r[target], NAME[target]);
}

// The home screen: title, icon row, cards, the gate and the focus ring.
// Which home targets are hot: under the mouse or holding the keyboard focus.
static void HomeHotTargets(const MainMenuRects& r, bool hot[MT_COUNT]) {
    bool busy = MenuPlayBusy();
    int hover = busy ? -1 : HomeTargetAt(RawMousePos(), r);
    bool focusShown = menuNavOn && !busy;
    for (int i = 0; i < MT_COUNT; i++) hot[i] = hover == i || (focusShown && menuNavFocus == i);
}

// The home screen (shapes: what the backdrop pass drew, null when it did not).
static void DrawHomeScreen(const UiScale& ui, const MainMenuRects& r, float t, const BackdropShapes* shapes) {
    bool busy = MenuPlayBusy();
    bool focusShown = menuNavOn && !busy;
    bool hotTargets[MT_COUNT];
    HomeHotTargets(r, hotTargets);
    auto hot = [&](int i) { return hotTargets[i]; };

    DrawDungeonGate(r.r[MT_PLAY], t, hot(MT_PLAY));
    DrawMenuTitle(ui, t);
    const int icons[4] = {MT_SETTINGS, MT_MUSIC, MT_TUTORIAL, MT_UPDATES};
    for (int i = 0; i < 4; i++) DrawIconButton(icons[i], r.r[icons[i]], t, hot(icons[i]));
    const int cards[4] = {MT_SHOP, MT_STATS, MT_ACHIEVEMENTS, MT_CHALLENGES};
    for (int i = 0; i < 4; i++) {
        bool below = shapes && shapes->cardCount == 4;
        DrawCard(cards[i], r.r[cards[i]], t, hot(cards[i]), ui, below ? shapes->cardBoxes[i] : nullptr,
                 below ? shapes->cardBoxCount[i] : 0);
    }
    DrawClaimableBadge(r.r[MT_ACHIEVEMENTS], AchievementClaimableCount(), t, ui);

    if (focusShown && menuNavFocus >= 0 && menuNavFocus < MT_COUNT) {
        Color ring = menuNavFocus == MT_PLAY ? PlayAccent(t) : Color{235, 225, 255, 255};
        DrawMenuFocusRing(r.r[menuNavFocus], ring, t);
    }
    DrawHomeNotice(ui);
    RegisterHomeControls(r);
}

// One line at the foot of the home screen while a save could not be read at
// start-up, telling where its copy is kept; it goes for good once the player
// leaves the home screen (opens a page or starts a run).
static void DrawSaveDamageNotice(const UiScale& ui) {
    const char* text = SaveDamageNotice();
    if (!text) return;
    if (menuSub != PAGE_HOME || MenuPlayBusy()) {
        SaveDamageNoticeDismiss();
        return;
    }
    int size = 16;
    while (size > 10 && MeasureText(text, size) > ui.w - 48) size--;
    int tw = MeasureText(text, size);
    int x = (ui.w - tw) / 2, y = ui.h - size - 14;  // in the strip below the cards
    Rectangle box = {(float)(x - 14), (float)(y - 8), (float)(tw + 28), (float)(size + 16)};
    DrawRectangleRounded(box, 0.35f, 6, {34, 14, 12, 235});
    DrawRectangleRoundedLinesEx(box, 0.35f, 6, 1.5f, {255, 170, 70, 255});
    DrawText(text, x, y, size, {255, 214, 150, 255});
}

// Draws the whole menu for the current page. Every page learns whether it is
// open and the achievement skins are checked first, every frame.
void DrawMenu(float t) {
    PageControlsBeginFrame();
    CheckAchievementSkinUnlocks();
    MenuPagesSetOpen(menuSub);
    UiScale ui = MakeUI();
    if (menuSub == PAGE_HOME) {
        MainMenuRects r;
        GetMainMenuRects(&r);
        UpdateMenuNavMouse(&r);
        PrepareGateLayer(r.r[MT_PLAY]);
        bool hot[MT_COUNT];
        HomeHotTargets(r, hot);
        BackdropShapes shapes;
        if (directDrawing || !CardsForBackdrop(&shapes, r, hot, ui)) shapes = {};
        DrawMenuBackground(t, ui.w, ui.h, r.r[MT_PLAY], shapes);
        DrawHomeScreen(ui, r, t, shapes.cardCount > 0 && BackdropDrawn() ? &shapes : nullptr);
    } else {
        BackdropShapes shapes;
        if (directDrawing || !PanelForBackdrop(&shapes)) shapes = {};
        DrawMenuBackground(t, ui.w, ui.h, Rectangle{0, 0, 0, 0}, shapes);
        DrawMenuPage(menuSub, t, ui.w, ui.h);
        PagePanelBodyForget();
        DrawMenuNavFocus(t, MenuPageColor(menuSub));
    }
    DrawSaveDamageNotice(ui);
    float fade = DoorOverlayK();
    if (fade > 0.0f) DrawRectangle(0, 0, ui.w, ui.h, {0, 0, 0, ClampU8(255.0f * fade)});
}
