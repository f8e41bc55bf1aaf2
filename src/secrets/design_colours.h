// Colours the built-in drawings and the generated design pictures share, so a
// picture and the drawing it replaces agree. Header-only: the picture generator
// uses it without the game library.
#pragma once

#include <raylib.h>

// Main colour of each artifact (index 0..17) when lit.
inline constexpr Color ARTIFACT_COLOUR[18] = {
    {255, 172, 55, 255},  {120, 205, 255, 255}, {230, 90, 255, 255},  {100, 230, 180, 255},
    {245, 212, 135, 255}, {120, 215, 255, 255}, {212, 71, 111, 255},  {170, 234, 247, 255},
    {101, 211, 129, 255}, {183, 146, 255, 255}, {222, 210, 165, 255}, {109, 190, 227, 255},
    {253, 139, 77, 255},  {198, 137, 245, 255}, {235, 198, 112, 255}, {129, 213, 127, 255},
    {235, 170, 248, 255}, {104, 218, 225, 255},
};
static_assert(sizeof ARTIFACT_COLOUR / sizeof ARTIFACT_COLOUR[0] == 18);

// The Obsidian Sun Box's two horns in the 32 x 32 design space: base, bend and tip.
inline constexpr float SUN_BOX_HORN[2][3][2] = {
    {{8.0f, 13.0f}, {6.2f, 7.8f}, {4.5f, 2.8f}},
    {{24.0f, 13.0f}, {25.8f, 7.8f}, {27.5f, 2.8f}},
};
// The four bright lines the game draws along those horns over the box's picture
// (x1, y1, x2, y2 in the design space): two per horn, each inside its horn.
inline constexpr float SUN_BOX_HORN_HIGHLIGHTS[4][4] = {
    {8.6f, 12.2f, 6.6f, 8.4f},
    {6.7f, 8.0f, 4.7f, 3.6f},
    {23.4f, 12.2f, 25.4f, 8.4f},
    {25.3f, 8.0f, 27.3f, 3.6f},
};

// Colours of the built-in coin pile: coin, coin rim and the shadow beneath.
inline constexpr Color COIN_PILE_GOLD = {240, 174, 54, 255};
inline constexpr Color COIN_PILE_RIM = {255, 226, 120, 255};
inline constexpr Color COIN_PILE_SHADOW = {156, 88, 33, 255};

// Colours of each locked-object design (index 0..15): outline, body, lid and trim.
// The open chest of the opening animation wears them, and so do the pictures.
inline constexpr Color LOCK_BODY_COLOURS[16][4] = {
    {{42, 24, 14, 255}, {118, 70, 36, 255}, {146, 92, 48, 255}, {214, 170, 82, 255}},
    {{16, 18, 26, 255}, {52, 58, 72, 255}, {70, 78, 96, 255}, {150, 156, 172, 255}},
    {{20, 24, 34, 255}, {82, 90, 110, 255}, {100, 110, 130, 255}, {104, 210, 237, 255}},
    {{18, 18, 24, 255}, {84, 88, 100, 255}, {112, 118, 132, 255}, {251, 116, 73, 255}},
    {{24, 10, 22, 255}, {92, 50, 84, 255}, {116, 64, 104, 255}, {160, 150, 172, 255}},
    {{22, 42, 62, 255}, {112, 164, 200, 255}, {158, 206, 232, 255}, {222, 250, 255, 255}},
    {{48, 32, 12, 255}, {146, 100, 38, 255}, {188, 138, 58, 255}, {255, 211, 103, 255}},
    {{10, 34, 40, 255}, {30, 90, 100, 255}, {48, 128, 132, 255}, {118, 237, 205, 255}},
    {{46, 32, 26, 255}, {206, 192, 160, 255}, {230, 218, 188, 255}, {170, 58, 48, 255}},
    {{26, 44, 16, 255}, {92, 140, 50, 255}, {126, 178, 66, 255}, {188, 231, 100, 255}},
    {{14, 10, 36, 255}, {44, 38, 96, 255}, {64, 56, 132, 255}, {240, 204, 120, 255}},
    {{6, 4, 6, 255}, {28, 22, 26, 255}, {44, 36, 40, 255}, {255, 115, 62, 255}},
    {{16, 40, 20, 255}, {50, 108, 58, 255}, {78, 146, 78, 255}, {250, 130, 195, 255}},
    {{22, 26, 36, 255}, {104, 112, 130, 255}, {72, 78, 96, 255}, {131, 239, 214, 255}},
    {{34, 16, 48, 255}, {128, 68, 188, 255}, {176, 104, 226, 255}, {240, 200, 104, 255}},
    {{20, 10, 30, 255}, {74, 44, 104, 255}, {30, 16, 44, 255}, {206, 124, 72, 255}},
};
