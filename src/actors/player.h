// Tile-by-tile player movement and everything a step or a tile triggers.
#pragma once

void TryMove(int dx, int dy);
void UpdPlayerHazards();
void UpdPlayerFall(float dt);

// The one death sequence, after the caller has counted the cause: the player
// is dead, the death overlay starts and the statistics are saved.
void KillPlayer();
