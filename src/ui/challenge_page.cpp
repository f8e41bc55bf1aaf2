// The challenge page: the page frame around the challenge menu, keyboard
// navigation kept off while a seed is typed, and the start of a requested run.
#include "ui/challenge_page.h"

#include "challenges/challenge_menu.h"
#include "challenges/challenges.h"
#include "core/run_state.h"
#include "ui/challenge_select.h"
#include "ui/menu.h"

// Draws the frame and the menu; the menu's requests to leave keyboard
// navigation and to start a run are carried out here.
void DrawChallengePage(float t, int width, int height) {
    DrawSubPanel(MenuPageTitle(PAGE_CHALLENGES), MenuPageColor(PAGE_CHALLENGES), t, width, height);
    ChallengeDrawMenu(PagePanelRect(width, height), t);
    // Tab and the arrows belong to the seed field while it has the keyboard.
    if (ChallengeMenuTakeNavExit() || ChallengeEditingSeed()) MenuNavExit();
    ChallengePageStartPlay();
}

// Leaves the page for the gate animation once a run has been requested.
void ChallengePageStartPlay() {
    if (!ChallengeTakePlayRequest()) return;
    menuSub = PAGE_HOME;
    MenuNavExit();
    MenuPlayBegin();
}
