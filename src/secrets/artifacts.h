// Artifact rooms and the vault.
#pragma once

extern int artifactRoomPart;  // 0 the first room, 1 the vault
extern int artifactLadderX, artifactLadderY;
extern bool artifactOwned[18];  // artifacts ever collected (kept in the stats file)

void GenArtifactRoom();
void EnterArtifactRoom();
bool CanEnterArtifactVaultRoom();
void EnterArtifactVaultRoom();
// Turns the artifact room's exit into the Treasure once its reward is taken.
void RevealArtifactTreasure();
void ResetSeededArtifactSequence();
void ShutdownArtifactAssets();
