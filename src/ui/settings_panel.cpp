// Settings panel: the row table, the layout shared by drawing and clicks, the
// input it takes inside the drawing pass, its widgets and its drawing.
#include "ui/settings_panel.h"

#include <raylib.h>

#include <cstdio>
#include <cstring>

#include "core/colours.h"
#include "core/raw_input.h"
#include "core/settings.h"
#include "core/shapes.h"
#include "core/palette.h"
#include "core/window.h"
#include "core/world.h"
#include "diag/console.h"
#include "diag/platform.h"
#include "input/actions.h"
#include "input/settings_file.h"
#include "ui/menu.h"
#include "ui/page_controls.h"
#include "ui/page_kit.h"
#include "ui/pause.h"

int settingsScroll = 0;
int settingsMaxScroll = 0;
char diagnosticsStatus[64] = "";
float diagnosticsStatusUntil = 0.0f;

static PageOpening opening = {};  // open last menu frame, opened this one

const char* const SETTINGS_LOG_LEVELS[4] = {"ERRORS", "WARNINGS", "INFO", "DEBUG"};

const char* const SETTINGS_SECTION_TITLE[SS_COUNT] = {"AUDIO", "GAMEPLAY", "GRAPHICS / UI", "DIAGNOSTICS",
                                                     "DEVELOPER"};
const Color SETTINGS_SECTION_ACCENT[SS_COUNT] = {
    {180, 100, 255, 255},  // audio
    {80, 220, 150, 255},   // gameplay
    {80, 150, 255, 255},   // graphics and interface
    {225, 165, 105, 255},  // diagnostics
    {255, 159, 239, 255},  // developer, the colour of the debug strip
};
static_assert(sizeof SETTINGS_SECTION_TITLE / sizeof SETTINGS_SECTION_TITLE[0] == SS_COUNT, "one title per section");
static_assert(sizeof SETTINGS_SECTION_ACCENT / sizeof SETTINGS_SECTION_ACCENT[0] == SS_COUNT, "one accent per section");

const SettingsRowDef SETTINGS_ROWS[SR_COUNT] = {
    {SS_AUDIO, "MUTE ALL", "Silence all audio output", SC_TOGGLE, false},
    {SS_AUDIO, "MASTER VOL", "", SC_SLIDER, false},
    {SS_AUDIO, "MUSIC", "", SC_SLIDER_PAIR, false},
    {SS_GAMEPLAY, "ENEMIES", "", SC_TOGGLE, true},
    {SS_GAMEPLAY, "ITEM SELECT", "", SC_TOGGLE, true},
    {SS_GAMEPLAY, "CONTROLS", "Keys and gamepad buttons of every action", SC_BUTTON, true},
    {SS_GAMEPLAY, "EXIT WARNING", "Confirm before leaving a run from the pause menu", SC_TOGGLE, false},
    {SS_GRAPHICS, "PARTICLES", "Burst density:  Low=50%  Med=100%  High=200%", SC_CHOICES, false},
    {SS_GRAPHICS, "PHOTOSENSITIVE", "Cuts bursts below Low and disables strobes / screen-flash", SC_TOGGLE, false},
    {SS_GRAPHICS, "SCREEN SHAKE", "Camera kick on bombs, hits and boss impacts", SC_TOGGLE, false},
    {SS_GRAPHICS, "RUMBLE", "A short gamepad pulse on death and boss hits (where the pad can)", SC_TOGGLE, false},
    {SS_GRAPHICS, "LOUD SFX", "Full-volume explosions, deaths and boss hits. Off tames them", SC_TOGGLE, false},
    {SS_GRAPHICS, "FOCUS PAUSE", "Pause automatically when the window loses focus", SC_TOGGLE, false},
    {SS_GRAPHICS, "SKIP PLAY ANIMATION", "Skip the dungeon-door animation when starting a run", SC_TOGGLE, false},
    {SS_GRAPHICS, "CAMERA SPEED", "", SC_SLIDER, false},
    {SS_GRAPHICS, "FULLSCREEN", "", SC_FULLSCREEN, false},
    {SS_GRAPHICS, "HUD OPACITY", "", SC_SLIDER, false},
    {SS_GRAPHICS, "SHOW FPS", "Overlay frames-per-second counter", SC_TOGGLE, false},
    {SS_GRAPHICS, "SHOW SEED", "Show the current run seed on the HUD", SC_TOGGLE, false},
    {SS_GRAPHICS, "SHOW ROUND TIME", "Active time in the current round", SC_TOGGLE, false},
    {SS_GRAPHICS, "SHOW GAME TIME", "Active time since this run started", SC_TOGGLE, false},
    {SS_GRAPHICS, "COLORBLIND", "Remaps traps, enemies, player, loot and UI hues", SC_CHOICES, false},
    {SS_DIAGNOSTICS, PLATFORM_CONSOLE_LABEL, "Show live game messages in a separate window", SC_TOGGLE, false},
    {SS_DIAGNOSTICS, "LOG DETAIL", "Choose which messages are written to the log", SC_BUTTON, false},
    {SS_DIAGNOSTICS, "LOG FILE", PLATFORM_LOG_FILE_TEXT, SC_BUTTON, false},
    {SS_DIAGNOSTICS, "SYSTEM INFORMATION", "Copy game and PC details for error reports", SC_BUTTON, false},
    {SS_DEVELOPER, "DEVELOPER MODE",
     "Arrows jump rounds, F8 / F9 room tools. Runs they change keep no records. Not saved",
     SC_TOGGLE, false},
};
static_assert(sizeof SETTINGS_ROWS / sizeof SETTINGS_ROWS[0] == SR_COUNT, "one definition per row");

static const char* const PARTICLE_CHOICES[3] = {"LOW", "MED", "HIGH"};
static const char* const COLOUR_CHOICES[4] = {"OFF", "RED-GRN", "BLU-YEL", "HIGH"};

// Puts the panel state back to start-up values.
void ResetSettingsPanel() {
    settingsScroll = 0;
    settingsMaxScroll = 0;
    diagnosticsStatus[0] = '\0';
    diagnosticsStatusUntil = 0.0f;
    opening = {};
}

// Told every frame whether the panel is open; notes the frame that opens it.
void SetSettingsPanelOpen(bool open) {
    PageOpeningStep(&opening, open);
}

// ---- Layout -------------------------------------------------------------------------------

static int MaxI(int a, int b) { return a > b ? a : b; }

// Content box, control columns and every shown row's place at a scroll offset.
SettingsPanelLayout LayoutSettingsPanel(int width, int height, bool inGame, int scroll) {
    SettingsPanelLayout l = {};
    int a = width - 64;
    l.cw = a - 80 < 900 ? a - 80 : 900;
    l.cx = (a - l.cw) / 2 + 32;
    l.vt = SETTINGS_VIEW_TOP;
    l.vh = MaxI(height - 88 - SETTINGS_VIEW_TOP, 80);
    l.sliderX = l.cx + l.cw / 4 + 12;
    l.sliderW = MaxI(l.cx + l.cw - 115 - l.sliderX - 70, 80);
    l.controlX = l.cx + l.cw - 115;

    int y = l.vt - scroll + 8;
    for (int s = 0; s < SS_COUNT; s++) {
        l.headerY[s] = y;
        y += SETTINGS_HEADER_H;
        int last = -1;
        for (int r = 0; r < SR_COUNT; r++) {
            l.shown[r] = !(inGame && SETTINGS_ROWS[r].menuOnly);
            if (SETTINGS_ROWS[r].section == s && l.shown[r]) last = r;
        }
        for (int r = 0; r < SR_COUNT; r++) {
            if (SETTINGS_ROWS[r].section != s || !l.shown[r]) continue;
            l.rowY[r] = y;
            y += SETTINGS_ROW_H + (r == last ? SETTINGS_SECTION_GAP : SETTINGS_ROW_GAP);
        }
    }
    l.endY = y;
    l.contentH = (y + 18 + 12) + scroll - l.vt - 8;
    return l;
}

// The clip rectangle of the rows.
Rectangle SettingsViewRect(const SettingsPanelLayout& l) {
    return {(float)(l.cx - 8), (float)l.vt, (float)(l.cw + 28), (float)l.vh};
}

// Width of each half of the music and sfx row.
static int HalfWidth(const SettingsPanelLayout& l) { return l.cw / 2 - 4; }

// The background of a row (the halves of the music and sfx row by part).
Rectangle SettingsRowRect(const SettingsPanelLayout& l, int row, int part) {
    if (row < 0 || row >= SR_COUNT) return {0, 0, 0, 0};
    float y = (float)l.rowY[row];
    if (SETTINGS_ROWS[row].control == SC_SLIDER_PAIR) {
        int half = HalfWidth(l);
        float x = (float)(part == 0 ? l.cx : l.cx + half + 8);
        return {x, y, (float)half, (float)SETTINGS_ROW_H};
    }
    return {(float)l.cx, y, (float)l.cw, (float)SETTINGS_ROW_H};
}

// Buttons of a choice row.
int SettingsChoiceCount(int row) {
    if (row == SR_PARTICLES) return 3;
    if (row == SR_COLORBLIND) return 4;
    return 0;
}

// The control of a row; part picks the slider of the pair or the button of a choice row.
Rectangle SettingsControlRect(const SettingsPanelLayout& l, int row, int part) {
    if (row < 0 || row >= SR_COUNT) return {0, 0, 0, 0};
    float y = (float)l.rowY[row];
    switch (SETTINGS_ROWS[row].control) {
        case SC_SLIDER: return {(float)l.sliderX, y + 9, (float)l.sliderW, 18};
        case SC_SLIDER_PAIR: {
            int half = HalfWidth(l);
            if (part == 0) return {(float)(l.cx + 65), y + 9, (float)MaxI(half - 115, 60), 18};
            return {(float)(l.cx + half + 8 + 50), y + 9, (float)MaxI(half - 100, 60), 18};
        }
        case SC_CHOICES:
            if (row == SR_PARTICLES) return {(float)(l.cx + l.cw - 291 + part * (88 + 6)), y + 4, 88, 28};
            return {(float)(l.cx + l.cw - 342 + part * (78 + 5)), y + 4, 78, 28};
        case SC_BUTTON: return {(float)(l.cx + l.cw - 175), y + 4, 160, 28};
        default: return {(float)l.controlX, y + 4, 100, 28};
    }
}

// True when a shown row lies wholly inside the view.
bool SettingsRowLive(const SettingsPanelLayout& l, int row) {
    if (row < 0 || row >= SR_COUNT || !l.shown[row]) return false;
    return l.rowY[row] >= l.vt && l.rowY[row] + SETTINGS_ROW_H <= l.vt + l.vh;
}

// The scroll thumb: at least 28 pixels, sliding over the view's height.
Rectangle SettingsScrollThumb(const SettingsPanelLayout& l, int scroll, int maxScroll) {
    if (maxScroll <= 0 || l.contentH <= 0) return {0, 0, 0, 0};
    float h = (float)l.vh * (float)l.vh / (float)l.contentH;
    if (h < 28.0f) h = 28.0f;
    float y = l.vt + ((float)l.vh - h) * (float)scroll / (float)maxScroll;
    return {(float)(l.cx + l.cw + 10), y, 5.0f, h};
}

// ---- Texts ------------------------------------------------------------------------------------

// The ITEM SELECT description for the current setting.
void SettingsItemSelectText(char* dst, int len) {
    if (!dst || len <= 0) return;
    char keys[40];
    if (mouse_item_select) {
        FormatActionBinds(ACT_USE_SELECTED, keys, sizeof keys);
        snprintf(dst, (size_t)len, "ON: click/wheel pick a slot, highlight it, %s uses it", keys);
    } else {
        FormatUseSlotHint(keys, sizeof keys);
        snprintf(dst, (size_t)len, "OFF: no pick, no highlight. %s still use a slot", keys);
    }
}

// The system report for error reports; its length.
int FormatSystemReport(char* dst, size_t cap, const SystemReportFacts& f) {
    if (!dst || cap == 0) return 0;
    int detail = (f.logDetail >= 0 && f.logDetail <= 3) ? f.logDetail : 2;
    snprintf(dst, cap,
             "Umbrafell %s\nBuild: %s\nWindow: %d x %d (%s)\nMonitor: %d x %d\nRound: %d\nSeed: %u\n"
             "Log detail: %s\n\n%s",
             MENU_VERSION, "Debug", f.screenW, f.screenH, f.fullscreen ? "Fullscreen" : "Windowed", f.monitorW,
             f.monitorH, f.round, f.seed, SETTINGS_LOG_LEVELS[detail], f.pc ? f.pc : "");
    return (int)strlen(dst);
}

// Shows a diagnostics status message for 2.5 s from t.
void SettingsSetStatus(const char* text, float t) {
    snprintf(diagnosticsStatus, sizeof diagnosticsStatus, "%s", text ? text : "");
    diagnosticsStatusUntil = t + SETTINGS_STATUS_SECONDS;
}

// ---- Input --------------------------------------------------------------------------------------

// A left click inside the rectangle this frame.
bool SettingsClicked(Rectangle r) {
    return RawMousePressed(MOUSE_BUTTON_LEFT) && PointInRect(RawMousePos(), r);
}

// While the left button is held over the slider (grown by 4 pixels), the
// mouse's x sets the value; true in every such frame.
bool SettingsSliderInput(Rectangle r, float* value, float min, float max) {
    if (!value || r.width <= 0.0f || !RawMouseDown(MOUSE_BUTTON_LEFT)) return false;
    Vector2 m = RawMousePos();
    if (!PointInRect(m, {r.x - 4, r.y - 4, r.width + 8, r.height + 8})) return false;
    float v = min + (max - min) * (m.x - r.x) / r.width;
    if (v < min) v = min;
    if (v > max) v = max;
    *value = v;
    return true;
}

// A click on the back button closes the panel (and any key capture).
bool SettingsPanelHandleBack(bool inGame) {
    if (!SettingsClicked(PageBackButtonRect(ScreenW(), ScreenH()))) return false;
    PageControlNoteHit("back");
    SettingsCancelCapture();
    if (inGame)
        PauseSettingsSet(false);
    else
        CloseMenuPage();
    return true;
}

// The wheel scrolls 36 pixels a notch (not during a key capture), within bounds.
void SettingsPanelHandleWheel() {
    float w = RawMouseWheel();
    if (w != 0.0f && !SettingsCapturingKey()) settingsScroll -= (int)(36.0f * w);
    if (settingsScroll > settingsMaxScroll) settingsScroll = settingsMaxScroll;
    if (settingsScroll < 0) settingsScroll = 0;
}

// The bool a toggle row edits (ENEMIES, ITEM SELECT and the console have their own rules).
static bool* ToggleFlag(int row) {
    switch (row) {
        case SR_MUTE: return &audio_mute;
        case SR_ENEMIES: return &eneon;
        case SR_ITEM_SELECT: return &mouse_item_select;
        case SR_EXIT_WARNING: return &exit_warning;
        case SR_RUMBLE: return &pad_rumble;
        case SR_PHOTOSENSITIVE: return &photosensitivity;
        case SR_SCREEN_SHAKE: return &screen_shake;
        case SR_LOUD_SFX: return &loud_sfx;
        case SR_FOCUS_PAUSE: return &focus_pause;
        case SR_SKIP_PLAY_ANIM: return &skip_play_anim;
        case SR_SHOW_FPS: return &show_fps;
        case SR_SHOW_SEED: return &show_seed;
        case SR_SHOW_ROUND_TIME: return &show_round_time;
        case SR_SHOW_GAME_TIME: return &show_game_time;
        case SR_CONSOLE: return &show_windows_console;
        case SR_DEVELOPER_MODE: return &developer_mode;
        default: return nullptr;
    }
}

// The float a slider row edits and its range.
static float* SliderValue(int row, int part, float* min, float* max) {
    *min = 0.0f;
    *max = 1.0f;
    switch (row) {
        case SR_MASTER_VOL: return &vol_master;
        case SR_MUSIC_SFX: return part == 0 ? &vol_music : &vol_sfx;
        case SR_CAMERA_SPEED:
            *min = 1.0f;
            *max = 20.0f;
            return &cam_smooth;
        case SR_HUD_OPACITY:
            *min = 0.2f;
            return &hud_opacity;
        default: return nullptr;
    }
}

// Flips a toggle row's setting with its side effects.
static void FlipToggle(int row) {
    bool* flag = ToggleFlag(row);
    if (!flag) return;
    *flag = !*flag;
    if (row == SR_ITEM_SELECT && !mouse_item_select) inv_sel = -1;
    if (row == SR_CONSOLE && !GameConsoleSetEnabled(show_windows_console)) show_windows_console = false;
}

// Copies the system report to the clipboard and logs it.
static void CopySystemDetails(float t) {
    char pc[512];
    GameConsoleGetSystemInfo(pc, sizeof pc);
    SystemReportFacts f = {CurrentPageView().screenW, CurrentPageView().screenH, GameWindowIsFullscreen(), 0, 0, roundn, run_seed,
                           console_log_detail, pc};
    if (IsWindowReady()) {
        int mon = GetCurrentMonitor();
        f.monitorW = GetMonitorWidth(mon);
        f.monitorH = GetMonitorHeight(mon);
    }
    char report[1024];
    FormatSystemReport(report, sizeof report, f);
    if (IsWindowReady()) SetClipboardText(report);
    TraceLog(LOG_INFO, "System information copied to clipboard");
    SettingsSetStatus("System information copied", t);
}

// The control name of a row's control: "setting:3", "setting:6:2" for a part of a pair or choice row.
static const char* RowControlName(int row, int part, char* buf, int size) {
    bool parts = SETTINGS_ROWS[row].control == SC_SLIDER_PAIR || SETTINGS_ROWS[row].control == SC_CHOICES;
    if (parts)
        snprintf(buf, size, "setting:%d:%d", row, part);
    else
        snprintf(buf, size, "setting:%d", row);
    return buf;
}

// The number of controls of a row: two sliders of a pair, the buttons of a choice row, else one.
static int RowControlCount(int row) {
    if (SETTINGS_ROWS[row].control == SC_SLIDER_PAIR) return 2;
    if (SETTINGS_ROWS[row].control == SC_CHOICES) return SettingsChoiceCount(row);
    return 1;
}

// Notes a left press on a row's control: the press this frame lands on it.
static void NoteRowPress(const SettingsPanelLayout& l, int row) {
    if (!RawMousePressed(MOUSE_BUTTON_LEFT)) return;
    char name[PAGE_CONTROL_NAME];
    for (int p = 0; p < RowControlCount(row); p++)
        if (PointInRect(RawMousePos(), SettingsControlRect(l, row, p)))
            PageControlNoteHit(RowControlName(row, p, name, sizeof name));
}

// Registers the controls of the live rows (the only ones that react).
static void RegisterSettingsControls(const SettingsPanelLayout& l) {
    char name[PAGE_CONTROL_NAME];
    for (int row = 0; row < SR_COUNT; row++) {
        if (!SettingsRowLive(l, row)) continue;
        bool slider = SETTINGS_ROWS[row].control == SC_SLIDER || SETTINGS_ROWS[row].control == SC_SLIDER_PAIR;
        for (int p = 0; p < RowControlCount(row); p++)
            PageControlAdd(SettingsControlRect(l, row, p), RowControlName(row, p, name, sizeof name),
                           slider ? CONTROL_SLIDER : CONTROL_BUTTON);
    }
}

// The click or drag on one live row's control; true when a setting changed.
static bool HandleRow(const SettingsPanelLayout& l, int row, float t) {
    NoteRowPress(l, row);
    switch (SETTINGS_ROWS[row].control) {
        case SC_TOGGLE:
            if (!SettingsClicked(SettingsControlRect(l, row))) return false;
            FlipToggle(row);
            return true;
        case SC_SLIDER:
        case SC_SLIDER_PAIR: {
            bool changed = false;
            int parts = SETTINGS_ROWS[row].control == SC_SLIDER_PAIR ? 2 : 1;
            for (int p = 0; p < parts; p++) {
                float min, max;
                float* v = SliderValue(row, p, &min, &max);
                if (v && SettingsSliderInput(SettingsControlRect(l, row, p), v, min, max)) changed = true;
                int nudge = v ? PageSliderNudge(SettingsControlRect(l, row, p)) : 0;  // Left / Right on the focus
                if (nudge != 0) {
                    float next = *v + nudge * (max - min) / 20.0f;
                    *v = next < min ? min : (next > max ? max : next);
                    changed = true;
                }
            }
            return changed;
        }
        case SC_CHOICES:
            for (int i = 0; i < SettingsChoiceCount(row); i++) {
                if (!SettingsClicked(SettingsControlRect(l, row, i))) continue;
                int* value = row == SR_PARTICLES ? &par_density : &colorblind_mode;
                if (*value == i) return false;  // the selected choice again changes nothing
                *value = i;
                if (row == SR_COLORBLIND) ApplyColorblindMode();
                return true;
            }
            return false;
        case SC_FULLSCREEN:
            if (SettingsClicked(SettingsControlRect(l, row))) ToggleFullscreenNow();
            return false;  // the window state is not a stored setting
        case SC_BUTTON:
            if (row == SR_CONTROLS) {  // the way to the controls page, whose back button returns here
                if (SettingsClicked(SettingsControlRect(l, row))) menuSub = PAGE_CONTROLS;
                return false;
            }
            if (!SettingsClicked(SettingsControlRect(l, row))) return false;
            if (row == SR_LOG_DETAIL) {
                console_log_detail = ((console_log_detail % 4) + 5) % 4;
                GameConsoleSetLogDetail(console_log_detail);
                return true;
            }
            if (row == SR_LOG_FILE) {
                // The opener runs on its own; how it ended shows in a later frame.
                if (GameConsoleOpenLogFile()) {
                    SettingsSetStatus("Opening log file...", t);
                } else {
                    SettingsSetStatus("Could not open log file", t);
                    TraceLog(LOG_WARNING, "Could not open diagnostics log file");
                }
            } else if (row == SR_SYSTEM_INFO) {
                CopySystemDetails(t);
            }
            return false;
        default: return false;
    }
}

// Shows how a started log-file opener ended, once it has.
void SettingsPanelTakeOpenOutcome(float t) {
    int o = GameConsoleTakeOpenOutcome(false);
    if (o == 1) SettingsSetStatus("Log file opened", t);
    if (o == 0) SettingsSetStatus("Could not open log file", t);
}

// The clicks and drags on the live rows' controls; true when a setting changed.
bool SettingsPanelHandleRows(const SettingsPanelLayout& l, float t, bool) {
    bool changed = false;
    for (int row = 0; row < SR_COUNT; row++)
        if (SettingsRowLive(l, row) && HandleRow(l, row, t)) changed = true;
    return changed;
}

// ---- Widgets ----------------------------------------------------------------------------------

static Rectangle Rect(int x, int y, int w, int h) { return {(float)x, (float)y, (float)w, (float)h}; }

// The slider's track, filled part and knob.
static void DrawSlider(Rectangle r, float value, float min, float max, Color accent) {
    DrawRectangleRounded(r, 0.5f, 6, {20, 16, 32, 200});
    DrawRectangleRoundedLines(r, 0.5f, 6, WithAlpha(accent, 70));
    float f = max > min ? (value - min) / (max - min) : 0.0f;
    if (f < 0.0f) f = 0.0f;
    if (f > 1.0f) f = 1.0f;
    int x = (int)r.x, y = (int)r.y, w = (int)r.width, h = (int)r.height;
    int k = x + 2 + (int)((w - 8) * f);
    if (k - x > 4) DrawRectangleRounded(Rect(x + 2, y + 2, k - x - 2, h - 4), 0.5f, 6, WithAlpha(accent, 180));
    DrawCircle(k, y + h / 2, h / 2.0f + 2.0f, WithAlpha(accent, 230));
    DrawCircle(k, y + h / 2, h / 2.0f - 1.0f, {230, 220, 255, 170});
}

// A toggle box in its on or off look with its text.
static void DrawToggleBox(Rectangle r, bool onLook, Color accent, const char* text, Color textColour) {
    if (onLook) {
        DrawRectangleRounded(r, 0.35f, 8, {(unsigned char)(accent.r / 6), (unsigned char)(accent.g / 6),
                                           (unsigned char)(accent.b / 6), 220});
        DrawRectangleRoundedLines(r, 0.35f, 8, WithAlpha(accent, 200));
    } else {
        DrawRectangleRounded(r, 0.35f, 8, {18, 14, 28, 200});
        DrawRectangleRoundedLines(r, 0.35f, 8, {55, 48, 82, 140});
    }
    PageTextCenteredIn(r, text, r.y + r.height / 2 - 8, 16, textColour);
}

// A toggle showing a flag.
static void DrawToggle(Rectangle r, bool on, Color accent) {
    DrawToggleBox(r, on, accent, on ? "ON" : "OFF", on ? accent : Color{70, 62, 100, 200});
}

// An action button, hovered when enabled and under the mouse.
static void DrawActionButton(Rectangle r, const char* label, Color accent, bool enabled) {
    bool hovered = enabled && PointInRect(RawMousePos(), r);
    DrawRectangleRounded(r, 0.25f, 6, hovered ? Color{46, 34, 27, 235} : Color{24, 19, 29, 220});
    DrawRectangleRoundedLines(r, 0.25f, 6, hovered ? accent : WithAlpha(accent, 120));
    PageTextCenteredIn(r, label, r.y + (r.height - 12) / 2, 12,
                  hovered ? Color{255, 225, 195, 255} : Color{210, 175, 145, 230});
}

// One button of a choice row, selected or not.
static void DrawChoice(Rectangle r, const char* label, bool selected, int size) {
    DrawRectangleRounded(r, 0.35f, 6, selected ? Color{12, 24, 50, 230} : Color{14, 18, 22, 180});
    DrawRectangleRoundedLines(r, 0.35f, 6, selected ? Color{80, 150, 255, 220} : Color{50, 80, 160, 140});
    PageTextCenteredIn(r, label, r.y + (r.height - size) / 2, size,
                  selected ? Color{120, 180, 255, 255} : Color{70, 90, 150, 200});
}

// A slider that takes its drag; true in every frame in which it set the value.
bool SettingsSlider(int x, int y, int w, int h, float* value, float min, float max, Color accent) {
    Rectangle r = Rect(x, y, w, h);
    bool changed = SettingsSliderInput(r, value, min, max);
    DrawSlider(r, value ? *value : min, min, max, accent);
    return changed;
}

// A toggle that flips its flag on a click; true when it did.
bool SettingsToggle(int x, int y, int w, int h, bool* flag, Color accent) {
    Rectangle r = Rect(x, y, w, h);
    bool flipped = flag && SettingsClicked(r);
    if (flipped) *flag = !*flag;
    DrawToggle(r, flag && *flag, accent);
    return flipped;
}

// The background of a row.
void SettingsRowBg(int x, int y, int w, int h, Color outline) {
    Rectangle r = Rect(x, y, w, h);
    DrawRectangleRounded(r, 0.18f, 6, {16, 13, 26, 180});
    DrawRectangleRoundedLines(r, 0.18f, 6, outline);
}

// An action button; true when clicked while enabled.
bool SettingsActionButton(int x, int y, int w, int h, const char* label, Color accent, bool enabled) {
    Rectangle r = Rect(x, y, w, h);
    bool clicked = enabled && SettingsClicked(r);
    DrawActionButton(r, label ? label : "", accent, enabled);
    return clicked;
}

// ---- Drawing ------------------------------------------------------------------------------------

// A section header: a short line, the title, a line to the right edge.
static void DrawSectionHeader(const SettingsPanelLayout& l, int section) {
    Color accent = SETTINGS_SECTION_ACCENT[section];
    const char* title = SETTINGS_SECTION_TITLE[section];
    int y = l.headerY[section];
    Color line = WithAlpha(accent, 110);
    DrawLine(l.cx, y + 10, l.cx + 40, y + 10, line);
    DrawText(title, l.cx + 48, y + 3, 14, WithAlpha(accent, 200));
    DrawLine(l.cx + MeasureText(title, 14) + 58, y + 10, l.cx + l.cw, y + 10, line);
}

// Draws a text cut with "..." to fit maxW pixels (nothing when not even that fits).
static void DrawTextFit(const char* text, int x, int y, int size, int maxW, Color c) {
    if (MeasureText(text, size) <= maxW) {
        DrawText(text, x, y, size, c);
        return;
    }
    char cut[128];
    int n = (int)strlen(text);
    if (n > (int)sizeof cut - 4) n = (int)sizeof cut - 4;
    for (; n > 0; n--) {
        memcpy(cut, text, (size_t)n);
        memcpy(cut + n, "...", 4);
        if (MeasureText(cut, size) <= maxW) {
            DrawText(cut, x, y, size, c);
            return;
        }
    }
}

// A row's label and description at the left of its background, kept left of its control.
static void DrawRowTexts(Rectangle bg, const char* label, const char* description, Color accent, int controlX) {
    int x = (int)bg.x + 12;
    int maxW = controlX - 8 - x;
    DrawTextFit(label, x, (int)bg.y + 5, 14, maxW, WithAlpha(accent, 220));
    if (description && description[0])
        DrawTextFit(description, x, (int)bg.y + 20, 11, maxW, WithAlpha(Shade(accent, 0.7f), 170));
}

// A slider of a row and its value text behind it.
static void DrawRowSlider(Rectangle r, float value, float min, float max, Color accent, const char* fmt,
                          float shown) {
    DrawSlider(r, value, min, max, accent);
    char text[16];
    snprintf(text, sizeof text, fmt, shown);
    DrawText(text, (int)(r.x + r.width) + 10, (int)r.y + 2, 14, {215, 210, 235, 230});
}

// The description text of a row, built when it depends on settings.
static void RowDescription(int row, char* dst, int len) {
    if (row == SR_ITEM_SELECT) {
        SettingsItemSelectText(dst, len);
    } else if (row == SR_FULLSCREEN) {
        char keys[24];
        FormatActionBinds(ACT_FULLSCREEN, keys, sizeof keys);
        snprintf(dst, (size_t)len, "Toggle fullscreen mode  (also: %s)", keys);
    } else if (row == SR_ENEMIES) {
        snprintf(dst, (size_t)len, "%s", eneon ? "ON: Rounds count toward stats" : "OFF: Practice, stats not saved");
    } else {
        snprintf(dst, (size_t)len, "%s", SETTINGS_ROWS[row].description);
    }
}

// One row: background, texts and its control (hover looks only when live).
static void DrawRow(const SettingsPanelLayout& l, int row) {
    const SettingsRowDef& def = SETTINGS_ROWS[row];
    Color accent = SETTINGS_SECTION_ACCENT[def.section];
    Color outline = WithAlpha(accent, 45);
    bool live = SettingsRowLive(l, row);
    char desc[160];
    RowDescription(row, desc, sizeof desc);

    if (def.control == SC_SLIDER_PAIR) {
        const char* labels[2] = {"MUSIC", "SFX"};
        for (int p = 0; p < 2; p++) {
            Rectangle bg = SettingsRowRect(l, row, p);
            SettingsRowBg((int)bg.x, (int)bg.y, (int)bg.width, (int)bg.height, outline);
            Rectangle c = SettingsControlRect(l, row, p);
            DrawRowTexts(bg, labels[p], "", accent, (int)c.x);
            float min, max;
            float* v = SliderValue(row, p, &min, &max);
            DrawRowSlider(c, *v, min, max, accent, "%.0f%%", 100.0f * *v);
        }
        return;
    }
    Rectangle bg = SettingsRowRect(l, row);
    SettingsRowBg((int)bg.x, (int)bg.y, (int)bg.width, (int)bg.height, outline);
    Rectangle c = SettingsControlRect(l, row);
    DrawRowTexts(bg, def.label, desc, accent, (int)c.x);  // c is the leftmost control
    switch (def.control) {
        case SC_TOGGLE:
            if (row == SR_ENEMIES)
                DrawToggleBox(c, true, eneon ? pal_ene : pal_pl, eneon ? "ON" : "OFF",
                              eneon ? Color{255, 100, 100, 255} : Color{80, 220, 80, 255});
            else
                DrawToggle(c, *ToggleFlag(row), accent);
            break;
        case SC_SLIDER: {
            float min, max;
            float* v = SliderValue(row, 0, &min, &max);
            if (row == SR_CAMERA_SPEED)
                DrawRowSlider(c, *v, min, max, accent, "%.1f", *v);
            else
                DrawRowSlider(c, *v, min, max, accent, "%.0f%%", 100.0f * *v);
            break;
        }
        case SC_CHOICES:
            for (int i = 0; i < SettingsChoiceCount(row); i++) {
                bool particles = row == SR_PARTICLES;
                DrawChoice(SettingsControlRect(l, row, i), particles ? PARTICLE_CHOICES[i] : COLOUR_CHOICES[i],
                           (particles ? par_density : colorblind_mode) == i, particles ? 14 : 12);
            }
            break;
        case SC_FULLSCREEN: DrawToggle(c, GameWindowIsFullscreen(), accent); break;
        case SC_BUTTON: {
            const char* label = row == SR_LOG_FILE     ? "OPEN LOG FILE"
                                : row == SR_CONTROLS    ? "CHANGE..."
                                : row == SR_SYSTEM_INFO ? "COPY DETAILS"
                                                        : SETTINGS_LOG_LEVELS[(console_log_detail % 4 + 4) % 4];
            DrawActionButton(c, label, accent, live);
            break;
        }
        default: break;
    }
}

// Escape in the settings view: a key capture, the delete mode, then keyboard
// navigation; false when none was on and the view should close.
bool SettingsViewEscape() {
    if (SettingsCapturingKey()) {
        SettingsCancelCapture();
        return true;
    }
    if (SettingsDeleteMode()) {
        SettingsCancelDelete();
        return true;
    }
    if (PageNavOn()) {
        PageNavExit();
        return true;
    }
    return false;
}

// Draws the panel and takes its input; saves at the end of a frame that changed a setting.
void DrawSettingsPanel(float t, bool inGame) {
    int W = ScreenW(), H = ScreenH();
    DrawPageFrame(PAGE_SETTINGS, t, W, H);
    bool fresh = !PageClicksAllowed(opening);
    opening.justOpened = false;  // a second pass of the same frame takes input
    if (!fresh && SettingsPanelHandleBack(inGame)) return;

    SettingsPanelHandleWheel();
    SettingsPanelLayout l = LayoutSettingsPanel(W, H, inGame, settingsScroll);
    RegisterSettingsControls(l);
    bool changed = !fresh && SettingsPanelHandleRows(l, t, inGame);
    SettingsPanelTakeOpenOutcome(t);

    Rectangle view = SettingsViewRect(l);
    PageScissor((int)view.x, (int)view.y, (int)view.width, (int)view.height);
    for (int s = 0; s < SS_COUNT; s++) DrawSectionHeader(l, s);
    for (int row = 0; row < SR_COUNT; row++)
        if (l.shown[row]) DrawRow(l, row);
    if (t < diagnosticsStatusUntil) DrawText(diagnosticsStatus, l.cx + 12, l.endY + 2, 12, {225, 190, 150, 220});
    EndScissorMode();

    settingsMaxScroll = MaxI(l.contentH - l.vh, 0);
    if (settingsScroll > settingsMaxScroll) settingsScroll = settingsMaxScroll;
    if (settingsScroll < 0) settingsScroll = 0;
    Rectangle thumb = SettingsScrollThumb(l, settingsScroll, settingsMaxScroll);
    if (thumb.height > 0.0f) DrawRectangleRounded(thumb, 1.0f, 6, {180, 160, 255, 140});

    if (changed) SaveSettings();
}
