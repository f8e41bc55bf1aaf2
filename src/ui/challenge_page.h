// The challenge page (menu page 8) inside the menu's page frame, and the hand-over
// of a requested run to the gate animation.
#pragma once

// ---- Page -----------------------------------------------------------------------------
// Draws the page frame and the challenge menu in it, and takes the page's input.
void DrawChallengePage(float t, int width, int height);
// When the challenge menu requested a run: leaves the page, leaves keyboard
// navigation and opens the gate.
void ChallengePageStartPlay();
// True while the custom seed field has the keyboard.
bool ChallengePageTyping();
// The confirm key requests the selected run and hands it to the gate (with the
// keyboard focus off; on, it clicks the focused control).
void ChallengePageUpdate();
