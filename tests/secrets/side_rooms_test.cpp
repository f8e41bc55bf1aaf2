// Side rooms: the tile tests, the gate and its key, and the shapes the
// generator gives at the edges of the map (a narrow floor that must widen, a
// tall floor that caps the room's height, the corridor's column).
#include "actors/player.h"
#include "secrets_fixture.h"

namespace {

using SideRoomTest = SecretsTest;

// Generates the side-room scenario for (seed, round); false when the room did not fit.
bool SideRoomAt(unsigned seed, int round) {
    GenAt(seed, round, round - 1 - round / 10, SCENARIO_SIDE_ROOM);
    return hiddenTop >= 0;
}

TEST_F(SideRoomTest, TileTestsFollowTheRoomAndItsCorridor) {
    hiddenLeft = 4;
    hiddenTop = 20;
    hiddenWidth = 40;
    hiddenHeight = 30;
    hiddenEntryX = 8;
    hiddenEntryStartY = 12;
    struct Case {
        int x, y;
        bool room, entry;
    } const cases[] = {
        {4, 20, true, false},   {43, 49, true, false},  {44, 20, false, false}, {43, 50, false, false},
        {3, 25, false, false},  {8, 19, false, true},   {8, 12, false, true},   {8, 11, false, false},
        {8, 20, true, false},   {9, 15, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsHiddenRoomTile(c.x, c.y), c.room) << c.x << "," << c.y;
        EXPECT_EQ(IsHiddenRoomEntryTile(c.x, c.y), c.entry) << c.x << "," << c.y;
    }
    ResetSideRooms();
    EXPECT_FALSE(IsHiddenRoomTile(4, 20));
    EXPECT_FALSE(IsHiddenRoomEntryTile(8, 15));
    EXPECT_FALSE(HasSideRoomKey());
}

TEST_F(SideRoomTest, ANarrowFloorWidensWithVoid) {
    // Round 6 floors are 33 wide: every room (38..50 wide) widens the map to
    // roomW + 4, and the new columns of the main floor's rows are void.
    bool saw38 = false;
    for (unsigned seed = 1; seed <= 150; seed++) {
        ASSERT_TRUE(SideRoomAt(seed * 2654435761u, 6)) << seed;
        const int mainH = hiddenEntryStartY + 1;
        EXPECT_EQ(hiddenMainWidth, 33);
        EXPECT_EQ(mw, hiddenWidth + 4);
        EXPECT_EQ(hiddenLeft, 2);
        for (int y = 0; y < mainH; y++)
            for (int x = 33; x < mw; x++) EXPECT_EQ(MapAt(x, y), ' ') << x << "," << y;
        if (hiddenWidth == 38) {
            saw38 = true;
            EXPECT_EQ(mw, 42);
        }
        if (HasFailure()) return;
    }
    EXPECT_TRUE(saw38);
}

TEST_F(SideRoomTest, ATallFloorCapsTheRoomsHeight) {
    // From round 30 the main floor is 42 rows: the room's top wall lies on
    // row 47..51 and the room never reaches past row 95.
    bool sawFull = false;
    for (unsigned seed = 1; seed <= 300; seed++) {
        ASSERT_TRUE(SideRoomAt(seed * 40503u + 7u, 31)) << seed;
        const int t = hiddenTop - 1;
        EXPECT_EQ(hiddenEntryStartY, 41);
        EXPECT_GE(t, 47);
        EXPECT_LE(t, 51);
        EXPECT_LE(hiddenHeight, 94 - t);
        EXPECT_GE(hiddenHeight, 34 < 94 - t ? 34 : 94 - t);
        EXPECT_EQ(mh, t + hiddenHeight + 2);
        EXPECT_LE(mh, MAP_H);
        if (t == 51 && hiddenHeight == 43) {
            sawFull = true;
            EXPECT_EQ(mh, 96);
        }
        if (HasFailure()) return;
    }
    EXPECT_TRUE(sawFull);
}

TEST_F(SideRoomTest, TheCorridorMeetsAMazeCell) {
    for (unsigned seed : FLOOR_TEST_SEEDS) {
        for (int round = 1; round <= 45; round++) {
            if (!SideRoomAt(seed, round)) continue;
            SCOPED_TRACE(testing::Message() << std::hex << seed << std::dec << " round " << round);
            int offset = hiddenEntryX - hiddenLeft;
            EXPECT_GE(offset, 2);
            EXPECT_EQ(offset % 2, 0);
            EXPECT_LE(hiddenEntryX, hiddenMainWidth - 2);
            EXPECT_LE(hiddenEntryX, hiddenLeft + hiddenWidth - 3);
            // Straight below the corridor lies open maze.
            EXPECT_NE(MapAt(hiddenEntryX, hiddenTop), '#');
            if (HasFailure()) return;
        }
    }
}

// A small floor with the gate key at (2, 1) and the gate at (2, 2).
void GateFloor() {
    LoadFloor({
        "#####",
        "#@0.#",
        "##G##",
        "#...#",
        "#####",
    });
    gs = GS_PLAY;
    hiddenKeyX = 2;
    hiddenKeyY = 1;
    hiddenGateX = 2;
    hiddenGateY = 2;
    hiddenEntryX = 2;
    hiddenEntryStartY = 2;
    hiddenTop = 4;
    hiddenLeft = 1;
    hiddenWidth = 3;
    hiddenHeight = 1;
}

TEST_F(SideRoomTest, TheGateKeyIsAlsoAJadeeyeKey) {
    GateFloor();
    EXPECT_FALSE(CollectSideRoomKeyAt(3, 1));  // not the key's tile
    TryMove(1, 0);
    EXPECT_EQ(MapAt(2, 1), '.');
    EXPECT_TRUE(HasSideRoomKey());
    EXPECT_EQ(UniversalKeyCount(0), 1);
    EXPECT_EQ(hiddenKeyX, -1);
    EXPECT_FALSE(CollectSideRoomKeyAt(2, 1));  // picked up once only

    TryMove(0, 1);  // into the gate
    EXPECT_EQ(MapAt(2, 2), 'o');
    EXPECT_EQ(px, 2);
    EXPECT_EQ(py, 2);
    EXPECT_FALSE(HasSideRoomKey());
    EXPECT_EQ(UniversalKeyCount(0), 0);
    EXPECT_FALSE(OpenSideRoomGateAt(2, 2));  // already open
}

TEST_F(SideRoomTest, TheGateStaysShutWithoutBothKeys) {
    struct Case {
        const char* what;
        bool gateKey;   // the gate key was picked up
        int jadeeyes;   // Jadeeye keys held when bumping the gate
    } const cases[] = {
        {"gate key spent on another lock", true, 0},
        {"a Jadeeye key from elsewhere only", false, 1},
        {"nothing", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetSecrets();
        GateFloor();
        MapSet(2, 1, '.');
        hiddenRoomHasKey = c.gateKey;
        for (int i = 0; i < c.jadeeyes; i++) CollectUniversalKey(0);
        px = 2;
        py = 1;
        TryMove(0, 1);
        EXPECT_EQ(MapAt(2, 2), 'G');
        EXPECT_EQ(py, 1);
        EXPECT_EQ(HasSideRoomKey(), c.gateKey);
        EXPECT_EQ(UniversalKeyCount(0), c.jadeeyes);
    }
}

TEST_F(SideRoomTest, TheGateOpensOnlyOnItsClosedTile) {
    GateFloor();
    hiddenRoomHasKey = true;
    CollectUniversalKey(0);
    EXPECT_FALSE(OpenSideRoomGateAt(2, 1));  // not the gate's tile
    MapSet(2, 2, 'o');
    EXPECT_FALSE(OpenSideRoomGateAt(2, 2));  // not a closed gate
    EXPECT_TRUE(HasSideRoomKey());
    EXPECT_EQ(UniversalKeyCount(0), 1);
}

}  // namespace
