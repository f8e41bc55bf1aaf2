// The round dispatcher: the start of a run's floors, the choice of each
// round's floor kind, the generator it runs, and the steps every floor shares
// (reachability, side room, artifact portal, player and camera reset).
#include "game/round.h"

#include "actors/boss.h"
#include "actors/floor_start.h"
#include "core/map_rng.h"
#include "core/particles.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "core/raw_input.h"
#include "core/tiles.h"
#include "core/view_scale.h"
#include "core/window.h"
#include "core/world.h"
#include "floors/floorgen.h"
#include "floors/hazards.h"
#include "game/camera.h"
#include "game/replay.h"
#include "progress/shop.h"
#include "progress/stats.h"
#include "secrets/artifacts.h"
#include "secrets/locks.h"
#include "secrets/side_rooms.h"

constexpr int MAP_CELLS = MAP_W * MAP_H;
static int portalCandX[MAP_CELLS];
static int portalCandY[MAP_CELLS];

static char& Cell(int x, int y) { return map[y * MAP_W + x]; }

// ---- Runs -----------------------------------------------------------------------

// Makes a fresh run seed for a main-game run and stores it in run_seed.
void StartNewRunSeed() {
    run_seed = MixNewRunSeed();
    assignmentsLoaded = false;
    RefreshSelectedCoinPile();
    ResetUniversalKeys();
    ResetLockedObjects();
}

// The cleared overlay's confirm: counts the floor, moves to the next round and builds it.
void StartNextRound() {
    if (roomKind == ROOM_NORMAL) normn += 1;
    roundn += 1;
    coins_round = 0;
    GenRound();
    gs = GS_PLAY;
}

// ---- Dispatcher ---------------------------------------------------------------

// The floor kind of this round. Rounds 1..5 are always normal and draw
// nothing; every tenth round is a boss arena; otherwise one draw of 0..99
// picks trap, dark, lava or coin rush with 5 % each.
static int ChooseFloorKind() {
    if (ChallengeRunActive()) {
        forceRoom = -1;
        return ROOM_NORMAL;
    }
    if (forceRoom >= 0) {
        int k = forceRoom;
        forceRoom = -1;
        return k <= ROOM_ARTIFACT ? k : ROOM_NORMAL;
    }
    if (roundn % 10 == 0) return ROOM_BOSS;
    if (roundn < 6) return ROOM_NORMAL;
    int r = MapRand(0, 99);
    if (r < 5) return ROOM_TRAP;
    if (r < 10) return ROOM_DARK;
    if (r < 15) return ROOM_LAVA;
    if (r < 20) return ROOM_COIN_RUSH;
    return ROOM_NORMAL;
}

// Artifact-room portal: a draw decides whether one appears; it goes on a
// uniformly chosen free interior floor tile outside the side room, the
// reachability pass opens a way to it, and one more draw decides whether a
// key-locked seal covers it (never on lava floors, where time is short).
static void AddArtifactPortal(int kind, int chance) {
    int r = MapRand(1, 100);
    if (chance < r) return;
    int count = 0;
    for (int y = 1; y <= mh - 2; y++) {
        for (int x = 1; x <= mw - 2; x++) {
            if (Cell(x, y) != TILE_FLOOR) continue;
            if (IsHiddenRoomTile(x, y) || IsHiddenRoomEntryTile(x, y)) continue;
            if (x == px && y == py) continue;
            if (count >= MAP_CELLS) continue;
            portalCandX[count] = x;
            portalCandY[count] = y;
            count++;
        }
    }
    if (count == 0) return;
    int pick = MapRand(0, count - 1);
    int portalX = portalCandX[pick], portalY = portalCandY[pick];
    Cell(portalX, portalY) = TILE_ARTIFACT_PORTAL;
    EnsureReachable();
    int sealRoll = MapRand(0, 1);
    if (sealRoll != 0 || kind == ROOM_LAVA) return;
    LoadLockAssignments();
    unsigned mask = lockedKeyMasks[14];
    int key = ChooseAssignedKey(mask);
    if (key >= 0) {
        int maxX = (hiddenMainWidth >= 1 ? hiddenMainWidth : mw) - 2;
        int maxY = (hiddenEntryStartY - 1 >= 1) ? hiddenEntryStartY - 1 : mh - 2;
        if (!PlaceGeneratedKey(key, 1, 1, maxX, maxY, portalX, portalY, 5, false, 4))
            PlaceGeneratedKey(key, 1, 1, maxX, maxY, portalX, portalY, 0, false, 0);
    }
    RegisterLockedObjectWithKeyMaskAt(portalX, portalY, 14, mask, TILE_ARTIFACT_PORTAL);
}

// Builds the floor of a round: the challenge generator in a challenge run,
// else the generator of the floor kind; the reachability pass, the side room
// and the artifact portal, the camera's turn and zoom, and the player's state
// for a new floor (the second Shield perk charge on round 1).
static void BuildRoundFloor(int kind) {
    bool challenge = ChallengeRunActive();
    if (challenge) {
        GenChallengeRound();
    } else {
        switch (kind) {
            case ROOM_BOSS: GenBossArena(); break;
            case ROOM_TRAP: GenTrapRound(); break;
            case ROOM_DARK: GenDarkRound(); break;
            case ROOM_LAVA: GenLavaRound(); break;
            case ROOM_ARTIFACT: GenArtifactRoom(); break;
            default: GenNormalRound(); break;
        }
    }

    EnsureReachable();

    if (kind != ROOM_ARTIFACT && !challenge) {
        int secret = (debugMapScenario == SCENARIO_SIDE_ROOM) ? 100 : debugSecretChance;
        int portal = (debugMapScenario == SCENARIO_ARTIFACT_PORTAL) ? 100 : debugPortalChance;
        if (kind == ROOM_NORMAL) {
            int r = MapRand(1, 100);
            if (secret >= r) AddHiddenRoom();
        }
        if (kind != ROOM_BOSS && kind != ROOM_COIN_RUSH) AddArtifactPortal(kind, portal);
    }

    cam.rotation = 0.0f;
    cam.zoom = WorldZoomFor(ScreenW(), ScreenH());

    pdead = false;
    pmt = 0.0f;
    pmd = 0.13f;
    pspd = pwlk = pgold = pfall = 0.0f;
    pshield = false;
    pshield_dur = 0.0f;
    if (roundn == 1) pshield_perk = (perk_shield2 > 0);
}

// Builds the floor for the current roundn: the floor source starts from the
// run seed and the round, the round is counted, the floor kind is drawn, and
// the floor starts like every floor (special kinds show their banner).
void GenRound() {
    if (forceRoom >= 0) ReplayNoteForcedRoom(forceRoom);
    debugMapScenario = forceRoom;
    if (forceRoom == SCENARIO_SIDE_ROOM || forceRoom == SCENARIO_ARTIFACT_PORTAL) forceRoom = ROOM_NORMAL;

    MapRngStart(run_seed, roundn);
    StatsInc(&global_rounds);

    int kind = ChooseFloorKind();
    StartFloor(kind, BuildRoundFloor, kind != ROOM_NORMAL ? 2.6f : 0.0f);
    SnapCameraToFocus();
    StatsRoundStarted(kind, roundn);
}
