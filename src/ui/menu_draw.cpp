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

// The page panel the backdrop pass draws with the background, in screen pixels.
struct BackdropPanel {
    Rectangle panel = {}, shadow = {};
    Rectangle corners[4] = {};  // the rounded corners, drawn as shapes over the pass
};

// The page panel of a window as the backdrop pass can draw it: false when its
// straight parts do not lie on whole pixels at the page view's scale.
static bool PanelForBackdrop(BackdropPanel* out) {
    PageView v = GetPageView();
    float s = v.scale;
    Rectangle p = PagePanelRect(v.w, v.h), sh = PagePanelShadowRect(p);
    Rectangle rects[2] = {{p.x * s, p.y * s, p.width * s, p.height * s},
                          {sh.x * s, sh.y * s, sh.width * s, sh.height * s}};
    for (const Rectangle& r : rects)
        for (float f : {r.x, r.y, r.width, r.height})
            if (f != floorf(f) || f < 0.0f) return false;
    out->panel = rects[0];
    out->shadow = rects[1];
    float r = PagePanelCornerRadius(p) * s;
    for (int k = 0; k < 4; k++) {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const Rectangle& q : rects) {
            float cx = (k & 1) ? q.x + q.width - r : q.x, cy = (k & 2) ? q.y + q.height - r : q.y;
            x0 = fminf(x0, cx);
            y0 = fminf(y0, cy);
            x1 = fmaxf(x1, cx + r);
            y1 = fmaxf(y1, cy + r);
        }
        x0 = floorf(x0) - 2.0f;
        y0 = floorf(y0) - 2.0f;
        out->corners[k] = {x0, y0, ceilf(x1) + 2.0f - x0, ceilf(y1) + 2.0f - y0};
    }
    return true;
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

// The background and the panel's body in the backdrop's one pass (the rings
// drawn through it too), then the panel's rounded corners as shapes in their
// own small boxes; false when the pass cannot be drawn.
static bool DrawBackdropPass(float t, int width, int height, int cols, int rows, const BackdropPanel* panel) {
    if (!MenuBackdropAvailable()) return false;
    if (!MenuBackdropVignetteReady()) {
        rlSetBlendFactors(RL_ONE, RL_ONE, RL_FUNC_ADD);
        DrawRectangle(0, 0, width, height, BLACK);
        BeginBlendMode(BLEND_CUSTOM);
        DrawMenuVignette(width, height, true);
        EndBlendMode();
        if (!MenuBackdropCaptureVignette()) return false;
    }
    MenuBackdropInput in;
    in.grid = MenuGridUpload();
    in.cols = cols;
    in.rows = rows;
    if (panel) {
        in.panel = panel->panel;
        in.shadow = panel->shadow;
        in.panelColour = PagePanelFillColour();
        in.shadowColour = PagePanelShadowColour();
    }
    if (!MenuBackdropBegin(in)) return false;
    DrawRectangle(0, 0, width, height, {0, 0, 0, 0});
    DrawMenuRings(t, width, height);
    MenuBackdropEnd();
    if (!panel) return true;
    PageView v = GetPageView();
    Camera2D cam = {};
    cam.zoom = v.scale;
    for (const Rectangle& box : panel->corners) {
        BeginScissorMode((int)box.x, (int)box.y, (int)box.width, (int)box.height);
        DrawGridLayers(t, width, height, cols, rows);
        BeginMode2D(cam);
        DrawPagePanelBody(PagePanelRect(v.w, v.h));
        EndMode2D();
        EndScissorMode();
    }
    PagePanelBodyDrawnBelow(PagePanelRect(v.w, v.h), v.scale);
    return true;
}

// Near-black backdrop with a slowly breathing grid of dark violet squares and
// faint rings; squares under the gate are left out and its area is filled flat.
// The squares (31 pixels with a pixel of backdrop between) come as one
// enlarged texture of a pixel per square; the backdrop's pass draws them, the
// lines, the vignette and (on a page) the panel's body in one go; without it
// the lines, rings and vignette are shapes over the texture; under
// directDrawing square by square over a full backdrop.
static void DrawMenuBackground(float t, int width, int height, Rectangle gate, const BackdropPanel* panel) {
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
        if (!DrawBackdropPass(t, width, height, cols, rows, panel)) {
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
void DrawMenuBG(float t, int width, int height, Rectangle gate) { DrawMenuBackground(t, width, height, gate, nullptr); }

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

// Accent colour of a card.
static Color CardAccent(int target) {
    switch (target) {
        case MT_STATS: return {110, 195, 255, 255};
        case MT_SHOP: return {255, 200, 80, 255};
        case MT_ACHIEVEMENTS: return {255, 150, 70, 255};
        default: return {255, 95, 90, 255};
    }
}

// One navigation card: framed panel with a glyph, its label and a chevron.
static void DrawCard(int target, Rectangle r, float t, bool hot, const UiScale& ui) {
    Color accent = CardAccent(target);
    float round = 18.0f * ui.scale / (r.width < r.height ? r.width : r.height);
    if (round > 1.0f) round = 1.0f;
    DrawRectangleRounded({r.x + 3, r.y + 6, r.width, r.height}, round, 8, {0, 0, 0, 150});
    DrawRectangleRounded(r, round, 8, hot ? Color{30, 22, 46, 250} : Color{17, 13, 27, 240});
    Rectangle in = {r.x + 2, r.y + 2, r.width - 4, r.height - 4};
    DrawRectangleGradientEx(in, ScaleAlpha(accent, hot ? 0.20f : 0.10f), {0, 0, 0, 0}, {0, 0, 0, 0},
                            ScaleAlpha(accent, hot ? 0.08f : 0.03f));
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
static void DrawHomeScreen(const UiScale& ui, const MainMenuRects& r, float t) {
    bool busy = MenuPlayBusy();
    int hover = busy ? -1 : HomeTargetAt(RawMousePos(), r);
    bool focusShown = menuNavOn && !busy;
    auto hot = [&](int i) { return hover == i || (focusShown && menuNavFocus == i); };

    DrawDungeonGate(r.r[MT_PLAY], t, hot(MT_PLAY));
    DrawMenuTitle(ui, t);
    const int icons[4] = {MT_SETTINGS, MT_MUSIC, MT_TUTORIAL, MT_UPDATES};
    for (int i = 0; i < 4; i++) DrawIconButton(icons[i], r.r[icons[i]], t, hot(icons[i]));
    const int cards[4] = {MT_SHOP, MT_STATS, MT_ACHIEVEMENTS, MT_CHALLENGES};
    for (int i = 0; i < 4; i++) DrawCard(cards[i], r.r[cards[i]], t, hot(cards[i]), ui);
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
        DrawMenuBG(t, ui.w, ui.h, r.r[MT_PLAY]);
        DrawHomeScreen(ui, r, t);
    } else {
        BackdropPanel panel;
        bool held = !directDrawing && PanelForBackdrop(&panel);
        DrawMenuBackground(t, ui.w, ui.h, Rectangle{0, 0, 0, 0}, held ? &panel : nullptr);
        DrawMenuPage(menuSub, t, ui.w, ui.h);
        DrawMenuNavFocus(t, MenuPageColor(menuSub));
    }
    DrawSaveDamageNotice(ui);
    float fade = DoorOverlayK();
    if (fade > 0.0f) DrawRectangle(0, 0, ui.w, ui.h, {0, 0, 0, ClampU8(255.0f * fade)});
}
