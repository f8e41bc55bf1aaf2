// Starting a floor: the one sequence every floor goes through (the floor being
// left closes, the new floor's running state starts, it is built, and play
// opens on it), and the two artifact-room entries that use it.
#pragma once

// ---- Starting a floor -----------------------------------------------------------------
// Starts a floor of `kind` that `build` makes: the floor being left closes
// (its statistics, keys, locked objects and side room), the kind's running
// state starts, `build` runs, then play opens with a banner of `banner` seconds.
void StartFloor(int kind, void (*build)(int kind), float banner);
// Opens a built floor to play: particles cleared, the step and overlay timers
// at zero, the banner, the camera on the player.
void OpenFloor(float banner);

// ---- Artifact rooms -------------------------------------------------------------------
// Leaves the floor through an artifact portal: a new round, and a fresh artifact room.
void EnterArtifactRoom();
// Climbs down the ladder into the vault (keys kept, the first room's locks forgotten).
void EnterArtifactVaultRoom();
