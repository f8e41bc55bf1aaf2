// Colour helpers shared by every drawing module.
#include "core/colours.h"

#include "core/settings.h"

// A colour channel from a number, truncated and kept in 0..255 (NaN gives 0).
unsigned char ClampU8(float v) {
    if (!(v > 0.0f)) return 0;
    if (v >= 255.0f) return 255;
    return (unsigned char)(int)v;
}

// Colour from channels, each truncated and kept in 0..255.
Color Rgba(float r, float g, float b, float a) { return {ClampU8(r), ClampU8(g), ClampU8(b), ClampU8(a)}; }

// The colour with another alpha (0..255, kept in range).
Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, ClampU8(a)}; }

// The colour with its alpha multiplied by k.
Color ScaleAlpha(Color c, float k) { return {c.r, c.g, c.b, ClampU8(c.a * k)}; }

// The colour's channels multiplied by k (darker below 1, brighter above), alpha kept.
Color Shade(Color c, float k) { return Rgba(c.r * k, c.g * k, c.b * k, c.a); }

// The colour with each channel raised (capped at 255).
Color Lighten(Color c, int dr, int dg, int db) { return Rgba(c.r + dr, c.g + dg, c.b + db, c.a); }

// True when fast flashes must be calmed for the PHOTOSENSITIVE setting.
bool CalmFlashes() { return photosensitivity; }
