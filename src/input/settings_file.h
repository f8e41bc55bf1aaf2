// The settings file (one line of settings, one block of key bindings, one line
// of window state, one line of gamepad buttons and rumble) with the tolerant loading of its older layouts, and the
// developer file with the room chances.
#pragma once

#include <cstddef>
#include <cstdio>

extern const char* const SETTINGS_PATH;      // "Debug/saves/umbrafell_settings.txt"
extern const char* const ROOM_CHANCES_PATH;  // "Debug/saves/room_chances.txt"

constexpr int SETTINGS_LAYOUT_VERSION = 93;  // field 11 of the settings line
constexpr int SETTINGS_LINE_FIELDS = 24;     // fields of the settings line
constexpr int SETTINGS_LINE_MAX = 511;       // characters of the settings line that are read

// ---- Settings file ----------------------------------------------------------------------
// Reads the settings file into the globals, the bindings and the window state;
// always ends by applying the palette.
void LoadSettings();
// Writes the settings, the bindings and the current window state; silent on failure.
void SaveSettings();
// LoadSettings from another path; false when the file cannot be opened.
bool LoadSettingsFile(const char* path);
// LoadSettings from an open file, read from its current position.
void LoadSettingsFromStream(FILE* f);
// LoadSettings from a settings file's text in memory.
void LoadSettingsFromBuffer(const char* data, size_t len);
// SaveSettings to another path; false when it could not be written.
bool SaveSettingsTo(const char* path);
// Writes the four lines of the settings file into f; false on a write error.
bool WriteSettingsFile(FILE* f, void* unused);
// Puts every setting and the binding table back to the defaults.
void ResetSettingsToDefaults();

// ---- Developer room chances --------------------------------------------------------------
// A chance kept in 1..100: 0 and below give 1, above 100 gives 100.
int DebugChanceClamp(int percent);
// Sets both chances to 1, reads the chances file and rewrites it in its canonical form.
void LoadDebugRoomSettings();
// Sets both chances to 1, then applies the lines of a chances file's text.
void ParseDebugRoomSettings(const char* data, size_t len);
// Writes the chances file (creating Debug/saves); logs a warning when it cannot.
void SaveDebugRoomSettings();
// Stores a clamped chance (the portal's when `portal`, else the side room's) and saves.
void SetDebugRoomChance(bool portal, int percent);
