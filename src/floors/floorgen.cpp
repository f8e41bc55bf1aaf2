// Floor generation: the normal (and coin-rush) floor, the reachability pass
// and the placement helpers the other generators share.
//
// Every draw that shapes a floor comes from MapRand in a fixed order, so a run
// seed and a round number always rebuild the same floor. Columns are always
// drawn before rows (x before y).
#include "floors/floorgen.h"

#include <raylib.h>

#include <cstring>
#include <ctime>

#include "floors/challenge_layouts.h"
#include "core/world.h"
#include "core/tiles.h"

// Reachability search order: right, left, down, up.
static const int REACH_DX[4] = {1, -1, 0, 0};
static const int REACH_DY[4] = {0, 0, 1, -1};
static_assert(sizeof REACH_DX / sizeof REACH_DX[0] == 4, "four search directions");
static_assert(sizeof REACH_DY / sizeof REACH_DY[0] == 4, "four search directions");

// Where the Gold Touch of a coin-rush floor goes, around the start, in order.
static const int GOLD_DX[8] = {0, 1, -1, 0, 1, -1, 1, -1};
static const int GOLD_DY[8] = {1, 0, 0, -1, 1, 1, -1, -1};
static_assert(sizeof GOLD_DX / sizeof GOLD_DX[0] == 8, "eight Gold Touch offsets");
static_assert(sizeof GOLD_DY / sizeof GOLD_DY[0] == 8, "eight Gold Touch offsets");

constexpr int MAP_CELLS = MAP_W * MAP_H;
static unsigned char reachSeen[MAP_CELLS];
static int reachQx[MAP_CELLS];
static int reachQy[MAP_CELLS];

static int Min(int a, int b) { return a < b ? a : b; }
static int Abs(int a) { return a < 0 ? -a : a; }
static char& Cell(int x, int y) { return map[y * MAP_W + x]; }
static bool Interior(int x, int y) { return x >= 1 && y >= 1 && x <= mw - 2 && y <= mh - 2; }

// ---- Normal floors --------------------------------------------------------------

// Puts coin slot i on (x, y).
static void SetCoin(int i, int x, int y) {
    coins[i].x = x;
    coins[i].y = y;
    coins[i].alive = true;
    Cell(x, y) = TILE_COIN;
}

// Puts item slot i of the given kind on (x, y).
static void SetItem(int i, int x, int y, int kind) {
    itms[i].x = x;
    itms[i].y = y;
    itms[i].alive = true;
    itms[i].kind = kind;
    Cell(x, y) = TILE_ITEM;
}

// Frees every coin and portal record on (x, y).
static void FreeRecordsAt(int x, int y) {
    for (int i = 0; i < MAX_COINS; i++)
        if (coins[i].alive && coins[i].x == x && coins[i].y == y) coins[i].alive = false;
    for (int i = 0; i < MAX_PRTS; i++)
        if (prts[i].alive && prts[i].x == x && prts[i].y == y) prts[i].alive = false;
}

// Puts the coin-rush Gold Touch into item slot 0 on the first free floor
// tile beside the start; with all eight taken it lies under the player, and
// whatever coin or portal record stood there gives way to it.
void PlaceGoldTouchNearStart() {
    int gx = px, gy = py;
    for (int i = 0; i < 8; i++) {
        int x = px + GOLD_DX[i], y = py + GOLD_DY[i];
        if (Interior(x, y) && Cell(x, y) == TILE_FLOOR) {
            gx = x;
            gy = y;
            break;
        }
    }
    if (gx == px && gy == py) FreeRecordsAt(px, py);
    SetItem(0, gx, gy, IK_GLD);
}

// Layout: walls and spikes from one draw per interior tile in reading order;
// the start sits in the middle.
static void NormalLayout(int wallPct, int spikePct) {
    for (int y = 0; y < mh; y++) {
        for (int x = 0; x < mw; x++) {
            if (x == 0 || y == 0 || x == mw - 1 || y == mh - 1) {
                Cell(x, y) = TILE_WALL;
                continue;
            }
            int c = MapRand(0, 99);
            Cell(x, y) = c < wallPct ? TILE_WALL : (c < spikePct ? TILE_SPIKES : TILE_FLOOR);
        }
    }
    px = mw / 2;
    py = mh / 2;
}

// Layout of a challenge floor: the challenge's own layout, spikes sprinkled
// off its safe route, and none around the start.
static void ChallengeLayout() {
    ChallengeGenerateNormalFloor(map, &px, &py, run_seed, roundn);
    for (int y = 1; y <= mh - 2; y++) {
        for (int x = 1; x <= mw - 2; x++) {
            if (Cell(x, y) != TILE_FLOOR || ChallengeRouteSafe(x, y)) continue;
            if (2 * roundn + 8 >= MapRand(0, 99)) Cell(x, y) = TILE_SPIKES;
        }
    }
    for (int dy = -1; dy <= 1; dy++)
        for (int dx = -1; dx <= 1; dx++)
            if (Interior(px + dx, py + dy) && Cell(px + dx, py + dy) == TILE_SPIKES) Cell(px + dx, py + dy) = TILE_FLOOR;
}

// The start is always floor; a coin rush opens the whole block around it.
static void ClearStart() {
    if (InFloor(px, py)) Cell(px, py) = TILE_FLOOR;
    if (coinRush) {
        for (int dy = -1; dy <= 1; dy++)
            for (int dx = -1; dx <= 1; dx++)
                if (Interior(px + dx, py + dy)) Cell(px + dx, py + dy) = TILE_FLOOR;
    }
}

// Treasure: random tiles until one is neither wall nor the start (it may
// replace a spike). More than 60 % of the interior is never wall, so the
// search ends within a few draws; the bound only guards against a broken map.
static void PlaceNormalTreasure() {
    for (int t = 0; t < TREASURE_SEARCH_LIMIT; t++) {
        int x = MapRand(1, mw - 2);
        int y = MapRand(1, mh - 2);
        if (Cell(x, y) != TILE_WALL && !(x == px && y == py)) {
            Cell(x, y) = TILE_TREASURE;
            return;
        }
    }
    for (int y = 1; y <= mh - 2; y++) {
        for (int x = 1; x <= mw - 2; x++) {
            if (Cell(x, y) != TILE_WALL && !(x == px && y == py)) {
                Cell(x, y) = TILE_TREASURE;
                return;
            }
        }
    }
    if (Interior(px + 1, py)) Cell(px + 1, py) = TILE_TREASURE;
}

// Portals: each of the two exists with chance 1 in k + 1, on the first
// floor tile found in 300 random tries.
static void PlacePortals() {
    int k = coinRush ? 3 : 1;
    for (int i = 0; i < MAX_PRTS; i++) {
        if (MapRand(0, k) != 0) continue;
        for (int t = 0; t < 300; t++) {
            int x = MapRand(1, mw - 2);
            int y = MapRand(1, mh - 2);
            if (Cell(x, y) != TILE_FLOOR) continue;
            prts[i].x = x;
            prts[i].y = y;
            prts[i].alive = true;
            Cell(x, y) = TILE_PORTAL;
            break;
        }
    }
}

// Coins: a round-dependent count, doubled on coin rush, on random floor tiles.
static void PlaceFloorCoins() {
    memset(coins, 0, sizeof coins);
    int n = roundn + MapRand(0, 9) + 7;
    if (n < 1) n = 1;
    if (coinRush) n *= 2;
    if (n > MAX_COINS) n = MAX_COINS;
    int placed = 0;
    for (int t = 0; t < 1200 && placed < n; t++) {
        int x = MapRand(1, mw - 2);
        int y = MapRand(1, mh - 2);
        if (Cell(x, y) != TILE_FLOOR) continue;
        SetCoin(placed++, x, y);
    }
}

// Items: a coin rush first puts its Gold Touch beside the start (or under
// the player when every neighbour is taken); then two or three random
// items, never more than four in all.
static void PlaceFloorItems() {
    memset(itms, 0, sizeof itms);
    int items = 0;
    if (coinRush) {
        PlaceGoldTouchNearStart();
        items = 1;
    }
    int f = MapRand(0, 1);
    int more = f + 2;
    if (items + more > MAX_ITMS) more = MAX_ITMS - items;
    for (int t = 0; t < 400 && more > 0; t++) {
        int x = MapRand(1, mw - 2);
        int y = MapRand(1, mh - 2);
        if (Cell(x, y) != TILE_FLOOR) continue;
        int kind = MapRand(0, 4);
        SetItem(items++, x, y, kind);
        more--;
    }
}

// Enemies: `want` of them at least 8 tiles (Manhattan) from the start, each
// with its own pace, on floor tiles only or on anything but walls; returns
// how many were placed.
static int PlaceFloorEnemies(int want, bool floorOnly) {
    memset(enes, 0, sizeof enes);
    if (!eneon) return 0;
    int count = 0;
    for (int t = 0; t < 800 && count < want; t++) {
        int x = MapRand(1, mw - 2);
        int y = MapRand(1, mh - 2);
        char c = Cell(x, y);
        bool ok = floorOnly ? (c == TILE_FLOOR) : (c != TILE_WALL);
        if (!ok || Abs(x - px) + Abs(y - py) < 8) continue;
        int w = MapRand(0, 35);
        enes[count].x = (float)x;
        enes[count].y = (float)y;
        enes[count].moveTimer = 0.0f;
        enes[count].moveInterval = 0.65f + 0.01f * (float)w;
        enes[count].alive = true;
        count++;
    }
    return count;
}

// Builds a normal (or coin-rush) floor; returns the number of enemies placed.
int GenNormalRound() {
    mh = Min(roundn + 12, 42);
    mw = Min(2 * roundn + 21, 76);
    int wallPct = coinRush ? Min(normn + 10, 30) : Min(normn + 9, 34);
    int spikePct = Min(wallPct + 5, 55);

    NormalLayout(wallPct, spikePct);
    ClearStart();
    PlaceNormalTreasure();
    memset(prts, 0, sizeof prts);
    PlacePortals();
    PlaceFloorCoins();
    PlaceFloorItems();
    return PlaceFloorEnemies(coinRush ? Min(roundn + 6, MAX_ENES) : Min(roundn / 2 + 1, 8), false);
}

// Builds a level of the challenge run on its fixed 41 x 31 grid: the
// challenge's layout with its key and locked chest, no Treasure and no
// portals, then coins, items and more enemies than a normal floor, on floor
// tiles only; returns the number of enemies placed.
int GenChallengeRound() {
    mw = CHALLENGE_W;
    mh = CHALLENGE_H;
    ChallengeLayout();
    ClearStart();
    memset(prts, 0, sizeof prts);
    PlaceFloorCoins();
    PlaceFloorItems();
    return PlaceFloorEnemies(coinRush ? Min(roundn + 6, MAX_ENES) : Min(3 * roundn + 4, MAX_ENES), true);
}

// ---- Reachability -----------------------------------------------------------------

// Clears a wall or launcher on the corridor being cut.
static void CutCorridorTile(int x, int y) {
    if (!Interior(x, y)) return;
    char& c = Cell(x, y);
    if (c == TILE_WALL || c == TILE_LAUNCHER) c = TILE_FLOOR;
}

// True when (x, y) is an exit the start must be able to reach.
static bool IsReachTarget(int x, int y) {
    char c = Cell(x, y);
    if (c == TILE_TREASURE || c == TILE_ARTIFACT_PORTAL || c == TILE_LADDER) return true;
    return roomKind == ROOM_LAVA && itms[0].alive && itms[0].x == x && itms[0].y == y;
}

// One breadth-first search from the start over the interior (only void,
// walls and launchers block; hazards count as passable), then an L-shaped
// corridor for every unreached exit: down or up the start's column to the
// exit's row, then along that row to the exit. The search is not repeated.
void EnsureReachable() {
    memset(reachSeen, 0, sizeof reachSeen);
    int head = 0, tail = 0;
    if (Interior(px, py)) {
        reachSeen[py * MAP_W + px] = 1;
        reachQx[tail] = px;
        reachQy[tail] = py;
        tail++;
    }
    while (head < tail) {
        int x = reachQx[head], y = reachQy[head];
        head++;
        for (int d = 0; d < 4; d++) {
            int nx = x + REACH_DX[d], ny = y + REACH_DY[d];
            if (!Interior(nx, ny)) continue;
            char c = Cell(nx, ny);
            if (c == TILE_VOID || c == TILE_WALL || c == TILE_LAUNCHER) continue;
            if (reachSeen[ny * MAP_W + nx]) continue;
            reachSeen[ny * MAP_W + nx] = 1;
            reachQx[tail] = nx;
            reachQy[tail] = ny;
            tail++;
        }
    }
    for (int ty = 1; ty <= mh - 2; ty++) {
        for (int tx = 1; tx <= mw - 2; tx++) {
            if (!IsReachTarget(tx, ty) || reachSeen[ty * MAP_W + tx]) continue;
            int sy = py < ty ? 1 : -1;
            for (int y = py; y != ty; y += sy) CutCorridorTile(px, y);
            int sx = px < tx ? 1 : -1;
            for (int x = px; x != tx; x += sx) CutCorridorTile(x, ty);
        }
    }
}

// ---- Placement helpers ----------------------------------------------------------

// Replaces the floor's coins with up to n coins on free floor tiles.
int PlaceCoins(int n) {
    memset(coins, 0, sizeof coins);
    for (int y = 1; y <= mh - 2; y++)
        for (int x = 1; x <= mw - 2; x++)
            if (Cell(x, y) == TILE_COIN) Cell(x, y) = TILE_FLOOR;
    int want = Min(n, MAX_COINS);
    int placed = 0;
    for (int t = 0; t < 800 && placed < want; t++) {
        int x = MapRand(1, mw - 2);
        int y = MapRand(1, mh - 2);
        if (x == px && y == py) continue;
        if (Cell(x, y) != TILE_FLOOR) continue;
        SetCoin(placed++, x, y);
    }
    return placed;
}

// Replaces the floor's items with up to n items away from the start (firstKind 6: random).
int PlaceItems(int n, int firstKind) {
    memset(itms, 0, sizeof itms);
    int want = Min(n, MAX_ITMS);
    int placed = 0;
    for (int t = 0; t < 600 && placed < want; t++) {
        int x = MapRand(1, mw - 2);
        int y = MapRand(1, mh - 2);
        if (Cell(x, y) != TILE_FLOOR || Abs(x - px) + Abs(y - py) < 4) continue;
        int kind = (placed == 0 && firstKind != 6) ? firstKind : MapRand(0, 4);
        SetItem(placed++, x, y, kind);
    }
    return placed;
}

// Puts one coin on (x, y) when it is floor and a slot is free.
bool PlaceRoomCoin(int x, int y) {
    if (MapAt(x, y) != TILE_FLOOR) return false;
    for (int i = 0; i < MAX_COINS; i++) {
        if (coins[i].alive) continue;
        SetCoin(i, x, y);
        return true;
    }
    return false;
}

// Puts one item of the given kind on (x, y) when it is floor and a slot is free.
bool PlaceRoomItem(int x, int y, int kind) {
    if (MapAt(x, y) != TILE_FLOOR) return false;
    for (int i = 0; i < MAX_ITMS; i++) {
        if (itms[i].alive) continue;
        SetItem(i, x, y, kind);
        return true;
    }
    return false;
}
