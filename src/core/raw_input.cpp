// Raw input seam: one frame record filled from raylib or from a test script.
#include "core/raw_input.h"

#include <cstring>

static RawInputFrame frame;
static int charRead = 0;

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
