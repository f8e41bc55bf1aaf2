// The on-screen character picker for typing with a gamepad.
#include "ui/char_picker.h"

#include <cmath>

#include "core/colours.h"
#include "core/raw_input.h"
#include "input/actions.h"
#include "ui/page_kit.h"

// The chosen cell, 0..CHAR_PICKER_CELLS - 1; moved by CharPickerUpdate, read by the drawing and
// zeroed by CharPickerReset.
static int cell = 0;

// ERASE and DONE must be the last two cells, so every index below 38 names a character of
// CHAR_PICKER_CHARS.
static_assert(CHAR_PICKER_ERASE == 38 && CHAR_PICKER_CELLS == CHAR_PICKER_DONE + 1, "two commands after the characters");

// Reads this frame's menu directions and pad buttons.
CharPickerStep CharPickerUpdate() {
    CharPickerStep s = {0, false, false, false};
    int step = 0;
    // The checks run in order, so when several directions are pressed in one frame the last one
    // wins (down over up, and up or down over left or right).
    if (ActionPressedKey(ACT_MENU_LEFT)) step = -1;
    if (ActionPressedKey(ACT_MENU_RIGHT)) step = 1;
    if (ActionPressedKey(ACT_MENU_UP)) step = -20;
    if (ActionPressedKey(ACT_MENU_DOWN)) step = 20;
    // Adding the cell count before the second modulo keeps the result non-negative: from cell 5,
    // up gives (5 - 20) % 40 = -15, then (-15 + 40) % 40 = 25.
    cell = ((cell + step) % CHAR_PICKER_CELLS + CHAR_PICKER_CELLS) % CHAR_PICKER_CELLS;
    if (RawPadPressed(GAMEPAD_BUTTON_RIGHT_FACE_DOWN)) {
        if (cell == CHAR_PICKER_ERASE)
            s.erase = true;
        else if (cell == CHAR_PICKER_DONE)
            s.done = true;
        else
            s.typed = CHAR_PICKER_CHARS[cell];
    }
    // These buttons act on any cell, so A on a character cell and X in the same frame give both
    // typed and erase.
    if (RawPadPressed(GAMEPAD_BUTTON_RIGHT_FACE_LEFT)) s.erase = true;
    if (RawPadPressed(GAMEPAD_BUTTON_MIDDLE_RIGHT)) s.done = true;
    if (RawPadPressed(GAMEPAD_BUTTON_RIGHT_FACE_RIGHT)) s.leave = true;
    return s;
}

// The chosen cell.
int CharPickerCell() { return cell; }

// Puts the choice back on the first cell.
void CharPickerReset() { cell = 0; }

// Draws the strip: two rows of twenty cells, the chosen one lit and ringed.
void DrawCharPicker(Rectangle area, Color accent, float t) {
    DrawRectangleRounded(area, 0.12f, 6, {14, 12, 22, 245});
    DrawRectangleRoundedLinesEx(area, 0.12f, 6, 1.0f, ScaleAlpha(accent, 0.6f));
    float cw = (area.width - 8.0f) / 20.0f, ch = (area.height - 8.0f) / 2.0f;
    int size = (int)(ch * 0.55f);
    if (size < 8) size = 8;
    for (int i = 0; i < CHAR_PICKER_CELLS; i++) {
        // i % 20 is the column and i / 20 the row: cell 25 sits in column 5 of the second row.
        Rectangle r = {area.x + 4.0f + (i % 20) * cw, area.y + 4.0f + (i / 20) * ch, cw - 2.0f, ch - 2.0f};
        bool on = i == cell;
        // The two command cells read index 0 only to stay inside the string; their label is
        // replaced below.
        char text[8] = {CHAR_PICKER_CHARS[i < CHAR_PICKER_ERASE ? i : 0], '\0'};
        // Cell 36 is the space, drawn as "_" so it can be seen.
        const char* label = i == CHAR_PICKER_ERASE ? "<X" : i == CHAR_PICKER_DONE ? "OK" : (i == 36 ? "_" : text);
        // The chosen cell's alpha swings between 0.30 and 0.60 at 6 radians a second.
        DrawRectangleRec(r, on ? ScaleAlpha(accent, 0.45f + 0.15f * sinf(t * 6.0f)) : Color{26, 23, 38, 255});
        int s = PageFitText(label, size, 6, r.width - 2.0f);
        PageTextCenteredIn(r, label, r.y + (r.height - s) / 2, s, on ? WHITE : Color{200, 195, 220, 255});
    }
}
