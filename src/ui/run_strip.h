// The strip at the bottom of the screen during a challenge or seeded run.
#pragma once

// ---- Run strip ----------------------------------------------------------------------
// The strip at the bottom of the screen during a challenge or seeded run.
void ChallengeDrawRunOverlay();
