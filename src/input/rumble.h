// Gamepad rumble: a short pulse on the active pad when the player has rumble
// on, sent through the platform layer (only some platforms can shake a pad).
#pragma once

constexpr float RUMBLE_DEATH_STRENGTH = 0.9f;
constexpr float RUMBLE_DEATH_SECONDS = 0.35f;
constexpr float RUMBLE_BOSS_STRENGTH = 0.5f;
constexpr float RUMBLE_BOSS_SECONDS = 0.15f;

// Asks for a pulse on the active pad when rumble is on and a pad plays; true
// when one was asked for (the platform may still have no rumble).
bool PadRumblePulse(float strength, float seconds);
// Pulses asked for since start-up (tests).
int PadRumblePulses();
