// The update page without a window: the link clicks reach the opener (and one
// that fails is logged), the feature list scrolls only under the mouse, and
// the text wrapping the feature cards use.
#include <gtest/gtest.h>
#include <raylib.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/raw_input.h"
#include "game/game.h"
#include "support/script.h"
#include "ui/menu.h"
#include "ui/page_kit.h"
#include "ui/updates_page.h"

namespace {

std::vector<std::string>& Opened() {
    static std::vector<std::string> v;
    return v;
}
bool openerWorks = true;
bool FakeOpener(const char* url) {
    Opened().push_back(url);
    return openerWorks;
}

std::vector<std::string>& Warnings() {
    static std::vector<std::string> v;
    return v;
}
void CaptureLog(int level, const char* format, va_list args) {
    if (level != LOG_WARNING) return;
    char buf[512];
    vsnprintf(buf, sizeof buf, format, args);
    Warnings().push_back(buf);
}

class UpdatesPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameResetForTests();
        Opened().clear();
        Warnings().clear();
        openerWorks = true;
        UpdatesPageSetUrlOpener(FakeOpener);
        menuSub = PAGE_UPDATES;
        SetUpdatesPageOpen(true);
        // Called twice because the next-to-last test shows that a click in the same frame the page
        // opens reaches no link, while the other tests expect their first click after this setup
        // to open one.
        SetUpdatesPageOpen(true);
    }
    void TearDown() override {
        UpdatesPageSetUrlOpener(nullptr);
        GameResetForTests();
    }
    // Sets the frame's raw input first, then hands the page a layout built from that same frame's
    // screen size, so hit rectangles match the window size being tested.
    static void Input(const ScriptFrame& f) {
        RawInputSet(f.f);
        UpdatesPageHandleInput(GetUpdatesPageLayout(f.f.screenW, f.f.screenH));
    }
    // Clicks the centre of the rectangle: a link at {100, 200, 240, 40} is clicked at (220, 220).
    static ScriptFrame ClickOn(Rectangle r) { return ScriptFrame{}.Click(r.x + r.width / 2, r.y + r.height / 2); }
};

// Also pins the titles and path labels of both links, then checks each layout across four window
// sizes.
TEST_F(UpdatesPageTest, TheLinksUseTheSecureSchemeAndOpenOnAClick) {
    for (const UpdateLink& link : updateLinks) EXPECT_EQ(std::strncmp(link.address, "https://", 8), 0) << link.address;
    EXPECT_STREQ(updateLinks[0].title, "PROJECT DOCUMENTATION");
    EXPECT_STREQ(updateLinks[0].pathLabel, "/projects/umbrafell");
    EXPECT_STREQ(updateLinks[1].title, "PROJECT PIPELINE");
    EXPECT_STREQ(updateLinks[1].pathLabel, "/project-pipeline");
    const int sizes[][2] = {{1280, 720}, {800, 450}, {640, 360}, {1600, 900}};
    for (const auto& sz : sizes) {
        SCOPED_TRACE(testing::Message() << sz[0] << "x" << sz[1]);
        Opened().clear();
        UpdatesPageLayout l = GetUpdatesPageLayout(sz[0], sz[1]);
        // The card narrows below 1000 pixels wide: 800 and 640 give 240, while 1280 and 1600 give
        // 280; the height stays 210 at every size.
        EXPECT_FLOAT_EQ(l.card.width, sz[0] < 1000 ? 240.0f : 280.0f);
        EXPECT_FLOAT_EQ(l.card.height, 210.0f);
        for (int i = 0; i < UPDATE_LINK_COUNT; i++) {
            ScriptFrame f = ClickOn(l.links[i]);
            f.Size(sz[0], sz[1]);
            Input(f);
        }
        // One click per link in table order must give exactly one open each, in the same order.
        ASSERT_EQ(Opened().size(), 2u);
        EXPECT_EQ(Opened()[0], updateLinks[0].address);
        EXPECT_EQ(Opened()[1], updateLinks[1].address);
        // The links never lie under the back button.
        Rectangle back = PageBackButtonRect(sz[0], sz[1]);
        for (const Rectangle& r : l.links) EXPECT_FALSE(CheckCollisionRecs(r, back));
    }
    // Hovering opens nothing; a click beside the cards opens nothing.
    UpdatesPageLayout l = GetUpdatesPageLayout(1280, 720);
    Opened().clear();
    // A mouse inside the link with no click must open nothing.
    Input(ScriptFrame{}.Mouse(l.links[0].x + 5, l.links[0].y + 5));
    // A click 5 pixels above the link's top edge must miss it.
    Input(ScriptFrame{}.Click(l.links[0].x + 5, l.links[0].y - 5));
    EXPECT_TRUE(Opened().empty());
}

TEST_F(UpdatesPageTest, ALinkThatCannotOpenIsLoggedAndNothingElseHappens) {
    // Routes raylib's log through CaptureLog only around the failing click, and restores the
    // default before the assertions so a failed check doesn't leave the callback installed.
    SetTraceLogCallback(CaptureLog);
    openerWorks = false;
    Input(ClickOn(GetUpdatesPageLayout(1280, 720).links[1]));
    SetTraceLogCallback(nullptr);
    ASSERT_EQ(Warnings().size(), 1u);
    EXPECT_EQ(Warnings()[0], std::string("Could not open update link: ") + updateLinks[1].address);
    EXPECT_EQ(menuSub, PAGE_UPDATES);
    EXPECT_STREQ(UpdatesPageLinkStatus(), "Could not open the link");  // the player is told too
}

TEST_F(UpdatesPageTest, TheStatusLineFollowsTheOpenerAndFades) {
    EXPECT_STREQ(UpdatesPageLinkStatus(), "");
    Input(ClickOn(GetUpdatesPageLayout(1280, 720).links[0]));
    EXPECT_STREQ(UpdatesPageLinkStatus(), "Opening the link...");  // started, not yet known
    // The clock is advanced 3 seconds, and by then the status line has cleared.
    ClockStep(3.0f);
    EXPECT_STREQ(UpdatesPageLinkStatus(), "");  // gone after a few seconds
}

TEST_F(UpdatesPageTest, TheFrameThatOpensThePageOpensNoLink) {
    SetUpdatesPageOpen(false);
    SetUpdatesPageOpen(true);
    Input(ClickOn(GetUpdatesPageLayout(1280, 720).links[0]));
    EXPECT_TRUE(Opened().empty());
}

TEST_F(UpdatesPageTest, TheFeatureListScrollsUnderTheMouseOnly) {
    UpdatesPageLayout small = GetUpdatesPageLayout(800, 450);
    int max = FeatureMaxScroll(small);
    // The maximum must exceed one wheel step of 48, or the single-step check below would be
    // clamped and prove nothing.
    ASSERT_GT(max, 48);
    Vector2 in = {small.list.x + 20, small.list.y + 20};
    // The mouse is over the card, not the list, so the wheel must leave the scroll at 0.
    Input(ScriptFrame{}.Size(800, 450).Mouse(small.card.x + 5, small.card.y + 5).Wheel(-1.0f));
    EXPECT_EQ(featureScroll, 0);
    Input(ScriptFrame{}.Size(800, 450).Mouse(in.x, in.y).Wheel(-1.0f));
    // One notch down (wheel -1) scrolls 48 pixels.
    EXPECT_EQ(featureScroll, 48);
    Input(ScriptFrame{}.Size(800, 450).Mouse(in.x, in.y).Wheel(-100.0f));
    // A wheel of -100 would ask for 4800 pixels, so the scroll clamps at the maximum; +100 then
    // clamps back to 0.
    EXPECT_EQ(featureScroll, max);
    Input(ScriptFrame{}.Size(800, 450).Mouse(in.x, in.y).Wheel(100.0f));
    EXPECT_EQ(featureScroll, 0);
    Input(ScriptFrame{}.Size(800, 450).Mouse(in.x, in.y).Hold(KEY_DOWN));  // the arrows do not scroll it
    EXPECT_EQ(featureScroll, 0);
    // At 1280 x 720 the three cards fit: no scrolling.
    UpdatesPageLayout big = GetUpdatesPageLayout(1280, 720);
    EXPECT_EQ(FeatureMaxScroll(big), 0);
    // With a maximum of 0, a stale scroll of 30 is pulled back to 0 by the next wheel input over
    // the list.
    featureScroll = 30;
    Input(ScriptFrame{}.Mouse(big.list.x + 20, big.list.y + 20).Wheel(-1.0f));
    EXPECT_EQ(featureScroll, 0);
}

// Ten pixels a character: wrapping without a window.
int TenPerChar(const char* text, int) { return 10 * (int)std::strlen(text); }

// With 10 pixels a character, "one two" is 70 wide and fits 80 while "one two three" is 130 and
// wraps; at width 30 "three" is 50 wide but stays whole, since a word is never split; a limit of 2
// lines stops early and sets cut.
TEST(WrapTextTest, LinesBreakBetweenWordsAtLineBreaksAndStopAtTheLimit) {
    const struct {
        const char* text;
        float width;
        int maxLines;
        std::vector<std::string> lines;
        bool cut;
    } cases[] = {
        {"one two three", 200, 5, {"one two three"}, false},
        {"one two three", 80, 5, {"one two", "three"}, false},
        {"one two three", 30, 5, {"one", "two", "three"}, false},
        {"a\nb c", 200, 5, {"a", "b c"}, false},
        {"first\n\nthird", 200, 5, {"first", "", "third"}, false},
        {"unbreakableword x", 50, 5, {"unbreakableword", "x"}, false},
        {"one two three four", 30, 2, {"one", "two"}, true},
        {"", 100, 3, {}, false},
        {"  leading", 200, 3, {"leading"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        WrappedText w;
        // The font size of 10 is passed through, but TenPerChar ignores it, so only the character
        // count sets each width.
        WrapTextWith(c.text, 10, c.width, c.maxLines, TenPerChar, &w);
        ASSERT_EQ(w.count, (int)c.lines.size());
        for (int i = 0; i < w.count; i++) EXPECT_EQ(std::string(w.lines[i]), c.lines[i]);
        EXPECT_EQ(w.cut, c.cut);
    }
    WrappedText w;
    // Null text is handled like an empty string: no lines.
    WrapTextWith(nullptr, 10, 100, 3, TenPerChar, &w);
    EXPECT_EQ(w.count, 0);
}

}  // namespace
