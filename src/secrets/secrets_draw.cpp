// Drawing of locked objects, universal keys, artifacts and coin piles. Each
// draws its design-library picture when there is one and otherwise a built-in
// drawing made of simple shapes. Locks and keys are authored in a 32 x 32
// design space mapped through lockSprite, so the same drawing serves a world
// tile, a HUD slot and a menu icon, and an opening lock shakes and shrinks as
// a whole.
#include "secrets/secrets_draw.h"

#include <cmath>

#include "core/run_state.h"
#include "core/clock.h"
#include "core/colours.h"
#include "core/shapes.h"
#include "secrets/locks.h"

LockSpriteTransform lockSprite = {0.0f, 0.0f, 1.0f, 1.0f, 0.0f};

static_assert(sizeof ARTIFACT_COLOUR / sizeof ARTIFACT_COLOUR[0] == ARTIFACT_COUNT);

static constexpr float PI_F = 3.14159265f;
static constexpr Color KEYHOLE_BRASS = {239, 193, 103, 255};
static constexpr Color KEYHOLE_DARK = {30, 18, 14, 255};
static constexpr Color UNLIT_MAIN = {100, 94, 118, 255};
static constexpr Color UNLIT_ACCENT = {137, 130, 150, 255};
static constexpr Color LIT_ACCENT = {255, 245, 220, 255};
static constexpr Color UNLIT_PICTURE_TINT = {120, 115, 130, 255};

static int challengeLook = -1;  // -1 follows the run, 0 plain, 1 challenge

// ---- Opening animation and pulses ------------------------------------------------------------

// Opening progress 0..1 of an object, or -1 when it is not opening.
float LockOpeningProgress(bool opening, double openStart, double now) {
    if (!opening) return -1.0f;
    double e = (now - openStart) / LOCK_OPEN_SECONDS;
    if (!(e > 0.0)) return 0.0f;
    return e >= 1.0 ? 1.0f : (float)e;
}

// Horizontal shake (pixels at scale 1) at opening progress e; 0 when closed.
float LockOpeningShake(float e) {
    if (e < 0.0f || e >= 0.22f) return 0.0f;
    return (1.0f - e / 0.22f) * std::sin(57.0f * e) * 1.1f;
}

// Size factor at opening progress e: a wobble, then a shrink to no less than 0.08; 1 when closed.
float LockOpeningSizeFactor(float e) {
    if (e < 0.0f) return 1.0f;
    if (e < 0.3f) return 1.0f + 0.045f * std::sin(20.0f * e);
    float c = 1.0f - (e - 0.3f) / 0.7f * 0.92f;
    return c < 0.08f ? 0.08f : c;
}

// Extra size of a design: larger seals in challenge runs, a larger iris.
float LockDesignSizeBoost(int design, bool challenge) {
    if ((design == 8 || design == 11) && challenge) return 1.18f;
    if (design == 14) return 1.12f;
    return 1.0f;
}

// Glow level 0..1 of the locked object on tile (x, y); steady 0.5 when photosensitive.
float LockGlowLevel(float t, int x, int y, bool photosensitive) {
    if (photosensitive) return 0.5f;
    return 0.5f + 0.5f * std::sin(3.2f * t + 0.3f * (float)x + 0.4f * (float)y);
}

// Pulse 0..1 of the challenge seals; steady 0.5 when photosensitive.
float LockSealPulse(float t, bool photosensitive) {
    return photosensitive ? 0.5f : 0.5f + 0.5f * std::sin(3.0f * t);
}

// How far an opening object has come apart (0..1), full at e = 0.28.
float LockOpenAmount(float e) {
    float b = (e - 0.08f) / 0.2f;
    if (!(b > 0.0f)) return 0.0f;
    return b > 1.0f ? 1.0f : b;
}

// Alpha of the glow behind a built-in key: 22..44; steady 33 when photosensitive.
float KeyGlowAlpha(float t, bool photosensitive) {
    float p = photosensitive ? 0.5f : 0.5f + 0.5f * std::sin(2.5f * t);
    return 22.0f + 22.0f * p;
}

// Lock drawings follow the challenge run (-1), or are forced plain (0) or challenge (1).
void SetLockChallengeLook(int look) { challengeLook = look < 0 ? -1 : (look > 0 ? 1 : 0); }

// True when designs 8 and 11 wear their challenge-run look.
bool LockChallengeLook() { return challengeLook < 0 ? ChallengeRunActive() : challengeLook == 1; }

// ---- Design-space primitives ------------------------------------------------------------------

// The pixel position of design point (x, y) under lockSprite.
Vector2 LockPoint(float x, float y) {
    const LockSpriteTransform& k = lockSprite;
    float s = k.scale, f = k.size;
    return {k.ox + 16.0f * s + f * s * (x - 16.0f) + k.shake, k.oy + 16.0f * s + f * s * (y - 16.0f)};
}

// A design-space length in pixels (scale x size factor), at least 1.
float LockLength(float len) {
    float l = len * lockSprite.scale * lockSprite.size;
    return l < 1.0f ? 1.0f : l;
}

// A rectangle with its top-left corner at design point (x, y).
void LockRect(float x, float y, float w, float h, Color c) {
    Vector2 p = LockPoint(x, y);
    DrawRectangleRec({p.x, p.y, LockLength(w), LockLength(h)}, c);
}

// A filled circle of design radius r.
void LockCircle(float x, float y, float r, Color c) { DrawCircleV(LockPoint(x, y), LockLength(r), c); }

// A line of design width `width`.
void LockLine(float x1, float y1, float x2, float y2, float width, Color c) {
    DrawLineEx(LockPoint(x1, y1), LockPoint(x2, y2), LockLength(width), c);
}

// A filled triangle whatever the order of its corners.
void LockTriangle(Vector2 a, Vector2 b, Vector2 c, Color col) {
    DrawTriangleAnyWinding(LockPoint(a.x, a.y), LockPoint(b.x, b.y), LockPoint(c.x, c.y), col);
}

// A filled diamond of half-diagonal r.
void LockDiamond(float x, float y, float r, Color c) {
    LockTriangle({x - r, y}, {x, y - r}, {x + r, y}, c);
    LockTriangle({x - r, y}, {x + r, y}, {x, y + r}, c);
}

// A ring of design radius `outer`, `thickness` wide inwards.
void LockRing(float x, float y, float outer, float thickness, Color c) {
    float o = LockLength(outer);
    float i = o - LockLength(thickness);
    DrawRing(LockPoint(x, y), i < 0.0f ? 0.0f : i, o, 0.0f, 360.0f, 36, c);
}

// A horizontal and a vertical line of half-length r plus a dot.
void LockSparkle(float x, float y, float r, Color c) {
    LockLine(x - r, y, x + r, y, 1.0f, c);
    LockLine(x, y - r, x, y + r, 1.0f, c);
    LockCircle(x, y, 0.9f, c);
}

// A brass keyhole ring of radius 4 with a dark dot and a dark slot below it.
void LockKeyhole(float x, float y) {
    LockRing(x, y, 4.0f, 1.5f, KEYHOLE_BRASS);
    LockCircle(x, y - 0.4f, 1.2f, KEYHOLE_DARK);
    LockRect(x - 0.6f, y, 1.2f, 2.3f, KEYHOLE_DARK);
}

// A quadrilateral as two triangles.
static void LockQuad(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Color col) {
    LockTriangle(a, b, c, col);
    LockTriangle(a, c, d, col);
}

// A chain of n small links from (x1, y1) to (x2, y2).
static void LockChain(float x1, float y1, float x2, float y2, int n, Color c) {
    LockLine(x1, y1, x2, y2, 0.8f, Shade(c, 0.55f));
    for (int i = 0; i < n; i++) {
        float u = (n == 1) ? 0.5f : (float)i / (float)(n - 1);
        float x = x1 + (x2 - x1) * u, y = y1 + (y2 - y1) * u;
        LockRing(x, y, 1.5f, 0.7f, c);
    }
}

// ---- Built-in locked objects ---------------------------------------------------------------------

// Colours of a chest-like body: outline, body, lid and trim.
struct ChestLook {
    Color outline, body, lid, trim;
};

// The colours of a design's body, which its open chest wears too.
static ChestLook ChestLookOf(int design) {
    const Color* c = LOCK_BODY_COLOURS[(design >= 0 && design < LOCKED_DESIGN_COUNT) ? design : 0];
    return {c[0], c[1], c[2], c[3]};
}

// Design 0, the Brassbound Chest: brown body, lid with a brass edge, two straps and a lock plate.
static void DrawBrassboundChest() {
    ChestLook k = ChestLookOf(0);
    LockRect(4.5f, 10.5f, 23.0f, 18.0f, k.outline);
    LockRect(6.0f, 17.0f, 20.0f, 10.0f, k.body);
    LockRect(6.0f, 12.0f, 20.0f, 5.0f, k.lid);
    LockRect(6.0f, 12.0f, 20.0f, 1.2f, Lighten(k.lid, 30, 24, 16));
    LockRect(5.0f, 16.0f, 22.0f, 1.6f, k.trim);
    LockRect(6.0f, 25.5f, 20.0f, 1.5f, Shade(k.body, 0.7f));
    LockRect(9.0f, 11.0f, 2.6f, 17.0f, k.trim);
    LockRect(20.4f, 11.0f, 2.6f, 17.0f, k.trim);
    LockRect(9.6f, 11.0f, 0.8f, 17.0f, Lighten(k.trim, 30, 30, 30));
    LockRect(21.0f, 11.0f, 0.8f, 17.0f, Lighten(k.trim, 30, 30, 30));
    LockRect(12.0f, 15.0f, 8.0f, 9.5f, Shade(k.trim, 0.55f));
    LockRect(12.5f, 15.5f, 7.0f, 8.5f, k.trim);
    LockKeyhole(16.0f, 19.8f);
}

// Design 1, the Chain Vault: slate box, chain bands, crossing chains, gold ring and bolts.
static void DrawChainVault() {
    ChestLook k = ChestLookOf(1);
    Color chain = k.trim, gold = {232, 190, 92, 255};
    LockRect(4.5f, 8.5f, 23.0f, 20.5f, k.outline);
    LockRect(6.0f, 10.0f, 20.0f, 17.5f, k.body);
    LockRect(6.0f, 10.0f, 20.0f, 2.0f, k.lid);
    LockRect(6.0f, 25.5f, 20.0f, 2.0f, Shade(k.body, 0.7f));
    LockChain(6.5f, 13.5f, 25.5f, 13.5f, 7, chain);
    LockChain(6.5f, 24.0f, 25.5f, 24.0f, 7, chain);
    LockChain(7.0f, 11.0f, 25.0f, 27.0f, 8, Shade(chain, 0.9f));
    LockChain(25.0f, 11.0f, 7.0f, 27.0f, 8, chain);
    LockCircle(16.0f, 19.0f, 5.6f, k.outline);
    LockRing(16.0f, 19.0f, 6.2f, 1.6f, gold);
    LockKeyhole(16.0f, 19.0f);
    const float BOLTS[4][2] = {{7.5f, 11.5f}, {24.5f, 11.5f}, {7.5f, 26.0f}, {24.5f, 26.0f}};
    for (const auto& b : BOLTS) {
        LockCircle(b[0], b[1], 1.3f, gold);
        LockCircle(b[0] - 0.3f, b[1] - 0.3f, 0.5f, {255, 238, 170, 255});
    }
}

// Design 2, the Rune Reliquary: a peaked stone shrine with glowing cyan runes.
static void DrawRuneReliquary() {
    ChestLook k = ChestLookOf(2);
    Color rune = k.trim;
    LockTriangle({3.5f, 13.0f}, {16.0f, 3.0f}, {28.5f, 13.0f}, k.outline);
    LockRect(5.0f, 12.0f, 22.0f, 17.0f, k.outline);
    LockTriangle({6.0f, 12.5f}, {16.0f, 4.8f}, {26.0f, 12.5f}, k.lid);
    LockRect(6.5f, 13.0f, 19.0f, 14.5f, k.body);
    LockRect(5.5f, 12.0f, 21.0f, 1.6f, Lighten(k.lid, 30, 30, 34));
    LockRect(6.5f, 26.0f, 19.0f, 1.5f, Shade(k.body, 0.7f));
    LockCircle(16.0f, 9.0f, 1.6f, rune);
    LockLine(8.5f, 15.5f, 8.5f, 24.0f, 0.9f, rune);
    LockLine(8.5f, 17.5f, 10.5f, 15.5f, 0.9f, rune);
    LockLine(8.5f, 21.0f, 10.5f, 23.0f, 0.9f, rune);
    LockLine(23.5f, 15.5f, 23.5f, 24.0f, 0.9f, rune);
    LockLine(23.5f, 18.0f, 21.5f, 20.0f, 0.9f, rune);
    LockLine(21.5f, 20.0f, 23.5f, 22.0f, 0.9f, rune);
    LockCircle(16.0f, 20.0f, 4.6f, Shade(k.body, 0.6f));
    LockKeyhole(16.0f, 20.0f);
}

// Design 5, the Frostbite Reliquary: an ice box with a snow cap, icicles and frost sparkles.
static void DrawFrostbiteReliquary() {
    ChestLook k = ChestLookOf(5);
    LockRect(4.5f, 9.5f, 23.0f, 19.5f, k.outline);
    LockRect(6.0f, 15.0f, 20.0f, 12.5f, k.body);
    LockRect(6.0f, 11.0f, 20.0f, 4.0f, k.lid);
    LockRect(5.5f, 10.0f, 21.0f, 2.0f, k.trim);
    const float ICICLES[5][2] = {{7.5f, 3.0f}, {11.0f, 4.5f}, {15.0f, 2.5f}, {19.5f, 4.0f}, {23.5f, 3.0f}};
    for (const auto& ic : ICICLES)
        LockTriangle({ic[0] - 1.4f, 15.0f}, {ic[0] + 1.4f, 15.0f}, {ic[0], 15.0f + ic[1]}, k.trim);
    LockRect(6.0f, 26.0f, 20.0f, 1.5f, Shade(k.body, 0.7f));
    LockSparkle(9.0f, 23.0f, 1.6f, {235, 252, 255, 230});
    LockSparkle(23.0f, 22.0f, 1.6f, {235, 252, 255, 230});
    LockCircle(16.0f, 21.0f, 4.6f, Shade(k.body, 0.55f));
    LockKeyhole(16.0f, 21.0f);
}

// Design 6, the Clockwork Heart: a brass heart with a clock face and a small gear.
static void DrawClockworkHeart() {
    ChestLook k = ChestLookOf(6);
    Color brass = k.lid, hi = k.trim;
    LockCircle(10.5f, 13.0f, 6.8f, k.outline);
    LockCircle(21.5f, 13.0f, 6.8f, k.outline);
    LockTriangle({3.2f, 15.0f}, {28.8f, 15.0f}, {16.0f, 29.5f}, k.outline);
    LockCircle(10.5f, 13.0f, 5.6f, brass);
    LockCircle(21.5f, 13.0f, 5.6f, brass);
    LockTriangle({5.0f, 15.0f}, {27.0f, 15.0f}, {16.0f, 27.6f}, brass);
    LockCircle(9.0f, 11.5f, 2.0f, hi);
    LockRing(23.5f, 7.5f, 3.4f, 1.4f, hi);
    for (int i = 0; i < 6; i++) {
        float a = (float)i * PI_F / 3.0f;
        LockCircle(23.5f + 3.7f * std::cos(a), 7.5f + 3.7f * std::sin(a), 0.8f, hi);
    }
    LockCircle(16.0f, 15.5f, 4.0f, {255, 240, 204, 255});
    LockRing(16.0f, 15.5f, 4.2f, 0.8f, k.outline);
    LockLine(16.0f, 15.5f, 16.0f, 12.5f, 0.8f, k.outline);
    LockLine(16.0f, 15.5f, 18.3f, 16.4f, 0.8f, k.outline);
    LockKeyhole(16.0f, 22.5f);
}

// Design 8, the Dragonbone Casket: a bone casket with ribs, fangs and red eyes.
static void DrawDragonboneCasket() {
    ChestLook k = ChestLookOf(8);
    Color rib = Shade(k.body, 0.78f), red = {255, 91, 77, 255};
    LockTriangle({5.0f, 12.0f}, {9.5f, 12.0f}, {4.0f, 4.5f}, k.outline);
    LockTriangle({22.5f, 12.0f}, {27.0f, 12.0f}, {28.0f, 4.5f}, k.outline);
    LockTriangle({6.0f, 12.0f}, {8.8f, 12.0f}, {5.0f, 6.5f}, k.lid);
    LockTriangle({23.2f, 12.0f}, {26.0f, 12.0f}, {27.0f, 6.5f}, k.lid);
    LockRect(4.5f, 10.5f, 23.0f, 18.5f, k.outline);
    LockRect(6.0f, 17.0f, 20.0f, 10.5f, k.body);
    LockRect(6.0f, 12.0f, 20.0f, 5.0f, k.lid);
    for (int i = 0; i < 4; i++) {
        float x = 8.0f + 5.2f * (float)i;
        LockLine(x, 17.5f, x + 0.8f, 26.5f, 1.4f, rib);
    }
    LockRect(5.0f, 16.0f, 22.0f, 1.6f, rib);
    LockTriangle({10.0f, 16.8f}, {12.0f, 16.8f}, {11.0f, 19.5f}, {250, 246, 232, 255});
    LockTriangle({20.0f, 16.8f}, {22.0f, 16.8f}, {21.0f, 19.5f}, {250, 246, 232, 255});
    LockCircle(10.0f, 14.3f, 1.2f, red);
    LockCircle(22.0f, 14.3f, 1.2f, red);
    LockCircle(16.0f, 22.0f, 4.6f, Shade(k.body, 0.5f));
    LockKeyhole(16.0f, 22.0f);
}

// The horns in grey, with an outline.
static void DrawSunBoxHorns(Color grey, Color outline) {
    for (int h = 0; h < 2; h++) {
        const float (*p)[2] = SUN_BOX_HORN[h];
        float dir = h == 0 ? 1.0f : -1.0f;
        LockTriangle({p[0][0] - 1.0f * dir, p[0][1] + 0.5f}, {p[0][0] + 4.6f * dir, p[0][1] + 0.5f},
                     {p[1][0] - 0.8f * dir, p[1][1] - 0.6f}, outline);
        LockTriangle({p[1][0] - 1.1f * dir, p[1][1] + 0.8f}, {p[1][0] + 2.6f * dir, p[1][1] + 0.8f},
                     {p[2][0] - 0.6f * dir, p[2][1] - 1.0f}, outline);
        LockTriangle({p[0][0], p[0][1]}, {p[0][0] + 3.5f * dir, p[0][1]}, {p[1][0], p[1][1]}, grey);
        LockTriangle({p[1][0], p[1][1] + 0.3f}, {p[1][0] + 1.8f * dir, p[1][1] + 0.6f}, {p[2][0], p[2][1]},
                     grey);
    }
}

// The red-orange cracks of the Obsidian Sun Box.
static void DrawSunBoxCracks(Color c) {
    LockLine(8.0f, 17.0f, 10.5f, 20.0f, 0.9f, c);
    LockLine(10.5f, 20.0f, 9.0f, 23.5f, 0.9f, c);
    LockLine(9.0f, 23.5f, 11.0f, 26.5f, 0.9f, c);
    LockLine(24.0f, 16.5f, 21.8f, 19.0f, 0.9f, c);
    LockLine(21.8f, 19.0f, 23.5f, 22.5f, 0.9f, c);
    LockLine(23.5f, 22.5f, 22.0f, 26.5f, 0.9f, c);
}

// Design 11, the Obsidian Sun Box: black box, grey horns, glowing cracks, ring, diamond, keyhole.
static void DrawObsidianSunBox() {
    ChestLook k = ChestLookOf(11);
    DrawSunBoxHorns({124, 120, 130, 255}, k.outline);
    LockRect(5.0f, 12.0f, 22.0f, 17.0f, k.outline);
    LockRect(6.5f, 13.5f, 19.0f, 14.0f, k.body);
    LockRect(6.5f, 13.5f, 19.0f, 2.5f, k.lid);
    DrawSunBoxCracks({255, 96, 40, 255});
    LockRing(16.0f, 21.5f, 6.2f, 1.6f, {128, 22, 20, 255});
    LockDiamond(16.0f, 14.8f, 2.2f, {255, 140, 48, 255});
    LockKeyhole(16.0f, 21.5f);
}

// The lighter, glowing Obsidian Sun Box of challenge runs.
void DrawChallengeObsidianSunBox(float t) {
    float p = LockSealPulse(t, CalmFlashes());
    Color outline = {26, 18, 20, 255};
    LockCircle(16.0f, 20.0f, 13.0f, Rgba(255, 115, 62, 40 + 40 * p));
    DrawSunBoxHorns({176, 170, 180, 255}, outline);
    LockRect(5.0f, 12.0f, 22.0f, 17.0f, outline);
    LockRect(6.5f, 13.5f, 19.0f, 14.0f, {70, 56, 62, 255});
    LockRect(6.5f, 13.5f, 19.0f, 2.5f, {96, 80, 86, 255});
    DrawSunBoxCracks(Rgba(255, 150 + 60 * p, 70 + 40 * p, 255));
    LockRing(16.0f, 21.5f, 6.2f, 1.6f, Rgba(200 + 55 * p, 50 + 40 * p, 30, 255));
    LockDiamond(16.0f, 14.8f, 2.2f, {255, 176, 80, 255});
    LockKeyhole(16.0f, 21.5f);
}

// Four bright lines along the two horns of the Obsidian Sun Box picture.
void DrawObsidianSunBoxHornHighlights() {
    for (const auto& l : SUN_BOX_HORN_HIGHLIGHTS)
        LockLine(l[0], l[1], l[2], l[3], 0.6f, {255, 236, 200, 220});
}

// One half of the Portal Keystone, shifted sideways by dx (side -1 left, 1 right).
static void DrawKeystoneHalf(int side, float dx) {
    Color slate = {104, 112, 130, 255}, outline = {22, 26, 36, 255};
    float s = (float)side;
    LockQuad({16.0f + dx, 7.0f}, {16.0f + 8.2f * s + dx, 7.0f}, {16.0f + 5.8f * s + dx, 28.0f},
             {16.0f + dx, 28.0f}, outline);
    LockQuad({16.0f + dx, 8.5f}, {16.0f + 6.8f * s + dx, 8.5f}, {16.0f + 4.7f * s + dx, 26.6f},
             {16.0f + dx, 26.6f}, side < 0 ? slate : Shade(slate, 0.82f));
    LockLine(16.0f + 3.0f * s + dx, 9.0f, 16.0f + 2.4f * s + dx, 26.0f, 0.6f, Shade(slate, 0.7f));
}

// The teal gem of the Portal Keystone, in four facets.
static void DrawKeystoneGem(float x, float y, float r) {
    LockTriangle({x - r, y}, {x, y - r}, {x, y}, {170, 255, 236, 255});
    LockTriangle({x, y - r}, {x + r, y}, {x, y}, {131, 239, 214, 255});
    LockTriangle({x - r, y}, {x, y + r}, {x, y}, {80, 190, 170, 255});
    LockTriangle({x + r, y}, {x, y + r}, {x, y}, {40, 140, 130, 255});
}

// The two side pillars of the Portal Keystone.
static void DrawKeystonePillars() {
    Color pillar = {72, 78, 96, 255}, outline = {22, 26, 36, 255};
    LockRect(2.5f, 9.0f, 5.5f, 20.0f, outline);
    LockRect(24.0f, 9.0f, 5.5f, 20.0f, outline);
    LockRect(3.5f, 11.0f, 3.5f, 17.0f, pillar);
    LockRect(25.0f, 11.0f, 3.5f, 17.0f, pillar);
    LockRect(3.0f, 9.5f, 4.5f, 2.0f, Lighten(pillar, 30, 30, 34));
    LockRect(24.5f, 9.5f, 4.5f, 2.0f, Lighten(pillar, 30, 30, 34));
}

// Design 13, the Portal Keystone: a slate keystone between pillars with a teal gem and a sparkle.
static void DrawPortalKeystone() {
    DrawKeystonePillars();
    DrawKeystoneHalf(-1, 0.0f);
    DrawKeystoneHalf(1, 0.0f);
    DrawKeystoneGem(16.0f, 14.0f, 3.8f);
    LockKeyhole(16.0f, 22.0f);
    LockSparkle(16.0f, 4.0f, 2.4f, {210, 255, 244, 255});
}

// The iris of six petals around a pupil, petals at radius pr turned by turn.
static void DrawIris(float pr, float turn, float pupil) {
    Color outer = {176, 104, 226, 255}, inner = {128, 68, 188, 255}, outline = {34, 16, 48, 255};
    const float cx = 16.0f, cy = 18.0f;
    for (int pass = 0; pass < 2; pass++) {
        for (int i = 0; i < 6; i++) {
            float a = turn + (float)i * PI_F / 3.0f - PI_F / 2.0f;
            float ca = std::cos(a), sa = std::sin(a);
            float tipR = pr + 5.0f + (pass == 0 ? 1.2f : 0.0f), baseR = pr - 3.5f,
                  half = 3.6f + (pass == 0 ? 1.0f : 0.0f);
            Vector2 tip = {cx + tipR * ca, cy + tipR * sa};
            Vector2 mid = {cx + pr * ca, cy + pr * sa};
            Vector2 base = {cx + baseR * ca, cy + baseR * sa};
            Vector2 l = {mid.x - half * sa, mid.y + half * ca}, r = {mid.x + half * sa, mid.y - half * ca};
            Color c = pass == 0 ? outline : (i % 2 == 0 ? outer : inner);
            LockTriangle(base, l, tip, c);
            LockTriangle(base, tip, r, c);
            if (pass == 1) LockLine(base.x, base.y, tip.x, tip.y, 0.6f, Lighten(c, 40, 30, 30));
        }
    }
    LockCircle(cx, cy, pupil + 1.0f, outline);
    LockCircle(cx, cy, pupil, {22, 10, 32, 255});
    LockRing(cx, cy, pupil + 1.0f, 1.2f, {240, 200, 104, 255});
    LockCircle(cx, cy, 1.8f, {240, 140, 232, 255});
}

// Design 14, the Eclipse Iris Seal: six violet petals, a dark pupil, a gold ring, a pink centre.
static void DrawEclipseIrisSeal() { DrawIris(7.0f, 0.0f, 3.6f); }

// The tall frame of the Rift Chain Anchor, its halves pulled apart by dx.
static void DrawRiftFrame(float dx) {
    Color frame = {74, 44, 104, 255}, outline = {20, 10, 30, 255}, hole = {30, 16, 44, 255};
    LockRect(7.0f - dx, 2.5f, 9.0f, 27.0f, outline);
    LockRect(16.0f + dx, 2.5f, 9.0f, 27.0f, outline);
    LockRect(8.5f - dx, 4.0f, 7.5f, 24.0f, frame);
    LockRect(16.0f + dx, 4.0f, 7.5f, 24.0f, frame);
    LockRect(11.5f - dx, 7.0f, 4.5f, 18.0f, hole);
    LockRect(16.0f + dx, 7.0f, 4.5f, 18.0f, hole);
    LockRect(8.5f - dx, 4.0f, 7.5f, 1.2f, Lighten(frame, 40, 30, 40));
    LockRect(16.0f + dx, 4.0f, 7.5f, 1.2f, Lighten(frame, 40, 30, 40));
}

// The copper chains across the Rift Chain Anchor, their halves pulled apart by dx.
static void DrawRiftChains(float dx) {
    Color copper = {206, 124, 72, 255};
    LockChain(6.0f - dx, 8.0f, 15.0f - dx, 15.0f, 4, copper);
    LockChain(17.0f + dx, 19.0f, 26.0f + dx, 26.0f, 4, copper);
    LockChain(26.0f + dx, 8.0f, 17.0f + dx, 15.0f, 4, Shade(copper, 0.85f));
    LockChain(15.0f - dx, 19.0f, 6.0f - dx, 26.0f, 4, Shade(copper, 0.85f));
}

// Design 15, the Rift Chain Anchor: a dark violet frame crossed by copper chains with an orange gem.
static void DrawRiftChainAnchor() {
    DrawRiftFrame(0.0f);
    DrawRiftChains(0.0f);
    LockDiamond(16.0f, 17.0f, 3.8f, {60, 24, 10, 255});
    LockDiamond(16.0f, 17.0f, 3.0f, {255, 150, 60, 255});
    LockDiamond(15.3f, 16.2f, 1.0f, {255, 222, 170, 255});
}

// A closed locked object of a design in the current lockSprite.
void DrawLockedObjectClosed(int design, float t) {
    if (design < 0 || design >= LOCKED_DESIGN_COUNT) return;
    if (design == 11 && LockChallengeLook()) {
        DrawChallengeObsidianSunBox(t);
        return;
    }
    if (DrawArchivedLockedSprite(design)) {
        if (design == 11) DrawObsidianSunBoxHornHighlights();
    } else {
        switch (design) {
            case 0: DrawBrassboundChest(); break;
            case 1: DrawChainVault(); break;
            case 2: DrawRuneReliquary(); break;
            case 5: DrawFrostbiteReliquary(); break;
            case 6: DrawClockworkHeart(); break;
            case 8: DrawDragonboneCasket(); break;
            case 11: DrawObsidianSunBox(); break;
            case 13: DrawPortalKeystone(); break;
            case 14: DrawEclipseIrisSeal(); break;
            case 15: DrawRiftChainAnchor(); break;
            default:
                if (!DrawArchivedLockedSprite(0)) DrawBrassboundChest();
                break;
        }
    }
    if (design == 8 || design == 11) DrawChallengeSealOverlay(design, t);
}

// The seal rings over designs 8 and 11.
void DrawChallengeSealOverlay(int design, float t) {
    if (design != 8 && design != 11) return;
    float p = LockSealPulse(t, CalmFlashes());
    Color ring = design == 8 ? Rgba(240, 223, 183, 150 + 35 * p) : Rgba(255, 125, 76, 170 + 35 * p);
    Color mark = design == 8 ? Color{255, 107, 94, 220} : Color{248, 200, 123, 210};
    LockRing(16.0f, 20.0f, 10.0f, 1.2f, ring);
    LockRing(16.0f, 20.0f, 7.0f, 0.8f, ring);
    for (int i = 0; i < 6; i++) {
        float a = (float)i * PI_F / 3.0f + PI_F / 6.0f;
        LockDiamond(16.0f + 9.0f * std::cos(a), 20.0f + 9.0f * std::sin(a), 1.1f, mark);
    }
    LockLine(16.0f, 7.0f, 16.0f, 9.6f, 0.9f, mark);
    LockLine(16.0f, 30.4f, 16.0f, 33.0f, 0.9f, mark);
}

// An open chest of the design's colours whose lid has lifted by b x 7 units.
static void DrawOpenChest(int design, float b, Color accent) {
    ChestLook k = ChestLookOf(design);
    float lift = 7.0f * b;
    LockRect(4.5f, 15.5f, 23.0f, 13.5f, k.outline);
    LockRect(6.0f, 17.0f, 20.0f, 10.5f, k.body);
    LockRect(6.0f, 17.0f, 20.0f, 3.5f, {18, 12, 10, 255});
    LockRect(8.0f, 17.2f, 16.0f, 2.2f, WithAlpha(accent, 90 + 120 * b));
    LockRect(5.0f, 15.8f, 22.0f, 1.6f, k.trim);
    LockLine(6.5f, 16.0f, 6.5f, 15.5f - lift, 1.0f, accent);
    LockLine(25.5f, 16.0f, 25.5f, 15.5f - lift, 1.0f, accent);
    LockRect(4.5f, 10.5f - lift, 23.0f, 5.5f, k.outline);
    LockRect(6.0f, 11.5f - lift, 20.0f, 3.8f, k.lid);
    LockRect(6.0f, 14.0f - lift, 20.0f, 1.3f, k.trim);
    LockRect(9.0f, 21.0f, 2.6f, 6.5f, k.trim);
    LockRect(20.4f, 21.0f, 2.6f, 6.5f, k.trim);
}

// An opening locked object at progress e (0..1) with its accent.
void DrawLockedObjectOpened(int design, float progress, Color accent) {
    if (design < 0 || design >= LOCKED_DESIGN_COUNT) return;
    float b = LockOpenAmount(progress);
    switch (design) {
        case 13:
            DrawKeystonePillars();
            DrawKeystoneHalf(-1, -5.0f * b);
            DrawKeystoneHalf(1, 5.0f * b);
            LockCircle(16.0f, 18.0f, 2.0f + 3.0f * b, WithAlpha(accent, 120 * b));
            DrawKeystoneGem(16.0f, 14.0f - 6.0f * b, 3.8f);
            break;
        case 14: DrawIris(7.0f + 5.0f * b, 0.7f * b, 3.6f + 3.0f * b); break;
        case 15:
            LockCircle(16.0f, 17.0f, 3.0f + 6.0f * b, WithAlpha(accent, 90 * b));
            DrawRiftFrame(5.0f * b);
            DrawRiftChains(5.0f * b);
            LockDiamond(16.0f, 17.0f, 3.8f + 2.5f * b, {60, 24, 10, 255});
            LockDiamond(16.0f, 17.0f, 3.0f + 2.5f * b, {255, 150, 60, 255});
            LockDiamond(15.3f, 16.2f, 1.0f + 0.8f * b, {255, 222, 170, 255});
            break;
        default:
            if (design == 11 && LockChallengeLook()) {
                DrawChallengeObsidianSunBox(0.0f);
                LockCircle(16.0f, 21.5f, 1.0f + 6.0f * b, {8, 4, 6, 255});
                LockRing(16.0f, 21.5f, 2.0f + 7.0f * b, 1.2f, WithAlpha(accent, 255 * (1.0f - b)));
            } else {
                DrawOpenChest(design, b, accent);
            }
            break;
    }
}

// The ring and sparkles that fly from an opening locked object.
void DrawLockedObjectUnlockFx(float progress, float t, Color accent) {
    float e = progress < 0.0f ? 0.0f : (progress > 1.0f ? 1.0f : progress);
    LockRing(16.0f, 19.0f, 3.0f + 13.0f * e, 1.2f, WithAlpha(accent, 180 * (1.0f - e)));
    LockSparkle(16.0f, 19.0f, 2.5f + 1.5f * e, {255, 246, 208, 255});
    Color fly = WithAlpha(accent, 220 * (1.0f - e));
    float r = 5.0f + 13.0f * e;
    for (int i = 0; i < 4; i++) {
        float a = 7.0f * t + (float)i * PI_F / 2.0f;
        LockSparkle(16.0f + r * std::cos(a), 19.0f + 0.72f * r * std::sin(a) - 4.0f * e, 1.6f, fly);
    }
}

// The design's picture in the current lockSprite; false when it has none.
bool DrawArchivedLockedSprite(int design) {
    if (design < 0 || design >= LOCKED_DESIGN_COUNT) return false;
    if (!LoadDesignSprite(&lockedArchiveTextures[design], &lockedArchiveChecked[design], "locked_objects",
                          "locked", design))
        return false;
    Vector2 p = LockPoint(0.0f, 0.0f);
    float side = 32.0f * lockSprite.scale * lockSprite.size;
    DrawDesignPicture(lockedArchiveTextures[design], {p.x, p.y, side, side}, WHITE);
    return true;
}

// Draws the registered locked object at map tile (x, y) with its top-left corner at (px, py).
bool DrawLockedObjectAt(int x, int y, int px, int py, float t) {
    const LockedObject* o = FindLockedObjectAt(x, y);
    if (!o) return false;
    int design = (o->design >= 0 && o->design < LOCKED_DESIGN_COUNT) ? o->design : 0;
    float e = LockOpeningProgress(o->opening, o->openStart, ClockNow());
    float size = LockOpeningSizeFactor(e) * LockDesignSizeBoost(design, LockChallengeLook());
    lockSprite = {(float)px, (float)py, 1.0f, size, LockOpeningShake(e)};
    Color accent = lockedObjectAccent[design];
    float l = LockGlowLevel(t, x, y, CalmFlashes());
    LockCircle(16.0f, 20.0f, 15.0f, WithAlpha(accent, 28 + 22 * l));
    if (e < 0.07f)
        DrawLockedObjectClosed(design, t);
    else
        DrawLockedObjectOpened(design, e, accent);
    if (e >= 0.0f) DrawLockedObjectUnlockFx(e, t, accent);
    return true;
}

// A closed locked object of a design as a size x size menu icon at (x, y).
void DrawLockedObjectIcon(int design, int x, int y, int size) {
    if (design < 0 || design >= LOCKED_DESIGN_COUNT || size <= 0) return;
    LockSpriteTransform saved = lockSprite;
    lockSprite = {(float)x, (float)y, (float)size / 32.0f, 1.0f, 0.0f};
    DrawLockedObjectClosed(design, (float)ClockNow());
    lockSprite = saved;
}

// ---- Keys -------------------------------------------------------------------------------------------

// Point at fraction u along the key's shaft, from the bow (lower left) to the tip (upper right).
static Vector2 KeyShaftAt(float u) { return {11.0f + 15.0f * u, 21.0f - 15.0f * u}; }

// A bit hanging from the shaft at fraction u, length len, perpendicular to the shaft.
static void KeyBit(float u, float len, float width, Color c) {
    Vector2 p = KeyShaftAt(u);
    LockLine(p.x, p.y, p.x + 0.707f * len, p.y + 0.707f * len, width, c);
}

// The shaft with its dark outline, bits and end cap.
static void KeyShaft(Color c, const float* bits, int nbits, Color bitColour) {
    Color outline = {44, 28, 16, 230};
    Vector2 a = KeyShaftAt(0.0f), b = KeyShaftAt(1.0f);
    LockLine(a.x, a.y, b.x + 0.5f, b.y - 0.5f, 3.8f, outline);
    for (int i = 0; i < nbits; i++) KeyBit(bits[i], 3.6f, 3.2f, outline);
    LockLine(a.x, a.y, b.x, b.y, 2.2f, c);
    for (int i = 0; i < nbits; i++) KeyBit(bits[i], 3.0f, 1.8f, bitColour);
    LockLine(a.x + 0.6f, a.y - 1.0f, b.x - 0.4f, b.y - 0.8f, 0.6f, Lighten(c, 30, 30, 40));
}

// A ring bow at the lower left in a colour, with an outline.
static void KeyRingBow(Color c, float outer, float thickness) {
    LockCircle(9.0f, 23.0f, outer + 1.0f, {44, 28, 16, 230});
    LockRing(9.0f, 23.0f, outer, thickness, c);
}

// Key 0, Jadeeye: pale gold shaft with three teeth, gold bow with a teal ring and an aqua gem.
static void DrawJadeeyeKey() {
    const float BITS[3] = {0.62f, 0.76f, 0.9f};
    KeyShaft({252, 215, 132, 255}, BITS, 3, {252, 215, 132, 255});
    KeyRingBow({242, 196, 103, 255}, 5.6f, 2.0f);
    LockRing(9.0f, 23.0f, 3.6f, 1.0f, {46, 170, 150, 255});
    LockCircle(9.0f, 23.0f, 2.2f, {30, 70, 64, 255});
    LockCircle(9.0f, 23.0f, 1.6f, {120, 244, 228, 255});
    LockCircle(8.5f, 22.4f, 0.5f, {235, 255, 250, 255});
}

// Key 1, Starforge: gold shaft, gold ring bow inside a pale star, a red gem, two bits.
static void DrawStarforgeKey() {
    const float BITS[2] = {0.7f, 0.88f};
    KeyShaft({255, 206, 116, 255}, BITS, 2, {255, 206, 116, 255});
    Color star = {255, 242, 170, 255}, outline = {44, 28, 16, 230};
    for (int pass = 0; pass < 2; pass++) {
        float grow = pass == 0 ? 1.0f : 0.0f;
        for (int i = 0; i < 5; i++) {
            float a = (float)i * 2.0f * PI_F / 5.0f + PI_F / 4.0f;
            float da = 0.5f;
            LockTriangle({9.0f + 4.8f * std::cos(a - da), 23.0f + 4.8f * std::sin(a - da)},
                         {9.0f + 4.8f * std::cos(a + da), 23.0f + 4.8f * std::sin(a + da)},
                         {9.0f + (9.2f + grow) * std::cos(a), 23.0f + (9.2f + grow) * std::sin(a)},
                         pass == 0 ? outline : star);
        }
    }
    KeyRingBow({255, 200, 100, 255}, 5.2f, 2.0f);
    LockCircle(9.0f, 23.0f, 2.2f, {244, 97, 108, 255});
    LockCircle(8.4f, 22.4f, 0.6f, {255, 220, 220, 255});
}

// Key 2, Rift Thorn: violet shaft, cyan and blue thorns round the bow, a white diamond.
static void DrawRiftThornKey() {
    const float BITS[2] = {0.72f, 0.9f};
    Color violet = {173, 81, 249, 255}, cyan = {96, 232, 255, 255}, blue = {70, 108, 240, 255};
    Vector2 a = KeyShaftAt(0.0f), b = KeyShaftAt(1.0f);
    LockLine(a.x, a.y, b.x + 0.5f, b.y - 0.5f, 3.8f, {30, 14, 50, 230});
    LockLine(a.x, a.y, b.x, b.y, 2.2f, violet);
    KeyBit(BITS[0], 3.0f, 1.8f, violet);
    KeyBit(BITS[1], 3.0f, 1.8f, cyan);
    for (int i = 0; i < 6; i++) {
        float ang = (float)i * PI_F / 3.0f + 0.3f;
        float ca = std::cos(ang), sa = std::sin(ang);
        LockTriangle({9.0f + 3.5f * ca - 1.6f * sa, 23.0f + 3.5f * sa + 1.6f * ca},
                     {9.0f + 3.5f * ca + 1.6f * sa, 23.0f + 3.5f * sa - 1.6f * ca},
                     {9.0f + 8.0f * ca, 23.0f + 8.0f * sa}, i % 2 == 0 ? cyan : blue);
    }
    LockCircle(9.0f, 23.0f, 4.4f, {30, 14, 50, 230});
    LockRing(9.0f, 23.0f, 4.0f, 1.6f, violet);
    LockDiamond(9.0f, 23.0f, 2.0f, {250, 250, 255, 255});
}

// Key 3, Bone Reliquary: bone shaft and bow with a spike, two bits and a pink gem.
static void DrawBoneReliquaryKey() {
    const float BITS[2] = {0.68f, 0.88f};
    Color bone = {232, 218, 180, 255};
    KeyShaft(bone, BITS, 2, bone);
    Color outline = {44, 28, 16, 230};
    LockTriangle({4.2f, 23.6f}, {8.4f, 27.8f}, {1.0f, 31.0f}, outline);
    LockTriangle({5.0f, 24.6f}, {7.4f, 27.0f}, {2.2f, 29.8f}, bone);
    LockCircle(4.6f, 18.6f, 2.4f, outline);
    LockCircle(13.4f, 27.4f, 2.4f, outline);
    KeyRingBow(bone, 5.4f, 2.2f);
    LockCircle(4.6f, 18.6f, 1.6f, bone);
    LockCircle(13.4f, 27.4f, 1.6f, bone);
    LockCircle(9.0f, 23.0f, 2.0f, {246, 83, 176, 255});
    LockCircle(8.4f, 22.4f, 0.6f, {255, 200, 230, 255});
}

// Keys 4..14 share one gold key: gold bow with two pale prongs and an orange-red gem.
static void DrawSharedGoldKey() {
    const float BITS[2] = {0.7f, 0.88f};
    Color gold = {255, 199, 78, 255}, prong = {255, 236, 160, 255};
    KeyShaft(gold, BITS, 2, gold);
    Color outline = {44, 28, 16, 230};
    LockTriangle({3.4f, 20.4f}, {5.8f, 17.2f}, {1.0f, 15.0f}, outline);
    LockTriangle({11.6f, 28.6f}, {14.8f, 26.2f}, {17.0f, 31.0f}, outline);
    LockTriangle({4.2f, 19.8f}, {5.6f, 18.0f}, {2.2f, 16.2f}, prong);
    LockTriangle({12.2f, 27.8f}, {14.0f, 26.4f}, {15.8f, 29.8f}, prong);
    KeyRingBow(gold, 5.4f, 2.2f);
    LockCircle(9.0f, 23.0f, 2.0f, {255, 95, 52, 255});
    LockCircle(8.4f, 22.4f, 0.6f, {255, 214, 180, 255});
}

// The key's picture in a size x size square at (x, y); false when it has none.
bool DrawArchivedKeySprite(int key, int x, int y, int size) {
    if (key < 0 || key >= UNIVERSAL_KEY_COUNT || size < 1) return false;
    if (!LoadDesignSprite(&keyArchiveTextures[key], &keyArchiveChecked[key], "keys", "key", key))
        return false;
    DrawDesignPicture(keyArchiveTextures[key], {(float)x, (float)y, (float)size, (float)size}, WHITE);
    return true;
}

// A key icon with its top-left corner at (x, y), size pixels square.
void DrawUniversalKeyIcon(int id, int x, int y, int size, float t) {
    if (id < 0 || id >= UNIVERSAL_KEY_COUNT || size < 1) return;
    lockSprite = {(float)x, (float)y, (float)size / 32.0f, 1.0f, 0.0f};
    if (DrawArchivedKeySprite(id, x, y, size)) return;
    LockCircle(16.0f, 16.0f, 13.0f, Rgba(239, 192, 106, KeyGlowAlpha(t, CalmFlashes())));
    switch (id) {
        case 0: DrawJadeeyeKey(); break;
        case 1: DrawStarforgeKey(); break;
        case 2: DrawRiftThornKey(); break;
        case 3: DrawBoneReliquaryKey(); break;
        default: DrawSharedGoldKey(); break;
    }
}

// ---- Artifacts -----------------------------------------------------------------------------------------

// Draws a picture stretched over dest, vertically mirrored, with a tint.
void DrawDesignPicture(DesignTexture tex, Rectangle dest, Color tint) {
    if (tex.id == 0) return;
    Rectangle src = {0.0f, (float)tex.height, (float)tex.width, -(float)tex.height};
    DrawTexturePro(tex, src, dest, {0.0f, 0.0f}, 0.0f, tint);
}

// The artifact's picture (playable artifacts only) centred on centre; false when it has none.
bool DrawArchivedArtifactIcon(int artifact, Vector2 centre, float size, bool lit) {
    if (!LoadArtifactPicture(artifact)) return false;
    Rectangle dest = {centre.x - size / 2.0f, centre.y - size / 2.0f, size, size};
    DrawDesignPicture(artifactTextures[artifact], dest, lit ? WHITE : UNLIT_PICTURE_TINT);
    return true;
}

// Position of an artifact drawing's point (u, v), in fractions of size from the centre.
static Vector2 ArtPoint(Vector2 c, float size, float u, float v) { return {c.x + u * size, c.y + v * size}; }

// A triangle of an artifact drawing in fractions of size.
static void ArtTriangle(Vector2 c, float s, float u1, float v1, float u2, float v2, float u3, float v3,
                        Color col) {
    DrawTriangleAnyWinding(ArtPoint(c, s, u1, v1), ArtPoint(c, s, u2, v2), ArtPoint(c, s, u3, v3), col);
}

// Artifact 0, the Ember Crown: a band with three spikes and jewels.
static void DrawCrownArtifact(Vector2 c, float s, Color main, Color accent) {
    Color dark = Shade(main, 0.6f);
    DrawRectangleRec({c.x - 0.33f * s, c.y - 0.04f * s, 0.66f * s, 0.26f * s}, dark);
    DrawRectangleRec({c.x - 0.3f * s, c.y - 0.02f * s, 0.6f * s, 0.2f * s}, main);
    ArtTriangle(c, s, -0.3f, 0.0f, -0.12f, 0.0f, -0.3f, -0.3f, main);
    ArtTriangle(c, s, -0.14f, 0.0f, 0.14f, 0.0f, 0.0f, -0.38f, main);
    ArtTriangle(c, s, 0.12f, 0.0f, 0.3f, 0.0f, 0.3f, -0.3f, main);
    DrawRectangleRec({c.x - 0.3f * s, c.y + 0.13f * s, 0.6f * s, 0.05f * s}, dark);
    DrawCircleV(ArtPoint(c, s, -0.3f, -0.3f), 0.045f * s, accent);
    DrawCircleV(ArtPoint(c, s, 0.0f, -0.38f), 0.05f * s, accent);
    DrawCircleV(ArtPoint(c, s, 0.3f, -0.3f), 0.045f * s, accent);
    DrawCircleV(ArtPoint(c, s, 0.0f, 0.08f), 0.06f * s, accent);
    DrawCircleV(ArtPoint(c, s, -0.18f, 0.08f), 0.035f * s, accent);
    DrawCircleV(ArtPoint(c, s, 0.18f, 0.08f), 0.035f * s, accent);
}

// Artifact 1, the Moon Compass: a ring with a dark face and a two-coloured needle.
static void DrawCompassArtifact(Vector2 c, float s, Color main, Color accent) {
    DrawCircleV(c, 0.38f * s, Shade(main, 0.5f));
    DrawCircleV(c, 0.31f * s, {24, 26, 40, 255});
    DrawRing(c, 0.3f * s, 0.38f * s, 0.0f, 360.0f, 36, main);
    for (int i = 0; i < 4; i++) {
        float a = (float)i * PI_F / 2.0f;
        DrawLineEx(ArtPoint(c, s, 0.22f * std::cos(a), 0.22f * std::sin(a)),
                   ArtPoint(c, s, 0.29f * std::cos(a), 0.29f * std::sin(a)), 0.03f * s + 1.0f, main);
    }
    ArtTriangle(c, s, -0.07f, 0.0f, 0.07f, 0.0f, 0.0f, -0.27f, accent);
    ArtTriangle(c, s, -0.07f, 0.0f, 0.07f, 0.0f, 0.0f, 0.27f, main);
    DrawCircleV(c, 0.045f * s, accent);
    DrawCircleV(ArtPoint(c, s, 0.0f, -0.42f), 0.05f * s, main);
}

// Artifact 2, the Void Prism: a faceted triangle with a light beam.
static void DrawPrismArtifact(Vector2 c, float s, Color main, Color accent) {
    ArtTriangle(c, s, 0.0f, -0.4f, -0.36f, 0.3f, 0.36f, 0.3f, Shade(main, 0.55f));
    ArtTriangle(c, s, 0.0f, -0.32f, -0.29f, 0.26f, 0.29f, 0.26f, main);
    ArtTriangle(c, s, 0.0f, -0.32f, 0.0f, 0.26f, 0.29f, 0.26f, Shade(main, 0.8f));
    ArtTriangle(c, s, 0.0f, -0.12f, -0.12f, 0.14f, 0.12f, 0.14f, Lighten(main, 40, 40, 40));
    DrawLineEx(ArtPoint(c, s, -0.46f, 0.02f), ArtPoint(c, s, -0.12f, 0.02f), 0.03f * s + 1.0f, accent);
    DrawLineEx(ArtPoint(c, s, 0.12f, 0.0f), ArtPoint(c, s, 0.46f, -0.1f), 0.03f * s + 1.0f, accent);
    DrawCircleV(ArtPoint(c, s, -0.06f, -0.12f), 0.035f * s, accent);
}

// Artifact 3, the Sun Scarab: an oval body with a head, six legs, split wing cases and a sun.
static void DrawScarabArtifact(Vector2 c, float s, Color main, Color accent) {
    Color dark = Shade(main, 0.5f);
    for (int i = 0; i < 3; i++) {
        float v = -0.06f + 0.13f * (float)i;
        DrawLineEx(ArtPoint(c, s, -0.14f, v), ArtPoint(c, s, -0.36f, v + 0.06f), 0.035f * s + 1.0f, dark);
        DrawLineEx(ArtPoint(c, s, 0.14f, v), ArtPoint(c, s, 0.36f, v + 0.06f), 0.035f * s + 1.0f, dark);
    }
    DrawEllipse((int)c.x, (int)(c.y + 0.06f * s), 0.23f * s, 0.3f * s, dark);
    DrawEllipse((int)c.x, (int)(c.y + 0.06f * s), 0.2f * s, 0.27f * s, main);
    DrawCircleV(ArtPoint(c, s, 0.0f, -0.27f), 0.11f * s, dark);
    DrawCircleV(ArtPoint(c, s, 0.0f, -0.27f), 0.085f * s, main);
    DrawLineEx(ArtPoint(c, s, 0.0f, -0.14f), ArtPoint(c, s, 0.0f, 0.32f), 0.025f * s + 1.0f, dark);
    DrawCircleV(ArtPoint(c, s, 0.0f, -0.42f), 0.06f * s, accent);
    DrawCircleV(ArtPoint(c, s, -0.09f, 0.02f), 0.04f * s, accent);
    DrawCircleV(ArtPoint(c, s, 0.09f, 0.02f), 0.04f * s, accent);
}

// Artifact 4, the Ancient Hourglass: two frames, two glass bulbs, sand and posts.
static void DrawHourglassArtifact(Vector2 c, float s, Color main, Color accent) {
    Color glass = WithAlpha(Lighten(main, 30, 30, 40), 150);
    ArtTriangle(c, s, -0.22f, -0.32f, 0.22f, -0.32f, 0.0f, 0.0f, glass);
    ArtTriangle(c, s, -0.22f, 0.32f, 0.22f, 0.32f, 0.0f, 0.0f, glass);
    ArtTriangle(c, s, -0.1f, -0.2f, 0.1f, -0.2f, 0.0f, -0.05f, accent);
    ArtTriangle(c, s, -0.18f, 0.3f, 0.18f, 0.3f, 0.0f, 0.13f, accent);
    DrawLineEx(ArtPoint(c, s, 0.0f, -0.05f), ArtPoint(c, s, 0.0f, 0.28f), 0.015f * s + 1.0f, accent);
    DrawRectangleRec({c.x - 0.3f * s, c.y - 0.4f * s, 0.6f * s, 0.08f * s}, main);
    DrawRectangleRec({c.x - 0.3f * s, c.y + 0.32f * s, 0.6f * s, 0.08f * s}, main);
    DrawLineEx(ArtPoint(c, s, -0.26f, -0.33f), ArtPoint(c, s, -0.26f, 0.33f), 0.035f * s + 1.0f,
               Shade(main, 0.7f));
    DrawLineEx(ArtPoint(c, s, 0.26f, -0.33f), ArtPoint(c, s, 0.26f, 0.33f), 0.035f * s + 1.0f,
               Shade(main, 0.7f));
}

// Artifacts 5..17 without a picture: a ring, a polygon of 4, 5 or 6 sides and an accent dot.
static void DrawArtifactEmblem(int artifact, Vector2 c, float s, Color main, Color accent) {
    DrawRing(c, 0.24f * s, 0.325f * s, 0.0f, 360.0f, 40, main);
    int sides = artifact % 3 + 4;
    DrawPoly(c, sides, 0.19f * s, -90.0f, Shade(main, 0.7f));
    DrawPolyLinesEx(c, sides, 0.19f * s, -90.0f, 0.03f * s + 1.0f, main);
    DrawCircleV(c, 0.06f * s, accent);
}

// An artifact centred on centre, about size pixels across; grey when not lit.
// A picture keeps its colours even when tinted, so an artifact not lit is
// always the grey drawing: every artifact not yet taken looks alike.
void DrawArtifactIcon(int artifact, Vector2 centre, float size, bool lit) {
    if (artifact < 0 || artifact >= ARTIFACT_COUNT) return;
    if (lit && DrawArchivedArtifactIcon(artifact, centre, size, lit)) return;
    Color main = lit ? ARTIFACT_COLOUR[artifact] : UNLIT_MAIN;
    Color accent = lit ? LIT_ACCENT : UNLIT_ACCENT;
    switch (artifact) {
        case 0: DrawCrownArtifact(centre, size, main, accent); break;
        case 1: DrawCompassArtifact(centre, size, main, accent); break;
        case 2: DrawPrismArtifact(centre, size, main, accent); break;
        case 3: DrawScarabArtifact(centre, size, main, accent); break;
        case 4: DrawHourglassArtifact(centre, size, main, accent); break;
        default: DrawArtifactEmblem(artifact, centre, size, main, accent); break;
    }
}

// ---- Coin pile --------------------------------------------------------------------------------------------

// A pile of coins centred on centre: the selected picture, or a shadow and three coins.
void DrawCoinPileIcon(Vector2 centre, float size) {
    if (LoadSelectedCoinPile()) {
        Rectangle dest = {centre.x - size / 2.0f, centre.y - size / 2.0f, size, size};
        DrawDesignPicture(coinPileTexture, dest, WHITE);
        return;
    }
    DrawEllipse((int)centre.x, (int)(centre.y + 0.22f * size), 0.38f * size, 0.14f * size, COIN_PILE_SHADOW);
    const float COIN_AT[3][2] = {{-0.17f, 0.1f}, {0.17f, 0.1f}, {0.0f, -0.06f}};
    Color gold = COIN_PILE_GOLD, rim = COIN_PILE_RIM;
    float r = 0.16f * size;
    for (const auto& k : COIN_AT) {
        Vector2 p = {centre.x + k[0] * size, centre.y + k[1] * size};
        DrawCircleV(p, r, rim);
        DrawCircleV(p, r * 0.78f, gold);
        DrawCircleV({p.x - r * 0.3f, p.y - r * 0.3f}, r * 0.2f, rim);
    }
}
