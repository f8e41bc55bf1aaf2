// Shared fixture of the statistics tests: a clean statistics module in a
// temporary working directory with its Debug/saves folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/calendar.h"
#include "game/game.h"
#include "progress/stats.h"
#include "support/temp_dir.h"

// Run kind the statistics see in these tests (0 main game, 1 challenge, 2 seeded).
inline int& TestRunKind() {
    static int kind = 0;
    return kind;
}
inline int TestRunKindSource() { return TestRunKind(); }

// A clean game, statistics module and calendar in a temporary game tree.
class CleanStatsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.EnterGameTree());
        GameResetForTests();
        ResetStats();
        CalendarReset();
    }
    void TearDown() override {
        GameResetForTests();
        ResetStats();
        CalendarReset();
    }

    TempDir dir;
};

class StatsFixture : public CleanStatsTest {
protected:
    void SetUp() override {
        CleanStatsTest::SetUp();
        if (HasFatalFailure()) return;
        TestRunKind() = 0;
        StatsSetRunModeSource(TestRunKindSource);
    }
    void TearDown() override {
        ResetStats();
        CalendarReset();
        GameResetForTests();
    }

    // The stats file as SaveStats would write it now.
    std::string StatsText() {
        std::string path = dir.File("snapshot.txt");
        EXPECT_TRUE(SaveStatsTo(path.c_str()));
        return ReadWholeFile(path);
    }
    // Loads a stats file's text from memory.
    static void Load(const std::string& text) { LoadStatsFromBuffer(text.data(), text.size()); }
};
