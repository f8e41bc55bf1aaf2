// Statistics: counters and their gates, run and round clocks, the death
// histogram, and the stats file with all its older layouts.
#include "progress/stats.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/calendar.h"
#include "core/collection.h"
#include "core/run_state.h"
#include "core/save_file.h"
#include "core/save_guard.h"
#include "core/tiles.h"
#include "core/world.h"
#include "progress/purchase_journal.h"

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

StatsBreakdown statsBreakdown{};
DeathRoundEntry* deathRounds = nullptr;
int deathRoundCount = 0, deathRoundCapacity = 0;

const char* const STATS_PATH = "Debug/saves/umbrafell_stats.txt";

// Run bookkeeping (not saved).
static bool mainRunActive = false;
static bool bossTiming = false;
static bool deathRecorded = false;
static bool artifactRoomActive = false;
static bool sideRoomPending = false;
static bool sideRoomEntered = false;
static int reachedMilestones = 0;  // bit 0 round 5, bit 1 round 10, bit 2 round 20
static double runElapsed = 0.0, roundElapsed = 0.0, bossElapsed = 0.0;
static float artifactRoomElapsed = 0.0f;
static int (*runModeSource)() = nullptr;  // null: ChallengeRunMode

constexpr int DEATH_ROUNDS_FIRST_CAPACITY = 16;
constexpr int DEATH_ROUNDS_MAX_IN_FILE = 100000;
constexpr int ARTIFACT_FLAGS = 18;
static_assert(sizeof artifactOwned / sizeof artifactOwned[0] == ARTIFACT_FLAGS, "18 artifacts");
constexpr int HS_UNBEATEN_MAX = 6;
constexpr double DAY_SECONDS_MIN = 43200.0;   // more than 12 hours apart ...
constexpr double DAY_SECONDS_MAX = 129600.0;  // ... and less than 36: the next day

// The lifetime lines 1-4 of the stats file, in file order.
static int* const STATS_LINE1[] = {&hs_round,      &hs_trs,          &hs_coi,        &global_totcoi,
                                   &hs_kills,      &global_totkills, &global_tottrs, &global_rounds,
                                   &coin_balance,  &global_games_played};
static int* const STATS_LINE2[] = {&hs_coi_round,   &global_deaths_enemy,    &global_deaths_trap,
                                   &global_kills_sword, &global_kills_shield, &global_portals,
                                   &global_ghostwalk_walls, &global_inv_full, &global_use_spd,
                                   &global_use_shd, &global_use_bmb,         &global_use_wlk,
                                   &global_use_swd};
static int* const STATS_LINE3[] = {&global_bosses_killed, &global_boss_dmg, &global_deaths_lava};
static int* const STATS_LINE4[] = {&global_use_gld,    &global_rooms_trap,  &global_rooms_dark,
                                   &global_rooms_lava, &global_rooms_coinrush, &global_cannon_hits,
                                   &hs_unbeaten,       &global_deaths_boss, &global_deaths_trapdoor};
static_assert(sizeof STATS_LINE1 / sizeof STATS_LINE1[0] == 10, "line 1 holds 10 values");
static_assert(sizeof STATS_LINE2 / sizeof STATS_LINE2[0] == 13, "line 2 holds 13 values");
static_assert(sizeof STATS_LINE3 / sizeof STATS_LINE3[0] == 3, "line 3 holds 3 values");
static_assert(sizeof STATS_LINE4 / sizeof STATS_LINE4[0] == 9, "line 4 holds 9 values");

struct StatsLine {
    int* const* fields;
    int count;
};
static const StatsLine STATS_LINES[] = {
    {STATS_LINE1, 10}, {STATS_LINE2, 13}, {STATS_LINE3, 3}, {STATS_LINE4, 9}};
static_assert(sizeof STATS_LINES / sizeof STATS_LINES[0] == 4, "four lifetime lines");

// ---- Helpers --------------------------------------------------------------------------

// Adds n to *v, stopping at the ends of the int range instead of overflowing.
static void AddSat(int* v, long long n) {
    long long r = (long long)*v + n;
    *v = r > INT_MAX ? INT_MAX : r < INT_MIN ? INT_MIN : (int)r;
}

// Raises *best to v when v is larger.
static void RaiseTo(int* best, int v) {
    if (v > *best) *best = v;
}

// The run kind as the challenge module (or a test) reports it.
static int RunKind() { return runModeSource ? runModeSource() : ChallengeRunMode(); }

// ---- Gates ------------------------------------------------------------------------------

// Enemies on and no developer key has changed the run: anything counts at all.
static bool RunCounts() { return eneon && !runDevMarked; }

// Enemies on and a main-game run.
bool StatsEnabled() { return RunCounts() && RunKind() == 0; }

// Enemies on and not a challenge run.
bool RoomStatsEnabled() { return RunCounts() && RunKind() != 1; }

// The run kind clamped to 0..2.
int CurrentStatsMode() {
    int k = RunKind();
    return (k >= 0 && k <= 2) ? k : 0;
}

// ---- Counters ------------------------------------------------------------------------------

// Field of the current mode's totals that mirrors a lifetime counter, or null.
static int* ModeFieldFor(const int* counter) {
    ModeTotals* m = &statsBreakdown.byMode[CurrentStatsMode()];
    if (counter == &global_games_played) return &m->games;
    if (counter == &global_rounds) return &m->rounds;
    if (counter == &global_totcoi) return &m->coins;
    if (counter == &global_totkills) return &m->kills;
    if (counter == &global_tottrs) return &m->treasures;
    return nullptr;
}

// Counts one event: the mode totals in every run kind, the counter in the main game.
void StatsInc(int* counter) {
    if (!counter || !RunCounts()) return;
    if (int* m = ModeFieldFor(counter)) AddSat(m, 1);
    if (StatsEnabled()) AddSat(counter, 1);
}

// Adds n to a counter; coins also go to the current mode's totals.
void StatsAdd(int* counter, int n) {
    if (!counter || !RunCounts()) return;
    if (counter == &global_totcoi) AddSat(&statsBreakdown.byMode[CurrentStatsMode()].coins, n);
    if (StatsEnabled()) AddSat(counter, n);
}

// Counts an enemy killed by sword, shield or Gold Touch.
void AddEnemyKill() {
    AddSat(&kills_game, 1);
    StatsInc(&global_totkills);
    if (StatsEnabled()) RaiseTo(&hs_kills, kills_game);
}

// Counts coins earned by source (0 ground, 1 Gold Touch kill, 2 boss, 3 pile, 4 Gold Touch trap).
void StatsCoinEarned(int source, int n) {
    if (StatsEnabled() && source >= 0 && source < 5 && n > 0) AddSat(&statsBreakdown.coinsBySource[source], n);
}

// Counts coins that belong to no run kind (achievement rewards).
void StatsRecordUnclassifiedCoins(int n) {
    if (n > 0) AddSat(&statsBreakdown.unclassified.coins, n);
}

// Counts coins spent in the shop (0 skins, 1 upgrades, 2 perks, 3 music).
void StatsShopSpent(int category, int n) {
    if (category >= 0 && category < 4 && n > 0) AddSat(&statsBreakdown.shopSpentByCategory[category], n);
}

// Counts an enemy turned to gold.
void StatsGoldTouchKill() {
    if (StatsEnabled()) AddSat(&statsBreakdown.goldTouchKills, 1);
}

// Counts a universal key picked up.
void StatsKeyCollected() {
    if (!runDevMarked) AddSat(&statsBreakdown.keysCollected, 1);
}

// Counts a universal key used on a lock.
void StatsKeySpent() {
    if (!runDevMarked) AddSat(&statsBreakdown.keysSpent, 1);
}

// Counts keys still held when the key set was reset.
void StatsKeysDiscarded(int n) {
    if (n > 0) AddSat(&statsBreakdown.keysDiscarded, n);
}

// Counts a lock of kind 0..14 opened.
void StatsLockOpened(int kind) {
    if (kind >= 0 && kind < 15 && !runDevMarked) AddSat(&statsBreakdown.locksOpenedByKind[kind], 1);
}

// Counts one tile walked in a counting run.
void StatsTileWalked() {
    if (mainRunActive && !runDevMarked) AddSat(&statsBreakdown.tilesWalked, 1);
}

// ---- Side and artifact rooms ----------------------------------------------------------------

// A hidden side room was added to this floor.
void StatsSideRoomAppeared() {
    if (!RoomStatsEnabled()) return;
    AddSat(&statsBreakdown.sideRoomsAppeared, 1);
    sideRoomPending = true;
    sideRoomEntered = false;
}

// The player stepped into the pending side room (counted once per room).
void StatsSideRoomEntered() {
    if (!sideRoomPending || sideRoomEntered) return;
    sideRoomEntered = true;
    AddSat(&statsBreakdown.sideRoomsEntered, 1);
}

// A side-room gate was opened.
void StatsSideRoomGateOpened() {
    if (RoomStatsEnabled()) AddSat(&statsBreakdown.sideGatesOpened, 1);
}

// The player entered an artifact portal: the recovery clock starts.
void StatsArtifactPortalEntered() {
    if (!RoomStatsEnabled()) return;
    AddSat(&statsBreakdown.artifactPortalsEntered, 1);
    artifactRoomActive = true;
    artifactRoomElapsed = 0.0f;
}

// The player survived the first arena and took its ladder.
void StatsArtifactLadderUsed() {
    if (!artifactRoomActive) return;
    AddSat(&statsBreakdown.firstArenasSurvived, 1);
    AddSat(&statsBreakdown.artifactLaddersUsed, 1);
}

// The player reached the vault.
void StatsArtifactVaultReached() {
    if (artifactRoomActive) AddSat(&statsBreakdown.artifactVaultsReached, 1);
}

// The Treasure of an artifact room was taken.
void StatsArtifactTreasureCollected() {
    if (artifactRoomActive) AddSat(&statsBreakdown.artifactTreasuresCollected, 1);
}

// The artifact was collected: keeps the fastest recovery in whole milliseconds (at least 1).
void StatsArtifactRecoveryTimed() {
    if (!artifactRoomActive) return;
    double ms = std::floor((double)artifactRoomElapsed * 1000.0 + 0.5);
    int t = !(ms >= 1.0) ? 1 : ms >= (double)INT_MAX ? INT_MAX : (int)ms;
    int* best = &statsBreakdown.fastestArtifactRecoveryMs;
    if (*best == 0 || t < *best) *best = t;
}

// Closes the current floor's room bookkeeping (a pending side room not entered was skipped).
void StatsFinishCurrentRoom() {
    if (sideRoomPending && !sideRoomEntered) AddSat(&statsBreakdown.sideRoomsSkipped, 1);
    sideRoomPending = false;
    sideRoomEntered = false;
    artifactRoomActive = false;
    artifactRoomElapsed = 0.0f;
    bossTiming = false;
}

// ---- Runs, rounds and bosses ------------------------------------------------------------------

// A run starts or restarts: clocks to zero, counting decided by the gate.
void StatsRunStarted() {
    mainRunActive = StatsEnabled();
    runElapsed = 0.0;
    roundElapsed = 0.0;
    bossElapsed = 0.0;
    deathRecorded = false;
    bossTiming = false;
    reachedMilestones = 0;
}

// A floor was built: the round clock restarts; room kinds and milestones count.
void StatsRoundStarted(int kind, int round) {
    roundElapsed = 0.0;
    if (!mainRunActive || runDevMarked) return;
    StatsBreakdown& b = statsBreakdown;
    if (kind >= ROOM_TRAP && kind <= ROOM_COIN_RUSH) AddSat(&b.roomsStartedByKind[kind - ROOM_TRAP], 1);
    deathRecorded = false;
    struct Milestone {
        int round, bit;
        int* counter;
    };
    const Milestone milestones[] = {
        {5, 1, &b.runsReachingRound5}, {10, 2, &b.runsReachingRound10}, {20, 4, &b.runsReachingRound20}};
    for (const Milestone& m : milestones) {
        if (round >= m.round && !(reachedMilestones & m.bit)) {
            reachedMilestones |= m.bit;
            AddSat(m.counter, 1);
        }
    }
}

// A floor was cleared: room kinds count; round 10 keeps the fastest run time.
void StatsRoundCompleted(int kind, int round) {
    if (!mainRunActive || runDevMarked) return;
    StatsBreakdown& b = statsBreakdown;
    if (kind >= ROOM_TRAP && kind <= ROOM_COIN_RUSH) AddSat(&b.roomsClearedByKind[kind - ROOM_TRAP], 1);
    if (round == 10 && (b.fastestRound10Seconds <= 0.0 || b.fastestRound10Seconds > runElapsed))
        b.fastestRound10Seconds = runElapsed;
}

// Advances the run, round, boss and artifact-room clocks by one playing frame.
void StatsTickRoom(float dt) {
    if (!(dt > 0.0f)) return;
    if (artifactRoomActive) artifactRoomElapsed += dt;
    runElapsed += dt;
    roundElapsed += dt;
    if (!mainRunActive || runDevMarked) return;
    StatsBreakdown& b = statsBreakdown;
    b.activePlaySeconds += dt;
    if (runElapsed > b.longestRunSeconds) b.longestRunSeconds = runElapsed;
    if (bossTiming) bossElapsed += dt;
}

// Seconds of the current run (HUD clock).
double StatsCurrentRunSeconds() { return runElapsed; }

// Seconds of the current round (HUD clock).
double StatsCurrentRoundSeconds() { return roundElapsed; }

// A boss appeared: the fight clock starts in a counting run.
void StatsBossStarted() {
    if (!mainRunActive || runDevMarked) return;
    AddSat(&statsBreakdown.bossFightsStarted, 1);
    bossTiming = true;
    bossElapsed = 0.0;
}

// The boss was beaten: counts the win and keeps the fastest fight.
void StatsBossDefeated() {
    if (!bossTiming || runDevMarked) return;
    StatsBreakdown& b = statsBreakdown;
    AddSat(&b.bossFightsWon, 1);
    if (bossElapsed > 0.0 && (b.fastestBossSeconds <= 0.0 || bossElapsed < b.fastestBossSeconds))
        b.fastestBossSeconds = bossElapsed;
    bossTiming = false;
}

// Grows the death histogram: 16 slots at first, then twice as many.
static bool GrowDeathRounds() {
    int cap = deathRoundCapacity;
    if (cap > INT_MAX / 2) return false;
    int next = cap < 1 ? DEATH_ROUNDS_FIRST_CAPACITY : cap * 2;
    if ((size_t)next > (size_t)-1 / sizeof(DeathRoundEntry)) return false;
    void* grown = realloc(deathRounds, (size_t)next * sizeof(DeathRoundEntry));
    if (!grown) return false;  // the death goes uncounted in the histogram
    deathRounds = (DeathRoundEntry*)grown;
    deathRoundCapacity = next;
    return true;
}

// Index of the histogram entry of a round, -1 when it has none yet.
static int FindDeathRound(int round) {
    for (int i = 0; i < deathRoundCount; i++) {
        if (deathRounds[i].round == round) return i;
    }
    return -1;
}

// Records the death of a counting run once: histogram and the coins left behind.
void RecordMainGameDeath() {
    if (!StatsEnabled() || deathRecorded) return;
    deathRecorded = true;
    mainRunActive = false;
    bossTiming = false;

    if (roundn > 0) {
        int i = FindDeathRound(roundn);
        if (i < 0 && (deathRoundCount < deathRoundCapacity || GrowDeathRounds())) {
            i = deathRoundCount++;
            deathRounds[i] = {roundn, 0};
        }
        if (i >= 0) AddSat(&deathRounds[i].deaths, 1);
    }

    long long left = 0;
    for (const CoinSlot& c : coins) {
        if (c.alive) left += coinRush ? 2 : 1;
    }
    int w = mw < MAP_W ? mw : MAP_W, h = mh < MAP_H ? mh : MAP_H;
    for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++) {
            if (MapAt(x, y) == TILE_COIN_PILE) left += 100;
        }
    }
    AddSat(&statsBreakdown.coinsLeftOnDeath, left);
}

// Round with the most deaths, the earlier entry on a tie; 0 when the histogram is empty.
int StatsMostLethalRound(int* deaths) {
    int bestRound = 0, bestDeaths = 0;
    for (int i = 0; i < deathRoundCount; i++) {
        if (i == 0 || deathRounds[i].deaths > bestDeaths) {
            bestRound = deathRounds[i].round;
            bestDeaths = deathRounds[i].deaths;
        }
    }
    if (deaths) *deaths = bestDeaths;
    return bestRound;
}

// The breakdown record, for reading.
const StatsBreakdown* GetStatsBreakdown() { return &statsBreakdown; }

// ---- Challenges and daily seeds -------------------------------------------------------------------

// A challenge was completed: first-try and timed clears count; saves.
void StatsChallengeCompleted(bool firstTry, int clearMs) {
    StatsBreakdown& b = statsBreakdown;
    if (firstTry) AddSat(&b.firstTryChallengeClears, 1);
    if (clearMs > 0) {
        AddSat(&b.challengeClearsTimed, 1);
        b.challengeClearMsTotal =
            b.challengeClearMsTotal > LLONG_MAX - clearMs ? LLONG_MAX : b.challengeClearMsTotal + clearMs;
    }
    SaveStats();
}

// A daily-seed run began: the streak grows on the next calendar day, else restarts at 1.
void StatsDailyStarted() {
    StatsBreakdown& b = statsBreakdown;
    int today = CalendarToday();
    if (today <= 0 || b.lastDailyDate == today) return;
    bool consecutive = false;
    double apart = 0.0;
    if (b.lastDailyDate > 0 && CalendarNoonSecondsBetween(b.lastDailyDate, today, &apart))
        consecutive = apart > DAY_SECONDS_MIN && apart < DAY_SECONDS_MAX;
    if (consecutive) AddSat(&b.dailyStreak, 1);
    else b.dailyStreak = 1;
    RaiseTo(&b.bestDailyStreak, b.dailyStreak);
    b.lastDailyDate = today;
    SaveStats();
}

// ---- The stats file --------------------------------------------------------------------------------

// Writes one line of ints separated by single spaces.
static void WriteInts(FILE* f, const int* v, int n) {
    for (int i = 0; i < n; i++) fprintf(f, "%d%c", v[i], i + 1 < n ? ' ' : '\n');
}

// Writes one ModeTotals line.
static void WriteTotals(FILE* f, const ModeTotals& m) {
    fprintf(f, "%d %d %d %d %d\n", m.games, m.rounds, m.coins, m.kills, m.treasures);
}

// Writes the whole stats file (lines 1..24, then the purchase trailer) into f.
bool WriteStatsText(FILE* f, void*) {
    for (const StatsLine& line : STATS_LINES) {
        for (int i = 0; i < line.count; i++) fprintf(f, "%d%c", *line.fields[i], i + 1 < line.count ? ' ' : '\n');
    }
    for (int i = 0; i < ARTIFACT_FLAGS; i++)
        fprintf(f, "%d%c", artifactOwned[i] ? 1 : 0, i + 1 < ARTIFACT_FLAGS ? ' ' : '\n');
    fprintf(f, "%u\n", lockedObjectDiscoveredMask);
    fprintf(f, "RUNSTATS 4\n");

    const StatsBreakdown& b = statsBreakdown;
    WriteTotals(f, b.unclassified);
    for (const ModeTotals& m : b.byMode) WriteTotals(f, m);
    fprintf(f, "%d %d %d %d\n", b.sideRoomsAppeared, b.sideRoomsEntered, b.sideRoomsSkipped, b.sideGatesOpened);
    fprintf(f, "%d %d %d %d %d %d\n", b.artifactPortalsEntered, b.firstArenasSurvived, b.artifactLaddersUsed,
            b.artifactVaultsReached, b.artifactTreasuresCollected, b.fastestArtifactRecoveryMs);
    fprintf(f, "%d %d\n", b.keysCollected, b.keysSpent);
    fprintf(f, "%.6f %.6f %.6f %.6f\n", b.activePlaySeconds, b.longestRunSeconds, b.fastestRound10Seconds,
            b.fastestBossSeconds);
    fprintf(f, "%d %d %d %d\n", b.runsReachingRound5, b.runsReachingRound10, b.runsReachingRound20,
            b.tilesWalked);
    int rooms[8], shop[9], locks[16];
    memcpy(rooms, b.roomsStartedByKind, sizeof b.roomsStartedByKind);
    memcpy(rooms + 4, b.roomsClearedByKind, sizeof b.roomsClearedByKind);
    WriteInts(f, rooms, 8);
    memcpy(shop, b.shopSpentByCategory, sizeof b.shopSpentByCategory);
    memcpy(shop + 4, b.coinsBySource, sizeof b.coinsBySource);
    WriteInts(f, shop, 9);
    fprintf(f, "%d %d %d %d\n", b.coinsLeftOnDeath, b.goldTouchKills, b.bossFightsStarted, b.bossFightsWon);
    locks[0] = b.keysDiscarded;
    memcpy(locks + 1, b.locksOpenedByKind, sizeof b.locksOpenedByKind);
    WriteInts(f, locks, 16);
    fprintf(f, "%d %d %lld\n", b.firstTryChallengeClears, b.challengeClearsTimed, b.challengeClearMsTotal);
    fprintf(f, "%d %d %d\n", b.dailyStreak, b.bestDailyStreak, b.lastDailyDate);
    fprintf(f, "%d\n", deathRoundCount);
    for (int i = 0; i < deathRoundCount; i++) fprintf(f, "%d %d\n", deathRounds[i].round, deathRounds[i].deaths);
    PurchaseWriteTrailer(f);
    return true;
}

// Writes the stats file to another path.
bool SaveStatsTo(const char* path) { return SaveFileAtomicWithBackup(path, WriteStatsText, nullptr); }

// Writes the stats file; a failure is silent and keeps the values in memory.
bool SaveStats() { return SaveStatsTo(STATS_PATH); }

// Reads of the RUNSTATS section: the first short read fails the section and
// every read after it is skipped.
struct SectionRead {
    TextScan* s;
    bool ok;
};

// Reads one int of the section.
static void ReadInt(SectionRead* r, int* v) {
    if (r->ok && !ScanInt(r->s, v)) r->ok = false;
}
// Reads n ints of the section into v.
static void ReadInts(SectionRead* r, int* v, int n) {
    for (int i = 0; i < n && r->ok; i++) ReadInt(r, &v[i]);
}
// Reads one real of the section.
static void ReadDouble(SectionRead* r, double* v) {
    if (r->ok && !ScanDouble(r->s, v)) r->ok = false;
}
// Reads one ModeTotals line of the section.
static void ReadTotals(SectionRead* r, ModeTotals* m) {
    ReadInt(r, &m->games);
    ReadInt(r, &m->rounds);
    ReadInt(r, &m->coins);
    ReadInt(r, &m->kills);
    ReadInt(r, &m->treasures);
}

// Oldest format (or a broken RUNSTATS section): everything counted so far shows as unclassified.
static void SeedUnclassifiedFromLifetime() {
    statsBreakdown.unclassified = {global_games_played, global_rounds, global_totcoi, global_totkills,
                                   global_tottrs};
}

// Parses the RUNSTATS section of the given version into b and a new histogram.
static bool ReadRunStats(TextScan* s, int version, StatsBreakdown* b, DeathRoundEntry** hist, int* count) {
    SectionRead r{s, true};
    int discarded = 0;
    ReadTotals(&r, &b->unclassified);
    for (ModeTotals& m : b->byMode) ReadTotals(&r, &m);

    ReadInt(&r, &b->sideRoomsAppeared);
    ReadInt(&r, &b->sideRoomsEntered);
    ReadInt(&r, &b->sideRoomsSkipped);
    ReadInt(&r, &b->sideGatesOpened);
    if (version <= 2) {
        ReadInt(&r, &b->keysCollected);
        ReadInt(&r, &b->keysSpent);
    }
    if (version == 1) ReadInt(&r, &discarded);

    ReadInt(&r, &b->artifactPortalsEntered);
    ReadInt(&r, &b->firstArenasSurvived);
    ReadInt(&r, &b->artifactLaddersUsed);
    ReadInt(&r, &b->artifactVaultsReached);
    if (version == 1) ReadInt(&r, &discarded);
    ReadInt(&r, &b->artifactTreasuresCollected);
    ReadInt(&r, &b->fastestArtifactRecoveryMs);

    if (version >= 3) {
        ReadInt(&r, &b->keysCollected);
        ReadInt(&r, &b->keysSpent);
    }
    if (version < 4) return r.ok;

    ReadDouble(&r, &b->activePlaySeconds);
    ReadDouble(&r, &b->longestRunSeconds);
    ReadDouble(&r, &b->fastestRound10Seconds);
    ReadDouble(&r, &b->fastestBossSeconds);
    ReadInt(&r, &b->runsReachingRound5);
    ReadInt(&r, &b->runsReachingRound10);
    ReadInt(&r, &b->runsReachingRound20);
    ReadInt(&r, &b->tilesWalked);
    ReadInts(&r, b->roomsStartedByKind, 4);
    ReadInts(&r, b->roomsClearedByKind, 4);
    ReadInts(&r, b->shopSpentByCategory, 4);
    ReadInts(&r, b->coinsBySource, 5);
    ReadInt(&r, &b->coinsLeftOnDeath);
    ReadInt(&r, &b->goldTouchKills);
    ReadInt(&r, &b->bossFightsStarted);
    ReadInt(&r, &b->bossFightsWon);
    ReadInt(&r, &b->keysDiscarded);
    ReadInts(&r, b->locksOpenedByKind, 15);
    ReadInt(&r, &b->firstTryChallengeClears);
    ReadInt(&r, &b->challengeClearsTimed);
    if (r.ok && !ScanLongLong(s, &b->challengeClearMsTotal)) r.ok = false;
    ReadInt(&r, &b->dailyStreak);
    ReadInt(&r, &b->bestDailyStreak);
    ReadInt(&r, &b->lastDailyDate);

    int n = -1;
    ReadInt(&r, &n);
    if (!r.ok || n < 0 || n > DEATH_ROUNDS_MAX_IN_FILE) return false;
    DeathRoundEntry* h = nullptr;
    if (n > 0) {
        h = (DeathRoundEntry*)malloc((size_t)n * sizeof(DeathRoundEntry));
        if (!h) return false;
    }
    for (int i = 0; i < n && r.ok; i++) {
        ReadInt(&r, &h[i].round);
        ReadInt(&r, &h[i].deaths);
    }
    if (!r.ok) {
        free(h);
        return false;
    }
    *hist = h;
    *count = n;
    return true;
}

// One read of a number that failed: damage when something other than the end was met.
static bool StrayText(TextScan* s) { return !ScanAtEnd(s); }

// Reads a whole stats file: lifetime lines, artifacts, lock mask, then
// RUNSTATS and the purchase trailer. False when the text is damaged (a stray
// byte where a number belongs, a broken section); what could be read is kept.
// A file that simply ends early is an older layout, not damage.
static bool ReadStats(TextScan* s, unsigned* serial) {
    bool damaged = false;
    *serial = 0;
    // Lifetime lines: whatever is read is kept; a short file leaves the rest.
    for (const StatsLine& line : STATS_LINES) {
        for (int i = 0; i < line.count; i++) {
            if (!ScanInt(s, line.fields[i])) {
                damaged = damaged || StrayText(s);
                break;
            }
        }
    }
    if (hs_unbeaten < 0) hs_unbeaten = 0;
    if (hs_unbeaten > HS_UNBEATEN_MAX) hs_unbeaten = HS_UNBEATEN_MAX;

    for (int i = 0; i < ARTIFACT_FLAGS; i++) {
        int v = 0;
        if (ScanInt(s, &v)) artifactOwned[i] = (v == 1);
        else damaged = damaged || StrayText(s);
    }
    unsigned mask = 0;
    if (ScanUnsigned(s, &mask)) lockedObjectDiscoveredMask = mask & 0xFFFFu;
    else damaged = damaged || StrayText(s);

    if (ScanAtEnd(s)) {  // the oldest layout ends here
        SeedUnclassifiedFromLifetime();
        return !damaged;
    }
    char word[24];
    int version = 0;
    bool tagged = ScanWord(s, word, sizeof word) && ScanInt(s, &version);
    if (!tagged || strcmp(word, "RUNSTATS") != 0 || version < 1 || version > 4) {
        SeedUnclassifiedFromLifetime();
        return false;
    }

    StatsBreakdown b{};
    DeathRoundEntry* hist = nullptr;
    int count = 0;
    if (!ReadRunStats(s, version, &b, &hist, &count)) {
        SeedUnclassifiedFromLifetime();
        return false;
    }
    statsBreakdown = b;
    if (version == 4) {
        free(deathRounds);
        deathRounds = hist;
        deathRoundCount = count;
        deathRoundCapacity = count;
    }
    *serial = PurchaseReadTrailer(s);
    return !damaged;
}

// Puts every value the stats file holds back to zero.
static void ResetStatsFileValues(void*) {
    for (const StatsLine& line : STATS_LINES) {
        for (int i = 0; i < line.count; i++) *line.fields[i] = 0;
    }
    statsBreakdown = StatsBreakdown{};
    free(deathRounds);
    deathRounds = nullptr;
    deathRoundCount = 0;
    deathRoundCapacity = 0;
    for (int i = 0; i < ARTIFACT_FLAGS; i++) artifactOwned[i] = false;
    lockedObjectDiscoveredMask = 0;
}

static unsigned statsFileSerial = 0;  // purchase serial of the file last parsed

// Parses a stats file's bytes; false when they are damaged.
static bool ParseStatsBytes(const char* data, size_t len, void*) {
    TextScan s;
    ScanFromBuffer(&s, data, len);
    bool ok = ReadStats(&s, &statsFileSerial);
    PurchaseSerialSeen(statsFileSerial);
    return ok;
}

// Reads the stats file; false (nothing changed) when it is missing. A damaged
// file is kept aside and its backup read instead; a purchase a crash cut
// short is completed from its journal.
bool LoadStats() {
    statsFileSerial = 0;
    SaveLoadResult r = SaveFileLoad(STATS_PATH, ParseStatsBytes, ResetStatsFileValues, nullptr);
    SaveBytes newer{};
    if (PurchaseJournalNewerPart(JOURNAL_STATS, statsFileSerial, &newer)) {
        ResetStatsFileValues(nullptr);
        ParseStatsBytes(newer.data, newer.len, nullptr);
        SaveBytesFree(&newer);
        return true;
    }
    return r != SAVE_LOAD_MISSING;
}

// Reads a stats file's text from memory.
void LoadStatsFromBuffer(const char* data, size_t len) {
    TextScan s;
    ScanFromBuffer(&s, data, len);
    unsigned serial = 0;
    ReadStats(&s, &serial);
}

// Records a death once, closes the round, raises the bests, saves.
void UpdateAndSaveStats() {
    if (gs == GS_DEAD) RecordMainGameDeath();
    if (gs == GS_DEAD || gs == GS_CLEARED) StatsFinishCurrentRoom();
    if (StatsEnabled()) {
        RaiseTo(&hs_round, roundn);
        RaiseTo(&hs_trs, tottrs);
        RaiseTo(&hs_coi, totcoi);
        RaiseTo(&hs_kills, kills_game);
        RaiseTo(&hs_coi_round, coins_round);
        if (hs_round > 4 && hs_unbeaten <= 0) hs_unbeaten = 1;
    }
    SaveStats();
}

// ---- Reset and seams ---------------------------------------------------------------------------------

// Puts every statistic and the rest of the stats file's contents back to start-up values.
void ResetStats() {
    ResetStatsFileValues(nullptr);
    mainRunActive = false;
    bossTiming = false;
    deathRecorded = false;
    artifactRoomActive = false;
    sideRoomPending = false;
    sideRoomEntered = false;
    reachedMilestones = 0;
    runElapsed = roundElapsed = bossElapsed = 0.0;
    artifactRoomElapsed = 0.0f;
    runModeSource = nullptr;
}

// Tests: where the run kind comes from; null goes back to ChallengeRunMode.
void StatsSetRunModeSource(int (*source)()) { runModeSource = source; }
