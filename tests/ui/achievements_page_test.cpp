// The achievements page without a window: its layout, the progress bar, and
// the claim clicks and scrolling it takes, driven through scripted input.
#include <gtest/gtest.h>
#include <raylib.h>

#include <cmath>

#include "core/raw_input.h"
#include "core/world.h"
#include "progress/achievements.h"
#include "progress/shop_fixture.h"
#include "support/script.h"
#include "ui/achievements_page.h"
#include "ui/menu.h"

namespace {

AchievementChallengeCounts NoChallenges() { return {}; }

class AchievementsPageTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        AchievementsSetChallengeSource(NoChallenges);
        menuSub = PAGE_ACHIEVEMENTS;
        SetAchievementsPageOpen(true);  // opened on an earlier frame
        SetAchievementsPageOpen(true);
    }
    void TearDown() override {
        AchievementsSetChallengeSource(nullptr);
        ShopFixture::TearDown();
    }
    static void Input(const ScriptFrame& f) {
        RawInputSet(f.f);
        AchievementsPageHandleInput(GetAchievementsPageLayout(f.f.screenW, f.f.screenH));
    }
    static AchievementsPageLayout Layout() { return GetAchievementsPageLayout(1280, 720); }
    static ScriptFrame ClickOn(Rectangle r) { return ScriptFrame{}.Click(r.x + r.width / 2, r.y + r.height / 2); }
    static Rectangle Button(int a) { return AchievementRewardButtonRect(Layout(), a, advScroll, ACHIEVEMENTS[a].n); }
};

TEST_F(AchievementsPageTest, RowsAreASeventhOfTheViewButNeverBelow96) {
    const struct {
        int w, h;
    } sizes[] = {{1280, 720}, {640, 360}, {1600, 1200}, {800, 450}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(testing::Message() << s.w << "x" << s.h);
        AchievementsPageLayout l = GetAchievementsPageLayout(s.w, s.h);
        float view = (float)(s.h - 64) - 64.0f - 70.0f;
        EXPECT_FLOAT_EQ(l.view.height, view);
        EXPECT_FLOAT_EQ(l.rowH, view / 7.0f > 96.0f ? view / 7.0f : 96.0f);
        EXPECT_EQ(AchievementsMaxScroll(l), (int)ceilf(47 * l.rowH - view));
        // Medals: n - 1 stars, 28 apart, the last at the row's right; the button left of them.
        for (int a : {0, 10}) {
            int n = ACHIEVEMENTS[a].n;
            Rectangle row = AchievementRowRect(l, a, 0);
            Vector2 first = AchievementMedalCentre(l, a, 0, n, 0), last = AchievementMedalCentre(l, a, 0, n, n - 2);
            EXPECT_FLOAT_EQ(last.x - first.x, 28.0f * (n - 2));
            EXPECT_LT(last.x, row.x + row.width);
            EXPECT_GT(last.x, row.x + row.width - 40.0f);
            Rectangle b = AchievementRewardButtonRect(l, a, 0, n);
            EXPECT_LT(b.x + b.width, first.x - 12.0f);
            EXPECT_GE(b.y, row.y);
            EXPECT_LE(b.y + b.height, row.y + row.height);
        }
    }
    // Rows grow with the view, so the 47 rows always overflow it.
    EXPECT_GT(AchievementsMaxScroll(GetAchievementsPageLayout(1280, 8000)), 0);
}

TEST_F(AchievementsPageTest, TheBarFillsFromThePreviousThresholdToTheNext) {
    const int th[4] = {10, 40, 120, 300};
    const struct {
        int value;
        float fill;
    } cases[] = {{0, 0.0f}, {5, 0.5f}, {10, 0.0f}, {25, 0.5f}, {119, 79.0f / 80.0f}, {210, 0.5f}, {300, 1.0f},
                 {9999, 1.0f}, {-5, 0.0f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(AchievementBarFill(c.value, th, 4), c.fill) << c.value;
    for (int a = 1; a < ACH_COUNT; a++) {
        Color x = AchievementAccent(a), y = AchievementAccent(a - 1);
        EXPECT_FALSE(x.r == y.r && x.g == y.g && x.b == y.b) << a;
    }
}

TEST_F(AchievementsPageTest, AClickOnTheRewardButtonClaimsTheLowestTier) {
    global_rounds = 800;  // Explorer: three tiers
    Rectangle b = Button(ACH_EXPLORER);
    Input(ScriptFrame{}.Mouse(b.x + 5, b.y + 5));  // hovering claims nothing
    EXPECT_EQ(coin_balance, 0);
    const int paid[3] = {50, 150, 400};
    for (int i = 0; i < 3; i++) {
        Input(ClickOn(b));
        EXPECT_EQ(coin_balance, paid[i]);
    }
    EXPECT_EQ(ach_claimed[ACH_EXPLORER][2], 1);
    Input(ClickOn(b));  // the button is gone: nothing more
    EXPECT_EQ(coin_balance, 400);

    // A row without a claimable tier has no button to click.
    Input(ClickOn(Button(ACH_VETERAN)));
    EXPECT_EQ(coin_balance, 400);
    // A click beside the button claims nothing.
    global_games_played = 30;
    Rectangle v = Button(ACH_VETERAN);
    Input(ScriptFrame{}.Click(v.x - 30, v.y + v.height / 2));
    EXPECT_EQ(coin_balance, 400);
    Input(ClickOn(v));
    EXPECT_EQ(coin_balance, 450);
}

TEST_F(AchievementsPageTest, OnlyTheVisiblePartOfTheListTakesClicks) {
    statsBreakdown.bestDailyStreak = 3;  // Daily Habit (row 45): two tiers
    AchievementsPageLayout l = Layout();
    Rectangle hidden = Button(45);
    ASSERT_GT(hidden.y, l.view.y + l.view.height);
    Input(ClickOn(hidden));
    EXPECT_EQ(coin_balance, 0);
    advScroll = AchievementsMaxScroll(l);
    Input(ClickOn(Button(45)));
    EXPECT_EQ(coin_balance, 50);
    // The first row scrolled above the view is out of reach.
    global_games_played = 25;
    ASSERT_LT(Button(0).y + Button(0).height, l.view.y);
    Input(ClickOn(Button(0)));
    EXPECT_EQ(ach_claimed[0][0], 0);
}

TEST_F(AchievementsPageTest, TheFrameThatOpensThePageTakesNoClick) {
    global_games_played = 25;
    SetAchievementsPageOpen(false);
    SetAchievementsPageOpen(true);
    Input(ClickOn(Button(0)));
    EXPECT_EQ(coin_balance, 0);
    SetAchievementsPageOpen(true);
    Input(ClickOn(Button(0)));
    EXPECT_EQ(coin_balance, 50);
}

TEST_F(AchievementsPageTest, WheelAndHeldArrowsScrollWithinTheList) {
    int max = AchievementsMaxScroll(Layout());
    Input(ScriptFrame{}.Wheel(-1.0f));
    EXPECT_EQ(advScroll, 40);
    Input(ScriptFrame{}.Wheel(2.0f));
    EXPECT_EQ(advScroll, 0);
    Input(ScriptFrame{}.Wheel(-500.0f));
    EXPECT_EQ(advScroll, max);
    advScroll = 0;
    for (int i = 0; i < 4; i++) Input(ScriptFrame{}.Hold(KEY_DOWN));
    EXPECT_EQ(advScroll, 28);
    Input(ScriptFrame{}.Hold(KEY_UP));
    EXPECT_EQ(advScroll, 21);
    menuNavOn = true;  // keyboard navigation keeps the arrows for the focus
    Input(ScriptFrame{}.Hold(KEY_DOWN));
    EXPECT_EQ(advScroll, 21);
    menuNavOn = false;
    // An offset beyond the end (a window made smaller) comes back to the end.
    advScroll = 999999;
    Input(ScriptFrame{});
    EXPECT_EQ(advScroll, max);
}

}  // namespace
