// The challenge page's selection and the request of a run: the seed the
// selection would start, typing and erasing the custom seed, and the run the
// gate starts once the page asks for it.
#include "ui/challenge_select.h"

#include <raylib.h>

#include <cstring>

#include "challenges/challenges.h"
#include "core/clock.h"
#include "core/raw_input.h"
#include "core/run_state.h"
#include "core/world_types.h"
#include "floors/challenge_layouts.h"
#include "ui/challenge_menu.h"

int menuTab = 0;
int menuPick = 0;
int seedMode = 0;
char customSeed[28] = "";
int customFocus = 0;
int customSeedEraseKey = 0;
double customSeedEraseAt = 0.0;
unsigned randomPreviewSeed = 0;

static bool playRequested = false;  // StartChallenge asked the menu to open the gate

static constexpr float ERASE_FIRST_REPEAT = 0.34f;
static constexpr float ERASE_REPEAT = 0.055f;

// Puts the selection and the run request back to start-up values.
void ResetChallengeSelect() {
    menuTab = 0;
    menuPick = 0;
    seedMode = 0;
    customSeed[0] = '\0';
    customFocus = 0;
    customSeedEraseKey = 0;
    customSeedEraseAt = 0.0;
    randomPreviewSeed = 0;
    playRequested = false;
}

// ---- The seed -----------------------------------------------------------------------

// The seed the menu selection would start: the custom or daily seed on the
// seeded-runs tab, the preview seed (drawn when missing) on the challenges tab.
unsigned ActiveSeed() {
    if (menuTab == 1) return seedMode == 1 ? CustomSeed(customSeed) : DailySeed(nullptr, nullptr, nullptr);
    if (randomPreviewSeed == 0) randomPreviewSeed = FreshRandomSeed();
    return randomPreviewSeed;
}

// True while the custom seed field has the keyboard.
bool ChallengeEditingSeed() { return customFocus != 0; }

// Removes the last character of the custom seed text.
void EraseLastCustomSeedChar() {
    size_t n = strnlen(customSeed, sizeof customSeed);
    if (n > 0) customSeed[n - 1] = '\0';
}

// Appends a typed character (32..126) while the text is shorter than 24.
bool AppendCustomSeedChar(int code) {
    if (code < 32 || code > 126) return false;
    size_t n = strnlen(customSeed, sizeof customSeed);
    if (n >= (size_t)CUSTOM_SEED_MAX) return false;
    customSeed[n] = (char)code;
    customSeed[n + 1] = '\0';
    return true;
}

// Erasing with key repeat: Ctrl+DEL clears the text; BKSP (or else DEL) erases
// one character when pressed, the next after 0.34 s and then one every 0.055 s.
void UpdateCustomSeedErase() {
    bool ctrl = RawKeyDown(KEY_LEFT_CONTROL) || RawKeyDown(KEY_RIGHT_CONTROL);
    if (ctrl && RawKeyDown(KEY_DELETE)) {
        customSeed[0] = '\0';
        customSeedEraseKey = 0;
        customSeedEraseAt = 0.0;
        return;
    }
    int key = RawKeyDown(KEY_BACKSPACE) ? KEY_BACKSPACE : RawKeyDown(KEY_DELETE) ? KEY_DELETE : 0;
    if (key == 0) {
        customSeedEraseKey = 0;
        customSeedEraseAt = 0.0;
        return;
    }
    if (RawKeyPressed(key) || key != customSeedEraseKey) {
        EraseLastCustomSeedChar();
        customSeedEraseKey = key;
        customSeedEraseAt = ClockNow() + ERASE_FIRST_REPEAT;
        return;
    }
    if (ClockNow() >= customSeedEraseAt) {
        EraseLastCustomSeedChar();
        customSeedEraseAt = ClockNow() + ERASE_REPEAT;
    }
}

// ---- The run request ----------------------------------------------------------------

// Requests a run from the menu selection: a seeded run on the seeded-runs tab
// (never with an empty custom text), else a challenge on the preview's seed.
bool StartChallenge() {
    bool seeded = menuTab == 1;
    if (seeded && seedMode == 1 && customSeed[0] == '\0') return false;
    unsigned seed = ActiveSeed();
    pendingRunKind = seeded ? RUN_SEEDED : RUN_CHALLENGE;
    pendingRunSeed = seed;
    pendingSeedSource = seeded ? (seedMode == 1 ? SEED_CUSTOM : SEED_DAILY) : SEED_NONE;
    if (!seeded) {
        randomPreviewSeed = 0;
        ResetChallengePreview();
    }
    customFocus = 0;
    customSeedEraseKey = 0;
    customSeedEraseAt = 0.0;
    playRequested = true;
    return true;
}

// The confirm key on the challenge page: nothing while the seed is being typed
// or when a custom seed is empty; otherwise the run is requested.
void ChallengeHandleMenuConfirm() {
    if (customFocus) return;
    if (menuTab == 1 && seedMode == 1 && customSeed[0] == '\0') return;
    StartChallenge();
}

// True once after StartChallenge requested a run.
bool ChallengeTakePlayRequest() {
    bool r = playRequested;
    playRequested = false;
    return r;
}
