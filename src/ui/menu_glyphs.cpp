// The home menu's glyphs: the book of the tutorial chip, the bars, shop sign
// and medal of the cards, and six challenge glyphs, each drawn around a centre
// at a size (about half its height) in one accent colour.
#include <raylib.h>

#include <cmath>

#include "core/colours.h"
#include "core/shapes.h"
#include "ui/menu.h"

// A filled five-pointed star.
static void Star(Vector2 c, float outer, float inner, float rot, Color col) {
    Vector2 p[10];
    for (int i = 0; i < 10; i++) {
        // Vertices alternate outer and inner radius, 36 degrees (PI/5) apart; subtracting PI/2
        // puts vertex 0 straight up when rot is 0, since screen y grows downward: i=0 gives (c.x,
        // c.y - outer).
        float a = rot + i * PI / 5.0f - PI / 2.0f;
        float r = (i % 2 == 0) ? outer : inner;
        p[i] = {c.x + cosf(a) * r, c.y + sinf(a) * r};
    }
    // A fan of ten triangles from the centre, each joining two neighbouring vertices; the modulo
    // closes the last one from p[9] back to p[0].
    for (int i = 0; i < 10; i++) DrawTriangleAnyWinding(c, p[i], p[(i + 1) % 10], col);
}

// An open book seen from above.
static void BookGlyph(Vector2 c, float s, Color col, Color page) {
    // w is each page's width and h the height scale; sp and sb are the spine's top and bottom.
    // With s=20: w=18.4, h=13.2, sp.y = c.y-5.544 and sb.y = c.y+7.26.
    float w = s * 0.92f, h = s * 0.66f;
    Vector2 sp = {c.x, c.y - h * 0.42f}, sb = {c.x, c.y + h * 0.55f};
    // covers
    DrawTriangleAnyWinding({c.x - w - s * 0.05f, c.y - h * 0.36f}, {c.x - w - s * 0.05f, c.y + h * 0.62f}, sb, col);
    // Each cover is two triangles sharing sb and reaches 0.05s past the page edge, so the pages
    // drawn after it leave a rim of cover showing.
    DrawTriangleAnyWinding({c.x - w - s * 0.05f, c.y - h * 0.36f}, {c.x, c.y - h * 0.30f}, sb, col);
    DrawTriangleAnyWinding({c.x + w + s * 0.05f, c.y - h * 0.36f}, {c.x + w + s * 0.05f, c.y + h * 0.62f}, sb, col);
    DrawTriangleAnyWinding({c.x + w + s * 0.05f, c.y - h * 0.36f}, {c.x, c.y - h * 0.30f}, sb, col);
    // pages
    DrawTriangleAnyWinding({c.x - w, c.y - h * 0.5f}, {c.x - w, c.y + h * 0.45f}, {c.x - s * 0.04f, sb.y - s * 0.06f}, page);
    // Each page is two triangles meeting at sp and at a point 0.06s above sb, filled with the page
    // colour DrawMenuGlyph passes in.
    DrawTriangleAnyWinding({c.x - w, c.y - h * 0.5f}, sp, {c.x - s * 0.04f, sb.y - s * 0.06f}, page);
    DrawTriangleAnyWinding({c.x + w, c.y - h * 0.5f}, {c.x + w, c.y + h * 0.45f}, {c.x + s * 0.04f, sb.y - s * 0.06f}, page);
    DrawTriangleAnyWinding({c.x + w, c.y - h * 0.5f}, sp, {c.x + s * 0.04f, sb.y - s * 0.06f}, page);
    // lines of text
    for (int i = 0; i < 3; i++) {
        // Three rows at -0.22h, 0 and +0.22h from the centre; each slopes 0.06h down toward the
        // spine, mirrored on the right page.
        float y = c.y - h * 0.22f + i * h * 0.22f;
        DrawLineEx({c.x - w * 0.78f, y}, {c.x - w * 0.18f, y + h * 0.06f}, 1.0f + s * 0.03f, ScaleAlpha(col, 0.6f));
        DrawLineEx({c.x + w * 0.18f, y + h * 0.06f}, {c.x + w * 0.78f, y}, 1.0f + s * 0.03f, ScaleAlpha(col, 0.6f));
    }
    // The spine is drawn last so it lies over both pages.
    DrawLineEx(sp, {c.x, sb.y - s * 0.06f}, 1.0f + s * 0.04f, col);
}

// Rising bars of the statistics card.
static void BarsGlyph(Vector2 c, float s, float t, bool hot, Color col) {
    // Relative bar heights as fractions of 1.2s.
    const float H[4] = {0.38f, 0.62f, 0.5f, 0.92f};
    float bw = s * 0.34f, gap = s * 0.14f;
    // The row is 4bw + 3gap = 1.78s wide, so x0 = c.x - 0.89s centres it; base is the shared
    // baseline 0.6s below centre.
    float x0 = c.x - (4 * bw + 3 * gap) / 2, base = c.y + s * 0.6f;
    for (int i = 0; i < 4; i++) {
        // When hot each bar scales between 0.84 and 1.0, phase-shifted by i so the bars bob out of
        // step; with s=20 the last bar is 20*1.2*0.92 = 22.08 px tall at rest.
        float h = s * 1.2f * H[i] * (hot ? 0.92f + 0.08f * sinf(t * 5.0f + i) : 1.0f);
        Rectangle bar = {x0 + i * (bw + gap), base - h, bw, h};
        // Alpha factor rises 0.35, 0.53, 0.71, 0.89 left to right, and each bar gets a solid cap
        // 0.06s+1 tall.
        DrawRectangleRec(bar, ScaleAlpha(col, 0.35f + 0.18f * i));
        DrawRectangleRec({bar.x, bar.y, bw, s * 0.06f + 1.0f}, col);
    }
    // Axis 2 px under the bars, from one gap left of the first bar to one gap right of the last.
    DrawLineEx({x0 - gap, base + 2}, {x0 + 4 * bw + 4 * gap, base + 2}, 2.0f, col);
    // Trend line from the middle of the first bar to the middle of the last (x0 + 3bw + 3gap +
    // 0.5bw), rising 0.65s.
    DrawLineEx({x0 + bw * 0.5f, base - s * 0.5f}, {x0 + 3.5f * bw + 3 * gap, base - s * 1.15f}, 2.0f,
               ScaleAlpha(WHITE, 0.75f));
}

// A hanging shop sign with a coin on it.
static void ShopGlyph(Vector2 c, float s, float t, bool hot, Color col) {
    // Sway is in degrees for DrawRectanglePro, up to 4 either way when hot.
    float sway = hot ? 4.0f * sinf(t * 3.0f) : 0.0f;
    DrawLineEx({c.x - s * 1.05f, c.y - s * 0.95f}, {c.x + s * 1.05f, c.y - s * 0.95f}, s * 0.1f + 1, Shade(col, 0.7f));
    Rectangle board = {c.x - s * 0.85f, c.y - s * 0.45f, s * 1.7f, s * 1.0f};
    Vector2 hookL = {c.x - s * 0.6f, c.y - s * 0.95f}, hookR = {c.x + s * 0.6f, c.y - s * 0.95f};
    Vector2 at = {board.x + board.width / 2, board.y};
    // The origin is the board's top middle and the position its top centre, so it swings about
    // that point; the outline, chains and coin use the unrotated board and stay still.
    DrawRectanglePro({at.x, at.y, board.width, board.height}, {board.width / 2, 0}, sway, Shade(col, 0.32f));
    // Chains run from hooks on the rail 0.6s either side down to the board's top.
    DrawLineEx(hookL, {c.x - s * 0.6f, board.y}, 2.0f, Shade(col, 0.8f));
    DrawLineEx(hookR, {c.x + s * 0.6f, board.y}, 2.0f, Shade(col, 0.8f));
    DrawRectangleLinesEx(board, 2.0f, col);
    Vector2 coin = {c.x, board.y + board.height / 2};
    DrawCircleV(coin, s * 0.32f, col);
    // A shaded disc inside the coin leaves a 0.1s ring, and a bar 0.3s tall crosses the face.
    DrawCircleV(coin, s * 0.22f, Shade(col, 0.72f));
    DrawRectangleRec({coin.x - s * 0.05f, coin.y - s * 0.15f, s * 0.1f, s * 0.3f}, col);
}

// A medal with a star on a two-tailed ribbon.
static void MedalGlyph(Vector2 c, float s, float t, bool hot, Color col) {
    // Ribbon colours are fixed and ignore col.
    Color ribbonA = {200, 60, 80, 255}, ribbonB = {90, 70, 200, 255};
    // The medal sits 0.28s below c so the ribbon fits above it.
    Vector2 m = {c.x, c.y + s * 0.28f};
    // The tails start 0.95s above c and cross: the left one ends at +0.12s, the right at -0.12s;
    // drawn before the disc, which covers their ends.
    DrawTriangleAnyWinding({c.x - s * 0.55f, c.y - s * 0.95f}, {c.x - s * 0.15f, c.y - s * 0.95f}, {c.x + s * 0.12f, m.y}, ribbonA);
    DrawTriangleAnyWinding({c.x + s * 0.55f, c.y - s * 0.95f}, {c.x + s * 0.15f, c.y - s * 0.95f}, {c.x - s * 0.12f, m.y}, ribbonB);
    // A shaded rim 0.08s wide, the face, then a thin shaded ring between 0.40s and 0.44s in 36
    // segments.
    DrawCircleV(m, s * 0.62f, Shade(col, 0.55f));
    DrawCircleV(m, s * 0.54f, col);
    DrawRing(m, s * 0.40f, s * 0.44f, 0, 360, 36, Shade(col, 0.6f));
    // The star rocks up to 0.25 rad when hot; its colour is fixed.
    Star(m, s * 0.34f, s * 0.15f, hot ? sinf(t * 3.0f) * 0.25f : 0.0f, {255, 250, 235, 255});
}

// Two crossed swords.
static void SwordsGlyph(Vector2 c, float s, float t, bool hot, Color col) {
    // Spread is added with opposite signs to the two swords, so they open and close together when
    // hot.
    float spread = hot ? 0.05f * sinf(t * 6.0f) : 0.0f;
    for (int side = -1; side <= 1; side += 2) {
        float a = (side < 0 ? -45.0f : 45.0f) * DEG2RAD + spread * side;
        // Unit direction measured from straight up: a = 45 degrees gives (0.707, -0.707), up and
        // right.
        Vector2 dir = {sinf(a), -cosf(a)};
        // Hilt 0.75s behind the centre and tip 1.05s ahead, so the blades cross at c off their
        // midpoints; the guard sits 0.22s from the hilt.
        Vector2 hilt = {c.x - dir.x * s * 0.75f, c.y - dir.y * s * 0.75f};
        Vector2 tip = {c.x + dir.x * s * 1.05f, c.y + dir.y * s * 1.05f};
        Vector2 guard = {hilt.x + dir.x * s * 0.22f, hilt.y + dir.y * s * 0.22f};
        // perp is dir turned 90 degrees, giving the crossguard's 0.6s span.
        Vector2 perp = {-dir.y, dir.x};
        // A wide pale blade with a narrow white highlight along its middle.
        DrawLineEx(guard, tip, s * 0.16f, {220, 225, 240, 255});
        DrawLineEx(guard, tip, s * 0.05f, {255, 255, 255, 255});
        DrawLineEx({guard.x - perp.x * s * 0.3f, guard.y - perp.y * s * 0.3f},
                   {guard.x + perp.x * s * 0.3f, guard.y + perp.y * s * 0.3f}, s * 0.12f, col);
        DrawLineEx(hilt, guard, s * 0.11f, Shade(col, 0.6f));
        DrawCircleV(hilt, s * 0.1f, col);
    }
}

// A round target: rings, a centre and an arrow stuck in it.
static void TargetGlyph(Vector2 c, float s, float t, bool hot, Color col) {
    // Five discs drawn largest first so each covers the middle of the last, alternating col and
    // its shade, with a white bullseye.
    DrawCircleV(c, s * 0.95f, col);
    DrawCircleV(c, s * 0.74f, Shade(col, 0.35f));
    DrawCircleV(c, s * 0.52f, col);
    DrawCircleV(c, s * 0.30f, Shade(col, 0.35f));
    DrawCircleV(c, s * 0.12f, WHITE);
    // When hot the arrow's tail shakes sideways by up to 0.06s.
    float wob = hot ? 0.06f * sinf(t * 12.0f) : 0.0f;
    // The tail is 1.05s right and up; the shaft starts at the centre and the fletching triangle
    // sits on the tail.
    Vector2 tail = {c.x + s * (1.05f + wob), c.y - s * 1.05f};
    DrawLineEx(c, tail, s * 0.09f + 1.0f, {235, 225, 210, 255});
    DrawTriangleAnyWinding(tail, {tail.x + s * 0.28f, tail.y - s * 0.02f}, {tail.x + s * 0.02f, tail.y + s * 0.28f},
                           {255, 110, 100, 255});
}

// A flag on a pole, waving.
static void FlagGlyph(Vector2 c, float s, float t, bool hot, Color col) {
    float x0 = c.x - s * 0.7f;
    // Pole 0.7s left of centre and 2.1s tall, with a knob just above its top.
    DrawLineEx({x0, c.y - s * 1.05f}, {x0, c.y + s * 1.05f}, s * 0.12f + 1.0f, {220, 215, 230, 255});
    DrawCircleV({x0, c.y - s * 1.08f}, s * 0.1f + 1.0f, {255, 220, 120, 255});
    // The cloth is eight vertical strips, each a quad of two triangles.
    const int n = 8;
    float w = s * 1.5f, h = s * 0.9f;
    for (int i = 0; i < n; i++) {
        float u0 = (float)i / n, u1 = (float)(i + 1) / n;
        float k = hot ? 3.0f : 1.5f;
        // The offset is multiplied by u, so the edge at the pole (u=0) stays put and the swing
        // grows to 0.12s at the free end; hot doubles the speed. Strip i's u1 equals strip i+1's
        // u0, so neighbours share an edge.
        float y0 = s * 0.12f * sinf(t * k + u0 * 5.0f) * u0, y1 = s * 0.12f * sinf(t * k + u1 * 5.0f) * u1;
        Vector2 a = {x0 + w * u0, c.y - s * 0.95f + y0}, b = {x0 + w * u1, c.y - s * 0.95f + y1};
        // Odd strips use col, even ones its shade, giving stripes.
        Color band = i % 2 ? col : Shade(col, 0.8f);
        DrawTriangleAnyWinding(a, b, {b.x, b.y + h}, band);
        DrawTriangleAnyWinding(a, {b.x, b.y + h}, {a.x, a.y + h}, band);
    }
}

// An hourglass with sand running down.
static void HourglassGlyph(Vector2 c, float s, float t, bool hot, Color col) {
    Color frame = {220, 200, 160, 255};
    float w = s * 0.7f, h = s * 0.95f;
    // Caps 0.16s thick overlap the glass's top and bottom by 0.02s.
    DrawRectangleRec({c.x - w - s * 0.12f, c.y - h - s * 0.14f, 2 * w + s * 0.24f, s * 0.16f}, frame);
    DrawRectangleRec({c.x - w - s * 0.12f, c.y + h - s * 0.02f, 2 * w + s * 0.24f, s * 0.16f}, frame);
    Color glass = ScaleAlpha({200, 230, 255, 255}, 0.35f);
    // Two translucent triangles meeting at the neck c.
    DrawTriangleAnyWinding({c.x - w, c.y - h}, {c.x + w, c.y - h}, c, glass);
    DrawTriangleAnyWinding({c.x - w, c.y + h}, {c.x + w, c.y + h}, c, glass);
    // k is the fraction of sand fallen; when hot it runs 0 to 1 every 2.5 units of t, otherwise it
    // stays at 0.45.
    float k = hot ? fmodf(t * 0.4f, 1.0f) : 0.45f;
    // Both amounts top out at 0.8 so sand never fills a bulb; k=0.45 gives a top pile reaching
    // 0.44h above the neck and a bottom pile 0.36h tall.
    float top = (1.0f - k) * 0.8f, bottom = k * 0.8f;
    DrawTriangleAnyWinding({c.x - w * top, c.y - h * top}, {c.x + w * top, c.y - h * top}, c, col);
    DrawTriangleAnyWinding({c.x - w * bottom, c.y + h}, {c.x + w * bottom, c.y + h}, {c.x, c.y + h * (1.0f - bottom)},
                           col);
    // The falling stream from neck to floor.
    DrawLineEx(c, {c.x, c.y + h}, 1.5f, col);
}

// A raised fist.
static void FistGlyph(Vector2 c, float s, float t, bool hot, Color col) {
    // Every shape subtracts lift, so the whole fist bobs up to 0.08s when hot.
    float lift = hot ? s * 0.08f * sinf(t * 6.0f) : 0.0f;
    Color dark = Shade(col, 0.6f);
    // The wrist is drawn first so the fingers and palm lie over it.
    DrawRectangleRounded({c.x - s * 0.42f, c.y + s * 0.25f - lift, s * 0.84f, s * 0.85f}, 0.3f, 6, dark);
    // Four fingers 0.32s wide at 0.34s steps, spanning -0.66s to +0.68s.
    for (int i = 0; i < 4; i++)
        DrawRectangleRounded({c.x - s * 0.66f + i * s * 0.34f, c.y - s * 0.65f - lift, s * 0.32f, s * 0.62f}, 0.5f, 6,
                             col);
    DrawRectangleRounded({c.x - s * 0.66f, c.y - s * 0.2f - lift, s * 1.32f, s * 0.6f}, 0.35f, 6, col);
    // The thumb juts 0.14s left of the fingers.
    DrawRectangleRounded({c.x - s * 0.8f, c.y - s * 0.25f - lift, s * 0.42f, s * 0.32f}, 0.5f, 6, Shade(col, 0.85f));
    // Three lines at the joins between the four fingers.
    for (int i = 1; i < 4; i++)
        DrawLineEx({c.x - s * 0.66f + i * s * 0.34f, c.y - s * 0.55f - lift},
                   {c.x - s * 0.66f + i * s * 0.34f, c.y - s * 0.1f - lift}, 1.5f, dark);
}

// A snowy mountain peak with a little flag on top.
static void PeakGlyph(Vector2 c, float s, float t, bool hot, Color col) {
    // The summit sits 0.1s right of and 0.9s above the centre.
    Vector2 top = {c.x + s * 0.1f, c.y - s * 0.9f};
    DrawTriangleAnyWinding({c.x - s * 1.15f, c.y + s * 0.85f}, {c.x + s * 1.15f, c.y + s * 0.85f}, top, Shade(col, 0.7f));
    // A smaller, more shaded peak in front on the left, topped at (-0.55s, -0.2s).
    DrawTriangleAnyWinding({c.x - s * 1.2f, c.y + s * 0.85f}, {c.x + s * 0.1f, c.y + s * 0.85f},
                           {c.x - s * 0.55f, c.y - s * 0.2f}, Shade(col, 0.5f));
    DrawTriangleAnyWinding({top.x - s * 0.36f, top.y + s * 0.55f}, {top.x + s * 0.36f, top.y + s * 0.55f}, top,
                           {245, 245, 255, 255});
    // When hot the flag's tip moves up and down by up to 0.05s.
    float wave = hot ? s * 0.05f * sinf(t * 8.0f) : 0.0f;
    // Mast 0.45s tall; the pennant runs from its top to a point 0.26s above the summit.
    DrawLineEx(top, {top.x, top.y - s * 0.45f}, 1.5f, {230, 225, 235, 255});
    DrawTriangleAnyWinding({top.x, top.y - s * 0.45f}, {top.x + s * 0.38f, top.y - s * 0.36f + wave},
                           {top.x, top.y - s * 0.26f}, col);
}

// The variant each kind shows on the home screen: the shop sign's is 2, every other 0.
int SelectedMenuIconVariant(int kind) { return kind == MENU_GLYPH_SHOP ? 2 : 0; }

// Draws glyph `kind` centred on (x, y); the challenge glyph picks one of six by variant.
void DrawMenuGlyph(int kind, int variant, float x, float y, float size, float t, bool hot, Color colour) {
    Vector2 c = {x, y};
    switch (kind) {
        // The book ignores t and hot; its page colour is derived from the accent.
        case MENU_GLYPH_BOOK: BookGlyph(c, size, colour, Shade(colour, 0.35f)); break;
        case MENU_GLYPH_BARS: BarsGlyph(c, size, t, hot, colour); break;
        case MENU_GLYPH_SHOP: ShopGlyph(c, size, t, hot, colour); break;
        case MENU_GLYPH_MEDAL: MedalGlyph(c, size, t, hot, colour); break;
        case MENU_GLYPH_CHALLENGE:
            // The double modulo keeps negative variants in 0..5: -1 becomes -1+6 = 5 (the peak),
            // and 7 becomes 1 (the target).
            switch (((variant % 6) + 6) % 6) {
                case 0: SwordsGlyph(c, size, t, hot, colour); break;
                case 1: TargetGlyph(c, size, t, hot, colour); break;
                case 2: FlagGlyph(c, size, t, hot, colour); break;
                case 3: HourglassGlyph(c, size, t, hot, colour); break;
                case 4: FistGlyph(c, size, t, hot, colour); break;
                default: PeakGlyph(c, size, t, hot, colour); break;
            }
            break;
        // Any other kind draws nothing.
        default: break;
    }
}
