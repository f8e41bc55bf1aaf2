// The colour palettes of the four colour-blind modes (0 OFF, 1 RED-GRN,
// 2 BLU-YEL, 3 HIGH), written into the pal_* globals and IK_COL.
#pragma once

#include <raylib.h>

// Colour from channels with alpha 255.
Color RGB(int r, int g, int b);
// Clamps colorblind_mode to 0..3 (storing it) and applies that palette.
void ApplyColorblindMode();
// Fills every palette colour and IK_COL from mode 0..3 (others read as 0).
void ApplyPaletteMode(int mode);
