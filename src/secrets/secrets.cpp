// Storage of the lock, key and artifact-room state.
#include "secrets/artifacts.h"
#include "secrets/locks.h"

int floorArtifact = -1;
int artifactRoomPart = 0;
int artifactLadderX = -1, artifactLadderY = -1;
bool artifactOwned[18];
unsigned lockedObjectDiscoveredMask = 0;
