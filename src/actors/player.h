// Tile-by-tile player movement and everything a step or a tile triggers.
#pragma once

// ---- Movement and hazards ---------------------------------------------------------
// Resolves one step attempt from (px, py) by (dx, dy).
void TryMove(int dx, int dy);
// Kills (or spends a shield on) a player standing in an arrow lane while it fires.
void UpdPlayerHazards();
// The magnet perk pulls in every coin of the 3x3 block around the player.
void CollectMagnetCoins();
// Runs the fall through an opened trapdoor; the player dies when it ends.
void UpdPlayerFall(float dt);
