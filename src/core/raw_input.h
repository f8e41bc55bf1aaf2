// Raw input and frame facts: the one place the game reads the keyboard, the
// mouse, the window's size and focus. Filled once per frame from raylib, or
// scripted frame by frame in tests.
#pragma once

#include <raylib.h>

constexpr int RAW_KEY_COUNT = 512;
constexpr int RAW_MOUSE_BUTTONS = 7;
constexpr int RAW_CHAR_QUEUE = 16;
constexpr int RAW_PADS = 4;            // gamepad slots read
constexpr int RAW_PAD_BUTTONS = 18;    // raylib's gamepad buttons 0..17 (0 unknown)
constexpr int RAW_PAD_AXES = 6;        // left x, left y, right x, right y, left trigger, right trigger
constexpr float RAW_PAD_DEAD_ZONE = 0.35f;  // stick travel below this counts as centred

// Where the player's last input came from: the prompts name that device's keys or buttons.
enum InputDevice { INPUT_KEYBOARD = 0, INPUT_PAD = 1, INPUT_TOUCH = 2 };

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

    // Gamepads as read (or scripted): every slot's buttons held and axes.
    bool padConnected[RAW_PADS];
    bool padDown[RAW_PADS][RAW_PAD_BUTTONS];
    float padAxis[RAW_PADS][RAW_PAD_AXES];

    // Filled by the seam from the slots above (RawInputPoll and RawInputSet):
    int padActive;                            // the pad that plays, -1 for none
    bool padButtonDown[RAW_PAD_BUTTONS];      // the active pad's buttons held
    bool padButtonPressed[RAW_PAD_BUTTONS];   // pressed since the last frame
    int padStick;                             // d-pad button the left stick points to, 0 centred
    bool padStickPressed;                     // the stick entered that direction this frame
    bool padActiveLost;                       // the active pad was unplugged this frame
    bool touchInput;                          // a finger or the on-screen controller sent input (RawInputMergeTouch)
    int lastInput;                            // InputDevice the player's last input came from
};

// ---- Per-frame source ---------------------------------------------------------
// Reads this frame's input and window facts from raylib (call once per frame).
void RawInputPoll();
// Replaces this frame's input with a scripted one (tests and tools).
void RawInputSet(const RawInputFrame& f);
// Puts this frame's input, already read, in other units (a page drawn to scale):
// the pads' edges and a queued click are not taken a second time.
void RawInputReplace(const RawInputFrame& f);
// The input of the current frame.
const RawInputFrame& RawInputCurrent();
// Puts the input back to an idle frame of 1280x720, focused.
void RawInputReset();
// An idle frame (no keys, mouse at 0,0) of the given size, focused.
RawInputFrame RawInputIdle(int w = 1280, int h = 720);

// ---- Gamepads ------------------------------------------------------------------------
// The d-pad button (1 up, 2 right, 3 down, 4 left) a stick position points
// to, 0 inside the dead zone; the larger axis wins, so a diagonal never jitters.
int RawStickDirection(float x, float y);
// Queues a left press at a point for the next frame (keyboard and pad focus
// clicking the focused control); the real mouse position is kept for hover.
void RawInputQueueClick(Vector2 at);

// ---- Touch ------------------------------------------------------------------------
// Holds or releases a key of an on-screen controller; the next polls read it
// as if the key itself were held (same held-step timing as the keyboard).
void RawInputHoldVirtualKey(int key, bool down);
// Merges the on-screen controller's keys and a finger on the screen (touchCount
// fingers, the first at touch; read as the left mouse button there) into f,
// and marks f as touch input when either sent any.
void RawInputMergeTouch(RawInputFrame* f, int touchCount, Vector2 touch);
// Notes that a finger touched the screen since the last poll (the page sees a
// tap even when it began and ended between two frames).
void RawInputNoteTouch();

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
// The active pad's button held / pressed this frame (GamepadButton numbers).
bool RawPadDown(int button);
bool RawPadPressed(int button);
// The active pad, -1 when no pad has sent input yet (or it was unplugged).
int RawPadActive();
// The device the player's last input came from (InputDevice).
int RawLastInputDevice();
// True when the player's last input came from a pad (prompts show pad buttons).
bool RawLastInputPad();
// True when it came from a touch screen (prompts show the on-screen controller's buttons).
bool RawLastInputTouch();
// True on the frame the active pad was unplugged.
bool RawPadActiveLost();
