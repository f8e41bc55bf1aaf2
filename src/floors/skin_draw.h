// Skin figures: how the player's token looks in each of the 52 skins, in play,
// in the death pose and in the shop's previews. Every figure is drawn around a
// centre with a body radius r (12 in play) and scales with it. Four skins are
// drawn from pictures in assets/skins/, loaded once on first use.
#pragma once

#include <raylib.h>

// The family a skin's look belongs to.
enum SkinLook {
    SKIN_LOOK_PLAIN = 0,    // 0..21: a disc with a simple face
    SKIN_LOOK_RARE = 1,     // a decoration behind the disc and a rare face
    SKIN_LOOK_EPIC = 2,     // an epic decoration behind the disc and an epic face
    SKIN_LOOK_SKULL = 3,    // 28: the rare decoration with a skull
    SKIN_LOOK_FIGURE = 4,   // a dedicated figure
    SKIN_LOOK_PICTURE = 5,  // drawn from a picture (36, 49, 50, 51)
};

// The skins drawn from pictures, and their files.
constexpr int SKIN_PICTURE_COUNT = 4;
extern const int SKIN_PICTURE_IDS[SKIN_PICTURE_COUNT];     // 36, 49, 50, 51
extern const char* const SKIN_PICTURE_PATHS[SKIN_PICTURE_COUNT];
// The part of "nyan_cat.png" that holds the cat.
extern const Rectangle POPTART_CAT_SOURCE;

// ---- Families (pure) ------------------------------------------------------------------------
// The look family of a skin (unknown ids are plain).
int SkinLookOf(int skin);
// Body radius of a skin in play: 12, or 13.2 for the three large figures 39, 40, 41.
float SkinBodyRadius(int skin);
// Side of the square a picture skin of the Glass Echo family fills at body radius r.
float SkinPictureSide(float r);
// Where the Poptart Cat picture lands for body radius r at time t.
Rectangle PoptartCatDest(float cx, float cy, float r, float t);

// ---- Drawing ----------------------------------------------------------------------------------
// Draws skin `skin` centred on (cx, cy) at body radius r in `colour` (the skin
// colour, or the dead player's colour), facing left or right; inPlay adds what
// only play shows (the Poptart Cat's larger size and rainbow trail).
void DrawSkinFigure(int skin, float cx, float cy, float r, Color colour, float t, bool facingLeft, bool inPlay);
// The shop preview of a skin in its own colour: facing right, no trail.
void DrawSkinPreview(int skin, float cx, float cy, float r, float t);

// ---- Pictures -------------------------------------------------------------------------------
// Index of a picture skin in SKIN_PICTURE_IDS, -1 for the others.
int SkinPictureIndex(int skin);
// Loads a picture skin's picture once (needs a window); true when it is held.
bool LoadSkinPicture(int skin);
// Unloads every skin picture and forgets that they were looked for (tests, exit).
void ResetSkinPictures();
