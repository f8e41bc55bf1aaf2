// Actions: fixed keys for play and menus, the binding table behind the hints.
#include "input/actions.h"

#include <raylib.h>

#include <cstdio>
#include <cstring>

#include "core/raw_input.h"
#include "core/settings.h"

int keybinds[ACTION_COUNT][BIND_SLOTS];
int padbinds[PAD_BIND_ROWS][PAD_BIND_SLOTS];

// Default gamepad rows: the d-pad walks and steps menus, A uses and confirms,
// B backs out, START pauses, X/Y/LB/LT/RT use items 1..5, RB the next item.
static const int DEFAULT_PAD[PAD_BIND_ROWS][PAD_BIND_SLOTS] = {
    {GAMEPAD_BUTTON_LEFT_FACE_UP, 0},    {GAMEPAD_BUTTON_LEFT_FACE_DOWN, 0},
    {GAMEPAD_BUTTON_LEFT_FACE_LEFT, 0},  {GAMEPAD_BUTTON_LEFT_FACE_RIGHT, 0},
    {GAMEPAD_BUTTON_RIGHT_FACE_LEFT, 0}, {GAMEPAD_BUTTON_RIGHT_FACE_UP, 0},
    {GAMEPAD_BUTTON_LEFT_TRIGGER_1, 0},  {GAMEPAD_BUTTON_LEFT_TRIGGER_2, 0},
    {GAMEPAD_BUTTON_RIGHT_TRIGGER_2, 0}, {GAMEPAD_BUTTON_RIGHT_FACE_DOWN, 0},
    {GAMEPAD_BUTTON_MIDDLE_RIGHT, 0},    {0, 0},
    {GAMEPAD_BUTTON_RIGHT_FACE_DOWN, 0}, {GAMEPAD_BUTTON_RIGHT_TRIGGER_1, 0},
    {GAMEPAD_BUTTON_LEFT_FACE_LEFT, 0},  {GAMEPAD_BUTTON_LEFT_FACE_RIGHT, 0},
    {GAMEPAD_BUTTON_LEFT_FACE_UP, 0},    {GAMEPAD_BUTTON_LEFT_FACE_DOWN, 0},
    {GAMEPAD_BUTTON_RIGHT_FACE_RIGHT, 0}, {GAMEPAD_BUTTON_RIGHT_TRIGGER_1, 0},
};
static_assert(sizeof DEFAULT_PAD / sizeof DEFAULT_PAD[0] == PAD_BIND_ROWS);

// The d-pad button of each movement and menu direction action (0 for others).
static int DirectionButton(int action) {
    switch (action) {
        case ACT_MOVE_UP: case ACT_MENU_UP: return GAMEPAD_BUTTON_LEFT_FACE_UP;
        case ACT_MOVE_DOWN: case ACT_MENU_DOWN: return GAMEPAD_BUTTON_LEFT_FACE_DOWN;
        case ACT_MOVE_LEFT: case ACT_MENU_LEFT: return GAMEPAD_BUTTON_LEFT_FACE_LEFT;
        case ACT_MOVE_RIGHT: case ACT_MENU_RIGHT: return GAMEPAD_BUTTON_LEFT_FACE_RIGHT;
        default: return 0;
    }
}

static const char* const ACTION_NAME[ACTION_COUNT] = {
    "MOVE UP",    "MOVE DOWN",  "MOVE LEFT",    "MOVE RIGHT", "USE ITEM 1",
    "USE ITEM 2", "USE ITEM 3", "USE ITEM 4",   "USE ITEM 5", "USE SELECTED",
    "PAUSE",      "FULLSCREEN", "NEXT ROUND",   "MENU NEXT",  "MENU LEFT",
    "MENU RIGHT", "MENU UP",    "MENU DOWN",    "BACK TO MENU",
};

static const int ACTION_CTX[ACTION_COUNT] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                             1, 7, 2, 4, 4, 4, 4, 4, 6};

static const char* const ACTION_BIND_LABEL[ACTION_COUNT] = {
    "W / UP", "S / DOWN", "A / LEFT", "D / RIGHT", "1",  "2",     "3",
    "4",      "5",        "SPACE / RMB", "ESC",    "F11", "ENTER", "TAB",
    "LEFT",   "RIGHT",    "UP",     "DOWN",      "Q",
};

// Default rows: slot 0 and slot 1 of every action.
static const int DEFAULT_BINDS[ACTION_COUNT][2] = {
    {KEY_W, KEY_UP},   {KEY_S, KEY_DOWN}, {KEY_A, KEY_LEFT}, {KEY_D, KEY_RIGHT},
    {KEY_ONE, 0},      {KEY_TWO, 0},      {KEY_THREE, 0},    {KEY_FOUR, 0},
    {KEY_FIVE, 0},     {KEY_SPACE, -2},   {KEY_ESCAPE, 0},   {KEY_F11, 0},
    {KEY_ENTER, 0},    {KEY_TAB, 0},      {KEY_LEFT, 0},     {KEY_RIGHT, 0},
    {KEY_UP, 0},       {KEY_DOWN, 0},     {KEY_Q, 0},
};

// The on-screen controller of a touch screen (the page draws it): its pad
// holds W A S D, ITEM and NEXT the keys 1 and 2, PAUSE Escape and OK Enter.
// The button each action has there, null where it has none; PAUSE is also the
// way back (Escape closes a page and leaves the death overlay for the menu).
static const char* const ACTION_TOUCH_BUTTON[ACTION_COUNT] = {
    "PAD UP", "PAD DOWN", "PAD LEFT", "PAD RIGHT", "ITEM",  "NEXT",    nullptr,
    nullptr,  nullptr,    nullptr,    "PAUSE",     nullptr, "OK",      nullptr,
    nullptr,  nullptr,    nullptr,    nullptr,     "PAUSE",
};

static_assert(sizeof ACTION_NAME / sizeof ACTION_NAME[0] == ACTION_COUNT);
static_assert(sizeof ACTION_TOUCH_BUTTON / sizeof ACTION_TOUCH_BUTTON[0] == ACTION_COUNT);
static_assert(sizeof ACTION_CTX / sizeof ACTION_CTX[0] == ACTION_COUNT);
static_assert(sizeof ACTION_BIND_LABEL / sizeof ACTION_BIND_LABEL[0] == ACTION_COUNT);
static_assert(sizeof DEFAULT_BINDS / sizeof DEFAULT_BINDS[0] == ACTION_COUNT);

static bool ValidAction(int a) { return a >= 0 && a < ACTION_COUNT; }
static bool ValidSlot(int s) { return s >= 0 && s < BIND_SLOTS; }
static bool ValidPadRow(int r) { return r >= 0 && r < PAD_BIND_ROWS; }
static bool ValidPadButton(int b) { return b > 0 && b < 18; }
static bool IsArrowKey(int code) { return code >= KEY_RIGHT && code <= KEY_UP; }

// True while a code of the action's row is held (a key, or a mouse button as -(b + 1)).
static bool BoundCodeDown(int action, bool arrows) {
    for (int s = 0; s < BIND_SLOTS; s++) {
        int c = keybinds[action][s];
        if (c > 0 && (arrows || !IsArrowKey(c)) && RawKeyDown(c)) return true;
        if (c < 0 && RawMouseDown(-c - 1)) return true;
    }
    return false;
}

// True when a code of the action's row was pressed this frame.
static bool BoundCodePressed(int action) {
    for (int s = 0; s < BIND_SLOTS; s++) {
        int c = keybinds[action][s];
        if (c > 0 && RawKeyPressed(c)) return true;
        if (c < 0 && RawMousePressed(-c - 1)) return true;
    }
    return false;
}

// True while one of the row's gamepad buttons is held.
static bool PadRowDown(int row) {
    if (!ValidPadRow(row)) return false;
    for (int s = 0; s < PAD_BIND_SLOTS; s++)
        if (RawPadDown(padbinds[row][s])) return true;
    return false;
}

// True on the frame one of the row's gamepad buttons was pressed.
bool PadRowPressed(int row) {
    if (!ValidPadRow(row)) return false;
    for (int s = 0; s < PAD_BIND_SLOTS; s++)
        if (RawPadPressed(padbinds[row][s])) return true;
    return false;
}

// ---- Input queries ------------------------------------------------------------

// True while the action's fixed key is held (movement and the confirm key only).
// The arrow keys move too, except in developer mode, where they jump rounds.
// Movement also follows the left stick, its larger axis only.
bool ActionDown(int action) {
    bool arrows = !developer_mode;
    bool fixed = false;
    switch (action) {
        case ACT_MOVE_UP: fixed = RawKeyDown(KEY_W) || (arrows && RawKeyDown(KEY_UP)); break;
        case ACT_MOVE_DOWN: fixed = RawKeyDown(KEY_S) || (arrows && RawKeyDown(KEY_DOWN)); break;
        case ACT_MOVE_LEFT: fixed = RawKeyDown(KEY_A) || (arrows && RawKeyDown(KEY_LEFT)); break;
        case ACT_MOVE_RIGHT: fixed = RawKeyDown(KEY_D) || (arrows && RawKeyDown(KEY_RIGHT)); break;
        case ACT_NEXT_ROUND: fixed = RawKeyDown(KEY_ENTER); break;
        default: return false;
    }
    if (fixed || BoundCodeDown(action, arrows) || PadRowDown(action)) return true;
    return action <= ACT_MOVE_RIGHT && RawInputCurrent().padStick == DirectionButton(action);
}

// True on the frame the action's fixed key (or button) was pressed.
static bool FixedKeyPressed(int action);

// Movement is level-triggered: it is never "pressed". The menu directions
// also take the left stick entering their direction.
bool ActionPressed(int action) {
    if (!ValidAction(action) || action <= ACT_MOVE_RIGHT) return false;
    if (FixedKeyPressed(action) || BoundCodePressed(action) || PadRowPressed(action)) return true;
    const RawInputFrame& f = RawInputCurrent();
    return action >= ACT_MENU_LEFT && action <= ACT_MENU_DOWN && f.padStickPressed &&
           f.padStick == DirectionButton(action);
}

// True on the frame the action's fixed key (or button) was pressed.
static bool FixedKeyPressed(int action) {
    if (action >= ACT_USE_ITEM_1 && action <= ACT_USE_ITEM_1 + 4)
        return RawKeyPressed(KEY_ONE + (action - ACT_USE_ITEM_1));
    switch (action) {
        case ACT_USE_SELECTED:
            return RawKeyPressed(KEY_SPACE) || RawMousePressed(MOUSE_BUTTON_RIGHT);
        case ACT_PAUSE: return RawKeyPressed(KEY_ESCAPE);
        case ACT_FULLSCREEN: return RawKeyPressed(KEY_F11);
        case ACT_NEXT_ROUND: return RawKeyPressed(KEY_ENTER);
        case ACT_MENU_NEXT: return RawKeyPressed(KEY_TAB);
        case ACT_MENU_LEFT: return RawKeyPressed(KEY_LEFT);
        case ACT_MENU_RIGHT: return RawKeyPressed(KEY_RIGHT);
        case ACT_MENU_UP: return RawKeyPressed(KEY_UP);
        case ACT_MENU_DOWN: return RawKeyPressed(KEY_DOWN);
        case ACT_BACK_TO_MENU: return RawKeyPressed(KEY_Q);
        default: return false;
    }
}

// Same test as ActionPressed (the entry point of menu navigation).
bool ActionPressedKey(int action) { return ActionPressed(action); }

// ---- Action facts ---------------------------------------------------------------

// Display name of an action, "ACTION" for an unknown number.
const char* TutorialActionLabel(int action) {
    return ValidAction(action) ? ACTION_NAME[action] : "ACTION";
}

// Context bit set of an action (play 1, round end 2, menus 4), -1 when invalid.
int ActionContext(int action) { return ValidAction(action) ? ACTION_CTX[action] : -1; }

// ---- Binding table ------------------------------------------------------------

// Writes one default row: slot 0 and 1 as given, slots 2 and 3 empty.
void BindDefault(int action, int code0, int code1) {
    if (!ValidAction(action)) return;
    keybinds[action][0] = code0;
    keybinds[action][1] = code1;
    keybinds[action][2] = 0;
    keybinds[action][3] = 0;
}

// Clears the table and writes every default row.
// Clears the table and writes every default row, the gamepad rows included.
void ResetKeybindsToDefault() {
    memset(keybinds, 0, sizeof keybinds);
    for (int a = 0; a < ACTION_COUNT; a++) BindDefault(a, DEFAULT_BINDS[a][0], DEFAULT_BINDS[a][1]);
    ResetPadBindsToDefault();
}

// ---- Gamepad binding table ---------------------------------------------------------

// Puts every gamepad row back to its default buttons.
void ResetPadBindsToDefault() { memcpy(padbinds, DEFAULT_PAD, sizeof padbinds); }

// The default button of a row's slot, 0 for none.
int DefaultPadBind(int row, int slot) {
    if (!ValidPadRow(row) || slot < 0 || slot >= PAD_BIND_SLOTS) return 0;
    return DEFAULT_PAD[row][slot];
}

// Context bits of a gamepad row (the pad-only rows play), -1 when invalid.
int PadRowContext(int row) {
    if (row == PAD_ACT_NEXT_ITEM) return CTX_PLAY;
    return ActionContext(row);
}

// Display name of a gamepad row.
const char* PadRowLabel(int row) { return row == PAD_ACT_NEXT_ITEM ? "NEXT ITEM" : TutorialActionLabel(row); }

// First row sharing a context with `row` whose other slot holds the button, -1 for none.
int FindPadConflict(int button, int row, int slot) {
    if (!ValidPadButton(button) || !ValidPadRow(row)) return -1;
    int ctx = PadRowContext(row);
    for (int i = 0; i < PAD_BIND_ROWS; i++) {
        if (i != row && (ctx & PadRowContext(i)) == 0) continue;
        for (int j = 0; j < PAD_BIND_SLOTS; j++) {
            if (i == row && j == slot) continue;
            if (padbinds[i][j] == button) return i;
        }
    }
    return -1;
}

// Stores a button in a row's slot unless it is out of range or conflicts; an
// empty slot before it is filled first, so a row stays packed.
bool SetPadBind(int row, int slot, int button) {
    if (!ValidPadRow(row) || slot < 0 || slot >= PAD_BIND_SLOTS || !ValidPadButton(button)) return false;
    if (padbinds[row][slot] == button) return true;
    if (FindPadConflict(button, row, slot) >= 0) return false;
    if (slot > 0 && padbinds[row][0] == 0) slot = 0;
    padbinds[row][slot] = button;
    return true;
}

// Empties a row's slot and moves the other button first.
bool ClearPadBind(int row, int slot) {
    if (!ValidPadRow(row) || slot < 0 || slot >= PAD_BIND_SLOTS || padbinds[row][slot] == 0) return false;
    for (int s = slot; s < PAD_BIND_SLOTS - 1; s++) padbinds[row][s] = padbinds[row][s + 1];
    padbinds[row][PAD_BIND_SLOTS - 1] = 0;
    return true;
}

// Keeps only buttons 1..17, drops a button repeated within a row, packs each row.
void SanitizePadBinds() {
    for (int r = 0; r < PAD_BIND_ROWS; r++) {
        int out[PAD_BIND_SLOTS] = {0, 0};
        int n = 0;
        for (int s = 0; s < PAD_BIND_SLOTS; s++) {
            int b = padbinds[r][s];
            if (!ValidPadButton(b)) continue;
            bool repeated = false;
            for (int k = 0; k < n; k++) repeated = repeated || out[k] == b;
            if (!repeated) out[n++] = b;
        }
        for (int s = 0; s < PAD_BIND_SLOTS; s++) padbinds[r][s] = out[s];
    }
}

// Moves the row's non-zero codes to the front in order and zeroes the rest.
void PackBinds(int action) {
    if (!ValidAction(action)) return;
    int out[BIND_SLOTS] = {0, 0, 0, 0};
    int n = 0;
    for (int s = 0; s < BIND_SLOTS; s++)
        if (keybinds[action][s] != 0) out[n++] = keybinds[action][s];
    for (int s = 0; s < BIND_SLOTS; s++) keybinds[action][s] = out[s];
}

// Number of non-zero codes in the row.
int CountKeybinds(int action) {
    if (!ValidAction(action)) return 0;
    int n = 0;
    for (int s = 0; s < BIND_SLOTS; s++)
        if (keybinds[action][s] != 0) n++;
    return n;
}

// First action holding the code, -1 for code 0 or none.
int FindActionWithKey(int code) {
    if (code == 0) return -1;
    for (int a = 0; a < ACTION_COUNT; a++)
        for (int s = 0; s < BIND_SLOTS; s++)
            if (keybinds[a][s] == code) return a;
    return -1;
}

// Packs every row and gives an empty one its default row back.
void EnsureDefaultsIfEmpty() {
    for (int a = 0; a < ACTION_COUNT; a++) {
        PackBinds(a);
        if (CountKeybinds(a) == 0) BindDefault(a, DEFAULT_BINDS[a][0], DEFAULT_BINDS[a][1]);
    }
}

// First action whose other slot holds the code within a shared context, -1 for none.
int FindConflict(int code, int action, int slot) {
    if (code == 0 || !ValidAction(action)) return -1;
    int ctx = ActionContext(action);
    for (int i = 0; i < ACTION_COUNT; i++) {
        if (i != action && (ctx & ActionContext(i)) == 0) continue;
        for (int j = 0; j < BIND_SLOTS; j++) {
            if (i == action && j == slot) continue;
            if (keybinds[i][j] == code) return i;
        }
    }
    return -1;
}

// Conflict with any slot of any action sharing a context, the action itself included.
int FindConflictingAction(int code, int action) { return FindConflict(code, action, -1); }

// Adds a code in the row's first free slot unless it is full or conflicts.
bool AddKeybind(int action, int code) {
    if (code == 0 || !ValidAction(action)) return false;
    PackBinds(action);
    int n = CountKeybinds(action);
    if (n >= BIND_SLOTS || FindConflict(code, action, -1) >= 0) return false;
    keybinds[action][n] = code;
    return true;
}

// Replaces the code in a used slot unless the new code conflicts.
bool ReplaceKeybind(int action, int slot, int code) {
    if (code == 0 || !ValidAction(action) || !ValidSlot(slot)) return false;
    if (keybinds[action][slot] == 0) return false;
    if (keybinds[action][slot] == code) return true;
    if (FindConflict(code, action, slot) >= 0) return false;
    keybinds[action][slot] = code;
    return true;
}

// Removes a used slot unless it is the action's last binding.
bool RemoveKeybind(int action, int slot) {
    if (!ValidAction(action) || !ValidSlot(slot)) return false;
    if (keybinds[action][slot] == 0 || CountKeybinds(action) <= 1) return false;
    for (int s = slot; s < BIND_SLOTS - 1; s++) keybinds[action][s] = keybinds[action][s + 1];
    keybinds[action][BIND_SLOTS - 1] = 0;
    return true;
}

// ---- Text formatting ------------------------------------------------------------

// Copies src into dst, cut to len - 1 characters.
static void CopyCut(char* dst, int len, const char* src) {
    if (!dst || len <= 0) return;
    snprintf(dst, (size_t)len, "%s", src);
}

// Name of a named key code, or null when the code has none.
static const char* NamedKey(int code) {
    switch (code) {
        case -1: return "LMB";
        case -2: return "RMB";
        case -3: return "MMB";
        case -4: return "MOUSE4";
        case -5: return "MOUSE5";
        case -6: return "MOUSE6";
        case -7: return "MOUSE7";
        case 32: return "SPACE";
        case 256: return "ESC";
        case 257: return "ENTER";
        case 258: return "TAB";
        case 259: return "BKSP";
        case 260: return "INS";
        case 261: return "DEL";
        case 262: return "RIGHT";
        case 263: return "LEFT";
        case 264: return "DOWN";
        case 265: return "UP";
        case 266: return "PGUP";
        case 267: return "PGDN";
        case 268: return "HOME";
        case 269: return "END";
        case 280: return "CAPS";
        case 330: return "KP.";
        case 331: return "KP/";
        case 332: return "KP*";
        case 333: return "KP-";
        case 334: return "KP+";
        case 335: return "KP-ENT";
        case 336: return "KP=";
        case 340: return "L-SHIFT";
        case 341: return "L-CTRL";
        case 342: return "L-ALT";
        case 343: return "L-WIN";
        case 344: return "R-SHIFT";
        case 345: return "R-CTRL";
        case 346: return "R-ALT";
        case 347: return "R-WIN";
        case 348: return "MENU";
        default: return nullptr;
    }
}

// Display name of one key or mouse-button code.
void FormatKeyName(int code, char* dst, int len) {
    if (!dst || len <= 0) return;
    const char* named = NamedKey(code);
    char tmp[16];
    if (named) {
        CopyCut(dst, len, named);
    } else if (code < 0) {
        CopyCut(dst, len, "MOUSE");
    } else if (code >= 290 && code <= 301) {
        snprintf(tmp, sizeof tmp, "F%d", code - 289);
        CopyCut(dst, len, tmp);
    } else if (code >= 320 && code <= 329) {
        snprintf(tmp, sizeof tmp, "KP%d", code - 320);
        CopyCut(dst, len, tmp);
    } else if (code >= 33 && code <= 126) {
        snprintf(tmp, sizeof tmp, "%c", code);
        CopyCut(dst, len, tmp);
    } else {
        snprintf(tmp, sizeof tmp, "K%d", code);
        CopyCut(dst, len, tmp);
    }
}

// Fixed label of an action's keys, "UNBOUND" for an unknown action.
void FormatActionBinds(int action, char* dst, int len) {
    CopyCut(dst, len, ValidAction(action) ? ACTION_BIND_LABEL[action] : "UNBOUND");
}

// Appends one key name to a "/"-separated list; a token that does not fit whole is dropped.
void AppendBindToken(char* dst, int cap, int* pos, const char* token) {
    if (!dst || cap <= 0 || !pos || !token) return;
    int n = (int)strlen(token);
    if (n == 0) return;
    if (*pos == 0) {
        int copied = n < cap - 1 ? n : cap - 1;
        memcpy(dst, token, (size_t)copied);
        dst[copied] = '\0';
        *pos = copied;
        return;
    }
    if (*pos + 1 + n >= cap) return;
    dst[*pos] = '/';
    memcpy(dst + *pos + 1, token, (size_t)n);
    dst[*pos + 1 + n] = '\0';
    *pos += n + 1;
}

// Move hint of the HUD: slot 0 of up, left, down, right joined by "/".
void FormatMoveHint(char* dst, int len) {
    if (!dst || len <= 0) return;
    static const int ORDER[4] = {ACT_MOVE_UP, ACT_MOVE_LEFT, ACT_MOVE_DOWN, ACT_MOVE_RIGHT};
    dst[0] = '\0';
    int pos = 0;
    for (int i = 0; i < 4; i++) {
        int code = keybinds[ORDER[i]][0];
        if (code == 0) continue;
        char name[24];
        FormatKeyName(code, name, sizeof name);
        AppendBindToken(dst, len, &pos, name);
    }
    if (pos == 0) CopyCut(dst, len, "MOVE");
}

// Use-slot hint: "1-5" style for consecutive single characters, else a "/" list.
void FormatUseSlotHint(char* dst, int len) {
    if (!dst || len <= 0) return;
    char names[5][16];
    int k = 0;
    for (int i = 0; i < 5; i++) {
        int code = keybinds[ACT_USE_ITEM_1 + i][0];
        if (code == 0) continue;
        FormatKeyName(code, names[k], sizeof names[k]);
        k++;
    }
    if (k == 0) {
        CopyCut(dst, len, "1-5");
        return;
    }
    bool consecutive = (k == 5);
    for (int i = 0; consecutive && i < 5; i++)
        if (strlen(names[i]) != 1 || names[i][0] != names[0][0] + i) consecutive = false;
    if (consecutive) {
        char tmp[8];
        snprintf(tmp, sizeof tmp, "%c-%c", names[0][0], names[4][0]);
        CopyCut(dst, len, tmp);
        return;
    }
    dst[0] = '\0';
    int pos = 0;
    for (int i = 0; i < k; i++) AppendBindToken(dst, len, &pos, names[i]);
}

// Display name of a gamepad button, "?" when unknown.
void FormatPadButtonName(int button, char* dst, int len) {
    static const char* const NAMES[18] = {"?",  "D-UP", "D-RIGHT", "D-DOWN", "D-LEFT", "Y",      "B",
                                          "A",  "X",    "LB",      "LT",     "RB",     "RT",     "SELECT",
                                          "HOME", "START", "L-STICK", "R-STICK"};
    CopyCut(dst, len, button > 0 && button < 18 ? NAMES[button] : "?");
}

// The row's first gamepad button name, or `fallback` when the row is empty.
void FormatPadRowHint(int row, char* dst, int len, const char* fallback) {
    int b = ValidPadRow(row) ? padbinds[row][0] : 0;
    if (b == 0)
        CopyCut(dst, len, fallback ? fallback : "");
    else
        FormatPadButtonName(b, dst, len);
}

// The on-screen controller's button of an action ("OK", "PAUSE"...), null when it has none.
const char* TouchButtonName(int action) { return ValidAction(action) ? ACTION_TOUCH_BUTTON[action] : nullptr; }

// The prompt of an action for the device the player last used.
void FormatActionPrompt(int action, char* dst, int len) {
    if (RawLastInputTouch() && TouchButtonName(action))
        CopyCut(dst, len, TouchButtonName(action));
    else if (RawLastInputPad() && ValidPadRow(action) && padbinds[action][0] != 0)
        FormatPadButtonName(padbinds[action][0], dst, len);
    else
        FormatActionBinds(action, dst, len);
}

// The HUD's hint line for a touch screen: the controller's pad moves, ITEM and
// NEXT use the first two items, PAUSE pauses.
void FormatTouchHudHint(char* dst, int len) {
    if (!dst || len <= 0) return;
    snprintf(dst, (size_t)len, "PAD:Move   %s/%s:Use   %s:Pause", TouchButtonName(ACT_USE_ITEM_1),
             TouchButtonName(ACT_USE_ITEM_1 + 1), TouchButtonName(ACT_PAUSE));
}

// The HUD's hint line for a pad.
void FormatPadHudHint(char* dst, int len) {
    if (!dst || len <= 0) return;
    char items[48] = "", next[16], use[16], pause[16];
    int pos = 0;
    for (int i = 0; i < 5; i++) {
        char name[16];
        if (padbinds[ACT_USE_ITEM_1 + i][0] == 0) continue;
        FormatPadButtonName(padbinds[ACT_USE_ITEM_1 + i][0], name, sizeof name);
        AppendBindToken(items, sizeof items, &pos, name);
    }
    FormatPadRowHint(PAD_ACT_NEXT_ITEM, next, sizeof next, "-");
    FormatPadRowHint(ACT_USE_SELECTED, use, sizeof use, "-");
    FormatPadRowHint(ACT_PAUSE, pause, sizeof pause, "-");
    snprintf(dst, (size_t)len, "STICK:Move   %s:Items   %s:Next   %s:Use   %s:Pause", pos ? items : "-", next, use,
             pause);
}
