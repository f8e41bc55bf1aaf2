// Small colour helpers shared by the floor, enemy and player drawing files.
#pragma once

#include <raylib.h>

// ---- Colours --------------------------------------------------------------------
// Colour from integer channels, each clamped to 0..255.
Color Rgba(int r, int g, int b, int a);
// The colour with another alpha.
Color WithAlpha(Color c, int a);
// The colour with each channel raised (capped at 255).
Color Lighten(Color c, int dr, int dg, int db);
// True when fast flashes must be calmed for the PHOTOSENSITIVE setting.
bool CalmFlashes();
