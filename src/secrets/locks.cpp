// Locked objects, universal keys and rewards.
#include "secrets/locks.h"

#include "core/pending.h"

// ---- Not built yet ----------------------------------------------------------------------
void ResetUniversalKeys() { PENDING_STUB(); }
void ResetLockedObjects() { PENDING_STUB(); }
void UpdateLockedObjects() { PENDING_STUB(); }
void ShutdownMapAssets() { PENDING_STUB(); }
void LoadLockAssignments() {
    PENDING_STUB();
    assignmentsLoaded = true;
}
void RefreshSelectedCoinPile() { PENDING_STUB(); }
int ChooseAssignedKey(unsigned) {
    PENDING_STUB();
    return -1;
}
bool PlaceGeneratedKey(int, int, int, int, int, int, int, int, bool, int) {
    PENDING_STUB();
    return false;
}
bool RegisterLockedObjectWithKeyMaskAt(int, int, int, unsigned, char) {
    PENDING_STUB();
    return false;
}
bool BeginLockedObjectOpeningAt(int, int) {
    PENDING_STUB();
    return false;
}
bool CollectUniversalKey(int) {
    PENDING_STUB();
    return false;
}
int UniversalKeyIdFromTile(char) {
    PENDING_STUB();
    return -1;
}
int UniversalKeyCount(int) {
    PENDING_STUB();
    return 0;
}
void CollectCoinPile() { PENDING_STUB(); }
void CollectArtifact() { PENDING_STUB(); }
