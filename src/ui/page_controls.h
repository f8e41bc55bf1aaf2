// The controls a menu screen drew this frame: every button, card, tab, slider
// or text field a click can reach, with its rectangle on the screen. Screens
// register what they draw as they draw it; keyboard and gamepad focus, and the
// layout checks, read the list of the last finished frame.
#pragma once

#include <raylib.h>

constexpr int PAGE_CONTROLS_MAX = 256;  // controls kept per frame; more are dropped and counted
constexpr int PAGE_CONTROL_NAME = 40;   // longest control name kept, with its terminator

// What a control does with the keyboard once it has the focus.
enum PageControlKind {
    CONTROL_BUTTON = 0,  // Enter or Space clicks its centre
    CONTROL_SLIDER = 1,  // Left and Right change its value
    CONTROL_TEXT = 2,    // takes typed characters
};

// One control drawn this frame.
struct PageControl {
    Rectangle rect;                // where it is on the screen, pixels
    char name[PAGE_CONTROL_NAME];  // stable name within its screen ("back", "buy:shield", ...)
    int kind;                      // a PageControlKind
    bool hit;                      // the screen took a click on it this frame
};

// One frame's controls, in the order they were drawn (the focus order).
struct PageControlFrame {
    PageControl controls[PAGE_CONTROLS_MAX];
    int count;
    int dropped;  // registrations past PAGE_CONTROLS_MAX
};

// Starts a frame: this frame's list becomes the last frame's and a new list begins.
void PageControlsBeginFrame();
// Registers a control drawn this frame; returns its index in this frame's list, -1 when full.
int PageControlAdd(Rectangle rect, const char* name, int kind = CONTROL_BUTTON);
// Registers a control and reports whether the screen takes a click on it this
// frame: `clickAllowed` and a left press inside `rect`. A taken click is noted.
bool PageControlClicked(Rectangle rect, const char* name, bool clickAllowed, int kind = CONTROL_BUTTON);
// Notes that the screen took a click on the named control this frame.
void PageControlNoteHit(const char* name);
// The frame being drawn.
const PageControlFrame& PageControlsThisFrame();
// The last finished frame.
const PageControlFrame& PageControlsLastFrame();
// The index of a named control in the last finished frame, -1 when it was not drawn.
int PageControlFind(const char* name);
// Forgets both frames (a screen change, tests).
void PageControlsReset();
// Registrations from now on are in canvas pixels of a page drawn `scale` times
// its size and are kept in window pixels (1: window pixels, the default).
void PageControlsSetScale(float scale);
