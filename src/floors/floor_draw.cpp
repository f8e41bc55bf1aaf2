// Floor drawing: every tile of the alphabet, the side-room gate and the
// darkness of dark floors, plus the pure numeric rules the pictures follow.
#include "floors/floor_draw.h"

#include <cmath>

#include "core/clock.h"
#include "core/colours.h"
#include "core/shapes.h"
#include "core/world.h"
#include "secrets/artifacts.h"
#include "secrets/locks.h"
#include "core/tiles.h"

// Length of one arrow-lane cycle and the start of its warning and firing windows.
static constexpr float LANE_CYCLE = 2.8f;
static constexpr float LANE_WARN_AT = 0.8f;
static constexpr float LANE_FIRE_AT = 1.8f;

// ---- Numeric rules (pure) -----------------------------------------------------------

// Darkness overlay alpha: clear within 3 tiles, fading over the next 2.5, then 247.
int DarknessAlpha(float d) {
    if (d <= 3.0f) return 0;
    if (d < 5.5f) return (int)(((double)d - 3.0) * 235.0 / 2.5);
    return 247;
}

// Red eyes show for enemies beyond the light but not yet lost in the dark.
bool EnemyShowsRedEyes(float d) { return d > 4.5f && d <= 9.0f; }

// Seconds into the 2.8 s lane cycle.
float LanePhase(float trapClock) { return std::fmod(trapClock, LANE_CYCLE); }

// Quiet below 0.8 s, warning below 1.8 s, firing after.
int LaneWindowOf(float phase) {
    if (phase < LANE_WARN_AT) return LANE_QUIET;
    if (phase < LANE_FIRE_AT) return LANE_WARNING;
    return LANE_FIRING;
}

// Where column x lies between the lane's first column s and last column e.
float LaneSweepFraction(int x, int s, int e) {
    if (e == s) return 0.0f;
    return (float)(x - s) / (float)(e - s);
}

// The bright arrow sits within a tenth of the lane of (phase - 1.8) while firing.
bool LaneArrowBright(float f, float phase) {
    if (LaneWindowOf(phase) != LANE_FIRING) return false;
    return std::fabs(f - (phase - LANE_FIRE_AT)) < 0.1f;
}

// The sweep starts right of the nearest launcher to the left (column 2 without
// one) and ends at the last lane tile of the unbroken run to the right.
void LaneSpan(int x, int y, int* s, int* e) {
    int start = 2;
    for (int cx = x - 1; cx >= 0; cx--) {
        if (MapAt(cx, y) == TILE_LAUNCHER) {
            start = cx + 1;
            break;
        }
    }
    int end = x;
    for (int cx = x + 1; cx < mw && MapAt(cx, y) == TILE_LANE; cx++) end = cx;
    if (s) *s = start;
    if (e) *e = end;
}

// Dull brass while quiet, heating from orange to yellow over the warning, white-hot firing.
Color LauncherMuzzleColor(float phase) {
    int w = LaneWindowOf(phase);
    if (w == LANE_QUIET) return {120, 95, 70, 255};
    if (w == LANE_FIRING) return {255, 235, 180, 255};
    float u = (phase - LANE_WARN_AT) / (LANE_FIRE_AT - LANE_WARN_AT);
    return {(unsigned char)(235 + 20 * u), (unsigned char)(150 + 80 * u),
            (unsigned char)(60 + 10 * u), 255};
}

// The look of lane tile (x, y) at time t: its window of the cycle, the alphas
// of its pulsing square and of its "!", whether the launcher's glow spills
// into it and whether the bright arrow is on it.
LaneLook LaneLookAt(int x, int y, float t) {
    LaneLook k = {};
    float phase = LanePhase(trapPhase);
    k.window = LaneWindowOf(phase);
    k.spill = k.window != LANE_QUIET && MapAt(x - 1, y) == TILE_LAUNCHER;
    if (k.window == LANE_WARNING) {
        float p = CalmFlashes() ? 0.5f + 0.25f * std::sin(3.0f * t) : DrawPulse(16.0f, t, 0.0f);
        k.fillAlpha = (int)(14 + 20 * p);
        k.textAlpha = (int)(190 + 65 * p);
    } else if (k.window == LANE_FIRING) {
        float p = CalmFlashes() ? 0.5f : DrawPulse(14.0f, t, 0.9f * x);
        k.fillAlpha = (int)(28 + 34 * p);
        int s = 0, e = 0;
        LaneSpan(x, y, &s, &e);
        k.bright = LaneArrowBright(LaneSweepFraction(x, s, e), phase);
    }
    return k;
}

// The violet breath of an open trapdoor in column x: the alpha of its glow.
int HoleGlowAlpha(int x, float t) { return (int)(25 + 30 * DrawPulse(2.0f, t, 0.7f * x)); }

// A coin breathes between radius 3 and 6; coin-rush coins are one pixel smaller.
int CoinRadius(float t, int x, int y, bool rush) {
    int r = (int)(5.0f + 1.5f * std::sin(4.0f * t + 0.5f * x + 0.7f * y));
    return rush ? r - 1 : r;
}

// The body shrinks to 15 % and sinks about half a tile over the 0.18 s fall.
FallLook PlayerFallLook(float fallLeft) {
    float o = 1.0f - fallLeft / 0.18f;
    if (o < 0.0f) o = 0.0f;
    if (o > 1.0f) o = 1.0f;
    FallLook f;
    f.radius = (int)((1.0f - 0.85f * o) * 12.0f);
    if (f.radius < 1) f.radius = 1;
    f.sink = (int)(17.6f * o);
    f.shadowAlpha = (int)(100.0f * o + 80.0f);
    f.bodyAlpha = (int)((1.0f - 0.85f * o) * 255.0f);
    return f;
}

// The dead figure eases up 14 pixels over the first 0.7 s of the overlay.
int DeathRiseOffset(float overlayTime) {
    float q = 1.0f - std::fmin(overlayTime, 0.7f) / 0.7f;
    if (q > 1.0f) q = 1.0f;
    return (int)((1.0f - q * q) * 14.0f);
}

// Kind of the first live item record on the tile, 6 when none lies there.
int TileItemKind(int x, int y) {
    for (int i = 0; i < MAX_ITMS; i++) {
        if (itms[i].alive && itms[i].x == x && itms[i].y == y) return itms[i].kind;
    }
    return 6;
}

// Marks the 5 x 5 block around the artifact-room ladder while its first room is played.
int LadderMarkerRing(int x, int y) {
    if (roomKind != ROOM_ARTIFACT || artifactRoomPart != 0 || artifactLadderX < 0) return 0;
    int dx = std::abs(x - artifactLadderX), dy = std::abs(y - artifactLadderY);
    if (dx > 2 || dy > 2) return 0;
    return (dx == 2 || dy == 2) ? 2 : 1;
}

// Bone crowns in a challenge run, azure wisps in the artifact room, else the ordinary look.
int EnemyLookFor(bool challengeRun, int floorKind) {
    if (challengeRun) return ENEMY_LOOK_BONE_CROWN;
    if (floorKind == ROOM_ARTIFACT) return ENEMY_LOOK_AZURE_WISP;
    return ENEMY_LOOK_ORDINARY;
}

// 0.5 + 0.5 sin(k t + phase).
float DrawPulse(float k, float t, float phase) { return 0.5f + 0.5f * std::sin(k * t + phase); }

// Floor division of world pixels into a tile index.
static int TileOf(int pixel) { return pixel >= 0 ? pixel / TILE : -((-pixel + TILE - 1) / TILE); }

// ---- Tiles --------------------------------------------------------------------------

// A wall block: face, highlight along top and left, shadow along bottom and right.
static void DrawWallBlock(int px, int py) {
    DrawRectangle(px + 1, py + 1, 30, 30, pal_w);
    DrawRectangle(px + 1, py + 1, 30, 3, pal_wh);
    DrawRectangle(px + 1, py + 1, 3, 30, pal_wh);
    DrawRectangle(px + 1, py + 28, 30, 3, pal_wd);
    DrawRectangle(px + 28, py + 1, 3, 30, pal_wd);
}

// The arrow launcher: a dark box whose muzzle heats up with the lane cycle.
static void DrawLauncher(int px, int py, float t) {
    float phase = LanePhase(trapPhase);
    int w = LaneWindowOf(phase);
    DrawRectangle(px + 3, py + 3, 26, 26, {40, 34, 30, 255});
    DrawRectangleOutline(px + 3, py + 3, 26, 26, pal_cann);
    Color m = LauncherMuzzleColor(phase);
    Vector2 tip = {px + 24.0f, py + 16.0f};
    BeginBlendMode(BLEND_ADDITIVE);
    if (w == LANE_WARNING) {
        float u = (phase - LANE_WARN_AT) / (LANE_FIRE_AT - LANE_WARN_AT);
        DrawCircleQuick(tip, 4.0f + 4.0f * u, Rgba(255, 190, 60, (int)(40 + 120 * u)));
    } else if (w == LANE_FIRING) {
        float p = CalmFlashes() ? 0.4f : DrawPulse(30.0f, t, 0.0f);
        DrawCircleQuick(tip, 6.0f + 2.0f * p, Rgba(255, 240, 110, (int)(110 + 120 * p)));
    }
    EndBlendMode();
    DrawRectangle(px + 11, py + 12, 10, 8, m);
    DrawRectangle(px + 11, py + 12, 10, 2, Lighten(m, 30, 30, 30));
    EnemyTriangle(px, py, 21, 9, 21, 23, 29, 16, m);
    DrawRectangle(px + 6, py + 10, 5, 12, {70, 58, 48, 255});
}

// One right-pointing arrow head with its back edge at column bx.
static void DrawArrowHead(int bx, int py, Color c) {
    EnemyTriangle(bx, py, 0, 11, 0, 21, 8, 16, c);
}

// The launcher's glow spilling into the first lane tile while it warns or fires.
static void DrawMuzzleSpill(int px, int py, float phase, float t) {
    int w = LaneWindowOf(phase);
    if (w == LANE_QUIET) return;
    Vector2 c = {(float)px + 1.0f, py + 16.0f};
    BeginBlendMode(BLEND_ADDITIVE);
    if (w == LANE_WARNING) {
        float u = (phase - LANE_WARN_AT) / (LANE_FIRE_AT - LANE_WARN_AT);
        DrawCircleSector(c, 7.0f + 6.0f * u, -90, 90, 12, Rgba(255, 150, 40, (int)(30 + 50 * u)));
        DrawCircleSector(c, 3.0f + 5.0f * u, -90, 90, 12, Rgba(255, 185, 60, (int)(90 + 150 * u)));
    } else {
        float p = CalmFlashes() ? 0.4f : DrawPulse(30.0f, t, 0.0f);
        DrawCircleSector(c, 12.0f + 4.0f * p, -90, 90, 16, Rgba(255, 170, 60, (int)(50 + 50 * p)));
        DrawCircleSector(c, 7.0f + 3.0f * p, -90, 90, 12, Rgba(255, 235, 130, (int)(170 + 85 * p)));
    }
    EndBlendMode();
}

// An arrow-lane tile: a "!" warning, quiet grey arrows, or the firing sweep.
static void DrawLaneTile(int px, int py, float t) {
    float phase = LanePhase(trapPhase);
    LaneLook k = LaneLookAt(TileOf(px), TileOf(py), t);
    if (k.window == LANE_WARNING) {
        DrawRectangle(px + 1, py + 1, 30, 30, Rgba(235, 200, 60, k.fillAlpha));
        if (k.spill) DrawMuzzleSpill(px, py, phase, t);
        int tx = px + 16 - MeasureText("!", 22) / 2;
        int a = k.textAlpha;
        DrawText("!", tx + 1, py + 6, 22, Rgba(0, 0, 0, a * 3 / 4));
        DrawText("!", tx + 2, py + 6, 22, Rgba(0, 0, 0, a * 3 / 4));
        DrawText("!", tx, py + 5, 22, Rgba(255, 70, 45, a));
        DrawText("!", tx + 1, py + 5, 22, Rgba(255, 70, 45, a));
        return;
    }
    Color arrow = {95, 85, 78, 140};
    if (k.window == LANE_FIRING) {
        DrawRectangle(px + 1, py + 1, 30, 30, Rgba(230, 40, 30, k.fillAlpha));
        if (k.spill) DrawMuzzleSpill(px, py, phase, t);
        arrow = k.bright ? Color{255, 235, 180, 255} : Color{255, 80, 60, 255};
    }
    if (k.bright) {
        DrawRectangle(px + 1, py + 14, 30, 4, {255, 150, 60, 150});
        DrawRectangle(px + 1, py + 15, 30, 2, {255, 235, 180, 255});
    }
    DrawArrowHead(px + 6, py, arrow);
    DrawArrowHead(px + 18, py, arrow);
}

// Spikes: a dark inset with a 3 x 3 grid of pale studs with red points.
static void DrawSpikes(int px, int py) {
    DrawRectangle(px + 3, py + 3, 26, 26, {20, 15, 25, 255});
    DrawRectangleOutline(px + 3, py + 3, 26, 26, {60, 50, 70, 255});
    for (int j = 0; j < 3; j++) {
        for (int i = 0; i < 3; i++) {
            int sx = px + 8 + 8 * i, sy = py + 9 + 8 * j;
            DrawRectangle(sx - 3, sy + 3, 7, 1, {8, 6, 10, 255});
            EnemyTriangle(sx, sy, -3.0f, 3.0f, 3.5f, 3.0f, 0.0f, -4.0f, {196, 186, 204, 255});
            EnemyTriangle(sx, sy, 0.0f, 3.0f, 3.5f, 3.0f, 0.0f, -4.0f, {132, 122, 142, 255});
            EnemyTriangle(sx, sy, -1.6f, -0.5f, 1.8f, -0.5f, 0.0f, -4.5f, pal_trap);
        }
    }
}

// A pressure plate, raised (grey) or pressed (glowing in the plate colour).
static void DrawPlate(int px, int py, float t, bool pressed) {
    Color spike = {95, 100, 115, 255}, outline = {95, 100, 115, 255};
    Color inset = {24, 24, 32, 255};
    if (pressed) {
        inset = {10, 52, 47, 255};
        spike = Lighten(pal_plate, 60, 45, 45);
        outline = Lighten(pal_plate, 45, 35, 35);
        float p = DrawPulse(3.0f, t, 0.0f);
        DrawCircleQuick({px + 16.0f, py + 16.0f}, 15.0f + 2.0f * p, WithAlpha(pal_plate, (int)(40 + 40 * p)));
    }
    DrawRectangle(px + 4, py + 4, 24, 24, inset);
    DrawRectangleOutline(px + 4, py + 4, 24, 24, outline);
    int tipY = pressed ? 15 : 10;
    for (int i = 0; i < 3; i++) {
        float bx = 9.0f + 7.0f * i;
        EnemyTriangle(px, py, bx - 3.0f, 22.0f, bx + 3.0f, 22.0f, bx, (float)tipY, spike);
    }
    if (pressed) {
        float p = DrawPulse(3.0f, t, 1.3f);
        DrawRing({px + 16.0f, py + 16.0f}, 12.0f + 2.0f * p, 13.5f + 2.0f * p, 0, 360, 32,
                 WithAlpha(pal_plate, (int)(120 + 90 * p)));
    }
}

// The open trapdoor: a near-black pit with a faint violet breath.
static void DrawHole(int px, int py, float t) {
    DrawRectangle(px + 1, py + 1, 30, 30, {8, 6, 12, 255});
    DrawCircleQuick({px + 16.0f, py + 16.0f}, 13.0f, Rgba(70, 20, 100, HoleGlowAlpha(TileOf(px), t)));
    DrawRectangle(px + 5, py + 5, 22, 22, Rgba(2, 1, 4, 235));
    DrawRectangleOutline(px + 1, py + 1, 30, 30, {45, 35, 60, 140});
}

// Lava: an orange square with a breathing core and a wandering bright blob.
static void DrawLava(int px, int py, float t) {
    int x = TileOf(px), y = TileOf(py);
    float p = DrawPulse(2.5f, t, 0.9f * x + 1.3f * y);
    DrawRectangle(px + 1, py + 1, 30, 30, {185, 55, 12, 255});
    DrawRectangle(px + 5, py + 5, 22, 22, Rgba(230, (int)(90 + 50 * p), 20, 255));
    float bx = px + 16 + 5.0f * std::cos(1.3f * t + 1.7f * x + 0.4f * y);
    float by = py + 16 + 5.0f * std::sin(1.7f * t + 0.6f * x + 1.9f * y);
    DrawCircleQuick({bx, by}, 4.5f, {255, 215, 110, 210});
}

// The boss-arena cannon: a steel block with a brass ring and a dark bore.
static void DrawCannon(int px, int py, float t) {
    float p = DrawPulse(3.0f, t, 0.5f * TileOf(px));
    DrawCircleQuick({px + 16.0f, py + 16.0f}, 16.0f + 2.0f * p, WithAlpha(pal_cann, (int)(30 + 30 * p)));
    DrawRectangle(px + 5, py + 5, 22, 22, {46, 48, 56, 255});
    DrawRectangleOutline(px + 5, py + 5, 22, 22, pal_cann);
    DrawRectangleOutline(px + 7, py + 7, 18, 18, {110, 115, 125, 255});
    DrawRing({px + 16.0f, py + 16.0f}, 5.0f, 7.5f, 0, 360, 24, pal_cann);
    DrawCircleQuick({(float)(px + 16), (float)(py + 16)}, 5.0f, {14, 14, 18, 255});
}

// The vault ladder: a framed shaft with a pale ladder and a pink arrow down.
static void DrawLadder(int px, int py, float t) {
    float p = DrawPulse(3.0f, t, 0.0f);
    DrawCircleQuick({px + 16.0f, py + 16.0f}, 17.0f, Rgba(255, 90, 200, (int)(35 + 35 * p)));
    DrawRectangle(px + 4, py + 3, 24, 26, {22, 10, 30, 255});
    DrawRectangleLinesEx({px + 4.0f, py + 3.0f, 24, 26}, 2.0f, {215, 60, 200, 255});
    Color rail = {175, 210, 255, 255};
    DrawRectangle(px + 10, py + 6, 2, 21, rail);
    DrawRectangle(px + 20, py + 6, 2, 21, rail);
    for (int i = 0; i < 4; i++) DrawRectangle(px + 12, py + 8 + 5 * i, 8, 2, rail);
    Color pink = {255, 120, 205, 255};
    DrawLineEx({px + 11.0f, py + 15.0f}, {px + 16.0f, py + 21.0f}, 2.5f, pink);
    DrawLineEx({px + 21.0f, py + 15.0f}, {px + 16.0f, py + 21.0f}, 2.5f, pink);
    DrawCircleQuick({(float)(px + 6), (float)(py + 5)}, 1.5f, pink);
    DrawCircleQuick({(float)(px + 26), (float)(py + 5)}, 1.5f, pink);
    DrawCircleQuick({(float)(px + 6), (float)(py + 27)}, 1.5f, pink);
    DrawCircleQuick({(float)(px + 26), (float)(py + 27)}, 1.5f, pink);
}

// One coin: shadow, gold disc and a pale glint.
static void DrawCoinDisc(float cx, float cy, int r) {
    if (r < 1) r = 1;
    DrawCircleQuick({cx + 1, cy + 2}, (float)r, {70, 48, 8, 220});
    DrawCircleQuick({cx, cy}, (float)r, pal_coin);
    DrawCircleQuick({cx - r * 0.35f, cy - r * 0.35f}, r > 3 ? 1.5f : 1.0f, {255, 250, 205, 230});
}

// A coin tile: one breathing coin, or two side by side on a coin-rush floor.
static void DrawCoinTile(int px, int py, float t) {
    int x = TileOf(px), y = TileOf(py);
    int r = CoinRadius(t, x, y, coinRush);
    if (coinRush) {
        DrawCoinDisc(px + 11.0f, py + 16.0f, r);
        DrawCoinDisc(px + 21.0f, py + 16.0f, r);
    } else {
        DrawCoinDisc(px + 16.0f, py + 16.0f, r);
    }
}

// An item: a glowing diamond in the item's colour; kind 6 (no record) draws nothing.
static void DrawItemTile(int px, int py, int kind, float t) {
    if (kind < 0 || kind >= ITEM_KIND_COUNT) return;
    int x = TileOf(px), y = TileOf(py);
    float d = 0.38f + 0.62f * DrawPulse(3.0f, t, 0.3f * (x + y));
    Color c = IK_COL[kind];
    DrawCircleQuick({px + 16.0f, py + 16.0f}, 14.0f + 3.0f * d, WithAlpha(c, (int)(55 * d)));
    EnemyTriangle(px, py, 16, 4, 28, 16, 4, 16, c);
    EnemyTriangle(px, py, 4, 16, 28, 16, 16, 28, c);
    Color in = Lighten(c, 70, 70, 70);
    EnemyTriangle(px, py, 16, 9, 21, 16, 11, 16, WithAlpha(in, 170));
    EnemyTriangle(px, py, 11, 16, 21, 16, 16, 23, WithAlpha(c, 255));
}

// The Treasure: a breathing golden chest with a soft glow.
static void DrawTreasure(int px, int py, float t) {
    float p = DrawPulse(3.0f, t, 0.0f);
    DrawCircleQuick({px + 16.0f, py + 16.0f}, 15.0f + 2.0f * p, WithAlpha(pal_tres, (int)(45 + 35 * p)));
    int x0 = px + 6, y0 = py + 8;
    DrawRectangle(x0, y0, 20, 18, WithAlpha(pal_tres, (int)(200 + 55 * p)));
    DrawRectangleOutline(x0, y0, 20, 18, {130, 85, 10, 255});
    DrawRectangle(x0 + 1, y0 + 1, 18, 5, {255, 240, 175, 255});
    DrawLine(x0, y0 + 7, x0 + 20, y0 + 7, {150, 100, 15, 255});
    DrawCircleQuick({(float)(px + 16), (float)(y0 + 10)}, 2.2f, {120, 78, 5, 255});
}

// The exit portal: concentric pulsing blue discs with a ring.
static void DrawPortal(int px, int py, float t) {
    float p = DrawPulse(2.5f, t, 0.5f * TileOf(px));
    Vector2 c = {px + 16.0f, py + 16.0f};
    DrawCircleQuick(c, 13.0f + 2.0f * p, Rgba(80, 160, 255, (int)(150 + 60 * p)));
    DrawCircleQuick(c, 8.0f + 2.0f * p, {160, 210, 255, 255});
    DrawCircleQuick(c, 3.0f, {235, 245, 255, 255});
    DrawRing(c, 13.0f + 2.0f * p, 14.5f + 2.0f * p, 0, 360, 32, {200, 230, 255, 220});
}

// The artifact-room portal: magenta discs, a pulsing ring and a pale core.
static void DrawArtifactPortal(int px, int py, float t) {
    float p = DrawPulse(3.0f, t, 0.0f);
    Vector2 c = {px + 16.0f, py + 16.0f};
    DrawCircleQuick(c, 15.0f, {255, 0, 205, 100});
    DrawCircleQuick(c, 10.0f, {130, 0, 110, 255});
    DrawRing(c, 10.0f + 3.0f * p, 12.0f + 3.0f * p, 0, 360, 32, Rgba(255, 60, 225, (int)(150 + 90 * p)));
    DrawCircleQuick(c, 3.5f, {255, 220, 250, 255});
}

// The challenge gate: a dark framed panel barred by a blue X with a keyhole.
static void DrawChallengeGate(int px, int py) {
    DrawRectangle(px + 3, py + 3, 26, 26, {22, 26, 40, 255});
    DrawRectangleLinesEx({px + 3.0f, py + 3.0f, 26, 26}, 2.0f, {95, 120, 160, 255});
    Color x = {150, 205, 255, 255};
    DrawLineEx({px + 7.0f, py + 7.0f}, {px + 25.0f, py + 25.0f}, 2.5f, x);
    DrawLineEx({px + 25.0f, py + 7.0f}, {px + 7.0f, py + 25.0f}, 2.5f, x);
    DrawCircleQuick({(float)(px + 16), (float)(py + 15)}, 4.0f, {22, 26, 40, 255});
    DrawCircleQuick({(float)(px + 16), (float)(py + 14)}, 2.0f, {235, 200, 90, 255});
    DrawRectangle(px + 15, py + 15, 2, 4, {235, 200, 90, 255});
}

// The plum square of the ladder's neighbourhood in the artifact room.
static void DrawLadderMarker(int px, int py, int ring) {
    if (ring == 1) {
        DrawRectangle(px + 2, py + 2, 28, 28, {31, 24, 44, 255});
        DrawRectangleOutline(px + 2, py + 2, 28, 28, {77, 57, 101, 255});
        return;
    }
    DrawRectangle(px + 2, py + 2, 28, 28, {43, 27, 59, 255});
    DrawRectangleOutline(px + 2, py + 2, 28, 28, {139, 80, 188, 255});
    Color pink = {255, 130, 210, 255};
    DrawRectangle(px + 4, py + 4, 2, 2, pink);
    DrawRectangle(px + 26, py + 4, 2, 2, pink);
    DrawRectangle(px + 4, py + 26, 2, 2, pink);
    DrawRectangle(px + 26, py + 26, 2, 2, pink);
}

// True for the tiles of the universal keys ('0'..'9', 'b'..'f').
static bool IsUniversalKeyTile(char c) { return (c >= '0' && c <= '9') || (c >= 'b' && c <= 'f'); }

// Side-room gate: a dark doorway, shut with bolted leaves or open on a cyan glow.
void DrawHiddenRoomGate(int px, int py, float t, bool open) {
    DrawRectangle(px + 2, py + 1, 28, 31, {24, 20, 28, 255});
    DrawRectangle(px + 4, py + 4, 24, 28, {10, 9, 14, 255});
    if (!open) {
        Color leaf = {58, 48, 50, 255}, bar = {125, 118, 128, 255};
        DrawRectangle(px + 5, py + 5, 10, 26, leaf);
        DrawRectangle(px + 17, py + 5, 10, 26, leaf);
        for (int i = 0; i < 2; i++) {
            int by = py + 9 + 14 * i;
            DrawRectangle(px + 5, by, 10, 2, bar);
            DrawRectangle(px + 17, by, 10, 2, bar);
        }
        DrawRectangle(px + 15, py + 5, 2, 26, {8, 6, 10, 255});
        DrawRing({px + 11.0f, py + 17.0f}, 1.5f, 3.0f, 0, 360, 16, {90, 150, 255, 255});
        DrawRing({px + 21.0f, py + 17.0f}, 1.5f, 3.0f, 0, 360, 16, {90, 150, 255, 255});
        DrawCircleQuick({(float)(px + 16), (float)(py + 16)}, 1.8f, {230, 195, 90, 255});
        DrawRectangle(px + 15, py + 17, 2, 3, {230, 195, 90, 255});
        DrawRectangle(px + 2, py + 1, 28, 3, {171, 144, 141, 255});
        return;
    }
    float p = CalmFlashes() ? 0.5f : DrawPulse(2.0f, t, 0.0f);
    DrawCircleQuick({px + 16.0f, py + 18.0f}, 13.0f, Rgba(57, 221, 247, (int)(70 + 40 * p)));
    EnemyTriangle(px, py, 16, 8, 25, 18, 7, 18, {13, 28, 46, 255});
    EnemyTriangle(px, py, 7, 18, 25, 18, 16, 28, {13, 28, 46, 255});
    DrawCircleQuick({(float)(px + 16), (float)(py + 18)}, 3.0f, {190, 250, 255, 255});
    DrawRectangle(px + 2, py + 4, 3, 28, {112, 102, 98, 255});
    DrawRectangle(px + 27, py + 4, 3, 28, {112, 102, 98, 255});
    DrawRectangle(px + 2, py + 1, 28, 3, {172, 151, 138, 255});
}

// One tile at world pixel (px, py): background, wall or floor, then its own picture.
void DrawWorldTile(int px, int py, char c, int kind, float t) {
    if (c == TILE_VOID) return;
    DrawRectangle(px, py, TILE, TILE, pal_b);
    if (c == TILE_WALL || c == TILE_LAUNCHER) {
        DrawWallBlock(px, py);
        if (c == TILE_LAUNCHER) DrawLauncher(px, py, t);
        return;
    }
    DrawRectangle(px + 1, py + 1, 30, 30, c == TILE_TRAPDOOR ? Color{20, 19, 32, 255} : pal_f);
    int x = TileOf(px), y = TileOf(py);
    int ring = LadderMarkerRing(x, y);
    if (ring) DrawLadderMarker(px, py, ring);
    Vector2 centre = {px + 16.0f, py + 16.0f};
    switch (c) {
        case TILE_FLOOR: break;
        case TILE_SPIKES: DrawSpikes(px, py); break;
        case TILE_PLATE: DrawPlate(px, py, t, false); break;
        case TILE_PLATE_DOWN: DrawPlate(px, py, t, true); break;
        case TILE_LANE: DrawLaneTile(px, py, t); break;
        case TILE_TRAPDOOR:
            DrawLine(px + 3, py + 16, px + 29, py + 16, {14, 12, 22, 100});
            DrawPixel(px + 3, py + 3, {14, 12, 22, 120});
            DrawPixel(px + 28, py + 3, {14, 12, 22, 120});
            DrawPixel(px + 3, py + 28, {14, 12, 22, 120});
            DrawPixel(px + 28, py + 28, {14, 12, 22, 120});
            DrawRectangleOutline(px + 2, py + 2, 28, 28, {16, 14, 26, 55});
            break;
        case TILE_HOLE: DrawHole(px, py, t); break;
        case TILE_LAVA: DrawLava(px, py, t); break;
        case TILE_CANNON: DrawCannon(px, py, t); break;
        case TILE_GATE: DrawHiddenRoomGate(px, py, t, false); break;
        case TILE_GATE_OPEN: DrawHiddenRoomGate(px, py, t, true); break;
        case TILE_LOCKED: DrawLockedObjectAt(x, y, px, py, t); break;
        case TILE_KEY: DrawUniversalKeyIcon(0, px + 2, py + 2, 28, t); break;
        case TILE_LADDER: DrawLadder(px, py, t); break;
        case TILE_COIN: DrawCoinTile(px, py, t); break;
        case TILE_COIN_PILE: {
            float p = DrawPulse(2.0f, t, 0.0f);
            DrawCircleQuick(centre, 15.0f + 2.0f * p, Rgba(255, 170, 60, (int)(45 + 30 * p)));
            DrawCoinPileIcon(centre, 32.0f);
            break;
        }
        case TILE_ARTIFACT: {
            float p = DrawPulse(2.0f, t, 0.0f);
            DrawCircleQuick(centre, 15.0f + 2.0f * p, Rgba(255, 110, 200, (int)(50 + 35 * p)));
            DrawArtifactIcon(floorArtifact, centre, 25.0f, true);
            break;
        }
        case TILE_ITEM: DrawItemTile(px, py, kind, t); break;
        case TILE_TREASURE: DrawTreasure(px, py, t); break;
        case TILE_PORTAL: DrawPortal(px, py, t); break;
        case TILE_ARTIFACT_PORTAL: DrawArtifactPortal(px, py, t); break;
        case TILE_CHALLENGE_GATE: DrawChallengeGate(px, py); break;
        default:
            if (IsUniversalKeyTile(c)) DrawUniversalKeyIcon(UniversalKeyIdFromTile(c), px + 2, py + 2, 28, t);
            break;
    }
}

// Tile (x, y) of the floor with the kind of the item lying on it.
void DrawTile(int x, int y, float t) {
    char c = MapAt(x, y);
    int kind = c == TILE_ITEM ? TileItemKind(x, y) : 6;
    DrawWorldTile(x * TILE, y * TILE, c, kind, t);
}

// Every tile of the floor, rows outer and columns inner (only those in view,
// through the tile atlas, when the frame was prepared for it).
void DrawMap(float t) {
    if (DrawMapFast(t)) return;
    for (int y = 0; y < mh; y++) {
        for (int x = 0; x < mw; x++) DrawTile(x, y, t);
    }
}

// ---- Darkness -----------------------------------------------------------------------

// Straight-line distance in tiles between (x, y) and the player's tile.
static float DistanceToPlayer(int x, int y) {
    float dx = (float)(x - px), dy = (float)(y - py);
    return std::sqrt(dx * dx + dy * dy);
}

// One tile of the overlay and what shows through it: the Treasure's and the
// portals' glows, and a faint dot for a coin deep in the dark.
void DrawDarknessTile(int x, int y, int a, float now, bool overlay) {
    if (overlay && a > 0) DrawRectangle(x * TILE, y * TILE, TILE, TILE, {0, 0, 0, (unsigned char)a});
    Vector2 c = {WX(x), WY(y)};
    switch (MapAt(x, y)) {
        case TILE_TREASURE: {
            float p = DrawPulse(3.0f, now, 0.0f);
            DrawCircleQuick(c, 14.0f + 5.0f * p, WithAlpha(pal_tres, (int)(40 + 40 * p)));
            DrawCircleQuick(c, 4.0f, pal_tres);
            break;
        }
        case TILE_ARTIFACT_PORTAL:
            DrawCircleQuick(c, 15.0f, {255, 0, 205, 90});
            DrawCircleQuick(c, 4.0f, {255, 200, 245, 255});
            break;
        case TILE_PORTAL: {
            float p = DrawPulse(2.0f, now, (float)x);
            DrawCircleQuick(c, 12.0f + 4.0f * p, WithAlpha(pal_port, (int)(45 + 45 * p)));
            DrawCircleQuick(c, 3.5f, {210, 235, 255, 255});
            break;
        }
        case TILE_COIN:
            if (a > 120) DrawCircleQuick(c, 2.0f, {255, 215, 0, 80});
            break;
        default: break;
    }
}

// Red eyes for the enemies beyond the light but not yet lost in the dark.
void DrawDarknessEyes() {
    if (!eneon) return;
    for (int i = 0; i < MAX_ENES; i++) {
        if (!enes[i].alive) continue;
        int ex = (int)(enes[i].x + 0.5f), ey = (int)(enes[i].y + 0.5f);
        if (!EnemyShowsRedEyes(DistanceToPlayer(ex, ey))) continue;
        DrawCircleQuick({(float)(ex * TILE + 12), (float)(ey * TILE + 14)}, 2.0f, {255, 60, 60, 220});
        DrawCircleQuick({(float)(ex * TILE + 20), (float)(ey * TILE + 14)}, 2.0f, {255, 60, 60, 220});
    }
}

// The dark-floor overlay: light around the player fading to near black, with
// the Treasure, portals, far coins and far enemies' eyes showing through.
void DrawDarkness() {
    if (DrawDarknessFast()) return;
    float now = (float)ClockNow();
    for (int y = 0; y < mh; y++) {
        for (int x = 0; x < mw; x++) DrawDarknessTile(x, y, DarknessAlpha(DistanceToPlayer(x, y)), now, true);
    }
    DrawDarknessEyes();
}
