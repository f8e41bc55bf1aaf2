// Run kinds, seeds, challenge records, challenge layouts and the challenge menu.
#include "challenges/challenges.h"

#include "core/pending.h"

// ---- Not built yet ----------------------------------------------------------------------
void ChallengeLoadData() { PENDING_STUB(); }
int ChallengeTakeRunStart(unsigned*) {
    PENDING_STUB();
    return 0;
}
void ChallengeClearRunMode() { PENDING_STUB(); }
int ChallengeRunMode() {
    PENDING_STUB();
    return 0;
}
bool ChallengeRunActive() {
    PENDING_STUB();
    return false;
}
void ChallengeTickRun(float) { PENDING_STUB(); }
void ChallengeRestartRun() { PENDING_STUB(); }
void ChallengeRecordCompletion() { PENDING_STUB(); }
void ChallengeSaveSeedRunProgress() { PENDING_STUB(); }
void ChallengeDrawRunOverlay() { PENDING_STUB(); }
float ChallengeElapsed() {
    PENDING_STUB();
    return 0.0f;
}
bool ChallengeHasKey() {
    PENDING_STUB();
    return false;
}
void ChallengeCollectKey(int) { PENDING_STUB(); }
void ChallengeGenerateNormalFloor(char*, int*, int*, unsigned, int) { PENDING_STUB(); }
bool ChallengeRouteSafe(int, int) {
    PENDING_STUB();
    return false;
}
bool ChallengeEditingSeed() {
    PENDING_STUB();
    return false;
}
void ChallengeHandleMenuConfirm() { PENDING_STUB(); }
int ChallengeConsumeKey(int) {
    PENDING_STUB();
    return -1;
}
ChallengeStatsSummary ChallengeGetStatsSummary() {
    PENDING_STUB();
    return ChallengeStatsSummary{};
}
