// Pictures the menu keeps between frames: layers read back from the window,
// and the background's grid of squares as a texture of one pixel per square.
#include "ui/menu_layers.h"

#include <rlgl.h>

#include <cstring>
#include <vector>

#include "core/shapes.h"

// ---- Layers --------------------------------------------------------------------------------

static constexpr int MAX_LAYERS = 8;
static MenuLayer* registered[MAX_LAYERS] = {};

// Registers a layer to be freed by ShutdownMenuLayers.
void MenuLayerRegister(MenuLayer* layer) {
    for (MenuLayer*& r : registered) {
        if (r == layer) return;
        if (!r) {
            r = layer;
            return;
        }
    }
}

// True when the layer holds a picture of rect drawn for this key at the current window size.
bool MenuLayerValid(const MenuLayer& layer, Rectangle rect, unsigned key) {
    return layer.ready && layer.key == key && layer.screenW == GetScreenWidth() &&
           layer.screenH == GetScreenHeight() && layer.rect.x == rect.x && layer.rect.y == rect.y &&
           layer.rect.width == rect.width && layer.rect.height == rect.height;
}

// Frees the layer's texture.
void MenuLayerRelease(MenuLayer* layer) {
    if (layer->texture.id != 0) UnloadTexture(layer->texture);
    layer->texture = {};
    layer->ready = false;
}

// True when a rectangle lies whole on the window, whose framebuffer has the window's size.
bool MenuLayerFits(Rectangle rect) {
    int x = (int)rect.x, y = (int)rect.y, w = (int)rect.width, h = (int)rect.height;
    int fbW = GetRenderWidth(), fbH = GetRenderHeight();
    return w > 0 && h > 0 && x >= 0 && y >= 0 && x + w <= fbW && y + h <= fbH && fbW == GetScreenWidth() &&
           fbH == GetScreenHeight();
}

// Reads the rectangle back (framebuffer rows run bottom up, the texture's top
// down) with every pixel made opaque: a layer covers what lies under it, and
// the window's alpha is no part of what is seen.
bool MenuLayerCapture(MenuLayer* layer, Rectangle rect, unsigned key) {
    int x = (int)rect.x, y = (int)rect.y, w = (int)rect.width, h = (int)rect.height;
    int fbH = GetRenderHeight();
    layer->ready = false;
    if (!MenuLayerFits(rect)) return false;
    rlDrawRenderBatchActive();
    std::vector<unsigned char> rows((size_t)w * h * 4);
    ReadBackBufferRect(x, fbH - y - h, w, h, rows.data());
    std::vector<unsigned char> pixels((size_t)w * h * 4);
    for (int r = 0; r < h; r++) memcpy(&pixels[(size_t)r * w * 4], &rows[(size_t)(h - 1 - r) * w * 4], (size_t)w * 4);
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    if (layer->texture.id == 0 || layer->texture.width != w || layer->texture.height != h) {
        MenuLayerRelease(layer);
        Image img = {pixels.data(), w, h, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
        layer->texture = LoadTextureFromImage(img);
        if (!IsTextureValid(layer->texture)) {
            layer->texture = {};
            return false;
        }
        SetTextureFilter(layer->texture, TEXTURE_FILTER_POINT);
    } else {
        UpdateTexture(layer->texture, pixels.data());
    }
    MenuLayerRegister(layer);
    layer->rect = {(float)x, (float)y, (float)w, (float)h};
    layer->screenW = GetScreenWidth();
    layer->screenH = GetScreenHeight();
    layer->key = key;
    layer->ready = true;
    return true;
}

// Copies the layer onto the screen where it was drawn.
void MenuLayerDraw(const MenuLayer& layer) {
    if (!layer.ready) return;
    DrawTexture(layer.texture, (int)layer.rect.x, (int)layer.rect.y, WHITE);
}

// ---- The grid ------------------------------------------------------------------------------

// The grid's colours go to one of three textures in turn: a texture the
// renderer may still be drawing from an earlier frame is not written to (the
// write would wait for that frame to finish).
static constexpr int GRID_TEXTURES = 3;
static Texture2D gridTextures[GRID_TEXTURES] = {};
static int gridNext = 0;
static Texture2D gridLast = {};  // the texture uploaded last
static std::vector<Color> gridColours;
static int gridCols = 0, gridRows = 0;

// Frees the grid's textures.
static void ReleaseGrid() {
    for (Texture2D& tex : gridTextures) {
        if (tex.id != 0) UnloadTexture(tex);
        tex = {};
    }
    gridLast = {};
    gridCols = gridRows = 0;
}

// Begins a grid of cols x rows squares; false when no texture can be had.
bool MenuGridBegin(int cols, int rows) {
    if (cols <= 0 || rows <= 0) return false;
    if (gridTextures[0].id == 0 || gridCols != cols || gridRows != rows) {
        ReleaseGrid();
        gridColours.assign((size_t)cols * rows, BLACK);
        Image img = {gridColours.data(), cols, rows, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
        for (Texture2D& tex : gridTextures) {
            tex = LoadTextureFromImage(img);
            if (!IsTextureValid(tex)) {
                tex = {};
                ReleaseGrid();
                return false;
            }
            SetTextureFilter(tex, TEXTURE_FILTER_POINT);
        }
        gridCols = cols;
        gridRows = rows;
    }
    return true;
}

// Sets the colour of square (col, row) of the grid begun last.
void MenuGridSet(int col, int row, Color colour) {
    if (col < 0 || row < 0 || col >= gridCols || row >= gridRows) return;
    gridColours[(size_t)row * gridCols + col] = colour;
}

// Draws the grid begun last: one texture pixel for each square, enlarged to
// `pitch` screen pixels (each screen pixel's centre lies well inside its texel).
void MenuGridDraw(int pitch) {
    if (gridCols <= 0) return;
    MenuGridUpload();
    MenuGridDrawLast(pitch);
}

// Sends the grid begun last to the next of its textures and returns that texture.
Texture2D MenuGridUpload() {
    if (gridCols <= 0) return {};
    Texture2D tex = gridTextures[gridNext];
    gridNext = (gridNext + 1) % GRID_TEXTURES;
    UpdateTexture(tex, gridColours.data());
    gridLast = tex;
    return tex;
}

// Draws the texture uploaded last, each square `pitch` pixels wide.
void MenuGridDrawLast(int pitch) {
    if (gridCols <= 0 || gridLast.id == 0) return;
    DrawTexturePro(gridLast, {0, 0, (float)gridCols, (float)gridRows},
                   {0, 0, (float)(gridCols * pitch), (float)(gridRows * pitch)}, {0, 0}, 0.0f, WHITE);
}

// Frees every texture the menu keeps.
void ShutdownMenuLayers() {
    for (MenuLayer*& r : registered) {
        if (r) MenuLayerRelease(r);
        r = nullptr;
    }
    ReleaseGrid();
    gridColours.clear();
    ReleaseMenuBackdrop();
}
