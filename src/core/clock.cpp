// Clock seam storage.
#include "core/clock.h"

static float frameDt = 0.0f;
static double frameNow = 0.0;

// Starts a frame with the given frame time and the seconds since start-up.
void ClockBeginFrame(float dt, double now) {
    frameDt = dt;
    frameNow = now;
}

// Starts a frame of dt seconds after the previous one (tests and tools).
void ClockStep(float dt) {
    frameDt = dt;
    frameNow += dt;
}

float ClockDt() { return frameDt; }
double ClockNow() { return frameNow; }

// Back to time zero.
void ClockReset() {
    frameDt = 0.0f;
    frameNow = 0.0;
}
