// Pause menu, leave confirmation, and the death and round-cleared overlays.
#pragma once

#include <raylib.h>

extern bool pauseSettingsOpen;
extern bool pauseLeaveConfirm;
extern int capturingAction;
extern int capturingSlot;

// ---- Layout -------------------------------------------------------------------------
void GetPauseMenuLayout(Rectangle* panel, Rectangle* resume, Rectangle* settings, Rectangle* menu);
void GetPauseLeaveConfirmLayout(Rectangle* panel, Rectangle* confirm, Rectangle* cancel);

// ---- State ----------------------------------------------------------------------------
bool PauseSettingsOpen();
void PauseSettingsSet(bool open);
bool PauseLeaveConfirmOpen();
void PauseLeaveConfirmSet(bool open);
bool SettingsCapturingKey();
void SettingsCancelCapture();
bool SettingsDeleteMode();
void SettingsCancelDelete();

// ---- Drawing --------------------------------------------------------------------------
// Draws the pause screen: its buttons, the settings view or the leave confirmation.
void DrawPauseMenu();
// Draws the death or round-cleared overlay over the dimmed round.
void DrawOverlay(float t);
// The overlay's WATCH button (the run just played, once it has ended).
Rectangle OverlayWatchRect();

// ---- Looks and texts (no window needed) ----------------------------------------------------
enum PauseButtonId { PB_RESUME = 0, PB_SETTINGS = 1, PB_MENU = 2, PB_CANCEL = 3, PB_CONFIRM = 4 };

struct OverlayText {
    char title[32];
    Color titleColour;
    int titleSize;
    char summary[96];
    Color summaryColour;
    int summarySize;
    char hint[128];
};

// Fill and outline of a pause or confirmation button, hovered or not.
void PauseButtonLook(int button, bool hovered, Color* fill, Color* outline);
// Green channel of "YOU  DIED": pulsing with the overlay time, steady 53 when photosensitive.
int DiedTitleGreen(float overlaySeconds, bool photosensitive);
// The pause menu's line under its title: "ESC or the pause icon resumes the game" (the
// pad's or the touch controller's button after their input).
void PauseMenuHint(char* dst, int len);
// Title, summary and hint of the overlay of game state `state` (dead or cleared);
// `challenge` is a running challenge, `elapsed` its seconds. Empty texts for other states.
void OverlayTextsFor(int state, bool challenge, float elapsed, OverlayText* out);

// Puts the pause and capture state back to start-up values.
void ResetPauseState();
