// Drawing of locked objects, universal keys, artifacts and coin piles, and the
// design-library pictures they use when present. Locked objects and keys are
// authored in a 32 x 32 design space that the lockSprite transform places,
// scales, shrinks and shakes. The numeric rules of the pictures are small pure
// functions so they can be checked without a window.
#pragma once

#include <raylib.h>

#include "secrets/design_colours.h"
#include "secrets/design_library.h"

// Where and how the 32 x 32 design space of a lock or key drawing lands on screen.
struct LockSpriteTransform {
    float ox, oy;  // pixel position of the design's top-left corner
    float scale;   // tile size / 32
    float size;    // size factor around the design's centre (16, 16)
    float shake;   // horizontal shake, pixels
};

extern LockSpriteTransform lockSprite;

// ---- Opening animation and pulses (pure) -----------------------------------------------------
// Seconds a locked object takes to open.
constexpr float LOCK_OPEN_SECONDS = 0.5f;
// Opening progress 0..1 of an object, or -1 when it is not opening.
float LockOpeningProgress(bool opening, double openStart, double now);
// Horizontal shake (pixels at scale 1) at opening progress e; 0 when closed.
float LockOpeningShake(float e);
// Size factor at opening progress e: a wobble, then a shrink to no less than 0.08; 1 when closed.
float LockOpeningSizeFactor(float e);
// Extra size of a design: larger seals in challenge runs, a larger iris.
float LockDesignSizeBoost(int design, bool challenge);
// Glow level 0..1 of the locked object on tile (x, y); steady 0.5 when photosensitive.
float LockGlowLevel(float t, int x, int y, bool photosensitive);
// Pulse 0..1 of the challenge seals; steady 0.5 when photosensitive.
float LockSealPulse(float t, bool photosensitive);
// How far an opening object has come apart (0..1), full at e = 0.28.
float LockOpenAmount(float e);
// Alpha of the glow behind a built-in key: 22..44; steady 33 when photosensitive.
float KeyGlowAlpha(float t, bool photosensitive);
// Lock drawings follow the challenge run (-1), or are forced plain (0) or challenge (1).
void SetLockChallengeLook(int look);
// True when designs 8 and 11 wear their challenge-run look.
bool LockChallengeLook();

// ---- Design-space primitives ------------------------------------------------------------------
// The pixel position of design point (x, y) under lockSprite.
Vector2 LockPoint(float x, float y);
// A design-space length in pixels (scale x size factor), at least 1.
float LockLength(float len);
// A rectangle with its top-left corner at design point (x, y).
void LockRect(float x, float y, float w, float h, Color c);
// A filled circle of design radius r.
void LockCircle(float x, float y, float r, Color c);
// A line of design width `width`.
void LockLine(float x1, float y1, float x2, float y2, float width, Color c);
// A filled triangle whatever the order of its corners.
void LockTriangle(Vector2 a, Vector2 b, Vector2 c, Color col);
// A filled diamond of half-diagonal r.
void LockDiamond(float x, float y, float r, Color c);
// A ring of design radius `outer`, `thickness` wide inwards.
void LockRing(float x, float y, float outer, float thickness, Color c);
// A horizontal and a vertical line of half-length r plus a dot.
void LockSparkle(float x, float y, float r, Color c);
// A brass keyhole ring of radius 4 with a dark dot and a dark slot below it.
void LockKeyhole(float x, float y);

// ---- Locked objects ------------------------------------------------------------------------------
// A closed locked object of a design in the current lockSprite.
void DrawLockedObjectClosed(int design, float t);
// An opening locked object at progress e (0..1) with its accent.
void DrawLockedObjectOpened(int design, float progress, Color accent);
// The ring and sparkles that fly from an opening locked object.
void DrawLockedObjectUnlockFx(float progress, float t, Color accent);
// The seal rings over designs 8 and 11.
void DrawChallengeSealOverlay(int design, float t);
// The lighter, glowing Obsidian Sun Box of challenge runs.
void DrawChallengeObsidianSunBox(float t);
// Four bright lines along the two horns of the Obsidian Sun Box picture.
void DrawObsidianSunBoxHornHighlights();
// The design's picture in the current lockSprite; false when it has none.
bool DrawArchivedLockedSprite(int design);

// ---- Keys and artifacts ---------------------------------------------------------------------------
// The key's picture in a size x size square at (x, y); false when it has none.
bool DrawArchivedKeySprite(int key, int x, int y, int size);
// The artifact's picture (playable artifacts only) centred on centre; false when it has none.
bool DrawArchivedArtifactIcon(int artifact, Vector2 centre, float size, bool lit);
// Draws a picture stretched over dest, vertically mirrored, with a tint.
void DrawDesignPicture(DesignTexture tex, Rectangle dest, Color tint);

// ---- Picture loading --------------------------------------------------------------------------------
// The coin-pile choice written in a selection file's text: 0..7, anything else 0.
int ParseCoinPileSelection(const char* text);
// The choice in "assets/design_library/coin_pile_selected.txt" (0 when missing).
int ReadCoinPileSelection();
// Loads the selected coin-pile picture once until the next refresh; true when one is held.
bool LoadSelectedCoinPile();
// Loads an artifact's picture once, for playable artifacts only; true when one is held.
bool LoadArtifactPicture(int artifact);
// Tests: unloads every design picture and clears every checked flag.
void ResetDesignSprites();
