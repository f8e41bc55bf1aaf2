// Keyboard navigation of the home menu and its pages, the mouse hand-over and
// what the activate key returns, driven through scripted frames.
#include <gtest/gtest.h>
#include <raylib.h>

#include "core/raw_input.h"
#include "core/world.h"
#include "game/game.h"
#include "support/script.h"
#include "ui/menu.h"
#include "ui/pause.h"
#include "ui/shop_page.h"
#include "ui/soundtrack_page.h"

namespace {

class MenuNavTest : public ::testing::Test {
protected:
    void SetUp() override { GameResetForTests(); }
    void TearDown() override { GameResetForTests(); }

    // Switches navigation on from the home page (focus on the gate).
    static void NavOn() {
        StepGame(ScriptFrame{}.Press(KEY_TAB));
        ASSERT_TRUE(MenuNavIsOn());
        ASSERT_EQ(menuNavFocus, MT_PLAY);
    }
    // Centre of a home rectangle at the current window size.
    static Vector2 Centre(int target) {
        MainMenuRects r;
        GetMainMenuRects(&r);
        return {r.r[target].x + r.r[target].width / 2, r.r[target].y + r.r[target].height / 2};
    }
    // One drawing pass's worth of hand-over with the mouse at p.
    static void MouseAt(Vector2 p) {
        RawInputSet(ScriptFrame{}.Mouse(p.x, p.y).f);
        MainMenuRects r;
        GetMainMenuRects(&r);
        UpdateMenuNavMouse(&r);
    }
};

TEST_F(MenuNavTest, EveryDirectionFromEveryFocusFollowsTheTable) {
    // Rows: focus 0..8; columns: left, right, up, down.
    const int expected[MT_COUNT][4] = {
        {0, 1, 0, 6}, {0, 3, 1, 5}, {3, 2, 2, 7}, {1, 2, 3, 5}, {4, 5, 6, 4},
        {6, 7, 3, 8}, {6, 5, 0, 4}, {5, 7, 2, 8}, {5, 8, 7, 8},
    };
    const int keys[4] = {KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_DOWN};
    NavOn();
    for (int focus = 0; focus < MT_COUNT; focus++) {
        for (int d = 0; d < 4; d++) {
            menuNavFocus = focus;
            StepGame(ScriptFrame{}.Press(keys[d]));
            EXPECT_EQ(menuNavFocus, expected[focus][d]) << "focus " << focus << " direction " << d;
            EXPECT_TRUE(MenuNavIsOn());
        }
    }
    EXPECT_EQ(menuSub, PAGE_HOME);  // moving never opens anything
    EXPECT_EQ(gs, GS_MENU);
}

TEST_F(MenuNavTest, ArrowsWaitForMenuNextWhichStartsOnTheGate) {
    const int keys[4] = {KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_DOWN};
    for (int k : keys) StepGame(ScriptFrame{}.Press(k));
    EXPECT_FALSE(MenuNavIsOn());
    EXPECT_EQ(menuNavFocus, MT_PLAY);

    NavOn();
    StepGame(ScriptFrame{}.Press(KEY_TAB));
    EXPECT_EQ(menuNavFocus, 6);
    menuNavFocus = 8;
    StepGame(ScriptFrame{}.Press(KEY_TAB));
    EXPECT_EQ(menuNavFocus, 0);  // wraps forward
    StepGame(ScriptFrame{}.Press(KEY_TAB).Hold(KEY_LEFT_SHIFT));
    EXPECT_EQ(menuNavFocus, 8);  // Shift wraps back from 0
    StepGame(ScriptFrame{}.Press(KEY_TAB).Hold(KEY_RIGHT_SHIFT));
    EXPECT_EQ(menuNavFocus, 7);

    StepGame(ScriptFrame{}.Press(KEY_ESCAPE));  // Escape leaves navigation, keeps the focus
    EXPECT_FALSE(MenuNavIsOn());
    EXPECT_EQ(menuSub, PAGE_HOME);
    StepGame(ScriptFrame{}.Press(KEY_TAB));
    EXPECT_EQ(menuNavFocus, MT_PLAY);  // switching on again starts at the gate
}

TEST_F(MenuNavTest, PagesFocusTheirBackButtonAndTheShopItsTabs) {
    for (int page = 1; page < PAGE_COUNT; page++) {
        menuSub = page;
        int entries = page == PAGE_SHOP ? 4 : page == PAGE_SOUNDTRACK ? 3 : page == PAGE_STATS ? 2 : 1;
        EXPECT_EQ(SubNavCount(), entries) << page;  // the statistics page: the jump to the artifacts
    }
    menuSub = PAGE_HOME;
    EXPECT_EQ(SubNavCount(), 0);

    menuSub = PAGE_ACHIEVEMENTS;
    StepGame(ScriptFrame{}.Press(KEY_RIGHT));
    EXPECT_FALSE(MenuNavIsOn());  // arrows need navigation on here too
    StepGame(ScriptFrame{}.Press(KEY_TAB));
    EXPECT_TRUE(MenuNavIsOn());
    EXPECT_EQ(subNavFocus, 0);
    StepGame(ScriptFrame{}.Press(KEY_DOWN));
    EXPECT_EQ(subNavFocus, 0);  // one entry: stepping wraps onto itself
    StepGame(ScriptFrame{}.Press(KEY_ENTER));
    EXPECT_EQ(menuSub, PAGE_HOME);  // the focused back button closes the page
    EXPECT_EQ(gs, GS_MENU);
}

TEST_F(MenuNavTest, TheShopFocusesItsBackButtonAndThreeTabs) {
    menuSub = PAGE_SHOP;
    shopTab = 0;
    StepGame(ScriptFrame{}.Press(KEY_TAB));  // navigation on, the back button first
    ASSERT_TRUE(MenuNavIsOn());
    EXPECT_EQ(subNavFocus, 0);
    const int steps[][2] = {{KEY_TAB, 1}, {KEY_RIGHT, 2}, {KEY_DOWN, 3}, {KEY_TAB, 0}, {KEY_UP, 3}, {KEY_LEFT, 2}};
    for (const auto& s : steps) {
        StepGame(ScriptFrame{}.Press(s[0]));
        EXPECT_EQ(subNavFocus, s[1]) << "key " << s[0];
    }
    StepGame(ScriptFrame{}.Press(KEY_TAB).Hold(KEY_LEFT_SHIFT));
    EXPECT_EQ(subNavFocus, 1);

    // Enter on a tab opens it and starts its list at the top; the page stays.
    const int tabs[][2] = {{1, 0}, {2, 1}, {3, 2}};
    for (const auto& t : tabs) {
        subNavFocus = t[0];
        upgScroll = 90;
        StepGame(ScriptFrame{}.Press(KEY_ENTER));
        EXPECT_EQ(shopTab, t[1]);
        EXPECT_EQ(upgScroll, 0);
        EXPECT_EQ(menuSub, PAGE_SHOP);
    }
    // Enter on the back button closes the page; the chosen tab is kept for the next visit.
    subNavFocus = 0;
    upgScroll = 30;
    StepGame(ScriptFrame{}.Press(KEY_ENTER));
    EXPECT_EQ(menuSub, PAGE_HOME);
    EXPECT_EQ(upgScroll, 0);
    EXPECT_EQ(shopTab, 2);
}

TEST_F(MenuNavTest, KeyCaptureFreezesNavigation) {
    menuSub = PAGE_SETTINGS;
    capturingAction = 2;
    capturingSlot = 0;
    UpdateMenuNav();
    RawInputSet(ScriptFrame{}.Press(KEY_TAB).f);
    UpdateMenuNav();
    EXPECT_FALSE(MenuNavIsOn());
}

TEST_F(MenuNavTest, TheGateAnimationBlocksHomeNavigation) {
    NavOn();
    StepGame(ScriptFrame{}.Press(KEY_ENTER));  // focus 5 starts the gate
    ASSERT_TRUE(MenuPlayBusy());
    StepGame(ScriptFrame{}.Press(KEY_LEFT));
    StepGame(ScriptFrame{}.Press(KEY_TAB));
    EXPECT_EQ(menuNavFocus, MT_PLAY);
}

TEST_F(MenuNavTest, ActivateReturnsTheFocusTheBackCommandOrNothing) {
    struct Case {
        bool navOn;
        int page;
        bool pausePanel;
        int focus, subFocus;
        int key;
        int result;
    } cases[] = {
        {false, PAGE_HOME, false, 3, 0, KEY_ENTER, -1},          // navigation off
        {true, PAGE_HOME, false, 3, 0, 0, -1},                   // no key
        {true, PAGE_HOME, false, 3, 0, KEY_SPACE, -1},           // not a confirm key
        {true, PAGE_HOME, false, 3, 0, KEY_ENTER, 3},            // home: the focus
        {true, PAGE_HOME, false, 8, 0, KEY_KP_ENTER, 8},         // keypad Enter too
        {true, PAGE_STATS, false, 3, 0, KEY_ENTER, -2},          // back button
        {true, PAGE_HOME, true, 3, 0, KEY_ENTER, -2},            // pause settings panel
        {true, PAGE_SHOP, false, 3, 2, KEY_ENTER, -1},           // a shop tab
        {true, PAGE_SOUNDTRACK, false, 3, 2, KEY_ENTER, -1},     // a soundtrack column
    };
    for (const Case& c : cases) {
        GameResetForTests();
        menuNavOn = c.navOn;
        menuSub = c.page;
        menuNavFocus = c.focus;
        subNavFocus = c.subFocus;
        if (c.pausePanel) PauseSettingsSet(true);
        ScriptFrame f;
        if (c.key) f.Press(c.key);
        RawInputSet(f.f);
        EXPECT_EQ(MenuNavActivatePressed(), c.result) << "page " << c.page << " key " << c.key;
    }
}

TEST_F(MenuNavTest, ActivateSelectsShopTabsAndSoundtrackColumns) {
    menuNavOn = true;
    menuSub = PAGE_SHOP;
    upgScroll = 90;
    subNavFocus = 3;
    RawInputSet(ScriptFrame{}.Press(KEY_ENTER).f);
    EXPECT_EQ(MenuNavActivatePressed(), -1);
    EXPECT_EQ(shopTab, 2);
    EXPECT_EQ(upgScroll, 0);

    menuSub = PAGE_SOUNDTRACK;
    subNavFocus = 2;
    EXPECT_EQ(MenuNavActivatePressed(), -1);
    EXPECT_EQ(musicShopContext, 1);
    subNavFocus = 1;
    EXPECT_EQ(MenuNavActivatePressed(), -1);
    EXPECT_EQ(musicShopContext, 0);
    EXPECT_EQ(shopTab, 2);  // the other page's selection is left alone
}

TEST_F(MenuNavTest, MouseTakesTheFocusOnlyAfterARealMove) {
    Vector2 shop = Centre(MT_SHOP);
    // The keyboard acts with the mouse resting over the shop card.
    StepGame(ScriptFrame{}.Press(KEY_TAB).Mouse(shop.x, shop.y));
    ASSERT_EQ(menuNavFocus, MT_PLAY);

    MouseAt({shop.x + 3, shop.y + 5});  // 8 pixels: jitter
    EXPECT_EQ(menuNavFocus, MT_PLAY);
    MouseAt({shop.x - 4, shop.y + 5});  // 9 pixels from where the keyboard acted
    EXPECT_EQ(menuNavFocus, MT_SHOP);
    EXPECT_TRUE(MenuNavIsOn());  // the mouse takes the focus, navigation stays on

    Vector2 stats = Centre(MT_STATS);
    MouseAt(stats);  // unlocked: hover follows at once
    EXPECT_EQ(menuNavFocus, MT_STATS);
    MouseAt({640, 5});  // over nothing: the focus stays
    EXPECT_EQ(menuNavFocus, MT_STATS);

    // The keyboard locks the mouse again where it rests.
    StepGame(ScriptFrame{}.Press(KEY_RIGHT).Mouse(stats.x, stats.y));
    EXPECT_EQ(menuNavFocus, MT_PLAY);
    MouseAt({stats.x + 2, stats.y + 2});
    EXPECT_EQ(menuNavFocus, MT_PLAY);
}

TEST_F(MenuNavTest, MouseHandOverNeedsNavigationOnTheHomePage) {
    Vector2 shop = Centre(MT_SHOP);
    MouseAt(shop);
    EXPECT_EQ(menuNavFocus, MT_PLAY);  // navigation off: hover is only drawn
    NavOn();
    menuSub = PAGE_STATS;
    MouseAt({shop.x + 40, shop.y + 40});
    EXPECT_EQ(menuNavFocus, MT_PLAY);
    UpdateMenuNavMouse(nullptr);  // tolerated
}

}  // namespace
