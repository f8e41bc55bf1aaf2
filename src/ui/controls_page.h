// Controls page (menu page 9, opened from the settings panel): every action
// with its keys and gamepad buttons. A slot is rebound by choosing it and
// pressing the new key or button; a key or button another action of the same
// context already holds is refused and named; RESTORE DEFAULTS puts the whole
// table back. Every change is written to the settings file at once.
#pragma once

#include <raylib.h>

constexpr int CONTROLS_ROWS = 20;             // the 19 actions, then NEXT ITEM (gamepad only)
constexpr int CONTROLS_CAPTURE_SECONDS = 6;   // a capture nobody answers ends by itself

// Where the page's parts sit for one screen size and scroll offset.
struct ControlsPageLayout {
    Rectangle panel;                      // the page frame
    Rectangle view;                       // the visible part of the table (clip)
    Rectangle header;                     // the column titles' line
    Rectangle defaults;                   // the RESTORE DEFAULTS button
    Rectangle status;                     // the line telling what a capture waits for or why it failed
    float rowH;                           // height of one row
    float labelW;                         // width of the action column
    float slotW;                          // width of one key or button slot
    float keyX, padX;                     // left edge of the key and the gamepad columns
    float contentH;                       // height of all rows
    int textSize;                         // font size of the slots and labels
};

// What a capture waits for: nothing, a key for a key slot, a button for a pad slot.
enum ControlsCaptureKind { CAPTURE_NONE = 0, CAPTURE_KEY = 1, CAPTURE_PAD = 2 };

// ---- Layout -------------------------------------------------------------------------
// The page layout for a screen size and scroll offset.
ControlsPageLayout GetControlsPageLayout(int width, int height, int scroll);
// Row r's rectangle (the whole line) at the layout's scroll.
Rectangle ControlsRowRect(const ControlsPageLayout& l, int row, int scroll);
// Key slot s (0..3) of action row r.
Rectangle ControlsKeySlotRect(const ControlsPageLayout& l, int row, int slot, int scroll);
// Gamepad slot s (0..1) of row r.
Rectangle ControlsPadSlotRect(const ControlsPageLayout& l, int row, int slot, int scroll);
// Largest scroll offset, at least 0.
int ControlsMaxScroll(const ControlsPageLayout& l);

// ---- State and input ----------------------------------------------------------------
// Starts waiting for a key (CAPTURE_KEY) or a pad button (CAPTURE_PAD) for a
// row's slot; a key slot past the row's last key adds a key.
void ControlsBeginCapture(int kind, int row, int slot);
// What the page waits for now (ControlsCaptureKind).
int ControlsCapturing();
// The update pass: the key or button a capture waits for (Escape cancels,
// Delete or Backspace removes the slot's binding), and the capture's time-out.
void ControlsPageUpdate();
// Escape on the page: ends a capture; false when there was none.
bool ControlsPageEscape();
// True while a capture has the keyboard (BACK TO MENU is a key to bind then).
bool ControlsPageTyping();
// The status line: what a capture waits for, or why the last one was refused.
const char* ControlsPageStatus();

// ---- Page -----------------------------------------------------------------------------
// Told by the menu every frame whether the page is open.
void SetControlsPageOpen(bool open);
// Draws the page and takes its clicks (inside DrawMenu while menuSub is 9).
void DrawControlsPage(float t, int width, int height);
// Puts the page state back to start-up values.
void ResetControlsPage();
// The page has been closed: a capture ends.
void ControlsPageClosed();
