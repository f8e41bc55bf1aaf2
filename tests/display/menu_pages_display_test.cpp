// The statistics, achievements and update pages in the real window, driven by
// scripted clicks through the frame loop, and the home menu's glyphs and
// claimable marker.
#include <gtest/gtest.h>
#include <raylib.h>
#include <rlgl.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/raw_input.h"
#include "core/world.h"
#include "game/game.h"
#include "progress/achievements.h"
#include "progress/stats.h"
#include "support/script.h"
#include "support/temp_dir.h"
#include "support/window_size.h"
#include "ui/achievements_page.h"
#include "ui/menu.h"
#include "ui/stats_page.h"
#include "ui/updates_page.h"

namespace {

// Holds every URL the updates page hands to its opener, in the order they arrive. It is a
// function-local static, so it outlives each test; SetUp clears it.
std::vector<std::string>& Opened() {
    static std::vector<std::string> v;
    return v;
}
// Installed as the updates page's URL opener. It records the URL instead of opening anything and
// returns true for every URL.
bool RecordUrl(const char* url) {
    Opened().push_back(url);
    return true;
}

class MenuPagesDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(IsWindowReady()) << "no X display: run under xvfb-run";
        ResizeTestWindow(1280, 720);  // the pages' canvas is the window itself
        // The game tree is entered before the reset because achievement claims write their save
        // files inside it.
        ASSERT_TRUE(dir.EnterGameTree());  // claims write the saves here
        GameResetForTests();
        Opened().clear();
        // From here on, link clicks land in Opened(). TearDown puts nullptr back, so no later test
        // sees RecordUrl.
        UpdatesPageSetUrlOpener(RecordUrl);
    }
    void TearDown() override {
        UpdatesPageSetUrlOpener(nullptr);
        GameResetForTests();
        ResizeTestWindow(800, 600);
    }

    static int W() { return GetScreenWidth(); }
    static int H() { return GetScreenHeight(); }
    // One frame of the loop: update, then draw, and return what reached the screen.
    static Image Frame(ScriptFrame f) {
        f.Size(W(), H());
        StepGame(f);
        BeginDrawing();
        ClearBackground(pal_b);
        DrawMenu((float)ClockNow());
        // Flushes raylib's pending draw batch so the screen read on the next line holds this
        // frame's drawing. The read happens before EndDrawing swaps the buffers.
        rlDrawRenderBatchActive();
        Image shot = LoadImageFromScreen();
        EndDrawing();
        return shot;
    }
    static void FrameOnly(const ScriptFrame& f = ScriptFrame{}) { UnloadImage(Frame(f)); }
    static ScriptFrame ClickAt(Vector2 p) { return ScriptFrame{}.Click(p.x, p.y); }
    static Vector2 Centre(Rectangle r) { return {r.x + r.width / 2, r.y + r.height / 2}; }
    static Rectangle HomeRect(int target) {
        // The menu rectangles are computed from an input frame at the current window size. Without
        // it they would come from whatever frame was set before.
        RawInputSet(ScriptFrame{}.Size(W(), H()).f);
        MainMenuRects r;
        GetMainMenuRects(&r);
        return r.r[target];
    }

    TempDir dir;
};

TEST_F(MenuPagesDisplayTest, TheStatisticsPageOpensItsGroupsByClicking) {
    global_games_played = 12;
    statsBreakdown.byMode[0].games = 9;
    statsBreakdown.byMode[1].games = 3;
    FrameOnly(ClickAt(Centre(HomeRect(MT_STATS))));
    ASSERT_EQ(menuSub, PAGE_STATS);
    EXPECT_EQ(expandedStats, 0);  // the opening click lands on the page and toggles nothing

    static StatsRow rows[STATS_ROW_COUNT];
    int n = BuildStatsRows(rows, STATS_ROW_COUNT);
    StatsPageLayout l = GetStatsPageLayout(W(), H());
    // Row 1 is the games total; the assert below checks its label before the click relies on it.
    Rectangle games = StatsRowRect(l, rows, n, 1, 0);
    ASSERT_STREQ(rows[1].label, "Total Games Played");
    FrameOnly(ClickAt(Centre(games)));
    EXPECT_EQ(expandedStats, STATS_GROUP_GAMES);
    // The wheel scrolls; the jump goes to the artifact collection and back to the top.
    for (int i = 0; i < 3; i++) FrameOnly(ScriptFrame{}.Mouse(Centre(l.view).x, Centre(l.view).y).Wheel(-1.0f));
    // Each of the three wheel notches down adds one PAGE_WHEEL_STEP, so the scroll ends at 3 *
    // PAGE_WHEEL_STEP.
    EXPECT_EQ(statScroll, 3 * PAGE_WHEEL_STEP);
    FrameOnly(ClickAt(Centre(l.jump)));
    // The rows are rebuilt because the games group expanded after the first build. The rebuilt
    // list is the one the jump measured its target against.
    n = BuildStatsRows(rows, STATS_ROW_COUNT);
    EXPECT_GT(statScroll, 3000);
    EXPECT_EQ(statScroll, StatsArtifactScroll(l, rows, n));
    float top = StatsArtifactTop(l, rows, n, statScroll);  // the collection shows, from its heading on
    EXPECT_GE(top, l.view.y);
    EXPECT_LT(top, l.view.y + l.view.height);
    FrameOnly(ClickAt(Centre(l.jump)));
    EXPECT_EQ(statScroll, 0);
    // Keyboard: the jump follows the back button in the focus order; Enter
    // clicks it on the next frame.
    FrameOnly(ScriptFrame{}.Press(KEY_TAB));
    FrameOnly(ScriptFrame{}.Press(KEY_TAB));
    EXPECT_TRUE(FocusedControlIs("jump"));
    FrameOnly(ScriptFrame{}.Press(KEY_ENTER));
    FrameOnly(ScriptFrame{});
    EXPECT_EQ(statScroll, StatsArtifactScroll(l, rows, n));
    // A nonzero scroll is set by hand so the reset on closing shows up.
    statScroll = 500;
    FrameOnly(ClickAt(Centre(PageBackButtonRect(W(), H()))));
    EXPECT_EQ(menuSub, PAGE_HOME);
    EXPECT_EQ(statScroll, 0);  // closing the page resets its scroll
    EXPECT_EQ(expandedStats, STATS_GROUP_GAMES);  // the groups stay as they were
}

TEST_F(MenuPagesDisplayTest, TheHomeCardMarksRewardsAndThePageCollectsThem) {
    Rectangle card = HomeRect(MT_ACHIEVEMENTS);
    // Draws one frame with the mouse held near the bottom-left corner, then samples a pixel near
    // the card's top-right. The point is 20 UI pixels in from the right edge and 30 down from the
    // top, each scaled by MenuPxf for the window.
    auto badgePixel = [&]() {
        Image shot = Frame(ScriptFrame{}.Mouse(2, (float)H() - 2));
        Color c = GetImageColor(shot, (int)(card.x + card.width - MenuPxf(MakeUI(), 20.0f)),
                                (int)(card.y + MenuPxf(MakeUI(), 20.0f) + MenuPxf(MakeUI(), 10.0f)));
        UnloadImage(shot);
        return c;
    };
    Color before = badgePixel();
    // The marker is taken to be bright yellow-orange: red above 230, green above 170 and blue
    // below 100.
    EXPECT_FALSE(before.r > 230 && before.g > 170 && before.b < 100) << "no marker without rewards";
    global_games_played = 60;  // two Veteran tiers waiting
    Color marked = badgePixel();
    EXPECT_TRUE(marked.r > 230 && marked.g > 170 && marked.b < 100)
        << (int)marked.r << " " << (int)marked.g << " " << (int)marked.b;

    FrameOnly(ClickAt(Centre(card)));
    ASSERT_EQ(menuSub, PAGE_ACHIEVEMENTS);
    AchievementsPageLayout l = GetAchievementsPageLayout(W(), H());
    // Each click claims one waiting tier. After two clicks the balance is 150 and tier index 1 is
    // marked claimed.
    Rectangle b = AchievementRewardButtonRect(l, ACH_VETERAN, advScroll, 6);
    FrameOnly(ClickAt(Centre(b)));
    FrameOnly(ClickAt(Centre(b)));
    EXPECT_EQ(coin_balance, 150);
    EXPECT_EQ(ach_claimed[ACH_VETERAN][1], 1);
    FrameOnly(ClickAt(Centre(b)));  // nothing left
    EXPECT_EQ(coin_balance, 150);
    // The claims saved the shop file inside the temporary game tree entered in SetUp.
    EXPECT_TRUE(PathExists("Debug/saves/umbrafell_shop.txt"));
    FrameOnly(ScriptFrame{}.Press(KEY_ESCAPE));
    EXPECT_EQ(menuSub, PAGE_HOME);
    Color after = badgePixel();
    EXPECT_FALSE(after.r > 230 && after.g > 170 && after.b < 100) << "the marker goes once collected";
}

TEST_F(MenuPagesDisplayTest, TheUpdatePageOpensItsLinks) {
    FrameOnly(ClickAt(Centre(HomeRect(MT_UPDATES))));
    ASSERT_EQ(menuSub, PAGE_UPDATES);
    EXPECT_TRUE(Opened().empty());
    UpdatesPageLayout l = GetUpdatesPageLayout(W(), H());
    // The links are clicked in reverse order. Opened() then shows that each click opens its own
    // link's address, not merely the first one.
    FrameOnly(ClickAt(Centre(l.links[1])));
    FrameOnly(ClickAt(Centre(l.links[0])));
    ASSERT_EQ(Opened().size(), 2u);
    EXPECT_EQ(Opened()[0], updateLinks[1].address);
    EXPECT_EQ(Opened()[1], updateLinks[0].address);
    FrameOnly(ClickAt(Centre(PageBackButtonRect(W(), H()))));
    EXPECT_EQ(menuSub, PAGE_HOME);
}

TEST_F(MenuPagesDisplayTest, EveryHomeGlyphDraws) {
    EXPECT_EQ(SelectedMenuIconVariant(MENU_GLYPH_SHOP), 2);
    EXPECT_EQ(SelectedMenuIconVariant(MENU_GLYPH_CHALLENGE), 0);
    EXPECT_EQ(SelectedMenuIconVariant(MENU_GLYPH_BOOK), 0);
    const Color back = {10, 10, 16, 255};
    // Draws a single glyph of size 40 at (200, 200) on a plain background. It returns how many
    // pixels in the 120 by 120 box around that point differ from the background.
    auto draw = [&](int kind, int variant) {
        BeginDrawing();
        ClearBackground(back);
        DrawMenuGlyph(kind, variant, 200.0f, 200.0f, 40.0f, 1.0f, true, {255, 200, 90, 255});
        rlDrawRenderBatchActive();
        Image shot = LoadImageFromScreen();
        EndDrawing();
        int n = 0;
        for (int y = 140; y < 260; y++)
            for (int x = 140; x < 260; x++) {
                Color c = GetImageColor(shot, x, y);
                n += c.r != back.r || c.g != back.g || c.b != back.b;
            }
        UnloadImage(shot);
        return n;
    };
    // The loop covers every kind from MENU_GLYPH_BOOK to MENU_GLYPH_MEDAL as consecutive values.
    // Each one must change more than 400 pixels.
    for (int kind = MENU_GLYPH_BOOK; kind <= MENU_GLYPH_MEDAL; kind++) EXPECT_GT(draw(kind, 0), 400) << kind;
    int previous = -1;
    for (int v = 0; v < 6; v++) {
        int n = draw(MENU_GLYPH_CHALLENGE, v);
        EXPECT_GT(n, 400) << "variant " << v;
        // Each variant must change a different number of pixels from the variant before it, so no
        // two neighbouring variants draw alike.
        EXPECT_NE(n, previous) << "variant " << v << " looks like the one before";
        previous = n;
    }
    EXPECT_EQ(draw(MENU_GLYPH_CHALLENGE, 7), draw(MENU_GLYPH_CHALLENGE, 1));  // modulo 6
    // An unknown kind such as 99 draws nothing, leaving zero changed pixels.
    EXPECT_EQ(draw(99, 0), 0);
}

}  // namespace
