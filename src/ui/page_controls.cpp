// The per-frame list of controls a menu screen drew.
#include "ui/page_controls.h"

#include <cstdio>
#include <cstring>

#include "core/raw_input.h"

static PageControlFrame gFrames[2];
static int gCurrent = 0;
static float gScale = 1.0f;  // window pixels per pixel of the registering screen

// Starts a frame: this frame's list becomes the last frame's and a new list begins.
void PageControlsBeginFrame() {
    gCurrent ^= 1;
    gFrames[gCurrent].count = 0;
    gFrames[gCurrent].dropped = 0;
}

// Registers a control drawn this frame; returns its index, -1 when the list is full.
int PageControlAdd(Rectangle rect, const char* name, int kind) {
    PageControlFrame& f = gFrames[gCurrent];
    if (f.count >= PAGE_CONTROLS_MAX) {
        f.dropped++;
        return -1;
    }
    PageControl& c = f.controls[f.count];
    c.rect = {rect.x * gScale, rect.y * gScale, rect.width * gScale, rect.height * gScale};
    std::snprintf(c.name, sizeof c.name, "%s", name ? name : "");
    c.kind = kind;
    c.hit = false;
    return f.count++;
}

// Registers a control and reports whether a permitted left press landed inside it.
bool PageControlClicked(Rectangle rect, const char* name, bool clickAllowed, int kind) {
    int i = PageControlAdd(rect, name, kind);
    bool hit = clickAllowed && RawMousePressed(MOUSE_BUTTON_LEFT) && CheckCollisionPointRec(RawMousePos(), rect);
    if (hit && i >= 0) gFrames[gCurrent].controls[i].hit = true;
    return hit;
}

// Notes a taken click on the named control of this frame (the last one of that name).
void PageControlNoteHit(const char* name) {
    PageControlFrame& f = gFrames[gCurrent];
    for (int i = f.count - 1; i >= 0; i--)
        if (std::strcmp(f.controls[i].name, name ? name : "") == 0) {
            f.controls[i].hit = true;
            return;
        }
}

// The frame being drawn.
const PageControlFrame& PageControlsThisFrame() { return gFrames[gCurrent]; }

// The last finished frame.
const PageControlFrame& PageControlsLastFrame() { return gFrames[gCurrent ^ 1]; }

// The index of a named control in the last finished frame, -1 when absent.
int PageControlFind(const char* name) {
    const PageControlFrame& f = PageControlsLastFrame();
    for (int i = 0; i < f.count; i++)
        if (std::strcmp(f.controls[i].name, name ? name : "") == 0) return i;
    return -1;
}

// Forgets both frames.
void PageControlsReset() {
    gFrames[0].count = gFrames[1].count = 0;
    gFrames[0].dropped = gFrames[1].dropped = 0;
}

// Registrations from now on are scaled by `scale` into window pixels.
void PageControlsSetScale(float scale) { gScale = scale > 0.0f ? scale : 1.0f; }
