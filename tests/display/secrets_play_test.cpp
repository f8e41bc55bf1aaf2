// Secrets played in the real window by scripted keys alone, with the design
// library the game ships: a side room's locked reward opened with its key and
// collected, and an artifact portal taken down to the vault and back out
// through the Treasure.
#include <gtest/gtest.h>
#include <raylib.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "core/tiles.h"
#include "core/settings.h"
#include "core/world.h"
#include "floors/hazards.h"
#include "game/game.h"
#include "game/round.h"
#include "secrets/artifacts.h"
#include "secrets/design_library.h"
#include "secrets/locks.h"
#include "secrets/secrets_draw.h"
#include "secrets/side_rooms.h"
#include "support/walk.h"

namespace {

namespace fs = std::filesystem;

class SecretsPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(IsWindowReady()) << "no X display: run under xvfb-run";
        // The build's assets beside the working directory, as beside the game.
        std::error_code ec;
        fs::create_directory_symlink(fs::path(UMBRAFELL_GAME_DIR) / "assets", "assets", ec);
        ASSERT_TRUE(fs::exists("assets/design_library/artifact_lock_assignments.txt"));
        GameResetForTests();
        ResetDesignLibrary();
        ResetDesignSprites();
        eneon = false;  // routes are planned once; wandering enemies would cross them
    }
    void TearDown() override {
        GameResetForTests();
        ResetDesignLibrary();
        ResetDesignSprites();
        std::error_code ec;
        fs::remove("assets", ec);
    }

    static void StartRun() {
        Frame(ScriptFrame{}.Press(KEY_ENTER));
        for (int i = 0; i < 90 && gs == GS_MENU; i++) Frame(ScriptFrame{});
        ASSERT_EQ(gs, GS_PLAY);
    }

    // Cycles the developer's forced floor (F9) until the scenario is built,
    // then settles on the first run seed whose floor a careful player (who
    // never steps on spikes) can play through: floors guarantee a way, not a
    // spike-free one.
    static void ForceScenario(int scenario, bool (*playable)()) {
        developer_mode = true;
        for (int i = 0; i < SCENARIO_COUNT + 1 && debugMapScenario != scenario; i++)
            Frame(ScriptFrame{}.Press(KEY_F9));
        ASSERT_EQ(debugMapScenario, scenario);
        for (unsigned s = 1; s <= 400 && (s == 1 || !playable()); s++) {
            run_seed = s * 2654435761u;
            forceRoom = scenario;
            GenRound();
        }
        ASSERT_TRUE(playable()) << "no playable floor among 400 seeds";
        ASSERT_EQ(debugMapScenario, scenario);
        runDevMarked = false;  // the built floor stands for one met in play, which counts
        ASSERT_EQ(gs, GS_PLAY);
    }
};

// Tiles a careful player crosses: floor, pickups, keys, open gates, the
// ladder and arrow lanes (crossed between volleys).
bool Walkable(int x, int y) {
    char c = MapAt(x, y);
    return SafeTile(x, y) || c == TILE_LANE || c == TILE_GATE_OPEN || c == TILE_COIN_PILE ||
           UniversalKeyIdFromTile(c) >= 0;
}

// Tiles reached from the player over walkable tiles, gates and locked objects
// (they open on the way), marked in `reach`.
static bool reach[MAP_W * MAP_H];
void FloodReach() {
    static int qx[MAP_W * MAP_H], qy[MAP_W * MAP_H];
    for (bool& r : reach) r = false;
    int head = 0, tail = 0;
    qx[tail] = px;
    qy[tail++] = py;
    reach[py * MAP_W + px] = true;
    const int DX[4] = {1, -1, 0, 0}, DY[4] = {0, 0, 1, -1};
    while (head < tail) {
        int x = qx[head], y = qy[head++];
        for (int d = 0; d < 4; d++) {
            int nx = x + DX[d], ny = y + DY[d];
            if (!InFloor(nx, ny) || reach[ny * MAP_W + nx]) continue;
            char c = MapAt(nx, ny);
            bool passable = Walkable(nx, ny) || c == TILE_GATE || c == TILE_LOCKED || c == TILE_ARTIFACT ||
                            c == TILE_ARTIFACT_PORTAL;
            if (!passable) continue;
            reach[ny * MAP_W + nx] = true;
            qx[tail] = nx;
            qy[tail++] = ny;
        }
    }
}
bool Reached(int x, int y) { return InFloor(x, y) && reach[y * MAP_W + x]; }

// Every key tile and locked object of the floor is reached.
bool KeysAndLocksReached() {
    for (int y = 0; y < mh; y++)
        for (int x = 0; x < mw; x++) {
            char c = MapAt(x, y);
            if ((UniversalKeyIdFromTile(c) >= 0 || c == TILE_LOCKED) && !Reached(x, y)) return false;
        }
    return true;
}

bool SideRoomPlayable() {
    if (hiddenTop < 0) return false;
    FloodReach();
    if (hiddenGateX >= 0 && !Reached(hiddenKeyX, hiddenKeyY)) return false;
    for (int y = hiddenTop; y < hiddenTop + hiddenHeight; y++)
        for (int x = hiddenLeft; x < hiddenLeft + hiddenWidth; x++) {
            char c = MapAt(x, y);
            if ((c == TILE_LOCKED || c == TILE_ARTIFACT || c == TILE_COIN_PILE) && !Reached(x, y)) return false;
        }
    return KeysAndLocksReached();
}

bool PortalPlayable() {
    FloodReach();
    bool portal = false;
    for (int y = 0; y < mh; y++)
        for (int x = 0; x < mw; x++) {
            const LockedObject* seal = FindLockedObjectAt(x, y);
            if (MapAt(x, y) == TILE_ARTIFACT_PORTAL || (seal && seal->rewardTile == TILE_ARTIFACT_PORTAL))
                portal = portal || Reached(x, y);
        }
    return portal && KeysAndLocksReached();
}

// Walks a path, waiting before an arrow lane until the volley has just passed
// (a whole stretch of lane tiles is walked in one quiet spell).
bool WalkCarefully(const int* xs, const int* ys, int n) {
    for (int i = 0; i < n; i++) {
        if (MapAt(xs[i], ys[i]) == TILE_LANE && MapAt(px, py) != TILE_LANE) {
            for (int f = 0; f < 400 && std::fmod((double)trapPhase, ARROW_CYCLE) > 0.2; f++) Frame(ScriptFrame{});
        }
        if (!StepTo(xs[i], ys[i])) return false;
    }
    return true;
}

int goalX, goalY;
bool AtGoal(int x, int y) { return x == goalX && y == goalY; }
// Next to the goal: the bump into a locked object or a gate starts there.
bool BesideGoal(int x, int y) { return std::abs(x - goalX) + std::abs(y - goalY) == 1 && Walkable(x, y); }

// Walks to tile (x, y) (it may be anything walkable or a pickup); false when there is no way.
bool WalkTo(int x, int y) {
    static int xs[MAP_W * MAP_H], ys[MAP_W * MAP_H];
    goalX = x;
    goalY = y;
    int n = FindPath(AtGoal, Walkable, xs, ys, MAP_W * MAP_H);
    return n > 0 && WalkCarefully(xs, ys, n);
}

// Walks next to (x, y) and pushes into it for a few frames.
bool BumpInto(int x, int y) {
    static int xs[MAP_W * MAP_H], ys[MAP_W * MAP_H];
    goalX = x;
    goalY = y;
    if (!BesideGoal(px, py)) {
        int n = FindPath(BesideGoal, Walkable, xs, ys, MAP_W * MAP_H);
        if (n <= 0 || !WalkCarefully(xs, ys, n)) return false;
    }
    int key = x > px ? KEY_D : x < px ? KEY_A : y > py ? KEY_S : KEY_W;
    for (int i = 0; i < 12; i++) Frame(ScriptFrame{}.Hold(key));
    for (int i = 0; i < 4; i++) Frame(ScriptFrame{});
    return true;
}

// The first key tile on the floor whose kind opens mask; false when none.
bool FindKeyFor(unsigned mask, int* kx, int* ky) {
    for (int y = 0; y < mh; y++)
        for (int x = 0; x < mw; x++) {
            int k = UniversalKeyIdFromTile(MapAt(x, y));
            if (k >= 0 && (mask & (1u << k))) {
                *kx = x;
                *ky = y;
                return true;
            }
        }
    return false;
}

// Opens the locked object at (x, y) with a key from the floor (or one already
// held) and waits until it has turned into its reward; returns the reward tile.
char OpenLock(int x, int y) {
    const LockedObject* lock = FindLockedObjectAt(x, y);
    if (!lock) return 0;
    unsigned mask = lock->keyMask;
    bool held = false;
    for (int k = 0; k < 15; k++) held = held || ((mask & (1u << k)) && UniversalKeyCount(k) > 0);
    if (!held) {
        int kx, ky;
        if (!FindKeyFor(mask, &kx, &ky)) return 0;
        if (!WalkTo(kx, ky)) return 0;
    }
    if (!BumpInto(x, y)) return 0;
    for (int i = 0; i < 45 && MapAt(x, y) == TILE_LOCKED; i++) Frame(ScriptFrame{});
    return MapAt(x, y);
}

TEST_F(SecretsPlayTest, ASideRoomsLockedRewardOpensWithItsKey) {
    StartRun();
    ForceScenario(SCENARIO_SIDE_ROOM, SideRoomPlayable);
    ASSERT_GE(hiddenTop, 0) << "no side room was built";

    if (hiddenGateX >= 0) {
        ASSERT_TRUE(WalkTo(hiddenKeyX, hiddenKeyY)) << "no way to the gate key";
        EXPECT_TRUE(HasSideRoomKey());
        EXPECT_EQ(UniversalKeyCount(0), 1);  // the gate key is also a Jadeeye key
        ASSERT_TRUE(BumpInto(hiddenGateX, hiddenGateY));
        EXPECT_EQ(MapAt(hiddenGateX, hiddenGateY), TILE_GATE_OPEN);
        EXPECT_FALSE(HasSideRoomKey());
    }

    // The reward lies deep in the maze, locked or open.
    int rx = -1, ry = -1;
    for (int y = hiddenTop; y < hiddenTop + hiddenHeight; y++)
        for (int x = hiddenLeft; x < hiddenLeft + hiddenWidth; x++) {
            char c = MapAt(x, y);
            if (c == TILE_LOCKED || c == TILE_ARTIFACT || c == TILE_COIN_PILE) rx = x, ry = y;
        }
    ASSERT_GE(rx, 0) << "no reward in the side room";
    char reward = MapAt(rx, ry);
    if (reward == TILE_LOCKED) {
        reward = OpenLock(rx, ry);
        ASSERT_TRUE(reward == TILE_ARTIFACT || reward == TILE_COIN_PILE) << "the lock did not open: " << reward;
    }
    int artifact = floorArtifact;
    int balance = coin_balance;
    ASSERT_TRUE(WalkTo(rx, ry));
    EXPECT_EQ(MapAt(rx, ry), TILE_FLOOR);
    if (reward == TILE_ARTIFACT) {
        ASSERT_GE(artifact, 0);
        EXPECT_TRUE(artifactOwned[artifact]);
    } else {
        EXPECT_EQ(coin_balance - balance, 100);
    }
    EXPECT_EQ(gs, GS_PLAY);
}

TEST_F(SecretsPlayTest, AnArtifactPortalLeadsToTheVaultAndOut) {
    StartRun();
    ForceScenario(SCENARIO_ARTIFACT_PORTAL, PortalPlayable);
    int round = roundn;

    // The portal, sealed or open.
    int mx = -1, my = -1;
    for (int y = 0; y < mh; y++)
        for (int x = 0; x < mw; x++) {
            const LockedObject* seal = FindLockedObjectAt(x, y);
            if (MapAt(x, y) == TILE_ARTIFACT_PORTAL || (seal && seal->rewardTile == TILE_ARTIFACT_PORTAL))
                mx = x, my = y;
        }
    ASSERT_GE(mx, 0) << "no artifact portal";
    if (MapAt(mx, my) == TILE_LOCKED) {
        ASSERT_EQ(OpenLock(mx, my), TILE_ARTIFACT_PORTAL) << "the seal did not open";
    }
    WalkTo(mx, my);  // the step onto the portal moves the player into the artifact room
    ASSERT_EQ(roomKind, ROOM_ARTIFACT);
    EXPECT_EQ(roundn, round + 1);
    EXPECT_EQ(artifactRoomPart, 0);

    // The first room: the vault's key (when the reward is locked), then the ladder.
    if (artifactHasLockedReward) {
        int kx, ky;
        ASSERT_TRUE(FindKeyFor(1u << artifactVaultKeyId, &kx, &ky)) << "no vault key upstairs";
        ASSERT_TRUE(WalkTo(kx, ky));
        EXPECT_TRUE(artifactFirstRoomKeyCollected);
    }
    WalkTo(artifactLadderX, artifactLadderY);  // the ladder moves the player into the vault
    ASSERT_EQ(artifactRoomPart, 1) << "the ladder was not reached";

    // The vault: the reward (opened with the key from upstairs), then the Treasure at the exit.
    int rx = -1, ry = -1;
    for (int y = 0; y < mh; y++)
        for (int x = 0; x < mw; x++) {
            char c = MapAt(x, y);
            if (c == TILE_LOCKED || c == TILE_ARTIFACT || c == TILE_COIN_PILE) rx = x, ry = y;
        }
    ASSERT_GE(rx, 0) << "no reward in the vault";
    if (MapAt(rx, ry) == TILE_LOCKED) {
        char reward = OpenLock(rx, ry);
        ASSERT_TRUE(reward == TILE_ARTIFACT || reward == TILE_COIN_PILE) << "the vault lock did not open";
    }
    EXPECT_NE(MapAt(artifactExitX, artifactExitY), TILE_TREASURE);
    ASSERT_TRUE(WalkTo(rx, ry));
    EXPECT_EQ(MapAt(artifactExitX, artifactExitY), TILE_TREASURE);
    ASSERT_TRUE(WalkTo(artifactExitX, artifactExitY) || gs == GS_CLEARED);
    ASSERT_EQ(gs, GS_CLEARED);

    // Back out: the next round is an ordinary floor.
    for (int i = 0; i < 15; i++) Frame(ScriptFrame{});
    Frame(ScriptFrame{}.Press(KEY_ENTER));
    for (int i = 0; i < 5 && gs != GS_PLAY; i++) Frame(ScriptFrame{});
    EXPECT_EQ(gs, GS_PLAY);
    EXPECT_EQ(roundn, round + 2);
    EXPECT_NE(roomKind, ROOM_ARTIFACT);
}

}  // namespace
