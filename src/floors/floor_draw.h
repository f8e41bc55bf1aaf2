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
