// User settings: the process-wide globals with their defaults, the settings
// file and the developer room chances.
#pragma once

#include <raylib.h>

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

// Developer room chances, percent, 1..100.
extern int debugSecretChance;
extern int debugPortalChance;

// ---- Palette --------------------------------------------------------------------
// Colour from channels with alpha 255.
Color RGB(int r, int g, int b);
// Clamps colorblind_mode to 0..3 and sets every palette colour and IK_COL from it.
void ApplyColorblindMode();

// ---- Settings file ------------------------------------------------------------
// Reads the settings file into the globals, the bindings and the window state;
// always ends by applying the palette.
void LoadSettings();
void SaveSettings();
void LoadDebugRoomSettings();

// Puts every setting and the binding table back to the defaults.
void ResetSettingsToDefaults();
