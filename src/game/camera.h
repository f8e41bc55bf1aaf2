// The world camera's framing: its zoom follows the window (the scale rule of
// core/view_scale), and it follows the player, except on a boss floor, where it
// frames the whole arena between the HUD (top bar and boss bar) and the hint
// line, so the boss and the player are both in view from the first frame.
#pragma once

#include <raylib.h>

// Zoom and point to follow for a window of w x h screen pixels.
struct CameraFraming {
    float zoom;
    Vector2 focus;  // world point the camera's target eases towards
};

// The framing of the current floor for a window of w x h (reads the world and the HUD's scale).
CameraFraming CameraFramingFor(int w, int h);
// Sets the camera's zoom for the current window and floor (every frame, after the offset).
void FrameCamera();
// Puts the camera on its focus at once (a floor starts).
void SnapCameraToFocus();
// Eases the camera's target towards its focus by dt x the camera speed, never past it.
void FollowCameraFocus(float dt);
// The camera the world is drawn through: the same view with its translation on
// whole screen pixels (less 1/128 of a pixel across), so tile edges always fall
// between pixels, also while the camera glides or shakes (between pixels, the
// window's antialiasing would blend each tile's edge with whatever lies beyond
// its picture in the tile atlas: thin light lines along the tiles). A still
// camera on whole pixels shows exactly what it showed. Rotated cameras are kept as they are.
Camera2D WorldDrawCamera(Camera2D c);
