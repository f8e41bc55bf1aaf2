// The one death rule and the shield charge that can stand in its way: every
// hazard, enemy and boss asks for a charge first and, without one, kills
// through DieBy.
#pragma once

#include <raylib.h>

// How a death looks and sounds. A part whose count, sound or strength is 0
// (sound -1) is left out.
struct DeathFx {
    Color burst;         // the burst at the player (speed 5)
    int burstCount;
    Color second;        // a second, slower burst of the killer's colour (speed 3)
    int secondCount;
    int sound;           // sound id, -1 none
    float shake, shakeSeconds;
};

// The counter of the cause of the last death by DieBy (one of the statistics'
// death counters), null before any; replays name a run's end by it.
extern int* lastDeathCause;

// ---- Shield charge ----------------------------------------------------------------
// True when the Shield item charge or the perk charge is left.
bool HasShieldCharge();
// Spends one charge, the Shield item's before the perk's; false when none is left.
bool UseShieldCharge();

// ---- Death ------------------------------------------------------------------------
// The one death sequence, after the caller has counted the cause: the player
// is dead, the death overlay starts and the statistics are saved.
void KillPlayer();
// Dies by a cause: the bursts at the player, the sound, the screen shake, the
// cause's counter, then the death sequence.
void DieBy(int* cause, const DeathFx& fx);
