// Every way of earning coins moves the run total, the balance, the floor's
// coins and the statistics by the same amount.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "actors/actor_fixture.h"
#include "actors/boss.h"
#include "actors/items.h"
#include "actors/player.h"
#include "core/world.h"
#include "progress/achievements.h"
#include "progress/coins.h"
#include "progress/shop.h"
#include "progress/stats.h"
#include "support/script.h"

namespace {

// Fixture with no members of its own; the loop below calls its TearDown and SetUp by hand so that
// each case starts from a fresh world.
class CoinSourcesTest : public ActorTest {};

// A snapshot of the run, balance, round and lifetime totals plus the five per-source statistics,
// so that a test can compare the before and after values.
struct Counters {
    int run, balance, round, lifetime, bySource[5];
};

Counters Read() {
    // The braces zero-fill bySource before the loop copies statsBreakdown.coinsBySource into it.
    Counters c{totcoi, coin_balance, coins_round, global_totcoi, {}};
    for (int i = 0; i < 5; i++) c.bySource[i] = statsBreakdown.coinsBySource[i];
    return c;
}

// Each case runs twice. The first run checks that all four totals grow by expect and that only the
// case's own source slot changes. The second run starts every counter at or near INT_MAX and
// checks that all of them stay at INT_MAX.
TEST_F(CoinSourcesTest, EverySourceMovesEveryCounterAlikeAndSaturates) {
    struct Case {
        const char* name;
        int source;
        int expect;
        std::function<void()> earn;
    } cases[] = {
        {"step onto a coin", COIN_GROUND, 1, [] { TryMove(1, 0); }},
        {"step onto a coin-rush coin", COIN_GROUND, 2,
         [] {
             // With coinRush set, the same coin is worth 2 instead of 1.
             coinRush = true;
             TryMove(1, 0);
         }},
        {"magnet", COIN_GROUND, 1,
         [] {
             // The coin sits one cell right of '@', so one idle tick with the magnet must collect
             // it without a move.
             perk_magnet = 1;
             IdleGame(1);
         }},
        {"Gold Touch on an enemy", COIN_GOLD_KILL, 10,
         [] {
             pgold = 5.0f;
             GoldTouchHitEnemy(&enes[AddEnemy(3, 1)]);
         }},
        {"Gold Touch on spikes", COIN_GOLD_TRAP, 5,
         [] {
             pgold = 5.0f;
             MapSet(3, 1, '+');
             GoldTouchHitTrap(3, 1);
         }},
        {"boss of round 10", COIN_BOSS, 15,
         [] {
             // The boss reward depends on roundn: 15 at round 10 and 35 at round 50.
             roundn = 10;
             boss.active = true;
             BossDie();
         }},
        {"boss of round 50", COIN_BOSS, 35,
         [] {
             roundn = 50;
             boss.active = true;
             BossDie();
         }},
        {"the rule itself", COIN_PILE, 100, [] { EarnCoins(100, COIN_PILE); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        BuildFloor({"#######", "#@$...#", "#.....#", "#######"});
        // A non-zero starting balance shows that earning adds to the balance rather than setting
        // it.
        coin_balance = 40;  // a balance from earlier runs
        Counters before = Read();
        c.earn();
        Counters after = Read();
        EXPECT_EQ(after.run - before.run, c.expect);
        EXPECT_EQ(after.balance - before.balance, c.expect);
        EXPECT_EQ(after.round - before.round, c.expect);
        EXPECT_EQ(after.lifetime - before.lifetime, c.expect);
        for (int s = 0; s < 5; s++)
            EXPECT_EQ(after.bySource[s] - before.bySource[s], s == c.source ? c.expect : 0) << "source " << s;

        // A balance loaded at the top of the int range (a stats file of 2^31
        // coins or more) stays there: no counter wraps to a negative value.
        TearDown();
        SetUp();
        BuildFloor({"#######", "#@$...#", "#.....#", "#######"});
        coin_balance = INT_MAX;
        // For the 1-coin cases the run total lands exactly on INT_MAX. Larger amounts would pass
        // it and must stop there.
        totcoi = INT_MAX - 1;
        coins_round = INT_MAX;
        global_totcoi = INT_MAX;
        for (int s = 0; s < 5; s++) statsBreakdown.coinsBySource[s] = INT_MAX;
        c.earn();
        after = Read();
        EXPECT_EQ(after.run, INT_MAX);
        EXPECT_EQ(after.balance, INT_MAX);
        EXPECT_EQ(after.round, INT_MAX);
        EXPECT_EQ(after.lifetime, INT_MAX);
        for (int s = 0; s < 5; s++) EXPECT_EQ(after.bySource[s], INT_MAX) << "source " << s;
    }
}

TEST_F(CoinSourcesTest, AnAchievementRewardSaturatesTheBalanceAndTheLifetimeTotal) {
    global_rounds = 800;  // Explorer's first tier reached
    // The 50-coin reward would carry the balance 40 past INT_MAX, so it must stop at INT_MAX.
    coin_balance = INT_MAX - 10;
    global_totcoi = INT_MAX;
    EXPECT_EQ(ClaimAchievementReward(1), 50);
    EXPECT_EQ(coin_balance, INT_MAX);
    EXPECT_EQ(global_totcoi, INT_MAX);
}

}  // namespace
