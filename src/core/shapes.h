// Shape helpers shared by every drawing module: triangles of either winding,
// five-pointed stars, and the point-in-rectangle test of every hit box.
#pragma once

#include <raylib.h>

// ---- Shapes ---------------------------------------------------------------------
// A filled triangle whatever the winding of its corners (raylib fills only one).
void DrawTriangleAnyWinding(Vector2 a, Vector2 b, Vector2 c, Color col);
// A filled five-pointed star.
void DrawCustomStar(float cx, float cy, float outerR, float innerR, Color c);
// The outline of a five-pointed star.
void DrawCustomStarLines(float cx, float cy, float outerR, float innerR, Color c);

// ---- Hit boxes --------------------------------------------------------------------
// True when the point lies inside the rectangle.
bool PointInRect(Vector2 p, Rectangle r);
