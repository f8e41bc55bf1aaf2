// The frame loop's state machine driven by scripted input, update only (no window).
#include <gtest/gtest.h>
#include <raylib.h>

#include <cstring>
#include <vector>

#include "core/settings.h"
#include "core/world.h"
#include "game/game.h"
#include "progress/shop.h"
#include "progress/stats.h"
#include "ui/debug_panel.h"
#include "support/script.h"
#include "ui/hud.h"
#include "ui/menu.h"
#include "ui/pause.h"
#include "ui/shop_page.h"
#include "ui/stats_page.h"

namespace {

class GameFlowTest : public ::testing::Test {
protected:
    // Every test starts and ends from a fresh game, because the state under test is global.
    void SetUp() override { GameResetForTests(); }
    void TearDown() override { GameResetForTests(); }

    // Starts a run from the home page through the gate animation.
    void StartRun() {
        StepGame(ScriptFrame{}.Press(KEY_ENTER));
        // The gate takes about 1.2 s to open (see the next test), so 80 frames at 60 per second
        // leave it finished.
        IdleGame(80);
        ASSERT_EQ(gs, GS_PLAY);
    }

    // Replaces the generated floor by an empty 10 x 10 room with the player in the middle.
    static void PlainFloor() {
        // The player ends up at (5,5), which the walking and magnet tests count from; zeroing the
        // coin totals makes the magnet test's sums start at 0.
        EmptyRoomAroundPlayer();
        totcoi = coins_round = coin_balance = 0;
    }
};

TEST_F(GameFlowTest, EnterOpensTheGateAndTheRunStartsWhenItFinishes) {
    StepGame(ScriptFrame{}.Press(KEY_ENTER));
    EXPECT_TRUE(MenuPlayBusy());
    EXPECT_EQ(gs, GS_MENU);
    // The press frame plus 72 idle frames is about 1.217 s and still the menu, while frame 75
    // (1.25 s) is play, so the gate finishes between the two.
    IdleGame(72);  // 1.2 s: still opening
    EXPECT_EQ(gs, GS_MENU);
    IdleGame(2);
    EXPECT_EQ(gs, GS_PLAY);
    EXPECT_EQ(roundn, 1);
    EXPECT_FALSE(MenuPlayBusy());
}

TEST_F(GameFlowTest, SkippedAnimationStartsAtOnce) {
    skip_play_anim = true;
    // Leftovers from a previous run show that starting a run resets the round, the coin total and
    // the item selection.
    roundn = 7;
    totcoi = 40;
    inv_sel = 2;
    StepGame(ScriptFrame{}.Press(KEY_ENTER));
    EXPECT_EQ(gs, GS_PLAY);
    EXPECT_EQ(roundn, 1);
    EXPECT_EQ(totcoi, 0);
    EXPECT_EQ(inv_sel, -1);
}

TEST_F(GameFlowTest, EscapeOnTheHomePageDoesNothingAndClosesAPage) {
    StepGame(ScriptFrame{}.Press(KEY_ESCAPE));
    EXPECT_EQ(gs, GS_MENU);
    EXPECT_EQ(menuSub, PAGE_HOME);
    EXPECT_FALSE(GameQuitRequested());

    menuSub = PAGE_STATS;
    statScroll = 120;
    StepGame(ScriptFrame{}.Press(KEY_ESCAPE));
    EXPECT_EQ(menuSub, PAGE_HOME);
    // Closing a page also resets its scroll.
    EXPECT_EQ(statScroll, 0);

    menuSub = PAGE_SHOP;
    upgScroll = 3;
    StepGame(ScriptFrame{}.Press(KEY_Q));  // BACK TO MENU closes a page too
    EXPECT_EQ(menuSub, PAGE_HOME);
    EXPECT_EQ(upgScroll, 0);

    menuSub = PAGE_SETTINGS;
    // A key capture running on the settings page takes the first Escape for itself.
    capturingAction = 3;
    capturingSlot = 1;
    StepGame(ScriptFrame{}.Press(KEY_ESCAPE));  // first Escape only ends the key capture
    EXPECT_EQ(menuSub, PAGE_SETTINGS);
    EXPECT_EQ(capturingAction, -1);
}

TEST_F(GameFlowTest, PageClicksOnBackButtonOrOutsideThePanelClose) {
    struct Case {
        float x, y;
        bool closes;
    } cases[] = {{60, 720 - 80, true}, {10, 10, true}, {640, 360, false}, {1270, 700, true}};
    for (const Case& c : cases) {
        menuSub = PAGE_ACHIEVEMENTS;
        StepGame(ScriptFrame{}.Click(c.x, c.y));
        EXPECT_EQ(menuSub == PAGE_HOME, c.closes) << c.x << "," << c.y;
    }
}

TEST_F(GameFlowTest, PauseAndResume) {
    StartRun();
    StepGame(ScriptFrame{}.Press(KEY_ESCAPE));
    EXPECT_EQ(gs, GS_PAUSE);
    StepGame(ScriptFrame{}.Press(KEY_ESCAPE));
    EXPECT_EQ(gs, GS_PLAY);

    Rectangle b = GetPauseButtonRect();
    StepGame(ScriptFrame{}.Click(b.x + 5, b.y + 5));
    EXPECT_EQ(gs, GS_PAUSE);
    Rectangle resume;
    GetPauseMenuLayout(nullptr, &resume, nullptr, nullptr);
    StepGame(ScriptFrame{}.Click(resume.x + 5, resume.y + 5));
    EXPECT_EQ(gs, GS_PLAY);

    StepGame(ScriptFrame{}.Unfocused());  // focus pause is on by default
    EXPECT_EQ(gs, GS_PAUSE);
    // Escape resumes first, so the unfocused frame after the setting change starts from play.
    StepGame(ScriptFrame{}.Press(KEY_ESCAPE));
    focus_pause = false;
    StepGame(ScriptFrame{}.Unfocused());
    EXPECT_EQ(gs, GS_PLAY);
}

TEST_F(GameFlowTest, LeavingTheRunAsksFirstWhenExitWarningIsOn) {
    StartRun();
    StepGame(ScriptFrame{}.Press(KEY_ESCAPE));
    StepGame(ScriptFrame{}.Press(KEY_Q));
    // With exit_warning on by default, Q on the pause menu opens a confirmation instead of
    // leaving.
    EXPECT_TRUE(PauseLeaveConfirmOpen());
    EXPECT_EQ(gs, GS_PAUSE);
    StepGame(ScriptFrame{}.Press(KEY_ESCAPE));  // Escape closes only the confirmation
    EXPECT_FALSE(PauseLeaveConfirmOpen());
    EXPECT_EQ(gs, GS_PAUSE);

    Rectangle panel, confirm, cancel, menu;
    GetPauseMenuLayout(nullptr, nullptr, nullptr, &menu);
    StepGame(ScriptFrame{}.Click(menu.x + 1, menu.y + 1));
    ASSERT_TRUE(PauseLeaveConfirmOpen());
    // The layout is read once here and reused for the later clicks, so it must stay the same each
    // time the confirmation opens.
    GetPauseLeaveConfirmLayout(&panel, &confirm, &cancel);
    StepGame(ScriptFrame{}.Click(cancel.x + 1, cancel.y + 1));
    EXPECT_FALSE(PauseLeaveConfirmOpen());
    StepGame(ScriptFrame{}.Press(KEY_Q));
    // A click outside the confirmation panel cancels it, just as the cancel button does.
    StepGame(ScriptFrame{}.Click(panel.x - 5, panel.y));  // outside the panel
    EXPECT_FALSE(PauseLeaveConfirmOpen());
    EXPECT_EQ(gs, GS_PAUSE);
    StepGame(ScriptFrame{}.Press(KEY_Q));
    StepGame(ScriptFrame{}.Click(confirm.x + 1, confirm.y + 1));
    EXPECT_EQ(gs, GS_MENU);
    EXPECT_EQ(menuSub, PAGE_HOME);
    EXPECT_FALSE(PauseLeaveConfirmOpen());

    StartRun();
    StepGame(ScriptFrame{}.Press(KEY_ESCAPE));
    StepGame(ScriptFrame{}.Press(KEY_Q));
    StepGame(ScriptFrame{}.Press(KEY_ENTER));  // NEXT ROUND confirms
    EXPECT_EQ(gs, GS_MENU);

    // With the warning off, Q leaves the pause menu for the home page at once.
    exit_warning = false;
    StartRun();
    StepGame(ScriptFrame{}.Press(KEY_ESCAPE));
    StepGame(ScriptFrame{}.Press(KEY_Q));
    EXPECT_EQ(gs, GS_MENU);
}

TEST_F(GameFlowTest, PauseSettingsViewOpensAndCloses) {
    StartRun();
    StepGame(ScriptFrame{}.Press(KEY_ESCAPE));
    Rectangle settings;
    GetPauseMenuLayout(nullptr, nullptr, &settings, nullptr);
    StepGame(ScriptFrame{}.Click(settings.x + 1, settings.y + 1));
    EXPECT_TRUE(PauseSettingsOpen());
    capturingAction = 2;
    StepGame(ScriptFrame{}.Press(KEY_Q));  // a key capture keeps the panel open
    EXPECT_TRUE(PauseSettingsOpen());
    StepGame(ScriptFrame{}.Press(KEY_ESCAPE));
    EXPECT_EQ(capturingAction, -1);
    EXPECT_TRUE(PauseSettingsOpen());
    // With the capture ended, the second Escape closes the settings view but leaves the game
    // paused.
    StepGame(ScriptFrame{}.Press(KEY_ESCAPE));
    EXPECT_FALSE(PauseSettingsOpen());
    EXPECT_EQ(gs, GS_PAUSE);
}

TEST_F(GameFlowTest, DeathOverlayQueuesAnEarlyConfirm) {
    StartRun();
    roundn = 6;
    totcoi = 12;
    gs = GS_DEAD;
    sttime = 0;
    IdleGame(6);  // 0.1 s
    // Enter at about 0.1 s is too soon to act on, so it is queued rather than dropped.
    StepGame(ScriptFrame{}.Press(KEY_ENTER));
    EXPECT_EQ(gs, GS_DEAD);
    EXPECT_TRUE(overlayConfirmQueued);
    IdleGame(18);  // up to 0.4 s: still waiting
    EXPECT_EQ(gs, GS_DEAD);
    // The queued confirm fires between the 25th and 29th frame after the death: a fresh run at
    // round 1 with no coins, and the queue is cleared.
    IdleGame(4);
    EXPECT_EQ(gs, GS_PLAY);
    EXPECT_EQ(roundn, 1);
    EXPECT_EQ(totcoi, 0);
    EXPECT_FALSE(overlayConfirmQueued);
}

TEST_F(GameFlowTest, DeathOverlayBackToMenuIsNotRemembered) {
    // BACK TO MENU, and Escape: the way back everywhere, and the touch controller's PAUSE.
    for (ScriptFrame back : {ScriptFrame{}.Press(KEY_Q), ScriptFrame{}.Press(KEY_ESCAPE),
                             ScriptFrame{}.Press(KEY_ESCAPE).Touched()}) {
        GameResetForTests();
        StartRun();
        gs = GS_DEAD;
        sttime = 0;
        // An early back press is ignored rather than queued: forty frames later the overlay is
        // still up, and only a second press leaves.
        StepGame(back);
        IdleGame(40);
        EXPECT_EQ(gs, GS_DEAD);
        StepGame(back);
        EXPECT_EQ(gs, GS_MENU);
        EXPECT_EQ(menuSub, PAGE_HOME);
    }
}

TEST_F(GameFlowTest, ClearedOverlayAdvancesAfterItsDelay) {
    struct Case {
        int kind;
        int normnAfter;
    } cases[] = {{ROOM_NORMAL, 4}, {ROOM_TRAP, 3}, {ROOM_COIN_RUSH, 3}};
    for (const Case& c : cases) {
        GameResetForTests();
        StartRun();
        roundn = 4;
        normn = 3;
        coins_round = 9;
        roomKind = c.kind;
        gs = GS_CLEARED;
        sttime = 0;
        StepGame(ScriptFrame{}.Press(KEY_ENTER));
        EXPECT_EQ(gs, GS_CLEARED);
        // By frame 12 (0.2 s) the round has advanced to 5 and coins_round is cleared, with no
        // second press.
        IdleGame(11);  // 0.2 s reached
        EXPECT_EQ(gs, GS_PLAY);
        EXPECT_EQ(roundn, 5);
        EXPECT_EQ(normn, c.normnAfter);
        EXPECT_EQ(coins_round, 0);
    }
}

TEST_F(GameFlowTest, DebugRoundKeys) {
    developer_mode = true;
    StartRun();
    struct Case {
        int key;
        int roundBefore;
        int roundAfter;
        int normnAfter;
    } cases[] = {
        {KEY_UP, 1, 2, 1},    {KEY_DOWN, 1, 1, 0},    {KEY_DOWN, 2, 1, 0},  {KEY_RIGHT, 6, 11, 9},
        {KEY_RIGHT, 15, 20, 17}, {KEY_LEFT, 3, 1, 0}, {KEY_LEFT, 30, 25, 22}, {KEY_UP, 9, 10, 8},
    };
    // Up and down move one round, right and left five, never below round 1; normn is set for the
    // target round (11 gives 9, 20 gives 17), and the round's coins are cleared.
    for (const Case& c : cases) {
        roundn = c.roundBefore;
        coins_round = 5;
        StepGame(ScriptFrame{}.Press(c.key));
        EXPECT_EQ(roundn, c.roundAfter) << c.key << " from " << c.roundBefore;
        EXPECT_EQ(normn, c.normnAfter);
        EXPECT_EQ(coins_round, 0);
        EXPECT_EQ(gs, GS_PLAY);
    }
    // The first arrow pressed in the order up, down, right, left wins.
    roundn = 5;
    // Down wins over left: 5 - 1 = 4, where left would have clamped 5 - 5 to round 1.
    StepGame(ScriptFrame{}.Press(KEY_LEFT).Press(KEY_DOWN));
    EXPECT_EQ(roundn, 4);
}

TEST_F(GameFlowTest, F9CyclesTheForcedFloorKind) {
    developer_mode = true;
    StartRun();
    struct Case {
        int scenario;
        int kind;
        int forced;
    } cases[] = {{-1, ROOM_NORMAL, 1}, {-1, ROOM_DARK, 4}, {5, ROOM_NORMAL, 6},
                 {8, ROOM_NORMAL, 0},  {7, ROOM_NORMAL, 8}, {12, ROOM_LAVA, 1}};
    for (const Case& c : cases) {
        // Each F9 picks the next forced scenario from the current one, or from the floor's kind
        // when none is set (-1); after 8 it wraps to 0.
        debugMapScenario = c.scenario;
        roomKind = c.kind;
        forceRoom = -1;
        StepGame(ScriptFrame{}.Press(KEY_F9));
        // The new floor took the forced kind: the dispatcher remembers it and clears the request.
        EXPECT_EQ(debugMapScenario, c.forced) << "scenario " << c.scenario << " kind " << c.kind;
        EXPECT_EQ(forceRoom, -1);
        // Scenarios 7 and up build floors of the normal kind.
        EXPECT_EQ(roomKind, c.forced >= 7 ? ROOM_NORMAL : c.forced);
    }
}

TEST_F(GameFlowTest, DeveloperModeIsOnlyOnWhenAsked) {
    struct Case {
        std::vector<const char*> argv;
        bool on;
    } cases[] = {{{"umbrafell"}, false},
                 {{"umbrafell", "--developer"}, true},
                 {{"umbrafell", "--fullscreen", "--developer"}, false},  // a bad command line starts nothing
                 {{"umbrafell", "--developer=1"}, false},
                 {{"umbrafell", "developer"}, false},
                 {{"umbrafell", "--DEVELOPER"}, false}};
    for (const Case& c : cases) {
        std::vector<char*> argv;
        for (const char* a : c.argv) argv.push_back(const_cast<char*>(a));
        // Only a command line made of the program name and --developer alone turns it on; a
        // different spelling, different case or an extra argument leaves it off.
        EXPECT_EQ(ParseDeveloperFlag((int)argv.size(), argv.data()), c.on) << c.argv.back();
    }
    // No arguments at all, even with a null argv, leave it off.
    EXPECT_FALSE(ParseDeveloperFlag(0, nullptr));
    EXPECT_FALSE(developer_mode);  // every start begins with it off
}

TEST_F(GameFlowTest, WithoutDeveloperModeTheArrowsWalkAndTheDeveloperKeysDoNothing) {
    StartRun();
    struct Case {
        int key, dx, dy;
    } cases[] = {{KEY_UP, 0, -1}, {KEY_DOWN, 0, 1}, {KEY_LEFT, -1, 0}, {KEY_RIGHT, 1, 0}};
    for (const Case& c : cases) {
        PlainFloor();
        // pmt at 1 s is far past any step interval, so the press moves the player one tile at
        // once.
        pmt = 1.0f;
        StepGame(ScriptFrame{}.Press(c.key));
        EXPECT_EQ(px, 5 + c.dx) << c.key;
        EXPECT_EQ(py, 5 + c.dy) << c.key;
        EXPECT_EQ(roundn, 1) << c.key;
    }
    int kind = roomKind;
    // Without developer mode, F9 and F8 change nothing: no forced floor, no debug panel, and the
    // run stays unmarked.
    StepGame(ScriptFrame{}.Press(KEY_F9));
    StepGame(ScriptFrame{}.Press(KEY_F8));
    EXPECT_EQ(forceRoom, -1);
    EXPECT_EQ(debugMapScenario, -1);
    EXPECT_EQ(roomKind, kind);
    EXPECT_FALSE(debugRoomPanelOpen);
    EXPECT_FALSE(runDevMarked);

    // Switched on, the arrows jump rounds and no longer walk; the run is marked.
    developer_mode = true;
    PlainFloor();
    pmt = 1.0f;
    // The same Up now jumps from round 1 to 2 instead of walking.
    StepGame(ScriptFrame{}.Press(KEY_UP));
    EXPECT_EQ(roundn, 2);
    EXPECT_TRUE(runDevMarked);
    StepGame(ScriptFrame{}.Press(KEY_F8));
    EXPECT_TRUE(debugRoomPanelOpen);
}

TEST_F(GameFlowTest, ARunChangedByDeveloperKeysKeepsNoRecords) {
    // F9 and a round jump both mark the run; a new run starts unmarked.
    for (int key : {KEY_F9, KEY_RIGHT}) {
        GameResetForTests();
        developer_mode = true;
        StartRun();
        EXPECT_FALSE(runDevMarked);
        StepGame(ScriptFrame{}.Press(key));
        StepGame(ScriptFrame{}.Press(KEY_RIGHT));
        ASSERT_TRUE(runDevMarked) << key;
        // These values are read before the stat calls below, and a marked run must leave all of
        // them unchanged.
        int games = global_games_played, rounds = global_rounds, walked = statsBreakdown.tilesWalked;
        tottrs = 3;
        totcoi = kills_game = coins_round = 9;
        StatsInc(&global_rounds);
        StatsAdd(&global_totcoi, 9);
        StatsKeyCollected();
        StatsLockOpened(2);
        gs = GS_DEAD;
        // For a marked run the stat calls above and the save at death record nothing: no high
        // scores, totals, breakdown counts or death round.
        UpdateAndSaveStats();
        EXPECT_EQ(hs_round, 0) << key;
        EXPECT_EQ(hs_trs, 0);
        EXPECT_EQ(hs_coi, 0);
        EXPECT_EQ(global_rounds, rounds);
        EXPECT_EQ(global_totcoi, 0);
        EXPECT_EQ(statsBreakdown.tilesWalked, walked);
        EXPECT_EQ(statsBreakdown.keysCollected, 0);
        EXPECT_EQ(statsBreakdown.locksOpenedByKind[2], 0);
        EXPECT_EQ(statsBreakdown.runsReachingRound5, 0);
        EXPECT_EQ(statsBreakdown.runsReachingRound10, 0);
        EXPECT_EQ(deathRoundCount, 0);
        EXPECT_STREQ(HudDeveloperRunNote(runDevMarked), "DEVELOPER RUN - NO RECORDS");

        // The next run is a fresh one and counts again.
        StepGame(ScriptFrame{}.Press(KEY_ENTER));
        IdleGame(40);
        ASSERT_EQ(gs, GS_PLAY);
        EXPECT_FALSE(runDevMarked);
        // The fresh run counts as a played game again.
        EXPECT_EQ(global_games_played, games + 1);
        EXPECT_EQ(HudDeveloperRunNote(runDevMarked), nullptr);
        roundn = 4;
        gs = GS_DEAD;
        // Unmarked, the same save at death now records round 4 as the high score.
        UpdateAndSaveStats();
        EXPECT_EQ(hs_round, 4);
    }
}

TEST_F(GameFlowTest, SpeedHalvesTheStepIntervalAndAFreshPressStepsAtOnce) {
    StartRun();
    PlainFloor();
    // pmt is the clock since the last step; a held key adds each frame's time to it.
    pmt = 0;
    pspd = 5;
    // With pspd set, the step interval is halved to 0.065 s, so the first 0.03 s frames only add
    // up.
    StepGame(ScriptFrame{}.Hold(KEY_D), 0.03f);
    EXPECT_FLOAT_EQ(pmt, 0.03f);
    StepGame(ScriptFrame{}.Hold(KEY_D), 0.03f);
    EXPECT_FLOAT_EQ(pmt, 0.06f);
    StepGame(ScriptFrame{}.Hold(KEY_D), 0.01f);  // 0.07 >= 0.065: a step
    EXPECT_EQ(pmt, 0.0f);
    pspd = 0;
    IdleGame(30);  // nothing held: the clock keeps running
    EXPECT_GT(pmt, 0.13f);
    // After 30 idle frames (0.5 s) the clock is past the normal 0.13 s interval, so a fresh W
    // press steps at once and restarts it.
    StepGame(ScriptFrame{}.Hold(KEY_W));
    EXPECT_EQ(pmt, 0.0f);
}

TEST_F(GameFlowTest, EffectTimers) {
    StartRun();
    pshield = true;
    pshield_dur = 0.1f;
    pgold = 0.05f;
    bannerT = 2.6f;
    // Seven frames are about 0.117 s, past the 0.1 s shield and the 0.05 s gold timer; both end at
    // exactly 0 rather than below it, and the banner just counts down.
    IdleGame(7);
    EXPECT_FALSE(pshield);
    EXPECT_EQ(pshield_dur, 0.0f);
    EXPECT_EQ(pgold, 0.0f);
    EXPECT_NEAR(bannerT, 2.6f - 7.0f / 60.0f, 1e-4);
    pshield = true;
    pshield_dur = 1e9f;  // unlimited
    IdleGame(60);
    EXPECT_TRUE(pshield);
    // A duration of 1e9 is left untouched rather than counted down.
    EXPECT_EQ(pshield_dur, 1e9f);
}

TEST_F(GameFlowTest, MouseItemSelection) {
    StartRun();
    mouse_item_select = true;
    perk_slots = 2;
    pinvn = 3;
    inv_sel = -1;
    Rectangle s1 = GetInventorySlotRect(1);
    StepGame(ScriptFrame{}.Click(s1.x + 3, s1.y + 3));
    EXPECT_EQ(inv_sel, 1);
    StepGame(ScriptFrame{}.Click(s1.x + 3, s1.y + 3));  // clicking the selected slot clears it
    EXPECT_EQ(inv_sel, -1);
    StepGame(ScriptFrame{}.Wheel(1));  // nothing selected, wheel up: the last item
    EXPECT_EQ(inv_sel, 2);
    StepGame(ScriptFrame{}.Wheel(1));
    EXPECT_EQ(inv_sel, 1);
    StepGame(ScriptFrame{}.Wheel(-1));
    StepGame(ScriptFrame{}.Wheel(-1));
    EXPECT_EQ(inv_sel, 0);
    pinvn = 1;
    inv_sel = 2;
    IdleGame(1);  // kept valid
    EXPECT_EQ(inv_sel, 0);
    Rectangle s2 = GetInventorySlotRect(2);
    // Slot 2 lies past the one item left, so clicking it clears the selection.
    StepGame(ScriptFrame{}.Click(s2.x + 3, s2.y + 3));  // empty slot
    EXPECT_EQ(inv_sel, -1);
    mouse_item_select = false;
    inv_sel = 0;
    // With mouse selection off, any selection is dropped on the next frame.
    IdleGame(1);
    EXPECT_EQ(inv_sel, -1);
}

TEST_F(GameFlowTest, CoinMagnetCollectsTheBlockAroundThePlayer) {
    StartRun();
    PlainFloor();
    struct Spot {
        int x, y;
        bool taken;
    } spots[] = {{4, 4, true}, {6, 6, true}, {5, 6, true}, {7, 5, false}, {5, 3, false}};
    for (int i = 0; i < 5; i++) {
        coins[i] = {spots[i].x, spots[i].y, true};
        MapSet(spots[i].x, spots[i].y, '$');
    }
    // Magnet level 1 takes the 3 by 3 block around (5,5): (4,4), (6,6) and (5,6) lie inside it,
    // while (7,5) and (5,3) are two tiles off.
    perk_magnet = 1;
    coinRush = true;
    IdleGame(1);
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(coins[i].alive, !spots[i].taken) << i;
        EXPECT_EQ(MapAt(spots[i].x, spots[i].y), spots[i].taken ? '.' : '$');
    }
    EXPECT_EQ(totcoi, 6);  // three coins, worth two on a coin rush
    // The same 6 goes to the round total and the balance, which PlainFloor zeroed.
    EXPECT_EQ(coins_round, 6);
    EXPECT_EQ(coin_balance, 6);
}

}  // namespace
