// Achievements: every progress source and its tiers, the two computed
// achievements, claiming (pays once, survives a restart, never twice from a
// damaged file, a claim on disk is always paid), and the tier-6 unlocks.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "audio/music.h"
#include "core/save_file.h"
#include "core/world.h"
#include "progress/achievements.h"
#include "progress/shop_fixture.h"
#include "progress/skins.h"
#include "secrets/artifacts.h"
#include "support/save_file_checks_posix.h"

namespace {

// The challenge counts the achievements see in these tests.
AchievementChallengeCounts& TestChallenges() {
    static AchievementChallengeCounts counts{};
    return counts;
}
AchievementChallengeCounts TestChallengeSource() { return TestChallenges(); }

class AchievementsTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        TestChallenges() = {};
        AchievementsSetChallengeSource(TestChallengeSource);
        for (bool& a : artifactOwned) a = false;
    }
    void TearDown() override {
        AchievementsSetChallengeSource(nullptr);
        for (bool& a : artifactOwned) a = false;
        ShopFixture::TearDown();
    }
    static AchievementProgress Progress(int a) {
        AchievementProgress p[ACH_COUNT];
        BuildAchievementProgress(p);
        return p[a];
    }
    // Restarts the program's memory: everything back to start-up, then both files read.
    static void Restart() {
        ResetShop();
        ResetStats();
        LoadStats();
        LoadShop();
    }
};

// Sets the statistics behind an achievement so that it measures v.
struct Source {
    int a;
    std::function<void(int)> set;
    int cap;  // the largest value the source can hold, 0 for none
};

// Owns the first v skins after the starting one.
void OwnSkins(int v) {
    for (int i = 1; i < SKIN_COUNT; i++) skin_owned[i] = i <= v;
}
// Fills the upgrade levels in order until they add up to v.
void SetUpgrades(int v) {
    int* levels[6] = {&spd_level, &shd_level, &wlk_level, &swd_level, &bmb_level, &gld_level};
    const int max[6] = {5, 5, 5, 3, 5, 5};
    for (int i = 0; i < 6; i++) {
        *levels[i] = v < max[i] ? v : max[i];
        v -= *levels[i];
    }
}
void SetPerks(int v) {
    perk_slots = v < 4 ? v : 4;
    perk_magnet = v > 4;
    perk_shield2 = v > 5;
}
void OwnArtifacts(int v) {
    for (int i = 0; i < 18; i++) artifactOwned[i] = i < v;
}

const std::vector<Source>& Sources() {
    static StatsBreakdown& b = statsBreakdown;
    static const std::vector<Source> table = {
        {0, [](int v) { global_games_played = v; }, 0},
        {1, [](int v) { global_rounds = v; }, 0},
        {2, [](int v) { global_totcoi = v; }, 0},
        {3, [](int v) { global_totkills = v; }, 0},
        {4, [](int v) { hs_trs = v; }, 0},
        {5, [](int v) { hs_coi = v; }, 0},
        {6, [](int v) { hs_kills = v; }, 0},
        {7, [](int v) { global_tottrs = v; }, 0},
        {10, [](int v) { global_kills_sword = v; }, 0},
        {11, [](int v) { global_kills_shield = v; }, 0},
        {12, [](int v) { global_portals = v; }, 0},
        {13, [](int v) { global_ghostwalk_walls = v; }, 0},
        {14, [](int v) { global_inv_full = v; }, 0},
        {15, [](int v) { global_use_spd = v; }, 0},
        {16, [](int v) { global_use_shd = v; }, 0},
        {17, [](int v) { global_use_bmb = v; }, 0},
        {18, [](int v) { global_use_wlk = v; }, 0},
        {19, [](int v) { global_use_swd = v; }, 0},
        {20, OwnSkins, SKIN_COUNT - 1},
        {21, SetUpgrades, 28},
        {22, SetPerks, 6},
        {23, [](int v) { global_bosses_killed = v; }, 0},
        {24, [](int v) {  // the boss of every tenth round reached was defeated
             hs_round = v;
             hs_unbeaten = v >= 10 ? (v / 10 + 1 < 6 ? v / 10 + 1 : 6) : (v > 4 ? 1 : 0);
         }, 0},
        {25, [](int v) { hs_coi_round = v; }, 0},
        {26, [](int v) { global_use_gld = v; }, 0},
        {27, [](int v) { global_rooms_trap = v; }, 0},
        {28, [](int v) { global_rooms_dark = v; }, 0},
        {29, [](int v) { global_rooms_lava = v; }, 0},
        {30, [](int v) { global_rooms_coinrush = v; }, 0},
        {31, [](int v) { global_cannon_hits = v; }, 0},
        {32, [](int v) { b.runsReachingRound10 = v; }, 0},
        {33, [](int v) { b.runsReachingRound20 = v; }, 0},
        {34, [](int v) { b.tilesWalked = v; }, 0},
        {35, [](int v) { b.goldTouchKills = v; }, 0},
        {36, [](int v) { b.sideRoomsEntered = v; }, 0},
        {37, [](int v) { b.sideGatesOpened = v; }, 0},
        {38, [](int v) { b.artifactPortalsEntered = v; }, 0},
        {39, OwnArtifacts, 18},
        {40, [](int v) { b.keysCollected = v; }, 0},
        {41, [](int v) {  // spread over three kinds: the sum counts
             b.locksOpenedByKind[0] = v / 3;
             b.locksOpenedByKind[7] = v / 3;
             b.locksOpenedByKind[14] = v - 2 * (v / 3);
         }, 0},
        {42, [](int v) {  // v kinds opened, some of them more than once
             for (int k = 0; k < 15; k++) b.locksOpenedByKind[k] = k < v ? 1 + k % 3 : 0;
         }, 15},
        {43, [](int v) { TestChallenges().completions = v; }, 0},
        {44, [](int v) { TestChallenges().distinctChallenges = v; }, 0},
        {45, [](int v) { b.bestDailyStreak = v; }, 0},
        {46, [](int v) { TestChallenges().dailySeeds = v; }, 0},
    };
    return table;
}

TEST_F(AchievementsTest, EverySourceMovesItsAchievementThroughItsTiers) {
    ASSERT_EQ(Sources().size(), (size_t)ACH_COUNT - 2) << "every achievement but the two computed ones";
    for (const Source& s : Sources()) {
        const AchievementInfo& info = ACHIEVEMENTS[s.a];
        SCOPED_TRACE(info.title);
        int n = info.n;
        struct Step {
            int value, tiers;
        };
        const Step steps[] = {
            {0, 0},
            {info.thresholds[0] - 1, 0},
            {info.thresholds[0], 1},
            {info.thresholds[n - 2], n - 1},
            {info.thresholds[n - 1] - 1, n - 1},
            {info.thresholds[n - 1], n},
            {info.thresholds[n - 1] + 7, n},
        };
        for (const Step& st : steps) {
            if (s.cap && st.value > s.cap) continue;
            ResetStats();
            ResetShop();
            TestChallenges() = {};
            for (bool& a : artifactOwned) a = false;
            s.set(st.value);
            AchievementProgress p = Progress(s.a);
            EXPECT_EQ(p.value, st.value);
            EXPECT_EQ(p.n, n);
            EXPECT_EQ(AchievementTiers(p), st.tiers) << "value " << st.value;
        }
    }
}

TEST_F(AchievementsTest, TheCatalogueHasRisingThresholdsAndItsRewards) {
    int sixes = 0;
    for (int a = 0; a < ACH_COUNT; a++) {
        const AchievementInfo& info = ACHIEVEMENTS[a];
        ASSERT_TRUE(info.n == 4 || info.n == 6) << a;
        sixes += info.n == 6;
        for (int t = 1; t < info.n; t++) EXPECT_LT(info.thresholds[t - 1], info.thresholds[t]) << info.title;
    }
    EXPECT_EQ(sixes, 21);
    EXPECT_STREQ(ACHIEVEMENTS[46].title, "Daily Explorer");
    const int rewards[6] = {50, 100, 250, 500, 1000, 3000};
    for (int t = 0; t < 6; t++) EXPECT_EQ(ACH_REWARDS[t], rewards[t]);
}

TEST_F(AchievementsTest, OverachieverAndPerfectionistCountTheOthersButNeverThemselves) {
    // Nothing reached: both at 0 although their own first thresholds are above 0.
    EXPECT_EQ(Progress(ACH_OVERACHIEVER).value, 0);
    EXPECT_EQ(Progress(ACH_PERFECTIONIST).value, 0);

    global_games_played = 1000;   // Veteran maxed: 6 tiers
    global_kills_sword = 100;     // Blade Master: 2 of 4
    statsBreakdown.bestDailyStreak = 7;  // Daily Habit maxed: 4 tiers
    EXPECT_EQ(Progress(ACH_OVERACHIEVER).value, 12);
    EXPECT_EQ(Progress(ACH_PERFECTIONIST).value, 2);
    EXPECT_EQ(AchievementTiersEarned(), 12);
    EXPECT_EQ(AchievementsMaxed(), 2);
    // 12 tiers reach two of Overachiever's tiers and 2 maxed one of Perfectionist's,
    // yet neither adds itself to the counts.
    EXPECT_EQ(AchievementTiers(Progress(ACH_OVERACHIEVER)), 1);
    EXPECT_EQ(AchievementTiers(Progress(ACH_PERFECTIONIST)), 1);
    global_totcoi = 250;  // one more tier somewhere
    EXPECT_EQ(Progress(ACH_OVERACHIEVER).value, 13);
}

TEST_F(AchievementsTest, UnbeatenChampionNamesItsNextGoal) {
    const struct {
        int round;
        const char* goal;
    } cases[] = {{0, "Reach Round 5"},           {5, "Defeat the Chaos Warden"},  {12, "Defeat the Crimson Herald"},
                 {30, "Defeat the Obsidian Brute"}, {49, "Defeat the Ashen Wraith"}, {50, "Defeat the Ashen Wraith"}};
    for (const auto& c : cases) {
        hs_round = c.round;
        hs_unbeaten = c.round >= 10 ? c.round / 10 + 1 : 1;
        AchievementProgress p = Progress(ACH_UNBEATEN_CHAMPION);
        EXPECT_STREQ(AchievementDescription(ACH_UNBEATEN_CHAMPION, p), c.goal) << c.round;
    }
    EXPECT_STREQ(AchievementDescription(0, Progress(0)), "Play games");
}

TEST_F(AchievementsTest, UnbeatenChampionDefeatsNeedTheBossDefeated) {
    const struct {
        int round, level;  // best round reached, hs_unbeaten (2 = first boss defeated)
        int value, tiers;
    } cases[] = {
        {4, 0, 4, 0},    {5, 1, 5, 1},    {10, 1, 9, 1},   // died to the Chaos Warden: "Reach Round 5" only
        {14, 1, 9, 1},   {10, 2, 10, 2},  {25, 2, 19, 2},  // past the first boss, not the second
        {20, 3, 20, 3},  {50, 5, 49, 5},  {50, 6, 50, 6},  {63, 6, 63, 6},
    };
    for (const auto& c : cases) {
        hs_round = c.round;
        hs_unbeaten = c.level;
        AchievementProgress p = Progress(ACH_UNBEATEN_CHAMPION);
        EXPECT_EQ(p.value, c.value) << c.round << " / " << c.level;
        EXPECT_EQ(AchievementTiers(p), c.tiers) << c.round << " / " << c.level;
    }
    // A tier claimed when reaching the round was enough stays claimed and reached.
    hs_round = 10;
    hs_unbeaten = 1;
    ach_claimed[ACH_UNBEATEN_CHAMPION][0] = ach_claimed[ACH_UNBEATEN_CHAMPION][1] = 1;
    AchievementProgress p = Progress(ACH_UNBEATEN_CHAMPION);
    EXPECT_EQ(AchievementTiers(p), 2);
    EXPECT_EQ(AchievementClaimableTier(ACH_UNBEATEN_CHAMPION, p), -1);
    EXPECT_STREQ(AchievementDescription(ACH_UNBEATEN_CHAMPION, p), "Defeat the Crimson Herald");
}

TEST_F(AchievementsTest, EachClaimPaysTheLowestReachedTierOnce) {
    global_rounds = 800;  // Explorer: three tiers reached
    coin_balance = 10;
    EXPECT_EQ(AchievementClaimableTier(1, Progress(1)), 0);
    EXPECT_EQ(AchievementClaimableCount(), 3);

    const int paid[3] = {50, 100, 250};
    for (int i = 0; i < 3; i++) EXPECT_EQ(ClaimAchievementReward(1), paid[i]);
    EXPECT_EQ(ClaimAchievementReward(1), 0);  // nothing left to claim
    EXPECT_EQ(coin_balance, 10 + 400);
    EXPECT_EQ(global_totcoi, 400);  // rewards count towards Coin Hoarder...
    EXPECT_EQ(statsBreakdown.unclassified.coins, 400);  // ...kept apart from run coins
    EXPECT_EQ(statsBreakdown.byMode[0].coins, 0);
    EXPECT_EQ(AchievementRewardsClaimed(), 400);
    EXPECT_EQ(AchievementClaimableTier(1, Progress(1)), -1);
    EXPECT_TRUE(PathExists(STATS_PATH));
    EXPECT_TRUE(PathExists(SHOP_PATH));

    // The paid coins reach Coin Hoarder's first tier (250), which is now claimable.
    EXPECT_EQ(AchievementClaimableTier(ACH_COIN_HOARDER, Progress(ACH_COIN_HOARDER)), 0);
    EXPECT_EQ(ClaimAchievementReward(ACH_COIN_HOARDER), 50);

    // A maxed achievement shows MAX but keeps its unclaimed tiers collectable.
    global_games_played = 5000;
    ach_claimed[0][0] = ach_claimed[0][1] = 1;
    EXPECT_EQ(AchievementClaimableTier(0, Progress(0)), 2);
    EXPECT_EQ(ClaimAchievementReward(0), 250);
    EXPECT_EQ(ClaimAchievementReward(-1), 0);
    EXPECT_EQ(ClaimAchievementReward(ACH_COUNT), 0);
}

TEST_F(AchievementsTest, NothingClaimableWritesNothing) {
    EXPECT_EQ(ClaimAchievementReward(3), 0);
    EXPECT_FALSE(PathExists(STATS_PATH));
    EXPECT_FALSE(PathExists(SHOP_PATH));
}

TEST_F(AchievementsTest, ClaimsSurviveARestart) {
    global_totkills = 160;  // Slayer: two tiers
    ASSERT_TRUE(SaveStats());
    EXPECT_EQ(ClaimAchievementReward(ACH_SLAYER), 50);
    int balance = coin_balance;

    Restart();
    EXPECT_EQ(coin_balance, balance);
    EXPECT_EQ(ach_claimed[ACH_SLAYER][0], 1);
    EXPECT_EQ(AchievementClaimableTier(ACH_SLAYER, Progress(ACH_SLAYER)), 1);
    EXPECT_EQ(ClaimAchievementReward(ACH_SLAYER), 100);
    Restart();
    EXPECT_EQ(ClaimAchievementReward(ACH_SLAYER), 0);
    EXPECT_EQ(coin_balance, balance + 100);
}

TEST_F(AchievementsTest, ADamagedShopFileNeverLetsATierBeClaimedTwice) {
    // Veteran's tiers 0 and 1 are reached; the file's row for Veteran is damaged
    // in different ways. Whatever it says, each tier pays at most once, before
    // and after a restart.
    const struct {
        const char* name;
        std::string row;  // the claim part of the file: row count, then the rows
        int claimable;    // the tier a click claims after reading it
    } cases[] = {
        {"flags written as other numbers", "47\n7 -1 0 0 0 0\n", -1},
        {"a row count beyond the catalogue", "900\n1 1 0 0 0 0\n", -1},
        {"a negative row count", "-3\n1 1 0 0 0 0\n", 0},
        {"a word among the flags", "47\n1 x 1 1 1 1\n", 1},
        {"the row cut after the first flag", "47\n1", 1},
        {"no claims at all", "", 0},
    };
    std::string header = "0 0 0 0 0 0 0 0 0 0 52";
    for (int i = 0; i < 52; i++) header += " 0";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = header + "\n" + c.row;
        ResetStats();
        ResetShop();
        global_games_played = 60;
        ASSERT_TRUE(SaveStats());
        ASSERT_TRUE(SaveFileText(SHOP_PATH, text.data(), text.size()));
        remove((std::string(SHOP_PATH) + ".bak").c_str());  // no backup: the file itself is read
        Restart();
        EXPECT_EQ(AchievementClaimableTier(0, Progress(0)), c.claimable);
        int before = coin_balance;
        int paid = 0;
        for (int tries = 0; tries < 4; tries++) paid += ClaimAchievementReward(0);
        int expected = 0;
        for (int t = c.claimable < 0 ? 2 : c.claimable; t < 2; t++) expected += ACH_REWARDS[t];
        EXPECT_EQ(paid, expected);
        Restart();
        EXPECT_EQ(ClaimAchievementReward(0), 0);
        EXPECT_EQ(coin_balance, before + paid);
    }
}

TEST_F(AchievementsTest, AClaimOnDiskIsAlwaysPaidWhereverTheClaimDies) {
    // The claim writes its journal, then the statistics (the coins), then the
    // shop (the claim flag); a start that finds the journal completes it, so a
    // claim is on the disk with its coins or not at all.
    global_games_played = 25;  // Veteran tier 0
    coin_balance = 5;
    ASSERT_TRUE(SaveStats());
    ASSERT_TRUE(SaveShop());
    std::string shopTmp = std::string(SHOP_PATH) + ".tmp";
    const struct {
        const char* name;
        std::function<void()> prepare;  // in the child, before claiming
        int balance;                    // after a restart
        int claimed;
    } cases[] = {
        {"killed writing the statistics", [] { LimitFileSize(64); }, 5, 0},
        {"died between the statistics and the shop (the restart completes the claim)",
         [shopTmp] { std::filesystem::create_directory(shopTmp); },  // the shop save cannot start
         55, 1},
        {"both files written", [] {}, 55, 1},
    };
    const std::string stats0 = ReadWholeFile(STATS_PATH), shop0 = ReadWholeFile(SHOP_PATH);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(SaveFileText(STATS_PATH, stats0.data(), stats0.size()));
        ASSERT_TRUE(SaveFileText(SHOP_PATH, shop0.data(), shop0.size()));
        Restart();
        InChild([&] {
            c.prepare();
            ClaimAchievementReward(0);
        });
        std::filesystem::remove_all(shopTmp);
        std::filesystem::remove(std::string(STATS_PATH) + ".tmp");
        Restart();
        EXPECT_EQ(coin_balance, c.balance);
        EXPECT_EQ(ach_claimed[0][0], c.claimed);
        EXPECT_TRUE(!ach_claimed[0][0] || coin_balance == 55) << "a claim on disk must be paid";
    }
}

TEST_F(AchievementsTest, TierSixGrantsSkinsAndTheTrackOnceWithoutAClaim) {
    EXPECT_FALSE(CheckAchievementSkinUnlocks());
    EXPECT_FALSE(PathExists(SHOP_PATH));

    const struct {
        const char* name;
        std::function<void()> reach;
        int skin, track;
    } cases[] = {
        {"Chronovore", [] { global_games_played = 1000; }, 30, -1},
        {"Cartographer", [] { global_rounds = 10000; }, 31, -1},
        {"Blade Legend", [] { global_totkills = 5000; }, 33, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(SkinOwned(c.skin));
        c.reach();
        EXPECT_TRUE(CheckAchievementSkinUnlocks());
        EXPECT_TRUE(SkinOwned(c.skin));
        EXPECT_TRUE(PathExists(SHOP_PATH));
        // Granted once: the next frame finds nothing new and writes nothing.
        std::filesystem::remove(SHOP_PATH);
        EXPECT_FALSE(CheckAchievementSkinUnlocks());
        EXPECT_FALSE(PathExists(SHOP_PATH));
    }
    EXPECT_EQ(skin_equipped, 0);  // granted, not worn

    // Midas needs both Coin Hoarder and Rich at tier 6.
    global_totcoi = 100000;
    EXPECT_FALSE(CheckAchievementSkinUnlocks());
    EXPECT_FALSE(SkinOwned(32));
    hs_coi = 250;
    EXPECT_TRUE(CheckAchievementSkinUnlocks());
    EXPECT_TRUE(SkinOwned(32));

    // Sunblade and "Overachievers Overtune" at Overachiever 200.
    EXPECT_LT(AchievementTiersEarned(), 200);
    EXPECT_FALSE(SkinOwned(41));
    EXPECT_EQ(music_owned[7], 0);
    for (int a = 0; a < ACH_COUNT; a++) {
        if (a == ACH_OVERACHIEVER || a == ACH_PERFECTIONIST) continue;
        for (const Source& s : Sources())
            if (s.a == a) s.set(ACHIEVEMENTS[a].thresholds[ACHIEVEMENTS[a].n - 1]);
    }
    EXPECT_GE(AchievementTiersEarned(), 200);
    EXPECT_TRUE(CheckAchievementSkinUnlocks());
    EXPECT_TRUE(SkinOwned(41));
    EXPECT_EQ(music_owned[7], 1);

    // Grants are permanent: they stay after the statistics fall back.
    ResetStats();
    EXPECT_FALSE(CheckAchievementSkinUnlocks());
    Restart();
    EXPECT_TRUE(SkinOwned(30) && SkinOwned(31) && SkinOwned(32) && SkinOwned(33) && SkinOwned(41));
    EXPECT_EQ(music_owned[7], 1);
}

}  // namespace
