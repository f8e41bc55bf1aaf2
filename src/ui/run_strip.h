// The strip at the bottom of the screen during a challenge or seeded run.
#pragma once

// ---- Run strip ----------------------------------------------------------------------
// The strip at the bottom of the screen during a challenge or seeded run.
void ChallengeDrawRunOverlay();
// The strip's text: the challenge, its level and time; or "DAILY RUN" or
// "SEEDED RUN" and the seed. Empty outside these runs.
void ChallengeRunStripText(char* dst, int len);
