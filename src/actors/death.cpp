// The death sequence shared by every hazard, enemy and boss.
#include "actors/player.h"
#include "core/world.h"
#include "progress/stats.h"

// Marks the player dead, opens the death overlay and saves the statistics.
void KillPlayer() {
    pdead = true;
    gs = GS_DEAD;
    sttime = 0.0f;
    UpdateAndSaveStats();
}
