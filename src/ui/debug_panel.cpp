// The developer strip and the room-chance panel shown during play. The panel's
// input is read at the start of the play frame (UpdateDebugRoomPanel); drawing
// only reads the state.
#include "ui/debug_panel.h"

#include <raylib.h>

#include <cstdio>

#include "core/raw_input.h"
#include "core/settings.h"
#include "core/shapes.h"
#include "core/world.h"
#include "input/settings_file.h"

bool debugRoomPanelOpen = false;
int debugChanceSelection = 0;

static const char* const SCENARIO_LABEL[SCENARIO_COUNT] = {
    "Normal", "Boss",          "Traps",
    "Dark",   "Lava",          "Coin Rush",
    "Artifact Room", "Guaranteed Secret Room", "Guaranteed Artifact Portal",
};
static_assert(sizeof SCENARIO_LABEL / sizeof SCENARIO_LABEL[0] == SCENARIO_COUNT, "one label per scenario");

static const char* const ROW_LABEL[DEBUG_CHANCE_ROWS] = {"1  Secret room", "2  Artifact portal"};

static const Color STRIP_TITLE = {255, 159, 239, 255};
static const Color STRIP_TEXT = {215, 205, 225, 255};
static const Color PANEL_TEXT = {196, 185, 207, 255};

void ResetDebugRoomPanel() {
    debugRoomPanelOpen = false;
    debugChanceSelection = 0;
}

// ---- Strip ------------------------------------------------------------------------------

const char* DebugScenarioLabel(int scenario) {
    if (scenario < 0 || scenario >= SCENARIO_COUNT) scenario = 0;
    return SCENARIO_LABEL[scenario];
}

int DebugStripScenario() {
    int s = debugMapScenario >= 0 ? debugMapScenario : roomKind;
    return (s < 0 || s >= SCENARIO_COUNT) ? 0 : s;
}

void DebugStripLine(char* dst, int len) {
    if (!dst || len <= 0) return;
    snprintf(dst, (size_t)len, "%s  |  Secret: %d%%  Portal: %d%%", DebugScenarioLabel(DebugStripScenario()),
             debugSecretChance, debugPortalChance);
}

// ---- Panel geometry -----------------------------------------------------------------------

// At most 580 wide (32 pixels less than the screen), 330 high, centred.
Rectangle DebugRoomPanelBounds() {
    float w = (float)ScreenW() - 32.0f;
    if (w > 580.0f) w = 580.0f;
    if (w < 0.0f) w = 0.0f;
    float h = 330.0f;
    return {((float)ScreenW() - w) * 0.5f, ((float)ScreenH() - h) * 0.5f, w, h};
}

// 40 x 40 at the row's top: minus 168 and plus 64 pixels in from the panel's right edge.
Rectangle DebugChanceButton(int row, bool plus) {
    Rectangle p = DebugRoomPanelBounds();
    float top = p.y + 96.0f + 78.0f * row;
    float right = p.x + p.width;
    return {right - (plus ? 64.0f : 168.0f), top, 40.0f, 40.0f};
}

// ---- Update ---------------------------------------------------------------------------------

static int RowChance(int row) { return row == 1 ? debugPortalChance : debugSecretChance; }

// Moves a row's chance by step; the settings code clamps, stores and saves it.
static void StepChance(int row, int step) { SetDebugRoomChance(row == 1, RowChance(row) + step); }

// F8 toggles; while open: Escape closes, 1 and 2 (or Up and Down) select a
// row, Left and Right (ten at a time with Shift) or the row buttons change a
// chance, and the frame belongs to the panel.
bool UpdateDebugRoomPanel() {
    if (!developer_mode) {
        debugRoomPanelOpen = false;
        return false;
    }
    if (RawKeyPressed(KEY_F8)) {
        debugRoomPanelOpen = !debugRoomPanelOpen;
        return true;
    }
    if (!debugRoomPanelOpen) return false;
    if (RawKeyPressed(KEY_ESCAPE)) {
        debugRoomPanelOpen = false;
        return true;
    }
    if (debugChanceSelection < 0 || debugChanceSelection >= DEBUG_CHANCE_ROWS) debugChanceSelection = 0;
    if (RawKeyPressed(KEY_ONE)) debugChanceSelection = 0;
    if (RawKeyPressed(KEY_TWO)) debugChanceSelection = 1;
    // Up and Down step through the rows too, wrapping at either end.
    if (RawKeyPressed(KEY_UP)) debugChanceSelection = (debugChanceSelection + DEBUG_CHANCE_ROWS - 1) % DEBUG_CHANCE_ROWS;
    if (RawKeyPressed(KEY_DOWN)) debugChanceSelection = (debugChanceSelection + 1) % DEBUG_CHANCE_ROWS;
    int step = (RawKeyDown(KEY_LEFT_SHIFT) || RawKeyDown(KEY_RIGHT_SHIFT)) ? 10 : 1;
    if (RawKeyPressed(KEY_RIGHT))
        StepChance(debugChanceSelection, step);
    else if (RawKeyPressed(KEY_LEFT))
        StepChance(debugChanceSelection, -step);
    if (RawMousePressed(MOUSE_BUTTON_LEFT)) {
        Vector2 m = RawMousePos();
        for (int row = 0; row < DEBUG_CHANCE_ROWS; row++) {
            for (int plus = 0; plus <= 1; plus++) {
                if (!PointInRect(m, DebugChanceButton(row, plus != 0))) continue;
                debugChanceSelection = row;
                StepChance(row, plus ? step : -step);
            }
        }
    }
    return true;
}

// ---- Drawing ----------------------------------------------------------------------------------

// Two lines over a dark plate at the top left, under the HUD's top bar.
static void DrawStrip() {
    const char* title = "DEBUG   F9: next room   F8: spawn chances";
    char line[128];
    DebugStripLine(line, sizeof line);
    int w1 = MeasureText(title, 14), w2 = MeasureText(line, 13);
    int w = (w1 > w2 ? w1 : w2) + 16;
    DrawRectangle(8, 82, w, 46, {12, 9, 20, 210});
    DrawText(title, 16, 87, 14, STRIP_TITLE);
    DrawText(line, 16, 106, 13, STRIP_TEXT);
}

static void DrawPanel() {
    DrawRectangle(0, 0, ScreenW(), ScreenH(), {0, 0, 0, 180});
    Rectangle p = DebugRoomPanelBounds();
    DrawRectangleRounded(p, 0.05f, 6, {24, 18, 33, 255});
    int x = (int)p.x, y = (int)p.y;
    DrawText("DEBUG ROOM CHANCES", x + 24, y + 20, 22, STRIP_TITLE);
    DrawText("Per eligible map. Saved automatically. Game paused.", x + 24, y + 55, 14, PANEL_TEXT);
    Vector2 m = RawMousePos();
    for (int row = 0; row < DEBUG_CHANCE_ROWS; row++) {
        int top = y + 96 + 78 * row;
        bool selected = row == debugChanceSelection;
        DrawText(ROW_LABEL[row], x + 24, top + 10, 18, selected ? WHITE : Color{160, 150, 176, 255});
        if (row == 0) DrawText("Normal / Trap rooms only", x + 24, top + 43, 12, {166, 152, 181, 255});
        for (int plus = 0; plus <= 1; plus++) {
            Rectangle b = DebugChanceButton(row, plus != 0);
            bool hot = PointInRect(m, b);
            DrawRectangleRounded(b, 0.15f, 4, hot ? Color{126, 48, 119, 255} : Color{67, 38, 78, 255});
            DrawText(plus ? "+" : "-", (int)b.x + 13, (int)b.y + 7, 24, WHITE);
        }
        char value[16];
        snprintf(value, sizeof value, "%d%%", RowChance(row));
        int vw = MeasureText(value, 18);
        DrawText(value, (int)(p.x + p.width - 96.0f) - vw / 2, top + 11, 18, WHITE);
    }
    DrawText("1 / 2: select   Left / Right: change   Shift: 10%", x + 24, y + 255, 14, PANEL_TEXT);
    DrawText("Range: 1-100%    F8 / Esc: close", x + 24, y + 281, 14, PANEL_TEXT);
}

void DrawDebugRoomPanel() {
    if (!developer_mode) return;
    DrawStrip();
    if (debugRoomPanelOpen) DrawPanel();
}
