// The death sequence shared by every hazard, enemy and boss, and the shield
// charge that absorbs one lethal contact.
#include "actors/death.h"

#include "core/world.h"
#include "progress/stats.h"

// ---- Shield charge ----------------------------------------------------------------

// True when the Shield item charge or the perk charge is left.
bool HasShieldCharge() { return pshield || pshield_perk; }

// Spends one charge, the Shield item's before the perk's; false when none is left.
bool UseShieldCharge() {
    if (pshield) {
        pshield = false;
        return true;
    }
    if (pshield_perk) {
        pshield_perk = false;
        return true;
    }
    return false;
}

// ---- Death ------------------------------------------------------------------------

// Marks the player dead, opens the death overlay and saves the statistics.
void KillPlayer() {
    pdead = true;
    gs = GS_DEAD;
    sttime = 0.0f;
    UpdateAndSaveStats();
}
