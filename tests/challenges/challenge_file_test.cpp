// The challenge records file: its exact layout, the round trip, the loader's
// rules for damaged and older files, records that only improve, the limits of
// the seed history, a parser that survives any mangled file, and saves that
// die half-way.
#include "challenges/challenge_fixture.h"
#include "core/save_file.h"
#include "support/save_file_checks_posix.h"

namespace {

using ChallengeFileTest = ChallengeTest;

// Sixteen challenge lines with nothing recorded.
std::string EmptyChallengeLines() {
    std::string s;
    for (int i = 0; i < CHALLENGE_COUNT; i++) s += "C " + std::to_string(i) + " 0 0 0\n";
    return s;
}

// A few records of every kind, set field by field.
void FillRecords() {
    ChallengeLoadFromBuffer("", 0);
    challengeStats[0] = {3, 2, 2, {{61500, 12, 3, 4, 1}, {70000, 1, 2, 3, 0}}};
    challengeStats[15] = {1, 0, 0, {}};
    SeedScore* a = GetSeedScore(77u);
    *a = {77u, 1u, 2u, 5, 4, 120, 9, 300000};
    SeedScore* b = GetSeedScore(4000000000u);
    *b = {4000000000u, 3u, 1u, 12, 11, 80, 2, 0};
    SaveSeedAttempt(5u, SEED_CUSTOM);  // sorts too
}

const std::string FULL_FILE =
    "UCHAL 2\n"
    "C 0 3 2 2 61500 12 3 4 1 70000 1 2 3 0\n" +
    [] {
        std::string s;
        for (int i = 1; i < 15; i++) s += "C " + std::to_string(i) + " 0 0 0\n";
        return s;
    }() +
    "C 15 1 0 0\n"
    "S 4000000000 3 1 12 11 80 2 0\n"
    "S 77 1 2 5 4 120 9 300000\n"
    "S 5 2 1 0 0 0 0 0\n";

TEST_F(ChallengeFileTest, SaveWritesTheExactLayout) {
    FillRecords();
    EXPECT_EQ(FileText(), FULL_FILE);
    EXPECT_FALSE(PathExists(std::string(CHALLENGE_PATH) + ".tmp"));
}

TEST_F(ChallengeFileTest, SaveThenLoadReproducesEveryRecord) {
    FillRecords();
    ResetChallenges();
    ChallengeLoadData();
    EXPECT_TRUE(recordsLoaded);
    EXPECT_EQ(challengeStats[0].records[1].full, 0);
    EXPECT_EQ(seedProgressCount, 3);
    EXPECT_EQ(seedScores[0].seed, 4000000000u);
    EXPECT_EQ(SavedText(), FULL_FILE);
}

TEST_F(ChallengeFileTest, AMissingOrForeignFileLeavesEmptyRecordsAndTheNextSaveWritesAFreshOne) {
    const char* const cases[] = {nullptr, "", "UCHAL 3\nC 0 5 5 0\n", "UCHALX 2\nC 0 5 5 0\n",
                                 "uchal 2\nC 0 5 5 0\n", "UCHAL\n", "UCHAL 0\n", "\x00\x01\x02"};
    for (const char* text : cases) {
        SCOPED_TRACE(text ? text : "(missing)");
        ResetChallenges();
        std::filesystem::remove(CHALLENGE_PATH);
        if (text) {
            ASSERT_TRUE(SaveFileText(CHALLENGE_PATH, text, strlen(text)));
        }
        ChallengeLoadData();
        EXPECT_TRUE(recordsLoaded);
        EXPECT_EQ(challengeStats[0].attempts, 0);
        EXPECT_EQ(seedProgressCount, 0);
        EXPECT_EQ(SavedText(), "UCHAL 2\n" + EmptyChallengeLines());
    }
}

TEST_F(ChallengeFileTest, NothingIsWrittenBeforeTheRecordsWereRead) {
    const std::string old = "UCHAL 2\nC 2 5 1 1 9000 1 1 1 1\n";
    ASSERT_TRUE(SaveFileText(CHALLENGE_PATH, old.data(), old.size()));
    EXPECT_FALSE(SaveChallengeData());
    EXPECT_EQ(FileText(), old);

    // A change before anything was loaded reads the file first and adds to it.
    menuPick = 2;
    pendingRunKind = RUN_CHALLENGE;
    unsigned seed = 0;
    EXPECT_EQ(ChallengeTakeRunStart(&seed), RUN_CHALLENGE);
    EXPECT_EQ(challengeStats[2].attempts, 6);
    EXPECT_EQ(challengeStats[2].count, 1);
    EXPECT_NE(FileText().find("C 2 6 1 1 9000 1 1 1 1\n"), std::string::npos);

    // The load happens once per process: a second call keeps what is in memory.
    challengeStats[2].attempts = 40;
    ChallengeLoadData();
    EXPECT_EQ(challengeStats[2].attempts, 40);
}

TEST_F(ChallengeFileTest, TheLoaderSkipsWhatIsMalformedAndKeepsWhatItRead) {
    struct Case {
        const char* name;
        std::string body;  // after the header
        int attempts2, count2, count3;
        int seeds;
    };
    const Case cases[] = {
        {"index out of range", "C 16 9 9 0\nC -1 9 9 0\nC 2 4 1 0\n", 4, 0, 0, 0},
        {"too many records", "C 2 4 1 11 1 2 3 4 5\nC 3 1 1 1 500 1 1 1 1\n", 0, 0, 1, 0},
        {"negative count", "C 2 4 1 -1\nC 3 1 1 1 500 1 1 1 1\n", 0, 0, 1, 0},
        {"a record cut short", "C 2 4 2 3 100 1 1 1 1 200 2 2 2 1 300 3\nC 3 1 1 1 500 1 1 1 1\n", 4, 2, 1, 0},
        {"negative attempts", "C 2 -4 -1 0\n", 0, 0, 0, 0},
        {"too few numbers end the load", "C 2 4\nC 3 1 1 1 500 1 1 1 1\nS 1 1 1 1 1 1 1 1\n", 0, 0, 0, 0},
        {"a short seed line", "S 9 1 1 3\nC 3 1 1 1 500 1 1 1 1\nS 8 1 1 1 1 1 1 1\n", 0, 0, 1, 1},
        {"a seed line with a word", "S 9 1 x 3 1 1 1 1\nS 8 1 1 1 1 1 1 1\n", 0, 0, 0, 1},
        {"an unknown tag", "X whatever 1 2 3\nC 2 4 1 0\nZ\n", 4, 0, 0, 0},
        {"the same seed twice", "S 8 1 1 1 1 1 1 1\nS 8 2 5 9 9 9 9 9\n", 0, 0, 0, 1},
        {"line breaks inside a line", "C 2\n4 1\n1\n100 1 1 1 1\n", 4, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load("UCHAL 2\n" + c.body);
        EXPECT_EQ(challengeStats[2].attempts, c.attempts2);
        EXPECT_EQ(challengeStats[2].count, c.count2);
        EXPECT_EQ(challengeStats[3].count, c.count3);
        EXPECT_EQ(seedProgressCount, c.seeds);
    }
    Load("UCHAL 2\nS 8 1 1 1 1 1 1 1\nS 8 7 5 9 9 9 9 9\n");
    ASSERT_EQ(seedProgressCount, 1);
    EXPECT_EQ(seedScores[0].sources, 3u);  // masked to the two source bits
    EXPECT_EQ(seedScores[0].attempts, 5u);
    EXPECT_EQ(seedScores[0].bestRound, 9);
}

TEST_F(ChallengeFileTest, AnOlderFileLoadsTimeOnlyRecordsThatRankBehindFullOnes) {
    Load("UCHAL 1\nC 4 6 3 3 90000 50000 70000\nS 3 1 1 2 0 5 0 1000\n");
    const ChallengeStat& c = challengeStats[4];
    ASSERT_EQ(c.count, 3);
    EXPECT_EQ(c.attempts, 6);
    EXPECT_EQ(c.records[0].timeMs, 50000);  // put into order
    EXPECT_EQ(c.records[2].timeMs, 90000);
    for (int k = 0; k < 3; k++) EXPECT_EQ(c.records[k].full, 0);
    EXPECT_EQ(c.records[0].coins, 0);
    EXPECT_EQ(seedProgressCount, 1);

    // A full record of the same time is better; the saved file has the new layout.
    ChallengeRecord full = {50000, 0, 0, 0, 1};
    EXPECT_TRUE(ChallengeScoreBetter(full, c.records[0]));
    EXPECT_FALSE(ChallengeScoreBetter(c.records[0], full));
    EXPECT_NE(SavedText().find("UCHAL 2\nC 0 0 0 0\n"), std::string::npos);
    EXPECT_NE(FileText().find("C 4 6 3 3 50000 0 0 0 0 70000 0 0 0 0 90000 0 0 0 0\n"), std::string::npos);
}

// Sets up a challenge run of challenge i as the frame loop would take it over.
void BeginChallenge(int i) {
    menuTab = 0;
    menuPick = i;
    ASSERT_TRUE(StartChallenge());
    unsigned seed = 0;
    ASSERT_EQ(ChallengeTakeRunStart(&seed), RUN_CHALLENGE);
}

// Finishes the running challenge after `seconds` with the given run totals.
void Finish(float seconds, int coins, int treasures = 3, int kills = 0) {
    normalRunElapsed = seconds;
    totcoi = coins;
    tottrs = treasures;
    kills_game = kills;
    activeRunCompleted = false;
    ChallengeRecordCompletion();
}

TEST_F(ChallengeFileTest, ACompletionIsStoredInMillisecondsInItsPlaceAmongTheBest) {
    ChallengeLoadData();
    BeginChallenge(5);
    Finish(61.5f, 10);
    const ChallengeStat& c = challengeStats[5];
    ASSERT_EQ(c.count, 1);
    EXPECT_EQ(c.records[0].timeMs, 61500);
    EXPECT_EQ(c.records[0].full, 1);
    char buf[16];
    FormatRunTime(c.records[0].timeMs, buf, sizeof buf);
    EXPECT_STREQ(buf, "01:01");
    EXPECT_EQ(statsBreakdown.firstTryChallengeClears, 1);  // completed on the first attempt
    EXPECT_EQ(statsBreakdown.challengeClearMsTotal, 61500);

    Finish(0.0001f, 0);  // rounds to 0 ms: stored as 1 ms, and best
    EXPECT_EQ(c.records[0].timeMs, 1);
    Finish(61.5f, 11);  // same time, more coins: ahead of the older one
    EXPECT_EQ(c.records[1].coins, 11);
    EXPECT_EQ(c.records[2].coins, 10);
    Finish(61.5f, 11);  // an equal record goes behind its equal
    EXPECT_EQ(c.count, 4);
    EXPECT_EQ(c.completions, 4);
    EXPECT_EQ(statsBreakdown.firstTryChallengeClears, 4);  // still the first attempt of this challenge
    for (int k = 1; k < c.count; k++) EXPECT_FALSE(ChallengeScoreBetter(c.records[k], c.records[k - 1]));
}

TEST_F(ChallengeFileTest, AFullListOnlyTakesABetterResult) {
    ChallengeLoadData();
    BeginChallenge(0);
    for (int i = 0; i < 10; i++) Finish(100.0f + i, 5);
    const ChallengeStat& c = challengeStats[0];
    ASSERT_EQ(c.count, 10);
    std::string before = FileText();

    Finish(500.0f, 99);  // an eleventh, slower than all: only the completion counts
    EXPECT_EQ(c.count, 10);
    EXPECT_EQ(c.completions, 11);
    EXPECT_EQ(c.records[9].timeMs, 109000);

    Finish(50.0f, 1);  // a faster one drops the slowest
    EXPECT_EQ(c.completions, 12);
    EXPECT_EQ(c.records[0].timeMs, 50000);
    EXPECT_EQ(c.records[9].timeMs, 108000);
    ResetChallenges();
    ChallengeLoadData();
    EXPECT_EQ(challengeStats[0].completions, 12);
    EXPECT_EQ(challengeStats[0].records[0].timeMs, 50000);
}

TEST_F(ChallengeFileTest, ASeedKeepsItsBestRunAndItsSources) {
    ChallengeLoadData();
    activeRunKind = RUN_SEEDED;
    activeRunSeed = 42u;
    activeSeedSource = SEED_DAILY;
    struct Step {
        const char* name;
        int round, coins, treasures, kills;
        float seconds;
        bool replaces;
    };
    const Step steps[] = {
        {"the first run", 3, 10, 2, 1, 0.0f, true},  // a stored time of 0 ...
        {"same, with a time", 3, 10, 2, 1, 50.0f, true},  // ... is always beaten
        {"same, slower", 3, 10, 2, 1, 60.0f, false},
        {"same, faster", 3, 10, 2, 1, 40.0f, true},
        {"fewer kills", 3, 10, 2, 0, 1.0f, false},
        {"more kills", 3, 10, 2, 2, 90.0f, true},
        {"more treasures", 3, 10, 3, 0, 99.0f, true},
        {"more coins", 3, 11, 0, 0, 99.0f, true},
        {"a lower round", 2, 500, 9, 9, 1.0f, false},
        {"a higher round", 4, 0, 0, 0, 999.0f, true},
    };
    int wantRound = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        SeedScore before = seedScores ? *GetSeedScore(42u) : SeedScore{};
        roundn = s.round;
        totcoi = s.coins;
        tottrs = s.treasures;
        kills_game = s.kills;
        normalRunElapsed = s.seconds;
        RecordSeedProgress();
        const SeedScore* r = FindSeedScore(42u);
        ASSERT_NE(r, nullptr);
        if (s.replaces) {
            EXPECT_EQ(r->bestRound, s.round);
            EXPECT_EQ(r->coins, s.coins);
            EXPECT_EQ(r->timeMs, (int)(s.seconds * 1000.0f + 0.5f));
            wantRound = s.round;
        } else {
            EXPECT_EQ(r->bestRound, before.bestRound);
            EXPECT_EQ(r->coins, before.coins);
            EXPECT_EQ(r->timeMs, before.timeMs);
        }
        EXPECT_EQ(r->bestRound, wantRound);
    }
    SaveSeedAttempt(42u, SEED_CUSTOM);
    EXPECT_EQ(FindSeedScore(42u)->sources, 3u);  // played as daily and as custom
    EXPECT_EQ(FindSeedScore(42u)->attempts, 1u);
}

TEST_F(ChallengeFileTest, TheSeedHistoryGrowsByDoublingUpToItsLimit) {
    ChallengeLoadData();
    for (unsigned s = 1; s <= 17; s++) ASSERT_NE(GetSeedScore(s * 1000u), nullptr);
    EXPECT_EQ(seedProgressCount, 17);
    EXPECT_EQ(seedProgressCapacity, 32);
    EXPECT_EQ(GetSeedScore(5000u), FindSeedScore(5000u));  // found, not appended
    EXPECT_EQ(seedProgressCount, 17);

    for (unsigned s = 18; s <= (unsigned)SEED_RECORDS_MAX; s++) ASSERT_NE(GetSeedScore(s * 1000u), nullptr);
    EXPECT_EQ(seedProgressCapacity, SEED_RECORDS_MAX);
    EXPECT_EQ(GetSeedScore(7u), nullptr);  // full: a new seed is not recorded
    SaveSeedAttempt(7u, SEED_DAILY);
    EXPECT_EQ(FindSeedScore(7u), nullptr);
    EXPECT_EQ(seedProgressCount, SEED_RECORDS_MAX);
    SaveSeedAttempt(3000u, SEED_DAILY);  // a known seed still counts
    EXPECT_EQ(FindSeedScore(3000u)->attempts, 1u);

    // The file keeps them all and loads them back.
    ResetChallenges();
    ChallengeLoadData();
    EXPECT_EQ(seedProgressCount, SEED_RECORDS_MAX);
    EXPECT_EQ(seedScores[0].seed, 1000u);  // equal runs rank by seed
    EXPECT_EQ(FindSeedScore(3000u)->attempts, 1u);
}

TEST_F(ChallengeFileTest, MangledFilesNeverBreakTheParser) {
    FillRecords();
    for (int i = 1; i < 10; i++) challengeStats[i] = {i, i, 2, {{i * 1000, i, 1, 2, 1}, {i * 2000, 0, 0, 0, 0}}};
    MangledFiles m;
    m.base = SavedText();
    m.tokens = {"99999999999999999999", "-2147483648", "C", "S", "11", "-1", "UCHAL", "\n", "\0", "16", "4294967295",
                "X"};
    m.seed = 20260214;
    m.iterations = 5000;
    m.load = Load;
    m.text = SavedText;
    m.check = [](const std::string& text, int) {
        ASSERT_TRUE(recordsLoaded);
        for (const ChallengeStat& c : challengeStats) {
            ASSERT_GE(c.attempts, 0) << text;
            ASSERT_GE(c.completions, 0) << text;
            ASSERT_GE(c.count, 0) << text;
            ASSERT_LE(c.count, CHALLENGE_RECORDS) << text;
            for (int k = 0; k < c.count; k++) {
                ASSERT_GE(c.records[k].timeMs, 0);
                ASSERT_TRUE(c.records[k].full == 0 || c.records[k].full == 1);
                if (k > 0) {
                    ASSERT_FALSE(ChallengeScoreBetter(c.records[k], c.records[k - 1])) << text;
                }
            }
        }
        ASSERT_GE(seedProgressCount, 0);
        ASSERT_LE(seedProgressCount, seedProgressCapacity);
        for (int i = 0; i < seedProgressCount; i++) {
            ASSERT_LE(seedScores[i].sources, 3u);
            ASSERT_GE(seedScores[i].bestRound, 0);
            if (i > 0) {
                ASSERT_LT(SeedScoreCompare(seedScores[i - 1], seedScores[i]), 0) << text;
            }
        }
        ChallengeStatsSummary sum = ChallengeGetStatsSummary();
        ASSERT_LE(sum.challengesCompleted, CHALLENGE_COUNT);
        ASSERT_LE(sum.dailySeedsPlayed, sum.seedsPlayed);
    };
    ExpectMangledFilesLoadSafely(m);
}

TEST_F(ChallengeFileTest, ASaveThatDiesHalfWayKeepsThePreviousRecords) {
    FillRecords();
    const std::string before = FileText();

    // A disk that fills after 100 bytes: the save fails and leaves nothing behind.
    ExpectFullDiskKeepsTheFile(CHALLENGE_PATH, 100, [] {
        challengeStats[3].attempts = 9;
        return SaveChallengeData();
    });

    // Killed between writing part of the new records and the rename.
    ExpectCrashedSavesKeepTheFile(CHALLENGE_PATH, "UCHAL 2\nC 0 3 2 2 615", "UCHAL 2\nC 0 0 0 0\n", [&] {
        // The next start reads the previous records; its next save clears the stale temporary file.
        ResetChallenges();
        ChallengeLoadData();
        EXPECT_EQ(challengeStats[0].count, 2);
        EXPECT_EQ(challengeStats[0].records[0].timeMs, 61500);
        EXPECT_EQ(SavedText(), before);
    });
}

}  // namespace
