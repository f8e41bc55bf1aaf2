// The developer room-chances file: its lines, the clamp, the canonical rewrite
// at every load, the save on every change and the warnings when it cannot be written.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/save_file.h"
#include "core/settings.h"
#include "game/game.h"
#include "input/settings_file.h"
#include "support/log_capture.h"
#include "support/save_file_checks.h"
#include "support/temp_dir.h"

namespace {

class RoomChancesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.Enter());
        GameResetForTests();
    }
    void TearDown() override { GameResetForTests(); }

    // A path inside this test's own temporary folder (the working directory).
    std::string InTemp(const char* relative) const { return dir.path() + "/" + relative; }

    // Writes the chances file with the given text (creating its folders).
    void WriteChances(const std::string& text) {
        std::filesystem::create_directories(InTemp("Debug/saves"));
        ASSERT_TRUE(SaveFileText(InTemp(ROOM_CHANCES_PATH).c_str(), text.data(), text.size()));
    }
    static std::string Canonical(int secret, int portal) {
        return "secret_room_percent=" + std::to_string(secret) + "\nartifact_portal_percent=" +
               std::to_string(portal) + "\n";
    }

    TempDir dir;
};

TEST_F(RoomChancesTest, ClampKeepsEveryChanceWithin1To100) {
    const int cases[][2] = {{-2147483647 - 1, 1}, {-5, 1}, {0, 1}, {1, 1}, {57, 57}, {100, 100}, {101, 100},
                            {2147483647, 100}};
    for (const auto& c : cases) EXPECT_EQ(DebugChanceClamp(c[0]), c[1]) << c[0];
}

TEST_F(RoomChancesTest, LoadReadsTheLinesAndRewritesTheFileInItsCanonicalForm) {
    struct Case {
        const char* name;
        std::string text;
        int secret, portal;
    } cases[] = {
        {"only the side-room line, too high", "secret_room_percent=250\n", 100, 1},
        {"both lines, any order", "artifact_portal_percent=30\nsecret_room_percent=7\n", 7, 30},
        {"a later line overrides an earlier one", "secret_room_percent=5\nsecret_room_percent=6\n", 6, 1},
        {"other lines are ignored", "# chances\nportal=50\n artifact_portal_percent=9\nartifact_portal_percent=-3\n",
         1, 1},
        {"a number may follow spaces; junk after it is ignored", "secret_room_percent=  42abc\r\n", 42, 1},
        {"no number", "secret_room_percent=\nartifact_portal_percent=x\n", 1, 1},
        {"huge numbers", "secret_room_percent=99999999999999999999\nartifact_portal_percent=-99999999999\n", 100, 1},
        {"no final line break", "artifact_portal_percent=64", 1, 64},
        {"binary junk", std::string("\0\xff\nsecret_room_percent=12\n\x01", 28), 12, 1},
        {"a line of more than 127 characters is read in pieces",
         std::string(127, 'x') + "secret_room_percent=33\n", 33, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        debugSecretChance = debugPortalChance = 50;
        WriteChances(c.text);
        LoadDebugRoomSettings();
        EXPECT_EQ(debugSecretChance, c.secret);
        EXPECT_EQ(debugPortalChance, c.portal);
        EXPECT_EQ(ReadWholeFile(InTemp(ROOM_CHANCES_PATH)), Canonical(c.secret, c.portal));
    }
}

TEST_F(RoomChancesTest, AMissingFileGivesOnePercentAndIsCreatedWithItsFolders) {
    debugSecretChance = 80;
    LoadDebugRoomSettings();
    EXPECT_EQ(debugSecretChance, 1);
    EXPECT_EQ(debugPortalChance, 1);
    EXPECT_EQ(ReadWholeFile(InTemp(ROOM_CHANCES_PATH)), Canonical(1, 1));
}

TEST_F(RoomChancesTest, SettingAChanceClampsStoresAndSavesIt) {
    SetDebugRoomChance(true, 95 + 10);
    SetDebugRoomChance(false, 0);
    EXPECT_EQ(debugPortalChance, 100);
    EXPECT_EQ(debugSecretChance, 1);
    EXPECT_EQ(ReadWholeFile(InTemp(ROOM_CHANCES_PATH)), Canonical(1, 100));
    SetDebugRoomChance(false, 37);
    EXPECT_EQ(ReadWholeFile(InTemp(ROOM_CHANCES_PATH)), Canonical(37, 100));
}

TEST_F(RoomChancesTest, AFileThatCannotBeWrittenLogsItsWarningAndKeepsThePreviousOne) {
    {
        // "Debug" is a file: no folder can be made there.
        ASSERT_TRUE(SaveFileText(InTemp("Debug").c_str(), "x", 1));
        LogCapture log;
        SetDebugRoomChance(false, 20);
        EXPECT_TRUE(log.Has(LOG_WARNING, "Cannot create Debug"));
        EXPECT_EQ(debugSecretChance, 20);
        std::filesystem::remove(InTemp("Debug"));
    }
    {
        std::filesystem::create_directories(InTemp("Debug"));
        ASSERT_TRUE(SaveFileText(InTemp("Debug/saves").c_str(), "x", 1));
        LogCapture log;
        SaveDebugRoomSettings();
        EXPECT_TRUE(log.Has(LOG_WARNING, "Cannot create Debug/saves"));
        std::filesystem::remove(InTemp("Debug/saves"));
    }
    {
        WriteChances(Canonical(4, 5));
        std::filesystem::create_directories(InTemp(ROOM_CHANCES_PATH) + ".tmp");  // the temporary file cannot be made
        LogCapture log;
        SetDebugRoomChance(true, 60);
        EXPECT_TRUE(log.Has(LOG_WARNING, "Cannot save debug room chances"));
        EXPECT_EQ(ReadWholeFile(InTemp(ROOM_CHANCES_PATH)), Canonical(4, 5));
    }
}

TEST_F(RoomChancesTest, MangledFilesAlwaysGiveChancesWithin1To100) {
    MangledFiles m;
    m.base = Canonical(55, 66);
    m.tokens = {"99999999999", "-2147483648", "=", "secret_room_percent=", "artifact_portal_percent=", "\n", "\0",
                "-", "+", "0"};
    m.seed = 7;
    m.iterations = 3000;
    m.load = [](const std::string& text) { ParseDebugRoomSettings(text.data(), text.size()); };
    m.check = [](const std::string& text, int) {
        ASSERT_GE(debugSecretChance, 1) << text;
        ASSERT_LE(debugSecretChance, 100) << text;
        ASSERT_GE(debugPortalChance, 1) << text;
        ASSERT_LE(debugPortalChance, 100) << text;
    };
    ExpectMangledFilesLoadSafely(m);
}

}  // namespace
