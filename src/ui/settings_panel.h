// Settings panel: one scrollable page of rows in five sections (audio,
// gameplay, graphics and interface, diagnostics, developer). It is the home menu's
// settings page and, without the menu-only rows, the pause menu's settings
// view. It draws and takes its own mouse input once a frame, and saves the
// settings file at the end of every frame that changed a setting.
#pragma once

#include <raylib.h>

#include <cstddef>

extern int settingsScroll;             // scroll offset of the rows, pixels
extern int settingsMaxScroll;          // largest offset, from the content height
extern char diagnosticsStatus[64];     // last diagnostics status message
extern float diagnosticsStatusUntil;   // seconds until which it is shown

constexpr int SETTINGS_ROW_H = 36;       // height of a row
constexpr int SETTINGS_ROW_GAP = 5;      // between rows of a section
constexpr int SETTINGS_SECTION_GAP = 10; // after the last row of a section
constexpr int SETTINGS_HEADER_H = 26;    // a section header and its gap
constexpr int SETTINGS_VIEW_TOP = 94;    // top of the rows' view
constexpr float SETTINGS_STATUS_SECONDS = 2.5f;

// The log details by number: "ERRORS", "WARNINGS", "INFO", "DEBUG".
extern const char* const SETTINGS_LOG_LEVELS[4];

enum SettingsSection {
    SS_AUDIO = 0,
    SS_GAMEPLAY = 1,
    SS_GRAPHICS = 2,
    SS_DIAGNOSTICS = 3,
    SS_DEVELOPER = 4,
    SS_COUNT = 5
};

// Rows in drawing order.
enum SettingsRow {
    SR_MUTE = 0,
    SR_MASTER_VOL,
    SR_MUSIC_SFX,  // two half-width rows side by side
    SR_ENEMIES,    // menu only
    SR_ITEM_SELECT,  // menu only
    SR_CONTROLS,     // menu only: opens the controls page
    SR_EXIT_WARNING,
    SR_PARTICLES,
    SR_PHOTOSENSITIVE,
    SR_SCREEN_SHAKE,
    SR_RUMBLE,
    SR_LOUD_SFX,
    SR_FOCUS_PAUSE,
    SR_SKIP_PLAY_ANIM,
    SR_CAMERA_SPEED,
    SR_FULLSCREEN,
    SR_HUD_OPACITY,
    SR_SHOW_FPS,
    SR_SHOW_SEED,
    SR_SHOW_ROUND_TIME,
    SR_SHOW_GAME_TIME,
    SR_COLORBLIND,
    SR_CONSOLE,
    SR_LOG_DETAIL,
    SR_LOG_FILE,
    SR_SYSTEM_INFO,
    SR_DEVELOPER_MODE,
    SR_COUNT
};

// The fixed facts of a row: its section, label, description and control.
enum SettingsControl {
    SC_TOGGLE = 0,     // a bool setting
    SC_SLIDER,         // a full-width slider
    SC_SLIDER_PAIR,    // two half-width sliders
    SC_CHOICES,        // a row of buttons choosing one value
    SC_FULLSCREEN,     // a toggle-looking button showing the window state
    SC_BUTTON,         // an action button
};
struct SettingsRowDef {
    int section;
    const char* label;
    const char* description;  // "" when the row has none (the ITEM SELECT text is built)
    int control;              // SettingsControl
    bool menuOnly;
};
extern const SettingsRowDef SETTINGS_ROWS[SR_COUNT];
extern const char* const SETTINGS_SECTION_TITLE[SS_COUNT];
extern const Color SETTINGS_SECTION_ACCENT[SS_COUNT];

// ---- Layout (no window needed) ------------------------------------------------------------
// Where everything sits for one screen size, mode and scroll offset.
struct SettingsPanelLayout {
    int cw, cx;              // content width and left edge
    int vt, vh;              // view top and height (rows are clipped to it)
    int sliderX, sliderW;    // full-width sliders
    int controlX;            // toggles and value buttons, 100 x 28
    bool shown[SR_COUNT];    // false for the menu-only rows in the game
    int rowY[SR_COUNT];      // top of each shown row
    int headerY[SS_COUNT];   // top of each section header
    int endY;                // y after the last row (the status line hangs below it)
    int contentH;            // content height used by the scroll bounds
};
SettingsPanelLayout LayoutSettingsPanel(int width, int height, bool inGame, int scroll);
// The clip rectangle of the rows.
Rectangle SettingsViewRect(const SettingsPanelLayout& l);
// The background of a row; for the music and sfx row part 0 is the left half, part 1 the right.
Rectangle SettingsRowRect(const SettingsPanelLayout& l, int row, int part = 0);
// The control of a row: part picks the slider of a pair or the button of a choice row.
Rectangle SettingsControlRect(const SettingsPanelLayout& l, int row, int part = 0);
// Buttons of a choice row (3 particle densities, 4 colour modes), 0 for other rows.
int SettingsChoiceCount(int row);
// True when a shown row lies wholly inside the view: only then does it react.
bool SettingsRowLive(const SettingsPanelLayout& l, int row);
// The scroll thumb (zero size while everything fits).
Rectangle SettingsScrollThumb(const SettingsPanelLayout& l, int scroll, int maxScroll);

// ---- Input (taken inside the drawing pass) ------------------------------------------------
// A left click inside the rectangle this frame.
bool SettingsClicked(Rectangle r);
// Sets *value from the mouse while the left button is held over the slider
// (its rectangle grown by 4 pixels): min at its left edge, max at its right.
bool SettingsSliderInput(Rectangle track, float* value, float min, float max);
// A click on the panel's back button closes it (the pause view, or page 6 of the menu).
bool SettingsPanelHandleBack(bool inGame);
// The wheel scrolls the rows 36 pixels a notch, kept within 0..settingsMaxScroll.
void SettingsPanelHandleWheel();
// The clicks and drags on the live rows' controls; true when a setting changed.
bool SettingsPanelHandleRows(const SettingsPanelLayout& l, float t, bool inGame);

// ---- Widgets (draw, and take their click) -----------------------------------------------
bool SettingsSlider(int x, int y, int w, int h, float* value, float min, float max, Color accent);
bool SettingsToggle(int x, int y, int w, int h, bool* flag, Color accent);
void SettingsRowBg(int x, int y, int w, int h, Color outline);
bool SettingsActionButton(int x, int y, int w, int h, const char* label, Color accent, bool enabled);

// ---- Texts ------------------------------------------------------------------------------------
// The ITEM SELECT row's description for the current setting.
void SettingsItemSelectText(char* dst, int len);
// Facts of the system report.
struct SystemReportFacts {
    int screenW, screenH;
    bool fullscreen;
    int monitorW, monitorH;
    int round;
    unsigned seed;
    int logDetail;
    const char* pc;  // the PC description
};
// The system report for error reports (at most cap - 1 characters); its length.
int FormatSystemReport(char* dst, size_t cap, const SystemReportFacts& facts);
// Shows how a started log-file opener ended ("Log file opened" or "Could not open log file"), once it has.
void SettingsPanelTakeOpenOutcome(float t);
// Shows a diagnostics status message for 2.5 s from t.
void SettingsSetStatus(const char* text, float t);

// ---- Panel ------------------------------------------------------------------------------------
// Told every frame by the menu and the pause screen whether the panel is open;
// the frame that opens it takes no clicks (they belong to what opened it).
void SetSettingsPanelOpen(bool open);
// Draws the panel and takes its input; t is the time in seconds.
void DrawSettingsPanel(float t, bool inGame);
// Escape in the settings view (menu page or pause): cancels a key capture, else
// the delete mode, else leaves keyboard navigation; false when none of them was
// on and the view should close.
bool SettingsViewEscape();
// Puts the panel state back to start-up values.
void ResetSettingsPanel();
