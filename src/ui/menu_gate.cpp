// The dungeon gate of the home screen: a stone frame with an arched doorway,
// a torch-lit hall behind two iron-bound door leaves, and the opening
// animation that slides the leaves apart and rushes the view into the hall.
#include <raylib.h>

#include <cmath>

#include "core/colours.h"
#include "core/shapes.h"
#include "ui/menu.h"
#include "ui/menu_layers.h"

// ---- Small drawing helpers ----------------------------------------------------------


// A filled convex quadrilateral, corners in order around it.
static void Quad(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Color col) {
    DrawTriangleAnyWinding(a, b, c, col);
    DrawTriangleAnyWinding(a, c, d, col);
}

// The point k of the way from a to b.
static Vector2 Lerp2(Vector2 a, Vector2 b, float k) { return {a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k}; }

// A small stable hash of an integer for per-brick and per-mote variation.
static float Hash01(int n) {
    unsigned h = (unsigned)n * 2654435761u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return (float)(h & 0xFFFF) / 65535.0f;
}

static const Color STONE = {44, 38, 54, 255};
static const Color STONE_DARK = {24, 20, 30, 255};
static const Color STONE_LIGHT = {74, 64, 86, 255};
static const Color FIRE_CORE = {255, 240, 190, 255};
static const Color FIRE_MID = {255, 170, 60, 255};
static const Color FIRE_OUT = {230, 80, 30, 255};
static const Color HALL_LIGHT = {255, 196, 120, 255};

// A flickering torch flame with its glow, base at p, size s.
static void Flame(Vector2 p, float s, float t, int seed, float glow) {
    float f1 = sinf(t * 13.0f + seed * 1.7f), f2 = sinf(t * 21.0f + seed * 2.9f);
    float flick = 1.0f + 0.10f * f1 + 0.06f * f2;
    if (glow > 0.0f)
        DrawCircleGradient({p.x, p.y - s * 0.8f}, s * 5.5f * flick, ScaleAlpha(FIRE_MID, 0.16f * glow), {0, 0, 0, 0});
    float h = s * 1.9f * flick;
    float sway = s * 0.18f * f2;
    DrawTriangleAnyWinding({p.x - s * 0.55f, p.y}, {p.x + s * 0.55f, p.y}, {p.x + sway, p.y - h}, FIRE_OUT);
    DrawCircleV({p.x, p.y - s * 0.25f}, s * 0.55f, FIRE_OUT);
    DrawTriangleAnyWinding({p.x - s * 0.36f, p.y - s * 0.1f}, {p.x + s * 0.36f, p.y - s * 0.1f}, {p.x + sway * 1.3f, p.y - h * 0.78f},
        FIRE_MID);
    DrawCircleV({p.x, p.y - s * 0.3f}, s * 0.36f, FIRE_MID);
    DrawCircleV({p.x, p.y - s * 0.35f}, s * 0.18f, FIRE_CORE);
}

// A wall torch: an iron sconce with a flame on top.
static void Torch(Vector2 p, float s, float t, int seed, float glow) {
    Color iron = {58, 52, 64, 255};
    DrawTriangleAnyWinding({p.x - s * 0.55f, p.y}, {p.x + s * 0.55f, p.y}, {p.x, p.y + s * 1.1f}, iron);
    DrawRectangleRec({p.x - s * 0.62f, p.y - s * 0.16f, s * 1.24f, s * 0.26f}, Shade(iron, 1.5f));
    DrawRectangleRec({p.x - s * 0.12f, p.y + s * 0.9f, s * 0.24f, s * 0.9f}, iron);
    Flame({p.x, p.y - s * 0.12f}, s * 0.8f, t, seed, glow);
}

// ---- The hall behind the doors ----------------------------------------------------------

// Perspective of the hall: a point of the doorway plane seen at depth z (z = 1
// is the doorway itself) from a viewer that has moved `cam` units forward.
struct HallView {
    Vector2 vp;
    float cam;
};

// Screen position of a doorway point pushed back to depth z.
static Vector2 HallPoint(const HallView& v, Vector2 doorPoint, float z) {
    float ze = z - v.cam;
    if (ze < 0.25f) ze = 0.25f;
    return {v.vp.x + (doorPoint.x - v.vp.x) / ze, v.vp.y + (doorPoint.y - v.vp.y) / ze};
}

// The corridor: ceiling, walls and floor in depth slices lit from the far end,
// stone courses and floor flags converging on the vanishing point, torches on
// both walls and the bright chamber at the end. `rush` carries the view inside.
static void DrawHall(Rectangle d, float t, float rush, float s) {
    const float FAR_Z = 5.5f;
    HallView v = {{d.x + d.width * 0.5f, d.y + d.height * 0.50f}, rush * 3.9f};
    Vector2 tl = {d.x, d.y}, tr = {d.x + d.width, d.y}, bl = {d.x, d.y + d.height}, br = {d.x + d.width, d.y + d.height};

    DrawRectangleRec(d, {10, 7, 12, 255});
    const int SLICES = 12;
    for (int i = SLICES - 1; i >= 0; i--) {
        float z0 = 1.0f + (FAR_Z - 1.0f) * i / SLICES, z1 = 1.0f + (FAR_Z - 1.0f) * (i + 1) / SLICES;
        if (z1 - v.cam < 0.25f) continue;
        float light = 0.25f + 0.75f * (float)(i + 1) / SLICES;  // brighter towards the lit end
        light *= 1.0f + rush * 0.8f;
        Color wall = Rgba(30 + 38 * light, 22 + 24 * light, 30 + 16 * light, 255);
        Color floor = Rgba(26 + 44 * light, 20 + 28 * light, 24 + 14 * light, 255);
        Color ceil = Rgba(12 + 16 * light, 9 + 10 * light, 16 + 10 * light, 255);
        Vector2 a0 = HallPoint(v, tl, z0), b0 = HallPoint(v, tr, z0), c0 = HallPoint(v, br, z0), e0 = HallPoint(v, bl, z0);
        Vector2 a1 = HallPoint(v, tl, z1), b1 = HallPoint(v, tr, z1), c1 = HallPoint(v, br, z1), e1 = HallPoint(v, bl, z1);
        Quad(a0, b0, b1, a1, ceil);
        Quad(a0, a1, e1, e0, wall);
        Quad(b0, b1, c1, c0, Shade(wall, 0.85f));
        Quad(e0, e1, c1, c0, floor);
        // Slice joints: floor flags and wall courses.
        Color joint = Rgba(8, 6, 10, 150);
        DrawLineEx(e1, c1, 1.0f, joint);
        DrawLineEx(a1, e1, 1.0f, joint);
        DrawLineEx(b1, c1, 1.0f, joint);
    }
    // Long lines: floor flags and wall courses running to the far end.
    Color joint = {8, 6, 10, 130};
    for (int i = 1; i < 6; i++) {
        float k = i / 6.0f;
        Vector2 nb = Lerp2(bl, br, k);
        DrawLineEx(HallPoint(v, nb, 1.0f), HallPoint(v, nb, FAR_Z), 1.0f, joint);
        Vector2 nl = Lerp2(tl, bl, k), nr = Lerp2(tr, br, k);
        DrawLineEx(HallPoint(v, nl, 1.0f), HallPoint(v, nl, FAR_Z), 1.0f, joint);
        DrawLineEx(HallPoint(v, nr, 1.0f), HallPoint(v, nr, FAR_Z), 1.0f, joint);
    }
    // The lit chamber at the far end.
    Vector2 fa = HallPoint(v, tl, FAR_Z), fc = HallPoint(v, br, FAR_Z);
    Rectangle far = {fa.x, fa.y, fc.x - fa.x, fc.y - fa.y};
    DrawRectangleRec(far, Rgba(120 + 100 * rush, 78 + 90 * rush, 60 + 70 * rush, 255));
    DrawRectangleGradientV((int)far.x, (int)far.y, (int)far.width, (int)far.height, {255, 220, 160, 90}, {80, 40, 30, 0});
    Vector2 fcen = {far.x + far.width * 0.5f, far.y + far.height * 0.62f};
    DrawCircleGradient(fcen, far.width * (1.1f + rush), ScaleAlpha(HALL_LIGHT, 0.55f + 0.4f * rush), {0, 0, 0, 0});
    // A dark arch inside the chamber suggests it goes on.
    DrawRectangleRec({fcen.x - far.width * 0.16f, far.y + far.height * 0.42f, far.width * 0.32f, far.height * 0.58f},
                     {40, 24, 24, 200});
    DrawCircleV({fcen.x, far.y + far.height * 0.42f}, far.width * 0.16f, {40, 24, 24, 200});

    // Torches on both walls, nearest last so they overlap the far ones.
    const float TORCH_Z[3] = {4.6f, 3.1f, 1.7f};
    for (int i = 0; i < 3; i++) {
        float ze = TORCH_Z[i] - v.cam;
        if (ze < 0.35f) continue;
        for (int side = 0; side < 2; side++) {
            Vector2 wallPoint = side == 0 ? Lerp2(tl, bl, 0.40f) : Lerp2(tr, br, 0.40f);
            wallPoint.x += (side == 0 ? 1.0f : -1.0f) * d.width * 0.035f;
            Vector2 p = HallPoint(v, wallPoint, TORCH_Z[i]);
            float ts = d.width * 0.045f / ze;
            if (ts < 1.5f * s) ts = 1.5f * s;
            Torch(p, ts, t, i * 2 + side, 1.0f);
        }
    }
    // Light floods the doorway as the view rushes in.
    if (rush > 0.0f)
        DrawRectangleRec(d, ScaleAlpha(HALL_LIGHT, 0.55f * rush * rush));
}

// ---- Door leaves ------------------------------------------------------------------------

// A bone-white skull with dark sockets; the eyes glow when `glow` > 0.
static void Skull(Vector2 c, float r, float glow, float t) {
    Color bone = {214, 204, 184, 255}, shadow = {120, 108, 96, 255}, hole = {22, 14, 18, 255};
    DrawCircleV({c.x + r * 0.06f, c.y + r * 0.08f}, r, {0, 0, 0, 90});
    DrawRectangleRounded({c.x - r * 0.58f, c.y + r * 0.45f, r * 1.16f, r * 0.62f}, 0.4f, 6, shadow);
    DrawCircleV(c, r, bone);
    DrawRectangleRounded({c.x - r * 0.52f, c.y + r * 0.40f, r * 1.04f, r * 0.58f}, 0.4f, 6, bone);
    for (int i = -1; i <= 1; i++)
        DrawLineEx({c.x + i * r * 0.2f, c.y + r * 0.72f}, {c.x + i * r * 0.2f, c.y + r * 0.98f}, 1.0f + r * 0.05f, shadow);
    for (int side = -1; side <= 1; side += 2) {
        Vector2 e = {c.x + side * r * 0.40f, c.y + r * 0.06f};
        DrawCircleV(e, r * 0.29f, hole);
        if (glow > 0.0f) {
            float p = 0.75f + 0.25f * sinf(t * 7.0f);
            DrawCircleGradient(e, r * 0.5f, Rgba(255, 60, 40, 120 * glow * p), {0, 0, 0, 0});
            DrawCircleV(e, r * 0.10f, Rgba(255, 120, 90, 255 * glow));
        }
    }
    DrawTriangleAnyWinding({c.x, c.y + r * 0.30f}, {c.x - r * 0.12f, c.y + r * 0.52f}, {c.x + r * 0.12f, c.y + r * 0.52f}, hole);
}

// One leaf of the vault door: planks, iron bands with rivets, a skull emblem
// with a ring knocker, and a rim of hall light along its opening edge.
static void DrawDoorLeaf(Rectangle leaf, int side, float open, float glow, float t, float s) {
    Color wood = {62, 40, 36, 255};
    DrawRectangleRec(leaf, wood);
    int planks = 3;
    float pw = leaf.width / planks;
    for (int i = 0; i < planks; i++) {
        float v = 0.85f + 0.3f * Hash01(i * 7 + side * 31);
        Rectangle p = {leaf.x + i * pw, leaf.y, pw, leaf.height};
        DrawRectangleRec(p, Shade(wood, v));
        DrawRectangleGradientH((int)p.x, (int)p.y, (int)(pw * 0.5f), (int)p.height, {255, 255, 255, 8}, {0, 0, 0, 0});
        DrawLineEx({p.x, p.y}, {p.x, p.y + p.height}, 2.0f, {20, 12, 12, 255});
    }
    // Wood grain.
    for (int i = 0; i < planks * 3; i++) {
        float x = leaf.x + (i + 0.5f) * leaf.width / (planks * 3) + 2.0f * Hash01(i + side * 13);
        DrawLineEx({x, leaf.y + leaf.height * 0.05f}, {x, leaf.y + leaf.height * 0.95f}, 1.0f, {30, 18, 16, 70});
    }
    Color iron = {66, 62, 76, 255}, ironHi = {120, 114, 134, 255};
    float bandH = fmaxf(fminf(leaf.width * 0.11f, leaf.height * 0.055f), 4.0f);
    const float BANDS[2] = {0.12f, 0.82f};
    for (int b = 0; b < 2; b++) {
        float y = leaf.y + leaf.height * BANDS[b] - bandH * 0.5f;
        DrawRectangleRec({leaf.x, y, leaf.width, bandH}, iron);
        DrawRectangleRec({leaf.x, y, leaf.width, fmaxf(1.0f, bandH * 0.18f)}, ironHi);
        int rivets = 4;
        for (int i = 0; i < rivets; i++) {
            Vector2 rp = {leaf.x + leaf.width * (i + 0.5f) / rivets, y + bandH * 0.5f};
            DrawCircleV(rp, bandH * 0.24f, {36, 32, 42, 255});
            DrawCircleV({rp.x - bandH * 0.06f, rp.y - bandH * 0.06f}, bandH * 0.13f, ironHi);
        }
    }
    // The iron edge where the two leaves meet.
    float edgeX = side < 0 ? leaf.x + leaf.width - 4.0f * s : leaf.x;
    DrawRectangleRec({edgeX, leaf.y, fmaxf(3.0f, 4.0f * s), leaf.height}, iron);

    float r = fminf(leaf.width * 0.24f, leaf.height * 0.075f);
    Vector2 sc = {leaf.x + leaf.width * 0.5f, leaf.y + leaf.height * 0.40f};
    // Emblem plate behind the skull.
    DrawPoly(sc, 6, r * 1.65f, 30.0f, {38, 34, 46, 255});
    DrawPolyLinesEx(sc, 6, r * 1.65f, 30.0f, fmaxf(1.0f, r * 0.12f), ironHi);
    Skull(sc, r, glow, t);
    // Ring knocker hanging below the jaw.
    Vector2 ring = {sc.x, sc.y + r * 1.95f};
    float swing = open > 0.0f ? sinf(t * 9.0f) * open * r * 0.15f : 0.0f;
    DrawCircleV({sc.x, sc.y + r * 1.25f}, r * 0.16f, ironHi);
    DrawRing({ring.x + swing, ring.y}, r * 0.5f, r * 0.66f, 0, 360, 32, {150, 122, 70, 255});
    DrawRing({ring.x + swing, ring.y}, r * 0.5f, r * 0.56f, 180, 360, 16, {210, 180, 110, 255});
    // Hall light on the opening edge.
    if (open > 0.0f) {
        float rim = fmaxf(6.0f, leaf.width * 0.12f);
        float rx = side < 0 ? leaf.x + leaf.width - rim : leaf.x;
        DrawRectangleGradientH((int)rx, (int)leaf.y, (int)rim, (int)leaf.height,
                               side < 0 ? Color{0, 0, 0, 0} : ScaleAlpha(HALL_LIGHT, 0.5f * open),
                               side < 0 ? ScaleAlpha(HALL_LIGHT, 0.5f * open) : Color{0, 0, 0, 0});
    }
}

// ---- Stonework -----------------------------------------------------------------------------

// The stone frame: staggered courses of bricks over the whole gate rectangle.
static void DrawStoneFrame(Rectangle g, float course) {
    DrawRectangleRec(g, STONE_DARK);
    int rows = (int)(g.height / course) + 1;
    float brick = course * 2.1f;
    for (int row = 0; row < rows && row < 200; row++) {
        float y = g.y + row * course;
        float h = fminf(course, g.y + g.height - y);
        float off = (row % 2) ? brick * 0.5f : 0.0f;
        for (int i = -1; i < 200; i++) {
            float x = g.x + i * brick + off;
            if (x >= g.x + g.width) break;
            float x0 = fmaxf(x, g.x), x1 = fminf(x + brick, g.x + g.width);
            if (x1 <= x0) continue;
            float v = 0.82f + 0.36f * Hash01(row * 131 + i);
            Rectangle b = {x0 + 1, y + 1, x1 - x0 - 2, h - 2};
            if (b.width <= 0 || b.height <= 0) continue;
            DrawRectangleRec(b, Shade(STONE, v));
            DrawRectangleRec({b.x, b.y, b.width, fmaxf(1.0f, b.height * 0.14f)}, ScaleAlpha(Shade(STONE_LIGHT, v), 0.8f));
        }
    }
}

static const int ARCH_SEG = 24;
// Points of the doorway's arch: an ellipse arc from the left spring to the right.
static void ArchPoints(Vector2 centre, float rx, float ry, Vector2 out[ARCH_SEG + 1]) {
    for (int i = 0; i <= ARCH_SEG; i++) {
        float a = PI - PI * i / ARCH_SEG;
        out[i] = {centre.x + cosf(a) * rx, centre.y - sinf(a) * ry};
    }
}

// Stone over the doorway's upper corners outside the arch, and the ring of
// voussoirs around it with a keystone at the top.
static void DrawArch(Rectangle d, float archTop, float archH, float band, Color accent, float hot) {
    Vector2 centre = {d.x + d.width * 0.5f, archTop + archH};
    Vector2 in[ARCH_SEG + 1], out[ARCH_SEG + 1];
    ArchPoints(centre, d.width * 0.5f, archH, in);
    ArchPoints(centre, d.width * 0.5f + band, archH + band, out);
    // Spandrels: fill from each upper corner to the arch.
    Vector2 cl = {d.x, archTop}, cr = {d.x + d.width, archTop};
    for (int i = 0; i < ARCH_SEG; i++) {
        Vector2 corner = i < ARCH_SEG / 2 ? cl : cr;
        DrawTriangleAnyWinding(corner, in[i], in[i + 1], STONE);
    }
    DrawTriangleAnyWinding(cl, in[ARCH_SEG / 2], cr, STONE);
    // Voussoirs.
    for (int i = 0; i < ARCH_SEG; i++) {
        bool key = i == ARCH_SEG / 2 - 1 || i == ARCH_SEG / 2;
        float v = 0.9f + 0.25f * Hash01(i * 17 + 5);
        Color c = key ? STONE_LIGHT : Shade(STONE, v * 1.15f);
        Quad(in[i], in[i + 1], out[i + 1], out[i], c);
        if (i % 2 == 0) DrawLineEx(in[i], out[i], 1.5f, STONE_DARK);
    }
    for (int i = 0; i < ARCH_SEG; i++) {
        DrawLineEx(in[i], in[i + 1], 2.0f, STONE_DARK);
        if (hot > 0.0f) DrawLineEx(in[i], in[i + 1], 2.0f, ScaleAlpha(accent, 0.7f * hot));
    }
}

// ---- The gate -------------------------------------------------------------------------------

// Where the gate's parts sit in its home rectangle.
struct GateGeometry {
    Rectangle rect;  // the whole gate (shaken while the doors break open)
    Rectangle d;     // the doorway
    float s, inset, bottom, cx;
};

// The gate's parts for a home rectangle; false when the window leaves the
// doorway smaller than 40 by 80 pixels (nothing is drawn then).
static bool GateLayout(Rectangle rect, float t, GateGeometry* g) {
    UiScale ui = MakeUI();
    float s = ui.scale;
    float e = menuEnter;
    if (e >= 0.0f && e < 0.16f) {
        float f = 1.0f - e / 0.16f;
        rect.x += 1.8f * s * sinf(78.0f * t) * f;
        rect.y += 1.1f * s * cosf(54.0f * t) * f;
    }
    float inset = fmaxf(rect.width * 0.045f, 12.0f * s);
    float bottom = inset * 1.65f;
    Rectangle d = {rect.x + inset, rect.y + inset, rect.width - 2 * inset, rect.height - inset - bottom};
    *g = {rect, d, s, inset, bottom, d.x + d.width * 0.5f};
    return d.width >= 40.0f && d.height >= 80.0f;
}

// The column of the screen a part of the gate is drawn again in (scissored to
// it); the whole screen by default.
static Rectangle gateClip = {-1e9f, -1e9f, 2e9f, 2e9f};

// A scissor rectangle, cut down to gateClip while a part of the gate is drawn again.
static void GateScissor(int x, int y, int w, int h) {
    float x0 = fmaxf((float)x, gateClip.x), y0 = fmaxf((float)y, gateClip.y);
    float x1 = fminf((float)(x + w), gateClip.x + gateClip.width), y1 = fminf((float)(y + h), gateClip.y + gateClip.height);
    if (x1 < x0) x1 = x0;
    if (y1 < y0) y1 = y0;
    BeginScissorMode((int)x0, (int)y0, (int)(x1 - x0), (int)(y1 - y0));
}

// Heights of the lintel with its plaque, and of the arch under it.
static void GateLintel(const GateGeometry& g, float* plaqueH, float* lintel, float* archH) {
    *plaqueH = fmaxf(g.inset * 1.45f, 20.0f * g.s);
    *lintel = *plaqueH * 1.15f;
    *archH = fminf(g.d.width * 0.5f, (g.d.height - *lintel) * 0.34f);
}

// The gate's glow while hovered or opening: 1 hovered, 1 + 1 opening.
static float GateGlow(bool hovered) { return (hovered ? 1.0f : 0.0f) + (menuEnter >= 0.0f ? 1.0f : 0.0f); }

// The gate's back: the stone frame, and in the doorway the hall and the two
// leaves opening by their curves.
static void DrawGateUnder(const GateGeometry& g, float t, bool hovered) {
    Rectangle d = g.d;
    float kL = DoorOpenKSide(-1), kR = DoorOpenKSide(1);
    DrawStoneFrame(g.rect, fmaxf(g.inset * 0.75f, 7.0f));
    GateScissor((int)d.x, (int)d.y, (int)d.width, (int)d.height);
    DrawHall(d, t, DoorRushK(), g.s);
    float leafW = d.width * 0.5f;
    DrawDoorLeaf({d.x - kL * leafW, d.y, leafW, d.height}, -1, kL, GateGlow(hovered), t, g.s);
    DrawDoorLeaf({g.cx + kR * leafW, d.y, leafW, d.height}, 1, kR, GateGlow(hovered), t, g.s);
    EndScissorMode();
}

// The seam of light between the closed leaves, pulsing.
static void DrawGateSeam(const GateGeometry& g, float t, bool hovered) {
    Rectangle d = g.d;
    float kOpen = DoorOpenK(), cx = g.cx;
    if (kOpen >= 0.14f) return;
    int sx = (int)d.x, sy = (int)d.y, sw = (int)d.width, sh = (int)d.height;
    GateScissor(sx, sy, sw, sh);
    float pulse = 0.5f + 0.5f * sinf(t * 2.6f);
    float a = (1.0f - kOpen / 0.14f) * (0.35f + 0.35f * pulse) * (hovered ? 1.7f : 1.0f);
    if (a > 1.0f) a = 1.0f;
    float gw = fmaxf(10.0f, d.width * 0.06f) * (hovered ? 1.5f : 1.0f);
    DrawRectangleGradientH((int)(cx - gw), sy, (int)gw, sh, {0, 0, 0, 0}, ScaleAlpha(HALL_LIGHT, 0.55f * a));
    DrawRectangleGradientH((int)cx, sy, (int)gw, sh, ScaleAlpha(HALL_LIGHT, 0.55f * a), {0, 0, 0, 0});
    DrawRectangleRec({cx - 1.0f, d.y, 2.0f, d.height}, ScaleAlpha(FIRE_CORE, a));
    EndScissorMode();
}

// The gate's front: the lintel and the arch ring over the doorway's top
// corners, the threshold steps and the light on them, the dust thrown out as
// the doors break open and the "PLAY" plaque.
static void DrawGateOver(const GateGeometry& g, float t, bool hovered) {
    Rectangle rect = g.rect, d = g.d;
    float s = g.s, inset = g.inset, bottom = g.bottom, cx = g.cx;
    float e = menuEnter;
    bool animating = e >= 0.0f;
    float kOpen = DoorOpenK();
    Color accent = PlayAccent(t);
    float hot = hovered ? 1.0f : 0.0f;
    float plaqueH, lintel, archH;
    GateLintel(g, &plaqueH, &lintel, &archH);
    float archTop = d.y + lintel;
    if (gateClip.width < 1e9f) GateScissor((int)gateClip.x, (int)gateClip.y, (int)gateClip.width, (int)gateClip.height);
    // Stone over the doorway's top corners, the lintel and the arch ring.
    DrawRectangleRec({d.x, d.y, d.width, lintel}, STONE);
    DrawRectangleRec({d.x, d.y + lintel - 2.0f, d.width, 2.0f}, STONE_DARK);
    DrawArch(d, archTop, archH, fmaxf(inset * 0.7f, 6.0f), accent, hot);

    // Threshold steps below the doorway.
    float stepH = bottom / 3.0f;
    Rectangle step1 = {d.x - inset * 0.4f, d.y + d.height, d.width + inset * 0.8f, stepH};
    Rectangle step2 = {rect.x + inset * 0.3f, d.y + d.height + stepH, rect.width - inset * 0.6f, stepH * 1.1f};
    DrawRectangleRec(step1, STONE_LIGHT);
    DrawRectangleRec({step1.x, step1.y + step1.height - 2, step1.width, 2}, STONE_DARK);
    DrawRectangleRec(step2, Shade(STONE_LIGHT, 0.85f));
    DrawRectangleRec({step2.x, step2.y + step2.height - 2, step2.width, 2}, STONE_DARK);
    // Light spilling over the threshold.
    float spill = kOpen < 0.14f ? (1.0f - kOpen / 0.14f) * (hovered ? 0.6f : 0.3f) : 0.0f;
    spill += kOpen * 0.8f;
    if (spill > 0.0f)
        DrawEllipse((int)cx, (int)(step1.y + stepH * 0.5f), d.width * (0.12f + 0.4f * kOpen), stepH * 0.8f,
                    ScaleAlpha(HALL_LIGHT, 0.45f * fminf(spill, 1.0f)));

    // Dust thrown out of the seam as the doors break open.
    if (animating && e >= 0.12f && e <= 0.42f) {
        float p = (e - 0.12f) / 0.30f;
        for (int i = 0; i < 8; i++) {
            float side = (i % 2) ? 1.0f : -1.0f;
            Vector2 start = {cx, d.y + d.height * (0.30f + 0.085f * i)};
            float vx = side * (0.22f + 0.30f * Hash01(i * 3 + 1)) * d.width;
            float vy = -(0.04f + 0.10f * Hash01(i * 5 + 2)) * d.height;
            Vector2 pos = {start.x + vx * p, start.y + vy * p + 0.18f * d.height * p * p};
            float r = (1.6f + 2.2f * Hash01(i * 7 + 3)) * s * (1.0f + 1.2f * p);
            DrawCircleV(pos, r * 2.2f, Rgba(230, 210, 180, 50 * (1.0f - p)));
            DrawCircleV(pos, r, Rgba(240, 225, 200, 220 * (1.0f - p)));
        }
    }

    // The "PLAY" plaque on the lintel.
    int textSize = (int)(plaqueH * 0.62f);
    if (textSize < 10) textSize = 10;
    int tw = MeasureText("PLAY", textSize);
    float plaqueW = fmaxf(tw + plaqueH * 1.6f, plaqueH * 3.2f);
    Rectangle plaque = {cx - plaqueW * 0.5f, d.y + (lintel - plaqueH) * 0.5f, plaqueW, plaqueH};
    float glowK = hovered ? 1.0f : (animating ? 1.0f - kOpen * 0.5f : 0.0f);
    if (glowK > 0.0f)
        DrawCircleGradient({cx, plaque.y + plaqueH * 0.5f}, plaqueW * 0.85f, ScaleAlpha(accent, 0.28f * glowK), {0, 0, 0, 0});
    DrawRectangleRounded({plaque.x + 2, plaque.y + 3, plaque.width, plaque.height}, 0.3f, 6, {0, 0, 0, 150});
    DrawRectangleRounded(plaque, 0.3f, 6, {52, 38, 26, 255});
    DrawRectangleRoundedLinesEx(plaque, 0.3f, 6, fmaxf(1.5f, 2.0f * s), hovered ? accent : Color{176, 136, 74, 255});
    DrawRectangleRoundedLinesEx({plaque.x + 3, plaque.y + 3, plaque.width - 6, plaque.height - 6}, 0.3f, 6, 1.0f,
                                {110, 82, 44, 255});
    for (int side = -1; side <= 1; side += 2)
        DrawCircleV({cx + side * (plaqueW * 0.5f - plaqueH * 0.35f), plaque.y + plaqueH * 0.5f}, plaqueH * 0.09f,
                    {200, 160, 90, 255});
    Color ink = hovered || animating ? ColorLerp(accent, WHITE, 0.35f) : Color{238, 214, 150, 255};
    int ty = (int)(plaque.y + (plaqueH - textSize) * 0.5f);
    DrawText("PLAY", (int)(cx - tw / 2) + 1, ty + 2, textSize, {0, 0, 0, 200});
    DrawText("PLAY", (int)(cx - tw / 2), ty, textSize, ink);
    if (gateClip.width < 1e9f) EndScissorMode();
}

// The gate but for its hover glow and the torches on its frame.
static void DrawGateBody(const GateGeometry& g, float t, bool hovered) {
    DrawGateUnder(g, t, hovered);
    DrawGateSeam(g, t, hovered);
    DrawGateOver(g, t, hovered);
}

// ---- The still gate kept as a picture -----------------------------------------------------
//
// While the gate is neither hovered nor opening, all of it but the seam of
// light and the torches stands still, and it covers its rectangle with opaque
// stone. It is then kept as two layers, drawn once per window size: the whole
// gate without the seam, and the seam's column as it stands before the seam
// is drawn (frame, hall and leaves). Each frame the first is copied, then the
// second, then the seam and the gate's front are drawn again inside that
// column only, and the torches on the frame over it all, as always. Of the
// hall only its torches move, and their light stays well inside the doorway
// (a tenth of its width from the walls), behind the shut leaves.

static MenuLayer gateLayer, seamLayer;

// True when the gate stands still: not hovered, not opening.
static bool GateStill(bool hovered) { return !hovered && !MenuPlayBusy() && menuEnter < 0.0f; }

// The seam's column, in whole pixels, with a margin for the edges of what is drawn over it.
static Rectangle GateSeamColumn(const GateGeometry& g) {
    float gw = fmaxf(10.0f, g.d.width * 0.06f);
    float x0 = floorf(g.cx - gw) - 2.0f, x1 = ceilf(g.cx + gw) + 2.0f;
    return {x0, g.rect.y, x1 - x0, g.rect.height};
}

// A key of what the layers depend on besides their rectangles: the scale.
static unsigned GateKey() { return (unsigned)(MakeUI().scale * 4096.0f); }

// Draws the still gate's layers on the window, if they are missing, and reads
// them back; the menu's background covers the window after this.
void PrepareGateLayer(Rectangle rect) {
    if (directDrawing || !GateStill(false)) return;
    GateGeometry g;
    if (!GateLayout(rect, 0.0f, &g)) return;
    Rectangle column = GateSeamColumn(g);
    if (!MenuLayerFits(g.rect) || !MenuLayerFits(column)) return;
    if (MenuLayerValid(gateLayer, g.rect, GateKey()) && MenuLayerValid(seamLayer, column, GateKey())) return;
    DrawGateUnder(g, 0.0f, false);
    if (!MenuLayerCapture(&seamLayer, column, GateKey())) return;
    DrawGateOver(g, 0.0f, false);
    MenuLayerCapture(&gateLayer, g.rect, GateKey());
}

// True when DrawDungeonGate paints every pixel of rect with opaque stone.
bool DungeonGateCovers(Rectangle rect) {
    GateGeometry g;
    return menuEnter < 0.0f && GateLayout(rect, 0.0f, &g);
}

// Boxes holding what the still gate draws outside its rectangle: the torches on
// its frame with their flickering glow, whole pixels with some to spare.
// Returns how many (0 while the gate is opening or not drawn).
int GateOutsideBoxes(Rectangle rect, Rectangle out[2]) {
    GateGeometry g;
    if (menuEnter >= 0.0f || !GateLayout(rect, 0.0f, &g)) return 0;
    float ts = fmaxf(g.inset * 0.62f, 5.0f);
    float ty2 = g.d.y + g.d.height * 0.34f;
    float reach = ts * 0.8f * 5.5f * 1.17f + ts * 2.0f + 4.0f;
    float xs[2] = {g.rect.x + g.inset * 0.5f, g.rect.x + g.rect.width - g.inset * 0.5f};
    for (int k = 0; k < 2; k++) {
        float x0 = floorf(xs[k] - reach), y0 = floorf(ty2 - reach);
        out[k] = {x0, y0, ceilf(xs[k] + reach) - x0, ceilf(ty2 + reach) - y0};
    }
    return 2;
}

// Draws the gate into its home rectangle: the hover glow, the body and the
// torches either side. Skipped when the window leaves the doorway smaller
// than 40 by 80 pixels.
void DrawDungeonGate(Rectangle rect, float t, bool hovered) {
    if (MenuPlayBusy()) hovered = false;
    GateGeometry g;
    if (!GateLayout(rect, t, &g)) return;
    rect = g.rect;
    Color accent = PlayAccent(t);

    // Hover glow around the whole gate.
    if (hovered) {
        float p = 0.6f + 0.4f * sinf(t * 4.0f);
        for (int i = 1; i <= 4; i++)
            DrawRectangleRoundedLinesEx({rect.x - 2.0f * i, rect.y - 2.0f * i, rect.width + 4.0f * i, rect.height + 4.0f * i},
                                        0.02f, 6, 2.0f, ScaleAlpha(accent, 0.22f * p / i));
    }

    Rectangle column = GateSeamColumn(g);
    if (!directDrawing && GateStill(hovered) && MenuLayerValid(gateLayer, rect, GateKey()) &&
        MenuLayerValid(seamLayer, column, GateKey())) {
        MenuLayerDraw(gateLayer);
        MenuLayerDraw(seamLayer);
        gateClip = column;
        DrawGateSeam(g, t, false);
        DrawGateOver(g, t, false);
        gateClip = {-1e9f, -1e9f, 2e9f, 2e9f};
    } else {
        DrawGateBody(g, t, hovered);
    }

    // Torches on the frame either side of the doorway.
    float inset = g.inset;
    float ts = fmaxf(inset * 0.62f, 5.0f);
    float ty2 = g.d.y + g.d.height * 0.34f;
    Torch({rect.x + inset * 0.5f, ty2}, ts, t, 11, 1.3f);
    Torch({rect.x + rect.width - inset * 0.5f, ty2}, ts, t, 12, 1.3f);
}
