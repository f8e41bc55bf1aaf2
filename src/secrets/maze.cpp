// The maze toolkit shared by side rooms and artifact vaults.
//
// A maze lives inside a wall rectangle: its cells sit on every second tile
// (odd offsets from the rectangle's corner), the tiles between two cells are
// the walls that the depth-first growth knocks through. The flood is a plain
// breadth-first search that remembers distances and predecessors, so a far
// spot can be chosen and the route back to the start marked as protected.
#include "secrets/maze.h"

#include <cstring>

#include "core/map_rng.h"
#include "core/tiles.h"
#include "core/world.h"
#include "floors/hazards.h"

int mazeDistance[MAZE_CELLS];
int16_t mazePrevX[MAZE_CELLS];
int16_t mazePrevY[MAZE_CELLS];
int mazeQueueX[MAZE_CELLS];
int mazeQueueY[MAZE_CELLS];

// The maze generator's own visited grid (indexed like map) and cell stack.
static unsigned char mazeVisited[MAZE_CELLS];
static int mazeStackX[MAZE_CELLS];
static int mazeStackY[MAZE_CELLS];

// Flood order: right, left, down, up.
static const int FLOOD_DX[4] = {1, -1, 0, 0};
static const int FLOOD_DY[4] = {0, 0, 1, -1};
static_assert(sizeof FLOOD_DX / sizeof FLOOD_DX[0] == 4, "four flood directions");
static_assert(sizeof FLOOD_DY / sizeof FLOOD_DY[0] == 4, "four flood directions");

// Growth directions before each shuffle: up, right, down, left.
static const int GROW_DX[4] = {0, 1, 0, -1};
static const int GROW_DY[4] = {-1, 0, 1, 0};
static_assert(sizeof GROW_DX / sizeof GROW_DX[0] == 4, "four growth directions");
static_assert(sizeof GROW_DY / sizeof GROW_DY[0] == 4, "four growth directions");

static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
static int Idx(int x, int y) { return y * MAP_W + x; }
static bool OnGrid(int x, int y) { return x >= 0 && y >= 0 && x < MAP_W && y < MAP_H; }

// Puts the scratch grids back to start-up values (tests).
void ResetMaze() {
    for (int i = 0; i < MAZE_CELLS; i++) {
        mazeDistance[i] = -1;
        mazePrevX[i] = -1;
        mazePrevY[i] = -1;
    }
    memset(mazeQueueX, 0, sizeof mazeQueueX);
    memset(mazeQueueY, 0, sizeof mazeQueueY);
    memset(mazeVisited, 0, sizeof mazeVisited);
}

// ---- Maze carving -----------------------------------------------------------------------

// Depth-first growth: the top of the stack tries the four directions in an
// order shuffled by three draws (made on every visit, the last one before a
// pop included) and knocks through to the first unvisited neighbour cell two
// tiles away; a cell with no unvisited neighbour is popped. Every cell is
// reached exactly once, so the result is a perfect maze.
void GenerateRandomMaze(int x0, int y0, int x1, int y1, int* startX, int* startY) {
    int cw = (x1 - x0 - 2) / 2 + 1;
    int ch = (y1 - y0 - 2) / 2 + 1;
    if (x1 - x0 < 2 || y1 - y0 < 2 || cw < 1 || ch < 1) return;
    if (!OnGrid(x0, y0) || !OnGrid(x1, y1)) return;

    for (int y = y0 + 1; y <= y1 - 1; y++)
        for (int x = x0 + 1; x <= x1 - 1; x++) MapSet(x, y, TILE_WALL);
    for (int j = 0; j < ch; j++)
        for (int i = 0; i < cw; i++) mazeVisited[Idx(x0 + 1 + 2 * i, y0 + 1 + 2 * j)] = 0;

    int si = Clamp((*startX - x0) / 2, 0, cw - 1);
    int sj = Clamp((*startY - y0) / 2, 0, ch - 1);
    int sx = x0 + 1 + 2 * si, sy = y0 + 1 + 2 * sj;
    mazeVisited[Idx(sx, sy)] = 1;
    MapSet(sx, sy, TILE_FLOOR);
    int sp = 0;
    mazeStackX[sp] = si;
    mazeStackY[sp] = sj;
    sp++;

    // Every cell is pushed once and popped once.
    for (int step = 0; step < 2 * MAZE_CELLS && sp > 0; step++) {
        int ci = mazeStackX[sp - 1], cj = mazeStackY[sp - 1];
        int order[4] = {0, 1, 2, 3};
        for (int b = 3; b >= 1; b--) {
            int r = MapRand(0, b);
            int tmp = order[b];
            order[b] = order[r];
            order[r] = tmp;
        }
        bool grew = false;
        for (int k = 0; k < 4 && !grew; k++) {
            int ni = ci + GROW_DX[order[k]], nj = cj + GROW_DY[order[k]];
            if (ni < 0 || nj < 0 || ni >= cw || nj >= ch) continue;
            int nx = x0 + 1 + 2 * ni, ny = y0 + 1 + 2 * nj;
            if (mazeVisited[Idx(nx, ny)]) continue;
            int cx = x0 + 1 + 2 * ci, cy = y0 + 1 + 2 * cj;
            MapSet((cx + nx) / 2, (cy + ny) / 2, TILE_FLOOR);
            MapSet(nx, ny, TILE_FLOOR);
            mazeVisited[Idx(nx, ny)] = 1;
            if (sp < MAZE_CELLS) {
                mazeStackX[sp] = ni;
                mazeStackY[sp] = nj;
                sp++;
            }
            grew = true;
        }
        if (!grew) sp--;
    }
    *startX = sx;
    *startY = sy;
}

// Knocks up to `want` openings into the maze within `tries` random picks: a
// wall tile becomes floor when it separates two open tiles in a straight line.
static void OpenLoops(int x0, int y0, int x1, int y1, int want, int tries) {
    int opened = 0;
    for (int t = 0; t < tries && opened < want; t++) {
        int x = MapRand(x0, x1);
        int y = MapRand(y0, y1);
        if (MapAt(x, y) != TILE_WALL) continue;
        bool across = MazeOpen(x - 1, y) && MazeOpen(x + 1, y);
        bool along = MazeOpen(x, y - 1) && MazeOpen(x, y + 1);
        if (!across && !along) continue;
        MapSet(x, y, TILE_FLOOR);
        opened++;
    }
}

// A random open tile of the rectangle within 100 picks (x before y); false when none was hit.
static bool FindOpenTile(int x0, int y0, int x1, int y1, int* x, int* y) {
    for (int t = 0; t < 100; t++) {
        int cx = MapRand(x0, x1);
        int cy = MapRand(y0, y1);
        if (!MazeOpen(cx, cy)) continue;
        *x = cx;
        *y = cy;
        return true;
    }
    return false;
}

// Clears the ellipse of half-widths rx, ry around (cx, cy), strictly inside
// the rectangle's edges; the centre always becomes floor.
static void CarveCave(int x0, int y0, int x1, int y1, int cx, int cy, int rx, int ry) {
    long rx2 = (long)rx * rx, ry2 = (long)ry * ry;
    for (int l = cy - ry; l <= cy + ry; l++) {
        for (int m = cx - rx; m <= cx + rx; m++) {
            if (m <= x0 || m >= x1 || l <= y0 || l >= y1) continue;
            long dx = m - cx, dy = l - cy;
            if (dx * dx * ry2 + dy * dy * rx2 <= rx2 * ry2) MapSet(m, l, TILE_FLOOR);
        }
    }
    MapSet(cx, cy, TILE_FLOOR);
}

// Opens a perfect maze with `loops` wall openings and `caves` elliptic caves.
void AddMazeFeatures(int x0, int y0, int x1, int y1, int caves, int loops) {
    OpenLoops(x0, y0, x1, y1, loops, 8 * loops);
    for (int k = 0; k < caves; k++) {
        int cx, cy;
        if (!FindOpenTile(x0, y0, x1, y1, &cx, &cy)) continue;
        int rx = MapRand(2, 5);
        int ry = MapRand(1, 4);
        CarveCave(x0, y0, x1, y1, cx, cy, rx, ry);
    }
}

// The side room's loops and caves: 18..35 openings, then 5..10 small caves.
void AddHiddenRoomMazeFeatures(int x0, int y0, int x1, int y1) {
    int n = MapRand(0, 17);
    OpenLoops(x0, y0, x1, y1, 18 + n, 180 + 10 * n);
    int caves = 5 + MapRand(0, 5);
    for (int k = 0; k < caves; k++) {
        int cx, cy;
        if (!FindOpenTile(x0, y0, x1, y1, &cx, &cy)) continue;
        int rx = 2 + MapRand(0, 2);
        int ry = 1 + MapRand(0, 2);
        CarveCave(x0, y0, x1, y1, cx, cy, rx, ry);
    }
}

// ---- Flood and choices ------------------------------------------------------------------

// True when (x, y) can be walked: anything but wall, void or a launcher.
bool MazeOpen(int x, int y) {
    if (!InFloor(x, y)) return false;
    char c = MapAt(x, y);
    return c != TILE_WALL && c != TILE_VOID && c != TILE_LAUNCHER;
}

// Breadth-first flood from (sx, sy) over the open tiles of the rectangle;
// returns the largest distance (0 when the start is outside or closed).
// Every distance of the grid is cleared first, so nothing of an earlier flood
// survives outside the rectangle.
int MazeFlood(int sx, int sy, int x0, int y0, int x1, int y1) {
    for (int i = 0; i < MAZE_CELLS; i++) {
        mazeDistance[i] = -1;
        mazePrevX[i] = -1;
        mazePrevY[i] = -1;
    }
    x0 = Clamp(x0, 0, MAP_W - 1);
    x1 = Clamp(x1, 0, MAP_W - 1);
    y0 = Clamp(y0, 0, MAP_H - 1);
    y1 = Clamp(y1, 0, MAP_H - 1);
    if (sx < x0 || sx > x1 || sy < y0 || sy > y1 || !MazeOpen(sx, sy)) return 0;

    int head = 0, tail = 0, best = 0;
    mazeDistance[Idx(sx, sy)] = 0;
    mazeQueueX[tail] = sx;
    mazeQueueY[tail] = sy;
    tail++;
    while (head < tail) {
        int x = mazeQueueX[head], y = mazeQueueY[head];
        head++;
        int d = mazeDistance[Idx(x, y)];
        if (d > best) best = d;
        for (int k = 0; k < 4; k++) {
            int nx = x + FLOOD_DX[k], ny = y + FLOOD_DY[k];
            if (nx < x0 || nx > x1 || ny < y0 || ny > y1) continue;
            if (mazeDistance[Idx(nx, ny)] >= 0 || !MazeOpen(nx, ny)) continue;
            mazeDistance[Idx(nx, ny)] = d + 1;
            mazePrevX[Idx(nx, ny)] = (int16_t)x;
            mazePrevY[Idx(nx, ny)] = (int16_t)y;
            if (tail < MAZE_CELLS) {
                mazeQueueX[tail] = nx;
                mazeQueueY[tail] = ny;
                tail++;
            }
        }
    }
    return best;
}

// Flood distance of (x, y); -1 off the grid or unreached.
static int DistAt(int x, int y) { return OnGrid(x, y) ? mazeDistance[Idx(x, y)] : -1; }

// Uniform choice among the tiles of rows ya..y1, columns x0..x1 that pass
// `floorOnly` and lie at least `need` from the flood start: the c-th
// qualifying tile replaces the choice when its draw of 1..c is 1.
static bool ChooseAtLeast(int x0, int ya, int x1, int y1, int need, bool floorOnly, int* x, int* y) {
    bool found = false;
    int c = 0;
    for (int yy = ya; yy <= y1; yy++) {
        for (int xx = x0; xx <= x1; xx++) {
            int d = DistAt(xx, yy);
            if (d < 0 || d < need) continue;
            if (floorOnly && MapAt(xx, yy) != TILE_FLOOR) continue;
            c++;
            if (MapRand(1, c) == 1) {
                *x = xx;
                *y = yy;
                found = true;
            }
        }
    }
    return found;
}

// The largest flood distance of the block (-1 when nothing was reached).
static int MaxDistance(int x0, int ya, int x1, int y1, bool floorOnly) {
    int maxD = -1;
    for (int yy = ya; yy <= y1; yy++)
        for (int xx = x0; xx <= x1; xx++) {
            int d = DistAt(xx, yy);
            if (d > maxD && (!floorOnly || MapAt(xx, yy) == TILE_FLOOR)) maxD = d;
        }
    return maxD;
}

// Among the tiles whose distance lies within a small random slack of the
// largest (but never below minDist, unless nothing is that far), one chosen
// uniformly. Unreached tiles never qualify.
static bool ChooseFarthestIn(int x0, int ya, int x1, int y1, int minDist, bool floorOnly, int* x, int* y) {
    int maxD = MaxDistance(x0, ya, x1, y1, floorOnly);
    if (minDist > maxD) minDist = maxD;
    int lim = maxD / 7;
    if (lim > 12) lim = 12;
    int slack = MapRand(0, lim);
    int need = maxD - slack;
    if (need < minDist) need = minDist;
    return ChooseAtLeast(x0, ya, x1, y1, need, floorOnly, x, y);
}

// Picks one of the farthest flooded tiles of the rectangle; true when one was found.
bool MazeChooseFarthest(int x0, int y0, int x1, int y1, int minDist, int* x, int* y) {
    return ChooseFarthestIn(x0, y0, x1, y1, minDist, false, x, y);
}

// As MazeChooseFarthest over the reached floor tiles of the lower half. With
// no such tile (lanes may cover every reached tile there), the first open
// tile of the lower half with the largest distance is turned into floor and
// used; false only when the lower half was not reached at all.
bool MazeChooseFarthestLowerHalf(int x0, int y0, int x1, int y1, int minDist, int* x, int* y) {
    int ya = y0 + (y1 - y0 + 1) / 2;
    if (MaxDistance(x0, ya, x1, y1, true) >= 0)
        return ChooseFarthestIn(x0, ya, x1, y1, minDist, true, x, y);
    int best = -1, bx = -1, by = -1;
    for (int yy = ya; yy <= y1; yy++)
        for (int xx = x0; xx <= x1; xx++) {
            int d = DistAt(xx, yy);
            if (d > best && MazeOpen(xx, yy)) {
                best = d;
                bx = xx;
                by = yy;
            }
        }
    if (best < 0) return false;
    MapSet(bx, by, TILE_FLOOR);
    *x = bx;
    *y = by;
    return true;
}

// Marks (x, y) and its predecessors back to the flood start in artifactRoute.
void MazeMarkPath(int x, int y) {
    for (int step = 0; step < MAZE_CELLS; step++) {
        if (!OnGrid(x, y)) return;
        int i = Idx(x, y);
        artifactRoute[i] = 1;
        int nx = mazePrevX[i], ny = mazePrevY[i];
        if (nx < 0 || ny < 0) return;
        x = nx;
        y = ny;
    }
}
