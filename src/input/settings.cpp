// Settings globals and their defaults.
#include "input/settings.h"

#include "input/actions.h"

// Each starting value here is repeated in ResetSettingsToDefaults below. If a default changes in
// one place but not the other, a reset gives different values from a fresh start-up.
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

// These two are put back to 1 along with the player settings, so a settings reset also restores
// them.
int debugSecretChance = 1;
int debugPortalChance = 1;

// Puts every setting and the binding table back to the defaults.
void ResetSettingsToDefaults() {
    vol_master = 1.0f;
    vol_music = 0.8f;
    vol_sfx = 1.0f;
    audio_mute = false;
    music_menu_tracks = 17;
    music_gameplay_tracks = 14;
    par_density = 1;
    cam_smooth = 9.0f;
    hud_opacity = 1.0f;
    show_fps = false;
    mouse_item_select = false;
    colorblind_mode = 0;
    photosensitivity = false;
    screen_shake = false;
    loud_sfx = true;
    focus_pause = true;
    skip_play_anim = false;
    exit_warning = true;
    show_seed = false;
    show_round_time = false;
    show_game_time = false;
    show_windows_console = false;
    console_log_detail = 2;
    debugSecretChance = 1;
    debugPortalChance = 1;
    // This also restores every gamepad row, because ResetKeybindsToDefault ends by calling
    // ResetPadBindsToDefault.
    ResetKeybindsToDefault();
}
