// Seeded runs and a whole challenge played in the real window with scripted
// input only: the daily and a typed seed started from the challenge page, a
// challenge cleared level by level along its protected route, and its record
// found on the page again after the game has started anew.
#include <gtest/gtest.h>
#include <raylib.h>
#include <rlgl.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "ui/challenge_menu.h"
#include "challenges/challenges.h"
#include "core/calendar.h"
#include "core/clock.h"
#include "core/run_state.h"
#include "core/world.h"
#include "floors/challenge_layouts.h"
#include "game/game.h"
#include "game/run.h"
#include "progress/stats.h"
#include "secrets/locks.h"
#include "support/challenge_window_fixture.h"
#include "support/walk.h"
#include "ui/challenge_select.h"
#include "ui/hud.h"
#include "ui/menu.h"
#include "ui/run_strip.h"

namespace {

class ChallengePlayTest : public ChallengeWindowTest {
protected:
    // Frames until the gate has opened and the run plays.
    static void WaitForRun() {
        for (int i = 0; i < 120 && gs != GS_PLAY; i++) Frame();
        ASSERT_EQ(gs, GS_PLAY);
    }

};

TEST_F(ChallengePlayTest, TheDailySeedAndATypedSeedStartFromThePage) {
    OpenChallengePage();
    ClickOn(Page().tabs[1]);
    ASSERT_EQ(menuTab, 1);
    ASSERT_EQ(seedMode, 0);
    ClickOn(Page().startButton);
    EXPECT_EQ(menuSub, PAGE_HOME);
    WaitForRun();
    EXPECT_EQ(ChallengeRunMode(), RUN_SEEDED);
    EXPECT_EQ(run_seed, DailySeed(nullptr, nullptr, nullptr));
    EXPECT_EQ(run_seed, 0x144199C6u);
    const SeedScore* r = FindSeedScore(run_seed);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->attempts, 1u);
    EXPECT_EQ(r->sources, (unsigned)SEED_DAILY);
    for (int i = 0; i < 5; i++) Frame();  // the run strip is drawn with the HUD
    // The strip names a daily run as one, with the seed in the form the HUD shows.
    char strip[96], hud[48];
    ChallengeRunStripText(strip, sizeof strip);
    EXPECT_STREQ(strip, "DAILY RUN   SEED 1441-99C6");
    HudSeedText(run_seed, hud, sizeof hud);
    EXPECT_STREQ(hud, "SEED: 1441-99C6");

    // Back to the menu, then a seed typed on the page.
    Frame(ScriptFrame{}.Press(KEY_ESCAPE));
    Frame(ScriptFrame{}.Press(KEY_Q));
    Frame(ScriptFrame{}.Press(KEY_ENTER));  // confirm leaving
    ASSERT_EQ(gs, GS_MENU);
    EXPECT_EQ(ChallengeRunMode(), 0);
    OpenChallengePage();
    EXPECT_EQ(menuTab, 1);  // the page keeps its tab
    ClickOn(Page().modeButtons[1]);
    ASSERT_EQ(seedMode, 1);
    ASSERT_TRUE(ChallengeEditingSeed());
    ScriptFrame typed;
    for (const char* p = "hello"; *p; p++) typed.f.chars[typed.f.charCount++] = *p;
    Frame(typed);
    EXPECT_STREQ(customSeed, "hello");
    Frame(ScriptFrame{}.Press(KEY_TAB));  // Tab neither switches the tab nor wakes the keyboard focus
    EXPECT_EQ(menuTab, 1);
    EXPECT_FALSE(menuNavOn);
    Frame(ScriptFrame{}.Press(KEY_ENTER));  // the text is done: the page stays
    EXPECT_EQ(menuSub, PAGE_CHALLENGES);
    EXPECT_FALSE(ChallengeEditingSeed());
    Frame(ScriptFrame{}.Press(KEY_ENTER));  // now the confirm starts the run
    WaitForRun();
    EXPECT_EQ(ChallengeRunMode(), RUN_SEEDED);
    EXPECT_EQ(run_seed, CustomSeed("hello"));
    EXPECT_EQ(FindSeedScore(run_seed)->sources, (unsigned)SEED_CUSTOM);
    char typedStrip[96], seed[16];
    ChallengeRunStripText(typedStrip, sizeof typedStrip);
    FormatSeedText(run_seed, seed, sizeof seed);
    EXPECT_EQ(std::string(typedStrip), std::string("SEEDED RUN   SEED ") + seed);
}

// Walks the path with longer frames than the game's 60 a second (two frames a
// step), drawing each in the window; false when a step did not happen.
bool Walk(const int* xs, const int* ys, int n) {
    for (int i = 0; i < n; i++) {
        int key = xs[i] > px ? KEY_D : xs[i] < px ? KEY_A : ys[i] > py ? KEY_S : KEY_W;
        for (int f = 0; f < 10 && !(px == xs[i] && py == ys[i]); f++) {
            StepGame(ScriptFrame{}.Hold(key), 0.07f);
            GameFrameDraw((float)ClockNow());
            if (gs != GS_PLAY) break;
        }
        if (px != xs[i] || py != ys[i]) return false;
    }
    return true;
}

bool OnRoute(int x, int y) { return ChallengeRouteSafe(x, y) && MapAt(x, y) != '#'; }
bool IsKey(int x, int y) { return UniversalKeyIdFromTile(MapAt(x, y)) >= 0; }
bool IsChest(int x, int y) { return MapAt(x, y) == 'Q'; }

// True when the card's status line shows the "COMPLETED" colour.
bool CardShowsCompleted(int card) {
    Rectangle r = ChallengeCardRect(GetChallengeMenuLayout(PagePanelRect(ScreenW(), ScreenH())), card);
    BeginDrawing();
    GameFrameDraw(1.0f);
    rlDrawRenderBatchActive();
    Image img = LoadImageFromScreen();
    EndDrawing();
    bool found = false;
    for (int y = (int)(r.y + r.height - 32); y < (int)(r.y + r.height - 14) && !found; y++)
        for (int x = (int)r.x + 20; x < (int)(r.x + 140) && !found; x++) {
            if (x < 0 || y < 0 || x >= img.width || y >= img.height) continue;
            Color c = GetImageColor(img, x, y);
            found = c.r == 142 && c.g == 220 && c.b == 160;
        }
    UnloadImage(img);
    return found;
}

TEST_F(ChallengePlayTest, AChallengeIsClearedAlongItsRouteAndItsRecordOutlivesARestart) {
    const int pick = 3;
    OpenChallengePage();
    ASSERT_EQ(menuTab, 0);
    ClickOn(ChallengeCardRect(Page(), pick));
    ASSERT_EQ(menuPick, pick);
    ClickOn(Page().startButton);
    WaitForRun();
    ASSERT_TRUE(ChallengeRunActive());
    EXPECT_EQ(challengeStats[pick].attempts, 1);

    int xs[MAP_W * MAP_H], ys[MAP_W * MAP_H];
    for (int level = 1; level <= CHALLENGE_LEVELS; level++) {
        SCOPED_TRACE("level " + std::to_string(level));
        ASSERT_EQ(roundn, level);
        ASSERT_EQ(gs, GS_PLAY);
        // Along the route to the key ...
        int n = FindPath(IsKey, OnRoute, xs, ys, 1271);
        ASSERT_GT(n, 0) << "the key is not on the route";
        ASSERT_TRUE(Walk(xs, ys, n));
        EXPECT_TRUE(ChallengeHasKey());
        EXPECT_EQ(UniversalKeyCount(ChallengeKeyForStage(level)), 1);
        // ... and on to the chest, which the key opens into the Treasure.
        n = FindPath(IsChest, OnRoute, xs, ys, 1271);
        ASSERT_GT(n, 0) << "the chest is not on the route";
        ASSERT_TRUE(Walk(xs, ys, n - 1));
        for (int i = 0; i < 120 && gs == GS_PLAY; i++) {
            int x = xs[n - 1], y = ys[n - 1];
            int key = x > px ? KEY_D : x < px ? KEY_A : y > py ? KEY_S : KEY_W;
            Frame(ScriptFrame{}.Hold(key));
        }
        ASSERT_EQ(gs, GS_CLEARED);
        EXPECT_FALSE(ChallengeHasKey());
        EXPECT_EQ(tottrs, level);
        if (level < CHALLENGE_LEVELS) {
            for (int i = 0; i < 15; i++) Frame();
            Frame(ScriptFrame{}.Press(KEY_ENTER));
            for (int i = 0; i < 5 && gs != GS_PLAY; i++) Frame();
        }
    }
    // The third level cleared: the overlay's first frame records the completion.
    Frame();
    EXPECT_EQ(challengeStats[pick].completions, 1);
    ASSERT_EQ(challengeStats[pick].count, 1);
    const ChallengeRecord rec = challengeStats[pick].records[0];
    EXPECT_EQ(rec.full, 1);
    EXPECT_EQ(rec.treasures, 3);
    EXPECT_GT(rec.timeMs, 3000);
    EXPECT_EQ(statsBreakdown.firstTryChallengeClears, 1);
    for (int i = 0; i < 15; i++) Frame();
    Frame(ScriptFrame{}.Press(KEY_ENTER));
    ASSERT_EQ(gs, GS_MENU);
    EXPECT_EQ(menuSub, PAGE_CHALLENGES);
    Frame();
    EXPECT_TRUE(CardShowsCompleted(pick));

    // A new start of the game: nothing in memory, everything from the file.
    GameResetForTests();
    EXPECT_EQ(challengeStats[pick].completions, 0);
    ChallengeLoadData();
    OpenChallengePage();
    EXPECT_EQ(challengeStats[pick].completions, 1);
    EXPECT_EQ(challengeStats[pick].attempts, 1);
    ASSERT_EQ(challengeStats[pick].count, 1);
    EXPECT_EQ(challengeStats[pick].records[0].timeMs, rec.timeMs);
    EXPECT_EQ(challengeStats[pick].records[0].coins, rec.coins);
    EXPECT_TRUE(CardShowsCompleted(pick));
    EXPECT_FALSE(CardShowsCompleted(pick - 1));
}

}  // namespace
