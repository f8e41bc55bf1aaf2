// A player's records outlive the program: play a run through the frame loop,
// die, "restart" (every statistic cleared, then loaded from the file) and find
// the balance, the bests and the counters again.
#include <gtest/gtest.h>
#include <raylib.h>

#include <filesystem>

#include "core/world.h"
#include "game/game.h"
#include "progress/stats.h"
#include "support/script.h"
#include "support/temp_dir.h"

namespace {

class RecordsSurviveRestartTest : public ::testing::Test {
protected:
    void SetUp() override { GameResetForTests(); }
    void TearDown() override { GameResetForTests(); }
};

TEST_F(RecordsSurviveRestartTest, DeathSavesAndTheNextStartLoadsEverything) {
    TempDir dir;
    ASSERT_TRUE(dir.EnterGameTree());

    StepGame(ScriptFrame{}.Press(KEY_ENTER));
    for (int i = 0; i < 90 && gs == GS_MENU; i++) StepGame(ScriptFrame{});
    ASSERT_EQ(gs, GS_PLAY);
    // A plain room with three coins in a row to the right of the player, then spikes.
    mw = 12;
    mh = 5;
    for (int y = 0; y < mh; y++)
        for (int x = 0; x < mw; x++) MapSet(x, y, (x == 0 || y == 0 || x == mw - 1 || y == mh - 1) ? '#' : '.');
    for (auto& e : enes) e.alive = false;
    for (auto& c : coins) c.alive = false;
    px = 2;
    py = 2;
    for (int i = 0; i < 3; i++) {
        coins[i] = {3 + i, 2, true};
        MapSet(3 + i, 2, '$');
    }
    MapSet(6, 2, '+');
    for (int i = 0; i < 120 && gs == GS_PLAY; i++) StepGame(ScriptFrame{}.Hold(KEY_D));
    ASSERT_EQ(gs, GS_DEAD);
    ASSERT_EQ(totcoi, 3);
    const int balance = coin_balance, games = global_games_played, deaths = global_deaths_trap;
    EXPECT_EQ(balance, 3);
    EXPECT_EQ(hs_coi, 3);
    EXPECT_EQ(games, 1);
    EXPECT_EQ(deaths, 1);
    ASSERT_TRUE(std::filesystem::exists(STATS_PATH));

    // A new start of the program: nothing in memory, everything from the file.
    ResetStats();
    EXPECT_EQ(coin_balance, 0);
    ASSERT_TRUE(LoadStats());
    EXPECT_EQ(coin_balance, balance);
    EXPECT_EQ(hs_coi, 3);
    EXPECT_EQ(hs_round, 1);
    EXPECT_EQ(global_totcoi, 3);
    EXPECT_EQ(global_games_played, games);
    EXPECT_EQ(global_deaths_trap, deaths);
    int deathsOnRound = 0;
    EXPECT_EQ(StatsMostLethalRound(&deathsOnRound), 1);
    EXPECT_EQ(deathsOnRound, 1);
}

}  // namespace
