// Window placement, borderless full screen and the shaking camera offset.
#include "core/window.h"

#include "core/clock.h"
#include "core/icon.h"
#include "core/play_rng.h"
#include "core/world.h"
#include "core/raw_input.h"
#include "core/settings.h"
#include "core/view_scale.h"

#ifdef _WIN32
// Sets the executable's icon resource on the window (window_icon_win32.cpp).
void Win32SetIconFromResource(void* windowHandle);
#endif

bool persist_fs = false;
int persist_x = 0, persist_y = 0;
int persist_w = 1280, persist_h = 720;
bool persist_pos_valid = false;
double lastToggle = -100.0;

float shake_time = 0.0f;
float shake_dur = 0.2f;
float shake_mag = 0.0f;

constexpr int MIN_WIN_W = 640, MAX_WIN_W = 7680;
constexpr int MIN_WIN_H = 360, MAX_WIN_H = 4320;
constexpr int MAX_MONITORS = 16;

// Puts window, camera and shake state back to start-up values.
void ResetWindowState() {
    persist_fs = false;
    persist_x = persist_y = 0;
    persist_w = 1280;
    persist_h = 720;
    persist_pos_valid = false;
    lastToggle = -100.0;
    shake_time = 0.0f;
    shake_dur = 0.2f;
    shake_mag = 0.0f;
}

// ---- Pure placement helpers ---------------------------------------------------

// Clamps a window size in place to 640..7680 x 360..4320; null pointers do nothing.
void ClampWindowSize(int* w, int* h) {
    if (!w || !h) return;
    if (*w < MIN_WIN_W) *w = MIN_WIN_W;
    if (*w > MAX_WIN_W) *w = MAX_WIN_W;
    if (*h < MIN_WIN_H) *h = MIN_WIN_H;
    if (*h > MAX_WIN_H) *h = MAX_WIN_H;
}

// The monitor to place on, with a 1280x720 fallback.
MonitorInfo ChooseMonitor(const MonitorInfo* mons, int count, int current) {
    MonitorInfo m = {0, 0, 1280, 720};
    if (!mons || count <= 0) return m;
    if (current < 0 || current >= count) current = 0;
    m.x = mons[current].x;
    m.y = mons[current].y;
    if (mons[current].w > 0 && mons[current].h > 0) {
        m.w = mons[current].w;
        m.h = mons[current].h;
    }
    return m;
}

// True when there are no monitors or the rectangle overlaps at least one.
bool RectTouchesMonitors(const MonitorInfo* mons, int count, int x, int y, int w, int h) {
    if (!mons || count <= 0) return true;
    Rectangle r = {(float)x, (float)y, (float)w, (float)h};
    for (int i = 0; i < count; i++) {
        Rectangle m = {(float)mons[i].x, (float)mons[i].y, (float)mons[i].w, (float)mons[i].h};
        if (CheckCollisionRecs(r, m)) return true;
    }
    return false;
}

// Top-left corner that centres a w x h window on the monitor.
void CentreOnMonitor(const MonitorInfo& m, int w, int h, int* x, int* y) {
    if (x) *x = m.x + (m.w - w) / 2;
    if (y) *y = m.y + (m.h - h) / 2;
}

// First-start size: 94 % x 90 % of the monitor, clamped.
void DefaultWindowSize(const MonitorInfo& m, int* w, int* h) {
    *w = (int)(m.w * 0.94);
    *h = (int)(m.h * 0.90);
    ClampWindowSize(w, h);
}

// ---- Monitor queries (raylib) -------------------------------------------------

// Fills the monitor list from raylib; returns the count and the current index.
static int QueryMonitors(MonitorInfo* out, int* current) {
    int n = GetMonitorCount();
    if (n > MAX_MONITORS) n = MAX_MONITORS;
    for (int i = 0; i < n; i++) {
        Vector2 p = GetMonitorPosition(i);
        out[i] = {(int)p.x, (int)p.y, GetMonitorWidth(i), GetMonitorHeight(i)};
    }
    *current = n > 0 ? GetCurrentMonitor() : 0;
    return n;
}

static MonitorInfo CurrentMonitor() {
    MonitorInfo mons[MAX_MONITORS];
    int cur = 0;
    int n = QueryMonitors(mons, &cur);
    return ChooseMonitor(mons, n, cur);
}

// True when there are no monitors or the rectangle overlaps one of them.
bool WindowTouchesAMonitor(int x, int y, int w, int h) {
    MonitorInfo mons[MAX_MONITORS];
    int cur = 0;
    int n = QueryMonitors(mons, &cur);
    return RectTouchesMonitors(mons, n, x, y, w, h);
}

// ---- Window ---------------------------------------------------------------------

// Reads the current window position and size into the persisted state.
void CaptureWindowedGeom() {
    Vector2 p = GetWindowPosition();
    int w = GetScreenWidth(), h = GetScreenHeight();
    ClampWindowSize(&w, &h);
    persist_x = (int)p.x;
    persist_y = (int)p.y;
    persist_w = w;
    persist_h = h;
    persist_pos_valid = true;
}

// Stores the window state read from the settings file.
void SetPersistedWindowState(bool fs, int x, int y, int w, int h) {
    ClampWindowSize(&w, &h);
    persist_fs = fs;
    persist_x = x;
    persist_y = y;
    persist_w = w;
    persist_h = h;
    persist_pos_valid = true;
}

// Reads the persisted window state; every pointer is optional.
void GetPersistedWindowState(bool* fs, int* x, int* y, int* w, int* h) {
    if (fs) *fs = persist_fs;
    if (x) *x = persist_x;
    if (y) *y = persist_y;
    if (w) *w = persist_w;
    if (h) *h = persist_h;
}

// True in borderless or exclusive full screen.
bool GameWindowIsFullscreen() {
    if (!IsWindowReady()) return persist_fs;
    return persist_fs || IsWindowFullscreen() || IsWindowState(FLAG_BORDERLESS_WINDOWED_MODE);
}

// Remembers the window state before a resize is saved or the settings are written.
void CaptureWindowState() {
    if (!IsWindowReady()) return;
    if (GameWindowIsFullscreen()) {
        persist_fs = true;
        return;
    }
    persist_fs = false;
    CaptureWindowedGeom();
}

// Covers the current monitor with an undecorated window.
void EnterBorderlessFs() {
    if (!IsWindowReady()) {
        persist_fs = true;
        return;
    }
    if (IsWindowFullscreen()) ToggleFullscreen();
    if (!IsWindowState(FLAG_WINDOW_UNDECORATED)) CaptureWindowedGeom();
    persist_fs = true;
    MonitorInfo m = CurrentMonitor();
    SetWindowState(FLAG_WINDOW_UNDECORATED);
    SetWindowPosition(m.x, m.y);
    SetWindowSize(m.w, m.h);
}

// Returns to the decorated window at its remembered size and place.
void LeaveBorderlessFs() {
    persist_fs = false;
    if (!IsWindowReady()) return;
    if (IsWindowFullscreen()) ToggleFullscreen();
    if (IsWindowState(FLAG_BORDERLESS_WINDOWED_MODE)) ToggleBorderlessWindowed();
    if (IsWindowState(FLAG_WINDOW_UNDECORATED)) ClearWindowState(FLAG_WINDOW_UNDECORATED);
    SetWindowSize(persist_w, persist_h);
    if (persist_pos_valid) SetWindowPosition(persist_x, persist_y);
}

// Toggles borderless full screen, at most once every 0.25 s.
void ToggleFullscreenNow() {
    double now = ClockNow();
    if (now - lastToggle < 0.25) return;
    lastToggle = now;
    if (GameWindowIsFullscreen())
        LeaveBorderlessFs();
    else
        EnterBorderlessFs();
    UpdateCameraOffset();
}

// Places the new window where the player left it, or centred on first start.
void ApplyPersistedWindowState() {
    if (!IsWindowReady()) return;
    SetWindowMinSize(MIN_WIN_W, MIN_WIN_H);
    MonitorInfo m = CurrentMonitor();
    if (!persist_pos_valid) {
        DefaultWindowSize(m, &persist_w, &persist_h);
        CentreOnMonitor(m, persist_w, persist_h, &persist_x, &persist_y);
        persist_pos_valid = true;
    }
    SetWindowSize(persist_w, persist_h);
    if (!WindowTouchesAMonitor(persist_x, persist_y, persist_w, persist_h))
        CentreOnMonitor(m, persist_w, persist_h, &persist_x, &persist_y);
    SetWindowPosition(persist_x, persist_y);
    UpdateCameraOffset();
    if (persist_fs) EnterBorderlessFs();
}

// ---- Camera and shake -------------------------------------------------------------

// Adds a random offset within what is left of the shake to the camera; the
// shake's size is in world pixels, so it grows with the window's world zoom.
static void AddShakeToCamera() {
    float f = shake_dur > 0.0f ? shake_time / shake_dur : 0.0f;
    f *= WorldZoomFor(ScreenW(), ScreenH());
    int rx = FxRand(-100, 100);
    int ry = FxRand(-100, 100);
    cam.offset.x += shake_mag * (rx / 100.0f) * f;
    cam.offset.y += shake_mag * (ry / 100.0f) * f;
}

// Centres the camera on the screen and adds what is left of the shake.
void UpdateCameraOffset() {
    cam.offset = {ScreenW() / 2.0f, ScreenH() / 2.0f};
    if (shake_time > 0.0f) AddShakeToCamera();
}

// Lets the shake fade by the frame's dt, then places the camera.
void UpdateCameraShake(float dt) {
    cam.offset = {ScreenW() / 2.0f, ScreenH() / 2.0f};
    if (shake_time <= 0.0f) return;
    shake_time -= dt;
    if (shake_time < 0.0f) shake_time = 0.0f;
    AddShakeToCamera();
}

// Starts a shake unless a stronger one is still running or shake is off.
void AddScreenShake(float magnitude, float duration) {
    if (!screen_shake || photosensitivity || magnitude <= 0.0f) return;
    if (duration < 0.05f) duration = 0.05f;
    if (shake_dur > 0.0f && shake_time > 0.0f) {
        float strength = shake_mag * shake_time / shake_dur;
        if (magnitude < strength) return;
    }
    shake_mag = magnitude;
    shake_dur = duration;
    shake_time = duration;
}

// ---- Icon ---------------------------------------------------------------------------

// Gives the window the game's icon: the resource icon on Windows, our picture elsewhere.
void SetWindowsTaskbarIcon(void* windowHandle) {
    if (!windowHandle) return;
#ifdef _WIN32
    Win32SetIconFromResource(windowHandle);
#else
    Image icon = GenGameIconImage(64);
    SetWindowIcon(icon);
    UnloadImage(icon);
#endif
}
