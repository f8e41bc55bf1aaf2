// Shape helpers shared by every drawing module.
#include "core/shapes.h"

#include <cmath>

// A filled triangle whatever the winding of its corners (raylib fills only one).
void DrawTriangleAnyWinding(Vector2 a, Vector2 b, Vector2 c, Color col) {
    float cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (cross > 0.0f)
        DrawTriangle(a, c, b, col);
    else
        DrawTriangle(a, b, c, col);
}

// True when the point lies inside the rectangle.
bool PointInRect(Vector2 p, Rectangle r) { return CheckCollisionPointRec(p, r); }

// The ten points of a star, alternating outer and inner radius.
static void StarPoints(float cx, float cy, float outerR, float innerR, Vector2 pts[10]) {
    for (int i = 0; i < 10; i++) {
        float a = i * PI / 5.0f - PI / 2.0f;
        float r = (i % 2 == 0) ? outerR : innerR;
        pts[i] = {cx + cosf(a) * r, cy + sinf(a) * r};
    }
}

// A filled five-pointed star.
void DrawCustomStar(float cx, float cy, float outerR, float innerR, Color c) {
    Vector2 pts[10];
    StarPoints(cx, cy, outerR, innerR, pts);
    Vector2 centre = {cx, cy};
    for (int i = 0; i < 10; i++) DrawTriangle(centre, pts[(i + 1) % 10], pts[i], c);
}

// The outline of a five-pointed star.
void DrawCustomStarLines(float cx, float cy, float outerR, float innerR, Color c) {
    Vector2 pts[10];
    StarPoints(cx, cy, outerR, innerR, pts);
    for (int i = 0; i < 10; i++) DrawLineV(pts[i], pts[(i + 1) % 10], c);
}
