// The on-screen character picker: how a gamepad types into a text field. A
// strip of characters (digits, letters, a space), then ERASE and DONE; the
// d-pad or the stick moves along it (up and down jump a row of twenty), A takes the
// chosen cell, X erases, START finishes, B leaves the field.
#pragma once

#include <raylib.h>

constexpr const char* CHAR_PICKER_CHARS = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ -";
constexpr int CHAR_PICKER_CELLS = 40;  // the characters, then ERASE and DONE
constexpr int CHAR_PICKER_ERASE = 38;
constexpr int CHAR_PICKER_DONE = 39;

// What the picker did with this frame's pad input.
struct CharPickerStep {
    int typed;   // a character to append, 0 for none
    bool erase;  // the last character goes
    bool done;   // the text is finished
    bool leave;  // B: the field gives the keyboard up, whatever it holds
};

// Reads this frame's menu directions and pad buttons (call once a frame while
// the field has the keyboard and the last input came from a pad).
CharPickerStep CharPickerUpdate();
// The chosen cell, 0..CHAR_PICKER_CELLS - 1.
int CharPickerCell();
// Puts the choice back on the first cell.
void CharPickerReset();
// Draws the strip in `area` (two rows of twenty cells), the chosen cell lit.
void DrawCharPicker(Rectangle area, Color accent, float t);
