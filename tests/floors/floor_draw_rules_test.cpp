// The numeric rules behind the floor and actor pictures: darkness, red eyes,
// arrow-lane sweep and launcher colours, coins, the fall and the death rise.
#include <gtest/gtest.h>

#include <cmath>

#include "core/world.h"
#include "floors/floor_draw.h"
#include "game/game.h"
#include "secrets/artifacts.h"

namespace {

// Every test writes global game state: the map, items, room kind and the artifact ladder. Each is
// reset before and after the test so no value leaks into the next one. Here -1 for the ladder
// coordinates means no ladder.
class FloorDrawRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameResetForTests();
        artifactRoomPart = 0;
        artifactLadderX = artifactLadderY = -1;
    }
    void TearDown() override {
        GameResetForTests();
        artifactLadderX = artifactLadderY = -1;
    }

    // A w x h floor of plain floor tiles.
    static void Floor(int w, int h) {
        // Sets the map size globals, then fills every cell of the w x h area with '.', so each
        // test starts from open floor before placing its own tiles.
        mw = w;
        mh = h;
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) MapSet(x, y, '.');
    }
};

// The table expects no darkness up to distance 3.0. It then rises, for example 94 at 4.0 and 188
// at 5.0, and holds at 247 from 5.5 on, however far the tile is.
TEST_F(FloorDrawRulesTest, DarknessClearsNearThePlayerAndFadesOverTwoAndAHalfTiles) {
    struct Case {
        float d;
        int alpha;
    };
    const Case CASES[] = {
        {0.0f, 0},   {2.9f, 0},     {3.0f, 0},      {4.0f, 94},  {4.25f, 117},
        {5.0f, 188}, {5.49f, 234},  {5.5f, 247},    {10.0f, 247}, {100.0f, 247},
    };
    for (const Case& c : CASES) EXPECT_EQ(DarknessAlpha(c.d), c.alpha) << "d = " << c.d;
    // Distances come from whole tile offsets: sqrt(3^2 + 4^2) is exactly 5.
    EXPECT_EQ(DarknessAlpha(std::sqrt(25.0f)), 188);
}

// The table expects eyes only for distances from 5.0 to 9.0. At 4.5 the enemy is still lit enough
// to show without them, and past 9.0 it is fully hidden. The alpha column shows eyes start where
// darkness reaches 188.
TEST_F(FloorDrawRulesTest, RedEyesShowOnlyBetweenTheLightAndTheDeepDark) {
    struct Case {
        float d;
        bool eyes;
        int alpha;  // what covers the enemy's body
    };
    const Case CASES[] = {
        {2.0f, false, 0},   {4.0f, false, 94},  {4.5f, false, 141}, {5.0f, true, 188},
        {7.0f, true, 247},  {9.0f, true, 247},  {9.05f, false, 247}, {10.0f, false, 247},
    };
    for (const Case& c : CASES) {
        EXPECT_EQ(EnemyShowsRedEyes(c.d), c.eyes) << "d = " << c.d;
        EXPECT_EQ(DarknessAlpha(c.d), c.alpha) << "d = " << c.d;
    }
}

// The first cycle is quiet below 0.8, warning below 1.8 and firing below 2.8. Larger clocks are
// folded by LanePhase before LaneWindowOf classifies them.
TEST_F(FloorDrawRulesTest, LaneCycleHasQuietWarningAndFiringWindows) {
    struct Case {
        float clock;
        int window;
    };
    const Case CASES[] = {
        {0.0f, LANE_QUIET},   {0.79f, LANE_QUIET},  {0.8f, LANE_WARNING}, {1.79f, LANE_WARNING},
        {1.8f, LANE_FIRING},  {2.79f, LANE_FIRING}, {2.8f, LANE_QUIET},   {3.7f, LANE_WARNING},
        {4.7f, LANE_FIRING},  {56.1f, LANE_QUIET},
    };
    for (const Case& c : CASES) EXPECT_EQ(LaneWindowOf(LanePhase(c.clock)), c.window) << c.clock;
}

// Row 2 has a launcher at x 0, lane tiles 1 to 22 and a gap at 12. The table expects tiles before
// the gap to span 1..11 and tiles after it to span 1..22. Row 4 is a lane with no launcher.
TEST_F(FloorDrawRulesTest, LaneSpanRunsFromTheLauncherToTheLastLaneTile) {
    Floor(24, 6);
    MapSet(0, 2, 'D');
    for (int x = 1; x <= 22; x++) MapSet(x, 2, 'r');
    MapSet(12, 2, '.');  // a bombed lane tile splits the run
    for (int x = 5; x <= 9; x++) MapSet(x, 4, 'r');  // a lane without a launcher
    struct Case {
        int x, y, s, e;
    };
    const Case CASES[] = {
        {1, 2, 1, 11}, {11, 2, 1, 11}, {13, 2, 1, 22}, {22, 2, 1, 22},
        {5, 4, 2, 9},  {9, 4, 2, 9},
    };
    for (const Case& c : CASES) {
        int s = -1, e = -1;
        LaneSpan(c.x, c.y, &s, &e);
        EXPECT_EQ(s, c.s) << c.x << "," << c.y;
        EXPECT_EQ(e, c.e) << c.x << "," << c.y;
    }
    // With start equal to end the fraction is 0, not a division by zero. Tile 6 of span 1..11
    // gives (6 - 1) / (11 - 1) = 0.5.
    EXPECT_FLOAT_EQ(LaneSweepFraction(7, 7, 7), 0.0f);
    EXPECT_FLOAT_EQ(LaneSweepFraction(6, 1, 11), 0.5f);
}

TEST_F(FloorDrawRulesTest, BrightArrowSweepsTheLaneDuringExactlyTheLethalSecond) {
    const int s = 1, e = 30;
    // Counts the tiles of the 1..30 lane that are bright at a phase, and reports the first and
    // last of them (-1 when none).
    auto brightTiles = [&](float phase, int* first, int* last) {
        int n = 0;
        *first = *last = -1;
        for (int x = s; x <= e; x++) {
            if (!LaneArrowBright(LaneSweepFraction(x, s, e), phase)) continue;
            if (*first < 0) *first = x;
            *last = x;
            n++;
        }
        return n;
    };
    int first, last;
    // Nothing bright before the lanes fire.
    EXPECT_EQ(brightTiles(0.5f, &first, &last), 0);
    EXPECT_EQ(brightTiles(1.79f, &first, &last), 0);
    // The volley leaves the launcher as the lethal window opens...
    ASSERT_GT(brightTiles(1.8f, &first, &last), 0);
    EXPECT_EQ(first, s);
    EXPECT_LT(last, e);
    // ...moves forward all through the window...
    int prevFirst = first;
    // Steps 0.05 through the firing window. The front of the bright run must never move back
    // toward the launcher.
    for (float ph = 1.85f; ph < 2.8f; ph += 0.05f) {
        ASSERT_GT(brightTiles(ph, &first, &last), 0) << ph;
        EXPECT_GE(first, prevFirst) << ph;
        prevFirst = first;
    }
    // ...and reaches the end of the lane exactly as the window closes.
    brightTiles(2.75f, &first, &last);
    EXPECT_EQ(last, e);
    brightTiles(2.65f, &first, &last);
    EXPECT_LT(last, e);
    EXPECT_EQ(brightTiles(LanePhase(2.8f), &first, &last), 0);
}

TEST_F(FloorDrawRulesTest, LauncherMuzzleHeatsUpThroughTheCycle) {
    auto same = [](Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
    // The table expects one colour for the whole quiet window and a jump at 0.8. The full firing
    // colour is reached at 1.8 and held to 2.79.
    EXPECT_TRUE(same(LauncherMuzzleColor(0.0f), {120, 95, 70, 255}));
    EXPECT_TRUE(same(LauncherMuzzleColor(0.79f), {120, 95, 70, 255}));
    EXPECT_TRUE(same(LauncherMuzzleColor(0.8f), {235, 150, 60, 255}));
    EXPECT_TRUE(same(LauncherMuzzleColor(1.8f), {255, 235, 180, 255}));
    EXPECT_TRUE(same(LauncherMuzzleColor(2.79f), {255, 235, 180, 255}));
    // During the warning it only gets brighter and yellower.
    Color prev = LauncherMuzzleColor(0.8f);
    // Across the warning window red may hold steady but green must rise at every step, so the
    // muzzle turns yellower as firing nears.
    for (float ph = 0.9f; ph < 1.8f; ph += 0.1f) {
        Color c = LauncherMuzzleColor(ph);
        EXPECT_GE(c.r, prev.r);
        EXPECT_GT(c.g, prev.g);
        prev = c;
    }
}

TEST_F(FloorDrawRulesTest, CoinsBreatheAndCoinRushCoinsAreOneSmaller) {
    const float HALF_PI = 1.5707963f;
    struct Case {
        float t;
        int x, y;
        int r;
    };
    // Coin-rush coins are expected one pixel smaller in every case. The tile position shifts the
    // pulse: at t = 0, x = 2 gives 6 where x = 0 gives 5.
    const Case CASES[] = {
        {0.0f, 0, 0, 5},
        {HALF_PI / 4.0f, 0, 0, 6},        // sin = 1: trunc(6.5)
        {3.0f * HALF_PI / 4.0f, 0, 0, 3}, // sin = -1: trunc(3.5)
        {0.0f, 2, 0, 6},                  // sin(1.0) = 0.84: trunc(6.26)
    };
    for (const Case& c : CASES) {
        EXPECT_EQ(CoinRadius(c.t, c.x, c.y, false), c.r) << c.t << " " << c.x;
        EXPECT_EQ(CoinRadius(c.t, c.x, c.y, true), c.r - 1) << c.t << " " << c.x;
    }
}

TEST_F(FloorDrawRulesTest, FallingPlayerShrinksSinksAndFades) {
    struct Case {
        float fallLeft;
        FallLook look;
    };
    // Every fall time left at or above 0.18 shows the untouched look, and zero or negative time
    // shows the final look. The values are clamped at both ends.
    const Case CASES[] = {
        {0.5f, {12, 0, 80, 255}},    // more than a whole fall left: not started
        {0.18f, {12, 0, 80, 255}},
        {0.0801f, {6, 9, 135, 134}},  // 55.5 % of the way down
        {0.0f, {1, 17, 180, 38}},
        {-0.2f, {1, 17, 180, 38}},
    };
    for (const Case& c : CASES) {
        FallLook f = PlayerFallLook(c.fallLeft);
        EXPECT_EQ(f.radius, c.look.radius) << c.fallLeft;
        EXPECT_EQ(f.sink, c.look.sink) << c.fallLeft;
        EXPECT_EQ(f.shadowAlpha, c.look.shadowAlpha) << c.fallLeft;
        EXPECT_EQ(f.bodyAlpha, c.look.bodyAlpha) << c.fallLeft;
    }
}

TEST_F(FloorDrawRulesTest, DeadPlayerRisesFourteenPixelsInSevenTenthsOfASecond) {
    struct Case {
        float t;
        int rise;
    };
    // 10 pixels at half the time (linear would give 7) means the rise is front-loaded. The rise
    // must never drop while it runs and stays at 14 after 0.7 s.
    const Case CASES[] = {{0.0f, 0}, {0.35f, 10}, {0.7f, 14}, {3.0f, 14}};
    for (const Case& c : CASES) EXPECT_EQ(DeathRiseOffset(c.t), c.rise) << c.t;
    int prev = 0;
    for (float t = 0.05f; t <= 0.7f; t += 0.05f) {
        EXPECT_GE(DeathRiseOffset(t), prev);
        prev = DeathRiseOffset(t);
    }
}

TEST_F(FloorDrawRulesTest, ItemTileTakesTheKindOfItsFirstLiveRecord) {
    Floor(8, 8);
    MapSet(3, 4, 'I');
    // 6 is the value returned when no live record sits on the tile. Records are searched in array
    // order, so the sword at index 1 hides the shield at index 2.
    EXPECT_EQ(TileItemKind(3, 4), 6);  // no record: drawn as floor only
    itms[0] = ItemPickup{3, 4, false, IK_BMB};
    EXPECT_EQ(TileItemKind(3, 4), 6);  // a dead record does not count
    itms[1] = ItemPickup{3, 4, true, IK_SWD};
    itms[2] = ItemPickup{3, 4, true, IK_SHD};
    itms[3] = ItemPickup{5, 5, true, IK_GLD};
    EXPECT_EQ(TileItemKind(3, 4), IK_SWD);
    EXPECT_EQ(TileItemKind(5, 5), IK_GLD);
    EXPECT_EQ(TileItemKind(4, 3), 6);
}

TEST_F(FloorDrawRulesTest, LadderMarkerCoversTheFiveByFiveBlockWhileTheFirstRoomIsPlayed) {
    Floor(30, 30);
    roomKind = ROOM_ARTIFACT;
    artifactLadderX = 10;
    artifactLadderY = 12;
    struct Case {
        int x, y, ring;
    };
    // The expected ring is 1 within one tile of the ladder in both axes and 2 at exactly two
    // tiles. It is 0 at three or more, for example (13,12) or (7,9).
    const Case CASES[] = {
        {10, 12, 1}, {11, 11, 1}, {9, 13, 1}, {12, 12, 2}, {8, 14, 2},
        {10, 10, 2}, {13, 12, 0}, {10, 15, 0}, {7, 9, 0},
    };
    for (const Case& c : CASES) EXPECT_EQ(LadderMarkerRing(c.x, c.y), c.ring) << c.x << "," << c.y;
    // The marker needs all three: an artifact room, part 0 of it, and a ladder x that is not -1.
    artifactRoomPart = 1;  // in the vault the marker is gone
    EXPECT_EQ(LadderMarkerRing(10, 12), 0);
    artifactRoomPart = 0;
    roomKind = ROOM_NORMAL;
    EXPECT_EQ(LadderMarkerRing(10, 12), 0);
    roomKind = ROOM_ARTIFACT;
    artifactLadderX = -1;
    EXPECT_EQ(LadderMarkerRing(10, 12), 0);
}

TEST_F(FloorDrawRulesTest, EnemyLookFollowsTheRunAndTheFloor) {
    // The first argument set gives the bone crown in every room kind. Otherwise only the artifact
    // room changes the look, to the azure wisp.
    EXPECT_EQ(EnemyLookFor(false, ROOM_NORMAL), ENEMY_LOOK_ORDINARY);
    EXPECT_EQ(EnemyLookFor(false, ROOM_DARK), ENEMY_LOOK_ORDINARY);
    EXPECT_EQ(EnemyLookFor(false, ROOM_ARTIFACT), ENEMY_LOOK_AZURE_WISP);
    EXPECT_EQ(EnemyLookFor(true, ROOM_NORMAL), ENEMY_LOOK_BONE_CROWN);
    EXPECT_EQ(EnemyLookFor(true, ROOM_ARTIFACT), ENEMY_LOOK_BONE_CROWN);
}

}  // namespace
