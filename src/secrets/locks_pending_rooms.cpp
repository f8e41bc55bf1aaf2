// stub: locks — temporary stand-ins for the lock, key and reward functions the
// side rooms and artifact rooms call, until the locks module lands. The whole
// file goes away when it does.
#include "core/pending.h"
#include "secrets/locks.h"

int artifactVaultArtifactId = -1, artifactLockDesignId = -1, artifactVaultKeyId = -1;  // stub: locks
uint32_t artifactLockKeyMask = 0;                                                     // stub: locks
bool artifactHasLockedReward = false, artifactFirstRoomKeyCollected = false;           // stub: locks
LockedObject lockedObjects[MAX_LOCKED_OBJECTS];                                        // stub: locks
int lockedObjectCount = 0;                                                             // stub: locks

// stub: locks
int ChooseArtifactForLocation(bool) {
    PENDING_STUB();
    return -1;
}
// stub: locks
int ChooseAssignedLock(int) {
    PENDING_STUB();
    return -1;
}
// stub: locks
bool SelectArtifactVaultContent(int) {
    PENDING_STUB();
    return false;
}
// stub: locks
bool ConsumeUniversalKey(int) {
    PENDING_STUB();
    return false;
}
// stub: locks
char UniversalKeyTileFromId(int id) {
    PENDING_STUB();
    return id >= 0 && id <= 9 ? (char)('0' + id) : 0;
}
// stub: locks
const LockedObject* FindLockedObjectAt(int, int) {
    PENDING_STUB();
    return nullptr;
}
