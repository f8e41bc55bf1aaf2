// Pause menu and overlay state and the rectangles shared by drawing and clicks.
#include "ui/pause.h"

#include "input/raw_input.h"

bool pauseSettingsOpen = false;
bool pauseLeaveConfirm = false;
int capturingAction = -1;
int capturingSlot = -1;
int settingsScroll = 0;

// Puts the pause and capture state back to start-up values.
void ResetPauseState() {
    pauseSettingsOpen = false;
    pauseLeaveConfirm = false;
    capturingAction = -1;
    capturingSlot = -1;
    settingsScroll = 0;
}

// Pause panel and its three buttons (resume, settings, menu); null pointers are skipped.
void GetPauseMenuLayout(Rectangle* panel, Rectangle* resume, Rectangle* settings, Rectangle* menu) {
    Rectangle p = {(float)(ScreenW() / 2 - 230), (float)(ScreenH() / 2 - 136), 460.0f, 272.0f};
    if (panel) *panel = p;
    if (resume) *resume = {p.x + 110, p.y + 104, 240, 36};
    if (settings) *settings = {p.x + 110, p.y + 150, 240, 36};
    if (menu) *menu = {p.x + 110, p.y + 196, 240, 36};
}

// Leave-confirmation panel with its cancel (left) and confirm (right) buttons.
void GetPauseLeaveConfirmLayout(Rectangle* panel, Rectangle* confirm, Rectangle* cancel) {
    Rectangle p = {(float)(ScreenW() / 2 - 230), (float)(ScreenH() / 2 - 114), 460.0f, 228.0f};
    if (panel) *panel = p;
    if (cancel) *cancel = {p.x + 40, p.y + 152, 180, 40};
    if (confirm) *confirm = {p.x + 240, p.y + 152, 180, 40};
}

bool PauseSettingsOpen() { return pauseSettingsOpen; }

// Opens the settings view (closing the confirmation) or closes it (ending a capture).
void PauseSettingsSet(bool open) {
    pauseSettingsOpen = open;
    if (open) {
        pauseLeaveConfirm = false;
        settingsScroll = 0;
    } else {
        SettingsCancelCapture();
    }
}

bool PauseLeaveConfirmOpen() { return pauseLeaveConfirm; }

// Opens or closes the leave confirmation; opening closes the settings view.
void PauseLeaveConfirmSet(bool open) {
    pauseLeaveConfirm = open;
    if (open) pauseSettingsOpen = false;
}

bool SettingsCapturingKey() { return capturingAction >= 0; }

void SettingsCancelCapture() {
    capturingAction = -1;
    capturingSlot = -1;
}

// The bindings are shown read-only, so there is no delete mode.
bool SettingsDeleteMode() { return false; }

void SettingsCancelDelete() {}
