// The tutorial book's drawing kit: paper, headings, fitted and wrapped text,
// keycaps, icons, item glyphs, map symbols, room glyphs, cards, the sample-map
// view, page arrows, the covers and the contents list.
#include <raylib.h>
#include <rlgl.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "actors/boss.h"
#include "core/colours.h"
#include "core/raw_input.h"
#include "core/settings.h"
#include "core/shapes.h"
#include "core/tiles.h"
#include "core/world.h"
#include "floors/floor_draw.h"
#include "input/actions.h"
#include "secrets/locks.h"
#include "ui/page_kit.h"
#include "ui/tutorial.h"

// Paper and ink of the book.
static const Color PAPER = {236, 224, 196, 255};
// The shade along the page's outer border; DrawTutorialPageBase outlines each page in it, and the
// scroll icon fills its sheet with it.
static const Color PAPER_EDGE = {214, 196, 158, 255};
static const Color INK = {58, 40, 28, 255};
static const Color INK_SOFT = {112, 88, 66, 255};
static const Color RED_INK = {146, 42, 44, 255};
// Gold ink draws the page frame, the corner marks, the heading rule with its diamond and the
// dashes beside the page number. It is usually faded through TutorialColorA.
static const Color GOLD_INK = {176, 128, 52, 255};
// Leather and gilt belong to the book's outside: the covers, the page arrows and the contents
// panel. Ornament also uses leather for the hole in its centre diamond.
static const Color LEATHER = {78, 38, 40, 255};
static const Color GILT = {222, 178, 96, 255};

// Scales the colour's own alpha rather than replacing it, after clamping alpha to 0..1. For
// example, c.a 200 with alpha 0.5 gives 100; alpha 1.4 leaves c.a as it is, and a negative alpha
// gives 0.
Color TutorialColorA(Color c, float alpha) {
    if (alpha < 0.0f) alpha = 0.0f;
    if (alpha > 1.0f) alpha = 1.0f;
    return {c.r, c.g, c.b, (unsigned char)(c.a * alpha)};
}

// Blends a colour towards white by amount 0..1 (towards black below 0).
Color TutorialLighten(Color c, float amount) {
    // Both targets keep the colour's alpha, so only the RGB channels move. The amount is capped at
    // full strength both ways: 1.6 acts as 1 (pure white), and -1.6 acts as -1 (pure black). For
    // example, -0.35 mixes 35% black into the colour.
    if (amount >= 0.0f) return ColorLerp(c, {255, 255, 255, c.a}, amount > 1.0f ? 1.0f : amount);
    return ColorLerp(c, {0, 0, 0, c.a}, amount < -1.0f ? 1.0f : -amount);
}

// ---- Text -------------------------------------------------------------------------------

// The default font is drawn crisp only at whole multiples of its 10-pixel size,
// so sizes just above 10 and 20 are drawn at 10 and 20; others are rounded.
int TutorialFontSize(float px) {
    // Worked examples: 11.5 px gives 10, 22.4 px gives 20, 15.6 px rounds to 16, and 3 px is
    // raised to the floor of 6. Sizes from 12 up to 20 just round to the nearest whole number.
    if (px >= 10.0f && px < 12.0f) return 10;
    if (px >= 20.0f && px < 23.0f) return 20;
    int f = (int)(px + 0.5f);
    return f < 6 ? 6 : f;
}

int DrawTutorialTextFit(const char* text, float x, float y, int size, float width, Color c) {
    if (!text) return size;
    // PageFitText is asked for a size between 6 and the requested one that fits the width, trying
    // at most TUTORIAL_FIT_TRIES sizes. The text is then drawn at whatever size it returns, and
    // that size is handed back to the caller.
    int f = PageFitText(text, size, 6, width, TUTORIAL_FIT_TRIES);
    DrawText(text, (int)x, (int)y, f, c);
    return f;
}

// Words are laid out greedily; a word longer than the width goes on a line of
// its own. A newline in the text starts a new line.
float DrawTutorialTextWrapped(const char* text, float x, float y, int size, float width, Color c) {
    if (!text || size <= 0) return 0.0f;
    const float lineH = size + (float)size * 0.35f;
    char line[256];
    int lines = 0;
    const char* p = text;
    // The guard caps the text at 200 drawn lines, so this loop always ends.
    for (int guard = 0; guard < 200 && *p; guard++) {
        int len = 0;
        const char* lastBreak = nullptr;
        int lenAtBreak = 0;
        const char* q = p;
        // Characters are copied one at a time and the line is measured after each one. A line is
        // also cut at 255 characters, the size of the buffer, whether or not it fits the width.
        while (*q && *q != '\n' && len < (int)sizeof line - 1) {
            line[len] = *q;
            line[len + 1] = '\0';
            // Only the most recent space is remembered. Breaking there keeps every word before it
            // on this line and leaves the space off the line.
            if (*q == ' ') {
                lastBreak = q;
                lenAtBreak = len;
            }
            // A break is taken only once a space has been seen. A long first word therefore grows
            // past the width until a space follows it, and then the line is cut at that space, so
            // the word ends up alone on an over-wide line.
            if (MeasureText(line, size) > width && lastBreak) {
                len = lenAtBreak;
                q = lastBreak;
                break;
            }
            len++;
            q++;
        }
        line[len] = '\0';
        DrawText(line, (int)x, (int)(y + lines * lineH), size, c);
        lines++;
        p = q;
        while (*p == ' ') p++;
        if (*p == '\n') p++;
    }
    return lines * lineH;
}

// ---- Page ----------------------------------------------------------------------------------

// Warm paper, darker towards the spine and the outer edge, a thin ruled frame
// and gilt corner marks.
void DrawTutorialPageBase(Rectangle r, bool leftPage) {
    DrawRectangleRec(r, PAPER);
    // The shading bands are 10% of the page width: a 520-px page gets a 52-px shadow on the spine
    // side and a lighter 20.8-px band (40% of that) on the outer edge.
    float g = r.width * 0.10f;
    Color shade = {120, 90, 50, 70}, clear = {120, 90, 50, 0};
    if (leftPage) {
        // On a left page the spine is on the right, so the darker gradient ends there, and the
        // faint band sits on the left. The right page mirrors this. The extra pixel on some bands
        // covers the gap left when the float widths are truncated to ints.
        DrawRectangleGradientH((int)(r.x + r.width - g), (int)r.y, (int)g + 1, (int)r.height, clear, shade);
        DrawRectangleGradientH((int)r.x, (int)r.y, (int)(g * 0.4f), (int)r.height, {120, 90, 50, 40}, clear);
    } else {
        DrawRectangleGradientH((int)r.x, (int)r.y, (int)g, (int)r.height, shade, clear);
        DrawRectangleGradientH((int)(r.x + r.width - g * 0.4f), (int)r.y, (int)(g * 0.4f) + 1, (int)r.height, clear,
                               {120, 90, 50, 40});
    }
    // Every offset below is in design-space pixels multiplied by the page scale. The ruled frame
    // is inset 12 of them from the page edge, and its corner marks are 16 long.
    float s = TutorialPageScale(r);
    float m = 12.0f * s;
    Rectangle frame = {r.x + m, r.y + m, r.width - 2 * m, r.height - 2 * m};
    DrawRectangleLinesEx(frame, 1.0f, TutorialColorA(GOLD_INK, 0.45f));
    float c = 16.0f * s;
    DrawBookCorner(frame.x, frame.y, c, false, false, TutorialColorA(GOLD_INK, 0.7f));
    DrawBookCorner(frame.x + frame.width, frame.y, c, true, false, TutorialColorA(GOLD_INK, 0.7f));
    DrawBookCorner(frame.x, frame.y + frame.height, c, false, true, TutorialColorA(GOLD_INK, 0.7f));
    DrawBookCorner(frame.x + frame.width, frame.y + frame.height, c, true, true, TutorialColorA(GOLD_INK, 0.7f));
    DrawRectangleLinesEx(r, 1.0f, PAPER_EDGE);
}

void BeginTutorialPageClip(Rectangle r) { PageScissor((int)r.x, (int)r.y, (int)r.width, (int)r.height); }

// The title in red ink, the subtitle line under it and a rule with a diamond.
void DrawTutorialPageHeading(Rectangle r, const char* title, const char* subtitle) {
    float s = TutorialPageScale(r);
    // Title, subtitle and rule share a 30-unit margin on each side, so all three are drawn to the
    // same width w.
    float x = r.x + 30.0f * s, w = r.width - 60.0f * s;
    int size = TutorialFontSize(24.0f * s);
    DrawTutorialTextFit(title, x, r.y + 24.0f * s, size, w, RED_INK);
    if (subtitle && subtitle[0]) {
        int ss = TutorialFontSize(11.0f * s);
        // TutorialFontSize never returns less than 6, so this check can never change ss.
        if (ss < 6) ss = 6;
        DrawTutorialTextFit(subtitle, x, r.y + 52.0f * s, ss, w, INK_SOFT);
    }
    // The rule sits at a fixed 68 design units below the page top, whether or not there is a
    // subtitle. Page content therefore has to start below that mark.
    float ly = r.y + 68.0f * s;
    DrawLineEx({x, ly}, {x + w, ly}, 1.0f + 0.5f * s, TutorialColorA(GOLD_INK, 0.8f));
    DrawPoly({x + w * 0.5f, ly}, 4, 4.0f * s, 0.0f, GOLD_INK);
}

// "- XII -" centred at the foot of the page.
void DrawTutorialPageNumber(Rectangle r, int page) {
    // Returns with nothing drawn for a page outside 0..19, because the numeral is read from the
    // contents table by page index.
    if (page < 0 || page >= TUT_PAGE_COUNT) return;
    float s = TutorialPageScale(r);
    int size = TutorialFontSize(13.0f * s);
    if (size < 6) size = 6;
    const char* n = entry[page].numeral;
    int w = MeasureText(n, size);
    // The numeral sits 34 design units above the page bottom and is centred using its measured
    // width. The gold dashes are 14 units long and stand 8 units clear of the text on each side,
    // at half the text height.
    float cx = r.x + r.width * 0.5f, y = r.y + r.height - 34.0f * s;
    DrawText(n, (int)(cx - w / 2), (int)y, size, INK_SOFT);
    float dash = 14.0f * s, gap = 8.0f * s, my = y + size * 0.5f;
    DrawLineEx({cx - w / 2 - gap - dash, my}, {cx - w / 2 - gap, my}, 1.0f, TutorialColorA(GOLD_INK, 0.8f));
    DrawLineEx({cx + w / 2 + gap, my}, {cx + w / 2 + gap + dash, my}, 1.0f, TutorialColorA(GOLD_INK, 0.8f));
}

// A gilt corner ornament: two strokes along the edges and a small leaf.
void DrawBookCorner(float x, float y, float size, bool flipX, bool flipY, Color c) {
    // A flip mirrors the ornament along that axis, which is how one shape serves all four corners.
    // The calls pass flipX for the right-hand corners and flipY for the bottom ones.
    float sx = flipX ? -1.0f : 1.0f, sy = flipY ? -1.0f : 1.0f;
    // Corners longer than 20 px get 2-px strokes, so the large cover corners read heavier than the
    // page ones.
    float th = size > 20.0f ? 2.0f : 1.0f;
    DrawLineEx({x, y}, {x + sx * size, y}, th, c);
    DrawLineEx({x, y}, {x, y + sy * size}, th, c);
    DrawLineEx({x + sx * size * 0.25f, y + sy * size * 0.25f}, {x + sx * size * 0.7f, y + sy * size * 0.25f}, 1.0f, c);
    DrawLineEx({x + sx * size * 0.25f, y + sy * size * 0.25f}, {x + sx * size * 0.25f, y + sy * size * 0.7f}, 1.0f, c);
    // The solid leaf fills the triangle in the corner, 38% of the size along each edge.
    // DrawTriangleAnyWinding is used because a flip reverses the winding of the points.
    DrawTriangleAnyWinding({x, y}, {x + sx * size * 0.38f, y}, {x, y + sy * size * 0.38f}, c);
}

// ---- Keycaps and rows ---------------------------------------------------------------------------

// A raised key: dark base, lighter top face, label centred on the face.
float DrawTutorialKeycap(const char* label, float x, float y, float h) {
    // The label font is 46% of the key height. The key is the label width plus 0.7 h of padding,
    // but never narrower than it is tall: with h = 20, a one-letter label still makes a 20-px
    // square key.
    int fs = TutorialFontSize(h * 0.46f);
    if (fs < 6) fs = 6;
    float tw = (float)MeasureText(label, fs);
    float w = tw + h * 0.7f;
    if (w < h) w = h;
    Rectangle base = {x, y, w, h};
    // The top face is inset from the base, more at the bottom (0.18 h) than at the top (0.06 h).
    // The dark base showing below it is what makes the key look raised.
    Rectangle face = {x + h * 0.08f, y + h * 0.06f, w - h * 0.16f, h * 0.76f};
    DrawRectangleRounded(base, 0.3f, 4, {92, 72, 56, 255});
    DrawRectangleRounded(face, 0.3f, 4, {250, 242, 224, 255});
    DrawRectangleRoundedLinesEx(base, 0.3f, 4, 1.0f, {60, 44, 32, 255});
    DrawText(label, (int)(x + (w - tw) * 0.5f), (int)(face.y + (face.height - fs) * 0.5f), fs, INK);
    // The returned width lets callers place the next keycap. DrawTutorialControlRow works out
    // these widths itself, so it can right-align the caps before drawing them.
    return w;
}

// An action's name on the left, a dotted leader, and its keycaps on the right.
void DrawTutorialControlRow(Rectangle r, int action, float s) {
    int fs = TutorialFontSize(10.5f * s);
    if (fs < 6) fs = 6;
    const char* name = TutorialActionLabel(action);
    float ty = r.y + (r.height - fs) * 0.5f;
    DrawText(name, (int)r.x, (int)ty, fs, INK);
    char caps[TUT_KEYCAP_MAX][TUT_KEYCAP_LEN];
    // TutorialActionKeycaps splits the action's key label into up to four caps, and the returned
    // count limits both loops below.
    int n = TutorialActionKeycaps(action, caps);
    float h = r.height * 0.8f, gap = 4.0f * s;
    float total = 0.0f;
    float widths[TUT_KEYCAP_MAX];
    for (int i = 0; i < n; i++) {
        // This repeats the width rule of DrawTutorialKeycap (font 0.46 h, padding 0.7 h, minimum
        // h) without drawing anything. The total lets the caps end flush with the right edge. If
        // one of the two is changed without the other, the caps will drift off that edge.
        int kfs = TutorialFontSize(h * 0.46f);
        if (kfs < 6) kfs = 6;
        widths[i] = (float)MeasureText(caps[i], kfs) + h * 0.7f;
        if (widths[i] < h) widths[i] = h;
        // Only gaps between caps are counted. For three caps of 20, 30 and 20 px with a 4-px gap,
        // the total is 78.
        total += widths[i] + (i > 0 ? gap : 0.0f);
    }
    float x = r.x + r.width - total;
    float nameEnd = r.x + MeasureText(name, fs) + 6.0f * s;
    // The dotted leader runs from 6 units past the name to 6 units short of the first cap, one dot
    // every 5 units. If the name and caps crowd each other, no dots are drawn.
    for (float dx = nameEnd; dx < x - 6.0f * s; dx += 5.0f * s)
        DrawCircleV({dx, ty + fs * 0.7f}, 0.8f * s + 0.2f, TutorialColorA(INK_SOFT, 0.6f));
    for (int i = 0; i < n; i++) {
        DrawTutorialKeycap(caps[i], x, r.y + (r.height - h) * 0.5f, h);
        x += widths[i] + gap;
    }
}

// ---- Cards --------------------------------------------------------------------------------------

// A title in the accent's dark shade over its wrapped text, with an accent bar.
float TutorialInfoCard(Rectangle r, const char* title, const char* text, Color accent, float s) {
    // The title font is 12.5 design units and the body 10.5. On a unit scale they come out as 13
    // and 10, the body size being caught by the crisp-size rule.
    int ts = TutorialFontSize(12.5f * s), bs = TutorialFontSize(10.5f * s);
    if (ts < 6) ts = 6;
    if (bs < 6) bs = 6;
    float bar = 3.0f * s;
    float tx = r.x + bar + 7.0f * s, tw = r.width - bar - 7.0f * s;
    DrawTutorialTextFit(title, tx, r.y, ts, tw, TutorialLighten(accent, -0.35f));
    // The text starts 4 units below the title's font size, and its height is measured as it is
    // drawn. The accent bar's height is only known after this call.
    float h = DrawTutorialTextWrapped(text, tx, r.y + ts + 4.0f * s, bs, tw, INK);
    float total = ts + 4.0f * s + h;
    // The bar is drawn last, once the card's total height is known. Its left edge is the card's
    // own x; the title and text start 7 units to the right of the bar.
    DrawRectangleRec({r.x, r.y, bar, total}, accent);
    // The returned height is title size plus gap plus wrapped text. Callers can stack cards by
    // adding it to the next card's y.
    return total;
}

// A legend card: the symbol in a framed square, then "NAME|caption" as a bold
// name over the caption.
void DrawTutorialLegendCard(Rectangle r, char symbol, const char* caption, float s, float t) {
    // The symbol's square is the card height less two design units, centred vertically. A 1-px
    // dark frame is drawn around it before the symbol.
    float sz = r.height - 2.0f * s;
    Rectangle box = {r.x, r.y + (r.height - sz) * 0.5f, sz, sz};
    DrawRectangleRec({box.x - 1, box.y - 1, box.width + 2, box.height + 2}, {40, 30, 24, 255});
    DrawTutorialMapSymbol(symbol, box.x, box.y, sz, t);
    char name[48] = "";
    const char* rest = caption;
    // Without a '|', the whole caption is drawn alone as one centred line in the name's size and
    // ink. With one, the part before it becomes the name, cut to 47 characters, and the part after
    // it becomes the caption.
    const char* bar = caption ? strchr(caption, '|') : nullptr;
    if (bar) {
        int n = (int)(bar - caption);
        if (n > (int)sizeof name - 1) n = (int)sizeof name - 1;
        memcpy(name, caption, (size_t)n);
        name[n] = '\0';
        rest = bar + 1;
    }
    float tx = box.x + sz + 6.0f * s, tw = r.x + r.width - tx;
    int ns = TutorialFontSize(10.5f * s), cs = TutorialFontSize(9.0f * s);
    if (ns < 6) ns = 6;
    if (cs < 6) cs = 6;
    if (name[0]) {
        DrawTutorialTextFit(name, tx, r.y + r.height * 0.5f - ns - 1.0f * s, ns, tw, INK);
        DrawTutorialTextFit(rest, tx, r.y + r.height * 0.5f + 1.5f * s, cs, tw, INK_SOFT);
    } else {
        // A null caption leaves rest as nullptr, so an empty string is passed in its place.
        DrawTutorialTextFit(rest ? rest : "", tx, r.y + (r.height - ns) * 0.5f, ns, tw, INK);
    }
}

// ---- Scaled game art ------------------------------------------------------------------------------

// Draws one of the game's own fixed-size pictures scaled about a centre.
static void BeginScaled(float cx, float cy, float k) {
    // Shapes already batched are sent first, so they are not drawn with the new matrix. The
    // translate-then-scale means the picture's origin lands at (cx, cy) and its units are
    // multiplied by k. Every BeginScaled must be followed by EndScaled.
    rlDrawRenderBatchActive();
    rlPushMatrix();
    rlTranslatef(cx, cy, 0.0f);
    rlScalef(k, k, 1.0f);
}

static void EndScaled() {
    // Flushes again before the pop, so the shapes drawn inside are rendered while the scaled
    // matrix is still in place.
    rlDrawRenderBatchActive();
    rlPopMatrix();
}

// ---- Map symbols ------------------------------------------------------------------------------------

static void FloorSquare(float x, float y, float sz, Color c) {
    // From 6 px up, the square is inset 3% on each side, so a thin line of the background shows
    // between cells. Below 6 px the full square is filled, so a tiny map does not become mostly
    // grid.
    if (sz >= 6.0f)
        DrawRectangleRec({x + sz * 0.03f, y + sz * 0.03f, sz * 0.94f, sz * 0.94f}, c);
    else
        DrawRectangleRec({x, y, sz, sz}, c);
}

// Each tile character as a small picture in the colours the floor uses; the
// shapes lose detail as the square gets small, so the sample maps stay legible.
void DrawTutorialMapSymbol(char c, float x, float y, float sz, float t) {
    // Void cells draw nothing at all, not even the background, so whatever lies under the map
    // shows through. A size of zero or less is also skipped.
    if (c == TILE_VOID || sz <= 0.0f) return;
    float cx = x + sz * 0.5f, cy = y + sz * 0.5f;
    // From 14 px up, the detailed pictures and the game's own icons are used. Below that, each
    // tile falls back to simple circles, squares or diamonds.
    bool big = sz >= 14.0f;
    // The background colour goes under every symbol. FloorSquare's inset lets it show as the grid
    // between cells.
    DrawRectangleRec({x, y, sz, sz}, pal_b);
    if (c == TILE_WALL) {
        // Small walls are drawn a shade lighter so that they stand out from the floor.
        FloorSquare(x, y, sz, sz < 10.0f ? pal_wh : pal_w);
        if (sz < 10.0f) {
            DrawRectangleRec({x, y + sz - 1.0f, sz, 1.0f}, pal_wd);
            DrawRectangleRec({x + sz - 1.0f, y, 1.0f, sz}, pal_wd);
        } else {
            // The bevel is 10% of the square from 12 px up, and 1 px between 10 and 12 px. Light
            // edges go on the top and left, dark ones on the bottom and right.
            float e = sz >= 12.0f ? sz * 0.1f : 1.0f;
            DrawRectangleRec({x, y, sz, e}, pal_wh);
            DrawRectangleRec({x, y, e, sz}, pal_wh);
            DrawRectangleRec({x, y + sz - e, sz, e}, pal_wd);
            DrawRectangleRec({x + sz - e, y, e, sz}, pal_wd);
        }
        return;
    }
    if (c == TILE_LAUNCHER) {
        FloorSquare(x, y, sz, {40, 34, 30, 255});
        DrawRectangleLinesEx({x, y, sz, sz}, sz >= 12.0f ? 2.0f : 1.0f, pal_cann);
        DrawTriangleAnyWinding({x + sz * 0.45f, y + sz * 0.3f}, {x + sz * 0.45f, y + sz * 0.7f},
                               {x + sz * 0.9f, cy}, {235, 150, 60, 255});
        DrawRectangleRec({x + sz * 0.15f, y + sz * 0.36f, sz * 0.32f, sz * 0.28f}, {120, 95, 70, 255});
        return;
    }
    // Trap doors and route cells replace the ordinary floor colour. Every case below paints its
    // picture on top of the floor chosen here.
    Color floor = c == TILE_TRAPDOOR ? Color{20, 19, 32, 255} : pal_f;
    if (c == GUIDE_ROUTE) floor = {70, 58, 44, 255};
    FloorSquare(x, y, sz, floor);
    switch (c) {
        case TILE_FLOOR: break;
        case GUIDE_ROUTE:
            // The route dot is smaller on big cells (10% of the size) than on small ones (18%), so
            // a fine map still shows its path.
            DrawCircleV({cx, cy}, sz * (big ? 0.1f : 0.18f), {232, 190, 110, 255});
            break;
        case TILE_TREASURE: {
            Rectangle b = {x + sz * 0.18f, y + sz * 0.3f, sz * 0.64f, sz * 0.5f};
            DrawCircleV({cx, cy}, sz * 0.48f, TutorialColorA(pal_tres, 0.25f));
            DrawRectangleRec(b, pal_tres);
            DrawRectangleRec({b.x, b.y, b.width, b.height * 0.28f}, {255, 236, 160, 255});
            if (sz >= 8.0f) DrawCircleV({cx, b.y + b.height * 0.6f}, sz * 0.06f + 0.5f, {140, 90, 20, 255});
            break;
        }
        case TILE_PORTAL:
            DrawCircleV({cx, cy}, sz * 0.42f, {80, 160, 255, 200});
            DrawCircleV({cx, cy}, sz * 0.26f, {160, 210, 255, 255});
            if (big) DrawRing({cx, cy}, sz * 0.36f, sz * 0.44f, 0, 360, 24, {220, 240, 255, 200});
            break;
        case TILE_ARTIFACT_PORTAL:
            DrawCircleV({cx, cy}, sz * 0.44f, {255, 0, 205, 110});
            DrawCircleV({cx, cy}, sz * 0.3f, {130, 0, 110, 255});
            DrawCircleV({cx, cy}, sz * 0.12f, {255, 200, 245, 255});
            break;
        case TILE_COIN: {
            float r = sz * (big ? 0.18f : 0.26f);
            DrawCircleV({cx + sz * 0.03f, cy + sz * 0.06f}, r, {90, 70, 10, 200});
            DrawCircleV({cx, cy}, r, pal_coin);
            break;
        }
        case TILE_COIN_PILE:
            if (big)
                DrawCoinPileIcon({cx, cy}, sz);
            else
                DrawCircleV({cx, cy}, sz * 0.34f, {240, 174, 54, 255});
            break;
        case TILE_SPIKES:
            DrawRectangleRec({x + sz * 0.12f, y + sz * 0.12f, sz * 0.76f, sz * 0.76f}, {20, 15, 25, 255});
            if (sz >= 8.0f) {
                for (int j = 0; j < 3; j++)
                    for (int i = 0; i < 3; i++) {
                        float px2 = x + sz * (0.28f + 0.22f * i), py2 = y + sz * (0.28f + 0.22f * j);
                        DrawCircleV({px2, py2}, sz * 0.06f + 0.3f, {215, 205, 220, 255});
                        DrawCircleV({px2, py2}, sz * 0.025f + 0.2f, pal_trap);
                    }
            } else {
                DrawRectangleRec({x + sz * 0.3f, y + sz * 0.3f, sz * 0.4f, sz * 0.4f}, pal_trap);
            }
            break;
        case TILE_TRAPDOOR:
            DrawLineEx({x + sz * 0.15f, cy}, {x + sz * 0.85f, cy}, 1.0f, {60, 54, 84, 255});
            if (big) DrawRectangleLinesEx({x + sz * 0.12f, y + sz * 0.12f, sz * 0.76f, sz * 0.76f}, 1.0f,
                                          {62, 56, 88, 255});
            break;
        case TILE_HOLE:
            DrawRectangleRec({x + sz * 0.1f, y + sz * 0.1f, sz * 0.8f, sz * 0.8f}, {4, 2, 8, 255});
            break;
        case TILE_LANE: {
            Color a = {255, 80, 60, 255};
            // When photosensitivity is set, phase stays at 0, so the lane never flashes. Otherwise
            // phase cycles once every 1/1.2 s, and for the second half of each cycle big cells
            // turn the arrows pale.
            float phase = photosensitivity ? 0.0f : fmodf(t * 1.2f, 1.0f);
            if (big && phase > 0.5f) a = {255, 235, 180, 255};
            if (sz >= 8.0f) {
                for (int i = 0; i < 2; i++) {
                    float bx = x + sz * (0.2f + 0.38f * i);
                    DrawTriangleAnyWinding({bx, y + sz * 0.32f}, {bx, y + sz * 0.68f}, {bx + sz * 0.26f, cy}, a);
                }
            } else {
                DrawRectangleRec({x, cy - sz * 0.12f, sz, sz * 0.24f}, a);
            }
            break;
        }
        case TILE_LAVA: {
            // The pulse adds the cell's x, so neighbouring lava cells glow out of step. With
            // photosensitivity, p is held at 0.5, the middle glow.
            float p = photosensitivity ? 0.5f : 0.5f + 0.5f * sinf(3.0f * t + x * 0.1f);
            FloorSquare(x, y, sz, {185, 55, 12, 255});
            DrawRectangleRec({x + sz * 0.2f, y + sz * 0.2f, sz * 0.6f, sz * 0.6f},
                             {235, (unsigned char)(90 + 50 * p), 20, 255});
            if (big) DrawCircleV({cx + sz * 0.1f * sinf(t), cy}, sz * 0.12f, {255, 220, 120, 255});
            break;
        }
        case TILE_PLATE:
        case TILE_PLATE_DOWN: {
            // The pressed plate uses the game's plate colour for its spikes and a dark teal pit.
            // The raised plate uses grey spikes on a near-black pit.
            bool down = c == TILE_PLATE_DOWN;
            DrawRectangleRec({x + sz * 0.12f, y + sz * 0.12f, sz * 0.76f, sz * 0.76f},
                             down ? Color{10, 52, 47, 255} : Color{22, 20, 30, 255});
            Color sp = down ? pal_plate : Color{95, 100, 115, 255};
            for (int i = 0; i < 3; i++) {
                float bx = x + sz * (0.22f + 0.2f * i);
                DrawTriangleAnyWinding({bx, y + sz * 0.72f}, {bx + sz * 0.16f, y + sz * 0.72f},
                                       {bx + sz * 0.08f, y + sz * 0.3f}, sp);
            }
            DrawRectangleLinesEx({x + sz * 0.12f, y + sz * 0.12f, sz * 0.76f, sz * 0.76f}, 1.0f,
                                 big ? sp : Color{150, 200, 190, 255});
            break;
        }
        case TILE_CANNON:
            DrawCircleV({cx, cy}, sz * 0.46f, TutorialColorA(pal_cann, 0.3f));
            DrawRectangleRec({x + sz * 0.18f, y + sz * 0.18f, sz * 0.64f, sz * 0.64f}, {50, 52, 62, 255});
            DrawRectangleLinesEx({x + sz * 0.18f, y + sz * 0.18f, sz * 0.64f, sz * 0.64f}, 1.0f, pal_cann);
            DrawCircleV({cx, cy}, sz * 0.16f, pal_cann);
            break;
        case TILE_GATE:
        case TILE_GATE_OPEN:
            if (big) {
                // The gate art is scaled about the cell's top-left corner, sz/32 times, so a 32-px
                // square is drawn at full size. The wisp and enemy below are instead scaled about
                // the cell's centre.
                BeginScaled(x, y, sz / 32.0f);
                DrawHiddenRoomGate(0, 0, t, c == TILE_GATE_OPEN);
                EndScaled();
            } else {
                DrawRectangleRec({x + sz * 0.1f, y, sz * 0.8f, sz}, {171, 144, 141, 255});
                DrawRectangleRec({x + sz * 0.25f, y + sz * 0.2f, sz * 0.5f, sz * 0.8f}, {57, 120, 200, 255});
            }
            break;
        case TILE_KEY:
            if (big)
                DrawUniversalKeyIcon(0, (int)(x + sz * 0.06f), (int)(y + sz * 0.06f), (int)(sz * 0.88f), t);
            else
                DrawCircleV({cx, cy}, sz * 0.32f, {242, 196, 103, 255});
            break;
        case TILE_ARTIFACT:
            if (big) {
                DrawCircleV({cx, cy}, sz * 0.48f, {255, 120, 220, 60});
                DrawArtifactIcon(0, {cx, cy}, sz * 0.8f, true);
            } else {
                DrawPoly({cx, cy}, 4, sz * 0.42f, 0.0f, {255, 120, 220, 255});
                DrawPoly({cx, cy}, 4, sz * 0.2f, 0.0f, {255, 230, 250, 255});
            }
            break;
        case TILE_LADDER:
            DrawRectangleRec({x + sz * 0.14f, y + sz * 0.1f, sz * 0.72f, sz * 0.8f}, {40, 14, 44, 255});
            DrawRectangleLinesEx({x + sz * 0.14f, y + sz * 0.1f, sz * 0.72f, sz * 0.8f}, 1.0f, {230, 80, 200, 255});
            DrawLineEx({x + sz * 0.33f, y + sz * 0.15f}, {x + sz * 0.33f, y + sz * 0.85f}, sz * 0.07f + 0.5f,
                       {170, 210, 255, 255});
            DrawLineEx({x + sz * 0.67f, y + sz * 0.15f}, {x + sz * 0.67f, y + sz * 0.85f}, sz * 0.07f + 0.5f,
                       {170, 210, 255, 255});
            for (int i = 0; i < 3; i++) {
                float ry = y + sz * (0.3f + 0.2f * i);
                DrawLineEx({x + sz * 0.33f, ry}, {x + sz * 0.67f, ry}, sz * 0.05f + 0.5f, {170, 210, 255, 255});
            }
            break;
        case TILE_ITEM:
            DrawPoly({cx, cy}, 4, sz * 0.36f, 0.0f, {120, 230, 150, 255});
            DrawPoly({cx, cy}, 4, sz * 0.16f, 0.0f, {230, 255, 235, 255});
            break;
        case TILE_LOCKED:
            if (big)
                DrawLockedObjectIcon(0, (int)x, (int)y, (int)sz);
            else
                DrawRectangleRec({x + sz * 0.2f, y + sz * 0.25f, sz * 0.6f, sz * 0.55f}, {146, 92, 48, 255});
            break;
        case GUIDE_WISP:
            if (big) {
                BeginScaled(cx, cy, sz / 32.0f);
                DrawAzureWispPreview(0, 0, t);
                EndScaled();
            } else {
                DrawCircleV({cx, cy}, sz * 0.48f, {110, 220, 255, 150});
                DrawCircleV({cx, cy}, sz * 0.26f, {200, 245, 255, 255});
            }
            break;
        case GUIDE_ENEMY:
            if (big) {
                BeginScaled(cx, cy, sz / 32.0f);
                DrawEnemyIcon(0, 0, t);
                EndScaled();
            } else {
                DrawCircleV({cx, cy}, sz * 0.38f, pal_ene);
            }
            break;
        case GUIDE_BOSS:
            // The boss is drawn from the cell's centre, slightly lowered, over a plain floor
            // square.
            DrawBossPreview(cx, cy + sz * 0.04f, sz * 0.3f, 0, t);
            break;
        default: {
            // Any other character is tried as a universal key tile. If it is not one, only the
            // floor square drawn above remains.
            int key = UniversalKeyIdFromTile(c);
            if (key >= 0) {
                if (big)
                    DrawUniversalKeyIcon(key, (int)(x + sz * 0.06f), (int)(y + sz * 0.06f), (int)(sz * 0.88f), t);
                else
                    DrawCircleV({cx, cy}, sz * 0.32f, {255, 199, 78, 255});
            }
            break;
        }
    }
}

// ---- Glyphs ------------------------------------------------------------------------------------------

// An item as the floor shows it, a diamond in the item's colour, with a dark
// emblem of what it does.
void DrawTutorialItemGlyph(int kind, float cx, float cy, float size) {
    // Kinds outside the item table draw nothing, because IK_COL is indexed by the kind.
    if (kind < 0 || kind >= ITEM_KIND_COUNT) return;
    Color col = IK_COL[kind];
    float r = size * 0.5f;
    DrawCircleV({cx, cy}, r * 1.05f, TutorialColorA(col, 0.25f));
    DrawPoly({cx, cy}, 4, r, 0.0f, col);
    DrawPolyLinesEx({cx, cy}, 4, r, 0.0f, 1.0f, TutorialLighten(col, -0.5f));
    Color ink = {30, 22, 30, 255};
    // u is 45% of the diamond's half-size, so every emblem fits inside the diamond. th adds half a
    // pixel so that strokes stay visible on tiny glyphs.
    float u = r * 0.45f, th = size * 0.07f + 0.5f;
    switch (kind) {
        case IK_SPD:
            for (int i = 0; i < 2; i++) {
                float ox = cx - u * 0.55f + i * u * 0.6f;
                DrawLineEx({ox, cy - u * 0.6f}, {ox + u * 0.45f, cy}, th, ink);
                DrawLineEx({ox + u * 0.45f, cy}, {ox, cy + u * 0.6f}, th, ink);
            }
            break;
        case IK_SHD:
            DrawTriangleAnyWinding({cx - u * 0.7f, cy - u * 0.6f}, {cx + u * 0.7f, cy - u * 0.6f}, {cx, cy + u * 0.9f},
                                   ink);
            DrawRectangleRec({cx - u * 0.7f, cy - u * 0.8f, u * 1.4f, u * 0.3f}, ink);
            break;
        case IK_BMB:
            DrawCircleV({cx, cy + u * 0.15f}, u * 0.62f, ink);
            DrawLineEx({cx + u * 0.3f, cy - u * 0.35f}, {cx + u * 0.6f, cy - u * 0.8f}, th, ink);
            DrawCircleV({cx + u * 0.65f, cy - u * 0.85f}, th, {255, 230, 120, 255});
            break;
        case IK_WLK:
            DrawCircleV({cx, cy - u * 0.2f}, u * 0.55f, ink);
            DrawRectangleRec({cx - u * 0.55f, cy - u * 0.2f, u * 1.1f, u * 0.8f}, ink);
            DrawCircleV({cx - u * 0.2f, cy - u * 0.25f}, u * 0.14f, col);
            DrawCircleV({cx + u * 0.2f, cy - u * 0.25f}, u * 0.14f, col);
            break;
        case IK_SWD:
            DrawLineEx({cx - u * 0.7f, cy + u * 0.7f}, {cx + u * 0.75f, cy - u * 0.75f}, th * 1.3f, ink);
            DrawLineEx({cx - u * 0.55f, cy + u * 0.15f}, {cx - u * 0.15f, cy + u * 0.55f}, th * 1.3f, ink);
            break;
        // Any item kind without its own case gets this generic ring with a bar.
        default:
            DrawCircleV({cx, cy}, u * 0.7f, ink);
            DrawCircleV({cx, cy}, u * 0.45f, col);
            DrawRectangleRec({cx - th * 0.5f, cy - u * 0.35f, th, u * 0.7f}, ink);
            break;
    }
}

// A 3 x 3 patch of a floor kind, framed, drawn from the map symbols.
void DrawTutorialRoomGlyph(int kind, float cx, float cy, float size, float t) {
    // Each patch is three three-character rows joined together, read row by row as j*3+i. Every
    // string must be exactly nine characters long.
    static const char* const PATCH[7] = {
        "#.#" ".T." "$..",  // normal
        "^.." ".B." "..C",  // boss
        "Drr" ".+." "h.+",  // trap
        "..." ".T." "$..",  // dark
        "LLL" "..." "$.L",  // lava
        "$$$" "$.$" "$$$",  // coin rush
        "..." ".A." "w..",  // artifact room
    };
    // Kinds 0..6 follow the order of the patches above; any other kind draws nothing.
    if (kind < 0 || kind > 6) return;
    float cell = size / 3.0f;
    float x0 = cx - size * 0.5f, y0 = cy - size * 0.5f;
    DrawRectangleRec({x0 - 2, y0 - 2, size + 4, size + 4}, {40, 30, 24, 255});
    for (int j = 0; j < 3; j++)
        for (int i = 0; i < 3; i++) {
            char c = PATCH[kind][j * 3 + i];
            // The boss mark is drawn as plain floor here because kind 1 draws the boss preview
            // across the middle of the patch afterwards.
            if (c == GUIDE_BOSS) c = TILE_FLOOR;
            DrawTutorialMapSymbol(c, x0 + i * cell, y0 + j * cell, cell, t);
        }
    if (kind == 1) DrawBossPreview(cx, cy, size * 0.2f, 0, t);
    if (kind == 3) {
        // The light around the player fades into the dark floor.
        for (int j = 0; j < 3; j++)
            for (int i = 0; i < 3; i++) {
                if (i == 1 && j == 1) continue;
                // Corner cells are darkened more (alpha 230) than edge cells (150) and the centre
                // cell is left lit. The light therefore falls off with distance from the player
                // dot drawn there.
                bool corner = i != 1 && j != 1;
                DrawRectangleRec({x0 + i * cell, y0 + j * cell, cell, cell}, {0, 0, 0, (unsigned char)(corner ? 230 : 150)});
            }
        DrawCircleV({cx, cy + cell * 0.1f}, cell * 0.22f, pal_pl);
    }
}

// Small symbolic pictures of the how-to blocks.
void DrawTutorialIcon(int icon, float cx, float cy, float size, float t) {
    // u is half the icon size, so (cx - u, cy - u) is the top-left corner where the map symbols
    // are drawn to fill the icon square.
    float u = size * 0.5f;
    float th = size * 0.06f + 0.6f;
    switch (icon) {
        case TUT_ICON_GOAL:
            DrawTutorialMapSymbol(TILE_TREASURE, cx - u, cy - u, size, t);
            break;
        case TUT_ICON_DEATH: {
            Color bone = {236, 228, 214, 255}, dark = {40, 28, 30, 255};
            DrawCircleV({cx, cy - u * 0.15f}, u * 0.72f, bone);
            DrawRectangleRec({cx - u * 0.42f, cy + u * 0.25f, u * 0.84f, u * 0.45f}, bone);
            DrawCircleV({cx - u * 0.28f, cy - u * 0.12f}, u * 0.2f, dark);
            DrawCircleV({cx + u * 0.28f, cy - u * 0.12f}, u * 0.2f, dark);
            for (int i = 0; i < 3; i++)
                DrawLineEx({cx - u * 0.22f + i * u * 0.22f, cy + u * 0.35f}, {cx - u * 0.22f + i * u * 0.22f, cy + u * 0.68f},
                           th * 0.7f, dark);
            break;
        }
        case TUT_ICON_ITEMS:
            DrawTutorialItemGlyph(IK_SPD, cx - u * 0.45f, cy - u * 0.3f, size * 0.55f);
            DrawTutorialItemGlyph(IK_SHD, cx + u * 0.45f, cy - u * 0.3f, size * 0.55f);
            DrawTutorialItemGlyph(IK_SWD, cx, cy + u * 0.45f, size * 0.55f);
            break;
        case TUT_ICON_ROOMS:
            DrawTutorialRoomGlyph(2, cx, cy, size * 0.9f, t);
            break;
        case TUT_ICON_BOSS:
            DrawBossPreview(cx, cy + u * 0.1f, u * 0.62f, 1, t);
            break;
        case TUT_ICON_GROWTH:
            for (int i = 0; i < 4; i++) {
                float h = size * (0.25f + 0.2f * i);
                DrawRectangleRec({cx - u + i * u * 0.52f, cy + u - h, u * 0.4f, h}, TutorialLighten(RED_INK, 0.1f * i));
            }
            break;
        case TUT_ICON_KEY:
            // These icons pass fixed ids (key 5, lock object 1, chest object 0, boss preview 1) to
            // the game's icon functions, in place of any live data.
            DrawUniversalKeyIcon(5, (int)(cx - u), (int)(cy - u), (int)size, t);
            break;
        case TUT_ICON_LOCK:
        case TUT_ICON_CHEST:
            DrawLockedObjectIcon(icon == TUT_ICON_LOCK ? 1 : 0, (int)(cx - u), (int)(cy - u), (int)size);
            break;
        case TUT_ICON_PORTAL:
            DrawTutorialMapSymbol(TILE_ARTIFACT_PORTAL, cx - u, cy - u, size, t);
            break;
        case TUT_ICON_GATE:
            DrawTutorialMapSymbol(TILE_GATE, cx - u, cy - u, size, t);
            break;
        case TUT_ICON_COINS:
            for (int i = 0; i < 3; i++) {
                float y = cy + u * 0.5f - i * u * 0.32f;
                DrawEllipse((int)cx, (int)y, u * 0.7f, u * 0.26f, {150, 100, 20, 255});
                DrawEllipse((int)cx, (int)(y - u * 0.08f), u * 0.7f, u * 0.26f, pal_coin);
            }
            break;
        case TUT_ICON_SHOP:
            DrawRectangleRec({cx - u * 0.8f, cy - u * 0.35f, u * 1.6f, u * 1.0f}, {150, 96, 52, 255});
            DrawRectangleLinesEx({cx - u * 0.8f, cy - u * 0.35f, u * 1.6f, u * 1.0f}, th, GOLD_INK);
            DrawLineEx({cx - u * 0.5f, cy - u * 0.35f}, {cx - u * 0.3f, cy - u * 0.85f}, th, GOLD_INK);
            DrawLineEx({cx + u * 0.5f, cy - u * 0.35f}, {cx + u * 0.3f, cy - u * 0.85f}, th, GOLD_INK);
            DrawCircleV({cx, cy + u * 0.15f}, u * 0.3f, pal_coin);
            break;
        case TUT_ICON_STATS:
            for (int i = 0; i < 4; i++) {
                static const float H[4] = {0.4f, 0.7f, 0.55f, 0.95f};
                float h = size * 0.8f * H[i];
                DrawRectangleRec({cx - u * 0.8f + i * u * 0.42f, cy + u * 0.7f - h, u * 0.3f, h},
                                 TutorialColorA({70, 130, 200, 255}, 0.6f + 0.1f * i));
            }
            DrawLineEx({cx - u * 0.9f, cy + u * 0.72f}, {cx + u * 0.9f, cy + u * 0.72f}, th, INK);
            break;
        case TUT_ICON_SCROLL:
            DrawRectangleRec({cx - u * 0.6f, cy - u * 0.75f, u * 1.2f, u * 1.5f}, PAPER_EDGE);
            DrawRectangleLinesEx({cx - u * 0.6f, cy - u * 0.75f, u * 1.2f, u * 1.5f}, th * 0.8f, INK_SOFT);
            for (int i = 0; i < 4; i++)
                DrawLineEx({cx - u * 0.4f, cy - u * 0.45f + i * u * 0.3f}, {cx + u * 0.4f, cy - u * 0.45f + i * u * 0.3f},
                           th * 0.6f, INK_SOFT);
            break;
        case TUT_ICON_LADDER:
            DrawTutorialMapSymbol(TILE_LADDER, cx - u, cy - u, size, t);
            break;
        case TUT_ICON_WISP:
            DrawTutorialMapSymbol(GUIDE_WISP, cx - u, cy - u, size, t);
            break;
        case TUT_ICON_MAZE: {
            // A 5 x 5 tile pattern, read row by row as j*5+i, with each cell a fifth of the icon
            // size.
            static const char* const M = "#####" "#...#" "#.#.." "#.#.#" "#...#";
            float c = size / 5.0f;
            for (int j = 0; j < 5; j++)
                for (int i = 0; i < 5; i++)
                    DrawTutorialMapSymbol(M[j * 5 + i], cx - u + i * c, cy - u + j * c, c, t);
            break;
        }
        case TUT_ICON_HELP:
        default: {
            DrawCircleV({cx, cy}, u * 0.85f, RED_INK);
            DrawCircleV({cx, cy}, u * 0.72f, PAPER);
            // The question mark is 70% of the icon size, centred on its measured width and raised
            // by 45% of its height.
            int fs = (int)(size * 0.7f);
            int w = MeasureText("?", fs);
            DrawText("?", (int)(cx - w / 2), (int)(cy - fs * 0.45f), fs, RED_INK);
            break;
        }
    }
}

// ---- Sample map view ----------------------------------------------------------------------------------

// The map fitted into the rectangle with square cells, a dark frame, the start
// (the player) and the goal (a pulsing gold ring); the boss arena shows its boss
// standing where it spawns.
void DrawTutorialGuideMap(const GuideMap* m, Rectangle r, float t) {
    if (!m || m->w <= 0 || m->h <= 0) return;
    // Cells stay square by taking the smaller of the two fits. For example, a 68 x 48 map in a 340
    // x 200 rectangle gives min(5, 4.17) = 4.17 px cells: 283 x 200 px, centred with 28 px left
    // over on each side.
    float cs = fminf(r.width / m->w, r.height / m->h);
    if (cs <= 0.0f) return;
    float w = cs * m->w, h = cs * m->h;
    float x0 = r.x + (r.width - w) * 0.5f, y0 = r.y + (r.height - h) * 0.5f;
    DrawRectangleRec({x0 - 3, y0 - 3, w + 6, h + 6}, {40, 30, 24, 255});
    for (int y = 0; y < m->h; y++)
        for (int x = 0; x < m->w; x++) DrawTutorialMapSymbol(m->cells[y][x], x0 + x * cs, y0 + y * cs, cs, t);
    float p = photosensitivity ? 0.5f : 0.5f + 0.5f * sinf(3.0f * t);
    Vector2 goal = {x0 + (m->goalX + 0.5f) * cs, y0 + (m->goalY + 0.5f) * cs};
    // In the boss arena the boss is drawn at a fixed cell position, column 13 of row 3 from the
    // map's top-left corner, not at any cell taken from the map data.
    if (m->kind == GUIDE_BOSS_ARENA) DrawBossPreview(x0 + 13.0f * cs, y0 + 3.0f * cs, cs * 0.95f, 0, t);
    // The gold ring around the goal breathes between 1.7 and 2.0 cells in radius, unless
    // photosensitivity holds it at 1.85. Its width is 0.3 of a cell, but never under 1.5 px, so it
    // stays visible on small maps.
    float ring = cs * (1.7f + 0.3f * p), width = cs * 0.3f < 1.5f ? 1.5f : cs * 0.3f;
    DrawRing(goal, ring, ring + width, 0, 360, 40, {255, 210, 90, 230});
    Vector2 start = {x0 + (m->startX + 0.5f) * cs, y0 + (m->startY + 0.5f) * cs};
    // The start marker is drawn last so the player sits on top of everything: a soft halo, the
    // body and a dark centre.
    DrawCircleV(start, cs * 0.9f, TutorialColorA(pal_pl, 0.35f));
    DrawCircleV(start, cs * 0.55f, pal_pl);
    DrawCircleV(start, cs * 0.55f * 0.35f, {10, 10, 22, 255});
}

// ---- Arrows, covers and contents ----------------------------------------------------------------------

// A leather tab with a gilt chevron; brighter under the mouse, faint when inactive.
void DrawTutorialPageArrow(Rectangle r, bool pointsRight, bool active, bool hot, float t) {
    // An inactive arrow is drawn at 35% opacity and never moves. Only an arrow that is both hot
    // and active bobs, 0.5 to 2.5 px in the direction it points.
    float a = active ? 1.0f : 0.35f;
    float lift = hot && active ? 1.5f + sinf(t * 6.0f) : 0.0f;
    Rectangle b = {r.x + (pointsRight ? lift : -lift), r.y, r.width, r.height};
    DrawRectangleRounded({b.x + 2, b.y + 3, b.width, b.height}, 0.4f, 6, TutorialColorA({0, 0, 0, 255}, 0.35f * a));
    DrawRectangleRounded(b, 0.4f, 6, TutorialColorA(hot ? TutorialLighten(LEATHER, 0.25f) : LEATHER, a));
    DrawRectangleRoundedLinesEx(b, 0.4f, 6, 1.5f, TutorialColorA(GILT, a));
    float cx = b.x + b.width * 0.5f, cy = b.y + b.height * 0.5f, k = b.height * 0.28f;
    float d = pointsRight ? 1.0f : -1.0f;
    float th = b.height * 0.1f + 0.5f;
    for (int i = 0; i < 2; i++) {
        // The two chevrons are spaced 0.9 k apart around the centre. The sign d mirrors both their
        // order and their points for a left arrow.
        float ox = cx + d * (i * k * 0.9f - k * 0.45f);
        DrawLineEx({ox - d * k * 0.5f, cy - k}, {ox + d * k * 0.5f, cy}, th, TutorialColorA(GILT, a));
        DrawLineEx({ox + d * k * 0.5f, cy}, {ox - d * k * 0.5f, cy + k}, th, TutorialColorA(GILT, a));
    }
}

// A row of small gilt diamonds between two lines: the covers' ornament.
static void Ornament(float cx, float y, float w, float s, Color c) {
    // The lines stop 14 units short of the centre, leaving room for the 7-unit diamond. Its
    // leather centre makes it look hollow, and smaller diamonds cap the ends.
    DrawLineEx({cx - w * 0.5f, y}, {cx - 14.0f * s, y}, 1.5f, c);
    DrawLineEx({cx + 14.0f * s, y}, {cx + w * 0.5f, y}, 1.5f, c);
    DrawPoly({cx, y}, 4, 7.0f * s, 0.0f, c);
    DrawPoly({cx, y}, 4, 3.0f * s, 0.0f, LEATHER);
    DrawPoly({cx - w * 0.5f, y}, 4, 3.0f * s, 0.0f, c);
    DrawPoly({cx + w * 0.5f, y}, 4, 3.0f * s, 0.0f, c);
}

// Letters spread out by `spacing` pixels, centred on cx.
static void SpacedText(const char* text, float cx, float y, int size, float spacing, Color c) {
    int n = (int)strlen(text);
    float total = 0.0f;
    char one[2] = {0, 0};
    // Each letter is measured alone, and spacing is added only between letters. For "AB" at
    // spacing 4, the total is width(A) + 4 + width(B), and the text starts half of that left of
    // cx.
    for (int i = 0; i < n; i++) {
        one[0] = text[i];
        total += MeasureText(one, size) + (i + 1 < n ? spacing : 0.0f);
    }
    float x = cx - total * 0.5f;
    for (int i = 0; i < n; i++) {
        one[0] = text[i];
        DrawText(one, (int)x, (int)y, size, c);
        x += MeasureText(one, size) + spacing;
    }
}

// The leather covers: the front with "FIELD GUIDE", the title, a gate emblem
// and the motto; the back with a small emblem. The spine's band runs along
// the bound edge (left of the front cover, right of the back).
void DrawTutorialCoverArt(Rectangle r, bool rear, float t) {
    // The cover scales against the same 520-px design width as a page. All the offsets below are
    // in those units.
    float s = r.width / 520.0f;
    DrawRectangleRounded({r.x + 6, r.y + 9, r.width, r.height}, 0.03f, 6, {0, 0, 0, 130});
    DrawRectangleRounded(r, 0.03f, 6, LEATHER);
    DrawRectangleGradientV((int)r.x, (int)r.y, (int)r.width, (int)(r.height * 0.5f), {255, 220, 180, 18}, {0, 0, 0, 0});
    float band = 26.0f * s;
    // The front's bound edge is on the left and the back's on the right, as seen when each cover
    // is shown alone. The four gilt bands cross it at 18%, 39%, 60% and 81% of the height.
    Rectangle spine = rear ? Rectangle{r.x + r.width - band, r.y, band, r.height} : Rectangle{r.x, r.y, band, r.height};
    DrawRectangleRec(spine, {58, 26, 30, 255});
    for (int i = 0; i < 4; i++) {
        float y = r.y + r.height * (0.18f + 0.21f * i);
        DrawRectangleRec({spine.x, y, band, 4.0f * s}, TutorialColorA(GILT, 0.7f));
    }
    // The frame always leaves out the band's width and 24-unit margins. On the front it starts
    // past the band; on the back it starts at the left margin, since the band is on the right.
    float mx = rear ? 24.0f * s : band + 24.0f * s;
    Rectangle frame = {r.x + mx, r.y + 24.0f * s, r.width - band - 48.0f * s, r.height - 48.0f * s};
    DrawRectangleLinesEx(frame, 2.0f, TutorialColorA(GILT, 0.9f));
    DrawRectangleLinesEx({frame.x + 7 * s, frame.y + 7 * s, frame.width - 14 * s, frame.height - 14 * s}, 1.0f,
                         TutorialColorA(GILT, 0.55f));
    float cs = 26.0f * s;
    DrawBookCorner(frame.x, frame.y, cs, false, false, GILT);
    DrawBookCorner(frame.x + frame.width, frame.y, cs, true, false, GILT);
    DrawBookCorner(frame.x, frame.y + frame.height, cs, false, true, GILT);
    DrawBookCorner(frame.x + frame.width, frame.y + frame.height, cs, true, true, GILT);

    float cx = frame.x + frame.width * 0.5f;
    // One pulse drives the glows on both covers and the gate's seam. With photosensitivity it is
    // held at 0.5.
    float pulse = photosensitivity ? 0.5f : 0.5f + 0.5f * sinf(t * 1.6f);
    // The back cover draws only the ring emblem and the spaced title near the bottom, and returns.
    if (rear) {
        float cy = frame.y + frame.height * 0.5f;
        DrawCircleV({cx, cy}, 44.0f * s, TutorialColorA(GILT, 0.12f + 0.06f * pulse));
        DrawRing({cx, cy}, 30.0f * s, 33.0f * s, 0, 360, 48, GILT);
        DrawPoly({cx, cy}, 4, 16.0f * s, 0.0f, GILT);
        DrawPoly({cx, cy}, 4, 7.0f * s, 0.0f, LEATHER);
        int fs = TutorialFontSize(14.0f * s);
        SpacedText(MENU_TITLE, cx, frame.y + frame.height - 44.0f * s, fs, 4.0f * s, TutorialColorA(GILT, 0.8f));
        return;
    }
    int small = TutorialFontSize(16.0f * s);
    SpacedText("FIELD GUIDE", cx, frame.y + 40.0f * s, small, 6.0f * s, GILT);
    Ornament(cx, frame.y + 72.0f * s, frame.width * 0.6f, s, GILT);
    // The title starts from 64 design units and may shrink to 10 to fit the frame less 40 units.
    // The shadow copy is drawn first, offset down and right, with the gilt text drawn over it.
    int big = PageFitText(MENU_TITLE, (int)(64.0f * s), 10, frame.width - 40.0f * s, TUTORIAL_FIT_TRIES);
    int tw = MeasureText(MENU_TITLE, big);
    float ty = frame.y + 96.0f * s;
    DrawText(MENU_TITLE, (int)(cx - tw / 2 + 3 * s), (int)(ty + 4 * s), big, {30, 10, 14, 200});
    DrawText(MENU_TITLE, (int)(cx - tw / 2), (int)ty, big, GILT);

    // A small gate emblem: an arch with two leaves and a glowing seam.
    float ey = ty + big + 80.0f * s, ew = 66.0f * s, eh = 84.0f * s;
    DrawCircleV({cx, ey}, 70.0f * s, TutorialColorA({255, 200, 120, 255}, 0.06f + 0.05f * pulse));
    DrawCircleSector({cx, ey - eh * 0.5f + ew * 0.5f}, ew * 0.5f + 5 * s, 180, 360, 24, GILT);
    DrawRectangleRec({cx - ew * 0.5f - 5 * s, ey - eh * 0.5f + ew * 0.5f, ew + 10 * s, eh - ew * 0.5f}, GILT);
    DrawCircleSector({cx, ey - eh * 0.5f + ew * 0.5f}, ew * 0.5f, 180, 360, 24, {40, 20, 24, 255});
    DrawRectangleRec({cx - ew * 0.5f, ey - eh * 0.5f + ew * 0.5f, ew, eh - ew * 0.5f - 4 * s}, {40, 20, 24, 255});
    DrawLineEx({cx, ey - eh * 0.5f + 4 * s}, {cx, ey + eh * 0.5f - 4 * s}, 2.0f * s + 1.0f,
               TutorialColorA({255, 220, 140, 255}, 0.5f + 0.5f * pulse));
    DrawCircleV({cx - ew * 0.22f, ey + 6 * s}, 4.0f * s, GILT);
    DrawCircleV({cx + ew * 0.22f, ey + 6 * s}, 4.0f * s, GILT);

    Ornament(cx, frame.y + frame.height - 74.0f * s, frame.width * 0.6f, s, GILT);
    // The motto is fitted to the frame width less 30 units and centred on its measured width, 56
    // units above the frame's bottom.
    int ms = PageFitText("KEEP MOVING  /  FIND THE WAY OUT", TutorialFontSize(14.0f * s), 6, frame.width - 30.0f * s, TUTORIAL_FIT_TRIES);
    int mw2 = MeasureText("KEEP MOVING  /  FIND THE WAY OUT", ms);
    DrawText("KEEP MOVING  /  FIND THE WAY OUT", (int)(cx - mw2 / 2), (int)(frame.y + frame.height - 56.0f * s), ms,
             TutorialColorA(GILT, 0.9f));
}

// The contents panel: a leather strip with its header and, once fully in,
// the twenty rows (numeral and short label), the rows of the open spread
// (or the one page shown) marked, the row under the mouse lit, and a scroll bar when they do not fit.
void DrawTutorialContents(const TutorialBookLayout& l, float t) {
    (void)t;
    // The clip is the book area widened by 2 px each side, so the panel's outline is not cut off.
    // The panel slides within this clip.
    PageScissor((int)l.area.x - 2, (int)l.area.y, (int)l.area.width + 4, (int)l.area.height);
    Rectangle p = l.contents;
    DrawRectangleRounded({p.x + 3, p.y + 5, p.width, p.height}, 0.04f, 6, {0, 0, 0, 120});
    DrawRectangleRounded(p, 0.04f, 6, {52, 26, 30, 250});
    DrawRectangleRoundedLinesEx(p, 0.04f, 6, 1.5f, TutorialColorA(GILT, 0.8f));
    SpacedText("CONTENTS", p.x + p.width * 0.5f, p.y + 12.0f, 16, 3.0f, GILT);
    DrawLineEx({p.x + 12, p.y + 34}, {p.x + p.width - 12, p.y + 34}, 1.0f, TutorialColorA(GILT, 0.6f));
    // The rows and scroll bar appear only when the slide has finished. While it moves, only the
    // strip and its header are drawn.
    if (TutorialContentsFullyOpen()) {
        // The rows get a tighter clip of their own, so rows scrolled part way out are cut at the
        // list's edges.
        PageScissor((int)l.rows.x, (int)l.rows.y, (int)l.rows.width, (int)l.rows.height);
        Vector2 m = RawMousePos();
        bool mouseIn = PointInRect(m, l.rows);
        for (int i = 0; i < TUT_PAGE_COUNT; i++) {
            Rectangle row = TutorialContentsRowRect(l, i);
            // Rows wholly above or below the visible list are skipped. The clip cuts any that are
            // only partly out.
            if (row.y + row.height < l.rows.y || row.y > l.rows.y + l.rows.height) continue;
            // A one-page book marks only the single page it shows. A two-page book marks both rows
            // of the open spread: rows 2s and 2s + 1 belong to spread s.
            bool current = l.single ? i == TutorialSinglePage() : i / 2 == tutBookPage;
            bool hot = mouseIn && PointInRect(m, row);
            if (current) DrawRectangleRec(row, {120, 52, 50, 200});
            if (hot) DrawRectangleRec(row, {255, 220, 160, 40});
            char num[16];
            // The numeral is copied into a 16-byte buffer, so any numeral longer than 15
            // characters is cut.
            snprintf(num, sizeof num, "%s", entry[i].numeral);
            int nw = MeasureText(num, 10);
            // The numeral is right-aligned at 44 px and the label starts at 54. The label is
            // fitted into the rest of the row, less a 4-px right margin.
            DrawText(num, (int)(row.x + 44 - nw), (int)(row.y + 6), 10, current ? GILT : Color{200, 160, 110, 255});
            DrawTutorialTextFit(entry[i].label, row.x + 54, row.y + 6, 10, row.width - 58,
                                current || hot ? Color{255, 238, 210, 255} : Color{222, 200, 176, 255});
            // A faint rule is drawn under each odd row only, which splits the list into pairs, one
            // per spread.
            if (i % 2 == 1) DrawLineEx({row.x + 6, row.y + row.height}, {row.x + row.width - 6, row.y + row.height}, 1.0f,
                                       {255, 220, 160, 30});
        }
        EndScissorMode();
        // The clip goes back to the whole area, because the scroll bar lies outside the rows
        // rectangle.
        PageScissor((int)l.area.x - 2, (int)l.area.y, (int)l.area.width + 4, (int)l.area.height);
        Rectangle th = TutorialContentsThumb(l);
        // A thumb of zero height means every row fits, so no track or thumb is drawn. The thumb is
        // drawn in full gilt while it is being dragged.
        if (th.height > 0.0f) {
            DrawRectangleRounded(l.scrollBar, 0.5f, 4, {30, 14, 18, 255});
            DrawRectangleRounded(th, 0.5f, 4, tutContentsDrag ? GILT : TutorialColorA(GILT, 0.7f));
        }
    }
    EndScissorMode();
}
