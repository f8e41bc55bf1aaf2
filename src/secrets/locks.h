// Locked objects, universal keys, rewards and the lock-assignment table.
#pragma once

#include <raylib.h>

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

extern bool assignmentsLoaded;
extern unsigned lockedKeyMasks[16];
extern int floorArtifact;  // artifact placed on the current floor, -1 none

extern int universalKeyCounts[15];
extern LockedObject lockedObjects[MAX_LOCKED_OBJECTS];
extern int lockedObjectCount;

// Vault selection, chosen when an artifact room is entered.
extern int artifactVaultArtifactId, artifactLockDesignId, artifactVaultKeyId;
extern uint32_t artifactLockKeyMask;
extern bool artifactHasLockedReward;
extern bool artifactFirstRoomKeyCollected;

// Tiles the player's flood reaches, for key placement (indexed like map).
extern unsigned char GeneratedKeyReachable[96 * 80];

// ---- Per-floor state ----------------------------------------------------------------
// Puts every lock, key and reward value (collection and discovered designs included)
// back to start-up values (tests).
void ResetLocks();
void ResetUniversalKeys();
void ResetLockedObjects();
void UpdateLockedObjects();
void ShutdownMapAssets();

// ---- Assignments and placement ------------------------------------------------------
void LoadLockAssignments();
void RefreshSelectedCoinPile();
int ChooseArtifactForLocation(bool sideRoom);
bool ArtifactHasUndiscoveredLock(int artifact);
int ChooseAssignedLock(int artifact);
int ChooseAssignedKey(unsigned mask);
bool SelectArtifactVaultContent(int artifact);
void FloodGeneratedKeyReachability();
bool PlaceGeneratedKey(int key, int x0, int y0, int x1, int y1, int avoidX, int avoidY, int avoidDist,
                       bool routeFirst, int minPlayerDist);
bool RegisterLockedObjectWithKeyMaskAt(int x, int y, int design, unsigned mask, char rewardTile);
bool RegisterLockedObjectAt(int x, int y, int design, int key, char rewardTile);
// The registered object at (x, y), or nullptr.
const LockedObject* FindLockedObjectAt(int x, int y);

// ---- Keys and player interaction -------------------------------------------------------
bool BeginLockedObjectOpeningAt(int x, int y);
bool CollectSideRoomKeyAt(int x, int y);
bool CollectUniversalKey(int id);
bool ConsumeUniversalKey(int id);
// Tile of key k ('0'..'9', 'b'..'f'), 0 outside 0..14.
char UniversalKeyTileFromId(int id);
// Key id of a universal key tile ('0'..'9', 'b'..'f'), -1 for any other tile.
int UniversalKeyIdFromTile(char c);
// Universal keys with id `id` (0..14) held on the current floor.
int UniversalKeyCount(int id);
void CollectCoinPile();
void CollectArtifact();

// ---- Drawing ------------------------------------------------------------------------------
bool DrawLockedObjectAt(int x, int y, int px, int py, float t);
void DrawLockedObjectIcon(int design, int x, int y, int size);
void DrawUniversalKeyIcon(int id, int x, int y, int size, float t);
void DrawCoinPileIcon(Vector2 centre, float size);
void DrawArtifactIcon(int artifact, Vector2 centre, float size, bool lit);
