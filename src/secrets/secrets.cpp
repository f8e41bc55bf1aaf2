// Storage of the lock, key and artifact-room state.
#include "secrets/artifacts.h"
#include "secrets/locks.h"

bool assignmentsLoaded = false;
unsigned lockedKeyMasks[16];
int floorArtifact = -1;
bool artifactOwned[18];
unsigned lockedObjectDiscoveredMask = 0;
