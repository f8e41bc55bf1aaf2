// The tutorial book's sample maps: their own generator, their fixed shapes,
// that start and goal are joined, and that they are built once and the same
// in every run.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/map_rng.h"
#include "core/tiles.h"
#include "ui/tutorial.h"

namespace {

class TutorialMapsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetGuideMaps(); }
    void TearDown() override { ResetGuideMaps(); }

    static int Count(const GuideMap* m, char c) {
        int n = 0;
        for (int y = 0; y < m->h; y++)
            for (int x = 0; x < m->w; x++) n += m->cells[y][x] == c;
        return n;
    }
    static int dist[GUIDE_MAP_ROWS][GUIDE_MAP_COLS];
};

int TutorialMapsTest::dist[GUIDE_MAP_ROWS][GUIDE_MAP_COLS];

TEST_F(TutorialMapsTest, GeneratorIsXorshift32AndRangesStayInBounds) {
    GuideSeed(1u);
    unsigned x = 1u;
    for (int i = 0; i < 5; i++) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        EXPECT_EQ(GuideRandom(), x);
    }
    GuideSeed(1373503495u);
    for (int i = 0; i < 2000; i++) {
        int v = GuideRange(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LE(v, 4);
    }
    EXPECT_EQ(GuideRange(7, 7), 7);
    EXPECT_EQ(GuideRange(9, 2), 9);
    GuideSeed(0u);  // a zero seed would repeat zeros for ever
    EXPECT_NE(GuideRandom(), 0u);
}

TEST_F(TutorialMapsTest, EachMapHasItsSizeBorderStartAndGoal) {
    struct Case {
        int kind;
        int w, h;
        int sx, sy;
        int gx, gy;  // -1: not fixed
    } cases[] = {
        {GUIDE_BOSS_ARENA, 27, 19, 13, 16, 13, 3},
        {GUIDE_SIDE_ROOM, 48, 46, -1, -1, -1, -1},
        {GUIDE_ARTIFACT_ROOM, 64, 42, 32, 2, 48, 38},
        {GUIDE_VAULT, 54, 38, 3, 3, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const GuideMap* m = GuideMapForKind(c.kind);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->kind, c.kind);
        EXPECT_EQ(m->w, c.w);
        EXPECT_EQ(m->h, c.h);
        EXPECT_LE(m->w, GUIDE_MAP_COLS);
        if (c.sx >= 0) {
            EXPECT_EQ(m->startX, c.sx);
            EXPECT_EQ(m->startY, c.sy);
        }
        if (c.gx >= 0) {
            EXPECT_EQ(m->goalX, c.gx);
            EXPECT_EQ(m->goalY, c.gy);
        }
        // The outer ring is wall (the side room's launcher sits in its left wall).
        for (int x = 0; x < m->w; x++) {
            EXPECT_EQ(m->cells[0][x], TILE_WALL) << x;
            EXPECT_EQ(m->cells[m->h - 1][x], TILE_WALL) << x;
        }
        for (int y = 0; y < m->h; y++) {
            char l = m->cells[y][0];
            EXPECT_TRUE(l == TILE_WALL || l == TILE_LAUNCHER) << y;
            EXPECT_EQ(m->cells[y][m->w - 1], TILE_WALL) << y;
        }
        // Start and goal are walkable and joined; everything beside the map is void.
        ASSERT_TRUE(GuideWalkable(m->cells[m->startY][m->startX]));
        GuideFlood(m, m->startX, m->startY, dist);
        EXPECT_GE(dist[m->goalY][m->goalX], 0);
        EXPECT_NE(m->startX * 100 + m->startY, m->goalX * 100 + m->goalY);
        for (int x = m->w; x < GUIDE_MAP_COLS; x++) EXPECT_EQ(m->cells[0][x], TILE_VOID);
    }
    EXPECT_EQ(GuideMapForKind(-1), nullptr);
    EXPECT_EQ(GuideMapForKind(GUIDE_MAP_COUNT), nullptr);
}

TEST_F(TutorialMapsTest, BossArenaIsTheGamesArenaWithoutCoinsAndItems) {
    const GuideMap* m = GuideMapForKind(GUIDE_BOSS_ARENA);
    EXPECT_EQ(Count(m, TILE_PLATE), 4);
    EXPECT_EQ(m->cells[5][13], TILE_PLATE);
    EXPECT_EQ(m->cells[13][13], TILE_PLATE);
    EXPECT_EQ(m->cells[9][4], TILE_PLATE);
    EXPECT_EQ(m->cells[9][22], TILE_PLATE);
    EXPECT_EQ(Count(m, TILE_CANNON), 2);
    EXPECT_EQ(m->cells[9][2], TILE_CANNON);
    EXPECT_EQ(m->cells[9][24], TILE_CANNON);
    EXPECT_EQ(Count(m, TILE_COIN) + Count(m, TILE_ITEM), 0);
    EXPECT_EQ(Count(m, TILE_FLOOR), 25 * 17 - 6);
}

TEST_F(TutorialMapsTest, RoomsHoldTheirParts) {
    const GuideMap* side = GuideMapForKind(GUIDE_SIDE_ROOM);
    EXPECT_EQ(Count(side, TILE_GATE), 1);
    EXPECT_EQ(Count(side, TILE_KEY), 1);
    EXPECT_EQ(Count(side, TILE_ARTIFACT), 1);
    EXPECT_EQ(Count(side, TILE_LAUNCHER), 1);
    EXPECT_GT(Count(side, TILE_LANE), 20);
    EXPECT_GT(Count(side, GUIDE_ROUTE), 20);
    EXPECT_GT(Count(side, TILE_LAVA) * Count(side, TILE_SPIKES) * Count(side, TILE_TRAPDOOR) * Count(side, TILE_COIN), 0);
    EXPECT_EQ(Count(side, (char)(TILE_KEY_DIGIT_0 + 5)), 1);  // the example key
    EXPECT_EQ(side->cells[side->goalY][side->goalX], TILE_ARTIFACT);
    for (int y = 1; y <= 5; y++) EXPECT_NE(side->cells[y][side->startX], TILE_WALL) << y;  // the main strip

    const GuideMap* room = GuideMapForKind(GUIDE_ARTIFACT_ROOM);
    EXPECT_EQ(room->cells[38][48], TILE_LADDER);
    EXPECT_EQ(Count(room, TILE_ITEM), 3);
    EXPECT_GT(Count(room, GUIDE_WISP), 5);
    int walls = Count(room, TILE_WALL) - 2 * (64 + 40);
    EXPECT_GT(walls, 62 * 40 * 15 / 100);  // about a quarter of the inside is scattered wall
    EXPECT_LT(walls, 62 * 40 * 30 / 100);

    const GuideMap* vault = GuideMapForKind(GUIDE_VAULT);
    EXPECT_EQ(Count(vault, TILE_ARTIFACT), 1);
    EXPECT_EQ(Count(vault, TILE_TREASURE), 1);
    EXPECT_EQ(vault->cells[vault->goalY][vault->goalX], TILE_TREASURE);
    EXPECT_GT(Count(vault, GUIDE_WISP), 0);
}

TEST_F(TutorialMapsTest, TheVaultsExitLiesOnTheCellFarthestFromTheReward) {
    GuideMap m = *GuideMapForKind(GUIDE_VAULT);
    int rx = -1, ry = -1;
    for (int y = 0; y < m.h; y++)
        for (int x = 0; x < m.w; x++) {
            if (m.cells[y][x] == TILE_ARTIFACT) rx = x, ry = y;
            if (m.cells[y][x] != TILE_WALL) m.cells[y][x] = TILE_FLOOR;  // the maze as it was carved
        }
    ASSERT_GE(rx, 0);
    GuideFlood(&m, rx, ry, dist);
    int farthest = 0;  // over every cell but the ladder's foot itself
    for (int y = 0; y < m.h; y++)
        for (int x = 0; x < m.w; x++)
            if (dist[y][x] > farthest && !(x == m.startX && y == m.startY)) farthest = dist[y][x];
    EXPECT_EQ(dist[m.goalY][m.goalX], farthest);
}

TEST_F(TutorialMapsTest, RoutesJoinStartAndGoalWithoutHazards) {
    for (int kind = GUIDE_SIDE_ROOM; kind < GUIDE_MAP_COUNT; kind++) {
        SCOPED_TRACE(kind);
        GuideMap m = *GuideMapForKind(kind);
        // Walking only on the route (and the cells it joins) still gets from start to goal.
        for (int y = 0; y < m.h; y++)
            for (int x = 0; x < m.w; x++) {
                char c = m.cells[y][x];
                bool keep = c == GUIDE_ROUTE || c == TILE_GATE || c == TILE_KEY || c == TILE_ARTIFACT ||
                            c == TILE_TREASURE || c == TILE_LADDER || c == TILE_LANE ||
                            (x == m.startX && y == m.startY);
                if (!keep) m.cells[y][x] = TILE_WALL;
            }
        GuideFlood(&m, m.startX, m.startY, dist);
        EXPECT_GE(dist[m.goalY][m.goalX], 0);
    }
}

TEST_F(TutorialMapsTest, MapsAreBuiltOnceAndTheSameInEveryRun) {
    GuideMap first[GUIDE_MAP_COUNT];
    for (int k = 0; k < GUIDE_MAP_COUNT; k++) first[k] = *GuideMapForKind(k);
    // Kept: a second request returns the same map without building it again.
    const GuideMap* again = GuideMapForKind(GUIDE_VAULT);
    EXPECT_EQ(again, &guideMaps[GUIDE_VAULT]);
    EXPECT_TRUE(guideMapsBuilt[GUIDE_VAULT]);
    // Built afresh, in another order and with the floor random source busy, they come out the same.
    ResetGuideMaps();
    MapRngStart(1234u, 7);
    for (int k = GUIDE_MAP_COUNT - 1; k >= 0; k--) {
        GuideSeed(99u);
        const GuideMap* m = GuideMapForKind(k);
        EXPECT_EQ(memcmp(m->cells, first[k].cells, sizeof m->cells), 0) << k;
        EXPECT_EQ(m->goalX, first[k].goalX);
        EXPECT_EQ(m->goalY, first[k].goalY);
    }
}

TEST_F(TutorialMapsTest, CarvingHelpersStayInsideTheirRectangle) {
    GuideMap m;
    memset(&m, TILE_VOID, sizeof m);
    m.w = 21;
    m.h = 15;
    for (int y = 0; y < m.h; y++)
        for (int x = 0; x < m.w; x++) m.cells[y][x] = TILE_WALL;
    GuideSeed(5u);
    GuideMaze(&m, 1, 1, 19, 13, 1, 1);
    // A perfect maze: every odd cell is floor and reachable.
    GuideFlood(&m, 1, 1, dist);
    for (int y = 1; y <= 13; y += 2)
        for (int x = 1; x <= 19; x += 2) EXPECT_GE(dist[y][x], 0) << x << "," << y;
    GuideLoopsAndChambers(&m, 1, 1, 19, 13, 5, 2);
    EXPECT_EQ(GuideScatter(&m, 1, 1, 19, 13, TILE_COIN, 4), 4);
    EXPECT_TRUE(GuidePlaceExampleKey(&m, 1, 1, 19, 13));
    for (int x = 0; x < m.w; x++) {
        EXPECT_EQ(m.cells[0][x], TILE_WALL);
        EXPECT_EQ(m.cells[m.h - 1][x], TILE_WALL);
    }
    for (int y = 0; y < m.h; y++) {
        EXPECT_EQ(m.cells[y][0], TILE_WALL);
        EXPECT_EQ(m.cells[y][m.w - 1], TILE_WALL);
    }
    // A full map takes no more: scatter gives up quietly.
    GuideMap full = m;
    for (int y = 1; y < 14; y++)
        for (int x = 1; x < 20; x++) full.cells[y][x] = TILE_WALL;
    EXPECT_EQ(GuideScatter(&full, 1, 1, 19, 13, TILE_LAVA, 3), 0);
    EXPECT_FALSE(GuidePlaceExampleKey(&full, 1, 1, 19, 13));
    EXPECT_FALSE(GuideMarkRoute(&full, 1, 1, 19, 13));
}

}  // namespace
