// Colour helpers shared by every drawing module: clamped channels, alpha,
// shades, and the photosensitive calm.
#pragma once

#include <raylib.h>

// ---- Colours --------------------------------------------------------------------
// A colour channel from a number, truncated and kept in 0..255 (NaN gives 0).
unsigned char ClampU8(float v);
// Colour from channels, each truncated and kept in 0..255.
Color Rgba(float r, float g, float b, float a);
// The colour with another alpha (0..255, kept in range).
Color WithAlpha(Color c, float a);
// The colour with its alpha multiplied by k.
Color ScaleAlpha(Color c, float k);
// The colour's channels multiplied by k (darker below 1, brighter above), alpha kept.
Color Shade(Color c, float k);
// The colour with each channel raised (capped at 255).
Color Lighten(Color c, int dr, int dg, int db);
// True when fast flashes must be calmed for the PHOTOSENSITIVE setting.
bool CalmFlashes();
