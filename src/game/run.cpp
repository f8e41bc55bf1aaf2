// Runs: one start for a new run and for a restart after death, the take-over
// of the run the challenge page asked for, and a finished challenge's records.
#include "game/run.h"

#include <raylib.h>

#include "ui/challenge_menu.h"
#include "challenges/challenges.h"
#include "core/run_state.h"
#include "core/world.h"
#include "floors/challenge_layouts.h"
#include "game/replay.h"
#include "game/round.h"
#include "progress/stats.h"
#include "secrets/artifacts.h"
#include "ui/challenge_select.h"

// ---- Starting a run -------------------------------------------------------------------

// Starts a run: counters back to the start, the game counted, the seed (a
// fresh one, or run_seed as it stands), a seeded run's artifact rooms from
// the first, a restart's attempt in the records, the statistics' run clocks,
// the replay's start (its header and the gameplay source's seed), then the
// first floor and play.
void StartRun(int kind, bool freshSeed, bool restart) {
    ResetRunCounters();
    StatsInc(&global_games_played);
    if (freshSeed) StartNewRunSeed();
    if (kind == RUN_SEEDED) ResetSeededArtifactSequence();
    if (restart) ChallengeRestartRun();
    StatsRunStarted();
    ReplayRunStarting(kind);
    GenRound();
    gs = GS_PLAY;
    TraceLog(LOG_INFO, "GAME: run started (kind %d, seed %u)", kind, run_seed);
}

// ---- The challenge page's run ---------------------------------------------------------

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
        ChallengeCountAttempt(activeMission);
        SaveChallengeData();
    } else if (kind == RUN_SEEDED) {
        SaveSeedAttempt(activeRunSeed, activeSeedSource);
        if (activeSeedSource == SEED_DAILY) StatsDailyStarted();
    }
    return kind;
}

// Records the finished challenge once: its records and file, then the statistics.
void ChallengeRecordCompletion() {
    int clearMs = 0;
    bool firstTry = false;
    if (ChallengeStoreCompletion(&clearMs, &firstTry)) StatsChallengeCompleted(firstTry, clearMs);
}

// ---- Tests --------------------------------------------------------------------------

// Puts the challenge selection, the run and the records back to start-up values (not loaded).
void ResetChallenges() {
    ResetChallengeSelect();
    ResetRunState();
    ResetChallengeRecords();
    ResetChallengeMenu();
    ResetChallengeLayouts();
}
