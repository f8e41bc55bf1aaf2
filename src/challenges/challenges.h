// Run kinds (0 main game, 1 challenge run, 2 seeded run), seeds and records.
#pragma once

// Totals over every challenge and seed record (stats page, achievements).
struct ChallengeStatsSummary {
    int challengeAttempts, challengeCompletions, challengesCompleted;
    int seedAttempts, seedsPlayed, dailySeedsPlayed;
};

void ChallengeLoadData();
int ChallengeTakeRunStart(unsigned* seed);
void ChallengeClearRunMode();
int ChallengeRunMode();
bool ChallengeRunActive();
void ChallengeTickRun(float dt);
void ChallengeRestartRun();
void ChallengeRecordCompletion();
void ChallengeSaveSeedRunProgress();
void ChallengeDrawRunOverlay();
ChallengeStatsSummary ChallengeGetStatsSummary();
// Seconds the current challenge run has been running.
float ChallengeElapsed();
bool ChallengeHasKey();
void ChallengeCollectKey(int id);
// A lock opened with key id: gives up the challenge key when id is the expected one;
// returns the expected key id.
int ChallengeConsumeKey(int id);

// ---- Challenge floor layouts ------------------------------------------------------------
void ChallengeGenerateNormalFloor(char* map, int* px, int* py, unsigned seed, int stage);
bool ChallengeRouteSafe(int x, int y);

// ---- Challenge menu ---------------------------------------------------------------
bool ChallengeEditingSeed();
void ChallengeHandleMenuConfirm();
