// World state storage and the few helpers that read it.
#include "core/world.h"

#include <cstring>

#include "core/palette.h"
#include "core/tiles.h"

char map[MAP_H * MAP_W];
int mw = 0, mh = 0;

int gs = GS_MENU;
int roomKind = ROOM_NORMAL;
int forceRoom = -1;
int debugMapScenario = -1;

Enemy enes[MAX_ENES];
bool eneon = true;
CoinSlot coins[MAX_COINS];
ItemPickup itms[MAX_ITMS];
PortalSlot prts[MAX_PRTS];
Particle pars[MAX_PARS];
BossRecord boss;

const char* const IK_NAME[ITEM_KIND_COUNT] = {"SPD", "SHD", "BMB", "WLK", "SWD", "GLD"};
Color IK_COL[ITEM_KIND_COUNT];
int pinv[MAX_INV];
int pinvn = 0;
int inv_sel = -1;

int px = 0, py = 0;
float pmt = 0.0f;
float pmd = 0.13f;
bool pdead = false;
bool pshield = false;
bool pshield_perk = false;
float pshield_dur = 0.0f;
float pspd = 0.0f, pwlk = 0.0f, pgold = 0.0f;
float pfall = 0.0f;
bool playerFacingLeft = false;

int roundn = 1;
int normn = 0;
int totcoi = 0;
int tottrs = 0;
int kills_game = 0;
int coins_round = 0;
int coin_balance = 0;
bool wasportal = false;
bool coinRush = false;
float sttime = 0.0f;
float bannerT = 0.0f;
float trapPhase = 0.0f;
float lavaTimer = 0.0f, lavaElapsed = 0.0f;
unsigned run_seed = 0;
bool runDevMarked = false;
Camera2D cam = {{0.0f, 0.0f}, {0.0f, 0.0f}, 0.0f, 1.0f};
bool overlayConfirmQueued = false;

Color pal_b, pal_f, pal_w, pal_wh, pal_wd, pal_trap, pal_tres, pal_pl, pal_pd, pal_coin,
    pal_port, pal_ene, pal_shd, pal_wlk, pal_swd, pal_boss, pal_plate, pal_cann, pal_fire;

// True when (x, y) lies on the current mw x mh floor.
bool InFloor(int x, int y) { return x >= 0 && y >= 0 && x < mw && y < mh; }

// Cell (x, y) of the current floor; out-of-floor cells read as wall.
char MapAt(int x, int y) { return InFloor(x, y) ? map[y * MAP_W + x] : TILE_WALL; }

// Sets cell (x, y) when it lies on the current floor.
void MapSet(int x, int y, char c) {
    if (InFloor(x, y)) map[y * MAP_W + x] = c;
}

// Resets the per-run counters before the first floor of a run.
void ResetRunCounters() {
    roundn = 1;
    normn = 0;
    totcoi = 0;
    tottrs = 0;
    kills_game = 0;
    pinvn = 0;
    coins_round = 0;
    inv_sel = -1;
    coinRush = false;
    runDevMarked = false;
}

// Puts the world back to its process start values (menu, round 1, empty tables).
void ResetWorld() {
    memset(map, TILE_VOID, sizeof map);
    mw = mh = 0;
    gs = GS_MENU;
    roomKind = ROOM_NORMAL;
    forceRoom = -1;
    debugMapScenario = -1;
    memset(enes, 0, sizeof enes);
    memset(coins, 0, sizeof coins);
    memset(itms, 0, sizeof itms);
    memset(prts, 0, sizeof prts);
    memset(pars, 0, sizeof pars);
    memset(&boss, 0, sizeof boss);
    eneon = true;
    memset(pinv, 0, sizeof pinv);
    px = py = 0;
    pmt = 0.0f;
    pmd = 0.13f;
    pdead = pshield = pshield_perk = false;
    pshield_dur = pspd = pwlk = pgold = pfall = 0.0f;
    playerFacingLeft = false;
    ResetRunCounters();
    coin_balance = 0;
    wasportal = false;
    sttime = bannerT = trapPhase = lavaTimer = lavaElapsed = 0.0f;
    run_seed = 0;
    cam = {{0.0f, 0.0f}, {0.0f, 0.0f}, 0.0f, 1.0f};
    overlayConfirmQueued = false;
    ApplyPaletteMode(0);
}
