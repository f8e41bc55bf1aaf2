// Numbered input actions, their fixed physical keys, the key-binding table
// that feeds the displayed hints, and key-name formatting.
#pragma once

constexpr int ACTION_COUNT = 19;
constexpr int BIND_SLOTS = 4;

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

// ---- Input queries (fixed physical keys) -------------------------------------
bool ActionDown(int action);
bool ActionPressed(int action);
bool ActionPressedKey(int action);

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

// ---- Text formatting --------------------------------------------------------
void FormatKeyName(int code, char* dst, int len);
void FormatActionBinds(int action, char* dst, int len);
void FormatMoveHint(char* dst, int len);
void FormatUseSlotHint(char* dst, int len);
void AppendBindToken(char* dst, int cap, int* pos, const char* token);
