// Starting a floor, written once: the round dispatcher, the artifact portal
// and the artifact room's ladder all go through it.
#include "actors/floor_start.h"

#include "actors/boss.h"
#include "actors/items.h"
#include "core/particles.h"
#include "core/window.h"
#include "core/world.h"
#include "progress/stats.h"
#include "secrets/artifacts.h"
#include "secrets/locks.h"
#include "secrets/side_rooms.h"

// Seconds the floor banner shows on entering either artifact room.
constexpr float ARTIFACT_BANNER_TIME = 2.6f;

// ---- Starting a floor -----------------------------------------------------------------

// Starts a floor: the last floor's statistics close and its keys, locked
// objects and side room are forgotten; the kind is set, a coin rush starts or
// ends, the boss and the timed hazards stop and Gold Touch ends (a coin rush
// keeps it); the floor is built, then opened to play.
void StartFloor(int kind, void (*build)(int kind), float banner) {
    StatsFinishCurrentRoom();
    ResetUniversalKeys();
    ResetLockedObjects();
    ResetSideRooms();

    roomKind = kind;
    coinRush = (kind == ROOM_COIN_RUSH);
    if (!coinRush) DropGoldTouchItems();
    boss.active = false;
    trapPhase = 0.0f;
    lavaTimer = 0.0f;
    lavaElapsed = 0.0f;

    build(kind);
    OpenFloor(banner);
}

// Opens a built floor to play: particles cleared, the step and overlay timers
// at zero, the banner, the camera on the player.
void OpenFloor(float banner) {
    ClearPars();
    pmt = 0.0f;
    sttime = 0.0f;
    bannerT = banner;
    UpdateCameraOffset();
    cam.target = {WX(px), WY(py)};
}

// ---- Artifact rooms -------------------------------------------------------------------

// Builds the first artifact room.
static void BuildArtifactRoom(int) { GenArtifactRoom(); }

// Leaves the floor through an artifact portal: the round advances and is
// counted, and a fresh artifact room starts like any floor.
void EnterArtifactRoom() {
    roundn += 1;
    StatsInc(&global_rounds);
    debugMapScenario = ROOM_ARTIFACT;
    StartFloor(ROOM_ARTIFACT, BuildArtifactRoom, ARTIFACT_BANNER_TIME);
    StatsArtifactPortalEntered();
    StatsRoundStarted(ROOM_ARTIFACT, roundn);
}

// Climbs down the ladder into the vault. Keys are kept (a key found upstairs
// opens the vault's lock), the first room's locks are forgotten.
void EnterArtifactVaultRoom() {
    if (!CanEnterArtifactVaultRoom()) return;
    StatsArtifactLadderUsed();
    bool missedKey = artifactHasLockedReward && !artifactFirstRoomKeyCollected;
    artifactRoomPart = 1;
    ResetLockedObjects();
    GenArtifactVaultRoom(missedKey);
    StatsArtifactVaultReached();
    OpenFloor(ARTIFACT_BANNER_TIME);
}
