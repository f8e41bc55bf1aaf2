// Seed sources and the seed hashes, the records of every challenge and of every
// seed played with their file, and what a run does to them. The run itself
// (its kind, seed, timer and challenge key) is core/run_state.
#pragma once

#include <stddef.h>
#include <stdio.h>

constexpr int CHALLENGE_COUNT = 16;    // fixed challenges
constexpr int CHALLENGE_LEVELS = 3;    // levels (rounds) of one challenge
constexpr int CHALLENGE_RECORDS = 10;  // best results kept per challenge
constexpr int CUSTOM_SEED_MAX = 24;    // characters of a custom seed text
constexpr int SEED_RECORDS_MAX = 16384;  // seed records the array may grow to

// Where a seeded run's seed came from; in seed records a bit set (3 = both).
enum SeedSource { SEED_NONE = 0, SEED_DAILY = 1, SEED_CUSTOM = 2 };

extern const char* const CHALLENGE_PATH;  // "Debug/saves/umbrafell_challenges.txt"

// One result of a challenge. full is 1 for records holding all four values,
// 0 for time-only records of the old file layout.
struct ChallengeRecord {
    int timeMs, coins, treasures, kills, full;
};

// Attempts, completions and the best results (best first) of one challenge.
struct ChallengeStat {
    int attempts, completions, count;
    ChallengeRecord records[CHALLENGE_RECORDS];
};

// Attempts and the best run of one seed.
struct SeedScore {
    unsigned seed, sources, attempts;
    int bestRound, treasures, coins, kills, timeMs;
};

// Totals over every challenge and seed record (stats page, achievements).
struct ChallengeStatsSummary {
    int challengeAttempts, challengeCompletions, challengesCompleted;
    int seedAttempts, seedsPlayed, dailySeedsPlayed;
};

// Records, loaded once per process.
extern bool recordsLoaded;
extern ChallengeStat challengeStats[CHALLENGE_COUNT];
extern SeedScore* seedScores;
extern int seedProgressCount;
extern int seedProgressCapacity;

// ---- Seeds --------------------------------------------------------------------------
// Integer hash; never 0.
unsigned Mix(unsigned x);
// Today's daily seed; writes the local date when the pointers are given.
unsigned DailySeed(int* day, int* month, int* year);
// The seed of a custom text: a 32-bit whole number as itself, anything else hashed.
unsigned CustomSeed(const char* text);
// A new seed from raylib's generator and the clock.
unsigned FreshRandomSeed();
// The one form a seed is shown in everywhere: "HHHH-LLLL", the high and low
// 16 bits in upper-case hex.
void FormatSeedText(unsigned seed, char* dst, int len);

// ---- Run lifecycle ------------------------------------------------------------------
// A new attempt of challenge `mission` (nothing outside 0..15); the caller saves.
void ChallengeCountAttempt(int mission);
// Stores the finished challenge once in its records and the file; true when it
// did, with the clear time and whether it was the challenge's first attempt.
bool ChallengeStoreCompletion(int* clearMs, bool* firstTry);
// Bookkeeping of an immediate restart after death.
void ChallengeRestartRun();
// Ends the special run when the player leaves to the menu.
void ChallengeClearRunMode();
// Records the seeded run's progress (nothing in other runs).
void ChallengeSaveSeedRunProgress();

// ---- Records ------------------------------------------------------------------------
// Loads the records file once per process.
void ChallengeLoadData();
// Reads the records from a file's bytes (replacing what is held) and counts as loaded.
void ChallengeLoadFromBuffer(const char* data, size_t len);
// Writes the records file; nothing before the records were loaded. False when not written.
bool SaveChallengeData();
// Writes the whole records file's text into f.
bool WriteChallengeText(FILE* f, void* user);
SeedScore* FindSeedScore(unsigned seed);
// The seed's record, appended zeroed when missing; null when the array cannot grow.
SeedScore* GetSeedScore(unsigned seed);
void SaveSeedAttempt(unsigned seed, int source);
void RecordSeedProgress();
bool ChallengeScoreBetter(const ChallengeRecord& a, const ChallengeRecord& b);
int SeedScoreCompare(const SeedScore& a, const SeedScore& b);
ChallengeStatsSummary ChallengeGetStatsSummary();
// "mm:ss" of a time in milliseconds; negative times count as 0.
void FormatRunTime(int ms, char* buf, size_t size);

// ---- Tests --------------------------------------------------------------------------
// Puts the records back to start-up values (not loaded).
void ResetChallengeRecords();
