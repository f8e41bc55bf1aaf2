// A purchase or a reward claim changes two files, the statistics file (the
// balance) and the shop file (the good or the claim). Killed at any step of
// writing them, the next start finds either both changes or neither: never
// coins spent without the good, never a reward paid with its tier still open.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "challenges/challenges.h"
#include "core/save_file.h"
#include "core/world.h"
#include "game/game.h"
#include "audio/music.h"
#include "progress/achievements.h"
#include "progress/purchase_journal.h"
#include "progress/shop.h"
#include "progress/skins.h"
#include "progress/stats.h"
#include "support/save_file_checks_posix.h"
#include "support/temp_dir.h"
#include "ui/soundtrack_page.h"

namespace {

// A child loads every save file before it buys: it gets a longer alarm.
constexpr unsigned CHILD_SECONDS = 10;

// The start-up loads, in the game's order.
void StartUp() {
    GameResetForTests();
    LoadStats();
    ChallengeLoadData();
    LoadShop();
}

// One kind of purchase: what it costs (or pays), the step itself, and whether
// the good (or the claim) is recorded.
struct Purchase {
    const char* name;
    int balanceChange;  // negative for a price, positive for a reward
    std::function<void()> prepare;
    std::function<bool()> act;
    std::function<bool()> recorded;
};

const int START_BALANCE = 5000;

std::vector<Purchase> Purchases() {
    return {
        {"upgrade", -SPD_COST[0], [] {}, [] { return BuyUpgrade(0); }, [] { return spd_level == 1; }},
        {"perk", -PERKS[0].price, [] {}, [] { return BuyPerk(0); }, [] { return perk_slots == 1; }},
        {"skin", -SKIN_PRICES[3], [] {}, [] { return BuySkin(3); }, [] { return skin_owned[3] == 1; }},
        {"track", -1250, [] {}, [] { return BuySoundtrackTrack(6); }, [] { return music_owned[6] == 1; }},
        {"claim", 50,
         [] {
             global_rounds = 150;  // Explorer's first tier is reached
             SaveStats();
         },
         [] { return ClaimAchievementReward(1) > 0; }, [] { return ach_claimed[1][0] == 1; }},
    };
}

class PurchaseCrashPointsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.ok());
        ASSERT_TRUE(dir.EnterGameTree());
        GameResetForTests();
    }
    void TearDown() override {
        SaveFileExitAtStepCountForTests(0);
        GameResetForTests();
    }
    // Fresh save files holding the starting balance (and what the purchase needs).
    void FreshSaves(const Purchase& p) {
        std::filesystem::remove_all(dir.File("Debug/saves"));
        std::filesystem::create_directories(dir.File("Debug/saves"));
        GameResetForTests();
        coin_balance = START_BALANCE;
        ASSERT_TRUE(SaveStats());
        ASSERT_TRUE(SaveShop());
        p.prepare();
    }

    TempDir dir;
};

TEST_F(PurchaseCrashPointsTest, AKillAtEveryStepLeavesBothFilesWithThePurchaseOrNeither) {
    for (const Purchase& p : Purchases()) {
        int before = 0, after = 0;
        for (int step = 1;; step++) {
            SCOPED_TRACE(std::string(p.name) + ", killed at step " + std::to_string(step));
            ASSERT_LT(step, 60) << "the purchase never finished";
            FreshSaves(p);
            int code = InChild([&] {
                StartUp();
                SaveFileExitAtStepCountForTests(step);
                bool done = p.act();
                SaveFileExitAtStepCountForTests(0);
                _exit(done ? 9 : 8);  // 9: finished before this step
            }, CHILD_SECONDS);
            ASSERT_TRUE(code == 0 || code == 9) << "exit code " << code;
            StartUp();
            bool good = p.recorded();
            int balance = coin_balance;
            if (good) {
                after++;
                EXPECT_EQ(balance, START_BALANCE + p.balanceChange) << "the good is recorded, the coins are not";
            } else {
                before++;
                EXPECT_EQ(balance, START_BALANCE) << "the coins moved, the good or claim is not recorded";
            }
            // The next start leaves the same state (the journal is finished, not replayed twice).
            EXPECT_FALSE(std::filesystem::exists(PURCHASE_JOURNAL_PATH));
            StartUp();
            EXPECT_EQ(p.recorded(), good);
            EXPECT_EQ(coin_balance, balance);
            if (code == 9) break;
        }
        EXPECT_GT(before, 0) << p.name;
        EXPECT_GT(after, 0) << p.name;
        // Journal (3 steps), both files and their backups (12), the removal (1).
        EXPECT_GE(before + after, 16) << p.name;
    }
}

TEST_F(PurchaseCrashPointsTest, AJournalOlderThanTheFilesNeverRollsThemBack) {
    Purchase p = Purchases()[0];
    FreshSaves(p);
    // A kill right after the journal was written (written, synced, renamed).
    ASSERT_EQ(InChild([&] {
                  StartUp();
                  SaveFileExitAtStepCountForTests(3);
                  p.act();
                  _exit(9);
              }, CHILD_SECONDS),
              0);
    std::string journal = ReadWholeFile(PURCHASE_JOURNAL_PATH);
    ASSERT_FALSE(journal.empty());
    StartUp();  // completes the purchase
    ASSERT_TRUE(p.recorded());
    EXPECT_EQ(coin_balance, START_BALANCE + p.balanceChange);
    // Later play earns coins and saves; then the old journal turns up again
    // (a failed removal): it holds nothing newer than the files and changes nothing.
    coin_balance += 77;
    ASSERT_TRUE(SaveStats());
    int expected = coin_balance;
    {
        FILE* f = fopen(PURCHASE_JOURNAL_PATH, "wb");
        ASSERT_NE(f, nullptr);
        fwrite(journal.data(), 1, journal.size(), f);
        fclose(f);
    }
    StartUp();
    EXPECT_EQ(coin_balance, expected);
    EXPECT_TRUE(p.recorded());
    EXPECT_FALSE(std::filesystem::exists(PURCHASE_JOURNAL_PATH));
}

}  // namespace
