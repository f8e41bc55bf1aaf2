// Shared fixture of the challenge tests: a clean game and challenge module in a
// temporary working directory with its Debug/saves folder, and small helpers.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ui/challenge_menu.h"
#include "challenges/challenges.h"
#include "core/calendar.h"
#include "core/run_state.h"
#include "core/world.h"
#include "floors/challenge_layouts.h"
#include "game/game.h"
#include "game/run.h"
#include "progress/stats.h"
#include "progress/stats_fixture.h"
#include "support/temp_dir.h"
#include "ui/challenge_select.h"

class ChallengeTest : public CleanStatsTest {
protected:
    // Loads a records file's text as the game would read it.
    static void Load(const std::string& text) { ChallengeLoadFromBuffer(text.data(), text.size()); }
    // The records file as it is on disk now ("" when missing).
    static std::string FileText() { return ReadWholeFile(CHALLENGE_PATH); }
    // The records file as SaveChallengeData writes it now.
    static std::string SavedText() {
        EXPECT_TRUE(SaveChallengeData());
        return FileText();
    }
};
