// The run in progress, its challenge key and the run the menu has asked for.
#include "core/run_state.h"

#include "core/world_types.h"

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

// Puts the pending and the active run back to start-up values.
void ResetRunState() {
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
}

// ---- The run ------------------------------------------------------------------------

// True during a challenge run.
bool ChallengeRunActive() { return activeRunKind == RUN_CHALLENGE; }

// The kind of the run in progress, 0 for the main game.
int ChallengeRunMode() { return activeRunKind; }

// Counts play time while a special run is on.
void ChallengeTickRun(float dt) {
    if (activeRunKind != 0 && dt > 0.0f) normalRunElapsed += dt;
}

// Seconds the current run has been played.
float ChallengeElapsed() { return normalRunElapsed; }

// ---- The challenge key --------------------------------------------------------------

// True while this level's challenge key is held.
bool ChallengeHasKey() { return hasChallengeKey; }

// A universal key picked up in a challenge: held exactly when it is this level's key.
void ChallengeCollectKey(int id) { hasChallengeKey = (id == challengeExpectedKey); }

// A lock opened with key id: this level's key is given up; returns the expected id.
int ChallengeConsumeKey(int id) {
    if (id == challengeExpectedKey) hasChallengeKey = false;
    return challengeExpectedKey;
}
