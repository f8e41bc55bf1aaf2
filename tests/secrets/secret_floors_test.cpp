// Generation invariants of the secret floors over a table of seeds and
// rounds: forced side rooms, forced artifact portals and forced artifact
// rooms with their vaults. Every reward and key can be reached (a lock counts
// as open once a key of its mask is reachable), the gate and the corridor sit
// where they belong, the mazes are connected, no record lies without its
// tile, and the same seed always gives the same floor.
#include <cstdlib>
#include <sstream>

#include "actors/floor_start.h"
#include "secrets_fixture.h"
#include "support/records_on_tiles.h"

namespace {

using SecretFloorTest = SecretsTest;

std::string What(unsigned seed, int round, const char* scene) {
    std::ostringstream s;
    s << scene << " seed " << std::hex << seed << std::dec << " round " << round;
    return s.str();
}

int Manhattan(int ax, int ay, int bx, int by) { return abs(ax - bx) + abs(ay - by); }

// Every live coin, item and portal record lies on its tile, and every such
// tile has its record; every locked object on its tile, every enemy on ground.
void ExpectRecordsOnTiles() {
    EXPECT_EQ(RecordsOffTheirTiles(), "");
    for (int i = 0; i < lockedObjectCount; i++) {
        const LockedObject& lo = lockedObjects[i];
        EXPECT_EQ(MapAt(lo.x, lo.y), 'Q') << "locked object " << i;
    }
    for (int i = 0; i < MAX_ENES; i++) {
        if (!enes[i].alive) continue;
        char c = MapAt((int)(enes[i].x + 0.5f), (int)(enes[i].y + 0.5f));
        EXPECT_TRUE(c != ' ' && c != '#' && c != 'D') << "enemy " << i << " on '" << c << "'";
    }
}

// Every exit, reward, key and locked object can be reached from the start.
void ExpectEverythingReachable() {
    std::vector<unsigned char> seen = ReachableWithKeys();
    for (int y = 0; y < mh; y++)
        for (int x = 0; x < mw; x++) {
            char c = MapAt(x, y);
            bool exit = c == 'T' || c == 'M' || c == 'l';
            bool target = exit || c == 'A' || c == '%' || c == 'Q' || IsKeyTile(c);
            if (target) {
                EXPECT_TRUE(seen[CellIndex(x, y)]) << "'" << c << "' at " << x << "," << y;
            }
        }
}

// The floor's one reward tile inside the rectangle: an open 'A' or '%', or a
// locked object that reveals one. Returns how many there are.
int RewardsIn(int x0, int y0, int x1, int y1, int* rx, int* ry) {
    int n = 0;
    for (int y = y0; y <= y1; y++)
        for (int x = x0; x <= x1; x++) {
            char c = MapAt(x, y);
            const LockedObject* lo = c == 'Q' ? FindLockedObjectAt(x, y) : nullptr;
            if (c == 'A' || c == '%' || (lo && (lo->rewardTile == 'A' || lo->rewardTile == '%'))) {
                n++;
                *rx = x;
                *ry = y;
            }
        }
    return n;
}

// No lava, spikes or trapdoor on the protected route.
void ExpectRouteFree(int x0, int y0, int x1, int y1) {
    for (int y = y0; y <= y1; y++)
        for (int x = x0; x <= x1; x++) {
            if (!artifactRoute[CellIndex(x, y)]) continue;
            char c = MapAt(x, y);
            EXPECT_TRUE(c != 'L' && c != '+' && c != 'h' && c != '#')
                << "'" << c << "' on the route at " << x << "," << y;
        }
}

// Every open tile of the rectangle is connected to (sx, sy).
void ExpectConnected(int sx, int sy, int x0, int y0, int x1, int y1) {
    MazeFlood(sx, sy, x0, y0, x1, y1);
    int unreached = 0;
    for (int y = y0; y <= y1; y++)
        for (int x = x0; x <= x1; x++)
            if (MazeOpen(x, y) && mazeDistance[CellIndex(x, y)] < 0) unreached++;
    EXPECT_EQ(unreached, 0);
}

// The side room's shape: walls, corridor, gate, void, lanes, maze and reward.
void ExpectSideRoom() {
    const int mainW = hiddenMainWidth, mainH = hiddenEntryStartY + 1;
    const int left = hiddenLeft, right = hiddenLeft + hiddenWidth, t = hiddenTop - 1;
    const int top = hiddenTop, bottom = mh - 2, ex = hiddenEntryX;
    EXPECT_LE(mw, 79);
    EXPECT_LE(mh, MAP_H);
    EXPECT_EQ(mh, t + hiddenHeight + 2);
    EXPECT_GE(hiddenWidth, 38);
    EXPECT_LE(hiddenWidth, 50);
    EXPECT_GE(hiddenHeight, 16);
    EXPECT_LE(hiddenHeight, 44);
    EXPECT_GE(t - mainH, 5);
    EXPECT_LE(t - mainH, 9);
    EXPECT_GE(left, 2);
    EXPECT_LE(right, mw - 2);
    ASSERT_TRUE(px >= 1 && py >= 1 && px <= mainW - 2 && py <= mainH - 2);

    // Walls round the room; launchers only in its left wall.
    int lanes = 0;
    for (int y = t; y < mh; y++) {
        char l = MapAt(left - 1, y);
        EXPECT_TRUE(l == '#' || l == 'D') << "left wall row " << y;
        EXPECT_EQ(MapAt(right, y), '#') << "right wall row " << y;
        if (l != 'D') continue;
        lanes++;
        int laneTiles = 0;
        for (int x = left; x < right; x++) laneTiles += MapAt(x, y) == 'r';
        EXPECT_GE(laneTiles, hiddenWidth - 1) << "lane row " << y;
        EXPECT_GT(y - top, 5);
    }
    EXPECT_GE(lanes, 1);
    EXPECT_LE(lanes, 2);
    for (int x = left - 1; x <= right; x++) {
        EXPECT_EQ(MapAt(x, mh - 1), '#');
        EXPECT_EQ(MapAt(x, t), x == ex ? '.' : '#') << "top wall column " << x;
    }

    // The corridor, and the gate (or the opening) in the main floor's bottom wall.
    for (int y = mainH; y < t; y++) {
        EXPECT_EQ(MapAt(ex, y), '.');
        EXPECT_EQ(MapAt(ex - 1, y), '#');
        EXPECT_EQ(MapAt(ex + 1, y), '#');
    }
    if (hiddenGateX >= 0) {
        EXPECT_EQ(hiddenGateX, ex);
        EXPECT_EQ(hiddenGateY, mainH - 1);
        EXPECT_EQ(MapAt(ex, mainH - 1), 'G');
        ASSERT_GE(hiddenKeyX, 1);
        EXPECT_LE(hiddenKeyX, mainW - 2);
        EXPECT_LE(hiddenKeyY, mainH - 2);
        EXPECT_EQ(MapAt(hiddenKeyX, hiddenKeyY), '0');
        EXPECT_FALSE(hiddenKeyX == px && hiddenKeyY == py);
    } else {
        EXPECT_EQ(MapAt(ex, mainH - 1), '.');
        EXPECT_EQ(hiddenKeyX, -1);
    }
    EXPECT_EQ(CountTiles('G'), hiddenGateX >= 0 ? 1 : 0);

    // Void everywhere outside the main floor, the corridor and the room; never inside them.
    for (int y = 0; y < mh; y++)
        for (int x = 0; x < mw; x++) {
            bool main = x < mainW && y < mainH;
            bool corridor = y >= mainH && y < t && x >= ex - 1 && x <= ex + 1;
            bool room = x >= left - 1 && x <= right && y >= t;
            EXPECT_EQ(MapAt(x, y) == ' ', !main && !corridor && !room) << x << "," << y;
        }

    // The maze is one piece, and the route to the reward is free of hazards.
    ExpectConnected(ex, top, left, top, right - 1, bottom);
    ExpectRouteFree(left, top, right - 1, bottom);
    for (int y = mainH - 1; y <= top; y++) EXPECT_TRUE(artifactRoute[CellIndex(ex, y)]);

    // One reward, in the lower half of the room.
    int rx = -1, ry = -1;
    EXPECT_EQ(RewardsIn(left, top, right - 1, bottom, &rx, &ry), 1);
    EXPECT_GE(ry, top + (bottom - top + 1) / 2);
    EXPECT_TRUE(artifactRoute[CellIndex(rx, ry)]);
    EXPECT_EQ(RewardsIn(0, 0, mw - 1, top - 1, &rx, &ry), 0);
}

TEST_F(SecretFloorTest, ForcedSideRoomsOverSeedsAndRounds) {
    int rooms = 0, gates = 0, locked = 0;
    for (unsigned seed : FLOOR_TEST_SEEDS) {
        for (int round = 1; round <= 60; round++) {
            GenAt(seed, round, round - 1 - round / 10, SCENARIO_SIDE_ROOM);
            SCOPED_TRACE(What(seed, round, "side room"));
            ASSERT_EQ(roomKind, ROOM_NORMAL);
            // Rooms give up only when they cannot fit; at these sizes they always fit.
            ASSERT_GE(hiddenTop, 0);
            rooms++;
            gates += hiddenGateX >= 0;
            for (int i = 0; i < lockedObjectCount; i++)
                locked += IsHiddenRoomTile(lockedObjects[i].x, lockedObjects[i].y) ? 1 : 0;
            ExpectSideRoom();
            ExpectRecordsOnTiles();
            ExpectEverythingReachable();
            EXPECT_EQ(CountTiles('T'), 1);
            if (HasFailure()) return;
        }
    }
    // About half of the rooms are gated, and most rewards are locked.
    EXPECT_GT(gates, rooms / 4);
    EXPECT_LT(gates, rooms * 3 / 4);
    EXPECT_GT(locked, rooms / 2);
}

TEST_F(SecretFloorTest, ForcedPortalsOverSeedsAndRounds) {
    for (unsigned seed : FLOOR_TEST_SEEDS) {
        for (int round = 1; round <= 60; round++) {
            // Every third floor also gets a side room, so the portal must avoid it.
            debugSecretChance = round % 3 == 0 ? 100 : 1;
            GenAt(seed, round, round - 1 - round / 10, SCENARIO_ARTIFACT_PORTAL);
            SCOPED_TRACE(What(seed, round, "portal"));
            int portals = 0, sx = -1, sy = -1;
            for (int y = 0; y < mh; y++)
                for (int x = 0; x < mw; x++) {
                    const LockedObject* lo = MapAt(x, y) == 'Q' ? FindLockedObjectAt(x, y) : nullptr;
                    if (MapAt(x, y) == 'M' || (lo && lo->rewardTile == 'M')) {
                        portals++;
                        sx = x;
                        sy = y;
                    }
                }
            ASSERT_EQ(portals, 1);
            EXPECT_FALSE(IsHiddenRoomTile(sx, sy));
            EXPECT_FALSE(IsHiddenRoomEntryTile(sx, sy));
            EXPECT_FALSE(sx == px && sy == py);
            if (hiddenTop >= 0) {
                ExpectSideRoom();
                EXPECT_LE(sy, hiddenEntryStartY - 1);
                EXPECT_LE(sx, hiddenMainWidth - 2);
            }
            // A seal's key lies on the main floor.
            if (MapAt(sx, sy) == 'Q') {
                int keys = 0;
                for (int y = 1; y < (hiddenTop >= 0 ? hiddenEntryStartY : mh - 1); y++)
                    for (int x = 1; x <= (hiddenTop >= 0 ? hiddenMainWidth : mw) - 2; x++)
                        keys += IsKeyTile(MapAt(x, y)) && !(x == hiddenKeyX && y == hiddenKeyY);
                EXPECT_GE(keys, 1);
            }
            ExpectRecordsOnTiles();
            ExpectEverythingReachable();
            if (HasFailure()) return;
        }
    }
}

// The first artifact room: size, start, ladder with its three items, wisps, route.
void ExpectFirstArtifactRoom() {
    const int lx = artifactLadderX, ly = artifactLadderY;
    EXPECT_EQ(roomKind, ROOM_ARTIFACT);
    EXPECT_EQ(artifactRoomPart, 0);
    EXPECT_TRUE(CanEnterArtifactVaultRoom());
    EXPECT_TRUE(mw >= 55 && mw <= 75) << mw;
    EXPECT_TRUE(mh >= 37 && mh <= 49) << mh;
    EXPECT_EQ(py, 2);
    EXPECT_LE(abs(px - mw / 2), 2);
    EXPECT_EQ(MapAt(px, py), '.');
    EXPECT_EQ(ly, mh - 4);
    EXPECT_EQ(MapAt(lx, ly), 'l');
    EXPECT_EQ(CountTiles('l'), 1);
    EXPECT_EQ(CountTiles('T'), 0);
    EXPECT_EQ(CountTiles('O'), 0);
    EXPECT_EQ(artifactExitX, -1);
    const int itemAt[3][3] = {{lx - 1, ly, IK_SWD}, {lx + 1, ly, IK_SWD}, {lx, ly + 1, IK_SHD}};
    for (const auto& it : itemAt) {
        bool found = false;
        for (int i = 0; i < MAX_ITMS; i++)
            found |= itms[i].alive && itms[i].x == it[0] && itms[i].y == it[1] && itms[i].kind == it[2];
        EXPECT_TRUE(found) << "item " << it[2] << " at " << it[0] << "," << it[1];
    }
    for (int x = 0; x < mw; x++) EXPECT_TRUE(MapAt(x, 0) == '#' && MapAt(x, mh - 1) == '#');
    for (int y = 0; y < mh; y++) EXPECT_TRUE(MapAt(0, y) == '#' && MapAt(mw - 1, y) == '#');
    EXPECT_LE(LiveCoins(), 38);
    EXPECT_TRUE(artifactRoute[CellIndex(lx, ly)]);
    EXPECT_TRUE(artifactRoute[CellIndex(px, py)]);
    ExpectRouteFree(1, 1, mw - 2, mh - 2);

    int wisps = 0;
    for (int i = 0; i < MAX_ENES; i++) {
        if (!enes[i].alive) continue;
        wisps++;
        int x = (int)enes[i].x, y = (int)enes[i].y;
        EXPECT_GT(Manhattan(x, y, px, py), 11);
        EXPECT_GT(Manhattan(x, y, lx, ly), 6);
        EXPECT_GE(enes[i].moveInterval, 0.42f - 1e-5f);
        EXPECT_LE(enes[i].moveInterval, 0.55f + 1e-5f);
        for (int j = 0; j < i; j++) {
            if (enes[j].alive) {
                EXPECT_GE(Manhattan(x, y, (int)enes[j].x, (int)enes[j].y), 4);
            }
        }
    }
    if (eneon) {
        EXPECT_GE(wisps, 29);
        EXPECT_LE(wisps, 32);
    } else {
        EXPECT_EQ(wisps, 0);
    }
}

// The vault: maze, start, reward, exit, route, wisps.
void ExpectVault() {
    EXPECT_EQ(roomKind, ROOM_ARTIFACT);
    EXPECT_EQ(artifactRoomPart, 1);
    EXPECT_FALSE(CanEnterArtifactVaultRoom());
    EXPECT_TRUE(mw >= 43 && mw <= 65) << mw;
    EXPECT_TRUE(mh >= 31 && mh <= 45) << mh;
    EXPECT_EQ(px % 2, 1);
    EXPECT_EQ(py % 2, 1);
    EXPECT_EQ(MapAt(px, py), '.');
    EXPECT_EQ(floorArtifact, artifactVaultArtifactId);
    for (int x = 0; x < mw; x++) EXPECT_TRUE(MapAt(x, 0) == '#' && MapAt(x, mh - 1) == '#');
    for (int y = 0; y < mh; y++) EXPECT_TRUE(MapAt(0, y) == '#' && MapAt(mw - 1, y) == '#');
    EXPECT_EQ(CountTiles('T'), 0);
    EXPECT_EQ(CountTiles('l'), 0);
    int rx = -1, ry = -1;
    EXPECT_EQ(RewardsIn(1, 1, mw - 2, mh - 2, &rx, &ry), 1);
    ASSERT_GE(artifactExitX, 1);
    EXPECT_EQ(MapAt(artifactExitX, artifactExitY), '.');
    EXPECT_FALSE(artifactExitX == rx && artifactExitY == ry);
    EXPECT_TRUE(artifactRoute[CellIndex(rx, ry)]);
    EXPECT_TRUE(artifactRoute[CellIndex(artifactExitX, artifactExitY)]);
    EXPECT_TRUE(artifactRoute[CellIndex(px, py)]);
    ExpectRouteFree(1, 1, mw - 2, mh - 2);
    ExpectConnected(px, py, 1, 1, mw - 2, mh - 2);
    EXPECT_LE(LiveCoins(), 34);
    EXPECT_LE(LiveItems(), 2);
    int wisps = 0;
    for (int i = 0; i < MAX_ENES; i++) {
        if (!enes[i].alive) continue;
        wisps++;
        EXPECT_GT(Manhattan((int)enes[i].x, (int)enes[i].y, px, py), 9);
        EXPECT_FLOAT_EQ(enes[i].moveInterval, 0.55f);
    }
    EXPECT_EQ(wisps, eneon ? 16 : 0);
}

TEST_F(SecretFloorTest, ForcedArtifactRoomsAndTheirVaults) {
    for (bool enemies : {true, false}) {
        for (unsigned seed : FLOOR_TEST_SEEDS) {
            for (int round = 1; round <= 40; round += 3) {
                ResetSecrets();
                eneon = enemies;
                GenAt(seed, round, round / 2, SCENARIO_ARTIFACT_ROOM);
                SCOPED_TRACE(What(seed, round, enemies ? "artifact room" : "artifact room, enemies off"));
                EXPECT_EQ(artifactRoomSerial, 1);
                ExpectFirstArtifactRoom();
                ExpectRecordsOnTiles();
                ExpectEverythingReachable();
                if (HasFailure()) return;

                EnterArtifactVaultRoom();
                SCOPED_TRACE("vault");
                ExpectVault();
                ExpectRecordsOnTiles();
                ExpectEverythingReachable();
                int ex = artifactExitX, ey = artifactExitY;
                RevealArtifactTreasure();
                EXPECT_EQ(MapAt(ex, ey), 'T');
                if (HasFailure()) return;
            }
        }
    }
}

// Snapshot of a floor without its enemies.
std::string SnapWithoutEnemies() {
    std::istringstream in(Snap().text);
    std::string out, line;
    while (std::getline(in, line))
        if (line.rfind("enemy", 0) != 0) out += line + "\n";
    return out;
}

TEST_F(SecretFloorTest, TheSameSeedGivesTheSameSecretFloors) {
    for (unsigned seed : FLOOR_TEST_SEEDS) {
        for (int round : {1, 7, 18, 33, 52}) {
            const int scenarios[] = {SCENARIO_SIDE_ROOM, SCENARIO_ARTIFACT_PORTAL, SCENARIO_ARTIFACT_ROOM};
            for (int scenario : scenarios) {
                FloorSnap first, vaultFirst;
                for (int pass = 0; pass < 2; pass++) {
                    ResetAll();
                    ResetSecrets();
                    // Leftovers of an earlier floor must not leak into the next one.
                    for (int i = 0; i < MAP_W * MAP_H; i++) map[i] = "#.Q$ l"[(i + pass) % 6];
                    debugPortalChance = 100;
                    GenAt(seed, round, round / 2, scenario);
                    FloorSnap s = Snap();
                    FloorSnap v;
                    if (scenario == SCENARIO_ARTIFACT_ROOM) {
                        EnterArtifactVaultRoom();
                        v = Snap();
                    }
                    if (pass == 0) {
                        first = s;
                        vaultFirst = v;
                    } else {
                        EXPECT_EQ(s, first) << What(seed, round, "scenario") << " " << scenario;
                        EXPECT_EQ(v, vaultFirst) << What(seed, round, "vault");
                    }
                }
            }
        }
    }
}

TEST_F(SecretFloorTest, EnemiesOffLeavesOutOnlyTheWisps) {
    for (unsigned seed : FLOOR_TEST_SEEDS) {
        std::string rooms[2], vaults[2];
        for (int on = 0; on < 2; on++) {
            ResetAll();
            ResetSecrets();
            eneon = on == 1;
            GenAt(seed, 12, 10, SCENARIO_ARTIFACT_ROOM);
            rooms[on] = SnapWithoutEnemies();
            EXPECT_EQ(LiveEnemies() > 0, eneon);
            // A key missed upstairs is placed after the wisps and avoids them.
            artifactFirstRoomKeyCollected = true;
            EnterArtifactVaultRoom();
            vaults[on] = SnapWithoutEnemies();
            EXPECT_EQ(LiveEnemies() > 0, eneon);
        }
        EXPECT_EQ(rooms[0], rooms[1]) << std::hex << seed;
        EXPECT_EQ(vaults[0], vaults[1]) << std::hex << seed;
    }
}

TEST_F(SecretFloorTest, SeededRunsMeetTheSameArtifactRoomsAgain) {
    const unsigned seed = 0x5EED5EEDu;
    GenAt(seed, 8, 6, SCENARIO_ARTIFACT_ROOM);
    FloorSnap firstRoom = Snap();
    unsigned firstSeed = artifactRoomSeed;
    GenAt(seed, 8, 6, SCENARIO_ARTIFACT_ROOM);
    EXPECT_EQ(artifactRoomSerial, 2);
    EXPECT_NE(artifactRoomSeed, firstSeed);  // the next room of the run is a new one
    ResetSeededArtifactSequence();
    EXPECT_EQ(artifactRoomSerial, 0);
    GenAt(seed, 8, 6, SCENARIO_ARTIFACT_ROOM);
    EXPECT_EQ(artifactRoomSeed, firstSeed);
    EXPECT_EQ(Snap(), firstRoom);
}

}  // namespace
