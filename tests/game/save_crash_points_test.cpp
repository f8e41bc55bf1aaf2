// Every save file of the game survives a crash at each step of its save, a
// full disk and a FIFO at its path: what loads afterwards is the previous or
// the new save whole, never a mix, and nothing ever blocks.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "challenges/challenges.h"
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
#include "support/temp_dir.h"
#include "ui/challenge_select.h"

namespace {

// Runs fn in a child process (killed by SIGALRM after 5 s, so a blocking open
// fails the test) and returns its exit code, -signal when killed.
int InChild(const std::function<void()>& fn) {
    fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        alarm(5);
        fn();
        _exit(0);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1000;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

// One save file: a value to put in the state, its save, and a fresh load that
// tells whether the loaded state holds the value.
struct SaveCase {
    const char* name;
    const char* path;
    std::function<void(int)> set;
    std::function<bool()> save;
    std::function<bool(int)> loadsAs;
};

std::vector<SaveCase> SaveCases() {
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
    };
}

const int OLD_VALUE = 2, NEW_VALUE = 3;

class SaveCrashPointsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.ok());
        ASSERT_TRUE(dir.Enter());
        std::filesystem::create_directories("Debug/saves");
        std::filesystem::create_directories("assets/design_library");
        GameResetForTests();
    }
    void TearDown() override {
        SaveFileExitAfterStepForTests(SAVE_STEP_NONE);
        GameResetForTests();
    }
    // Saves the old value and returns the file's bytes.
    std::string SaveOld(const SaveCase& c) {
        c.set(OLD_VALUE);
        EXPECT_TRUE(c.save());
        return ReadWholeFile(c.path);
    }

    TempDir dir;
};

TEST_F(SaveCrashPointsTest, ASaveEndedAfterEachStepLeavesTheOldOrTheNewFileWhole) {
    const struct {
        const char* name;
        int step;
        bool renamed;
    } steps[] = {{"temporary file written", SAVE_STEP_WRITTEN, false},
                 {"temporary file synced", SAVE_STEP_SYNCED, false},
                 {"renamed over the save", SAVE_STEP_RENAMED, true}};
    for (const SaveCase& c : SaveCases()) {
        for (const auto& s : steps) {
            SCOPED_TRACE(std::string(c.name) + ", ended after: " + s.name);
            std::string temp = std::string(c.path) + ".tmp";
            std::string oldBytes = SaveOld(c);
            c.set(NEW_VALUE);
            int code = InChild([&] {
                SaveFileExitAfterStepForTests(s.step);
                c.save();
                _exit(9);  // the crash point was never reached
            });
            ASSERT_EQ(code, 0);
            if (!s.renamed) {
                EXPECT_EQ(ReadWholeFile(c.path), oldBytes);
            }
            EXPECT_TRUE(c.loadsAs(s.renamed ? NEW_VALUE : OLD_VALUE));
            // The next save replaces whatever temporary file the crash left.
            c.set(NEW_VALUE);
            EXPECT_TRUE(c.save());
            EXPECT_FALSE(PathExists(temp));
            EXPECT_TRUE(c.loadsAs(NEW_VALUE));
        }
    }
}

TEST_F(SaveCrashPointsTest, AFileSizeLimitFailsTheSaveQuietlyAndKeepsTheOldFile) {
    for (const SaveCase& c : SaveCases()) {
        SCOPED_TRACE(c.name);
        std::string temp = std::string(c.path) + ".tmp";
        std::string oldBytes = SaveOld(c);
        c.set(NEW_VALUE);
        // The default action of SIGXFSZ ends the process: the save must not.
        int code = InChild([&] {
            signal(SIGXFSZ, SIG_DFL);
            struct rlimit lim;
            getrlimit(RLIMIT_FSIZE, &lim);
            lim.rlim_cur = 8;
            if (setrlimit(RLIMIT_FSIZE, &lim) != 0) _exit(3);
            c.save();
            _exit(PathExists(temp) ? 2 : 0);
        });
        EXPECT_EQ(code, 0) << "2: a temporary file was left behind; -25: killed by SIGXFSZ";
        EXPECT_EQ(ReadWholeFile(c.path), oldBytes);
        EXPECT_TRUE(c.loadsAs(OLD_VALUE));
    }
}

TEST_F(SaveCrashPointsTest, AFifoAtASavePathOrItsTemporaryNameNeverBlocks) {
    for (const SaveCase& c : SaveCases()) {
        SCOPED_TRACE(c.name);
        std::string temp = std::string(c.path) + ".tmp";
        remove(c.path);
        ASSERT_EQ(mkfifo(c.path, 0600), 0);
        EXPECT_EQ(InChild([&] { c.loadsAs(NEW_VALUE); }), 0) << "the load blocked on the FIFO";
        // A save replaces the FIFO with a regular file.
        c.set(NEW_VALUE);
        EXPECT_EQ(InChild([&] { _exit(c.save() ? 0 : 1); }), 0);
        EXPECT_TRUE(c.loadsAs(NEW_VALUE));
        // A FIFO where the temporary file goes is replaced too.
        ASSERT_EQ(mkfifo(temp.c_str(), 0600), 0);
        EXPECT_EQ(InChild([&] {
                      c.set(OLD_VALUE);
                      _exit(c.save() && c.loadsAs(OLD_VALUE) ? 0 : 1);
                  }),
                  0);
        remove(temp.c_str());
    }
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
