// Seeds and their hashes, the challenge and seed records with their file, and
// what a run does to them (attempts, completions, a seed's best progress).
#include "challenges/challenges.h"

#include <raylib.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/calendar.h"
#include "core/clock.h"
#include "core/run_state.h"
#include "core/save_file.h"
#include "core/save_guard.h"
#include "core/world.h"

const char* const CHALLENGE_PATH = "Debug/saves/umbrafell_challenges.txt";

bool recordsLoaded = false;
ChallengeStat challengeStats[CHALLENGE_COUNT];
SeedScore* seedScores = nullptr;
int seedProgressCount = 0;
int seedProgressCapacity = 0;


// Adds n to *v, saturating at INT_MAX (and at 0 from below).
static void AddSat(int* v, int n) {
    long long r = (long long)*v + n;
    *v = r > INT_MAX ? INT_MAX : r < 0 ? 0 : (int)r;
}

// Adds 1 to an unsigned counter, stopping at its largest value.
static void IncSat(unsigned* v) {
    if (*v < UINT_MAX) (*v)++;
}

// Empties the records held in memory (the seed array keeps its allocation).
static void ClearRecords() {
    memset(challengeStats, 0, sizeof challengeStats);
    seedProgressCount = 0;
}

// Puts the records back to start-up values (not loaded).
void ResetChallengeRecords() {
    ClearRecords();
    free(seedScores);
    seedScores = nullptr;
    seedProgressCapacity = 0;
    recordsLoaded = false;
}

// ---- Seeds --------------------------------------------------------------------------

// Integer hash (two multiply-xorshift rounds); never 0.
unsigned Mix(unsigned x) {
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return x == 0 ? 0x6D2B79F5u : x;
}

// Today's daily seed from the local date (1.1.2026 when the date is unknown).
unsigned DailySeed(int* day, int* month, int* year) {
    int ymd = CalendarToday();
    int y = ymd / 10000, m = (ymd / 100) % 100, d = ymd % 100;
    if (ymd <= 0 || m < 1 || m > 12 || d < 1 || d > 31) {
        y = 2026;
        m = 1;
        d = 1;
    }
    if (day) *day = d;
    if (month) *month = m;
    if (year) *year = y;
    return Mix((unsigned)y * 0x9E3779B9u ^ (unsigned)m * 0x85EBCA6Bu ^ (unsigned)d * 0xC2B2AE35u);
}

// Value of a hexadecimal digit, -1 for any other character.
static int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads text as a whole number in base 10 or 16 (digits only, at least one)
// that fits in 32 bits.
static bool ParseWholeNumber(const char* text, unsigned base, unsigned* out) {
    if (!*text) return false;
    unsigned long long v = 0;
    for (const char* p = text; *p; p++) {
        int d = HexDigit(*p);
        if (d < 0 || (unsigned)d >= base) return false;
        v = v * base + (unsigned)d;
        if (v > 0xFFFFFFFFull) return false;
    }
    *out = (unsigned)v;
    return true;
}

// The seed of a custom text: 0 for empty text; a whole decimal number, or a
// hexadecimal one after "0x"/"0X", that fits in 32 bits is itself; any other
// text is its 32-bit FNV-1a hash.
unsigned CustomSeed(const char* text) {
    if (!text || !text[0]) return 0;
    unsigned v = 0;
    if (text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        if (ParseWholeNumber(text + 2, 16, &v)) return v;
    } else if (ParseWholeNumber(text, 10, &v)) {
        return v;
    }
    unsigned h = 0x811C9DC5u;
    for (const unsigned char* p = (const unsigned char*)text; *p; p++) {
        h ^= *p;
        h *= 16777619u;
    }
    return h;
}

// A new seed: two values of raylib's generator and the clock in microseconds.
unsigned FreshRandomSeed() {
    unsigned r1 = (unsigned)GetRandomValue(0, 0x7FFFFFFF);
    unsigned r2 = (unsigned)GetRandomValue(0, 0x7FFFFFFF);
    unsigned t = (unsigned)(unsigned long long)(ClockNow() * 1000000.0);
    return Mix(r1 ^ (r2 * 2u) ^ t);
}

// ---- Run lifecycle ------------------------------------------------------------------

// Whole milliseconds of the run so far, rounded.
static int ElapsedMs() {
    double ms = (double)normalRunElapsed * 1000.0 + 0.5;
    if (ms < 0.0) return 0;
    return ms > (double)INT_MAX ? INT_MAX : (int)ms;
}

// A new attempt of challenge `mission` (nothing outside 0..15).
void ChallengeCountAttempt(int mission) {
    if (mission >= 0 && mission < CHALLENGE_COUNT) AddSat(&challengeStats[mission].attempts, 1);
}

// Stores the finished challenge once: a completion, a new result in the
// sorted top ten when it makes it, and the file. True when it did, with the
// clear time and whether the run was the challenge's first attempt.
bool ChallengeStoreCompletion(int* clearMs, bool* firstTry) {
    if (activeRunKind != RUN_CHALLENGE || activeRunCompleted || runDevMarked) return false;
    if (activeMission < 0 || activeMission >= CHALLENGE_COUNT) return false;
    ChallengeLoadData();
    ChallengeStat& c = challengeStats[activeMission];
    int t = ElapsedMs();
    if (t < 1) t = 1;
    AddSat(&c.completions, 1);
    ChallengeRecord rec = {t, totcoi, tottrs, kills_game, 1};
    int at = -1;
    if (c.count < CHALLENGE_RECORDS) {
        at = c.count++;
    } else if (ChallengeScoreBetter(rec, c.records[CHALLENGE_RECORDS - 1])) {
        at = CHALLENGE_RECORDS - 1;
    }
    if (at >= 0) {
        c.records[at] = rec;
        for (; at > 0 && ChallengeScoreBetter(c.records[at], c.records[at - 1]); at--) {
            ChallengeRecord tmp = c.records[at - 1];
            c.records[at - 1] = c.records[at];
            c.records[at] = tmp;
        }
    }
    activeRunCompleted = true;
    SaveChallengeData();
    *clearMs = t;
    *firstTry = c.attempts == 1;
    return true;
}

// An immediate restart after death: a new attempt of the challenge, or the
// seed's progress and a new attempt of the same seed.
void ChallengeRestartRun() {
    if (activeRunKind == RUN_CHALLENGE && activeMission >= 0 && activeMission < CHALLENGE_COUNT) {
        ChallengeLoadData();
        AddSat(&challengeStats[activeMission].attempts, 1);
        SaveChallengeData();
    } else if (activeRunKind == RUN_SEEDED) {
        RecordSeedProgress();
        SaveSeedAttempt(activeRunSeed, activeSeedSource);
    }
    normalRunElapsed = 0.0f;
    hasChallengeKey = false;
    activeRunCompleted = false;
}

// Ends the special run (a seeded run's progress is recorded first).
void ChallengeClearRunMode() {
    if (activeRunKind == RUN_SEEDED) RecordSeedProgress();
    activeRunKind = 0;
    pendingRunKind = 0;
    activeRunCompleted = false;
}

// Records the seeded run's progress (nothing in other runs).
void ChallengeSaveSeedRunProgress() { RecordSeedProgress(); }

// ---- Records ------------------------------------------------------------------------

// a is better than b: shorter time; then full records, more coins, treasures, kills.
bool ChallengeScoreBetter(const ChallengeRecord& a, const ChallengeRecord& b) {
    if (a.timeMs != b.timeMs) return a.timeMs < b.timeMs;
    if (a.full != b.full) return a.full > b.full;
    if (a.coins != b.coins) return a.coins > b.coins;
    if (a.treasures != b.treasures) return a.treasures > b.treasures;
    return a.kills > b.kills;
}

// Sort order of the seed records, best first: round, coins, treasures, kills
// (higher first), then the shorter time and the smaller seed.
int SeedScoreCompare(const SeedScore& a, const SeedScore& b) {
    if (a.bestRound != b.bestRound) return a.bestRound > b.bestRound ? -1 : 1;
    if (a.coins != b.coins) return a.coins > b.coins ? -1 : 1;
    if (a.treasures != b.treasures) return a.treasures > b.treasures ? -1 : 1;
    if (a.kills != b.kills) return a.kills > b.kills ? -1 : 1;
    if (a.timeMs != b.timeMs) return a.timeMs < b.timeMs ? -1 : 1;
    if (a.seed != b.seed) return a.seed < b.seed ? -1 : 1;
    return 0;
}

static int SeedScoreQsort(const void* a, const void* b) {
    return SeedScoreCompare(*(const SeedScore*)a, *(const SeedScore*)b);
}

// Puts the seed records into their order.
static void SortSeedScores() {
    if (seedProgressCount > 1) qsort(seedScores, (size_t)seedProgressCount, sizeof(SeedScore), SeedScoreQsort);
}

// The record of a seed, or null.
SeedScore* FindSeedScore(unsigned seed) {
    for (int i = 0; i < seedProgressCount; i++)
        if (seedScores[i].seed == seed) return &seedScores[i];
    return nullptr;
}

// The record of a seed, appended zeroed when missing (the array starts at 16
// and doubles up to SEED_RECORDS_MAX); null when it cannot grow.
// Appends a zeroed record for a seed known to be missing; null when the array cannot grow.
static SeedScore* AppendSeedScore(unsigned seed) {
    SeedScore* r;
    if (seedProgressCount >= seedProgressCapacity) {
        int cap = seedProgressCapacity > 0 ? seedProgressCapacity * 2 : 16;
        if (cap > SEED_RECORDS_MAX) cap = SEED_RECORDS_MAX;
        if (cap <= seedProgressCount) return nullptr;
        SeedScore* grown = (SeedScore*)realloc(seedScores, (size_t)cap * sizeof(SeedScore));
        if (!grown) return nullptr;
        seedScores = grown;
        seedProgressCapacity = cap;
    }
    r = &seedScores[seedProgressCount++];
    memset(r, 0, sizeof *r);
    r->seed = seed;
    return r;
}

SeedScore* GetSeedScore(unsigned seed) {
    SeedScore* r = FindSeedScore(seed);
    return r ? r : AppendSeedScore(seed);
}

// A run of a seed begins: its sources and attempts grow; saves.
void SaveSeedAttempt(unsigned seed, int source) {
    ChallengeLoadData();
    SeedScore* r = GetSeedScore(seed);
    if (!r) return;
    r->sources |= (unsigned)source & 3u;
    IncSat(&r->attempts);
    SortSeedScores();
    SaveChallengeData();
}

// Compares the seeded run in progress with its seed's best and keeps the better; saves.
void RecordSeedProgress() {
    if (activeRunKind != RUN_SEEDED || runDevMarked) return;
    ChallengeLoadData();
    SeedScore* r = GetSeedScore(activeRunSeed);
    if (!r) return;
    r->sources |= (unsigned)activeSeedSource & 3u;
    int t = ElapsedMs();
    bool better;
    if (roundn != r->bestRound) better = roundn > r->bestRound;
    else if (totcoi != r->coins) better = totcoi > r->coins;
    else if (tottrs != r->treasures) better = tottrs > r->treasures;
    else if (kills_game != r->kills) better = kills_game > r->kills;
    else better = t >= 1 && (r->timeMs == 0 || t < r->timeMs);
    if (better) {
        r->bestRound = roundn;
        r->coins = totcoi;
        r->treasures = tottrs;
        r->kills = kills_game;
        r->timeMs = t;
    }
    SortSeedScores();
    SaveChallengeData();
}

// Totals over the challenge and seed records (loads them first if needed).
ChallengeStatsSummary ChallengeGetStatsSummary() {
    ChallengeLoadData();
    ChallengeStatsSummary s = {};
    for (const ChallengeStat& c : challengeStats) {
        AddSat(&s.challengeAttempts, c.attempts);
        AddSat(&s.challengeCompletions, c.completions);
        if (c.completions > 0) s.challengesCompleted++;
    }
    for (int i = 0; i < seedProgressCount; i++) {
        const SeedScore& r = seedScores[i];
        AddSat(&s.seedAttempts, r.attempts > (unsigned)INT_MAX ? INT_MAX : (int)r.attempts);
        if (r.attempts != 0) {
            s.seedsPlayed++;
            if (r.sources & SEED_DAILY) s.dailySeedsPlayed++;
        }
    }
    return s;
}

// "mm:ss" with whole minutes and the remaining seconds.
void FormatRunTime(int ms, char* buf, size_t size) {
    if (!buf || size == 0) return;
    if (ms < 0) ms = 0;
    int s = ms / 1000;
    snprintf(buf, size, "%02d:%02d", s / 60, s % 60);
}

// ---- The records file ---------------------------------------------------------------

// Writes the whole file: the header, one line per challenge, one per seed.
bool WriteChallengeText(FILE* f, void*) {
    fputs("UCHAL 2\n", f);
    for (int i = 0; i < CHALLENGE_COUNT; i++) {
        const ChallengeStat& c = challengeStats[i];
        fprintf(f, "C %d %d %d %d", i, c.attempts, c.completions, c.count);
        for (int k = 0; k < c.count && k < CHALLENGE_RECORDS; k++) {
            const ChallengeRecord& r = c.records[k];
            fprintf(f, " %d %d %d %d %d", r.timeMs, r.coins, r.treasures, r.kills, r.full);
        }
        fputc('\n', f);
    }
    for (int i = 0; i < seedProgressCount; i++) {
        const SeedScore& r = seedScores[i];
        fprintf(f, "S %u %u %u %d %d %d %d %d\n", r.seed, r.sources, r.attempts, r.bestRound, r.treasures,
                r.coins, r.kills, r.timeMs);
    }
    return !ferror(f);
}

// Writes the records file, but never before the records were loaded.
bool SaveChallengeData() {
    if (!recordsLoaded) return false;
    return SaveFileAtomicWithBackup(CHALLENGE_PATH, WriteChallengeText, nullptr);
}

// Skips white space; the next byte, or -1 at the end.
static int NextNonBlank(TextScan* s) {
    while (s->pos < s->len) {
        char c = s->data[s->pos];
        if (c != ' ' && c != '\t' && c != '\n' && c != '\v' && c != '\f' && c != '\r') return (unsigned char)c;
        s->pos++;
    }
    return -1;
}

// Index just past the end of the line that holds byte `at`.
static size_t LineEnd(const TextScan* s, size_t at) {
    while (at < s->len && s->data[at] != '\n') at++;
    return at < s->len ? at + 1 : at;
}

// Skips to the end of the tag's line, unless the reads already went past it.
static void SkipLine(TextScan* s, size_t lineEnd) {
    if (s->pos < lineEnd) s->pos = lineEnd;
}

// A value from the file kept at 0 or above.
static int NonNegative(int v) { return v < 0 ? 0 : v; }

// Reads `count` results of a challenge line; returns how many were read whole.
static int ReadChallengeRecords(TextScan* s, int version, int count, ChallengeRecord* out) {
    for (int k = 0; k < count; k++) {
        int v[5] = {0, 0, 0, 0, 0};
        int need = version == 1 ? 1 : 5;
        for (int j = 0; j < need; j++)
            if (!ScanInt(s, &v[j])) return k;
        out[k] = {NonNegative(v[0]), NonNegative(v[1]), NonNegative(v[2]), NonNegative(v[3]), v[4] != 0 ? 1 : 0};
        if (version == 1) out[k].full = 0;
    }
    return count;
}

// Puts one challenge's results into order, best first (stable).
static void SortChallengeRecords(ChallengeStat& c) {
    for (int i = 1; i < c.count; i++)
        for (int k = i; k > 0 && ChallengeScoreBetter(c.records[k], c.records[k - 1]); k--) {
            ChallengeRecord tmp = c.records[k - 1];
            c.records[k - 1] = c.records[k];
            c.records[k] = tmp;
        }
}

// A "C" line: index, attempts, completions, count and the results. False when
// the four numbers are not there (the load ends). *damaged is set when the
// line is not one the game writes.
static bool ReadChallengeLine(TextScan* s, int version, size_t lineEnd, bool* damaged) {
    int idx, attempts, completions, count;
    if (!ScanInt(s, &idx) || !ScanInt(s, &attempts) || !ScanInt(s, &completions) || !ScanInt(s, &count)) {
        *damaged = true;
        return false;
    }
    if (idx < 0 || idx >= CHALLENGE_COUNT || count < 0 || count > CHALLENGE_RECORDS) {
        *damaged = true;
        SkipLine(s, lineEnd);
        return true;
    }
    ChallengeStat& c = challengeStats[idx];
    c.attempts = NonNegative(attempts);
    c.completions = NonNegative(completions);
    c.count = ReadChallengeRecords(s, version, count, c.records);
    if (c.count < count) *damaged = true;
    SortChallengeRecords(c);
    return true;
}

// Seeds already read during one load, by hash, so each "S" line finds its
// record in constant time (a file of N seeds loads in time linear in N).
struct SeedIndex {
    int* slots;     // index + 1 into seedScores, 0 = empty
    unsigned mask;  // slot count - 1 (a power of two)
};

// A table at least twice as large as the seeds the text can hold (one per
// line, at most the most seeds kept); slots null when there is no memory.
static SeedIndex SeedIndexMake(const char* data, size_t len) {
    SeedIndex x{nullptr, 0};
    unsigned lines = 1;
    for (size_t i = 0; i < len && lines < (unsigned)SEED_RECORDS_MAX; i++) lines += data[i] == '\n';
    unsigned n = 16;
    while (n < 2u * lines) n <<= 1;
    x.slots = (int*)calloc(n, sizeof(int));
    x.mask = x.slots ? n - 1 : 0;
    return x;
}

// Slot of a seed: its own, or the empty one where it goes.
static unsigned SeedIndexSlot(const SeedIndex* x, unsigned seed) {
    unsigned h = (seed * 2654435761u) & x->mask;
    // Linear probing in a table never more than half full: ends at the seed or an empty slot.
    while (x->slots[h] != 0 && seedScores[x->slots[h] - 1].seed != seed) h = (h + 1) & x->mask;
    return h;
}

// The record of a seed during a load, appended when new; null when the array cannot grow.
static SeedScore* SeedIndexGet(SeedIndex* x, unsigned seed) {
    if (!x->slots) return GetSeedScore(seed);
    unsigned h = SeedIndexSlot(x, seed);
    if (x->slots[h] != 0) return &seedScores[x->slots[h] - 1];
    SeedScore* r = AppendSeedScore(seed);
    if (r) x->slots[h] = seedProgressCount;
    return r;
}

// An "S" line: a seed's record, overwritten whole; a short line is skipped (and is damage).
static void ReadSeedLine(TextScan* s, size_t lineEnd, SeedIndex* index, bool* damaged) {
    unsigned seed, sources, attempts;
    int v[5];
    bool ok = ScanUnsigned(s, &seed) && ScanUnsigned(s, &sources) && ScanUnsigned(s, &attempts);
    for (int j = 0; ok && j < 5; j++) ok = ScanInt(s, &v[j]);
    if (!ok) {
        *damaged = true;
        SkipLine(s, lineEnd);
        return;
    }
    SeedScore* r = SeedIndexGet(index, seed);
    if (!r) return;
    r->sources = sources & 3u;
    r->attempts = attempts;
    r->bestRound = NonNegative(v[0]);
    r->treasures = NonNegative(v[1]);
    r->coins = NonNegative(v[2]);
    r->kills = NonNegative(v[3]);
    r->timeMs = NonNegative(v[4]);
}

// Reads the records from a file's bytes: the header "UCHAL 1" or "UCHAL 2",
// then tagged lines; anything malformed is skipped as far as it goes. False
// when the text is not what the game writes (a foreign or damaged file); an
// empty file is no damage.
static bool ReadRecordsText(const char* data, size_t len) {
    recordsLoaded = true;
    ClearRecords();
    TextScan s;
    ScanFromBuffer(&s, data, len);
    if (ScanAtEnd(&s)) return true;
    char word[16];
    int version = 0;
    if (!ScanWord(&s, word, sizeof word) || strcmp(word, "UCHAL") != 0 || !ScanInt(&s, &version) ||
        (version != 1 && version != 2))
        return false;
    bool damaged = false;
    SeedIndex index = SeedIndexMake(data, len);
    // Every pass consumes at least the tag byte, so the loop ends with the input.
    for (;;) {
        int tag = NextNonBlank(&s);
        if (tag < 0) break;
        size_t lineEnd = LineEnd(&s, s.pos);
        s.pos++;
        if (tag == 'C') {
            if (!ReadChallengeLine(&s, version, lineEnd, &damaged)) break;
        } else if (tag == 'S') {
            ReadSeedLine(&s, lineEnd, &index, &damaged);
        } else {
            damaged = true;
            SkipLine(&s, lineEnd);
        }
    }
    free(index.slots);
    SortSeedScores();
    return !damaged;
}

// Reads the records from a file's bytes (same rules as the file).
void ChallengeLoadFromBuffer(const char* data, size_t len) { ReadRecordsText(data, len); }

// Parses the records file's bytes; false when they are damaged.
static bool ParseRecordsBytes(const char* data, size_t len, void*) { return ReadRecordsText(data, len); }

// Empties the records before a backup is read.
static void ResetRecords(void*) { ClearRecords(); }

// Loads the records file once per process; a missing file leaves empty
// records. A file that cannot be read or is damaged is kept aside (never
// written over) and its backup read instead.
void ChallengeLoadData() {
    if (recordsLoaded) return;
    recordsLoaded = true;
    ClearRecords();
    SaveFileLoad(CHALLENGE_PATH, ParseRecordsBytes, ResetRecords, nullptr);
}

// The one form a seed is shown in everywhere: "HHHH-LLLL".
void FormatSeedText(unsigned seed, char* dst, int len) {
    if (!dst || len <= 0) return;
    snprintf(dst, (size_t)len, "%04X-%04X", (seed >> 16) & 0xFFFFu, seed & 0xFFFFu);
}
