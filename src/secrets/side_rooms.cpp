// Side rooms: the generator that appends a maze chamber below a normal floor,
// the gate and its key, and the tile tests the player's step and the portal
// placement use. Every draw comes from MapRand in a fixed order, so a seed
// rebuilds the same room.
#include "secrets/side_rooms.h"

#include <cstring>

#include "core/map_rng.h"
#include "core/tiles.h"
#include "core/world.h"
#include "floors/floorgen.h"
#include "floors/hazards.h"
#include "progress/stats.h"
#include "secrets/artifacts.h"
#include "secrets/locks.h"
#include "secrets/maze.h"

int hiddenTop = -1, hiddenLeft = -1, hiddenMainWidth = -1, hiddenWidth = 0, hiddenHeight = 0;
int hiddenEntryX = -1, hiddenEntryStartY = -1;
int hiddenGateX = -1, hiddenGateY = -1;
int hiddenKeyX = -1, hiddenKeyY = -1;
bool hiddenRoomHasKey = false;

// Size limits of the room and the map it grows.
constexpr int SIDE_ROOM_MIN_H = 16;
constexpr int SIDE_ROOM_MAX_MAP_W = 79;
// The Jadeeye key opens the gate.
constexpr int GATE_KEY_ID = 0;

// Candidate tiles of the hazard helpers, one slot per tile of the largest map.
static int candX[MAZE_CELLS];
static int candY[MAZE_CELLS];

static int Abs(int a) { return a < 0 ? -a : a; }

// ---- Per-floor state --------------------------------------------------------------------

// Forgets the corridor, the gate and the gate key.
void ResetHiddenRoomAccess() {
    hiddenEntryX = -1;
    hiddenEntryStartY = -1;
    hiddenGateX = -1;
    hiddenGateY = -1;
    hiddenKeyX = -1;
    hiddenKeyY = -1;
    hiddenRoomHasKey = false;
}

// Puts every side-room global back to start-up values (tests).
void ResetSideRooms() {
    hiddenTop = hiddenLeft = hiddenMainWidth = -1;
    hiddenWidth = hiddenHeight = 0;
    ResetHiddenRoomAccess();
}

// ---- Queries and the player's steps -------------------------------------------------------

// True inside the side room's interior rectangle.
bool IsHiddenRoomTile(int x, int y) {
    return hiddenTop >= 0 && x >= hiddenLeft && x < hiddenLeft + hiddenWidth && y >= hiddenTop &&
           y < hiddenTop + hiddenHeight;
}

// True on the corridor, both wall openings included.
bool IsHiddenRoomEntryTile(int x, int y) {
    return hiddenEntryX >= 0 && x == hiddenEntryX && y >= hiddenEntryStartY && y < hiddenTop;
}

// True while the gate key is held and unused.
bool HasSideRoomKey() { return hiddenRoomHasKey; }

// Takes the gate key when (x, y) is its tile; true when it did. The step goes
// on to count the same tile as an ordinary Jadeeye key.
bool CollectSideRoomKeyAt(int x, int y) {
    if (hiddenKeyX < 0 || x != hiddenKeyX || y != hiddenKeyY || hiddenRoomHasKey) return false;
    hiddenRoomHasKey = true;
    hiddenKeyX = -1;
    hiddenKeyY = -1;
    return true;
}

// Opens the gate at (x, y): it needs the gate key picked up and a Jadeeye key
// still held (one spent elsewhere leaves the gate shut); the Jadeeye key is used up.
bool OpenSideRoomGateAt(int x, int y) {
    if (hiddenGateX < 0 || x != hiddenGateX || y != hiddenGateY) return false;
    if (!hiddenRoomHasKey || UniversalKeyCount(GATE_KEY_ID) < 1) return false;
    if (MapAt(x, y) != TILE_GATE) return false;
    ConsumeUniversalKey(GATE_KEY_ID);
    StatsLockOpened(GATE_KEY_ID);
    StatsSideRoomGateOpened();
    MapSet(x, y, TILE_GATE_OPEN);
    hiddenRoomHasKey = false;
    return true;
}

// ---- Generation -------------------------------------------------------------------------

// Puts the gate key on a tile chosen uniformly among the free floor tiles of
// the main floor that the player can reach (not the start, not under an enemy).
bool PlaceSideRoomKey(int mainW, int mainH) {
    MazeFlood(px, py, 1, 1, mainW - 2, mainH - 2);
    int kx = -1, ky = -1, c = 0;
    for (int y = 1; y <= mainH - 2; y++) {
        for (int x = 1; x <= mainW - 2; x++) {
            if (MapAt(x, y) != TILE_FLOOR || mazeDistance[y * MAP_W + x] <= 0) continue;
            bool enemy = false;
            for (int i = 0; i < MAX_ENES && !enemy; i++)
                enemy = enes[i].alive && (int)(enes[i].x + 0.5f) == x && (int)(enes[i].y + 0.5f) == y;
            if (enemy) continue;
            c++;
            if (MapRand(1, c) == 1) {
                kx = x;
                ky = y;
            }
        }
    }
    if (kx < 0) return false;
    MapSet(kx, ky, UniversalKeyTileFromId(GATE_KEY_ID));
    hiddenKeyX = kx;
    hiddenKeyY = ky;
    hiddenRoomHasKey = false;
    return true;
}

// Arrow lanes across the room: one or two rows, well apart from each other and
// from the top, each with its launcher in the room's left wall.
static void AddSideRoomLanes(int left, int right, int top, int bottom) {
    int want = 1 + MapRand(0, 1);
    int laneY[2];
    int lanes = 0;
    for (int t = 0; t < 100 && lanes < want; t++) {
        int y = MapRand(top + 3, bottom - 3);
        bool ok = Abs(y - top) > 5;
        for (int i = 0; i < lanes && ok; i++) ok = Abs(y - laneY[i]) > 5;
        if (!ok) continue;
        laneY[lanes++] = y;
        MapSet(left - 1, y, TILE_LAUNCHER);
        for (int x = left; x <= right - 1; x++) MapSet(x, y, TILE_LANE);
    }
}

// The reward: an artifact not yet owned, else a 100-coin pile; guarded by one
// of the artifact's locks, whose key goes into the maze (on the route when it can).
static void AddSideRoomReward(int left, int right, int top, int bottom, int rx, int ry) {
    char reward = ArtifactRewardTile(floorArtifact);
    MapSet(rx, ry, reward);
    int lock = ChooseAssignedLock(floorArtifact);
    if (lock < 0) return;
    unsigned mask = lockedKeyMasks[lock];
    int key = ChooseAssignedKey(mask);
    if (key >= 0) {
        if (!PlaceGeneratedKey(key, left, top, right - 1, bottom, rx, ry, 6, true, 4))
            PlaceGeneratedKey(key, left, top, right - 1, bottom, rx, ry, 0, false, 0);
    }
    RegisterLockedObjectWithKeyMaskAt(rx, ry, lock, mask, reward);
}

// The side room. Strategy: draw the room's size, fit it under the main floor
// (widening the map with void when the room is wider, capping its height so
// the map stays within 96 rows), pick a corridor column at an even offset
// from the left wall so it meets a maze cell, then grow the map, cut an
// access path from the start down to the corridor, carve a perfect maze and
// open it up with loops and caves. Lanes cross the room; the reward sits at a
// far reached floor tile of the lower half, and the route to it (and up the
// corridor) stays free of lava, spikes and trapdoors. Coins, one item, the
// reward with its lock and key, and at random a gate with its key on the main
// floor complete it. A room that does not fit is given up quietly; the draws
// made until then still count.
void AddHiddenRoom() {
    const int mainW = mw, mainH = mh;

    int roomH = 34 + MapRand(0, 10);
    int roomW = 38 + MapRand(0, 12);
    if (mainH + roomH > MAP_H) roomH = MAP_H - mainH;
    if (roomH < SIDE_ROOM_MIN_H) return;

    int newW = (roomW + 3 >= mainW) ? roomW + 4 : mainW;
    if (newW > SIDE_ROOM_MAX_MAP_W) return;
    int left = MapRand(2, newW - roomW - 2);
    int right = left + roomW;  // the right wall's column

    int lo = left + 2;
    int hi = (right - 3 >= mainW - 1) ? mainW - 2 : right - 3;
    if (hi < lo) return;
    int entryX = lo + 2 * MapRand(0, (hi - lo) / 2);

    int corridor = 5 + MapRand(0, 4);
    int t = mainH + corridor;  // the room's top wall
    if (roomH > MAP_H - 2 - t) roomH = MAP_H - 2 - t;
    if (roomH < SIDE_ROOM_MIN_H) return;

    hiddenLeft = left;
    hiddenTop = t + 1;
    hiddenMainWidth = mainW;
    hiddenWidth = roomW;
    hiddenHeight = roomH;
    hiddenEntryX = entryX;
    hiddenEntryStartY = mainH - 1;

    // Grow the map: void right of the main floor and everywhere below it.
    for (int y = 0; y < mainH; y++)
        for (int x = mainW; x < newW; x++) map[y * MAP_W + x] = TILE_VOID;
    mw = newW;
    mh = t + roomH + 2;
    for (int y = mainH; y < mh; y++)
        for (int x = 0; x < MAP_W; x++) map[y * MAP_W + x] = TILE_VOID;

    // The room's walls and the two openings of the corridor.
    for (int y = t; y <= mh - 1; y++) {
        MapSet(left - 1, y, TILE_WALL);
        MapSet(right, y, TILE_WALL);
    }
    for (int x = left - 1; x <= right; x++) {
        MapSet(x, t, TILE_WALL);
        MapSet(x, mh - 1, TILE_WALL);
    }
    MapSet(entryX, mainH - 1, TILE_FLOOR);
    MapSet(entryX, t, TILE_FLOOR);

    // Access on the main floor: down the start's column, then along the row
    // above the bottom wall to the corridor.
    for (int y = py; y <= mainH - 2; y++) {
        char c = MapAt(px, y);
        if (c == TILE_WALL || c == TILE_LAUNCHER || c == TILE_VOID) MapSet(px, y, TILE_FLOOR);
    }
    int sx = px < entryX ? 1 : -1;
    for (int x = px;; x += sx) {
        char c = MapAt(x, mainH - 2);
        if (c == TILE_WALL || c == TILE_LAUNCHER || c == TILE_VOID) MapSet(x, mainH - 2, TILE_FLOOR);
        if (x == entryX) break;
    }

    // The maze and its loops and caves.
    int startX = entryX, startY = t + 1;
    GenerateRandomMaze(left - 1, t, right, mh - 1, &startX, &startY);
    const int top = t + 1, bottom = mh - 2;
    AddHiddenRoomMazeFeatures(left, top, right - 1, bottom);

    AddSideRoomLanes(left, right, top, bottom);

    for (int y = mainH; y <= t - 1; y++) {
        MapSet(entryX, y, TILE_FLOOR);
        MapSet(entryX - 1, y, TILE_WALL);
        MapSet(entryX + 1, y, TILE_WALL);
    }

    // The protected route from the corridor to the reward spot.
    memset(artifactRoute, 0, sizeof artifactRoute);
    MazeFlood(entryX, top, left, top, right - 1, bottom);
    int rx = entryX, ry = top;
    MazeChooseFarthestLowerHalf(left, top, right - 1, bottom, 20, &rx, &ry);
    MazeMarkPath(rx, ry);
    for (int y = mainH - 1; y <= top; y++) artifactRoute[y * MAP_W + entryX] = 1;

    // Hazards off the route.
    int n = RoomCandidates(left, top, right - 1, bottom, candX, candY);
    ShuffleRoomTiles(candX, candY, n);
    int lava = 16 + MapRand(0, 17);
    PlaceLavaPools(candX, candY, n, lava);
    int spikes = 17 + MapRand(0, 15);
    PlaceRoomHazard(TILE_SPIKES, spikes, candX, candY, n);
    int trapdoors = 5 + MapRand(0, 7);
    PlaceRoomHazard(TILE_TRAPDOOR, trapdoors, candX, candY, n);

    floorArtifact = ChooseArtifactForLocation(true);

    // Coins and one item anywhere in the room but the start and the reward spot.
    int coinsPlaced = 0;
    for (int k = 0; k < 1800 && coinsPlaced < 28; k++) {
        int x = MapRand(left, right - 1);
        int y = MapRand(top, bottom);
        if ((x == entryX && y == top) || (x == rx && y == ry)) continue;
        if (PlaceRoomCoin(x, y)) coinsPlaced++;
    }
    for (int k = 0; k < 700; k++) {
        int x = MapRand(left, right - 1);
        int y = MapRand(top, bottom);
        if ((x == entryX && y == top) || (x == rx && y == ry)) continue;
        int kind = MapRand(0, 4);
        if (PlaceRoomItem(x, y, kind)) break;
    }

    AddSideRoomReward(left, right, top, bottom, rx, ry);

    // Half of the rooms get a gate in the main floor's bottom wall.
    if (MapRand(1, 100) <= 50 && PlaceSideRoomKey(mainW, mainH)) {
        hiddenGateX = entryX;
        hiddenGateY = mainH - 1;
        MapSet(entryX, mainH - 1, TILE_GATE);
    }

    StatsSideRoomAppeared();
}
