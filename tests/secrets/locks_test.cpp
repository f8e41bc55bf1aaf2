// Universal keys, locked objects and their opening, the reward choices, the
// placement of generated keys and the pickup of artifacts and coin piles.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "actors/player.h"
#include "core/clock.h"
#include "core/world.h"
#include "floors/floor_fixture.h"
#include "floors/floorgen.h"
#include "floors/hazards.h"
#include "game/game.h"
#include "progress/stats.h"
#include "secrets/artifacts.h"
#include "secrets/design_library.h"
#include "secrets/locks.h"
#include "support/temp_dir.h"

namespace {

// Clean world, statistics, locks and design library in a temporary working
// directory (so every stats save lands there), on an open 12 x 10 floor.
class LocksTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.EnterGameTree());
        ResetAll();
        // The player stands at (5, 4); columns 1 to 10 of rows 1 to 8 are open floor inside a wall
        // border.
        LoadFloor({"############",
                   "#..........#",
                   "#..........#",
                   "#..........#",
                   "#....@.....#",
                   "#..........#",
                   "#..........#",
                   "#..........#",
                   "#..........#",
                   "############"});
    }
    void TearDown() override { ResetAll(); }
    // Shared by SetUp, TearDown and the per-case loops. artifactRoomPart is cleared by hand,
    // because a test sets it directly.
    static void ResetAll() {
        GameResetForTests();
        ResetMapRng();
        ResetHazards();
        ResetLocks();
        ResetDesignLibrary();
        artifactRoomPart = 0;
    }
    // Rows lie MAP_W apart in map, whatever the width of the loaded floor.
    static char Tile(int x, int y) { return map[y * MAP_W + x]; }
    // True once anything has saved stats; tests that check for a fresh save delete STATS_PATH
    // first.
    static bool StatsSaved() { return PathExists(STATS_PATH); }

    TempDir dir;
};

// ---- Universal keys ---------------------------------------------------------------------

TEST_F(LocksTest, KeyTilesAndIds) {
    // Fifteen key tiles: digits for keys 0 to 9, then b to f for keys 10 to 14, skipping a. So key
    // 10 is 'b', the tile the placement test looks for.
    const char TILES[UNIVERSAL_KEY_COUNT + 1] = "0123456789bcdef";
    for (int k = 0; k < UNIVERSAL_KEY_COUNT; k++) {
        EXPECT_EQ(UniversalKeyTileFromId(k), TILES[k]) << k;
        EXPECT_EQ(UniversalKeyIdFromTile(TILES[k]), k) << k;
    }
    // Ids outside 0..14 map to tile 0. Every other character maps to -1, including 'a', 'k', and
    // '/' and ':', the ASCII neighbours of '0' and '9'.
    for (int bad : {-1, UNIVERSAL_KEY_COUNT, 255}) EXPECT_EQ(UniversalKeyTileFromId(bad), 0) << bad;
    for (char c : {'k', 'a', 'g', 'A', 'Q', '.', '#', '\0', '/', ':'}) EXPECT_EQ(UniversalKeyIdFromTile(c), -1) << c;
}

TEST_F(LocksTest, KeysAreCollectedUpToNinePerKind) {
    // Nine keys of one kind fill that kind; the tenth is refused and not counted.
    for (int i = 0; i < 9; i++) EXPECT_TRUE(CollectUniversalKey(4)) << i;
    EXPECT_FALSE(CollectUniversalKey(4));
    EXPECT_EQ(UniversalKeyCount(4), 9);
    EXPECT_TRUE(CollectUniversalKey(14));
    // keysCollected counts only accepted keys: 9 of kind 4 plus 1 of kind 14.
    EXPECT_EQ(GetStatsBreakdown()->keysCollected, 10);
    for (int bad : {-1, UNIVERSAL_KEY_COUNT}) {
        EXPECT_FALSE(CollectUniversalKey(bad));
        EXPECT_EQ(UniversalKeyCount(bad), 0);
        EXPECT_FALSE(ConsumeUniversalKey(bad));
    }

    // Consuming a kind that is not held fails and leaves keysSpent at 0.
    EXPECT_FALSE(ConsumeUniversalKey(3));
    EXPECT_TRUE(ConsumeUniversalKey(4));
    EXPECT_EQ(UniversalKeyCount(4), 8);
    EXPECT_EQ(GetStatsBreakdown()->keysSpent, 1);

    // The keys still held at a reset are reported as discarded.
    ResetUniversalKeys();
    // 8 keys of kind 4 and 1 of kind 14 are held, so 9 are discarded. The second reset finds
    // nothing and adds none.
    EXPECT_EQ(GetStatsBreakdown()->keysDiscarded, 9);
    for (int k = 0; k < UNIVERSAL_KEY_COUNT; k++) EXPECT_EQ(UniversalKeyCount(k), 0);
    ResetUniversalKeys();
    EXPECT_EQ(GetStatsBreakdown()->keysDiscarded, 9);
}

TEST_F(LocksTest, TheVaultKeyIsNotedOnlyInTheFirstRoom) {
    const struct {
        int kind, part, key;
        bool noted;
    } CASES[] = {
        {ROOM_ARTIFACT, 0, 7, true},
        {ROOM_ARTIFACT, 0, 6, false},
        {ROOM_ARTIFACT, 1, 7, false},
        {ROOM_NORMAL, 0, 7, false},
    };
    // The flag is set only when the room kind is ROOM_ARTIFACT, the part is 0 and the key equals
    // artifactVaultKeyId. Each later row changes one of these three from the first row.
    for (const auto& c : CASES) {
        // ResetLocks must clear the flag, or a later row would still see the first row's true.
        ResetLocks();
        roomKind = c.kind;
        artifactRoomPart = c.part;
        artifactVaultKeyId = 7;
        EXPECT_TRUE(CollectUniversalKey(c.key));
        EXPECT_EQ(artifactFirstRoomKeyCollected, c.noted) << c.kind << " " << c.part << " " << c.key;
    }
}

// ---- Registration -----------------------------------------------------------------------

TEST_F(LocksTest, RegistrationRejectsBadValues) {
    const struct {
        int x, y, design;
        unsigned mask;
        char reward;
        bool ok;
    } CASES[] = {
        {3, 3, 0, 1u, '%', true},    {3, 3, 15, 0x7FFFu, 'A', true}, {3, 3, 1, 0u, 'M', true},
        {3, 3, 2, 2u, 'T', true},    {-1, 3, 0, 1u, '%', false},     {MAP_W, 3, 0, 1u, '%', false},
        {3, -1, 0, 1u, '%', false},  {3, MAP_H, 0, 1u, '%', false},  {3, 3, -1, 1u, '%', false},
        {3, 3, 16, 1u, '%', false},  {3, 3, 0, 0x8000u, '%', false}, {3, 3, 0, 0x80000001u, '%', false},
        {3, 3, 0, 1u, 'Q', false},   {3, 3, 0, 1u, '.', false},      {3, 3, 0, 1u, '\0', false},
    };
    // A valid registration needs a tile inside the map, a design from 0 to 15 and a mask below
    // 0x8000; mask 0 is accepted, while 'Q', '.' and NUL are refused as rewards. A failed call
    // leaves the table empty and the tile as it was. A successful one writes 'Q'.
    for (const auto& c : CASES) {
        ResetLockedObjects();
        // The tile is reset to floor, so each row's tile check starts from '.'.
        map[3 * MAP_W + 3] = '.';
        EXPECT_EQ(RegisterLockedObjectWithKeyMaskAt(c.x, c.y, c.design, c.mask, c.reward), c.ok)
            << c.x << "," << c.y << " design " << c.design << " mask " << c.mask << " reward " << (int)c.reward;
        EXPECT_EQ(lockedObjectCount, c.ok ? 1 : 0);
        EXPECT_EQ(Tile(3, 3), c.ok ? 'Q' : '.');
    }
    // The key-id form turns key k into mask 1 << k and refuses ids outside
    // 0..UNIVERSAL_KEY_COUNT-1; key 14 gives 0x4000.
    EXPECT_FALSE(RegisterLockedObjectAt(3, 3, 0, -1, '%'));
    EXPECT_FALSE(RegisterLockedObjectAt(3, 3, 0, UNIVERSAL_KEY_COUNT, '%'));
    EXPECT_TRUE(RegisterLockedObjectAt(3, 3, 0, 14, '%'));
    EXPECT_EQ(FindLockedObjectAt(3, 3)->keyMask, 1u << 14);
}

TEST_F(LocksTest, RegisteringTheSameTileAgainOverwrites) {
    ASSERT_TRUE(RegisterLockedObjectAt(2, 2, 0, 1, 'A'));
    ASSERT_TRUE(RegisterLockedObjectAt(4, 2, 0, 1, 'A'));
    // One key of kind 1 lets the first object start opening, so the overwrite below can be seen to
    // clear that state.
    CollectUniversalKey(1);
    ASSERT_TRUE(BeginLockedObjectOpeningAt(2, 2));
    ASSERT_TRUE(FindLockedObjectAt(2, 2)->opening);

    // Registering on an occupied tile replaces the design, mask and reward in the same slot
    // without adding an entry, and it drops the opening state.
    ASSERT_TRUE(RegisterLockedObjectWithKeyMaskAt(2, 2, 9, 0x30u, 'T'));
    EXPECT_EQ(lockedObjectCount, 2);
    const LockedObject* o = FindLockedObjectAt(2, 2);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->design, 9);
    EXPECT_EQ(o->keyMask, 0x30u);
    EXPECT_EQ(o->rewardTile, 'T');
    EXPECT_FALSE(o->opening);
    // (3, 2) lies between the two objects and holds none.
    EXPECT_EQ(FindLockedObjectAt(3, 2), nullptr);
}

TEST_F(LocksTest, TheTableHoldsTwelveObjects) {
    for (int i = 0; i < MAX_LOCKED_OBJECTS; i++) {
        map[1 * MAP_W + 1 + (i % 10)] = '.';
        // Objects 0 to 9 go on row 1 at x 1 to 10, and objects 10 and 11 on row 2 at x 1 and 2.
        EXPECT_TRUE(RegisterLockedObjectAt(1 + i % 10, 1 + i / 10, 0, 0, '%')) << i;
    }
    // The caller has already written the reward: it stays in the open.
    map[5 * MAP_W + 5] = '%';
    // With every MAX_LOCKED_OBJECTS slot in use, a new tile is refused and the count does not
    // grow.
    EXPECT_FALSE(RegisterLockedObjectAt(5, 5, 0, 0, '%'));
    EXPECT_EQ(Tile(5, 5), '%');
    EXPECT_EQ(lockedObjectCount, MAX_LOCKED_OBJECTS);
    // An object already in the table can still be changed.
    EXPECT_TRUE(RegisterLockedObjectAt(1, 1, 3, 2, 'A'));
    EXPECT_EQ(FindLockedObjectAt(1, 1)->design, 3);
}

// ---- Opening ----------------------------------------------------------------------------

TEST_F(LocksTest, TheLowestFittingKeyHeldIsUsed) {
    // The mask has bits 3 and 7, so keys 3 and 7 fit and key 1 does not.
    ASSERT_TRUE(RegisterLockedObjectWithKeyMaskAt(7, 4, 2, (1u << 3) | (1u << 7), 'A'));
    CollectUniversalKey(7);
    CollectUniversalKey(3);
    CollectUniversalKey(1);  // does not fit
    // The clock is advanced first, so the openStart check is made at a time later than the start.
    ClockStep(2.0f);
    // Of the fitting keys held, 3 and 7, the lowest (3) is spent and counted in both
    // locksOpenedByKind[3] and keysSpent.
    EXPECT_TRUE(BeginLockedObjectOpeningAt(7, 4));
    EXPECT_EQ(UniversalKeyCount(3), 0);
    EXPECT_EQ(UniversalKeyCount(7), 1);
    EXPECT_EQ(UniversalKeyCount(1), 1);
    EXPECT_EQ(GetStatsBreakdown()->locksOpenedByKind[3], 1);
    EXPECT_EQ(GetStatsBreakdown()->keysSpent, 1);
    const LockedObject* o = FindLockedObjectAt(7, 4);
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(o->opening);
    EXPECT_DOUBLE_EQ(o->openStart, ClockNow());

    // A second bump while it opens spends nothing.
    EXPECT_TRUE(BeginLockedObjectOpeningAt(7, 4));
    EXPECT_EQ(UniversalKeyCount(7), 1);

    // The reward shows half a second after the key was used.
    ClockStep(0.25f);
    // At 0.25 s the object still shows 'Q'; the reward replaces it only once 0.5 s have passed
    // since openStart.
    UpdateLockedObjects();
    EXPECT_EQ(Tile(7, 4), 'Q');
    ClockStep(0.25f);
    UpdateLockedObjects();
    EXPECT_EQ(Tile(7, 4), 'A');
    // Revealing the reward removes the object from the table, so a later bump finds nothing there.
    EXPECT_EQ(lockedObjectCount, 0);
    EXPECT_FALSE(BeginLockedObjectOpeningAt(7, 4));
}

TEST_F(LocksTest, ANewDesignIsDiscoveredAndSavedAtOnceEvenWithoutAKey) {
    // Design 10 wants key 4, which is not held.
    ASSERT_TRUE(RegisterLockedObjectAt(6, 2, 10, 4, '%'));
    ASSERT_FALSE(StatsSaved());
    // The bump counts as handled: it records design 10 as discovered and saves stats at once, but
    // without a fitting key it does not start opening.
    EXPECT_TRUE(BeginLockedObjectOpeningAt(6, 2));
    EXPECT_EQ(lockedObjectDiscoveredMask, 1u << 10);
    EXPECT_FALSE(FindLockedObjectAt(6, 2)->opening);
    ASSERT_TRUE(StatsSaved());

    // The saved file carries the discovery.
    ResetStats();
    ASSERT_EQ(lockedObjectDiscoveredMask, 0u);
    ASSERT_TRUE(LoadStats());
    EXPECT_EQ(lockedObjectDiscoveredMask, 1u << 10);

    // A design already known is not saved again.
    std::filesystem::remove(STATS_PATH);
    EXPECT_TRUE(BeginLockedObjectOpeningAt(6, 2));
    EXPECT_FALSE(StatsSaved());
}

TEST_F(LocksTest, ALockWithoutKeysStaysClosedForGood) {
    // Mask 0 means no key can ever fit.
    ASSERT_TRUE(RegisterLockedObjectWithKeyMaskAt(3, 3, 5, 0u, 'A'));
    for (int k = 0; k < UNIVERSAL_KEY_COUNT; k++) CollectUniversalKey(k);
    EXPECT_TRUE(BeginLockedObjectOpeningAt(3, 3));
    EXPECT_FALSE(FindLockedObjectAt(3, 3)->opening);
    EXPECT_EQ(lockedObjectDiscoveredMask, 1u << 5);
    // All fifteen keys are still held; none was spent.
    for (int k = 0; k < UNIVERSAL_KEY_COUNT; k++) EXPECT_EQ(UniversalKeyCount(k), 1);
    ClockStep(5.0f);
    UpdateLockedObjects();
    // Time alone does not open it, so the tile stays 'Q'.
    EXPECT_EQ(Tile(3, 3), 'Q');
    EXPECT_FALSE(BeginLockedObjectOpeningAt(4, 3));  // no object there
}

TEST_F(LocksTest, ObjectsFinishingInTheSameFrameAreAllRevealed) {
    // The first and the last entry open together: the last moves into the
    // first's slot when the first is removed and must be looked at again.
    ASSERT_TRUE(RegisterLockedObjectAt(2, 1, 0, 0, '%'));
    ASSERT_TRUE(RegisterLockedObjectAt(4, 1, 1, 1, 'A'));
    ASSERT_TRUE(RegisterLockedObjectAt(6, 1, 2, 2, 'T'));
    CollectUniversalKey(0);
    CollectUniversalKey(2);
    EXPECT_TRUE(BeginLockedObjectOpeningAt(2, 1));
    ClockStep(0.1f);
    EXPECT_TRUE(BeginLockedObjectOpeningAt(6, 1));
    // By now the first object has been opening for 0.7 s and the last for 0.6 s. Both are past 0.5
    // s, so one UpdateLockedObjects call must reveal both.
    ClockStep(0.6f);
    UpdateLockedObjects();
    EXPECT_EQ(Tile(2, 1), '%');
    EXPECT_EQ(Tile(4, 1), 'Q');
    EXPECT_EQ(Tile(6, 1), 'T');
    EXPECT_EQ(lockedObjectCount, 1);
    EXPECT_NE(FindLockedObjectAt(4, 1), nullptr);
}

// ---- Reward choice -------------------------------------------------------------------------

// Artifacts 0, 1 and 3 in play (all allowed in an artifact room), guarded by locks 0, 1 and 3.
void SmallLibrary() {
    ParseArtifactRatings("0 ACCEPTED\n1 ACCEPTED\n3 ACCEPTED\n");
    // brassbound_chest is an alias of lock 0, and jadeeye (key 0) gives that lock its key. Each
    // parse replaces the earlier tables, so the library holds exactly these lines.
    ParseLockAssignments("artifact.ember_crown = brassbound_chest\nartifact.moon_compass = chain_vault\n"
                         "artifact.sun_scarab = iron_idol\nlock.brassbound_chest = jadeeye\n");
}

// Sets the owned artifacts from a bit mask.
void SetOwned(unsigned mask) {
    // Bit a of the mask becomes artifactOwned[a]; higher bits are ignored.
    for (int a = 0; a < ARTIFACT_COUNT; a++) artifactOwned[a] = (mask >> a) & 1u;
}

TEST_F(LocksTest, ArtifactChoicePassesInOrder) {
    const struct {
        const char* name;
        unsigned owned, discovered;
        bool sideRoom;
        std::set<int> want;
    } CASES[] = {
        {"new artifacts behind unseen locks", 0u, 1u << 1, false, {0, 3}},
        {"a new artifact behind an unseen lock beats owned ones", (1u << 0) | (1u << 3), 0u, false, {1}},
        {"owned artifacts behind unseen locks", 0xFu | (1u << 3), (1u << 0) | (1u << 1), false, {3}},
        {"new artifacts once every lock is seen", 1u << 3, 0xFu, false, {0, 1}},
        {"everything owned and seen", 0x3FFFFu, 0xFFFFu, false, {0, 1, 3}},
        {"side rooms allow 1 and 3 only", 0u, 0u, true, {1, 3}},
    };
    SmallLibrary();
    // The rows encode four passes, tried in order: unowned artifacts behind an undiscovered lock,
    // then owned ones behind an undiscovered lock, then unowned ones, then anything in play. In
    // the third row, artifacts 0 to 3 are owned and locks 0 and 1 are seen. Only artifact 3 keeps
    // an unseen lock, so 3 is the only pick.
    for (const auto& c : CASES) {
        SetOwned(c.owned);
        lockedObjectDiscoveredMask = c.discovered;
        std::set<int> got;
        // Over 200 seeds the picks must cover exactly the expected set.
        for (unsigned seed = 1; seed <= 200; seed++) {
            MapRngStart(seed, 3);
            got.insert(ChooseArtifactForLocation(c.sideRoom));
            // One floor draw per choice.
            MapRngStart(seed, 3);
            MapRand(0, 0);
            unsigned afterOneDraw = map_rng;
            MapRngStart(seed, 3);
            ChooseArtifactForLocation(c.sideRoom);
            EXPECT_EQ(map_rng, afterOneDraw) << c.name;
        }
        EXPECT_EQ(got, c.want) << c.name;
    }
    // Nothing in play for the location: -1 without a draw.
    ParseArtifactRatings("0 ACCEPTED\n4 ACCEPTED\n");
    MapRngStart(5, 5);
    unsigned before = map_rng;
    EXPECT_EQ(ChooseArtifactForLocation(true), -1);
    EXPECT_EQ(map_rng, before);
}

TEST_F(LocksTest, LockChoicePrefersUnseenDesigns) {
    // storm_core is artifact 5, with locks 1, 2 and 3; this parse also leaves artifact 0 without
    // locks.
    ParseLockAssignments("artifact.storm_core = chain_vault, rune_reliquary, iron_idol\n");
    const struct {
        unsigned discovered;
        std::set<int> want;
    } CASES[] = {
        {0u, {1, 2, 3}},
        {1u << 2, {1, 3}},
        {(1u << 1) | (1u << 3), {2}},
        {0xFFFFu, {1, 2, 3}},  // all seen: any listed lock
    };
    // Unseen locks are preferred; once all three are seen, any listed lock may be chosen.
    // ArtifactHasUndiscoveredLock is false only when bits 1, 2 and 3 are all set, as in 0xE and
    // 0xFFFF.
    for (const auto& c : CASES) {
        lockedObjectDiscoveredMask = c.discovered;
        std::set<int> got;
        for (unsigned seed = 1; seed <= 200; seed++) {
            MapRngStart(seed, 1);
            got.insert(ChooseAssignedLock(5));
        }
        EXPECT_EQ(got, c.want) << std::hex << c.discovered;
        EXPECT_EQ(ArtifactHasUndiscoveredLock(5), c.discovered != 0xFFFFu && c.discovered != 0xEu);
    }
    EXPECT_EQ(ChooseAssignedLock(0), -1);  // nothing listed: lies openly
    // Indices outside the artifact range also give -1.
    EXPECT_EQ(ChooseAssignedLock(-1), -1);
    EXPECT_EQ(ChooseAssignedLock(ARTIFACT_COUNT), -1);
    EXPECT_FALSE(ArtifactHasUndiscoveredLock(0));
}

TEST_F(LocksTest, KeyChoiceIsTheRthSetBit) {
    const unsigned MASK = (1u << 2) | (1u << 5) | (1u << 9) | (1u << 15) | (1u << 31);  // bits 15+ ignored
    const int BITS[3] = {2, 5, 9};
    std::set<int> got;
    for (unsigned seed = 1; seed <= 100; seed++) {
        // MapRand(0, 2) from the same seed gives r. The chosen key must be the r-th of the usable
        // set bits 2, 5 and 9, and the rng must end in the same state, so the choice takes one
        // draw over the count of usable bits.
        MapRngStart(seed, 2);
        int r = MapRand(0, 2);
        unsigned after = map_rng;
        MapRngStart(seed, 2);
        int key = ChooseAssignedKey(MASK);
        EXPECT_EQ(key, BITS[r]) << seed;
        EXPECT_EQ(map_rng, after);
        got.insert(key);
    }
    EXPECT_EQ(got.size(), 3u);
    MapRngStart(9, 9);
    unsigned before = map_rng;
    // A mask with no usable bit, either 0 or only bits 15 and up, gives -1 without any draw.
    EXPECT_EQ(ChooseAssignedKey(0u), -1);
    EXPECT_EQ(ChooseAssignedKey(0xFFFF8000u), -1);
    EXPECT_EQ(map_rng, before);
    // A single usable bit always gives that key.
    EXPECT_EQ(ChooseAssignedKey(1u << 14), 14);
}

TEST_F(LocksTest, VaultSelection) {
    // eclipse_halo (16) is guarded by eclipse_iris_seal (lock 14), whose keys are moonveil and
    // sunbreaker, bits 5 and 4. tide_pearl (17) is guarded by portal_keystone (13), which gets no
    // key line.
    ParseLockAssignments("artifact.eclipse_halo = eclipse_iris_seal\nlock.eclipse_iris_seal = moonveil, sunbreaker\n"
                         "artifact.tide_pearl = portal_keystone\n");
    MapRngStart(11, 1);
    // Returns true when a lock with keys guards the artifact; the vault key is one of that lock's
    // keys, drawn from the floor rng.
    EXPECT_TRUE(SelectArtifactVaultContent(16));
    EXPECT_EQ(artifactVaultArtifactId, 16);
    EXPECT_EQ(artifactLockDesignId, 14);
    EXPECT_EQ(artifactLockKeyMask, (1u << 5) | (1u << 4));
    EXPECT_TRUE(artifactVaultKeyId == 4 || artifactVaultKeyId == 5);
    EXPECT_TRUE(artifactHasLockedReward);

    // A lock without keys, and an artifact without locks: the reward lies openly.
    EXPECT_FALSE(SelectArtifactVaultContent(17));
    // The lock design is still recorded, with mask 0 and no vault key.
    EXPECT_EQ(artifactLockDesignId, 13);
    EXPECT_EQ(artifactLockKeyMask, 0u);
    EXPECT_EQ(artifactVaultKeyId, -1);
    // Artifact 0 has no locks in this parse, so no lock design is set, though the artifact id is
    // kept. An invalid id is stored as -1.
    EXPECT_FALSE(SelectArtifactVaultContent(0));
    EXPECT_EQ(artifactLockDesignId, -1);
    EXPECT_EQ(artifactVaultArtifactId, 0);
    EXPECT_FALSE(SelectArtifactVaultContent(-1));
    EXPECT_EQ(artifactVaultArtifactId, -1);
}

// ---- Key placement ------------------------------------------------------------------------------

// A placement case: the floor as rows where '@' is the player, 'P' the player on
// a tile that qualifies, 'x' a floor tile that must qualify, 'E' an enemy on
// floor, and 'a' the avoided floor tile.
struct PlacementCase {
    const char* name;
    std::vector<const char*> rows;
    // The rectangle x0..x1, y0..y1 is inclusive, as the rectangle row shows. avoidDist and
    // minPlayerDist are Manhattan minimums, and 0 allows any distance.
    int x0, y0, x1, y1, avoidDist, minPlayerDist;
};

// Loads the case's floor; returns the qualifying tiles in scan order (rows outer).
std::vector<std::pair<int, int>> LoadPlacementCase(const PlacementCase& c, int* avoidX, int* avoidY) {
    // Cells beyond the case's rows are set to space, which the cases treat as void.
    memset(map, ' ', sizeof map);
    mh = (int)c.rows.size();
    mw = (int)strlen(c.rows[0]);
    *avoidX = *avoidY = -1;
    int ne = 0;
    std::vector<std::pair<int, int>> want;
    for (int y = 0; y < mh; y++) {
        for (int x = 0; x < mw; x++) {
            char ch = c.rows[y][x];
            if (ch == '@' || ch == 'P') px = x, py = y;
            if (ch == 'a') *avoidX = x, *avoidY = y;
            if (ch == 'E') {
                enes[ne].x = (float)x;
                enes[ne].y = (float)y + 0.3f;  // rounded to this tile
                enes[ne].alive = true;
                ne++;
            }
            // Expected tiles are collected row by row, left to right, which is the scan order the
            // expected pick depends on.
            if (ch == 'x' || ch == 'P') want.push_back({x, y});
            // Marker characters become plain floor; every other character, such as walls, doors or
            // hazards, is copied as it is.
            map[y * MAP_W + x] = strchr("@PxEa", ch) ? '.' : ch;
        }
    }
    return want;
}

TEST_F(LocksTest, KeyPlacementChoosesUniformlyAmongQualifyingTiles) {
    // In the blocking row, minPlayerDist 1 rules out the player's own tile at (1, 2). The x at (3,
    // 1) is reached through the hazard 'h', while the room behind 'D' and 'Q', and the space at
    // (3, 5), stay out. In the border row the player sits in the wall row at (1, 0), so no tile
    // qualifies.
    const PlacementCase CASES[] = {
        {"every reachable floor tile",
         {"#######",
          "#xxxxx#",
          "#xxPxx#",
          "#######"},
         0, 0, 99, 99, 0, 0},
        {"far enough from the player",
         {"#######",
          "#x...x#",
          "#..@..#",
          "#######"},
         0, 0, 99, 99, 0, 3},
        {"far enough from the avoided spot",
         {"########",
          "#..xxxx#",
          "#a..xPx#",
          "########"},
         0, 0, 99, 99, 3, 0},
        {"inside the rectangle only",
         {"#######",
          "#..xx.#",
          "#..xP.#",
          "#######"},
         3, 1, 4, 2, 0, 0},
        {"walls, doors, seals and the void stop the walk; hazards do not",
         {"#########",
          "#x+x#...#",
          "#@LxD...#",
          "#xhx#...#",
          "#xxxQ...#",
          "#xx #####",
          "#########"},
         0, 0, 99, 99, 0, 1},
        {"not under an enemy",
         {"######",
          "#xExP#",
          "#xxEx#",
          "######"},
         0, 0, 99, 99, 0, 0},
        {"a player on the border reaches nothing",
         {"#@####",
          "#....#",
          "######"},
         0, 0, 99, 99, 0, 0},
        {"nothing qualifies",
         {"#####",
          "#.@.#",
          "#####"},
         0, 0, 99, 99, 0, 5},
    };
    for (const PlacementCase& c : CASES) {
        std::set<std::pair<int, int>> chosen;
        for (unsigned seed = 1; seed <= 300; seed++) {
            // Each seed starts from a reset world and a reloaded floor, so only this seed's key is
            // on the map.
            ResetWorld();
            int ax, ay;
            std::vector<std::pair<int, int>> want = LoadPlacementCase(c, &ax, &ay);
            // The expected pick: tile c replaces the choice when MapRand(1, c) is 1.
            MapRngStart(seed, 4);
            int pick = -1;
            // Reservoir sampling: tile i (counting from 1) replaces the pick with chance 1/i,
            // which leaves each of n tiles with chance 1/n. With three tiles, the first is taken
            // for sure, the second with chance 1/2 and the third with chance 1/3.
            for (int i = 1; i <= (int)want.size(); i++) {
                if (MapRand(1, i) == 1) pick = i - 1;
            }
            unsigned after = map_rng;
            MapRngStart(seed, 4);
            // Key 10 is written as tile 'b'.
            bool placed = PlaceGeneratedKey(10, c.x0, c.y0, c.x1, c.y1, ax, ay, c.avoidDist, false, c.minPlayerDist);
            ASSERT_EQ(placed, !want.empty()) << c.name;
            ASSERT_EQ(map_rng, after) << c.name << ": one draw per qualifying tile";
            int keys = 0;
            for (int y = 0; y < mh; y++) {
                for (int x = 0; x < mw; x++) {
                    if (map[y * MAP_W + x] != 'b') continue;
                    keys++;
                    ASSERT_GE(pick, 0);
                    EXPECT_EQ(std::make_pair(x, y), want[pick]) << c.name << " seed " << seed;
                    chosen.insert({x, y});
                }
            }
            // Exactly one key tile when placement succeeds, none when nothing qualifies.
            EXPECT_EQ(keys, placed ? 1 : 0) << c.name;
        }
        int ax, ay;
        std::vector<std::pair<int, int>> want = LoadPlacementCase(c, &ax, &ay);
        std::set<std::pair<int, int>> all(want.begin(), want.end());
        // Over 300 seeds every qualifying tile must be chosen at least once.
        EXPECT_EQ(chosen, all) << c.name << ": every tile can be chosen";
    }
    // Key ids outside 0..UNIVERSAL_KEY_COUNT-1 are refused.
    EXPECT_FALSE(PlaceGeneratedKey(-1, 0, 0, 99, 99, -1, -1, 0, false, 0));
    EXPECT_FALSE(PlaceGeneratedKey(UNIVERSAL_KEY_COUNT, 0, 0, 99, 99, -1, -1, 0, false, 0));
}

TEST_F(LocksTest, KeyPlacementTriesTheRouteFirst) {
    LoadFloor({"########",
               "#......#",
               "#..@...#",
               "#......#",
               "########"});
    // Three route tiles, all open floor that the player can reach.
    const std::set<std::pair<int, int>> ROUTE = {{1, 1}, {6, 1}, {6, 3}};
    for (auto [x, y] : ROUTE) artifactRoute[y * MAP_W + x] = 1;
    artifactRoute[0] = 1;  // a route tile on the wall never qualifies
    std::set<std::pair<int, int>> chosen;
    for (unsigned seed = 1; seed <= 100; seed++) {
        // The floor is reloaded for each seed to drop the previous key; the route marks set above
        // are expected to stay.
        LoadFloor({"########",
                   "#......#",
                   "#..@...#",
                   "#......#",
                   "########"});
        MapRngStart(seed, 1);
        // true tries the route first, so the key must land on one of the three route tiles.
        ASSERT_TRUE(PlaceGeneratedKey(3, 0, 0, 99, 99, -1, -1, 0, true, 0));
        for (int y = 0; y < mh; y++)
            for (int x = 0; x < mw; x++)
                if (map[y * MAP_W + x] == '3') chosen.insert({x, y});
    }
    // Over 100 seeds each route tile is chosen, and no other tile.
    EXPECT_EQ(chosen, ROUTE);

    // No route tile qualifies (both too close to the reward): the second pass takes any tile.
    memset(artifactRoute, 0, sizeof artifactRoute);
    // Route tiles (6, 1) and (6, 3) are one step from the reward spot (6, 2), which is less than
    // avoidDist 2.
    artifactRoute[1 * MAP_W + 6] = artifactRoute[3 * MAP_W + 6] = 1;
    std::set<std::pair<int, int>> second;
    for (unsigned seed = 1; seed <= 100; seed++) {
        LoadFloor({"########",
                   "#......#",
                   "#..@...#",
                   "#......#",
                   "########"});
        MapRngStart(seed, 1);
        ASSERT_TRUE(PlaceGeneratedKey(3, 0, 0, 99, 99, 6, 2, 2, true, 0));
        for (int y = 0; y < mh; y++)
            for (int x = 0; x < mw; x++)
                if (map[y * MAP_W + x] == '3') second.insert({x, y});
    }
    for (auto [x, y] : second) EXPECT_GE(std::abs(x - 6) + std::abs(y - 2), 2) << x << "," << y;
    // More than three distinct tiles shows that the second pass is not limited to the route.
    EXPECT_GT(second.size(), 3u);
}

TEST_F(LocksTest, ACallerFallsBackToAnyReachableTile) {
    LoadFloor({"######",
               "#.@..#",
               "######"});
    // The open row holds x 1 to 4, with the player at x 2.
    std::string before = Row(1);
    // Constrained: 4 tiles from the player and 6 from the reward: nothing fits.
    EXPECT_FALSE(PlaceGeneratedKey(0, 1, 1, 4, 1, 4, 1, 6, true, 4));
    EXPECT_EQ(Row(1), before);
    // Without limits the same call succeeds and writes key 0's tile, '0'.
    EXPECT_TRUE(PlaceGeneratedKey(0, 1, 1, 4, 1, 4, 1, 0, false, 0));
    EXPECT_NE(Row(1).find('0'), std::string::npos);
}

TEST_F(LocksTest, TheFloodMarksWhatThePlayerCanReach) {
    LoadFloor({"#######",
               "#@.#..#",
               "#+L#..#",
               "#..Q..#",
               "#######"});
    // The flood starts at the player at (1, 1). The two left columns, including the '+' and 'L'
    // tiles, are marked; walls and the 'Q' at (3, 3) stop it, so the right room stays unmarked.
    FloodGeneratedKeyReachability();
    const char* const WANT[] = {"       ",
                                " xx    ",
                                " xx    ",
                                " xx    ",
                                "       "};
    for (int y = 0; y < mh; y++)
        for (int x = 0; x < mw; x++)
            EXPECT_EQ(GeneratedKeyReachable[y * MAP_W + x] != 0, WANT[y][x] == 'x') << x << "," << y;
}

// ---- Rewards --------------------------------------------------------------------------------------

TEST_F(LocksTest, ArtifactPickup) {
    const struct {
        const char* name;
        int artifact;
        bool ownedBefore;
        int coins;
        char tileAfter;
        bool saved;
    } CASES[] = {
        {"a new artifact joins the collection", 4, false, 0, '.', true},
        {"an owned artifact pays 100 coins", 4, true, 100, '.', true},
        {"no artifact on this floor", -1, false, 0, 'A', false},
        {"an artifact index out of range", ARTIFACT_COUNT, false, 0, 'A', false},
    };
    // Each row starts from a full reset and a deleted stats file, so StatsSaved shows whether this
    // pickup saved.
    for (const auto& c : CASES) {
        ResetAll();
        std::filesystem::remove(STATS_PATH);
        LoadFloor({"#####", "#.@.#", "#####"});
        map[1 * MAP_W + 2] = 'A';
        floorArtifact = c.artifact;
        // Ownership is set only for a valid index; the other rows check how an invalid
        // floorArtifact is handled.
        if (c.artifact >= 0 && c.artifact < ARTIFACT_COUNT) artifactOwned[c.artifact] = c.ownedBefore;
        // A valid artifact clears the 'A' tile and saves stats. An owned one also pays 100 coins
        // into coin_balance, totcoi, coins_round and coinsBySource[3]. An invalid floorArtifact
        // leaves the tile, pays nothing and saves nothing.
        CollectArtifact();
        EXPECT_EQ(Tile(2, 1), c.tileAfter) << c.name;
        EXPECT_EQ(coin_balance, c.coins) << c.name;
        EXPECT_EQ(totcoi, c.coins) << c.name;
        EXPECT_EQ(coins_round, c.coins) << c.name;
        EXPECT_EQ(GetStatsBreakdown()->coinsBySource[3], c.coins) << c.name;
        EXPECT_EQ(StatsSaved(), c.saved) << c.name;
        if (c.saved) {
            // The save and load round trip must keep the new ownership.
            ResetStats();
            ASSERT_TRUE(LoadStats());
            EXPECT_TRUE(artifactOwned[c.artifact]) << c.name;
        }
    }
}

TEST_F(LocksTest, ACoinPileIsWorth100OnEveryFloorKind) {
    for (int kind : {ROOM_NORMAL, ROOM_COIN_RUSH, ROOM_TRAP, ROOM_ARTIFACT}) {
        ResetAll();
        LoadFloor({"#####", "#.@.#", "#####"});
        map[1 * MAP_W + 2] = '%';
        roomKind = kind;
        // coinRush is set to match the room kind, and the pile still pays 100, so no floor kind
        // changes the amount.
        coinRush = kind == ROOM_COIN_RUSH;
        // Starting from 5 shows that the 100 is added to the balance (105), while the round and
        // global totals count only the pile.
        coin_balance = 5;
        CollectCoinPile();
        EXPECT_EQ(Tile(2, 1), '.');
        EXPECT_EQ(coin_balance, 105) << kind;
        EXPECT_EQ(totcoi, 100) << kind;
        EXPECT_EQ(coins_round, 100) << kind;
        EXPECT_EQ(global_totcoi, 100) << kind;
        EXPECT_EQ(GetStatsBreakdown()->coinsBySource[3], 100) << kind;
        EXPECT_TRUE(StatsSaved());
    }
}

// ---- Through the player's steps ------------------------------------------------------------

TEST_F(LocksTest, StepsCollectKeysOpenALockAndTakeTheArtifact) {
    // Ten keys of kind 5 and a 'k' in a row: the tenth 5 is lost, its tile cleared all the same.
    LoadFloor({"###############",
               "#@5555555555k.#",
               "#############Q#",
               "#############.#",
               "###############"});
    // Twelve steps from x 1 pass the ten 5 tiles, then the 'k' tile, which gives one key of kind
    // 0, and end at x 13.
    for (int i = 0; i < 12; i++) TryMove(1, 0);
    EXPECT_EQ(px, 13);
    EXPECT_EQ(Row(1), "#.............#");
    EXPECT_EQ(UniversalKeyCount(5), 9);
    EXPECT_EQ(UniversalKeyCount(0), 1);

    // floorArtifact decides which artifact the 'A' reward is.
    floorArtifact = 6;
    // The mask holds keys 0 and 5, and both are held.
    ASSERT_TRUE(RegisterLockedObjectWithKeyMaskAt(13, 2, 4, (1u << 0) | (1u << 5), 'A'));
    TryMove(0, 1);  // the bump opens it with the lowest fitting key, Jadeeye
    // Bumping the lock leaves the player on row 1.
    EXPECT_EQ(py, 1);
    EXPECT_EQ(UniversalKeyCount(0), 0);
    EXPECT_EQ(UniversalKeyCount(5), 9);
    TryMove(0, 1);  // still opening: blocked
    EXPECT_EQ(py, 1);
    // Half a second after the bump, the reward 'A' replaces the lock.
    ClockStep(0.5f);
    UpdateLockedObjects();
    EXPECT_EQ(Tile(13, 2), 'A');
    // Stepping onto 'A' takes artifact 6 and clears the tile; the earlier bump also recorded
    // design 4 as discovered.
    TryMove(0, 1);
    EXPECT_EQ(py, 2);
    EXPECT_TRUE(artifactOwned[6]);
    EXPECT_EQ(Tile(13, 2), '.');
    EXPECT_TRUE(lockedObjectDiscoveredMask & (1u << 4));
}

}  // namespace
