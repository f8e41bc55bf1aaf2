// Shape helpers shared by every drawing module.
#include "core/shapes.h"

#include <rlgl.h>

#include <cmath>

bool directDrawing = false;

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

// The one-pixel outline of a rectangle as four filled strips.
void DrawRectangleOutline(int x, int y, int w, int h, Color c) {
    if (w <= 0 || h <= 0) return;
    DrawRectangle(x, y, w, 1, c);
    if (h > 1) DrawRectangle(x, y + h - 1, w, 1, c);
    if (h > 2) {
        DrawRectangle(x, y + 1, 1, h - 2, c);
        if (w > 1) DrawRectangle(x + w - 1, y + 1, 1, h - 2, c);
    }
}

// ---- Quick circles ----------------------------------------------------------------
//
// raylib fills a circle as 18 quads of two 10-degree segments each, and works
// out two sines and two cosines for every corner. The angles are whole
// multiples of 10 degrees, so the same cosf and sinf of the same float
// arguments come from a table; the corners are then summed exactly as raylib
// sums them (centre + cos x radius), so every vertex, and every pixel, is the
// same. (Built, like raylib, without fused multiply-add.)

static constexpr int CIRCLE_STEPS = 36;
static float circleCos[CIRCLE_STEPS + 1];
static float circleSin[CIRCLE_STEPS + 1];
static bool circleTableReady = false;

// Fills the table with raylib's own angle arithmetic.
static void FillCircleTable() {
    float step = 360.0f / (float)CIRCLE_STEPS;
    float angle = 0.0f;
    for (int k = 0; k <= CIRCLE_STEPS; k++) {
        circleCos[k] = cosf(DEG2RAD * angle);
        circleSin[k] = sinf(DEG2RAD * angle);
        angle += step;
    }
    circleTableReady = true;
}

// DrawCircleV from the table (raylib's own call under directDrawing).
void DrawCircleQuick(Vector2 centre, float radius, Color c) {
    if (directDrawing) {
        DrawCircleV(centre, radius, c);
        return;
    }
    if (!circleTableReady) FillCircleTable();
    if (radius <= 0.0f) radius = 0.1f;
    Texture2D shapes = GetShapesTexture();
    Rectangle r = GetShapesTextureRectangle();
    float u0 = r.x / shapes.width, v0 = r.y / shapes.height;
    float u1 = (r.x + r.width) / shapes.width, v1 = (r.y + r.height) / shapes.height;
    rlSetTexture(shapes.id);
    rlBegin(RL_QUADS);
    for (int i = 0; i < CIRCLE_STEPS / 2; i++) {
        int k = 2 * i;
        rlColor4ub(c.r, c.g, c.b, c.a);
        rlTexCoord2f(u0, v0);
        rlVertex2f(centre.x, centre.y);
        rlTexCoord2f(u1, v0);
        rlVertex2f(centre.x + circleCos[k + 2] * radius, centre.y + circleSin[k + 2] * radius);
        rlTexCoord2f(u1, v1);
        rlVertex2f(centre.x + circleCos[k + 1] * radius, centre.y + circleSin[k + 1] * radius);
        rlTexCoord2f(u0, v1);
        rlVertex2f(centre.x + circleCos[k] * radius, centre.y + circleSin[k] * radius);
    }
    rlEnd();
    rlSetTexture(0);
}

// ---- View -------------------------------------------------------------------------

// The world rectangle of the current camera: the screen corners taken back
// through the model-view matrix, the screen size read from the projection.
bool CurrentWorldView(Rectangle* view) {
    Matrix mv = rlGetMatrixModelview();
    Matrix pr = rlGetMatrixProjection();
    if (mv.m1 != 0.0f || mv.m4 != 0.0f || mv.m0 <= 0.0f || mv.m5 <= 0.0f) return false;
    if (pr.m0 <= 0.0f || pr.m5 >= 0.0f) return false;
    float w = 2.0f / pr.m0, h = -2.0f / pr.m5;
    if (view) *view = {-mv.m12 / mv.m0, -mv.m13 / mv.m5, w / mv.m0, h / mv.m5};
    return true;
}

// True when the world rectangle overlaps the current view.
bool WorldRectShows(float x0, float y0, float x1, float y1) {
    if (directDrawing) return true;
    Rectangle v;
    if (!CurrentWorldView(&v)) return true;
    return x1 >= v.x && x0 <= v.x + v.width && y1 >= v.y && y0 <= v.y + v.height;
}
