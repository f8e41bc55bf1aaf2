// Run kinds (0 main game, 1 challenge run, 2 seeded run), seeds and records.
#pragma once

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

// ---- Challenge menu ---------------------------------------------------------------
bool ChallengeEditingSeed();
void ChallengeHandleMenuConfirm();
