// The maze toolkit: perfect mazes, the flood, the far-spot choices with the
// lower-half fallback, the protected route, and loops and caves.
#include <cstring>

#include "secrets_fixture.h"

namespace {

using MazeTest = SecretsTest;

// A w x h floor of walls, the player at (1, 1).
void WallFloor(int w, int h) {
    memset(map, ' ', sizeof map);
    mw = w;
    mh = h;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) map[CellIndex(x, y)] = '#';
    px = py = 1;
}

// Number of open tiles of the rectangle, and how many of them the last flood reached.
void CountOpen(int x0, int y0, int x1, int y1, int* open, int* reached) {
    *open = *reached = 0;
    for (int y = y0; y <= y1; y++)
        for (int x = x0; x <= x1; x++) {
            if (!MazeOpen(x, y)) continue;
            (*open)++;
            if (mazeDistance[CellIndex(x, y)] >= 0) (*reached)++;
        }
}

TEST_F(MazeTest, GenerateRandomMazeGivesAPerfectMaze) {
    struct Case {
        int w, h;          // wall rectangle 0..w-1 x 0..h-1
        int sx, sy;        // asked start
        int wantX, wantY;  // start cell returned
    } const cases[] = {
        {21, 15, 1, 1, 1, 1},      // odd sizes: the cells fill the rectangle
        {22, 16, 5, 7, 5, 7},      // even sizes: the last column and row stay wall
        {43, 31, 41, 29, 41, 29},  // the smallest vault
        {66, 46, 2, 2, 3, 3},      // a start between cells moves to the cell down-right
        {21, 15, 200, 200, 19, 13},  // a start beyond the grid is clamped to the last cell
        {3, 3, 1, 1, 1, 1},        // a single cell
        {4, 9, -5, 4, 1, 5},       // one column of cells; a negative start clamps to 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " start " << c.sx << "," << c.sy);
        WallFloor(c.w, c.h);
        MapRngStart(0xBADC0DEu, c.w * 100 + c.h);
        int sx = c.sx, sy = c.sy;
        GenerateRandomMaze(0, 0, c.w - 1, c.h - 1, &sx, &sy);
        EXPECT_EQ(sx, c.wantX);
        EXPECT_EQ(sy, c.wantY);

        int cw = (c.w - 3) / 2 + 1, ch = (c.h - 3) / 2 + 1;
        int cells = 0;
        for (int j = 0; j < ch; j++)
            for (int i = 0; i < cw; i++) {
                EXPECT_EQ(MapAt(1 + 2 * i, 1 + 2 * j), '.') << "cell " << i << "," << j;
                cells++;
            }
        // The border stays wall, and so does every tile between two diagonal cells.
        for (int x = 0; x < c.w; x++) EXPECT_TRUE(MapAt(x, 0) == '#' && MapAt(x, c.h - 1) == '#');
        for (int y = 0; y < c.h; y++) EXPECT_TRUE(MapAt(0, y) == '#' && MapAt(c.w - 1, y) == '#');
        for (int y = 2; y < c.h - 1; y += 2)
            for (int x = 2; x < c.w - 1; x += 2) EXPECT_EQ(MapAt(x, y), '#');

        // A tree over the cells: every cell reached, one passage fewer than cells.
        MazeFlood(sx, sy, 0, 0, c.w - 1, c.h - 1);
        int open = 0, reached = 0;
        CountOpen(0, 0, c.w - 1, c.h - 1, &open, &reached);
        EXPECT_EQ(open, 2 * cells - 1);
        EXPECT_EQ(reached, open);
    }
}

TEST_F(MazeTest, GenerateRandomMazeSkipsARectangleWithoutCells) {
    WallFloor(10, 10);
    map[CellIndex(1, 1)] = '.';
    unsigned before = map_rng;
    int sx = 1, sy = 1;
    GenerateRandomMaze(0, 0, 1, 8, &sx, &sy);  // no room for a cell column
    EXPECT_EQ(map_rng, before);
    EXPECT_EQ(MapAt(1, 1), '.');
}

TEST_F(MazeTest, TheSameSeedGrowsTheSameMaze) {
    std::string first;
    for (int pass = 0; pass < 2; pass++) {
        WallFloor(41, 29);
        MapRngStart(77u, 3);
        int sx = 9, sy = 9;
        GenerateRandomMaze(0, 0, 40, 28, &sx, &sy);
        std::string text;
        for (int y = 0; y < mh; y++) text += Row(y);
        if (pass == 0) {
            first = text;
        } else {
            EXPECT_EQ(text, first);
        }
    }
}

TEST_F(MazeTest, MazeOpenBlocksOnlyWallsVoidAndLaunchers) {
    LoadFloor({"#.+Lh$I0bQGorTMl D#"});
    for (int x = 0; x < mw; x++) {
        char c = MapAt(x, 0);
        EXPECT_EQ(MazeOpen(x, 0), c != '#' && c != ' ' && c != 'D') << c;
    }
    EXPECT_FALSE(MazeOpen(-1, 0));
    EXPECT_FALSE(MazeOpen(mw, 0));
}

TEST_F(MazeTest, MazeFloodDistancesAndPredecessors) {
    LoadFloor({
        "#########",
        "#@..#...#",
        "#.#.#.#.#",
        "#...r.#+#",
        "#####D###",
        "#.......#",
        "#########",
    });
    int maxD = MazeFlood(1, 1, 1, 1, 7, 5);
    struct Want {
        int x, y, d;
    } const wants[] = {
        {1, 1, 0}, {2, 1, 1}, {3, 1, 2}, {1, 3, 2}, {3, 3, 4}, {4, 3, 5},
        {5, 3, 6}, {5, 1, 8}, {7, 1, 10}, {7, 3, 12},
        {5, 4, -1},  // the launcher blocks
        {1, 5, -1},  // beyond it nothing is reached
        {4, 1, -1},  // walls are never reached
    };
    for (const Want& w : wants) EXPECT_EQ(mazeDistance[CellIndex(w.x, w.y)], w.d) << w.x << "," << w.y;
    EXPECT_EQ(maxD, 12);
    // Predecessors lead one step closer; the start has none.
    EXPECT_EQ(mazePrevX[CellIndex(1, 1)], -1);
    EXPECT_EQ(mazePrevY[CellIndex(1, 1)], -1);
    EXPECT_EQ(mazePrevX[CellIndex(4, 3)], 3);
    EXPECT_EQ(mazePrevY[CellIndex(4, 3)], 3);

    // The rectangle limits the flood, and the distances of an earlier flood are gone.
    EXPECT_EQ(MazeFlood(1, 1, 1, 1, 3, 3), 4);
    EXPECT_EQ(mazeDistance[CellIndex(4, 3)], -1);
    EXPECT_EQ(mazeDistance[CellIndex(7, 3)], -1);

    // A closed start or one outside the rectangle reaches nothing.
    EXPECT_EQ(MazeFlood(4, 1, 1, 1, 7, 5), 0);
    EXPECT_EQ(mazeDistance[CellIndex(1, 1)], -1);
    EXPECT_EQ(MazeFlood(1, 1, 2, 2, 7, 5), 0);
    EXPECT_EQ(mazeDistance[CellIndex(1, 1)], -1);
}

TEST_F(MazeTest, MazeChooseFarthestOnCorridors) {
    // On a straight corridor of length n the largest distance is n - 1; the
    // slack is at most (n - 1) / 7, and never below minDist when it can be met.
    struct Case {
        int len, minDist, lo, hi;  // the chosen x lies in 1 + lo .. 1 + hi
    } const cases[] = {
        {7, 24, 6, 6},    // slack 0: the very end, minDist beyond reach is cut to it
        {15, 0, 12, 14},  // slack up to 2
        {15, 14, 14, 14}, // minDist keeps the end
        {40, 24, 34, 39}, // slack up to 5
        {78, 0, 66, 77},  // slack up to 11
    };
    for (const Case& c : cases) {
        for (unsigned seed = 1; seed <= 40; seed++) {
            std::string row = "#";
            row += std::string(c.len, '.');
            row += "#";
            const std::string wall(c.len + 2, '#');
            LoadFloor({wall.c_str(), row.c_str(), wall.c_str()});
            MazeFlood(1, 1, 1, 1, c.len, 1);
            MapRngStart(seed, c.len);
            int x = -1, y = -1;
            ASSERT_TRUE(MazeChooseFarthest(1, 1, c.len, 1, c.minDist, &x, &y));
            EXPECT_EQ(y, 1);
            EXPECT_GE(x, 1 + c.lo) << "len " << c.len << " seed " << seed;
            EXPECT_LE(x, 1 + c.hi) << "len " << c.len << " seed " << seed;
        }
    }
}

TEST_F(MazeTest, MazeChooseFarthestKeepsTheSpotWhenNothingWasReached) {
    LoadFloor({"#####", "#...#", "#####"});
    MazeFlood(0, 0, 1, 1, 3, 1);  // a closed start: nothing reached
    int x = 2, y = 1;
    EXPECT_FALSE(MazeChooseFarthest(1, 1, 3, 1, 5, &x, &y));
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 1);
}

TEST_F(MazeTest, MazeChooseFarthestLowerHalf) {
    // The deepest tile lies in the upper half; the choice stays in rows 3..5
    // and takes the farthest floor tile there.
    LoadFloor({
        "#######",
        "#.....#",
        "#####.#",
        "#####.#",
        "#####.#",
        "#@....#",
        "#######",
    });
    MazeFlood(px, py, 1, 1, 5, 5);
    int x = -1, y = -1;
    MapRngStart(5u, 5);
    ASSERT_TRUE(MazeChooseFarthestLowerHalf(1, 1, 5, 5, 20, &x, &y));
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 3);
}

TEST_F(MazeTest, MazeChooseFarthestLowerHalfFallsBackToTheDeepestOpenTile) {
    struct Case {
        const char* what;
        std::initializer_list<const char*> rows;
        bool found;
        int x, y;
    };
    const Case cases[] = {
        {"lanes cover the lower half",
         {"#######", "#@....#", "#.###.#", "#rrrrr#", "#r###r#", "#rrrrr#", "#######"},
         true, 5, 5},
        {"first of two equally deep tiles",
         {"#######", "#..@..#", "###.###", "##L+L##", "##L#L##", "#######", "#######"},
         true, 2, 4},
        {"lower half walled off",
         {"#######", "#@....#", "#.....#", "#######", "#.....#", "#.....#", "#######"},
         false, 9, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadFloor(c.rows);
        MazeFlood(px, py, 1, 1, 5, 5);
        int x = 9, y = 9;
        unsigned before = map_rng;
        EXPECT_EQ(MazeChooseFarthestLowerHalf(1, 1, 5, 5, 20, &x, &y), c.found);
        EXPECT_EQ(map_rng, before);  // the fallback draws nothing
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
        if (c.found) {
            EXPECT_EQ(MapAt(x, y), '.');  // a hazard there becomes floor
        }
    }
}

TEST_F(MazeTest, MazeMarkPathMarksTheRouteBackToTheStart) {
    LoadFloor({
        "#######",
        "#@....#",
        "#.###.#",
        "#.#...#",
        "#######",
    });
    MazeFlood(1, 1, 1, 1, 5, 3);
    memset(artifactRoute, 0, sizeof artifactRoute);
    MazeMarkPath(3, 3);
    int marked = 0;
    for (int y = 0; y < mh; y++)
        for (int x = 0; x < mw; x++) marked += artifactRoute[CellIndex(x, y)];
    EXPECT_EQ(marked, mazeDistance[CellIndex(3, 3)] + 1);
    for (int x = 1; x <= 5; x++) EXPECT_EQ(artifactRoute[CellIndex(x, 1)], 1) << x;
    EXPECT_EQ(artifactRoute[CellIndex(1, 2)], 0);  // the dead end is not on the route
    EXPECT_EQ(artifactRoute[CellIndex(1, 3)], 0);
    EXPECT_EQ(artifactRoute[CellIndex(3, 3)], 1);

    // An unreached tile marks only itself.
    memset(artifactRoute, 0, sizeof artifactRoute);
    MazeMarkPath(4, 2);
    EXPECT_EQ(artifactRoute[CellIndex(4, 2)], 1);
    EXPECT_EQ(artifactRoute[CellIndex(5, 2)], 0);
}

TEST_F(MazeTest, FeaturesOnlyOpenTheMazeUp) {
    for (unsigned seed = 1; seed <= 20; seed++) {
        SCOPED_TRACE(seed);
        WallFloor(45, 33);
        MapRngStart(seed, 9);
        int sx = 1, sy = 1;
        GenerateRandomMaze(0, 0, 44, 32, &sx, &sy);
        std::string before;
        for (int y = 0; y < mh; y++) before += Row(y);
        if (seed % 2) AddMazeFeatures(1, 1, 43, 31, 4, 12);
        else AddHiddenRoomMazeFeatures(1, 1, 43, 31);
        int opened = 0;
        for (int y = 0; y < mh; y++)
            for (int x = 0; x < mw; x++) {
                char was = before[y * mw + x], now = MapAt(x, y);
                if (was == '.') {
                    EXPECT_EQ(now, '.');
                }
                if (was == '#' && now == '.') opened++;
                // Caves stay strictly inside the feature rectangle, loops within it.
                if (x == 0 || y == 0 || x == mw - 1 || y == mh - 1) {
                    EXPECT_EQ(now, '#');
                }
            }
        EXPECT_GT(opened, 0);
        // Everything stays connected to the start.
        MazeFlood(sx, sy, 0, 0, mw - 1, mh - 1);
        int open = 0, reached = 0;
        CountOpen(0, 0, mw - 1, mh - 1, &open, &reached);
        EXPECT_EQ(reached, open);
    }
}

}  // namespace
