// Wandering enemies that chase the player one tile at a time.
#pragma once

// ---- Enemies ----------------------------------------------------------------------
// Advances every live enemy: its step towards the player and the contact check.
void UpdEnes(float dt);
// True when an enemy may stand on tile (x, y) of the current floor.
bool EnemyCanEnter(int x, int y);
