// The stats file: its exact layout, the round trip, the older layouts, the
// failure rules, and a parser that survives any mangled file.
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/world.h"
#include "progress/stats_fixture.h"
#include "secrets/artifacts.h"
#include "secrets/locks.h"
#include "support/save_file_checks.h"

namespace {

using StatsFileTest = StatsFixture;

// Gives every value of the stats file its own number, named field by named field.
void FillEverything() {
    // In each value the leading digits name the file line it is written on: 101 to 110 form the
    // first line, 201 to 213 the second, and so on. hs_unbeaten is 5 rather than 407 because the
    // loader clamps it to the range 0 to 6.
    hs_round = 101, hs_trs = 102, hs_coi = 103, global_totcoi = 104, hs_kills = 105;
    global_totkills = 106, global_tottrs = 107, global_rounds = 108, coin_balance = 109;
    global_games_played = 110;
    hs_coi_round = 201, global_deaths_enemy = 202, global_deaths_trap = 203, global_kills_sword = 204;
    global_kills_shield = 205, global_portals = 206, global_ghostwalk_walls = 207, global_inv_full = 208;
    global_use_spd = 209, global_use_shd = 210, global_use_bmb = 211, global_use_wlk = 212;
    global_use_swd = 213;
    global_bosses_killed = 301, global_boss_dmg = 302, global_deaths_lava = 303;
    global_use_gld = 401, global_rooms_trap = 402, global_rooms_dark = 403, global_rooms_lava = 404;
    global_rooms_coinrush = 405, global_cannon_hits = 406, hs_unbeaten = 5, global_deaths_boss = 408;
    global_deaths_trapdoor = 409;
    // Every third artifact is owned, which gives the flags line "1 0 0" repeated six times.
    for (int i = 0; i < 18; i++) artifactOwned[i] = i % 3 == 0;
    // The mask is written in decimal as 48879, the last of the lifetime lines.
    lockedObjectDiscoveredMask = 0xBEEF;

    StatsBreakdown& b = statsBreakdown;
    b.unclassified = {801, 802, 803, 804, 805};
    b.byMode[0] = {901, 902, 903, 904, 905};
    b.byMode[1] = {1001, 1002, 1003, 1004, 1005};
    b.byMode[2] = {1101, 1102, 1103, 1104, 1105};
    b.sideRoomsAppeared = 1201, b.sideRoomsEntered = 1202, b.sideRoomsSkipped = 1203;
    b.sideGatesOpened = 1204;
    b.artifactPortalsEntered = 1301, b.firstArenasSurvived = 1302, b.artifactLaddersUsed = 1303;
    b.artifactVaultsReached = 1304, b.artifactTreasuresCollected = 1305, b.fastestArtifactRecoveryMs = 1306;
    b.keysCollected = 1401, b.keysSpent = 1402;
    // The times are exact binary fractions, so their six-decimal text in VERSION4_REST matches
    // exactly and reloads to the same double.
    b.activePlaySeconds = 1234.5, b.longestRunSeconds = 567.25, b.fastestRound10Seconds = 89.125;
    b.fastestBossSeconds = 45.0625;
    b.runsReachingRound5 = 1601, b.runsReachingRound10 = 1602, b.runsReachingRound20 = 1603;
    b.tilesWalked = 1604;
    for (int i = 0; i < 4; i++) b.roomsStartedByKind[i] = 1701 + i, b.roomsClearedByKind[i] = 1705 + i;
    for (int i = 0; i < 4; i++) b.shopSpentByCategory[i] = 1801 + i;
    for (int i = 0; i < 5; i++) b.coinsBySource[i] = 1805 + i;
    b.coinsLeftOnDeath = 1901, b.goldTouchKills = 1902, b.bossFightsStarted = 1903, b.bossFightsWon = 1904;
    b.keysDiscarded = 2001;
    for (int i = 0; i < 15; i++) b.locksOpenedByKind[i] = 2002 + i;
    // 5000000000 is beyond the 32-bit range, so this total must survive the file as a 64-bit
    // value.
    b.firstTryChallengeClears = 2101, b.challengeClearsTimed = 2102, b.challengeClearMsTotal = 5000000000LL;
    b.dailyStreak = 2201, b.bestDailyStreak = 2202, b.lastDailyDate = 20240105;
}

// Replaces the death histogram with the given entries.
void SetHistogram(std::initializer_list<DeathRoundEntry> entries) {
    // Frees the current array and allocates room for exactly the given entries, with count and
    // capacity both set to the list's size.
    free(deathRounds);
    deathRoundCount = deathRoundCapacity = (int)entries.size();
    deathRounds = (DeathRoundEntry*)malloc(entries.size() * sizeof(DeathRoundEntry));
    int i = 0;
    for (const DeathRoundEntry& e : entries) deathRounds[i++] = e;
}

// The lifetime lines hold 10, 13, 3 and 9 numbers, then 18 artifact flags and the mask.
const std::string LIFETIME_LINES =
    "101 102 103 104 105 106 107 108 109 110\n"
    "201 202 203 204 205 206 207 208 209 210 211 212 213\n"
    "301 302 303\n"
    "401 402 403 404 405 406 5 408 409\n"
    "1 0 0 1 0 0 1 0 0 1 0 0 1 0 0 1 0 0\n"
    "48879\n";
// The unclassified totals and then modes 0 to 2, with five totals each: games, rounds, coins,
// kills and treasures.
const std::string MODE_LINES =
    "801 802 803 804 805\n"
    "901 902 903 904 905\n"
    "1001 1002 1003 1004 1005\n"
    "1101 1102 1103 1104 1105\n";
// Ends with the histogram: a count of 3, then the round and deaths pairs in array order, not
// sorted.
const std::string VERSION4_REST =
    "1201 1202 1203 1204\n"
    "1301 1302 1303 1304 1305 1306\n"
    "1401 1402\n"
    "1234.500000 567.250000 89.125000 45.062500\n"
    "1601 1602 1603 1604\n"
    "1701 1702 1703 1704 1705 1706 1707 1708\n"
    "1801 1802 1803 1804 1805 1806 1807 1808 1809\n"
    "1901 1902 1903 1904\n"
    "2001 2002 2003 2004 2005 2006 2007 2008 2009 2010 2011 2012 2013 2014 2015 2016\n"
    "2101 2102 5000000000\n"
    "2201 2202 20240105\n"
    "3\n"
    "7 2\n"
    "3 5\n"
    "12 1\n";
// "RUNSTATS 4" between the lifetime lines and the mode lines marks the current layout of the run
// statistics.
const std::string FULL_FILE = LIFETIME_LINES + "RUNSTATS 4\n" + MODE_LINES + VERSION4_REST;

// A finished save leaves no ".tmp" file beside the stats file.
TEST_F(StatsFileTest, SaveWritesTheExactLayout) {
    FillEverything();
    SetHistogram({{7, 2}, {3, 5}, {12, 1}});
    ASSERT_TRUE(SaveStats());
    EXPECT_EQ(ReadWholeFile(STATS_PATH), FULL_FILE);
    EXPECT_FALSE(PathExists(std::string(STATS_PATH) + ".tmp"));
}

// Entry i holds round 3000-i and 7i+1 deaths. The last entry, i = 1499, is therefore round 1501
// with 10494 deaths.
TEST_F(StatsFileTest, SaveThenLoadReproducesEveryValue) {
    FillEverything();
    // A long histogram makes the file cross the reader's window many times.
    free(deathRounds);
    deathRoundCount = deathRoundCapacity = 1500;
    deathRounds = (DeathRoundEntry*)malloc(1500 * sizeof(DeathRoundEntry));
    for (int i = 0; i < 1500; i++) deathRounds[i] = {3000 - i, i * 7 + 1};
    ASSERT_TRUE(SaveStats());
    std::string saved = ReadWholeFile(STATS_PATH);

    ResetStats();
    EXPECT_EQ(hs_round, 0);
    ASSERT_TRUE(LoadStats());
    // Saving again must reproduce the first save's text exactly, which shows that every value was
    // read back into its own place.
    EXPECT_EQ(StatsText(), saved);  // every value written is read back into its own place
    EXPECT_EQ(coin_balance, 109);
    EXPECT_EQ(hs_unbeaten, 5);
    EXPECT_EQ(global_deaths_trapdoor, 409);
    EXPECT_TRUE(artifactOwned[15]);
    EXPECT_FALSE(artifactOwned[16]);
    EXPECT_EQ(lockedObjectDiscoveredMask, 0xBEEFu);
    EXPECT_EQ(statsBreakdown.challengeClearMsTotal, 5000000000LL);
    EXPECT_DOUBLE_EQ(statsBreakdown.fastestBossSeconds, 45.0625);
    EXPECT_EQ(statsBreakdown.lastDailyDate, 20240105);
    ASSERT_EQ(deathRoundCount, 1500);
    EXPECT_EQ(deathRoundCapacity, 1500);
    EXPECT_EQ(deathRounds[1499].round, 1501);
    EXPECT_EQ(deathRounds[1499].deaths, 1499 * 7 + 1);
}

// A failed load leaves every value at its reset zero. With the Debug folder gone, both SaveStats
// and UpdateAndSaveStats give up without creating the file, and hs_round keeps the 4 set in
// memory.
TEST_F(StatsFileTest, AMissingFileOrFolderChangesNothing) {
    EXPECT_FALSE(LoadStats());
    EXPECT_EQ(hs_round, 0);
    EXPECT_EQ(statsBreakdown.unclassified.games, 0);
    EXPECT_EQ(deathRoundCount, 0);

    // Without the saves folder a save fails silently and the values stay.
    std::filesystem::remove_all("Debug");
    hs_round = 4;
    EXPECT_FALSE(SaveStats());
    UpdateAndSaveStats();
    EXPECT_EQ(hs_round, 4);
    EXPECT_FALSE(PathExists(STATS_PATH));
}

// Each older version carries the same values in a different order. The keys must always come out
// as 15 and 16, and the treasures and the fastest recovery as 25 and 26, even with the 98 inserted
// in version 1.
TEST_F(StatsFileTest, OlderRunStatsVersionsLoadByTheirOwnLayouts) {
    struct Case {
        const char* name;
        std::string section;  // everything after the mode lines
    };
    const Case cases[] = {
        // Version 1: keys and an unused number on the side-room line, an unused
        // number before the treasures on the artifact line.
        {"RUNSTATS 1", "11 12 13 14 15 16 99\n21 22 23 24 98 25 26\n"},
        // Version 2: the keys on the side-room line.
        {"RUNSTATS 2", "11 12 13 14 15 16\n21 22 23 24 25 26\n"},
        // Version 3: the keys on their own line after the artifact line.
        {"RUNSTATS 3", "11 12 13 14\n21 22 23 24 25 26\n15 16\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetStats();
        StatsSetRunModeSource(TestRunKindSource);
        // These values are set before the load. The breakdown fields come back as 0, which shows
        // that loading an older version clears what it lacks, while the histogram entry {4,1}
        // survives.
        SetHistogram({{4, 1}});
        statsBreakdown.tilesWalked = 99;
        statsBreakdown.dailyStreak = 9;
        statsBreakdown.activePlaySeconds = 12.0;

        Load(LIFETIME_LINES + c.name + "\n" + MODE_LINES + c.section);

        const StatsBreakdown& b = statsBreakdown;
        EXPECT_EQ(b.unclassified.games, 801);
        EXPECT_EQ(b.byMode[2].treasures, 1105);
        EXPECT_EQ(b.sideRoomsAppeared, 11);
        EXPECT_EQ(b.sideGatesOpened, 14);
        EXPECT_EQ(b.keysCollected, 15);
        EXPECT_EQ(b.keysSpent, 16);
        EXPECT_EQ(b.artifactPortalsEntered, 21);
        EXPECT_EQ(b.artifactVaultsReached, 24);
        EXPECT_EQ(b.artifactTreasuresCollected, 25);
        EXPECT_EQ(b.fastestArtifactRecoveryMs, 26);
        // What the version lacks is zero; the histogram stays as it was.
        EXPECT_EQ(b.tilesWalked, 0);
        EXPECT_EQ(b.dailyStreak, 0);
        EXPECT_EQ(b.activePlaySeconds, 0.0);
        ASSERT_EQ(deathRoundCount, 1);
        EXPECT_EQ(deathRounds[0].round, 4);
        EXPECT_EQ(hs_round, 101);
    }
}

// Every case damages or drops the run-statistics section after complete lifetime lines.
TEST_F(StatsFileTest, ABrokenOrMissingRunStatsSectionShowsEverythingAsUnclassified) {
    // Cuts the file just before the line that starts with 1601, so the section stops partway
    // through.
    std::string cutInside = FULL_FILE.substr(0, FULL_FILE.find("1601"));
    const std::pair<const char*, std::string> cases[] = {
        {"oldest format: no section", LIFETIME_LINES},
        {"stops inside the section", cutInside},
        {"stops inside the histogram", FULL_FILE.substr(0, FULL_FILE.size() - 3)},
        {"unknown version", LIFETIME_LINES + "RUNSTATS 5\n" + MODE_LINES + VERSION4_REST},
        {"version 0", LIFETIME_LINES + "RUNSTATS 0\n" + MODE_LINES + VERSION4_REST},
        {"another word", LIFETIME_LINES + "RUNSTATZ 4\n" + MODE_LINES + VERSION4_REST},
        {"no version number", LIFETIME_LINES + "RUNSTATS\n"},
        {"histogram count too large",
         LIFETIME_LINES + "RUNSTATS 4\n" + MODE_LINES +
             VERSION4_REST.substr(0, VERSION4_REST.find("3\n7 2")) + "100001\n7 2\n"},
        {"negative histogram count",
         LIFETIME_LINES + "RUNSTATS 4\n" + MODE_LINES +
             VERSION4_REST.substr(0, VERSION4_REST.find("3\n7 2")) + "-1\n"},
        {"a word inside the section",
         LIFETIME_LINES + "RUNSTATS 4\n" + MODE_LINES + "1201 1202 x 1204\n"},
        {"an infinite time", LIFETIME_LINES + "RUNSTATS 4\n" + MODE_LINES +
                                 "1201 1202 1203 1204\n1301 1302 1303 1304 1305 1306\n1401 1402\n"
                                 "inf 1 1 1\n"},
    };
    // The presets tilesWalked = 99 and the {4,1} histogram must survive a rejected section, unlike
    // the zeros an older version gets.
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        ResetStats();
        SetHistogram({{4, 1}});
        statsBreakdown.tilesWalked = 99;

        Load(text);

        const StatsBreakdown& b = statsBreakdown;
        // Everything counted so far shows as unclassified totals ...
        EXPECT_EQ(b.unclassified.games, 110);
        EXPECT_EQ(b.unclassified.rounds, 108);
        EXPECT_EQ(b.unclassified.coins, 104);
        EXPECT_EQ(b.unclassified.kills, 106);
        EXPECT_EQ(b.unclassified.treasures, 107);
        // ... the rest of the section is dropped, and the lifetime lines stay.
        EXPECT_EQ(b.byMode[0].games, 0);
        EXPECT_EQ(b.tilesWalked, 99);
        ASSERT_EQ(deathRoundCount, 1);
        EXPECT_EQ(deathRounds[0].round, 4);
        EXPECT_EQ(hs_round, 101);
        EXPECT_EQ(lockedObjectDiscoveredMask, 0xBEEFu);
    }
}

// The histogram count may reach 100000. The extra pair after the 100000th is left unread.
// tilesWalked = 1604 shows that the whole section was accepted.
TEST_F(StatsFileTest, AHistogramOfAtMostOneHundredThousandRoundsLoads) {
    std::string head = LIFETIME_LINES + "RUNSTATS 4\n" + MODE_LINES +
                       VERSION4_REST.substr(0, VERSION4_REST.find("3\n7 2"));
    std::string pairs;
    for (int i = 0; i < 100001; i++) pairs += "1 1\n";
    Load(head + "100000\n" + pairs);
    EXPECT_EQ(deathRoundCount, 100000);
    EXPECT_EQ(statsBreakdown.tilesWalked, 1604);

    ResetStats();
    // A count of 100001 rejects the whole section: the histogram is empty, tilesWalked is back to
    // 0, and the totals fall back to the unclassified 110 games.
    Load(head + "100001\n" + pairs);  // one more is refused, even with all its pairs
    EXPECT_EQ(deathRoundCount, 0);
    EXPECT_EQ(statsBreakdown.tilesWalked, 0);
    EXPECT_EQ(statsBreakdown.unclassified.games, 110);
}

TEST_F(StatsFileTest, LifetimeLinesKeepWhatWasReadAndClampWhatMustBe) {
    // A short file sets what it has and leaves the rest.
    global_deaths_boss = 3;
    // "5 6 7" sets hs_round, hs_trs and hs_coi. Every later value, including global_deaths_boss =
    // 3, keeps what it had.
    Load("5 6 7");
    EXPECT_EQ(hs_round, 5);
    EXPECT_EQ(hs_coi, 7);
    EXPECT_EQ(global_totcoi, 0);
    EXPECT_EQ(global_deaths_boss, 3);
    EXPECT_EQ(statsBreakdown.unclassified.games, 0);

    struct Case {
        int unbeaten;
        const char* mask;
        int wantUnbeaten;
        unsigned wantMask;
    };
    // hs_unbeaten is clamped to 0..6, so 9 becomes 6 and -3 becomes 0. The mask keeps only its low
    // 16 bits: 74565 is 0x12345 and becomes 0x2345, and -1 becomes 0xFFFF.
    const Case cases[] = {{9, "74565", 6, 0x2345u}, {-3, "-1", 0, 0xFFFFu}, {4, "65535", 4, 0xFFFFu}};
    for (const Case& c : cases) {
        // The flags start "1 2 1": the 2 does not count as owned.
        std::string text = "1 2 3 4 5 6 7 8 9 10\n1 2 3 4 5 6 7 8 9 10 11 12 13\n1 2 3\n1 2 3 4 5 6 " +
                           std::to_string(c.unbeaten) + " 8 9\n" + "1 2 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n" +
                           c.mask + "\n";
        Load(text);
        EXPECT_EQ(hs_unbeaten, c.wantUnbeaten);
        EXPECT_EQ(lockedObjectDiscoveredMask, c.wantMask);
        EXPECT_TRUE(artifactOwned[0]);
        EXPECT_FALSE(artifactOwned[1]);  // only 1 means owned
        EXPECT_TRUE(artifactOwned[2]);
    }

    // A list of artifact flags that ends early leaves the unread ones as they were.
    artifactOwned[17] = true;
    // Cutting at the last "0 0\n" drops flags 16 and 17 and the mask. Flag 17 keeps its preset
    // true, and flag 16 keeps the false from the previous load.
    Load(LIFETIME_LINES.substr(0, LIFETIME_LINES.rfind("0 0\n")));
    EXPECT_TRUE(artifactOwned[17]);
    EXPECT_FALSE(artifactOwned[16]);
}

TEST_F(StatsFileTest, MangledFilesNeverBreakTheParser) {
    // The files are made by inserting tokens such as oversized numbers, infinities, NaN and stray
    // headers into FULL_FILE. After each load, the check must hold and StatsMostLethalRound must
    // run over whatever histogram was loaded.
    MangledFiles m;
    m.base = FULL_FILE;
    m.tokens = {"99999999999999999999", "-2147483648", "100000", "1e999", "nan", "RUNSTATS", "4", "-", "\n", "\0",
                "0x1p3", "+"};
    m.seed = 20240105;
    m.iterations = 5000;
    m.load = Load;
    m.text = [this] { return StatsText(); };
    m.before = [](int iter) {
        if (iter % 7 == 0) ResetStats();
    };
    m.check = [](const std::string& text, int) {
        // The histogram count stays between 0 and the capacity, at most 100000, and has an array
        // whenever it is not empty. hs_unbeaten stays in 0..6, the mask fits in 16 bits, and both
        // times are finite.
        ASSERT_GE(deathRoundCount, 0) << text;
        ASSERT_LE(deathRoundCount, deathRoundCapacity) << text;
        ASSERT_LE(deathRoundCount, 100000) << text;
        ASSERT_TRUE(deathRoundCount == 0 || deathRounds != nullptr) << text;
        ASSERT_GE(hs_unbeaten, 0);
        ASSERT_LE(hs_unbeaten, 6);
        ASSERT_LE(lockedObjectDiscoveredMask, 0xFFFFu);
        ASSERT_TRUE(std::isfinite(statsBreakdown.activePlaySeconds) &&
                    std::isfinite(statsBreakdown.fastestBossSeconds));
        int deaths = 0;
        StatsMostLethalRound(&deaths);
    };
    ExpectMangledFilesLoadSafely(m);
}

}  // namespace
