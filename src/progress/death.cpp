// The death sequence shared by every hazard, enemy and boss, and the shield
// charge that absorbs one lethal contact.
#include "progress/death.h"

#include "audio/sfx.h"
#include "core/particles.h"
#include "core/window.h"
#include "core/world.h"
#include "input/rumble.h"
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

int* lastDeathCause = nullptr;

// Marks the player dead, opens the death overlay and saves the statistics.
void KillPlayer() {
    pdead = true;
    gs = GS_DEAD;
    PadRumblePulse(RUMBLE_DEATH_STRENGTH, RUMBLE_DEATH_SECONDS);
    sttime = 0.0f;
    UpdateAndSaveStats();
}

// Dies by a cause: the bursts at the player, the sound, the screen shake, the
// cause's counter, then the death sequence.
void DieBy(int* cause, const DeathFx& fx) {
    if (fx.burstCount > 0) Burst(WX(px), WY(py), fx.burst, fx.burstCount, 5.0f);
    if (fx.secondCount > 0) Burst(WX(px), WY(py), fx.second, fx.secondCount, 3.0f);
    if (fx.sound >= 0) PlaySfx(fx.sound);
    if (fx.shake > 0.0f) AddScreenShake(fx.shake, fx.shakeSeconds);
    StatsInc(cause);
    lastDeathCause = cause;
    KillPlayer();
}
