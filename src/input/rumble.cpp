// Gamepad rumble through the platform layer.
#include "input/rumble.h"

#include "core/raw_input.h"
#include "core/settings.h"
#include "diag/platform.h"

static int pulses = 0;

// Asks for a pulse on the active pad when rumble is on and a pad plays.
bool PadRumblePulse(float strength, float seconds) {
    int pad = RawPadActive();
    if (!pad_rumble || pad < 0) return false;
    pulses++;
    PlatformPadRumble(pad, strength, seconds);
    return true;
}

// Pulses asked for since start-up.
int PadRumblePulses() { return pulses; }
