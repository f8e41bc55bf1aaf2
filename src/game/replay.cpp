// Replays of runs: the recorder the frame loop feeds, playing back without a
// window and in it, the world hash, and the folder of kept replays.
#include "game/replay.h"

#include <raylib.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "challenges/challenges.h"
#include "core/clock.h"
#include "core/collection.h"
#include "core/map_rng.h"
#include "core/particles.h"
#include "core/play_rng.h"
#include "core/raw_input.h"
#include "core/run_state.h"
#include "core/save_file.h"
#include "core/settings.h"
#include "core/world.h"
#include "diag/build_info.h"
#include "diag/platform.h"
#include "floors/lock_table.h"
#include "game/game.h"
#include "game/run.h"
#include "input/actions.h"
#include "progress/death.h"
#include "progress/shop.h"
#include "progress/stats.h"
#include "secrets/artifacts.h"
#include "secrets/side_rooms.h"

// ---- State --------------------------------------------------------------------------

// The run being recorded.
static bool recording = false;
static ReplayFile rec;
static unsigned char recBytes[REPLAY_STREAM_MAX];
static bool recFull = false;      // the stream ran out of room (or the run changed its header): not kept
static double recPlaySeconds = 0.0;
static unsigned forcedThisFrame = 0;  // forced floor kind + 1 noted during this frame
static bool firstFloorPending = false;  // the run's first floor is still to be built

// The replay being played back.
static bool playing = false;
static const ReplayFile* playFile = nullptr;
static ReplayStream playStream;
static double playNow = 0.0;
static double playSeconds = 0.0;
static unsigned playVisited = 0;  // floor kinds (bit = kind), side room (bit 8) and vault (bit 9) played

// Watching in the window.
static char watchBytes[REPLAY_FILE_MAX];
static ReplayFile watchFile;
static int watchSpeed = 1;
static bool watchPaused = false;
static bool watchFinished = false;
static bool savesWereOn = true;
// What a replay's header and its playing back replace in the running game,
// kept while one is watched and put back when watching ends (with saving off
// nothing is read back from the files, so these are the player's only copy).
struct KeptValues {
    ReplayHeader header;  // the player's own upgrades, perks, artifacts, locks, keys, chances...
    int mission, seedSource;
    unsigned activeSeed;
    double clock;
};
static KeptValues kept;

// The statistics, the shop and the records as their files' text, held while a
// replay is watched with saving off: nothing can be read back from the files
// then, and what the replay's play counts must not stay.
struct KeptProgress {
    bool held = false;
    std::string stats, shop, records;
};
static KeptProgress keptProgress;

// What a file writer writes, as text (through a file in the system's
// temporary folder); false when it could not be written or read back.
static bool WriterText(SaveWriter write, std::string* out) {
    std::error_code ec;
    std::filesystem::path dir = std::filesystem::temp_directory_path(ec);
    if (ec) return false;
    char name[64];
    snprintf(name, sizeof name, "umbrafell_watch_%u_%p.txt", (unsigned)PlatformProcessId(), (void*)out);
    std::string path = (dir / name).string();
    FILE* f = fopen(path.c_str(), "w+b");
    if (!f) return false;
    bool ok = write(f, nullptr) && fflush(f) == 0 && fseek(f, 0, SEEK_END) == 0;
    long n = ok ? ftell(f) : -1;
    ok = ok && n >= 0 && fseek(f, 0, SEEK_SET) == 0;
    if (ok) {
        out->resize((size_t)n);
        ok = fread(out->data(), 1, (size_t)n, f) == (size_t)n;
    }
    fclose(f);
    remove(path.c_str());
    return ok;
}

// Keeps the statistics, the shop and the records in memory (saving off).
static void KeepProgress() {
    keptProgress.held = WriterText(WriteStatsText, &keptProgress.stats) &&
                        WriterText(WriteShopText, &keptProgress.shop) &&
                        WriterText(WriteChallengeText, &keptProgress.records);
    if (!keptProgress.held) TraceLog(LOG_WARNING, "REPLAY: could not keep the statistics while watching");
}

// Puts the kept statistics, shop and records back.
static void PutProgressBack() {
    if (!keptProgress.held) return;
    ResetStats();
    LoadStatsFromBuffer(keptProgress.stats.data(), keptProgress.stats.size());
    ResetShop();
    LoadShopFromBuffer(keptProgress.shop.data(), keptProgress.shop.size());
    ResetChallengeRecords();
    ChallengeLoadFromBuffer(keptProgress.records.data(), keptProgress.records.size());
    keptProgress = KeptProgress{};
}

static int* const DEATH_COUNTERS[5] = {&global_deaths_enemy, &global_deaths_trap, &global_deaths_lava,
                                       &global_deaths_boss, &global_deaths_trapdoor};
static const char* const DEATH_NAMES[5] = {"enemy", "trap", "lava", "boss", "trapdoor"};
static_assert(sizeof DEATH_NAMES / sizeof DEATH_NAMES[0] == 5);

// ---- The world hash -------------------------------------------------------------------

// FNV-1a over n bytes.
static void HashBytes(unsigned long long* h, const void* p, size_t n) {
    const unsigned char* b = (const unsigned char*)p;
    for (size_t i = 0; i < n; i++) {
        *h ^= b[i];
        *h *= 1099511628211ull;
    }
}

// Hashes one int.
static void HashInt(unsigned long long* h, long long v) { HashBytes(h, &v, sizeof v); }

// Hash of the world state (floor, player, actors, counters, random sources).
unsigned long long ReplayWorldHash() {
    unsigned long long h = 1469598103934665603ull;
    HashInt(&h, mw);
    HashInt(&h, mh);
    for (int y = 0; y < mh && y < MAP_H; y++) HashBytes(&h, &map[y * MAP_W], (size_t)(mw < MAP_W ? mw : MAP_W));
    // How the run stands, not the screen: a run left from the pause menu ends
    // on the menu live and paused in a replay.
    long long ended = gs == GS_DEAD ? 1 : (gs == GS_CLEARED ? 2 : 0);
    long long v[] = {ended, roomKind, px, py, roundn, normn, totcoi, tottrs, kills_game, coins_round, pdead, pshield,
                     pinvn, (long long)map_rng, (long long)PlayRngState()};
    for (long long x : v) HashInt(&h, x);
    for (int i = 0; i < pinvn && i < MAX_INV; i++) HashInt(&h, pinv[i]);
    for (const Enemy& e : enes)
        if (e.alive) {
            HashInt(&h, (long long)e.x);
            HashInt(&h, (long long)e.y);
        }
    if (roomKind == ROOM_BOSS) {  // a boss floor's boss (the record keeps its last fight elsewhere)
        HashInt(&h, boss.active);
        HashInt(&h, boss.hp);
        HashInt(&h, boss.x);
        HashInt(&h, boss.y);
    }
    for (int k = 0; k < UNIVERSAL_KEY_COUNT; k++) HashInt(&h, universalKeyCounts[k]);
    return h;
}

// ---- Results --------------------------------------------------------------------------

// The result of the run as it stands now.
ReplayResult ReplayCurrentResult() {
    ReplayResult r;
    memset(&r, 0, sizeof r);
    r.roundsCleared = roundn - 1 + (gs == GS_CLEARED ? 1 : 0);
    if (r.roundsCleared < 0) r.roundsCleared = 0;
    r.coins = totcoi;
    double secs = playing ? playSeconds : recPlaySeconds;
    double ms = secs * 1000.0 + 0.5;
    r.timeMs = ms > 2e9 ? 2000000000 : (int)ms;
    const char* cause = "left";
    if (gs == GS_DEAD) {
        cause = "death";
        for (int i = 0; i < 5; i++)
            if (lastDeathCause == DEATH_COUNTERS[i]) cause = DEATH_NAMES[i];
    } else if (gs == GS_CLEARED && ChallengeRunActive() && roundn > 2) {
        cause = "clear";
    }
    snprintf(r.cause, sizeof r.cause, "%s", cause);
    r.worldHash = ReplayWorldHash();
    return r;
}

// True when two results are the same.
static bool SameResult(const ReplayResult& a, const ReplayResult& b) {
    return a.roundsCleared == b.roundsCleared && a.coins == b.coins && a.timeMs == b.timeMs &&
           strcmp(a.cause, b.cause) == 0 && a.worldHash == b.worldHash;
}

// One line describing a result.
void ReplayFormatResult(const ReplayResult& r, char* out, size_t cap) {
    int ms = r.timeMs;
    snprintf(out, cap, "rounds cleared %d, coins %d, time %d:%02d.%03d, %s, world %016llx", r.roundsCleared, r.coins,
             ms / 60000, (ms / 1000) % 60, ms % 1000, r.cause, r.worldHash);
}

// True when the run this frame ended: a death, the challenge cleared, or left to the menu.
static bool RunEnded() {
    return gs == GS_DEAD || gs == GS_MENU || (gs == GS_CLEARED && ChallengeRunActive() && roundn > 2);
}

// ---- The folder -------------------------------------------------------------------------

// Serial number in a "run_NNNNNNNN.ufr" name, -1 for other names. The folder
// listing separates with '\\' on Windows and '/' elsewhere.
static long RunSerialOf(const char* path) {
    const char* base = path;
    for (const char* c = path; *c; c++)
        if (*c == '/' || *c == '\\') base = c + 1;
    if (strncmp(base, "run_", 4) != 0) return -1;
    char* end = nullptr;
    long v = strtol(base + 4, &end, 10);
    return (end && strcmp(end, ".ufr") == 0 && v >= 0) ? v : -1;
}

// Writes the finished run as the newest of the last runs, removes the oldest
// beyond what is kept; returns the serial written, -1 when it was not.
static long KeepAsLastRun(const ReplayFile* f) {
    if (!DirectoryExists(REPLAY_DIR)) PlatformMakeDir(REPLAY_DIR);
    static long serials[4096];
    int n = 0;
    long newest = -1;
    FilePathList list = LoadDirectoryFilesEx(REPLAY_DIR, ".ufr", false);
    for (unsigned i = 0; i < list.count && n < 4096; i++) {
        long s = RunSerialOf(list.paths[i]);
        if (s < 0) continue;
        serials[n++] = s;
        if (s > newest) newest = s;
    }
    UnloadDirectoryFiles(list);
    long serial = newest + 1;
    char path[256];
    ReplayRunPath(serial, path, sizeof path);
    if (!ReplayWrite(path, f)) return -1;
    snprintf(replayLastRunPath, sizeof replayLastRunPath, "%s", path);
    // Everything older than the newest REPLAY_LAST_KEPT goes.
    for (int i = 0; i < n; i++) {
        if (serials[i] > serial - REPLAY_LAST_KEPT) continue;
        ReplayRunPath(serials[i], path, sizeof path);
        SaveFileRemove(path);
    }
    return serial;
}

// True when this seeded run holds (or ties) its seed's record.
static bool HoldsSeedRecord() {
    const SeedScore* r = FindSeedScore(activeRunSeed);
    if (!r) return true;
    int t = (int)(normalRunElapsed * 1000.0f + 0.5f);
    if (roundn != r->bestRound) return roundn > r->bestRound;
    if (totcoi != r->coins) return totcoi > r->coins;
    if (tottrs != r->treasures) return tottrs > r->treasures;
    if (kills_game != r->kills) return kills_game > r->kills;
    return r->timeMs == 0 || t <= r->timeMs;
}

// True when this cleared challenge beats (or ties) the challenge's best.
static bool BestOfChallenge() {
    if (activeMission < 0 || activeMission >= CHALLENGE_COUNT) return false;
    const ChallengeStat& c = challengeStats[activeMission];
    if (c.count == 0) return true;
    double ms = (double)normalRunElapsed * 1000.0 + 0.5;
    ChallengeRecord mine = {ms < 1.0 ? 1 : (int)ms, totcoi, tottrs, kills_game, 1};
    return !ChallengeScoreBetter(c.records[0], mine);
}

// Writes the finished replay where it is kept.
static void KeepFinishedRun() {
    if (KeepAsLastRun(&rec) < 0) return;
    char path[256];
    if (rec.header.kind == RUN_CHALLENGE && strcmp(rec.result.cause, "clear") == 0 && BestOfChallenge()) {
        ReplayChallengePath(rec.header.challenge, path, sizeof path);
        ReplayWrite(path, &rec);
    }
    if (rec.header.kind == RUN_SEEDED && HoldsSeedRecord()) {
        ReplaySeedPath(rec.header.seed, path, sizeof path);
        ReplayWrite(path, &rec);
    }
}

// ---- Recording --------------------------------------------------------------------------

// Fills the header from everything stored that changes play now.
static void TakeHeader(ReplayHeader* h, int kind) {
    memset(h, 0, sizeof *h);
    h->version = REPLAY_FORMAT_VERSION;
    snprintf(h->game, sizeof h->game, "%s", BUILD_VERSION);
    h->kind = kind;
    h->seed = run_seed;
    h->seedSource = kind == RUN_SEEDED ? activeSeedSource : 0;
    h->challenge = kind == RUN_CHALLENGE ? activeMission : 0;
    h->stage = roundn < 1 ? 1 : roundn;
    h->clockStart = ClockNow();
    const int* levels[REPLAY_UPGRADES] = {&spd_level, &shd_level, &wlk_level, &gld_level, &swd_level, &bmb_level};
    for (int i = 0; i < REPLAY_UPGRADES; i++) h->upgrades[i] = *levels[i];
    h->perkSlots = perk_slots;
    h->perkMagnet = perk_magnet;
    h->perkShield2 = perk_shield2;
    for (int a = 0; a < ARTIFACT_COUNT; a++)
        if (artifactOwned[a]) h->artifactsOwned |= 1u << a;
    h->locksDiscovered = lockedObjectDiscoveredMask;
    for (int k = 0; k < REPLAY_KEY_KINDS; k++) h->keys[k] = universalKeyCounts[k];
    h->artifactSerial = artifactRoomSerial;
    h->secretChance = debugSecretChance;
    h->portalChance = debugPortalChance;
    h->enemiesOn = eneon ? 1 : 0;
    h->mouseSelect = mouse_item_select ? 1 : 0;
}

// Puts a header's stored values in place for the run about to start.
static void ApplyHeader(const ReplayHeader& h) {
    run_seed = h.seed;
    int* levels[REPLAY_UPGRADES] = {&spd_level, &shd_level, &wlk_level, &gld_level, &swd_level, &bmb_level};
    for (int i = 0; i < REPLAY_UPGRADES; i++) *levels[i] = h.upgrades[i];
    perk_slots = h.perkSlots;
    perk_magnet = h.perkMagnet;
    perk_shield2 = h.perkShield2;
    for (int a = 0; a < ARTIFACT_COUNT; a++) artifactOwned[a] = (h.artifactsOwned >> a) & 1u;
    lockedObjectDiscoveredMask = h.locksDiscovered;
    for (int k = 0; k < REPLAY_KEY_KINDS; k++) universalKeyCounts[k] = h.keys[k];
    artifactRoomSerial = h.artifactSerial;
    debugSecretChance = h.secretChance;
    debugPortalChance = h.portalChance;
    eneon = h.enemiesOn != 0;
    mouse_item_select = h.mouseSelect != 0;
    PlayRngSeed(h.playSeed);
}

// A run starts: the header is taken (recording) or put in place (playing back).
void ReplayRunStarting(int kind) {
    lastDeathCause = nullptr;
    if (playing) {
        ApplyHeader(playFile->header);
        return;
    }
    // A run left in the frame it started (a restart and a leave together) has nothing to keep.
    if (recording && rec.stream.frames > 0) ReplayRecordQuit();
    recording = false;
    replayLastRunPath[0] = '\0';
    TakeHeader(&rec.header, kind);
    rec.header.playSeed = MixNewRunSeed();
    PlayRngSeed(rec.header.playSeed);
    ReplayStreamInit(&rec.stream, recBytes, sizeof recBytes);
    memset(&rec.result, 0, sizeof rec.result);
    recFull = false;
    recPlaySeconds = 0.0;
    forcedThisFrame = 0;
    firstFloorPending = true;
    recording = true;
}

// A floor is being built with a forced kind: noted in the frame.
void ReplayNoteForcedRoom(int kind) {
    if (!recording || kind < 0 || kind >= 15) return;
    if (firstFloorPending)
        rec.header.firstForced = kind + 1;
    else
        forcedThisFrame = (unsigned)kind + 1;
    firstFloorPending = false;
}

bool ReplayRecording() { return recording; }

// Ends the recording: the result, and the file when the run may keep one.
static void FinishRecording() {
    recording = false;
    rec.result = ReplayCurrentResult();
    if (recFull || runDevMarked || rec.stream.frames == 0) return;
    KeepFinishedRun();
}

// After a frame of a recorded run: stores it and writes the replay once the run ended.
void ReplayRecordFrame(float dt, unsigned bits) {
    if (!recording) return;
    firstFloorPending = false;
    bits |= forcedThisFrame << RB_FORCED_SHIFT;
    forcedThisFrame = 0;
    if (!(bits & RB_PAUSED)) recPlaySeconds += dt;
    if (!recFull && !ReplayStreamAppend(&rec.stream, ReplayFrame{dt, bits})) recFull = true;
    // The developer panel's room chances or the ENEMIES setting changed in the
    // middle of the run: the header no longer tells how it played, it is not kept.
    const ReplayHeader& h = rec.header;
    if (debugSecretChance != h.secretChance || debugPortalChance != h.portalChance || (eneon ? 1 : 0) != h.enemiesOn)
        recFull = true;
    if (RunEnded()) FinishRecording();
}

// The game shuts down in a run: what was played is written as a run that was left.
void ReplayRecordQuit() {
    if (!recording) return;
    recording = false;
    rec.result = ReplayCurrentResult();
    snprintf(rec.result.cause, sizeof rec.result.cause, "left");
    if (!recFull && !runDevMarked && rec.stream.frames > 0) KeepFinishedRun();
}

// ---- Playing back -------------------------------------------------------------------------

// Starts playing a replay from its header (the play modules are put back first).
void ReplayPlaybackStart(const ReplayFile* f) {
    recording = false;
    playing = true;
    playFile = f;
    playStream = f->stream;
    ReplayStreamRewind(&playStream);
    playSeconds = 0.0;
    playVisited = 0;
    ResetPlayModulesForReplay();
    const ReplayHeader& h = f->header;
    activeRunKind = h.kind;
    activeMission = h.challenge;
    activeRunSeed = h.seed;
    activeSeedSource = h.seedSource;
    normalRunElapsed = 0.0f;
    hasChallengeKey = false;
    activeRunCompleted = false;
    runDevMarked = false;
    roundn = h.stage;
    playNow = h.clockStart;
    ClockBeginFrame(0.0f, playNow);
    forceRoom = h.firstForced - 1;
    StartRun(h.kind, true, false);
}

// Plays the next frame; false when the replay's frames or its run are over.
bool ReplayPlaybackStep() {
    if (!playing || RunEnded()) return false;
    ReplayFrame f;
    if (!ReplayStreamNext(&playStream, &f)) return false;
    playNow += f.dt;
    ClockBeginFrame(f.dt, playNow);
    unsigned forced = (f.bits >> RB_FORCED_SHIFT) & 0xFu;
    if (forced) forceRoom = (int)forced - 1;
    if (!(f.bits & RB_PAUSED)) playSeconds += f.dt;
    GamePlayStep(f.bits);
    if (gs == GS_PLAY) {
        if (roomKind >= 0 && roomKind < 8) playVisited |= 1u << roomKind;
        if (IsHiddenRoomTile(px, py)) playVisited |= 1u << 8;
        if (roomKind == ROOM_ARTIFACT && artifactRoomPart == 1) playVisited |= 1u << 9;
    }
    return true;
}

// What the replay played so far, as words ("normal boss side-room").
void ReplayFormatVisited(char* out, size_t cap) {
    static const char* const NAMES[10] = {"normal", "boss",   "trap",     "dark",      "lava",
                                          "coin-rush", "artifact", "kind-7", "side-room", "vault"};
    size_t n = 0;
    if (cap) out[0] = '\0';
    for (int i = 0; i < 10; i++) {
        if (!(playVisited & (1u << i))) continue;
        int w = snprintf(out + n, cap > n ? cap - n : 0, "%s%s", n ? " " : "", NAMES[i]);
        if (w < 0 || (size_t)w >= cap - n) break;
        n += (size_t)w;
    }
}

bool ReplayPlaybackActive() { return playing; }

// Ends playing back.
void ReplayPlaybackStop() {
    playing = false;
    playFile = nullptr;
}

// Plays a whole replay without a window; true when the result matches the recorded one.
bool ReplayVerify(const ReplayFile* f, ReplayResult* out) {
    ReplayPlaybackStart(f);
    // One pass per frame; the stream's frame count bounds it.
    for (int i = 0; i <= f->stream.frames; i++)
        if (!ReplayPlaybackStep()) break;
    *out = ReplayCurrentResult();
    ReplayPlaybackStop();
    return SameResult(*out, f->result);
}

static char verifyBytes[REPLAY_FILE_MAX];
static ReplayFile verifyFile;
static char verifyPath[256];

// --verify-replay, first half: reads the file; false with the reason printed.
bool ReplayLoadForVerify(const char* path) {
    char why[REPLAY_WHY_MAX];
    snprintf(verifyPath, sizeof verifyPath, "%s", path);
    if (ReplayRead(path, verifyBytes, sizeof verifyBytes, &verifyFile, why, sizeof why)) return true;
    fprintf(stderr, "umbrafell: cannot verify %s: %s\n", path, why);
    return false;
}

// --verify-replay, second half: replays without a window and prints both results.
int ReplayVerifyLoaded() {
    SaveFilesSetEnabled(false);
    GameResetForTests();
    SaveFilesSetEnabled(false);
    ReplayResult got;
    bool same = ReplayVerify(&verifyFile, &got);
    char a[192], b[192];
    ReplayFormatResult(verifyFile.result, a, sizeof a);
    ReplayFormatResult(got, b, sizeof b);
    printf("replay %s: %d frames, game %s, run kind %d, seed %u\n", verifyPath, verifyFile.stream.frames,
           verifyFile.header.game, verifyFile.header.kind, verifyFile.header.seed);
    char visited[160];
    ReplayFormatVisited(visited, sizeof visited);
    printf("recorded: %s\nreplayed: %s\nplayed: %s\n%s\n", a, b, visited,
           same ? "the replay agrees" : "THE REPLAY DIFFERS");
    fflush(stdout);
    return same ? 0 : 1;
}

// ---- Watching in the window ---------------------------------------------------------------

// Starts watching the replay at path; false with why when it cannot be read.
bool ReplayWatchBegin(const char* path, char* why, size_t cap) {
    if (!ReplayRead(path, watchBytes, sizeof watchBytes, &watchFile, why, cap)) return false;
    if (recording) ReplayRecordQuit();
    // What is in memory goes to the files first; nothing is saved while
    // watching, and the files are read back afterwards.
    if (SaveFilesEnabled()) {
        UpdateAndSaveStats();
        SaveShop();
        SaveChallengeData();
    }
    savesWereOn = SaveFilesEnabled();
    if (!savesWereOn) KeepProgress();
    SaveFilesSetEnabled(false);
    TakeHeader(&kept.header, RUN_MAIN);
    kept.header.playSeed = PlayRngSeedOf();
    kept.mission = activeMission;
    kept.seedSource = activeSeedSource;
    kept.activeSeed = activeRunSeed;
    kept.clock = ClockNow();
    watchSpeed = 1;
    watchPaused = false;
    watchFinished = false;
    replayWatching = true;
    ReplayPlaybackStart(&watchFile);
    return true;
}

// One shown frame of watching: pause, speed, leave, and the replay's frames.
void ReplayWatchUpdate(float dt) {
    (void)dt;
    if (!replayWatching) return;
    if (RawKeyPressed(KEY_ESCAPE) || ActionPressed(ACT_BACK_TO_MENU)) {
        ReplayWatchEnd();
        return;
    }
    if (RawKeyPressed(KEY_SPACE) || RawKeyPressed(KEY_P)) watchPaused = !watchPaused;
    if (RawKeyPressed(KEY_ONE)) watchSpeed = 1;
    if (RawKeyPressed(KEY_TWO)) watchSpeed = 2;
    if (RawKeyPressed(KEY_FOUR)) watchSpeed = 4;
    if (RawKeyPressed(KEY_TAB) || RawKeyPressed(KEY_RIGHT)) watchSpeed = watchSpeed >= 4 ? 1 : watchSpeed * 2;
    if (watchPaused || watchFinished) {
        ClockBeginFrame(0.0f, playNow);
        return;
    }
    // Paused stretches of the run pass at once; a shown frame plays at most
    // a few thousand of them.
    int shown = 0;
    for (int t = 0; t < 20000 && shown < watchSpeed; t++) {
        if (!ReplayPlaybackStep()) {
            watchFinished = true;
            break;
        }
        if (gs != GS_PAUSE) shown++;
    }
}

// Leaves watching: the game's files are read back, the home page shows.
void ReplayWatchEnd() {
    if (!replayWatching) return;
    ReplayPlaybackStop();
    replayWatching = false;
    SaveFilesSetEnabled(savesWereOn);
    ResetPlayModulesForReplay();
    ReloadSavedProgress();
    PutProgressBack();
    // The player's own values, whether or not the files were read back: the
    // header's stored values (artifacts taken while watching included) and
    // the run choices the replay's start replaced.
    ApplyHeader(kept.header);
    activeMission = kept.mission;
    activeSeedSource = kept.seedSource;
    activeRunSeed = kept.activeSeed;
    ClockBeginFrame(0.0f, kept.clock);
    gs = GS_MENU;
}

int ReplayWatchSpeed() { return watchSpeed; }
bool ReplayWatchPaused() { return watchPaused; }
bool ReplayWatchFinished() { return watchFinished; }

// ---- Tests --------------------------------------------------------------------------

// Stops recording and playing back, forgets the last run (tests).
void ResetReplays() {
    recording = false;
    playing = false;
    playFile = nullptr;
    replayWatching = false;
    replayLastRunPath[0] = '\0';
    watchSpeed = 1;
    watchPaused = watchFinished = false;
    forcedThisFrame = 0;
    ReplayTakeWatchRequest();
}
