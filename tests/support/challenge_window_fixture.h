// A window test that plays challenges: a game tree of its own, fresh
// statistics, a fixed calendar day and the challenge records loaded as at
// start-up, with enemies off so routes planned once stay clear.
#pragma once

#include <gtest/gtest.h>
#include <raylib.h>

#include "challenges/challenges.h"
#include "core/calendar.h"
#include "core/world.h"
#include "game/game.h"
#include "progress/stats.h"
#include "support/temp_dir.h"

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

    TempDir dir;
};
