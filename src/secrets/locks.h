// Locked objects, universal keys, rewards and the lock-assignment table.
#pragma once

#include <raylib.h>

extern bool assignmentsLoaded;
extern unsigned lockedKeyMasks[16];
extern int floorArtifact;  // artifact placed on the current floor, -1 none
extern unsigned lockedObjectDiscoveredMask;  // bit d: lock design d seen (kept in the stats file)

// ---- Per-floor state ----------------------------------------------------------------
void ResetUniversalKeys();
void ResetLockedObjects();
void UpdateLockedObjects();
void ShutdownMapAssets();

// ---- Assignments and placement ------------------------------------------------------
void LoadLockAssignments();
void RefreshSelectedCoinPile();
int ChooseAssignedKey(unsigned mask);
bool PlaceGeneratedKey(int key, int x0, int y0, int x1, int y1, int avoidX, int avoidY, int avoidDist,
                       bool routeFirst, int minPlayerDist);
void RegisterLockedObjectWithKeyMaskAt(int x, int y, int lock, unsigned mask, char rewardTile);

// ---- Player interaction -------------------------------------------------------------
bool BeginLockedObjectOpeningAt(int x, int y);
bool CollectSideRoomKeyAt(int x, int y);
bool CollectUniversalKey(int id);
// Key id of a universal key tile ('0'..'9', 'b'..'f'), -1 for any other tile.
int UniversalKeyIdFromTile(char c);
// Universal keys with id `id` (0..14) held on the current floor.
int UniversalKeyCount(int id);
void CollectCoinPile();
void CollectArtifact();

// ---- Drawing ------------------------------------------------------------------------------
bool DrawLockedObjectAt(int x, int y, int px, int py, float t);
void DrawUniversalKeyIcon(int id, int x, int y, int size, float t);
void DrawCoinPileIcon(Vector2 centre, float size);
void DrawArtifactIcon(int artifact, Vector2 centre, float size, bool lit);
