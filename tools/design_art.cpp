// design_art: draws the design-library pictures (artifacts 5..17, the fifteen
// keys, the sixteen locked objects and the eight coin piles) and the four
// picture skins as pixel art with raylib's image functions, and writes them
// as PNG files. The build runs it to fill build/assets/design_library/ and
// build/assets/skins/; nothing it writes is kept in the source tree. It needs
// no window.
//
// Usage: design_art <out_folder> [keep=<folder>] [skins=<folder>] [keepskins=<folder>]
//                   [sheet=<file.png>]
//   keep=       a folder of hand-made pictures: a picture found there is not written,
//               so a hand-made picture of the same name always wins
//   skins=      where the skin pictures go (none are written without it)
//   keepskins=  the same as keep= for the skin pictures
//   sheet=      also writes one enlarged contact sheet of every picture, for review
//
// Every picture is authored upright on a 64 x 64 grid, twice the 32 x 32
// design space of the built-in drawings, so shapes the game draws over a
// picture (the Obsidian Sun Box's horn highlights) land where they belong. The
// game draws pictures vertically mirrored, so each is flipped before export.
// Features are at least two pixels wide, so they survive the game's point
// sampling down to a 32-pixel tile.
#include <raylib.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "secrets/design_colours.h"

static constexpr int N = 64;  // picture side, pixels
static constexpr float PI_F = 3.14159265f;
static constexpr Color INK = {20, 14, 26, 255};
static constexpr Color CLEAR = {0, 0, 0, 0};
static constexpr Color KEYHOLE_BRASS = {239, 193, 103, 255};
static constexpr Color KEYHOLE_DARK = {30, 18, 14, 255};

static Image pic;  // the picture being drawn

// ---- Colours --------------------------------------------------------------------------------

// The colour moved a fraction k (0..1) of the way towards another, alpha of the first.
static Color Mix(Color a, Color b, float k) {
    auto ch = [k](unsigned char x, unsigned char y) { return (unsigned char)(x + (y - x) * k + 0.5f); };
    return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), a.a};
}
// Darker towards the ink, by k.
static Color Dk(Color c, float k) { return Mix(c, INK, k); }
// Lighter towards white, by k.
static Color Lt(Color c, float k) { return Mix(c, WHITE, k); }
// The colour with another alpha.
static Color Al(Color c, int a) { return {c.r, c.g, c.b, (unsigned char)a}; }

// ---- Pixels ---------------------------------------------------------------------------------

// Paints one pixel, blending a translucent colour over what is there.
static void Put(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= N || y >= N || c.a == 0) return;
    if (c.a < 255) {
        Color d = GetImageColor(pic, x, y);
        if (d.a > 0) {
            float k = c.a / 255.0f;
            c = {(unsigned char)(d.r + (c.r - d.r) * k), (unsigned char)(d.g + (c.g - d.g) * k),
                 (unsigned char)(d.b + (c.b - d.b) * k), (unsigned char)(d.a + (255 - d.a) * k)};
        }
    }
    ImageDrawPixel(&pic, x, y, c);
}

// Makes one pixel transparent again.
static void Erase(int x, int y) {
    if (x >= 0 && y >= 0 && x < N && y < N) ImageDrawPixel(&pic, x, y, CLEAR);
}

static bool Solid(int x, int y) {
    return x >= 0 && y >= 0 && x < N && y < N && GetImageColor(pic, x, y).a >= 128;
}

// Paints every pixel of a box whose centre passes the test.
template <typename F>
static void Fill(float x0, float y0, float x1, float y1, Color c, F inside) {
    for (int y = (int)std::floor(y0); y <= (int)std::ceil(y1); y++)
        for (int x = (int)std::floor(x0); x <= (int)std::ceil(x1); x++)
            if (inside(x + 0.5f, y + 0.5f)) Put(x, y, c);
}

// ---- Shapes ---------------------------------------------------------------------------------

static void Rect(float x, float y, float w, float h, Color c) {
    if (c.a == 255) {
        ImageDrawRectangle(&pic, (int)x, (int)y, (int)w, (int)h, c);
        return;
    }
    Fill(x, y, x + w, y + h, c,
         [=](float px, float py) { return px >= x && px < x + w && py >= y && py < y + h; });
}

static void Disc(float cx, float cy, float r, Color c) {
    Fill(cx - r, cy - r, cx + r, cy + r, c,
         [=](float px, float py) { return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r; });
}

static void Ellipse(float cx, float cy, float rx, float ry, Color c) {
    Fill(cx - rx, cy - ry, cx + rx, cy + ry, c, [=](float px, float py) {
        float u = (px - cx) / rx, v = (py - cy) / ry;
        return u * u + v * v <= 1.0f;
    });
}

// The part of an ellipse above (top) or below (!top) its centre line.
static void HalfEllipse(float cx, float cy, float rx, float ry, bool top, Color c) {
    Fill(cx - rx, cy - ry, cx + rx, cy + ry, c, [=](float px, float py) {
        float u = (px - cx) / rx, v = (py - cy) / ry;
        return u * u + v * v <= 1.0f && (top ? py <= cy : py >= cy);
    });
}

static void Ring(float cx, float cy, float ro, float ri, Color c) {
    Fill(cx - ro, cy - ro, cx + ro, cy + ro, c, [=](float px, float py) {
        float d = (px - cx) * (px - cx) + (py - cy) * (py - cy);
        return d <= ro * ro && d >= ri * ri;
    });
}

// An elliptical band between two ellipses of the same centre.
static void EllipseRing(float cx, float cy, float rx, float ry, float w, Color c) {
    Fill(cx - rx, cy - ry, cx + rx, cy + ry, c, [=](float px, float py) {
        float u = (px - cx) / rx, v = (py - cy) / ry;
        float ui = (px - cx) / (rx - w), vi = (py - cy) / (ry - w);
        return u * u + v * v <= 1.0f && ui * ui + vi * vi >= 1.0f;
    });
}

static float Edge(Vector2 a, Vector2 b, float x, float y) {
    return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

// A filled triangle whatever the order of its corners.
static void Tri(Vector2 a, Vector2 b, Vector2 c, Color col) {
    float x0 = std::fmin(a.x, std::fmin(b.x, c.x)), x1 = std::fmax(a.x, std::fmax(b.x, c.x));
    float y0 = std::fmin(a.y, std::fmin(b.y, c.y)), y1 = std::fmax(a.y, std::fmax(b.y, c.y));
    Fill(x0, y0, x1, y1, col, [=](float px, float py) {
        float e1 = Edge(a, b, px, py), e2 = Edge(b, c, px, py), e3 = Edge(c, a, px, py);
        return (e1 >= 0 && e2 >= 0 && e3 >= 0) || (e1 <= 0 && e2 <= 0 && e3 <= 0);
    });
}

static void Quad(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Color col) {
    Tri(a, b, c, col);
    Tri(a, c, d, col);
}

// A line of width w with round ends.
static void Line(float x1, float y1, float x2, float y2, float w, Color c) {
    float r = w / 2.0f;
    Fill(std::fmin(x1, x2) - r, std::fmin(y1, y2) - r, std::fmax(x1, x2) + r, std::fmax(y1, y2) + r, c,
         [=](float px, float py) {
             float dx = x2 - x1, dy = y2 - y1, l2 = dx * dx + dy * dy;
             float u = l2 > 0 ? ((px - x1) * dx + (py - y1) * dy) / l2 : 0.0f;
             u = u < 0 ? 0 : (u > 1 ? 1 : u);
             float qx = x1 + u * dx - px, qy = y1 + u * dy - py;
             return qx * qx + qy * qy <= r * r;
         });
}

// A regular polygon of n sides, radius r, first corner at angle a0 (radians).
static void Polygon(float cx, float cy, int n, float r, float a0, Color c) {
    for (int i = 0; i < n; i++) {
        float a = a0 + 2.0f * PI_F * i / n, b = a0 + 2.0f * PI_F * (i + 1) / n;
        Tri({cx, cy}, {cx + r * std::cos(a), cy + r * std::sin(a)},
            {cx + r * std::cos(b), cy + r * std::sin(b)}, c);
    }
}

// A star of n points between radii ri and ro, first point at angle a0.
static void Star(float cx, float cy, int n, float ro, float ri, float a0, Color c) {
    for (int i = 0; i < n; i++) {
        float a = a0 + 2.0f * PI_F * i / n, h = PI_F / n;
        Vector2 tip = {cx + ro * std::cos(a), cy + ro * std::sin(a)};
        Tri({cx, cy}, {cx + ri * std::cos(a - h), cy + ri * std::sin(a - h)}, tip, c);
        Tri({cx, cy}, tip, {cx + ri * std::cos(a + h), cy + ri * std::sin(a + h)}, c);
    }
}

// A two-pixel sparkle: a cross of half-length r.
static void Sparkle(float x, float y, float r, Color c) {
    Line(x - r, y, x + r, y, 1.6f, Al(c, c.a * 2 / 3));
    Line(x, y - r, x, y + r, 1.6f, Al(c, c.a * 2 / 3));
    Rect(x - 1, y - 1, 2, 2, c);
}

// A soft glow: a few translucent discs.
static void Glow(float cx, float cy, float r, Color c, int alpha) {
    for (int i = 3; i >= 1; i--) Disc(cx, cy, r * i / 3.0f, Al(c, alpha / 3));
}

// Recolours pixels of one colour where the test passes (shading of a region).
template <typename F>
static void Recolour(Color from, Color to, F where) {
    for (int y = 0; y < N; y++)
        for (int x = 0; x < N; x++) {
            Color d = GetImageColor(pic, x, y);
            if (d.r == from.r && d.g == from.g && d.b == from.b && d.a == from.a && where(x + 0.5f, y + 0.5f))
                ImageDrawPixel(&pic, x, y, to);
        }
}

// An outline of `passes` pixels in a colour around everything drawn so far.
static void Outline(Color c, int passes = 2) {
    static bool mask[N][N];
    for (int p = 0; p < passes; p++) {
        for (int y = 0; y < N; y++)
            for (int x = 0; x < N; x++) mask[y][x] = Solid(x, y);
        for (int y = 0; y < N; y++)
            for (int x = 0; x < N; x++) {
                if (mask[y][x]) continue;
                bool near = (x > 0 && mask[y][x - 1]) || (x < N - 1 && mask[y][x + 1]) ||
                            (y > 0 && mask[y - 1][x]) || (y < N - 1 && mask[y + 1][x]);
                if (near) ImageDrawPixel(&pic, x, y, c);
            }
    }
}

// ---- Shared pieces ------------------------------------------------------------------------------

// The brass keyhole of the built-in drawings, twice the size: ring, dot and slot.
static void Keyhole(float x, float y) {
    Ring(x, y, 8.0f, 5.0f, KEYHOLE_BRASS);
    Fill(x - 8, y - 8, x + 8, y, Lt(KEYHOLE_BRASS, 0.35f), [=](float px, float py) {
        float d = (px - x) * (px - x) + (py - y) * (py - y);
        return d <= 64.0f && d >= 42.0f && px < x && py < y;
    });
    Disc(x, y - 0.8f, 2.6f, KEYHOLE_DARK);
    Rect(x - 1.2f, y, 2.6f, 5.0f, KEYHOLE_DARK);
}

// A cut gem of half-diagonal r: four facets and a glint.
static void Gem(float x, float y, float r, Color c) {
    Tri({x - r, y}, {x, y - r}, {x, y}, Lt(c, 0.45f));
    Tri({x, y - r}, {x + r, y}, {x, y}, c);
    Tri({x - r, y}, {x, y + r}, {x, y}, Dk(c, 0.15f));
    Tri({x + r, y}, {x, y + r}, {x, y}, Dk(c, 0.4f));
    Rect(x - r * 0.45f, y - r * 0.35f, 2, 2, Lt(c, 0.85f));
}

// A round gem: dark rim, body, light upper left and a glint.
static void RoundGem(float x, float y, float r, Color c) {
    Disc(x, y, r, Dk(c, 0.45f));
    Disc(x, y, r - 1.2f, c);
    Disc(x - r * 0.3f, y - r * 0.3f, r * 0.4f, Lt(c, 0.35f));
    Rect(x - r * 0.5f, y - r * 0.5f, 2, 2, Lt(c, 0.9f));
}

// One chain link and a row of them from (x1, y1) to (x2, y2).
static void Chain(float x1, float y1, float x2, float y2, int n, Color c) {
    Line(x1, y1, x2, y2, 1.6f, Dk(c, 0.55f));
    for (int i = 0; i < n; i++) {
        float u = n == 1 ? 0.5f : (float)i / (n - 1);
        float x = x1 + (x2 - x1) * u, y = y1 + (y2 - y1) * u;
        Ring(x, y, 3.2f, 1.6f, c);
        Rect(x - 2, y - 3, 2, 1, Lt(c, 0.5f));
    }
}

// A gold coin seen from above at a slant: edge, rim, face and a glint.
static void Coin(float x, float y, float rx, float ry, Color gold = COIN_PILE_GOLD) {
    Color rim = gold.r == COIN_PILE_GOLD.r ? COIN_PILE_RIM : Lt(gold, 0.5f);
    Ellipse(x, y + 1.5f, rx, ry, Dk(gold, 0.35f));
    Ellipse(x, y, rx, ry, rim);
    Ellipse(x, y, rx - 1.4f, ry - 1.1f, gold);
    Rect(x - rx * 0.4f, y - ry * 0.4f, 2, 1, Lt(rim, 0.6f));
}

// A coin standing on edge, facing the viewer.
static void UprightCoin(float x, float y, float r, Color gold = COIN_PILE_GOLD) {
    Color rim = gold.r == COIN_PILE_GOLD.r ? COIN_PILE_RIM : Lt(gold, 0.5f);
    Disc(x + 1, y, r, Dk(gold, 0.35f));
    Disc(x, y, r, rim);
    Disc(x, y, r - 1.6f, gold);
    Ring(x, y, r - 2.8f, r - 4.0f, Dk(gold, 0.15f));
    Rect(x - r * 0.45f, y - r * 0.45f, 2, 2, Lt(rim, 0.7f));
}

// A small deterministic random source for scattered details.
static unsigned artSeed = 1;
static float ArtRand() {
    artSeed = artSeed * 1664525u + 1013904223u;
    return (float)((artSeed >> 8) & 0xFFFF) / 65535.0f;
}

// ---- Locked objects ---------------------------------------------------------------------------------

// The colours of a locked-object design: outline, body, lid, trim.
struct BodyColours {
    Color outline, body, lid, trim;
};
static BodyColours BodyOf(int design) {
    const Color* c = LOCK_BODY_COLOURS[design];
    return {c[0], c[1], c[2], c[3]};
}

// Wood planks: darker seams every `step` rows inside a box.
static void Planks(float x, float y, float w, float h, int step, Color c) {
    for (float yy = y + step; yy < y + h - 1; yy += step) Rect(x, yy, w, 1, Dk(c, 0.3f));
    for (float yy = y + step / 2.0f; yy < y + h - 1; yy += step) {
        artSeed = artSeed * 3u + (unsigned)yy;
        Rect(x + 3 + (artSeed % 7) * 4, yy, 3, 1, Dk(c, 0.15f));
    }
}

// The chest of design 0 and its relatives: outline, lid, brass edge, body, straps, plate, keyhole.
static void ChestShape(const BodyColours& k, bool straps, bool plate) {
    Rect(9, 21, 46, 36, k.outline);
    Rect(12, 24, 40, 10, k.lid);
    Rect(12, 24, 40, 2, Lt(k.lid, 0.2f));
    Planks(12, 24, 40, 10, 5, k.lid);
    Rect(12, 34, 40, 20, k.body);
    Planks(12, 35, 40, 18, 6, k.body);
    Rect(12, 51, 40, 3, Dk(k.body, 0.3f));
    Rect(10, 32, 44, 3, k.trim);
    Rect(10, 32, 44, 1, Lt(k.trim, 0.4f));
    if (straps) {
        Rect(18, 22, 5, 34, k.trim);
        Rect(41, 22, 5, 34, k.trim);
        Rect(19, 22, 1, 34, Lt(k.trim, 0.4f));
        Rect(42, 22, 1, 34, Lt(k.trim, 0.4f));
        Rect(22, 22, 1, 34, Dk(k.trim, 0.3f));
        Rect(45, 22, 1, 34, Dk(k.trim, 0.3f));
        const float RIVETS[4][2] = {{20, 27}, {20, 49}, {43, 27}, {43, 49}};
        for (const auto& r : RIVETS) Rect(r[0], r[1], 2, 2, Lt(k.trim, 0.6f));
    }
    if (plate) {
        Rect(24, 30, 16, 19, Dk(k.trim, 0.5f));
        Rect(25, 31, 14, 17, k.trim);
        Rect(25, 31, 14, 1, Lt(k.trim, 0.45f));
        Keyhole(32, 39.6f);
    }
}

// 0 Brassbound Chest.
static void PicLocked00() { ChestShape(BodyOf(0), true, true); }

// 1 Chain Vault: slate box, chain bands, crossing chains, gold ring and bolts.
static void PicLocked01() {
    BodyColours k = BodyOf(1);
    Color gold = {232, 190, 92, 255};
    Rect(9, 17, 46, 41, k.outline);
    Rect(12, 20, 40, 35, k.body);
    Rect(12, 20, 40, 4, k.lid);
    Rect(12, 20, 40, 1, Lt(k.lid, 0.3f));
    Rect(12, 51, 40, 4, Dk(k.body, 0.3f));
    Rect(31, 24, 2, 27, Dk(k.body, 0.25f));
    Rect(12, 37, 40, 2, Dk(k.body, 0.25f));
    Chain(13, 27, 51, 27, 7, k.trim);
    Chain(13, 48, 51, 48, 7, k.trim);
    Chain(14, 22, 50, 54, 8, Dk(k.trim, 0.1f));
    Chain(50, 22, 14, 54, 8, k.trim);
    Disc(32, 38, 11.5f, k.outline);
    Ring(32, 38, 12.4f, 9.2f, gold);
    Ring(32, 38, 12.4f, 11.2f, Lt(gold, 0.3f));
    Disc(32, 38, 9.2f, Dk(k.body, 0.3f));
    Keyhole(32, 38);
    const float BOLTS[4][2] = {{15, 23}, {49, 23}, {15, 52}, {49, 52}};
    for (const auto& b : BOLTS) {
        Disc(b[0], b[1], 2.8f, Dk(gold, 0.3f));
        Disc(b[0] - 0.4f, b[1] - 0.4f, 2.0f, gold);
        Rect(b[0] - 1.5f, b[1] - 1.5f, 1, 1, Lt(gold, 0.7f));
    }
}

// 2 Rune Reliquary: a peaked stone shrine with glowing cyan runes.
static void PicLocked02() {
    BodyColours k = BodyOf(2);
    Color rune = k.trim;
    Tri({6, 27}, {32, 5}, {58, 27}, k.outline);
    Rect(10, 24, 44, 34, k.outline);
    Tri({12, 25}, {32, 9.6f}, {52, 25}, k.lid);
    for (int i = 0; i < 3; i++) Line(16 + 6 * i, 24 - 4 * i, 48 - 6 * i, 24 - 4 * i, 1.0f, Dk(k.lid, 0.2f));
    Tri({12, 25}, {32, 9.6f}, {32, 12}, Lt(k.lid, 0.2f));
    Rect(13, 26, 38, 29, k.body);
    for (int row = 0; row < 5; row++) {
        float y = 26 + row * 6;
        Rect(13, y + 5, 38, 1, Dk(k.body, 0.25f));
        for (float x = 13 + (row % 2) * 5; x < 50; x += 10) Rect(x, y, 1, 5, Dk(k.body, 0.25f));
    }
    Rect(11, 24, 42, 3, Lt(k.lid, 0.3f));
    Rect(13, 52, 38, 3, Dk(k.body, 0.35f));
    Glow(32, 18, 6, rune, 120);
    Disc(32, 18, 3.2f, rune);
    Rect(31, 16, 2, 2, Lt(rune, 0.7f));
    const float RUNES[6][4] = {{17, 31, 17, 48}, {17, 35, 21, 31}, {17, 42, 21, 46},
                               {47, 31, 47, 48}, {47, 36, 43, 40}, {43, 40, 47, 44}};
    for (const auto& r : RUNES) Line(r[0], r[1], r[2], r[3], 4.0f, Al(rune, 70));
    for (const auto& r : RUNES) Line(r[0], r[1], r[2], r[3], 2.0f, rune);
    Disc(32, 40, 9.5f, Dk(k.body, 0.4f));
    Keyhole(32, 40);
}

// 3 Iron Idol: an iron coffer with a carved face, ember eyes and a crest.
static void PicLocked03() {
    BodyColours k = BodyOf(3);
    Color ember = k.trim;
    Tri({11, 22}, {19, 22}, {8, 9}, k.outline);
    Tri({45, 22}, {53, 22}, {56, 9}, k.outline);
    Tri({13, 22}, {18, 22}, {10, 12}, Dk(k.lid, 0.2f));
    Tri({46, 22}, {51, 22}, {54, 12}, Dk(k.lid, 0.2f));
    HalfEllipse(32, 25, 23, 10, true, k.outline);
    Rect(9, 24, 46, 34, k.outline);
    HalfEllipse(32, 26, 20, 8, true, k.lid);
    Rect(12, 26, 40, 8, k.lid);
    HalfEllipse(32, 26, 16, 5, true, Lt(k.lid, 0.2f));
    Rect(12, 34, 40, 20, k.body);
    Rect(12, 32, 40, 3, Dk(k.body, 0.35f));
    for (int i = 0; i < 7; i++) Rect(14 + i * 6, 33, 2, 1, Lt(k.lid, 0.4f));
    Rect(12, 51, 40, 3, Dk(k.body, 0.35f));
    Rect(15, 36, 34, 3, Dk(k.body, 0.3f));
    Glow(22, 41, 6, ember, 110);
    Glow(42, 41, 6, ember, 110);
    Rect(18, 39, 8, 4, ember);
    Rect(38, 39, 8, 4, ember);
    Rect(20, 40, 3, 2, Lt(ember, 0.6f));
    Rect(40, 40, 3, 2, Lt(ember, 0.6f));
    Rect(12, 35, 2, 19, Lt(k.body, 0.15f));
    Gem(32, 24, 4, ember);
    Disc(32, 48, 8.5f, k.outline);
    Keyhole(32, 48);
}

// 4 Cursed Coffer: a plum-wood coffer with a skull plate, pink ooze and wisps.
static void PicLocked04() {
    BodyColours k = BodyOf(4);
    Color pink = {244, 128, 167, 255}, bone = {226, 214, 196, 255};
    HalfEllipse(32, 26, 23, 8, true, k.outline);
    Rect(9, 25, 46, 33, k.outline);
    HalfEllipse(32, 27, 20, 6, true, k.lid);
    Rect(12, 27, 40, 7, k.lid);
    Planks(12, 22, 40, 12, 4, k.lid);
    Rect(12, 34, 40, 20, k.body);
    Planks(12, 35, 40, 18, 6, k.body);
    Rect(10, 32, 44, 3, k.trim);
    Rect(12, 51, 40, 3, Dk(k.body, 0.3f));
    const float CORNERS[4][2] = {{12, 24}, {46, 24}, {12, 48}, {46, 48}};
    for (const auto& c : CORNERS) {
        Rect(c[0], c[1], 6, 6, k.trim);
        Rect(c[0] + 2, c[1] + 2, 2, 2, Dk(k.trim, 0.5f));
    }
    Rect(18, 35, 3, 5, pink);
    Disc(19.5f, 40, 1.6f, pink);
    Rect(44, 35, 3, 8, pink);
    Disc(45.5f, 43, 1.6f, pink);
    Disc(32, 40, 8, bone);
    Rect(27, 44, 10, 6, bone);
    for (int i = 0; i < 4; i++) Rect(28 + i * 2.5f, 47, 1, 3, Dk(bone, 0.5f));
    Disc(28.5f, 39, 2.4f, KEYHOLE_DARK);
    Disc(35.5f, 39, 2.4f, KEYHOLE_DARK);
    Rect(28, 38, 2, 2, pink);
    Rect(35, 38, 2, 2, pink);
    Rect(31, 42, 2, 4, KEYHOLE_DARK);
    Rect(28, 35, 2, 1, Lt(bone, 0.6f));
    Line(22, 18, 20, 12, 2.0f, Al(pink, 110));
    Line(40, 17, 43, 10, 2.0f, Al(pink, 110));
    Line(31, 15, 32, 7, 2.0f, Al(pink, 80));
}

// 5 Frostbite Reliquary: an ice box with a snow cap, icicles and frost.
static void PicLocked05() {
    BodyColours k = BodyOf(5);
    Rect(9, 19, 46, 39, k.outline);
    Rect(12, 30, 40, 25, k.body);
    Rect(12, 22, 40, 8, k.lid);
    for (int i = 0; i < 4; i++) Line(16 + 9 * i, 52, 24 + 9 * i, 34, 2.0f, Lt(k.body, 0.25f));
    Rect(12, 52, 40, 3, Dk(k.body, 0.3f));
    Rect(11, 19, 42, 5, k.trim);
    const float LUMPS[5][2] = {{15, 19}, {23, 18}, {32, 19}, {41, 18}, {49, 19}};
    for (const auto& l : LUMPS) Ellipse(l[0], l[1], 5, 3, k.trim);
    Rect(12, 24, 40, 1, Dk(k.trim, 0.2f));
    const float ICICLES[6][2] = {{15, 6}, {21, 10}, {28, 5}, {37, 9}, {43, 6}, {49, 8}};
    for (const auto& ic : ICICLES) {
        Tri({ic[0] - 3, 29}, {ic[0] + 3, 29}, {ic[0], 29 + ic[1]}, k.trim);
        Rect(ic[0] - 1, 29, 1, ic[1] * 0.5f, WHITE);
    }
    Rect(12, 29, 40, 2, k.trim);
    Disc(32, 42, 9.5f, Dk(k.body, 0.45f));
    Keyhole(32, 42);
    Sparkle(18, 46, 3, WHITE);
    Sparkle(46, 44, 3, WHITE);
}

// 6 Clockwork Heart: a brass heart with a clock face, a gear and rivets.
static void PicLocked06() {
    BodyColours k = BodyOf(6);
    Color brass = k.lid, hi = k.trim;
    Disc(21, 26, 13.6f, k.outline);
    Disc(43, 26, 13.6f, k.outline);
    Tri({6.4f, 30}, {57.6f, 30}, {32, 60}, k.outline);
    Disc(21, 26, 11.2f, brass);
    Disc(43, 26, 11.2f, brass);
    Tri({10, 30}, {54, 30}, {32, 55.2f}, brass);
    Recolour(brass, Dk(brass, 0.25f), [](float x, float y) { return (x - 32) * 0.5f + (y - 30) > 12; });
    Disc(17, 22, 4.5f, Lt(brass, 0.35f));
    Rect(15, 20, 2, 2, Lt(brass, 0.8f));
    Ring(47, 15, 7.2f, 3.6f, hi);
    for (int i = 0; i < 8; i++) {
        float a = i * PI_F / 4;
        Disc(47 + 7.6f * std::cos(a), 15 + 7.6f * std::sin(a), 1.8f, hi);
    }
    Disc(47, 15, 2, Dk(hi, 0.4f));
    Disc(32, 31, 8.4f, k.outline);
    Disc(32, 31, 7, {255, 240, 204, 255});
    for (int i = 0; i < 4; i++) {
        float a = i * PI_F / 2;
        Rect(32 + 5.2f * std::cos(a) - 1, 31 + 5.2f * std::sin(a) - 1, 2, 2, Dk(brass, 0.4f));
    }
    Line(32, 31, 32, 25.5f, 1.8f, k.outline);
    Line(32, 31, 36.4f, 32.8f, 1.8f, k.outline);
    Rect(31, 30, 2, 2, {200, 40, 40, 255});
    const float RIVETS[5][2] = {{13, 34}, {51, 34}, {20, 45}, {44, 45}, {32, 16}};
    for (const auto& r : RIVETS) Rect(r[0], r[1], 2, 2, Lt(brass, 0.5f));
    Disc(32, 45.5f, 8.8f, Dk(brass, 0.45f));
    Keyhole(32, 45.5f);
}

// 7 Abyssal Treasure Pod: a ridged deep-sea shell with a glowing seam and barnacles.
static void PicLocked07() {
    BodyColours k = BodyOf(7);
    Color glow = k.trim;
    HalfEllipse(32, 36, 26, 22, true, k.outline);
    HalfEllipse(32, 36, 26, 20, false, k.outline);
    HalfEllipse(32, 36, 23, 19, true, k.lid);
    for (int i = 0; i < 7; i++) {
        float a = PI_F + (i + 1) * PI_F / 8;
        Line(32, 36, 32 + 23 * std::cos(a), 36 + 19 * std::sin(a), 2.0f, Dk(k.lid, 0.3f));
    }
    HalfEllipse(32, 36, 12, 9, true, Lt(k.lid, 0.15f));
    HalfEllipse(32, 37, 23, 17, false, k.body);
    Recolour(k.body, Dk(k.body, 0.25f),
             [](float x, float y) { return y > 46 + (x - 32) * (x - 32) / 120.0f; });
    Rect(8, 35, 48, 3, glow);
    Rect(8, 35, 48, 1, Lt(glow, 0.6f));
    for (int i = 0; i < 9; i++) Rect(9 + i * 5.4f, 32, 2, 3, Al(glow, 110));
    const float BARNACLES[5][3] = {
        {16, 27, 2.6f}, {44, 22, 2.2f}, {24, 18, 1.8f}, {18, 46, 2.2f}, {47, 44, 2.6f}};
    for (const auto& b : BARNACLES) {
        Disc(b[0], b[1], b[2], {200, 206, 190, 255});
        Rect(b[0] - 0.5f, b[1] - 0.5f, 1, 1, Dk(k.body, 0.5f));
    }
    Disc(32, 45, 8.8f, Dk(k.body, 0.45f));
    Keyhole(32, 45);
}

// 8 Dragonbone Casket: a bone casket with ribs, horns, fangs and red eyes.
static void PicLocked08() {
    BodyColours k = BodyOf(8);
    Color rib = Dk(k.body, 0.2f), red = {255, 91, 77, 255}, tooth = {250, 246, 232, 255};
    Tri({9, 25}, {20, 25}, {6, 8}, k.outline);
    Tri({44, 25}, {55, 25}, {58, 8}, k.outline);
    Tri({12, 24}, {18, 24}, {9, 12}, k.lid);
    Tri({46, 24}, {52, 24}, {55, 12}, k.lid);
    Rect(9, 21, 46, 37, k.outline);
    Rect(12, 34, 40, 21, k.body);
    Rect(12, 24, 40, 10, k.lid);
    Rect(12, 24, 40, 2, Lt(k.lid, 0.4f));
    for (int i = 0; i < 4; i++) {
        float x = 16 + 10.4f * i;
        Line(x, 36, x + 1.6f, 53, 3.0f, rib);
        Rect(x - 1, 36, 2, 2, Lt(k.body, 0.3f));
    }
    Rect(10, 32, 44, 3, rib);
    Tri({20, 34}, {24, 34}, {22, 40}, tooth);
    Tri({40, 34}, {44, 34}, {42, 40}, tooth);
    Disc(20, 28.6f, 2.6f, Dk(red, 0.5f));
    Disc(44, 28.6f, 2.6f, Dk(red, 0.5f));
    Disc(20, 28.6f, 1.8f, red);
    Disc(44, 28.6f, 1.8f, red);
    Rect(12, 52, 40, 3, Dk(k.body, 0.35f));
    Line(28, 25, 31, 30, 1.0f, Dk(k.lid, 0.3f));
    Disc(32, 44, 9.5f, Dk(k.body, 0.5f));
    Keyhole(32, 44);
}

// 9 Mimic Seed: a green seed chest with teeth along its seam, an eye and a sprout.
static void PicLocked09() {
    BodyColours k = BodyOf(9);
    Color mouth = {60, 16, 24, 255}, tooth = {240, 236, 214, 255}, leaf = {150, 214, 84, 255};
    Line(32, 24, 32, 13, 3.0f, Dk(leaf, 0.3f));
    Ellipse(25, 14, 6, 3, leaf);
    Ellipse(39, 12, 6, 3, leaf);
    Rect(23, 13, 4, 1, Lt(leaf, 0.4f));
    Ellipse(32, 39, 25, 19, k.outline);
    Ellipse(32, 39, 22, 16, k.body);
    HalfEllipse(32, 37, 22, 14, true, k.lid);
    HalfEllipse(30, 34, 14, 8, true, Lt(k.lid, 0.15f));
    Recolour(k.body, Dk(k.body, 0.25f),
             [](float x, float y) { return y > 47 + (x - 32) * (x - 32) / 90.0f; });
    Rect(10, 36, 44, 4, mouth);
    for (int i = 0; i < 7; i++) {
        float x = 13 + i * 6.2f;
        Tri({x, 36}, {x + 4, 36}, {x + 2, 39.5f}, tooth);
        Tri({x + 3, 40}, {x + 7, 40}, {x + 5, 37}, tooth);
    }
    Disc(32, 28, 4, tooth);
    Disc(32, 28, 2, KEYHOLE_DARK);
    Rect(31, 27, 1, 1, WHITE);
    Line(16, 44, 20, 52, 1.4f, Dk(k.body, 0.3f));
    Line(48, 44, 44, 52, 1.4f, Dk(k.body, 0.3f));
    const float SPOTS[4][2] = {{18, 30}, {46, 30}, {40, 24}, {22, 25}};
    for (const auto& s : SPOTS) Rect(s[0], s[1], 2, 2, k.trim);
    Disc(32, 48, 8.6f, Dk(k.body, 0.45f));
    Keyhole(32, 48);
}

// 10 Astral Star Cache: a night-blue chest scattered with stars, gold corners and a star plate.
static void PicLocked10() {
    BodyColours k = BodyOf(10);
    Color lav = {220, 174, 255, 255};
    HalfEllipse(32, 26, 23, 9, true, k.outline);
    Rect(9, 25, 46, 33, k.outline);
    HalfEllipse(32, 27, 20, 7, true, k.lid);
    Rect(12, 27, 40, 7, k.lid);
    Rect(12, 34, 40, 20, k.body);
    Rect(12, 51, 40, 3, Dk(k.body, 0.35f));
    const float STARS[10][2] = {{16, 24}, {24, 21}, {38, 22}, {47, 26}, {15, 40},
                                {20, 48}, {45, 38}, {48, 47}, {27, 29}, {42, 30}};
    for (int i = 0; i < 10; i++)
        Rect(STARS[i][0], STARS[i][1], i % 3 == 0 ? 2 : 1, i % 3 == 0 ? 2 : 1, i % 2 ? lav : WHITE);
    Line(15, 40, 20, 48, 1.0f, Al(lav, 120));
    Line(45, 38, 48, 47, 1.0f, Al(lav, 120));
    Rect(10, 32, 44, 3, k.trim);
    Rect(10, 32, 44, 1, Lt(k.trim, 0.5f));
    const float CORNERS[4][2] = {{12, 25}, {46, 25}, {12, 48}, {46, 48}};
    for (const auto& c : CORNERS) {
        Tri({c[0], c[1]}, {c[0] + 6, c[1]}, {c[0], c[1] + 6}, k.trim);
        Tri({c[0] + 6, c[1] + 6}, {c[0] + 6, c[1]}, {c[0], c[1] + 6}, Dk(k.trim, 0.3f));
    }
    Star(32, 42, 4, 14, 5, -PI_F / 2, Dk(k.trim, 0.35f));
    Star(32, 42, 4, 12.5f, 4.2f, -PI_F / 2, k.trim);
    Disc(32, 42, 8.6f, Dk(k.body, 0.3f));
    Keyhole(32, 42);
    Sparkle(50, 18, 3, lav);
}

// The horns of the Obsidian Sun Box on the doubled design grid.
static void SunBoxHorns(Color grey) {
    for (int h = 0; h < 2; h++) {
        const float (*p)[2] = SUN_BOX_HORN[h];
        float dir = h == 0 ? 1.0f : -1.0f;
        Vector2 base = {2 * p[0][0], 2 * p[0][1]}, bend = {2 * p[1][0], 2 * p[1][1]},
                tip = {2 * p[2][0], 2 * p[2][1]};
        Tri(base, {base.x + 7 * dir, base.y}, bend, grey);
        Tri({bend.x, bend.y + 0.6f}, {bend.x + 3.6f * dir, bend.y + 1.2f}, tip, grey);
        Tri(base, {base.x + 3 * dir, base.y}, {bend.x + 1.0f * dir, bend.y + 1}, Dk(grey, 0.3f));
    }
}

// 11 Obsidian Sun Box: black box, grey horns, glowing cracks, a dark red ring, diamond and keyhole.
static void PicLocked11() {
    BodyColours k = BodyOf(11);
    Color crack = {255, 96, 40, 255};
    SunBoxHorns({124, 120, 130, 255});
    Outline(k.outline, 2);
    Rect(10, 24, 44, 34, k.outline);
    Rect(13, 27, 38, 28, k.body);
    Rect(13, 27, 38, 5, k.lid);
    Tri({13, 32}, {24, 32}, {13, 44}, Lt(k.body, 0.08f));
    Tri({51, 40}, {51, 55}, {40, 55}, Lt(k.body, 0.05f));
    Rect(13, 27, 38, 1, Lt(k.lid, 0.3f));
    const float CRACKS[6][4] = {{16, 34, 21, 40},    {21, 40, 18, 47},    {18, 47, 22, 53},
                                {48, 33, 43.6f, 38}, {43.6f, 38, 47, 45}, {47, 45, 44, 53}};
    for (const auto& c : CRACKS) Line(c[0], c[1], c[2], c[3], 4.0f, Al(crack, 90));
    for (const auto& c : CRACKS) Line(c[0], c[1], c[2], c[3], 2.0f, crack);
    for (const auto& c : CRACKS) Rect(c[0], c[1], 1, 1, {255, 200, 130, 255});
    Ring(32, 43, 12.4f, 9.2f, {128, 22, 20, 255});
    Ring(32, 43, 12.4f, 11.4f, {170, 40, 30, 255});
    Disc(32, 43, 9.2f, Dk(k.body, 0.3f));
    Gem(32, 29.6f, 4.4f, {255, 140, 48, 255});
    Keyhole(32, 43);
}

// 12 Verdant Thorn Pod: a green pod wrapped in thorny vines with pink blossoms.
static void PicLocked12() {
    BodyColours k = BodyOf(12);
    Color pink = k.trim, vine = {40, 84, 40, 255}, thorn = {214, 226, 160, 255};
    Ellipse(32, 38, 23, 20, k.outline);
    Ellipse(32, 38, 20, 17, k.body);
    HalfEllipse(32, 34, 20, 13, true, k.lid);
    Ellipse(26, 30, 7, 5, Lt(k.lid, 0.2f));
    Recolour(k.body, Dk(k.body, 0.25f), [](float x, float y) { return (x - 32) * 0.4f + (y - 38) > 8; });
    for (int i = 0; i < 5; i++) Line(16 + 8 * i, 22 + (i % 2) * 2, 20 + 6 * i, 54, 1.0f, Dk(k.body, 0.3f));
    Line(11, 30, 53, 46, 3.0f, vine);
    Line(12, 47, 52, 28, 3.0f, vine);
    const float THORNS[6][2] = {{18, 32}, {28, 36}, {44, 43}, {20, 43}, {38, 34}, {47, 31}};
    for (int i = 0; i < 6; i++) {
        float x = THORNS[i][0], y = THORNS[i][1];
        Tri({x - 1.5f, y}, {x + 1.5f, y}, {x + (i % 2 ? 2 : -2), y - 4}, thorn);
    }
    Tri({30, 20}, {34, 20}, {32, 12}, vine);
    Ellipse(28, 15, 4, 2, {78, 146, 78, 255});
    const float FLOWERS[3][2] = {{16, 24}, {48, 28}, {46, 50}};
    for (const auto& f : FLOWERS) {
        for (int p = 0; p < 5; p++) {
            float a = p * 2 * PI_F / 5 - PI_F / 2;
            Disc(f[0] + 2.6f * std::cos(a), f[1] + 2.6f * std::sin(a), 2.0f, pink);
        }
        Rect(f[0] - 1, f[1] - 1, 2, 2, {255, 232, 120, 255});
    }
    Disc(32, 41, 8.6f, Dk(k.body, 0.45f));
    Keyhole(32, 41);
}

// One half of the Portal Keystone (side -1 left, 1 right).
static void KeystoneHalf(int side) {
    BodyColours k = BodyOf(13);
    float s = (float)side;
    Quad({32, 14}, {32 + 16.4f * s, 14}, {32 + 11.6f * s, 56}, {32, 56}, k.outline);
    Color face = side < 0 ? k.body : Dk(k.body, 0.18f);
    Quad({32, 17}, {32 + 13.6f * s, 17}, {32 + 9.4f * s, 53.2f}, {32, 53.2f}, face);
    Line(32 + 6 * s, 18, 32 + 4.8f * s, 52, 1.2f, Dk(k.body, 0.3f));
    Rect(side < 0 ? 20 : 33, 17, 11, 2, Lt(face, 0.25f));
}

// 13 Portal Keystone: a slate keystone between pillars, a teal gem and a sparkle.
static void PicLocked13() {
    BodyColours k = BodyOf(13);
    Color pillar = k.lid, teal = k.trim;
    Rect(5, 18, 11, 40, k.outline);
    Rect(48, 18, 11, 40, k.outline);
    Rect(7, 22, 7, 34, pillar);
    Rect(50, 22, 7, 34, pillar);
    Rect(6, 19, 9, 4, Lt(pillar, 0.3f));
    Rect(49, 19, 9, 4, Lt(pillar, 0.3f));
    Rect(7, 22, 2, 34, Lt(pillar, 0.15f));
    Rect(50, 22, 2, 34, Lt(pillar, 0.15f));
    for (int i = 0; i < 3; i++) {
        Rect(10, 28 + i * 9, 2, 4, Al(teal, 200));
        Rect(53, 28 + i * 9, 2, 4, Al(teal, 200));
    }
    KeystoneHalf(-1);
    KeystoneHalf(1);
    Glow(32, 28, 9, teal, 90);
    Gem(32, 28, 7.6f, teal);
    Keyhole(32, 44);
    Sparkle(32, 7, 5, {210, 255, 244, 255});
}

// 14 Eclipse Iris Seal: six violet petals in two shades, a dark pupil, a gold ring and a pink centre.
static void PicLocked14() {
    BodyColours k = BodyOf(14);
    const float cx = 32, cy = 36, pr = 14;
    Glow(cx, cy, 26, {229, 164, 249, 255}, 70);
    for (int pass = 0; pass < 2; pass++) {
        for (int i = 0; i < 6; i++) {
            float a = i * PI_F / 3 - PI_F / 2, ca = std::cos(a), sa = std::sin(a);
            float grow = pass == 0 ? 2.4f : 0.0f;
            Vector2 tip = {cx + (pr + 10 + grow) * ca, cy + (pr + 10 + grow) * sa};
            Vector2 mid = {cx + pr * ca, cy + pr * sa};
            Vector2 base = {cx + (pr - 7) * ca, cy + (pr - 7) * sa};
            float half = 7.2f + grow;
            Vector2 l = {mid.x - half * sa, mid.y + half * ca}, r = {mid.x + half * sa, mid.y - half * ca};
            Color c = pass == 0 ? k.outline : (i % 2 == 0 ? k.lid : k.body);
            Tri(base, l, tip, c);
            Tri(base, tip, r, pass == 0 ? c : Dk(c, 0.2f));
            if (pass == 1) Line(base.x, base.y, tip.x, tip.y, 1.4f, Lt(c, 0.3f));
        }
    }
    Disc(cx, cy, 9.2f, k.outline);
    Disc(cx, cy, 7.2f, {22, 10, 32, 255});
    Ring(cx, cy, 9.2f, 7.0f, k.trim);
    Rect(cx - 7, cy - 4, 2, 2, Lt(k.trim, 0.6f));
    Disc(cx, cy, 3.6f, {240, 140, 232, 255});
    Rect(cx - 2, cy - 2, 2, 2, {255, 220, 250, 255});
}

// 15 Rift Chain Anchor: a tall violet frame over a glowing rift, crossed by copper chains, an orange gem.
static void PicLocked15() {
    BodyColours k = BodyOf(15);
    Color copper = k.trim, frame = k.body, hole = k.lid;
    Rect(14, 5, 36, 54, k.outline);
    Rect(17, 8, 30, 48, frame);
    Rect(17, 8, 30, 2, Lt(frame, 0.3f));
    Rect(17, 8, 2, 48, Lt(frame, 0.15f));
    Rect(23, 14, 18, 36, hole);
    for (int i = 0; i < 6; i++) {
        float y = 16 + i * 6;
        Line(25 + (i % 2) * 6, y, 39 - (i % 2) * 4, y + 3, 1.2f, Al({180, 90, 220, 255}, 140));
    }
    Glow(32, 32, 10, {255, 150, 60, 255}, 80);
    Chain(12, 16, 30, 30, 5, copper);
    Chain(34, 38, 52, 52, 5, copper);
    Chain(52, 16, 34, 30, 5, Dk(copper, 0.15f));
    Chain(30, 38, 12, 52, 5, Dk(copper, 0.15f));
    Tri({32, 25}, {40, 34}, {32, 43}, {60, 24, 10, 255});
    Tri({32, 25}, {24, 34}, {32, 43}, {60, 24, 10, 255});
    Gem(32, 34, 6.4f, {255, 150, 60, 255});
}

// ---- Keys -------------------------------------------------------------------------------------------
// Every key lies diagonally: the bow at the lower left around (18, 46), the shaft
// rising to the tip at (52, 12), the bits hanging towards the lower right.

static constexpr Color KEY_INK = {40, 24, 14, 255};

// Point at fraction u along the shaft, from the bow to the tip.
static Vector2 ShaftAt(float u) { return {22 + 30 * u, 42 - 30 * u}; }

// The shaft in a colour with a light upper edge.
static void Shaft(Color c, float w = 4.4f) {
    Line(20, 44, 52, 12, w, c);
    float o = w * 0.28f;
    Line(22 - o, 42 - o, 51 - o, 13 - o, 1.2f, Lt(c, 0.45f));
}

// A bit hanging from the shaft at fraction u.
static void Bit(float u, float len, float w, Color c) {
    Vector2 p = ShaftAt(u);
    Line(p.x, p.y, p.x + 0.707f * len, p.y + 0.707f * len, w, c);
}

// A ring bow around (18, 46) with a light upper-left arc.
static void RingBow(Color c, float ro, float ri) {
    Ring(18, 46, ro, ri, c);
    Fill(18 - ro, 46 - ro, 18, 46, Lt(c, 0.4f), [=](float px, float py) {
        float d = (px - 18) * (px - 18) + (py - 46) * (py - 46);
        return d <= ro * ro && d >= (ro - 1.6f) * (ro - 1.6f) && px < 17 && py < 45;
    });
}

// 0 Jadeeye: pale gold, three teeth, a gold bow with a teal ring round a jade eye.
static void PicKey00() {
    Color shaft = {252, 215, 132, 255}, gold = {242, 196, 103, 255};
    Shaft(shaft);
    for (float u : {0.62f, 0.76f, 0.9f}) Bit(u, 7, 3.6f, shaft);
    RingBow(gold, 11.2f, 7.4f);
    Ring(18, 46, 7.4f, 5.4f, {46, 170, 150, 255});
    RoundGem(18, 46, 5.4f, {120, 244, 228, 255});
    Outline(KEY_INK);
}

// 1 Starforge: gold, a bow inside a five-pointed pale star, a red gem, two bits.
static void PicKey01() {
    Color shaft = {255, 206, 116, 255}, star = {255, 242, 170, 255};
    Shaft(shaft);
    Bit(0.7f, 7, 3.6f, shaft);
    Bit(0.88f, 7, 3.6f, shaft);
    Star(18, 46, 5, 18.5f, 8.5f, PI_F / 4 + PI_F, star);
    Star(18, 46, 5, 12, 6, PI_F / 4 + PI_F, Lt(star, 0.4f));
    RingBow({255, 200, 100, 255}, 10.4f, 6.6f);
    RoundGem(18, 46, 5.2f, {244, 97, 108, 255});
    Outline(KEY_INK);
    Sparkle(52, 36, 3, {255, 250, 210, 255});
}

// 2 Rift Thorn: violet, cyan and blue thorns round the bow, a white diamond, violet and cyan bits.
static void PicKey02() {
    Color violet = {173, 81, 249, 255}, cyan = {96, 232, 255, 255}, blue = {70, 108, 240, 255};
    Shaft(violet);
    Bit(0.72f, 7, 3.6f, violet);
    Bit(0.9f, 7, 3.6f, cyan);
    for (int i = 0; i < 6; i++) {
        float a = i * PI_F / 3 + 0.3f, ca = std::cos(a), sa = std::sin(a);
        Tri({18 + 7 * ca - 3.4f * sa, 46 + 7 * sa + 3.4f * ca},
            {18 + 7 * ca + 3.4f * sa, 46 + 7 * sa - 3.4f * ca}, {18 + 16.5f * ca, 46 + 16.5f * sa},
            i % 2 == 0 ? cyan : blue);
    }
    for (float u : {0.3f, 0.5f}) {
        Vector2 p = ShaftAt(u);
        Tri({p.x - 2, p.y - 2}, {p.x + 1, p.y - 3}, {p.x - 3, p.y - 7}, cyan);
    }
    RingBow(violet, 8.6f, 5.2f);
    Disc(18, 46, 5.2f, {40, 16, 70, 255});
    Gem(18, 46, 4.2f, {250, 250, 255, 255});
    Outline({30, 12, 48, 255});
}

// 3 Bone Reliquary: bone shaft and bow with a spike and knobs, two bits and a pink gem.
static void PicKey03() {
    Color bone = {232, 218, 180, 255};
    Shaft(bone, 5.0f);
    Disc(ShaftAt(0.45f).x, ShaftAt(0.45f).y, 3.4f, bone);
    Bit(0.68f, 7, 3.6f, bone);
    Bit(0.88f, 7, 3.6f, bone);
    Tri({9, 47}, {17, 55}, {2, 62}, bone);
    Disc(9.2f, 37.2f, 3.6f, bone);
    Disc(26.8f, 54.8f, 3.6f, bone);
    RingBow(bone, 10.8f, 6.8f);
    Line(10, 42, 13, 39, 1.0f, Dk(bone, 0.3f));
    RoundGem(18, 46, 4.6f, {246, 83, 176, 255});
    Outline(KEY_INK);
}

// 4 Sunbreaker: gold, a sun bow with rays, an orange-red gem and a jagged bit.
static void PicKey04() {
    Color gold = {255, 199, 78, 255}, ray = {255, 230, 120, 255};
    Shaft(gold);
    Vector2 p = ShaftAt(0.8f);
    Tri({p.x, p.y}, {p.x + 6, p.y + 2}, {p.x + 3, p.y + 4}, gold);
    Tri({p.x + 3, p.y + 4}, {p.x + 7, p.y + 7}, {p.x + 1, p.y + 5}, gold);
    Bit(0.95f, 6, 3.6f, gold);
    Star(18, 46, 8, 17, 8, 0.2f, ray);
    Disc(18, 46, 10, {255, 150, 40, 255});
    RingBow(gold, 10, 6.4f);
    RoundGem(18, 46, 5, {255, 95, 52, 255});
    Outline(KEY_INK);
}

// 5 Moonveil: silver-blue, a crescent moon bow with a pale star, two bits.
static void PicKey05() {
    Color silver = {176, 196, 230, 255}, moon = {226, 234, 255, 255};
    Shaft(silver);
    Bit(0.7f, 7, 3.6f, silver);
    Bit(0.88f, 7, 3.6f, silver);
    Disc(17, 47, 12, moon);
    Disc(14, 45, 10, Dk(moon, 0.1f));
    for (int y = 30; y < 64; y++)
        for (int x = 0; x < 34; x++)
            if ((x + 0.5f - 23) * (x + 0.5f - 23) + (y + 0.5f - 41) * (y + 0.5f - 41) <= 81) Erase(x, y);
    Line(20, 44, 27, 37, 4.4f, silver);
    Star(24, 41, 4, 4.6f, 1.6f, 0, {190, 220, 255, 255});
    Rect(8, 48, 2, 2, WHITE);
    Outline({26, 30, 56, 255});
}

// 6 Verdant Coil: a green shaft wound by a vine, a vine bow with leaves, a leaf bit.
static void PicKey06() {
    Color green = {96, 176, 80, 255}, vine = {52, 120, 56, 255}, leaf = {150, 214, 84, 255};
    Shaft(green);
    for (int i = 0; i < 6; i++) {
        Vector2 a = ShaftAt(i / 6.0f), b = ShaftAt((i + 1) / 6.0f);
        float s = i % 2 ? 2.6f : -2.6f;
        Line(a.x - s, a.y - s, b.x + s, b.y + s, 1.8f, vine);
    }
    Vector2 t = ShaftAt(0.85f);
    Tri({t.x, t.y}, {t.x + 9, t.y + 3}, {t.x + 3, t.y + 9}, leaf);
    Line(t.x, t.y, t.x + 6, t.y + 6, 1.0f, vine);
    RingBow(vine, 10, 6.4f);
    const float LEAVES[3][2] = {{6, 40}, {12, 58}, {28, 54}};
    for (const auto& l : LEAVES) {
        Tri({18, 46}, {l[0] + 3, l[1] - 3}, {l[0], l[1]}, leaf);
        Tri({18, 46}, {l[0] - 3, l[1] + 3}, {l[0], l[1]}, Dk(leaf, 0.2f));
    }
    RingBow(vine, 10, 6.4f);
    RoundGem(18, 46, 4.4f, {200, 240, 120, 255});
    Outline({18, 40, 16, 255});
}

// 7 Frostglass: pale ice glass, a hexagonal crystal bow and crystal-shard bits.
static void PicKey07() {
    Color ice = {150, 220, 240, 255}, deep = {90, 170, 210, 255};
    Shaft(ice);
    for (float u : {0.7f, 0.88f}) {
        Vector2 p = ShaftAt(u);
        Tri({p.x - 2, p.y - 2}, {p.x + 2, p.y + 2}, {p.x + 6, p.y + 8}, ice);
        Tri({p.x, p.y}, {p.x + 2, p.y + 2}, {p.x + 6, p.y + 8}, deep);
    }
    Polygon(18, 46, 6, 11.5f, PI_F / 6, deep);
    Polygon(18, 46, 6, 9.5f, PI_F / 6, ice);
    Tri({18, 46}, {18 + 9.5f * std::cos(PI_F * 7 / 6), 46 + 9.5f * std::sin(PI_F * 7 / 6)}, {18, 36.5f},
        Lt(ice, 0.45f));
    Polygon(18, 46, 6, 4.5f, PI_F / 6, {40, 90, 130, 255});
    Rect(14, 41, 2, 2, WHITE);
    Line(41, 22, 47, 16, 1.2f, WHITE);
    Outline({22, 50, 76, 255});
    Sparkle(6, 32, 3, WHITE);
}

// 8 Clockheart: brass, a gear bow with a clock face and a red heart, square gear-tooth bits.
static void PicKey08() {
    Color brass = {206, 152, 70, 255};
    Shaft(brass);
    for (float u : {0.66f, 0.8f, 0.94f}) Bit(u, 5.5f, 4.2f, brass);
    for (int i = 0; i < 8; i++) {
        float a = i * PI_F / 4 + 0.2f;
        Disc(18 + 11 * std::cos(a), 46 + 11 * std::sin(a), 2.6f, brass);
    }
    RingBow(brass, 11, 6.6f);
    Disc(18, 46, 6.6f, {255, 240, 204, 255});
    Disc(16.4f, 45, 1.8f, {210, 50, 60, 255});
    Disc(19.6f, 45, 1.8f, {210, 50, 60, 255});
    Tri({14.6f, 45.6f}, {21.4f, 45.6f}, {18, 50}, {210, 50, 60, 255});
    Line(18, 46, 18, 40.6f, 1.2f, KEY_INK);
    Outline({46, 28, 10, 255});
}

// 9 Abyssal Trident: deep teal, a trident head at the tip, a ring bow holding a pearl.
static void PicKey09() {
    Color teal = {40, 150, 150, 255}, pearl = {236, 226, 240, 255};
    Line(20, 44, 46, 18, 4.4f, teal);
    Line(21, 41, 45, 17, 1.2f, Lt(teal, 0.45f));
    Line(40, 16, 50, 26, 3.6f, teal);
    Line(40, 16, 52, 4, 3.0f, teal);
    Line(45, 21, 57, 9, 3.0f, teal);
    Line(50, 26, 60, 16, 3.0f, teal);
    Tri({49, 2}, {55, 4}, {54, 0}, Lt(teal, 0.4f));
    Tri({54, 7}, {60, 9}, {59, 5}, Lt(teal, 0.4f));
    Tri({57, 14}, {63, 16}, {62, 12}, Lt(teal, 0.4f));
    RingBow(teal, 10.6f, 6.8f);
    Disc(18, 46, 6.8f, {14, 50, 60, 255});
    RoundGem(18, 46, 4.8f, pearl);
    Outline({8, 30, 36, 255});
}

// 10 Dragonfang: a dark red scaled shaft, a bone bow with a dragon eye, white fang bits.
static void PicKey10() {
    Color red = {176, 44, 40, 255}, bone = {232, 222, 196, 255}, eye = {255, 210, 60, 255};
    Shaft(red);
    for (int i = 1; i < 6; i++) {
        Vector2 p = ShaftAt(i / 6.0f);
        Rect(p.x - 1, p.y - 1, 2, 2, Dk(red, 0.35f));
    }
    for (float u : {0.68f, 0.84f, 0.98f}) {
        Vector2 p = ShaftAt(u);
        Tri({p.x - 2, p.y + 2}, {p.x + 2, p.y - 2}, {p.x + 6, p.y + 6}, bone);
    }
    Tri({12, 37}, {17, 35}, {6, 28}, bone);
    RingBow(bone, 11, 7);
    Disc(18, 46, 7, {60, 10, 10, 255});
    Ellipse(18, 46, 5.4f, 4.2f, eye);
    Ellipse(18, 46, 1.4f, 4.0f, KEY_INK);
    Rect(15, 44, 2, 1, WHITE);
    Outline({36, 8, 8, 255});
}

// 11 Storm Compass: steel blue, a compass-rose bow with a red needle, a lightning bit.
static void PicKey11() {
    Color steel = {130, 160, 200, 255}, bolt = {255, 230, 90, 255};
    Shaft(steel);
    Vector2 p = ShaftAt(0.78f);
    Line(p.x, p.y, p.x + 6, p.y + 2, 2.6f, bolt);
    Line(p.x + 6, p.y + 2, p.x + 4, p.y + 6, 2.6f, bolt);
    Line(p.x + 4, p.y + 6, p.x + 10, p.y + 9, 2.6f, bolt);
    Bit(0.95f, 6, 3.6f, steel);
    RingBow(steel, 11.4f, 8);
    Disc(18, 46, 8, {30, 40, 64, 255});
    Star(18, 46, 4, 8, 2.4f, -PI_F / 2, {220, 230, 245, 255});
    Star(18, 46, 4, 5, 1.6f, -PI_F / 4, Dk(steel, 0.2f));
    Tri({16.5f, 46}, {19.5f, 46}, {18, 39}, {230, 60, 60, 255});
    Rect(17, 45, 2, 2, WHITE);
    Outline({16, 24, 40, 255});
}

// 12 Mourning Bell: dark iron, a bell-shaped bow with a violet ribbon, two bits.
static void PicKey12() {
    Color iron = {156, 146, 176, 255}, bell = {120, 110, 144, 255}, ribbon = {170, 110, 220, 255};
    Shaft(iron);
    Bit(0.7f, 7, 3.6f, iron);
    Bit(0.88f, 7, 3.6f, iron);
    HalfEllipse(17, 45, 9, 11, true, bell);
    Quad({8, 45}, {26, 45}, {29, 53}, {5, 53}, bell);
    Rect(4, 52, 26, 3, Lt(bell, 0.25f));
    Line(12, 38, 11, 48, 2.0f, Lt(bell, 0.35f));
    Disc(17, 56, 2.6f, Dk(bell, 0.3f));
    Tri({24, 36}, {30, 33}, {28, 40}, ribbon);
    Tri({24, 36}, {27, 43}, {22, 42}, Dk(ribbon, 0.2f));
    Ring(17, 33.5f, 3.2f, 1.6f, iron);
    Outline({22, 16, 32, 255});
}

// 13 Warden's Oath: steel, a heater-shield bow with a blue field and a gold cross, two bits.
static void PicKey13() {
    Color steel = {196, 204, 218, 255}, blue = {60, 100, 200, 255}, gold = {240, 200, 90, 255};
    Shaft(steel);
    Bit(0.7f, 7, 3.6f, steel);
    Bit(0.88f, 7, 3.6f, steel);
    Rect(7, 34, 22, 12, steel);
    Tri({7, 46}, {29, 46}, {18, 60}, steel);
    Rect(9, 36, 18, 10, blue);
    Tri({9, 46}, {27, 46}, {18, 57}, blue);
    Rect(16.5f, 37, 3, 17, gold);
    Rect(10, 42, 16, 3, gold);
    Rect(9, 36, 18, 1, Lt(blue, 0.4f));
    Outline({24, 28, 40, 255});
}

// 14 Magma Crown: a basalt shaft with lava cracks, a crown bow with a lava gem, glowing bits.
static void PicKey14() {
    Color basalt = {112, 92, 86, 255}, lava = {255, 120, 40, 255}, crown = {150, 104, 50, 255};
    Shaft(basalt);
    Line(26, 38, 31, 34, 1.2f, lava);
    Line(34, 30, 38, 25, 1.2f, lava);
    Line(42, 22, 47, 16, 1.2f, lava);
    Bit(0.7f, 7, 3.6f, basalt);
    Bit(0.88f, 7, 3.6f, lava);
    Rect(7, 44, 22, 10, crown);
    Tri({7, 45}, {13, 45}, {7, 33}, crown);
    Tri({13, 45}, {23, 45}, {18, 31}, crown);
    Tri({23, 45}, {29, 45}, {29, 33}, crown);
    Rect(7, 51, 22, 3, Dk(crown, 0.3f));
    Rect(7, 44, 22, 1, Lt(crown, 0.4f));
    Rect(6, 32, 2, 2, lava);
    Rect(17, 30, 2, 2, lava);
    Rect(28, 32, 2, 2, lava);
    RoundGem(18, 48, 3.8f, lava);
    Outline({26, 14, 10, 255});
    Glow(18, 48, 9, lava, 60);
}

// ---- Artifacts --------------------------------------------------------------------------------------
// Artifacts 5..17; the first five keep their built-in drawings. Each is drawn in
// its artifact colour (the colour of its built-in emblem) around the centre.

static Color ArtColour(int a) { return ARTIFACT_COLOUR[a]; }

// 5 Storm Core: a storm orb with lightning inside a steel cage.
static void PicArtifact05() {
    Color c = ArtColour(5), steel = {150, 160, 180, 255};
    Disc(32, 32, 17, Dk(c, 0.55f));
    Disc(32, 32, 14, Dk(c, 0.3f));
    Disc(30, 30, 9, c);
    Disc(28, 28, 4, Lt(c, 0.6f));
    Line(24, 20, 31, 30, 2.0f, WHITE);
    Line(31, 30, 27, 34, 2.0f, WHITE);
    Line(27, 34, 38, 44, 2.0f, {255, 250, 190, 255});
    Line(40, 22, 36, 30, 1.4f, Lt(c, 0.7f));
    EllipseRing(32, 32, 8, 19, 2.2f, steel);
    EllipseRing(32, 32, 19, 6, 2.2f, Dk(steel, 0.15f));
    Ring(32, 32, 19.5f, 17, steel);
    Rect(26, 9, 12, 5, Dk(steel, 0.2f));
    Rect(26, 50, 12, 5, Dk(steel, 0.2f));
    Rect(26, 9, 12, 1, Lt(steel, 0.5f));
    Outline({14, 28, 44, 255});
    Sparkle(10, 14, 3, Lt(c, 0.5f));
    Sparkle(54, 48, 3, Lt(c, 0.5f));
}

// 6 Blood Chalice: a gold goblet brimming with red, a drip and two gems.
static void PicArtifact06() {
    Color c = ArtColour(6), gold = {236, 190, 92, 255};
    HalfEllipse(32, 20, 17, 20, false, gold);
    Recolour(gold, Dk(gold, 0.25f), [](float x, float) { return x > 38; });
    Ellipse(32, 20, 17, 5, Dk(gold, 0.2f));
    Ellipse(32, 20, 14.5f, 3.6f, c);
    Ellipse(29, 19, 6, 1.6f, Lt(c, 0.35f));
    Rect(29, 39, 6, 10, gold);
    Rect(29, 39, 2, 10, Lt(gold, 0.35f));
    Ellipse(32, 42, 6, 2.4f, Dk(gold, 0.15f));
    Ellipse(32, 54, 14, 4.5f, Dk(gold, 0.2f));
    Ellipse(32, 52.5f, 14, 4.5f, gold);
    Rect(19, 19, 3, 10, Lt(gold, 0.45f));
    Line(44, 22, 45, 31, 2.4f, c);
    Disc(45, 32, 2, c);
    RoundGem(32, 30, 3.4f, {255, 90, 110, 255});
    RoundGem(24, 28, 2.4f, {110, 200, 255, 255});
    RoundGem(40, 28, 2.4f, {110, 200, 255, 255});
    Outline({44, 16, 24, 255});
}

// 7 Frost Lotus: icy petals in two rings around a glowing heart, on a frozen pad.
static void PicArtifact07() {
    Color c = ArtColour(7), pad = {70, 150, 180, 255};
    Ellipse(32, 48, 24, 7, pad);
    Ellipse(30, 47, 14, 3, Lt(pad, 0.3f));
    Tri({32, 48}, {56, 47}, {50, 53}, CLEAR);
    for (int i = 0; i < 5; i++) {
        float a = PI_F + (i + 0.5f) * PI_F / 5, ca = std::cos(a), sa = std::sin(a);
        Vector2 tip = {32 + 24 * ca, 40 + 22 * sa};
        Tri({32 - 5 * sa, 40 + 5 * ca}, {32 + 5 * sa, 40 - 5 * ca}, tip, Dk(c, 0.2f));
    }
    for (int i = 0; i < 4; i++) {
        float a = PI_F + (i + 0.5f) * PI_F / 4 + 0.0f, ca = std::cos(a), sa = std::sin(a);
        Vector2 tip = {32 + 19 * ca, 40 + 24 * sa};
        Tri({32 - 5 * sa, 40 + 5 * ca}, {32 + 5 * sa, 40 - 5 * ca}, tip, c);
        Line(32, 40, 32 + 14 * ca, 40 + 17 * sa, 1.2f, Lt(c, 0.6f));
    }
    Tri({26, 42}, {38, 42}, {32, 20}, Lt(c, 0.35f));
    Glow(32, 40, 9, WHITE, 120);
    Disc(32, 40, 4, {255, 255, 230, 255});
    Outline({24, 52, 76, 255});
    Sparkle(10, 18, 3, WHITE);
    Sparkle(54, 14, 3, WHITE);
}

// 8 Serpent Reliquary: a gold reliquary box with a green serpent coiled round it.
static void PicArtifact08() {
    Color c = ArtColour(8), gold = {226, 184, 96, 255};
    Rect(18, 20, 28, 30, Dk(gold, 0.35f));
    Rect(20, 22, 24, 26, gold);
    Rect(20, 22, 24, 2, Lt(gold, 0.45f));
    Tri({18, 20}, {46, 20}, {32, 9}, gold);
    Tri({32, 9}, {46, 20}, {38, 20}, Dk(gold, 0.2f));
    Rect(18, 48, 28, 5, Dk(gold, 0.2f));
    Gem(32, 34, 5, {120, 220, 255, 255});
    for (int i = 0; i < 3; i++) {
        float y = 26 + i * 10;
        Line(12, y + 4, 52, y - 2, 5.0f, c);
        Line(12, y + 3, 52, y - 3, 1.4f, Lt(c, 0.45f));
    }
    Line(12, 50, 6, 54, 4.0f, c);
    Ellipse(52, 20, 6, 4.6f, c);
    Rect(53, 18, 2, 2, {255, 70, 60, 255});
    Line(57, 21, 61, 23, 1.2f, {255, 80, 100, 255});
    for (int i = 0; i < 3; i++) Rect(20 + i * 10, 28 + i * 0.0f - i * 1.5f, 2, 1, Dk(c, 0.4f));
    Outline({14, 40, 22, 255});
}

// 9 Astral Orrery: a golden sun with two orbits and their planets on a brass stand.
static void PicArtifact09() {
    Color c = ArtColour(9), brass = {214, 170, 90, 255};
    Rect(30, 40, 4, 14, brass);
    Ellipse(32, 55, 12, 4, Dk(brass, 0.2f));
    Ellipse(32, 54, 12, 3.5f, brass);
    EllipseRing(32, 28, 28, 10, 2.0f, c);
    EllipseRing(32, 28, 18, 17, 2.0f, Dk(c, 0.2f));
    RoundGem(32, 28, 7, {255, 210, 90, 255});
    RoundGem(6, 30, 3.6f, {120, 200, 255, 255});
    RoundGem(52, 20, 3.0f, {255, 140, 160, 255});
    RoundGem(40, 12.5f, 3.2f, Lt(c, 0.3f));
    Outline({30, 20, 52, 255});
    Sparkle(12, 10, 3, Lt(c, 0.5f));
}

// 10 Bone Lantern: a lantern of bone ribs with a warm flame, a handle and a skull cap.
static void PicArtifact10() {
    Color c = ArtColour(10), flame = {255, 170, 60, 255};
    Ring(32, 9, 5, 2.6f, c);
    Rect(18, 14, 28, 6, c);
    Rect(18, 14, 28, 1, Lt(c, 0.5f));
    Rect(20, 20, 24, 26, {60, 40, 30, 255});
    Glow(32, 34, 12, flame, 160);
    Ellipse(32, 36, 5, 7, flame);
    Ellipse(32, 38, 2.6f, 4, {255, 240, 170, 255});
    for (int i = 0; i < 4; i++) Rect(19 + i * 8, 20, 3, 26, i == 0 ? Lt(c, 0.3f) : c);
    Rect(16, 46, 32, 7, c);
    Rect(16, 51, 32, 2, Dk(c, 0.3f));
    Disc(32, 14, 5.5f, c);
    Rect(29, 13, 2, 2, KEYHOLE_DARK);
    Rect(33, 13, 2, 2, KEYHOLE_DARK);
    Outline({48, 38, 24, 255});
}

// 11 Abyss Anchor: a deep-sea anchor with ring, stock, curved arms and flukes.
static void PicArtifact11() {
    Color c = ArtColour(11);
    Ring(32, 10, 5.5f, 3, c);
    Line(32, 15, 32, 50, 5.0f, c);
    Line(31, 16, 31, 48, 1.2f, Lt(c, 0.45f));
    Line(20, 20, 44, 20, 4.0f, Dk(c, 0.15f));
    Disc(19, 20, 2.6f, Dk(c, 0.15f));
    Disc(45, 20, 2.6f, Dk(c, 0.15f));
    Fill(8, 30, 56, 56, c, [](float x, float y) {
        float d = (x - 32) * (x - 32) + (y - 32) * (y - 32);
        return d <= 22 * 22 && d >= 17.5f * 17.5f && y > 38;
    });
    Tri({6, 36}, {15, 38}, {8, 46}, c);
    Tri({58, 36}, {49, 38}, {56, 46}, c);
    Tri({28, 50}, {36, 50}, {32, 58}, c);
    Outline({14, 30, 44, 255});
    for (int i = 0; i < 3; i++) Disc(44 + i * 4, 12 - i * 4, 1.2f + i * 0.3f, Al(Lt(c, 0.6f), 200));
}

// 12 Phoenix Quill: a fiery feather with a golden quill and an ink-dark nib.
static void PicArtifact12() {
    Color c = ArtColour(12), yellow = {255, 220, 90, 255}, red = {220, 60, 40, 255};
    for (int i = 0; i < 9; i++) {
        float u = i / 8.0f;
        Vector2 p = {14 + 34 * u, 50 - 38 * u};
        float w = 10 * std::sin(PI_F * (0.15f + 0.85f * u));
        Color col = u < 0.35f ? red : (u < 0.7f ? c : yellow);
        Tri(p, {p.x - w * 0.85f, p.y - w * 0.75f}, {p.x + 4, p.y - 5}, col);
        Tri(p, {p.x + w * 0.75f, p.y + w * 0.85f}, {p.x + 4, p.y - 5}, Dk(col, 0.2f));
    }
    Line(8, 57, 50, 10, 2.2f, {255, 236, 170, 255});
    Line(6, 59, 11, 54, 2.6f, {50, 30, 40, 255});
    Outline({60, 20, 12, 255});
    Sparkle(54, 30, 3, yellow);
    Disc(8, 61, 1.4f, {60, 40, 80, 255});
}

// 13 Echo Mask: a violet mask with gold trim, dark eyes and echo rings at both sides.
static void PicArtifact13() {
    Color c = ArtColour(13), gold = {240, 200, 110, 255};
    for (int i = 0; i < 2; i++) {
        float r = 24 + 5 * i;
        Fill(0, 0, 64, 64, Al(c, 150 - 50 * i), [=](float x, float y) {
            float d = std::sqrt((x - 32) * (x - 32) + (y - 30) * (y - 30));
            return d <= r && d >= r - 2 && std::fabs(y - 30) < 9;
        });
    }
    Ellipse(32, 30, 15, 19, c);
    Ellipse(32, 24, 13, 11, Lt(c, 0.15f));
    Recolour(c, Dk(c, 0.25f), [](float x, float y) { return x > 38 && y > 28; });
    Ellipse(26, 26, 4.4f, 2.8f, {30, 12, 44, 255});
    Ellipse(38, 26, 4.4f, 2.8f, {30, 12, 44, 255});
    Tri({23, 24}, {29, 24}, {26, 20}, gold);
    Tri({35, 24}, {41, 24}, {38, 20}, gold);
    Line(28, 40, 36, 40, 2.0f, Dk(c, 0.5f));
    Line(32, 30, 32, 36, 2.0f, Dk(c, 0.3f));
    Line(18, 14, 32, 11, 2.4f, gold);
    Line(32, 11, 46, 14, 2.4f, gold);
    RoundGem(32, 13, 3, {120, 230, 255, 255});
    Outline({36, 16, 56, 255});
}

// 14 Gilded Eye: an almond eye in a golden frame with rays.
static void PicArtifact14() {
    Color c = ArtColour(14), iris = {70, 150, 220, 255};
    Star(32, 32, 12, 29, 18, 0, Dk(c, 0.2f));
    Fill(4, 16, 60, 48, c, [](float x, float y) {
        float u = (x - 32) / 26, v = (y - 32) / 14;
        return std::fabs(v) <= 1 - u * u;
    });
    Fill(8, 20, 56, 44, {250, 246, 232, 255}, [](float x, float y) {
        float u = (x - 32) / 21, v = (y - 32) / 10.5f;
        return std::fabs(v) <= 1 - u * u;
    });
    Disc(32, 32, 8, iris);
    Disc(32, 32, 8, Al(Dk(iris, 0.3f), 90));
    Disc(30, 30, 4, Lt(iris, 0.3f));
    Disc(32, 32, 3.6f, KEYHOLE_DARK);
    Rect(28, 28, 2, 2, WHITE);
    Line(12, 22, 52, 22, 1.0f, Lt(c, 0.4f));
    Outline({60, 40, 12, 255});
}

// 15 Thorn Heart: a green crystal heart wound with dark thorny vines and a red core.
static void PicArtifact15() {
    Color c = ArtColour(15), vine = {60, 50, 40, 255}, thorn = {200, 190, 150, 255};
    Disc(22, 24, 12, c);
    Disc(42, 24, 12, c);
    Tri({10.5f, 28}, {53.5f, 28}, {32, 56}, c);
    Recolour(c, Dk(c, 0.25f), [](float x, float y) { return (x - 32) * 0.6f + (y - 28) > 10; });
    Disc(18, 20, 4, Lt(c, 0.45f));
    Rect(16, 18, 2, 2, WHITE);
    Glow(32, 34, 8, {255, 60, 80, 255}, 150);
    Gem(32, 34, 4, {240, 60, 80, 255});
    Line(8, 30, 56, 20, 2.6f, vine);
    Line(14, 44, 54, 34, 2.6f, vine);
    const float THORNS[6][3] = {{16, 28.4f, -1}, {28, 26, 1},  {44, 22.6f, -1},
                                {22, 42, 1},     {36, 39, -1}, {48, 35.4f, 1}};
    for (const auto& t : THORNS)
        Tri({t[0] - 1.6f, t[1]}, {t[0] + 1.6f, t[1]}, {t[0] + 1, t[1] + 5 * t[2]}, thorn);
    Outline({16, 40, 20, 255});
}

// 16 Eclipse Halo: a dark moon before a bright pink-violet corona with rays.
static void PicArtifact16() {
    Color c = ArtColour(16);
    Star(32, 32, 16, 30, 20, 0.1f, Al(c, 120));
    Glow(32, 32, 27, c, 150);
    Ring(32, 32, 22, 17, c);
    Ring(32, 32, 22, 20.5f, Lt(c, 0.5f));
    Disc(32, 32, 17, {24, 14, 34, 255});
    Fill(12, 12, 52, 52, Lt(c, 0.7f), [](float x, float y) {
        float d1 = (x - 32) * (x - 32) + (y - 32) * (y - 32), d2 = (x - 35) * (x - 35) + (y - 30) * (y - 30);
        return d1 <= 17 * 17 && d1 >= 15.5f * 15.5f && d2 >= 17 * 17;
    });
    Sparkle(54, 10, 3, WHITE);
}

// 17 Tide Pearl: a great pearl in an open scallop shell on a curling wave.
static void PicArtifact17() {
    Color c = ArtColour(17), shell = {230, 180, 170, 255}, pearl = {240, 244, 250, 255};
    Ellipse(32, 52, 28, 9, Dk(c, 0.2f));
    Fill(4, 43, 60, 61, c, [](float x, float y) {
        float u = (x - 32) / 28, v = (y - 52) / 9;
        return u * u + v * v <= 1 && y < 50 + 2.4f * std::sin(x * 0.45f);
    });
    for (int i = 0; i < 4; i++) Rect(10 + i * 13, 47 + (i % 2) * 2, 5, 1, Lt(c, 0.6f));
    HalfEllipse(32, 44, 22, 14, false, shell);
    for (int i = 0; i < 6; i++) {
        float a = (i + 0.5f) * PI_F / 6;
        Line(32, 44, 32 + 20 * std::cos(a), 44 + 12 * std::sin(a), 1.2f, Dk(shell, 0.25f));
    }
    HalfEllipse(32, 20, 20, 12, true, Dk(shell, 0.1f));
    for (int i = 0; i < 5; i++) {
        float a = PI_F + (i + 0.5f) * PI_F / 5;
        Line(32, 20, 32 + 18 * std::cos(a), 20 + 10 * std::sin(a), 1.2f, Dk(shell, 0.3f));
    }
    Disc(32, 36, 11, Dk(c, 0.1f));
    Disc(32, 36, 10, pearl);
    Disc(35, 39, 7, Mix(pearl, c, 0.35f));
    Disc(28, 32, 3.4f, WHITE);
    Outline({20, 48, 56, 255});
    Sparkle(50, 30, 3, WHITE);
}

// ---- Coin piles ----------------------------------------------------------------------------------------
// Eight piles around the built-in look: a brown shadow and gold coins outlined
// in pale gold.

static constexpr Color SILVER = {200, 206, 218, 255};

// A mound of coins: a gold hill under scattered coins.
static void CoinMound(float cx, float baseY, float rx, float h, unsigned seed, int coins,
                      bool silver = false) {
    Ellipse(cx, baseY + 1, rx + 4, 6, COIN_PILE_SHADOW);
    HalfEllipse(cx, baseY, rx, h, true, Dk(COIN_PILE_GOLD, 0.25f));
    HalfEllipse(cx - rx * 0.2f, baseY - h * 0.15f, rx * 0.6f, h * 0.7f, true, Dk(COIN_PILE_GOLD, 0.1f));
    artSeed = seed;
    for (int i = 0; i < coins; i++) {
        float u = ArtRand() * 2 - 1, v = ArtRand();
        float x = cx + u * rx * 0.85f;
        float top = baseY - h * std::sqrt(std::fmax(0.0f, 1 - u * u * 0.85f * 0.85f));
        float y = top + v * (baseY - top) * 0.85f + 2;
        bool s = silver && ArtRand() < 0.4f;
        Coin(x, y, 4.6f, 2.6f, s ? SILVER : COIN_PILE_GOLD);
    }
}

// 0: a classic heap of gold with coins standing on top.
static void PicCoinPile00() {
    CoinMound(32, 50, 24, 22, 7, 22);
    UprightCoin(26, 30, 7);
    UprightCoin(38, 27, 6);
    Outline({60, 30, 8, 255});
    Sparkle(42, 20, 3, WHITE);
}

// 1: three stacks of coins.
static void PicCoinPile01() {
    Ellipse(32, 53, 27, 6, COIN_PILE_SHADOW);
    const float STACKS[3][3] = {{18, 52, 8}, {32, 54, 12}, {46, 52, 6}};
    for (const auto& s : STACKS) {
        for (int i = 0; i < (int)s[2]; i++) Coin(s[0], s[1] - i * 3.0f, 7, 3);
    }
    Coin(10, 56, 5, 2.4f);
    Outline({60, 30, 8, 255});
    Sparkle(30, 12, 3, WHITE);
}

// 2: coins spilling from an open sack tied with rope.
static void PicCoinPile02() {
    Color sack = {150, 98, 56, 255}, rope = {220, 190, 120, 255};
    Ellipse(32, 54, 27, 6, COIN_PILE_SHADOW);
    HalfEllipse(24, 42, 16, 13, false, sack);
    Quad({8, 43}, {40, 43}, {31, 25}, {17, 25}, sack);
    Recolour(sack, Dk(sack, 0.25f), [](float x, float y) { return (x - 24) + (y - 42) * 0.4f > 6; });
    Line(14, 44, 19, 30, 2.0f, Lt(sack, 0.2f));
    Tri({17, 25}, {24, 25}, {12, 15}, sack);
    Tri({24, 25}, {31, 25}, {36, 15}, Dk(sack, 0.15f));
    Tri({20, 25}, {28, 25}, {24, 14}, Lt(sack, 0.1f));
    Coin(24, 18, 4, 2, COIN_PILE_GOLD);
    Rect(16, 24, 16, 3, rope);
    Line(30, 26, 35, 32, 2.0f, rope);
    Line(30, 26, 36, 28, 2.0f, rope);
    CoinMound(44, 52, 14, 10, 11, 8);
    Coin(56, 57, 4.4f, 2.4f);
    Outline({54, 28, 10, 255});
}

// 3: a heap crowned with a red gem.
static void PicCoinPile03() {
    CoinMound(32, 50, 24, 20, 23, 20);
    Gem(32, 26, 8, {230, 50, 70, 255});
    UprightCoin(18, 38, 5);
    Outline({60, 30, 8, 255});
    Sparkle(46, 18, 3, WHITE);
}

// 4: a wooden bowl heaped with coins.
static void PicCoinPile04() {
    Color wood = {134, 84, 44, 255};
    Ellipse(32, 56, 24, 5, COIN_PILE_SHADOW);
    HalfEllipse(32, 36, 22, 18, false, wood);
    Recolour(wood, Dk(wood, 0.25f), [](float x, float) { return x > 40; });
    Rect(14, 40, 36, 2, Dk(wood, 0.3f));
    HalfEllipse(32, 37, 20, 14, true, Dk(COIN_PILE_GOLD, 0.2f));
    artSeed = 5;
    for (int i = 0; i < 14; i++) Coin(16 + ArtRand() * 32, 26 + ArtRand() * 10, 4.4f, 2.4f);
    Ellipse(32, 36, 22, 3, Lt(wood, 0.2f));
    HalfEllipse(32, 36, 22, 3, false, wood);
    Outline({50, 26, 10, 255});
}

// 5: a heap of gold and silver coins.
static void PicCoinPile05() {
    CoinMound(32, 50, 25, 20, 41, 24, true);
    UprightCoin(34, 28, 6.5f, SILVER);
    Outline({50, 34, 20, 255});
    Sparkle(18, 22, 3, WHITE);
}

// 6: a heap with a golden goblet.
static void PicCoinPile06() {
    Color gold = {236, 196, 96, 255};
    CoinMound(28, 52, 22, 16, 53, 16);
    HalfEllipse(46, 22, 9, 11, false, gold);
    Ellipse(46, 22, 9, 2.6f, Dk(gold, 0.3f));
    Rect(44, 32, 4, 10, gold);
    Ellipse(46, 44, 8, 3, Dk(gold, 0.15f));
    Rect(39, 22, 2, 6, Lt(gold, 0.5f));
    RoundGem(46, 27, 2.6f, {90, 170, 255, 255});
    Outline({60, 30, 8, 255});
    Sparkle(24, 24, 3, WHITE);
}

// 7: a leather pouch with coins scattered around it.
static void PicCoinPile07() {
    Color leather = {120, 70, 44, 255};
    Ellipse(32, 54, 27, 6, COIN_PILE_SHADOW);
    Ellipse(34, 40, 14, 13, leather);
    Recolour(leather, Dk(leather, 0.25f), [](float x, float y) { return (x - 34) + (y - 40) > 6; });
    Tri({26, 30}, {42, 30}, {34, 22}, leather);
    Tri({28, 22}, {34, 26}, {26, 18}, Lt(leather, 0.15f));
    Tri({40, 22}, {34, 26}, {42, 18}, Lt(leather, 0.15f));
    Line(26, 29, 42, 29, 2.4f, {210, 170, 100, 255});
    Coin(12, 50, 5, 2.6f);
    Coin(20, 56, 5, 2.6f);
    Coin(50, 55, 5, 2.6f);
    UprightCoin(14, 40, 6);
    Coin(33, 57, 5, 2.6f);
    Outline({50, 26, 10, 255});
}

// ---- Skins -------------------------------------------------------------------------------------------
//
// Skin pictures are drawn upright (the game does not mirror them). The three
// figures of the Glass Echo family fill the whole 64 x 64 square; the Poptart
// Cat is drawn on a 48 x 27 grid and enlarged into the part of its picture the
// game cuts out (POPTART_*).

static constexpr int POPTART_GRID_W = 48, POPTART_GRID_H = 27;
static constexpr int POPTART_SCALE = 10;
static constexpr int POPTART_PIC_W = 864, POPTART_PIC_H = 496;
static constexpr int POPTART_X = 192, POPTART_Y = 113;  // where the game's source rectangle starts

// The Poptart Cat on the 48 x 27 grid: a frosted pastry body with sprinkles,
// a grey cat head facing right, four paws and a tail.
static void PicSkinPoptartCat() {
    Color crust = {244, 196, 142, 255}, frosting = {255, 152, 204, 255}, fur = {156, 156, 168, 255};
    Color sprinkle = {226, 40, 122, 255}, dark = {24, 18, 30, 255};
    Rect(3, 11, 6, 3, fur);  // tail
    Rect(1, 10, 3, 3, fur);
    Rect(10, 20, 3, 4, fur);  // paws
    Rect(15, 21, 3, 3, fur);
    Rect(25, 21, 3, 3, fur);
    Rect(30, 20, 3, 4, fur);
    Rect(8, 3, 26, 19, crust);
    Recolour(crust, CLEAR, [](float x, float y) {
        return (x < 9 || x > 33) && (y < 4 || y > 21);
    });
    Rect(10, 5, 22, 15, frosting);
    Recolour(frosting, crust, [](float x, float y) { return (x < 11 || x > 31) && (y < 6 || y > 19); });
    const int SPRINKLES[10][2] = {{13, 7}, {18, 6}, {24, 8}, {29, 7}, {12, 12}, {21, 11}, {27, 13},
                                  {15, 16}, {22, 17}, {29, 17}};
    for (const auto& d : SPRINKLES) Rect((float)d[0], (float)d[1], 1, 1, sprinkle);
    Rect(29, 10, 13, 11, fur);  // head
    Tri({28.5f, 12}, {34, 12}, {29.5f, 5.5f}, fur);
    Tri({36, 12}, {41.5f, 12}, {40.5f, 5.5f}, fur);
    Rect(32, 13, 2, 2, dark);
    Rect(38, 13, 2, 2, dark);
    Rect(32, 13, 1, 1, WHITE);
    Rect(38, 13, 1, 1, WHITE);
    Rect(35, 15, 1, 1, dark);
    Rect(33, 17, 6, 1, dark);
    Rect(33, 16, 1, 1, dark);
    Rect(38, 16, 1, 1, dark);
    Rect(30, 16, 2, 2, {255, 160, 180, 255});
    Rect(40, 16, 1, 2, {255, 160, 180, 255});
    Outline(dark, 1);
}

// Glass Echo: a glass face split down the middle into itself and a darker reflection.
static void PicSkinGlassEcho() {
    Color glass = {160, 226, 246, 255}, echo = {44, 96, 128, 255};
    Disc(32, 32, 25, glass);
    Recolour(glass, echo, [](float x, float) { return x > 32; });
    Fill(7, 7, 57, 57, Al(WHITE, 70), [](float x, float y) { return (x - 24) * (x - 24) + (y - 22) * (y - 22) < 90; });
    for (int i = 0; i < 5; i++) Line(14.0f + i * 4, 12.0f + i * 2, 10.0f + i * 3, 44.0f - i * 3, 1.0f, Al(WHITE, 50));
    Line(32, 8, 32, 56, 2.0f, {230, 250, 255, 255});
    Line(32, 20, 29, 26, 1.2f, {230, 250, 255, 200});
    Line(32, 36, 35, 42, 1.2f, {230, 250, 255, 200});
    Disc(23, 29, 3.4f, {20, 40, 60, 255});
    Disc(41, 29, 3.4f, {190, 240, 255, 255});
    Rect(22, 27, 2, 2, WHITE);
    Rect(41, 30, 2, 2, {20, 40, 60, 255});
    Line(20, 40, 30, 42, 1.6f, {30, 60, 90, 255});
    Line(34, 42, 44, 40, 1.6f, {170, 230, 250, 255});
    Sparkle(46, 15, 4, {255, 255, 255, 255});
    Outline({18, 36, 56, 255}, 1);
}

// Cinder Sovereign: a charcoal body veined with embers under a crown of flame.
static void PicSkinCinderSovereign() {
    Color coal = {62, 40, 38, 255};
    for (int i = 0; i < 5; i++) {
        float x = 16.0f + i * 8.0f, h = i % 2 ? 14.0f : 20.0f;
        Tri({x - 6, 22}, {x + 6, 22}, {x, 22 - h}, {255, 120, 30, 255});
        Tri({x - 3, 22}, {x + 3, 22}, {x, 22 - h * 0.6f}, {255, 220, 90, 255});
    }
    Disc(32, 38, 22, coal);
    Recolour(coal, Lt(coal, 0.12f), [](float x, float y) { return (x - 26) * (x - 26) + (y - 30) * (y - 30) < 110; });
    Color ember = {255, 110, 30, 255};
    Line(14, 44, 24, 38, 1.8f, ember);
    Line(24, 38, 28, 48, 1.8f, ember);
    Line(28, 48, 38, 44, 1.8f, ember);
    Line(38, 44, 48, 50, 1.8f, ember);
    Line(40, 26, 44, 34, 1.6f, ember);
    Rect(20, 20, 24, 4, {200, 150, 40, 255});
    Rect(20, 20, 24, 1, {255, 220, 120, 255});
    Ellipse(25, 34, 3.6f, 2.4f, {255, 200, 80, 255});
    Ellipse(39, 34, 3.6f, 2.4f, {255, 200, 80, 255});
    Rect(24, 33, 2, 2, {255, 250, 210, 255});
    Rect(38, 33, 2, 2, {255, 250, 210, 255});
    Glow(32, 50, 6, {255, 140, 40, 255}, 120);
    Outline({22, 12, 10, 255}, 1);
}

// Gilded Oracle: a golden orb under a filigree crown, eyes closed, a third eye open.
static void PicSkinGildedOracle() {
    Color gold = {240, 200, 90, 255}, deep = {170, 118, 30, 255};
    Disc(32, 38, 21, gold);
    Recolour(gold, Dk(gold, 0.18f), [](float x, float y) { return (x - 32) + (y - 38) > 14; });
    Disc(26, 32, 7, Lt(gold, 0.35f));
    for (int i = 0; i < 5; i++) {
        float x = 14.0f + i * 9.0f, y = i == 2 ? 8.0f : (i % 2 ? 12.0f : 15.0f);
        Line(x, 22, x, y + 4, 1.6f, deep);
        Ring(x, y, 3.6f, 2.0f, gold);
        Disc(x, y, 1.4f, i == 2 ? Color{90, 200, 255, 255} : Color{230, 70, 90, 255});
    }
    Rect(12, 20, 40, 5, gold);
    Rect(12, 20, 40, 1, Lt(gold, 0.6f));
    for (int i = 0; i < 6; i++) Ring(16.0f + i * 6.4f, 22.5f, 2.2f, 1.1f, deep);
    Line(22, 38, 28, 38, 1.6f, deep);
    Line(36, 38, 42, 38, 1.6f, deep);
    Gem(32, 31, 4, {90, 200, 255, 255});
    Line(27, 47, 37, 47, 1.4f, deep);
    Sparkle(49, 30, 3, {255, 250, 220, 255});
    Outline({70, 44, 10, 255}, 1);
}

// One skin picture: its file name, how to draw it, and whether it is the Poptart Cat.
struct SkinPicSpec {
    const char* name;
    void (*draw)();
    bool poptart;
};

static const SkinPicSpec SKIN_PICTURES[] = {
    {"nyan_cat.png", PicSkinPoptartCat, true},
    {"split_reflection.png", PicSkinGlassEcho, false},
    {"cinder_sovereign.png", PicSkinCinderSovereign, false},
    {"filigree_crown.png", PicSkinGildedOracle, false},
};
static constexpr int SKIN_PICTURE_COUNT = (int)(sizeof SKIN_PICTURES / sizeof SKIN_PICTURES[0]);

// The Poptart Cat's picture: the grid enlarged into its place on a clear canvas.
static Image PoptartCatPicture() {
    Image grid = ImageCopy(pic);
    ImageCrop(&grid, {0, 0, (float)POPTART_GRID_W, (float)POPTART_GRID_H});
    ImageResizeNN(&grid, POPTART_GRID_W * POPTART_SCALE, POPTART_GRID_H * POPTART_SCALE);
    Image out = GenImageColor(POPTART_PIC_W, POPTART_PIC_H, CLEAR);
    ImageDraw(&out, grid, {0, 0, (float)grid.width, (float)grid.height},
              {(float)POPTART_X, (float)POPTART_Y, (float)grid.width, (float)grid.height}, WHITE);
    UnloadImage(grid);
    return out;
}

// ---- Program ------------------------------------------------------------------------------------------

// One picture: its file name and how to draw it.
struct PicSpec {
    const char* name;
    void (*draw)();
};

static const PicSpec PICTURES[] = {
    {"locked_00.png", PicLocked00},
    {"locked_01.png", PicLocked01},
    {"locked_02.png", PicLocked02},
    {"locked_03.png", PicLocked03},
    {"locked_04.png", PicLocked04},
    {"locked_05.png", PicLocked05},
    {"locked_06.png", PicLocked06},
    {"locked_07.png", PicLocked07},
    {"locked_08.png", PicLocked08},
    {"locked_09.png", PicLocked09},
    {"locked_10.png", PicLocked10},
    {"locked_11.png", PicLocked11},
    {"locked_12.png", PicLocked12},
    {"locked_13.png", PicLocked13},
    {"locked_14.png", PicLocked14},
    {"locked_15.png", PicLocked15},
    {"key_00.png", PicKey00},
    {"key_01.png", PicKey01},
    {"key_02.png", PicKey02},
    {"key_03.png", PicKey03},
    {"key_04.png", PicKey04},
    {"key_05.png", PicKey05},
    {"key_06.png", PicKey06},
    {"key_07.png", PicKey07},
    {"key_08.png", PicKey08},
    {"key_09.png", PicKey09},
    {"key_10.png", PicKey10},
    {"key_11.png", PicKey11},
    {"key_12.png", PicKey12},
    {"key_13.png", PicKey13},
    {"key_14.png", PicKey14},
    {"artifact_05.png", PicArtifact05},
    {"artifact_06.png", PicArtifact06},
    {"artifact_07.png", PicArtifact07},
    {"artifact_08.png", PicArtifact08},
    {"artifact_09.png", PicArtifact09},
    {"artifact_10.png", PicArtifact10},
    {"artifact_11.png", PicArtifact11},
    {"artifact_12.png", PicArtifact12},
    {"artifact_13.png", PicArtifact13},
    {"artifact_14.png", PicArtifact14},
    {"artifact_15.png", PicArtifact15},
    {"artifact_16.png", PicArtifact16},
    {"artifact_17.png", PicArtifact17},
    {"coin_pile_00.png", PicCoinPile00},
    {"coin_pile_01.png", PicCoinPile01},
    {"coin_pile_02.png", PicCoinPile02},
    {"coin_pile_03.png", PicCoinPile03},
    {"coin_pile_04.png", PicCoinPile04},
    {"coin_pile_05.png", PicCoinPile05},
    {"coin_pile_06.png", PicCoinPile06},
    {"coin_pile_07.png", PicCoinPile07},
};
static constexpr int PICTURE_COUNT = (int)(sizeof PICTURES / sizeof PICTURES[0]);
static_assert(PICTURE_COUNT == 16 + 15 + 13 + 8);

// Places picture i, enlarged three times, on the contact sheet (in the order of the table).
static void AddToSheet(Image* sheet, int i) {
    const int cols = 8, cell = 3 * N + 12;
    Image big = ImageCopy(pic);
    ImageResizeNN(&big, 3 * N, 3 * N);
    float x = 6.0f + (i % cols) * cell, y = 6.0f + (i / cols) * (cell + 12);
    ImageDrawRectangle(sheet, (int)x, (int)y, 3 * N, 3 * N, {30, 28, 44, 255});
    ImageDraw(sheet, big, {0, 0, 3.0f * N, 3.0f * N}, {x, y, 3.0f * N, 3.0f * N}, WHITE);
    UnloadImage(big);
}

// Writes the skin pictures into skinsDir (a hand-made one in keepDir wins); false on a write error.
static bool WriteSkinPictures(const char* skinsDir, const char* keepDir, Image* sheet, int* written, int* kept) {
    if (!DirectoryExists(skinsDir) && MakeDirectory(skinsDir) != 0) {
        std::fprintf(stderr, "design_art: cannot create %s\n", skinsDir);
        return false;
    }
    for (int i = 0; i < SKIN_PICTURE_COUNT; i++) {
        char path[1024];
        if (keepDir) {
            std::snprintf(path, sizeof path, "%s/%s", keepDir, SKIN_PICTURES[i].name);
            if (FileExists(path)) {
                (*kept)++;
                continue;
            }
        }
        pic = GenImageColor(N, N, CLEAR);
        artSeed = 101u + (unsigned)i;
        SKIN_PICTURES[i].draw();
        if (sheet) AddToSheet(sheet, PICTURE_COUNT + i);
        Image out = SKIN_PICTURES[i].poptart ? PoptartCatPicture() : ImageCopy(pic);
        UnloadImage(pic);
        std::snprintf(path, sizeof path, "%s/%s", skinsDir, SKIN_PICTURES[i].name);
        bool ok = ExportImage(out, path);
        UnloadImage(out);
        if (!ok) {
            std::fprintf(stderr, "design_art: cannot write %s\n", path);
            return false;
        }
        (*written)++;
    }
    return true;
}

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: design_art <out_folder> [keep=<folder>] [skins=<folder>] [keepskins=<folder>] "
                     "[sheet=<file.png>]\n");
        return 2;
    }
    SetTraceLogLevel(LOG_WARNING);
    const char* outDir = argv[1];
    const char* keepDir = nullptr;
    const char* skinsDir = nullptr;
    const char* keepSkinsDir = nullptr;
    const char* sheetPath = nullptr;
    for (int i = 2; i < argc; i++) {
        if (std::strncmp(argv[i], "keep=", 5) == 0)
            keepDir = argv[i] + 5;
        else if (std::strncmp(argv[i], "skins=", 6) == 0)
            skinsDir = argv[i] + 6;
        else if (std::strncmp(argv[i], "keepskins=", 10) == 0)
            keepSkinsDir = argv[i] + 10;
        else if (std::strncmp(argv[i], "sheet=", 6) == 0)
            sheetPath = argv[i] + 6;
    }
    if (!DirectoryExists(outDir) && MakeDirectory(outDir) != 0) {
        std::fprintf(stderr, "design_art: cannot create %s\n", outDir);
        return 1;
    }
    Image sheet = {};
    if (sheetPath) sheet = GenImageColor(8 * (3 * N + 12) + 6, 7 * (3 * N + 24) + 6, {18, 16, 26, 255});
    int written = 0, kept = 0;
    for (int i = 0; i < PICTURE_COUNT; i++) {
        char path[1024];
        if (keepDir) {
            std::snprintf(path, sizeof path, "%s/%s", keepDir, PICTURES[i].name);
            if (FileExists(path)) {
                kept++;
                continue;
            }
        }
        pic = GenImageColor(N, N, CLEAR);
        artSeed = 1u + (unsigned)i;
        PICTURES[i].draw();
        if (sheetPath) AddToSheet(&sheet, i);
        ImageFlipVertical(&pic);
        std::snprintf(path, sizeof path, "%s/%s", outDir, PICTURES[i].name);
        if (!ExportImage(pic, path)) {
            std::fprintf(stderr, "design_art: cannot write %s\n", path);
            UnloadImage(pic);
            return 1;
        }
        UnloadImage(pic);
        written++;
    }
    int skinsWritten = 0, skinsKept = 0;
    if (skinsDir && !WriteSkinPictures(skinsDir, keepSkinsDir, sheetPath ? &sheet : nullptr, &skinsWritten, &skinsKept))
        return 1;
    if (sheetPath) {
        ExportImage(sheet, sheetPath);
        UnloadImage(sheet);
    }
    std::printf("design_art: %d pictures written to %s, %d hand-made kept\n", written, outDir, kept);
    if (skinsDir)
        std::printf("design_art: %d skin pictures written to %s, %d hand-made kept\n", skinsWritten, skinsDir,
                    skinsKept);
    return 0;
}
