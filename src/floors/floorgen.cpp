// Floor generation: the seeded floor random source, run seeds, the round
// dispatcher, the normal (and coin-rush) floor, the reachability pass and the
// placement helpers the other generators share.
//
// Every draw that shapes a floor comes from MapRand in a fixed order, so a run
// seed and a round number always rebuild the same floor. Columns are always
// drawn before rows (x before y).
#include "floors/floorgen.h"

#include <raylib.h>

#include <cstring>
#include <ctime>

#include "actors/boss.h"
#include "actors/items.h"
#include "challenges/challenges.h"
#include "core/clock.h"
#include "core/particles.h"
#include "core/window.h"
#include "core/world.h"
#include "floors/hazards.h"
#include "input/settings.h"
#include "progress/shop.h"
#include "progress/stats.h"
#include "secrets/artifacts.h"
#include "secrets/locks.h"
#include "secrets/side_rooms.h"

unsigned map_rng = 1;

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
static int portalCandX[MAP_CELLS];
static int portalCandY[MAP_CELLS];

static int Min(int a, int b) { return a < b ? a : b; }
static int Abs(int a) { return a < 0 ? -a : a; }
static char& Cell(int x, int y) { return map[y * MAP_W + x]; }
static bool Interior(int x, int y) { return x >= 1 && y >= 1 && x <= mw - 2 && y <= mh - 2; }

// Puts the floor random source back to its start-up state (tests).
void ResetFloorGen() { map_rng = 1; }

// ---- Floor random source ------------------------------------------------------

// One xorshift32 step; a state of 0 is stored as 1.
static unsigned MapRngAdvance() {
    unsigned x = map_rng;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    if (x == 0) x = 1;
    map_rng = x;
    return x;
}

// Seeds the floor random source for one round of a run.
void MapRngStart(unsigned seed, int round) {
    unsigned a = seed ^ ((unsigned)round * 0x9E3779B9u);
    map_rng = (a == 0xA5A5A5A5u) ? 1u : (a ^ 0xA5A5A5A5u);
    for (int i = 0; i < 4; i++) MapRngAdvance();
}

// Next floor draw in lo..hi inclusive.
int MapRand(int lo, int hi) {
    unsigned s = MapRngAdvance();
    int n = hi - lo + 1;
    if (n > 1) return lo + (int)(s % (unsigned)n);
    return lo;
}

// ---- Run seeds ----------------------------------------------------------------

// A fresh, never-zero run seed mixed from the clock and raylib's generator.
unsigned MixNewRunSeed() {
    unsigned s = (unsigned)(unsigned long long)time(nullptr);
    s ^= (unsigned)GetRandomValue(0, 2147483647) * 0x9E3779B1u;
    // Through 64 bits so a long-running game wraps instead of overflowing.
    s ^= (unsigned)(long long)(ClockNow() * 1000000.0) * 0x5F356495u;
    return s == 0 ? 0xC0FFEE01u : s;
}

// Makes a fresh run seed for a main-game run and stores it in run_seed.
void StartNewRunSeed() {
    run_seed = MixNewRunSeed();
    assignmentsLoaded = false;
    RefreshSelectedCoinPile();
    ResetUniversalKeys();
    ResetLockedObjects();
}

// ---- Dispatcher ---------------------------------------------------------------

// The floor kind of this round. Rounds 1..5 are always normal and draw
// nothing; every tenth round is a boss arena; otherwise one draw of 0..99
// picks trap, dark, lava or coin rush with 5 % each.
static int ChooseFloorKind() {
    if (ChallengeRunActive()) {
        forceRoom = -1;
        return ROOM_NORMAL;
    }
    if (forceRoom >= 0) {
        int k = forceRoom;
        forceRoom = -1;
        return k <= ROOM_ARTIFACT ? k : ROOM_NORMAL;
    }
    if (roundn % 10 == 0) return ROOM_BOSS;
    if (roundn < 6) return ROOM_NORMAL;
    int r = MapRand(0, 99);
    if (r < 5) return ROOM_TRAP;
    if (r < 10) return ROOM_DARK;
    if (r < 15) return ROOM_LAVA;
    if (r < 20) return ROOM_COIN_RUSH;
    return ROOM_NORMAL;
}

// Artifact-room portal: a draw decides whether one appears; it goes on a
// uniformly chosen free interior floor tile outside the side room, the
// reachability pass opens a way to it, and one more draw decides whether a
// key-locked seal covers it (never on lava floors, where time is short).
static void AddArtifactPortal(int kind, int chance) {
    int r = MapRand(1, 100);
    if (chance < r) return;
    int count = 0;
    for (int y = 1; y <= mh - 2; y++) {
        for (int x = 1; x <= mw - 2; x++) {
            if (Cell(x, y) != '.') continue;
            if (IsHiddenRoomTile(x, y) || IsHiddenRoomEntryTile(x, y)) continue;
            if (x == px && y == py) continue;
            if (count >= MAP_CELLS) continue;
            portalCandX[count] = x;
            portalCandY[count] = y;
            count++;
        }
    }
    if (count == 0) return;
    int pick = MapRand(0, count - 1);
    int portalX = portalCandX[pick], portalY = portalCandY[pick];
    Cell(portalX, portalY) = 'M';
    EnsureReachable();
    int sealRoll = MapRand(0, 1);
    if (sealRoll != 0 || kind == ROOM_LAVA) return;
    LoadLockAssignments();
    unsigned mask = lockedKeyMasks[14];
    int key = ChooseAssignedKey(mask);
    if (key >= 0) {
        int maxX = (hiddenMainWidth >= 1 ? hiddenMainWidth : mw) - 2;
        int maxY = (hiddenEntryStartY - 1 >= 1) ? hiddenEntryStartY - 1 : mh - 2;
        if (!PlaceGeneratedKey(key, 1, 1, maxX, maxY, portalX, portalY, 5, false, 4))
            PlaceGeneratedKey(key, 1, 1, maxX, maxY, portalX, portalY, 0, false, 0);
    }
    RegisterLockedObjectWithKeyMaskAt(portalX, portalY, 14, mask, 'M');
}

// Builds the floor for the current roundn.
void GenRound() {
    StatsFinishCurrentRoom();

    debugMapScenario = forceRoom;
    if (forceRoom == 7 || forceRoom == 8) forceRoom = ROOM_NORMAL;

    ResetUniversalKeys();
    ResetLockedObjects();
    hiddenTop = hiddenLeft = hiddenMainWidth = -1;
    hiddenWidth = hiddenHeight = 0;
    ResetHiddenRoomAccess();

    MapRngStart(run_seed, roundn);
    StatsInc(&global_rounds);

    bool challenge = ChallengeRunActive();
    int kind = ChooseFloorKind();
    roomKind = kind;

    coinRush = (kind == ROOM_COIN_RUSH);
    if (!coinRush) DropGoldTouchItems();

    boss.active = false;
    trapPhase = 0.0f;
    lavaTimer = 0.0f;
    lavaElapsed = 0.0f;
    bannerT = (kind != ROOM_NORMAL) ? 2.6f : 0.0f;

    switch (kind) {
        case ROOM_BOSS: GenBossArena(); break;
        case ROOM_TRAP: GenTrapRound(); break;
        case ROOM_DARK: GenDarkRound(); break;
        case ROOM_LAVA: GenLavaRound(); break;
        case ROOM_ARTIFACT: GenArtifactRoom(); break;
        default: GenNormalRound(); break;
    }

    EnsureReachable();

    if (kind != ROOM_ARTIFACT && !challenge) {
        int secret = (debugMapScenario == 7) ? 100 : debugSecretChance;
        int portal = (debugMapScenario == 8) ? 100 : debugPortalChance;
        if (kind == ROOM_NORMAL) {
            int r = MapRand(1, 100);
            if (secret >= r) AddHiddenRoom();
        }
        if (kind != ROOM_BOSS && kind != ROOM_COIN_RUSH) AddArtifactPortal(kind, portal);
    }

    UpdateCameraOffset();
    cam.target = {WX(px), WY(py)};
    cam.rotation = 0.0f;
    cam.zoom = 1.0f;

    pdead = false;
    pmt = 0.0f;
    pmd = 0.13f;
    pspd = pwlk = pgold = pfall = 0.0f;
    pshield = false;
    pshield_dur = 0.0f;
    if (roundn == 1) pshield_perk = (perk_shield2 > 0);
    sttime = 0.0f;
    ClearPars();

    StatsRoundStarted(kind, roundn);
}

// ---- Normal floors --------------------------------------------------------------

// Puts coin slot i on (x, y).
static void SetCoin(int i, int x, int y) {
    coins[i].x = x;
    coins[i].y = y;
    coins[i].alive = true;
    Cell(x, y) = '$';
}

// Puts item slot i of the given kind on (x, y).
static void SetItem(int i, int x, int y, int kind) {
    itms[i].x = x;
    itms[i].y = y;
    itms[i].alive = true;
    itms[i].kind = kind;
    Cell(x, y) = 'I';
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
        if (Interior(x, y) && Cell(x, y) == '.') {
            gx = x;
            gy = y;
            break;
        }
    }
    if (gx == px && gy == py) FreeRecordsAt(px, py);
    SetItem(0, gx, gy, IK_GLD);
}

// Layout: walls and spikes from one draw per interior tile in reading order;
// the start sits in the middle. A challenge floor takes its layout from the
// challenge and only sprinkles spikes off its safe route.
static void NormalLayout(bool challenge, int wallPct, int spikePct) {
    if (challenge) {
        ChallengeGenerateNormalFloor(map, &px, &py, run_seed, roundn);
        for (int y = 1; y <= mh - 2; y++) {
            for (int x = 1; x <= mw - 2; x++) {
                if (Cell(x, y) != '.' || ChallengeRouteSafe(x, y)) continue;
                if (2 * roundn + 8 >= MapRand(0, 99)) Cell(x, y) = '+';
            }
        }
        for (int dy = -1; dy <= 1; dy++)
            for (int dx = -1; dx <= 1; dx++)
                if (Interior(px + dx, py + dy) && Cell(px + dx, py + dy) == '+') Cell(px + dx, py + dy) = '.';
        return;
    }
    for (int y = 0; y < mh; y++) {
        for (int x = 0; x < mw; x++) {
            if (x == 0 || y == 0 || x == mw - 1 || y == mh - 1) {
                Cell(x, y) = '#';
                continue;
            }
            int c = MapRand(0, 99);
            Cell(x, y) = c < wallPct ? '#' : (c < spikePct ? '+' : '.');
        }
    }
    px = mw / 2;
    py = mh / 2;
}

// Treasure: random tiles until one is neither wall nor the start (it may
// replace a spike). More than 60 % of the interior is never wall, so the
// search ends within a few draws; the bound only guards against a broken map.
static void PlaceNormalTreasure() {
    for (int t = 0; t < TREASURE_SEARCH_LIMIT; t++) {
        int x = MapRand(1, mw - 2);
        int y = MapRand(1, mh - 2);
        if (Cell(x, y) != '#' && !(x == px && y == py)) {
            Cell(x, y) = 'T';
            return;
        }
    }
    for (int y = 1; y <= mh - 2; y++) {
        for (int x = 1; x <= mw - 2; x++) {
            if (Cell(x, y) != '#' && !(x == px && y == py)) {
                Cell(x, y) = 'T';
                return;
            }
        }
    }
    if (Interior(px + 1, py)) Cell(px + 1, py) = 'T';
}

// Builds a normal (or coin-rush) floor; returns the number of enemies placed.
int GenNormalRound() {
    bool challenge = ChallengeRunActive();
    if (challenge) {
        mw = 41;
        mh = 31;
    } else {
        mh = Min(roundn + 12, 42);
        mw = Min(2 * roundn + 21, 76);
    }
    int wallPct = coinRush ? Min(normn + 10, 30) : Min(normn + 9, 34);
    int spikePct = Min(wallPct + 5, 55);

    NormalLayout(challenge, wallPct, spikePct);

    // The start is always floor; a coin rush opens the whole block around it.
    if (InFloor(px, py)) Cell(px, py) = '.';
    if (coinRush) {
        for (int dy = -1; dy <= 1; dy++)
            for (int dx = -1; dx <= 1; dx++)
                if (Interior(px + dx, py + dy)) Cell(px + dx, py + dy) = '.';
    }

    if (!challenge) PlaceNormalTreasure();

    // Portals: each of the two exists with chance 1 in k + 1, on the first
    // floor tile found in 300 random tries.
    memset(prts, 0, sizeof prts);
    int k = coinRush ? 3 : 1;
    for (int i = 0; i < MAX_PRTS; i++) {
        if (challenge) continue;
        if (MapRand(0, k) != 0) continue;
        for (int t = 0; t < 300; t++) {
            int x = MapRand(1, mw - 2);
            int y = MapRand(1, mh - 2);
            if (Cell(x, y) != '.') continue;
            prts[i].x = x;
            prts[i].y = y;
            prts[i].alive = true;
            Cell(x, y) = 'O';
            break;
        }
    }

    // Coins: a round-dependent count, doubled on coin rush, on random floor tiles.
    memset(coins, 0, sizeof coins);
    int n = roundn + MapRand(0, 9) + 7;
    if (n < 1) n = 1;
    if (coinRush) n *= 2;
    if (n > MAX_COINS) n = MAX_COINS;
    int placed = 0;
    for (int t = 0; t < 1200 && placed < n; t++) {
        int x = MapRand(1, mw - 2);
        int y = MapRand(1, mh - 2);
        if (Cell(x, y) != '.') continue;
        SetCoin(placed++, x, y);
    }

    // Items: a coin rush first puts its Gold Touch beside the start (or under
    // the player when every neighbour is taken); then two or three random
    // items, never more than four in all.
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
        if (Cell(x, y) != '.') continue;
        int kind = MapRand(0, 4);
        SetItem(items++, x, y, kind);
        more--;
    }

    // Enemies: at least 8 tiles (Manhattan) from the start, each with its own pace.
    memset(enes, 0, sizeof enes);
    if (!eneon) return 0;
    int want = coinRush ? Min(roundn + 6, MAX_ENES)
                        : (challenge ? Min(3 * roundn + 4, MAX_ENES) : Min(roundn / 2 + 1, 8));
    int count = 0;
    for (int t = 0; t < 800 && count < want; t++) {
        int x = MapRand(1, mw - 2);
        int y = MapRand(1, mh - 2);
        char c = Cell(x, y);
        bool ok = challenge ? (c == '.') : (c != '#');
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

// ---- Reachability -----------------------------------------------------------------

// Clears a wall or launcher on the corridor being cut.
static void CutCorridorTile(int x, int y) {
    if (!Interior(x, y)) return;
    char& c = Cell(x, y);
    if (c == '#' || c == 'D') c = '.';
}

// True when (x, y) is an exit the start must be able to reach.
static bool IsReachTarget(int x, int y) {
    char c = Cell(x, y);
    if (c == 'T' || c == 'M' || c == 'l') return true;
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
            if (c == ' ' || c == '#' || c == 'D') continue;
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
            if (Cell(x, y) == '$') Cell(x, y) = '.';
    int want = Min(n, MAX_COINS);
    int placed = 0;
    for (int t = 0; t < 800 && placed < want; t++) {
        int x = MapRand(1, mw - 2);
        int y = MapRand(1, mh - 2);
        if (x == px && y == py) continue;
        if (Cell(x, y) != '.') continue;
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
        if (Cell(x, y) != '.' || Abs(x - px) + Abs(y - py) < 4) continue;
        int kind = (placed == 0 && firstKind != 6) ? firstKind : MapRand(0, 4);
        SetItem(placed++, x, y, kind);
    }
    return placed;
}

// Puts one coin on (x, y) when it is floor and a slot is free.
bool PlaceRoomCoin(int x, int y) {
    if (MapAt(x, y) != '.') return false;
    for (int i = 0; i < MAX_COINS; i++) {
        if (coins[i].alive) continue;
        SetCoin(i, x, y);
        return true;
    }
    return false;
}

// Puts one item of the given kind on (x, y) when it is floor and a slot is free.
bool PlaceRoomItem(int x, int y, int kind) {
    if (MapAt(x, y) != '.') return false;
    for (int i = 0; i < MAX_ITMS; i++) {
        if (itms[i].alive) continue;
        SetItem(i, x, y, kind);
        return true;
    }
    return false;
}
