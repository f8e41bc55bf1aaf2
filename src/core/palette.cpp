// The colour palettes of the four colour-blind modes.
#include "core/palette.h"

#include "core/settings.h"
#include "core/world.h"

// One row of palette colours per mode: 0 OFF, 1 RED-GRN, 2 BLU-YEL, 3 HIGH.
struct Palette {
    // The fields are filled in declaration order by the aggregate initialisers of PALETTES, so
    // each row lists these nineteen colours in exactly this order before its item colours; moving
    // a field here shifts every row's colours onto other globals.
    Color b, f, w, wh, wd, trap, tres, pl, pd, coin, port, ene, shd, wlk, swd, boss, plate, cann, fire;
    // One colour per item kind, copied into IK_COL; each row lists six, any kind past the listed
    // ones is zero-initialised (alpha 0 too), and listing more than ITEM_KIND_COUNT does not
    // compile.
    Color items[ITEM_KIND_COUNT];
};

// Indexed by mode; row 0 also serves any mode outside 0..3, because ApplyPaletteMode falls back to
// it.
static const Palette PALETTES[4] = {
    {{12, 10, 18, 255}, {28, 24, 40, 255}, {50, 45, 66, 255}, {72, 65, 92, 255}, {18, 15, 28, 255},
     {195, 40, 40, 255}, {255, 200, 50, 255}, {90, 220, 120, 255}, {230, 55, 55, 255}, {255, 215, 0, 255},
     {80, 160, 255, 255}, {220, 65, 65, 255}, {80, 150, 255, 255}, {180, 80, 255, 255}, {255, 60, 120, 255},
     {170, 40, 200, 255}, {95, 210, 185, 255}, {225, 180, 90, 255}, {255, 110, 30, 255},
     {{80, 220, 80, 255}, {80, 150, 255, 255}, {255, 140, 40, 255}, {180, 80, 255, 255}, {255, 60, 120, 255},
      {255, 200, 40, 255}}},
    {{12, 10, 18, 255}, {28, 24, 40, 255}, {50, 45, 66, 255}, {72, 65, 92, 255}, {18, 15, 28, 255},
     {230, 159, 0, 255}, {255, 200, 50, 255}, {86, 180, 233, 255}, {240, 228, 66, 255}, {255, 225, 80, 255},
     {0, 114, 178, 255}, {204, 121, 167, 255}, {0, 158, 115, 255}, {140, 80, 220, 255}, {255, 109, 182, 255},
     {88, 40, 180, 255}, {0, 180, 170, 255}, {240, 200, 80, 255}, {255, 210, 70, 255},
     {{86, 180, 233, 255}, {0, 158, 115, 255}, {230, 159, 0, 255}, {140, 80, 220, 255}, {255, 109, 182, 255},
      {255, 200, 50, 255}}},
    {{12, 10, 18, 255}, {28, 24, 40, 255}, {55, 55, 58, 255}, {80, 80, 84, 255}, {18, 15, 28, 255},
     {200, 40, 50, 255}, {255, 90, 90, 255}, {80, 230, 120, 255}, {230, 50, 70, 255}, {255, 255, 255, 255},
     {0, 200, 120, 255}, {160, 20, 90, 255}, {255, 110, 170, 255}, {210, 80, 90, 255}, {255, 70, 140, 255},
     {255, 90, 180, 255}, {40, 200, 110, 255}, {255, 120, 90, 255}, {255, 70, 50, 255},
     {{80, 230, 120, 255}, {255, 110, 170, 255}, {255, 90, 50, 255}, {210, 80, 90, 255}, {255, 70, 140, 255},
      {255, 90, 90, 255}}},
    {{6, 6, 8, 255}, {18, 18, 22, 255}, {88, 88, 92, 255}, {130, 130, 135, 255}, {10, 10, 12, 255},
     {255, 220, 0, 255}, {255, 140, 0, 255}, {245, 250, 255, 255}, {255, 240, 40, 255}, {255, 230, 40, 255},
     {0, 255, 255, 255}, {255, 0, 200, 255}, {80, 170, 255, 255}, {200, 110, 255, 255}, {255, 70, 180, 255},
     {255, 70, 255, 255}, {0, 255, 180, 255}, {255, 200, 60, 255}, {255, 255, 180, 255},
     {{245, 250, 255, 255}, {80, 170, 255, 255}, {255, 140, 0, 255}, {200, 110, 255, 255}, {255, 70, 180, 255},
      {255, 230, 40, 255}}},
};
static_assert(sizeof PALETTES / sizeof PALETTES[0] == 4, "one palette per colour-blind mode");

// Colour from channels, alpha 255.
Color RGB(int r, int g, int b) { return {(unsigned char)r, (unsigned char)g, (unsigned char)b, 255}; }

// Clamps the colour-blind mode to 0..3 (storing it) and fills every palette colour from it.
void ApplyColorblindMode() {
    // The clamp is written back, so the setting itself ends in range: 7 is stored as 3 and -2 as 0
    // before the palette is applied.
    if (colorblind_mode < 0) colorblind_mode = 0;
    if (colorblind_mode > 3) colorblind_mode = 3;
    ApplyPaletteMode(colorblind_mode);
}

// Fills every palette colour and IK_COL from mode 0..3 (others read as 0), setting nothing else.
void ApplyPaletteMode(int mode) {
    // Out-of-range modes read row 0 instead of indexing past the table; the mode is not stored, so
    // calling this with 5 shows the OFF colours while colorblind_mode keeps its own value.
    const Palette& p = PALETTES[mode >= 0 && mode <= 3 ? mode : 0];
    // Each global receives a copy of a Color, so changing a pal_* global later leaves the table
    // untouched, and another call restores the row.
    pal_b = p.b;
    pal_f = p.f;
    pal_w = p.w;
    pal_wh = p.wh;
    pal_wd = p.wd;
    pal_trap = p.trap;
    pal_tres = p.tres;
    pal_pl = p.pl;
    pal_pd = p.pd;
    pal_coin = p.coin;
    pal_port = p.port;
    pal_ene = p.ene;
    pal_shd = p.shd;
    pal_wlk = p.wlk;
    pal_swd = p.swd;
    pal_boss = p.boss;
    pal_plate = p.plate;
    pal_cann = p.cann;
    pal_fire = p.fire;
    // IK_COL gets the row's colour for each index below ITEM_KIND_COUNT.
    for (int i = 0; i < ITEM_KIND_COUNT; i++) IK_COL[i] = p.items[i];
}
