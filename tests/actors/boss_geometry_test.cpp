// Boss geometry: distance, standing room, the aim line, dash steps and the
// flame path that stops at walls.
#include "boss_fixture.h"

namespace {

using BossGeometryTest = BossTest;

// The dominant axis advances n tiles and the other gets n·minor/major rounded half up: (4, 2) at n
// 1 gives 0.5 → 1; (-3, 1) at n 2 gives 0.67 → 1. (1, 5) at n 7 shows the line runs past its
// target; a zero vector or n 0 gives (0, 0).
TEST_F(BossGeometryTest, AimLineWalksTheDominantAxisAndRoundsHalfUp) {
    struct Case {
        int dx, dy, n, ox, oy;
    } cases[] = {
        {5, 0, 1, 1, 0},   {5, 0, 3, 3, 0},   {0, -4, 2, 0, -2},  {4, 2, 1, 1, 1},
        {4, 2, 2, 2, 1},   {4, 2, 3, 3, 2},   {4, 2, 4, 4, 2},    {4, 1, 2, 2, 1},
        {-3, 1, 1, -1, 0}, {-3, 1, 2, -2, 1}, {-3, 1, 3, -3, 1},  {2, -6, 1, 0, -1},
        {2, -6, 2, 1, -2}, {2, -6, 3, 1, -3}, {2, -6, 6, 2, -6},  {3, 3, 1, 1, 1},
        {-2, -2, 5, -5, -5}, {0, 0, 4, 0, 0}, {4, 2, 0, 0, 0},    {1, 5, 7, 1, 7},
    };
    for (const Case& c : cases) {
        boss.aimDx = c.dx;
        boss.aimDy = c.dy;
        // Preset to 99 so outputs the call never writes cannot pass.
        int ox = 99, oy = 99;
        AimOffsetAt(c.n, &ox, &oy);
        EXPECT_EQ(ox, c.ox) << c.dx << "," << c.dy << " n " << c.n;
        EXPECT_EQ(oy, c.oy) << c.dx << "," << c.dy << " n " << c.n;
    }
}

// Each step is offset(n) minus offset(n-1): for (4, 2) the offsets (0,0), (1,1), (2,1), (3,2),
// (4,2) give steps (1,1), (1,0), (1,1), (1,0).
TEST_F(BossGeometryTest, DashStepsAreSingleTilesAlongTheLine) {
    struct Case {
        int dx, dy, n, sx, sy;
    } cases[] = {
        {4, 2, 1, 1, 1}, {4, 2, 2, 1, 0}, {4, 2, 3, 1, 1}, {4, 2, 4, 1, 0},
        {0, -3, 1, 0, -1}, {-7, 0, 9, -1, 0}, {2, -6, 1, 0, -1}, {2, -6, 2, 1, -1},
    };
    for (const Case& c : cases) {
        boss.aimDx = c.dx;
        boss.aimDy = c.dy;
        int sx, sy;
        AimStepAt(c.n, &sx, &sy);
        EXPECT_EQ(sx, c.sx) << c.dx << "," << c.dy << " n " << c.n;
        EXPECT_EQ(sy, c.sy) << c.dx << "," << c.dy << " n " << c.n;
    }
    // Every step of a long diagonal line moves at most one tile per axis.
    boss.aimDx = 9;
    boss.aimDy = -4;
    // For (9, -4) x always moves 1 and y moves 0 or -1, so the dash never skips a tile.
    for (int n = 1; n < 40; n++) {
        int sx, sy;
        AimStepAt(n, &sx, &sy);
        EXPECT_EQ(sx, 1);
        EXPECT_TRUE(sy == 0 || sy == -1);
    }
}

TEST_F(BossGeometryTest, AimUnitIsNormalisedAndDownWhenEmpty) {
    // (3, -4) has length 5, giving (0.6, -0.8); a zero aim falls back to straight down (0, 1).
    boss.aimDx = 3;
    boss.aimDy = -4;
    float ux, uy;
    AimUnit(&ux, &uy);
    EXPECT_FLOAT_EQ(ux, 0.6f);
    EXPECT_FLOAT_EQ(uy, -0.8f);
    boss.aimDx = boss.aimDy = 0;
    AimUnit(&ux, &uy);
    EXPECT_FLOAT_EQ(ux, 0.0f);
    EXPECT_FLOAT_EQ(uy, 1.0f);
}

// Distance is measured to the nearest tile of x 12–13, y 2–3: (20, 9) is 7 across and 6 down, so
// 7; (13, 16) is 13 below row 3.
TEST_F(BossGeometryTest, DistanceIsChebyshevToTheNearestFootprintTile) {
    Arena();
    struct Case {
        int ppx, ppy, d;
    } cases[] = {
        {13, 16, 13}, {12, 3, 0}, {13, 2, 0}, {10, 1, 2}, {15, 2, 2},
        {11, 5, 2},   {20, 9, 7}, {5, 3, 7},  {14, 4, 1},
    };
    Place(12, 2, 0, 0);
    for (const Case& c : cases) {
        px = c.ppx;
        py = c.ppy;
        EXPECT_EQ(BossDistToPlayer(), c.d) << c.ppx << "," << c.ppy;
        // BossInRange is inclusive: true at exactly the distance, false one less.
        EXPECT_EQ(BossInRange(c.d), true);
        EXPECT_EQ(BossInRange(c.d - 1), false);
    }
    // An inactive boss is in range of nothing and covers no tile.
    boss.active = false;
    px = 12;
    py = 3;
    EXPECT_FALSE(BossInRange(5));
    EXPECT_FALSE(BossCovers(12, 3));
}

// The 2×2 footprint from (x, y) must stay inside the border and off '#': (24, 16) reaches column
// 25 and is fine, (25, 16) would touch the border column 26. Every footprint touching the wall at
// (5, 5) fails, while the '+' at (7, 7) does not block (6, 6).
TEST_F(BossGeometryTest, StandingRoomKeepsOffTheBorderAndWalls) {
    Arena();
    MapSet(5, 5, '#');
    MapSet(7, 7, '+');
    struct Case {
        int x, y;
        bool ok;
    } cases[] = {
        {1, 1, true},   {0, 1, false},  {1, 0, false},  {24, 16, true}, {25, 16, false},
        {24, 17, false}, {4, 4, false}, {5, 5, false},  {4, 5, false},  {3, 3, true},
        {6, 6, true},   {1, 8, true},   {12, 4, true},  {23, 8, true},  {-3, 4, false},
    };
    for (const Case& c : cases) EXPECT_EQ(CanOccupy(c.x, c.y), c.ok) << c.x << "," << c.y;
}

// The aim starts from the footprint tile nearest the player: for (12, 10) that is (12, 3), offset
// (0, 1), leaving (0, 7); for (5, 1) it is (12, 2), offset (0, 0), leaving (-7, -1). Aiming also
// zeroes dashSteps.
TEST_F(BossGeometryTest, AimStartsFromTheNearestFootprintTile) {
    Arena();
    struct Case {
        int ppx, ppy, ox, oy, dx, dy;
    } cases[] = {
        {13, 16, 1, 1, 0, 13}, {5, 1, 0, 0, -7, -1}, {20, 3, 1, 1, 7, 0},
        {12, 10, 0, 1, 0, 7},  {3, 2, 0, 0, -9, 0},
    };
    for (const Case& c : cases) {
        Place(12, 2, c.ppx, c.ppy);
        boss.dashSteps = 5;
        AimBossAtPlayer();
        EXPECT_EQ(boss.aimOx, c.ox) << c.ppx << "," << c.ppy;
        EXPECT_EQ(boss.aimOy, c.oy) << c.ppx << "," << c.ppy;
        EXPECT_EQ(boss.aimDx, c.dx) << c.ppx << "," << c.ppy;
        EXPECT_EQ(boss.aimDy, c.dy) << c.ppx << "," << c.ppy;
        EXPECT_EQ(boss.dashSteps, 0);
    }
}

// Standing inside the footprint, the player's column on the boss's bottom row becomes the origin
// and the attack points straight down.
TEST_F(BossGeometryTest, PlayerInsideTheFootprintIsAttackedStraightDown) {
    Arena(20);
    const int inside[4][2] = {{12, 2}, {13, 2}, {12, 3}, {13, 3}};
    for (const auto& p : inside) {
        Place(12, 2, p[0], p[1]);
        AimBossAtPlayer();
        EXPECT_EQ(boss.aimOx, p[0] - 12);
        EXPECT_EQ(boss.aimOy, 1);
        EXPECT_EQ(boss.aimDx, 0);
        EXPECT_EQ(boss.aimDy, 1);
        int sx, sy;
        AimStepAt(1, &sx, &sy);
        EXPECT_EQ(sx, 0);
        EXPECT_EQ(sy, 1);
        // The flame starts on the row below the boss, in the player's column.
        EXPECT_TRUE(FireCoversTile(p[0], 4));
        EXPECT_FALSE(FireCoversTile(p[0], 3));
    }
}

TEST_F(BossGeometryTest, FlameCoversItsRangeAndStopsAtTheFirstWall) {
    // Fire starts on row 4 and covers 10 tiles, rows 4 to 13.
    Arena(20);  // CRIMSON HERALD: 10 tiles of fire
    Place(12, 2, 13, 16);
    AimBossAtPlayer();
    int x, y;
    EXPECT_TRUE(FirePathTile(1, &x, &y));
    EXPECT_EQ(x, 13);
    EXPECT_EQ(y, 4);
    EXPECT_TRUE(FireCoversTile(13, 4));
    EXPECT_TRUE(FireCoversTile(13, 13));
    EXPECT_FALSE(FireCoversTile(13, 14));  // beyond the range
    EXPECT_FALSE(FireCoversTile(12, 6));   // beside the line
    EXPECT_FALSE(FireCoversTile(13, 3));   // the boss's own tile

    // A wall at row 8 ends the flame: row 7 is still covered, and path tile 5, which is row 8,
    // reports false.
    MapSet(13, 8, '#');
    EXPECT_TRUE(FireCoversTile(13, 7));
    EXPECT_FALSE(FireCoversTile(13, 8));
    EXPECT_FALSE(FireCoversTile(13, 9));  // behind the wall
    EXPECT_FALSE(FirePathTile(5, &x, &y));

    // Out of the map: aim up from the top row.
    Place(12, 1, 13, 0);
    boss.aimOx = 1;
    boss.aimOy = 0;
    boss.aimDx = 0;
    boss.aimDy = -1;
    EXPECT_FALSE(FirePathTile(1, &x, &y));  // the border wall
    EXPECT_FALSE(FirePathTile(3, &x, &y));  // off the map
    EXPECT_EQ(y, -2);
}

}  // namespace
