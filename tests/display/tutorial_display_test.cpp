// The tutorial book and the debug panel drawn in the real window: every spread
// puts paper where its pages are, the covers and the opening frames draw, the
// contents list slides in, and the strip and the panel sit where they belong.
#include <gtest/gtest.h>
#include <raylib.h>
#include <rlgl.h>

#include "core/clock.h"
#include "core/raw_input.h"
#include "core/settings.h"
#include "core/world.h"
#include "game/game.h"
#include "game/round.h"
#include "ui/debug_panel.h"
#include "ui/menu.h"
#include "ui/tutorial.h"

namespace {

class TutorialDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(IsWindowReady()) << "no X display: run under xvfb-run";
        GameResetForTests();
    }
    void TearDown() override { GameResetForTests(); }

    // Draws the menu (or, in play, the debug layer over a plain floor) at time t
    // and returns what reached the screen.
    static Image DrawAndCapture(float t, Vector2 mouse = {1.0f, 1.0f}) {
        RawInputPoll();
        RawInputFrame f = RawInputCurrent();
        f.mouse = mouse;
        f.wheel = 0.0f;
        for (int b = 0; b < RAW_MOUSE_BUTTONS; b++) f.mousePressed[b] = false;
        for (int k = 0; k < RAW_KEY_COUNT; k++) f.keyPressed[k] = false;
        RawInputSet(f);
        ClockStep(0.0f);
        BeginDrawing();
        ClearBackground(pal_b);
        if (gs == GS_MENU) {
            DrawMenu(t);
        } else {
            // A stand-in for the round, then what the frame loop draws last in play.
            DrawRectangle(0, 0, GetScreenWidth(), GetScreenHeight(), pal_f);
            DrawDebugRoomPanel();
        }
        rlDrawRenderBatchActive();
        Image shot = LoadImageFromScreen();
        EndDrawing();
        return shot;
    }
    // The book's layout where the window shows it: laid out on the pages'
    // canvas, scaled to the window.
    static TutorialBookLayout ShownLayout(float slide) {
        RawInputSet(RawInputIdle(GetScreenWidth(), GetScreenHeight()));
        PageView v = GetPageView();
        TutorialBookLayout l = GetTutorialBookLayout(v.w, v.h, slide);
        for (Rectangle* r : {&l.area, &l.book, &l.left, &l.right, &l.cover, &l.arrowLeft, &l.arrowRight, &l.coverArrow,
                             &l.tab, &l.contents, &l.rows, &l.scrollBar})
            *r = PageViewToScreen(*r);
        l.footerY *= v.scale;
        return l;
    }
    static bool Paperish(Color c) { return c.r > 180 && c.g > 160 && c.b > 120 && c.r >= c.b; }
    // The share of paper-coloured pixels on a grid over the rectangle (fine
    // enough to meet the thin strokes of a book drawn smaller than its design).
    static float PaperShare(const Image& img, Rectangle r) {
        int paper = 0, all = 0;
        for (int j = 1; j < 40; j++)
            for (int i = 1; i < 40; i++) {
                int x = (int)(r.x + r.width * i / 40.0f), y = (int)(r.y + r.height * j / 40.0f);
                if (x < 0 || y < 0 || x >= img.width || y >= img.height) continue;
                all++;
                paper += Paperish(GetImageColor(img, x, y));
            }
        return all ? (float)paper / all : 0.0f;
    }
    static void Book(bool open, int spread, bool rear) {
        TutorialBookReset();
        menuSub = PAGE_TUTORIAL;
        SetTutorialPageOpen(true);
        SetTutorialPageOpen(true);
        tutBookWant = open;
        tutBookK = open ? 1.0f : 0.0f;
        tutBookPage = spread;
        tutBookRear = rear;
    }
};

TEST_F(TutorialDisplayTest, EverySpreadPutsPaperOnBothPages) {
    for (int s = 0; s < TUT_SPREAD_COUNT; s++) {
        Book(true, s, false);
        TutorialBookLayout l = ShownLayout(0.0f);
        Image shot = DrawAndCapture(1.0f);
        // Paper, with something printed on it: even a page that is mostly map
        // shows paper around it, and no page is blank.
        for (Rectangle page : {l.left, l.right}) {
            float share = PaperShare(shot, page);
            EXPECT_GT(share, 0.12f) << "spread " << s;
            EXPECT_LT(share, 0.98f) << "spread " << s;
        }
        UnloadImage(shot);
    }
}

TEST_F(TutorialDisplayTest, CoversShowLeatherAndTheOpeningShowsThePagesComing) {
    TutorialBookLayout l = ShownLayout(0.0f);
    for (bool rear : {false, true}) {
        Book(false, rear ? 9 : 0, rear);
        Image shot = DrawAndCapture(1.0f);
        EXPECT_LT(PaperShare(shot, l.cover), 0.1f) << rear;  // a cover, not paper
        Color mid = GetImageColor(shot, (int)(l.cover.x + l.cover.width * 0.5f), (int)(l.cover.y + l.cover.height * 0.93f));
        EXPECT_GT(mid.r, mid.b) << rear;  // warm leather
        UnloadImage(shot);
    }
    // Half way open: the right page already lies in place of the cover's middle.
    Book(true, 0, false);
    tutBookK = 0.5f;
    Image shot = DrawAndCapture(1.0f);
    float spine = l.cover.x + (l.book.x + l.book.width * 0.5f - l.cover.x) * 0.5f;
    EXPECT_GT(PaperShare(shot, {spine + 4, l.book.y, l.book.width * 0.5f - 8, l.book.height}), 0.3f);
    UnloadImage(shot);
}

TEST_F(TutorialDisplayTest, ContentsListSlidesInBesideTheBook) {
    Book(true, 2, false);
    tutContentsOpen = true;
    tutContentsK = 1.0f;
    TutorialBookLayout l = ShownLayout(1.0f);
    Image shot = DrawAndCapture(1.0f, {l.rows.x + 10, l.rows.y + 5});
    // Dark leather under the list, paper on the (smaller) book beside it.
    Color list = GetImageColor(shot, (int)(l.contents.x + l.contents.width - 4), (int)(l.contents.y + l.contents.height * 0.5f));
    EXPECT_LT(list.g, 90);
    EXPECT_GT(PaperShare(shot, l.right), 0.3f);
    EXPECT_GT(l.book.x, l.contents.x + l.contents.width);
    UnloadImage(shot);
}

TEST_F(TutorialDisplayTest, DebugStripOnEveryPlayFrameAndThePanelDimsTheRound) {
    developer_mode = true;
    run_seed = 77u;
    roundn = 2;
    GenRound();
    gs = GS_PLAY;
    Image strip = DrawAndCapture(1.0f, {-10, -10});
    Color plate = GetImageColor(strip, 10, 125);
    EXPECT_LT(plate.r + plate.g + plate.b, 120);  // the dark plate behind the two lines
    UnloadImage(strip);

    debugRoomPanelOpen = true;
    Image panel = DrawAndCapture(1.0f, {-10, -10});
    Rectangle p = DebugRoomPanelBounds();
    Color inside = GetImageColor(panel, (int)(p.x + p.width - 8), (int)(p.y + p.height - 8));
    EXPECT_NEAR(inside.r, 24, 3);
    EXPECT_NEAR(inside.g, 18, 3);
    EXPECT_NEAR(inside.b, 33, 3);
    Rectangle plus = DebugChanceButton(0, true);
    Color button = GetImageColor(panel, (int)plus.x + 3, (int)plus.y + 20);
    EXPECT_NEAR(button.r, 67, 3);
    UnloadImage(panel);
    // The mouse over a button lights it.
    Image hot = DrawAndCapture(1.0f, {plus.x + 20, plus.y + 30});
    Color lit = GetImageColor(hot, (int)plus.x + 3, (int)plus.y + 20);
    EXPECT_NEAR(lit.r, 126, 3);
    UnloadImage(hot);
}

}  // namespace
