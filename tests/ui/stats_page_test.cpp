// The statistics page without a window: the 150 rows and their values, the
// formats, the groups opening and shutting through scripted clicks, and the
// scroll range they change.
#include <gtest/gtest.h>
#include <raylib.h>

#include <cmath>

#include <cstring>
#include <string>

#include "core/raw_input.h"
#include "core/world.h"
#include "progress/achievements.h"
#include "progress/shop_fixture.h"
#include "progress/skins.h"
#include "secrets/artifacts.h"
#include "secrets/design_library.h"
#include "support/script.h"
#include "ui/artifacts_page.h"
#include "ui/menu.h"
#include "ui/stats_page.h"

namespace {

// A single summary shared by the whole file; SetUp sets it back to zeros before each test, and
// tests write their challenge figures into it.
ChallengeStatsSummary& TestSummary() {
    static ChallengeStatsSummary s{};
    return s;
}
// Returns a copy, so the page sees whatever the summary holds at the moment it builds its rows,
// not when the source was set.
ChallengeStatsSummary TestSummarySource() { return TestSummary(); }
// Value-initialised counts, so achievements that depend on challenges see no progress and cannot
// change the achievement rows.
AchievementChallengeCounts NoChallenges() { return {}; }

class StatsPageTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        // The summary is a function-local static and outlives each test, so it must be cleared
        // here before the source is set.
        TestSummary() = {};
        StatsPageSetChallengeSource(TestSummarySource);
        AchievementsSetChallengeSource(NoChallenges);
        ResetStatsPage();
        menuSub = PAGE_STATS;
        // The first call is the opening frame, which takes no click; the second makes the page
        // count as opened on an earlier frame, so a test's first click is taken.
        SetStatsPageOpen(true);
        SetStatsPageOpen(true);
        // No artifacts owned, so the collection count starts at zero as the fresh-install test
        // expects.
        for (bool& a : artifactOwned) a = false;
    }
    void TearDown() override {
        // Both sources are set back to nullptr before the fixture tears down, so no later test
        // reads this file's summary.
        StatsPageSetChallengeSource(nullptr);
        AchievementsSetChallengeSource(nullptr);
        ResetStatsPage();
        ShopFixture::TearDown();
    }

    // Ten spare slots beyond the expected count let the fresh-install test catch a builder that
    // writes more rows than STATS_ROW_COUNT.
    StatsRow rows[STATS_ROW_COUNT + 10];
    int count = 0;

    // Rows depend on the current statistics and on which groups are open, so every helper rebuilds
    // them instead of keeping an old list.
    void Build() { count = BuildStatsRows(rows, STATS_ROW_COUNT + 10); }
    // The row with a label (fails the test when there is none).
    const StatsRow& Row(const char* label) {
        Build();
        for (int i = 0; i < count; i++)
            if (std::strcmp(rows[i].label, label) == 0) return rows[i];
        // The test is already marked failed; rows[0] is returned only so the caller still gets a
        // reference.
        ADD_FAILURE() << "no row " << label;
        return rows[0];
    }
    std::string Shown(const char* label) {
        const StatsRow& r = Row(label);
        char buf[48];
        FormatStatValue(r.value, r.format, buf, sizeof buf);
        return buf;
    }
    // Rows are rebuilt first so the input handler sees the same rows, with the same open groups,
    // that the layout and any later check use.
    void Input(const ScriptFrame& f) {
        Build();
        RawInputSet(f.f);
        StatsPageHandleInput(GetStatsPageLayout(f.f.screenW, f.f.screenH), rows, count);
    }
    static StatsPageLayout Layout() { return GetStatsPageLayout(1280, 720); }
    int IndexOf(const char* label) {
        Build();
        for (int i = 0; i < count; i++)
            if (std::strcmp(rows[i].label, label) == 0) return i;
        // -1 for a missing label; passing it on to StatsRowRect is left to that function.
        return -1;
    }
    // A click on the middle of a row at the current scroll.
    ScriptFrame ClickRow(const char* label) {
        Build();
        // Uses the 1280x720 layout and the current statScroll, so a row scrolled out of the view
        // yields a click outside it.
        Rectangle r = StatsRowRect(Layout(), rows, count, IndexOf(label), statScroll);
        return ScriptFrame{}.Click(r.x + r.width / 2, r.y + r.height / 2);
    }
};

// Worked cases: STAT_INT cuts toward zero (41.9 to 41, -3.7 to -3) and caps 3e12 at 2147483647;
// STAT_MS shows seconds, 48215 as 48.22 s; STAT_HMS drops the fraction, 3725.9 as 1:02:05, and
// never wraps hours, 360000 as 100:00:00; times of zero or less show "--".
TEST(StatFormatTest, EachFormatWritesItsValues) {
    const struct {
        double value;
        int format;
        const char* text;
    } cases[] = {
        {0, STAT_INT, "0"},          {41.9, STAT_INT, "41"},      {-3.7, STAT_INT, "-3"},
        {3e12, STAT_INT, "2147483647"}, {2.0 / 3.0, STAT_FIXED2, "0.67"}, {0, STAT_FIXED2, "0.00"},
        {12.345, STAT_PERCENT, "12.3%"}, {100, STAT_PERCENT, "100.0%"}, {0, STAT_PERCENT, "0.0%"},
        {48215, STAT_MS, "48.22 s"}, {1, STAT_MS, "0.00 s"},     {0, STAT_MS, "--"},
        {-20, STAT_MS, "--"},        {3725.9, STAT_HMS, "1:02:05"}, {59, STAT_HMS, "0:00:59"},
        {0.4, STAT_HMS, "0:00:00"},  {0, STAT_HMS, "--"},        {-1, STAT_HMS, "--"},
        {360000, STAT_HMS, "100:00:00"},
    };
    for (const auto& c : cases) {
        char buf[48];
        FormatStatValue(c.value, c.format, buf, sizeof buf);
        EXPECT_STREQ(buf, c.text) << c.value << " format " << c.format;
    }
}

// Toggle rows give their group's bit (1, 2, 4, 8, 16); breakdown rows give the bit of the group
// they appear under; other rows, headers and null give 0.
TEST(StatsGroupTest, FiveRowsOpenGroupsAndTheirBreakdownsFollowThem) {
    const struct {
        const char* label;
        int toggles, shownUnder;
    } cases[] = {
        {"Total Games Played", 1, 0},    {"Played in Seeded Runs", 0, 1}, {"Total Rounds Played", 2, 0},
        {"Rounds in Challenges", 0, 2},  {"Total Coins Collected", 4, 0}, {"Coins from Achievements", 0, 4},
        {"Total Enemy Kills", 8, 0},     {"Kills in Main Game", 0, 8},    {"Locks Opened by Key", 16, 0},
        {"Warden's Oath", 0, 16},        {"Jadeeye", 0, 16},              {"Coin Balance", 0, 0},
        {"GAMES", 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StatsToggleGroup(c.label), c.toggles) << c.label;
        EXPECT_EQ(StatsDetailGroup(c.label), c.shownUnder) << c.label;
    }
    EXPECT_EQ(StatsToggleGroup(nullptr), 0);
    EXPECT_EQ(StatsDetailGroup(nullptr), 0);
}

// On a fresh install each value row shows zero in its own format and each time row shows "--"; 18
// headers and 15 key rows make up the count.
TEST_F(StatsPageTest, AFreshInstallShowsZerosAndDashes) {
    Build();
    ASSERT_EQ(count, STATS_ROW_COUNT);
    int headers = 0, keyRows = 0;
    for (int i = 0; i < count; i++) {
        headers += rows[i].header;
        keyRows += StatsDetailGroup(rows[i].label) == STATS_GROUP_LOCKS;
        if (rows[i].header) continue;
        char buf[48];
        FormatStatValue(rows[i].value, rows[i].format, buf, sizeof buf);
        bool time = rows[i].format == STAT_MS || rows[i].format == STAT_HMS;
        std::string zero = rows[i].format == STAT_INT ? "0" : rows[i].format == STAT_FIXED2 ? "0.00" : "0.0%";
        EXPECT_EQ(std::string(buf), time ? "--" : zero) << rows[i].label;
    }
    EXPECT_EQ(headers, 18);
    EXPECT_EQ(keyRows, 15);
    EXPECT_STREQ(rows[0].label, "GAMES");
    EXPECT_STREQ(rows[count - 1].label, "Avg. Kills per Game");
    EXPECT_EQ(CollectionOwnedCount(), 0);
}

// Records are games, rounds, coins, kills, treasures. Totals sum all four: games 4+6+3+2 = 15,
// coins 30+70+11+13 = 124; main game adds the unclassified record to mode 0, coins 30+70 = 100.
// Challenges: 2 of 8 gives 25.0% and 4.00; clear time 9000/4 ms gives 2.25 s. Quitting deaths are
// 10-4-1 = 5; averages use main game, rounds 30/10 = 3.00.
TEST_F(StatsPageTest, RowsReadTheStatisticsShopAndChallengeRecords) {
    StatsBreakdown& b = statsBreakdown;
    b.unclassified = {4, 10, 30, 5, 2};
    b.byMode[0] = {6, 20, 70, 15, 8};
    b.byMode[1] = {3, 9, 11, 1, 1};
    b.byMode[2] = {2, 5, 13, 2, 3};
    global_games_played = 10;
    global_deaths_enemy = 4;
    global_deaths_lava = 1;
    TestSummary() = {8, 2, 1, 5, 3, 2};
    b.activePlaySeconds = 3725.2;
    b.challengeClearMsTotal = 9000;
    b.challengeClearsTimed = 4;
    b.roomsStartedByKind[2] = 8;
    b.roomsClearedByKind[2] = 2;
    b.locksOpenedByKind[3] = 2;
    b.locksOpenedByKind[9] = 5;
    const struct {
        const char* label;
        const char* shown;
    } cases[] = {
        {"Total Games Played", "15"},  {"Played in Main Game", "10"}, {"Played in Challenges", "3"},
        {"Total Rounds Played", "44"}, {"Rounds in Main Game", "30"}, {"Total Coins Collected", "124"},
        {"Coins in Main Game", "100"}, {"Coins from Achievements", "0"}, {"Total Treasures", "14"},
        {"Kills in Main Game", "20"},  {"Challenges Completed", "2"}, {"Challenge Attempts", "8"},
        {"Completion Rate", "25.0%"},  {"Attempts per Completion", "4.00"}, {"Seeded Runs", "5"},
        {"Different Daily Seeds", "2"}, {"Avg. Challenge Clear Time", "2.25 s"}, {"Active Play Time", "1:02:05"},
        {"Lava Clear Rate", "25.0%"},  {"Trap Clear Rate", "0.0%"},   {"Deaths by Quitting", "5"},
        {"Locks Opened by Key", "7"},  {"Bone Reliquary", "2"},       {"Abyssal Trident", "5"},
        {"Avg. Rounds per Game", "3.00"}, {"Avg. Coins per Game", "10.00"}, {"Fastest Boss Fight", "--"},
    };
    for (const auto& c : cases) EXPECT_EQ(Shown(c.label), c.shown) << c.label;
}

// With only the lifetime line loaded, every main-game row and total equals the matching global,
// and the challenge row stays 0.
TEST_F(StatsPageTest, TheOldestFileFormatShowsEverythingAsMainGame) {
    // Lifetime lines only, no RUNSTATS section: earlier games count as main-game games.
    Load("7 3 90 12 33 400 18 11 14 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0");
    EXPECT_EQ(Shown("Played in Main Game"), std::to_string(global_games_played));
    EXPECT_EQ(Shown("Total Games Played"), std::to_string(global_games_played));
    EXPECT_EQ(Shown("Played in Challenges"), "0");
    EXPECT_EQ(Shown("Coins in Main Game"), std::to_string(global_totcoi));
    EXPECT_EQ(Shown("Rounds in Main Game"), std::to_string(global_rounds));
    EXPECT_EQ(Shown("Kills in Main Game"), std::to_string(global_totkills));
    EXPECT_EQ(Shown("Total Treasures"), std::to_string(global_tottrs));
}

// Each claim pays 50 coins: 100 from achievements is added to the 300 earned in play for 400 in
// total, while the main-game row stays as it was.
TEST_F(StatsPageTest, RewardsRaiseCoinsFromAchievementsButNotMainGameCoins) {
    statsBreakdown.byMode[0].coins = 300;
    global_totcoi = 300;
    global_games_played = 30;
    std::string mainBefore = Shown("Coins in Main Game");
    EXPECT_EQ(ClaimAchievementReward(ACH_VETERAN), 50);
    EXPECT_EQ(ClaimAchievementReward(ACH_COIN_HOARDER), 50);
    EXPECT_EQ(Shown("Coins from Achievements"), "100");
    EXPECT_EQ(Shown("Coins in Main Game"), mainBefore);
    EXPECT_EQ(Shown("Total Coins Collected"), "400");
    EXPECT_EQ(Shown("Achievements Completed"), "2");  // Veteran 1, Coin Hoarder 1
}

// A Gold Touch level costs 300 and skin 4 costs 100: 400 spent, leaving 5000-400 = 4600.
TEST_F(StatsPageTest, ShopRowsFollowPurchases) {
    coin_balance = 5000;
    ASSERT_TRUE(BuyUpgrade(5));  // a Gold Touch level
    EXPECT_EQ(Shown("Upgrades Bought"), "1");
    EXPECT_EQ(Shown("Coins Spent on Upgrades"), "300");
    EXPECT_EQ(Shown("Skins Bought"), "0");
    ASSERT_TRUE(BuySkin(4));
    EXPECT_EQ(Shown("Skins Bought"), "1");
    EXPECT_EQ(Shown("Total Shop Coins Spent"), "400");
    EXPECT_EQ(Shown("Coin Balance"), "4600");
}

TEST_F(StatsPageTest, ClickingAToggleRowOpensAndShutsItsGroup) {
    StatsPageLayout l = Layout();
    Build();
    int before = StatsMaxScroll(l, rows, count);
    float shortH = StatsContentHeight(l, rows, count);

    // Opening the games group adds three breakdown rows, each rowH tall, to the content height.
    Input(ClickRow("Total Games Played"));
    EXPECT_EQ(expandedStats, STATS_GROUP_GAMES);
    Build();
    EXPECT_FLOAT_EQ(StatsContentHeight(l, rows, count), shortH + 3 * l.rowH);
    // A row that toggles nothing, and a header, do nothing.
    Input(ClickRow("Played in Challenges"));
    Input(ClickRow("GAMES"));
    EXPECT_EQ(expandedStats, STATS_GROUP_GAMES);
    Input(ClickRow("Total Games Played"));
    EXPECT_EQ(expandedStats, 0);

    // The fifteen key rows under "Locks Opened by Key": opened, the page grows by
    // fifteen rows; shut, the scroll range shrinks back and the offset with it.
    int near = (int)(StatsRowRect(l, rows, count, IndexOf("Locks Opened by Key"), 0).y - l.view.y) - 100;
    statScroll = near;
    Input(ClickRow("Locks Opened by Key"));
    ASSERT_EQ(expandedStats, STATS_GROUP_LOCKS);
    Build();
    int open = StatsMaxScroll(l, rows, count);
    // The range is the content height less the view height, rounded up.
    EXPECT_EQ(open, (int)ceilf(StatsContentHeight(l, rows, count) - l.view.height));
    EXPECT_NEAR(open - before, 15 * l.rowH, 1.0);
    statScroll = open;
    // A frame with no click leaves the offset alone while the group is still open.
    Input(ScriptFrame{}.Mouse(10, 10));
    EXPECT_EQ(statScroll, open);
    statScroll = near;
    Input(ClickRow("Locks Opened by Key"));
    EXPECT_EQ(expandedStats, 0);
    // With the group shut, an offset left at the open range is clamped back to the shorter range
    // on the next frame, even an empty one.
    statScroll = open;
    Input(ScriptFrame{});
    EXPECT_EQ(statScroll, before);

    // Every group open at once.
    for (const char* t : {"Total Games Played", "Total Rounds Played", "Total Coins Collected", "Total Enemy Kills"}) {
        Build();
        // Each opened group pushes the later toggle rows down, so each one's position is found
        // again and scrolled to the top of the view before its click.
        statScroll = (int)(StatsRowRect(l, rows, count, IndexOf(t), 0).y - l.view.y);
        Input(ClickRow(t));
    }
    // expandedStats is the OR of every open group's bit.
    EXPECT_EQ(expandedStats, 1 | 2 | 4 | 8);
}

TEST_F(StatsPageTest, ClicksOutsideTheListOrOnTheOpeningFrameDoNothing) {
    Build();
    Rectangle r = StatsRowRect(Layout(), rows, count, IndexOf("Total Games Played"), 0);
    ASSERT_GT(r.height, 0.0f);
    SetStatsPageOpen(false);
    SetStatsPageOpen(true);
    // This is the opening frame again, so even a click on the row is ignored.
    Input(ScriptFrame{}.Click(r.x + 30, r.y + 10));
    EXPECT_EQ(expandedStats, 0);
    SetStatsPageOpen(true);
    // Scrolled so that the row sits above the view: out of reach.
    statScroll = 200;
    Rectangle up = StatsRowRect(Layout(), rows, count, IndexOf("Total Games Played"), statScroll);
    ASSERT_LT(up.y + up.height, Layout().view.y);
    Input(ScriptFrame{}.Click(up.x + 30, up.y + up.height / 2));
    EXPECT_EQ(expandedStats, 0);
}

TEST_F(StatsPageTest, TheScrollRangeCountsRowsAndTheArtifactGrid) {
    StatsPageLayout l = Layout();
    Build();
    float rowsH = 0.0f;
    for (int i = 0; i < count; i++)
        if (StatsRowShown(rows[i])) rowsH += rows[i].header ? 28.0f : l.rowH;
    // Six cells per grid row, rounded up: 13 playable artifacts would give 3 rows.
    int gridRows = (CollectionPlayableCount() + 5) / 6;
    EXPECT_EQ(CollectionGridRows(), gridRows);
    // Content height is 114 plus 144 for each grid row plus the shown rows, with headers 28 tall
    // and other rows rowH tall.
    EXPECT_FLOAT_EQ(StatsContentHeight(l, rows, count), 114.0f + 144.0f * gridRows + rowsH);
    EXPECT_FLOAT_EQ(StatsArtifactTop(l, rows, count, 0), l.view.y + rowsH);
    // Rows take a seventh of the view height, but never less than 52 pixels.
    EXPECT_FLOAT_EQ(l.rowH, l.view.height / 7.0f > 52.0f ? l.view.height / 7.0f : 52.0f);
    Input(ScriptFrame{}.Wheel(-3.0f));
    // Three notches down at 40 pixels each give 120; three held frames of the up arrow at 7 pixels
    // each then give 99.
    EXPECT_EQ(statScroll, 120);
    for (int i = 0; i < 3; i++) Input(ScriptFrame{}.Hold(KEY_UP));
    EXPECT_EQ(statScroll, 99);
    Input(ScriptFrame{}.Wheel(-9999.0f));
    EXPECT_EQ(statScroll, StatsMaxScroll(l, rows, count));
}

TEST(ArtifactCollectionTest, NamesSplitAtTheFirstBlankAndLocationsAreNamed) {
    const struct {
        const char* name;
        const char* first;
        const char* second;
    } cases[] = {{"Ember Crown", "Ember", "Crown"}, {"Ancient Hourglass", "Ancient", "Hourglass"},
                 {"One", "One", ""},                {"Three Word Name", "Three", "Word Name"}};
    for (const auto& c : cases) {
        char a[32], b[32];
        // Only the first blank splits the name: "Three Word Name" keeps "Word Name" together, and
        // a one-word name leaves the second part empty.
        SplitArtifactName(c.name, a, sizeof a, b, sizeof b);
        EXPECT_STREQ(a, c.first);
        EXPECT_STREQ(b, c.second);
    }
    EXPECT_STREQ(ArtifactLocationLabel(0), "ARTIFACT ROOM");
    EXPECT_STREQ(ArtifactLocationLabel(1), "ARTIFACT ROOM + SIDE ROOM");
    EXPECT_STREQ(ArtifactLocationLabel(2), "SIDE ROOM");
    // Location 18 has no label and yields an empty string.
    EXPECT_STREQ(ArtifactLocationLabel(18), "");
    // Cells: six columns of (panel width - 64) / 6 from 32 pixels in, 144 high.
    Rectangle panel = {32, 32, 1216, 656};
    // Cell 7 is the second cell of the second grid row: x is 32+32 plus one cell width, and y is
    // the grid top 500 plus one 144-pixel row, 644.
    Rectangle c7 = CollectionCellRect(panel, 500, 7);
    EXPECT_FLOAT_EQ(c7.width, (1216.0f - 64.0f) / 6.0f);
    EXPECT_FLOAT_EQ(c7.x, 64.0f + c7.width);
    EXPECT_FLOAT_EQ(c7.y, 644.0f);
}

}  // namespace
