// The settings file (settings, key bindings and window state) and the
// developer room-chances file.
#pragma once

// Reads the settings file into the globals, the bindings and the window state;
// always ends by applying the palette.
void LoadSettings();
void SaveSettings();
void LoadDebugRoomSettings();

// Puts every setting and the binding table back to the defaults.
void ResetSettingsToDefaults();
