// The run in progress: its kind (main game, challenge or seeded run), the
// challenge it plays, its seed and where the seed came from, the play time,
// the challenge key of the current level, and the run the menu has asked for.
// Statistics, generation, locks and drawing read it; the run's start and end
// are decided above.
#pragma once

// The run requested by the challenge page, waiting for the frame loop.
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

// ---- The run ------------------------------------------------------------------------
// True during a challenge run.
bool ChallengeRunActive();
// The kind of the run in progress (RunKind), 0 for the main game.
int ChallengeRunMode();
// Counts play time while a special run is on.
void ChallengeTickRun(float dt);
// Seconds the current run has been played.
float ChallengeElapsed();

// ---- The challenge key --------------------------------------------------------------
// True while this level's challenge key is held.
bool ChallengeHasKey();
// A universal key picked up in a challenge: held when it is this level's key.
void ChallengeCollectKey(int id);
// A lock opened with key id: gives up the challenge key when id is the expected one;
// returns the expected key id.
int ChallengeConsumeKey(int id);

// ---- Tests --------------------------------------------------------------------------
// Puts the pending and the active run back to start-up values.
void ResetRunState();
