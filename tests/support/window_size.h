// Resizing the test window: the X server takes a moment to hand over the new size.
#pragma once

#include <raylib.h>

// Resizes the window and waits (at most 30 frames) until the new size has arrived.
inline void ResizeTestWindow(int w, int h) {
    SetWindowSize(w, h);
    for (int i = 0; i < 30 && (GetScreenWidth() != w || GetScreenHeight() != h); i++) {
        BeginDrawing();
        EndDrawing();
    }
}
