// A window test that plays challenges: a game tree of its own, fresh
// statistics, a fixed calendar day and the challenge records loaded as at
// start-up, with enemies off so routes planned once stay clear; and the
// steps that open the challenge page and click on it.
#pragma once

#include <gtest/gtest.h>
#include <raylib.h>

#include "challenges/challenges.h"
#include "core/calendar.h"
#include "core/raw_input.h"
#include "core/world.h"
#include "game/game.h"
#include "progress/stats.h"
#include "support/temp_dir.h"
#include "support/walk.h"
#include "ui/challenge_menu.h"
#include "ui/menu.h"
#include "ui/page_kit.h"

class ChallengeWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(IsWindowReady()) << "no X display: run under xvfb-run";
        ASSERT_TRUE(dir.EnterGameTree());
        GameResetForTests();
        ResetStats();
        CalendarFixToday(20240229);
        ChallengeLoadData();  // as at start-up
        eneon = false;        // routes are planned once; wandering enemies would cross them
    }
    void TearDown() override {
        GameResetForTests();
        ResetStats();
        CalendarReset();
    }

    // A click at the middle of r, as one frame.
    static void ClickOn(Rectangle r) { Frame(ScriptFrame{}.Click(r.x + r.width / 2, r.y + r.height / 2)); }
    // The challenge page's layout in the window as it stands.
    static ChallengeMenuLayout Page() { return GetChallengeMenuLayout(PagePanelRect(ScreenW(), ScreenH())); }
    // Opens the challenge page from its card on the home page.
    static void OpenChallengePage() {
        Frame();
        MainMenuRects r;
        GetMainMenuRects(&r);
        ClickOn(r.r[MT_CHALLENGES]);
        ASSERT_EQ(menuSub, PAGE_CHALLENGES);
        Frame();
    }

    TempDir dir;
};
