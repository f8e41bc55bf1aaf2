// What the shop sells changes play: an upgrade bought with coins makes its
// item stronger, and the perks change the inventory, the coins and the shield.
#include <gtest/gtest.h>
#include <raylib.h>

#include "actors/actor_fixture.h"
#include "actors/items.h"
#include "actors/player.h"
#include "core/world.h"
#include "floors/floorgen.h"
#include "game/round.h"
#include "progress/shop_fixture.h"
#include "support/script.h"

namespace {

// Every play test starts from a clean shop, a fixed random seed so that floors and rounds come out
// the same each run, and the game state set to play so that item use, movement and idle frames act
// on the world.
class ShopPlayTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        SetRandomSeed(20240612u);
        gs = GS_PLAY;
    }
};

// Each case uses the same item twice. The first use is at level 0. The row is then bought at
// exactly its price and the item is used again at level 1, and the measured effect must change
// from before to after.
TEST_F(ShopPlayTest, ABoughtUpgradeMakesItsItemStronger) {
    // The same use before and after buying one level of the row.
    struct Case {
        const char* name;
        int row, kind;
        float (*measure)();  // what the use did
        float before, after;
    } cases[] = {
        {"speed lasts 4 s instead of 3", 0, IK_SPD, [] { return pspd; }, 3.0f, 4.0f},
        {"shield lasts 10 s instead of 5", 1, IK_SHD, [] { return pshield_dur; }, 5.0f, 10.0f},
        {"ghost walk lasts 1 s instead of 0.5", 2, IK_WLK, [] { return pwlk; }, 0.5f, 1.0f},
        {"the sword reaches the enemy two tiles away",
         3, IK_SWD, [] { return (float)(enes[0].alive ? 0 : 1); }, 0.0f, 1.0f},
        {"the bomb clears the spikes two tiles away",
         4, IK_BMB, [] { return (float)(MapAt(3, 1) == '.' ? 1 : 0); }, 0.0f, 1.0f},
        {"gold touch lasts 4 s instead of 3", 5, IK_GLD, [] { return pgold; }, 3.0f, 4.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetShop();
        for (int bought = 0; bought < 2; bought++) {
            // The floor is rebuilt on each pass, so the spikes at (3,1) and the enemy added at
            // (3,2) are back before the second use, even if the first use cleared them.
            BuildFloor({"#######", "#@.+..#", "#.....#", "#######"});
            AddEnemy(3, 2);
            // The timers and the shield are cleared so that the measure reads only what this
            // single use set, not what is left over from the previous pass.
            pspd = pwlk = pgold = pshield_dur = 0;
            pshield = false;
            GiveItems({c.kind});
            UseItm(0);
            EXPECT_FLOAT_EQ(c.measure(), bought ? c.after : c.before);
            if (bought) continue;
            // A balance of exactly the row's price lets BuyUpgrade succeed on the first pass and
            // spend every coin.
            coin_balance = UpgradePrice(c.row);
            ASSERT_TRUE(BuyUpgrade(c.row));
        }
    }
}

// The player steps right twice onto the two 'I' tiles. With no slot bought, only one item fits and
// the second stays on the map at (3,1). After slot row 0 is bought, both are carried and the tile
// turns to '.'.
TEST_F(ShopPlayTest, ABoughtSlotLetsThePlayerCarryOneMoreItem) {
    for (int bought = 0; bought < 2; bought++) {
        BuildFloor({"######", "#@II.#", "######"}, {IK_SPD, IK_BMB});
        GiveItems({});
        TryMove(1, 0);
        TryMove(1, 0);
        EXPECT_EQ(pinvn, bought ? 2 : 1);
        EXPECT_EQ(MapAt(3, 1), bought ? '.' : 'I');
        if (bought) continue;
        coin_balance = 500;
        ASSERT_TRUE(BuyPerk(0));
    }
}

// One idle frame beside a coin. Without the magnet the '$' at (2,1) stays and the balance stays 0.
// With perk row 4 the coin is taken without a step and the balance goes from 0 to 1.
TEST_F(ShopPlayTest, TheBoughtMagnetCollectsNeighbouringCoins) {
    for (int bought = 0; bought < 2; bought++) {
        BuildFloor({"#####", "#@$.#", "#####"});
        coin_balance = 0;
        IdleGame(1);
        EXPECT_EQ(MapAt(2, 1), bought ? '.' : '$');
        EXPECT_EQ(coin_balance, bought ? 1 : 0);
        if (bought) continue;
        coin_balance = 2500;
        ASSERT_TRUE(BuyPerk(4));
    }
}

// Round 1 is generated twice from the same seed. The shield charge is armed only on the pass after
// perk row 5 was bought.
TEST_F(ShopPlayTest, TheBoughtShieldChargeArmsTheFirstRound) {
    for (int bought = 0; bought < 2; bought++) {
        roundn = 1;
        run_seed = 77u;
        GenRound();
        EXPECT_EQ(pshield_perk, bought == 1);
        if (bought) continue;
        coin_balance = 3000;
        ASSERT_TRUE(BuyPerk(5));
    }
}

}  // namespace
