// Keyboard navigation of the home screen and of the menu pages, and the mouse
// hand-over that lets hover take the focus back after a real mouse move.
#include <raylib.h>

#include <cstdio>
#include <cstring>

#include "core/particles.h"
#include "core/raw_input.h"
#include "input/actions.h"
#include "ui/menu.h"
#include "ui/page_controls.h"
#include "ui/pause.h"

bool menuNavOn = false;
int menuNavFocus = MT_PLAY;
int subNavFocus = 0;

static const int NO_PAGE = -1000;  // lastSub before the first frame: no page matches
static int lastSub = NO_PAGE;
static Vector2 menuNavMouse = {0.0f, 0.0f};
static bool menuNavLockMouse = false;

// The focus on a screen's control list: the focused control by its name (kept
// while the list changes from frame to frame) and by its last known index.
static char focusName[PAGE_CONTROL_NAME] = "";
static int focusIndex = 0;
static bool focusGeneric = false;  // this screen's focus runs on its control list
static int sliderNudge = 0;        // Left (-1) or Right (+1) on a focused slider this frame
// The controls the screen drew last, taken at the start of each update: the
// update runs before the frame's drawing begins its own list.
static PageControlFrame navList;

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
    focusName[0] = '\0';
    focusIndex = 0;
    focusGeneric = false;
    sliderNudge = 0;
    navList.count = 0;
}

// True while keyboard navigation is on.
bool MenuNavIsOn() { return menuNavOn; }

// Switches keyboard navigation off.
void MenuNavExit() { menuNavOn = false; }

// Leaves a play-frame screen: the next one (the same one again too) starts unfocused.
void MenuNavLeaveScreen() {
    menuNavOn = false;
    lastSub = NO_PAGE;
}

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

// ---- Focus on the control list ---------------------------------------------------------

// Centre of a rectangle.
static Vector2 Centre(Rectangle r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

// Gap between two spans on a line, 0 when they overlap.
static float SpanGap(float a0, float a1, float b0, float b1) {
    if (b0 > a1) return b0 - a1;
    if (a0 > b1) return a0 - b1;
    return 0.0f;
}

// The nearest control from `from` in a direction (0 left, 1 right, 2 up, 3
// down): its centre must lie that way; the distance along the direction counts
// once and the sideways gap between the two rectangles three times. -1 for none.
int FocusNeighbour(const PageControlFrame& f, int from, int dir) {
    if (from < 0 || from >= f.count || dir < 0 || dir > 3) return -1;
    Rectangle a = f.controls[from].rect;
    Vector2 ca = Centre(a);
    int best = -1;
    float bestScore = 0.0f;
    for (int i = 0; i < f.count; i++) {
        if (i == from) continue;
        Rectangle b = f.controls[i].rect;
        Vector2 cb = Centre(b);
        float along = dir == 0 ? ca.x - cb.x : dir == 1 ? cb.x - ca.x : dir == 2 ? ca.y - cb.y : cb.y - ca.y;
        if (along < 1.0f) continue;
        float side = dir < 2 ? SpanGap(a.y, a.y + a.height, b.y, b.y + b.height)
                             : SpanGap(a.x, a.x + a.width, b.x, b.x + b.width);
        float score = along + 3.0f * side;
        if (best < 0 || score < bestScore) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}

// Points the focus at a control of the list.
static void FocusAt(const PageControlFrame& f, int i) {
    if (i < 0 || i >= f.count) return;
    focusIndex = i;
    std::snprintf(focusName, sizeof focusName, "%s", f.controls[i].name);
}

// Finds the focused control in the list again (by name, else by its old
// index kept in range); -1 when the list is empty.
static int FocusFind(const PageControlFrame& f) {
    if (f.count <= 0) return -1;
    for (int i = 0; i < f.count; i++)
        if (std::strcmp(f.controls[i].name, focusName) == 0) {
            focusIndex = i;
            return i;
        }
    FocusAt(f, focusIndex < f.count ? (focusIndex < 0 ? 0 : focusIndex) : f.count - 1);
    return focusIndex;
}

// True when the last finished frame's list covers the screen's focus entries
// (a page still counting entries of its own keeps its older navigation).
static bool ListCoversScreen(int entries) { return navList.count >= entries; }

// Takes the list the screen drew last (call at the start of the update).
static void TakeNavList() { navList = PageControlsThisFrame(); }

// Generic focus for one frame: Tab steps in drawing order, the arrows, the
// d-pad and the stick move to the nearest control that way; on a focused
// slider Left and Right change its value instead. A pad's direction or
// MENU NEXT switches navigation on.
static void UpdateListNav(bool next, bool shift, const bool dir[4]) {
    sliderNudge = 0;
    const PageControlFrame& f = navList;
    int at = FocusFind(f);
    if (at < 0) return;
    bool anyDir = dir[0] || dir[1] || dir[2] || dir[3];
    if (!menuNavOn) {
        if (next || (anyDir && RawLastInputPad())) {
            menuNavOn = true;
            FocusAt(f, 0);
            LockMouseToKeyboard();
        }
        return;
    }
    if (next) {
        FocusAt(f, Wrap(at + (shift ? -1 : 1), f.count));
        LockMouseToKeyboard();
        return;
    }
    if (f.controls[at].kind == CONTROL_SLIDER && (dir[0] || dir[1])) {
        sliderNudge = dir[0] ? -1 : 1;
        return;
    }
    for (int d = 0; d < 4; d++) {
        if (!dir[d]) continue;
        int to = FocusNeighbour(f, at, d);
        if (to >= 0) FocusAt(f, to);
        LockMouseToKeyboard();
        return;
    }
}

// The focused control of the last finished frame, or null (navigation off,
// another navigation, an empty list).
const PageControl* FocusedControl() {
    if (!menuNavOn || !focusGeneric) return nullptr;
    const PageControlFrame& f = navList;
    int at = FocusFind(f);
    return at >= 0 ? &f.controls[at] : nullptr;
}

// True while the generic focus is on the named control.
bool FocusedControlIs(const char* name) {
    const PageControl* c = FocusedControl();
    return c && std::strcmp(c->name, name ? name : "") == 0;
}

// -1 or +1 on the frame Left or Right was pressed on the focused slider drawn
// at `r` (the focused control's centre lies in `r`); 0 otherwise.
int PageSliderNudge(Rectangle r) {
    const PageControl* c = FocusedControl();
    if (!c || sliderNudge == 0 || c->kind != CONTROL_SLIDER) return 0;
    Vector2 m = Centre(c->rect);
    return CheckCollisionPointRec(m, r) ? sliderNudge : 0;
}

// True while this screen's focus runs on its control list.
bool MenuNavGeneric() { return focusGeneric; }

// Enter on the generic focus: the back button closes (-2); any other control
// is clicked at its centre on the next frame through the raw-input seam.
static int ActivateFocused() {
    const PageControl* c = FocusedControl();
    if (!c) return -1;
    if (std::strcmp(c->name, "back") == 0) return -2;
    if (c->kind == CONTROL_SLIDER) return -1;
    RawInputQueueClick(Centre(c->rect));
    return -1;
}

// Focus on a play-frame screen (the pause menu, its confirmation): a new
// screen starts unfocused; the same focus rules as the pages.
void UpdateScreenNav(int screen) {
    if (screen != lastSub) {
        lastSub = screen;
        subNavFocus = 0;
        focusIndex = 0;
        focusName[0] = '\0';
        menuNavOn = false;
    }
    TakeNavList();
    focusGeneric = true;
    bool dir[4] = {ActionPressedKey(ACT_MENU_LEFT), ActionPressedKey(ACT_MENU_RIGHT), ActionPressedKey(ACT_MENU_UP),
                   ActionPressedKey(ACT_MENU_DOWN)};
    bool shift = RawKeyDown(KEY_LEFT_SHIFT) || RawKeyDown(KEY_RIGHT_SHIFT);
    UpdateListNav(ActionPressedKey(ACT_MENU_NEXT), shift, dir);
}

// Enter, keypad Enter, Space or NEXT ROUND on a play-frame screen: -2 on a control
// named "back", a click queued on any other; -1 otherwise.
int ScreenNavActivatePressed() {
    if (!menuNavOn) return -1;
    bool enter = RawKeyPressed(KEY_ENTER) || RawKeyPressed(KEY_KP_ENTER) || RawKeyPressed(KEY_SPACE) ||
                 ActionPressedKey(ACT_NEXT_ROUND);
    return enter ? ActivateFocused() : -1;
}

// The focus ring on the focused control as drawn this frame (pages draw the
// ring of their own back button).
void DrawMenuNavFocus(float t, Color colour) {
    if (!menuNavOn || !focusGeneric) return;
    const PageControlFrame& f = PageControlsThisFrame();
    for (int i = 0; i < f.count; i++) {
        if (std::strcmp(f.controls[i].name, focusName) != 0) continue;
        if (std::strcmp(focusName, "back") == 0 && lastSub >= 0 && lastSub != PAGE_HOME) return;
        DrawMenuFocusRing(f.controls[i].rect, colour, t);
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
        focusIndex = 0;
        focusName[0] = '\0';
    }
    sliderNudge = 0;
    TakeNavList();
    // A key being captured or a text field being typed into has the keyboard
    // (and a pad's character picker the d-pad): the focus stands still.
    if (SettingsCapturingKey() || (!pausePanel && MenuPageTyping(menuSub))) return;

    bool next = ActionPressedKey(ACT_MENU_NEXT);
    bool left = ActionPressedKey(ACT_MENU_LEFT), right = ActionPressedKey(ACT_MENU_RIGHT);
    bool up = ActionPressedKey(ACT_MENU_UP), down = ActionPressedKey(ACT_MENU_DOWN);
    bool shift = RawKeyDown(KEY_LEFT_SHIFT) || RawKeyDown(KEY_RIGHT_SHIFT);

    if (pausePanel || menuSub != PAGE_HOME) {
        int n = pausePanel ? 1 : SubNavCount();
        if (n < 1) n = 1;
        focusGeneric = ListCoversScreen(n);
        if (focusGeneric) {
            const bool dir[4] = {left, right, up, down};
            UpdateListNav(next, shift, dir);
            subNavFocus = FocusedControlIs("back") ? 0 : -1;
            return;
        }
        if (!menuNavOn && !next && (left || right || up || down) && RawLastInputPad()) next = true;
        UpdatePageNav(n, next, shift, left || up, right || down);
        return;
    }
    focusGeneric = false;
    // While the gate opens the home screen takes no input.
    if (MenuPlayBusy()) return;
    if (!menuNavOn && (left || right || up || down) && RawLastInputPad()) next = true;
    const bool dir[4] = {left, right, up, down};
    UpdateHomeNav(next, shift, dir);
}

// Enter, keypad Enter or NEXT ROUND with navigation on: the home target to
// activate (0..8), -2 to close the page (back button focused), -1 otherwise.
int MenuNavActivatePressed() {
    if (!menuNavOn || SettingsCapturingKey()) return -1;
    if (!PauseSettingsOpen() && MenuPageTyping(menuSub)) return -1;  // Enter ends the typing
    bool enter = RawKeyPressed(KEY_ENTER) || RawKeyPressed(KEY_KP_ENTER) || ActionPressedKey(ACT_NEXT_ROUND);
    // Space clicks a focused control of the list too.
    if (focusGeneric && RawKeyPressed(KEY_SPACE)) enter = true;
    if (!enter) return -1;
    bool pausePanel = PauseSettingsOpen();
    if (!pausePanel && menuSub == PAGE_HOME) return menuNavFocus;
    if (focusGeneric) return ActivateFocused();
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

