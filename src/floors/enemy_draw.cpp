// Enemy drawing: the ordinary red look, the bone crown of challenge runs and the
// azure wisp of the artifact room, built from small triangles, lines and discs.
#include <cmath>

#include "core/run_state.h"
#include "core/colours.h"
#include "core/shapes.h"
#include "core/world.h"
#include "floors/floor_draw.h"

// ---- Primitives -----------------------------------------------------------------------

// Filled triangle at (px, py) + offsets; swaps two corners when needed so that
// raylib (which fills only one winding) always draws it.
void EnemyTriangle(int px, int py, float x1, float y1, float x2, float y2, float x3, float y3,
                   Color c) {
    DrawTriangleAnyWinding({px + x1, py + y1}, {px + x2, py + y2}, {px + x3, py + y3}, c);
}

// One-pixel line between two offsets from (px, py).
void EnemyLine(int px, int py, int x1, int y1, int x2, int y2, Color c) {
    DrawLine(px + x1, py + y1, px + x2, py + y2, c);
}

// ---- Looks -------------------------------------------------------------------------------

// The ordinary enemy: red halo, red body with a highlight and two yellow eyes.
void DrawOrdinaryEnemy(int px, int py, float t, int slot) {
    float p = DrawPulse(4.0f, t, (float)slot);
    float cx = px + 16.0f, cy = py + 16.0f;
    DrawCircleQuick({cx, cy}, 20.0f + 2.0f * p, Rgba(200, 40, 40, (int)(28 + 18 * p)));
    DrawCircleQuick({cx, cy}, 12.0f, pal_ene);
    DrawCircleQuick({cx - 3.0f, cy - 3.0f}, 8.0f, {240, 100, 100, 110});
    DrawCircleQuick({px + 12.0f, py + 14.0f}, 3.0f, {255, 200, 0, 255});
    DrawCircleQuick({px + 20.0f, py + 14.0f}, 3.0f, {255, 200, 0, 255});
    DrawCircleQuick({px + 12.5f, py + 14.5f}, 1.4f, {40, 10, 10, 255});
    DrawCircleQuick({px + 20.5f, py + 14.5f}, 1.4f, {40, 10, 10, 255});
}

// The bone-crown enemy: pale-blue ring, dark skull, horned bone crown, pink pupils.
void DrawBoneCrownEnemy(int px, int py, float t) {
    float p = DrawPulse(3.0f, t, 0.0f);
    Vector2 c = {px + 16.0f, py + 16.0f};
    DrawCircleQuick(c, 18.0f, Rgba(140, 195, 255, (int)(30 + 25 * p)));
    DrawRing(c, 14.0f, 15.5f, 0, 360, 36, Rgba(175, 215, 255, (int)(140 + 80 * p)));
    Color skull = {52, 48, 66, 255}, rim = {120, 128, 158, 255};
    Color bone = {232, 222, 196, 255}, boneDark = {176, 162, 132, 255}, slit = {10, 8, 14, 255};
    // Horns sweeping out and up from the crown band.
    EnemyTriangle(px, py, 6, 8, 10, 12, 1, 1, boneDark);
    EnemyTriangle(px, py, 26, 8, 22, 12, 31, 1, boneDark);
    // Skull with a pale rim, and its jaw with teeth.
    DrawCircleQuick({c.x, c.y + 1.0f}, 10.5f, rim);
    DrawCircleQuick({c.x, c.y + 1.0f}, 9.5f, skull);
    DrawRectangle(px + 10, py + 21, 12, 6, rim);
    DrawRectangle(px + 11, py + 21, 10, 5, skull);
    for (int i = 0; i < 3; i++) DrawRectangle(px + 12 + 3 * i, py + 22, 2, 3, bone);
    // Crown band with three points and a pink gem.
    DrawRectangle(px + 7, py + 8, 18, 4, bone);
    DrawRectangle(px + 7, py + 11, 18, 1, boneDark);
    EnemyTriangle(px, py, 7, 8, 12, 8, 9, 2, bone);
    EnemyTriangle(px, py, 13, 8, 19, 8, 16, 0, bone);
    EnemyTriangle(px, py, 20, 8, 25, 8, 23, 2, bone);
    DrawCircleQuick({(float)(px + 16), (float)(py + 10)}, 1.5f, {255, 110, 180, 255});
    // Slanted eye slits with glowing pink pupils, and a small nose.
    EnemyTriangle(px, py, 8, 14, 14, 16, 9, 19, slit);
    EnemyTriangle(px, py, 24, 14, 18, 16, 23, 19, slit);
    DrawCircleQuick({(float)(px + 11), (float)(py + 16)}, 2.6f, Rgba(255, 90, 175, (int)(60 + 60 * p)));
    DrawCircleQuick({(float)(px + 21), (float)(py + 16)}, 2.6f, Rgba(255, 90, 175, (int)(60 + 60 * p)));
    DrawCircleQuick({(float)(px + 11), (float)(py + 16)}, 1.5f, {255, 120, 190, 255});
    DrawCircleQuick({(float)(px + 21), (float)(py + 16)}, 1.5f, {255, 120, 190, 255});
    EnemyTriangle(px, py, 15, 20, 17, 20, 16, 18, slit);
}

// The azure wisp: light-blue glow and double ring around a brown furry body
// with pale-blue eyes and yellow whiskers.
void DrawAzureWispEnemy(int px, int py, float t) {
    float p = DrawPulse(3.5f, t, 0.0f);
    Vector2 c = {px + 16.0f, py + 16.0f};
    DrawCircleQuick(c, 18.0f, Rgba(110, 205, 255, (int)(35 + 30 * p)));
    DrawRing(c, 14.5f, 15.5f, 0, 360, 36, Rgba(150, 225, 255, (int)(150 + 70 * p)));
    DrawRing(c, 12.0f, 12.8f, 0, 360, 36, Rgba(150, 225, 255, (int)(90 + 60 * p)));
    // Tufts of fur around the body, swaying a little.
    Color fur = {150, 100, 62, 255};
    for (int k = 0; k < 8; k++) {
        float a = k * 0.785398f + 0.12f * std::sin(2.0f * t + k);
        float ca = std::cos(a), sa = std::sin(a);
        float l = 0.38f;
        EnemyTriangle(px, py, 16 + 8 * std::cos(a - l), 16 + 8 * std::sin(a - l), 16 + 8 * std::cos(a + l),
                      16 + 8 * std::sin(a + l), 16 + 12.5f * ca, 16 + 12.5f * sa, fur);
    }
    DrawCircleQuick(c, 9.5f, {118, 78, 48, 255});
    DrawCircleQuick({c.x - 2.0f, c.y - 3.0f}, 5.0f, {142, 98, 64, 255});
    // Whiskers, nose and eyes.
    Color wh = {255, 222, 90, 230};
    EnemyLine(px, py, 12, 20, 3, 18, wh);
    EnemyLine(px, py, 12, 21, 3, 23, wh);
    EnemyLine(px, py, 20, 20, 29, 18, wh);
    EnemyLine(px, py, 20, 21, 29, 23, wh);
    DrawCircleQuick({(float)(px + 16), (float)(py + 20)}, 1.5f, {240, 140, 150, 255});
    DrawCircleQuick({(float)(px + 12), (float)(py + 15)}, 2.6f, {195, 238, 255, 255});
    DrawCircleQuick({(float)(px + 20), (float)(py + 15)}, 2.6f, {195, 238, 255, 255});
    DrawCircleQuick({(float)(px + 12), (float)(py + 15)}, 1.1f, {20, 40, 70, 255});
    DrawCircleQuick({(float)(px + 20), (float)(py + 15)}, 1.1f, {20, 40, 70, 255});
}

// Three short speed lines behind the enemy, opposite its main direction to the player.
void DrawArtifactEnemySpeedTrail(int cx, int cy, int ex, int ey, int i, float t) {
    int dx = px - ex, dy = py - ey;
    if (dx == 0 && dy == 0) return;
    bool vertical = std::abs(dy) > std::abs(dx);
    float sx = 0.0f, sy = 0.0f;  // direction towards the player
    if (vertical) sy = dy > 0 ? 1.0f : -1.0f;
    else sx = dx > 0 ? 1.0f : -1.0f;
    Color col = Rgba(110, 220, 255, (int)(135 + 105 * DrawPulse(9.0f, t, 1.7f * i)));
    for (int k = -1; k <= 1; k++) {
        float ox = vertical ? 5.0f * k : 0.0f, oy = vertical ? 0.0f : 5.0f * k;
        Vector2 a = {cx + ox - sx * 20.0f, cy + oy - sy * 20.0f};
        Vector2 b = {cx + ox - sx * 9.0f, cy + oy - sy * 9.0f};
        DrawLineEx(a, b, 2.0f, col);
    }
}

// The azure wisp centred on (cx, cy).
void DrawAzureWispPreview(int cx, int cy, float t) { DrawAzureWispEnemy(cx - 16, cy - 16, t); }

// The ordinary enemy centred on (cx, cy).
void DrawEnemyIcon(int cx, int cy, float t) { DrawOrdinaryEnemy(cx - 16, cy - 16, t, 0); }

// ---- All enemies ---------------------------------------------------------------------------

// Every live enemy in slot order at its tile, in the given look (those out of view are skipped).
void DrawEnemiesWithLook(float t, int look) {
    if (!eneon) return;
    for (int i = 0; i < MAX_ENES; i++) {
        if (!enes[i].alive) continue;
        int ex = (int)(enes[i].x + 0.5f), ey = (int)(enes[i].y + 0.5f);
        int x0 = ex * TILE, y0 = ey * TILE;
        if (!WorldRectShows((float)(x0 - TILE), (float)(y0 - TILE), (float)(x0 + 2 * TILE), (float)(y0 + 2 * TILE)))
            continue;  // its halo and trail stay within the tiles around it
        float ph = t + 0.23f * i;
        switch (look) {
            case ENEMY_LOOK_BONE_CROWN: DrawBoneCrownEnemy(x0, y0, ph); break;
            case ENEMY_LOOK_AZURE_WISP:
                DrawArtifactEnemySpeedTrail(x0 + 16, y0 + 16, ex, ey, i, t);
                DrawAzureWispEnemy(x0, y0, ph);
                break;
            default: DrawOrdinaryEnemy(x0, y0, t, i); break;
        }
    }
}

// Every live enemy in the look of the current run and floor.
void DrawEnemies(float t) { DrawEnemiesWithLook(t, EnemyLookFor(ChallengeRunActive(), roomKind)); }
