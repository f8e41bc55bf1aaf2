// Every save file of the game survives a crash at each step of its save, a
// full disk and a FIFO at its path: what loads afterwards is the previous or
// the new save whole, never a mix, and nothing ever blocks.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "challenges/challenges.h"
#include "core/replay_file.h"
#include "core/run_state.h"
#include "core/save_file.h"
#include "core/settings.h"
#include "core/world.h"
#include "game/game.h"
#include "game/run.h"
#include "input/settings_file.h"
#include "progress/shop.h"
#include "progress/stats.h"
#include "secrets/design_library.h"
#include "secrets/secrets_draw.h"
#include "support/save_file_checks_posix.h"
#include "support/temp_dir.h"
#include "ui/challenge_select.h"

namespace {

// A small replay whose result's coins the replay entry below changes.
ReplayFile* SampleReplayFile() {
    static unsigned char bytes[256];
    static ReplayFile f;
    static bool made = false;
    if (!made) {
        made = true;
        f.header.version = REPLAY_FORMAT_VERSION;
        snprintf(f.header.game, sizeof f.header.game, "1.7");
        f.header.stage = 1;
        f.header.secretChance = f.header.portalChance = 10;
        snprintf(f.result.cause, sizeof f.result.cause, "enemy");
        ReplayStreamInit(&f.stream, bytes, sizeof bytes);
        for (int i = 0; i < 90; i++) ReplayStreamAppend(&f.stream, ReplayFrame{1.0f / 60.0f, i < 40 ? 1u : 8u});
    }
    return &f;
}

constexpr const char* REPLAY_UNDER_TEST = "Debug/saves/replays/run_00000000.ufr";

// Every save file of the game: a value to put in its state, its save, and a
// fresh load that tells whether the loaded state holds the value.
std::vector<SaveFileUnderTest> SaveFiles() {
    std::error_code ec;
    std::filesystem::create_directories(REPLAY_DIR, ec);  // the replays' own folder, as the game makes it
    return {
        {"stats", STATS_PATH, [](int v) { global_totkills = v; }, [] { return SaveStats(); },
         [](int v) {
             ResetStats();
             LoadStats();
             return global_totkills == v;
         }},
        {"shop", SHOP_PATH, [](int v) { spd_level = v; }, [] { return SaveShop(); },
         [](int v) {
             ResetShop();
             LoadShopFile(SHOP_PATH);
             return spd_level == v;
         }},
        {"settings", SETTINGS_PATH, [](int v) { vol_master = (float)v / 10.0f; },
         [] {
             SaveSettings();
             return true;
         },
         [](int v) {
             ResetSettingsToDefaults();
             LoadSettingsFile(SETTINGS_PATH);
             return std::fabs(vol_master - (float)v / 10.0f) < 1e-4f;
         }},
        {"room chances", ROOM_CHANCES_PATH, [](int v) { debugSecretChance = v; },
         [] {
             SaveDebugRoomSettings();
             return true;
         },
         [](int v) {
             debugSecretChance = -1;
             LoadDebugRoomSettings();
             return debugSecretChance == v;
         }},
        // The challenge file is only written once its records were read.
        {"challenges", CHALLENGE_PATH,
         [](int v) {
             ChallengeLoadData();
             challengeStats[0].attempts = v;
         },
         [] { return SaveChallengeData(); },
         [](int v) {
             ResetChallenges();
             ChallengeLoadData();
             return challengeStats[0].attempts == v;
         }},
        {"replay", REPLAY_UNDER_TEST,
         [](int v) {
             std::filesystem::create_directories(REPLAY_DIR);
             SampleReplayFile()->result.coins = v;
         },
         [] { return ReplayWrite(REPLAY_UNDER_TEST, SampleReplayFile()); },
         [](int v) {
             static char buf[REPLAY_FILE_MAX];
             ReplayFile f;
             char why[REPLAY_WHY_MAX];
             return ReplayRead(REPLAY_UNDER_TEST, buf, sizeof buf, &f, why, sizeof why) && f.result.coins == v;
         }},
    };
}

class SaveCrashPointsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.EnterGameTree());
        std::filesystem::create_directories("assets/design_library");
        GameResetForTests();
    }
    void TearDown() override {
        SaveFileExitAfterStepForTests(SAVE_STEP_NONE);
        GameResetForTests();
    }

    TempDir dir;
};

TEST_F(SaveCrashPointsTest, ASaveEndedAfterEachStepLeavesTheOldOrTheNewFileWhole) {
    for (const SaveFileUnderTest& f : SaveFiles()) ExpectSaveEndedAfterEachStepLeavesAWholeFile(f);
}

TEST_F(SaveCrashPointsTest, AFileSizeLimitFailsTheSaveQuietlyAndKeepsTheOldFile) {
    for (const SaveFileUnderTest& f : SaveFiles()) ExpectFileSizeLimitKeepsTheOldFile(f);
}

TEST_F(SaveCrashPointsTest, AFifoAtASavePathOrItsTemporaryNameNeverBlocks) {
    for (const SaveFileUnderTest& f : SaveFiles()) ExpectFifosNeverBlock(f);
}

TEST_F(SaveCrashPointsTest, AFifoAtADesignLibraryFileNeverBlocks) {
    const char* paths[] = {LOCK_ASSIGNMENTS_PATH, ARTIFACT_RATINGS_PATH,
                           "assets/design_library/coin_pile_selected.txt"};
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        ASSERT_EQ(mkfifo(path, 0600), 0);
    }
    EXPECT_EQ(InChild([] { LoadLockAssignmentsFrom(LOCK_ASSIGNMENTS_PATH); }), 0);
    EXPECT_EQ(InChild([] { _exit(ReadCoinPileSelection()); }), 0);
    ResetDesignLibrary();
    EXPECT_EQ(InChild([] { (void)ArtifactDesignPlayable(0); }), 0);
}

}  // namespace
