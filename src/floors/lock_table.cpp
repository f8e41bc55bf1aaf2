// The floor's keys and locked objects: how many universal keys of each kind
// are held, their tiles, and the table of locked objects standing on the map.
// Generators register locks here; opening them is the secrets' rule.
#include "floors/lock_table.h"

#include <cstring>

#include "core/tiles.h"
#include "core/world.h"
#include "progress/stats.h"

// Keys are bits 0..14 of a key mask; a mask with bit 15 or higher is refused.
static constexpr unsigned KEY_MASK_ALL = (1u << UNIVERSAL_KEY_COUNT) - 1u;
// Tiles a locked object may reveal: coin pile, artifact, artifact portal, Treasure.
static const char REWARD_TILES[] = "%AMT";
// Key tiles 10..14 are letters (the digits serve 0..9).
static const char KEY_LETTERS[] = "bcdef";
static_assert(sizeof KEY_LETTERS - 1 == UNIVERSAL_KEY_COUNT - 10, "one letter per key 10..14");

int universalKeyCounts[UNIVERSAL_KEY_COUNT];
LockedObject lockedObjects[MAX_LOCKED_OBJECTS];
int lockedObjectCount = 0;

// ---- Universal keys -------------------------------------------------------------------------

// Reports the keys still held as discarded and empties every count.
void ResetUniversalKeys() {
    int held = 0;
    for (int k = 0; k < UNIVERSAL_KEY_COUNT; k++) held += universalKeyCounts[k];
    StatsKeysDiscarded(held);
    memset(universalKeyCounts, 0, sizeof universalKeyCounts);
}

// Tile of key k ('0'..'9', 'b'..'f'), 0 outside 0..14.
char UniversalKeyTileFromId(int id) {
    if (id < 0 || id >= UNIVERSAL_KEY_COUNT) return 0;
    if (id < 10) return (char)('0' + id);
    return KEY_LETTERS[id - 10];
}

// Key id of a universal key tile ('0'..'9', 'b'..'f'), -1 for any other tile.
int UniversalKeyIdFromTile(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'b' && c <= 'f') return 10 + (c - 'b');
    return -1;
}

// Universal keys with id `id` (0..14) held on the current floor.
int UniversalKeyCount(int id) {
    if (id < 0 || id >= UNIVERSAL_KEY_COUNT) return 0;
    return universalKeyCounts[id];
}

// ---- Locked objects ---------------------------------------------------------------------------

// Empties the locked-object table.
void ResetLockedObjects() {
    memset(lockedObjects, 0, sizeof lockedObjects);
    lockedObjectCount = 0;
}

// Slot of the registered object at (x, y), or -1.
int LockedObjectSlotAt(int x, int y) {
    for (int i = 0; i < lockedObjectCount && i < MAX_LOCKED_OBJECTS; i++) {
        if (lockedObjects[i].x == x && lockedObjects[i].y == y) return i;
    }
    return -1;
}

// The registered object at (x, y), or nullptr.
const LockedObject* FindLockedObjectAt(int x, int y) {
    int i = LockedObjectSlotAt(x, y);
    return i >= 0 ? &lockedObjects[i] : nullptr;
}

// Registers (or re-registers) a locked object at (x, y) and writes its 'Q' tile.
bool RegisterLockedObjectWithKeyMaskAt(int x, int y, int design, unsigned mask, char rewardTile) {
    if (x < 0 || x >= MAP_W || y < 0 || y >= MAP_H) return false;
    if (design < 0 || design >= LOCKED_DESIGN_COUNT) return false;
    if (mask & ~KEY_MASK_ALL) return false;
    if (rewardTile == '\0' || !strchr(REWARD_TILES, rewardTile)) return false;
    int i = LockedObjectSlotAt(x, y);
    if (i < 0) {
        if (lockedObjectCount >= MAX_LOCKED_OBJECTS) return false;
        i = lockedObjectCount++;
    }
    LockedObject& o = lockedObjects[i];
    o.x = x;
    o.y = y;
    o.design = design;
    o.keyMask = mask;
    o.rewardTile = rewardTile;
    o.openStart = 0.0;
    o.opening = false;
    map[y * MAP_W + x] = TILE_LOCKED;
    return true;
}

// Registers a locked object opened by the single key `key` (0..14).
bool RegisterLockedObjectAt(int x, int y, int design, int key, char rewardTile) {
    if (key < 0 || key >= UNIVERSAL_KEY_COUNT) return false;
    return RegisterLockedObjectWithKeyMaskAt(x, y, design, 1u << key, rewardTile);
}
