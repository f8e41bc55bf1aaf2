// The fixed boss arena, the spawn and the roster: names, hit points, accents,
// the tutorial guide and the small drawing helpers.
#include <cstdlib>
#include <cstring>

#include "boss_fixture.h"
#include "floors/floorgen.h"

namespace {

using BossArenaTest = BossTest;

// Round 10's arena is 27 by 19 with the player starting at (13, 16), four plates and two cannons
// at fixed tiles.
TEST_F(BossArenaTest, ArenaLayoutIsFixed) {
    roundn = 10;
    GenBossArena();
    ASSERT_EQ(mw, 27);
    ASSERT_EQ(mh, 19);
    EXPECT_EQ(px, 13);
    EXPECT_EQ(py, 16);
    EXPECT_EQ(MapAt(13, 16), '.');
    const int plates[4][2] = {{13, 5}, {13, 13}, {4, 9}, {22, 9}};
    for (const auto& p : plates) EXPECT_EQ(MapAt(p[0], p[1]), '^');
    EXPECT_EQ(MapAt(2, 9), 'C');
    EXPECT_EQ(MapAt(24, 9), 'C');
    // Counts interior tiles that are none of floor, plate, cannon, coin or item; zero means the
    // interior holds only those five.
    int other = 0;
    for (int y = 0; y < mh; y++) {
        for (int x = 0; x < mw; x++) {
            char c = MapAt(x, y);
            bool border = x == 0 || y == 0 || x == mw - 1 || y == mh - 1;
            if (border) {
                EXPECT_EQ(c, '#') << x << "," << y;
            } else if (c != '.' && c != '^' && c != 'C' && c != '$' && c != 'I') {
                other++;
            }
        }
    }
    EXPECT_EQ(other, 0);

    // The boss, its cannons and balls.
    EXPECT_TRUE(boss.active);
    // With top-left (12, 2) the footprint is x 12–13, y 2–3: (13, 3) is its bottom-right tile and
    // (14, 3) lies just outside.
    EXPECT_EQ(boss.x, 12);
    EXPECT_EQ(boss.y, 2);
    EXPECT_TRUE(BossCovers(13, 3));
    EXPECT_FALSE(BossCovers(14, 3));
    EXPECT_EQ(boss.state, BOSS_STALK);
    ASSERT_EQ(ncans, 2);
    EXPECT_EQ(cans[0].x, 2);
    EXPECT_EQ(cans[0].y, 9);
    EXPECT_EQ(cans[1].x, 24);
    EXPECT_EQ(cans[1].y, 9);
    // The first cannon begins with its reload at 30.
    EXPECT_FLOAT_EQ(cans[0].reload, 30.0f);
    for (const CannonBall& b : balls) EXPECT_FALSE(b.active);
    for (const Enemy& e : enes) EXPECT_FALSE(e.alive);
    for (const PortalSlot& p : prts) EXPECT_FALSE(p.alive);
    EXPECT_EQ(trapQCount, 0);
    // The first charge comes between 6.5 and 10.5 after the spawn.
    EXPECT_GE(boss.chargeT, 6.5f);
    EXPECT_LE(boss.chargeT, 10.5f);
}

TEST_F(BossArenaTest, PickupsSitOnTheirTilesAndTheFirstItemIsASword) {
    roundn = 20;
    // MapRngStart seeds the map's random choices for round 20, so the pickup layout is fixed for
    // this seed.
    MapRngStart(0x1234u, 20);
    GenBossArena();
    int ncoins = 0, nitems = 0;
    for (const CoinSlot& c : coins) {
        if (!c.alive) continue;
        ncoins++;
        EXPECT_EQ(MapAt(c.x, c.y), '$');
        // No coin may sit on the player's start (13, 16).
        EXPECT_FALSE(c.x == 13 && c.y == 16);
    }
    for (int i = 0; i < MAX_ITMS; i++) {
        const ItemPickup& it = itms[i];
        if (!it.alive) continue;
        nitems++;
        EXPECT_EQ(MapAt(it.x, it.y), 'I');
        // Items keep more than 3 tiles (Manhattan) from the start and stay at row 2 or below.
        EXPECT_GT(abs(it.x - 13) + abs(it.y - 16), 3);
        EXPECT_GE(it.y, 2);
        EXPECT_GE(it.kind, 0);
        EXPECT_LE(it.kind, 4);
    }
    EXPECT_GE(ncoins, 1);
    EXPECT_LE(ncoins, 6);
    EXPECT_GE(nitems, 1);
    EXPECT_LE(nitems, 3);
    // Slot 0 always holds a sword; with at most three items, slot 3 stays empty, so items fill
    // slots from 0.
    ASSERT_TRUE(itms[0].alive);
    EXPECT_EQ(itms[0].kind, IK_SWD);
    EXPECT_FALSE(itms[3].alive);
}

TEST_F(BossArenaTest, SameSeedBuildsTheSameArena) {
    // static keeps this map-sized copy out of the test's stack frame.
    static char first[MAP_H * MAP_W];
    CoinSlot firstCoins[MAX_COINS];
    ItemPickup firstItems[MAX_ITMS];
    roundn = 30;
    MapRngStart(0xBEEFu, 30);
    GenBossArena();
    memcpy(first, map, sizeof map);
    memcpy(firstCoins, coins, sizeof coins);
    memcpy(firstItems, itms, sizeof itms);

    // Everything is reset between the two builds, so only the round and seed decide the layout;
    // the map must then match byte for byte.
    GameResetForTests();
    ResetBoss();
    roundn = 30;
    MapRngStart(0xBEEFu, 30);
    GenBossArena();
    EXPECT_EQ(memcmp(first, map, sizeof map), 0);
    for (int i = 0; i < MAX_COINS; i++) {
        EXPECT_EQ(coins[i].alive, firstCoins[i].alive);
        // Positions and kinds are compared only for live slots.
        if (!coins[i].alive) continue;
        EXPECT_EQ(coins[i].x, firstCoins[i].x);
        EXPECT_EQ(coins[i].y, firstCoins[i].y);
    }
    for (int i = 0; i < MAX_ITMS; i++) {
        EXPECT_EQ(itms[i].alive, firstItems[i].alive);
        if (!itms[i].alive) continue;
        EXPECT_EQ(itms[i].x, firstItems[i].x);
        EXPECT_EQ(itms[i].y, firstItems[i].y);
        EXPECT_EQ(itms[i].kind, firstItems[i].kind);
    }
}

// Rounds below 20 (even 1 and 7) get the warden, 20, 30 and 40 each step up one tier, and 50 and
// beyond stay at the last tier: round 19 gives index 0, round 500 gives index 4.
TEST_F(BossArenaTest, RoundPicksTheBoss) {
    struct Case {
        int round;
        const char* name;
        int hp, idx;
    } cases[] = {
        {10, "CHAOS WARDEN", 3, 0},  {1, "CHAOS WARDEN", 3, 0},   {7, "CHAOS WARDEN", 3, 0},
        {19, "CHAOS WARDEN", 3, 0},  {20, "CRIMSON HERALD", 5, 1}, {30, "INFERNO HYDRA", 7, 2},
        {40, "OBSIDIAN BRUTE", 11, 3}, {50, "ASHEN WRAITH", 13, 4}, {60, "ASHEN WRAITH", 13, 4},
        {70, "ASHEN WRAITH", 13, 4}, {500, "ASHEN WRAITH", 13, 4},
    };
    for (const Case& c : cases) {
        roundn = c.round;
        GenBossArena();
        EXPECT_STREQ(BossDisplayName(), c.name) << "round " << c.round;
        EXPECT_EQ(boss.hp, c.hp);
        EXPECT_EQ(boss.maxHp, c.hp);
        EXPECT_EQ(bossTierIdx, c.idx);
        // tier must point at TIERS[idx] itself, and the accent's red channel must match that
        // tier's entry.
        EXPECT_EQ(tier, &TIERS[c.idx]);
        EXPECT_EQ(BossAccent().r, BOSS_TIER_ACCENT[c.idx].r);
    }
}

// Indices outside 0–4 fall back to the warden's name and to pal_boss, set here to a colour no tier
// uses.
TEST_F(BossArenaTest, UnknownTierFallsBackToTheWardenNameAndThePaletteColour) {
    pal_boss = Color{1, 2, 3, 255};
    for (int idx : {-1, 5, 99}) {
        bossTierIdx = idx;
        EXPECT_STREQ(BossDisplayName(), "CHAOS WARDEN");
        Color c = BossAccent();
        EXPECT_EQ(c.r, 1);
        EXPECT_EQ(c.g, 2);
        EXPECT_EQ(c.b, 3);
    }
}

// Tier i is met at round 10·(i+1); the adds caps 6, 10, 14, 20, 20 match the caps the adds tests
// expect. Fire starts at tier 1 and the double dash at tier 2.
TEST_F(BossArenaTest, GuideListsTheRosterWithItsAddsCaps) {
    const int caps[5] = {6, 10, 14, 20, 20};
    for (int i = 0; i < 5; i++) {
        BossGuide g = BossGuideForTier(i);
        EXPECT_STREQ(g.name, BOSS_TIER_NAME[i]);
        EXPECT_EQ(g.round, 10 * (i + 1));
        EXPECT_EQ(g.hp, BOSS_HP[i]);
        EXPECT_EQ(g.addsCap, caps[i]);
        EXPECT_EQ(g.addsMax, TIERS[i].addsMax);
        EXPECT_EQ(g.fireRange, TIERS[i].fireRange);
        EXPECT_EQ(g.breathesFire, i > 0);
        EXPECT_EQ(g.doubleDash, i > 1);
    }
    // Out-of-range tiers clamp: -4 gives the first entry and 12 the last.
    EXPECT_STREQ(BossGuideForTier(-4).name, "CHAOS WARDEN");
    EXPECT_STREQ(BossGuideForTier(12).name, "ASHEN WRAITH");
    EXPECT_FLOAT_EQ(BossGuideForTier(4).moveStep, 0.30f);
    EXPECT_FLOAT_EQ(BossGuideForTier(4).dashStep, 0.040f);
    EXPECT_FLOAT_EQ(BossGuideForTier(2).addsEvery, 6.5f);
    EXPECT_FLOAT_EQ(BossGuideForTier(3).chargeMin, 5.0f);
}

TEST_F(BossArenaTest, DrawingHelpers) {
    // Both fire states share art pose 3; an unknown state such as 42 draws pose 0.
    const int poses[6][2] = {{BOSS_STALK, 0}, {BOSS_WINDUP, 1}, {BOSS_DASH, 2},
                             {BOSS_RECOVER, 4}, {BOSS_FIRE_WINDUP, 3}, {BOSS_FIRE, 3}};
    for (const auto& p : poses) {
        boss.state = p[0];
        EXPECT_EQ(BossArtSt(), p[1]);
    }
    boss.state = 42;
    EXPECT_EQ(BossArtSt(), 0);
    // Brnd must give a repeatable value in [0, 1) for negative inputs too.
    for (int i = -50; i < 50; i++) {
        EXPECT_GE(Brnd(i), 0.0f);
        EXPECT_LT(Brnd(i), 1.0f);
        EXPECT_EQ(Brnd(i), Brnd(i));
    }
    EXPECT_NE(Brnd(1), Brnd(2));
    Color c = {10, 20, 30, 77};
    // Flashing replaces r, g and b with (245, 235, 255) but keeps the alpha of 77; without
    // flashing the colour is returned unchanged.
    Color f = FlashCol(c, true);
    EXPECT_EQ(f.r, 245);
    EXPECT_EQ(f.g, 235);
    EXPECT_EQ(f.b, 255);
    EXPECT_EQ(f.a, 77);
    EXPECT_EQ(FlashCol(c, false).r, 10);
    boss.x = 12;
    boss.y = 2;
    EXPECT_FLOAT_EQ(BossCX(), 416.0f);
    EXPECT_FLOAT_EQ(BossCY(), 96.0f);
}

}  // namespace
