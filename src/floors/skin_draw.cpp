// Skin figures. Every figure is authored for a body radius of 12 around the
// origin and drawn through a small pen that scales it to the radius asked for,
// so the same drawing serves a 32-pixel tile and a shop card. Animated parts
// take the time t; with PHOTOSENSITIVE on, fast flicker is held still.
#include "floors/skin_draw.h"

#include <cmath>
#include <cstdio>

#include "core/asset_file.h"
#include "core/asset_path.h"
#include "core/colours.h"
#include "core/shapes.h"
#include "progress/skins.h"

const int SKIN_PICTURE_IDS[SKIN_PICTURE_COUNT] = {36, 49, 50, 51};
const char* const SKIN_PICTURE_PATHS[SKIN_PICTURE_COUNT] = {
    "assets/skins/nyan_cat.png",
    "assets/skins/split_reflection.png",
    "assets/skins/cinder_sovereign.png",
    "assets/skins/filigree_crown.png",
};
const Rectangle POPTART_CAT_SOURCE = {192.0f, 113.0f, 479.0f, 270.0f};

static constexpr float TAU = 6.2831853f;

static Texture2D skinPictures[SKIN_PICTURE_COUNT] = {};
static bool skinPictureChecked[SKIN_PICTURE_COUNT] = {};

// ---- Families (pure) ------------------------------------------------------------------------

// The look family of a skin (unknown ids are plain).
int SkinLookOf(int skin) {
    if (skin == 28) return SKIN_LOOK_SKULL;
    if (skin == 27 || skin == 29 || skin == 32) return SKIN_LOOK_EPIC;
    if ((skin >= 22 && skin <= 26) || skin == 30 || skin == 31 || skin == 35) return SKIN_LOOK_RARE;
    if (SkinPictureIndex(skin) >= 0) return SKIN_LOOK_PICTURE;
    if (skin == 33 || skin == 34 || (skin >= 37 && skin <= 48)) return SKIN_LOOK_FIGURE;
    return SKIN_LOOK_PLAIN;
}

// Body radius in play: 12, or 13.2 for the three large figures.
float SkinBodyRadius(int skin) { return (skin >= 39 && skin <= 41) ? 13.2f : 12.0f; }

// Side of the square a Glass Echo-family picture fills: 32 x r / 12 x 1.12.
float SkinPictureSide(float r) { return 32.0f * r / 12.0f * 1.12f; }

// The Poptart Cat's rectangle: 3.2r x 1.8r centred on the token, bobbing by 0.02r sin(1.8t).
Rectangle PoptartCatDest(float cx, float cy, float r, float t) {
    float w = 3.2f * r, h = 1.8f * r;
    float bob = 0.02f * r * std::sin(1.8f * t);
    return {cx - w / 2.0f, cy - h / 2.0f + bob, w, h};
}

// ---- Pen ----------------------------------------------------------------------------------------

// Design coordinates (body radius 12, origin at the centre) mapped onto the
// screen; `flip` mirrors x for figures that face left.
struct Pen {
    float cx, cy, s;
    bool flip = false;

    Vector2 P(float x, float y) const { return {cx + (flip ? -x : x) * s, cy + y * s}; }
    float L(float v) const { return v * s; }
    void Disc(float x, float y, float r, Color c) const { DrawCircleV(P(x, y), L(r), c); }
    void Ring(float x, float y, float r0, float r1, Color c, float a0 = 0.0f, float a1 = 360.0f) const {
        if (flip) {
            float b0 = 180.0f - a1, b1 = 180.0f - a0;
            a0 = b0;
            a1 = b1;
        }
        DrawRing(P(x, y), L(r0), L(r1), a0, a1, 40, c);
    }
    void Tri(float x1, float y1, float x2, float y2, float x3, float y3, Color c) const {
        DrawTriangleAnyWinding(P(x1, y1), P(x2, y2), P(x3, y3), c);
    }
    void Quad(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, Color c) const {
        Tri(x1, y1, x2, y2, x3, y3, c);
        Tri(x1, y1, x3, y3, x4, y4, c);
    }
    void Line(float x1, float y1, float x2, float y2, float w, Color c) const {
        DrawLineEx(P(x1, y1), P(x2, y2), std::fmax(1.0f, L(w)), c);
    }
    void Ellipse(float x, float y, float rx, float ry, Color c) const { DrawEllipseV(P(x, y), L(rx), L(ry), c); }
    void Rect(float x, float y, float w, float h, Color c) const {
        Vector2 a = P(x, y), b = P(x + w, y + h);
        DrawRectangleRec({std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)}, c);
    }
    void Spark(float x, float y, float r, Color c) const {
        Line(x - r, y, x + r, y, 0.9f, c);
        Line(x, y - r, x, y + r, 0.9f, c);
    }
};

// 0.5 + 0.5 sin(k t + phase), held at 0.5 when flashes are calmed.
static float Pulse(float k, float t, float phase = 0.0f) {
    return CalmFlashes() ? 0.5f : 0.5f + 0.5f * std::sin(k * t + phase);
}

// The time for motion that keeps going with PHOTOSENSITIVE on, only slower.
static float Slow(float t) { return CalmFlashes() ? t * 0.35f : t; }

// The colour mixed a fraction k of the way to another (alpha of the first).
static Color Mix(Color a, Color b, float k) {
    return {(unsigned char)(a.r + (b.r - a.r) * k), (unsigned char)(a.g + (b.g - a.g) * k),
            (unsigned char)(a.b + (b.b - a.b) * k), a.a};
}

static const Color INK = {10, 10, 22, 255};

// ---- Plain skins ----------------------------------------------------------------------------------

// The simple face: a lighter highlight and two dark eyes, both following the skin's alpha.
static void PlainFace(const Pen& p, Color skin) {
    bool solid = skin.a >= 100;
    Color hi = Lighten(skin, 55, 55, 55);
    hi.a = solid ? 120 : skin.a / 2;
    p.Disc(-2, -3, 8, hi);
    Color eye = {10, 10, 22, solid ? (unsigned char)255 : skin.a};
    p.Disc(-4, -2, 2, eye);
    p.Disc(4, -2, 2, eye);
}

// ---- Rare skins -----------------------------------------------------------------------------------

// The shared rare decoration: a breathing aura ring and six orbiting sparks.
static void RareAura(const Pen& p, Color c, float t) {
    float b = Pulse(2.5f, t);
    p.Disc(0, 0, 17.0f + 1.5f * b, ScaleAlpha(c, 0.16f));
    p.Ring(0, 0, 15.0f, 16.2f, ScaleAlpha(c, 0.55f + 0.3f * b));
    for (int i = 0; i < 6; i++) {
        float a = Slow(t) * 1.3f + i * TAU / 6.0f;
        p.Disc(16.5f * std::cos(a), 16.5f * std::sin(a), 1.3f, Lighten(c, 60, 60, 60));
    }
}

// The decoration behind a rare skin's disc, one per skin.
static void RareBackLayer(const Pen& p, int skin, Color c, float t) {
    float st = Slow(t);
    switch (skin) {
        case 22: {  // Pyro: a crown of flickering flames
            for (int i = 0; i < 7; i++) {
                float a = -PI / 2 + (i - 3) * 0.42f;
                float h = 6.0f + 3.5f * Pulse(9.0f + i, t, i * 1.7f);
                float bx = 11.0f * std::cos(a), by = 11.0f * std::sin(a);
                float tx = (11.0f + h) * std::cos(a), ty = (11.0f + h) * std::sin(a);
                float nx = -std::sin(a) * 3.2f, ny = std::cos(a) * 3.2f;
                p.Tri(bx - nx, by - ny, bx + nx, by + ny, tx, ty, {255, 110, 30, 230});
                p.Tri(bx - nx * 0.5f, by - ny * 0.5f, bx + nx * 0.5f, by + ny * 0.5f, (bx + tx) / 2 + (tx - bx) * 0.2f,
                      (by + ty) / 2 + (ty - by) * 0.2f, {255, 220, 90, 240});
            }
            p.Disc(0, 0, 15.0f, {255, 120, 40, 40});
            break;
        }
        case 23: {  // Phantom: a fading, wavering tail below the body
            for (int i = 4; i >= 1; i--) {
                float sway = 2.0f * std::sin(st * 3.0f + i);
                p.Disc(sway, 3.0f + i * 2.6f, 12.0f - i * 1.6f, ScaleAlpha(c, 0.16f + 0.05f * (4 - i)));
            }
            for (int i = 0; i < 3; i++) {
                float a = st * 1.6f + i * TAU / 3.0f;
                p.Disc(15.0f * std::cos(a), 15.0f * std::sin(a) * 0.6f - 2.0f, 2.0f, {220, 230, 255, 90});
            }
            break;
        }
        case 24: {  // Cyber: a circuit ring with square nodes and a scanning arc
            p.Ring(0, 0, 14.5f, 15.5f, {40, 230, 255, 200});
            for (int i = 0; i < 8; i++) {
                float a = i * TAU / 8.0f + st * 0.8f;
                Vector2 q = {15.0f * std::cos(a), 15.0f * std::sin(a)};
                p.Rect(q.x - 1.6f, q.y - 1.6f, 3.2f, 3.2f, i % 2 ? Color{40, 230, 255, 255} : Color{255, 60, 200, 255});
            }
            float sweep = std::fmod(st * 140.0f, 360.0f);
            p.Ring(0, 0, 16.5f, 18.0f, {40, 230, 255, 120}, sweep, sweep + 70.0f);
            break;
        }
        case 25: {  // Chroma: a turning rainbow ring
            for (int i = 0; i < 12; i++) {
                float a0 = i * 30.0f + st * 40.0f;
                p.Ring(0, 0, 14.0f, 17.0f, ColorFromHSV(i * 30.0f, 0.8f, 1.0f), a0, a0 + 31.0f);
            }
            break;
        }
        case 26: {  // Biohazard: three turning lobes in toxic green
            for (int i = 0; i < 3; i++) {
                float a = st * 0.9f + i * TAU / 3.0f;
                p.Disc(10.0f * std::cos(a), 10.0f * std::sin(a), 7.0f, {60, 140, 20, 255});
                p.Disc(11.5f * std::cos(a), 11.5f * std::sin(a), 4.0f, {20, 40, 10, 255});
            }
            p.Ring(0, 0, 15.5f, 17.0f, {170, 255, 60, (unsigned char)(120 + 80 * Pulse(3.0f, t))});
            break;
        }
        case 30: {  // Chronovore: a clock face with ticks and a sweeping hand
            p.Disc(0, 0, 17.0f, {40, 28, 80, 220});
            p.Ring(0, 0, 16.0f, 17.5f, {190, 170, 255, 255});
            for (int i = 0; i < 12; i++) {
                float a = i * TAU / 12.0f;
                float r0 = i % 3 == 0 ? 13.0f : 14.2f;
                p.Line(r0 * std::cos(a), r0 * std::sin(a), 15.6f * std::cos(a), 15.6f * std::sin(a), 1.0f,
                       {220, 210, 255, 255});
            }
            float h = st * 1.2f - PI / 2;
            p.Line(0, 0, 16.5f * std::cos(h), 16.5f * std::sin(h), 1.4f, {255, 220, 120, 255});
            break;
        }
        case 31: {  // Cartographer: a compass rose turning slowly
            float rot = st * 0.25f;
            for (int i = 0; i < 8; i++) {
                float a = rot + i * TAU / 8.0f;
                float len = i % 2 ? 14.5f : 19.0f;
                float w = i % 2 ? 2.2f : 3.0f;
                float nx = -std::sin(a) * w, ny = std::cos(a) * w;
                Color col = i == 6 ? Color{220, 60, 50, 255} : i % 2 ? Color{150, 120, 70, 255} : Color{235, 215, 160, 255};
                p.Tri(nx, ny, -nx, -ny, len * std::cos(a), len * std::sin(a), col);
            }
            p.Ring(0, 0, 13.5f, 14.5f, {120, 90, 50, 255});
            break;
        }
        case 35: {  // Ascendant: wings of light and a floating halo
            float lift = 1.2f * std::sin(st * 2.0f);
            for (int side = -1; side <= 1; side += 2) {
                for (int f = 0; f < 3; f++) {
                    float y = -4.0f + f * 4.0f + lift;
                    p.Tri(side * 8.0f, y - 3.0f, side * 8.0f, y + 3.0f, side * (20.0f - f * 3.0f), y - 5.0f + f,
                          {255, 240, 190, (unsigned char)(220 - 40 * f)});
                }
            }
            p.Ring(0, -15.0f + lift, 5.0f, 6.6f, {255, 225, 120, 255});
            p.Disc(0, 0, 16.0f, {255, 236, 165, 40});
            break;
        }
        default: RareAura(p, c, t); break;
    }
}

// The rare face: white eyes with dark pupils and a small smile.
static void RareFace(const Pen& p, Color c) {
    p.Disc(-2, -3, 8, WithAlpha(Lighten(c, 60, 60, 60), 110));
    p.Disc(-4.2f, -2, 2.9f, {250, 250, 255, 255});
    p.Disc(4.2f, -2, 2.9f, {250, 250, 255, 255});
    p.Disc(-3.6f, -1.6f, 1.6f, INK);
    p.Disc(4.8f, -1.6f, 1.6f, INK);
    p.Ring(0.6f, 2.0f, 3.4f, 4.3f, INK, 25.0f, 155.0f);
}

// ---- Epic skins -----------------------------------------------------------------------------------

// The decoration behind an epic skin's disc.
static void EpicBackLayer(const Pen& p, int skin, Color c, float t) {
    float st = Slow(t);
    if (skin == 27) {  // Alien: a green glow and two antennae with glowing tips
        p.Disc(0, 0, 18.0f + 1.5f * Pulse(3.0f, t), {110, 255, 120, 40});
        for (int side = -1; side <= 1; side += 2) {
            float sway = 1.5f * std::sin(st * 3.0f + side);
            p.Line(side * 4.0f, -9.0f, side * 8.0f + sway, -19.0f, 1.4f, Shade(c, 0.7f));
            p.Disc(side * 8.0f + sway, -19.5f, 2.8f, {190, 255, 120, 255});
            p.Disc(side * 8.0f + sway, -19.5f, 4.5f, {190, 255, 120, (unsigned char)(60 + 60 * Pulse(5.0f, t, side))});
        }
    } else if (skin == 29) {  // Angel: feathered wings and a golden halo
        float flap = 2.0f * std::sin(st * 2.4f);
        for (int side = -1; side <= 1; side += 2) {
            for (int f = 0; f < 4; f++) {
                float y = -6.0f + f * 3.5f;
                p.Ellipse(side * (14.0f + f * 0.5f), y - flap * (1.0f - f * 0.25f), 8.0f - f, 3.0f,
                          Mix({255, 255, 255, 235}, c, 0.25f));
            }
        }
        p.Ring(0, -15.5f - 0.6f * flap, 5.5f, 7.2f, {255, 215, 90, 255});
        p.Disc(0, 0, 17.0f, {255, 240, 190, 35});
    } else {  // Midas: golden rays behind and a crown on top
        for (int i = 0; i < 12; i++) {
            float a = st * 0.5f + i * TAU / 12.0f;
            float len = 17.0f + 3.0f * Pulse(4.0f, t, i);
            float nx = -std::sin(a) * 1.8f, ny = std::cos(a) * 1.8f;
            p.Tri(10.0f * std::cos(a) - nx, 10.0f * std::sin(a) - ny, 10.0f * std::cos(a) + nx, 10.0f * std::sin(a) + ny,
                  len * std::cos(a), len * std::sin(a), {255, 215, 80, 150});
        }
        p.Disc(0, 0, 16.0f, {255, 200, 60, 45});
    }
}

// The epic face, and the Midas crown that sits over the disc.
static void EpicFace(const Pen& p, int skin, Color c, float t) {
    if (skin == 27) {  // big black almond eyes with a shine
        p.Ellipse(-4.5f, -1.5f, 3.2f, 4.6f, INK);
        p.Ellipse(4.5f, -1.5f, 3.2f, 4.6f, INK);
        p.Disc(-5.5f, -3.5f, 1.1f, {210, 255, 220, 255});
        p.Disc(3.5f, -3.5f, 1.1f, {210, 255, 220, 255});
        p.Line(-1.5f, 5.5f, 1.5f, 5.5f, 1.0f, Shade(c, 0.5f));
        return;
    }
    p.Disc(-2, -3, 8, WithAlpha(Lighten(c, 60, 60, 60), 100));
    if (skin == 29) {  // closed, serene eyes and a soft blush
        p.Ring(-4.2f, -2.0f, 2.0f, 2.9f, INK, 200.0f, 340.0f);
        p.Ring(4.2f, -2.0f, 2.0f, 2.9f, INK, 200.0f, 340.0f);
        p.Disc(-6.5f, 2.5f, 1.8f, {255, 150, 170, 120});
        p.Disc(6.5f, 2.5f, 1.8f, {255, 150, 170, 120});
        p.Ring(0, 2.5f, 2.4f, 3.2f, INK, 30.0f, 150.0f);
        return;
    }
    // Midas: a jewelled crown, gleaming eyes and a smug smile.
    Color gold = {255, 205, 50, 255}, deep = {190, 120, 10, 255};
    p.Rect(-8.0f, -14.0f, 16.0f, 4.0f, gold);
    for (int i = 0; i < 3; i++) p.Tri(-8.0f + i * 8.0f - 2.5f, -13.5f, -8.0f + i * 8.0f + 2.5f, -13.5f, -8.0f + i * 8.0f, -19.0f, gold);
    p.Rect(-8.0f, -11.0f, 16.0f, 1.0f, deep);
    p.Disc(0, -12.0f, 1.4f, {220, 40, 60, 255});
    float g = Pulse(5.0f, t);
    p.Disc(-4.2f, -2.0f, 2.6f, {255, 250, 220, 255});
    p.Disc(4.2f, -2.0f, 2.6f, {255, 250, 220, 255});
    p.Disc(-4.0f, -1.8f, 1.4f, {130, 80, 0, 255});
    p.Disc(4.4f, -1.8f, 1.4f, {130, 80, 0, 255});
    p.Spark(7.5f, -6.0f, 1.5f + 1.5f * g, {255, 255, 230, (unsigned char)(120 + 120 * g)});
    p.Ring(0.8f, 2.5f, 3.0f, 3.9f, deep, 20.0f, 120.0f);
}

// ---- Skull ------------------------------------------------------------------------------------------

// A skull in place of the disc: cranium, cheek bones, jaw with teeth, dark sockets.
static void SkullHead(const Pen& p, Color bone, Color eyeGlow) {
    Color dark = {28, 20, 30, 255};
    p.Disc(0, -2.0f, 11.5f, bone);
    p.Rect(-6.5f, 4.0f, 13.0f, 7.0f, bone);
    p.Disc(-2, -5, 6, WithAlpha(Lighten(bone, 30, 30, 30), 120));
    p.Ellipse(-4.5f, -1.0f, 3.2f, 3.6f, dark);
    p.Ellipse(4.5f, -1.0f, 3.2f, 3.6f, dark);
    if (eyeGlow.a > 0) {
        p.Disc(-4.5f, -1.0f, 1.3f, eyeGlow);
        p.Disc(4.5f, -1.0f, 1.3f, eyeGlow);
    }
    p.Tri(-1.5f, 4.5f, 1.5f, 4.5f, 0, 1.8f, dark);
    for (int i = 0; i < 4; i++) p.Line(-4.5f + i * 3.0f, 7.0f, -4.5f + i * 3.0f, 10.5f, 0.8f, dark);
    p.Line(-6.5f, 7.0f, 6.5f, 7.0f, 0.8f, dark);
}

// ---- Dedicated figures -------------------------------------------------------------------------

// 33 Blade Legend: two crossed swords behind a steel helm with a glowing visor.
static void BladeLegend(const Pen& p, Color c, float t) {
    for (int side = -1; side <= 1; side += 2) {
        p.Line(side * -15.0f, 15.0f, side * 16.0f, -16.0f, 2.6f, {210, 220, 235, 255});
        p.Line(side * -15.0f, 15.0f, side * 16.0f, -16.0f, 0.9f, {255, 255, 255, 255});
        p.Line(side * -12.5f, 8.5f, side * -8.5f, 12.5f, 2.2f, {200, 160, 60, 255});
        p.Disc(side * -15.5f, 15.5f, 1.8f, {200, 160, 60, 255});
    }
    p.Disc(0, 0, 12, c);
    p.Disc(-2, -4, 7, WithAlpha(Lighten(c, 50, 50, 50), 140));
    p.Rect(-9.0f, -3.5f, 18.0f, 4.5f, {25, 30, 45, 255});
    float g = Pulse(4.0f, t);
    p.Rect(-7.0f, -2.2f, 5.0f, 1.8f, {120, 220, 255, (unsigned char)(180 + 70 * g)});
    p.Rect(2.0f, -2.2f, 5.0f, 1.8f, {120, 220, 255, (unsigned char)(180 + 70 * g)});
    p.Line(0, -12.0f, 0, -4.0f, 1.6f, Shade(c, 0.65f));
    float glint = std::fmod(Slow(t) * 0.7f, 1.0f);
    p.Spark(-15.0f + 31.0f * glint, 15.0f - 31.0f * glint, 2.0f, {255, 255, 255, 200});
}

// 34 Constellation: a night-blue body full of twinkling stars joined by faint lines.
static void Constellation(const Pen& p, Color c, float t) {
    p.Disc(0, 0, 15.0f, {80, 100, 220, 40});
    p.Disc(0, 0, 12, c);
    p.Ring(0, 0, 11.0f, 12.0f, {140, 160, 255, 200});
    static const float STARS[7][2] = {{-7, 4}, {-3, 7}, {2, 5}, {6, 8}, {8, 1}, {-8, -5}, {0, -9}};
    for (int i = 0; i < 4; i++) p.Line(STARS[i][0], STARS[i][1], STARS[i + 1][0], STARS[i + 1][1], 0.6f, {170, 190, 255, 140});
    for (int i = 0; i < 7; i++) {
        float tw = Pulse(3.0f + i * 0.7f, t, i * 2.1f);
        p.Spark(STARS[i][0], STARS[i][1], 0.8f + 1.2f * tw, {235, 240, 255, (unsigned char)(140 + 110 * tw)});
    }
    p.Spark(-4.0f, -2.5f, 2.2f, {255, 255, 255, 255});
    p.Spark(4.0f, -2.5f, 2.2f, {255, 255, 255, 255});
    p.Disc(-4.0f, -2.5f, 1.1f, {255, 245, 200, 255});
    p.Disc(4.0f, -2.5f, 1.1f, {255, 245, 200, 255});
}

// 38 Skullvoid: a swirling violet void around a black skull with burning eyes.
static void Skullvoid(const Pen& p, Color c, float t) {
    float st = Slow(t);
    for (int i = 0; i < 3; i++) {
        float a0 = st * 90.0f + i * 120.0f;
        p.Ring(0, 0, 13.5f + i * 1.8f, 15.0f + i * 1.8f, ScaleAlpha(c, 0.9f - 0.25f * i), a0, a0 + 200.0f);
    }
    p.Disc(0, 0, 17.0f, ScaleAlpha(c, 0.25f));
    float g = Pulse(4.5f, t);
    SkullHead(p, {78, 52, 104, 255}, {220, 120, 255, (unsigned char)(190 + 65 * g)});
    p.Ring(0, -2.0f, 11.2f, 12.2f, Lighten(c, 90, 60, 110));
}

// 39 Bloodguard: a crimson heater shield with a gold rim, a fang emblem and red eyes.
static void Bloodguard(const Pen& p, Color c, float t) {
    Color gold = {230, 180, 70, 255};
    p.Disc(0, 0, 15.0f, {200, 20, 40, (unsigned char)(40 + 30 * Pulse(2.4f, t))});
    p.Quad(-11.5f, -11.0f, 11.5f, -11.0f, 11.5f, 2.0f, -11.5f, 2.0f, gold);
    p.Tri(-11.5f, 2.0f, 11.5f, 2.0f, 0, 13.5f, gold);
    p.Quad(-10.0f, -9.5f, 10.0f, -9.5f, 10.0f, 2.0f, -10.0f, 2.0f, c);
    p.Tri(-10.0f, 2.0f, 10.0f, 2.0f, 0, 11.5f, c);
    p.Quad(-10.0f, -9.5f, 0, -9.5f, 0, 11.5f, -10.0f, 2.0f, WithAlpha(Lighten(c, 40, 20, 20), 90));
    p.Tri(-3.0f, 3.0f, -1.0f, 3.0f, -2.0f, 8.0f, {250, 240, 225, 255});
    p.Tri(1.0f, 3.0f, 3.0f, 3.0f, 2.0f, 8.0f, {250, 240, 225, 255});
    float g = Pulse(3.0f, t);
    p.Ellipse(-4.2f, -3.5f, 2.4f, 1.4f, {255, 60, 60, (unsigned char)(200 + 55 * g)});
    p.Ellipse(4.2f, -3.5f, 2.4f, 1.4f, {255, 60, 60, (unsigned char)(200 + 55 * g)});
    p.Line(-7.0f, -7.0f, -2.0f, -5.5f, 1.0f, INK);
    p.Line(7.0f, -7.0f, 2.0f, -5.5f, 1.0f, INK);
}

// 40 Stormshield: a round shield with a steel rim, a lightning bolt and crackling arcs.
static void Stormshield(const Pen& p, Color c, float t) {
    float st = Slow(t);
    for (int i = 0; i < 4; i++) {
        float a = st * 2.0f + i * TAU / 4.0f;
        float f = Pulse(11.0f, t, i * 2.0f);
        Vector2 a0 = {13.0f * std::cos(a), 13.0f * std::sin(a)};
        Vector2 a1 = {17.0f * std::cos(a + 0.2f), 17.0f * std::sin(a + 0.2f)};
        Vector2 a2 = {15.0f * std::cos(a + 0.45f), 15.0f * std::sin(a + 0.45f)};
        p.Line(a0.x, a0.y, a1.x, a1.y, 1.0f, {170, 220, 255, (unsigned char)(90 + 160 * f)});
        p.Line(a1.x, a1.y, a2.x, a2.y, 1.0f, {170, 220, 255, (unsigned char)(90 + 160 * f)});
    }
    p.Disc(0, 0, 12.0f, {170, 180, 200, 255});
    p.Disc(0, 0, 10.3f, c);
    p.Ring(0, 0, 6.0f, 6.8f, WithAlpha(Lighten(c, 60, 60, 60), 160));
    for (int i = 0; i < 8; i++) {
        float a = i * TAU / 8.0f;
        p.Disc(11.1f * std::cos(a), 11.1f * std::sin(a), 0.8f, {90, 95, 110, 255});
    }
    Color bolt = {255, 235, 90, 255};
    p.Tri(1.5f, -8.5f, -4.0f, 1.0f, 0.5f, 0.5f, bolt);
    p.Tri(-0.5f, -0.5f, 4.0f, -1.0f, -1.5f, 8.5f, bolt);
    p.Disc(-3.5f, -4.0f, 1.0f, {255, 255, 255, 255});
    p.Disc(3.5f, -4.0f, 1.0f, {255, 255, 255, 255});
}

// 41 Sunblade: a blazing sun with turning rays pierced by an upright blade.
static void Sunblade(const Pen& p, Color c, float t) {
    float st = Slow(t);
    for (int i = 0; i < 10; i++) {
        float a = st * 0.6f + i * TAU / 10.0f;
        float len = 16.0f + 2.5f * Pulse(5.0f, t, i * 1.3f);
        float nx = -std::sin(a) * 2.2f, ny = std::cos(a) * 2.2f;
        p.Tri(11.0f * std::cos(a) + nx, 11.0f * std::sin(a) + ny, 11.0f * std::cos(a) - nx, 11.0f * std::sin(a) - ny,
              len * std::cos(a), len * std::sin(a), {255, 200, 60, 230});
    }
    p.Disc(0, 0, 12.0f, {255, 120, 20, 255});
    p.Disc(0, 0, 10.5f, c);
    p.Disc(-2.5f, -3.5f, 6.0f, {255, 245, 190, 150});
    p.Quad(-1.3f, -19.0f, 1.3f, -19.0f, 1.3f, 9.0f, -1.3f, 9.0f, {235, 240, 250, 255});
    p.Tri(-1.3f, -19.0f, 1.3f, -19.0f, 0, -22.0f, {235, 240, 250, 255});
    p.Line(0, -19.0f, 0, 9.0f, 0.6f, {160, 170, 190, 255});
    p.Rect(-5.0f, 9.0f, 10.0f, 2.0f, {150, 90, 30, 255});
    p.Rect(-1.0f, 11.0f, 2.0f, 4.5f, {110, 60, 20, 255});
    p.Disc(-5.0f, -2.0f, 1.5f, {120, 50, 0, 255});
    p.Disc(5.0f, -2.0f, 1.5f, {120, 50, 0, 255});
}

// 42 Black Hole: a tilted, turning accretion disk around a black core.
static void BlackHole(const Pen& p, Color c, float t) {
    float st = Slow(t);
    p.Disc(0, 0, 19.0f, ScaleAlpha(c, 0.5f));
    for (int i = 0; i < 5; i++) {
        float a0 = std::fmod(st * (120.0f - i * 15.0f) + i * 70.0f, 360.0f);
        Color arc = i % 2 ? Color{255, 150, 60, 210} : Color{190, 90, 255, 200};
        p.Ring(0, 0, 12.5f + i * 1.3f, 13.5f + i * 1.3f, arc, a0, a0 + 150.0f);
    }
    p.Disc(0, 0, 11.5f, {4, 2, 8, 255});
    p.Ring(0, 0, 10.8f, 11.8f, {255, 220, 160, (unsigned char)(170 + 70 * Pulse(3.0f, t))});
    for (int i = 0; i < 5; i++) {
        float a = -st * 2.2f + i * TAU / 5.0f;
        float rr = 8.0f - std::fmod(st * 3.0f + i * 1.7f, 7.0f);
        p.Disc(rr * std::cos(a), rr * std::sin(a), 0.7f, {200, 170, 255, 200});
    }
    p.Disc(-3.5f, -1.5f, 1.1f, {240, 240, 255, 255});
    p.Disc(3.5f, -1.5f, 1.1f, {240, 240, 255, 255});
}

// 37 Apex Rex: a little tyrant lizard that walks on the spot and faces its way.
static void ApexRex(const Pen& p, Color c, float t) {
    float st = Slow(t);
    float step = std::sin(st * 7.0f);
    Color dark = Shade(c, 0.65f), belly = Lighten(c, 70, 60, 30);
    p.Tri(-6.0f, -1.0f, -6.0f, 5.0f, -17.0f, 6.0f + step, dark);  // tail
    p.Rect(-4.0f + step, 6.0f, 3.2f, 6.0f, dark);                 // legs
    p.Rect(2.0f - step, 6.0f, 3.2f, 6.0f, dark);
    p.Rect(-5.0f + step, 11.0f, 5.0f, 1.6f, dark);
    p.Rect(1.0f - step, 11.0f, 5.0f, 1.6f, dark);
    p.Ellipse(0, 1.5f, 9.0f, 7.5f, c);                              // body
    p.Ellipse(1.5f, 3.5f, 5.0f, 4.0f, belly);
    p.Ellipse(6.0f, -7.5f, 8.0f, 5.5f, c);                          // head
    float jaw = 1.0f + 1.0f * Pulse(2.0f, t);
    p.Quad(4.0f, -4.0f, 14.0f, -5.0f + jaw, 13.0f, -2.5f + jaw, 4.0f, -2.5f, dark);
    for (int i = 0; i < 3; i++) p.Tri(8.0f + i * 2.0f, -5.0f, 9.0f + i * 2.0f, -5.0f, 8.5f + i * 2.0f, -3.8f, {250, 250, 240, 255});
    p.Disc(7.5f, -9.5f, 1.8f, {255, 240, 120, 255});
    p.Disc(8.0f, -9.5f, 0.9f, INK);
    p.Line(6.0f, 0.0f, 9.5f, 2.5f + step * 0.5f, 1.2f, dark);       // little arm
    for (int i = 0; i < 3; i++) p.Tri(-5.0f + i * 3.0f, -5.2f + i * 0.4f, -2.0f + i * 3.0f, -5.5f + i * 0.4f, -3.5f + i * 3.0f, -8.5f, dark);
}

// The Ember Fox family (43..48): a body with a faint sigil ring and its own head.
static void RelicFamily(const Pen& p, int skin, Color c, float t) {
    float st = Slow(t);
    p.Ring(0, 0, 13.2f, 14.0f, WithAlpha(Lighten(c, 50, 50, 50), (int)(90 + 70 * Pulse(2.0f, t, (float)skin))));
    switch (skin) {
        case 43: {  // Ember Fox: pointed ears, a pale muzzle and rising embers
            for (int i = 0; i < 4; i++) {
                float rise = std::fmod(st * 9.0f + i * 5.0f, 18.0f);
                p.Disc(-6.0f + i * 4.0f + std::sin(st * 3.0f + i) * 1.5f, -6.0f - rise, 0.9f,
                       {255, 170, 60, (unsigned char)(230 * (1.0f - rise / 18.0f))});
            }
            p.Tri(-10.0f, -4.0f, -3.0f, -9.0f, -9.5f, -16.0f, c);
            p.Tri(10.0f, -4.0f, 3.0f, -9.0f, 9.5f, -16.0f, c);
            p.Tri(-8.5f, -6.0f, -5.0f, -8.5f, -8.5f, -12.5f, {60, 25, 15, 255});
            p.Tri(8.5f, -6.0f, 5.0f, -8.5f, 8.5f, -12.5f, {60, 25, 15, 255});
            p.Disc(0, 0, 11, c);
            p.Tri(-8.0f, 1.0f, 8.0f, 1.0f, 0, 10.5f, {250, 240, 225, 255});
            p.Disc(0, 3.0f, 1.5f, INK);
            p.Ellipse(-4.5f, -2.5f, 2.2f, 1.5f, {40, 20, 10, 255});
            p.Ellipse(4.5f, -2.5f, 2.2f, 1.5f, {40, 20, 10, 255});
            p.Disc(-4.0f, -2.8f, 0.7f, {255, 200, 80, 255});
            p.Disc(5.0f, -2.8f, 0.7f, {255, 200, 80, 255});
            break;
        }
        case 44: {  // Veil Dancer: a sheer veil over the lower face and swirling ribbons
            for (int i = 0; i < 2; i++) {
                float a = st * 1.8f + i * PI;
                p.Ring(0, 0, 14.5f, 15.8f, {240, 170, 255, 170}, a * RAD2DEG, a * RAD2DEG + 110.0f);
            }
            p.Disc(0, 0, 11, c);
            p.Disc(-2, -3, 7, WithAlpha(Lighten(c, 60, 60, 60), 110));
            p.Ellipse(-4.0f, -3.0f, 2.4f, 1.2f, INK);
            p.Ellipse(4.0f, -3.0f, 2.4f, 1.2f, INK);
            p.Line(-6.0f, -4.2f, -2.0f, -4.6f, 0.7f, INK);
            p.Line(6.0f, -4.2f, 2.0f, -4.6f, 0.7f, INK);
            float sway = std::sin(st * 2.5f);
            p.Quad(-9.0f, 0.0f, 9.0f, 0.0f, 7.0f + sway, 10.0f, -7.0f + sway, 10.0f, {255, 220, 250, 120});
            for (int i = 0; i < 5; i++) p.Disc(-6.0f + i * 3.0f, 0.4f, 0.7f, {255, 215, 120, 255});
            break;
        }
        case 45: {  // Ossuary Knight: a bone helm with a dark visor, a crest and glowing eyes
            p.Tri(-2.0f, -10.0f, 2.0f, -10.0f, 0, -18.0f + std::sin(st * 2.0f), {180, 40, 50, 255});
            p.Disc(0, 0, 11.5f, c);
            p.Disc(-2, -4, 7, WithAlpha(Lighten(c, 30, 30, 30), 140));
            p.Rect(-10.0f, -4.0f, 20.0f, 5.0f, {36, 30, 34, 255});
            p.Line(0, -11.0f, 0, 10.0f, 1.2f, Shade(c, 0.7f));
            float g = Pulse(3.5f, t);
            p.Disc(-4.5f, -1.5f, 1.3f, {120, 255, 200, (unsigned char)(170 + 80 * g)});
            p.Disc(4.5f, -1.5f, 1.3f, {120, 255, 200, (unsigned char)(170 + 80 * g)});
            for (int i = 0; i < 3; i++) p.Line(-5.0f, 4.0f + i * 2.2f, 5.0f, 4.0f + i * 2.2f, 0.8f, Shade(c, 0.6f));
            break;
        }
        case 46: {  // Glass Seraph: a clear glass body with facets, a shine and small wings
            float flap = 1.5f * std::sin(st * 3.0f);
            for (int side = -1; side <= 1; side += 2) {
                p.Tri(side * 8.0f, -2.0f, side * 19.0f, -9.0f - flap, side * 15.0f, 2.0f, {220, 245, 255, 150});
                p.Tri(side * 8.0f, 2.0f, side * 17.0f, 6.0f + flap, side * 12.0f, 8.0f, {220, 245, 255, 110});
            }
            p.Disc(0, 0, 11.5f, WithAlpha(c, 170));
            p.Line(-8.0f, -8.0f, 3.0f, 10.0f, 0.7f, {255, 255, 255, 120});
            p.Line(8.0f, -8.0f, -5.0f, 9.0f, 0.7f, {255, 255, 255, 90});
            p.Line(-11.0f, 0.0f, 11.0f, -1.0f, 0.7f, {255, 255, 255, 80});
            float shine = std::fmod(st * 0.6f, 1.0f);
            p.Spark(-8.0f + 16.0f * shine, -6.0f + 6.0f * shine, 2.2f, {255, 255, 255, 220});
            p.Disc(-4.0f, -2.0f, 1.6f, {40, 80, 120, 255});
            p.Disc(4.0f, -2.0f, 1.6f, {40, 80, 120, 255});
            p.Ring(0, -14.0f, 3.5f, 4.5f, {255, 245, 200, 230});
            break;
        }
        case 47: {  // Gilt Jackal: tall dark ears, kohl-lined eyes and a striped collar
            p.Tri(-9.0f, -3.0f, -3.5f, -8.0f, -8.0f, -20.0f, {30, 26, 36, 255});
            p.Tri(9.0f, -3.0f, 3.5f, -8.0f, 8.0f, -20.0f, {30, 26, 36, 255});
            p.Tri(-7.5f, -5.0f, -5.0f, -7.5f, -7.5f, -16.0f, c);
            p.Tri(7.5f, -5.0f, 5.0f, -7.5f, 7.5f, -16.0f, c);
            p.Disc(0, 0, 11, {38, 32, 44, 255});
            p.Disc(-2, -3, 6, {70, 62, 80, 255});
            for (int i = 0; i < 5; i++) {
                Color band = i % 2 ? Color{40, 90, 170, 255} : c;
                p.Ring(0, 0, 11.0f + i * 0.9f, 11.9f + i * 0.9f, band, 30.0f, 150.0f);
            }
            p.Ellipse(-4.5f, -2.5f, 2.4f, 1.4f, c);
            p.Ellipse(4.5f, -2.5f, 2.4f, 1.4f, c);
            p.Disc(-4.5f, -2.5f, 0.9f, INK);
            p.Disc(4.5f, -2.5f, 0.9f, INK);
            p.Line(-7.5f, -2.5f, -9.5f, -1.0f, 0.8f, c);
            p.Line(7.5f, -2.5f, 9.5f, -1.0f, 0.8f, c);
            break;
        }
        default: {  // 48 Ember Marrow: cracked dark rock with lava veins, a glowing core and horns
            p.Tri(-7.0f, -8.0f, -3.0f, -10.0f, -12.0f, -17.0f, {235, 225, 200, 255});
            p.Tri(7.0f, -8.0f, 3.0f, -10.0f, 12.0f, -17.0f, {235, 225, 200, 255});
            p.Disc(0, 0, 11.5f, {58, 30, 28, 255});
            float g = Pulse(3.0f, t);
            Color vein = Mix(c, {255, 200, 80, 255}, g * 0.6f);
            p.Line(-9.0f, 4.0f, -3.0f, 1.0f, 1.0f, vein);
            p.Line(-3.0f, 1.0f, 0.0f, 6.0f, 1.0f, vein);
            p.Line(0.0f, 6.0f, 6.0f, 3.0f, 1.0f, vein);
            p.Line(6.0f, 3.0f, 9.0f, 6.0f, 1.0f, vein);
            p.Line(2.0f, -9.0f, 4.0f, -5.0f, 1.0f, vein);
            p.Disc(0, 4.0f, 2.5f + g, {255, 170, 60, 200});
            p.Ellipse(-4.5f, -3.0f, 2.2f, 1.3f, {255, 190, 70, 255});
            p.Ellipse(4.5f, -3.0f, 2.2f, 1.3f, {255, 190, 70, 255});
            break;
        }
    }
}

// ---- Pictures -------------------------------------------------------------------------------

// Index of a picture skin in SKIN_PICTURE_IDS, -1 for the others.
int SkinPictureIndex(int skin) {
    for (int i = 0; i < SKIN_PICTURE_COUNT; i++)
        if (SKIN_PICTURE_IDS[i] == skin) return i;
    return -1;
}

// Loads a picture skin's picture once, point filtered. The Glass Echo family
// retries a path missing from the working directory with the application
// directory in front.
bool LoadSkinPicture(int skin) {
    int i = SkinPictureIndex(skin);
    if (i < 0) return false;
    if (skinPictureChecked[i]) return skinPictures[i].id != 0;
    if (!IsWindowReady()) return false;  // no GPU to hold it yet; look again later
    skinPictureChecked[i] = true;
    const char* path = AssetFile(SKIN_PICTURE_PATHS[i]);
    char alt[1024];
    if (!AssetFileUsable(path) && skin != 36) {
        snprintf(alt, sizeof alt, "%s%s", GetApplicationDirectory(), path);
        path = alt;
    }
    if (!AssetFileUsable(path)) {
        TraceLog(LOG_WARNING, "SKINS: picture %s not found", SKIN_PICTURE_PATHS[i]);
        return false;
    }
    skinPictures[i] = LoadTexture(path);
    if (skinPictures[i].id == 0) return false;
    SetTextureFilter(skinPictures[i], TEXTURE_FILTER_POINT);
    return true;
}

// Unloads every skin picture and forgets that they were looked for.
void ResetSkinPictures() {
    for (int i = 0; i < SKIN_PICTURE_COUNT; i++) {
        if (skinPictures[i].id != 0 && IsWindowReady()) UnloadTexture(skinPictures[i]);
        skinPictures[i] = Texture2D{};
        skinPictureChecked[i] = false;
    }
}

// The rainbow trail behind the Poptart Cat: six stripes stepping up and down.
static void RainbowTrail(Rectangle cat, float r, float t, bool facingLeft) {
    static const Color BANDS[6] = {{255, 60, 60, 255},  {255, 160, 40, 255}, {255, 235, 60, 255},
                                   {80, 220, 80, 255},  {60, 160, 255, 255}, {140, 90, 230, 255}};
    float bandH = cat.height * 0.6f / 6.0f;
    float top = cat.y + cat.height * 0.22f;
    float seg = r * 0.5f;
    int segs = 5;
    float phase = CalmFlashes() ? 0.0f : std::floor(std::fmod(t * 6.0f, 2.0f));
    for (int k = 0; k < segs; k++) {
        float x = facingLeft ? cat.x + cat.width * 0.78f + k * seg : cat.x + cat.width * 0.22f - (k + 1) * seg;
        float wave = ((k + (int)phase) % 2) ? bandH * 0.35f : -bandH * 0.35f;
        unsigned char a = (unsigned char)(230 - 35 * k);
        for (int b = 0; b < 6; b++)
            DrawRectangleRec({x, top + b * bandH + wave, seg + 0.5f, bandH + 0.5f}, WithAlpha(BANDS[b], a));
    }
}

// 36 Poptart Cat: the picture's cat, mirrored while facing left; in play it is
// drawn larger over a rainbow trail. Without the picture nothing is drawn.
static void PoptartCat(float cx, float cy, float r, float t, bool facingLeft, bool inPlay) {
    if (!LoadSkinPicture(36)) return;
    if (inPlay) r *= 1.2f;
    Rectangle dest = PoptartCatDest(cx, cy, r, t);
    if (inPlay) RainbowTrail(dest, r, t, facingLeft);
    Rectangle src = POPTART_CAT_SOURCE;
    if (facingLeft) src.width = -src.width;
    DrawTexturePro(skinPictures[0], src, dest, {0, 0}, 0.0f, WHITE);
}

// 49, 50, 51: the whole picture in a square centred on the token; a plain disc without it.
static void PictureSkin(int skin, float cx, float cy, float r, Color colour) {
    if (!LoadSkinPicture(skin)) {
        DrawCircleV({cx, cy}, r, colour);
        return;
    }
    const Texture2D& tex = skinPictures[SkinPictureIndex(skin)];
    float side = SkinPictureSide(r);
    DrawTexturePro(tex, {0, 0, (float)tex.width, (float)tex.height}, {cx - side / 2, cy - side / 2, side, side}, {0, 0},
                   0.0f, WHITE);
}

// ---- Drawing ----------------------------------------------------------------------------------

// Draws skin `skin` centred on (cx, cy) at body radius r in `colour`.
void DrawSkinFigure(int skin, float cx, float cy, float r, Color colour, float t, bool facingLeft, bool inPlay) {
    Pen p{cx, cy, r / 12.0f};
    switch (SkinLookOf(skin)) {
        case SKIN_LOOK_RARE:
            RareBackLayer(p, skin, colour, t);
            p.Disc(0, 0, 12, colour);
            RareFace(p, colour);
            return;
        case SKIN_LOOK_EPIC:
            EpicBackLayer(p, skin, colour, t);
            p.Disc(0, 0, 12, colour);
            EpicFace(p, skin, colour, t);
            return;
        case SKIN_LOOK_SKULL:
            RareAura(p, colour, t);
            SkullHead(p, colour, {0, 0, 0, 0});
            return;
        case SKIN_LOOK_PICTURE:
            if (skin == 36)
                PoptartCat(cx, cy, r, t, facingLeft, inPlay);
            else
                PictureSkin(skin, cx, cy, r, colour);
            return;
        case SKIN_LOOK_FIGURE: break;
        default:
            p.Disc(0, 0, 12, colour);
            PlainFace(p, colour);
            return;
    }
    switch (skin) {
        case 33: BladeLegend(p, colour, t); break;
        case 34: Constellation(p, colour, t); break;
        case 37:
            p.flip = facingLeft;
            ApexRex(p, colour, t);
            break;
        case 38: Skullvoid(p, colour, t); break;
        case 39: Bloodguard(p, colour, t); break;
        case 40: Stormshield(p, colour, t); break;
        case 41: Sunblade(p, colour, t); break;
        case 42: BlackHole(p, colour, t); break;
        default: RelicFamily(p, skin, colour, t); break;
    }
}

// The shop preview: the skin's own colour, facing right, no trail.
void DrawSkinPreview(int skin, float cx, float cy, float r, float t) {
    DrawSkinFigure(skin, cx, cy, r, GetSkinColor(skin), t, false, false);
}
