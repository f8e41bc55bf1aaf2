// Statistics: lifetime counters, bests and the statistics file.
#pragma once

// ---- Lifetime counters and bests ------------------------------------------------
extern int hs_round, hs_trs, hs_coi, hs_kills, hs_coi_round;
extern int global_totcoi;
extern int global_totkills;
extern int global_tottrs;
extern int global_rounds;
extern int global_games_played;
extern int global_deaths_enemy;
extern int global_deaths_trap;
extern int global_kills_sword;
extern int global_kills_shield;
extern int global_portals;
extern int global_ghostwalk_walls;
extern int global_inv_full;
extern int global_use_spd, global_use_shd, global_use_bmb, global_use_wlk, global_use_swd,
    global_use_gld;
extern int global_bosses_killed;
extern int global_boss_dmg;
extern int global_deaths_lava;
extern int global_deaths_boss;
extern int global_deaths_trapdoor;
extern int global_rooms_trap, global_rooms_dark, global_rooms_lava, global_rooms_coinrush;
extern int global_cannon_hits;
extern int hs_unbeaten;

// ---- File and run bookkeeping -----------------------------------------------------
void LoadStats();
void StatsRunStarted();
void StatsTickRoom(float dt);
void StatsRoundStarted(int kind, int round);
void StatsRoundCompleted(int kind, int round);
void StatsFinishCurrentRoom();
void UpdateAndSaveStats();
// Seconds of active play on the current floor and in the current run.
double StatsCurrentRoundSeconds();
double StatsCurrentRunSeconds();

// ---- Counters -------------------------------------------------------------------------
void StatsTileWalked();
void StatsInc(int* counter);
void StatsAdd(int* counter, int n);
void StatsCoinEarned(int source, int n);
void AddEnemyKill();
void StatsGoldTouchKill();
void StatsSideRoomEntered();
void StatsArtifactTreasureCollected();
void StatsBossStarted();
