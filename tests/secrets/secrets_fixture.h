// Shared fixture and helpers of the side-room, maze and artifact-room tests:
// a clean world with the secret modules reset, floors forced into the debug
// scenarios, and a reachability check that opens locks once a key is reached.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "floors/floor_fixture.h"
#include "secrets/artifacts.h"
#include "secrets/design_library.h"
#include "secrets/locks.h"
#include "secrets/maze.h"
#include "secrets/side_rooms.h"

// The debug scenario that forces an artifact room is its floor kind.
constexpr int SCENARIO_ARTIFACT_ROOM = ROOM_ARTIFACT;

class SecretsTest : public FloorTest {
protected:
    void SetUp() override {
        FloorTest::SetUp();
        ResetSecrets();
    }
    void TearDown() override {
        ResetSecrets();
        ResetDesignLibrary();
        FloorTest::TearDown();
    }
    // Clean secret modules with the committed lock assignments loaded: the
    // tests run in a temporary folder, where the game's own path finds none.
    static void ResetSecrets() {
        ResetSideRooms();
        ResetArtifactRooms();
        ResetMaze();
        ResetLocks();
        ResetDesignLibrary();
        LoadLockAssignmentsFrom(UMBRAFELL_SOURCE_DIR
                                "/assets/design_library/artifact_lock_assignments.txt");
        for (bool& owned : artifactOwned) owned = false;
        debugSecretChance = 1;
        debugPortalChance = 1;
    }
};

// Cell index of (x, y) in map-indexed grids.
inline int CellIndex(int x, int y) { return y * MAP_W + x; }

// True for the tile of a universal key ('0'..'9', 'b'..'f').
inline bool IsKeyTile(char c) { return (c >= '0' && c <= '9') || (c >= 'b' && c <= 'f'); }

// Key id of a key tile, -1 for any other tile.
inline int KeyIdOf(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'b' && c <= 'f') return 10 + (c - 'b');
    return -1;
}

// Tiles the player can reach from the start when every key reached may be
// used: walls, launchers and void block; a locked object opens once a key of
// its mask has been reached, the side-room gate once its key has. The flood
// is repeated until nothing new opens.
inline std::vector<unsigned char> ReachableWithKeys() {
    std::vector<unsigned char> seen(MAP_W * MAP_H, 0);
    unsigned keysReached = 0;
    for (int round = 0; round < 32; round++) {
        std::fill(seen.begin(), seen.end(), 0);
        std::vector<int> queue;
        seen[CellIndex(px, py)] = 1;
        queue.push_back(CellIndex(px, py));
        for (size_t h = 0; h < queue.size(); h++) {
            int x = queue[h] % MAP_W, y = queue[h] / MAP_W;
            const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
            for (int d = 0; d < 4; d++) {
                int nx = x + dx[d], ny = y + dy[d];
                if (!InFloor(nx, ny) || seen[CellIndex(nx, ny)]) continue;
                char c = MapAt(nx, ny);
                if (c == ' ' || c == '#' || c == 'D') continue;
                if (c == 'G' && !(keysReached & 1u)) continue;
                if (c == 'Q') {
                    const LockedObject* lo = FindLockedObjectAt(nx, ny);
                    if (!lo || !(lo->keyMask & keysReached)) continue;
                }
                seen[CellIndex(nx, ny)] = 1;
                queue.push_back(CellIndex(nx, ny));
            }
        }
        unsigned before = keysReached;
        for (int y = 0; y < mh; y++)
            for (int x = 0; x < mw; x++)
                if (seen[CellIndex(x, y)] && KeyIdOf(MapAt(x, y)) >= 0)
                    keysReached |= 1u << KeyIdOf(MapAt(x, y));
        if (keysReached == before) break;
    }
    return seen;
}
