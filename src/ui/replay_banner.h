// The banner over a replay being watched: "REPLAY", the speed, paused or
// ended, and the keys that work while watching.
#pragma once

// Draws the banner at the top of the screen.
void DrawReplayBanner(int speed, bool paused, bool finished);
// The banner's line of keys for a state ("SPACE pause  1/2/4 speed  ESC leave"),
// or of the on-screen buttons when the last input was touch.
const char* ReplayBannerHint(bool finished);
