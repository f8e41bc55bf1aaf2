// Statistics: what counts in which run kind, the run clocks, the death
// histogram, milestones, artifact timing and the daily streak.
#include <stdlib.h>
#include <time.h>

#include <string>

#include "core/world.h"
#include "progress/stats_fixture.h"

namespace {

using StatsTest = StatsFixture;

// One main-game style run that touches every gated statistic, ending in a
// death on round 12.
void PlayARun() {
    StatsInc(&global_games_played);
    StatsRunStarted();
    StatsRoundStarted(ROOM_TRAP, 20);
    StatsInc(&global_rounds);
    StatsTickRoom(2.0f);
    StatsTileWalked();
    StatsAdd(&global_totcoi, 7);
    StatsCoinEarned(0, 7);
    StatsInc(&global_tottrs);
    AddEnemyKill();
    StatsGoldTouchKill();
    StatsInc(&global_kills_sword);
    StatsSideRoomAppeared();
    StatsSideRoomEntered();
    StatsSideRoomGateOpened();
    StatsArtifactPortalEntered();
    StatsTickRoom(1.0f);
    StatsArtifactLadderUsed();
    StatsArtifactVaultReached();
    StatsArtifactTreasureCollected();
    StatsArtifactRecoveryTimed();
    StatsBossStarted();
    StatsTickRoom(1.0f);
    StatsBossDefeated();
    StatsRoundCompleted(ROOM_TRAP, 10);
    StatsFinishCurrentRoom();
    StatsSideRoomAppeared();
    StatsFinishCurrentRoom();  // this side room was skipped
    roundn = 12;
    totcoi = 7;
    tottrs = 1;
    coins_round = 7;
    StatsInc(&global_deaths_enemy);
    gs = GS_DEAD;
    UpdateAndSaveStats();
}

// The events that count whatever the gates say.
void UngatedEvents() {
    StatsKeyCollected();
    StatsKeyCollected();
    StatsKeySpent();
    StatsKeysDiscarded(3);
    StatsKeysDiscarded(-2);  // ignored
    StatsLockOpened(4);
    StatsLockOpened(15);  // ignored
    StatsShopSpent(1, 50);
    StatsShopSpent(4, 50);  // ignored
    StatsRecordUnclassifiedCoins(20);
    StatsChallengeCompleted(true, 1234);
    CalendarFixToday(20240105);
    StatsDailyStarted();
}

TEST_F(StatsTest, AMainGameRunFeedsEveryCounter) {
    PlayARun();
    const StatsBreakdown& b = *GetStatsBreakdown();
    EXPECT_EQ(global_games_played, 1);
    EXPECT_EQ(global_rounds, 1);
    EXPECT_EQ(global_totcoi, 7);
    EXPECT_EQ(global_totkills, 1);
    EXPECT_EQ(global_tottrs, 1);
    EXPECT_EQ(global_kills_sword, 1);
    EXPECT_EQ(global_deaths_enemy, 1);
    EXPECT_EQ(hs_round, 12);
    EXPECT_EQ(hs_coi, 7);
    EXPECT_EQ(hs_coi_round, 7);
    EXPECT_EQ(hs_kills, 1);
    EXPECT_EQ(hs_unbeaten, 1);
    EXPECT_EQ(b.byMode[0].games, 1);
    EXPECT_EQ(b.byMode[0].coins, 7);
    EXPECT_EQ(b.coinsBySource[0], 7);
    EXPECT_EQ(b.goldTouchKills, 1);
    EXPECT_EQ(b.tilesWalked, 1);
    EXPECT_EQ(b.sideRoomsAppeared, 2);
    EXPECT_EQ(b.sideRoomsEntered, 1);
    EXPECT_EQ(b.sideRoomsSkipped, 1);
    EXPECT_EQ(b.sideGatesOpened, 1);
    EXPECT_EQ(b.artifactPortalsEntered, 1);
    EXPECT_EQ(b.firstArenasSurvived, 1);
    EXPECT_EQ(b.artifactLaddersUsed, 1);
    EXPECT_EQ(b.artifactVaultsReached, 1);
    EXPECT_EQ(b.artifactTreasuresCollected, 1);
    EXPECT_EQ(b.fastestArtifactRecoveryMs, 1000);
    EXPECT_EQ(b.bossFightsStarted, 1);
    EXPECT_EQ(b.bossFightsWon, 1);
    EXPECT_DOUBLE_EQ(b.fastestBossSeconds, 1.0);
    EXPECT_DOUBLE_EQ(b.fastestRound10Seconds, 4.0);
    EXPECT_DOUBLE_EQ(b.activePlaySeconds, 4.0);
    EXPECT_DOUBLE_EQ(b.longestRunSeconds, 4.0);
    EXPECT_EQ(b.roomsStartedByKind[0], 1);
    EXPECT_EQ(b.roomsClearedByKind[0], 1);
    EXPECT_EQ(b.runsReachingRound5, 1);
    EXPECT_EQ(b.runsReachingRound10, 1);
    EXPECT_EQ(b.runsReachingRound20, 1);
    ASSERT_EQ(deathRoundCount, 1);
    EXPECT_EQ(deathRounds[0].round, 12);
    EXPECT_EQ(deathRounds[0].deaths, 1);
    EXPECT_TRUE(PathExists(STATS_PATH));  // the death saved the file
}

TEST_F(StatsTest, WithEnemiesOffOnlyTheUngatedCountersChange) {
    eneon = false;
    PlayARun();
    UngatedEvents();
    std::string off = StatsText();
    EXPECT_EQ(kills_game, 1);  // the run's own count is not a statistic

    ResetStats();
    StatsSetRunModeSource(TestRunKindSource);
    UngatedEvents();
    EXPECT_EQ(StatsText(), off);

    const StatsBreakdown& b = *GetStatsBreakdown();
    EXPECT_EQ(b.keysCollected, 2);
    EXPECT_EQ(b.keysSpent, 1);
    EXPECT_EQ(b.keysDiscarded, 3);
    EXPECT_EQ(b.locksOpenedByKind[4], 1);
    EXPECT_EQ(b.shopSpentByCategory[1], 50);
    EXPECT_EQ(b.unclassified.coins, 20);
    EXPECT_EQ(b.firstTryChallengeClears, 1);
    EXPECT_EQ(b.challengeClearsTimed, 1);
    EXPECT_EQ(b.challengeClearMsTotal, 1234);
    EXPECT_EQ(b.dailyStreak, 1);
}

TEST_F(StatsTest, ChallengeAndSeededRunsCountOnlyInTheirModeTotals) {
    struct Case {
        int kind;
        int mode;         // byMode index that counts
        bool lifetime;    // lifetime counters count
        bool roomStats;   // side-room and artifact counts count
    };
    const Case cases[] = {{0, 0, true, true}, {1, 1, false, false}, {2, 2, false, true}, {7, 0, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ResetStats();
        kills_game = 0;
        StatsSetRunModeSource(TestRunKindSource);
        TestRunKind() = c.kind;
        StatsInc(&global_games_played);
        StatsRunStarted();
        StatsInc(&global_rounds);
        StatsAdd(&global_totcoi, 5);
        AddEnemyKill();
        StatsInc(&global_tottrs);
        StatsInc(&global_deaths_trap);
        StatsCoinEarned(3, 100);
        StatsSideRoomAppeared();
        StatsArtifactPortalEntered();
        StatsTileWalked();

        const StatsBreakdown& b = *GetStatsBreakdown();
        for (int m = 0; m < 3; m++) {
            const ModeTotals& t = b.byMode[m];
            int want = m == c.mode ? 1 : 0;
            EXPECT_EQ(t.games, want);
            EXPECT_EQ(t.rounds, want);
            EXPECT_EQ(t.coins, 5 * want);
            EXPECT_EQ(t.kills, want);
            EXPECT_EQ(t.treasures, want);
        }
        int life = c.lifetime ? 1 : 0;
        EXPECT_EQ(global_games_played, life);
        EXPECT_EQ(global_rounds, life);
        EXPECT_EQ(global_totcoi, 5 * life);
        EXPECT_EQ(global_totkills, life);
        EXPECT_EQ(global_tottrs, life);
        EXPECT_EQ(global_deaths_trap, life);
        EXPECT_EQ(hs_kills, life);
        EXPECT_EQ(b.coinsBySource[3], 100 * life);
        EXPECT_EQ(b.tilesWalked, life);
        EXPECT_EQ(b.sideRoomsAppeared, c.roomStats ? 1 : 0);
        EXPECT_EQ(b.artifactPortalsEntered, c.roomStats ? 1 : 0);
    }
}

// A counting run that dies on the given round.
void DieOnRound(int round) {
    StatsRunStarted();
    roundn = round;
    StatsRoundStarted(ROOM_NORMAL, round);
    gs = GS_DEAD;
    UpdateAndSaveStats();
}

TEST_F(StatsTest, TheHistogramCountsOneDeathPerRunAndGrows) {
    DieOnRound(3);
    UpdateAndSaveStats();  // a second call in the dead state adds nothing
    RecordMainGameDeath();
    ASSERT_EQ(deathRoundCount, 1);
    EXPECT_EQ(deathRounds[0].deaths, 1);
    EXPECT_EQ(deathRoundCapacity, 16);

    DieOnRound(3);  // a new run dying on the same round
    EXPECT_EQ(deathRounds[0].deaths, 2);

    for (int r = 1; r <= 20; r++) {
        if (r != 3) DieOnRound(r);
    }
    ASSERT_EQ(deathRoundCount, 20);
    EXPECT_EQ(deathRoundCapacity, 32);
    EXPECT_EQ(deathRounds[0].round, 3);  // entries keep the order rounds first appeared in
    EXPECT_EQ(deathRounds[1].round, 1);
    EXPECT_EQ(deathRounds[19].round, 20);

    // The saved histogram loads back with the capacity of its count, then doubles.
    ResetStats();
    ASSERT_TRUE(LoadStats());
    ASSERT_EQ(deathRoundCount, 20);
    EXPECT_EQ(deathRoundCapacity, 20);
    EXPECT_EQ(deathRounds[0].deaths, 2);
    StatsSetRunModeSource(TestRunKindSource);
    DieOnRound(21);
    EXPECT_EQ(deathRoundCount, 21);
    EXPECT_EQ(deathRoundCapacity, 40);

    // Deaths outside the main game, or before any round, are not in the histogram.
    TestRunKind() = 1;
    DieOnRound(22);
    TestRunKind() = 0;
    DieOnRound(0);
    EXPECT_EQ(deathRoundCount, 21);
}

TEST_F(StatsTest, MostLethalRoundKeepsTheEarlierEntryOnATie) {
    int deaths = -1;
    EXPECT_EQ(StatsMostLethalRound(&deaths), 0);
    EXPECT_EQ(deaths, 0);
    for (int r : {5, 5, 7, 7, 2}) DieOnRound(r);
    EXPECT_EQ(StatsMostLethalRound(&deaths), 5);
    EXPECT_EQ(deaths, 2);
    DieOnRound(7);
    EXPECT_EQ(StatsMostLethalRound(nullptr), 7);
    EXPECT_EQ(StatsMostLethalRound(&deaths), 7);
    EXPECT_EQ(deaths, 3);
}

TEST_F(StatsTest, CoinsLeftOnDeathCountCoinsDoubleOnCoinRushAndPilesAsHundred) {
    mw = 10;
    mh = 8;
    for (int i = 0; i < 3; i++) coins[i] = {i, 1, true};
    coins[3] = {4, 1, false};
    MapSet(4, 4, '%');
    MapSet(9, 7, '%');
    coinRush = true;
    DieOnRound(6);
    EXPECT_EQ(GetStatsBreakdown()->coinsLeftOnDeath, 3 * 2 + 200);
}

TEST_F(StatsTest, MilestonesCountOncePerRun) {
    StatsRunStarted();
    for (int r = 1; r <= 25; r++) StatsRoundStarted(ROOM_NORMAL, r);
    StatsRoundStarted(ROOM_NORMAL, 20);
    const StatsBreakdown& b = *GetStatsBreakdown();
    EXPECT_EQ(b.runsReachingRound5, 1);
    EXPECT_EQ(b.runsReachingRound10, 1);
    EXPECT_EQ(b.runsReachingRound20, 1);

    StatsRunStarted();
    StatsRoundStarted(ROOM_NORMAL, 12);
    EXPECT_EQ(b.runsReachingRound5, 2);
    EXPECT_EQ(b.runsReachingRound10, 2);
    EXPECT_EQ(b.runsReachingRound20, 1);

    eneon = false;  // a run started without enemies counts nothing
    StatsRunStarted();
    eneon = true;
    StatsRoundStarted(ROOM_NORMAL, 30);
    EXPECT_EQ(b.runsReachingRound20, 1);
}

TEST_F(StatsTest, ClocksRoomsAndBossFights) {
    const StatsBreakdown& b = *GetStatsBreakdown();
    StatsRunStarted();
    StatsRoundStarted(ROOM_NORMAL, 1);
    StatsTickRoom(1.5f);
    StatsTickRoom(0.0f);   // paused frames add nothing
    StatsTickRoom(-1.0f);
    StatsRoundStarted(ROOM_NORMAL, 2);
    StatsTickRoom(0.5f);
    EXPECT_DOUBLE_EQ(StatsCurrentRunSeconds(), 2.0);
    EXPECT_DOUBLE_EQ(StatsCurrentRoundSeconds(), 0.5);

    // A side room counts as entered once and as skipped only when never entered.
    StatsSideRoomAppeared();
    StatsSideRoomEntered();
    StatsSideRoomEntered();
    StatsFinishCurrentRoom();
    StatsSideRoomEntered();  // no room pending any more
    EXPECT_EQ(b.sideRoomsEntered, 1);
    EXPECT_EQ(b.sideRoomsSkipped, 0);

    // Boss fights: the faster win is kept; a win without a fight clock counts nothing.
    StatsBossStarted();
    StatsTickRoom(3.0f);
    StatsBossDefeated();
    StatsBossStarted();
    StatsTickRoom(5.0f);
    StatsBossDefeated();
    StatsBossDefeated();
    EXPECT_EQ(b.bossFightsStarted, 2);
    EXPECT_EQ(b.bossFightsWon, 2);
    EXPECT_DOUBLE_EQ(b.fastestBossSeconds, 3.0);
    StatsBossStarted();
    StatsFinishCurrentRoom();  // leaving the floor stops the fight clock
    StatsBossDefeated();
    EXPECT_EQ(b.bossFightsWon, 2);

    // Round 10 keeps the fastest run time; only counting runs tick play time.
    StatsRoundCompleted(ROOM_NORMAL, 10);
    double first = b.fastestRound10Seconds;
    EXPECT_DOUBLE_EQ(first, 10.0);
    StatsRunStarted();
    StatsTickRoom(4.0f);
    StatsRoundCompleted(ROOM_NORMAL, 10);
    EXPECT_DOUBLE_EQ(b.fastestRound10Seconds, 4.0);
    EXPECT_DOUBLE_EQ(b.longestRunSeconds, 10.0);
    EXPECT_DOUBLE_EQ(b.activePlaySeconds, 14.0);
}

TEST_F(StatsTest, ArtifactRecoveryTimeIsNeverZero) {
    const StatsBreakdown& b = *GetStatsBreakdown();
    StatsArtifactPortalEntered();
    StatsArtifactRecoveryTimed();  // collected at once: a zero time is stored as 1
    EXPECT_EQ(b.fastestArtifactRecoveryMs, 1);
    StatsTickRoom(5.0f);
    StatsArtifactRecoveryTimed();
    EXPECT_EQ(b.fastestArtifactRecoveryMs, 1);

    ResetStats();
    StatsSetRunModeSource(TestRunKindSource);
    StatsArtifactPortalEntered();
    StatsTickRoom(1.2345f);
    StatsArtifactRecoveryTimed();
    EXPECT_EQ(b.fastestArtifactRecoveryMs, 1235);  // rounded half up
    StatsArtifactPortalEntered();
    StatsTickRoom(0.5f);
    StatsArtifactRecoveryTimed();
    EXPECT_EQ(b.fastestArtifactRecoveryMs, 500);
    StatsFinishCurrentRoom();
    StatsArtifactRecoveryTimed();  // outside an artifact room nothing is timed
    StatsArtifactTreasureCollected();
    EXPECT_EQ(b.fastestArtifactRecoveryMs, 500);
    EXPECT_EQ(b.artifactTreasuresCollected, 0);
}

// Sets TZ for one test and puts the old value back afterwards.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* tz) {
        const char* old = getenv("TZ");
        hadOld_ = old != nullptr;
        if (old) old_ = old;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (hadOld_) setenv("TZ", old_.c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    bool hadOld_ = false;
    std::string old_;
};

TEST_F(StatsTest, DailyStreakFollowsLocalCalendarDaysAcrossClockChanges) {
    // Central European rules, spelt out so no zone database is needed:
    // summer time from the last Sunday of March to the last Sunday of October.
    ScopedTimeZone tz("CET-1CEST,M3.5.0,M10.5.0/3");
    double apart = 0;
    ASSERT_TRUE(CalendarNoonSecondsBetween(20240330, 20240331, &apart));
    EXPECT_EQ(apart, 23 * 3600.0);
    ASSERT_TRUE(CalendarNoonSecondsBetween(20241026, 20241027, &apart));
    EXPECT_EQ(apart, 25 * 3600.0);

    struct Case {
        const char* name;
        int last, streak, best, today;
        int wantStreak, wantBest;
        bool saves;
    };
    const Case cases[] = {
        {"first daily ever", 0, 0, 0, 20240105, 1, 1, true},
        {"the next day", 20240104, 3, 3, 20240105, 4, 4, true},
        {"the next day across a year end", 20231231, 2, 5, 20240101, 3, 5, true},
        {"the next day across a month end", 20240229, 1, 1, 20240301, 2, 2, true},
        {"a day missed", 20240103, 4, 4, 20240105, 1, 4, true},
        {"the clock set back a day", 20240106, 4, 4, 20240105, 1, 4, true},
        {"twice on one day", 20240105, 2, 2, 20240105, 2, 2, false},
        {"the night the clocks go forward", 20240330, 1, 1, 20240331, 2, 2, true},
        {"the night the clocks go back", 20241026, 6, 6, 20241027, 7, 7, true},
        {"two days across the change", 20240330, 3, 3, 20240401, 1, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetStats();
        remove(STATS_PATH);
        statsBreakdown.lastDailyDate = c.last;
        statsBreakdown.dailyStreak = c.streak;
        statsBreakdown.bestDailyStreak = c.best;
        CalendarFixToday(c.today);
        StatsDailyStarted();
        EXPECT_EQ(statsBreakdown.dailyStreak, c.wantStreak);
        EXPECT_EQ(statsBreakdown.bestDailyStreak, c.wantBest);
        EXPECT_EQ(statsBreakdown.lastDailyDate, c.today);
        EXPECT_EQ(PathExists(STATS_PATH), c.saves);
    }

    // Starts on two consecutive days make a streak of 2; a second start that day changes nothing.
    ResetStats();
    CalendarFixToday(20240712);
    StatsDailyStarted();
    CalendarFixToday(20240713);
    StatsDailyStarted();
    StatsDailyStarted();
    EXPECT_EQ(statsBreakdown.dailyStreak, 2);
    CalendarReset();
    int today = CalendarToday();
    EXPECT_GT(today, 20200101);  // the real calendar gives a plausible date
    EXPECT_LE(today % 100, 31);
}

}  // namespace
