// The challenge page's selection: the tab, the picked challenge, the seed
// mode, the custom seed text with its keyboard focus and held-key erasing, the
// preview seed, and the request of a run that the gate then starts.
#pragma once

// The selection, set by the challenge page.
extern int menuTab;             // 0 "CHALLENGES" tab, 1 "SEEDED RUNS" tab
extern int menuPick;            // selected challenge 0..15
extern int seedMode;            // seeded-runs tab: 0 daily, 1 custom
extern char customSeed[28];     // the custom seed text, at most 24 characters
extern int customFocus;         // the custom seed field has keyboard focus
extern int customSeedEraseKey;  // key held to erase (BKSP 259 or DEL 261), 0 none
extern double customSeedEraseAt;   // clock time of the next repeated erase
extern unsigned randomPreviewSeed;  // seed of the preview and the next challenge run; 0 not drawn

// ---- The seed -----------------------------------------------------------------------
// The seed the current menu selection would start.
unsigned ActiveSeed();
// True while the custom seed field has the keyboard.
bool ChallengeEditingSeed();
// Removes the last character of the custom seed text.
void EraseLastCustomSeedChar();
// Held BKSP or DEL erase with key repeat; Ctrl+DEL clears (every frame the field has focus).
void UpdateCustomSeedErase();
// Appends a typed character (32..126) while the text is shorter than 24; false otherwise.
bool AppendCustomSeedChar(int code);

// ---- The run request ----------------------------------------------------------------
// Requests a run from the menu selection and asks the menu to open the gate.
bool StartChallenge();
// The confirm key on the challenge page.
void ChallengeHandleMenuConfirm();
// True once after StartChallenge: the menu then leaves the page and opens the gate.
bool ChallengeTakePlayRequest();

// ---- Tests --------------------------------------------------------------------------
// Puts the selection and the run request back to start-up values.
void ResetChallengeSelect();
