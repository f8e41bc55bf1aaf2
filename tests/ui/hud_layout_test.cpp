// HUD layout rules and texts that need no window: slot and button rectangles,
// timers, labels, the hint line's shrink rule, the banner fade and the effect bars.
#include "ui/hud.h"

#include <gtest/gtest.h>
#include <raylib.h>

#include <string>

#include "core/raw_input.h"
#include "core/settings.h"
#include "core/world.h"
#include "game/game.h"
#include "input/actions.h"
#include "progress/shop.h"
#include "support/script.h"
#include "ui/replay_banner.h"

namespace {

// Resets the game, the HUD and the four shop levels both before and after each test, so that
// bindings, screen size and effect state do not leak from one test into another.
class HudLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameResetForTests();
        ResetHud();
        // The shop levels are zeroed here along with the resets; the effect tests below depend on
        // spd_level and shd_level.
        spd_level = shd_level = wlk_level = gld_level = 0;
    }
    void TearDown() override {
        GameResetForTests();
        ResetHud();
        spd_level = shd_level = wlk_level = gld_level = 0;
    }
    // Sets only the raw input's idle frame at this size; the HUD layout functions read the size
    // from it.
    static void Screen(int w, int h) { RawInputSet(RawInputIdle(w, h)); }
};

// Uses exact equality, since every expected value is a whole number or an exact product of the
// scale.
void ExpectRect(Rectangle r, float x, float y, float w, float h, const std::string& what) {
    EXPECT_EQ(r.x, x) << what;
    EXPECT_EQ(r.y, y) << what;
    EXPECT_EQ(r.width, w) << what;
    EXPECT_EQ(r.height, h) << what;
}

// Compares all four channels, alpha included.
bool SameColour(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// The HUD's layout is in HUD pixels (the window at the HUD's scale); the hit
// areas the frame loop tests are the same rectangles in screen pixels.
TEST_F(HudLayoutTest, InventorySlotsEndAtTheSameRightEdgeForEveryCount) {
    // The HUD width is the window width over the scale, cut to a whole number: 800 / 0.75 =
    // 1066.67 gives 1066.
    struct Case {
        int w, h, hudW;
        float scale;
    } cases[] = {{1280, 720, 1280, 1.0f}, {800, 720, 1066, 0.75f}, {1920, 1080, 1280, 1.5f}};
    for (const Case& c : cases) {
        Screen(c.w, c.h);
        ASSERT_FLOAT_EQ(HudScale(), c.scale);
        int W = HudSpaceW();
        ASSERT_EQ(W, c.hudW);
        for (int count = 1; count <= 5; count++) {
            // The slot count is perk_slots + 1.
            perk_slots = count - 1;
            ASSERT_EQ(GetInventorySlotCount(), count);
            for (int s = 0; s < count; s++) {
                std::string what = "W " + std::to_string(c.w) + " count " + std::to_string(count) + " slot " +
                                   std::to_string(s);
                // Slot s lies at W − 78 − 68·count + 68·s and is 62 × 56 at y 9. For W 1280 and
                // one slot that is 1134, so the last slot always ends at W − 78 − 68 + 62 = W −
                // 84.
                ExpectRect(HudInventorySlotRect(s), (float)(W - 78 - 68 * count + 68 * s), 9, 62, 56, what);
                Rectangle d = HudInventorySlotRect(s);
                // On screen each rectangle is its HUD rectangle times the scale.
                ExpectRect(GetInventorySlotRect(s), d.x * c.scale, d.y * c.scale, d.width * c.scale,
                           d.height * c.scale, what + " on screen");
            }
            Rectangle last = HudInventorySlotRect(count - 1);
            EXPECT_EQ(last.x + last.width, (float)(W - 84));
            // The key row starts 30 px left of the first slot: (W − 78 − 68·count) − 30.
            EXPECT_EQ(HudKeyRowStartX(), W - 68 * count - 108);
        }
    }
    perk_slots = 0;
    Screen(1280, 720);
    EXPECT_EQ(GetInventorySlotRect(0).x, 1280.0f - 146.0f);  // the only slot
}

TEST_F(HudLayoutTest, PauseButtonSitsInTheTopRightCorner) {
    Screen(1280, 720);
    // At 1280 the button is 44 px square with its right edge at 1266. At 640 × 360 the HUD is 853
    // wide, so the button sits at 853 − 58 = 795 and 795 · 0.75 on screen. At scale 3, 1222 · 3 =
    // 3666.
    ExpectRect(GetPauseButtonRect(), 1222, 15, 44, 44, "1280");
    Screen(640, 360);  // HUD scale 0.75: 853 HUD pixels wide
    ExpectRect(HudPauseButtonRect(), 795, 15, 44, 44, "640");
    ExpectRect(GetPauseButtonRect(), 795 * 0.75f, 15 * 0.75f, 33, 33, "640 on screen");
    Screen(3840, 2160);  // scale 3
    ExpectRect(GetPauseButtonRect(), 3666, 45, 132, 132, "3840");
    // The last inventory slot ends left of the button.
    Screen(640, 360);
    // Five slots on the smallest window are the case most likely to reach the button.
    perk_slots = 4;
    Rectangle last = GetInventorySlotRect(4);
    EXPECT_LT(last.x + last.width, GetPauseButtonRect().x);
}

// No text of the HUD is drawn below the readable size: small design sizes grow
// on a small window and stay as they are from the design size up.
TEST_F(HudLayoutTest, TextNeverBelowTheReadableSize) {
    // The drawn size must reach 10 screen pixels, must never be below the design size, and stays
    // unchanged once size × scale is already 10 or more. For example, 12 at scale 0.75 would be 9
    // px, so it has to grow to at least 14 (10.5 px).
    for (float scale : {0.75f, 0.8f, 1.0f, 1.5f, 3.0f})
        for (int size : {10, 11, 12, 13, 14, 16, 20, 26, 46}) {
            int drawn = HudReadableSize(size, scale);
            EXPECT_GE(drawn * scale, 10.0f - 1e-3f) << size << " at " << scale;
            EXPECT_GE(drawn, size);
            if (size * scale >= 10.0f) {
                EXPECT_EQ(drawn, size) << size << " at " << scale;
            }
        }
}

// Round time is mm:ss with minutes not wrapped, game time is hh:mm:ss with hours not wrapped,
// negative values show as zero, three spaces separate the two, and with neither shown the text is
// empty. For instance, 3725 s is 01:02:05.
TEST_F(HudLayoutTest, TimerTexts) {
    struct Case {
        bool round, game;
        int roundSecs, runSecs;
        const char* text;
    } cases[] = {
        {false, false, 10, 10, ""},
        {true, false, 0, 0, "ROUND 00:00"},
        {true, false, 75 * 60, 0, "ROUND 75:00"},  // minutes are not wrapped at 60
        {true, false, 3599, 0, "ROUND 59:59"},
        {false, true, 0, 3725, "GAME 01:02:05"},
        {false, true, 0, 360000, "GAME 100:00:00"},
        {true, true, 65, 3725, "ROUND 01:05   GAME 01:02:05"},
        {true, true, -4, -1, "ROUND 00:00   GAME 00:00:00"},
    };
    for (const Case& c : cases) {
        char buf[96];
        HudTimerText(c.round, c.game, c.roundSecs, c.runSecs, buf, sizeof buf);
        EXPECT_STREQ(buf, c.text) << c.roundSecs << " / " << c.runSecs;
    }
    char small[8];
    // An 8-byte buffer holds 7 characters and the terminator: "ROUND 0".
    HudTimerText(true, true, 65, 3725, small, sizeof small);  // cut, still terminated
    EXPECT_STREQ(small, "ROUND 0");
}

TEST_F(HudLayoutTest, RoundLabelSeedAndSlotKeys) {
    char buf[48];
    // The first argument switches between "Round" with the number padded to width 3 and a "LEVEL
    // n/3" form.
    HudRoundLabel(false, 23, buf, sizeof buf);
    EXPECT_STREQ(buf, "Round  23");
    HudRoundLabel(true, 2, buf, sizeof buf);
    EXPECT_STREQ(buf, "LEVEL 2/3");

    struct SeedCase {
        unsigned seed;
        const char* text;
    } seeds[] = {{0x3A7F09C2u, "SEED: 3A7F-09C2"}, {0u, "SEED: 0000-0000"}, {0xFFFFFFFFu, "SEED: FFFF-FFFF"},
                 {0x000000ABu, "SEED: 0000-00AB"}};
    for (const SeedCase& c : seeds) {
        HudSeedText(c.seed, buf, sizeof buf);
        EXPECT_STREQ(buf, c.text);
    }

    for (int s = 0; s < 5; s++) {
        HudSlotKeyText(s, buf, sizeof buf);
        EXPECT_EQ(std::string(buf), "[" + std::to_string(s + 1) + "]");
    }
    // A binding of 0 shows "?" and −2 shows "RMB"; slot 7 has no use action at all and also shows
    // "?".
    keybinds[ACT_USE_ITEM_1 + 2][0] = 0;  // nothing bound to USE ITEM 3
    HudSlotKeyText(2, buf, sizeof buf);
    EXPECT_STREQ(buf, "[?]");
    keybinds[ACT_USE_ITEM_1 + 1][0] = -2;
    HudSlotKeyText(1, buf, sizeof buf);
    EXPECT_STREQ(buf, "[RMB]");
    HudSlotKeyText(7, buf, sizeof buf);  // a slot without a use action
    EXPECT_STREQ(buf, "[?]");
}

// A boss room shows "BOSS FIGHT" only while the boss is active. Otherwise it gives the same
// "ENEMIES ON/OFF" text and colour as a normal floor, as does the unknown kind 42; a normal floor
// with a boss flag still reads "ENEMIES ON".
TEST_F(HudLayoutTest, FloorLabelTable) {
    struct Case {
        int kind;
        bool bossActive, enemiesOn;
        const char* text;
        Color colour;
    } cases[] = {
        {ROOM_BOSS, true, true, "BOSS FIGHT", {pal_boss.r, pal_boss.g, pal_boss.b, 220}},
        {ROOM_BOSS, false, true, "ENEMIES ON", {220, 80, 80, 160}},  // the boss is defeated
        {ROOM_BOSS, false, false, "ENEMIES OFF", {80, 80, 100, 130}},
        {ROOM_TRAP, false, true, "TRAP ROOM", {235, 150, 60, 220}},
        {ROOM_DARK, false, false, "DARK ROOM", {150, 120, 230, 220}},
        {ROOM_LAVA, false, true, "THE FLOOR IS LAVA", {pal_fire.r, pal_fire.g, pal_fire.b, 230}},
        {ROOM_COIN_RUSH, false, true, "COIN RUSH", {255, 210, 40, 230}},
        {ROOM_ARTIFACT, false, true, "ARTIFACT ROOM", {255, 0, 220, 255}},
        {ROOM_NORMAL, true, true, "ENEMIES ON", {220, 80, 80, 160}},
        {ROOM_NORMAL, false, false, "ENEMIES OFF", {80, 80, 100, 130}},
        {42, false, true, "ENEMIES ON", {220, 80, 80, 160}},
    };
    for (const Case& c : cases) {
        Color got;
        EXPECT_STREQ(HudFloorLabel(c.kind, c.bossActive, c.enemiesOn, &got), c.text) << "kind " << c.kind;
        EXPECT_TRUE(SameColour(got, c.colour)) << c.text;
    }
}

// Shows the larger of run and record, and highlights only when the run is strictly greater, so a
// tie of 9 against 9 is not highlighted.
TEST_F(HudLayoutTest, HighScoreEntriesHighlightOnlyABeatenRecord) {
    struct Case {
        int run, record, shown;
        bool highlight;
    } cases[] = {{5, 9, 9, false}, {9, 9, 9, false}, {10, 9, 10, true}, {0, 0, 0, false}};
    for (const Case& c : cases) {
        // hl starts as the opposite of the expected value, so the check proves that the call wrote
        // it.
        bool hl = !c.highlight;
        EXPECT_EQ(HudRecordShown(c.run, c.record, &hl), c.shown);
        EXPECT_EQ(hl, c.highlight) << c.run << " vs " << c.record;
    }
}

// The setting switches to the mouse-select hint. With the four move actions unbound the move part
// falls back to "MOVE", and rebinding the fifth use key to 6 lists each key: "1/2/3/4/6".
TEST_F(HudLayoutTest, HintLineTextFollowsTheBindingsAndTheItemSelectSetting) {
    char buf[192];
    HudHintText(false, buf, sizeof buf);
    EXPECT_STREQ(buf, "W/A/S/D:Move   1-5:Use   ESC:Pause");
    HudHintText(true, buf, sizeof buf);
    EXPECT_STREQ(buf, "W/A/S/D:Move   Click/Wheel:Select   SPACE / RMB:Use   1-5:Slot   ESC:Pause");

    keybinds[ACT_USE_ITEM_1 + 4][0] = KEY_SIX;
    for (int a = ACT_MOVE_UP; a <= ACT_MOVE_RIGHT; a++) keybinds[a][0] = 0;
    HudHintText(false, buf, sizeof buf);
    EXPECT_STREQ(buf, "MOVE:Move   1/2/3/4/6:Use   ESC:Pause");
}

// After touch input the hint line, the slots and the replay banner name the
// on-screen controller's buttons (slots past the second have none); a key
// press brings the keys back.
TEST_F(HudLayoutTest, TouchNamesTheOnScreenButtonsInTheHintAndTheSlots) {
    char buf[192];
    // A touched frame switches every text to the on-screen controller's names, whatever the
    // mouse-select setting is.
    RawInputSet(ScriptFrame{}.Press(KEY_ENTER).Touched().f);
    for (bool mouseSelect : {false, true}) {
        HudHintText(mouseSelect, buf, sizeof buf);
        EXPECT_STREQ(buf, "PAD:Move   ITEM/NEXT:Use   PAUSE:Pause");
    }
    const char* slots[] = {"[ITEM]", "[NEXT]", "[?]", "[?]", "[?]"};
    for (int s = 0; s < 5; s++) {
        HudSlotKeyText(s, buf, sizeof buf);
        EXPECT_STREQ(buf, slots[s]) << s;
    }
    HudSlotKeyText(7, buf, sizeof buf);
    EXPECT_STREQ(buf, "[?]");
    // An empty slot's key sits 20 px in; a name as long as "[ITEM]" is centred, inside the slot.
    struct TextCase {
        int w, x;
    } at[] = {{16, 1020}, {36, 1020}, {37, 1012}, {42, 1010}, {60, 1002}, {70, 1002}};
    // A text up to 36 px wide sits 20 px into the slot; wider ones move left (37 → 12 px in, 42 →
    // 10 px in), and 60 and 70 both sit 2 px in, so the inset does not fall below 2.
    for (const TextCase& c : at) EXPECT_EQ(HudEmptySlotTextX(1000, c.w), c.x) << c.w;
    EXPECT_STREQ(ReplayBannerHint(false), "ITEM / NEXT  SPEED 1 / 2   PAUSE  LEAVE");
    EXPECT_STREQ(ReplayBannerHint(true), "THE RUN ENDED HERE   PAUSE  LEAVE");
    // Any key press switches the texts back to the keyboard's names.
    RawInputSet(ScriptFrame{}.Press(KEY_W).f);
    EXPECT_STREQ(ReplayBannerHint(false), "SPACE  PAUSE   1 / 2 / 4  SPEED   ESC / Q  LEAVE");
    HudHintText(false, buf, sizeof buf);
    EXPECT_STREQ(buf, "W/A/S/D:Move   1-5:Use   ESC:Pause");
    HudSlotKeyText(0, buf, sizeof buf);
    EXPECT_STREQ(buf, "[1]");
}

// The cases fit a start of screenW − width14 − 14. 824 − 600 − 14 = 210 keeps size 14, while 823
// gives 209 and size 12, as does 223 with an empty line.
TEST_F(HudLayoutTest, HintLineShrinksOnlyWhenItWouldStartAtX209OrLeft) {
    struct Case {
        int screenW, width14, size;
    } cases[] = {
        {1280, 600, 14}, {824, 600, 14},  // starts at 210
        {823, 600, 12},                   // starts at 209
        {640, 560, 12},  {400, 10, 14},  {223, 0, 12},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HudHintFontSize(c.screenW, c.width14), c.size) << c.screenW << " / " << c.width14;
}

TEST_F(HudLayoutTest, BannerFadesOverItsLastSevenTenths) {
    struct Case {
        float t, alpha;
    } cases[] = {{2.6f, 1.0f}, {0.71f, 1.0f}, {0.7f, 1.0f}, {0.35f, 0.5f}, {0.07f, 0.1f}, {0.0f, 0.0f}, {-0.2f, 0.0f}};
    for (const Case& c : cases) EXPECT_NEAR(HudBannerAlpha(c.t), c.alpha, 1e-5f) << c.t;
}

TEST_F(HudLayoutTest, BannerTextsAndWhenTheyShow) {
    HudBanner b;
    HudBannerFor(ROOM_BOSS, &b);
    EXPECT_STREQ(b.title, "BOSS FIGHT");
    EXPECT_STREQ(b.subtitle, "Defeat CHAOS WARDEN!");
    EXPECT_TRUE(SameColour(b.colour, {pal_boss.r, pal_boss.g, pal_boss.b, 255}));
    HudBannerFor(ROOM_LAVA, &b);
    EXPECT_STREQ(b.subtitle, "Run north - don't stop!");
    EXPECT_TRUE(SameColour(b.colour, {pal_fire.r, pal_fire.g, pal_fire.b, 255}));
    HudBannerFor(ROOM_COIN_RUSH, &b);
    EXPECT_STREQ(b.title, "COIN RUSH");
    EXPECT_STREQ(b.subtitle, "Hard rooms. Double coin piles & value. Stack gold!");
    HudBannerFor(ROOM_ARTIFACT, &b);
    EXPECT_STREQ(b.subtitle, "Find the Artifact, then the Treasure.");
    // A normal or unknown kind gives empty texts and the orange default colour.
    for (int odd : {(int)ROOM_NORMAL, 7, -1}) {
        HudBannerFor(odd, &b);
        EXPECT_STREQ(b.title, "");
        EXPECT_STREQ(b.subtitle, "");
        EXPECT_TRUE(SameColour(b.colour, {235, 150, 60, 255}));
    }

    // The banner shows only in play, while bannerT is above zero and for a kind that has a banner:
    // a dark floor does, a normal one does not.
    gs = GS_PLAY;
    roomKind = ROOM_DARK;
    bannerT = 1.0f;
    EXPECT_TRUE(HudBannerVisible());
    gs = GS_PAUSE;
    EXPECT_FALSE(HudBannerVisible());
    gs = GS_PLAY;
    bannerT = 0.0f;
    EXPECT_FALSE(HudBannerVisible());
    bannerT = 1.0f;
    roomKind = ROOM_NORMAL;
    EXPECT_FALSE(HudBannerVisible());
}

TEST_F(HudLayoutTest, EffectBarFraction) {
    struct Case {
        float value, max;
        bool infinite;
        float f;
        int width;
    } cases[] = {
        {2.5f, 5.0f, false, 0.5f, 86}, {5.0f, 5.0f, false, 1.0f, 172}, {7.0f, 5.0f, false, 1.0f, 172},
        {-1.0f, 5.0f, false, 0.0f, 0}, {1.0f, 0.05f, false, 0.0f, 0},  // a max of 0.05 or less draws empty
        {1.0f, -1.0f, false, 0.0f, 0}, {0.0f, 0.0f, true, 1.0f, 172},  // infinite is always full
    };
    for (const Case& c : cases) {
        float f = EffectBarFraction(c.value, c.max, c.infinite);
        EXPECT_NEAR(f, c.f, 1e-6f) << c.value << "/" << c.max;
        EXPECT_EQ(EffectBarFillWidth(f), c.width);
    }
}

TEST_F(HudLayoutTest, ActiveEffectsInOrderWithTheUnlimitedShieldFull) {
    HudEffect fx[HUD_EFFECT_MAX];
    // With nothing active after the reset the list is empty; effects are written in a fixed order
    // and the count is returned.
    EXPECT_EQ(HudActiveEffects(fx), 0);

    spd_level = 2;
    pspd = 2.0f;
    pshield = true;
    // A duration of 1e9 marks the shield as unlimited.
    pshield_dur = 1e9f;
    pshield_perk = true;
    pwlk = 0.5f;
    pgold = 1.0f;
    ASSERT_EQ(HudActiveEffects(fx), 5);
    const char* labels[5] = {"SPEED", "SHIELD", "PERK SHIELD", "GHOSTWALK", "GOLD TOUCH"};
    for (int i = 0; i < 5; i++) EXPECT_STREQ(fx[i].label, labels[i]);
    EXPECT_FLOAT_EQ(fx[0].max, 5.0f);
    EXPECT_FALSE(fx[0].infinite);
    EXPECT_TRUE(fx[1].infinite);  // duration 1e9 means unlimited
    EXPECT_TRUE(fx[2].infinite);
    EXPECT_TRUE(SameColour(fx[2].colour, {100, 180, 255, 255}));
    EXPECT_TRUE(SameColour(fx[4].colour, IK_COL[IK_GLD]));

    // A timed shield shows its time; at the top Shield level the maximum is negative: unlimited.
    pspd = pwlk = pgold = 0.0f;
    pshield_perk = false;
    pshield_dur = 3.0f;
    ASSERT_EQ(HudActiveEffects(fx), 1);
    EXPECT_FALSE(fx[0].infinite);
    EXPECT_FLOAT_EQ(fx[0].max, 5.0f);
    // At Shield level 5 the maximum becomes negative, which the list reports as infinite and the
    // bar draws full.
    shd_level = 5;
    HudActiveEffects(fx);
    EXPECT_TRUE(fx[0].infinite);
    EXPECT_FLOAT_EQ(EffectBarFraction(fx[0].value, fx[0].max, fx[0].infinite), 1.0f);
}

TEST_F(HudLayoutTest, F10CyclesThePreviewKeyAndNeverReturnsToNone) {
    EXPECT_EQ(debugKeyPreviewId, -1);
    RawInputSet(ScriptFrame{}.Press(KEY_F10).f);
    HudStepDebugPreviewKey();
    // Outside developer mode F10 does nothing, and in developer mode an idle frame does nothing
    // either.
    EXPECT_EQ(debugKeyPreviewId, -1);  // a developer key: nothing outside developer mode
    developer_mode = true;
    RawInputSet(RawInputIdle());
    HudStepDebugPreviewKey();
    EXPECT_EQ(debugKeyPreviewId, -1);
    int seen[16];
    for (int i = 0; i < 16; i++) {
        RawInputSet(ScriptFrame{}.Press(KEY_F10).f);
        HudStepDebugPreviewKey();
        seen[i] = debugKeyPreviewId;
    }
    // Presses step the id 0, 1 … 14 and then wrap to 0, never back to −1.
    for (int i = 0; i < 15; i++) EXPECT_EQ(seen[i], i);
    EXPECT_EQ(seen[15], 0);
}

TEST_F(HudLayoutTest, GoldSlotPulseIsSteadyWhenPhotosensitive) {
    // With photosensitive on, the pulse is a constant 0.45 at any time; otherwise it stays within
    // 0..1 and is 0.5 at time 0 with count 0.
    for (double now : {0.0, 0.4, 3.3, 100.25}) EXPECT_FLOAT_EQ(HudGoldSlotPulse(now, 2, true), 0.45f);
    EXPECT_FLOAT_EQ(HudGoldSlotPulse(0.0, 0, false), 0.5f);
    for (double now = 0.0; now < 3.0; now += 0.1) {
        float p = HudGoldSlotPulse(now, 3, false);
        EXPECT_GE(p, 0.0f);
        EXPECT_LE(p, 1.0f);
    }
}

// Takes the HUD width, the first slot's x, the right edge of the figures and the centre text's
// width. The clip x is 76 px left of the first slot while the items label is shown (1134 → 1058)
// and 6 px left without it (382 → 376, 222 → 216).
TEST_F(HudLayoutTest, TopBarKeepsItsLayoutWhileItFitsAndGivesWayToTheInventory) {
    struct Case {
        int W, slot0X, figuresRight, centreWidth;
        bool itemsLabel;
        int clipX;
        bool below;
    } cases[] = {
        {1280, 1134, 470, 100, true, 1058, false},  // one slot
        {1280, 862, 470, 170, true, 786, false},    // five slots
        {800, 654, 440, 90, true, 578, true},       // label would run into the figures
        {800, 382, 470, 170, false, 376, true},     // five slots on a small window
        {640, 222, 470, 100, false, 216, true},
    };
    for (const Case& c : cases) {
        HudTopLayout l = HudTopBarLayout(c.W, c.slot0X, c.figuresRight, c.centreWidth);
        EXPECT_EQ(l.itemsLabel, c.itemsLabel) << c.W << " " << c.slot0X;
        EXPECT_EQ(l.figuresClipX, c.clipX) << c.W << " " << c.slot0X;
        EXPECT_EQ(l.centreBelowBar, c.below) << c.W << " " << c.slot0X;
    }
}

}  // namespace
