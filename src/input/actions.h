// Numbered input actions, their fixed physical keys, the key-binding table
// that feeds the displayed hints, and key-name formatting.
#pragma once

constexpr int ACTION_COUNT = 19;
constexpr int BIND_SLOTS = 4;
constexpr int PAD_ACT_NEXT_ITEM = ACTION_COUNT;     // a pad-only row: selects the next inventory slot
constexpr int PAD_BIND_ROWS = ACTION_COUNT + 1;     // every action, then the pad-only rows
constexpr int PAD_BIND_SLOTS = 2;                   // gamepad buttons per row

enum Action {
    ACT_MOVE_UP = 0,
    ACT_MOVE_DOWN = 1,
    ACT_MOVE_LEFT = 2,
    ACT_MOVE_RIGHT = 3,
    ACT_USE_ITEM_1 = 4,  // .. ACT_USE_ITEM_1 + 4 for USE ITEM 5
    ACT_USE_SELECTED = 9,
    ACT_PAUSE = 10,
    ACT_FULLSCREEN = 11,
    ACT_NEXT_ROUND = 12,
    ACT_MENU_NEXT = 13,
    ACT_MENU_LEFT = 14,
    ACT_MENU_RIGHT = 15,
    ACT_MENU_UP = 16,
    ACT_MENU_DOWN = 17,
    ACT_BACK_TO_MENU = 18,
};

// Context bits returned by ActionContext.
enum ActionContextBits { CTX_PLAY = 1, CTX_ROUND_END = 2, CTX_MENUS = 4 };

// Binding table: per action up to 4 codes, packed; a code is a raylib key (> 0),
// a mouse button as -(button + 1), or 0 for an empty slot.
extern int keybinds[ACTION_COUNT][BIND_SLOTS];
// Gamepad half of the binding table: per row up to 2 raylib gamepad buttons
// (1..17), 0 for an empty slot. A row may be empty. The left stick always
// moves (play) and steps the focus (menus), whatever the table holds.
extern int padbinds[PAD_BIND_ROWS][PAD_BIND_SLOTS];

// ---- Input queries ------------------------------------------------------------
// The fixed physical keys always act; a key added to an action's row on the
// controls page acts too, and so do the row's gamepad buttons.
bool ActionDown(int action);
bool ActionPressed(int action);
bool ActionPressedKey(int action);
// True on the frame one of the row's gamepad buttons was pressed (PAD_ACT_NEXT_ITEM too).
bool PadRowPressed(int row);

// ---- Action facts -----------------------------------------------------------
const char* TutorialActionLabel(int action);
int ActionContext(int action);

// ---- Binding table ----------------------------------------------------------
void BindDefault(int action, int code0, int code1);
void ResetKeybindsToDefault();
void PackBinds(int action);
int CountKeybinds(int action);
int FindActionWithKey(int code);
void EnsureDefaultsIfEmpty();
int FindConflict(int code, int action, int slot);
int FindConflictingAction(int code, int action);
bool AddKeybind(int action, int code);
bool ReplaceKeybind(int action, int slot, int code);
bool RemoveKeybind(int action, int slot);

// ---- Gamepad binding table ------------------------------------------------------
// Puts every gamepad row back to its default buttons.
void ResetPadBindsToDefault();
// The default button of a row's slot, 0 for none.
int DefaultPadBind(int row, int slot);
// Context bits of a gamepad row (the pad-only rows play), -1 when invalid.
int PadRowContext(int row);
// Display name of a gamepad row ("NEXT ITEM" for the pad-only row).
const char* PadRowLabel(int row);
// First other row that shares a context and holds the button, -1 for none.
int FindPadConflict(int button, int row, int slot);
// Stores a button in a row's slot unless it is out of range or conflicts.
bool SetPadBind(int row, int slot, int button);
// Empties a row's slot and moves the other button first.
bool ClearPadBind(int row, int slot);
// Keeps only buttons 1..17, drops a button repeated within a row, packs each row.
void SanitizePadBinds();

// ---- Text formatting --------------------------------------------------------
void FormatKeyName(int code, char* dst, int len);
void FormatActionBinds(int action, char* dst, int len);
void FormatMoveHint(char* dst, int len);
void FormatUseSlotHint(char* dst, int len);
void AppendBindToken(char* dst, int cap, int* pos, const char* token);
// Display name of a gamepad button ("A", "START", "D-UP"...), "?" when unknown.
void FormatPadButtonName(int button, char* dst, int len);
// The row's first gamepad button name, or `fallback` when the row is empty.
void FormatPadRowHint(int row, char* dst, int len, const char* fallback);
// The on-screen controller's button of an action on a touch screen ("OK",
// "PAUSE", "ITEM"...), null when the controller has none.
const char* TouchButtonName(int action);
// The prompt of an action for the device the player last used: its pad
// button after pad input, its on-screen button after touch input, otherwise
// (or when that device has none) the fixed key label.
void FormatActionPrompt(int action, char* dst, int len);
// The HUD's hint line for a pad: the stick and d-pad move, then the item,
// next-item, use and pause buttons of the gamepad rows.
void FormatPadHudHint(char* dst, int len);
// The HUD's hint line for a touch screen: the on-screen controller's buttons.
void FormatTouchHudHint(char* dst, int len);
