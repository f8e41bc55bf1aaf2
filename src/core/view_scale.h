// The one rule that sizes the game to its window: how far the world is zoomed
// (a floor fills a similar share of the screen at every size) and how large
// the HUD, menus, pages, overlays and the book are drawn (never so small that
// their text cannot be read). Everything here is plain arithmetic on the
// window size, except the two calls that draw in screen space at a scale.
#pragma once

constexpr int VIEW_DESIGN_W = 1280;    // the window every layout was drawn for
constexpr int VIEW_DESIGN_H = 720;
constexpr int VIEW_MIN_TEXT_PX = 10;   // smallest readable text: the default font's own height
constexpr float UI_MIN_SCALE = 0.75f;  // the screens' 13 and 14 px texts stay at 10 px and over
constexpr int MIN_WORLD_TILE_PX = 8;   // a tile is never drawn smaller than this

// How much of the design window the window holds: min(w / 1280, h / 720); 0 for an empty window.
float ViewFit(int w, int h);
// A tile's size on screen in whole pixels at a zoom (rounded).
int TilePixelsFor(float zoom);
// The world zoom for a window: the fit times the player's zoom, rounded to
// whole pixels per tile (tiles then meet on the pixel grid), at least 8 px a tile.
float WorldZoomFor(int w, int h, float playerZoom = 1.0f);
// The largest zoom, not above `zoom`, at which a world region of regionW x
// regionH pixels fits a screen area of areaW x areaH, in whole pixels per tile
// (at least 8 px a tile, even when the region does not fit then).
float ZoomToFit(float zoom, float regionW, float regionH, float areaW, float areaH);
// The scale of the HUD, menus, pages, overlays and the book: the fit, never below 0.75.
float UiScaleFor(int w, int h);
// A design length in whole screen pixels at a UI scale, rounded.
int UiPx(float uiScale, float designLength);
// A design text size in screen pixels at a UI scale, never below the readable 10 px.
int UiTextPx(float uiScale, int designSize);
// The window's size in design pixels at a UI scale (what a scaled layout may fill).
int UiSpaceW(int w, float uiScale);
int UiSpaceH(int h, float uiScale);

// ---- Drawing in screen space at a scale (needs a window) ------------------------------
// Everything drawn until EndUiSpace is in design pixels, scaled by uiScale from the top-left corner.
void BeginUiSpace(float uiScale);
// Back to plain screen pixels.
void EndUiSpace();
// A scissor rectangle given in design pixels at a UI scale (raylib's takes screen pixels).
void BeginUiScissor(float uiScale, int x, int y, int w, int h);
