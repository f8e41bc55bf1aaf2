// Item effects per upgrade level, the inventory compaction and selection, and
// Gold Touch on enemies and spikes.
#include "progress/death.h"
#include "actors/items.h"

#include <gtest/gtest.h>
#include <raylib.h>

#include "actors/actor_fixture.h"
#include "actors/player.h"
#include "core/settings.h"
#include "core/world.h"
#include "progress/shop.h"
#include "support/script.h"

namespace {

using ItemsTest = ActorTest;

// ClampTier keeps the level within 0 to max. Negative levels give 0 and anything above max gives
// max.
TEST_F(ItemsTest, ClampTier) {
    struct Case {
        int level, max, want;
    } cases[] = {{-5, 5, 0}, {-1, 3, 0}, {0, 5, 0}, {3, 5, 3}, {5, 5, 5}, {6, 5, 5}, {99, 3, 3}};
    for (const Case& c : cases) EXPECT_EQ(ClampTier(c.level, c.max), c.want) << c.level;
}

// Each row gives one level's durations for Speed, Shield, Ghostwalk and Gold Touch. A Shield of -1
// means unlimited, which is stored as 1e9f. Levels below 0 behave as 0 and levels above 5 behave
// as 5.
TEST_F(ItemsTest, TimedEffectsLastTheirLevelsDuration) {
    struct Case {
        int level;
        float spd, shd, wlk, gld;
    } cases[] = {
        {0, 3, 5, 0.5f, 3},  {1, 4, 10, 1.0f, 4}, {2, 5, 20, 1.5f, 5},  {3, 6, 30, 2.0f, 6},
        {4, 7, 45, 2.5f, 7}, {5, 8, -1, 3.0f, 8}, {-4, 3, 5, 0.5f, 3}, {12, 8, -1, 3.0f, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        spd_level = shd_level = wlk_level = gld_level = c.level;
        EXPECT_FLOAT_EQ(SpeedEffectMax(), c.spd);
        EXPECT_FLOAT_EQ(ShieldEffectMax(), c.shd);
        EXPECT_FLOAT_EQ(GhostwalkEffectMax(), c.wlk);
        EXPECT_FLOAT_EQ(GoldTouchEffectMax(), c.gld);

        pspd = pwlk = pgold = pshield_dur = 0;
        pshield = false;
        GiveItems({IK_SPD, IK_SHD, IK_WLK, IK_GLD});
        // Using slot 0 four times works because each use removes the item and shifts the rest
        // down, so the four items are used in order.
        for (int i = 0; i < 4; i++) UseItm(0);
        EXPECT_EQ(pinvn, 0);
        EXPECT_FLOAT_EQ(pspd, c.spd);
        EXPECT_TRUE(pshield);
        EXPECT_FLOAT_EQ(pshield_dur, c.shd < 0 ? 1e9f : c.shd);
        EXPECT_FLOAT_EQ(pwlk, c.wlk);
        EXPECT_FLOAT_EQ(pgold, c.gld);
    }
}

TEST_F(ItemsTest, SecondSpeedRestartsTheTimerWithoutStacking) {
    GiveItems({IK_SPD, IK_SPD});
    UseItm(0);
    // The second Speed sets the timer back to the full 3 s. It doesn't add to what was left, so 1
    // s left becomes 3 s, not 4 s.
    EXPECT_FLOAT_EQ(pspd, 3.0f);
    pspd = 1.0f;
    UseItm(0);
    EXPECT_FLOAT_EQ(pspd, 3.0f);
}

TEST_F(ItemsTest, SecondShieldOnlyResetsTheDuration) {
    shd_level = 1;
    GiveItems({IK_SHD, IK_SHD});
    UseItm(0);
    pshield_dur = 2.0f;
    UseItm(0);
    EXPECT_TRUE(pshield);
    // Level 1 gives 10 s, so the 2 s that were left are replaced by 10 s.
    EXPECT_FLOAT_EQ(pshield_dur, 10.0f);
    EXPECT_TRUE(UseShieldCharge());
    EXPECT_FALSE(HasShieldCharge());  // still a single charge
}

// Through the frame loop: a limited Shield runs out, an unlimited one never does.
TEST_F(ItemsTest, ShieldTimersInThePlayingLoop) {
    // A level-0 Shield lasts 5 s and so has run out after 330 idle frames (5.5 s). A level-5
    // Shield stays up with its 1e9f duration.
    struct Case {
        int level;
        bool leftAfter;
    } cases[] = {{0, false}, {5, true}};
    for (const Case& c : cases) {
        gs = GS_PLAY;
        BuildFloor({"#####", "#.@.#", "#####"});
        shd_level = c.level;
        GiveItems({IK_SHD});
        UseItm(0);
        IdleGame(330);  // 5.5 s
        EXPECT_EQ(pshield, c.leftAfter) << c.level;
        if (c.leftAfter) {
            EXPECT_FLOAT_EQ(pshield_dur, 1e9f);
        }
    }
}

TEST_F(ItemsTest, BombClearsOnlySpikesAndLanesInItsSquare) {
    BuildFloor({
        "#########",
        "#+++++++#",
        "#+rDLrD+#",
        "#+$$@+I+#",
        "#+.+#++r#",
        "#+++++++#",
        "#########",
    });
    AddEnemy(3, 3);
    GiveItems({IK_BMB});
    // At level 0 the square is 3 x 3 around the player on (4, 3), covering x 3 to 5 and y 2 to 4.
    UseItm(0);  // level 0: the 3 x 3 block
    // Inside the square, '+', 'r' and the player's '@' become '.', while '$', 'D', 'L' and '#'
    // stay. The 'r' on (7, 4) lies outside the square and stays.
    const char* want[] = {
        "#########",
        "#+++++++#",
        "#+rDL.D+#",
        "#+$$..I+#",
        "#+..#.+r#",
        "#+++++++#",
        "#########",
    };
    for (int y = 0; y < mh; y++)
        for (int x = 0; x < mw; x++) EXPECT_EQ(MapAt(x, y), want[y][x]) << x << "," << y;
    EXPECT_TRUE(enes[0].alive);
    EXPECT_TRUE(coins[1].alive);
    EXPECT_EQ(pinvn, 0);
}

TEST_F(ItemsTest, BombSquareGrowsWithTheLevelAndIsClippedToTheFloor) {
    struct Case {
        int level;
        int floorTiles;  // '.' tiles of the 9 x 7 spike floor afterwards
    } cases[] = {{0, 9}, {1, 25}, {2, 49}, {3, 63}, {5, 63}, {40, 63}};
    for (const Case& c : cases) {
        BuildFloor({"+++++++++", "+++++++++", "+++++++++", "++++@++++", "+++++++++", "+++++++++",
                    "+++++++++"});
        // These writes go straight into map at column 9 of row 3 and row 7 of column 4, just past
        // the floor's edges. They show the bomb never reaches outside the floor.
        map[3 * MAP_W + 9] = '+';  // beyond the floor: never touched
        map[7 * MAP_W + 4] = '+';
        bmb_level = c.level;
        GiveItems({IK_BMB});
        UseItm(0);
        int floorTiles = 0;
        for (int y = 0; y < mh; y++)
            for (int x = 0; x < mw; x++) floorTiles += MapAt(x, y) == '.' ? 1 : 0;
        EXPECT_EQ(floorTiles, c.floorTiles) << c.level;
        EXPECT_EQ(map[3 * MAP_W + 9], '+');
        EXPECT_EQ(map[7 * MAP_W + 4], '+');
    }
}

// The player stands on (5, 1). Level 0 kills on its own tile and the three neighbours. Level 1
// also reaches (7, 1), two away. Level 3 and above also reach (9, 0), four away. Level -1 acts as
// level 0.
TEST_F(ItemsTest, SwordKillsInItsSquareOnly) {
    struct Case {
        int level;
        int killed;
    } cases[] = {{0, 3}, {1, 4}, {3, 5}, {9, 5}, {-1, 3}};
    for (const Case& c : cases) {
        BuildFloor({"###########", "#....@....#", "###########"});
        AddEnemy(5, 1);   // own tile
        AddEnemy(4, 1);   // neighbour
        AddEnemy(6, 2);   // diagonal neighbour
        AddEnemy(7, 1);   // two away
        AddEnemy(9, 0);   // four away
        // The enemy added on (6, 2) is moved to y 1.6. It still counts as a diagonal neighbour, so
        // the sword rounds enemy positions to tiles.
        enes[2].y = 1.6f;  // rounds to row 2
        kills_game = 0;
        swd_level = c.level;
        const char before = MapAt(4, 1);
        GiveItems({IK_SWD});
        UseItm(0);
        EXPECT_EQ(kills_game, c.killed) << c.level;
        EXPECT_EQ(5 - LiveEnemies(), c.killed) << c.level;
        EXPECT_EQ(MapAt(4, 1), before);
    }
}

// With enemies off, the sword kills nothing, yet the item is still used up.
TEST_F(ItemsTest, SwordSparesEnemiesWhenTheyAreOff) {
    BuildFloor({"#####", "#.@E#", "#####"});
    eneon = false;
    GiveItems({IK_SWD});
    UseItm(0);
    EXPECT_TRUE(enes[0].alive);
    EXPECT_EQ(pinvn, 0);
}

// Slot 0 is SPD, then SHD, WLK, SWD and GLD. Trace for "before the selection": SPD, SHD, WLK and
// SWD are held with WLK selected at 2. Using slot 0 leaves SHD, WLK and SWD, and the selection
// moves to 1, still on WLK. Using a slot that holds nothing, or a negative slot, changes nothing.
TEST_F(ItemsTest, InventoryCompactionAndSelection) {
    struct Case {
        const char* name;
        int held;
        int sel;
        int slot;
        int wantN;
        int wantSel;
        int wantFirst;  // kind left in slot 0
    } cases[] = {
        {"before the selection", 4, 2, 0, 3, 1, IK_SHD},
        {"the selected slot", 4, 1, 1, 3, 1, IK_SPD},
        {"after the selection", 4, 1, 3, 3, 1, IK_SPD},
        {"the selected last slot", 3, 2, 2, 2, 1, IK_SPD},
        {"the only item", 1, 0, 0, 0, -1, IK_SPD},
        {"nothing selected", 3, -1, 1, 2, -1, IK_SPD},
        {"empty slot", 2, 0, 2, 2, 0, IK_SPD},
        {"slot above 4", 5, 4, 5, 5, 4, IK_SPD},
        {"negative slot", 2, 1, -1, 2, 1, IK_SPD},
    };
    const int kinds[5] = {IK_SPD, IK_SHD, IK_WLK, IK_SWD, IK_GLD};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pinvn = 0;
        for (int i = 0; i < c.held; i++) pinv[pinvn++] = kinds[i];
        inv_sel = c.sel;
        int selectedKind = c.sel >= 0 ? kinds[c.sel] : -1;
        UseItm(c.slot);
        EXPECT_EQ(pinvn, c.wantN);
        EXPECT_EQ(inv_sel, c.wantSel);
        if (pinvn > 0) {
            EXPECT_EQ(pinv[0], c.wantFirst);
        }
        // This check runs only when another valid slot was used and a selection remains.
        if (c.slot != c.sel && c.wantSel >= 0 && c.sel < c.held && c.slot >= 0 && c.slot < c.held) {
            EXPECT_EQ(pinv[inv_sel], selectedKind);  // the selection follows its item
        }
    }
}

TEST_F(ItemsTest, TwoUseItemKeysTogetherUseTheFirstAndTheThirdItem) {
    BuildFloor({"#####", "#.@.#", "#####"});
    GiveItems({IK_SPD, IK_SHD, IK_WLK});
    // Both keys act in the same frame. KEY_ONE uses SPD, which leaves SHD and WLK; KEY_TWO then
    // uses slot 1 of that list, which is WLK.
    StepGame(ScriptFrame{}.Press(KEY_ONE).Press(KEY_TWO));
    EXPECT_GT(pspd, 0.0f);
    EXPECT_GT(pwlk, 0.0f);
    EXPECT_FALSE(pshield);
    ASSERT_EQ(pinvn, 1);
    EXPECT_EQ(pinv[0], IK_SHD);

    // Afterwards only SHD is held, so this call replaces the inventory rather than adding to it.
    // KEY_TWO then finds slot 1 empty.
    GiveItems({IK_SPD, IK_SHD});  // with two held only the first is used
    pspd = 0;
    StepGame(ScriptFrame{}.Press(KEY_ONE).Press(KEY_TWO));
    EXPECT_GT(pspd, 0.0f);
    EXPECT_FALSE(pshield);
    ASSERT_EQ(pinvn, 1);
    EXPECT_EQ(pinv[0], IK_SHD);
}

// An enemy hit by Gold Touch pays 10 coins to each counter and counts as a kill, whether coinRush
// is on or off. A null enemy, an enemy hit while pgold is 0, or an enemy already dead pays
// nothing.
TEST_F(ItemsTest, GoldTouchOnEnemies) {
    for (bool rush : {false, true}) {
        BuildFloor({"#####", "#.@E#", "#####"});
        coinRush = rush;
        totcoi = coin_balance = coins_round = kills_game = 0;
        pgold = 0;
        GoldTouchHitEnemy(&enes[0]);  // not running: nothing
        EXPECT_TRUE(enes[0].alive);
        pgold = 1;
        GoldTouchHitEnemy(nullptr);
        GoldTouchHitEnemy(&enes[0]);
        EXPECT_FALSE(enes[0].alive);
        GoldTouchHitEnemy(&enes[0]);  // a dead enemy pays nothing more
        EXPECT_EQ(totcoi, 10);
        EXPECT_EQ(coin_balance, 10);
        EXPECT_EQ(coins_round, 10);
        EXPECT_EQ(kills_game, 1);
    }
}

// Only a spike tile inside the floor pays while Gold Touch runs: 5 coins, and the tile becomes
// '.'. Lava and positions off the floor return false, and so does the same tile hit a second time,
// since it is now floor.
TEST_F(ItemsTest, GoldTouchOnSpikes) {
    BuildFloor({"#####", "#+@L#", "#####"});
    coinRush = true;
    EXPECT_FALSE(GoldTouchHitTrap(1, 1));  // not running
    pgold = 1;
    EXPECT_FALSE(GoldTouchHitTrap(3, 1));  // lava
    EXPECT_FALSE(GoldTouchHitTrap(-1, 1));
    EXPECT_FALSE(GoldTouchHitTrap(7, 1));
    EXPECT_EQ(totcoi, 0);
    EXPECT_TRUE(GoldTouchHitTrap(1, 1));
    EXPECT_EQ(MapAt(1, 1), '.');
    EXPECT_EQ(totcoi, 5);
    EXPECT_EQ(coin_balance, 5);
    EXPECT_EQ(coins_round, 5);
    EXPECT_FALSE(GoldTouchHitTrap(1, 1));
}

}  // namespace
