// Challenge floor layouts. Each challenge digs its own topology out of solid
// rock on a 41 x 31 grid with its own xorshift random source, seeded from the
// challenge, the run seed and the stage, so a seed rebuilds every level draw
// for draw. A repair pass then connects whatever the generator left cut off,
// and the floor builder puts the start, the key and the locked treasure chest
// on the layout with a protected route between them.
#include "floors/challenge_layouts.h"

#include <cstring>
#include <initializer_list>

#include "core/run_state.h"
#include "core/tiles.h"
#include "core/world.h"
#include "floors/lock_table.h"

const ChallengeSpec specs[CHALLENGE_COUNT] = {
    {"ECHO LABYRINTH", "LIVING MAZE", {103, 225, 230, 255}, {34, 72, 83, 255}, {18, 37, 49, 255}},
    {"CLOCKWORK HEIST", "FORGED CHAMBERS", {246, 185, 96, 255}, {91, 67, 50, 255}, {42, 34, 31, 255}},
    {"EMBER CATHEDRAL", "RINGED TEMPLE", {255, 117, 78, 255}, {102, 46, 52, 255}, {47, 25, 36, 255}},
    {"PRISM GALLERY", "SPLIT HALLS", {168, 164, 255, 255}, {73, 63, 114, 255}, {31, 29, 58, 255}},
    {"FROST SPINE", "SERPENTINE PASS", {142, 221, 255, 255}, {62, 97, 128, 255}, {29, 46, 65, 255}},
    {"VOID BLOOM", "GROWING CAVERN", {217, 125, 247, 255}, {75, 40, 92, 255}, {35, 20, 53, 255}},
    {"OBSIDIAN CITADEL", "FOUR BASTIONS", {219, 105, 154, 255}, {82, 43, 72, 255}, {36, 22, 38, 255}},
    {"SUNKEN ARCHIVE", "DROWNED STACKS", {85, 205, 182, 255}, {41, 89, 91, 255}, {19, 47, 49, 255}},
    {"THUNDER FORGE", "CONDUCTOR WEB", {247, 219, 106, 255}, {91, 83, 53, 255}, {45, 43, 29, 255}},
    {"MIRROR CRYPT", "REFLECTED HALLS", {199, 167, 246, 255}, {78, 67, 108, 255}, {34, 30, 56, 255}},
    {"CRIMSON AQUEDUCT", "CANAL ISLANDS", {247, 109, 123, 255}, {102, 52, 65, 255}, {48, 27, 39, 255}},
    {"STARFALL OBSERVATORY", "CELESTIAL NODES", {143, 196, 255, 255}, {56, 77, 116, 255}, {25, 37, 65, 255}},
    {"IRON UNDERCITY", "TUNNEL JUNCTION", {208, 157, 117, 255}, {87, 67, 62, 255}, {40, 34, 36, 255}},
    {"WRAITH GARDEN", "HEDGE COURTS", {157, 227, 143, 255}, {60, 88, 67, 255}, {28, 46, 37, 255}},
    {"ABYSSAL ENGINE", "REACTOR RINGS", {107, 231, 213, 255}, {42, 91, 97, 255}, {20, 45, 55, 255}},
    {"SHATTERED CROWN", "BROKEN SPIRES", {246, 185, 151, 255}, {103, 70, 66, 255}, {49, 34, 40, 255}},
};
static_assert(sizeof specs / sizeof specs[0] == CHALLENGE_COUNT, "one row per challenge");

static const int STAGE_KEY[CHALLENGE_LEVELS] = {0, 3, 10};
static const int STAGE_CHEST[CHALLENGE_LEVELS] = {0, 8, 11};
static_assert(sizeof STAGE_KEY / sizeof STAGE_KEY[0] == CHALLENGE_LEVELS, "one key per stage");
static_assert(sizeof STAGE_CHEST / sizeof STAGE_CHEST[0] == CHALLENGE_LEVELS, "one chest per stage");

// Neighbour order of every search: up, right, down, left.
static const int DX[4] = {0, 1, 0, -1};
static const int DY[4] = {-1, 0, 1, 0};

char tiles[CHALLENGE_H][CHALLENGE_W];
int distMap[CHALLENGE_H][CHALLENGE_W];
unsigned char safeRoute[CHALLENGE_H][CHALLENGE_W];
int startX = 1, startY = 1;
char preview[CHALLENGE_H][CHALLENGE_W];
int previewPick = -1;
unsigned previewSeed = 0;
int previewStartX = 0, previewStartY = 0;

static unsigned rng = 1;  // layout random source (xorshift32)

// Search scratch: a queue of cells and each cell's predecessor.
static int queue[CHALLENGE_CELLS];
static int prevCell[CHALLENGE_CELLS];
static int stackX[CHALLENGE_CELLS], stackY[CHALLENGE_CELLS];

// Clears the grid, the route, the preview and the random source.
void ResetChallengeLayouts() {
    memset(tiles, TILE_WALL, sizeof tiles);
    memset(distMap, 0xFF, sizeof distMap);
    memset(safeRoute, 0, sizeof safeRoute);
    memset(preview, TILE_WALL, sizeof preview);
    previewPick = -1;
    previewSeed = 0;
    previewStartX = previewStartY = 0;
    startX = startY = 1;
    rng = 1;
}

unsigned ChallengeLayoutRng() { return rng; }

// ---- Preview ------------------------------------------------------------------------

// Rebuilds the preview from the first level of challenge pick on seed.
void ChallengeUpdatePreview(int pick, unsigned seed) {
    if (previewPick == pick && previewSeed == seed) return;
    BuildTopology(pick, seed, 1);
    memcpy(preview, tiles, sizeof preview);
    previewStartX = startX;
    previewStartY = startY;
    previewPick = pick;
    previewSeed = seed;
}

// Makes the next preview update rebuild.
void ResetChallengePreview() { previewPick = -1; }

// ---- Random source and digging primitives ---------------------------------------------

// xorshift32 step of the layout source.
static unsigned Next() {
    rng ^= rng << 13;
    rng ^= rng >> 17;
    rng ^= rng << 5;
    return rng;
}

// A draw in lo..hi inclusive (unsigned arithmetic; lo when the range is empty).
static int Rand(int lo, int hi) {
    unsigned n = (unsigned)(hi - lo) + 1u;
    unsigned r = Next();
    if (n == 0 || hi < lo) return lo;
    return (int)((unsigned)lo + r % n);
}

// The interior: x 1..39, y 1..29; the outer ring always stays wall.
static bool InBounds(int x, int y) { return x > 0 && x < CHALLENGE_W - 1 && y > 0 && y < CHALLENGE_H - 1; }

static void Dig(int x, int y) {
    if (InBounds(x, y)) tiles[y][x] = TILE_FLOOR;
}

static void DigRect(int x0, int y0, int x1, int y1) {
    for (int y = y0; y <= y1; y++)
        for (int x = x0; x <= x1; x++) Dig(x, y);
}

static void DigCircle(int cx, int cy, int r) {
    for (int y = cy - r; y <= cy + r; y++)
        for (int x = cx - r; x <= cx + r; x++)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) Dig(x, y);
}

// Digs a straight run of one row or column between two values, both included.
static void DigRow(int y, int xa, int xb) {
    DigRect(xa < xb ? xa : xb, y, xa < xb ? xb : xa, y);
}
static void DigColumn(int x, int ya, int yb) {
    DigRect(x, ya < yb ? ya : yb, x, ya < yb ? yb : ya);
}

// An L-shaped corridor: one draw picks row-then-column or column-then-row.
static void DigPath(int x0, int y0, int x1, int y1) {
    if (Rand(0, 1) == 1) {
        DigRow(y0, x0, x1);
        DigColumn(x1, y0, y1);
    } else {
        DigColumn(x0, y0, y1);
        DigRow(y1, x0, x1);
    }
}

static void Blank() { memset(tiles, TILE_WALL, sizeof tiles); }

static bool IsFloor(int x, int y) { return InBounds(x, y) && tiles[y][x] == TILE_FLOOR; }
static bool IsWall(int x, int y) { return InBounds(x, y) && tiles[y][x] == TILE_WALL; }

// Breadth-first distances from the start over interior cells that are not wall.
void Distances() {
    memset(distMap, 0xFF, sizeof distMap);
    if (!InBounds(startX, startY) || tiles[startY][startX] == TILE_WALL) return;
    int head = 0, tail = 0;
    distMap[startY][startX] = 0;
    queue[tail++] = startY * CHALLENGE_W + startX;
    while (head < tail) {
        int cur = queue[head++];
        int cx = cur % CHALLENGE_W, cy = cur / CHALLENGE_W;
        for (int d = 0; d < 4; d++) {
            int nx = cx + DX[d], ny = cy + DY[d];
            if (!InBounds(nx, ny) || tiles[ny][nx] == TILE_WALL || distMap[ny][nx] >= 0) continue;
            distMap[ny][nx] = distMap[cy][cx] + 1;
            queue[tail++] = ny * CHALLENGE_W + nx;
        }
    }
}

// ---- The sixteen generators --------------------------------------------------------------

// A depth-first maze on the odd cells from (1, 1), then 22 tries to open a wall
// between two floor cells in a straight line, which adds loops.
static void MazeTree() {
    startX = 1;
    startY = 1;
    int top = 0;
    Dig(1, 1);
    stackX[top] = 1;
    stackY[top] = 1;
    top++;
    // Each pass either digs a new cell (at most one per odd cell) or pops one.
    for (int pass = 0; pass < 4 * CHALLENGE_CELLS && top > 0; pass++) {
        int x = stackX[top - 1], y = stackY[top - 1];
        int cand[4], n = 0;
        for (int d = 0; d < 4; d++)
            if (IsWall(x + 2 * DX[d], y + 2 * DY[d])) cand[n++] = d;
        if (n == 0) {
            top--;
            continue;
        }
        int d = cand[Rand(0, n - 1)];
        Dig(x + DX[d], y + DY[d]);
        Dig(x + 2 * DX[d], y + 2 * DY[d]);
        if (top < CHALLENGE_CELLS) {
            stackX[top] = x + 2 * DX[d];
            stackY[top] = y + 2 * DY[d];
            top++;
        }
    }
    for (int i = 0; i < 22; i++) {
        int x = Rand(3, 37), y = Rand(3, 27);
        if (tiles[y][x] != TILE_WALL) continue;
        if ((IsFloor(x - 1, y) && IsFloor(x + 1, y)) || (IsFloor(x, y - 1) && IsFloor(x, y + 1))) Dig(x, y);
    }
}

// A 3 x 3 grid of jittered rooms joined to their right and lower neighbours.
static void ClockworkRooms() {
    int cx[3][3], cy[3][3];
    for (int r = 0; r < 3; r++) {
        for (int c = 0; c < 3; c++) {
            int x = Rand(0, 2) + 13 * c + 2;
            int y = Rand(0, 2) + 10 * r + 2;
            int w = Rand(7, 9), h = Rand(5, 7);
            DigRect(x, y, x + w, y + h);
            cx[r][c] = x + w / 2;
            cy[r][c] = y + h / 2;
        }
    }
    for (int r = 0; r < 3; r++) {
        for (int c = 0; c < 3; c++) {
            if (c <= 1) DigPath(cx[r][c], cy[r][c], cx[r][c + 1], cy[r][c + 1]);
            if (r <= 1) DigPath(cx[r][c], cy[r][c], cx[r + 1][c], cy[r + 1][c]);
        }
    }
    startX = cx[0][0];
    startY = cy[0][0];
}

// Four square rings around a central hall, each with four fixed gates and two
// random ones, two avenues across, and a few widened spots.
static void EmberRings() {
    startX = 20;
    startY = 15;
    DigRect(18, 13, 22, 17);
    for (int o = 5; o <= 14; o += 3) {
        DigRow(15 - o, 20 - o, 20 + o);
        DigRow(15 + o, 20 - o, 20 + o);
        DigColumn(20 - o, 15 - o, 15 + o);
        DigColumn(20 + o, 15 - o, 15 + o);
        int a = Rand(2 - o, o - 2);
        int b = Rand(2 - o, o - 2);
        DigRect(19, 15 - o, 21, 16 - o);
        DigRect(19, 14 + o, 21, 15 + o);
        DigRect(20 - o, 14, 21 - o, 16);
        DigRect(19 + o, 14, 20 + o, 16);
        DigRect(19 + a, 14 - o, 21 + a, 16 - o);
        DigRect(19 - o, 14 + b, 21 - o, 16 + b);
    }
    DigRect(19, 1, 21, 29);
    DigRect(1, 14, 39, 16);
    for (int i = 0; i < 18; i++) {
        int x = Rand(4, 36), y = Rand(4, 26);
        if (tiles[y][x] == TILE_FLOOR) DigRect(x - 1, y - 1, x + 1, y + 1);
    }
}

// Recursive division of a hall by walls with one gap each.
static void DivideHall(int x0, int y0, int x1, int y1, int depth) {
    int w = x1 - x0 + 1, h = y1 - y0 + 1;
    if (depth > 6 || w <= 6 || h <= 6) return;
    bool vertical;
    if (h + 3 < w) vertical = true;
    else if (w + 3 < h) vertical = false;
    else vertical = Rand(0, 1) == 1;
    if (vertical) {
        int wx = Rand(x0 + 2, x1 - 2), gap = Rand(y0, y1);
        for (int y = y0; y <= y1; y++)
            if (y != gap) tiles[y][wx] = TILE_WALL;
        DivideHall(x0, y0, wx - 1, y1, depth + 1);
        DivideHall(wx + 1, y0, x1, y1, depth + 1);
    } else {
        int wy = Rand(y0 + 2, y1 - 2), gap = Rand(x0, x1);
        for (int x = x0; x <= x1; x++)
            if (x != gap) tiles[wy][x] = TILE_WALL;
        DivideHall(x0, y0, x1, wy - 1, depth + 1);
        DivideHall(x0, wy + 1, x1, y1, depth + 1);
    }
}

// One open hall split again and again by walls with single gaps.
static void PrismDivision() {
    startX = 1;
    startY = 1;
    DigRect(1, 1, 39, 29);
    DivideHall(1, 1, 39, 29, 0);
}

// A corridor that winds down the grid in seven lanes, with side pockets.
static void FrostSpine() {
    startX = 3;
    startY = 3;
    for (int i = 0; i <= 6; i++) {
        int y = 4 * i;
        DigRect(3, y + 3, 37, y + 4);
        if (i < 6) {
            if (i % 2 == 0)
                DigRect(35, y + 3, 37, y + 8);
            else
                DigRect(3, y + 3, 5, y + 8);
        }
        for (int p = 0; p < 3; p++) {
            int x = Rand(7, 33), up = Rand(0, 1);
            if (up == 1)
                DigRect(x, y + 1, x + 2, y + 3);
            else
                DigRect(x, y + 4, x + 2, y + 6);
        }
    }
}

// A cavern grown by a random walk that digs a 3 x 3 block at every step.
static void VoidWalk() {
    startX = 20;
    startY = 15;
    int x = 20, y = 15, opened = 0;
    for (int step = 0; step < 12000 && opened < 650; step++) {
        for (int dy = -1; dy <= 1; dy++)
            for (int dx = -1; dx <= 1; dx++)
                if (IsWall(x + dx, y + dy)) {
                    Dig(x + dx, y + dy);
                    opened++;
                }
        int d = Rand(0, 3);
        if (d == 0) x++;
        else if (d == 1) x--;
        else if (d == 2) y++;
        else y--;
        x = x < 2 ? 2 : x > 38 ? 38 : x;
        y = y < 2 ? 2 : y > 28 ? 28 : y;
    }
}

// A central keep, four jittered bastions in the corners joined to it, and two
// crossing roads.
static void ObsidianCitadel() {
    startX = 20;
    startY = 15;
    DigRect(16, 11, 24, 19);
    static const int BASE[4][2] = {{3, 3}, {30, 3}, {3, 22}, {30, 22}};
    for (int i = 0; i < 4; i++) {
        int x = BASE[i][0] + Rand(0, 2);
        int y = BASE[i][1] + Rand(0, 2);
        DigRect(x, y, x + 7, y + 5);
        DigPath(x + 3, y + 2, 20, 15);
    }
    DigRect(19, 2, 21, 28);
    DigRect(3, 14, 37, 16);
}

// A hall of bookshelves with fixed gaps, three aisles and alcoves along the
// top and bottom; it draws nothing of its own.
static void SunkenArchive() {
    startX = 3;
    startY = 3;
    DigRect(2, 2, 38, 28);
    for (int x = 6; x <= 31; x += 5) {
        for (int y = 4; y <= 26; y++) {
            if (y == 6 || y == 15 || y == 24 || y == (3 * x) % 5 + 6) continue;
            tiles[y][x] = TILE_WALL;
        }
    }
    for (int y : {6, 15, 24}) DigRect(2, y, 38, y + 1);
    for (int i = 0; i <= 5; i++) {
        DigRect(6 * i + 4, 3, 6 * i + 6, 5);
        DigRect(6 * i + 4, 25, 6 * i + 6, 27);
    }
}

// A central hall and eight nodes on a ring, each wired to the centre and to the
// node before it, the last closing the ring.
static void ThunderForge() {
    startX = 20;
    startY = 15;
    static const int NODE[8][2] = {{20, 4}, {30, 6}, {35, 15}, {30, 24}, {20, 26}, {10, 24}, {5, 15}, {10, 6}};
    DigCircle(20, 15, 5);
    for (int k = 0; k < 8; k++) {
        DigCircle(NODE[k][0], NODE[k][1], Rand(2, 3));
        DigPath(20, 15, NODE[k][0], NODE[k][1]);
        if (k >= 1) DigPath(NODE[k - 1][0], NODE[k - 1][1], NODE[k][0], NODE[k][1]);
    }
    DigPath(NODE[7][0], NODE[7][1], NODE[0][0], NODE[0][1]);
}

// A maze whose left half is mirrored onto the right, joined by a central hall
// and four cross corridors.
static void MirrorCrypt() {
    MazeTree();
    for (int y = 1; y <= 29; y++)
        for (int x = 1; x <= 19; x++) tiles[y][40 - x] = tiles[y][x];
    DigRect(19, 2, 21, 28);
    for (int y : {5, 12, 19, 26}) DigRect(17, y, 23, y + 1);
    startX = 20;
    startY = 15;
}

// An open hall cut by four double-wide canals, each crossed by four bridges,
// and one long bridge down the middle.
static void CrimsonAqueduct() {
    startX = 3;
    startY = 3;
    DigRect(2, 2, 38, 28);
    for (int y : {6, 12, 18, 24}) {
        for (int x = 2; x <= 38; x++) tiles[y][x] = tiles[y + 1][x] = TILE_WALL;
        for (int i = 0; i < 4; i++) {
            int a = Rand(0, 3);
            DigRect(a + 10 * i + 4, y - 1, a + 10 * i + 5, y + 2);
        }
    }
    DigRect(19, 2, 21, 28);
}

// A central dome with eight satellite nodes wired to it and in pairs across.
static void StarfallObservatory() {
    startX = 20;
    startY = 15;
    static const int NODE[9][2] = {{20, 15}, {7, 5},   {14, 4},  {29, 4}, {35, 7},
                                   {7, 24},  {15, 27}, {28, 26}, {35, 23}};
    DigCircle(NODE[0][0], NODE[0][1], 5);
    for (int k = 1; k < 9; k++) {
        DigCircle(NODE[k][0], NODE[k][1], Rand(2, 3));
        DigPath(20, 15, NODE[k][0], NODE[k][1]);
    }
    for (int k = 1; k <= 4; k++) DigPath(NODE[k][0], NODE[k][1], NODE[k + 4][0], NODE[k + 4][1]);
}

// A grid of three-wide streets with nine random blocks of rooms at the junctions.
static void IronUndercity() {
    startX = 9;
    startY = 6;
    for (int y : {5, 15, 25}) DigRect(2, y, 38, y + 2);
    for (int x : {8, 20, 32}) DigRect(x, 2, x + 2, 28);
    for (int y : {2, 12, 22}) {
        for (int x : {3, 17, 31}) {
            int w = Rand(4, 6), h = Rand(3, 5);
            DigRect(x, y, x + w, y + h);
        }
    }
}

// A garden of hedge rows with fixed gaps around a central court; it draws
// nothing of its own.
static void WraithGarden() {
    startX = 20;
    startY = 15;
    DigRect(2, 2, 38, 28);
    for (int x = 8; x <= 32; x += 8) {
        for (int y = 3; y <= 27; y++) {
            if (y == x % 3 + 5 || y == 15 || y == 24) continue;
            tiles[y][x] = TILE_WALL;
        }
    }
    for (int y = 8; y <= 24; y += 8) {
        for (int x = 3; x <= 37; x++) {
            if (x == y % 5 + 5 || x == 20 || x == 34) continue;
            tiles[y][x] = TILE_WALL;
        }
    }
    DigRect(18, 13, 22, 17);
}

// A core with three concentric rings, a cross of corridors and twelve small pits.
static void AbyssalEngine() {
    startX = 20;
    startY = 15;
    DigCircle(20, 15, 4);
    for (int o : {7, 10, 13}) {
        for (int y = 2; y <= 28; y++) {
            for (int x = 2; x <= 38; x++) {
                int d = (x - 20) * (x - 20) + (y - 15) * (y - 15);
                if (d >= o * o - 2 * o && d <= o * o + 2 * o) Dig(x, y);
            }
        }
    }
    DigRect(19, 2, 21, 28);
    DigRect(3, 14, 37, 16);
    for (int i = 0; i < 12; i++) {
        int y = Rand(4, 26);
        int x = Rand(5, 35);
        DigCircle(x, y, 1);
    }
}

// Twelve jittered rooms in 3 rows of 4, chained in reading order and joined
// from the top row to the bottom row.
static void ShatteredCrown() {
    int rx[12], ry[12];
    for (int r = 0; r < 3; r++) {
        for (int c = 0; c < 4; c++) {
            int x = Rand(-1, 1) + 10 * c + 5;
            int y = Rand(-1, 1) + 10 * r + 5;
            DigRect(x - 2, y - 2, x + 2, y + 2);
            rx[r * 4 + c] = x;
            ry[r * 4 + c] = y;
        }
    }
    for (int k = 1; k <= 11; k++) DigPath(rx[k - 1], ry[k - 1], rx[k], ry[k]);
    for (int k = 0; k <= 3; k++) DigPath(rx[k], ry[k], rx[k + 8], ry[k + 8]);
    startX = rx[0];
    startY = ry[0];
}

typedef void (*LayoutGenerator)();
static const LayoutGenerator GENERATORS[CHALLENGE_COUNT] = {
    MazeTree,        ClockworkRooms,  EmberRings,          PrismDivision, FrostSpine,   VoidWalk,
    ObsidianCitadel, SunkenArchive,   ThunderForge,        MirrorCrypt,   CrimsonAqueduct,
    StarfallObservatory, IronUndercity, WraithGarden,      AbyssalEngine, ShatteredCrown,
};
static_assert(sizeof GENERATORS / sizeof GENERATORS[0] == CHALLENGE_COUNT, "one generator per challenge");

// ---- Topology ------------------------------------------------------------------------------

// Builds a challenge's layout: the seeded generator, then a repair pass that
// digs a corridor from the start to the first cut-off floor cell (reading
// order) until every floor cell can be reached, at most 1271 rounds.
void BuildTopology(int challenge, unsigned seed, int stage) {
    rng = Mix((unsigned)(challenge + 1) * 0x9E3779B9u ^ seed ^ (unsigned)stage * 0x85EBCA6Bu);
    Blank();
    int g = challenge < 0 ? 0 : challenge >= CHALLENGE_COUNT ? CHALLENGE_COUNT - 1 : challenge;
    GENERATORS[g]();
    for (int round = 0; round < CHALLENGE_CELLS; round++) {
        Distances();
        int fx = -1, fy = -1;
        for (int y = 1; y <= 29 && fx < 0; y++)
            for (int x = 1; x <= 39; x++)
                if (tiles[y][x] == TILE_FLOOR && distMap[y][x] < 0) {
                    fx = x;
                    fy = y;
                    break;
                }
        if (fx < 0) break;
        DigPath(startX, startY, fx, fy);
    }
}

// Breadth-first search from (x0, y0) to (x1, y1); marks the shortest path in
// safeRoute (both ends included). 0 when the target cannot be reached.
int MarkSafePath(int x0, int y0, int x1, int y1, int* prevX, int* prevY) {
    if (!InBounds(x0, y0) || !InBounds(x1, y1) || tiles[y0][x0] == TILE_WALL) return 0;
    for (int i = 0; i < CHALLENGE_CELLS; i++) prevCell[i] = -2;
    int start = y0 * CHALLENGE_W + x0, target = y1 * CHALLENGE_W + x1;
    int head = 0, tail = 0;
    queue[tail++] = start;
    prevCell[start] = -1;
    while (head < tail && prevCell[target] == -2) {
        int cur = queue[head++];
        int cx = cur % CHALLENGE_W, cy = cur / CHALLENGE_W;
        for (int d = 0; d < 4; d++) {
            int nx = cx + DX[d], ny = cy + DY[d];
            if (!InBounds(nx, ny) || tiles[ny][nx] == TILE_WALL) continue;
            int n = ny * CHALLENGE_W + nx;
            if (prevCell[n] != -2) continue;
            prevCell[n] = cur;
            queue[tail++] = n;
        }
    }
    if (prevCell[target] == -2) return 0;
    if (prevX && prevY) {
        int p = prevCell[target] >= 0 ? prevCell[target] : target;
        *prevX = p % CHALLENGE_W;
        *prevY = p / CHALLENGE_W;
    }
    int c = target;
    for (int step = 0; step < CHALLENGE_CELLS && c >= 0; step++) {
        safeRoute[c / CHALLENGE_W][c % CHALLENGE_W] = 1;
        c = prevCell[c];
    }
    return 1;
}

// ---- Challenge floors ------------------------------------------------------------------

// A stage kept in 1..3.
static int ClampStage(int stage) { return stage < 1 ? 1 : stage > CHALLENGE_LEVELS ? CHALLENGE_LEVELS : stage; }

int ChallengeKeyForStage(int stage) { return STAGE_KEY[ClampStage(stage) - 1]; }
int ChallengeChestDesignForStage(int stage) { return STAGE_CHEST[ClampStage(stage) - 1]; }

// True on the protected route; false outside the grid.
bool ChallengeRouteSafe(int x, int y) {
    if (x < 0 || x >= CHALLENGE_W || y < 0 || y >= CHALLENGE_H) return false;
    return safeRoute[y][x] != 0;
}

// Builds a challenge level: the layout of the running challenge, the treasure
// on the floor cell farthest from the start, the key between a third and three
// quarters of that distance and well away from the treasure, the protected
// route start -> key -> treasure, and the treasure locked in the stage's chest
// that only the stage's key opens.
void ChallengeGenerateNormalFloor(char* map, int* px, int* py, unsigned seed, int stage) {
    BuildTopology(activeMission, seed, stage);
    memset(safeRoute, 0, sizeof safeRoute);
    Distances();

    int tx = startX, ty = startY, D = 0;
    for (int y = 1; y <= 29; y++)
        for (int x = 1; x <= 39; x++)
            if (tiles[y][x] == TILE_FLOOR && distMap[y][x] > D) {
                D = distMap[y][x];
                tx = x;
                ty = y;
            }

    int kx = startX, ky = startY, best = -1;
    for (int y = 1; y <= 29; y++) {
        for (int x = 1; x <= 39; x++) {
            int d = distMap[y][x];
            if (tiles[y][x] != TILE_FLOOR || d < D / 3 || d > 3 * D / 4) continue;
            int m = (x > tx ? x - tx : tx - x) + (y > ty ? y - ty : ty - y);
            if (m <= 5 || d + m / 2 <= best) continue;
            best = d + m / 2;
            kx = x;
            ky = y;
        }
    }
    if (kx == startX && ky == startY) {
        int far = -1;
        for (int y = 1; y <= 29; y++)
            for (int x = 1; x <= 39; x++)
                if (tiles[y][x] == TILE_FLOOR && !(x == tx && y == ty) && distMap[y][x] > far) {
                    far = distMap[y][x];
                    kx = x;
                    ky = y;
                }
    }

    MarkSafePath(startX, startY, kx, ky, nullptr, nullptr);
    MarkSafePath(kx, ky, tx, ty, nullptr, nullptr);

    int key = ChallengeKeyForStage(stage), chest = ChallengeChestDesignForStage(stage);
    tiles[ky][kx] = UniversalKeyTileFromId(key);
    tiles[ty][tx] = TILE_TREASURE;
    for (int y = 0; y < CHALLENGE_H; y++)
        for (int x = 0; x < CHALLENGE_W; x++) map[y * MAP_W + x] = tiles[y][x];

    ResetUniversalKeys();
    ResetLockedObjects();
    challengeExpectedKey = key;
    RegisterLockedObjectAt(tx, ty, chest, key, TILE_TREASURE);
    *px = startX;
    *py = startY;
    hasChallengeKey = false;
}
