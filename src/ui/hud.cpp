// HUD rectangles shared by drawing and the frame loop's click tests.
#include "ui/hud.h"

#include "input/raw_input.h"
#include "progress/shop.h"

// Pause button in the top-right corner.
Rectangle GetPauseButtonRect() { return {(float)(ScreenW() - 58), 15.0f, 44.0f, 44.0f}; }

// Inventory slots: one plus the bought slot perks.
int GetInventorySlotCount() { return perk_slots + 1; }

// Slot rectangles run left to right, 68 px apart, ending 84 px from the right edge.
Rectangle GetInventorySlotRect(int slot) {
    int count = GetInventorySlotCount();
    return {(float)(ScreenW() - 78 - 68 * count + 68 * slot), 9.0f, 62.0f, 56.0f};
}
