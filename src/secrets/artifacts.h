// Artifact rooms: the wisp cave behind an artifact portal, its ladder down into
// the maze vault, and the Treasure that appears once the vault's reward is taken.
#pragma once

#include "core/collection.h"

extern int artifactRoomSerial;        // artifact rooms generated so far (reset per seeded run)
extern unsigned artifactRoomSeed;     // seed of the current artifact room
extern int artifactRoomPart;          // 0 the first room, 1 the vault
extern int artifactLadderX, artifactLadderY;  // the ladder tile, -1 none
extern int artifactExitX, artifactExitY;      // the vault's exit tile, -1 none

// ---- Generating -------------------------------------------------------------
// Builds the first artifact room (the wisp cave) from its own seed.
void GenArtifactRoom();
// True in the first part of an artifact room, where the ladder leads down.
bool CanEnterArtifactVaultRoom();
// Builds the vault; a vault key missed upstairs is placed again inside it.
void GenArtifactVaultRoom(bool missedKey);

// ---- Rewards and runs ------------------------------------------------------------------------
// The reward tile for a spot holding `artifact`: 'A' while it is not owned, else a coin pile '%'.
char ArtifactRewardTile(int artifact);
// Turns the vault's exit into the Treasure, once its reward has been taken.
void RevealArtifactTreasure();
// Starts the artifact rooms of a seeded run from the first again.
void ResetSeededArtifactSequence();
// Puts every artifact-room global back to start-up values (tests).
void ResetArtifactRooms();

// ---- Pictures ------------------------------------------------------------------------------
void ShutdownArtifactAssets();
