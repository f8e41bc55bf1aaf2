// The tutorial book without a window: paging through every spread to both
// covers by keys and by clicks, the contents list (rows, wheel, thumb drag),
// the animation values, the live page data and opening from the home page.
#include <gtest/gtest.h>
#include <raylib.h>

#include <cstring>
#include <string>

#include "actors/boss.h"
#include "core/world.h"
#include "game/game.h"
#include "input/actions.h"
#include "secrets/design_library.h"
#include "support/script.h"
#include "ui/menu.h"
#include "ui/tutorial.h"

namespace {

class TutorialBookTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameResetForTests();
        menuSub = PAGE_TUTORIAL;
    }
    void TearDown() override {
        GameResetForTests();
        ResetDesignLibrary();
    }

    static TutorialBookLayout Layout(int w = 1280, int h = 720) {
        return GetTutorialBookLayout(w, h, EaseOutQuart(tutContentsK));
    }
    // One frame of the book's input, then enough time for every animation to finish.
    static void Input(const ScriptFrame& f) {
        RawInputSet(f.f);
        TutorialHandleInput(Layout(f.f.screenW, f.f.screenH));
        TutorialBookAnimate(1.0f);
    }
    static ScriptFrame ClickOn(Rectangle r) {
        return ScriptFrame{}.Click(r.x + r.width / 2, r.y + r.height / 2);
    }
    // Where the book stands: "front", "back" or "open N".
    static std::string Where() {
        if (!tutBookWant) return tutBookRear ? "back" : "front";
        return "open " + std::to_string(tutBookPage);
    }
};

TEST_F(TutorialBookTest, KeysPageThroughEverySpreadToBothCoversAndBack) {
    struct Step {
        int key;
        const char* where;
    };
    // Forward from the front cover to the back cover...
    EXPECT_EQ(Where(), "front");
    Input(ScriptFrame{}.Press(KEY_LEFT));  // the front cover only opens towards the pages
    EXPECT_EQ(Where(), "front");
    for (int s = 0; s < TUT_SPREAD_COUNT; s++) {
        Input(ScriptFrame{}.Press(s % 2 ? KEY_PAGE_DOWN : KEY_RIGHT));
        EXPECT_EQ(Where(), "open " + std::to_string(s));
    }
    Input(ScriptFrame{}.Press(KEY_RIGHT));
    EXPECT_EQ(Where(), "back");
    Input(ScriptFrame{}.Press(KEY_PAGE_DOWN));  // nothing lies beyond the back cover
    EXPECT_EQ(Where(), "back");
    // ...and back again: the back cover reopens at the last spread.
    const Step back[] = {{KEY_LEFT, "open 9"}, {KEY_PAGE_UP, "open 8"}, {KEY_LEFT, "open 7"}};
    for (const Step& st : back) {
        Input(ScriptFrame{}.Press(st.key));
        EXPECT_EQ(Where(), st.where);
    }
    for (int s = 6; s >= 0; s--) {
        Input(ScriptFrame{}.Press(KEY_PAGE_UP));
        EXPECT_EQ(Where(), "open " + std::to_string(s));
    }
    Input(ScriptFrame{}.Press(KEY_LEFT));
    EXPECT_EQ(Where(), "front");
    EXPECT_EQ(tutBookPage, 0);
}

TEST_F(TutorialBookTest, ClicksOnTheBookAndItsArrowsTurnThePages) {
    Input(ClickOn(Layout().cover));
    EXPECT_EQ(Where(), "open 0");
    Input(ClickOn(Layout().arrowRight));
    EXPECT_EQ(Where(), "open 1");
    Input(ClickOn(Layout().right));  // the open pages themselves take no clicks
    EXPECT_EQ(Where(), "open 1");
    Input(ClickOn(Layout().arrowLeft));
    Input(ClickOn(Layout().arrowLeft));
    EXPECT_EQ(Where(), "front");
    // The front cover's arrow opens the book; at the last spread the right arrow closes it.
    Input(ClickOn(Layout().coverArrow));
    EXPECT_EQ(Where(), "open 0");
    tutBookPage = TUT_SPREAD_COUNT - 1;
    Input(ClickOn(Layout().arrowRight));
    EXPECT_EQ(Where(), "back");
    Rectangle backArrow = Layout().coverArrow;
    EXPECT_LT(backArrow.x, Layout().cover.x + Layout().cover.width / 2);  // on the left of the back cover
    Input(ClickOn(backArrow));
    EXPECT_EQ(Where(), "open 9");
}

TEST_F(TutorialBookTest, TheFrameThatOpensThePageTakesNoClick) {
    SetTutorialPageOpen(false);
    SetTutorialPageOpen(true);  // this frame opened the page
    Input(ClickOn(Layout().cover));
    EXPECT_EQ(Where(), "front");
    SetTutorialPageOpen(true);  // the next frame
    Input(ClickOn(Layout().cover));
    EXPECT_EQ(Where(), "open 0");
}

TEST_F(TutorialBookTest, AnimationValuesAtChosenTimes) {
    struct Case {
        bool want;
        float from, dt, expect;
    } cases[] = {
        {true, 0.0f, 0.21f, 0.5f},  {true, 0.0f, 0.42f, 1.0f},  {true, 0.5f, 1.0f, 1.0f},
        {false, 1.0f, 0.17f, 0.5f}, {false, 1.0f, 0.34f, 0.0f}, {false, 0.2f, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        tutBookWant = c.want;
        tutBookK = c.from;
        TutorialBookAnimate(c.dt);
        EXPECT_NEAR(tutBookK, c.expect, 1e-5) << c.want << " " << c.from << " " << c.dt;
    }
    // The contents slide takes 0.22 s each way and is drawn eased (ease-out-quart).
    tutContentsOpen = true;
    tutContentsK = 0.0f;
    TutorialBookAnimate(0.11f);
    EXPECT_NEAR(tutContentsK, 0.5f, 1e-5);
    EXPECT_NEAR(EaseOutQuart(tutContentsK), 0.9375f, 1e-5);
    TutorialBookAnimate(0.11f);
    EXPECT_TRUE(TutorialContentsFullyOpen());
    tutContentsOpen = false;
    TutorialBookAnimate(0.055f);
    EXPECT_NEAR(tutContentsK, 0.75f, 1e-5);
}

TEST_F(TutorialBookTest, ResetClosesTheBookToItsFrontCover) {
    tutBookWant = true;
    tutBookK = 0.6f;
    tutBookPage = 7;
    tutBookRear = true;
    tutContentsOpen = true;
    tutContentsK = 1.0f;
    tutContentsScroll = 40.0f;
    tutContentsDrag = true;
    TutorialBookReset();
    EXPECT_EQ(Where(), "front");
    EXPECT_EQ(tutBookPage, 0);
    EXPECT_EQ(tutBookK, 0.0f);
    EXPECT_FALSE(tutContentsOpen);
    EXPECT_EQ(tutContentsK, 0.0f);
    EXPECT_EQ(tutContentsScroll, 0.0f);
    EXPECT_FALSE(tutContentsDrag);
}

TEST_F(TutorialBookTest, OpeningTheTutorialFromHomeAlwaysStartsAtTheFrontCover) {
    menuSub = PAGE_HOME;
    tutBookWant = true;
    tutBookK = 1.0f;
    tutBookPage = 5;
    tutContentsOpen = true;
    // Keyboard: Tab focuses the gate, Up the tutorial chip, Enter opens it.
    StepGame(ScriptFrame{}.Press(KEY_TAB));
    StepGame(ScriptFrame{}.Press(KEY_UP));
    ASSERT_EQ(menuNavFocus, MT_TUTORIAL);
    StepGame(ScriptFrame{}.Press(KEY_ENTER));
    ASSERT_EQ(menuSub, PAGE_TUTORIAL);
    EXPECT_EQ(Where(), "front");
    EXPECT_EQ(tutBookPage, 0);
    EXPECT_FALSE(tutContentsOpen);
    EXPECT_EQ(tutBookK, 0.0f);
}

TEST_F(TutorialBookTest, TheHelpPagesChipsTurnToThePagesTheyName) {
    const int spreadOf[TUT_HELP_BLOCKS] = {2, 3, 4, 7, 6};  // V, VII, IX, XV, XIII
    for (int i = 0; i < TUT_HELP_BLOCKS; i++) {
        tutBookWant = true;
        tutBookK = 1.0f;
        tutBookPage = TUT_HELP_PAGE / 2;
        Rectangle chip = TutorialHelpChipRect(Layout().right, i);
        ASSERT_GT(chip.width, 0.0f);
        Input(ClickOn(chip));
        EXPECT_EQ(Where(), "open " + std::to_string(spreadOf[i])) << i;
    }
    // On another spread the same spot is just the page.
    tutBookPage = 3;
    Input(ClickOn(TutorialHelpChipRect(Layout().right, 0)));
    EXPECT_EQ(Where(), "open 3");
    EXPECT_EQ(TutorialHelpChipPage(5), -1);
}

TEST_F(TutorialBookTest, TheTabTogglesTheContentsOnlyWhileTheBookLiesFullyOpen) {
    Input(ClickOn(Layout().tab));  // closed book: nothing
    EXPECT_FALSE(tutContentsOpen);
    tutBookWant = true;
    tutBookK = 0.5f;  // still opening
    RawInputSet(ClickOn(Layout().tab).f);
    TutorialHandleInput(Layout());
    EXPECT_FALSE(tutContentsOpen);
    TutorialBookAnimate(1.0f);
    Input(ClickOn(Layout().tab));
    EXPECT_TRUE(tutContentsOpen);
    EXPECT_EQ(tutContentsK, 1.0f);
    Input(ClickOn(Layout().tab));
    EXPECT_FALSE(tutContentsOpen);
    // Closing the book takes the list away with it.
    Input(ClickOn(Layout().tab));
    tutBookPage = 0;
    Input(ScriptFrame{}.Press(KEY_LEFT));
    EXPECT_EQ(Where(), "front");
    EXPECT_FALSE(tutContentsOpen);
}

TEST_F(TutorialBookTest, EveryContentsRowJumpsToItsSpreadAndHoldsThePageTurnOfThatFrame) {
    tutBookWant = true;
    tutContentsOpen = true;
    TutorialBookAnimate(1.0f);
    for (int i = 0; i < TUT_PAGE_COUNT; i++) {
        SCOPED_TRACE(entry[i].title);
        tutBookPage = i / 2 == 4 ? 0 : 4;  // somewhere else
        TutorialBookLayout l = Layout();
        // Bring the row into view as a reader would, with the wheel.
        Rectangle row = TutorialContentsRowRect(l, i);
        if (row.y + row.height > l.rows.y + l.rows.height) {
            Input(ScriptFrame{}.Mouse(l.rows.x + 5, l.rows.y + 5).Wheel(-10.0f));
            row = TutorialContentsRowRect(Layout(), i);
        }
        // The row is chosen and PgDn pressed in the same frame: only the jump happens.
        Input(ClickOn(row).Press(KEY_PAGE_DOWN));
        EXPECT_EQ(Where(), "open " + std::to_string(i / 2));
        EXPECT_TRUE(tutContentsOpen);
        tutContentsScroll = 0.0f;
    }
    EXPECT_STREQ(entry[0].numeral, "I");
    EXPECT_STREQ(entry[19].label, "HELP");
    EXPECT_STREQ(entry[5].label, "BOSS STATS");
}

TEST_F(TutorialBookTest, RowsTakeNoClickWhileTheListIsStillSliding) {
    tutBookWant = true;
    tutBookK = 1.0f;
    tutBookPage = 3;
    tutContentsOpen = true;
    tutContentsK = 0.5f;
    TutorialBookLayout l = GetTutorialBookLayout(1280, 720, EaseOutQuart(tutContentsK));
    RawInputSet(ClickOn(TutorialContentsRowRect(l, 0)).f);
    EXPECT_FALSE(TutorialHandleContentsInput(l));
    EXPECT_EQ(tutBookPage, 3);
}

TEST_F(TutorialBookTest, TheListScrollsWithTheWheelAndTheThumbWithinItsRange) {
    const int W = 800, H = 450;  // a window where the twenty rows do not fit
    tutBookWant = true;
    tutContentsOpen = true;
    TutorialBookAnimate(1.0f);
    TutorialBookLayout l = Layout(W, H);
    float maxScroll = TutorialContentsMaxScroll(l);
    ASSERT_GT(maxScroll, 0.0f);
    EXPECT_FLOAT_EQ(maxScroll, TUT_PAGE_COUNT * TUT_CONTENTS_ROW_H - l.rows.height);
    Vector2 in = {l.rows.x + 10, l.rows.y + 10};
    Input(ScriptFrame{}.Size(W, H).Mouse(in.x, in.y).Wheel(-1.0f));
    EXPECT_FLOAT_EQ(tutContentsScroll, TUT_CONTENTS_WHEEL_STEP < maxScroll ? TUT_CONTENTS_WHEEL_STEP : maxScroll);
    Input(ScriptFrame{}.Size(W, H).Mouse(in.x, in.y).Wheel(-50.0f));
    EXPECT_FLOAT_EQ(tutContentsScroll, maxScroll);
    Input(ScriptFrame{}.Size(W, H).Mouse(in.x, in.y).Wheel(50.0f));
    EXPECT_FLOAT_EQ(tutContentsScroll, 0.0f);
    // The wheel away from the list does nothing.
    Input(ScriptFrame{}.Size(W, H).Mouse(l.right.x + 10, l.right.y + 10).Wheel(-1.0f));
    EXPECT_FLOAT_EQ(tutContentsScroll, 0.0f);

    // Drag the thumb down to the end of its track and beyond, then let go.
    Rectangle th = TutorialContentsThumb(l);
    ASSERT_GT(th.height, 0.0f);
    Input(ScriptFrame{}.Size(W, H).Click(th.x + 2, th.y + 3));
    EXPECT_TRUE(tutContentsDrag);
    EXPECT_FLOAT_EQ(tutContentsDragOffset, 3.0f);
    ScriptFrame hold = ScriptFrame{}.Size(W, H).Mouse(th.x + 2, l.scrollBar.y + l.scrollBar.height + 200);
    hold.f.mouseDown[MOUSE_BUTTON_LEFT] = true;
    Input(hold);
    EXPECT_FLOAT_EQ(tutContentsScroll, maxScroll);
    EXPECT_EQ(tutBookPage, 0);  // dragging chose no row
    Input(ScriptFrame{}.Size(W, H).Mouse(th.x + 2, l.scrollBar.y));
    EXPECT_FALSE(tutContentsDrag);
    EXPECT_FLOAT_EQ(tutContentsScroll, maxScroll);
}

TEST_F(TutorialBookTest, TheBookKeepsItsProportionsAndStaysInsideThePage) {
    // Wide windows show two pages; tall ones (a phone held upright) one page at a time.
    const struct {
        int w, h;
        bool single;
    } sizes[] = {{1280, 720, false}, {800, 450, false}, {640, 360, false}, {1600, 900, false},
                 {1280, 1000, false}, {800, 1280, true}, {390, 844, true}, {1000, 1000, true}};
    for (const auto& sz : sizes) {
        for (float slide : {0.0f, 1.0f}) {
            SCOPED_TRACE(testing::Message() << sz.w << "x" << sz.h << " slide " << slide);
            TutorialBookLayout l = GetTutorialBookLayout(sz.w, sz.h, slide);
            ASSERT_EQ(l.single, sz.single);
            EXPECT_NEAR(l.book.width / l.book.height, TUT_BOOK_RATIO * (l.single ? 0.5f : 1.0f), 1e-3);
            EXPECT_GE(l.book.x, l.area.x);
            EXPECT_LE(l.book.x + l.book.width, l.area.x + l.area.width + 0.01f);
            EXPECT_GE(l.book.y, l.area.y);
            EXPECT_LE(l.book.y + l.book.height, l.area.y + l.area.height + 0.01f);
            EXPECT_FLOAT_EQ(l.left.width, l.right.width);
            EXPECT_FLOAT_EQ(l.cover.x + l.cover.width / 2, l.book.x + l.book.width / 2);
            EXPECT_LE(l.area.y + l.area.height, (float)(sz.h - 88));  // above the back button
            if (l.single) {
                // The one page is the whole book, and far larger than half a spread would be.
                EXPECT_FLOAT_EQ(l.left.x, l.right.x);
                EXPECT_FLOAT_EQ(l.left.width, l.book.width);
                EXPECT_GE(l.book.width * 2.0f / TUT_BOOK_RATIO, 1.75f * l.area.width / TUT_BOOK_RATIO * 0.5f);
                EXPECT_GE(l.arrowLeft.x, l.book.x);
                EXPECT_LE(l.arrowRight.x + l.arrowRight.width, l.book.x + l.book.width);
                // The closed book's arrow stands under the cover, still inside the room.
                EXPECT_GE(l.coverArrow.y, l.cover.y + l.cover.height);
                EXPECT_LE(l.coverArrow.y + l.coverArrow.height, l.area.y + l.area.height + 0.01f);
                if (slide == 1.0f) {
                    EXPECT_GE(l.tab.x, l.contents.x + l.contents.width);  // the tab rides on the list
                }
            }
            if (slide == 1.0f) {
                EXPECT_FLOAT_EQ(l.contents.x, l.area.x);
            } else {
                EXPECT_LE(l.contents.x + l.contents.width, l.area.x);  // slid out of sight
            }
        }
    }
}

TEST_F(TutorialBookTest, ATallWindowPagesOnePageAtATimeAndKeepsThePlaceAcrossSizes) {
    const int W = 800, H = 1280;
    auto key = [&](int k) { Input(ScriptFrame{}.Size(W, H).Press(k)); };
    auto page = [] { return tutBookWant ? "page " + std::to_string(TutorialSinglePage()) : Where(); };
    ASSERT_TRUE(Layout(W, H).single);
    key(KEY_RIGHT);
    for (int p = 0; p < TUT_PAGE_COUNT; p++) {
        EXPECT_EQ(page(), "page " + std::to_string(p));
        key(p % 2 ? KEY_PAGE_DOWN : KEY_RIGHT);
    }
    EXPECT_EQ(page(), "back");
    key(KEY_LEFT);  // the back cover reopens at the last page, not at its spread's left page
    EXPECT_EQ(page(), "page 19");
    for (int p = 18; p >= 0; p--) {
        key(KEY_PAGE_UP);
        EXPECT_EQ(page(), "page " + std::to_string(p));
    }
    key(KEY_LEFT);
    EXPECT_EQ(page(), "front");

    // Page 7 upright; the window turned wide shows its spread; turned back, page 7 again.
    TutorialJumpToPage(7);
    tutBookWant = true;
    TutorialBookAnimate(1.0f);
    EXPECT_EQ(Where(), "open 3");
    Input(ScriptFrame{}.Size(1280, 720));
    EXPECT_FALSE(Layout(1280, 720).single);
    Input(ScriptFrame{}.Size(W, H));
    EXPECT_EQ(page(), "page 7");
    // The arrows turn one page too.
    Input(ClickOn(Layout(W, H).arrowRight).Size(W, H));
    EXPECT_EQ(page(), "page 8");
    Input(ClickOn(Layout(W, H).arrowLeft).Size(W, H));
    EXPECT_EQ(page(), "page 7");
}

TEST_F(TutorialBookTest, OverAOnePageBookTheListKeepsClicksOffTheArrowItCoversAndGoesAwayWithTheChoice) {
    const int W = 390, H = 844;
    tutBookWant = true;
    TutorialJumpToPage(4);
    TutorialBookAnimate(1.0f);
    Input(ClickOn(Layout(W, H).tab).Size(W, H));
    ASSERT_TRUE(TutorialContentsFullyOpen());
    TutorialBookLayout l = Layout(W, H);
    ASSERT_TRUE(l.single);
    // The left arrow lies under the list: the paging takes no click there (the list's rows may).
    ASSERT_TRUE(CheckCollisionRecs(l.arrowLeft, l.contents));
    RawInputSet(ClickOn(l.arrowLeft).Size(W, H).f);
    TutorialHandlePaging(l);
    EXPECT_EQ(TutorialSinglePage(), 4);
    // The right arrow, clear of the list, still turns the page.
    ASSERT_FALSE(CheckCollisionRecs(l.arrowRight, l.contents));
    RawInputSet(ClickOn(l.arrowRight).Size(W, H).f);
    TutorialHandlePaging(l);
    EXPECT_EQ(TutorialSinglePage(), 5);
    TutorialJumpToPage(4);
    // A row shows its page, and the list slides away from it.
    Input(ClickOn(TutorialContentsRowRect(Layout(W, H), 11)).Size(W, H));
    EXPECT_EQ(TutorialSinglePage(), 11);
    EXPECT_FALSE(tutContentsOpen);
    // On the help page (alone now) its chips still turn to the pages they name.
    TutorialJumpToPage(TUT_HELP_PAGE);
    Input(ClickOn(TutorialHelpChipRect(Layout(W, H).book, 0)).Size(W, H));
    EXPECT_EQ(Where(), "open 2");
    EXPECT_EQ(TutorialSinglePage(), TutorialHelpChipPage(0));
}

// A closed book's footer says how to open it with the device last used, and
// what it names works: the key, the pad's button, a tap on the book.
TEST_F(TutorialBookTest, TheCoverFooterNamesTheWayToOpenWithTheDeviceLastUsed) {
    struct Case {
        const char* device;
        ScriptFrame opens;  // the input the front cover's footer names
        const char* front;
        const char* back;
    } cases[] = {
        {"keys", ScriptFrame{}.Press(KEY_RIGHT), "FRONT COVER  -  RIGHT / PGDN TO OPEN",
         "BACK COVER  -  LEFT / PGUP TO REOPEN"},
        {"pad", ScriptFrame{}, "FRONT COVER  -  D-RIGHT TO OPEN", "BACK COVER  -  D-LEFT TO REOPEN"},
        {"touch", ClickOn(Layout().cover).Touched(), "FRONT COVER  -  TAP THE BOOK TO OPEN",
         "BACK COVER  -  TAP THE BOOK TO REOPEN"},
    };
    cases[1].opens.f.padConnected[0] = true;
    cases[1].opens.f.padDown[0][GAMEPAD_BUTTON_LEFT_FACE_RIGHT] = true;
    char footer[64];
    for (const Case& c : cases) {
        TutorialBookReset();
        RawInputSet(RawInputIdle());
        RawInputSet(c.opens.f);  // the device is known from this frame on
        TutorialCoverFooter(false, footer, sizeof footer);
        EXPECT_STREQ(footer, c.front) << c.device;
        TutorialCoverFooter(true, footer, sizeof footer);
        EXPECT_STREQ(footer, c.back) << c.device;
        TutorialHandleInput(Layout());
        TutorialBookAnimate(1.0f);
        EXPECT_EQ(Where(), "open 0") << c.device;
    }
}

TEST_F(TutorialBookTest, ControlsPageShowsTheFixedLabelsWhateverTheBindingsHold) {
    struct Case {
        int action;
        std::string caps;
    } cases[] = {{ACT_MOVE_UP, "W|UP"},   {ACT_MOVE_RIGHT, "D|RIGHT"},     {ACT_USE_ITEM_1 + 2, "3"},
                 {ACT_USE_SELECTED, "SPACE|RMB"}, {ACT_PAUSE, "ESC"},  {ACT_FULLSCREEN, "F11"},
                 {ACT_NEXT_ROUND, "ENTER"}, {ACT_MENU_NEXT, "TAB"},     {ACT_BACK_TO_MENU, "Q"}};
    auto capsOf = [](int action) {
        char caps[TUT_KEYCAP_MAX][TUT_KEYCAP_LEN];
        int n = TutorialActionKeycaps(action, caps);
        std::string s;
        for (int i = 0; i < n; i++) s += (i ? "|" : "") + std::string(caps[i]);
        return s;
    };
    for (int round = 0; round < 2; round++) {
        for (const Case& c : cases) EXPECT_EQ(capsOf(c.action), c.caps) << c.action << " round " << round;
        // A stored table that binds other keys changes nothing on the page.
        for (int a = 0; a < ACTION_COUNT; a++)
            for (int s = 0; s < BIND_SLOTS; s++) keybinds[a][s] = s == 0 ? KEY_KP_0 + (a % 10) : 0;
    }
    EXPECT_STREQ(TutorialActionLabel(ACT_MENU_DOWN), "MENU DOWN");
}

TEST_F(TutorialBookTest, BossPagePrintsTheRoster) {
    struct Case {
        int tier;
        const char *title, *speed, *attack, *adds;
    } cases[] = {
        {0, "CHAOS WARDEN  /  ROUND 10  /  HP 3", "MOVE 0.42s/tile   DASH 0.055s/tile", "DASH / TRAMPLE",
         "ADDS 1-2 / 10.0s, CAP 6   AIM >= 6.5s"},
        {1, "CRIMSON HERALD  /  ROUND 20  /  HP 5", "MOVE 0.40s/tile   DASH 0.052s/tile",
         "DASH / FIRE 10 TILES / TRAMPLE", "ADDS 1-2 / 10.0s, CAP 10   AIM >= 6.0s"},
        {4, "ASHEN WRAITH  /  ROUND 50+  /  HP 13", "MOVE 0.30s/tile   DASH 0.040s/tile",
         "DOUBLE DASH / FIRE 16 TILES / TRAMPLE", "ADDS 1-3 / 4.5s, CAP 20   AIM >= 4.5s"},
        {9, "ASHEN WRAITH  /  ROUND 50+  /  HP 13", "MOVE 0.30s/tile   DASH 0.040s/tile",
         "DOUBLE DASH / FIRE 16 TILES / TRAMPLE", "ADDS 1-3 / 4.5s, CAP 20   AIM >= 4.5s"},
    };
    for (const Case& c : cases) {
        TutorialBossText b;
        TutorialBossLines(c.tier, &b);
        EXPECT_STREQ(b.title, c.title);
        EXPECT_STREQ(b.speed, c.speed);
        EXPECT_STREQ(b.attack, c.attack);
        EXPECT_STREQ(b.adds, c.adds);
    }
}

TEST_F(TutorialBookTest, LockPagesFollowTheCurrentAssignments) {
    ParseLockAssignments(
        "artifact.storm_core = chain_vault, rune_reliquary\n"
        "lock.chain_vault = starforge, moonveil\n"
        "lock.rune_reliquary = wardens_oath, jadeeye, dragonfang, magma_crown\n");
    int keys[UNIVERSAL_KEY_COUNT];
    ASSERT_EQ(TutorialLockKeys(1, keys, UNIVERSAL_KEY_COUNT), 2);
    EXPECT_EQ(keys[0], 1);
    EXPECT_EQ(keys[1], 5);
    ASSERT_EQ(TutorialLockKeys(2, keys, UNIVERSAL_KEY_COUNT), 4);  // in key order
    EXPECT_EQ(keys[0], 0);
    EXPECT_EQ(keys[1], 10);
    EXPECT_EQ(keys[2], 13);
    EXPECT_EQ(keys[3], 14);
    EXPECT_EQ(TutorialLockKeys(2, keys, 2), 2);  // never more than asked for
    EXPECT_EQ(TutorialLockKeys(0, keys, UNIVERSAL_KEY_COUNT), 0);
    EXPECT_EQ(TutorialLockKeys(99, keys, UNIVERSAL_KEY_COUNT), 0);
    EXPECT_EQ(ArtifactLockOptionCount(5), 2);
    // A new assignment shows at once.
    ParseLockAssignments("lock.chain_vault = mourning_bell\n");
    ASSERT_EQ(TutorialLockKeys(1, keys, UNIVERSAL_KEY_COUNT), 1);
    EXPECT_EQ(keys[0], 12);
}

TEST_F(TutorialBookTest, ArtifactLocationsAndRowsUnderTheMouse) {
    struct Case {
        int artifact;
        const char *tag, *text;
    } cases[] = {{0, "ARTIFACT", "ARTIFACT ROOM"},
                 {1, "BOTH", "ARTIFACT ROOM + SIDE ROOM"},
                 {2, "SIDE", "SIDE ROOM"},
                 {17, "ARTIFACT", "ARTIFACT ROOM"},
                 {18, "", ""}};
    for (const Case& c : cases) {
        EXPECT_STREQ(TutorialArtifactLocationTag(c.artifact), c.tag) << c.artifact;
        EXPECT_STREQ(TutorialArtifactLocationText(c.artifact), c.text) << c.artifact;
    }
    Rectangle page = {100, 50, 520, 460};
    for (int half = 0; half < 2; half++) {
        for (int row = 0; row < TUT_ARTIFACTS_PER_PAGE; row++) {
            Rectangle r = TutorialArtifactRowRect(page, half, row);
            EXPECT_EQ(TutorialArtifactRowAt(page, half, {r.x + 5, r.y + r.height / 2}),
                      half * TUT_ARTIFACTS_PER_PAGE + row);
        }
    }
    EXPECT_EQ(TutorialArtifactRowAt(page, 0, {page.x + 5, page.y + 5}), -1);
    EXPECT_EQ(TutorialArtifactRowAt(page, 2, {page.x + 60, page.y + 110}), -1);
}

}  // namespace
