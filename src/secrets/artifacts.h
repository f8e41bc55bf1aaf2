// Artifact rooms and the vault.
#pragma once

bool CanEnterArtifactVaultRoom();
void ResetSeededArtifactSequence();
void ShutdownArtifactAssets();
