// The floor's keys and locked objects: how many universal keys of each kind
// are held, their tiles, and the table of locked objects standing on the map.
// Generators register locks here; opening them is the secrets' rule.
#pragma once

#include <cstdint>

#include "core/collection.h"

constexpr int MAX_LOCKED_OBJECTS = 12;

// A locked object standing on the map as a 'Q' tile until it opens.
struct LockedObject {
    int x, y;
    int design;         // locked-object design 0..15
    uint32_t keyMask;   // bit k: key k opens it (bits 0..14)
    char rewardTile;    // '%', 'A', 'M' or 'T', revealed when it opens
    double openStart;   // GetTime() when the opening began
    bool opening;
};

extern int universalKeyCounts[UNIVERSAL_KEY_COUNT];
extern LockedObject lockedObjects[MAX_LOCKED_OBJECTS];
extern int lockedObjectCount;

// ---- Universal keys -------------------------------------------------------------------
// Reports the keys still held as discarded and empties every count.
void ResetUniversalKeys();
// Tile of key k ('0'..'9', 'b'..'f'), 0 outside 0..14.
char UniversalKeyTileFromId(int id);
// Key id of a universal key tile ('0'..'9', 'b'..'f'), -1 for any other tile.
int UniversalKeyIdFromTile(char c);
// Universal keys with id `id` (0..14) held on the current floor.
int UniversalKeyCount(int id);

// ---- Locked objects -------------------------------------------------------------------
// Empties the locked-object table.
void ResetLockedObjects();
// Slot of the registered object at (x, y), or -1.
int LockedObjectSlotAt(int x, int y);
// The registered object at (x, y), or nullptr.
const LockedObject* FindLockedObjectAt(int x, int y);
// Registers (or re-registers) a locked object at (x, y) opened by the keys of
// `mask` and writes its 'Q' tile; false when a value is out of range or the table is full.
bool RegisterLockedObjectWithKeyMaskAt(int x, int y, int design, unsigned mask, char rewardTile);
// Registers a locked object opened by the single key `key` (0..14).
bool RegisterLockedObjectAt(int x, int y, int design, int key, char rewardTile);
