// World state: the tile map, the game state, the actor tables, the player, the
// run and floor counters and the colour palette, shared by every gameplay module.
#pragma once

#include "core/world_types.h"

// ---- Tile grid --------------------------------------------------------------
extern char map[MAP_H * MAP_W];  // row-major: cell (x, y) is map[y * MAP_W + x]
extern int mw, mh;               // current floor size in tiles

// ---- Game and floor state ---------------------------------------------------
extern int gs;          // GameState
extern int roomKind;    // RoomKind of the current floor
extern int forceRoom;   // debug: kind of the next generated floor, -1 none
extern int debugMapScenario;  // debug: last forced kind, -1 none

// ---- Actor tables -----------------------------------------------------------
extern Enemy enes[MAX_ENES];
extern bool eneon;  // ENEMIES setting; true at every start
extern CoinSlot coins[MAX_COINS];
extern ItemPickup itms[MAX_ITMS];
extern PortalSlot prts[MAX_PRTS];
extern Particle pars[MAX_PARS];
extern BossRecord boss;

// ---- Items and inventory ----------------------------------------------------
extern const char* const IK_NAME[ITEM_KIND_COUNT];
extern Color IK_COL[ITEM_KIND_COUNT];
extern int pinv[MAX_INV];
extern int pinvn;
extern int inv_sel;

// ---- Player -----------------------------------------------------------------
extern int px, py;
extern float pmt;
extern float pmd;
extern bool pdead;
extern bool pshield;
extern bool pshield_perk;
extern float pshield_dur;
extern float pspd, pwlk, pgold;
extern float pfall;
extern bool playerFacingLeft;

// ---- Run and floor counters -------------------------------------------------
extern int roundn;
extern int normn;
extern int totcoi;
extern int tottrs;
extern int kills_game;
extern int coins_round;
extern int coin_balance;
extern bool wasportal;
extern bool coinRush;
extern float sttime;
extern float bannerT;
extern float trapPhase;
extern float lavaTimer, lavaElapsed;
extern unsigned run_seed;
extern bool runDevMarked;  // a developer key changed this run's round or floor kind: it keeps no records
extern Camera2D cam;
extern bool overlayConfirmQueued;

// ---- Palette ----------------------------------------------------------------
extern Color pal_b, pal_f, pal_w, pal_wh, pal_wd, pal_trap, pal_tres, pal_pl, pal_pd,
    pal_coin, pal_port, pal_ene, pal_shd, pal_wlk, pal_swd, pal_boss, pal_plate,
    pal_cann, pal_fire;

// ---- Functions --------------------------------------------------------------
// World-pixel centre of tile column t.
inline float WX(int t) { return (float)(t * TILE + TILE / 2); }
// World-pixel centre of tile row t.
inline float WY(int t) { return (float)(t * TILE + TILE / 2); }

// Cell (x, y) of the current floor; out-of-floor cells read as wall.
char MapAt(int x, int y);
// True when (x, y) lies on the current mw x mh floor.
bool InFloor(int x, int y);
// Sets cell (x, y) when it lies on the current floor.
void MapSet(int x, int y, char c);

// Puts the world back to its process start values (menu, round 1, empty tables).
void ResetWorld();
// Resets the per-run counters before the first floor of a run.
void ResetRunCounters();
