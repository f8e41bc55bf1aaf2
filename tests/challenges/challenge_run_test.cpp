// Challenge and seeded runs through the frame loop (update only): requesting a
// run from the menu, taking it over after the gate, the timer, the key, the
// completion recorded once, restarts and leaving; the seed field's typing and
// erasing; the menu's keys and scrolling.
#include <raylib.h>

#include <cstring>

#include "challenges/challenge_fixture.h"
#include "core/clock.h"
#include "core/raw_input.h"
#include "core/settings.h"
#include "support/script.h"
#include "ui/menu.h"

namespace {

class ChallengeRunTest : public ChallengeTest {
protected:
    void SetUp() override {
        ChallengeTest::SetUp();
        eneon = false;
        CalendarFixToday(20240229);
        ChallengeLoadData();
    }
    // Opens the challenge page, requests the selection with the confirm key and
    // lets the gate open; the run is then in progress.
    static void StartFromPage() {
        menuSub = PAGE_CHALLENGES;
        StepGame(ScriptFrame{}.Press(KEY_ENTER));
        IdleGame(80);
    }
};

// One frame of typed characters.
ScriptFrame Typed(const char* text) {
    ScriptFrame f;
    for (int i = 0; text[i] && i < RAW_CHAR_QUEUE; i++) f.f.chars[f.f.charCount++] = (unsigned char)text[i];
    return f;
}

TEST_F(ChallengeRunTest, AMenuSelectionRequestsItsRun) {
    struct Case {
        const char* name;
        int tab, mode;
        const char* text;
        bool starts;
        int kind, source;
        unsigned seed;  // 0: the preview seed
    };
    const Case cases[] = {
        {"challenge", 0, 0, "", true, RUN_CHALLENGE, SEED_NONE, 0u},
        {"daily seed", 1, 0, "", true, RUN_SEEDED, SEED_DAILY, 0x144199C6u},
        {"custom seed", 1, 1, "0x1F", true, RUN_SEEDED, SEED_CUSTOM, 31u},
        {"empty custom seed", 1, 1, "", false, 0, 0, 0u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pendingRunKind = 0;
        menuTab = c.tab;
        seedMode = c.mode;
        strcpy(customSeed, c.text);
        customFocus = 1;
        randomPreviewSeed = 0x1234u;
        previewPick = 3;
        ChallengeTakePlayRequest();
        EXPECT_EQ(StartChallenge(), c.starts);
        EXPECT_EQ(ChallengeTakePlayRequest(), c.starts);
        EXPECT_EQ(pendingRunKind, c.kind);
        if (!c.starts) {
            EXPECT_EQ(customFocus, 1);  // nothing changed
            continue;
        }
        EXPECT_EQ(pendingSeedSource, c.source);
        EXPECT_EQ(pendingRunSeed, c.seed ? c.seed : 0x1234u);
        EXPECT_EQ(customFocus, 0);
        // A started challenge draws a new preview seed next time.
        EXPECT_EQ(randomPreviewSeed, c.tab == 0 ? 0u : 0x1234u);
        EXPECT_EQ(previewPick, c.tab == 0 ? -1 : 3);
    }
}

TEST_F(ChallengeRunTest, TheConfirmKeyWaitsForTheSeedField) {
    menuTab = 1;
    seedMode = 1;
    customFocus = 1;
    strcpy(customSeed, "abc");
    ChallengeHandleMenuConfirm();  // typing: nothing
    EXPECT_EQ(pendingRunKind, 0);
    customFocus = 0;
    customSeed[0] = '\0';
    ChallengeHandleMenuConfirm();  // empty custom seed: nothing
    EXPECT_EQ(pendingRunKind, 0);
    strcpy(customSeed, "abc");
    ChallengeHandleMenuConfirm();
    EXPECT_EQ(pendingRunKind, RUN_SEEDED);
    EXPECT_TRUE(ChallengeTakePlayRequest());

    // Through the frame loop: the confirm leaves the page and opens the gate.
    pendingRunKind = 0;
    menuSub = PAGE_CHALLENGES;
    StepGame(ScriptFrame{}.Press(KEY_ENTER));
    EXPECT_EQ(menuSub, PAGE_HOME);
    EXPECT_TRUE(MenuPlayBusy());
    EXPECT_EQ(pendingRunKind, RUN_SEEDED);
}

TEST_F(ChallengeRunTest, AChallengeRunIsTheMenuPreviewAndCountsAnAttempt) {
    menuPick = 6;
    unsigned seed = ActiveSeed();
    ChallengeUpdatePreview(menuPick, ActiveSeed());
    char firstLevel[CHALLENGE_H][CHALLENGE_W];
    memcpy(firstLevel, preview, sizeof preview);

    StartFromPage();
    ASSERT_EQ(gs, GS_PLAY);
    EXPECT_TRUE(ChallengeRunActive());
    EXPECT_EQ(ChallengeRunMode(), RUN_CHALLENGE);
    EXPECT_EQ(activeMission, 6);
    EXPECT_EQ(run_seed, seed);
    EXPECT_EQ(roundn, 1);
    EXPECT_EQ(challengeStats[6].attempts, 1);
    EXPECT_NE(FileText().find("C 6 1 0 0\n"), std::string::npos);
    // The walls of level 1 are the walls of the preview.
    for (int y = 0; y < CHALLENGE_H; y++)
        for (int x = 0; x < CHALLENGE_W; x++) ASSERT_EQ(MapAt(x, y) == '#', firstLevel[y][x] == '#') << x << "," << y;
    // The next visit shows a new layout seed.
    EXPECT_EQ(randomPreviewSeed, 0u);
    EXPECT_NE(ActiveSeed(), seed);
}

TEST_F(ChallengeRunTest, TheTimerRunsOnlyWhilePlaying) {
    StartFromPage();
    ASSERT_EQ(gs, GS_PLAY);
    float start = ChallengeElapsed();
    IdleGame(60);
    EXPECT_NEAR(ChallengeElapsed() - start, 1.0f, 0.001f);
    StepGame(ScriptFrame{}.Press(KEY_ESCAPE));  // pause
    ASSERT_EQ(gs, GS_PAUSE);
    float paused = ChallengeElapsed();
    IdleGame(120);
    EXPECT_EQ(ChallengeElapsed(), paused);
    ChallengeTickRun(-5.0f);
    EXPECT_EQ(ChallengeElapsed(), paused);
}

TEST_F(ChallengeRunTest, OnlyThisLevelsKeyCountsAsTheChallengeKey) {
    challengeExpectedKey = 3;
    ChallengeCollectKey(0);
    EXPECT_FALSE(ChallengeHasKey());
    ChallengeCollectKey(3);
    EXPECT_TRUE(ChallengeHasKey());
    EXPECT_EQ(ChallengeConsumeKey(10), 3);  // another key opens something: the key stays
    EXPECT_TRUE(ChallengeHasKey());
    EXPECT_EQ(ChallengeConsumeKey(3), 3);
    EXPECT_FALSE(ChallengeHasKey());
}

TEST_F(ChallengeRunTest, TheCompletionIsRecordedOnceWhileTheClearedOverlayIsUp) {
    menuPick = 2;
    StartFromPage();
    ASSERT_TRUE(ChallengeRunActive());
    roundn = 3;
    totcoi = 17;
    normalRunElapsed = 42.0f;
    gs = GS_CLEARED;
    sttime = 0.0f;
    IdleGame(1);
    EXPECT_EQ(challengeStats[2].completions, 1);
    EXPECT_EQ(challengeStats[2].records[0].timeMs, 42000);
    EXPECT_EQ(challengeStats[2].records[0].coins, 17);
    EXPECT_EQ(statsBreakdown.firstTryChallengeClears, 1);
    // Every later frame of the overlay leaves the file alone.
    std::filesystem::remove(CHALLENGE_PATH);
    IdleGame(30);
    EXPECT_FALSE(PathExists(CHALLENGE_PATH));
    EXPECT_EQ(challengeStats[2].completions, 1);
    EXPECT_EQ(statsBreakdown.challengeClearsTimed, 1);

    // The confirm ends the challenge on the challenge page.
    StepGame(ScriptFrame{}.Press(KEY_ENTER));
    IdleGame(2);
    EXPECT_EQ(gs, GS_MENU);
    EXPECT_EQ(menuSub, PAGE_CHALLENGES);
    EXPECT_EQ(ChallengeRunMode(), 0);
}

TEST_F(ChallengeRunTest, ARestartCountsAnAttemptAndKeepsOnlyASeededRunsSeed) {
    StartFromPage();
    unsigned first = run_seed;
    hasChallengeKey = true;
    normalRunElapsed = 9.0f;
    gs = GS_DEAD;
    sttime = 1.0f;
    StepGame(ScriptFrame{}.Press(KEY_ENTER));
    ASSERT_EQ(gs, GS_PLAY);
    EXPECT_EQ(challengeStats[0].attempts, 2);
    EXPECT_NE(run_seed, first);  // a challenge restarts on a new layout
    EXPECT_FALSE(hasChallengeKey);
    EXPECT_LT(normalRunElapsed, 0.1f);

    // A seeded run restarts on its seed; the run so far is in the records.
    ChallengeClearRunMode();
    gs = GS_MENU;
    menuTab = 1;
    seedMode = 1;
    strcpy(customSeed, "hello");
    StartFromPage();
    ASSERT_EQ(ChallengeRunMode(), RUN_SEEDED);
    EXPECT_EQ(run_seed, 0x4F9F2CABu);
    roundn = 4;
    totcoi = 30;
    gs = GS_DEAD;
    sttime = 1.0f;
    StepGame(ScriptFrame{}.Press(KEY_ENTER));
    ASSERT_EQ(gs, GS_PLAY);
    EXPECT_EQ(run_seed, 0x4F9F2CABu);
    const SeedScore* r = FindSeedScore(0x4F9F2CABu);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->attempts, 2u);
    EXPECT_EQ(r->bestRound, 4);
    EXPECT_EQ(r->coins, 30);
    EXPECT_EQ(r->sources, (unsigned)SEED_CUSTOM);
}

TEST_F(ChallengeRunTest, ADailyRunIsRecordedFromItsFirstRoundToLeaving) {
    menuTab = 1;
    seedMode = 0;
    StartFromPage();
    ASSERT_EQ(ChallengeRunMode(), RUN_SEEDED);
    EXPECT_EQ(run_seed, 0x144199C6u);
    EXPECT_EQ(statsBreakdown.lastDailyDate, 20240229);  // the daily start reached the statistics
    const SeedScore* r = FindSeedScore(run_seed);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->attempts, 1u);
    EXPECT_EQ(r->sources, (unsigned)SEED_DAILY);
    EXPECT_EQ(r->bestRound, 1);  // in the records from its first round
    EXPECT_NE(FileText().find("S 339843526 1 1 1 "), std::string::npos);

    roundn = 6;
    StepGame(ScriptFrame{}.Press(KEY_ESCAPE));
    StepGame(ScriptFrame{}.Press(KEY_Q));  // leave from the pause menu, confirming if asked
    if (gs == GS_PAUSE) StepGame(ScriptFrame{}.Press(KEY_ENTER));
    ASSERT_EQ(gs, GS_MENU);
    EXPECT_EQ(ChallengeRunMode(), 0);
    EXPECT_EQ(FindSeedScore(0x144199C6u)->bestRound, 6);

    ChallengeStatsSummary s = ChallengeGetStatsSummary();
    EXPECT_EQ(s.seedAttempts, 1);
    EXPECT_EQ(s.seedsPlayed, 1);
    EXPECT_EQ(s.dailySeedsPlayed, 1);
    EXPECT_EQ(s.challengeAttempts, 0);
}

TEST_F(ChallengeRunTest, AStaleRunKindDoesNotOutliveAPlainStart) {
    activeRunKind = RUN_CHALLENGE;
    StepGame(ScriptFrame{}.Press(KEY_ENTER));  // the home page's gate: a main-game run
    IdleGame(80);
    ASSERT_EQ(gs, GS_PLAY);
    EXPECT_EQ(ChallengeRunMode(), RUN_MAIN);
}

TEST_F(ChallengeRunTest, TypedCharactersFillTheFieldUpToItsLimit) {
    menuTab = 1;
    seedMode = 1;
    customFocus = 1;
    StepGame(Typed("ab c~"));
    ChallengeMenuTypeSeed();
    EXPECT_STREQ(customSeed, "ab c~");
    // Codes outside 32..126 are refused.
    ScriptFrame odd;
    const int codes[] = {10, 31, 127, 200, 0x263A, 9};
    for (int c : codes) odd.f.chars[odd.f.charCount++] = c;
    StepGame(odd);
    ChallengeMenuTypeSeed();
    EXPECT_STREQ(customSeed, "ab c~");
    for (int i = 0; i < 4; i++) {
        StepGame(Typed("0123456789"));
        ChallengeMenuTypeSeed();
    }
    EXPECT_EQ(strlen(customSeed), (size_t)CUSTOM_SEED_MAX);
    EXPECT_STREQ(customSeed, "ab c~0123456789012345678");
    // ENTER gives the keyboard back once there is text.
    StepGame(ScriptFrame{}.Press(KEY_ENTER));
    ChallengeMenuTypeSeed();
    EXPECT_EQ(customFocus, 0);
    EXPECT_FALSE(ChallengeEditingSeed());
}

TEST_F(ChallengeRunTest, HoldingAnEraseKeyRepeatsAndCtrlDeleteClears) {
    customFocus = 1;
    strcpy(customSeed, "abcdefghij");
    // Millisecond frames, so the repeat times show without a frame rate's rounding.
    auto hold = [](float seconds, int key) {
        int frames = (int)(seconds * 1000.0f + 0.5f);
        for (int i = 0; i < frames; i++) {
            ScriptFrame f;
            f.Hold(key);
            if (key != customSeedEraseKey) f.Press(key);
            RawInputSet(f.f);
            ClockStep(0.001f);
            UpdateCustomSeedErase();
        }
    };
    hold(0.001f, KEY_BACKSPACE);  // erases at once
    EXPECT_EQ(strlen(customSeed), 9u);
    hold(0.33f, KEY_BACKSPACE);  // 0.33 s held: waiting for the first repeat at 0.34 s
    EXPECT_EQ(strlen(customSeed), 9u);
    hold(0.02f, KEY_BACKSPACE);
    EXPECT_EQ(strlen(customSeed), 8u);
    hold(0.18f, KEY_BACKSPACE);  // 0.53 s: repeats at 0.34, 0.395, 0.45 and 0.505 s
    EXPECT_EQ(strlen(customSeed), 5u);
    EXPECT_EQ(customSeedEraseKey, KEY_BACKSPACE);

    RawInputSet(RawInputIdle());  // released
    UpdateCustomSeedErase();
    EXPECT_EQ(customSeedEraseKey, 0);
    hold(0.001f, KEY_DELETE);  // DEL erases the last character too
    EXPECT_STREQ(customSeed, "abcd");

    ScriptFrame ctrlDel;
    ctrlDel.Hold(KEY_LEFT_CONTROL).Press(KEY_DELETE);
    RawInputSet(ctrlDel.f);
    UpdateCustomSeedErase();
    EXPECT_STREQ(customSeed, "");
    EraseLastCustomSeedChar();  // nothing left: nothing happens
    EXPECT_STREQ(customSeed, "");
}

TEST_F(ChallengeRunTest, TheKeyThatChoosesCustomIsNotTypedIntoTheSeed) {
    menuTab = 1;
    snprintf(customSeed, sizeof customSeed, "%s", "1234");
    // Real input sends the typed letter with the key, as the page reads both in one frame.
    for (const char* key : {"c", "C"}) {
        ChallengeMenuChooseSeedMode(0);
        ScriptFrame f = Typed(key);
        f.Press(KEY_C);
        RawInputSet(f.f);
        ChallengeMenuHandleKeys();
        ChallengeMenuTypeSeed();
        EXPECT_EQ(seedMode, 1);
        EXPECT_EQ(customFocus, 1);
        EXPECT_STREQ(customSeed, "1234") << key;
    }
    // The next frame's typing goes on where the text was.
    RawInputSet(Typed("5c").f);
    ChallengeMenuHandleKeys();
    ChallengeMenuTypeSeed();
    EXPECT_STREQ(customSeed, "12345c");
    // D (with its "d") back on the daily seed leaves the custom text alone too.
    ChallengeMenuSetFieldFocus(false);
    ScriptFrame d = Typed("d");
    d.Press(KEY_D);
    RawInputSet(d.f);
    ChallengeMenuHandleKeys();
    ChallengeMenuTypeSeed();
    EXPECT_EQ(seedMode, 0);
    EXPECT_STREQ(customSeed, "12345c");
}

TEST_F(ChallengeRunTest, TheSeedKeysChooseTheKindExceptWhileASeedIsTyped) {
    menuTab = 0;
    seedMode = 0;
    RawInputSet(ScriptFrame{}.Press(KEY_TAB).f);
    ChallengeMenuHandleKeys();
    EXPECT_EQ(menuTab, 0);  // Tab walks the focus, as on every page; the tabs are buttons
    RawInputSet(ScriptFrame{}.Press(KEY_C).f);
    ChallengeMenuHandleKeys();
    EXPECT_EQ(seedMode, 0);  // not on the challenges tab
    ChallengeMenuSetTab(1);

    RawInputSet(ScriptFrame{}.Press(KEY_C).f);
    ChallengeMenuHandleKeys();
    EXPECT_EQ(seedMode, 1);
    EXPECT_EQ(customFocus, 1);  // choosing custom gives the field the keyboard

    RawInputSet(ScriptFrame{}.Press(KEY_TAB).f);
    ChallengeMenuHandleKeys();
    ChallengeMenuTypeSeed();
    EXPECT_EQ(menuTab, 1);
    EXPECT_STREQ(customSeed, "");  // Tab is not typed either
    // D is a character while typing.
    StepGame(Typed("d"));
    RawInputSet(ScriptFrame{}.Press(KEY_D).f);
    ChallengeMenuHandleKeys();
    EXPECT_EQ(seedMode, 1);

    // Q does not close the page while a seed is typed; Escape still does.
    menuSub = PAGE_CHALLENGES;
    StepGame(ScriptFrame{}.Press(KEY_Q));
    EXPECT_EQ(menuSub, PAGE_CHALLENGES);
    ChallengeMenuChooseSeedMode(0);  // the daily seed takes the keyboard away
    EXPECT_EQ(customFocus, 0);
    StepGame(ScriptFrame{}.Press(KEY_Q));
    EXPECT_EQ(menuSub, PAGE_HOME);
}

// A layout whose seed table shows `rows` rows, with the mouse over it.
ChallengeMenuLayout TableOf(int rows) {
    ChallengeMenuLayout l = GetChallengeMenuLayout({32, 32, 1216, 656});
    l.table.height = (float)(rows * SEED_ROW_H);
    l.visibleRows = rows;
    return l;
}

TEST_F(ChallengeRunTest, TheSeedTableScrollsByWholeRowsWithinItsRecords) {
    for (unsigned s = 1; s <= 40; s++) GetSeedScore(s);
    ChallengeMenuLayout l = TableOf(8);
    auto frame = [&](float wheel, int key) {
        ScriptFrame f;
        f.Mouse(l.table.x + 5, l.table.y + 5).Wheel(wheel);
        if (key) f.Press(key);
        RawInputSet(f.f);
        ChallengeMenuScrollSeeds(l);
    };
    frame(-0.5f, 0);  // half a notch down: 1.5 rows, one applied
    EXPECT_EQ(seededScroll, 1);
    EXPECT_FLOAT_EQ(seededScrollRemainder, 0.5f);
    frame(-0.5f, 0);
    EXPECT_EQ(seededScroll, 3);
    EXPECT_FLOAT_EQ(seededScrollRemainder, 0.0f);
    frame(0.0f, KEY_PAGE_DOWN);
    EXPECT_EQ(seededScroll, 11);
    frame(-20.0f, 0);  // far down: row 32 at most (40 records, 8 rows)
    EXPECT_EQ(seededScroll, 32);
    EXPECT_FLOAT_EQ(seededScrollRemainder, 0.0f);
    frame(0.0f, KEY_PAGE_UP);
    EXPECT_EQ(seededScroll, 24);
    frame(20.0f, 0);
    EXPECT_EQ(seededScroll, 0);

    // Only while the mouse is over the table.
    ScriptFrame away;
    away.Mouse(l.table.x - 5, l.table.y).Wheel(-3.0f);
    RawInputSet(away.f);
    ChallengeMenuScrollSeeds(l);
    EXPECT_EQ(seededScroll, 0);
}

TEST_F(ChallengeRunTest, TheCardListScrollsWithinItsHeight) {
    ChallengeMenuLayout l = GetChallengeMenuLayout({32, 32, 1216, 656});
    int max = ChallengeListMaxScroll(l);
    EXPECT_EQ(max, CHALLENGE_LIST_H - (int)l.list.height);
    auto frame = [&](float wheel, int key) {
        ScriptFrame f;
        f.Mouse(l.list.x + 20, l.list.y + 20).Wheel(wheel);
        if (key) f.Press(key);
        RawInputSet(f.f);
        ChallengeMenuScrollList(l);
    };
    frame(-1.0f, 0);
    EXPECT_EQ(challengeScroll, 72);
    frame(0.0f, KEY_DOWN);
    EXPECT_EQ(challengeScroll, 72 + 149);
    frame(0.0f, KEY_PAGE_DOWN);
    EXPECT_EQ(challengeScroll, 72 + 149 + (int)l.list.height - 60);
    frame(-50.0f, 0);
    EXPECT_EQ(challengeScroll, max);
    frame(0.0f, KEY_UP);
    EXPECT_EQ(challengeScroll, max - 149);
    frame(50.0f, 0);
    EXPECT_EQ(challengeScroll, 0);

    // Cards: two columns, 149 px a row; a click selects and asks for a new preview.
    Rectangle c5 = ChallengeCardRect(l, 5);
    EXPECT_FLOAT_EQ(c5.y, l.list.y + 2 * 149);
    EXPECT_FLOAT_EQ(c5.x, l.list.x + l.cardW + 9);
    previewPick = 0;
    SetChallengePageOpen(true);
    SetChallengePageOpen(true);  // a frame after the one that opened the page
    RawInputSet(ScriptFrame{}.Click(c5.x + 10, c5.y + 10).f);
    EXPECT_TRUE(ChallengeMenuHandleCardClick(l));
    EXPECT_EQ(menuPick, 5);
    EXPECT_EQ(previewPick, -1);
    // The frame that opens the page takes no clicks.
    SetChallengePageOpen(false);
    SetChallengePageOpen(true);
    Rectangle c2 = ChallengeCardRect(l, 2);
    RawInputSet(ScriptFrame{}.Click(c2.x + 10, c2.y + 10).f);
    EXPECT_FALSE(ChallengeMenuHandleCardClick(l));
    EXPECT_EQ(menuPick, 5);
}

TEST_F(ChallengeRunTest, ThePageNeedsRoom) {
    const struct {
        float w, h;
        bool small;
    } cases[] = {{1216, 656, false}, {620, 400, false}, {619, 656, true}, {1216, 399, true}, {576, 296, true}};
    for (const auto& c : cases)
        EXPECT_EQ(GetChallengeMenuLayout({32, 32, c.w, c.h}).tooSmall, c.small) << c.w << "x" << c.h;
}

}  // namespace
