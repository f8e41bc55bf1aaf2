// Run kinds, seeds and their hashes, the run timer, the challenge key, the
// challenge and seed records with their file, and the run strip.
#include "challenges/challenges.h"

#include <raylib.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "challenges/challenge_layouts.h"
#include "challenges/challenge_menu.h"
#include "core/calendar.h"
#include "core/clock.h"
#include "core/raw_input.h"
#include "core/save_file.h"
#include "core/world.h"
#include "progress/stats.h"

const char* const CHALLENGE_PATH = "Debug/saves/umbrafell_challenges.txt";

int menuTab = 0;
int menuPick = 0;
int seedMode = 0;
char customSeed[28] = "";
int customFocus = 0;
int customSeedEraseKey = 0;
float customSeedEraseTimer = 0.0f;
unsigned randomPreviewSeed = 0;

int pendingRunKind = 0;
unsigned pendingRunSeed = 0;
int pendingSeedSource = 0;

int activeRunKind = 0;
int activeMission = 0;
unsigned activeRunSeed = 0;
int activeSeedSource = 0;
float normalRunElapsed = 0.0f;
bool hasChallengeKey = false;
int challengeExpectedKey = -1;
bool activeRunCompleted = false;

bool recordsLoaded = false;
ChallengeStat challengeStats[CHALLENGE_COUNT];
SeedScore* seedScores = nullptr;
int seedProgressCount = 0;
int seedProgressCapacity = 0;

static bool playRequested = false;  // StartChallenge asked the menu to open the gate

static constexpr size_t FILE_READ_LIMIT = 8u << 20;  // bytes of the records file read at most
static constexpr float ERASE_FIRST_REPEAT = 0.34f;
static constexpr float ERASE_REPEAT = 0.055f;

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

// Puts the selection, the run and the records back to start-up values (not loaded).
void ResetChallenges() {
    menuTab = 0;
    menuPick = 0;
    seedMode = 0;
    customSeed[0] = '\0';
    customFocus = 0;
    customSeedEraseKey = 0;
    customSeedEraseTimer = 0.0f;
    randomPreviewSeed = 0;
    pendingRunKind = 0;
    pendingRunSeed = 0;
    pendingSeedSource = 0;
    activeRunKind = 0;
    activeMission = 0;
    activeRunSeed = 0;
    activeSeedSource = 0;
    normalRunElapsed = 0.0f;
    hasChallengeKey = false;
    challengeExpectedKey = -1;
    activeRunCompleted = false;
    playRequested = false;
    ClearRecords();
    free(seedScores);
    seedScores = nullptr;
    seedProgressCapacity = 0;
    recordsLoaded = false;
    ResetChallengeMenu();
    ResetChallengeLayouts();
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

// The seed the menu selection would start: the custom or daily seed on the
// seeded-runs tab, the preview seed (drawn when missing) on the challenges tab.
unsigned ActiveSeed() {
    if (menuTab == 1) return seedMode == 1 ? CustomSeed(customSeed) : DailySeed(nullptr, nullptr, nullptr);
    if (randomPreviewSeed == 0) randomPreviewSeed = FreshRandomSeed();
    return randomPreviewSeed;
}

// True while the custom seed field has the keyboard.
bool ChallengeEditingSeed() { return customFocus != 0; }

// Removes the last character of the custom seed text.
void EraseLastCustomSeedChar() {
    size_t n = strnlen(customSeed, sizeof customSeed);
    if (n > 0) customSeed[n - 1] = '\0';
}

// Appends a typed character (32..126) while the text is shorter than 24.
bool AppendCustomSeedChar(int code) {
    if (code < 32 || code > 126) return false;
    size_t n = strnlen(customSeed, sizeof customSeed);
    if (n >= (size_t)CUSTOM_SEED_MAX) return false;
    customSeed[n] = (char)code;
    customSeed[n + 1] = '\0';
    return true;
}

// Erasing with key repeat: Ctrl+DEL clears the text; BKSP (or else DEL) erases
// one character when pressed, the next after 0.34 s and then one every 0.055 s.
void UpdateCustomSeedErase() {
    bool ctrl = RawKeyDown(KEY_LEFT_CONTROL) || RawKeyDown(KEY_RIGHT_CONTROL);
    if (ctrl && RawKeyDown(KEY_DELETE)) {
        customSeed[0] = '\0';
        customSeedEraseKey = 0;
        customSeedEraseTimer = 0.0f;
        return;
    }
    int key = RawKeyDown(KEY_BACKSPACE) ? KEY_BACKSPACE : RawKeyDown(KEY_DELETE) ? KEY_DELETE : 0;
    if (key == 0) {
        customSeedEraseKey = 0;
        customSeedEraseTimer = 0.0f;
        return;
    }
    if (RawKeyPressed(key) || key != customSeedEraseKey) {
        EraseLastCustomSeedChar();
        customSeedEraseKey = key;
        customSeedEraseTimer = ERASE_FIRST_REPEAT;
        return;
    }
    customSeedEraseTimer -= ClockDt();
    if (customSeedEraseTimer <= 0.0f) {
        EraseLastCustomSeedChar();
        customSeedEraseTimer = ERASE_REPEAT;
    }
}

// ---- Run lifecycle ------------------------------------------------------------------

// Requests a run from the menu selection: a seeded run on the seeded-runs tab
// (never with an empty custom text), else a challenge on the preview's seed.
bool StartChallenge() {
    bool seeded = menuTab == 1;
    if (seeded && seedMode == 1 && customSeed[0] == '\0') return false;
    unsigned seed = ActiveSeed();
    pendingRunKind = seeded ? RUN_SEEDED : RUN_CHALLENGE;
    pendingRunSeed = seed;
    pendingSeedSource = seeded ? (seedMode == 1 ? SEED_CUSTOM : SEED_DAILY) : SEED_NONE;
    if (!seeded) {
        randomPreviewSeed = 0;
        ResetChallengePreview();
    }
    customFocus = 0;
    customSeedEraseKey = 0;
    customSeedEraseTimer = 0.0f;
    playRequested = true;
    return true;
}

// The confirm key on the challenge page: nothing while the seed is being typed
// or when a custom seed is empty; otherwise the run is requested.
void ChallengeHandleMenuConfirm() {
    if (customFocus) return;
    if (menuTab == 1 && seedMode == 1 && customSeed[0] == '\0') return;
    StartChallenge();
}

// True once after StartChallenge requested a run.
bool ChallengeTakePlayRequest() {
    bool r = playRequested;
    playRequested = false;
    return r;
}

// The frame loop takes the pending run over at the end of the gate animation.
int ChallengeTakeRunStart(unsigned* seed) {
    if (pendingRunKind == 0) return 0;
    ChallengeLoadData();
    int kind = pendingRunKind;
    activeRunKind = kind;
    activeMission = menuPick;
    activeRunSeed = pendingRunSeed;
    activeSeedSource = pendingSeedSource;
    pendingRunKind = 0;
    normalRunElapsed = 0.0f;
    hasChallengeKey = false;
    activeRunCompleted = false;
    if (seed) *seed = activeRunSeed;
    if (kind == RUN_CHALLENGE) {
        if (activeMission >= 0 && activeMission < CHALLENGE_COUNT) AddSat(&challengeStats[activeMission].attempts, 1);
        SaveChallengeData();
    } else if (kind == RUN_SEEDED) {
        SaveSeedAttempt(activeRunSeed, activeSeedSource);
        if (activeSeedSource == SEED_DAILY) StatsDailyStarted();
    }
    return kind;
}

bool ChallengeRunActive() { return activeRunKind == RUN_CHALLENGE; }
int ChallengeRunMode() { return activeRunKind; }

// Counts play time while a special run is on.
void ChallengeTickRun(float dt) {
    if (activeRunKind != 0 && dt > 0.0f) normalRunElapsed += dt;
}

float ChallengeElapsed() { return normalRunElapsed; }

// Whole milliseconds of the run so far, rounded.
static int ElapsedMs() {
    double ms = (double)normalRunElapsed * 1000.0 + 0.5;
    if (ms < 0.0) return 0;
    return ms > (double)INT_MAX ? INT_MAX : (int)ms;
}

// Records the finished challenge once: a completion, a new result in the
// sorted top ten when it makes it, the file and the statistics.
void ChallengeRecordCompletion() {
    if (activeRunKind != RUN_CHALLENGE || activeRunCompleted || runDevMarked) return;
    if (activeMission < 0 || activeMission >= CHALLENGE_COUNT) return;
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
    StatsChallengeCompleted(c.attempts == 1, t);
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

void ChallengeSaveSeedRunProgress() { RecordSeedProgress(); }

bool ChallengeHasKey() { return hasChallengeKey; }

// A universal key picked up in a challenge: held exactly when it is this level's key.
void ChallengeCollectKey(int id) { hasChallengeKey = (id == challengeExpectedKey); }

// A lock opened with key id: this level's key is given up; returns the expected id.
int ChallengeConsumeKey(int id) {
    if (id == challengeExpectedKey) hasChallengeKey = false;
    return challengeExpectedKey;
}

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
SeedScore* GetSeedScore(unsigned seed) {
    SeedScore* r = FindSeedScore(seed);
    if (r) return r;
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
static bool WriteChallengeFile(FILE* f, void*) {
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
    return SaveFileAtomic(CHALLENGE_PATH, WriteChallengeFile, nullptr);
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
// the four numbers are not there (the load ends).
static bool ReadChallengeLine(TextScan* s, int version, size_t lineEnd) {
    int idx, attempts, completions, count;
    if (!ScanInt(s, &idx) || !ScanInt(s, &attempts) || !ScanInt(s, &completions) || !ScanInt(s, &count)) return false;
    if (idx < 0 || idx >= CHALLENGE_COUNT || count < 0 || count > CHALLENGE_RECORDS) {
        SkipLine(s, lineEnd);
        return true;
    }
    ChallengeStat& c = challengeStats[idx];
    c.attempts = NonNegative(attempts);
    c.completions = NonNegative(completions);
    c.count = ReadChallengeRecords(s, version, count, c.records);
    SortChallengeRecords(c);
    return true;
}

// An "S" line: a seed's record, overwritten whole; a short line is skipped.
static void ReadSeedLine(TextScan* s, size_t lineEnd) {
    unsigned seed, sources, attempts;
    int v[5];
    bool ok = ScanUnsigned(s, &seed) && ScanUnsigned(s, &sources) && ScanUnsigned(s, &attempts);
    for (int j = 0; ok && j < 5; j++) ok = ScanInt(s, &v[j]);
    if (!ok) {
        SkipLine(s, lineEnd);
        return;
    }
    SeedScore* r = GetSeedScore(seed);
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
// then tagged lines; anything malformed is skipped as far as it goes.
void ChallengeLoadFromBuffer(const char* data, size_t len) {
    recordsLoaded = true;
    ClearRecords();
    TextScan s;
    ScanFromBuffer(&s, data, len);
    char word[16];
    int version = 0;
    if (!ScanWord(&s, word, sizeof word) || strcmp(word, "UCHAL") != 0 || !ScanInt(&s, &version) ||
        (version != 1 && version != 2))
        return;
    // Every pass consumes at least the tag byte, so the loop ends with the input.
    for (;;) {
        int tag = NextNonBlank(&s);
        if (tag < 0) break;
        size_t lineEnd = LineEnd(&s, s.pos);
        s.pos++;
        if (tag == 'C') {
            if (!ReadChallengeLine(&s, version, lineEnd)) break;
        } else if (tag == 'S') {
            ReadSeedLine(&s, lineEnd);
        } else {
            SkipLine(&s, lineEnd);
        }
    }
    SortSeedScores();
}

// Loads the records file once per process; a missing or unreadable file leaves empty records.
void ChallengeLoadData() {
    if (recordsLoaded) return;
    recordsLoaded = true;
    ClearRecords();
    FILE* f = SaveFileOpenRead(CHALLENGE_PATH);
    if (!f) return;
    size_t cap = 64 * 1024, len = 0;
    char* buf = (char*)malloc(cap);
    // Reads in chunks, growing the buffer up to the read limit.
    while (buf) {
        if (len == cap) {
            if (cap >= FILE_READ_LIMIT) break;
            char* grown = (char*)realloc(buf, cap * 2);
            if (!grown) break;
            buf = grown;
            cap *= 2;
        }
        size_t n = fread(buf + len, 1, cap - len, f);
        len += n;
        if (n == 0) break;
    }
    fclose(f);
    if (buf) ChallengeLoadFromBuffer(buf, len);
    free(buf);
}

// ---- Run strip ----------------------------------------------------------------------

// The one form a seed is shown in everywhere: "HHHH-LLLL".
void FormatSeedText(unsigned seed, char* dst, int len) {
    if (!dst || len <= 0) return;
    snprintf(dst, (size_t)len, "%04X-%04X", (seed >> 16) & 0xFFFFu, seed & 0xFFFFu);
}

// The strip's text: the challenge, its level and time, or the kind of seeded run and its seed.
void ChallengeRunStripText(char* dst, int len) {
    if (!dst || len <= 0) return;
    dst[0] = '\0';
    if (activeRunKind == RUN_CHALLENGE) {
        int m = activeMission >= 0 && activeMission < CHALLENGE_COUNT ? activeMission : 0;
        int s = normalRunElapsed > 0.0f ? (int)normalRunElapsed : 0;
        snprintf(dst, (size_t)len, "%s   LEVEL %d/%d   %02d:%02d", specs[m].name, roundn, CHALLENGE_LEVELS, s / 60,
                 s % 60);
    } else if (activeRunKind == RUN_SEEDED) {
        char seed[16];
        FormatSeedText(run_seed, seed, sizeof seed);
        snprintf(dst, (size_t)len, "%s   SEED %s", activeSeedSource == SEED_DAILY ? "DAILY RUN" : "SEEDED RUN", seed);
    }
}

// The strip at the bottom during a run: the challenge, its level and time, or
// the seed of a seeded run.
void ChallengeDrawRunOverlay() {
    if (activeRunKind == 0) return;
    int W = ScreenW(), H = ScreenH();
    Rectangle box = {(float)(W / 2 - 166), (float)(H - 36), 332.0f, 29.0f};
    Color outline = {109, 216, 221, 255};
    if (activeRunKind == RUN_CHALLENGE)
        outline = specs[activeMission >= 0 && activeMission < CHALLENGE_COUNT ? activeMission : 0].accent;
    char text[96];
    ChallengeRunStripText(text, sizeof text);
    DrawRectangleRounded(box, 0.28f, 6, {15, 12, 28, 255});
    DrawRectangleRoundedLinesEx(box, 0.28f, 6, 1.0f, outline);
    int tw = MeasureText(text, 13);
    DrawText(text, W / 2 - tw / 2, H - 28, 13, {239, 230, 227, 255});
}
