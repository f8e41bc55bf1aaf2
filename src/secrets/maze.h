// The maze toolkit of side rooms and artifact vaults: a perfect maze carved by
// depth-first growth, a breadth-first flood with distances and predecessors,
// choices of far spots, the protected route, and loops and caves that open a
// perfect maze up. Every draw comes from MapRand.
#pragma once

#include <cstdint>

#include "core/world_types.h"

// Most cells a flood or a maze can visit (one per tile of the largest map).
constexpr int MAZE_CELLS = MAP_W * MAP_H;

// Scratch grids indexed like map (cell (x, y) is [y * MAP_W + x]).
extern int mazeDistance[MAZE_CELLS];  // flood distance, -1 unreached
extern int16_t mazePrevX[MAZE_CELLS];  // predecessor tile, -1 at the flood start
extern int16_t mazePrevY[MAZE_CELLS];
extern int mazeQueueX[MAZE_CELLS];
extern int mazeQueueY[MAZE_CELLS];

// ---- Maze carving -----------------------------------------------------------------------
// Fills the inside of the wall rectangle x0..x1, y0..y1 with a perfect maze
// grown from the cell nearest (startX, startY); returns that cell's tile through them.
void GenerateRandomMaze(int x0, int y0, int x1, int y1, int* startX, int* startY);
// Opens a perfect maze with `loops` wall openings and `caves` elliptic caves.
void AddMazeFeatures(int x0, int y0, int x1, int y1, int caves, int loops);
// The side room's loops and caves, with their own counts and sizes.
void AddHiddenRoomMazeFeatures(int x0, int y0, int x1, int y1);

// ---- Flood and choices ------------------------------------------------------------------
// True when (x, y) can be walked: anything but wall, void or a launcher.
bool MazeOpen(int x, int y);
// Breadth-first flood from (sx, sy) over the open tiles of the rectangle;
// returns the largest distance (0 when the start is outside or closed).
int MazeFlood(int sx, int sy, int x0, int y0, int x1, int y1);
// Picks one of the farthest flooded tiles of the rectangle; true when one was found.
bool MazeChooseFarthest(int x0, int y0, int x1, int y1, int minDist, int* x, int* y);
// As MazeChooseFarthest over the floor tiles of the lower half; with none, the
// deepest open tile of the lower half becomes floor and is used.
bool MazeChooseFarthestLowerHalf(int x0, int y0, int x1, int y1, int minDist, int* x, int* y);
// Marks (x, y) and its predecessors back to the flood start in artifactRoute.
void MazeMarkPath(int x, int y);

// Puts the scratch grids back to start-up values (tests).
void ResetMaze();
