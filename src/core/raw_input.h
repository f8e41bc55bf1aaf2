// Raw input and frame facts: the one place the game reads the keyboard, the
// mouse, the window's size and focus. Filled once per frame from raylib, or
// scripted frame by frame in tests.
#pragma once

#include <raylib.h>

constexpr int RAW_KEY_COUNT = 512;
constexpr int RAW_MOUSE_BUTTONS = 7;
constexpr int RAW_CHAR_QUEUE = 16;

struct RawInputFrame {
    bool keyDown[RAW_KEY_COUNT];
    bool keyPressed[RAW_KEY_COUNT];
    bool mouseDown[RAW_MOUSE_BUTTONS];
    bool mousePressed[RAW_MOUSE_BUTTONS];
    Vector2 mouse;
    float wheel;
    int chars[RAW_CHAR_QUEUE];  // typed characters (Unicode code points) this frame
    int charCount;
    int screenW, screenH;       // render size of the window, pixels
    bool focused;
    bool resized;
};

// ---- Per-frame source ---------------------------------------------------------
// Reads this frame's input and window facts from raylib (call once per frame).
void RawInputPoll();
// Replaces this frame's input with a scripted one (tests and tools).
void RawInputSet(const RawInputFrame& f);
// The input of the current frame.
const RawInputFrame& RawInputCurrent();
// Puts the input back to an idle frame of 1280x720, focused.
void RawInputReset();
// An idle frame (no keys, mouse at 0,0) of the given size, focused.
RawInputFrame RawInputIdle(int w = 1280, int h = 720);

// ---- Touch ------------------------------------------------------------------------
// Holds or releases a key of an on-screen controller; the next polls read it
// as if the key itself were held (same held-step timing as the keyboard).
void RawInputHoldVirtualKey(int key, bool down);
// Merges the on-screen controller's keys and a finger on the screen (touchCount
// fingers, the first at touch; read as the left mouse button there) into f.
void RawInputMergeTouch(RawInputFrame* f, int touchCount, Vector2 touch);

// ---- Queries used by the game -----------------------------------------------
bool RawKeyDown(int key);
bool RawKeyPressed(int key);
bool RawMouseDown(int button);
bool RawMousePressed(int button);
Vector2 RawMousePos();
float RawMouseWheel();
// Pops the next typed character, 0 when none is left this frame.
int RawCharPressed();
int ScreenW();
int ScreenH();
bool RawWindowFocused();
bool RawWindowResized();
