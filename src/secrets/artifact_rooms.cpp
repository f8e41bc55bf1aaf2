// Artifact rooms: the wisp cave and the maze vault below it.
#include "secrets/artifacts.h"

#include "core/pending.h"

// ---- Not built yet ----------------------------------------------------------------------
void GenArtifactRoom() { PENDING_STUB(); }
void EnterArtifactRoom() { PENDING_STUB(); }
bool CanEnterArtifactVaultRoom() {
    PENDING_STUB();
    return false;
}
void EnterArtifactVaultRoom() { PENDING_STUB(); }
void ResetSeededArtifactSequence() { PENDING_STUB(); }
void RevealArtifactTreasure() { PENDING_STUB(); }
