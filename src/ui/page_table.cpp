// The registration table of the menu pages and the router's calls into it.
#include "ui/page_table.h"

#include "ui/achievements_page.h"
#include "ui/challenge_menu.h"
#include "ui/challenge_page.h"
#include "ui/controls_page.h"
#include "ui/menu.h"
#include "ui/page_kit.h"
#include "ui/settings_panel.h"
#include "ui/shop_page.h"
#include "ui/soundtrack_page.h"
#include "ui/stats_page.h"
#include "ui/tutorial.h"
#include "ui/updates_page.h"

// Every page but the home page, in page order.
static const PageEntry PAGES[] = {
    {PAGE_TUTORIAL, "TUTORIAL", {235, 205, 140, 255},  // parchment gold
     1, [](float t, int, int) { DrawTutorialScreen(t); }, SetTutorialPageOpen, TutorialBookReset, TutorialBookReset,
     nullptr, nullptr, nullptr, nullptr, TutorialBookAnimate},
    {PAGE_STATS, "STATS", {120, 200, 255, 255},  // cold blue; the jump to the artifacts follows the back button
     2, DrawStatsPage, SetStatsPageOpen, ResetStatsPage, nullptr, StatsPageClosed, StatsPageActivate, nullptr, nullptr,
     nullptr},
    {PAGE_SHOP, "SHOP", {255, 205, 90, 255},  // coin gold; the three tabs follow the back button
     4, DrawShopPage, SetShopPageOpen, ResetShopPage, nullptr, ShopPageClosed, ShopPageActivate, nullptr, nullptr, nullptr},
    {PAGE_ACHIEVEMENTS, "ACHIEVEMENTS", {255, 160, 80, 255},  // amber
     1, DrawAchievementsPage, SetAchievementsPageOpen, ResetAchievementsPage, nullptr, nullptr, nullptr, nullptr,
     nullptr, nullptr},
    {PAGE_UPDATES, "UPCOMING...", {150, 235, 200, 255},  // mint
     1, DrawUpdatesPage, SetUpdatesPageOpen, ResetUpdatesPage, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {PAGE_SETTINGS, "SETTINGS", {180, 160, 255, 255},
     1, [](float t, int, int) { DrawSettingsPanel(t, false); }, SetSettingsPanelOpen, ResetSettingsPanel, nullptr,
     nullptr, nullptr, nullptr, nullptr, nullptr},
    {PAGE_SOUNDTRACK, "SOUNDTRACK SHOP", {235, 130, 220, 255},  // orchid; the two columns follow the back button
     3, DrawSoundtrackPage, SetSoundtrackPageOpen, ResetSoundtrackPage, nullptr, nullptr, SoundtrackPageActivate,
     nullptr, nullptr, nullptr},
    {PAGE_CHALLENGES, "CHALLENGES / SEEDED RUNS", {255, 110, 100, 255},  // ember red
     1, DrawChallengePage, SetChallengePageOpen, ResetChallengeMenu, nullptr, nullptr, nullptr,
     ChallengePageTyping, ChallengePageUpdate, nullptr},
    {PAGE_CONTROLS, "CONTROLS", {150, 200, 235, 255},  // steel blue
     1, DrawControlsPage, SetControlsPageOpen, ResetControlsPage, nullptr, ControlsPageClosed, nullptr,
     ControlsPageTyping, ControlsPageUpdate, nullptr},
};
static_assert(sizeof PAGES / sizeof PAGES[0] == PAGE_COUNT - 1, "one row per page but the home page");

static const Color HOME_COLOUR = {215, 205, 245, 255};

// The registered page of a number, or null (the home page and unknown numbers).
const PageEntry* MenuPageEntry(int page) {
    for (const PageEntry& e : PAGES)
        if (e.page == page) return &e;
    return nullptr;
}

// Title of a menu page ("" for the home page and unknown pages).
const char* MenuPageTitle(int page) {
    const PageEntry* e = MenuPageEntry(page);
    return e ? e->title : "";
}

// Accent colour of a menu page's frame; the home colour for the home page and unknown pages.
Color MenuPageColor(int page) {
    const PageEntry* e = MenuPageEntry(page);
    return e ? e->colour : HOME_COLOUR;
}

// Keyboard focus entries of a page; 0 for the home page.
int MenuPageNavCount(int page) {
    const PageEntry* e = MenuPageEntry(page);
    return e ? e->navCount : 0;
}

// Tells every page whether it is the open one this menu frame.
void MenuPagesSetOpen(int openPage) {
    for (const PageEntry& e : PAGES) e.setOpen(e.page == openPage);
}

// Draws a page on the page canvas scaled to the window; an unknown page gets an
// empty frame.
void DrawMenuPage(int page, float t, int width, int height) {
    (void)width;
    (void)height;
    PageViewBegin(true);
    PageView v = CurrentPageView();
    const PageEntry* e = MenuPageEntry(page);
    if (e)
        e->draw(t, v.w, v.h);
    else
        DrawSubPanel(MenuPageTitle(page), MenuPageColor(page), t, v.w, v.h);
    PageViewEnd();
}

// Puts every page's state back to start-up values.
void ResetMenuPages() {
    for (const PageEntry& e : PAGES) e.reset();
}

// After a home target opened a page.
void MenuPageOpened(int page) {
    const PageEntry* e = MenuPageEntry(page);
    if (e && e->opened) e->opened();
}

// The page a page's back button returns to: the settings panel for the
// controls page opened from it, the home page for the others.
static int ParentPage(int page) { return page == PAGE_CONTROLS ? PAGE_SETTINGS : PAGE_HOME; }

// Closes the open page: its closing hook, then the page it was opened from.
void CloseMenuPage() {
    const PageEntry* e = MenuPageEntry(menuSub);
    if (e && e->closed) e->closed();
    menuSub = ParentPage(menuSub);
}

// Enter on a page's focus entry other than the back button.
void MenuPageActivate(int page, int entry) {
    const PageEntry* e = MenuPageEntry(page);
    if (!e || !e->activate) return;
    PageViewBegin(false);
    e->activate(entry);
    PageViewEnd();
}

// True while a page has the keyboard for typing.
bool MenuPageTyping(int page) {
    const PageEntry* e = MenuPageEntry(page);
    return e && e->typing && e->typing();
}

// A page's input in the update pass.
void UpdateMenuPage(int page) {
    const PageEntry* e = MenuPageEntry(page);
    if (!e || !e->update) return;
    PageViewBegin(false);
    e->update();
    PageViewEnd();
}

// Steps the open page's animation by the frame's dt.
void AnimateMenuPage(int page, float dt) {
    const PageEntry* e = MenuPageEntry(page);
    if (!e || !e->animate) return;
    PageViewBegin(false);
    e->animate(dt);
    PageViewEnd();
}
