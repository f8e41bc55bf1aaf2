// Tile-by-tile player movement and everything a step or a tile triggers.
#pragma once

void TryMove(int dx, int dy);
void UpdPlayerHazards();
void UpdPlayerFall(float dt);
