// The player's collection: artifacts ever collected and lock designs ever seen.
#include "core/collection.h"

#include <cstring>

bool artifactOwned[ARTIFACT_COUNT];
unsigned lockedObjectDiscoveredMask = 0;

// Empties the collection.
void ResetCollection() {
    lockedObjectDiscoveredMask = 0;
    memset(artifactOwned, 0, sizeof artifactOwned);
}
