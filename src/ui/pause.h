// Pause menu, leave confirmation, and the death and round-cleared overlays.
#pragma once

#include <raylib.h>

extern bool pauseSettingsOpen;
extern bool pauseLeaveConfirm;
extern int capturingAction;
extern int capturingSlot;
extern int settingsScroll;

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
void DrawPauseMenu();
void DrawOverlay(float t);

// Puts the pause and capture state back to start-up values.
void ResetPauseState();
