// The challenge page: the page frame around the challenge menu and the start
// of a requested run.
#include "ui/challenge_page.h"

#include "challenges/challenges.h"
#include "core/run_state.h"
#include "input/actions.h"
#include "ui/challenge_menu.h"
#include "ui/challenge_select.h"
#include "ui/menu.h"  // the gate the page hands a run to

// Draws the frame and the menu; a run the menu requested is started here.
// (While the seed field has the keyboard the focus stands still: see MenuPageTyping.)
void DrawChallengePage(float t, int width, int height) {
    DrawPageFrame(PAGE_CHALLENGES, t, width, height);
    ChallengeDrawMenu(PagePanelRect(width, height), t);
    ChallengePageStartPlay();
}

// Leaves the page for the gate animation once a run has been requested.
void ChallengePageStartPlay() {
    if (!ChallengeTakePlayRequest()) return;
    CloseMenuPage();
    PageNavExit();
    MenuPlayBegin();
}

// True while the custom seed field has the keyboard.
bool ChallengePageTyping() { return ChallengeEditingSeed(); }

// The confirm key requests the selected run and hands it to the gate; while
// the keyboard focus is on, it clicks the focused control instead.
void ChallengePageUpdate() {
    if (MenuNavIsOn() || !ActionPressedKey(ACT_NEXT_ROUND)) return;
    ChallengeHandleMenuConfirm();
    ChallengePageStartPlay();
}
