// Keyboard navigation of the home screen and of the menu pages, and the mouse
// hand-over that lets hover take the focus back after a real mouse move.
#include <raylib.h>

#include "core/particles.h"
#include "core/raw_input.h"
#include "input/actions.h"
#include "ui/menu.h"
#include "ui/pause.h"

bool menuNavOn = false;
int menuNavFocus = MT_PLAY;
int subNavFocus = 0;

static const int NO_PAGE = -1000;  // lastSub before the first frame: no page matches
static int lastSub = NO_PAGE;
static Vector2 menuNavMouse = {0.0f, 0.0f};
static bool menuNavLockMouse = false;

// Where each direction moves the home focus, by current focus: left, right, up, down.
static const int HOME_NAV[MT_COUNT][4] = {
    {0, 1, 0, 6},  // settings
    {0, 3, 1, 5},  // music
    {3, 2, 2, 7},  // update
    {1, 2, 3, 5},  // tutorial
    {4, 5, 6, 4},  // stats
    {6, 7, 3, 8},  // gate
    {6, 5, 0, 4},  // shop
    {5, 7, 2, 8},  // achievements
    {5, 8, 7, 8},  // challenges
};
static_assert(sizeof HOME_NAV / sizeof HOME_NAV[0] == MT_COUNT, "one row per home target");

// Puts the navigation state back to start-up values.
void ResetMenuNav() {
    menuNavOn = false;
    menuNavFocus = MT_PLAY;
    subNavFocus = 0;
    lastSub = NO_PAGE;
    menuNavMouse = {0.0f, 0.0f};
    menuNavLockMouse = false;
}

// True while keyboard navigation is on.
bool MenuNavIsOn() { return menuNavOn; }

// Switches keyboard navigation off.
void MenuNavExit() { menuNavOn = false; }

// Focus entries of the open page; 0 on the home screen.
int SubNavCount() { return MenuPageNavCount(menuSub); }

// v wrapped into 0..n-1.
static int Wrap(int v, int n) { return ((v % n) + n) % n; }

// Remembers where the mouse was when the keyboard last moved the focus.
static void LockMouseToKeyboard() {
    menuNavLockMouse = true;
    menuNavMouse = RawMousePos();
}

// Page focus: MENU NEXT switches navigation on or steps; the arrows step while on.
static void UpdatePageNav(int n, bool next, bool shift, bool back, bool fwd) {
    if (subNavFocus < 0 || subNavFocus >= n) subNavFocus = 0;
    if (next) {
        if (menuNavOn) {
            subNavFocus = Wrap(subNavFocus + (shift ? -1 : 1), n);
        } else {
            menuNavOn = true;
            subNavFocus = 0;
        }
    } else {
        if (!menuNavOn) return;
        if (back)
            subNavFocus = Wrap(subNavFocus - 1, n);
        else if (fwd)
            subNavFocus = Wrap(subNavFocus + 1, n);
        else
            return;
    }
    LockMouseToKeyboard();
}

// Home focus: MENU NEXT switches navigation on at the gate or steps over 0..8;
// the arrows follow the focus table while navigation is on.
static void UpdateHomeNav(bool next, bool shift, const bool dir[4]) {
    if (next) {
        if (menuNavOn) {
            menuNavFocus = Wrap(menuNavFocus + (shift ? -1 : 1), MT_COUNT);
        } else {
            menuNavOn = true;
            menuNavFocus = MT_PLAY;
        }
        LockMouseToKeyboard();
        return;
    }
    if (!menuNavOn) return;
    if (menuNavFocus < 0 || menuNavFocus >= MT_COUNT) menuNavFocus = MT_PLAY;
    for (int d = 0; d < 4; d++) {
        if (!dir[d]) continue;
        menuNavFocus = HOME_NAV[menuNavFocus][d];
        LockMouseToKeyboard();
        return;
    }
}

// Reads the menu actions once per frame and moves the focus.
void UpdateMenuNav() {
    bool pausePanel = PauseSettingsOpen();
    int page = pausePanel ? PAGE_SETTINGS : menuSub;
    if (page != lastSub) {
        lastSub = page;
        subNavFocus = 0;
    }
    if (SettingsCapturingKey()) return;

    bool next = ActionPressedKey(ACT_MENU_NEXT);
    bool left = ActionPressedKey(ACT_MENU_LEFT), right = ActionPressedKey(ACT_MENU_RIGHT);
    bool up = ActionPressedKey(ACT_MENU_UP), down = ActionPressedKey(ACT_MENU_DOWN);
    bool shift = RawKeyDown(KEY_LEFT_SHIFT) || RawKeyDown(KEY_RIGHT_SHIFT);

    if (pausePanel || menuSub != PAGE_HOME) {
        int n = pausePanel ? 1 : SubNavCount();
        if (n < 1) n = 1;
        UpdatePageNav(n, next, shift, left || up, right || down);
        return;
    }
    // While the gate opens the home screen takes no input.
    if (MenuPlayBusy()) return;
    const bool dir[4] = {left, right, up, down};
    UpdateHomeNav(next, shift, dir);
}

// Enter, keypad Enter or NEXT ROUND with navigation on: the home target to
// activate (0..8), -2 to close the page (back button focused), -1 otherwise.
int MenuNavActivatePressed() {
    if (!menuNavOn) return -1;
    bool enter = RawKeyPressed(KEY_ENTER) || RawKeyPressed(KEY_KP_ENTER) || ActionPressedKey(ACT_NEXT_ROUND);
    if (!enter) return -1;
    bool pausePanel = PauseSettingsOpen();
    if (!pausePanel && menuSub == PAGE_HOME) return menuNavFocus;
    if (subNavFocus == 0) return -2;
    if (!pausePanel) MenuPageActivate(menuSub, subNavFocus);
    return -1;
}

// Mouse hand-over on the home screen while navigation is on: a move of more
// than 8 pixels from where the keyboard last acted releases the lock; unlocked,
// the first rectangle under the mouse takes the focus.
void UpdateMenuNavMouse(const MainMenuRects* rects) {
    if (!menuNavOn || !rects || menuSub != PAGE_HOME || MenuPlayBusy()) return;
    Vector2 m = RawMousePos();
    if (menuNavLockMouse) {
        float dx = m.x - menuNavMouse.x, dy = m.y - menuNavMouse.y;
        float moved = (dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy);
        if (moved <= 8.0f) return;
        menuNavLockMouse = false;
    }
    int target = HomeTargetAt(m, *rects);
    if (target >= 0) menuNavFocus = target;
    menuNavMouse = m;
}
