// The spine of the game: start-up in order, the frame loop with the state
// machine of gs (menu, playing, paused, dead, cleared) and the ordered shut-down.
#include "game/game.h"

#include <raylib.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>

#ifndef _WIN32
#include <climits>
#include <unistd.h>
#endif

#include "actors/boss.h"
#include "actors/enemies.h"
#include "actors/items.h"
#include "actors/player.h"
#include "audio/music.h"
#include "audio/sfx.h"
#include "challenges/challenges.h"
#include "core/run_state.h"
#include "core/calendar.h"
#include "core/map_rng.h"
#include "core/play_rng.h"
#include "core/replay_file.h"
#include "core/clock.h"
#include "core/particles.h"
#include "core/save_file.h"
#include "core/raw_input.h"
#include "core/save_file.h"
#include "core/save_guard.h"
#include "core/settings.h"
#include "core/shapes.h"
#include "core/window.h"
#include "core/world.h"
#include "diag/command_line.h"
#include "diag/console.h"
#include "diag/platform.h"
#include "diag/data_dirs.h"
#include "diag/platform_web.h"
#include "floors/floor_draw.h"
#include "floors/floorgen.h"
#include "floors/hazards.h"
#include "game/camera.h"
#include "game/fps_counter.h"
#include "game/replay.h"
#include "game/round.h"
#include "game/run.h"
#include "input/actions.h"
#include "input/settings_file.h"
#include "progress/coins.h"
#include "progress/purchase_journal.h"
#include "progress/shop.h"
#include "progress/stats.h"
#include "secrets/artifacts.h"
#include "secrets/locks.h"
#include "floors/challenge_layouts.h"
#include "secrets/maze.h"
#include "secrets/side_rooms.h"
#include "ui/challenge_select.h"
#include "ui/controls_page.h"
#include "ui/run_strip.h"
#include "ui/debug_panel.h"
#include "ui/hud.h"
#include "ui/menu.h"
#include "ui/menu_layers.h"
#include "ui/pause.h"
#include "ui/replay_banner.h"
#include "ui/settings_panel.h"
#include "ui/tutorial.h"
#include "core/tiles.h"
#include "core/sound_ids.h"

static volatile std::sig_atomic_t quitRequested = 0;
static long framesDrawn = 0;
// The actions of this play frame (ReplayBits): read from the action layer, or
// a replay's recorded frame while one is played back.
static unsigned playBits = 0;
static bool playbackFrame = false;

// True when the play frame's actions hold bit.
static bool Act(unsigned bit) { return (playBits & bit) != 0; }

// Asks the frame loop to end as if the window had been closed (signal-safe).
void GameRequestQuit() { quitRequested = 1; }
bool GameQuitRequested() { return quitRequested != 0; }

static void OnQuitSignal(int) { GameRequestQuit(); }

// Puts every module the frame loop touches back to start-up values (tests).
void GameResetForTests() {
    ResetWorld();
    ResetWindowState();
    ResetSettingsToDefaults();
    ResetMenuState();
    ResetPauseState();
    RawInputReset();
    ClockReset();
    ResetStats();
    ResetBoss();
    ResetSideRooms();
    ResetArtifactRooms();
    ResetMaze();
    CalendarReset();
    ResetShop();
    ResetChallenges();
    ResetMusic();
    ResetSfx();
    ResetDebugRoomPanel();
    ResetWorldDrawing();
    ResetPurchaseJournal();
    ResetPlayRng();
    ResetReplays();
    SaveDamageNoticeReset();
    SaveFileProtect(nullptr);
    developer_mode = false;
    quitRequested = 0;
}

// ---- Start-up -----------------------------------------------------------------------

// The flags the window is created with (it keeps running while minimised).
unsigned GameWindowFlags() {
    return FLAG_WINDOW_RESIZABLE | FLAG_MSAA_4X_HINT | FLAG_WINDOW_HIDDEN | FLAG_WINDOW_ALWAYS_RUN;
}

// Logs why the game folder could not be entered, to the log and the terminal.
static void ReportFolderError(const char* what, const char* path, int err) {
    TraceLog(LOG_ERROR, "GAME: %s '%s': %s", what, path ? path : "(none)", strerror(err));
    fprintf(stderr, "Umbrafell: %s '%s': %s\n", what, path ? path : "(none)", strerror(err));
}

#ifndef _WIN32
// Enters path one folder at a time, for paths longer than chdir takes at once.
static bool EnterByParts(const char* path) {
    if (path[0] == '/' && chdir("/") != 0) return false;
    char part[NAME_MAX + 1];
    // One pass per path component; the components are bounded by the path itself.
    for (const char* p = path; *p;) {
        while (*p == '/') p++;
        if (!*p) break;
        size_t n = strcspn(p, "/");
        if (n > NAME_MAX) {
            errno = ENAMETOOLONG;
            return false;
        }
        memcpy(part, p, n);
        part[n] = '\0';
        if (chdir(part) != 0) return false;
        p += n;
    }
    return true;
}
#endif

// The folder of the running executable, ending in a separator; null when its
// path cannot be found (then no folder is guessed).
static const char* ExecutableFolder() {
    static char dir[16384];
    return PlatformExecutableFolder(dir, sizeof dir) ? dir : nullptr;
}

// Moves to the parent of exeDir; false with a clear message logged when it cannot.
bool GameEnterFolder(const char* exeDir) {
    if (!exeDir || !exeDir[0]) {
        ReportFolderError("cannot find the game folder", exeDir, ENOENT);
        return false;
    }
#ifdef _WIN32
    if (!ChangeDirectory(exeDir) || !ChangeDirectory("..")) {
        ReportFolderError("cannot enter the game folder", exeDir, errno);
        return false;
    }
#else
    errno = 0;
    if (chdir(exeDir) != 0 && !(errno == ENAMETOOLONG && EnterByParts(exeDir))) {
        ReportFolderError("cannot enter the game folder", exeDir, errno);
        return false;
    }
    if (chdir("..") != 0) {
        ReportFolderError("cannot enter the parent of the game folder", exeDir, errno);
        return false;
    }
#endif
    return true;
}

// True when the command line asks for developer mode ("--developer").
bool ParseDeveloperFlag(int argc, char** argv) {
    if (argc < 2 || !argv) return false;
    CommandLine cl;
    ParseCommandLine(argc, argv, &cl);
    return cl.outcome == CL_RUN && cl.developer;
}

// Start-up up to the shown window; false with *exitCode set when main must return.
bool GameStartup(int argc, char** argv, int* exitCode) {
    if (GameConsoleRunViewerIfRequested(argc, argv)) {
        *exitCode = 0;
        return false;
    }
    int handled = HandleCommandLine(argc, argv);  // --help, --version, a bad option
    if (handled >= 0) {
        *exitCode = handled;
        return false;
    }
    if (ParseDeveloperFlag(argc, argv)) developer_mode = true;
    CommandLine cl;
    ParseCommandLine(argc, argv, &cl);
    bool verify = cl.verifyReplay != nullptr;
    if (verify && !ReplayLoadForVerify(cl.verifyReplay)) {
        *exitCode = 2;
        return false;
    }
    // From here on closing the terminal, SIGTERM and Ctrl+C end the game
    // through its shut-down, and a file-size limit never kills it.
    PlatformInstallQuitSignals(OnQuitSignal);
    // The working directory is the parent of the executable's folder. When the
    // executable's own path cannot be found the game stops rather than guess
    // a folder and write saves and logs outside its own.
    const char* exeDir = ExecutableFolder();
    if (!exeDir) {
        fprintf(stderr, "Umbrafell: cannot find the path of the game's own executable (is the folder path too "
                        "long?); exiting without writing anything\n");
        *exitCode = 1;
        return false;
    }
    if (!GameEnterFolder(exeDir)) {
        *exitCode = 1;
        return false;
    }
    if (verify) {
        // Verifying a replay: no window, no log, no save is written.
        SetTraceLogLevel(LOG_ERROR);
        *exitCode = ReplayVerifyLoaded();
        return false;
    }
    GameFoldersStart(exeDir);  // beside the game, or the player's own folders
    GameConsoleInit();
    GameFoldersLog();
    if (SaveFilesEnabled() && !DirectoryExists("Debug/saves")) {
        MakeDirectory("Debug/saves");
    }
    SetRandomSeed((unsigned)time(nullptr));
    FxRngSeed((unsigned)time(nullptr) * 2654435761u);

    LoadDebugRoomSettings();
    LoadSettings();
    GameConsoleSetLogDetail(console_log_detail);
    if (show_windows_console && !GameConsoleSetEnabled(true)) show_windows_console = false;

    int w = 1280, h = 720;
    GetPersistedWindowState(nullptr, nullptr, nullptr, &w, &h);
    SetConfigFlags(GameWindowFlags());
    InitWindow(w, h, "Umbrafell");
    if (!IsWindowReady()) {
        // No display (or no OpenGL): nothing has been loaded, so nothing is saved.
        TraceLog(LOG_ERROR, "GAME: the window could not be opened (is there an X display?); exiting");
        fprintf(stderr, "Umbrafell: the window could not be opened (is there a display?)\n");
        GameConsoleShutdown();
        *exitCode = 1;
        return false;
    }
    SetWindowsTaskbarIcon(GetWindowHandle());
    SetExitKey(0);
    SetTargetFPS(60);
    RawInputPoll();
    ApplyPersistedWindowState();

    LoadStats();
    ChallengeLoadData();
    LoadShop();
    SetTargetFPS(60);

    gs = GS_MENU;
    roundn = 1;
    totcoi = 0;
    tottrs = 0;
    eneon = true;
    pinvn = 0;
    inv_sel = -1;
    ClearPars();

    InitGameAudio();
    InitSfx();
    ClearWindowState(FLAG_WINDOW_HIDDEN);
    TraceLog(LOG_INFO, "GAME: window shown (%dx%d)", GetScreenWidth(), GetScreenHeight());
    *exitCode = 0;
    return true;
}

// ---- Game flow ------------------------------------------------------------------------

// Closes the open menu page (the page's own closing step first).
void GameCloseMenuPage() { CloseMenuPage(); }

// Opens the page of a home target (the gate has no page).
static void OpenMenuTarget(int target) {
    menuSub = MenuTargetPage(target);
    MenuPageOpened(menuSub);
}

// Starts a run from the home menu once the gate animation has finished.
void GameStartRunFromMenu() {
    unsigned seed = 0;
    int kind = ChallengeTakeRunStart(&seed);
    if (kind == RUN_MAIN) ChallengeClearRunMode();
    if (kind != RUN_MAIN) run_seed = seed;
    StartRun(kind, kind == RUN_MAIN, false);
    if (kind == RUN_SEEDED) ChallengeSaveSeedRunProgress();
    MenuNavExit();
}

// Leaves the run from the pause menu back to the home page.
void GameLeaveRun() {
    PauseLeaveConfirmSet(false);
    PauseSettingsSet(false);
    StatsFinishCurrentRoom();
    ChallengeClearRunMode();
    gs = GS_MENU;
    menuSub = PAGE_HOME;
}

// Restarts after a death in the same run kind.
static void RestartAfterDeath() {
    int kind = ChallengeRunMode();
    if (kind == RUN_SEEDED) ChallengeSaveSeedRunProgress();
    StartRun(kind, kind != RUN_SEEDED, true);
}

// Returns to the home page from an overlay or at the end of a challenge.
static void EndRunToMenu(int page) {
    StatsFinishCurrentRoom();
    ChallengeClearRunMode();
    gs = GS_MENU;
    menuSub = page;
}

// ---- Update: home menu -----------------------------------------------------------------

static bool LeftClick() { return RawMousePressed(MOUSE_BUTTON_LEFT); }

static void UpdateMenuState(float dt) {
    UpdateMenuPlayAnim(dt);
    UpdateMenuNav();

    if (RawKeyPressed(KEY_ESCAPE)) {
        if (menuSub == PAGE_SETTINGS && SettingsViewEscape()) return;
        if (menuSub == PAGE_CONTROLS && ControlsPageEscape()) return;
        if (MenuNavIsOn()) {
            MenuNavExit();
            return;
        }
        if (menuSub != PAGE_HOME) {
            GameCloseMenuPage();
            return;
        }
    }

    if (menuSub != PAGE_HOME && !SettingsCapturingKey() && !MenuPageTyping(menuSub) && ActionPressed(ACT_BACK_TO_MENU))
        GameCloseMenuPage();

    int a = MenuNavActivatePressed();
    if (a == -2) {
        GameCloseMenuPage();
        return;
    }
    if (menuSub == PAGE_HOME && !MenuPlayBusy()) {
        if (a == MT_PLAY) {
            MenuPlayBegin();
        } else if (a >= 0 && a < MT_COUNT) {
            OpenMenuTarget(a);
            return;
        } else if (a < 0 && !MenuNavIsOn() && ActionPressedKey(ACT_NEXT_ROUND)) {
            MenuPlayBegin();
        }
    }

    if (LeftClick()) {
        Vector2 m = RawMousePos();
        if (menuSub != PAGE_HOME) {
            if (PageFrameClickCloses(m)) {
                GameCloseMenuPage();
                return;
            }
        } else if (!MenuPlayBusy()) {
            MainMenuRects rects;
            GetMainMenuRects(&rects);
            int target = HomeTargetAt(m, rects);
            if (target == MT_PLAY) {
                MenuPlayBegin();
            } else if (target >= 0) {
                OpenMenuTarget(target);
                return;
            }
        }
    }

    UpdateMenuPage(menuSub);

    if (menuSub == PAGE_HOME && MenuPlayShouldStart()) GameStartRunFromMenu();
}

// ---- Update: playing --------------------------------------------------------------------

// The actions of play this frame from the action layer and the pointer (the
// selected slot as it stands; the item input replaces it).
static unsigned ReadPlayBits() {
    unsigned b = 0;
    for (int a = 0; a < 4; a++)
        if (ActionDown(ACT_MOVE_UP + a)) b |= (unsigned)RB_MOVE_UP << a;
    for (int i = 0; i < 5; i++)
        if (ActionPressed(ACT_USE_ITEM_1 + i)) b |= (unsigned)RB_USE_1 << i;
    if (ActionPressed(ACT_USE_SELECTED)) b |= RB_USE_SELECTED;
    if (ActionPressed(ACT_PAUSE) || (LeftClick() && PointInRect(RawMousePos(), GetPauseButtonRect()))) b |= RB_PAUSE;
    if (ActionPressed(ACT_NEXT_ROUND)) b |= RB_NEXT_ROUND;
    int sel = inv_sel < -1 ? -1 : (inv_sel > 14 ? 14 : inv_sel);
    return b | ((unsigned)(sel + 1) << RB_SELECT_SHIFT);
}

// Developer round keys: F9 cycles the forced floor kind, the arrows jump rounds.
// Developer mode: the run being played jumps to round r (its normal-round
// count with it) and draws that round's floor; the run keeps no records from then on.
static void DevJumpToRound(int r) {
    runDevMarked = true;
    roundn = r < 1 ? 1 : r;
    normn = roundn - 1 - roundn / 10;
    if (normn < 0) normn = 0;
    coins_round = 0;
    GenRound();
}

// Only in developer mode; a run they change keeps no records from then on.
static bool HandleDebugKeys() {
    if (!developer_mode) return false;
    if (RawKeyPressed(KEY_F9)) {
        runDevMarked = true;
        int k = debugMapScenario >= 0 ? debugMapScenario : roomKind;
        if (k < 0 || k >= SCENARIO_COUNT) k = 0;
        forceRoom = (k + 1) % SCENARIO_COUNT;
        GenRound();
        return true;
    }
    static const int KEYS[4] = {KEY_UP, KEY_DOWN, KEY_RIGHT, KEY_LEFT};
    static const int STEP[4] = {1, -1, 5, -5};
    for (int i = 0; i < 4; i++) {
        if (!RawKeyPressed(KEYS[i])) continue;
        DevJumpToRound(roundn + STEP[i]);
        return true;
    }
    return false;
}

static void HandleSlotPointer();

// Item use by key, and the mouse selection of inventory slots.
static void HandleItemInput() {
    for (int i = 0; i < 5; i++)
        if (Act((unsigned)RB_USE_1 << i)) UseItm(i);
    if (playbackFrame) {
        inv_sel = (int)((playBits & RB_SELECT_MASK) >> RB_SELECT_SHIFT) - 1;
    } else {
        HandleSlotPointer();
        int sel = inv_sel < -1 ? -1 : (inv_sel > 14 ? 14 : inv_sel);
        playBits = (playBits & ~RB_SELECT_MASK) | ((unsigned)(sel + 1) << RB_SELECT_SHIFT);
    }
    if (inv_sel >= 0 && Act(RB_USE_SELECTED)) UseItm(inv_sel);
}

// The pointer's part of the item input: slots chosen by clicks and the wheel.
static void HandleSlotPointer() {
    // A pad selects with its next-item button; the selection lasts while the pad plays.
    if (PadRowPressed(PAD_ACT_NEXT_ITEM) && pinvn > 0) inv_sel = inv_sel < 0 ? 0 : (inv_sel + 1) % pinvn;
    if (!mouse_item_select && !RawLastInputPad()) {
        inv_sel = -1;
        return;
    }
    if (pinvn <= 0)
        inv_sel = -1;
    else if (inv_sel >= pinvn)
        inv_sel = pinvn - 1;
    if (LeftClick() && !PointInRect(RawMousePos(), GetPauseButtonRect())) {
        int count = GetInventorySlotCount();
        for (int i = 0; i < count; i++) {
            if (!PointInRect(RawMousePos(), GetInventorySlotRect(i))) continue;
            if (i < pinvn)
                inv_sel = (inv_sel == i) ? -1 : i;
            else
                inv_sel = -1;
            break;
        }
    }
    float w = RawMouseWheel();
    int n = pinvn;
    if (w != 0.0f && n > 0) {
        if (inv_sel < 0)
            inv_sel = w > 0.0f ? n - 1 : 0;
        else
            inv_sel = w > 0.0f ? (inv_sel + n - 1) % n : (inv_sel + 1) % n;
    }
}

// Effect timers of the player and the floor banner.
static void TickEffectTimers(float dt) {
    if (pspd > 0.0f) pspd -= dt;
    if (pwlk > 0.0f) pwlk -= dt;
    if (pgold > 0.0f) {
        pgold -= dt;
        if (pgold < 0.0f) pgold = 0.0f;
    }
    if (pshield && pshield_dur < 1e8f) {
        pshield_dur -= dt;
        if (pshield_dur <= 0.0f) {
            pshield = false;
            pshield_dur = 0.0f;
        }
    }
    if (bannerT > 0.0f) bannerT -= dt;
}

// Steps the player when the move clock reaches the step interval.
static void HandleMovement(float dt) {
    float interval = pspd > 0.0f ? 0.5f * pmd : pmd;
    pmt += dt;
    if (pmt < interval) return;
    int ox = px, oy = py, oround = roundn, okind = roomKind;
    bool ovault = CanEnterArtifactVaultRoom();
    static const int DIR[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    for (int a = ACT_MOVE_UP; a <= ACT_MOVE_RIGHT; a++) {
        if (!Act((unsigned)RB_MOVE_UP << (a - ACT_MOVE_UP))) continue;
        TryMove(DIR[a][0], DIR[a][1]);
        int dist = (px > ox ? px - ox : ox - px) + (py > oy ? py - oy : oy - py);
        if (roundn == oround && roomKind == okind && CanEnterArtifactVaultRoom() == ovault && dist == 1)
            StatsTileWalked();
        pmt = 0.0f;
        break;
    }
}

static void UpdatePlayState(float dt) {
    StatsTickRoom(dt);
    if (ChallengeRunMode() != 0) ChallengeTickRun(dt);
    if (playbackFrame ? Act(RB_SKIPPED) : UpdateDebugRoomPanel()) {
        playBits |= RB_SKIPPED;
        return;
    }

    if (Act(RB_PAUSE)) {
        gs = GS_PAUSE;
        return;
    }
    if (!playbackFrame && HandleDebugKeys()) return;

    UpdateLockedObjects();
    UpdPlayerFall(dt);
    if (gs == GS_PLAY) {
        bool falling = pfall > 0.0f;
        if (!falling) HandleItemInput();
        TickEffectTimers(dt);
        if (ArrowLanesPresent()) {
            bool wasLethal = ArrowLaneLethal();
            trapPhase += dt;
            if (!wasLethal && ArrowLaneLethal()) PlaySfx(SFX_ARROWS);
        }
        if (!falling) {
            HandleMovement(dt);
            UpdPlayerHazards();
        }
        if (gs == GS_PLAY) {
            CollectMagnetCoins();
            UpdLava(dt);
            if (gs == GS_PLAY) {
                UpdEnes(dt);
                UpdBoss(dt);
                UpdPars(dt);
                FollowCameraFocus(dt);
            }
        }
    }
    if ((gs == GS_DEAD || gs == GS_CLEARED) && Act(RB_NEXT_ROUND)) overlayConfirmQueued = true;
}

// ---- Update: paused -------------------------------------------------------------------

static void ResumePlay() {
    gs = GS_PLAY;
    PauseLeaveConfirmSet(false);
    PauseSettingsSet(false);
    MenuNavLeaveScreen();  // the next pause starts unfocused
}

static void BackToMenuFromPause() {
    if (exit_warning)
        PauseLeaveConfirmSet(true);
    else
        GameLeaveRun();
}

// A pad's back button (B) on the pause screens steps back instead of leaving the run.
static bool PadBackPressed() { return PadRowPressed(ACT_BACK_TO_MENU); }

static void UpdatePauseState(float dt) {
    if (PauseSettingsOpen()) {
        UpdateMenuNav();
        if (RawKeyPressed(KEY_ESCAPE) && !SettingsViewEscape()) PauseSettingsSet(false);
        if (MenuNavActivatePressed() == -2) PauseSettingsSet(false);
        if (!SettingsCapturingKey() && ActionPressed(ACT_BACK_TO_MENU)) PauseSettingsSet(false);
    } else if (PauseLeaveConfirmOpen()) {
        Rectangle panel, confirm, cancel;
        GetPauseLeaveConfirmLayout(&panel, &confirm, &cancel);
        UpdateScreenNav(NAV_SCREEN_LEAVE);
        ScreenNavActivatePressed();
        Vector2 m = RawMousePos();
        if (RawKeyPressed(KEY_ESCAPE) || ActionPressed(ACT_PAUSE) || PadBackPressed()) {
            PauseLeaveConfirmSet(false);
        } else if (ActionPressed(ACT_NEXT_ROUND) && !MenuNavIsOn()) {
            GameLeaveRun();
        } else if (LeftClick()) {
            if (PointInRect(m, confirm))
                GameLeaveRun();
            else if (PointInRect(m, cancel) || !PointInRect(m, panel))
                PauseLeaveConfirmSet(false);
        }
    } else {
        Rectangle resume, settings, menu;
        GetPauseMenuLayout(nullptr, &resume, &settings, &menu);
        UpdateScreenNav(NAV_SCREEN_PAUSE);
        ScreenNavActivatePressed();
        Vector2 m = RawMousePos();
        if (ActionPressed(ACT_PAUSE) || PadBackPressed()) {
            ResumePlay();
        } else if (ActionPressed(ACT_BACK_TO_MENU)) {
            BackToMenuFromPause();
        } else if (LeftClick()) {
            if (PointInRect(m, resume))
                ResumePlay();
            else if (PointInRect(m, settings))
                PauseSettingsSet(true);
            else if (PointInRect(m, menu))
                BackToMenuFromPause();
        }
    }
    UpdPars(dt);
}

// ---- Update: death and round-cleared overlays -------------------------------------------

static void UpdateOverlayState(float dt) {
    if (!playbackFrame && gs == GS_CLEARED && ChallengeRunActive() && roundn > 2) ChallengeRecordCompletion();
    sttime += dt;
    UpdPars(dt);
    if (Act(RB_NEXT_ROUND)) overlayConfirmQueued = true;
    float delay = gs == GS_CLEARED ? 0.2f : 0.45f;
    if (sttime < delay) return;

    if (playbackFrame) {
        // A replay plays the next round only: its run ends at a death or the challenge's clear.
        if (gs != GS_CLEARED || !overlayConfirmQueued || (ChallengeRunActive() && roundn > 2)) return;
        overlayConfirmQueued = false;
        StartNextRound();
        return;
    }
    if (gs == GS_DEAD) {
        if (overlayConfirmQueued) {
            overlayConfirmQueued = false;
            RestartAfterDeath();
        }
        // Escape leaves too: it is the way back everywhere, and the touch controller's PAUSE.
        if (ActionPressed(ACT_BACK_TO_MENU) || RawKeyPressed(KEY_ESCAPE)) {
            overlayConfirmQueued = false;
            EndRunToMenu(PAGE_HOME);
        }
        return;
    }
    if (!overlayConfirmQueued) return;
    overlayConfirmQueued = false;
    if (ChallengeRunActive() && roundn > 2) {
        EndRunToMenu(PAGE_CHALLENGES);
        MenuNavExit();
        return;
    }
    StartNextRound();
    UpdateAndSaveStats();
    if (ChallengeRunMode() == RUN_SEEDED) ChallengeSaveSeedRunProgress();
}

// ---- Frame ------------------------------------------------------------------------------

// One frame of game logic with this frame's input and clock already set.
void GameFrameUpdate() {
    float dt = ClockDt();
    if (GameConsoleUpdate()) {
        show_windows_console = false;
        SaveSettings();
    }
    UpdateGameAudio(gs, dt);
    UpdateSfx(dt);
    if (!SettingsCapturingKey() && ActionPressed(ACT_FULLSCREEN)) ToggleFullscreenNow();
    if (RawWindowResized() && !GameWindowIsFullscreen()) CaptureWindowState();
    if (replayWatching) {
        UpdateCameraShake(dt);
        FrameCamera();
        ReplayWatchUpdate(dt);
        return;
    }
    if (gs == GS_MENU || gs == GS_DEAD || gs == GS_CLEARED) {
        // WATCH on a page or an overlay: an ended run goes back to the menu first.
        const char* watch = ReplayTakeWatchRequest();
        if (watch) {
            if (gs != GS_MENU) EndRunToMenu(ChallengeRunActive() ? PAGE_CHALLENGES : PAGE_HOME);
            char why[REPLAY_WHY_MAX];
            if (!ReplayWatchBegin(watch, why, sizeof why)) TraceLog(LOG_WARNING, "REPLAY: %s", why);
            if (replayWatching) return;
        }
    }
    if (gs == GS_PLAY && focus_pause && !RawWindowFocused()) gs = GS_PAUSE;
    if (gs == GS_PLAY && RawPadActiveLost()) gs = GS_PAUSE;  // the pad that played was unplugged
    UpdateCameraShake(dt);
    FrameCamera();

    if (ReplayRecording() && gs == GS_MENU) ReplayRecordQuit();  // a run left in the frame it started
    bool recorded = ReplayRecording();
    bool paused = gs == GS_PAUSE;
    playBits = ReadPlayBits();
    playbackFrame = false;
    switch (gs) {
        case GS_MENU: UpdateMenuState(dt); break;
        case GS_PLAY: UpdatePlayState(dt); break;
        case GS_PAUSE: UpdatePauseState(dt); break;
        case GS_DEAD:
        case GS_CLEARED: UpdateOverlayState(dt); break;
        default: break;
    }
    if (recorded) ReplayRecordFrame(dt, paused ? (unsigned)RB_PAUSED : playBits);
    // A page's animation (the tutorial book's) runs for every frame it is drawn.
    if (gs == GS_MENU) AnimateMenuPage(menuSub, dt);
}

// One frame of a run from a replay's recorded actions, with the clock already set.
void GamePlayStep(unsigned bits) {
    float dt = ClockDt();
    playBits = bits;
    playbackFrame = true;
    UpdateCameraShake(dt);
    if (bits & RB_PAUSED) {
        if (gs == GS_PLAY) gs = GS_PAUSE;
    } else {
        if (gs == GS_PAUSE) gs = GS_PLAY;
        if (gs == GS_PLAY)
            UpdatePlayState(dt);
        else if (gs == GS_CLEARED)
            UpdateOverlayState(dt);
    }
    playbackFrame = false;
}

// Puts the world and every play module back before a replay starts or after one was watched.
void ResetPlayModulesForReplay() {
    memset(enes, 0, sizeof enes);
    memset(coins, 0, sizeof coins);
    memset(itms, 0, sizeof itms);
    memset(prts, 0, sizeof prts);
    memset(pinv, 0, sizeof pinv);
    pinvn = 0;
    inv_sel = -1;
    ClearPars();
    forceRoom = -1;
    debugMapScenario = -1;
    px = py = 0;
    pmt = 0.0f;
    pmd = 0.13f;
    pdead = pshield = pshield_perk = false;
    pshield_dur = pspd = pwlk = pgold = pfall = 0.0f;
    ResetRunCounters();
    wasportal = false;
    sttime = bannerT = trapPhase = lavaTimer = lavaElapsed = 0.0f;
    overlayConfirmQueued = false;
    runDevMarked = false;
    ResetBoss();
    ResetSideRooms();
    ResetArtifactRooms();
    ResetMaze();
    ResetLocks();
    ResetChallengeLayouts();
    activeRunKind = 0;
    pendingRunKind = 0;
    gs = GS_MENU;
}

// Reads the statistics, the shop and the records back from their files.
void ReloadSavedProgress() {
    if (!SaveFilesEnabled()) return;
    ResetStats();
    LoadStats();
    ResetShop();
    LoadShop();
    ResetChallengeRecords();
    ChallengeLoadData();
}

// Draws the frame for the current state (needs a window). The world's tile
// pictures are prepared before the frame begins, so no render target changes
// in the middle of it.
void GameFrameDraw(float t) {
    bool world = gs != GS_MENU;
    Camera2D view = WorldDrawCamera(cam);
    if (world) PrepareWorldDrawing(view, t);
    BeginDrawing();
    if (!world || !WorldPaintsEveryPixel()) ClearBackground(world ? WorldClearColor() : pal_b);
    if (gs == GS_MENU && !replayWatching) {
        DrawMenu(t);
    } else {
        PageControlsBeginFrame();
        BeginMode2D(view);
        DrawMap(t);
        DrawEnemies(t);
        DrawBoss(t);
        DrawPlayer(t);
        DrawPars();
        if (roomKind == ROOM_DARK) DrawDarkness();
        EndMode2D();
        DrawHUD(t);
        DrawBossBar();
        ChallengeDrawRunOverlay();
        if (replayWatching) {
            DrawReplayBanner(ReplayWatchSpeed(), ReplayWatchPaused(), ReplayWatchFinished());
        } else {
            if (gs == GS_PAUSE) {
                DrawPauseMenu();
                DrawMenuNavFocus(t, MenuPageColor(PAGE_SETTINGS));
            }
            if (gs == GS_DEAD || gs == GS_CLEARED) DrawOverlay(t);
        }
    }
    if (show_fps) DrawFpsCounter(gs == GS_MENU && !replayWatching);
    if (gs == GS_PLAY && !replayWatching) DrawDebugRoomPanel();
    EndDrawing();
    if (world) FinishWorldDrawing();
    framesDrawn++;
    if (framesDrawn == 30) TraceLog(LOG_INFO, "GAME: %ld frames drawn", framesDrawn);
}

// ---- Shut-down ------------------------------------------------------------------------------

// Ordered shut-down after the frame loop.
void GameShutdown() {
    TraceLog(LOG_INFO, "GAME: shutting down");
    ReplayWatchEnd();
    ReplayRecordQuit();
    ChallengeSaveSeedRunProgress();
    StatsFinishCurrentRoom();
    UpdateAndSaveStats();
    SaveSettings();
    ShutdownMapAssets();
    ShutdownWorldDrawing();
    ShutdownMenuLayers();
    ShutdownArtifactAssets();
    ShutdownSfx();
    ShutdownGameAudio();
    CloseWindow();
    TraceLog(LOG_INFO, "GAME: shut down complete");
    GameConsoleShutdown();
}

// One pass of the frame loop: this frame's input and clock, update, draw.
static void GameLoopFrame() {
    RawInputPoll();
    // The clock moves by the frame's dt in whole tenths of a millisecond, the
    // same steps a replay of the run takes.
    ClockStep(ReplayQuantizeDt(GetFrameTime()));
    GameFrameUpdate();
    GameFrameDraw((float)ClockNow());
}

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <cstdint>

// Read-only facts of the running game for the page's tests and figures:
// 0 gs, 1 px, 2 py, 3 coins this run, 4 coin balance, 5 floor width,
// 6 floor height, 7 the row stride of map, 8 the address of map, 9 round,
// 10 the open menu page (0 home), 11 the pad that plays (-1 none), 12 1 when
// the last input came from a pad (the prompts show its buttons), 13 the device
// the last input came from (0 keys and mouse, 1 a pad, 2 touch: the prompts
// show the on-screen controller's buttons).
extern "C" EMSCRIPTEN_KEEPALIVE int WebProbe(int what) {
    switch (what) {
        case 0: return gs;
        case 1: return px;
        case 2: return py;
        case 3: return totcoi;
        case 4: return coin_balance;
        case 5: return mw;
        case 6: return mh;
        case 7: return MAP_W;
        case 8: return (int)(intptr_t)map;
        case 9: return roundn;
        case 10: return menuSub;
        case 11: return RawPadActive();
        case 12: return RawLastInputPad() ? 1 : 0;
        case 13: return RawLastInputDevice();
        default: return -1;
    }
}

// The prompts as they read now, for the browser tests (nothing is changed):
// 0 the HUD's hint line, 1 the death or round-cleared overlay's hint (empty
// in other states), 2 the footer of the tutorial book's cover. The address of the text.
extern "C" EMSCRIPTEN_KEEPALIVE int WebPrompt(int which) {
    static char text[192];
    text[0] = '\0';
    if (which == 0) {
        HudHintText(mouse_item_select, text, sizeof text);
    } else if (which == 1 && (gs == GS_DEAD || gs == GS_CLEARED)) {
        OverlayText o;
        OverlayTextsFor(gs, ChallengeRunActive(), ChallengeRunActive() ? ChallengeElapsed() : 0.0f, &o);
        snprintf(text, sizeof text, "%s", o.hint);
    } else if (which == 2) {
        TutorialCoverFooter(tutBookRear, text, sizeof text);
    }
    return (int)(intptr_t)text;
}

// For the figures, in developer mode only (like the round keys, and the run
// keeps no records): the run being played goes to round r on floor kind k
// (-1: the round's own) from run seed s, so that two builds measure the same
// floor. 1 when done, 0 outside developer mode or a run.
extern "C" EMSCRIPTEN_KEEPALIVE int WebFigureFloor(unsigned s, int r, int k) {
    if (!developer_mode || gs != GS_PLAY || r < 1) return 0;
    run_seed = s;
    forceRoom = k;
    DevJumpToRound(r);
    return 1;
}

// The settings panel's rows where they are drawn now (the pause view while a run
// is paused, else the menu page), for the browser tests; nothing is changed.
// field 0-3: the control's x, y, width, height; 4: 1 when the row takes clicks;
// 5: the address of the row's label. -1 for an unknown row or field.
extern "C" EMSCRIPTEN_KEEPALIVE int WebSettingsRow(int row, int field) {
    if (row < 0 || row >= SR_COUNT) return -1;
    SettingsPanelLayout l = LayoutSettingsPanel(ScreenW(), ScreenH(), gs == GS_PAUSE, settingsScroll);
    Rectangle c = SettingsControlRect(l, row);
    switch (field) {
        case 0: return (int)c.x;
        case 1: return (int)c.y;
        case 2: return (int)c.width;
        case 3: return (int)c.height;
        case 4: return SettingsRowLive(l, row) ? 1 : 0;
        case 5: return (int)(intptr_t)SETTINGS_ROWS[row].label;
        default: return -1;
    }
}

// A closing browser tab: saves what the shut-down would save, keeps running.
// (The statistics file as it stands: a death or a clear was counted when it happened.)
static void GameSaveBeforeLeaving() {
    ChallengeSaveSeedRunProgress();
    SaveStats();
    SaveSettings();
}
#endif

// The whole program: start-up, the frame loop until the window closes, shut-down.
int GameMain(int argc, char** argv) {
    int exitCode = 0;
    if (!GameStartup(argc, argv, &exitCode)) return exitCode;
#ifdef __EMSCRIPTEN__
    // In a browser the page owns the loop: one frame per animation frame.
    WebRunFrameLoop(GameLoopFrame, GameSaveBeforeLeaving);
#endif
    while (!WindowShouldClose() && !GameQuitRequested()) GameLoopFrame();
    GameShutdown();
    return 0;
}
