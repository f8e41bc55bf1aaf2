// The settings globals and their one table of names, defaults and ranges.
#include "core/settings.h"

#include <cmath>
#include <cstring>

float vol_master = 1.0f;
float vol_music = 0.8f;
float vol_sfx = 1.0f;
bool audio_mute = false;
int music_menu_tracks = 17;
int music_gameplay_tracks = 14;
int par_density = 1;
float cam_smooth = 9.0f;
float hud_opacity = 1.0f;
bool show_fps = false;
bool mouse_item_select = false;
int colorblind_mode = 0;
bool photosensitivity = false;
bool screen_shake = false;
bool loud_sfx = true;
bool focus_pause = true;
bool skip_play_anim = false;
bool exit_warning = true;
bool show_seed = false;
bool show_round_time = false;
bool show_game_time = false;
bool show_windows_console = false;
int console_log_detail = 2;
bool pad_rumble = true;

bool developer_mode = false;

int debugSecretChance = 1;
int debugPortalChance = 1;

#define SET_F(g, d, lo, hi) {#g, &g, nullptr, nullptr, d, lo, hi, SET_CLAMP}
#define SET_I(g, d, lo, hi, rule) {#g, nullptr, &g, nullptr, d, lo, hi, rule}
#define SET_B(g, d) {#g, nullptr, nullptr, &g, d, 0, 1, SET_BOOL}

// Name, default and load range of every setting.
const SettingDef SETTINGS[SETTING_COUNT] = {
    SET_F(vol_master, 1.0f, 0.0f, 1.0f),
    SET_F(vol_music, 0.8f, 0.0f, 1.0f),
    SET_F(vol_sfx, 1.0f, 0.0f, 1.0f),
    SET_B(audio_mute, 0),
    SET_I(music_menu_tracks, 17, 0, 511, SET_MASK9),
    SET_I(music_gameplay_tracks, 14, 0, 511, SET_MASK9),
    SET_I(par_density, 1, 0, 2, SET_CLAMP),
    SET_F(cam_smooth, 9.0f, 1.0f, 20.0f),
    SET_F(hud_opacity, 1.0f, 0.2f, 1.0f),
    SET_B(show_fps, 0),
    SET_B(mouse_item_select, 0),
    SET_I(colorblind_mode, 0, 0, 3, SET_CLAMP),
    SET_B(photosensitivity, 0),
    SET_B(screen_shake, 0),
    SET_B(loud_sfx, 1),
    SET_B(focus_pause, 1),
    SET_B(skip_play_anim, 0),
    SET_B(exit_warning, 1),
    SET_B(show_seed, 0),
    SET_B(show_round_time, 0),
    SET_B(show_game_time, 0),
    SET_B(show_windows_console, 0),
    SET_I(console_log_detail, 2, 0, 3, SET_OR_DEFAULT),
    SET_B(pad_rumble, 1),
    SET_I(debugSecretChance, 1, 1, 100, SET_CLAMP),
    SET_I(debugPortalChance, 1, 1, 100, SET_CLAMP),
};
static_assert(sizeof SETTINGS / sizeof SETTINGS[0] == SETTING_COUNT, "one row per setting");

#undef SET_F
#undef SET_I
#undef SET_B

// The table entry of the named global, or nullptr.
const SettingDef* FindSetting(const char* name) {
    if (!name) return nullptr;
    for (const SettingDef& s : SETTINGS)
        if (strcmp(s.name, name) == 0) return &s;
    return nullptr;
}

// The value of a setting as a float (bools 0/1).
float SettingValue(const SettingDef& s) {
    if (s.f) return *s.f;
    if (s.i) return (float)*s.i;
    return *s.b ? 1.0f : 0.0f;
}

// Stores v into a setting after bringing it into range by its rule (NaN gives the default).
void SetSettingValue(const SettingDef& s, float v) {
    if (std::isnan(v)) v = s.def;
    switch (s.rule) {
        case SET_BOOL: v = v != 0.0f ? 1.0f : 0.0f; break;
        case SET_MASK9:
            // The low 9 bits of the whole number as an int holds it (a negative one
            // in two's complement); anything beyond an int's range keeps no bits.
            v = (v >= -2147483648.0f && v < 2147483648.0f) ? (float)((long long)v & 511) : 0.0f;
            break;
        case SET_OR_DEFAULT:
            if (v < s.lo || v > s.hi) v = s.def;
            break;
        default:
            if (v < s.lo) v = s.lo;
            if (v > s.hi) v = s.hi;
            break;
    }
    if (s.f) *s.f = v;
    if (s.i) *s.i = (int)v;
    if (s.b) *s.b = v != 0.0f;
}

// Stores a whole number into a setting by its rule, exactly (no trip through a float).
void SetSettingInt(const SettingDef& s, int v) {
    if (s.f) {
        SetSettingValue(s, (float)v);
        return;
    }
    int lo = (int)s.lo, hi = (int)s.hi;
    switch (s.rule) {
        case SET_BOOL: v = v != 0 ? 1 : 0; break;
        case SET_MASK9: v &= 511; break;  // a negative mask keeps its low 9 bits as written
        case SET_OR_DEFAULT:
            if (v < lo || v > hi) v = (int)s.def;
            break;
        default:
            if (v < lo) v = lo;
            if (v > hi) v = hi;
            break;
    }
    if (s.i) *s.i = v;
    if (s.b) *s.b = v != 0;
}

// Puts every setting and both room chances back to their defaults (bindings untouched).
void ResetSettingValues() {
    for (const SettingDef& s : SETTINGS) SetSettingValue(s, s.def);
}

