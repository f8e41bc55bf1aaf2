// The tutorial book's four sample maps: the boss arena, a side room, the first
// artifact room and the vault. They come from their own xorshift32 generator
// with fixed seeds, never from the floor random source, so they look the same
// in every run and leave seeded floors untouched. Each is built once, on its
// first request, and kept.
#include <cstring>

#include "core/tiles.h"
#include "ui/tutorial.h"

GuideMap guideMaps[GUIDE_MAP_COUNT];
bool guideMapsBuilt[GUIDE_MAP_COUNT];

static unsigned guideRng = 1u;

constexpr unsigned SIDE_ROOM_SEED = 1373503495u;
constexpr unsigned ARTIFACT_ROOM_SEED = 0xA17F39D1u;
constexpr unsigned VAULT_SEED = 1831565813u;

// ---- Generator --------------------------------------------------------------------------------

// A zero state would stay zero for ever; it becomes a fixed odd number.
void GuideSeed(unsigned seed) { guideRng = seed != 0u ? seed : 0x9E3779B9u; }

unsigned GuideRandom() {
    unsigned x = guideRng;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    guideRng = x;
    return x;
}

int GuideRange(int lo, int hi) {
    if (hi < lo) return lo;
    unsigned span = (unsigned)(hi - lo) + 1u;
    return lo + (int)(GuideRandom() % span);
}

// ---- Cells ------------------------------------------------------------------------------------

static bool Inside(const GuideMap* m, int x, int y) { return x >= 0 && y >= 0 && x < m->w && y < m->h; }

static char Get(const GuideMap* m, int x, int y) { return Inside(m, x, y) ? m->cells[y][x] : TILE_WALL; }

static void Set(GuideMap* m, int x, int y, char c) {
    if (Inside(m, x, y)) m->cells[y][x] = c;
}

// A blank map of w x h cells, all wall; cells outside it are void.
static void Blank(GuideMap* m, int w, int h) {
    memset(m->cells, TILE_VOID, sizeof m->cells);
    m->w = w < GUIDE_MAP_COLS ? w : GUIDE_MAP_COLS;
    m->h = h < GUIDE_MAP_ROWS ? h : GUIDE_MAP_ROWS;
    for (int y = 0; y < m->h; y++)
        for (int x = 0; x < m->w; x++) m->cells[y][x] = TILE_WALL;
    m->startX = m->startY = m->goalX = m->goalY = 0;
}

// Every cell of the inclusive rectangle becomes c.
static void Fill(GuideMap* m, int x0, int y0, int x1, int y1, char c) {
    for (int y = y0; y <= y1; y++)
        for (int x = x0; x <= x1; x++) Set(m, x, y, c);
}

bool GuideWalkable(char c) { return c != TILE_WALL && c != TILE_VOID && c != TILE_LAUNCHER; }

static bool PlainFloor(const GuideMap* m, int x, int y) {
    return Get(m, x, y) == TILE_FLOOR && !(x == m->startX && y == m->startY) && !(x == m->goalX && y == m->goalY);
}

// ---- Flood and route ---------------------------------------------------------------------------

static int floodQueueX[GUIDE_MAP_ROWS * GUIDE_MAP_COLS];
static int floodQueueY[GUIDE_MAP_ROWS * GUIDE_MAP_COLS];
static int floodDist[GUIDE_MAP_ROWS][GUIDE_MAP_COLS];

// Neighbours in the order right, left, down, up.
static const int DX[4] = {1, -1, 0, 0};
static const int DY[4] = {0, 0, 1, -1};

int GuideFlood(const GuideMap* m, int sx, int sy, int dist[GUIDE_MAP_ROWS][GUIDE_MAP_COLS]) {
    for (int y = 0; y < GUIDE_MAP_ROWS; y++)
        for (int x = 0; x < GUIDE_MAP_COLS; x++) dist[y][x] = -1;
    if (!Inside(m, sx, sy) || !GuideWalkable(Get(m, sx, sy))) return 0;
    int head = 0, tail = 0, best = 0;
    dist[sy][sx] = 0;
    floodQueueX[tail] = sx;
    floodQueueY[tail++] = sy;
    while (head < tail) {
        int x = floodQueueX[head], y = floodQueueY[head++];
        for (int d = 0; d < 4; d++) {
            int nx = x + DX[d], ny = y + DY[d];
            if (!Inside(m, nx, ny) || dist[ny][nx] >= 0 || !GuideWalkable(m->cells[ny][nx])) continue;
            dist[ny][nx] = dist[y][x] + 1;
            if (dist[ny][nx] > best) best = dist[ny][nx];
            floodQueueX[tail] = nx;
            floodQueueY[tail++] = ny;
        }
    }
    return best;
}

// Floods from the target and walks downhill from the start, so the route is a
// shortest one; plain floor on it becomes the route mark.
bool GuideMarkRoute(GuideMap* m, int sx, int sy, int tx, int ty) {
    GuideFlood(m, tx, ty, floodDist);
    if (!Inside(m, sx, sy) || floodDist[sy][sx] < 0) return false;
    int x = sx, y = sy;
    for (int steps = 0; steps < GUIDE_MAP_ROWS * GUIDE_MAP_COLS; steps++) {
        if (Get(m, x, y) == TILE_FLOOR) Set(m, x, y, GUIDE_ROUTE);
        if (x == tx && y == ty) return true;
        int here = floodDist[y][x];
        for (int d = 0; d < 4; d++) {
            int nx = x + DX[d], ny = y + DY[d];
            if (Inside(m, nx, ny) && floodDist[ny][nx] == here - 1) {
                x = nx;
                y = ny;
                break;
            }
        }
    }
    return false;
}

// The cell of plain floor from row minY down that is farthest from (sx, sy),
// the first in row-major order on ties, leaving out the cells within `near`
// steps (Manhattan) of the start; (sx, sy) itself when there is none.
static void Farthest(const GuideMap* m, int sx, int sy, int minY, int near, int* fx, int* fy) {
    GuideFlood(m, sx, sy, floodDist);
    int best = -1;
    *fx = sx;
    *fy = sy;
    for (int y = minY; y < m->h; y++) {
        for (int x = 0; x < m->w; x++) {
            if (!PlainFloor(m, x, y) || floodDist[y][x] <= best) continue;
            int dx = x - m->startX, dy = y - m->startY;
            if ((dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy) <= near) continue;
            best = floodDist[y][x];
            *fx = x;
            *fy = y;
        }
    }
}

// ---- Carving -----------------------------------------------------------------------------------

static int mazeStackX[GUIDE_MAP_ROWS * GUIDE_MAP_COLS];
static int mazeStackY[GUIDE_MAP_ROWS * GUIDE_MAP_COLS];

// Depth-first growth over the cells of (sx, sy)'s parity inside the rectangle:
// from the top of the stack a random unvisited cell two steps away is joined
// through the wall between; a cell without one is popped.
void GuideMaze(GuideMap* m, int x0, int y0, int x1, int y1, int sx, int sy) {
    if (!Inside(m, sx, sy) || sx < x0 || sx > x1 || sy < y0 || sy > y1) return;
    int top = 0;
    Set(m, sx, sy, TILE_FLOOR);
    mazeStackX[top] = sx;
    mazeStackY[top++] = sy;
    for (int guard = 0; guard < GUIDE_MAP_ROWS * GUIDE_MAP_COLS * 4 && top > 0; guard++) {
        int x = mazeStackX[top - 1], y = mazeStackY[top - 1];
        int options[4], n = 0;
        for (int d = 0; d < 4; d++) {
            int nx = x + 2 * DX[d], ny = y + 2 * DY[d];
            if (nx < x0 || nx > x1 || ny < y0 || ny > y1 || !Inside(m, nx, ny)) continue;
            if (m->cells[ny][nx] != TILE_WALL) continue;
            options[n++] = d;
        }
        if (n == 0) {
            top--;
            continue;
        }
        int d = options[GuideRange(0, n - 1)];
        Set(m, x + DX[d], y + DY[d], TILE_FLOOR);
        Set(m, x + 2 * DX[d], y + 2 * DY[d], TILE_FLOOR);
        if (top < GUIDE_MAP_ROWS * GUIDE_MAP_COLS) {
            mazeStackX[top] = x + 2 * DX[d];
            mazeStackY[top++] = y + 2 * DY[d];
        }
    }
}

// Loops: single walls with floor on both sides (across or along) are opened.
// Chambers: small rooms of 3..5 by 3..4 cells dug around floor cells.
void GuideLoopsAndChambers(GuideMap* m, int x0, int y0, int x1, int y1, int loops, int chambers) {
    int opened = 0;
    for (int tries = 0; tries < loops * 20 && opened < loops; tries++) {
        int x = GuideRange(x0 + 1, x1 - 1), y = GuideRange(y0 + 1, y1 - 1);
        if (Get(m, x, y) != TILE_WALL) continue;
        bool across = Get(m, x - 1, y) == TILE_FLOOR && Get(m, x + 1, y) == TILE_FLOOR;
        bool along = Get(m, x, y - 1) == TILE_FLOOR && Get(m, x, y + 1) == TILE_FLOOR;
        if (!across && !along) continue;
        Set(m, x, y, TILE_FLOOR);
        opened++;
    }
    int dug = 0;
    for (int tries = 0; tries < chambers * 40 && dug < chambers; tries++) {
        int w = GuideRange(3, 5), h = GuideRange(3, 4);
        int x = GuideRange(x0, x1 - w + 1), y = GuideRange(y0, y1 - h + 1);
        if (Get(m, x + w / 2, y + h / 2) != TILE_FLOOR) continue;
        Fill(m, x, y, x + w - 1, y + h - 1, TILE_FLOOR);
        dug++;
    }
}

// Hazards and coins dropped into a pocket are swept out again; the route stays.
static void SweepPocket(GuideMap* m, int x0, int y0, int x1, int y1) {
    for (int y = y0; y <= y1; y++)
        for (int x = x0; x <= x1; x++)
            if (Get(m, x, y) != GUIDE_ROUTE) Set(m, x, y, TILE_FLOOR);
}

int GuideScatter(GuideMap* m, int x0, int y0, int x1, int y1, char tile, int count) {
    int placed = 0;
    for (int tries = 0; tries < count * 30 && placed < count; tries++) {
        int x = GuideRange(x0, x1), y = GuideRange(y0, y1);
        if (!PlainFloor(m, x, y)) continue;
        Set(m, x, y, tile);
        placed++;
    }
    return placed;
}

// A Moonveil key lying in the open, to show what universal keys look like.
bool GuidePlaceExampleKey(GuideMap* m, int x0, int y0, int x1, int y1) {
    for (int tries = 0; tries < 400; tries++) {
        int x = GuideRange(x0, x1), y = GuideRange(y0, y1);
        if (!PlainFloor(m, x, y)) continue;
        Set(m, x, y, (char)(TILE_KEY_DIGIT_0 + 5));
        return true;
    }
    return false;
}

// ---- The four maps -------------------------------------------------------------------------------

// The boss arena as the game builds it, without its random coins and items.
static void BuildBossArena(GuideMap* m) {
    Blank(m, 27, 19);
    Fill(m, 1, 1, 25, 17, TILE_FLOOR);
    const int plates[4][2] = {{13, 5}, {13, 13}, {4, 9}, {22, 9}};
    for (const auto& p : plates) Set(m, p[0], p[1], TILE_PLATE);
    Set(m, 2, 9, TILE_CANNON);
    Set(m, 24, 9, TILE_CANNON);
    m->startX = 13;
    m->startY = 16;
    m->goalX = 13;
    m->goalY = 3;
}

// Side room: a five-row strip of main floor with the gate key, a narrow
// corridor through the gate, and below it a maze with loops and chambers, an
// arrow lane across the room from the launcher in its left wall, and the reward
// on the cell farthest from the entrance. The route runs start -> key -> reward.
static void BuildSideRoom(GuideMap* m) {
    GuideSeed(SIDE_ROOM_SEED);
    Blank(m, 48, 46);
    Fill(m, 1, 1, 46, 5, TILE_FLOOR);
    int entryX = 2 * GuideRange(4, 19) + 1;
    Fill(m, entryX, 6, entryX, 8, TILE_FLOOR);
    GuideMaze(m, 1, 9, 46, 44, entryX, 9);
    GuideLoopsAndChambers(m, 1, 9, 46, 44, 26, 5);
    int laneY = 9 + 2 * GuideRange(5, 15);
    Set(m, 0, laneY, TILE_LAUNCHER);
    Fill(m, 1, laneY, 46, laneY, TILE_LANE);
    Set(m, entryX, 7, TILE_GATE);

    m->startX = 2 + GuideRange(0, 6);
    m->startY = 3;
    int keyX = GuideRange(28, 44), keyY = GuideRange(1, 5);
    Set(m, keyX, keyY, TILE_KEY);
    int rx, ry;
    Farthest(m, entryX, 9, 9, -1, &rx, &ry);
    m->goalX = rx;
    m->goalY = ry;
    GuideMarkRoute(m, m->startX, m->startY, keyX, keyY);
    GuideMarkRoute(m, keyX, keyY, rx, ry);
    Set(m, rx, ry, TILE_ARTIFACT);

    GuideScatter(m, 1, 11, 46, 44, TILE_LAVA, 9);
    GuideScatter(m, 1, 11, 46, 44, TILE_SPIKES, 16);
    GuideScatter(m, 1, 11, 46, 44, TILE_TRAPDOOR, 7);
    GuideScatter(m, 1, 9, 46, 44, TILE_COIN, 18);
    GuideScatter(m, 1, 1, 46, 5, TILE_COIN, 6);
    GuidePlaceExampleKey(m, 1, 11, 46, 44);
}

// Artifact room: open floor with about a quarter of scattered walls, pockets
// cleared round the spawn at the top and the ladder at the bottom, a route
// between them (straight corridors repair it when the walls cut it), hazards,
// coins and wisps off the route, and the ladder with three items beside it.
static void BuildArtifactRoom(GuideMap* m) {
    GuideSeed(ARTIFACT_ROOM_SEED);
    Blank(m, 64, 42);
    for (int y = 1; y <= 40; y++)
        for (int x = 1; x <= 62; x++) Set(m, x, y, GuideRange(0, 99) < 24 ? TILE_WALL : TILE_FLOOR);
    m->startX = 32;
    m->startY = 2;
    m->goalX = 48;
    m->goalY = 38;
    Fill(m, 30, 1, 34, 4, TILE_FLOOR);
    Fill(m, 46, 36, 50, 40, TILE_FLOOR);
    if (!GuideMarkRoute(m, m->startX, m->startY, m->goalX, m->goalY)) {
        Fill(m, 32, 2, 32, 26, TILE_FLOOR);
        Fill(m, 32, 26, 48, 26, TILE_FLOOR);
        Fill(m, 48, 26, 48, 38, TILE_FLOOR);
        GuideMarkRoute(m, m->startX, m->startY, m->goalX, m->goalY);
    }
    GuideScatter(m, 1, 7, 62, 40, TILE_LAVA, 10);
    GuideScatter(m, 1, 7, 62, 40, TILE_SPIKES, 22);
    GuideScatter(m, 1, 1, 62, 40, TILE_COIN, 26);
    GuideScatter(m, 1, 12, 62, 34, GUIDE_WISP, 14);
    SweepPocket(m, 30, 1, 34, 4);
    SweepPocket(m, 46, 36, 50, 40);
    Set(m, 48, 38, TILE_LADDER);
    Set(m, 47, 38, TILE_ITEM);
    Set(m, 49, 38, TILE_ITEM);
    Set(m, 48, 39, TILE_ITEM);
}

// Vault: a maze from (3, 3) with loops and chambers, the reward on the cell
// farthest from the ladder's foot and the exit on the cell farthest from the
// reward, as the game places them, both routes marked, hazards, coins and
// wisps off them. The reward keeps out of the 12 steps around the ladder's foot.
static void BuildVault(GuideMap* m) {
    GuideSeed(VAULT_SEED);
    Blank(m, 54, 38);
    m->startX = 3;
    m->startY = 3;
    GuideMaze(m, 1, 1, 52, 36, 3, 3);
    GuideLoopsAndChambers(m, 1, 1, 52, 36, 20, 2);
    const int nearStart = 12;
    int rx, ry, ex, ey;
    Farthest(m, 3, 3, 0, nearStart, &rx, &ry);
    m->goalX = rx;
    m->goalY = ry;  // keeps the reward's cell out of the exit's choice
    Farthest(m, rx, ry, 0, -1, &ex, &ey);  // any cell: the exit may lie near the ladder
    m->goalX = ex;
    m->goalY = ey;
    GuideMarkRoute(m, 3, 3, rx, ry);
    GuideMarkRoute(m, rx, ry, ex, ey);
    Set(m, rx, ry, TILE_ARTIFACT);
    Set(m, ex, ey, TILE_TREASURE);
    GuideScatter(m, 1, 1, 52, 36, TILE_LAVA, 8);
    GuideScatter(m, 1, 1, 52, 36, TILE_SPIKES, 14);
    GuideScatter(m, 1, 1, 52, 36, TILE_TRAPDOOR, 6);
    GuideScatter(m, 1, 1, 52, 36, TILE_COIN, 18);
    GuideScatter(m, 8, 8, 52, 36, GUIDE_WISP, 8);
}

const GuideMap* GuideMapForKind(int kind) {
    if (kind < 0 || kind >= GUIDE_MAP_COUNT) return nullptr;
    if (!guideMapsBuilt[kind]) {
        GuideMap* m = &guideMaps[kind];
        m->kind = kind;
        switch (kind) {
            case GUIDE_BOSS_ARENA: BuildBossArena(m); break;
            case GUIDE_SIDE_ROOM: BuildSideRoom(m); break;
            case GUIDE_ARTIFACT_ROOM: BuildArtifactRoom(m); break;
            default: BuildVault(m); break;
        }
        guideMapsBuilt[kind] = true;
    }
    return &guideMaps[kind];
}

void ResetGuideMaps() {
    for (int i = 0; i < GUIDE_MAP_COUNT; i++) guideMapsBuilt[i] = false;
    guideRng = 1u;
}
