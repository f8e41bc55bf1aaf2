// World-space drawing of the floor, its actors and the darkness of dark floors.
// Drawing only reads the world: every animation comes from the time t (seconds
// since start-up) handed in by the frame loop. The numeric rules of the pictures
// live in small pure functions below so they can be checked without a window.
#pragma once

#include <raylib.h>

// The three looks an enemy can wear.
enum EnemyLook { ENEMY_LOOK_ORDINARY = 0, ENEMY_LOOK_BONE_CROWN = 1, ENEMY_LOOK_AZURE_WISP = 2 };

// Arrow-lane windows of the 2.8 s cycle.
enum LaneWindow { LANE_QUIET = 0, LANE_WARNING = 1, LANE_FIRING = 2 };

// How one arrow-lane tile looks at one moment: everything its picture depends on.
struct LaneLook {
    int window;     // LaneWindow of the cycle
    int fillAlpha;  // alpha of the pulsing square (warning and firing)
    int textAlpha;  // alpha of the "!" (warning)
    bool spill;     // the launcher on its left glows into it (warning and firing)
    bool bright;    // the travelling bright arrow is on it (firing)
};

// What the fast drawing did in the last prepared frame (tests and benchmarks).
struct WorldDrawStats {
    int tilesInView;    // floor tiles inside the camera view and its margin
    int atlasTiles;     // of those, copied from the tile atlas
    int directTiles;    // of those, drawn shape by shape
    int cellsDrawn;     // atlas pictures drawn for the frame
    int darkenedTiles;  // tiles whose darkness came with their atlas picture
    int plainTiles;     // of the copied ones, plain floor drawn from the clear and its seams
};

// How a falling player looks at one moment of the fall.
struct FallLook {
    int radius;       // body radius, pixels
    int sink;         // how far the body has sunk, pixels
    int shadowAlpha;  // alpha of the black rim behind the body
    int bodyAlpha;    // alpha of the body
};

// ---- Floor --------------------------------------------------------------------
// Draws every tile of the floor, rows outer and columns inner.
void DrawMap(float t);
// Draws tile (x, y) of the current floor.
void DrawTile(int x, int y, float t);
// Draws one tile character at world pixel (px, py); kind is the item kind of an 'I'.
void DrawWorldTile(int px, int py, char c, int kind, float t);
// Draws the side-room gate, closed or open.
void DrawHiddenRoomGate(int px, int py, float t, bool open);
// Draws the darkness of a dark floor with the glows that show through it.
void DrawDarkness();
// One tile's part of the darkness: its overlay square of alpha a (when a > 0
// and overlay is set) and the glow that shows through it.
void DrawDarknessTile(int x, int y, int a, float now, bool overlay);
// The red eyes of the enemies beyond the light.
void DrawDarknessEyes();

// ---- Fast drawing --------------------------------------------------------------------
// Before the frame begins: works out the tiles that camera c shows at time t,
// routes each one (copied from the tile atlas or drawn shape by shape) and
// draws the atlas pictures the frame needs. Nothing under directDrawing.
void PrepareWorldDrawing(Camera2D c, float t);
// After the frame: later world drawing takes the direct way until the next preparation.
void FinishWorldDrawing();
// True when the prepared frame paints every pixel of the render target itself
// (the world covers it all), so the frame needs no clear first.
bool WorldPaintsEveryPixel();
// The colour to clear a world frame to: the plain floor's when the prepared
// frame draws the plain floor from the clear, else the background's.
Color WorldClearColor();
// Plain floor from the frame's clear (on) or copied from the tile atlas like
// the other still tiles (off); the platform chooses by default (tests and
// benchmarks set each way).
void SetPlainFloorFlat(bool on);
// DrawMap through the prepared frame; false (nothing drawn) when the frame was
// not prepared for the current camera, render target and time.
bool DrawMapFast(float t);
// DrawDarkness through the prepared frame; false as DrawMapFast.
bool DrawDarknessFast();
// What the fast drawing did in the last prepared frame.
WorldDrawStats LastWorldDrawStats();
// Releases the tile atlas (before the window closes).
void ShutdownWorldDrawing();
// Forgets every atlas picture and the prepared frame; direct drawing off (tests).
void ResetWorldDrawing();

// ---- Enemies ------------------------------------------------------------------
// Draws every live enemy in the look of the current run and floor.
void DrawEnemies(float t);
// Draws every live enemy in the given look.
void DrawEnemiesWithLook(float t, int look);
// Filled triangle at (px, py) + offsets, always wound the way raylib fills.
void EnemyTriangle(int px, int py, float x1, float y1, float x2, float y2, float x3, float y3,
                   Color c);
// One-pixel line between two offsets from (px, py).
void EnemyLine(int px, int py, int x1, int y1, int x2, int y2, Color c);
// The ordinary enemy with its tile corner at (px, py).
void DrawOrdinaryEnemy(int px, int py, float t, int slot);
// The azure wisp of the artifact room with its tile corner at (px, py).
void DrawAzureWispEnemy(int px, int py, float t);
// The bone-crown enemy of challenge runs with its tile corner at (px, py).
void DrawBoneCrownEnemy(int px, int py, float t);
// Speed lines behind the enemy centred at (cx, cy) standing on tile (ex, ey).
void DrawArtifactEnemySpeedTrail(int cx, int cy, int ex, int ey, int i, float t);
// The azure wisp centred on (cx, cy), for the tutorial pages.
void DrawAzureWispPreview(int cx, int cy, float t);
// The ordinary enemy centred on (cx, cy), for the tutorial pages.
void DrawEnemyIcon(int cx, int cy, float t);

// ---- Player -------------------------------------------------------------------
// Draws the player with its fall, death rise, effect auras and body.
void DrawPlayer(float t);

// ---- Numeric rules (pure) -----------------------------------------------------------
// Darkness overlay alpha for a tile d tiles from the player.
int DarknessAlpha(float d);
// True when an enemy d tiles from the player shows red eyes through the darkness.
bool EnemyShowsRedEyes(float d);
// Position of phase (seconds into the 2.8 s cycle) for an arrow-lane clock value.
float LanePhase(float trapClock);
// Which window of the lane cycle a phase falls in.
int LaneWindowOf(float phase);
// Fraction of a lane that tile column x lies at, for a lane from column s to e.
float LaneSweepFraction(int x, int s, int e);
// True when the travelling bright arrow is on a lane tile at fraction f.
bool LaneArrowBright(float f, float phase);
// First and last sweep column of the lane through tile (x, y) of the map.
void LaneSpan(int x, int y, int* s, int* e);
// The look of lane tile (x, y) at time t.
LaneLook LaneLookAt(int x, int y, float t);
// Alpha of the violet glow of an open trapdoor in column x at time t.
int HoleGlowAlpha(int x, float t);
// Colour of a launcher's muzzle at a phase of the lane cycle.
Color LauncherMuzzleColor(float phase);
// Radius of a coin's disc on tile (x, y) at time t (one smaller on coin rush).
int CoinRadius(float t, int x, int y, bool rush);
// The falling player's look with pfall seconds of the fall left.
FallLook PlayerFallLook(float fallLeft);
// Pixels a dead player has risen after overlayTime seconds of the death overlay.
int DeathRiseOffset(float overlayTime);
// Kind of the first live item record on tile (x, y), 6 when there is none.
int TileItemKind(int x, int y);
// Ladder-marker ring of tile (x, y) in the artifact room: 0 none, 1 inner, 2 outer.
int LadderMarkerRing(int x, int y);
// Look of the enemies for a run kind and floor kind.
int EnemyLookFor(bool challengeRun, int floorKind);
// 0.5 + 0.5 sin(k t + phase): the pulse most animations use.
float DrawPulse(float k, float t, float phase);
