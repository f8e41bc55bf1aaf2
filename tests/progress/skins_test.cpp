// The skin catalogue the shop lists: sections, prices and achievement skins.
#include <gtest/gtest.h>

#include "progress/skins.h"

namespace {

// Each section lays its ids out in rows of five, and its count must need exactly that many rows:
// three rows hold 11 to 15 skins. `seen` counts every listing, so a skin listed twice or left out
// fails. A price of 0 marks exactly the achievement skins.
TEST(SkinCatalogueTest, EverySkinIsListedOnceAndOnlyAchievementSkinsAreNotForSale) {
    int seen[SKIN_COUNT] = {};
    for (const SkinSection& s : SKIN_SECTIONS) {
        EXPECT_LE(s.count, s.rows * 5) << s.name;
        EXPECT_GT(s.count, (s.rows - 1) * 5) << s.name;
        for (int i = 0; i < s.count; i++) seen[s.ids[i]]++;
    }
    for (int id = 0; id < SKIN_COUNT; id++) {
        EXPECT_EQ(seen[id], 1) << id;
        EXPECT_NE(SkinName(id)[0], '\0') << id;
        EXPECT_EQ(IsAchievementSkin(id), SkinPrice(id) == 0) << id;
    }
    EXPECT_STREQ(SkinUnlockHint(32), "Unlocks at Tier 6: Coin Hoarder & Rich");
    EXPECT_STREQ(SkinName(35), "Ascendant");
    EXPECT_EQ(SkinPrice(35), 750);
    EXPECT_EQ(SkinPrice(51), 500);
    // Ids outside 0 to SKIN_COUNT-1 have price 0, an empty name, and are never owned.
    EXPECT_EQ(SkinPrice(SKIN_COUNT), 0);
    EXPECT_STREQ(SkinName(-1), "");
    EXPECT_FALSE(SkinOwned(SKIN_COUNT));
}

}  // namespace

// ---- Buying, equipping, the shop file, colours ------------------------------------------------

#include <filesystem>

#include "core/world.h"
#include "progress/shop_fixture.h"

namespace {

// The skin tests share the shop fixture's clean shop, stats and temporary save folder.
class SkinShopTest : public ShopFixture {};

// Each case gives the skin, the starting balance, whether the buy must succeed, and the coins
// left. Skins 30 and 41 are achievement skins, and -1 and SKIN_COUNT are out of range; none of
// these is sold at any balance.
TEST_F(SkinShopTest, BuyingNeedsTheCoinsAndEquipsAtOnce) {
    const struct {
        int skin, balance;
        bool bought;
        int left;
    } cases[] = {
        {35, 750, true, 0},       // Ascendant with exactly its price
        {35, 749, false, 749},    // one coin short
        {1, 5000, true, 4900},    // a common skin
        {50, 500, true, 0},       // Cinder Sovereign costs 500
        {30, 99999, false, 99999},  // achievement skins are never sold
        {41, 99999, false, 99999},
        {-1, 99999, false, 99999},
        {SKIN_COUNT, 99999, false, 99999},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skin);
        ResetShop();
        ResetStats();
        // The files are removed so their existence afterwards shows whether this case's purchase
        // wrote them.
        std::filesystem::remove(SHOP_PATH);
        std::filesystem::remove(STATS_PATH);
        coin_balance = c.balance;
        EXPECT_EQ(CanBuySkin(c.skin), c.bought);
        EXPECT_EQ(BuySkin(c.skin), c.bought);
        EXPECT_EQ(coin_balance, c.left);
        EXPECT_EQ(SkinOwned(c.skin), c.bought);
        EXPECT_EQ(skin_equipped, c.bought ? c.skin : 0);
        // A purchase writes both files at once (the balance lives in the statistics).
        EXPECT_EQ(PathExists(SHOP_PATH), c.bought);
        EXPECT_EQ(PathExists(STATS_PATH), c.bought);
        // This test expects skin spending in index 0 of the spending table, equal to the coins
        // taken, such as 5000 - 4900 = 100 for skin 1.
        EXPECT_EQ(statsBreakdown.shopSpentByCategory[0], c.bought ? c.balance - c.left : 0);
    }
    // An owned skin is not bought twice.
    skin_owned[50] = 1;
    coin_balance = 5000;
    EXPECT_FALSE(CanBuySkin(50));
    EXPECT_FALSE(BuySkin(50));
    EXPECT_EQ(coin_balance, 5000);
}

// Equipping an unowned skin is refused and writes nothing. Equipping an owned skin saves the shop
// file. Skin 0 can be worn without buying it. Out-of-range ids are refused and leave skin 0 on.
TEST_F(SkinShopTest, OnlyOwnedSkinsCanBeWorn) {
    EXPECT_FALSE(EquipSkin(3));
    EXPECT_EQ(skin_equipped, 0);
    EXPECT_FALSE(PathExists(SHOP_PATH));
    skin_owned[3] = skin_owned[40] = 1;
    EXPECT_TRUE(EquipSkin(40));
    EXPECT_EQ(skin_equipped, 40);
    EXPECT_TRUE(PathExists(SHOP_PATH));
    EXPECT_TRUE(EquipSkin(0));  // the starting skin, at any time
    EXPECT_EQ(skin_equipped, 0);
    EXPECT_FALSE(EquipSkin(SKIN_COUNT));
    EXPECT_FALSE(EquipSkin(-4));
    EXPECT_EQ(skin_equipped, 0);
}

TEST_F(SkinShopTest, AShopFileCannotDressThePlayerInASkinItDoesNotOwn) {
    // Builds a shop file whose first value is the equipped skin, followed by nine zeros, the skin
    // count 52, and 52 flags in which only `owned` is 1.
    auto file = [](int equipped, int owned) {
        std::string text = std::to_string(equipped) + " 0 0 0 0 0 0 0 0 0 52";
        for (int i = 0; i < 52; i++) text += i == owned ? " 1" : " 0";
        return text + "\n";
    };
    const struct {
        const char* name;
        std::string text;
        int equipped;
    } cases[] = {
        {"an owned skin", file(24, 24), 24},
        {"a skin not owned", file(24, 7), 0},
        {"an achievement skin not granted", file(41, 7), 0},
        {"an unknown skin", file(77, 7), 0},
        {"a negative skin", file(-2, 7), 0},
        {"the starting skin without its flag", file(0, 7), 0},
    };
    // Whatever the file claims, the loaded skin must be owned. Any claim that fails falls back to
    // skin 0, which is owned in every case, even when its own flag is 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetShop();
        LoadShopText(c.text);
        EXPECT_EQ(skin_equipped, c.equipped);
        EXPECT_TRUE(SkinOwned(skin_equipped));
    }
}

// Skins 0 to 21 must show their table colour, the same at 0 s and at 3.7 s. The alpha is compared
// between the two times but not against the table.
TEST(SkinColourTest, PlainSkinsAreFixedAnimatedSkinsMoveAndUnknownIdsAreGrey) {
    for (int s = 0; s <= 21; s++) {
        Color a = SkinColorAt(s, 0.0), b = SkinColorAt(s, 3.7);
        EXPECT_TRUE(a.r == SKIN_TABLE[s].r && a.g == SKIN_TABLE[s].g && a.b == SKIN_TABLE[s].b) << s;
        EXPECT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a) << s;
    }
    // Skins 22 to 42 are sampled every 0.13 s up to about 5 s, and any change in RGB counts as
    // movement. Skin 27 is the one animated id that keeps its colour.
    for (int s = 22; s <= 42; s++) {
        bool moves = false;
        Color first = SkinColorAt(s, 0.0);
        for (int k = 1; k < 40 && !moves; k++) {
            Color c = SkinColorAt(s, k * 0.13);
            moves = c.r != first.r || c.g != first.g || c.b != first.b;
        }
        EXPECT_EQ(moves, s != 27) << s;  // 27 "Alien" stays green
    }
    Color alien = SkinColorAt(27, 1.0);
    EXPECT_TRUE(alien.g > alien.r && alien.g > alien.b);
    // Chroma goes once round the colour wheel every 6 s.
    for (double t : {0.0, 1.3, 4.9}) {
        // Shifting the time by 6 s must give the same Chroma colour, within 1 per channel to allow
        // for rounding.
        Color a = SkinColorAt(25, t), b = SkinColorAt(25, t + 6.0);
        EXPECT_NEAR(a.r, b.r, 1);
        EXPECT_NEAR(a.g, b.g, 1);
        EXPECT_NEAR(a.b, b.b, 1);
    }
    for (int s = 43; s < SKIN_COUNT; s++) {
        Color a = SkinColorAt(s, 0.0), b = SkinColorAt(s, 2.2);
        EXPECT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b) << s;
    }
    // Unknown ids get a light grey: all three channels are equal and at least 180.
    for (int s : {-1, SKIN_COUNT, 400}) {
        Color c = SkinColorAt(s, 1.0);
        EXPECT_TRUE(c.r == c.g && c.g == c.b && c.r >= 180) << s;
    }
}

}  // namespace
