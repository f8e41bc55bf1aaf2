// Pause menu and overlay rules that need no window: the button and panel
// rectangles, the button looks, and the overlay texts.
#include "ui/pause.h"

#include <gtest/gtest.h>
#include <raylib.h>

#include <string>

#include "core/raw_input.h"
#include "core/settings.h"
#include "core/world.h"
#include "game/game.h"
#include "support/script.h"

namespace {

// Every test starts and ends with GameResetForTests, because the cases below write game globals
// such as roundn, wasportal, photosensitivity and sttime, which would otherwise carry into the
// next test.
class PauseViewTest : public ::testing::Test {
protected:
    void SetUp() override { GameResetForTests(); }
    void TearDown() override { GameResetForTests(); }
};

// The floats are compared exactly: the layouts in these cases land on whole pixels, so any drift
// in the layout arithmetic fails the check.
bool RectIs(Rectangle r, float x, float y, float w, float h) {
    return r.x == x && r.y == y && r.width == w && r.height == h;
}

// Edges may touch: a rectangle that ends exactly on the outer right or bottom edge still counts as
// inside.
bool Inside(Rectangle inner, Rectangle outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// All four channels are compared, alpha included, because unhovered looks use alpha 240 where
// hovered ones use 255.
bool SameColour(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Both panels are centred on the window. At 1280 x 720 the 460 x 272 pause panel sits at ((1280 -
// 460) / 2, (720 - 272) / 2) = (410, 224), and the 228-high confirmation panel at y = (720 - 228)
// / 2 = 246. At 640 x 360 the same formulas give 90, 44 and 66.
TEST_F(PauseViewTest, PanelsAndButtonsAtTwoWindowSizes) {
    struct Case {
        int w, h;
        float px, py;    // pause panel
        float cx, cy;    // confirmation panel
    } cases[] = {{1280, 720, 410, 224, 410, 246}, {640, 360, 90, 44, 90, 66}};
    for (const Case& c : cases) {
        // The layout takes the window size from the raw input frame, so setting an idle frame of
        // c.w x c.h is the only change between cases.
        RawInputSet(RawInputIdle(c.w, c.h));
        Rectangle panel, resume, settings, menu;
        GetPauseMenuLayout(&panel, &resume, &settings, &menu);
        EXPECT_TRUE(RectIs(panel, c.px, c.py, 460, 272)) << c.w;
        // The three buttons share x = panel + 110 and step down by 46 pixels, which is 36 high
        // plus a 10-pixel gap. That centres the 240-wide column in the 460-wide panel.
        EXPECT_TRUE(RectIs(resume, c.px + 110, c.py + 104, 240, 36)) << c.w;
        EXPECT_TRUE(RectIs(settings, c.px + 110, c.py + 150, 240, 36)) << c.w;
        EXPECT_TRUE(RectIs(menu, c.px + 110, c.py + 196, 240, 36)) << c.w;
        for (Rectangle b : {resume, settings, menu}) EXPECT_TRUE(Inside(b, panel));

        Rectangle cpanel, confirm, cancel;
        GetPauseLeaveConfirmLayout(&cpanel, &confirm, &cancel);
        EXPECT_TRUE(RectIs(cpanel, c.cx, c.cy, 460, 228)) << c.w;
        // Cancel sits left of confirm: 40 + 180 + 20 = 240, so the two 180-wide buttons have a
        // 20-pixel gap between them and 40-pixel margins on both sides of the 460-wide panel.
        EXPECT_TRUE(RectIs(cancel, c.cx + 40, c.cy + 152, 180, 40)) << c.w;
        EXPECT_TRUE(RectIs(confirm, c.cx + 240, c.cy + 152, 180, 40)) << c.w;
        EXPECT_TRUE(Inside(cancel, cpanel));
        EXPECT_TRUE(Inside(confirm, cpanel));
        // Both panels stay on the smallest window.
        EXPECT_TRUE(Inside(panel, {0, 0, (float)c.w, (float)c.h}));
    }
    GetPauseMenuLayout(nullptr, nullptr, nullptr, nullptr);  // null pointers are skipped
    GetPauseLeaveConfirmLayout(nullptr, nullptr, nullptr);
}

// The hovered resume and menu fills are their outlines divided channel by channel in integer
// arithmetic, so 220 / 3 = 73 and 55 / 7 = 7. PB_CONFIRM is checked only hovered, where it looks
// exactly like the hovered menu button.
TEST_F(PauseViewTest, ButtonLooks) {
    struct Case {
        int button;
        bool hovered;
        Color fill, outline;
    } cases[] = {
        {PB_RESUME, false, {20, 40, 25, 240}, {40, 150, 50, 255}},
        {PB_RESUME, true, {90 / 6, 220 / 3, 120 / 6, 255}, {90, 220, 120, 255}},  // from pal_pl
        {PB_SETTINGS, false, {24, 20, 42, 240}, {110, 95, 180, 255}},
        {PB_SETTINGS, true, {40, 35, 70, 255}, {180, 160, 255, 255}},
        {PB_MENU, false, {45, 20, 18, 240}, {150, 40, 40, 255}},
        {PB_MENU, true, {230 / 3, 55 / 7, 55 / 7, 255}, {230, 55, 55, 255}},  // from pal_pd
        {PB_CONFIRM, true, {230 / 3, 55 / 7, 55 / 7, 255}, {230, 55, 55, 255}},
        {PB_CANCEL, false, {22, 20, 36, 240}, {110, 100, 150, 220}},
        {PB_CANCEL, true, {32, 30, 50, 255}, {180, 170, 220, 255}},
    };
    for (const Case& c : cases) {
        Color fill, outline;
        PauseButtonLook(c.button, c.hovered, &fill, &outline);
        EXPECT_TRUE(SameColour(fill, c.fill)) << "button " << c.button << " hovered " << c.hovered;
        EXPECT_TRUE(SameColour(outline, c.outline)) << "button " << c.button << " hovered " << c.hovered;
    }
}

// With photosensitivity on, the green channel stays at 53 at any time. Without it, the pulse gives
// 52 at time 0. Sampled every 0.05 over two seconds it stays within 38..66, which is 52 plus or
// minus 14.
TEST_F(PauseViewTest, DiedTitlePulsesUnlessPhotosensitive) {
    for (float s : {0.0f, 0.3f, 1.7f}) EXPECT_EQ(DiedTitleGreen(s, true), 53);
    EXPECT_EQ(DiedTitleGreen(0.0f, false), 52);
    for (float s = 0.0f; s < 2.0f; s += 0.05f) {
        int g = DiedTitleGreen(s, false);
        EXPECT_GE(g, 38);
        EXPECT_LE(g, 66);
    }
}

// The run totals are set once, and roundn and wasportal change per case. A normal death shows
// round and treasures, while a challenge death shows the level out of three and leaves treasures
// out. "Coins :" with a colon appears only in the cleared texts outside a challenge.
TEST_F(PauseViewTest, OverlayTextsForEveryRunKindAndWayOut) {
    roundn = 7;
    totcoi = 120;
    tottrs = 6;
    kills_game = 9;
    struct Case {
        int state;
        bool challenge;
        int round;
        bool portal;
        float elapsed;
        const char* title;
        const char* summary;
        const char* hint;
    } cases[] = {
        {GS_DEAD, false, 7, false, 0, "YOU  DIED", "Round 7   Coins 120   Treasures 6   Kills 9",
         "ENTER to restart   |   Q for menu"},
        {GS_DEAD, true, 2, false, 0, "YOU  DIED", "Level 2/3   Coins 120   Kills 9", "ENTER to restart   |   Q for menu"},
        {GS_CLEARED, false, 7, false, 0, "TREASURE  FOUND !", "Coins : 120   Kills : 9", "ENTER for next round"},
        {GS_CLEARED, false, 7, true, 0, "PORTAL  USED !", "Coins : 120   Kills : 9", "ENTER for next round"},
        {GS_CLEARED, true, 1, true, 125.9f, "LEVEL CLEARED !", "Time 02:05   Coins 120   Kills 9", "ENTER for next level"},
        {GS_CLEARED, true, 2, false, 59.0f, "LEVEL CLEARED !", "Time 00:59   Coins 120   Kills 9", "ENTER for next level"},
        {GS_CLEARED, true, 3, false, 3600.0f, "CHALLENGE COMPLETE !", "Time 60:00   Coins 120   Kills 9",
         "ENTER for challenge menu"},
        {GS_PAUSE, false, 7, false, 0, "", "", ""},
    };
    // Elapsed seconds become mm:ss by truncation: 125.9 is 125 seconds, which is 2 minutes 5
    // seconds, or "02:05". 3600 gives "60:00", so minutes are not folded into hours. Level 3 of a
    // challenge is the last, and there the title and hint change to the challenge's end.
    for (const Case& c : cases) {
        roundn = c.round;
        wasportal = c.portal;
        // o is not initialised, yet the GS_PAUSE case expects three empty strings, so
        // OverlayTextsFor has to write every text even for a state without an overlay.
        OverlayText o;
        OverlayTextsFor(c.state, c.challenge, c.elapsed, &o);
        std::string what = std::string(c.title) + " / round " + std::to_string(c.round);
        EXPECT_STREQ(o.title, c.title) << what;
        EXPECT_STREQ(o.summary, c.summary) << what;
        EXPECT_STREQ(o.hint, c.hint) << what;
    }
}

// The overlays' and the pause menu's hints name the device the player last
// used: keys, the pad's buttons, or the touch controller's OK and PAUSE.
TEST_F(PauseViewTest, OverlayAndPauseHintsFollowTheDeviceLastUsed) {
    struct Case {
        int state;
        bool challenge;
        int round;
        const char* keys;
        const char* pad;
        const char* touch;
    } cases[] = {
        {GS_DEAD, false, 4, "ENTER to restart   |   Q for menu", "A to restart   |   B for menu",
         "OK to restart   |   PAUSE for menu"},
        {GS_CLEARED, false, 4, "ENTER for next round", "A for next round", "OK for next round"},
        {GS_CLEARED, true, 2, "ENTER for next level", "A for next level", "OK for next level"},
        {GS_CLEARED, true, 3, "ENTER for challenge menu", "A for challenge menu", "OK for challenge menu"},
    };
    // The pad frame counts as pad use because it has a connected pad with a face button held down;
    // it has no key press at all.
    RawInputFrame pad = RawInputIdle();
    pad.padConnected[0] = true;
    pad.padDown[0][GAMEPAD_BUTTON_RIGHT_FACE_DOWN] = true;
    // The keyboard frame presses W rather than ENTER, so the key wording comes from the device,
    // not from the key pressed. The touch frame presses ENTER but is marked touched, and the touch
    // wording wins.
    const RawInputFrame devices[] = {ScriptFrame{}.Press(KEY_W).f, pad, ScriptFrame{}.Press(KEY_ENTER).Touched().f};
    for (int d = 0; d < 3; d++) {
        // An idle frame is set before each device frame, so the device frame is the only input in
        // this pass that has a press in it.
        RawInputSet(RawInputIdle());
        RawInputSet(devices[d]);
        for (const Case& c : cases) {
            roundn = c.round;
            OverlayText o;
            OverlayTextsFor(c.state, c.challenge, 0.0f, &o);
            EXPECT_STREQ(o.hint, d == 0 ? c.keys : d == 1 ? c.pad : c.touch) << "device " << d;
        }
        // 96 bytes hold the longest pause hint, which is 40 characters, with room to spare.
        char line[96];
        PauseMenuHint(line, sizeof line);
        const char* pause[] = {"ESC or the pause icon resumes the game", "START or the pause icon resumes the game",
                               "PAUSE or the pause icon resumes the game"};
        EXPECT_STREQ(line, pause[d]);
    }
}

// A cleared title takes the treasure colour, or the portal colour when wasportal is set. The
// summary uses the coin colour, and the sizes are 52 for the title and 28 for the summary.
TEST_F(PauseViewTest, OverlayColoursAndSizes) {
    OverlayText o;
    wasportal = false;
    OverlayTextsFor(GS_CLEARED, false, 0, &o);
    EXPECT_TRUE(SameColour(o.titleColour, pal_tres));
    EXPECT_TRUE(SameColour(o.summaryColour, pal_coin));
    EXPECT_EQ(o.titleSize, 52);
    EXPECT_EQ(o.summarySize, 28);
    wasportal = true;
    OverlayTextsFor(GS_CLEARED, false, 0, &o);
    EXPECT_TRUE(SameColour(o.titleColour, pal_port));
    // wasportal is still true here, yet the challenge colour replaces the portal colour.
    OverlayTextsFor(GS_CLEARED, true, 0, &o);  // a challenge ignores the way out
    EXPECT_TRUE(SameColour(o.titleColour, {233, 188, 113, 255}));

    // Photosensitive play fixes the death title's green at 53, as DiedTitleGreen does, so the
    // sttime value cannot change the colour. The death overlay uses a larger title (64) and a
    // smaller summary (22) than the cleared one.
    photosensitivity = true;
    sttime = 0.8f;
    OverlayTextsFor(GS_DEAD, false, 0, &o);
    EXPECT_TRUE(SameColour(o.titleColour, {230, 53, 38, 255}));
    EXPECT_EQ(o.titleSize, 64);
    EXPECT_EQ(o.summarySize, 22);
}

}  // namespace
