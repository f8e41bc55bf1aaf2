// Statistics storage.
#include "progress/stats.h"

int hs_round = 0, hs_trs = 0, hs_coi = 0, hs_kills = 0, hs_coi_round = 0;
int global_totcoi = 0;
int global_totkills = 0;
int global_tottrs = 0;
int global_rounds = 0;
int global_games_played = 0;
int global_deaths_enemy = 0;
int global_deaths_trap = 0;
int global_kills_sword = 0;
int global_kills_shield = 0;
int global_portals = 0;
int global_ghostwalk_walls = 0;
int global_inv_full = 0;
int global_use_spd = 0, global_use_shd = 0, global_use_bmb = 0, global_use_wlk = 0,
    global_use_swd = 0, global_use_gld = 0;
int global_bosses_killed = 0;
int global_boss_dmg = 0;
int global_deaths_lava = 0;
int global_deaths_boss = 0;
int global_deaths_trapdoor = 0;
int global_rooms_trap = 0, global_rooms_dark = 0, global_rooms_lava = 0, global_rooms_coinrush = 0;
int global_cannon_hits = 0;
int hs_unbeaten = 0;
