// The boss roster, the fixed boss arena, the boss spawn and the small helpers
// the behaviour and the drawing share.
#include <cmath>
#include <cstring>

#include "actors/boss.h"
#include "audio/sfx.h"
#include "core/play_rng.h"
#include "core/world.h"
#include "floors/floorgen.h"
#include "progress/stats.h"
#include "core/tiles.h"
#include "core/sound_ids.h"

// ---- Roster -------------------------------------------------------------------

const BossTier TIERS[BOSS_TIER_COUNT] = {
    // moveStep chargeMin dashStep fire adds every  fire   double trample
    {0.42f, 6.5f, 0.055f, 8, 2, 10.0f, false, false, 12},  // CHAOS WARDEN
    {0.40f, 6.0f, 0.052f, 10, 2, 10.0f, true, false, 16},  // CRIMSON HERALD
    {0.37f, 5.5f, 0.048f, 12, 2, 6.5f, true, true, 20},    // INFERNO HYDRA
    {0.34f, 5.0f, 0.044f, 14, 3, 5.5f, true, true, 24},    // OBSIDIAN BRUTE
    {0.30f, 4.5f, 0.040f, 16, 3, 4.5f, true, true, 28},    // ASHEN WRAITH
};
const int BOSS_HP[BOSS_TIER_COUNT] = {3, 5, 7, 11, 13};
const char* const BOSS_TIER_NAME[BOSS_TIER_COUNT] = {
    "CHAOS WARDEN", "CRIMSON HERALD", "INFERNO HYDRA", "OBSIDIAN BRUTE", "ASHEN WRAITH",
};
const Color BOSS_TIER_ACCENT[BOSS_TIER_COUNT] = {
    {170, 40, 200, 255}, {160, 28, 48, 255}, {255, 120, 30, 255},
    {255, 110, 25, 255}, {100, 220, 230, 255},
};
static_assert(sizeof TIERS / sizeof TIERS[0] == BOSS_TIER_COUNT, "one tuning row per boss");
static_assert(sizeof BOSS_HP / sizeof BOSS_HP[0] == BOSS_TIER_COUNT, "one HP per boss");
static_assert(sizeof BOSS_TIER_NAME / sizeof BOSS_TIER_NAME[0] == BOSS_TIER_COUNT,
              "one name per boss");
static_assert(sizeof BOSS_TIER_ACCENT / sizeof BOSS_TIER_ACCENT[0] == BOSS_TIER_COUNT,
              "one accent per boss");

// ---- Boss globals -------------------------------------------------------------

const BossTier* tier = &TIERS[0];
int bossTierIdx = 0;
Cannon cans[MAX_CANS];
int ncans = 0;
CannonBall balls[MAX_BALLS];
int trapQx[TRAMPLE_QUEUE], trapQy[TRAMPLE_QUEUE];
int trapQHead = 0, trapQCount = 0;

// Arena layout: fixed size, plates around the centre, cannons on the middle row.
static constexpr int ARENA_W = 27;
static constexpr int ARENA_H = 19;
static constexpr int PLATES[4][2] = {{13, 5}, {13, 13}, {4, 9}, {22, 9}};
static constexpr int ARENA_COINS = 6;
static constexpr int ARENA_ITEMS = 3;
static constexpr float CANNON_FIRST_RELOAD = 30.0f;

// Puts the boss module back to its start-up values (tests).
void ResetBoss() {
    memset(&boss, 0, sizeof boss);
    tier = &TIERS[0];
    bossTierIdx = 0;
    memset(cans, 0, sizeof cans);
    ncans = 0;
    memset(balls, 0, sizeof balls);
    memset(trapQx, 0, sizeof trapQx);
    memset(trapQy, 0, sizeof trapQy);
    trapQHead = trapQCount = 0;
}

// ---- Arena --------------------------------------------------------------------

// Builds the fixed arena, scatters its coins and items and spawns the boss.
//
// The walls, plates, cannons and the start never change; only the six coins and
// the three items are drawn from the floor source, coins first (column, row per
// attempt), then items (column, row, and the kind for every item after the
// first, which is always a sword). Both searches give up quietly after their
// try limits, so the arena may hold fewer pickups but is always complete.
void GenBossArena() {
    mw = ARENA_W;
    mh = ARENA_H;
    for (int y = 0; y < mh; y++)
        for (int x = 0; x < mw; x++)
            MapSet(x, y, (x == 0 || y == 0 || x == mw - 1 || y == mh - 1) ? TILE_WALL : TILE_FLOOR);
    for (const auto& p : PLATES) MapSet(p[0], p[1], TILE_PLATE);
    MapSet(2, mh / 2, TILE_CANNON);
    MapSet(mw - 3, mh / 2, TILE_CANNON);
    px = mw / 2;
    py = mh - 3;

    for (PortalSlot& p : prts) p.alive = false;
    for (CoinSlot& c : coins) c.alive = false;
    int placed = 0;
    for (int t = 0; t < 900 && placed < ARENA_COINS; t++) {
        int x = MapRand(1, mw - 2);
        int y = MapRand(1, mh - 2);
        if (MapAt(x, y) != TILE_FLOOR || (x == px && y == py)) continue;
        MapSet(x, y, TILE_COIN);
        coins[placed] = {x, y, true};
        placed++;
    }

    for (ItemPickup& it : itms) it.alive = false;
    placed = 0;
    for (int t = 0; t < 400 && placed < ARENA_ITEMS; t++) {
        int x = MapRand(1, mw - 2);
        int y = MapRand(2, mh - 2);
        int d = (x > px ? x - px : px - x) + (y > py ? y - py : py - y);
        if (MapAt(x, y) != TILE_FLOOR || d <= 3) continue;
        int kind = placed == 0 ? IK_SWD : MapRand(0, 4);
        MapSet(x, y, TILE_ITEM);
        itms[placed] = {x, y, true, kind};
        placed++;
    }

    for (Enemy& e : enes) e.alive = false;
    SpawnBoss();
}

// Resets and places the boss of the current round, its cannons and balls.
void SpawnBoss() {
    StatsBossStarted();
    int a = roundn / 10 - 1;
    if (a < 0) a = 0;
    if (a > BOSS_TIER_COUNT - 1) a = BOSS_TIER_COUNT - 1;
    memset(&boss, 0, sizeof boss);
    boss.x = mw / 2 - 1;
    boss.y = 2;
    boss.hp = boss.maxHp = BOSS_HP[a];
    boss.state = BOSS_STALK;
    boss.active = true;
    tier = &TIERS[a];
    bossTierIdx = a;
    boss.chargeT = tier->chargeMin + (float)PlayRand(0, 4);
    boss.doubleDashUsed = 0;
    trapQHead = trapQCount = 0;
    PlaySfx(SFX_BOSS_SPAWN);

    ncans = 0;
    for (int y = 1; y <= mh - 2; y++)
        for (int x = 1; x <= mw - 2; x++)
            if (MapAt(x, y) == TILE_CANNON && ncans < MAX_CANS) cans[ncans++] = {x, y, CANNON_FIRST_RELOAD};
    for (CannonBall& b : balls) b.active = false;
}

// ---- Names, colours and the guide ------------------------------------------------

// Display name of the current boss ("CHAOS WARDEN" for an unknown tier).
const char* BossDisplayName() {
    if (bossTierIdx < 0 || bossTierIdx >= BOSS_TIER_COUNT) return BOSS_TIER_NAME[0];
    return BOSS_TIER_NAME[bossTierIdx];
}

// Accent colour of the current boss (the palette's boss colour for an unknown tier).
Color BossAccent() {
    if (bossTierIdx < 0 || bossTierIdx >= BOSS_TIER_COUNT) return pal_boss;
    return BOSS_TIER_ACCENT[bossTierIdx];
}

// The roster facts of one boss for the tutorial, tier clamped to the roster.
BossGuide BossGuideForTier(int tierIndex) {
    int a = tierIndex < 0 ? 0 : (tierIndex > BOSS_TIER_COUNT - 1 ? BOSS_TIER_COUNT - 1 : tierIndex);
    const BossTier& tt = TIERS[a];
    int cap = 2 * BOSS_HP[a];
    if (cap > 20) cap = 20;
    return BossGuide{BOSS_TIER_NAME[a], 10 * (a + 1), BOSS_HP[a], tt.addsMax, cap, tt.fireRange,
                     tt.moveStep,       tt.dashStep,  tt.chargeMin, tt.addsEvery, tt.breathesFire,
                     tt.doubleDash};
}

// ---- Drawing helpers ---------------------------------------------------------------

// Art pose of the current state: 0 idle, 1 wind-up, 2 dash, 3 fire, 4 recover.
int BossArtSt() {
    switch (boss.state) {
        case BOSS_WINDUP: return 1;
        case BOSS_DASH: return 2;
        case BOSS_FIRE_WINDUP:
        case BOSS_FIRE: return 3;
        case BOSS_RECOVER: return 4;
        default: return 0;
    }
}

// A fixed pseudo-random value in 0..1 for each integer.
float Brnd(int i) {
    double v = sin(127.1 * i + 311.7) * 43758.547;
    return (float)(v - floor(v));
}

// c, or the immunity white with c's alpha when flash is set.
Color FlashCol(Color c, bool flash) {
    if (!flash) return c;
    return Color{245, 235, 255, c.a};
}

// World-pixel x of the boss centre.
float BossCX() { return 32.0f * (float)(boss.x + 1); }

// World-pixel y of the boss centre.
float BossCY() { return 32.0f * (float)(boss.y + 1); }
