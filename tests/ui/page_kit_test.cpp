// The page kit and the page table without a window: every page registered once
// with the steps the router calls, the guard against the click that opened a
// page, and the settings view's Escape chain, which is the same on the menu
// page and in the pause menu.
#include "ui/page_kit.h"

#include <gtest/gtest.h>
#include <raylib.h>

#include "core/raw_input.h"
#include "core/world.h"
#include "game/game.h"
#include "support/script.h"
#include "ui/menu.h"
#include "ui/page_table.h"
#include "ui/pause.h"

namespace {

class PageKitTest : public ::testing::Test {
protected:
    void SetUp() override { GameResetForTests(); }
    void TearDown() override { GameResetForTests(); }
};

TEST_F(PageKitTest, EveryPageIsRegisteredOnceWithTheStepsTheRouterCalls) {
    for (int page = PAGE_HOME + 1; page < PAGE_COUNT; page++) {
        SCOPED_TRACE(page);
        const PageEntry* e = MenuPageEntry(page);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->page, page);
        EXPECT_STRNE(e->title, "");
        EXPECT_GE(e->navCount, 1);  // the back button
        EXPECT_NE(e->draw, nullptr);
        EXPECT_NE(e->setOpen, nullptr);
        EXPECT_NE(e->reset, nullptr);
        for (int other = page + 1; other < PAGE_COUNT; other++) EXPECT_NE(MenuPageEntry(other), e) << other;
    }
    for (int page : {(int)PAGE_HOME, (int)PAGE_COUNT, -1}) {
        EXPECT_EQ(MenuPageEntry(page), nullptr) << page;
        EXPECT_EQ(MenuPageNavCount(page), 0) << page;
    }
}

TEST_F(PageKitTest, TheFrameThatOpensAPageTakesNoClick) {
    struct Step {
        bool open;
        bool justOpened;
    } steps[] = {{false, false}, {true, true}, {true, false}, {true, false}, {false, false}, {true, true}};
    PageOpening o = {};
    RawInputSet(ScriptFrame{}.Click(100, 100).f);
    int i = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(i++);
        EXPECT_EQ(PageOpeningStep(&o, s.open), s.justOpened);
        EXPECT_EQ(PageClicksAllowed(o), !s.justOpened);
        EXPECT_EQ(PageLeftClick(o), !s.justOpened);
    }
    RawInputSet(ScriptFrame{}.Mouse(100, 100).f);
    EXPECT_FALSE(PageLeftClick(o));  // no click, nothing to take
}

// One Escape in the settings view: a key capture ends first, then keyboard
// navigation; with neither the view closes. The menu page and the pause view
// run the same chain.
TEST_F(PageKitTest, TheSettingsEscapeChainIsTheSameOnTheMenuPageAndInThePause) {
    struct Case {
        const char* name;
        bool capturing, navOn;
        bool stillOpen, capturingAfter, navAfter;
    } cases[] = {
        {"a key capture ends first", true, true, true, false, true},
        {"then keyboard navigation", false, true, true, false, false},
        {"then the view closes", false, false, false, false, false},
    };
    for (bool inPause : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << (inPause ? " (pause)" : " (menu page)"));
            GameResetForTests();
            if (inPause) {
                gs = GS_PAUSE;
                PauseSettingsSet(true);
            } else {
                gs = GS_MENU;
                menuSub = PAGE_SETTINGS;
            }
            capturingAction = c.capturing ? 3 : -1;
            menuNavOn = c.navOn;
            StepGame(ScriptFrame{}.Press(KEY_ESCAPE));
            bool open = inPause ? PauseSettingsOpen() : menuSub == PAGE_SETTINGS;
            EXPECT_EQ(open, c.stillOpen);
            EXPECT_EQ(SettingsCapturingKey(), c.capturingAfter);
            EXPECT_EQ(MenuNavIsOn(), c.navAfter);
            if (inPause) {
                EXPECT_EQ(gs, GS_PAUSE);  // Escape leaves the view, not the pause
            }
        }
    }
}

}  // namespace
