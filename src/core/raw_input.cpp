// Raw input seam: one frame record filled from raylib or from a test script.
#include "core/raw_input.h"

#include <cstring>

static RawInputFrame frame;
static int charRead = 0;
static bool virtualDown[RAW_KEY_COUNT];      // keys held on an on-screen controller
static bool virtualWasDown[RAW_KEY_COUNT];   // the same, as the last poll saw them
static bool virtualTapped[RAW_KEY_COUNT];    // pressed since the last poll (a tap shorter than a frame)
static bool touchWasDown = false;            // a finger was on the screen at the last poll
static bool touchNoted = false;              // the page saw a finger since the last poll
static int padActive = -1;                   // the pad that plays, -1 for none yet
static bool padWasDown[RAW_PADS][RAW_PAD_BUTTONS];  // every slot's buttons at the last frame
static int padStickWas = 0;                  // the active stick's direction at the last frame
static int lastInput = INPUT_KEYBOARD;       // the device the last input came from
static bool clickQueued = false;             // a focus click waits for the next frame
static Vector2 clickAt = {0, 0};
static Vector2 realMouseWas = {0, 0};        // the mouse as the player left it at the last frame
static bool realMouseKnown = false;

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
    f.padActive = -1;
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
    touchNoted = false;
    padActive = -1;
    memset(padWasDown, 0, sizeof padWasDown);
    padStickWas = 0;
    lastInput = INPUT_KEYBOARD;
    clickQueued = false;
    realMouseKnown = false;
}

// The d-pad button a stick position points to, 0 inside the dead zone; the
// larger axis wins (an exact diagonal goes to the vertical one).
int RawStickDirection(float x, float y) {
    float ax = x < 0 ? -x : x, ay = y < 0 ? -y : y;
    if (!(ax >= RAW_PAD_DEAD_ZONE || ay >= RAW_PAD_DEAD_ZONE)) return 0;  // NaN stays centred
    if (ay >= ax) return y < 0 ? GAMEPAD_BUTTON_LEFT_FACE_UP : GAMEPAD_BUTTON_LEFT_FACE_DOWN;
    return x < 0 ? GAMEPAD_BUTTON_LEFT_FACE_LEFT : GAMEPAD_BUTTON_LEFT_FACE_RIGHT;
}

// Queues a left press at a point for the next frame.
void RawInputQueueClick(Vector2 at) {
    clickQueued = true;
    clickAt = at;
}

// True when a slot sent input this frame: a button pressed or the stick out of its dead zone.
static bool PadSentInput(const RawInputFrame& f, int p) {
    if (!f.padConnected[p]) return false;
    for (int b = 1; b < RAW_PAD_BUTTONS; b++)
        if (f.padDown[p][b] && !padWasDown[p][b]) return true;
    return RawStickDirection(f.padAxis[p][GAMEPAD_AXIS_LEFT_X], f.padAxis[p][GAMEPAD_AXIS_LEFT_Y]) != 0;
}

// True when the keyboard or the mouse sent input this frame.
static bool DeskSentInput(const RawInputFrame& f) {
    for (int k = 1; k < RAW_KEY_COUNT; k++)
        if (f.keyPressed[k]) return true;
    for (int b = 0; b < RAW_MOUSE_BUTTONS; b++)
        if (f.mousePressed[b]) return true;
    if (f.wheel != 0.0f || f.charCount > 0) return true;
    if (!realMouseKnown) return false;
    float dx = f.mouse.x - realMouseWas.x, dy = f.mouse.y - realMouseWas.y;
    return dx * dx + dy * dy > 4.0f;
}

// Fills the active pad's view of a frame from its slots, applies the
// active-pad rule and a queued focus click, and notes where the input came from.
static void ResolveFrame(RawInputFrame* f) {
    f->padActiveLost = false;
    if (padActive >= 0 && !f->padConnected[padActive]) {
        padActive = -1;
        padStickWas = 0;
        f->padActiveLost = true;
    }
    bool padInput = false;
    for (int p = 0; p < RAW_PADS; p++) {
        if (!PadSentInput(*f, p)) continue;
        if (padActive < 0) padActive = p;
        if (p == padActive) padInput = true;
    }
    f->padActive = padActive;
    memset(f->padButtonDown, 0, sizeof f->padButtonDown);
    memset(f->padButtonPressed, 0, sizeof f->padButtonPressed);
    f->padStick = 0;
    f->padStickPressed = false;
    if (padActive >= 0) {
        for (int b = 1; b < RAW_PAD_BUTTONS; b++) {
            f->padButtonDown[b] = f->padDown[padActive][b];
            f->padButtonPressed[b] = f->padDown[padActive][b] && !padWasDown[padActive][b];
        }
        f->padStick = RawStickDirection(f->padAxis[padActive][GAMEPAD_AXIS_LEFT_X],
                                        f->padAxis[padActive][GAMEPAD_AXIS_LEFT_Y]);
        f->padStickPressed = f->padStick != 0 && f->padStick != padStickWas;
    }
    padStickWas = f->padStick;
    for (int p = 0; p < RAW_PADS; p++)
        for (int b = 0; b < RAW_PAD_BUTTONS; b++) padWasDown[p][b] = f->padConnected[p] && f->padDown[p][b];

    // A touch also presses keys and the left button: it wins over them.
    if (DeskSentInput(*f)) lastInput = INPUT_KEYBOARD;
    if (padInput) lastInput = INPUT_PAD;
    if (f->touchInput) lastInput = INPUT_TOUCH;
    f->lastInput = lastInput;
    realMouseWas = f->mouse;
    // Where a finger was, the pointer only settles: the next frame's position is no mouse move.
    realMouseKnown = !f->touchInput;
    if (clickQueued) {
        clickQueued = false;
        f->mouse = clickAt;
        f->mousePressed[MOUSE_BUTTON_LEFT] = true;
    }
}

// Reads every gamepad slot from raylib; a trigger pulled past halfway also
// counts as its button.
static void PollPads(RawInputFrame* f) {
    for (int p = 0; p < RAW_PADS; p++) {
        f->padConnected[p] = IsGamepadAvailable(p);
        if (!f->padConnected[p]) continue;
        for (int b = 1; b < RAW_PAD_BUTTONS; b++) f->padDown[p][b] = IsGamepadButtonDown(p, b);
        int axes = GetGamepadAxisCount(p);
        for (int a = 0; a < RAW_PAD_AXES && a < axes; a++) f->padAxis[p][a] = GetGamepadAxisMovement(p, a);
        if (axes > GAMEPAD_AXIS_LEFT_TRIGGER && f->padAxis[p][GAMEPAD_AXIS_LEFT_TRIGGER] > 0.5f)
            f->padDown[p][GAMEPAD_BUTTON_LEFT_TRIGGER_2] = true;
        if (axes > GAMEPAD_AXIS_RIGHT_TRIGGER && f->padAxis[p][GAMEPAD_AXIS_RIGHT_TRIGGER] > 0.5f)
            f->padDown[p][GAMEPAD_BUTTON_RIGHT_TRIGGER_2] = true;
    }
}

// Merges the on-screen controller's keys and a finger on the screen (read as
// the left mouse button at the finger) into a polled frame.
void RawInputMergeTouch(RawInputFrame* f, int touchCount, Vector2 touch) {
    for (int k = 1; k < RAW_KEY_COUNT; k++) {
        bool down = virtualDown[k] || virtualTapped[k];  // a tap is seen for one frame at least
        if (down) {
            f->keyDown[k] = true;
            f->touchInput = true;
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
    // The frame a finger lifts is the touch's too (what it does then is the finger's).
    if (touching || touchWasDown || touchNoted) f->touchInput = true;
    touchWasDown = touching;
    touchNoted = false;
}

// Notes a finger seen by the page since the last poll.
void RawInputNoteTouch() { touchNoted = true; }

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
    PollPads(&f);
    ResolveFrame(&f);
    frame = f;
    charRead = 0;
}

// Replaces this frame's input with a scripted one (tests and tools).
void RawInputSet(const RawInputFrame& f) {
    frame = f;
    ResolveFrame(&frame);
    charRead = 0;
}

// Puts this frame's input, already read, in other units (a page drawn to scale):
// the pads' edges and a queued click are not taken a second time.
void RawInputReplace(const RawInputFrame& f) {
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

static bool PadButtonInRange(int b) { return b > 0 && b < RAW_PAD_BUTTONS; }

bool RawPadDown(int button) { return PadButtonInRange(button) && frame.padButtonDown[button]; }
bool RawPadPressed(int button) { return PadButtonInRange(button) && frame.padButtonPressed[button]; }
int RawPadActive() { return frame.padActive; }
int RawLastInputDevice() { return frame.lastInput; }
bool RawLastInputPad() { return frame.lastInput == INPUT_PAD; }
bool RawLastInputTouch() { return frame.lastInput == INPUT_TOUCH; }
bool RawPadActiveLost() { return frame.padActiveLost; }
