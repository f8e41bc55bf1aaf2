// The one death rule and the shield charge that can stand in its way: every
// hazard, enemy and boss asks for a charge first and, without one, kills.
#pragma once

// ---- Shield charge ----------------------------------------------------------------
// True when the Shield item charge or the perk charge is left.
bool HasShieldCharge();
// Spends one charge, the Shield item's before the perk's; false when none is left.
bool UseShieldCharge();

// ---- Death ------------------------------------------------------------------------
// The one death sequence, after the caller has counted the cause: the player
// is dead, the death overlay starts and the statistics are saved.
void KillPlayer();
