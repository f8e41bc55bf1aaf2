// Statistics: lifetime counters, bests, per-mode breakdowns, run and round
// clocks, the death histogram, and the statistics file (which also carries the
// coin balance, the artifact collection and the discovered locks).
#pragma once

#include <stdio.h>

#include <stddef.h>

// Totals of one run kind, in file order.
struct ModeTotals {
    int games, rounds, coins, kills, treasures;
};

// Everything the statistics page shows beyond the lifetime counters, in file order.
struct StatsBreakdown {
    ModeTotals unclassified;  // not assignable to a mode; achievement coins
    ModeTotals byMode[3];     // 0 main game, 1 challenge run, 2 seeded run
    int sideRoomsAppeared, sideRoomsEntered, sideRoomsSkipped, sideGatesOpened;
    int artifactPortalsEntered, firstArenasSurvived, artifactLaddersUsed, artifactVaultsReached,
        artifactTreasuresCollected;
    int fastestArtifactRecoveryMs;  // 0 = none yet
    int keysCollected, keysSpent;
    double activePlaySeconds;
    double longestRunSeconds;
    double fastestRound10Seconds;  // 0 = none
    double fastestBossSeconds;     // 0 = none
    int runsReachingRound5, runsReachingRound10, runsReachingRound20, tilesWalked;
    int roomsStartedByKind[4];   // 0 trap, 1 dark, 2 lava, 3 coin rush
    int roomsClearedByKind[4];
    int shopSpentByCategory[4];  // 0 skins, 1 upgrades, 2 perks, 3 music
    int coinsBySource[5];        // 0 ground, 1 Gold Touch kills, 2 boss, 3 piles, 4 Gold Touch traps
    int coinsLeftOnDeath, goldTouchKills, bossFightsStarted, bossFightsWon, keysDiscarded;
    int locksOpenedByKind[15];   // key/lock kind 0..14
    int firstTryChallengeClears, challengeClearsTimed;
    long long challengeClearMsTotal;
    int dailyStreak, bestDailyStreak;
    int lastDailyDate;  // yyyymmdd of the last daily-seed start, 0 = never
};

// One bar of the death histogram.
struct DeathRoundEntry {
    int round, deaths;
};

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

// ---- Breakdown and death histogram ----------------------------------------------
extern StatsBreakdown statsBreakdown;
extern DeathRoundEntry* deathRounds;  // in the order each round first appeared
extern int deathRoundCount, deathRoundCapacity;

// ---- Gates -----------------------------------------------------------------------
// Enemies on and a main-game run: the lifetime counters and bests count.
bool StatsEnabled();
// Enemies on and not a challenge run: side-room and artifact-room counts count.
bool RoomStatsEnabled();
// The run kind clamped to 0..2 (anything else counts as 0).
int CurrentStatsMode();

// ---- Counters ----------------------------------------------------------------------
void StatsInc(int* counter);
void StatsAdd(int* counter, int n);
void AddEnemyKill();
void StatsCoinEarned(int source, int n);
void StatsRecordUnclassifiedCoins(int n);
void StatsShopSpent(int category, int n);
void StatsGoldTouchKill();
void StatsKeyCollected();
void StatsKeySpent();
void StatsKeysDiscarded(int n);
void StatsLockOpened(int kind);
void StatsTileWalked();

// ---- Side and artifact rooms -------------------------------------------------------
void StatsSideRoomAppeared();
void StatsSideRoomEntered();
void StatsSideRoomGateOpened();
void StatsArtifactPortalEntered();
void StatsArtifactLadderUsed();
void StatsArtifactVaultReached();
void StatsArtifactTreasureCollected();
void StatsArtifactRecoveryTimed();
void StatsFinishCurrentRoom();

// ---- Runs, rounds and bosses ---------------------------------------------------------
void StatsRunStarted();
void StatsRoundStarted(int kind, int round);
void StatsRoundCompleted(int kind, int round);
void StatsTickRoom(float dt);
double StatsCurrentRunSeconds();
double StatsCurrentRoundSeconds();
void StatsBossStarted();
void StatsBossDefeated();
void RecordMainGameDeath();
// Round with the most deaths (the earlier entry on a tie), 0 when none; the
// count goes to *deaths when given.
int StatsMostLethalRound(int* deaths);
const StatsBreakdown* GetStatsBreakdown();

// ---- Challenges and daily seeds ------------------------------------------------------
void StatsChallengeCompleted(bool firstTry, int clearMs);
void StatsDailyStarted();

// ---- The stats file ----------------------------------------------------------------------
extern const char* const STATS_PATH;  // "Debug/saves/umbrafell_stats.txt"
// Reads the stats file; false (and nothing changed) when it is missing.
bool LoadStats();
// Reads a stats file's text from memory (same rules as LoadStats).
void LoadStatsFromBuffer(const char* data, size_t len);
// Writes the stats file; false (silently) when it could not be written.
bool SaveStats();
// Writes the stats file to another path (tools and benchmarks).
bool SaveStatsTo(const char* path);
// Writes the whole stats file's text into f (the purchase journal carries it too).
bool WriteStatsText(FILE* f, void* user);
// Records a death once per run, closes the round, raises the bests, saves.
void UpdateAndSaveStats();

// ---- Reset and seams -------------------------------------------------------------------
// Puts every statistic, the histogram, the run bookkeeping, the artifact
// collection and the discovered-lock mask back to start-up values.
void ResetStats();
// Tests: where the run kind comes from; null goes back to ChallengeRunMode.
void StatsSetRunModeSource(int (*source)());
