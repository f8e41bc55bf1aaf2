// Challenge floor layouts: the table of the sixteen challenges, their seeded
// topologies on a fixed 41 x 31 grid, the distance map, the reachability
// repair, the protected route and the builder of a challenge floor.
#pragma once

#include <raylib.h>

#include "challenges/challenges.h"

constexpr int CHALLENGE_W = 41;
constexpr int CHALLENGE_H = 31;
constexpr int CHALLENGE_CELLS = CHALLENGE_W * CHALLENGE_H;  // 1271

// One challenge: its title, the layout's name, and its colours.
struct ChallengeSpec {
    const char* name;      // title, also shown in the run strip
    const char* subtitle;  // the layout's descriptive name
    Color accent;
    Color previewWall;
    Color previewFloor;
};

extern const ChallengeSpec specs[CHALLENGE_COUNT];

// The challenge grid, row-major (tiles[y][x]).
extern char tiles[CHALLENGE_H][CHALLENGE_W];               // '#' wall, '.' floor (then key and 'T')
extern int distMap[CHALLENGE_H][CHALLENGE_W];              // steps from the start, -1 unreachable
extern unsigned char safeRoute[CHALLENGE_H][CHALLENGE_W];  // 1 on the route start -> key -> treasure
extern int startX, startY;                                 // start tile of the layout
extern char preview[CHALLENGE_H][CHALLENGE_W];             // a layout copied for the menu's preview
extern int previewPick;                                    // challenge whose layout is in preview, -1 rebuild
extern unsigned previewSeed;                               // seed of that preview
extern int previewStartX, previewStartY;                   // start tile of the preview's layout

// ---- Layouts ------------------------------------------------------------------------
// Builds the layout of a challenge for a seed and stage into tiles and sets the start.
void BuildTopology(int challenge, unsigned seed, int stage);
// Fills distMap by breadth-first search from the start.
void Distances();
// Marks a shortest path (x0, y0) -> (x1, y1) in safeRoute; 0 when the target
// cannot be reached. prevX/prevY receive the target's predecessor when given.
int MarkSafePath(int x0, int y0, int x1, int y1, int* prevX, int* prevY);

// ---- Preview ------------------------------------------------------------------------
// Rebuilds the preview when the pick or the seed of the next challenge run changed.
void ChallengeUpdatePreview(int pick, unsigned seed);
// Makes the next preview update rebuild.
void ResetChallengePreview();

// ---- Challenge floors ---------------------------------------------------------------
// Builds a challenge level into map: layout, start, key and the locked treasure chest.
void ChallengeGenerateNormalFloor(char* map, int* px, int* py, unsigned seed, int stage);
// True on the protected route; false outside the grid.
bool ChallengeRouteSafe(int x, int y);
// Universal-key id of a stage's challenge key: 0, 3, 10 (stages clamped to 1..3).
int ChallengeKeyForStage(int stage);
// Locked-object design of a stage's treasure chest: 0, 8, 11 (stages clamped to 1..3).
int ChallengeChestDesignForStage(int stage);

// ---- Tests --------------------------------------------------------------------------
// State of the layout random source.
unsigned ChallengeLayoutRng();
// Clears the grid, the route, the preview and the random source.
void ResetChallengeLayouts();
