// The one rule that sizes the game to its window.
#include "core/view_scale.h"

#include <raylib.h>

#include <cmath>

#include "core/world_types.h"

// min(w / 1280, h / 720); 0 for an empty window.
float ViewFit(int w, int h) {
    if (w <= 0 || h <= 0) return 0.0f;
    float sx = (float)w / (float)VIEW_DESIGN_W, sy = (float)h / (float)VIEW_DESIGN_H;
    return sx < sy ? sx : sy;
}

// A tile's size on screen in whole pixels at a zoom (rounded).
int TilePixelsFor(float zoom) { return (int)std::lround((double)TILE * zoom); }

// The zoom of a whole number of pixels per tile, at least the smallest tile.
static float ZoomOfTilePixels(int px) {
    if (px < MIN_WORLD_TILE_PX) px = MIN_WORLD_TILE_PX;
    return (float)px / (float)TILE;
}

// The fit times the player's zoom, rounded to whole pixels per tile.
float WorldZoomFor(int w, int h, float playerZoom) {
    if (!(playerZoom > 0.0f)) playerZoom = 1.0f;
    float z = ViewFit(w, h) * playerZoom;
    return ZoomOfTilePixels(TilePixelsFor(z));
}

// The largest whole-pixel tile zoom, not above `zoom`, at which the region fits the area.
float ZoomToFit(float zoom, float regionW, float regionH, float areaW, float areaH) {
    int px = TilePixelsFor(zoom);
    if (regionW > 0.0f && areaW > 0.0f) {
        int fit = (int)std::floor((double)areaW / regionW * TILE);
        if (fit < px) px = fit;
    }
    if (regionH > 0.0f && areaH > 0.0f) {
        int fit = (int)std::floor((double)areaH / regionH * TILE);
        if (fit < px) px = fit;
    }
    return ZoomOfTilePixels(px);
}

// The fit, never below 0.75 (an empty window gets 1).
float UiScaleFor(int w, int h) {
    if (w <= 0 || h <= 0) return 1.0f;
    float s = ViewFit(w, h);
    return s < UI_MIN_SCALE ? UI_MIN_SCALE : s;
}

// A design length in whole screen pixels, rounded.
int UiPx(float uiScale, float designLength) { return (int)std::lround((double)uiScale * designLength); }

// A design text size in screen pixels, never below the readable minimum.
int UiTextPx(float uiScale, int designSize) {
    int px = UiPx(uiScale, (float)designSize);
    return px < VIEW_MIN_TEXT_PX ? VIEW_MIN_TEXT_PX : px;
}

// The window's width in design pixels at a UI scale.
int UiSpaceW(int w, float uiScale) { return uiScale > 0.0f ? (int)std::floor(w / uiScale + 1e-3f) : w; }

// The window's height in design pixels at a UI scale.
int UiSpaceH(int h, float uiScale) { return uiScale > 0.0f ? (int)std::floor(h / uiScale + 1e-3f) : h; }

// Draws in design pixels from here on: a 2-D camera at the top-left corner with the scale as its zoom.
void BeginUiSpace(float uiScale) {
    BeginMode2D(Camera2D{{0.0f, 0.0f}, {0.0f, 0.0f}, 0.0f, uiScale > 0.0f ? uiScale : 1.0f});
}

// Back to plain screen pixels.
void EndUiSpace() { EndMode2D(); }

// A scissor rectangle in design pixels: its screen rectangle covers every pixel the design one touches.
void BeginUiScissor(float uiScale, int x, int y, int w, int h) {
    int x0 = (int)std::floor(x * uiScale), y0 = (int)std::floor(y * uiScale);
    int x1 = (int)std::ceil((x + w) * uiScale), y1 = (int)std::ceil((y + h) * uiScale);
    BeginScissorMode(x0, y0, x1 - x0, y1 - y0);
}
