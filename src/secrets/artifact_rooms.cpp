// Artifact rooms: an artifact portal leads into a wisp cave (the first room)
// whose ladder leads down into a maze vault holding the reward. Both rooms
// draw from a seed of their own, derived from the run seed, so a seeded run
// meets the same rooms in the same order.
#include <cstring>

#include "core/map_rng.h"
#include "core/tiles.h"
#include "core/world.h"
#include "floors/floorgen.h"
#include "floors/hazards.h"
#include "secrets/artifacts.h"
#include "secrets/design_library.h"
#include "secrets/locks.h"
#include "secrets/maze.h"

int artifactRoomSerial = 0;
unsigned artifactRoomSeed = 1;
int artifactRoomPart = 0;
int artifactLadderX = -1, artifactLadderY = -1;
int artifactExitX = -1, artifactExitY = -1;

// Seed used instead of a zero seed.
constexpr unsigned ARTIFACT_ZERO_SEED = 0xC0FFEE01u;
constexpr int WISPS_MAX = MAX_ENES;
constexpr int VAULT_WISPS = 16;
constexpr float VAULT_WISP_INTERVAL = 0.55f;

// Candidate tiles of the hazard helpers and the wisp spots.
static int candX[MAZE_CELLS];
static int candY[MAZE_CELLS];

static int Abs(int a) { return a < 0 ? -a : a; }
static int Manhattan(int ax, int ay, int bx, int by) { return Abs(ax - bx) + Abs(ay - by); }
static char& Cell(int x, int y) { return map[y * MAP_W + x]; }

// Puts every artifact-room global back to start-up values (tests).
void ResetArtifactRooms() {
    artifactRoomSerial = 0;
    artifactRoomSeed = 1;
    artifactRoomPart = 0;
    artifactLadderX = artifactLadderY = -1;
    artifactExitX = artifactExitY = -1;
}

// Starts the artifact rooms of a seeded run from the first again.
void ResetSeededArtifactSequence() { artifactRoomSerial = 0; }

// True in the first part of an artifact room, where the ladder leads down.
bool CanEnterArtifactVaultRoom() { return roomKind == ROOM_ARTIFACT && artifactRoomPart == 0; }

// The reward tile of a spot holding `artifact`: the artifact while it is not
// owned, otherwise (or without an artifact) a 100-coin pile.
char ArtifactRewardTile(int artifact) {
    bool fresh = artifact >= 0 && artifact < ARTIFACT_COUNT && !artifactOwned[artifact];
    return fresh ? TILE_ARTIFACT : TILE_COIN_PILE;
}

// Turns the vault's exit into the Treasure, once its reward has been taken.
void RevealArtifactTreasure() {
    if (artifactExitX >= 0 && artifactExitY >= 0) MapSet(artifactExitX, artifactExitY, TILE_TREASURE);
}

// ---- Shared steps -------------------------------------------------------------------------

// Empties the map (void everywhere) and every actor table and the route.
static void ClearRoomState() {
    memset(map, TILE_VOID, sizeof map);
    memset(enes, 0, sizeof enes);
    memset(coins, 0, sizeof coins);
    memset(itms, 0, sizeof itms);
    memset(prts, 0, sizeof prts);
    memset(artifactRoute, 0, sizeof artifactRoute);
}

// Clears the interior part of the 5 x 5 block around (cx, cy) to floor.
static void ClearBlock(int cx, int cy) {
    for (int y = cy - 2; y <= cy + 2; y++)
        for (int x = cx - 2; x <= cx + 2; x++)
            if (x >= 1 && y >= 1 && x <= mw - 2 && y <= mh - 2) Cell(x, y) = TILE_FLOOR;
}

// Shuffled hazards (lava pools, then spikes) on the floor tiles off the route.
static void PlaceRoomHazards(int lavaBase, int lavaLo, int lavaHi, int spikeBase, int spikeLo, int spikeHi) {
    int n = RoomCandidates(1, 1, mw - 2, mh - 2, candX, candY);
    ShuffleRoomTiles(candX, candY, n);
    int lava = lavaBase + MapRand(lavaLo, lavaHi);
    PlaceLavaPools(candX, candY, n, lava);
    int spikes = spikeBase + MapRand(spikeLo, spikeHi);
    PlaceRoomHazard(TILE_SPIKES, spikes, candX, candY, n);
}

// Puts a wisp into the first free enemy slot; false when the table is full.
static bool AddWisp(int x, int y, float interval) {
    for (int i = 0; i < MAX_ENES; i++) {
        if (enes[i].alive) continue;
        enes[i] = Enemy{(float)x, (float)y, 0.0f, interval, true};
        return true;
    }
    return false;
}

// Places a key (the constrained way first, then anywhere reachable).
static void PlaceKeyNear(int key, int avoidX, int avoidY, int avoidDist, int minPlayerDist) {
    if (!PlaceGeneratedKey(key, 1, 1, mw - 2, mh - 2, avoidX, avoidY, avoidDist, true, minPlayerDist))
        PlaceGeneratedKey(key, 1, 1, mw - 2, mh - 2, avoidX, avoidY, 0, false, 0);
}

// ---- The first room -------------------------------------------------------------------------

// Seeds the floor source for a new artifact room from the run seed, the
// current floor state of the source, the round and the room's serial number.
static unsigned ArtifactRoomSeedNow() {
    unsigned seed = run_seed ^ map_rng ^ ((unsigned)roundn * 0x85EBCA6Bu) ^
                    ((unsigned)artifactRoomSerial * 0x9E3779B9u) ^ 0xA17F39D1u;
    return seed == 0 ? ARTIFACT_ZERO_SEED : seed;
}

// The wisp cave. Strategy: an open cave with about a quarter of its tiles
// scattered walls, the start at the top and the ladder near the bottom, a
// carved corridor if the scatter cut them apart, the route between them
// protected from the lava and spikes that fill the rest. Swords and a shield
// lie by the ladder, the vault's key (when its reward is locked) somewhere
// in the cave, coins everywhere, and with enemies on about thirty fast wisps
// keep away from the start and the ladder.
void GenArtifactRoom() {
    artifactRoomSerial += 1;
    unsigned seed = ArtifactRoomSeedNow();
    artifactRoomSeed = seed;
    artifactRoomPart = 0;
    artifactFirstRoomKeyCollected = false;
    artifactExitX = artifactExitY = -1;
    MapRngStart(seed, (int)((seed >> 16) ^ (unsigned)artifactRoomSerial));

    SelectArtifactVaultContent(ChooseArtifactForLocation(false));

    mw = 55 + MapRand(0, 20);
    mh = 37 + MapRand(0, 12);
    ClearRoomState();
    for (int y = 0; y < mh; y++) {
        for (int x = 0; x < mw; x++) {
            if (x == 0 || y == 0 || x == mw - 1 || y == mh - 1) {
                Cell(x, y) = TILE_WALL;
                continue;
            }
            Cell(x, y) = MapRand(0, 99) > 23 ? TILE_FLOOR : TILE_WALL;
        }
    }

    px = mw / 2 + MapRand(-2, 2);
    py = 2;
    int r = MapRand(0, 2);
    int lx = r == 0 ? mw / 4 : (r == 1 ? mw / 2 : 3 * mw / 4);
    lx += MapRand(-2, 2);
    int ly = mh - 4;
    artifactLadderX = lx;
    artifactLadderY = ly;
    ClearBlock(px, py);
    ClearBlock(lx, ly);

    // The ladder must be reachable: carve down, across and down again if not.
    MazeFlood(px, py, 1, 1, mw - 2, mh - 2);
    if (mazeDistance[ly * MAP_W + lx] < 0) {
        int mid = py + (ly - py) * 2 / 3;
        for (int y = py; y <= mid; y++) Cell(px, y) = TILE_FLOOR;
        int sx = px < lx ? 1 : -1;
        for (int x = px;; x += sx) {
            Cell(x, mid) = TILE_FLOOR;
            if (x == lx) break;
        }
        for (int y = mid; y <= ly; y++) Cell(lx, y) = TILE_FLOOR;
    }
    MazeFlood(px, py, 1, 1, mw - 2, mh - 2);
    MazeMarkPath(lx, ly);

    PlaceRoomHazards(mw * mh / 120, 20, 28, mw * mh / 50, 32, 44);

    ClearBlock(lx, ly);
    PlaceRoomItem(lx - 1, ly, IK_SWD);
    PlaceRoomItem(lx + 1, ly, IK_SWD);
    PlaceRoomItem(lx, ly + 1, IK_SHD);
    Cell(lx, ly) = TILE_LADDER;

    if (artifactHasLockedReward) PlaceKeyNear(artifactVaultKeyId, lx, ly, 7, 6);

    int coinCount = 0;
    for (int t = 0; t < 5000 && coinCount < 38; t++) {
        int x = MapRand(1, mw - 2);
        int y = MapRand(1, mh - 2);
        if (Manhattan(x, y, px, py) <= 4 || Manhattan(x, y, lx, ly) <= 5) continue;
        if (PlaceRoomCoin(x, y)) coinCount++;
    }

    // Wisp spots are shuffled even with enemies off, so both runs draw alike.
    int n = 0;
    for (int y = 1; y <= mh - 2; y++)
        for (int x = 1; x <= mw - 2; x++) {
            if (Cell(x, y) != TILE_FLOOR) continue;
            if (Manhattan(x, y, px, py) <= 11 || Manhattan(x, y, lx, ly) <= 6) continue;
            candX[n] = x;
            candY[n] = y;
            n++;
        }
    ShuffleRoomTiles(candX, candY, n);
    if (!eneon) return;
    int target = 29 + MapRand(0, 3);
    int wisps = 0;
    for (int i = 0; i < n && wisps < target && wisps < WISPS_MAX; i++) {
        bool crowded = false;
        for (int e = 0; e < MAX_ENES && !crowded; e++)
            crowded = enes[e].alive && Manhattan(candX[i], candY[i], (int)enes[e].x, (int)enes[e].y) <= 3;
        if (crowded) continue;
        float interval = 0.42f + 0.01f * (float)MapRand(0, 13);
        if (AddWisp(candX[i], candY[i], interval)) wisps++;
    }
}

// ---- The vault --------------------------------------------------------------------------------

// The vault. Strategy: a perfect maze over the whole room, opened up with
// loops and small caves; the reward goes on one of the farthest cells from
// the start and the exit on one of the farthest from the reward, and the
// route start - reward - exit is kept free of the lava and spikes scattered
// over the rest. Coins, two items and sixteen slower wisps fill it; a key
// missed upstairs lies in the maze again.
void GenArtifactVaultRoom(bool missedKey) {
    unsigned seed = artifactRoomSeed ^ 0x6D2B79F5u;
    if (seed == 0) seed = ARTIFACT_ZERO_SEED;
    MapRngStart(seed, (int)((seed >> 16) ^ (unsigned)artifactRoomSerial));

    mw = 43 + MapRand(0, 22);
    mh = 31 + MapRand(0, 14);
    ClearRoomState();
    floorArtifact = artifactVaultArtifactId;
    for (int y = 0; y < mh; y++)
        for (int x = 0; x < mw; x++) Cell(x, y) = TILE_WALL;

    px = 1 + 2 * MapRand(0, (mw - 3) / 2);
    py = 1 + 2 * MapRand(0, (mh - 3) / 2);
    int sx = px, sy = py;
    GenerateRandomMaze(0, 0, mw - 1, mh - 1, &sx, &sy);
    int loops = 6 + MapRand(0, 18);
    int caves = 2 + MapRand(0, 5);
    AddMazeFeatures(1, 1, mw - 2, mh - 2, caves, loops);

    MazeFlood(px, py, 1, 1, mw - 2, mh - 2);
    int rx = px, ry = py;
    MazeChooseFarthest(1, 1, mw - 2, mh - 2, 24, &rx, &ry);
    MazeMarkPath(rx, ry);

    MazeFlood(rx, ry, 1, 1, mw - 2, mh - 2);
    artifactExitX = rx;
    artifactExitY = ry;
    MazeChooseFarthest(1, 1, mw - 2, mh - 2, 16, &artifactExitX, &artifactExitY);
    MazeMarkPath(artifactExitX, artifactExitY);
    const int ex = artifactExitX, ey = artifactExitY;

    PlaceRoomHazards(mw * mh / 52, 18, 26, mw * mh / 70, 20, 28);

    // Coins and two items anywhere but the start, the reward and the exit.
    int coinCount = 0;
    for (int t = 0; t < 2600 && coinCount < 34; t++) {
        int x = MapRand(1, mw - 2);
        int y = MapRand(1, mh - 2);
        if ((x == px && y == py) || (x == rx && y == ry) || (x == ex && y == ey)) continue;
        if (PlaceRoomCoin(x, y)) coinCount++;
    }
    int items = 0;
    for (int t = 0; t < 900 && items < 2; t++) {
        int x = MapRand(1, mw - 2);
        int y = MapRand(1, mh - 2);
        if ((x == px && y == py) || (x == rx && y == ry) || (x == ex && y == ey)) continue;
        int kind = MapRand(0, 4);
        if (PlaceRoomItem(x, y, kind)) items++;
    }

    char reward = ArtifactRewardTile(floorArtifact);
    bool locked = false;
    if (artifactLockDesignId >= 0)
        locked = RegisterLockedObjectWithKeyMaskAt(rx, ry, artifactLockDesignId, artifactLockKeyMask, reward);
    if (!locked) Cell(rx, ry) = reward;
    Cell(px, py) = TILE_FLOOR;

    // Wisp spots are shuffled even with enemies off, so both runs draw alike.
    int n = 0;
    for (int y = 1; y <= mh - 2; y++)
        for (int x = 1; x <= mw - 2; x++) {
            if (Cell(x, y) != TILE_FLOOR || Manhattan(x, y, px, py) <= 9) continue;
            if ((x == rx && y == ry) || (x == ex && y == ey)) continue;
            candX[n] = x;
            candY[n] = y;
            n++;
        }
    ShuffleRoomTiles(candX, candY, n);
    if (eneon)
        for (int i = 0; i < n && i < VAULT_WISPS; i++) AddWisp(candX[i], candY[i], VAULT_WISP_INTERVAL);

    if (missedKey) PlaceKeyNear(artifactVaultKeyId, rx, ry, 6, 4);
}
