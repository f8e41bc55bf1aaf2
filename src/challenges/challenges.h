// Run kinds (0 main game, 1 challenge run, 2 seeded run), seed sources and the
// seed hashes, the run timer, the challenge key, the records of every challenge
// and of every seed played with their file, and the strip shown during a run.
#pragma once

#include <stddef.h>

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

// Selection, set by the challenge menu.
extern int menuTab;             // 0 "CHALLENGES" tab, 1 "SEEDED RUNS" tab
extern int menuPick;            // selected challenge 0..15
extern int seedMode;            // seeded-runs tab: 0 daily, 1 custom
extern char customSeed[28];     // the custom seed text, at most 24 characters
extern int customFocus;         // the custom seed field has keyboard focus
extern int customSeedEraseKey;  // key held to erase (BKSP 259 or DEL 261), 0 none
extern float customSeedEraseTimer;  // seconds until the next repeated erase
extern unsigned randomPreviewSeed;  // seed of the preview and the next challenge run; 0 not drawn

// The run requested by StartChallenge, waiting for the frame loop.
extern int pendingRunKind;
extern unsigned pendingRunSeed;
extern int pendingSeedSource;

// The run in progress.
extern int activeRunKind;          // RunKind, 0 none
extern int activeMission;          // challenge index
extern unsigned activeRunSeed;
extern int activeSeedSource;
extern float normalRunElapsed;     // seconds of play in this run
extern bool hasChallengeKey;       // this level's challenge key is held
extern int challengeExpectedKey;   // universal-key id of this level's challenge key
extern bool activeRunCompleted;    // the completion of this challenge run is recorded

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
// The seed the current menu selection would start.
unsigned ActiveSeed();
// True while the custom seed field has the keyboard.
bool ChallengeEditingSeed();
// Removes the last character of the custom seed text.
void EraseLastCustomSeedChar();
// Held BKSP or DEL erase with key repeat; Ctrl+DEL clears (every frame the field has focus).
void UpdateCustomSeedErase();
// Appends a typed character (32..126) while the text is shorter than 24; false otherwise.
bool AppendCustomSeedChar(int code);

// ---- Run lifecycle ------------------------------------------------------------------
// Requests a run from the menu selection and asks the menu to open the gate.
bool StartChallenge();
// The confirm key on the challenge page.
void ChallengeHandleMenuConfirm();
// True once after StartChallenge: the menu then leaves the page and opens the gate.
bool ChallengeTakePlayRequest();
// The frame loop takes the pending run over; returns its kind and writes its seed.
int ChallengeTakeRunStart(unsigned* seed);
bool ChallengeRunActive();
int ChallengeRunMode();
void ChallengeTickRun(float dt);
// Seconds the current run has been played.
float ChallengeElapsed();
// Records a finished challenge, once per run.
void ChallengeRecordCompletion();
// Bookkeeping of an immediate restart after death.
void ChallengeRestartRun();
// Ends the special run when the player leaves to the menu.
void ChallengeClearRunMode();
void ChallengeSaveSeedRunProgress();
bool ChallengeHasKey();
// A universal key picked up in a challenge: held when it is this level's key.
void ChallengeCollectKey(int id);
// A lock opened with key id: gives up the challenge key when id is the expected one;
// returns the expected key id.
int ChallengeConsumeKey(int id);

// ---- Records ------------------------------------------------------------------------
// Loads the records file once per process.
void ChallengeLoadData();
// Reads the records from a file's bytes (replacing what is held) and counts as loaded.
void ChallengeLoadFromBuffer(const char* data, size_t len);
// Writes the records file; nothing before the records were loaded. False when not written.
bool SaveChallengeData();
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

// ---- Run strip ----------------------------------------------------------------------
// The strip's text: the challenge, its level and time; or "DAILY RUN" or
// "SEEDED RUN" and the seed. Empty outside these runs.
void ChallengeRunStripText(char* dst, int len);
// The strip at the bottom of the screen during a challenge or seeded run.
void ChallengeDrawRunOverlay();

// ---- Tests --------------------------------------------------------------------------
// Puts the selection, the run and the records back to start-up values (not loaded).
void ResetChallenges();
