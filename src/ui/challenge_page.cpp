// The challenge page: the page frame around the challenge menu, keyboard
// navigation kept off while a seed is typed, and the start of a requested run.
#include "ui/challenge_page.h"

#include "challenges/challenges.h"
#include "core/run_state.h"
#include "input/actions.h"
#include "ui/challenge_menu.h"
#include "ui/challenge_select.h"
#include "ui/menu.h"  // the gate the page hands a run to

// Draws the frame and the menu; the menu's requests to leave keyboard
// navigation and to start a run are carried out here.
void DrawChallengePage(float t, int width, int height) {
    DrawPageFrame(PAGE_CHALLENGES, t, width, height);
    ChallengeDrawMenu(PagePanelRect(width, height), t);
    // Tab and the arrows belong to the seed field while it has the keyboard.
    if (ChallengeMenuTakeNavExit() || ChallengeEditingSeed()) PageNavExit();
    ChallengePageStartPlay();
}

// Leaves the page for the gate animation once a run has been requested.
void ChallengePageStartPlay() {
    if (!ChallengeTakePlayRequest()) return;
    CloseMenuPage();
    PageNavExit();
    MenuPlayBegin();
}

// Opening the page leaves keyboard navigation (Tab switches its tabs).
void ChallengePageOpened() { PageNavExit(); }

// True while the custom seed field has the keyboard.
bool ChallengePageTyping() { return ChallengeEditingSeed(); }

// The confirm key requests the selected run and hands it to the gate.
void ChallengePageUpdate() {
    if (!ActionPressedKey(ACT_NEXT_ROUND)) return;
    ChallengeHandleMenuConfirm();
    ChallengePageStartPlay();
}
