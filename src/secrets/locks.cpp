// Locked objects, universal keys and rewards: the key counts of the floor, the
// table of locked objects and their opening, the choice of artifact, lock and
// key for a reward spot, the placement of a generated key, and the pickup of
// artifacts and coin piles.
#include "secrets/locks.h"

#include <cstring>

#include "audio/sfx.h"
#include "core/clock.h"
#include "core/collection.h"
#include "core/particles.h"
#include "core/run_state.h"
#include "core/sound_ids.h"
#include "core/tiles.h"
#include "core/world.h"
#include "floors/floorgen.h"
#include "floors/hazards.h"
#include "progress/coins.h"
#include "progress/stats.h"
#include "secrets/artifacts.h"
#include "secrets/design_library.h"

// Most keys of one kind the player can carry.
static constexpr int MAX_KEYS_PER_KIND = 9;
// Seconds from the key's use until the reward is revealed.
static constexpr double LOCK_OPEN_SECONDS = 0.5;
static constexpr Color LOCK_OPEN_COL = {245, 205, 126, 255};
static constexpr Color ARTIFACT_PICKUP_COL = {255, 30, 220, 255};
static constexpr Color COIN_PILE_COL = {255, 203, 82, 255};
// Coins a pile is worth on every floor kind.
static constexpr int COIN_PILE_VALUE = 100;

// ---- State --------------------------------------------------------------------------------

int floorArtifact = -1;

int artifactVaultArtifactId = -1, artifactLockDesignId = -1, artifactVaultKeyId = -1;
uint32_t artifactLockKeyMask = 0;
bool artifactHasLockedReward = false;
bool artifactFirstRoomKeyCollected = false;

unsigned char GeneratedKeyReachable[MAP_H * MAP_W];
static_assert(sizeof GeneratedKeyReachable == 96 * 80, "the reach grid is indexed like map");
// Flood queues: every cell of the map enters them at most once.
static int keyQueueX[MAP_H * MAP_W];
static int keyQueueY[MAP_H * MAP_W];

// Puts every lock, key and reward value back to its start-up value.
void ResetLocks() {
    memset(universalKeyCounts, 0, sizeof universalKeyCounts);
    memset(lockedObjects, 0, sizeof lockedObjects);
    lockedObjectCount = 0;
    floorArtifact = -1;
    ResetCollection();
    artifactVaultArtifactId = artifactLockDesignId = artifactVaultKeyId = -1;
    artifactLockKeyMask = 0;
    artifactHasLockedReward = false;
    artifactFirstRoomKeyCollected = false;
    memset(GeneratedKeyReachable, 0, sizeof GeneratedKeyReachable);
}

// ---- Universal keys -------------------------------------------------------------------------

// Adds a key of kind id unless nine are already held; false when refused.
bool CollectUniversalKey(int id) {
    if (id < 0 || id >= UNIVERSAL_KEY_COUNT) return false;
    if (universalKeyCounts[id] >= MAX_KEYS_PER_KIND) return false;
    universalKeyCounts[id] += 1;
    StatsKeyCollected();
    if (roomKind == ROOM_ARTIFACT && artifactRoomPart == 0 && id == artifactVaultKeyId)
        artifactFirstRoomKeyCollected = true;
    return true;
}

// Uses up one key of kind id; false when none is held.
bool ConsumeUniversalKey(int id) {
    if (id < 0 || id >= UNIVERSAL_KEY_COUNT) return false;
    if (universalKeyCounts[id] <= 0) return false;
    universalKeyCounts[id] -= 1;
    StatsKeySpent();
    return true;
}

// ---- Locked objects ---------------------------------------------------------------------------

// The player bumps into (x, y): the design is discovered, and with a fitting
// key (the lowest kind held) the object starts opening. False when no object stands there.
bool BeginLockedObjectOpeningAt(int x, int y) {
    int i = LockedObjectSlotAt(x, y);
    if (i < 0) return false;
    LockedObject& o = lockedObjects[i];
    unsigned bit = 1u << o.design;
    if (!(lockedObjectDiscoveredMask & bit)) {
        lockedObjectDiscoveredMask |= bit;
        SaveStats();
    }
    if (o.opening) return true;
    if (o.keyMask == 0) return true;
    int key = -1;
    for (int k = 0; k < UNIVERSAL_KEY_COUNT; k++) {
        if ((o.keyMask & (1u << k)) && universalKeyCounts[k] > 0) {
            key = k;
            break;
        }
    }
    if (key < 0) return true;
    ConsumeUniversalKey(key);
    StatsLockOpened(key);
    if (ChallengeRunActive()) ChallengeConsumeKey(key);
    o.opening = true;
    o.openStart = ClockNow();
    PlaySfx(SFX_LOCKED_OBJECT);
    Burst(WX(x), WY(y), LOCK_OPEN_COL, 18, 3.0f);
    return true;
}

// Reveals the reward of every object that has been opening for half a second.
void UpdateLockedObjects() {
    double now = ClockNow();
    int i = 0;
    for (int guard = 0; guard < 2 * MAX_LOCKED_OBJECTS && i < lockedObjectCount; guard++) {
        LockedObject& o = lockedObjects[i];
        if (!o.opening || now - o.openStart < LOCK_OPEN_SECONDS) {
            i++;
            continue;
        }
        map[o.y * MAP_W + o.x] = o.rewardTile;
        // The last entry takes the freed slot, which is examined again.
        lockedObjects[i] = lockedObjects[lockedObjectCount - 1];
        lockedObjectCount--;
    }
}

// ---- Reward choice ------------------------------------------------------------------------------

// True when some lock listed for the artifact has never been bumped into.
bool ArtifactHasUndiscoveredLock(int artifact) {
    int n = ArtifactLockOptionCount(artifact);
    for (int i = 0; i < n; i++) {
        int lock = ArtifactLockOptionAt(artifact, i);
        if (lock >= 0 && !(lockedObjectDiscoveredMask & (1u << lock))) return true;
    }
    return false;
}

// An artifact for a side room or an artifact room, or -1. Unowned artifacts
// with unseen locks come first, then owned ones with unseen locks, then any
// unowned, then any owned; one floor draw picks among the first pass's candidates.
int ChooseArtifactForLocation(bool sideRoom) {
    for (int pass = 0; pass < 4; pass++) {
        int candidates[ARTIFACT_COUNT];
        int n = 0;
        for (int a = 0; a < ARTIFACT_COUNT; a++) {
            if (!ArtifactDesignPlayable(a) || !ArtifactAppearsInLocation(a, sideRoom)) continue;
            bool owned = artifactOwned[a];
            bool wantOwned = pass == 1 || pass == 3;
            if (owned != wantOwned) continue;
            if (pass < 2 && !ArtifactHasUndiscoveredLock(a)) continue;
            candidates[n++] = a;
        }
        if (n > 0) return candidates[MapRand(0, n - 1)];
    }
    return -1;
}

// A lock design guarding the artifact, unseen designs first; -1 when none is listed.
int ChooseAssignedLock(int artifact) {
    if (artifact < 0 || artifact >= ARTIFACT_COUNT) return -1;
    int count = ArtifactLockOptionCount(artifact);
    if (count <= 0) return -1;
    int undiscovered[LOCKED_DESIGN_COUNT];
    int n = 0;
    for (int i = 0; i < count; i++) {
        int lock = ArtifactLockOptionAt(artifact, i);
        if (lock >= 0 && !(lockedObjectDiscoveredMask & (1u << lock))) undiscovered[n++] = lock;
    }
    if (n > 0) return undiscovered[MapRand(0, n - 1)];
    return ArtifactLockOptionAt(artifact, MapRand(0, count - 1));
}

// One key of the mask (bits 0..14), chosen uniformly with one floor draw; -1 for an empty mask.
int ChooseAssignedKey(unsigned mask) {
    int n = 0;
    for (int k = 0; k < UNIVERSAL_KEY_COUNT; k++) n += (mask >> k) & 1u;
    if (n == 0) return -1;
    int r = MapRand(0, n - 1);
    for (int k = 0; k < UNIVERSAL_KEY_COUNT; k++) {
        if (!((mask >> k) & 1u)) continue;
        if (r == 0) return k;
        r--;
    }
    return -1;
}

// Chooses the vault's lock and key for the artifact; true when the reward is locked.
bool SelectArtifactVaultContent(int artifact) {
    artifactVaultArtifactId = artifact;
    artifactLockDesignId = ChooseAssignedLock(artifact);
    artifactLockKeyMask = artifactLockDesignId >= 0 ? LockedObjectAssignedKeys(artifactLockDesignId) : 0;
    artifactVaultKeyId = ChooseAssignedKey(artifactLockKeyMask);
    artifactHasLockedReward = artifactVaultKeyId >= 0;
    return artifactHasLockedReward;
}

// ---- Key placement --------------------------------------------------------------------------------

// True for a tile of the current floor's interior (not its border ring).
static bool Interior(int x, int y) { return x >= 1 && x <= mw - 2 && y >= 1 && y <= mh - 2; }

// True when the flood may enter the tile; hazards count as passable.
static bool KeyFloodPassable(int x, int y) {
    if (!Interior(x, y)) return false;
    char c = map[y * MAP_W + x];
    return c != TILE_VOID && c != TILE_WALL && c != TILE_LAUNCHER && c != TILE_LOCKED;
}

// Marks in GeneratedKeyReachable every tile the player can walk to (nothing
// when the player stands on the floor's border).
void FloodGeneratedKeyReachability() {
    memset(GeneratedKeyReachable, 0, sizeof GeneratedKeyReachable);
    if (!Interior(px, py) || mw > MAP_W || mh > MAP_H) return;
    static const int DX[4] = {1, -1, 0, 0};  // right, left, down, up
    static const int DY[4] = {0, 0, 1, -1};
    const int capacity = MAP_W * MAP_H;
    int head = 0, tail = 0;
    GeneratedKeyReachable[py * MAP_W + px] = 1;
    keyQueueX[tail] = px;
    keyQueueY[tail] = py;
    tail++;
    while (head < tail) {
        int x = keyQueueX[head], y = keyQueueY[head];
        head++;
        for (int d = 0; d < 4; d++) {
            int nx = x + DX[d], ny = y + DY[d];
            if (!KeyFloodPassable(nx, ny) || GeneratedKeyReachable[ny * MAP_W + nx]) continue;
            if (tail >= capacity) continue;
            GeneratedKeyReachable[ny * MAP_W + nx] = 1;
            keyQueueX[tail] = nx;
            keyQueueY[tail] = ny;
            tail++;
        }
    }
}

// True when a live enemy stands (rounded) on (x, y).
static bool EnemyStandsOn(int x, int y) {
    for (int i = 0; i < MAX_ENES; i++) {
        if (!enes[i].alive) continue;
        if ((int)(enes[i].x + 0.5f) == x && (int)(enes[i].y + 0.5f) == y) return true;
    }
    return false;
}

static int Manhattan(int ax, int ay, int bx, int by) {
    int dx = ax > bx ? ax - bx : bx - ax;
    int dy = ay > by ? ay - by : by - ay;
    return dx + dy;
}

// Puts the key's tile on a uniformly chosen reachable floor tile of the
// rectangle (x0, y0)-(x1, y1), far enough from the player and from the avoided
// spot; with routeFirst, tiles of the protected route are tried first. Each
// qualifying tile draws MapRand(1, c) as it is counted (reservoir choice).
bool PlaceGeneratedKey(int key, int x0, int y0, int x1, int y1, int avoidX, int avoidY, int avoidDist,
                       bool routeFirst, int minPlayerDist) {
    if (key < 0 || key >= UNIVERSAL_KEY_COUNT) return false;
    FloodGeneratedKeyReachability();
    // Tiles outside the interior never qualify, so the scan can stay inside it.
    if (x0 < 1) x0 = 1;
    if (y0 < 1) y0 = 1;
    if (x1 > mw - 2) x1 = mw - 2;
    if (y1 > mh - 2) y1 = mh - 2;
    if (x1 > MAP_W - 2) x1 = MAP_W - 2;
    if (y1 > MAP_H - 2) y1 = MAP_H - 2;
    int passes = routeFirst ? 2 : 1;
    for (int pass = 0; pass < passes; pass++) {
        bool routeOnly = routeFirst && pass == 0;
        int chosenX = -1, chosenY = -1, c = 0;
        for (int y = y0; y <= y1; y++) {
            for (int x = x0; x <= x1; x++) {
                int cell = y * MAP_W + x;
                if (map[cell] != TILE_FLOOR || !GeneratedKeyReachable[cell]) continue;
                if (Manhattan(x, y, px, py) < minPlayerDist) continue;
                if (avoidX >= 0 && Manhattan(x, y, avoidX, avoidY) < avoidDist) continue;
                if (routeOnly && !artifactRoute[cell]) continue;
                if (EnemyStandsOn(x, y)) continue;
                c++;
                if (MapRand(1, c) == 1) {
                    chosenX = x;
                    chosenY = y;
                }
            }
        }
        if (chosenX >= 0) {
            map[chosenY * MAP_W + chosenX] = UniversalKeyTileFromId(key);
            return true;
        }
    }
    return false;
}

// ---- Rewards ----------------------------------------------------------------------------------------

// Earns the 100 coins of a pile under the player (any floor kind, coin rush included).
void CollectCoinPile() {
    MapSet(px, py, TILE_FLOOR);
    EarnCoins(COIN_PILE_VALUE, COIN_PILE);
    Burst(WX(px), WY(py), COIN_PILE_COL, 28, 3.0f);
    PlaySfx(SFX_COIN_PILE);
    if (roomKind == ROOM_ARTIFACT) RevealArtifactTreasure();
    UpdateAndSaveStats();
}

// Takes the floor's artifact under the player into the collection; an
// artifact already owned, or one found in a run changed by developer keys,
// pays out as a coin pile.
void CollectArtifact() {
    if (floorArtifact < 0 || floorArtifact >= ARTIFACT_COUNT) return;
    if (artifactOwned[floorArtifact] || runDevMarked) {
        CollectCoinPile();
        return;
    }
    MapSet(px, py, TILE_FLOOR);
    PlaySfx(SFX_ARTIFACT);
    artifactOwned[floorArtifact] = true;
    if (roomKind == ROOM_ARTIFACT) StatsArtifactRecoveryTimed();
    Burst(WX(px), WY(py), ARTIFACT_PICKUP_COL, 24, 3.0f);
    if (roomKind == ROOM_ARTIFACT) RevealArtifactTreasure();
    UpdateAndSaveStats();
}
