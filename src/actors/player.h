// Tile-by-tile player movement and everything a step or a tile triggers.
#pragma once

// ---- Movement and hazards ---------------------------------------------------------
// Resolves one step attempt from (px, py) by (dx, dy).
void TryMove(int dx, int dy);
// Kills (or spends a shield on) a player standing in an arrow lane while it fires.
void UpdPlayerHazards();
// Runs the fall through an opened trapdoor; the player dies when it ends.
void UpdPlayerFall(float dt);

// ---- Shield charge ----------------------------------------------------------------
// True when the Shield item charge or the perk charge is left.
bool HasShieldCharge();
// Spends one charge, the Shield item's before the perk's; false when none is left.
bool UseShieldCharge();

// ---- Death ------------------------------------------------------------------------
// The one death sequence, after the caller has counted the cause: the player
// is dead, the death overlay starts and the statistics are saved.
void KillPlayer();
