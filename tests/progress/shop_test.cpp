// Buying upgrades and perks: prices, the balance, the slot chain, the maximum
// levels, the spending statistics and the two files written by a purchase.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/world.h"
#include "progress/shop_fixture.h"

namespace {

using ShopTest = ShopFixture;

// Spending so far in each category.
int Spent(int category) { return statsBreakdown.shopSpentByCategory[category]; }

// Reads back what the two files say about the balance and a level.
struct Saved {
    // A field that stays -1 means its file did not load.
    int balance, level, spent;
};
// Takes a snapshot of the level, the balance and the whole breakdown, clears both modules, and
// reloads each file on its own. It copies out what the files hold, then puts the snapshot back, so
// the test carries on with its in-memory state unchanged.
Saved ReadBack(int* level, int category) {
    int keepLevel = *level, keepBalance = coin_balance;
    StatsBreakdown keepStats = statsBreakdown;
    ResetShop();
    ResetStats();
    Saved s{-1, -1, -1};
    // The balance and the spending come from the stats file, not from the shop file.
    if (LoadStats()) s.balance = coin_balance, s.spent = statsBreakdown.shopSpentByCategory[category];
    if (LoadShopFile(SHOP_PATH)) s.level = *level;
    *level = keepLevel;
    coin_balance = keepBalance;
    statsBreakdown = keepStats;
    return s;
}

// Each case gives a row, the level it raises and its first-level price: speed costs 200, shield
// 250, ghost walk 500, sword 500, bomb 250 and gold touch 300.
TEST_F(ShopTest, AnUpgradeNeedsItsWholePriceAndABuyWritesBothFiles) {
    struct Case {
        int row;
        int* level;
        int price;
    } cases[] = {{0, &spd_level, 200}, {1, &shd_level, 250}, {2, &wlk_level, 500},
                 {3, &swd_level, 500}, {4, &bmb_level, 250}, {5, &gld_level, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(UPGRADES[c.row].title);
        ResetShop();
        ResetStats();
        // Both files are removed so that the one-coin-short attempt can show that a refused buy
        // writes neither file.
        std::filesystem::remove(STATS_PATH);
        std::filesystem::remove(SHOP_PATH);
        ASSERT_EQ(UpgradePrice(c.row), c.price);

        // One coin short: the button is off and a buy changes nothing, writes nothing.
        coin_balance = c.price - 1;
        EXPECT_FALSE(CanBuyUpgrade(c.row));
        EXPECT_FALSE(BuyUpgrade(c.row));
        EXPECT_EQ(*c.level, 0);
        EXPECT_EQ(coin_balance, c.price - 1);
        EXPECT_EQ(Spent(SHOP_CAT_UPGRADES), 0);
        EXPECT_FALSE(PathExists(STATS_PATH));
        EXPECT_FALSE(PathExists(SHOP_PATH));

        // Exactly the price: bought, the balance is 0, both files say so at once.
        coin_balance = c.price;
        EXPECT_TRUE(CanBuyUpgrade(c.row));
        EXPECT_TRUE(BuyUpgrade(c.row));
        EXPECT_EQ(*c.level, 1);
        EXPECT_EQ(coin_balance, 0);
        EXPECT_EQ(Spent(SHOP_CAT_UPGRADES), c.price);
        // The upgrade price is booked only under upgrades; the perks, skins and music stay at 0.
        EXPECT_EQ(Spent(SHOP_CAT_PERKS) + Spent(SHOP_CAT_SKINS) + Spent(SHOP_CAT_MUSIC), 0);
        Saved s = ReadBack(c.level, SHOP_CAT_UPGRADES);
        EXPECT_EQ(s.balance, 0);
        EXPECT_EQ(s.spent, c.price);
        EXPECT_EQ(s.level, 1);
    }
}

// The total is the sum of every level's price. Speed, for example, costs 1900 over its 5 levels,
// and its first level is 200 of that. The label moves from the base text to the top text.
TEST_F(ShopTest, EveryUpgradeClimbsItsCostTableToItsMaximum) {
    struct Case {
        int row, max, total;
        const char* firstLabel;
        const char* lastLabel;
    } cases[] = {
        {0, 5, 1900, "3s (base)", "8s"},           {1, 5, 3000, "5s (base)", "Unlimited"},
        {2, 5, 5000, "0.5s (base)", "3s"},         {3, 3, 3000, "Range 1 (base)", "Range 4"},
        {4, 5, 3750, "Range 1 (base)", "Range 6"}, {5, 5, 3500, "3s (base)", "8s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(UPGRADES[c.row].title);
        ResetShop();
        ResetStats();
        coin_balance = 100000;
        EXPECT_STREQ(UpgradeLevelLabel(c.row), c.firstLabel);
        int bought = 0;
        // The loop stops at the first refused buy. The cap of 10 only bounds the loop; the count
        // must equal the row's maximum.
        for (int tries = 0; tries < 10 && BuyUpgrade(c.row); tries++) bought++;
        EXPECT_EQ(bought, c.max);
        EXPECT_EQ(UpgradeLevel(c.row), c.max);
        EXPECT_TRUE(UpgradeMaxed(c.row));
        EXPECT_FALSE(CanBuyUpgrade(c.row));
        // A maxed row reports a price of 0, so the shop has nothing left to charge for it.
        EXPECT_EQ(UpgradePrice(c.row), 0);
        EXPECT_STREQ(UpgradeLevelLabel(c.row), c.lastLabel);
        EXPECT_EQ(coin_balance, 100000 - c.total);
        EXPECT_EQ(Spent(SHOP_CAT_UPGRADES), c.total);
    }
}

TEST_F(ShopTest, SlotRowsFormAChainAndEachBuyAddsOneSlot) {
    coin_balance = 100000;
    // Nothing owned: only the first slot is for sale; the others wait for their predecessor.
    EXPECT_TRUE(CanBuyPerk(0));
    for (int row = 1; row < 4; row++) {
        EXPECT_TRUE(PerkLocked(row)) << row;
        EXPECT_FALSE(CanBuyPerk(row)) << row;
        EXPECT_FALSE(BuyPerk(row)) << row;
    }
    EXPECT_EQ(perk_slots, 0);
    EXPECT_EQ(coin_balance, 100000);

    // With one slot: I owned, II for sale, III and IV locked behind II and III.
    ASSERT_TRUE(BuyPerk(0));
    EXPECT_EQ(perk_slots, 1);
    EXPECT_TRUE(PerkOwned(0));
    EXPECT_FALSE(PerkLocked(1));
    EXPECT_TRUE(CanBuyPerk(1));
    EXPECT_TRUE(PerkLocked(2));
    EXPECT_TRUE(PerkLocked(3));
    // A locked row names the slot it waits for: row 2 needs II and row 3 needs III.
    EXPECT_STREQ(PerkRequiredSlotName(2), "II");
    EXPECT_STREQ(PerkRequiredSlotName(3), "III");
    EXPECT_FALSE(BuyPerk(0));  // owned rows are not sold twice

    for (int row = 1; row < 4; row++) ASSERT_TRUE(BuyPerk(row)) << row;
    EXPECT_EQ(perk_slots, 4);
    for (int row = 0; row < 4; row++) EXPECT_TRUE(PerkOwned(row)) << row;
    EXPECT_EQ(Spent(SHOP_CAT_PERKS), 500 + 1000 + 2000 + 3000);
    EXPECT_EQ(coin_balance, 100000 - 6500);
}

// Rows 4 and 5 are one-time flags outside the slot chain. They are never locked, a buy needs the
// full price, and once owned even 99999 coins cannot buy them again.
TEST_F(ShopTest, MagnetAndShieldChargeAreBoughtOnceAndNeedTheirPrice) {
    struct Case {
        int row;
        int* flag;
        int price;
    } cases[] = {{4, &perk_magnet, 2500}, {5, &perk_shield2, 3000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(PERKS[c.row].title);
        coin_balance = c.price - 1;
        EXPECT_FALSE(BuyPerk(c.row));
        EXPECT_EQ(*c.flag, 0);
        coin_balance = c.price;
        EXPECT_TRUE(BuyPerk(c.row));
        EXPECT_EQ(*c.flag, 1);
        EXPECT_EQ(coin_balance, 0);
        EXPECT_TRUE(PerkOwned(c.row));
        EXPECT_FALSE(PerkLocked(c.row));
        coin_balance = 99999;
        EXPECT_FALSE(BuyPerk(c.row));
        EXPECT_EQ(coin_balance, 99999);
    }
    EXPECT_EQ(perk_slots, 0);  // neither touches the slots
}

// The price is taken only when it is positive and the balance covers it. For example, 100 coins
// with a price of 100 leaves 0, while 99 coins, a price of 0, a price of -5, or a balance of -3
// with a price of 1 all leave the balance and the category's spending unchanged.
TEST_F(ShopTest, SpendCoinsTakesOnlyACoveredPositivePrice) {
    struct Case {
        int balance, category, price;
        bool taken;
    } cases[] = {
        {100, SHOP_CAT_MUSIC, 100, true}, {99, SHOP_CAT_SKINS, 100, false}, {100, SHOP_CAT_PERKS, 0, false},
        {100, SHOP_CAT_PERKS, -5, false}, {-3, SHOP_CAT_UPGRADES, 1, false},
    };
    for (const Case& c : cases) {
        ResetStats();
        coin_balance = c.balance;
        EXPECT_EQ(SpendCoins(c.category, c.price), c.taken) << c.balance << " " << c.price;
        EXPECT_EQ(coin_balance, c.taken ? c.balance - c.price : c.balance);
        EXPECT_EQ(Spent(c.category), c.taken ? c.price : 0);
    }
}

// Rows -1, 6 and 1000 lie outside both tables. They count as maxed, with price 0 and an empty
// label, so no button can offer them, and no buy touches the balance.
TEST_F(ShopTest, UnknownRowsAreNeverForSale) {
    coin_balance = 100000;
    const int rows[] = {-1, 6, 1000};
    for (int row : rows) {
        EXPECT_FALSE(BuyUpgrade(row)) << row;
        EXPECT_FALSE(BuyPerk(row)) << row;
        EXPECT_TRUE(UpgradeMaxed(row));
        EXPECT_EQ(UpgradePrice(row), 0);
        EXPECT_STREQ(UpgradeLevelLabel(row), "");
        EXPECT_FALSE(PerkOwned(row));
    }
    EXPECT_EQ(coin_balance, 100000);
}

}  // namespace
