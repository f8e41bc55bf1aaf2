// Pictures the menu keeps between frames so that it need not draw the same
// shapes again every frame: a layer is a rectangle of the screen drawn once
// (on the window itself, with the menu's own shape calls) and read back into a
// texture, and a grid is a small texture of one colour per square, drawn
// enlarged. Both are copied onto the screen one texture pixel per screen
// pixel, so the copy shows exactly the pixels the shapes would. Under
// directDrawing (core/shapes.h) the menu draws every shape every frame and
// uses none of them.
#pragma once

#include <raylib.h>

#include <vector>

// A rectangle of the screen kept as a texture, with what it was drawn for.
struct MenuLayer {
    Texture2D texture = {};
    Rectangle rect = {};  // where it was drawn, whole pixels
    int screenW = 0, screenH = 0;
    unsigned key = 0;     // anything else the picture depends on
    bool ready = false;
};

// True when the layer holds a picture of rect drawn for this key at the current window size.
bool MenuLayerValid(const MenuLayer& layer, Rectangle rect, unsigned key);
// True when a rectangle lies whole on the window (and the framebuffer is not
// scaled): only then can it be kept as a layer.
bool MenuLayerFits(Rectangle rect);
// Reads the whole-pixel rectangle rect of the window (drawn this frame, draws
// still pending in the batch included) into the layer; false when it cannot
// (the layer is then not ready and the caller draws directly).
bool MenuLayerCapture(MenuLayer* layer, Rectangle rect, unsigned key);
// Copies the layer onto the screen where it was drawn.
void MenuLayerDraw(const MenuLayer& layer);
// Frees the layer's texture.
void MenuLayerRelease(MenuLayer* layer);

// Squares of a grid drawn as one enlarged texture: cols x rows squares of
// `pitch` pixels from the window's top-left corner, each all of one colour.
// Begins a grid of that many squares; false when no texture can be had.
bool MenuGridBegin(int cols, int rows);
// Sets the colour of square (col, row) of the grid begun last.
void MenuGridSet(int col, int row, Color colour);
// Draws the grid begun last, each square `pitch` pixels wide.
void MenuGridDraw(int pitch);
// Sends the grid begun last to a texture of its own and returns it (one texel a square).
Texture2D MenuGridUpload();
// Draws the texture MenuGridUpload returned last, each square `pitch` pixels wide.
void MenuGridDrawLast(int pitch);

// ---- The backdrop pass (menu_layers_backdrop.cpp) -----------------------------------------------
// Pictures the pass keeps per window size: the vignette's alpha (top and bottom
// bands in red, the sides in green) and the home cards' washes (colour and
// alpha) as they stand, with beside them (a window's width to the right) as
// they stand hovered.
enum { MENU_BACKDROP_VIGNETTE, MENU_BACKDROP_CARDS, MENU_BACKDROP_LAYERS };
// What the backdrop's one full-screen pass composes: the grid of 32-pixel
// squares (31 of colour, a backdrop line), the vignette, a page's panel shadow
// and panel fill, and the home cards' shadows, fills and gradients, over their
// rectangles. A shape's zone (its rectangle and its shadow's together) has its
// four corner squares left out, and the cards the keep-out boxes too: there the
// caller draws the body as shapes later, scissored to those squares and boxes.
struct MenuBackdropInput {
    Texture2D grid = {};
    int cols = 0, rows = 0;
    unsigned vignetteKey = 0;
    Rectangle shadow = {}, panel = {};  // whole pixels; empty for none
    Color shadowColour = {}, panelColour = {};  // shadows are black: only their alpha is read
    Rectangle panelZone = {};  // the panel and its shadow together
    float panelCorner = 0.0f;  // the side of the zone's corner squares left out
    int cardCount = 0;
    unsigned cardKey = 0;
    Rectangle card[4] = {}, cardShadow[4] = {};
    Color cardFill[4] = {}, cardShadowColour = {};
    bool cardHot[4] = {};
    Rectangle cardZone[4] = {};  // each card and its shadow together
    float cardCorner[4] = {};    // the side of the zone's corner squares left out
    Rectangle keepOut[2] = {};   // where no card's body is drawn either
};
// True when the backdrop pass can be drawn in this window.
bool MenuBackdropAvailable();
// True when the picture `layer` is kept for this key at the current window size.
bool MenuBackdropKept(int layer, unsigned key);
// Reads the whole window (draws still pending included), top row first.
bool MenuBackdropReadWindow(std::vector<unsigned char>* pixels);
// Keeps a picture (top row first) `columns` pixels wide and as high as the
// window as `layer` for this key.
bool MenuBackdropKeep(int layer, unsigned key, const std::vector<unsigned char>& pixels, int columns);
// Starts the pass: shapes drawn until MenuBackdropEnd replace their pixels with
// the composite; a shape's own colour and alpha are blended over the grid below
// the vignette (a shape of alpha 0 adds nothing). False when it cannot be drawn.
bool MenuBackdropBegin(const MenuBackdropInput& in);
// Ends the pass.
void MenuBackdropEnd();
// How many passes were begun since the start (for tests).
int MenuBackdropPasses();
// Frees the pass's shader and textures.
void ReleaseMenuBackdrop();

// ---- The gate's picture (menu_gate.cpp) -------------------------------------------------------
// Draws and keeps the still gate's picture when it is missing (before the background covers the window).
void PrepareGateLayer(Rectangle rect);
// Boxes holding what the still gate draws outside its rectangle (the frame's
// torches and their glow); how many (0 while it opens or is not drawn).
int GateOutsideBoxes(Rectangle rect, Rectangle out[2]);
// True when DrawDungeonGate paints every pixel of rect with opaque stone.
bool DungeonGateCovers(Rectangle rect);

// Frees every texture the menu keeps (the layers of menu_gate and the grid).
void ShutdownMenuLayers();
// Registers a layer to be freed by ShutdownMenuLayers.
void MenuLayerRegister(MenuLayer* layer);
