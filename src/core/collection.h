// The player's collection, kept across runs in the statistics file: the
// artifacts ever collected and the lock designs ever seen. Locks, artifact
// rooms, statistics and achievements all read it.
#pragma once

constexpr int ARTIFACT_COUNT = 18;
constexpr int LOCKED_DESIGN_COUNT = 16;  // lock designs (bits of the discovered mask)
constexpr int UNIVERSAL_KEY_COUNT = 15;  // kinds of universal key

extern bool artifactOwned[ARTIFACT_COUNT];   // artifacts ever collected
extern unsigned lockedObjectDiscoveredMask;  // bit d: lock design d seen

// ---- Tests --------------------------------------------------------------------------
// Empties the collection.
void ResetCollection();
