// Artifact rooms: stepping into a portal and down the ladder, the vault key
// found upstairs or missed, and the Treasure that appears at the exit.
#include "actors/floor_start.h"
#include "actors/player.h"
#include "secrets_fixture.h"

namespace {

using ArtifactRoomTest = SecretsTest;

TEST_F(ArtifactRoomTest, StepIntoAPortalEntersTheNextRoundsCave) {
    LoadFloor({"#####", "#@M.#", "#####"});
    gs = GS_PLAY;
    roomKind = ROOM_TRAP;
    roundn = 4;
    coinRush = true;
    trapPhase = 1.5f;
    pinv[0] = IK_GLD;
    pinv[1] = IK_SWD;
    pinv[2] = IK_GLD;
    pinv[3] = IK_SHD;
    pinvn = 4;
    inv_sel = 3;
    pgold = 2.0f;
    hiddenTop = 20;
    hiddenEntryX = 3;
    run_seed = 99u;
    MapRngStart(run_seed, roundn);

    TryMove(1, 0);
    EXPECT_EQ(roundn, 5);
    EXPECT_EQ(gs, GS_PLAY);
    EXPECT_EQ(roomKind, ROOM_ARTIFACT);
    EXPECT_EQ(debugMapScenario, SCENARIO_ARTIFACT_ROOM);
    EXPECT_EQ(artifactRoomSerial, 1);
    EXPECT_EQ(artifactRoomPart, 0);
    EXPECT_FALSE(coinRush);
    EXPECT_EQ(trapPhase, 0.0f);
    EXPECT_EQ(pgold, 0.0f);
    EXPECT_FLOAT_EQ(bannerT, 2.6f);
    // Gold Touch leaves the inventory; the rest keeps its order and the selection stays in range.
    ASSERT_EQ(pinvn, 2);
    EXPECT_EQ(pinv[0], IK_SWD);
    EXPECT_EQ(pinv[1], IK_SHD);
    EXPECT_EQ(inv_sel, 1);
    EXPECT_EQ(hiddenTop, -1);
    EXPECT_EQ(hiddenEntryX, -1);
    EXPECT_EQ(py, 2);
    EXPECT_EQ(MapAt(artifactLadderX, artifactLadderY), 'l');
}

TEST_F(ArtifactRoomTest, TheLadderLeadsDownOnlyFromTheFirstRoom) {
    GenAt(4242u, 9, 7, SCENARIO_ARTIFACT_ROOM);
    gs = GS_PLAY;
    ASSERT_TRUE(CanEnterArtifactVaultRoom());
    // Walk onto the ladder from the tile above it (cleared with the ladder's block).
    px = artifactLadderX;
    py = artifactLadderY - 1;
    unsigned caveSeed = artifactRoomSeed;
    TryMove(0, 1);
    EXPECT_EQ(artifactRoomPart, 1);
    EXPECT_EQ(roomKind, ROOM_ARTIFACT);
    EXPECT_EQ(roundn, 9);
    EXPECT_EQ(artifactRoomSeed, caveSeed);
    EXPECT_FLOAT_EQ(bannerT, 2.6f);
    EXPECT_FALSE(CanEnterArtifactVaultRoom());

    // A ladder tile in the vault does nothing.
    int sx = px, sy = py;
    FloorSnap before = Snap();
    EnterArtifactVaultRoom();
    EXPECT_EQ(Snap(), before);
    EXPECT_EQ(px, sx);
    EXPECT_EQ(py, sy);
}

TEST_F(ArtifactRoomTest, TheTreasureAppearsOnlyWhereTheVaultHasAnExit) {
    LoadFloor({"#####", "#@..#", "#####"});
    RevealArtifactTreasure();  // the first room has no exit
    EXPECT_EQ(CountTiles('T'), 0);
    artifactExitX = 3;
    artifactExitY = 1;
    RevealArtifactTreasure();
    EXPECT_EQ(MapAt(3, 1), 'T');
}

// Generates a cave whose vault reward is locked with key 3 and (when asked)
// picks that key up before the ladder; returns the number of key-3 tiles in the vault.
int VaultKeysAfter(bool keyPickedUp) {
    GenAt(777u, 14, 12, SCENARIO_ARTIFACT_ROOM);
    gs = GS_PLAY;
    artifactVaultArtifactId = 5;
    artifactLockDesignId = 2;
    artifactVaultKeyId = 3;
    artifactLockKeyMask = 1u << 3;
    artifactHasLockedReward = true;
    if (keyPickedUp) {
        // Put the key beside the player and step onto it.
        MapSet(px + 1, py, '3');
        TryMove(1, 0);
        EXPECT_TRUE(artifactFirstRoomKeyCollected);
        EXPECT_EQ(UniversalKeyCount(3), 1);
    }
    EnterArtifactVaultRoom();
    return CountTiles('3');
}

TEST_F(ArtifactRoomTest, AVaultKeyMissedUpstairsLiesInTheVault) {
    EXPECT_EQ(VaultKeysAfter(false), 1);
    EXPECT_EQ(UniversalKeyCount(3), 0);
    std::vector<unsigned char> seen = ReachableWithKeys();
    for (int y = 0; y < mh; y++)
        for (int x = 0; x < mw; x++)
            if (MapAt(x, y) == '3') {
                EXPECT_TRUE(seen[CellIndex(x, y)]);
            }
}

TEST_F(ArtifactRoomTest, AVaultKeyFoundUpstairsIsKeptAndNotPlacedAgain) {
    EXPECT_EQ(VaultKeysAfter(true), 0);
    EXPECT_EQ(UniversalKeyCount(3), 1);  // keys survive the ladder
    EXPECT_EQ(CountTiles('Q'), 1);
}

}  // namespace
