// The soundtrack shop page without a window: its layout, its labels, and the
// clicks and drags it takes, driven through scripted input, with the music on
// the silent stepped device.
#include <gtest/gtest.h>
#include <raylib.h>

#include <filesystem>

#include "audio/audio_device.h"
#include "audio/music.h"
#include "core/clock.h"
#include "core/raw_input.h"
#include "core/settings.h"
#include "core/world.h"
#include "progress/shop_fixture.h"
#include "progress/stats.h"
#include "support/script.h"
#include "ui/menu.h"
#include "ui/soundtrack_page.h"

namespace {

class SoundtrackPageTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        AudioUseSteppedDevice(true);
        for (int i = 0; i < MUSIC_TRACK_COUNT; i++) SteppedSetStreamLength(i, 100.0f + i);
        InitGameAudio();
        menuSub = PAGE_SOUNDTRACK;
        SetSoundtrackPageOpen(true);  // opened on an earlier frame
        SetSoundtrackPageOpen(true);
    }
    void TearDown() override {
        ShutdownGameAudio();
        AudioUseRaylibDevice();
        ShopFixture::TearDown();
    }

    static SoundtrackLayout Layout() { return GetSoundtrackLayout(1280, 720); }
    static Vector2 Centre(Rectangle r) { return {r.x + r.width / 2, r.y + r.height / 2}; }
    // The card of a track (the silent card for SOUNDTRACK_NO_MUSIC).
    static Rectangle Card(int track) {
        for (int k = 0; k < SOUNDTRACK_CARD_COUNT; k++)
            if (SOUNDTRACK_CARD_TRACK[k] == track) return Layout().cards[k];
        return {};
    }
    // A point on a card away from its preview button and seek bar: the artwork.
    static Vector2 OnCard(int track) { return Centre(GetSoundtrackCardParts(Card(track)).art); }
    // One frame of page input (and the music) with the given input.
    static void Frame(const ScriptFrame& f) {
        RawInputSet(f.f);
        SoundtrackPageHandleInput(Layout());
        ClockStep(1.0f / 60.0f);
        UpdateGameAudio(GS_MENU, 1.0f / 60.0f);
    }
    static void Click(Vector2 p) { Frame(ScriptFrame{}.Click(p.x, p.y)); }
};

TEST_F(SoundtrackPageTest, LayoutFollowsTheWindow) {
    const struct {
        int w, h;
        float contentW, cardH;
    } CASES[] = {
        {1280, 720, 1152, 216.5f},
        {1920, 1080, 1450, 396.5f},  // the content stops growing at 1450
        {700, 450, 572, 180},        // cards never below 180
        {640, 360, 592, 180},        // narrow: the screen less 48
    };
    for (const auto& c : CASES) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        SoundtrackLayout l = GetSoundtrackLayout(c.w, c.h);
        EXPECT_FLOAT_EQ(l.contentW, c.contentW);
        EXPECT_FLOAT_EQ(l.contentX, (c.w - c.contentW) / 2);
        EXPECT_FLOAT_EQ(l.reset.width, 188);
        EXPECT_FLOAT_EQ(l.reset.height, 28);
        EXPECT_FLOAT_EQ(l.reset.x + l.reset.width, l.contentX + l.contentW);
        EXPECT_FLOAT_EQ(l.tabs[0].width, c.contentW / 2);
        EXPECT_FLOAT_EQ(l.tabs[1].x, l.contentX + c.contentW / 2);
        EXPECT_FLOAT_EQ(l.tabs[0].height, 30);
        EXPECT_LT(l.tabs[0].y + l.tabs[0].height, SOUNDTRACK_CARDS_TOP);
        float cardW = (c.contentW - 4 * 14) / 5;
        for (int k = 0; k < SOUNDTRACK_CARD_COUNT; k++) {
            EXPECT_FLOAT_EQ(l.cards[k].width, cardW);
            EXPECT_FLOAT_EQ(l.cards[k].height, c.cardH);
            EXPECT_FLOAT_EQ(l.cards[k].x, l.contentX + (k % 5) * (cardW + 14));
            EXPECT_FLOAT_EQ(l.cards[k].y, 169 + (k / 5) * (c.cardH + 14));
            SoundtrackCardParts p = GetSoundtrackCardParts(l.cards[k]);
            EXPECT_FLOAT_EQ(p.preview.width, 72);
            EXPECT_FLOAT_EQ(p.preview.height, 40);
            EXPECT_GE(p.art.height, 0);
            EXPECT_LE(p.button.y + p.button.height, l.cards[k].y + l.cards[k].height);
        }
    }
    const int ORDER[SOUNDTRACK_CARD_COUNT] = {0, 4, 1, 2, 3, 5, 6, 8, 7, SOUNDTRACK_NO_MUSIC};
    for (int k = 0; k < SOUNDTRACK_CARD_COUNT; k++) EXPECT_EQ(SOUNDTRACK_CARD_TRACK[k], ORDER[k]);
}

TEST_F(SoundtrackPageTest, LabelsFollowOwnershipBalanceAndSelection) {
    music_menu_tracks = 1 << 0;
    coin_balance = 1000;
    const struct {
        int track;
        const char *button, *subtitle;
    } CASES[] = {
        {0, "SELECTED", "ORIGINAL SCORE"},
        {4, "SELECT", "ORIGINAL SCORE"},
        {5, "BUY  750", "750 COINS"},
        {6, "NEED COINS", "1250 COINS"},
        {7, "LOCKED", "OVERACHIEVER TIER 6"},
        {SOUNDTRACK_NO_MUSIC, "SELECT", "SILENT SLOT"},
    };
    for (const auto& c : CASES) {
        SCOPED_TRACE(c.track);
        char a[32], b[32];
        EXPECT_STREQ(SoundtrackButtonLabel(c.track, a, sizeof a), c.button);
        EXPECT_STREQ(SoundtrackSubtitle(c.track, b, sizeof b), c.subtitle);
    }
    music_menu_tracks = 0;
    char a[32];
    EXPECT_STREQ(SoundtrackButtonLabel(SOUNDTRACK_NO_MUSIC, a, sizeof a), "SELECTED");
    const struct {
        float seconds;
        const char* text;
    } LENGTHS[] = {{102.4f, "1:42"}, {59.6f, "1:00"}, {0.0f, "--:--"}, {-3.0f, "--:--"}, {600.0f, "10:00"}};
    for (const auto& l : LENGTHS) EXPECT_STREQ(SoundtrackLengthText(l.seconds, a, sizeof a), l.text) << l.seconds;
}

TEST_F(SoundtrackPageTest, CardsToggleTheEditedMaskAndTheSilentCardClearsIt) {
    Click(OnCard(1));  // Dangerzone joins the home menu
    EXPECT_EQ(music_menu_tracks, 17 | 1 << 1);
    Click(OnCard(0));  // Umbrafell leaves it
    EXPECT_EQ(music_menu_tracks, 16 | 1 << 1);
    Click(Centre(Layout().tabs[1]));
    EXPECT_EQ(musicShopContext, 1);
    Click(OnCard(3));  // Neon Void leaves gameplay
    EXPECT_EQ(music_gameplay_tracks, 14 & ~(1 << 3));
    Click(OnCard(SOUNDTRACK_NO_MUSIC));
    EXPECT_EQ(music_gameplay_tracks, 0);
    EXPECT_EQ(music_menu_tracks, 16 | 1 << 1);  // the other mask is untouched
    Click(OnCard(7));  // locked and not for sale: nothing
    EXPECT_EQ(music_gameplay_tracks, 0);
    Click(Centre(Layout().reset));
    EXPECT_EQ(music_menu_tracks, 17);
    EXPECT_EQ(music_gameplay_tracks, 14);
    Click(Centre(Layout().tabs[0]));
    EXPECT_EQ(musicShopContext, 0);
}

TEST_F(SoundtrackPageTest, BuyingInsertCoinWithExactlyItsPriceLeavesNothingAndSelectsIt) {
    coin_balance = 750;
    Click(OnCard(5));
    EXPECT_EQ(coin_balance, 0);
    EXPECT_EQ(music_owned[5], 1);
    EXPECT_TRUE(IsMusicTrackUnlocked(5));
    EXPECT_EQ(music_menu_tracks, 17 | 1 << 5);
    EXPECT_EQ(statsBreakdown.shopSpentByCategory[3], 750);
    // Both files were written at once: the balance and the ownership.
    EXPECT_TRUE(std::filesystem::exists("Debug/saves/umbrafell_shop.txt"));
    EXPECT_TRUE(std::filesystem::exists("Debug/saves/umbrafell_stats.txt"));
    EXPECT_NE(ShopText().find("1 1 1 1 1 1 0 0 0"), std::string::npos);

    Click(OnCard(5));  // owned now: a click toggles it
    EXPECT_EQ(music_menu_tracks, 17);
    EXPECT_EQ(coin_balance, 0);
}

TEST_F(SoundtrackPageTest, ATrackThatCannotBeBoughtStaysLocked) {
    const struct {
        int track, coins;
    } CASES[] = {{5, 749}, {8, 1499}, {7, 100000}};
    for (const auto& c : CASES) {
        SCOPED_TRACE(c.track);
        coin_balance = c.coins;
        Click(OnCard(c.track));
        EXPECT_EQ(coin_balance, c.coins);
        EXPECT_EQ(music_owned[c.track], 0);
        EXPECT_EQ(music_menu_tracks, 17);
    }
    EXPECT_FALSE(BuySoundtrackTrack(0));  // included: nothing to buy
}

TEST_F(SoundtrackPageTest, ThePreviewButtonTogglesAndTheSeekBarDrags) {
    SoundtrackCardParts p = GetSoundtrackCardParts(Card(2));
    Click(Centre(p.preview));
    EXPECT_EQ(GetSoundtrackPreviewTrack(), 2);
    EXPECT_EQ(MusicCurrentTrack(), 2);
    EXPECT_EQ(music_menu_tracks, 17);  // the button is not a card click

    // Press on the bar at a quarter, drag to the middle, past the end, release.
    float len = GetMusicTrackLength(2);
    Frame(ScriptFrame{}.Click(p.seek.x + p.seek.width * 0.25f, Centre(p.seek).y));
    EXPECT_EQ(musicPreviewScrubTrack, 2);
    EXPECT_NEAR(GetSoundtrackPreviewTimePlayed(2), len * 0.25f, 0.1f);
    ScriptFrame hold;
    hold.Mouse(p.seek.x + p.seek.width * 0.5f, 0).f.mouseDown[MOUSE_BUTTON_LEFT] = true;
    Frame(hold);
    EXPECT_NEAR(GetSoundtrackPreviewTimePlayed(2), len * 0.5f, 0.1f);
    hold.Mouse(p.seek.x + p.seek.width * 3.0f, 0);
    Frame(hold);
    EXPECT_NEAR(GetSoundtrackPreviewTimePlayed(2), len - 0.05f, 0.05f);
    Frame(ScriptFrame{});
    EXPECT_EQ(musicPreviewScrubTrack, -1);
    EXPECT_EQ(music_menu_tracks, 17);

    // Another card's button moves the preview; the same button stops it.
    Click(Centre(GetSoundtrackCardParts(Card(6)).preview));
    EXPECT_EQ(GetSoundtrackPreviewTrack(), 6);
    Click(Centre(GetSoundtrackCardParts(Card(6)).preview));
    EXPECT_EQ(GetSoundtrackPreviewTrack(), -1);
    EXPECT_EQ(MusicContextNow(), MCTX_MENU);

    // Closing the page ends the preview and any drag.
    Click(Centre(p.preview));
    SetSoundtrackPageOpen(false);
    EXPECT_EQ(GetSoundtrackPreviewTrack(), -1);
    EXPECT_EQ(musicPreviewScrubTrack, -1);
}

TEST_F(SoundtrackPageTest, TheFrameThatOpensThePageTakesNoClick) {
    SetSoundtrackPageOpen(false);
    SetSoundtrackPageOpen(true);
    Click(OnCard(1));
    EXPECT_EQ(music_menu_tracks, 17);
    SetSoundtrackPageOpen(true);
    Click(OnCard(1));
    EXPECT_EQ(music_menu_tracks, 17 | 1 << 1);
}

TEST_F(SoundtrackPageTest, TheKeyboardReachesBothColumns) {
    EXPECT_EQ(SubNavCount(), 3);
    menuNavOn = true;
    subNavFocus = 2;
    RawInputSet(ScriptFrame{}.Press(KEY_ENTER).f);
    EXPECT_EQ(MenuNavActivatePressed(), -1);
    EXPECT_EQ(musicShopContext, 1);
    EXPECT_EQ(SoundtrackEditedMask(), &music_gameplay_tracks);
}

}  // namespace
