// User settings: the process-wide globals, and one table that gives each its
// name, default and the range a loaded value is kept in. The settings file,
// the panel and every reset read the defaults from that table.
#pragma once

extern float vol_master;
extern float vol_music;
extern float vol_sfx;
extern bool audio_mute;
extern int music_menu_tracks;
extern int music_gameplay_tracks;
extern int par_density;
extern float cam_smooth;
extern float hud_opacity;
extern bool show_fps;
extern bool mouse_item_select;
extern int colorblind_mode;
extern bool photosensitivity;
extern bool screen_shake;
extern bool loud_sfx;
extern bool focus_pause;
extern bool skip_play_anim;
extern bool exit_warning;
extern bool show_seed;
extern bool show_round_time;
extern bool show_game_time;
extern bool show_windows_console;
extern int console_log_detail;
// A short gamepad rumble on death and boss hits, where the platform offers one.
extern bool pad_rumble;

// Developer mode: the round keys, F8/F9 and the debug strip during play. Off at
// every start; switched on by "--developer" or the settings row, never saved.
extern bool developer_mode;

// Developer room chances, percent, always 1..100.
extern int debugSecretChance;
extern int debugPortalChance;

// How a loaded value is brought into range.
enum SettingRule {
    SET_CLAMP = 0,     // numbers: kept in lo..hi
    SET_BOOL = 1,      // 0 or 1; any other number reads as true
    SET_MASK9 = 2,     // bit masks: the low 9 bits are kept
    SET_OR_DEFAULT = 3 // numbers outside lo..hi fall back to the default
};

// One setting: its global's name, where it lives, its default and its range.
struct SettingDef {
    const char* name;
    float* f;  // the global when it is a float
    int* i;    // ... an int
    bool* b;   // ... a bool
    float def;
    float lo, hi;
    int rule;  // SettingRule
};

constexpr int SETTING_COUNT = 26;
extern const SettingDef SETTINGS[SETTING_COUNT];

// ---- Table operations -------------------------------------------------------------------
// The table entry of the named global, or nullptr.
const SettingDef* FindSetting(const char* name);
// The value of a setting as a float (bools 0/1).
float SettingValue(const SettingDef& s);
// Stores v into a setting after bringing it into range by its rule (NaN gives the default).
void SetSettingValue(const SettingDef& s, float v);
// Stores a whole number into a setting by its rule, exactly (no trip through a float).
void SetSettingInt(const SettingDef& s, int v);
// Puts every setting and both room chances back to their defaults (bindings untouched).
void ResetSettingValues();
