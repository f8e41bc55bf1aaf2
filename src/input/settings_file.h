// The settings file (settings, key bindings and window state) and the
// developer room-chances file.
#pragma once

// Reads the settings file into the globals, the bindings and the window state;
// always ends by applying the palette.
void LoadSettings();
void SaveSettings();
void LoadDebugRoomSettings();
// Writes the room-chances file.
void SaveDebugRoomSettings();
// Stores a clamped chance (the portal's when `portal`, else the side room's) and saves.
void SetDebugRoomChance(bool portal, int percent);
// A chance kept in 1..100: 0 and below give 1, above 100 gives 100.
int DebugChanceClamp(int percent);

// Puts every setting and the binding table back to the defaults.
void ResetSettingsToDefaults();
