// Raw input seam: one frame record filled from raylib or from a test script.
#include "core/raw_input.h"

#include <cstring>

static RawInputFrame frame;
static int charRead = 0;
static bool virtualDown[RAW_KEY_COUNT];      // keys held on an on-screen controller
static bool virtualWasDown[RAW_KEY_COUNT];   // the same, as the last poll saw them
static bool virtualTapped[RAW_KEY_COUNT];    // pressed since the last poll (a tap shorter than a frame)
static bool touchWasDown = false;            // a finger was on the screen at the last poll

// Holds or releases a key of an on-screen controller; the next polls read it
// as if the key itself were held (same held-step timing as the keyboard).
void RawInputHoldVirtualKey(int key, bool down) {
    if (key <= 0 || key >= RAW_KEY_COUNT) return;
    virtualDown[key] = down;
    if (down) virtualTapped[key] = true;
}

// An idle frame (no keys, mouse at 0,0) of the given size, focused.
RawInputFrame RawInputIdle(int w, int h) {
    RawInputFrame f;
    memset(&f, 0, sizeof f);
    f.screenW = w;
    f.screenH = h;
    f.focused = true;
    return f;
}

// Puts the input back to an idle frame of 1280x720, focused.
void RawInputReset() {
    frame = RawInputIdle();
    charRead = 0;
    memset(virtualDown, 0, sizeof virtualDown);
    memset(virtualWasDown, 0, sizeof virtualWasDown);
    memset(virtualTapped, 0, sizeof virtualTapped);
    touchWasDown = false;
}

// Merges the on-screen controller's keys and a finger on the screen (read as
// the left mouse button at the finger) into a polled frame.
void RawInputMergeTouch(RawInputFrame* f, int touchCount, Vector2 touch) {
    for (int k = 1; k < RAW_KEY_COUNT; k++) {
        bool down = virtualDown[k] || virtualTapped[k];  // a tap is seen for one frame at least
        if (down) {
            f->keyDown[k] = true;
            if (!virtualWasDown[k]) f->keyPressed[k] = true;
        }
        virtualWasDown[k] = down;
        virtualTapped[k] = false;
    }
    bool touching = touchCount > 0;
    if (touching) {
        f->mouse = touch;
        f->mouseDown[MOUSE_BUTTON_LEFT] = true;
        if (!touchWasDown) f->mousePressed[MOUSE_BUTTON_LEFT] = true;
    }
    touchWasDown = touching;
}

// Reads this frame's input and window facts from raylib (call once per frame).
void RawInputPoll() {
    RawInputFrame f = RawInputIdle(GetScreenWidth(), GetScreenHeight());
    // raylib key codes run from 32 (space) to 348 (menu); 0 is "no key".
    for (int k = 1; k < RAW_KEY_COUNT; k++) {
        f.keyDown[k] = IsKeyDown(k);
        f.keyPressed[k] = IsKeyPressed(k);
    }
    for (int b = 0; b < RAW_MOUSE_BUTTONS; b++) {
        f.mouseDown[b] = IsMouseButtonDown(b);
        f.mousePressed[b] = IsMouseButtonPressed(b);
    }
    f.mouse = GetMousePosition();
    f.wheel = GetMouseWheelMove();
    for (int i = 0; i < RAW_CHAR_QUEUE; i++) {
        int c = GetCharPressed();
        if (c <= 0) break;
        f.chars[f.charCount++] = c;
    }
    f.focused = IsWindowFocused();
    f.resized = IsWindowResized();
    int touches = GetTouchPointCount();
    RawInputMergeTouch(&f, touches, touches > 0 ? GetTouchPosition(0) : Vector2{0, 0});
    frame = f;
    charRead = 0;
}

// Replaces this frame's input with a scripted one (tests and tools).
void RawInputSet(const RawInputFrame& f) {
    frame = f;
    charRead = 0;
}

const RawInputFrame& RawInputCurrent() { return frame; }

static bool KeyInRange(int key) { return key > 0 && key < RAW_KEY_COUNT; }
static bool ButtonInRange(int b) { return b >= 0 && b < RAW_MOUSE_BUTTONS; }

bool RawKeyDown(int key) { return KeyInRange(key) && frame.keyDown[key]; }
bool RawKeyPressed(int key) { return KeyInRange(key) && frame.keyPressed[key]; }
bool RawMouseDown(int button) { return ButtonInRange(button) && frame.mouseDown[button]; }
bool RawMousePressed(int button) { return ButtonInRange(button) && frame.mousePressed[button]; }
Vector2 RawMousePos() { return frame.mouse; }
float RawMouseWheel() { return frame.wheel; }

// Pops the next typed character, 0 when none is left this frame.
int RawCharPressed() { return charRead < frame.charCount ? frame.chars[charRead++] : 0; }

int ScreenW() { return frame.screenW; }
int ScreenH() { return frame.screenH; }
bool RawWindowFocused() { return frame.focused; }
bool RawWindowResized() { return frame.resized; }
