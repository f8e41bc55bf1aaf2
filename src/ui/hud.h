// The in-round HUD and the rectangles the frame loop tests for clicks.
#pragma once

#include <raylib.h>

void DrawHUD(float t);
Rectangle GetPauseButtonRect();
int GetInventorySlotCount();
Rectangle GetInventorySlotRect(int slot);
