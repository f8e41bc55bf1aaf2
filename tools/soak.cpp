// Soak: plays many frames of the game with random actions and a fixed dt, over
// every floor kind (forced now and then), bosses, secrets, challenge and seeded
// runs, checking the world's invariants after every frame. It plays in a
// temporary folder of its own (with a link to the build's assets), never in the
// player's save folder.
//
// Usage: soak [FRAMES [SEED [SAVES_OUT]]]   (default 1000000 frames, seed 1)
// UMBRAFELL_SOAK_KIND=challenge|seeded starts only runs of that kind;
// UMBRAFELL_SOAK_ENEMIES=off plays with the ENEMIES setting off.
// With SAVES_OUT, the save files the soak's game wrote are copied there at the
// end (fuzz/corpus/ seeds and the replay corpus are made this way).
// Exit code 0 when every frame kept every invariant, 1 on the first broken one.
#include <raylib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "challenges/challenges.h"
#include "core/clock.h"
#include "core/map_rng.h"
#include "core/raw_input.h"
#include "core/run_state.h"
#include "core/save_file.h"
#include "core/tiles.h"
#include "core/world.h"
#include "floors/challenge_layouts.h"
#include "floors/lock_table.h"
#include "game/game.h"
#include "game/run.h"
#include "input/settings_file.h"
#include "progress/shop.h"
#include "progress/stats.h"
#include "secrets/artifacts.h"
#include "secrets/locks.h"
#include "secrets/side_rooms.h"
#include "support/records_on_tiles.h"
#include "ui/challenge_select.h"

namespace fs = std::filesystem;

// The soak's own random numbers (xorshift), apart from the game's.
static unsigned long long soakState = 1;
static unsigned SoakRand() {
    soakState ^= soakState << 13;
    soakState ^= soakState >> 7;
    soakState ^= soakState << 17;
    return (unsigned)(soakState >> 11);
}
static int SoakRange(int n) { return (int)(SoakRand() % (unsigned)n); }

// Lifetime counters that only ever grow.
struct Lifetime {
    const char* name;
    const int* v;
};
static const Lifetime LIFETIME[] = {
    {"lifetime coins", &global_totcoi},   {"lifetime kills", &global_totkills},
    {"lifetime treasures", &global_tottrs}, {"lifetime rounds", &global_rounds},
    {"games played", &global_games_played}, {"best round", &hs_round},
    {"bosses killed", &global_bosses_killed}, {"portals", &global_portals},
};
static constexpr int LIFETIME_COUNT = (int)(sizeof LIFETIME / sizeof LIFETIME[0]);
static_assert(LIFETIME_COUNT == 8, "eight lifetime counters");

struct Figures {
    long frames, runs, challengeRuns, seededRuns, rounds, deaths, bosses, maxRound;
    long byKind[ROOM_ARTIFACT + 1];
    long byState[8];  // frames spent in each game state
};
static Figures fig;

// Prints a broken invariant and returns false.
static bool Broken(long frame, const char* what, int a, int b) {
    fprintf(stderr, "soak: frame %ld: %s (%d, %d); gs %d round %d kind %d\n", frame, what, a, b, gs, roundn,
            roomKind);
    return false;
}

// Tiles that must have a record, the records that must sit on them, and key tiles that name a key.
static bool CheckRecords(long frame) {
    std::string off = RecordsOffTheirTiles();
    if (!off.empty()) return Broken(frame, off.c_str(), 0, 0);
    for (int y = 0; y < mh; y++) {
        for (int x = 0; x < mw; x++) {
            char c = MapAt(x, y);
            if (c == TILE_KEY || (c >= TILE_KEY_DIGIT_0 && c <= '9') || (c >= TILE_KEY_LETTER_10 && c <= 'f')) {
                int id = UniversalKeyIdFromTile(c);
                if (id < 0 || id >= 15) return Broken(frame, "key tile without a key", x, y);
            }
        }
    }
    return true;
}

// Every invariant of the world after one frame.
static bool CheckFrame(long frame, int* last) {
    for (int i = 0; i < LIFETIME_COUNT; i++) {
        if (*LIFETIME[i].v < last[i]) return Broken(frame, LIFETIME[i].name, last[i], *LIFETIME[i].v);
        last[i] = *LIFETIME[i].v;
    }
    if (coin_balance < 0) return Broken(frame, "negative coin balance", coin_balance, 0);
    if (totcoi < 0 || coins_round < 0) return Broken(frame, "negative run coins", totcoi, coins_round);
    if (SaveFileFailures() != 0) return Broken(frame, "a save failed", SaveFileFailures(), 0);
    if (gs == GS_MENU) return true;
    if (mw < 3 || mh < 3 || mw > MAP_W || mh > MAP_H) return Broken(frame, "floor size", mw, mh);
    if (px < 0 || py < 0 || px >= mw || py >= mh) return Broken(frame, "player outside the floor", px, py);
    if (MapAt(px, py) == TILE_VOID) return Broken(frame, "player on the void", px, py);
    return CheckRecords(frame);
}

// Tiles the walking bot heads for.
static bool IsGoal(char c) {
    return c == TILE_COIN || c == TILE_ITEM || c == TILE_TREASURE || c == TILE_PORTAL || c == TILE_COIN_PILE ||
           c == TILE_ARTIFACT || c == TILE_ARTIFACT_PORTAL || c == TILE_LADDER || c == TILE_KEY ||
           c == TILE_PLATE;
}
// Tiles the walking bot steps on.
static bool IsSafe(char c) {
    return c != TILE_WALL && c != TILE_VOID && c != TILE_SPIKES && c != TILE_LAVA && c != TILE_LANE &&
           c != TILE_HOLE && c != TILE_LAUNCHER && c != TILE_CANNON && c != TILE_LOCKED && c != TILE_GATE;
}

// First step (dx, dy) towards the nearest tile goal(x, y) accepts, over tiles
// walk(x, y) accepts, by a breadth-first search; false when none is reachable.
static bool StepTowards(bool (*goal)(int x, int y), bool (*walk)(int x, int y), int* dx, int* dy) {
    static short from[MAP_W * MAP_H];
    static int queue[MAP_W * MAP_H];
    for (int i = 0; i < MAP_W * MAP_H; i++) from[i] = -1;
    int head = 0, tail = 0, start = py * MAP_W + px;
    from[start] = (short)start;
    queue[tail++] = start;
    static const int DX[4] = {1, -1, 0, 0}, DY[4] = {0, 0, 1, -1};
    // Each cell enters the queue once: at most MAP_W * MAP_H passes.
    while (head < tail) {
        int cur = queue[head++];
        int cx = cur % MAP_W, cy = cur / MAP_W;
        if (cur != start && goal(cx, cy)) {
            while (from[cur] != start) cur = from[cur];
            *dx = cur % MAP_W - px;
            *dy = cur / MAP_W - py;
            return true;
        }
        for (int d = 0; d < 4; d++) {
            int nx = cx + DX[d], ny = cy + DY[d];
            if (nx < 0 || ny < 0 || nx >= mw || ny >= mh) continue;
            int n = ny * MAP_W + nx;
            if (from[n] >= 0) continue;
            if (!walk(nx, ny)) {
                if (goal(nx, ny)) {  // a goal the walk cannot stand on (a chest) is still stepped into
                    from[n] = (short)cur;
                    queue[tail++] = n;
                }
                continue;
            }
            from[n] = (short)cur;
            queue[tail++] = n;
        }
    }
    return false;
}

// True within a tile and a half of a living enemy (never with ENEMIES off).
static bool NearEnemy(int x, int y) {
    if (!eneon) return false;
    for (const Enemy& e : enes)
        if (e.alive && e.x > x - 1.6f && e.x < x + 1.6f && e.y > y - 1.6f && e.y < y + 1.6f) return true;
    return false;
}

// ---- Tiles the routes walk on and head for (one test each) ----
static bool AnyGoal(int x, int y) { return IsGoal(MapAt(x, y)); }
static bool SafeWalk(int x, int y) { return IsSafe(MapAt(x, y)) || (MapAt(x, y) == TILE_GATE && HasSideRoomKey()); }
static bool SafeWalkAround(int x, int y) { return SafeWalk(x, y) && !NearEnemy(x, y); }
static bool OnChallengeRouteAny(int x, int y) { return ChallengeRouteSafe(x, y) && MapAt(x, y) != TILE_WALL; }
static bool OnChallengeRoute(int x, int y) { return OnChallengeRouteAny(x, y) && !NearEnemy(x, y); }
static bool ChallengeKeyTile(int x, int y) { return UniversalKeyIdFromTile(MapAt(x, y)) >= 0; }
static bool ChestTile(int x, int y) { return MapAt(x, y) == TILE_LOCKED; }
static bool LadderTile(int x, int y) { return MapAt(x, y) == TILE_LADDER; }
static bool PortalTile(int x, int y) { return MapAt(x, y) == TILE_ARTIFACT_PORTAL; }
static bool SideRoomTile(int x, int y) { return IsHiddenRoomTile(x, y); }
static bool GateKeyTile(int x, int y) { return x == hiddenKeyX && y == hiddenKeyY; }

// Squared distance from (x, y) to the nearest living enemy (a large number when none).
static float EnemyDistance(int x, int y) {
    float best = 1e9f;
    if (!eneon) return best;
    for (const Enemy& e : enes) {
        if (!e.alive) continue;
        float d = (e.x - x) * (e.x - x) + (e.y - y) * (e.y - y);
        if (d < best) best = d;
    }
    return best;
}

// The step (or standing still) that leaves the player farthest from the enemies.
static void StepAwayFromEnemies(int* dx, int* dy) {
    static const int DX[4] = {1, -1, 0, 0}, DY[4] = {0, 0, 1, -1};
    *dx = *dy = 0;
    float best = EnemyDistance(px, py);
    for (int d = 0; d < 4; d++) {
        int x = px + DX[d], y = py + DY[d];
        if (!InFloor(x, y) || !IsSafe(MapAt(x, y))) continue;
        float v = EnemyDistance(x, y);
        if (v > best) {
            best = v;
            *dx = DX[d];
            *dy = DY[d];
        }
    }
}

// The floor whose side room the bot has stood in (run seed and round).
static unsigned sideSeenSeed = 0;
static int sideSeenRound = -1;

// First step towards goal around enemies where it can, else past them.
static bool StepAround(bool (*goal)(int x, int y), int* dx, int* dy) {
    return StepTowards(goal, SafeWalkAround, dx, dy) || StepTowards(goal, SafeWalk, dx, dy);
}

// First step along the preferred route on this floor, else towards the
// nearest goal. The routes reach what plain wandering seldom does: in a
// challenge the key, the chest and the Treasure along the protected route;
// the ladder down into a vault; a side room (its gate key first when a gate
// closes it); an artifact portal.
static bool StepToGoal(int* dx, int* dy) {
    if (IsHiddenRoomTile(px, py)) {
        sideSeenSeed = run_seed;
        sideSeenRound = roundn;
    }
    bool sideSeen = sideSeenSeed == run_seed && sideSeenRound == roundn;
    if (ChallengeRunActive()) {
        // Along the route to the key, then the chest; then to the Treasure it opened into.
        // Around enemies where the route allows, else past them.
        bool (*target)(int, int) = ChallengeHasKey() ? ChestTile : ChallengeKeyTile;
        if (StepTowards(target, OnChallengeRoute, dx, dy)) return true;
        if (StepTowards(target, OnChallengeRouteAny, dx, dy)) return true;
        if (StepTowards(AnyGoal, OnChallengeRouteAny, dx, dy)) return true;
        StepAwayFromEnemies(dx, dy);  // waiting where an enemy stands in the way
        return true;
    } else if (CanEnterArtifactVaultRoom()) {
        if (StepAround(LadderTile, dx, dy)) return true;
    } else if (hiddenTop >= 0 && !sideSeen) {
        bool shut = hiddenGateX >= 0 && MapAt(hiddenGateX, hiddenGateY) == TILE_GATE && !HasSideRoomKey();
        if (StepAround(shut ? GateKeyTile : SideRoomTile, dx, dy)) return true;
    }
    if (roomKind != ROOM_ARTIFACT && StepAround(PortalTile, dx, dy)) return true;
    return StepTowards(AnyGoal, SafeWalk, dx, dy);
}

// Starts a run of a random kind from the menu (UMBRAFELL_SOAK_KIND=challenge
// or seeded starts only that kind; the replay corpus is recorded so).
static void StartRandomRun() {
    int r = SoakRange(10);
    const char* only = getenv("UMBRAFELL_SOAK_KIND");
    if (only && strcmp(only, "challenge") == 0) r = 0;
    if (only && strcmp(only, "seeded") == 0) r = 1;
    if (r == 0) {
        pendingRunKind = RUN_CHALLENGE;
        menuPick = SoakRange(CHALLENGE_COUNT);
        pendingRunSeed = SoakRand();
        fig.challengeRuns++;
    } else if (r == 1) {
        pendingRunKind = RUN_SEEDED;
        pendingRunSeed = SoakRand();
        fig.seededRuns++;
    }
    fig.runs++;
    GameStartRunFromMenu();
}

// The input of one frame: a bot that mostly walks to goals, sometimes wanders,
// uses items, pauses, and confirms the overlays.
static RawInputFrame NextInput() {
    static int holdKey = 0, holdLeft = 0;
    static int goalX = -1, goalY = -1, goalDx = 0, goalDy = 0, goalAge = 0;
    RawInputFrame f = RawInputIdle();
    auto press = [&](int key) {
        f.keyPressed[key] = true;
        f.keyDown[key] = true;
    };
    if (gs == GS_PAUSE) {
        press(SoakRange(8) == 0 ? KEY_Q : KEY_ESCAPE);
        return f;
    }
    if (gs == GS_DEAD || gs == GS_CLEARED) {
        if (SoakRange(4) == 0) press(SoakRange(6) == 0 ? KEY_Q : KEY_ENTER);
        return f;
    }
    if (gs != GS_PLAY) return f;
    if (SoakRange(300) == 0) press(KEY_ONE + SoakRange(5));
    if (SoakRange(400) == 0) press(KEY_SPACE);
    if (SoakRange(5000) == 0) press(KEY_ESCAPE);
    if (ChallengeRunActive()) holdLeft = 0;  // a challenge keeps to its route
    if (holdLeft > 0) {
        holdLeft--;
        f.keyDown[holdKey] = true;
        return f;
    }
    if (!ChallengeRunActive() && SoakRange(200) == 0) {
        static const int KEYS[4] = {KEY_W, KEY_A, KEY_S, KEY_D};
        holdKey = KEYS[SoakRange(4)];
        holdLeft = 5 + SoakRange(60);
        return f;
    }
    // Refresh the route when the player moved or it got old.
    if (px != goalX || py != goalY || ++goalAge > 30) {
        goalX = px;
        goalY = py;
        goalAge = 0;
        if (!StepToGoal(&goalDx, &goalDy)) goalDx = goalDy = 0;
    }
    if (goalDx > 0) f.keyDown[KEY_D] = true;
    if (goalDx < 0) f.keyDown[KEY_A] = true;
    if (goalDy > 0) f.keyDown[KEY_S] = true;
    if (goalDy < 0) f.keyDown[KEY_W] = true;
    if (goalDx == 0 && goalDy == 0 && SoakRange(60) == 0) press(KEY_ENTER);
    return f;
}

// Makes the soak's own game folder (saves and a link to the build's assets)
// under the system's temporary folder, and moves into it.
static bool EnterSoakFolder(fs::path* dir) {
    std::error_code ec;
    fs::path assets = fs::path(GetApplicationDirectory()) / ".." / "assets";
    fs::path base = fs::temp_directory_path(ec);
    if (ec) return false;
    // A fresh name: a few tries with different numbers.
    for (int tries = 0; tries < 100; tries++) {
        fs::path d = base / ("umbrafell_soak_" + std::to_string(SoakRand()));
        if (!fs::create_directory(d, ec) || ec) continue;
        *dir = d;
        fs::create_directories(d / "Debug" / "saves", ec);
        if (ec) return false;
        if (fs::is_directory(assets)) fs::create_directory_symlink(fs::canonical(assets, ec), d / "assets", ec);
        fs::current_path(d, ec);
        return !ec;
    }
    return false;
}

int main(int argc, char** argv) {
    long frames = argc > 1 ? atol(argv[1]) : 1000000;
    soakState = argc > 2 ? strtoull(argv[2], nullptr, 10) * 2654435761ull + 1 : 1;
    if (frames < 1) {
        fprintf(stderr, "usage: soak [FRAMES [SEED]]\n");
        return 2;
    }
    std::error_code ec;  // filesystem errors are reported where they matter
    fs::path savesOut = argc > 3 ? fs::absolute(argv[3], ec) : fs::path();
    SetTraceLogLevel(LOG_ERROR);
    fs::path dir;
    if (!EnterSoakFolder(&dir)) {
        fprintf(stderr, "soak: cannot make a game folder in the temporary folder\n");
        return 1;
    }
    SetRandomSeed((unsigned)(soakState & 0xffffffffu));
    MixRunSeedsWithoutWallClock(true);  // the same seed plays the same runs (the replay corpus is recorded so)
    GameResetForTests();
    // UMBRAFELL_SOAK_ENEMIES=off plays with the ENEMIES setting off (the replay
    // corpus records a challenge cleared along its route so).
    const char* enemies = getenv("UMBRAFELL_SOAK_ENEMIES");
    if (enemies && strcmp(enemies, "off") == 0) eneon = false;
    SaveFileResetFailures();
    LoadStats();
    ChallengeLoadData();
    gs = GS_MENU;

    int last[LIFETIME_COUNT] = {};
    int lastRound = 0, lastGs = gs;
    bool ok = true;
    auto t0 = std::chrono::steady_clock::now();
    const float dt = 1.0f / 60.0f;
    // One game frame per pass; bounded by the frame count.
    for (long i = 0; i < frames && ok; i++) {
        if (gs == GS_MENU) {
            lastRound = 0;
            StartRandomRun();
        }
        // Before the next floor is made, sometimes force its kind (every
        // kind and the two secret scenarios).
        if ((gs == GS_CLEARED || gs == GS_DEAD) && gs != lastGs && SoakRange(3) == 0)
            forceRoom = SoakRange(SCENARIO_COUNT);
        if (gs == GS_DEAD && lastGs != GS_DEAD) {
            fig.deaths++;
            lastRound = 0;
        }

        lastGs = gs;
        RawInputSet(NextInput());
        ClockStep(dt);
        GameFrameUpdate();
        if (gs == GS_PLAY && roundn != lastRound) {
            fig.rounds++;
            if (roomKind >= 0 && roomKind <= ROOM_ARTIFACT) fig.byKind[roomKind]++;
            if (roundn > fig.maxRound) fig.maxRound = roundn;
            lastRound = roundn;
        }
        fig.frames = i + 1;
        if (gs >= 0 && gs < 8) fig.byState[gs]++;
        ok = CheckFrame(i, last);
    }
    fig.bosses = global_bosses_killed;
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    // The shut-down saves without a window: the statistics and the challenges.
    UpdateAndSaveStats();
    SaveChallengeData();
    SaveShop();
    SaveSettings();
    LoadDebugRoomSettings();
    if (SaveFileFailures() != 0) ok = false;
    printf("soak: %ld frames in %.1f s (%.0f frames/s), %s\n", fig.frames, secs, fig.frames / (secs > 0 ? secs : 1),
           ok ? "every invariant held" : "AN INVARIANT BROKE");
    printf("soak: %ld runs (%ld challenge, %ld seeded), %ld floors, %ld deaths, best round %ld, bosses killed %ld, "
           "saves failed %d\n",
           fig.runs, fig.challengeRuns, fig.seededRuns, fig.rounds, fig.deaths, fig.maxRound, fig.bosses,
           SaveFileFailures());
    printf("soak: floors by kind: normal %ld boss %ld trap %ld dark %ld lava %ld coin-rush %ld artifact %ld\n",
           fig.byKind[0], fig.byKind[1], fig.byKind[2], fig.byKind[3], fig.byKind[4], fig.byKind[5], fig.byKind[6]);
    printf("soak: frames by state: menu %ld play %ld pause %ld dead %ld cleared %ld\n", fig.byState[GS_MENU],
           fig.byState[GS_PLAY], fig.byState[GS_PAUSE], fig.byState[GS_DEAD], fig.byState[GS_CLEARED]);
    if (!savesOut.empty()) {
        fs::create_directories(savesOut, ec);
        fs::copy(dir / "Debug" / "saves", savesOut, fs::copy_options::overwrite_existing | fs::copy_options::recursive, ec);
        if (ec) fprintf(stderr, "soak: cannot copy the saves to %s\n", savesOut.string().c_str());
    }
    fs::current_path(dir.parent_path(), ec);
    fs::remove_all(dir, ec);
    return ok ? 0 : 1;
}
