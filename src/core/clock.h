// Clock seam: the frame's dt and the game's "now" come from here, so tests can
// step time exactly. The frame loop feeds it from raylib once per frame.
#pragma once

// Starts a frame with the given frame time and the seconds since start-up.
void ClockBeginFrame(float dt, double now);
// Starts a frame of dt seconds after the previous one (tests and tools).
void ClockStep(float dt);
// Seconds the current frame covers.
float ClockDt();
// Seconds since start-up at the current frame.
double ClockNow();
// Back to time zero.
void ClockReset();
