// Shape helpers shared by every drawing module: triangles of either winding,
// five-pointed stars, quick circles, the part of the world a camera shows,
// and the point-in-rectangle test of every hit box.
#pragma once

#include <raylib.h>

// When set, the world is drawn directly: every tile and actor every frame with
// raylib's own shape calls, nothing culled or cached; and so is the menu, every
// shape every frame, with none of the pictures it keeps (ui/menu_layers.h).
// It is the reference the fast drawing is compared with, pixel for pixel; the
// game leaves it off.
extern bool directDrawing;

// ---- Shapes ---------------------------------------------------------------------
// A filled triangle whatever the winding of its corners (raylib fills only one).
void DrawTriangleAnyWinding(Vector2 a, Vector2 b, Vector2 c, Color col);
// A filled five-pointed star.
void DrawCustomStar(float cx, float cy, float outerR, float innerR, Color c);
// The outline of a five-pointed star.
void DrawCustomStarLines(float cx, float cy, float outerR, float innerR, Color c);
// The one-pixel outline of a rectangle as four filled strips, every border
// pixel covered once. raylib's DrawRectangleLines draws lines, and the pixel
// where a line ends on a pixel centre depends on rounding: the same tile
// could then show its corners differently at different places on screen.
void DrawRectangleOutline(int x, int y, int w, int h, Color c);
// DrawCircleV, vertex for vertex (the same 36 segments, the same float steps),
// with its sines and cosines from a table; raylib's own call under directDrawing.
void DrawCircleQuick(Vector2 centre, float radius, Color c);

// ---- View -------------------------------------------------------------------------
// The world rectangle shown through the current camera on the current render
// target; false when the camera turns, when no rectangle can be given.
bool CurrentWorldView(Rectangle* view);
// True when a world rectangle can show through the current camera (always
// true under directDrawing, or when the view is unknown).
bool WorldRectShows(float x0, float y0, float x1, float y1);

// ---- Reading back ---------------------------------------------------------------------
// Reads the RGBA pixels of the back-buffer rectangle whose lower-left corner is
// (x, y) in the framebuffer's own coordinates (rows counted from the bottom),
// w x h pixels, rows from the bottom up. Draws pending in raylib's batch must
// be flushed first.
void ReadBackBufferRect(int x, int y, int w, int h, unsigned char* rgba);

// ---- Hit boxes --------------------------------------------------------------------
// True when the point lies inside the rectangle.
bool PointInRect(Vector2 p, Rectangle r);
