// Simple pictures for locked objects, keys, coin piles and artifacts.
// These stand in until the real pictures land.
#include <cmath>

#include "floors/floor_draw.h"
#include "secrets/locks.h"

// Colour of a key or artifact id, spread around the colour wheel; -1 is brass.
static Color IdColour(int id) {
    if (id < 0) return {230, 190, 80, 255};
    return ColorFromHSV((float)((id * 47) % 360), 0.55f, 1.0f);
}

// A locked chest on a stone pedestal with a padlock.
bool DrawLockedObjectAt(int x, int y, int px, int py, float t) {
    float p = 0.5f + 0.5f * std::sin(2.0f * t + 0.7f * (x + y));
    DrawCircle(px + 16, py + 16, 15.0f, {255, 220, 120, (unsigned char)(14 + 18 * p)});
    DrawRectangle(px + 3, py + 22, 26, 7, {70, 66, 80, 255});
    DrawRectangle(px + 3, py + 22, 26, 2, {100, 96, 112, 255});
    DrawRectangle(px + 6, py + 9, 20, 13, {110, 70, 40, 255});
    DrawRectangle(px + 6, py + 9, 20, 4, {140, 92, 52, 255});
    DrawRectangleLines(px + 6, py + 9, 20, 13, {60, 36, 20, 255});
    DrawRing({px + 16.0f, py + 13.0f}, 2.5f, 4.0f, 180, 360, 12, {200, 200, 215, 255});
    DrawRectangle(px + 12, py + 13, 8, 7, {205, 205, 220, 255});
    DrawRectangle(px + 15, py + 15, 2, 3, {40, 40, 50, 255});
    return true;
}

// A key in the id's colour filling a size x size box at (x, y).
void DrawUniversalKeyIcon(int id, int x, int y, int size, float t) {
    float s = size / 28.0f;
    float p = 0.5f + 0.5f * std::sin(3.0f * t + (float)id);
    Color c = IdColour(id);
    Color dark = {(unsigned char)(c.r / 3), (unsigned char)(c.g / 3), (unsigned char)(c.b / 3), 255};
    DrawCircleV({x + 14 * s, y + 14 * s}, 12.0f * s, {c.r, c.g, c.b, (unsigned char)(30 + 30 * p)});
    Vector2 bow = {x + 9 * s, y + 14 * s};
    DrawRing(bow, 3.0f * s, 6.0f * s, 0, 360, 24, c);
    DrawRing(bow, 5.5f * s, 6.5f * s, 0, 360, 24, dark);
    DrawRectangleV({x + 14 * s, y + 12.5f * s}, {11 * s, 3 * s}, c);
    DrawRectangleV({x + 19 * s, y + 15 * s}, {2 * s, 4 * s}, c);
    DrawRectangleV({x + 23 * s, y + 15 * s}, {2 * s, 5 * s}, c);
    DrawCircleV({x + 7.5f * s, y + 12.5f * s}, 1.2f * s, {255, 255, 255, 200});
}

// A small heap of coins centred on the point, about size pixels across.
void DrawCoinPileIcon(Vector2 centre, float size) {
    float r = size * 0.14f;
    const float OFFS[6][2] = {{-1.6f, 1.0f}, {0.0f, 1.1f}, {1.6f, 1.0f}, {-0.8f, 0.0f}, {0.8f, 0.0f}, {0.0f, -1.0f}};
    for (int i = 0; i < 6; i++) {
        Vector2 c = {centre.x + OFFS[i][0] * r, centre.y + OFFS[i][1] * r};
        DrawCircleV({c.x + 1, c.y + 1.5f}, r, {90, 60, 8, 230});
        DrawCircleV(c, r, {255, 205, 30, 255});
        DrawRing(c, r * 0.55f, r * 0.75f, 0, 360, 16, {215, 160, 20, 255});
        DrawCircleV({c.x - r * 0.35f, c.y - r * 0.35f}, r * 0.22f, {255, 250, 210, 230});
    }
}

// A cut gem in the artifact's colour; dim grey when not lit.
void DrawArtifactIcon(int artifact, Vector2 centre, float size, bool lit) {
    Color c = lit ? IdColour(artifact) : Color{110, 110, 120, 255};
    Color shade = {(unsigned char)(c.r * 6 / 10), (unsigned char)(c.g * 6 / 10), (unsigned char)(c.b * 6 / 10), 255};
    float h = size * 0.5f, w = size * 0.4f;
    int cx = (int)centre.x, cy = (int)centre.y;
    EnemyTriangle(cx, cy, -w, -h * 0.2f, w, -h * 0.2f, 0, h, shade);
    EnemyTriangle(cx, cy, -w, -h * 0.2f, -w * 0.5f, -h * 0.7f, w * 0.5f, -h * 0.7f, c);
    EnemyTriangle(cx, cy, -w, -h * 0.2f, w * 0.5f, -h * 0.7f, w, -h * 0.2f, c);
    EnemyTriangle(cx, cy, -w * 0.3f, -h * 0.2f, w * 0.3f, -h * 0.2f, 0, h * 0.8f, c);
    DrawLineV({centre.x - w * 0.5f, centre.y - h * 0.7f}, {centre.x + w * 0.5f, centre.y - h * 0.7f},
              {255, 255, 255, 200});
    DrawCircleV({centre.x - w * 0.35f, centre.y - h * 0.4f}, size * 0.05f, {255, 255, 255, 220});
}
