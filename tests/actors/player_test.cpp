// Player steps on hand-built floors: blocking tiles, hazards and shields,
// pickups, exits, trapdoors, arrow lanes and enemy bumps.
#include "progress/death.h"
#include "actors/player.h"

#include <gtest/gtest.h>

#include <cmath>

#include "actors/actor_fixture.h"
#include "core/settings.h"
#include "core/window.h"
#include "core/world.h"
#include "floors/hazards.h"
#include "progress/shop.h"

namespace {

using PlayerTest = ActorTest;

// One step to the right from (1, 1) onto the tile `tile` at (2, 1).
TEST_F(PlayerTest, StepCases) {
    // Each case is one step right from (1, 1) with the listed charges, timers and rush flag, and
    // the state expected afterwards. For example, "spikes, both" spends the item shield and keeps
    // the perk, because the item charge goes first. "coin, rush" ends with 2 coins instead of 1.
    // Gold Touch turns spikes into 5 coins without spending a shield, but it does not save the
    // player from lava.
    struct Case {
        const char* name;
        const char* row;      // row 1 of a 3-row floor; the player stands at (1, 1)
        bool shield, perk;    // charges before the step
        float wlk, gold;      // Ghost Walk and Gold Touch seconds left
        bool rush;            // coin-rush floor
        int endX;             // player column after the step
        // Expected game state; GS_DEAD here also means pdead must be true.
        int endGs;
        char endTile;         // tile (2, 1) after the step
        bool endShield, endPerk;
        int endCoins;         // totcoi after the step
    } cases[] = {
        {"wall", "#@#.#", false, false, 0, 0, false, 1, GS_PLAY, '#', false, false, 0},
        {"launcher", "#@D.#", false, false, 0, 0, false, 1, GS_PLAY, 'D', false, false, 0},
        {"ghost walk wall", "#@#.#", false, false, 1, 0, false, 2, GS_PLAY, '#', false, false, 0},
        {"ghost walk launcher", "#@D.#", false, false, 1, 0, false, 2, GS_PLAY, 'D', false, false, 0},
        {"void", "#@ .#", false, false, 1, 0, false, 1, GS_PLAY, ' ', false, false, 0},
        {"locked object", "#@Q.#", true, false, 1, 0, false, 1, GS_PLAY, 'Q', true, false, 0},
        {"refused gate", "#@G.#", false, false, 0, 0, false, 1, GS_PLAY, 'G', false, false, 0},
        {"spikes", "#@+.#", false, false, 0, 0, false, 2, GS_DEAD, '+', false, false, 0},
        {"spikes, shield", "#@+.#", true, false, 0, 0, false, 2, GS_PLAY, '.', false, false, 0},
        {"spikes, perk", "#@+.#", false, true, 0, 0, false, 2, GS_PLAY, '.', false, false, 0},
        {"spikes, both", "#@+.#", true, true, 0, 0, false, 2, GS_PLAY, '.', false, true, 0},
        {"spikes, gold touch", "#@+.#", true, false, 0, 2, false, 2, GS_PLAY, '.', true, false, 5},
        {"spikes, gold touch rush", "#@+.#", false, false, 0, 2, true, 2, GS_PLAY, '.', false, false, 5},
        {"lava", "#@L.#", false, false, 0, 0, false, 2, GS_DEAD, 'L', false, false, 0},
        {"lava, gold touch", "#@L.#", false, false, 0, 2, false, 2, GS_DEAD, 'L', false, false, 0},
        {"lava, perk", "#@L.#", false, true, 0, 0, false, 2, GS_PLAY, '.', false, false, 0},
        {"coin", "#@$.#", false, false, 0, 0, false, 2, GS_PLAY, '.', false, false, 1},
        {"coin, rush", "#@$.#", false, false, 0, 0, true, 2, GS_PLAY, '.', false, false, 2},
        {"plate", "#@^.#", false, false, 0, 0, false, 2, GS_PLAY, '*', false, false, 0},
        {"trapdoor", "#@h.#", true, false, 0, 0, false, 2, GS_PLAY, 'H', true, false, 0},
        {"hole", "#@H.#", false, false, 0, 0, false, 2, GS_PLAY, 'H', false, false, 0},
        {"side-room key", "#@k.#", false, false, 0, 0, false, 2, GS_PLAY, '.', false, false, 0},
        {"challenge gate, no run", "#@g.#", false, false, 0, 0, false, 2, GS_PLAY, 'g', false, false, 0},
        {"open gate", "#@o.#", false, false, 0, 0, false, 2, GS_PLAY, 'o', false, false, 0},
        {"cannon", "#@C.#", false, false, 0, 0, false, 2, GS_PLAY, 'C', false, false, 0},
    };
    // Cases share the fixture's globals, so every value a case could change is set again before
    // its step.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A previous case may have left the game in GS_DEAD, which would stop the step from
        // happening.
        gs = GS_PLAY;
        BuildFloor({"#####", c.row, "#####"});
        pshield = c.shield;
        pshield_perk = c.perk;
        pwlk = c.wlk;
        pgold = c.gold;
        coinRush = c.rush;
        // All three coin counters start at zero, so a single endCoins value can be compared
        // against each of them.
        totcoi = coin_balance = coins_round = 0;
        // The trapdoor case starts a fall, so pfall is cleared to stop it carrying into later
        // cases.
        pfall = 0;
        TryMove(1, 0);
        EXPECT_EQ(px, c.endX);
        EXPECT_EQ(py, 1);
        EXPECT_EQ(gs, c.endGs);
        EXPECT_EQ(pdead, c.endGs == GS_DEAD);
        EXPECT_EQ(MapAt(2, 1), c.endTile);
        EXPECT_EQ(pshield, c.endShield);
        EXPECT_EQ(pshield_perk, c.endPerk);
        EXPECT_EQ(totcoi, c.endCoins);
        EXPECT_EQ(coin_balance, c.endCoins);
        EXPECT_EQ(coins_round, c.endCoins);
        // pdead is not cleared before the step, so it is cleared here; otherwise a death would
        // make the next case's pdead check fail.
        pdead = false;
    }
}

// Only horizontal moves set playerFacingLeft, and they set it even when the step is refused.
// Vertical moves leave it alone.
TEST_F(PlayerTest, FacingFollowsHorizontalStepsEvenWhenBlocked) {
    BuildFloor({"#####", "#.@.#", "#####"});
    TryMove(0, -1);  // blocked upwards: facing unchanged
    EXPECT_FALSE(playerFacingLeft);
    TryMove(-1, 0);
    EXPECT_TRUE(playerFacingLeft);
    EXPECT_EQ(px, 1);
    TryMove(-1, 0);  // into the wall: only the facing changes
    EXPECT_TRUE(playerFacingLeft);
    EXPECT_EQ(px, 1);
    TryMove(0, 1);
    EXPECT_TRUE(playerFacingLeft);
    TryMove(1, 0);
    EXPECT_FALSE(playerFacingLeft);
    EXPECT_EQ(px, 2);
}

TEST_F(PlayerTest, StepsOffTheGridDoNothing) {
    // A larger floor left characters beyond the current mw x mh: never entered.
    BuildFloor({"@.", ".."});
    // Floor characters are placed just outside the 2 x 2 floor, so only the floor's size, not the
    // tile found there, can stop these steps.
    map[0 * MAP_W + 2] = '.';
    map[2 * MAP_W + 0] = '.';
    // Ghost Walk is active, so not even a wall-passing step may leave the grid.
    pwlk = 5;
    struct Case {
        int sx, sy, dx, dy;
    } cases[] = {{0, 0, -1, 0}, {0, 0, 0, -1}, {1, 0, 1, 0}, {0, 1, 0, 1}, {1, 1, 1, 0}};
    // Each case starts on an edge tile and steps outward.
    for (const Case& c : cases) {
        px = c.sx;
        py = c.sy;
        TryMove(c.dx, c.dy);
        EXPECT_EQ(px, c.sx);
        EXPECT_EQ(py, c.sy);
    }
    EXPECT_EQ(gs, GS_PLAY);
}

// Two Ghost Walk steps end inside the wall at column 3. Once the walk ends, a move into another
// wall is refused, but a move out of the wall onto open tiles is handled like any normal step.
TEST_F(PlayerTest, GhostWalkOutOfAWallIsResolvedNormally) {
    BuildFloor({"#######", "#@##$+#", "#######"});
    pwlk = 1;
    TryMove(1, 0);
    TryMove(1, 0);
    EXPECT_EQ(px, 3);
    pwlk = 0;  // the walk ends while inside the wall
    TryMove(-1, 0);  // another wall: blocked
    EXPECT_EQ(px, 3);
    TryMove(1, 0);  // out onto the coin
    EXPECT_EQ(px, 4);
    EXPECT_EQ(totcoi, 1);
    // The coin record is freed as well as counted.
    EXPECT_FALSE(coins[0].alive);
    TryMove(1, 0);  // spikes still kill
    EXPECT_EQ(gs, GS_DEAD);
}

// A shield charge turns the spikes it absorbed into floor. The untouched spikes at column 3 still
// kill, and the tile stays '+'.
TEST_F(PlayerTest, AShieldedStepOnSpikesLeavesFloorAndTheNextSpikesKill) {
    BuildFloor({"#####", "#@++#", "#####"});
    pshield = true;
    TryMove(1, 0);
    EXPECT_EQ(gs, GS_PLAY);
    EXPECT_EQ(MapAt(2, 1), '.');
    EXPECT_FALSE(HasShieldCharge());
    TryMove(1, 0);
    EXPECT_EQ(gs, GS_DEAD);
    EXPECT_EQ(px, 3);
    EXPECT_EQ(MapAt(3, 1), '+');
}

// With both charges held, the item shield is spent first, then the perk, then no charge is left.
TEST_F(PlayerTest, ShieldChargeRuleSpendsTheItemChargeFirst) {
    pshield = pshield_perk = true;
    EXPECT_TRUE(UseShieldCharge());
    EXPECT_FALSE(pshield);
    EXPECT_TRUE(pshield_perk);
    EXPECT_TRUE(UseShieldCharge());
    EXPECT_FALSE(pshield_perk);
    EXPECT_FALSE(UseShieldCharge());
    EXPECT_FALSE(HasShieldCharge());
}

// Three enemies in a row. The first bump spends the item shield and the second spends the perk;
// each of these kills the enemy and counts in kills_game. The third bump kills the player: that
// enemy's slot is freed, but kills_game stays at 2.
TEST_F(PlayerTest, EnemyBumpsUseTheItemChargeThenThePerkThenKill) {
    BuildFloor({"######", "#@EEE#", "######"});
    pshield = pshield_perk = true;
    // With shaking enabled, the shielded bump leaves shake_time at 0, while the fatal bump sets
    // shake_mag to 12.
    screen_shake = true;

    TryMove(1, 0);
    EXPECT_EQ(px, 2);
    EXPECT_FALSE(pshield);
    EXPECT_TRUE(pshield_perk);
    EXPECT_FALSE(enes[0].alive);
    EXPECT_EQ(kills_game, 1);

    TryMove(1, 0);
    EXPECT_EQ(px, 3);
    EXPECT_FALSE(pshield_perk);
    EXPECT_FALSE(enes[1].alive);
    EXPECT_EQ(gs, GS_PLAY);
    EXPECT_EQ(shake_time, 0.0f);

    TryMove(1, 0);
    EXPECT_EQ(px, 4);
    EXPECT_EQ(gs, GS_DEAD);
    EXPECT_TRUE(pdead);
    EXPECT_FALSE(enes[2].alive);  // the killer's slot is freed
    EXPECT_EQ(kills_game, 2);
    EXPECT_FLOAT_EQ(shake_mag, 12.0f);
}

// Two enemy records share (2, 1). The single shield charge removes only the first one, and the
// player still moves onto the tile.
TEST_F(PlayerTest, OnlyTheFirstEnemyOnATileIsBumped) {
    BuildFloor({"#####", "#@..#", "#####"});
    AddEnemy(2, 1);
    AddEnemy(2, 1);
    pshield = true;
    TryMove(1, 0);
    EXPECT_FALSE(enes[0].alive);
    EXPECT_TRUE(enes[1].alive);
    EXPECT_EQ(px, 2);
}

// Gold Touch turns an enemy into 10 coins whether or not coin rush is on, so rush does not double
// this reward. No shield charge is used.
TEST_F(PlayerTest, GoldTouchBumpTurnsTheEnemyIntoTenCoins) {
    for (bool rush : {false, true}) {
        BuildFloor({"#####", "#@E.#", "#####"});
        coinRush = rush;
        totcoi = coin_balance = coins_round = 0;
        pgold = 2;
        pshield = true;
        TryMove(1, 0);
        EXPECT_EQ(px, 2);
        EXPECT_FALSE(enes[0].alive);
        EXPECT_EQ(totcoi, 10);
        EXPECT_EQ(coin_balance, 10);
        EXPECT_EQ(coins_round, 10);
        EXPECT_TRUE(pshield);  // no charge is used
        EXPECT_EQ(gs, GS_PLAY);
    }
}

// With eneon off, a live enemy record on the target tile neither blocks nor harms the player, and
// it stays alive.
TEST_F(PlayerTest, WithEnemiesOffAnEnemyRecordIsIgnored) {
    BuildFloor({"#####", "#@E.#", "#####"});
    eneon = false;
    TryMove(1, 0);
    EXPECT_EQ(px, 2);
    EXPECT_EQ(gs, GS_PLAY);
    EXPECT_TRUE(enes[0].alive);
}

// With one slot already used, the player still steps onto the item, but it stays on the map as 'I'
// with its record alive.
TEST_F(PlayerTest, AFullInventoryLeavesTheItemUnderThePlayer) {
    BuildFloor({"#####", "#@I.#", "#####"}, {IK_BMB});
    GiveItems({IK_SPD});  // capacity 1 with no slot perk
    TryMove(1, 0);
    EXPECT_EQ(px, 2);
    EXPECT_EQ(MapAt(2, 1), 'I');
    EXPECT_TRUE(itms[0].alive);
    EXPECT_EQ(pinvn, 1);

    // Items are picked up only when the player steps onto their tile, so the player must step off
    // and back to collect it.
    pinvn = 0;  // room again: standing on it picks nothing up, stepping off and back does
    TryMove(1, 0);
    TryMove(-1, 0);
    EXPECT_EQ(px, 2);
    EXPECT_EQ(pinvn, 1);
    EXPECT_EQ(pinv[0], IK_BMB);
    EXPECT_FALSE(itms[0].alive);
    EXPECT_EQ(MapAt(2, 1), '.');
}

// perk_slots = 4 gives room for all three items. With mouse selection on, a pickup selects the new
// item only when nothing was selected before.
TEST_F(PlayerTest, PickupsAppendAndSelectOnlyWithMouseSelection) {
    BuildFloor({"######", "#@II.#", "######"}, {IK_SWD, IK_GLD});
    perk_slots = 4;
    mouse_item_select = true;
    GiveItems({IK_SPD});
    TryMove(1, 0);
    EXPECT_EQ(inv_sel, 1);  // nothing was selected: the new item is
    TryMove(1, 0);
    EXPECT_EQ(inv_sel, 1);  // a selection stays
    ASSERT_EQ(pinvn, 3);
    EXPECT_EQ(pinv[1], IK_SWD);
    EXPECT_EQ(pinv[2], IK_GLD);

    // With mouse selection off, a pickup leaves inv_sel at -1.
    BuildFloor({"#####", "#@I.#", "#####"});
    mouse_item_select = false;
    GiveItems({});
    inv_sel = -1;
    TryMove(1, 0);
    EXPECT_EQ(pinvn, 1);
    EXPECT_EQ(inv_sel, -1);
}

// The five items given already fill MAX_INV. Even with perk_slots at 9, a sixth item is refused
// and stays on the map.
TEST_F(PlayerTest, ADamagedSlotPerkNeverOverfillsTheInventory) {
    BuildFloor({"#####", "#@I.#", "#####"});
    perk_slots = 9;
    GiveItems({0, 1, 2, 3, 4});
    TryMove(1, 0);
    EXPECT_EQ(pinvn, MAX_INV);
    EXPECT_EQ(MapAt(2, 1), 'I');
}

// Treasure 'T' and portal 'O' both clear the floor and reset sttime. Only the treasure counts in
// tottrs, and wasportal ends up true only for the portal.
TEST_F(PlayerTest, TreasureAndPortalBothClearOnlyThePortalSetsWasportal) {
    struct Case {
        char tile;
        bool portal;
        int treasures;
    } cases[] = {{'T', false, 1}, {'O', true, 0}};
    for (const Case& c : cases) {
        gs = GS_PLAY;
        char row[] = "#@x.#";
        row[2] = c.tile;
        BuildFloor({"#####", row, "#####"});
        // wasportal starts opposite to the expected result, so the check shows the step wrote it.
        wasportal = !c.portal;
        tottrs = 0;
        sttime = 3;
        TryMove(1, 0);
        EXPECT_EQ(gs, GS_CLEARED) << c.tile;
        EXPECT_EQ(sttime, 0.0f);
        EXPECT_EQ(wasportal, c.portal) << c.tile;
        EXPECT_EQ(tottrs, c.treasures) << c.tile;
        EXPECT_EQ(px, 2);
        EXPECT_FALSE(pdead);
    }
}

// The 'M' tile moves straight on from round 4 to round 5 and leaves the game in play.
TEST_F(PlayerTest, ArtifactPortalEntersTheNextRound) {
    BuildFloor({"#####", "#@M.#", "#####"});
    roundn = 4;
    TryMove(1, 0);
    EXPECT_EQ(roundn, 5);
    EXPECT_EQ(gs, GS_PLAY);
}

// A trapdoor becomes a hole 'H' and starts a 0.18 s fall. Ticks of 0.1 and 0.07 leave 0.01 s. The
// 0.02 tick ends the fall in death, and both shield charges stay unspent.
TEST_F(PlayerTest, TrapdoorKillsAfterTheFallEvenWithAShield) {
    BuildFloor({"#####", "#@h.#", "#####"});
    pshield = pshield_perk = true;
    TryMove(1, 0);
    EXPECT_FLOAT_EQ(pfall, 0.18f);
    EXPECT_EQ(MapAt(2, 1), 'H');

    gs = GS_PAUSE;  // the fall waits while the game does not play
    UpdPlayerFall(0.5f);
    EXPECT_FLOAT_EQ(pfall, 0.18f);
    gs = GS_PLAY;

    UpdPlayerFall(0.1f);
    EXPECT_EQ(gs, GS_PLAY);
    UpdPlayerFall(0.07f);
    EXPECT_EQ(gs, GS_PLAY);
    UpdPlayerFall(0.02f);
    EXPECT_EQ(gs, GS_DEAD);
    EXPECT_TRUE(pdead);
    EXPECT_EQ(pfall, 0.0f);
    EXPECT_TRUE(pshield);
    EXPECT_TRUE(pshield_perk);
}

// fmod(0.5, 2.8) = 0.5, which is below the 1.8 firing threshold, so the lane is harmless and its
// tile stays 'r'.
TEST_F(PlayerTest, QuietArrowLanesAreWalkable) {
    BuildFloor({"#####", "D@rr#", "#####"});
    trapPhase = 0.5f;  // quiet part of the cycle
    TryMove(1, 0);
    UpdPlayerHazards();
    EXPECT_EQ(px, 2);
    EXPECT_EQ(gs, GS_PLAY);
    EXPECT_EQ(MapAt(2, 1), 'r');
}

// The lanes fire while fmod(trapPhase, 2.8) >= 1.8.
class ArrowLaneTest : public ActorTest {
protected:
    // fmod(2.0, 2.8) = 2.0, which is at least 1.8, so every test in this fixture starts with the
    // lanes firing.
    void SetUp() override {
        ActorTest::SetUp();
        trapPhase = 2.0f;
        ASSERT_TRUE(ArrowLaneLethal());
    }
};

// Without a shield, the step kills and the lane stays 'r'. With a shield, the player lives, the
// lane tile becomes floor and the shield is spent.
TEST_F(ArrowLaneTest, SteppingIntoAFiringLane) {
    struct Case {
        bool shield;
        int endGs;
        char endTile;
    } cases[] = {{false, GS_DEAD, 'r'}, {true, GS_PLAY, '.'}};
    for (const Case& c : cases) {
        gs = GS_PLAY;
        BuildFloor({"#####", "D@rr#", "#####"});
        pshield = c.shield;
        TryMove(1, 0);
        EXPECT_EQ(px, 2);
        EXPECT_EQ(gs, c.endGs);
        EXPECT_EQ(MapAt(2, 1), c.endTile);
        EXPECT_FALSE(pshield);
    }
}

// 1.0 is before the firing threshold; 1.9 is past it. The perk absorbs the first hit by turning
// the lane tile into floor, so a second check on floor does nothing.
TEST_F(ArrowLaneTest, StandingInALaneWhenItStartsFiring) {
    BuildFloor({"#####", "D@r.#", "#####"});
    screen_shake = true;
    trapPhase = 1.0f;  // warning: stepping in is safe
    TryMove(1, 0);
    UpdPlayerHazards();
    EXPECT_EQ(gs, GS_PLAY);

    trapPhase = 1.9f;
    pshield_perk = true;
    UpdPlayerHazards();
    EXPECT_EQ(gs, GS_PLAY);
    EXPECT_FALSE(pshield_perk);
    EXPECT_EQ(MapAt(2, 1), '.');  // the charge turned the lane tile into floor
    UpdPlayerHazards();
    EXPECT_EQ(gs, GS_PLAY);

    // Putting the lane back with no charges left shows that the next hazard check kills.
    MapSet(2, 1, 'r');
    UpdPlayerHazards();
    EXPECT_EQ(gs, GS_DEAD);
    EXPECT_EQ(shake_time, 0.0f);  // this path does not shake
}

}  // namespace
