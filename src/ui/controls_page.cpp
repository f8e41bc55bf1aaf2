// Controls page: the binding table of keys and gamepad buttons, the capture of
// a new key or button for a slot, the conflicts and the restoring of defaults.
#include "ui/controls_page.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/clock.h"
#include "core/colours.h"
#include "core/raw_input.h"
#include "input/actions.h"
#include "input/settings_file.h"
#include "ui/menu.h"
#include "ui/page_controls.h"
#include "ui/page_kit.h"
#include "ui/pause.h"

static PageOpening opening = {};
static int scroll = 0;
static int captureKind = CAPTURE_NONE;
static int captureRow = -1, captureSlot = -1;
static double captureUntil = 0.0;
static char status[96] = "";

static const Color STEEL = {150, 200, 235, 255};
static const Color CONFLICT = {255, 110, 90, 255};

// ---- Layout -------------------------------------------------------------------------

// The page layout for a screen size and scroll offset: the action column and
// six slots (four keys, two buttons) share the panel's width; rows are 30
// pixels at 720 lines and shrink to 20 on small screens.
ControlsPageLayout GetControlsPageLayout(int width, int height, int) {
    ControlsPageLayout l;
    l.panel = PagePanelRect(width, height);
    Rectangle back = PageBackButtonRect(width, height);
    float inner = l.panel.width - 48.0f;
    l.labelW = inner * 0.26f;
    if (l.labelW > 220.0f) l.labelW = 220.0f;
    float gap = 6.0f, columnGap = 24.0f;
    l.slotW = (inner - l.labelW - columnGap - 6.0f * gap) / 6.0f;
    if (l.slotW > 110.0f) l.slotW = 110.0f;
    l.keyX = l.panel.x + 24.0f + l.labelW + gap;
    l.padX = l.keyX + 4.0f * (l.slotW + gap) + columnGap;
    l.rowH = height >= 600 ? 30.0f : 24.0f;
    l.textSize = height >= 600 ? 16 : 14;  // at least 10 window pixels on a 640x360 window
    l.header = {l.panel.x + 24.0f, l.panel.y + 66.0f, inner, (float)l.textSize + 6.0f};
    float top = l.header.y + l.header.height + 4.0f;
    l.defaults = {back.x + back.width + 16.0f, back.y, height >= 600 ? 210.0f : 150.0f, back.height};
    l.status = {l.defaults.x + l.defaults.width + 16.0f, back.y, l.panel.x + l.panel.width - 24.0f -
                (l.defaults.x + l.defaults.width + 16.0f), back.height};
    l.view = {l.panel.x + 20.0f, top, inner + 8.0f, back.y - 8.0f - top};
    if (l.view.height < l.rowH) l.view.height = l.rowH;
    l.contentH = CONTROLS_ROWS * l.rowH;
    return l;
}

// Row r's rectangle (the whole line) at a scroll offset.
Rectangle ControlsRowRect(const ControlsPageLayout& l, int row, int scroll) {
    return {l.view.x, l.view.y + row * l.rowH - (float)scroll, l.view.width, l.rowH};
}

// Key slot s (0..3) of action row r.
Rectangle ControlsKeySlotRect(const ControlsPageLayout& l, int row, int slot, int scroll) {
    Rectangle r = ControlsRowRect(l, row, scroll);
    return {l.keyX + slot * (l.slotW + 6.0f), r.y + 3.0f, l.slotW, l.rowH - 6.0f};
}

// Gamepad slot s (0..1) of row r.
Rectangle ControlsPadSlotRect(const ControlsPageLayout& l, int row, int slot, int scroll) {
    Rectangle r = ControlsRowRect(l, row, scroll);
    return {l.padX + slot * (l.slotW + 6.0f), r.y + 3.0f, l.slotW, l.rowH - 6.0f};
}

// Largest scroll offset, at least 0.
int ControlsMaxScroll(const ControlsPageLayout& l) {
    int m = (int)ceilf(l.contentH - l.view.height);
    return m > 0 ? m : 0;
}

// ---- State and input ----------------------------------------------------------------

// Ends a capture (the shared capture mark of the settings views too).
static void EndCapture() {
    captureKind = CAPTURE_NONE;
    captureRow = captureSlot = -1;
    SettingsCancelCapture();
}

// Starts waiting for a key or a pad button for a row's slot.
void ControlsBeginCapture(int kind, int row, int slot) {
    bool key = kind == CAPTURE_KEY && row >= 0 && row < ACTION_COUNT && slot >= 0 && slot < BIND_SLOTS;
    bool pad = kind == CAPTURE_PAD && row >= 0 && row < PAD_BIND_ROWS && slot >= 0 && slot < PAD_BIND_SLOTS;
    if (!key && !pad) return;
    captureKind = kind;
    captureRow = row;
    captureSlot = slot;
    capturingAction = row;
    capturingSlot = slot;
    captureUntil = ClockNow() + CONTROLS_CAPTURE_SECONDS;
    std::snprintf(status, sizeof status, "PRESS A %s FOR %s  (ESC CANCELS, DEL REMOVES)",
                  kind == CAPTURE_KEY ? "KEY" : "GAMEPAD BUTTON", PadRowLabel(row));
}

// What the page waits for now.
int ControlsCapturing() { return SettingsCapturingKey() ? captureKind : CAPTURE_NONE; }

// Tells why a code was refused: the action that holds it, or a full row.
static void Refused(const char* name, int holder) {
    if (holder >= 0)
        std::snprintf(status, sizeof status, "%s IS ALREADY USED BY %s", name, PadRowLabel(holder));
    else
        std::snprintf(status, sizeof status, "%s CANNOT BE BOUND HERE", name);
}

// Ends a capture: a refused binding is named with its holder, a taken one is saved.
static void FinishCapture(bool ok, const char* name, int holder) {
    EndCapture();
    if (!ok) {
        Refused(name, holder);
        return;
    }
    status[0] = '\0';
    SaveSettings();
}

// A key for the captured key slot: it replaces the slot's key, or joins the row.
static void TakeKey(int key) {
    char name[24];
    FormatKeyName(key, name, sizeof name);
    bool used = captureSlot < CountKeybinds(captureRow);
    bool ok = used ? ReplaceKeybind(captureRow, captureSlot, key) : AddKeybind(captureRow, key);
    int holder = FindConflict(key, captureRow, used ? captureSlot : -1);
    FinishCapture(ok, name, holder);
}

// A button for the captured pad slot.
static void TakeButton(int button) {
    char name[24];
    FormatPadButtonName(button, name, sizeof name);
    int holder = FindPadConflict(button, captureRow, captureSlot);
    bool ok = SetPadBind(captureRow, captureSlot, button);
    FinishCapture(ok, name, holder);
}

// Delete or Backspace during a capture: the slot's binding goes (an action's
// last key stays).
static void RemoveCaptured() {
    bool ok = captureKind == CAPTURE_KEY ? RemoveKeybind(captureRow, captureSlot) : ClearPadBind(captureRow, captureSlot);
    bool lastKey = captureKind == CAPTURE_KEY && !ok && CountKeybinds(captureRow) <= 1;
    EndCapture();
    if (ok) {
        status[0] = '\0';
        SaveSettings();
    } else {
        std::snprintf(status, sizeof status, "%s", lastKey ? "EVERY ACTION KEEPS ONE KEY" : "");
    }
}

// The update pass: the key or button a capture waits for, and its time-out.
void ControlsPageUpdate() {
    if (ControlsCapturing() == CAPTURE_NONE) {
        if (captureKind != CAPTURE_NONE) EndCapture();  // cancelled from outside
        return;
    }
    if (ClockNow() > captureUntil || RawMousePressed(MOUSE_BUTTON_LEFT)) {
        EndCapture();
        status[0] = '\0';
        return;
    }
    if (RawKeyPressed(KEY_DELETE) || RawKeyPressed(KEY_BACKSPACE)) {
        RemoveCaptured();
        return;
    }
    if (captureKind == CAPTURE_KEY) {
        for (int k = 1; k < RAW_KEY_COUNT; k++)
            if (k != KEY_ESCAPE && RawKeyPressed(k)) {
                TakeKey(k);
                return;
            }
        if (RawPadPressed(GAMEPAD_BUTTON_RIGHT_FACE_RIGHT)) {  // a pad's back button gives up on a key
            EndCapture();
            status[0] = '\0';
        }
        return;
    }
    for (int b = 1; b < RAW_PAD_BUTTONS; b++)
        if (RawPadPressed(b)) {
            TakeButton(b);
            return;
        }
}

// Escape on the page: ends a capture; false when there was none.
bool ControlsPageEscape() {
    if (ControlsCapturing() == CAPTURE_NONE) return false;
    EndCapture();
    status[0] = '\0';
    return true;
}

// True while a capture has the keyboard.
bool ControlsPageTyping() { return ControlsCapturing() != CAPTURE_NONE; }

// The status line.
const char* ControlsPageStatus() { return status; }

// ---- Drawing --------------------------------------------------------------------------

// Keeps the focused slot's row inside the view.
static void ScrollToFocus(const ControlsPageLayout& l) {
    const PageControl* c = FocusedControl();
    int row = -1, slot = -1;
    if (!c || (std::sscanf(c->name, "key:%d:%d", &row, &slot) != 2 && std::sscanf(c->name, "pad:%d:%d", &row, &slot) != 2))
        return;
    float top = row * l.rowH, bottom = top + l.rowH;
    if (top < scroll) scroll = (int)top;
    if (bottom > scroll + l.view.height) scroll = (int)ceilf(bottom - l.view.height);
}

// One slot: its name, or "+" where a new binding can go; the captured slot
// pulses; a code another action of the same context holds is outlined red.
static bool DrawSlot(Rectangle r, const char* name, const char* id, bool captured, bool conflict, int size, float t,
                     bool clicks, bool inView) {
    bool hit = PageControlClicked(r, id, clicks && inView);
    bool hot = CheckCollisionPointRec(RawMousePos(), r) && inView;
    Color fill = captured ? ScaleAlpha(STEEL, 0.35f + 0.2f * sinf(t * 8.0f)) : (hot ? Color{40, 52, 70, 255} : Color{22, 26, 38, 240});
    DrawRectangleRounded(r, 0.3f, 6, fill);
    DrawRectangleRoundedLinesEx(r, 0.3f, 6, conflict ? 2.0f : 1.0f, conflict ? CONFLICT : ScaleAlpha(STEEL, 0.55f));
    const char* text = captured ? "..." : name;
    int s = PageFitText(text, size, 8, r.width - 6.0f);
    PageTextCenteredIn(r, text, r.y + (r.height - s) / 2, s, conflict ? CONFLICT : Color{225, 230, 240, 255});
    return hit;
}

// One key or button slot of a row: its name (or "+" when empty), drawn captured
// or in conflict; a click on it starts a capture.
static void DrawBindingSlot(const ControlsPageLayout& l, int kind, int row, int slot, int code, int size, float t,
                            bool clicks, bool inView) {
    bool pad = kind == CAPTURE_PAD;
    char name[24], id[24];
    if (code == 0)
        std::snprintf(name, sizeof name, "+");
    else if (pad)
        FormatPadButtonName(code, name, sizeof name);
    else
        FormatKeyName(code, name, sizeof name);
    std::snprintf(id, sizeof id, pad ? "pad:%d:%d" : "key:%d:%d", row, slot);
    bool captured = captureKind == kind && captureRow == row && captureSlot == slot;
    bool conflict = code != 0 && (pad ? FindPadConflict(code, row, slot) : FindConflict(code, row, slot)) >= 0;
    Rectangle r = pad ? ControlsPadSlotRect(l, row, slot, scroll) : ControlsKeySlotRect(l, row, slot, scroll);
    if (DrawSlot(r, name, id, captured, conflict, size, t, clicks, inView)) ControlsBeginCapture(kind, row, slot);
}

// One action's row: its name, its keys and its gamepad buttons.
static void DrawRow(const ControlsPageLayout& l, int row, float t, bool clicks) {
    Rectangle rr = ControlsRowRect(l, row, scroll);
    bool inView = rr.y + rr.height > l.view.y && rr.y < l.view.y + l.view.height;
    bool nearView = rr.y + 2 * rr.height > l.view.y && rr.y - rr.height < l.view.y + l.view.height;
    if (!nearView) return;  // only the rows on screen and the next one each way take the focus
    if (row % 2 == 0) DrawRectangleRec(rr, {255, 255, 255, 8});
    int size = l.textSize;
    DrawText(PadRowLabel(row), (int)rr.x + 6, (int)(rr.y + (rr.height - size) / 2), size, {205, 200, 225, 255});
    if (row < ACTION_COUNT) {
        int n = CountKeybinds(row);
        for (int s = 0; s < BIND_SLOTS && s <= n; s++)
            DrawBindingSlot(l, CAPTURE_KEY, row, s, s < n ? keybinds[row][s] : 0, size, t, clicks, inView);
    } else {
        Rectangle k = ControlsKeySlotRect(l, row, 0, scroll);
        DrawText("GAMEPAD ONLY", (int)k.x + 4, (int)(k.y + (k.height - size) / 2), size, {130, 125, 150, 255});
    }
    for (int s = 0; s < PAD_BIND_SLOTS; s++) {
        int b = padbinds[row][s];
        if (b == 0 && s > 0 && padbinds[row][0] == 0) break;  // one "+" per row
        DrawBindingSlot(l, CAPTURE_PAD, row, s, b, size, t, clicks, inView);
    }
}

// Draws the page and takes its clicks.
void DrawControlsPage(float t, int width, int height) {
    DrawPageFrame(PAGE_CONTROLS, t, width, height);
    bool clicks = PageClicksAllowed(opening) && ControlsCapturing() == CAPTURE_NONE;
    ControlsPageLayout l = GetControlsPageLayout(width, height, scroll);
    int maxScroll = ControlsMaxScroll(l);
    if (ControlsCapturing() == CAPTURE_NONE) {
        float wheel = RawMouseWheel();
        if (wheel != 0.0f) scroll -= (int)(wheel * PAGE_WHEEL_STEP);
        ScrollToFocus(l);
    }
    scroll = PageClampScroll(scroll, maxScroll);

    int size = l.textSize;
    DrawText("ACTION", (int)l.header.x + 6, (int)l.header.y, size, STEEL);
    DrawText("KEYS", (int)l.keyX, (int)l.header.y, size, STEEL);
    DrawText("GAMEPAD", (int)l.padX, (int)l.header.y, size, STEEL);
    PageScissor((int)l.view.x, (int)l.view.y, (int)l.view.width, (int)l.view.height);  // canvas units, drawn to scale
    for (int row = 0; row < CONTROLS_ROWS; row++) DrawRow(l, row, t, clicks);
    EndScissorMode();
    if (maxScroll > 0) DrawPageScrollBar(l.view, l.contentH, scroll, STEEL);

    bool hot = CheckCollisionPointRec(RawMousePos(), l.defaults);
    DrawRectangleRounded(l.defaults, 0.3f, 8, hot ? Color{40, 52, 70, 255} : Color{22, 18, 34, 245});
    DrawRectangleRoundedLinesEx(l.defaults, 0.3f, 8, 2.0f, ScaleAlpha(STEEL, hot ? 1.0f : 0.55f));
    int ds = PageFitText("RESTORE DEFAULTS", 18, 9, l.defaults.width - 10);
    PageTextCenteredIn(l.defaults, "RESTORE DEFAULTS", l.defaults.y + (l.defaults.height - ds) / 2, ds, WHITE);
    if (PageControlClicked(l.defaults, "defaults", clicks)) {
        ResetKeybindsToDefault();
        std::snprintf(status, sizeof status, "KEYS AND BUTTONS RESTORED");
        SaveSettings();
    }
    const char* line = status[0] ? status : "THE LEFT STICK ALWAYS WALKS (AND MOVES THE FOCUS)";
    Color ink = status[0] ? Color{255, 215, 150, 255} : Color{140, 135, 165, 255};
    int ls = PageFitText(line, 16, 10, l.status.width);
    const char* split = std::strstr(line, " (");
    if (MeasureText(line, ls) > l.status.width && split) {  // a narrow window: the hint goes on a second line
        char first[96];
        std::snprintf(first, sizeof first, "%.*s", (int)(split - line), line);
        DrawText(first, (int)l.status.x, (int)l.status.y + 4, 10, ink);
        DrawText(split + 1, (int)l.status.x, (int)l.status.y + 22, 10, ink);
    } else {
        DrawText(line, (int)l.status.x, (int)(l.status.y + (l.status.height - ls) / 2), ls, ink);
    }
}

// Told by the menu every frame whether the page is open.
void SetControlsPageOpen(bool open) {
    if (PageOpeningStep(&opening, open)) status[0] = '\0';
}

// Puts the page state back to start-up values.
void ResetControlsPage() {
    opening = {};
    scroll = 0;
    captureKind = CAPTURE_NONE;
    captureRow = captureSlot = -1;
    status[0] = '\0';
}

// The page has been closed: a capture ends.
void ControlsPageClosed() {
    if (captureKind != CAPTURE_NONE) EndCapture();
    scroll = 0;
}
