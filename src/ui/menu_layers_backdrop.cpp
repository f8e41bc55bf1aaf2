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
#if PANEL
uniform vec4 shadowRect;
uniform vec4 shadowCol;
uniform vec4 panelRect;
uniform vec4 panelCol;
uniform vec4 panelZone;
uniform float panelCorner;
#endif
#if CARDS
uniform sampler2D cardTex;
uniform vec4 cardRect[4];
uniform vec4 cardShadowRect[4];
uniform vec4 cardFill[4];
uniform vec4 cardHot;
uniform vec4 cardShadowCol;
uniform vec4 cardZone[4];
uniform vec4 cardCorner;
uniform vec4 keepOut[2];
#endif

// x*y/255 for products of two 0..255 values, rounded as the renderer rounds.
vec3 mul8(vec3 p) {
    return floor((p + floor(p / 256.0) + 128.0) / 256.0);
}

// src over dst with the source alpha a (all 0..255): src*a + dst*(255-a), each
// product divided by 255 on its own, the sum held at 255. Alpha 0 leaves dst.
vec3 blend8(vec3 d, vec3 s, float a) {
    return min(mul8(s * a) + mul8(d * (255.0 - a)), vec3(255.0));
}

// Black over dst with alpha a: blend8 with src 0, whose product is 0.
vec3 darken8(vec3 d, float a) {
    return mul8(d * (255.0 - a));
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
    float line = max(step(31.0, at.x), step(31.0, at.y));
    vec3 c = mix(texel8(gridTex, (cell + 0.5) / gridSize).rgb, vec3(7.0, 5.0, 12.0), line);
    vec4 ring = floor(fragColor * 255.0 + 0.5);
    c = blend8(c, ring.rgb, ring.a);
    vec4 v = texel8(vigTex, (p + 0.5) / screen);
    c = darken8(darken8(c, v.r), v.g);
#if PANEL
    float body = 1.0 - corner(p, panelZone, panelCorner);
    c = darken8(c, shadowCol.a * body * inside(p, shadowRect));
    c = blend8(c, panelCol.rgb, panelCol.a * body * inside(p, panelRect));
#endif
#if CARDS
    // The cards and their shadows do not overlap one another: at most one
    // shadow and one card reach a pixel.
    float kept = 1.0 - max(inside(p, keepOut[0]), inside(p, keepOut[1]));
    float shadow = 0.0, inCard = 0.0, hot = 0.0;
    vec4 fill = vec4(0.0);
    for (int k = 0; k < 4; k++) {
        float b = kept * (1.0 - corner(p, cardZone[k], cardCorner[k]));
        shadow = max(shadow, b * inside(p, cardShadowRect[k]));
        float in_k = b * inside(p, cardRect[k]);
        fill += in_k * cardFill[k];
        hot += in_k * cardHot[k];
        inCard += in_k;
    }
    c = darken8(c, cardShadowCol.a * shadow);
    c = blend8(c, fill.rgb, fill.a);
    vec4 wash = texel8(cardTex, vec2((p.x + 0.5 + hot * screen.x) / (2.0 * screen.x), (p.y + 0.5) / screen.y));
    c = blend8(c, wash.rgb, wash.a * inCard);
#endif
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

// The two shaders: a page's (PANEL) and the home screen's (CARDS).
enum { VARIANT_PANEL, VARIANT_CARDS, VARIANTS };

// One shader and the places of its uniforms.
struct BackdropShader {
    Shader shader = {};
    int grid = -1, vig = -1, gridSize = -1, screen = -1;
    int shadowRect = -1, shadowCol = -1, panelRect = -1, panelCol = -1, panelZone = -1, panelCorner = -1;
    int cardTex = -1, cardRect = -1, cardShadowRect = -1, cardFill = -1, cardHot = -1, cardShadowCol = -1;
    int cardZone = -1, cardCorner = -1, keepOut = -1;
};

static BackdropShader shaders[VARIANTS];
static bool shadersTried = false, shadersValid = false;

// The pictures kept per window size (MENU_BACKDROP_VIGNETTE...), each with its key.
static Texture2D kept[MENU_BACKDROP_LAYERS] = {};
static unsigned keptKey[MENU_BACKDROP_LAYERS] = {};
static int keptW[MENU_BACKDROP_LAYERS] = {}, keptH[MENU_BACKDROP_LAYERS] = {};
static int passes = 0;  // passes drawn since the start

// Loads both shaders once; false when the renderer cannot have them.
static bool EnsureShader() {
    if (shadersTried) return shadersValid;
    shadersTried = true;
    int version = rlGetVersion();
    const char* header = version == RL_OPENGL_ES_20 ? HEADER_100
                         : (version == RL_OPENGL_33 || version == RL_OPENGL_43) ? HEADER_330
                                                                                 : nullptr;
    if (!header) return false;
    for (int k = 0; k < VARIANTS; k++) {
        std::string fs = std::string(header) + (k == VARIANT_PANEL ? "#define PANEL 1\n#define CARDS 0\n"
                                                                   : "#define PANEL 0\n#define CARDS 1\n") +
                         BACKDROP_BODY;
        BackdropShader& b = shaders[k];
        b.shader = LoadShaderFromMemory(nullptr, fs.c_str());
        if (!IsShaderValid(b.shader)) {
            b.shader = {};
            return false;
        }
        Shader sh = b.shader;
        b.grid = GetShaderLocation(sh, "gridTex");
        b.vig = GetShaderLocation(sh, "vigTex");
        b.gridSize = GetShaderLocation(sh, "gridSize");
        b.screen = GetShaderLocation(sh, "screen");
        b.shadowRect = GetShaderLocation(sh, "shadowRect");
        b.shadowCol = GetShaderLocation(sh, "shadowCol");
        b.panelRect = GetShaderLocation(sh, "panelRect");
        b.panelCol = GetShaderLocation(sh, "panelCol");
        b.panelZone = GetShaderLocation(sh, "panelZone");
        b.panelCorner = GetShaderLocation(sh, "panelCorner");
        b.cardTex = GetShaderLocation(sh, "cardTex");
        b.cardRect = GetShaderLocation(sh, "cardRect");
        b.cardShadowRect = GetShaderLocation(sh, "cardShadowRect");
        b.cardFill = GetShaderLocation(sh, "cardFill");
        b.cardHot = GetShaderLocation(sh, "cardHot");
        b.cardShadowCol = GetShaderLocation(sh, "cardShadowCol");
        b.cardZone = GetShaderLocation(sh, "cardZone");
        b.cardCorner = GetShaderLocation(sh, "cardCorner");
        b.keepOut = GetShaderLocation(sh, "keepOut");
    }
    shadersValid = true;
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

// Keeps a picture (top row first) `columns` pixels wide and as high as the
// window as `layer` for this key.
bool MenuBackdropKeep(int layer, unsigned key, const std::vector<unsigned char>& pixels, int columns) {
    int w = columns, h = GetScreenHeight();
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
    keptW[layer] = GetScreenWidth();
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
    if (!MenuBackdropKept(MENU_BACKDROP_VIGNETTE, in.vignetteKey)) return false;
    bool cards = in.cardCount > 0;
    if (cards && !MenuBackdropKept(MENU_BACKDROP_CARDS, in.cardKey)) return false;
    const BackdropShader& b = shaders[cards ? VARIANT_CARDS : VARIANT_PANEL];
    Shader sh = b.shader;
    BeginShaderMode(sh);
    rlSetBlendFactors(RL_ONE, RL_ZERO, RL_FUNC_ADD);
    BeginBlendMode(BLEND_CUSTOM);
    float gridSize[2] = {(float)in.cols, (float)in.rows};
    float screen[2] = {(float)GetScreenWidth(), (float)GetScreenHeight()};
    float v[4];
    SetShaderValue(sh, b.gridSize, gridSize, SHADER_UNIFORM_VEC2);
    SetShaderValue(sh, b.screen, screen, SHADER_UNIFORM_VEC2);
    SetShaderValueTexture(sh, b.grid, in.grid);
    SetShaderValueTexture(sh, b.vig, kept[MENU_BACKDROP_VIGNETTE]);
    if (!cards) {
        Corners(in.shadow, v);
        SetShaderValue(sh, b.shadowRect, v, SHADER_UNIFORM_VEC4);
        Channels(in.shadowColour, v);
        SetShaderValue(sh, b.shadowCol, v, SHADER_UNIFORM_VEC4);
        Corners(in.panel, v);
        SetShaderValue(sh, b.panelRect, v, SHADER_UNIFORM_VEC4);
        Channels(in.panelColour, v);
        SetShaderValue(sh, b.panelCol, v, SHADER_UNIFORM_VEC4);
        Corners(in.panelZone, v);
        SetShaderValue(sh, b.panelZone, v, SHADER_UNIFORM_VEC4);
        SetShaderValue(sh, b.panelCorner, &in.panelCorner, SHADER_UNIFORM_FLOAT);
    } else {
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
        SetShaderValueV(sh, b.cardRect, rects, SHADER_UNIFORM_VEC4, 4);
        SetShaderValueV(sh, b.cardShadowRect, shadows, SHADER_UNIFORM_VEC4, 4);
        SetShaderValueV(sh, b.cardFill, fills, SHADER_UNIFORM_VEC4, 4);
        SetShaderValueV(sh, b.cardZone, zones, SHADER_UNIFORM_VEC4, 4);
        SetShaderValueV(sh, b.keepOut, keep, SHADER_UNIFORM_VEC4, 2);
        SetShaderValue(sh, b.cardHot, hot, SHADER_UNIFORM_VEC4);
        SetShaderValue(sh, b.cardCorner, corner, SHADER_UNIFORM_VEC4);
        Channels(in.cardShadowColour, v);
        SetShaderValue(sh, b.cardShadowCol, v, SHADER_UNIFORM_VEC4);
        SetShaderValueTexture(sh, b.cardTex, kept[MENU_BACKDROP_CARDS]);
    }
    passes++;
    return true;
}

// How many passes were begun since the start (for tests).
int MenuBackdropPasses() { return passes; }

// Ends the backdrop's shader and its replacing blend.
void MenuBackdropEnd() {
    EndBlendMode();
    EndShaderMode();
}

// Frees the shaders and the kept pictures.
void ReleaseMenuBackdrop() {
    for (int k = 0; k < MENU_BACKDROP_LAYERS; k++) {
        if (kept[k].id != 0) UnloadTexture(kept[k]);
        kept[k] = {};
        keptKey[k] = 0;
        keptW[k] = keptH[k] = 0;
    }
    for (BackdropShader& b : shaders) {
        if (b.shader.id != 0 && IsShaderValid(b.shader)) UnloadShader(b.shader);
        b = {};
    }
    shadersTried = shadersValid = false;
}
