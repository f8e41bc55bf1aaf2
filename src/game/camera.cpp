// The world camera's framing: zoom from the window, the player or the boss arena in view.
#include "game/camera.h"

#include <cmath>

#include "core/raw_input.h"
#include "core/settings.h"
#include "core/view_scale.h"
#include "core/world.h"
#include "ui/hud.h"

// How far left of the pixel grid the world is drawn (an exact binary fraction).
constexpr float WORLD_NUDGE_X = 1.0f / 128.0f;

// Free rows and columns kept around the arena inside the screen area, screen pixels at scale 1.
constexpr float ARENA_SIDE_GAP = 8.0f;

// The framing of the current floor for a w x h window. On a boss floor the
// arena's inside (every tile the boss and the player can stand on) is fitted
// into the screen below the HUD and above the hint line, at a zoom no larger
// than the window's, and centred there.
CameraFraming CameraFramingFor(int w, int h) {
    CameraFraming f;
    f.zoom = WorldZoomFor(w, h);
    f.focus = {WX(px), WY(py)};
    if (roomKind != ROOM_BOSS || mw < 3 || mh < 3) return f;
    float side = (float)UiPx(UiScaleFor(w, h), ARENA_SIDE_GAP);
    float top = (float)HudWorldTop(), bottom = (float)(h - HudWorldBottomMargin());
    float areaW = (float)w - 2.0f * side, areaH = bottom - top;
    float regionW = (float)((mw - 2) * TILE), regionH = (float)((mh - 2) * TILE);
    f.zoom = ZoomToFit(f.zoom, regionW, regionH, areaW, areaH);
    // The region's centre goes to the area's centre: screen = (world - target) x zoom + offset.
    float cx = (float)TILE + regionW / 2.0f, cy = (float)TILE + regionH / 2.0f;
    float ax = (float)w / 2.0f, ay = (top + bottom) / 2.0f;
    f.focus = {cx - (ax - (float)w / 2.0f) / f.zoom, cy - (ay - (float)h / 2.0f) / f.zoom};
    return f;
}

// Sets the zoom of the current window and floor.
void FrameCamera() { cam.zoom = CameraFramingFor(ScreenW(), ScreenH()).zoom; }

// The camera on its focus at once, at the floor's zoom.
void SnapCameraToFocus() {
    CameraFraming f = CameraFramingFor(ScreenW(), ScreenH());
    cam.zoom = f.zoom;
    cam.target = f.focus;
}

// The follow step never passes the focus, however long the frame.
void FollowCameraFocus(float dt) {
    Vector2 focus = CameraFramingFor(ScreenW(), ScreenH()).focus;
    float step = dt * cam_smooth;
    if (step > 1.0f) step = 1.0f;
    cam.target.x += (focus.x - cam.target.x) * step;
    cam.target.y += (focus.y - cam.target.y) * step;
}

// The view with its translation rounded to whole pixels: target 0 and the
// screen position of the world's origin as the offset. The world then sits
// WORLD_NUDGE_X of a pixel left of the grid: no sample of a pixel lies that
// close to its edge, so every tile still covers whole pixels, while a shape's
// edge through a pixel's centre (a spike's tip at half a pixel) no longer
// leaves the pixel to the rasterizer's tie rule: it falls inside exactly when
// the tie rule put it inside (left edges in, right edges out), and the tile
// pictures and the screen agree on it.
Camera2D WorldDrawCamera(Camera2D c) {
    if (c.rotation != 0.0f) return c;
    float tx = c.offset.x - c.target.x * c.zoom, ty = c.offset.y - c.target.y * c.zoom;
    return Camera2D{{std::floor(tx + 0.5f) - WORLD_NUDGE_X, std::floor(ty + 0.5f)}, {0.0f, 0.0f}, 0.0f, c.zoom};
}
