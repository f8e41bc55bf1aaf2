// Locked objects, universal keys, rewards and the lock-assignment table.
#pragma once

#include <raylib.h>

#include <cstdint>

#include "core/collection.h"
#include "floors/lock_table.h"

extern bool assignmentsLoaded;
extern unsigned lockedKeyMasks[16];
extern int floorArtifact;  // artifact placed on the current floor, -1 none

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

// ---- Keys and player interaction -------------------------------------------------------
bool BeginLockedObjectOpeningAt(int x, int y);
bool CollectSideRoomKeyAt(int x, int y);
bool CollectUniversalKey(int id);
bool ConsumeUniversalKey(int id);
void CollectCoinPile();
void CollectArtifact();

// ---- Drawing ------------------------------------------------------------------------------
bool DrawLockedObjectAt(int x, int y, int px, int py, float t);
void DrawLockedObjectIcon(int design, int x, int y, int size);
void DrawUniversalKeyIcon(int id, int x, int y, int size, float t);
void DrawCoinPileIcon(Vector2 centre, float size);
void DrawArtifactIcon(int artifact, Vector2 centre, float size, bool lit);
