// The menu's backdrop in one full-screen pass: a fragment shader computes, for
// each pixel, the breathing grid (from the grid's small texture), the one-pixel
// lines between its squares, the vignette (its source alpha kept per window
// size in a texture read pixel for pixel), and a page's panel shadow and panel
// fill over their straight parts. Each translucent layer is blended in the
// shader with the renderer's own 8-bit arithmetic (src*a and dst*(255-a), each
// divided by 255 with Mesa llvmpipe's rounding, pinned by a display test), so
// the pass writes the very values the layers drawn one by one would leave.
#include "ui/menu_layers.h"

#include <rlgl.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/shapes.h"

// The shader's body, shared by GLSL 330 and GLSL 100 through the macros the
// header of each defines.
static const char* const BACKDROP_BODY = R"(
uniform sampler2D gridTex;
uniform sampler2D vigTex;
uniform vec2 gridSize;
uniform vec2 screen;
uniform float vigOn;
uniform vec4 shadowRect;
uniform vec4 shadowCol;
uniform vec4 panelRect;
uniform vec4 panelCol;
uniform sampler2D cardTex;
uniform sampler2D cardHotTex;
uniform vec4 cardRect[4];
uniform vec4 cardShadowRect[4];
uniform vec4 cardFill[4];
uniform vec4 cardHot;
uniform vec4 cardShadowCol;
uniform vec4 cardZone[4];
uniform vec4 cardCorner;
uniform vec4 keepOut[2];
uniform vec4 panelZone;
uniform float panelCorner;

// x*y/255 for products of two 0..255 values, rounded as the renderer rounds.
vec3 mul8(vec3 p) {
    return floor((p + floor(p / 256.0) + 128.0) / 256.0);
}

// src over dst with the source alpha a (all 0..255): src*a + dst*(255-a), each
// product divided by 255 on its own, the sum held at 255.
vec3 blend8(vec3 d, vec3 s, float a) {
    return min(mul8(s * a) + mul8(d * (255.0 - a)), vec3(255.0));
}

// 1.0 when p lies in the rectangle (x0, y0, x1, y1), ends excluded.
float inside(vec2 p, vec4 r) {
    return step(r.x, p.x) * step(r.y, p.y) * (1.0 - step(r.z, p.x)) * (1.0 - step(r.w, p.y));
}

// 1.0 when p lies in one of the four corner squares (side r) of zone z.
float corner(vec2 p, vec4 z, float r) {
    float nearX = 1.0 - step(z.x + r, p.x) + step(z.z - r, p.x);
    float nearY = 1.0 - step(z.y + r, p.y) + step(z.w - r, p.y);
    return min(nearX, 1.0) * min(nearY, 1.0);
}

// A texel's value 0..255.
vec4 texel8(sampler2D tex, vec2 uv) {
    return floor(TEX(tex, uv) * 255.0 + 0.5);
}

void main() {
    vec2 p = vec2(floor(gl_FragCoord.x), floor(screen.y - gl_FragCoord.y));
    vec2 cell = floor(p / 32.0);
    vec2 at = p - cell * 32.0;
    vec3 c = vec3(7.0, 5.0, 12.0);
    if (at.x < 31.0 && at.y < 31.0) c = texel8(gridTex, (cell + 0.5) / gridSize).rgb;
    vec4 ring = floor(fragColor * 255.0 + 0.5);
    if (ring.a > 0.0) c = blend8(c, ring.rgb, ring.a);
    if (vigOn > 0.5) {
        vec4 v = texel8(vigTex, (p + 0.5) / screen);
        c = blend8(c, vec3(0.0), v.r);
        c = blend8(c, vec3(0.0), v.g);
    }
    if (corner(p, panelZone, panelCorner) < 0.5) {
        if (inside(p, shadowRect) > 0.5) c = blend8(c, shadowCol.rgb, shadowCol.a);
        if (inside(p, panelRect) > 0.5) c = blend8(c, panelCol.rgb, panelCol.a);
    }
    float kept = 1.0 - max(inside(p, keepOut[0]), inside(p, keepOut[1]));
    for (int k = 0; k < 4; k++) {
        if (kept < 0.5 || corner(p, cardZone[k], cardCorner[k]) > 0.5) continue;
        if (inside(p, cardShadowRect[k]) > 0.5) c = blend8(c, cardShadowCol.rgb, cardShadowCol.a);
        if (inside(p, cardRect[k]) > 0.5) {
            c = blend8(c, cardFill[k].rgb, cardFill[k].a);
            vec4 g = cardHot[k] > 0.5 ? texel8(cardHotTex, (p + 0.5) / screen) : texel8(cardTex, (p + 0.5) / screen);
            c = blend8(c, g.rgb, g.a);
        }
    }
    OUT_COLOUR = vec4(c / 255.0, 1.0);
}
)";

static const char* const HEADER_330 = R"(#version 330
in vec2 fragTexCoord;
in vec4 fragColor;
out vec4 finalColor;
#define TEX texture
#define OUT_COLOUR finalColor
)";

static const char* const HEADER_100 = R"(#version 100
precision highp float;
varying vec2 fragTexCoord;
varying vec4 fragColor;
#define TEX texture2D
#define OUT_COLOUR gl_FragColor
)";

static Shader shader = {};
static bool shaderTried = false;
static int locGrid = -1, locVig = -1, locGridSize = -1, locScreen = -1, locVigOn = -1;
static int locShadowRect = -1, locShadowCol = -1, locPanelRect = -1, locPanelCol = -1;

static int locCardTex = -1, locCardHotTex = -1, locCardRect = -1, locCardShadowRect = -1, locCardFill = -1;
static int locCardHot = -1, locCardShadowCol = -1, locCardZone = -1, locCardCorner = -1, locKeepOut = -1;
static int locPanelZone = -1, locPanelCorner = -1;

// The pictures kept per window size (MENU_BACKDROP_VIGNETTE...), each with its key.
static Texture2D kept[MENU_BACKDROP_LAYERS] = {};
static unsigned keptKey[MENU_BACKDROP_LAYERS] = {};
static int keptW[MENU_BACKDROP_LAYERS] = {}, keptH[MENU_BACKDROP_LAYERS] = {};
static Texture2D clearTexel = {};  // one clear texel, bound where a picture is not used

// Loads the shader once; false when the renderer cannot have it.
static bool EnsureShader() {
    if (shaderTried) return IsShaderValid(shader);
    shaderTried = true;
    int version = rlGetVersion();
    const char* header = version == RL_OPENGL_ES_20 ? HEADER_100
                         : (version == RL_OPENGL_33 || version == RL_OPENGL_43) ? HEADER_330
                                                                                 : nullptr;
    if (!header) return false;
    std::string fs = std::string(header) + BACKDROP_BODY;
    shader = LoadShaderFromMemory(nullptr, fs.c_str());
    if (!IsShaderValid(shader)) {
        shader = {};
        return false;
    }
    locGrid = GetShaderLocation(shader, "gridTex");
    locVig = GetShaderLocation(shader, "vigTex");
    locGridSize = GetShaderLocation(shader, "gridSize");
    locScreen = GetShaderLocation(shader, "screen");
    locVigOn = GetShaderLocation(shader, "vigOn");
    locShadowRect = GetShaderLocation(shader, "shadowRect");
    locShadowCol = GetShaderLocation(shader, "shadowCol");
    locPanelRect = GetShaderLocation(shader, "panelRect");
    locPanelCol = GetShaderLocation(shader, "panelCol");
    locCardTex = GetShaderLocation(shader, "cardTex");
    locCardHotTex = GetShaderLocation(shader, "cardHotTex");
    locCardRect = GetShaderLocation(shader, "cardRect");
    locCardShadowRect = GetShaderLocation(shader, "cardShadowRect");
    locCardFill = GetShaderLocation(shader, "cardFill");
    locCardHot = GetShaderLocation(shader, "cardHot");
    locCardShadowCol = GetShaderLocation(shader, "cardShadowCol");
    locCardZone = GetShaderLocation(shader, "cardZone");
    locCardCorner = GetShaderLocation(shader, "cardCorner");
    locKeepOut = GetShaderLocation(shader, "keepOut");
    locPanelZone = GetShaderLocation(shader, "panelZone");
    locPanelCorner = GetShaderLocation(shader, "panelCorner");
    unsigned char clear[4] = {0, 0, 0, 0};
    Image img = {clear, 1, 1, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
    clearTexel = LoadTextureFromImage(img);
    return true;
}

// True when the backdrop pass can be drawn in this window.
bool MenuBackdropAvailable() {
    return EnsureShader() && MenuLayerFits({0, 0, (float)GetScreenWidth(), (float)GetScreenHeight()});
}

// True when the picture `layer` is kept for this key at the current window size.
bool MenuBackdropKept(int layer, unsigned key) {
    return layer >= 0 && layer < MENU_BACKDROP_LAYERS && kept[layer].id != 0 && keptKey[layer] == key &&
           keptW[layer] == GetScreenWidth() && keptH[layer] == GetScreenHeight();
}

// Reads the whole window (draws still pending included), top row first.
bool MenuBackdropReadWindow(std::vector<unsigned char>* pixels) {
    int w = GetScreenWidth(), h = GetScreenHeight();
    if (!MenuLayerFits({0, 0, (float)w, (float)h})) return false;
    rlDrawRenderBatchActive();
    std::vector<unsigned char> rows((size_t)w * h * 4);
    ReadBackBufferRect(0, 0, w, h, rows.data());
    pixels->resize((size_t)w * h * 4);
    for (int r = 0; r < h; r++)
        memcpy(&(*pixels)[(size_t)r * w * 4], &rows[(size_t)(h - 1 - r) * w * 4], (size_t)w * 4);
    return true;
}

// Keeps a window-sized picture (top row first) as `layer` for this key.
bool MenuBackdropKeep(int layer, unsigned key, const std::vector<unsigned char>& pixels) {
    int w = GetScreenWidth(), h = GetScreenHeight();
    if (layer < 0 || layer >= MENU_BACKDROP_LAYERS || pixels.size() != (size_t)w * h * 4) return false;
    if (kept[layer].id != 0) UnloadTexture(kept[layer]);
    Image img = {(void*)pixels.data(), w, h, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
    kept[layer] = LoadTextureFromImage(img);
    if (!IsTextureValid(kept[layer])) {
        kept[layer] = {};
        return false;
    }
    SetTextureFilter(kept[layer], TEXTURE_FILTER_POINT);
    keptKey[layer] = key;
    keptW[layer] = w;
    keptH[layer] = h;
    return true;
}

// A colour's four channels as 0..255 floats.
static void Channels(Color c, float out[4]) {
    out[0] = c.r;
    out[1] = c.g;
    out[2] = c.b;
    out[3] = c.a;
}

// A rectangle as its two corners (x0, y0, x1, y1); an empty one for none.
static void Corners(Rectangle r, float out[4]) {
    out[0] = r.x;
    out[1] = r.y;
    out[2] = r.x + r.width;
    out[3] = r.y + r.height;
}

// Starts the backdrop's shader: what is drawn until MenuBackdropEnd replaces
// the window's pixels with the backdrop's composite; a shape's colour (its
// alpha above 0) is blended over the grid before the vignette, as the rings are.
bool MenuBackdropBegin(const MenuBackdropInput& in) {
    if (!MenuBackdropAvailable() || in.grid.id == 0) return false;
    if (in.vignette && !MenuBackdropKept(MENU_BACKDROP_VIGNETTE, in.vignetteKey)) return false;
    bool cards = in.cardCount > 0;
    if (cards && (!MenuBackdropKept(MENU_BACKDROP_CARDS, in.cardKey) ||
                  !MenuBackdropKept(MENU_BACKDROP_CARDS_HOT, in.cardKey)))
        return false;
    BeginShaderMode(shader);
    rlSetBlendFactors(RL_ONE, RL_ZERO, RL_FUNC_ADD);
    BeginBlendMode(BLEND_CUSTOM);
    float gridSize[2] = {(float)in.cols, (float)in.rows};
    float screen[2] = {(float)GetScreenWidth(), (float)GetScreenHeight()};
    float vigOn = in.vignette ? 1.0f : 0.0f;
    float v[4];
    SetShaderValue(shader, locGridSize, gridSize, SHADER_UNIFORM_VEC2);
    SetShaderValue(shader, locScreen, screen, SHADER_UNIFORM_VEC2);
    SetShaderValue(shader, locVigOn, &vigOn, SHADER_UNIFORM_FLOAT);
    Corners(in.shadow, v);
    SetShaderValue(shader, locShadowRect, v, SHADER_UNIFORM_VEC4);
    Channels(in.shadowColour, v);
    SetShaderValue(shader, locShadowCol, v, SHADER_UNIFORM_VEC4);
    Corners(in.panel, v);
    SetShaderValue(shader, locPanelRect, v, SHADER_UNIFORM_VEC4);
    Channels(in.panelColour, v);
    SetShaderValue(shader, locPanelCol, v, SHADER_UNIFORM_VEC4);
    Corners(in.panelZone, v);
    SetShaderValue(shader, locPanelZone, v, SHADER_UNIFORM_VEC4);
    SetShaderValue(shader, locPanelCorner, &in.panelCorner, SHADER_UNIFORM_FLOAT);
    float rects[4][4] = {}, shadows[4][4] = {}, fills[4][4] = {}, zones[4][4] = {}, hot[4] = {}, corner[4] = {};
    float keep[2][4] = {};
    for (int k = 0; k < in.cardCount && k < 4; k++) {
        Corners(in.card[k], rects[k]);
        Corners(in.cardShadow[k], shadows[k]);
        Channels(in.cardFill[k], fills[k]);
        Corners(in.cardZone[k], zones[k]);
        hot[k] = in.cardHot[k] ? 1.0f : 0.0f;
        corner[k] = in.cardCorner[k];
    }
    for (int k = 0; k < 2; k++) Corners(in.keepOut[k], keep[k]);
    SetShaderValueV(shader, locCardZone, zones, SHADER_UNIFORM_VEC4, 4);
    SetShaderValue(shader, locCardCorner, corner, SHADER_UNIFORM_VEC4);
    SetShaderValueV(shader, locKeepOut, keep, SHADER_UNIFORM_VEC4, 2);
    SetShaderValueV(shader, locCardRect, rects, SHADER_UNIFORM_VEC4, 4);
    SetShaderValueV(shader, locCardShadowRect, shadows, SHADER_UNIFORM_VEC4, 4);
    SetShaderValueV(shader, locCardFill, fills, SHADER_UNIFORM_VEC4, 4);
    SetShaderValue(shader, locCardHot, hot, SHADER_UNIFORM_VEC4);
    Channels(in.cardShadowColour, v);
    SetShaderValue(shader, locCardShadowCol, v, SHADER_UNIFORM_VEC4);
    SetShaderValueTexture(shader, locGrid, in.grid);
    SetShaderValueTexture(shader, locVig, in.vignette ? kept[MENU_BACKDROP_VIGNETTE] : clearTexel);
    SetShaderValueTexture(shader, locCardTex, cards ? kept[MENU_BACKDROP_CARDS] : clearTexel);
    SetShaderValueTexture(shader, locCardHotTex, cards ? kept[MENU_BACKDROP_CARDS_HOT] : clearTexel);
    return true;
}

// Ends the backdrop's shader and its replacing blend.
void MenuBackdropEnd() {
    EndBlendMode();
    EndShaderMode();
}

// Frees the shader and the kept pictures.
void ReleaseMenuBackdrop() {
    for (int k = 0; k < MENU_BACKDROP_LAYERS; k++) {
        if (kept[k].id != 0) UnloadTexture(kept[k]);
        kept[k] = {};
        keptKey[k] = 0;
        keptW[k] = keptH[k] = 0;
    }
    if (clearTexel.id != 0) UnloadTexture(clearTexel);
    if (shader.id != 0 && IsShaderValid(shader)) UnloadShader(shader);
    clearTexel = {};
    shader = {};
    shaderTried = false;
}
