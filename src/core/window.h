// Window placement, borderless full screen, the camera offset with screen shake.
#pragma once

#include <raylib.h>

// ---- Persisted window state (stored in the settings file) ---------------------
extern bool persist_fs;
extern int persist_x, persist_y;
extern int persist_w, persist_h;
extern bool persist_pos_valid;
extern double lastToggle;

// ---- Screen shake -----------------------------------------------------------------
extern float shake_time;
extern float shake_dur;
extern float shake_mag;

// A monitor's rectangle in screen pixels.
struct MonitorInfo {
    int x, y, w, h;
};

// ---- Pure placement helpers ---------------------------------------------------
// Clamps a window size in place to 640..7680 x 360..4320; null pointers do nothing.
void ClampWindowSize(int* w, int* h);
// The monitor to place on: `current`, or 0 when out of range; 1280x720 at the
// origin when there is none or its reported size is not positive.
MonitorInfo ChooseMonitor(const MonitorInfo* mons, int count, int current);
// True when there are no monitors or the rectangle overlaps at least one.
bool RectTouchesMonitors(const MonitorInfo* mons, int count, int x, int y, int w, int h);
// Top-left corner that centres a w x h window on the monitor.
void CentreOnMonitor(const MonitorInfo& m, int w, int h, int* x, int* y);
// First-start size: 94 % x 90 % of the monitor, clamped.
void DefaultWindowSize(const MonitorInfo& m, int* w, int* h);

// ---- Window -----------------------------------------------------------------------
bool WindowTouchesAMonitor(int x, int y, int w, int h);
void CaptureWindowedGeom();
void SetPersistedWindowState(bool fs, int x, int y, int w, int h);
void GetPersistedWindowState(bool* fs, int* x, int* y, int* w, int* h);
bool GameWindowIsFullscreen();
void CaptureWindowState();
void EnterBorderlessFs();
void LeaveBorderlessFs();
void ToggleFullscreenNow();
void ApplyPersistedWindowState();
// Sets the window icon from the game's own picture (the taskbar icon on Windows).
void SetWindowsTaskbarIcon(void* windowHandle);

// ---- Camera and shake -------------------------------------------------------------
// Centres the camera on the screen and adds what is left of the shake.
void UpdateCameraOffset();
// Lets the shake fade by the frame's dt, then places the camera.
void UpdateCameraShake(float dt);
void AddScreenShake(float magnitude, float duration);

// Puts window, camera and shake state back to start-up values.
void ResetWindowState();
