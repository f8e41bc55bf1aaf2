// Whole frames in a real 1280 x 720 window with 4x multisampling: the empty
// frame (begin, clear, end), the home menu, and one playing frame (update and
// draw) on the largest floor of each kind and in the boss arena. Every screen
// a player sits on (the home menu, each page and tab, the tutorial book, the
// pause menu and the overlays, and the playing frames) is also timed at
// 1280 x 720 and 1920 x 1080 (BM_ScreenFrame/<screen>/<size>), and once more
// drawn directly, every shape every frame as the game drew before it kept
// pictures (BM_ScreenFrame/<screen>/<size>/direct): the two side by side in
// one run are the before and after of the README's table. Needs a display:
// run under xvfb-run without one.
//
// Every frame benchmark also draws empty frames between its own, in blocks,
// and reports the median ratio of the two as the counter x_empty (and the
// median times of both, frame_us and empty_us). The machine's load changes
// from second to second; frames measured side by side keep the ratio honest
// where two separate rows would not. cpu_x_empty is the same ratio of the
// whole process's CPU time (the software renderer's threads included), which
// other programs on the machine move far less than the wall clock.
#include <benchmark/benchmark.h>
#include <raylib.h>
#include <rlgl.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/colours.h"
#include "core/raw_input.h"
#include "core/shapes.h"
#include "core/world.h"
#include "floors/floor_draw.h"
#include "floors/floorgen.h"
#include "game/game.h"
#include "game/round.h"
#include "ui/menu.h"
#include "ui/shop_page.h"
#include "ui/stats_page.h"
#include "ui/tutorial.h"

// Opens the one hidden window the frame benchmarks share; false without a display.
static bool EnsureWindow() {
    if (IsWindowReady()) return true;
    const char* display = getenv("DISPLAY");
    if (!display || !*display) return false;
    SetTraceLogLevel(LOG_WARNING);
    SetConfigFlags(FLAG_MSAA_4X_HINT | FLAG_WINDOW_HIDDEN);
    InitWindow(1280, 720, "Umbrafell bench");
    SetTargetFPS(0);
    return IsWindowReady();
}

// Rounds 30 and later give the largest floors, 76 x 42; round 41 also brings enemies.
static void SetUpLargestFloor(int kind) {
    GameResetForTests();
    RawInputSet(RawInputIdle(GetScreenWidth(), GetScreenHeight()));
    run_seed = 0xC0FFEE01u;
    roundn = 41;
    normn = 36;
    forceRoom = kind;
    GenRound();
    gs = GS_PLAY;
}

// The boss arena of round 50: the last boss, the one with the most to draw.
static void SetUpBossArena() {
    GameResetForTests();
    RawInputSet(RawInputIdle(GetScreenWidth(), GetScreenHeight()));
    run_seed = 0xC0FFEE01u;
    roundn = 50;
    normn = 45;
    GenRound();
    gs = GS_PLAY;
}

// The home menu as the game opens on it.
static void SetUpMenu() {
    GameResetForTests();
    RawInputSet(RawInputIdle(GetScreenWidth(), GetScreenHeight()));
    gs = GS_MENU;
}

// Begin, clear, end: the floor under every frame's cost.
static void EmptyFrame() {
    BeginDrawing();
    ClearBackground(pal_b);
    EndDrawing();
}

using BenchClock = std::chrono::steady_clock;

// Microseconds of CPU time the whole process (the renderer's threads included) has used.
static double ProcessCpuMicros() {
    timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e6 + ts.tv_nsec / 1e3;
}

// Frames timed together, then as many empty frames.
static constexpr int FRAMES_PER_BLOCK = 8;

// Microseconds since a time point.
static double MicrosSince(BenchClock::time_point t0) {
    return std::chrono::duration<double, std::micro>(BenchClock::now() - t0).count();
}

// Median of a list of durations (the list is reordered).
static double Median(std::vector<double>& v) {
    if (v.empty()) return 0.0;
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

// How a frame is drawn after its update: the game's own way, or another a benchmark puts in.
static void (*frameDraw)(float t) = GameFrameDraw;

// One frame of the game: update (unless it is the bare empty frame) and draw.
static void GameFrame(bool update) {
    ClockStep(1.0f / 60.0f);
    if (!update) {
        EmptyFrame();
        return;
    }
    GameFrameUpdate();
    frameDraw((float)ClockNow());
}

// Times frames of the game in blocks of FRAMES_PER_BLOCK, each block followed
// by as many empty frames; setUp puts the scene back (untimed) whenever the
// round has ended. Without update the timed frames are empty frames too.
//
// The software renderer and the X server finish a frame's work while the next
// frame is under way, so a single frame's time says little. A block's time
// does, once the tail of its last frame, which spills into the first empty
// frame after it, is counted with it: that tail is the first empty frame's
// excess over the others.
template <typename SetUp, typename BeforeFrame = void (*)()>
static void RunFrames(
    benchmark::State& state, SetUp setUp, bool update, BeforeFrame beforeFrame = [] {},
    bool (*ended)() = [] { return gs != GS_PLAY && gs != GS_MENU; }) {
    if (!EnsureWindow()) {
        state.SkipWithError("no display");
        return;
    }
    setUp();
    for (int i = 0; i < 5; i++) EmptyFrame();  // settle the swap chain
    std::vector<double> frame, empty, ratio, cpuRatio;
    for (auto _ : state) {
        double play = 0.0;
        double c0 = ProcessCpuMicros();
        for (int k = 0; k < FRAMES_PER_BLOCK; k++) {
            beforeFrame();
            BenchClock::time_point t0 = BenchClock::now();
            GameFrame(update);
            play += MicrosSince(t0);
            if (update && ended()) setUp();
        }
        double c1 = ProcessCpuMicros();
        double e[FRAMES_PER_BLOCK];
        for (int k = 0; k < FRAMES_PER_BLOCK; k++) {
            BenchClock::time_point t0 = BenchClock::now();
            EmptyFrame();
            e[k] = MicrosSince(t0);
        }
        double c2 = ProcessCpuMicros();
        cpuRatio.push_back(c2 > c1 ? (c1 - c0) / (c2 - c1) : 0.0);
        double rest = 0.0;
        for (int k = 1; k < FRAMES_PER_BLOCK; k++) rest += e[k];
        rest /= FRAMES_PER_BLOCK - 1;
        double tail = e[0] > rest ? e[0] - rest : 0.0;
        double perFrame = (play + tail) / FRAMES_PER_BLOCK;
        state.SetIterationTime(perFrame / 1e6);
        frame.push_back(perFrame);
        empty.push_back(rest);
        ratio.push_back(rest > 0.0 ? perFrame / rest : 0.0);
    }
    state.counters["frame_us"] = Median(frame);
    state.counters["empty_us"] = Median(empty);
    state.counters["x_empty"] = Median(ratio);
    state.counters["cpu_x_empty"] = Median(cpuRatio);
    if (update && gs != GS_MENU) state.counters["tiles"] = mw * mh;
    state.counters["width"] = GetScreenWidth();
}

// The empty frame on its own, timed the same way as the others.
static void BM_EmptyFrame(benchmark::State& state) {
    RunFrames(state, [] { SetUpMenu(); }, false);
}

// The home menu page with its animations.
static void BM_MenuFrame(benchmark::State& state) {
    RunFrames(state, [] { SetUpMenu(); }, true);
}

// One playing frame on the largest floor of a kind, the plain floor drawn
// from the frame's clear (flat:1, the game's way) or copied from the tile
// atlas like the other still tiles (flat:0, as before), side by side.
static void BM_PlayingFrame(benchmark::State& state) {
    int kind = (int)state.range(0);
    bool flat = state.range(1) != 0;
    RunFrames(state, [kind, flat] {
        SetUpLargestFloor(kind);
        SetPlainFloorFlat(flat);
    }, true);
    SetPlainFloorFlat(true);
}

// One playing frame on the largest normal floor while the camera glides: every
// twelfth frame the camera is put back a tile behind the player, as after a
// step, and follows over the next frames, so the tile grid lies at a new
// fraction of a pixel in nearly every frame.
// (flat as for BM_PlayingFrame).
static void BM_GlidingFrame(benchmark::State& state) {
    int frames = 0;
    bool flat = state.range(0) != 0;
    RunFrames(
        state, [flat] {
            SetUpLargestFloor(ROOM_NORMAL);
            SetPlainFloorFlat(flat);
        }, true,
        [&frames] {
            if (frames++ % 12 == 0) cam.target.x -= 32.0f;
        });
    SetPlainFloorFlat(true);
}

// One playing frame in the boss arena with the boss stalking and attacking.
static void BM_BossFrame(benchmark::State& state) {
    RunFrames(state, [] { SetUpBossArena(); }, true);
}

// BM_EmptyFrame compares empty frames with empty frames: its x_empty is about 1.
BENCHMARK(BM_EmptyFrame)->UseManualTime()->MinTime(1.0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MenuFrame)->UseManualTime()->MinTime(1.0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayingFrame)
    ->ArgNames({"kind", "flat"})
    ->ArgsProduct({{ROOM_NORMAL, ROOM_DARK, ROOM_LAVA, ROOM_TRAP}, {1, 0}})
    ->UseManualTime()
    ->MinTime(1.0)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GlidingFrame)->ArgName("flat")->Arg(1)->Arg(0)->UseManualTime()->MinTime(1.0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BossFrame)->UseManualTime()->MinTime(1.0)->Unit(benchmark::kMicrosecond);

// ---- Every screen at two window sizes ---------------------------------------------------

// Puts the window at a size (and the input's idea of it); false when the X
// server does not follow.
static bool SizeWindow(int w, int h) {
    if (!EnsureWindow()) return false;
    if (GetScreenWidth() != w || GetScreenHeight() != h) {
        SetWindowSize(w, h);
        for (int i = 0; i < 60 && (GetScreenWidth() != w || GetScreenHeight() != h || GetRenderWidth() != w || GetRenderHeight() != h); i++) EmptyFrame();
    }
    RawInputSet(RawInputIdle(GetScreenWidth(), GetScreenHeight()));
    return GetScreenWidth() == w && GetScreenHeight() == h;
}

// A menu page open, as a click on its home target leaves it.
static void SetUpPage(int page) {
    SetUpMenu();
    menuSub = page;
    MenuPageOpened(page);
}

// A page's look after a few frames (the opening frame takes no clicks).
static void SettlePage() {
    for (int i = 0; i < 3; i++) {
        ClockStep(1.0f / 60.0f);
        GameFrameUpdate();
    }
}

// The tutorial book opened and animated to its spreads, with or without its contents list.
static void SetUpTutorial(bool contents) {
    SetUpPage(PAGE_TUTORIAL);
    TutorialBookOpen();
    for (int i = 0; i < 60; i++) TutorialBookAnimate(1.0f / 60.0f);
    if (contents) {
        tutContentsOpen = true;
        for (int i = 0; i < 60; i++) TutorialBookAnimate(1.0f / 60.0f);
    }
}

// The statistics page scrolled down to the artifact collection.
static void SetUpArtifacts() {
    SetUpPage(PAGE_STATS);
    static StatsRow rows[STATS_ROW_COUNT];
    int n = BuildStatsRows(rows, STATS_ROW_COUNT);
    statScroll = StatsMaxScroll(GetStatsPageLayout(ScreenW(), ScreenH()), rows, n);
}

// A state over the largest normal floor: the pause menu or an end-of-round overlay.
static void SetUpOverPlay(int state) {
    SetUpLargestFloor(ROOM_NORMAL);
    gs = state;
}

struct Screen {
    const char* name;
    void (*setUp)();
    bool empty;  // the empty frame itself
};

static const Screen SCREENS[] = {
    {"empty", [] { SetUpMenu(); }, true},
    {"home", [] { SetUpMenu(); }, false},
    {"shop_skins", [] { SetUpPage(PAGE_SHOP); shopTab = SHOP_TAB_SKINS; }, false},
    {"shop_upgrades", [] { SetUpPage(PAGE_SHOP); shopTab = SHOP_TAB_UPGRADES; }, false},
    {"shop_perks", [] { SetUpPage(PAGE_SHOP); shopTab = SHOP_TAB_PERKS; }, false},
    {"soundtrack", [] { SetUpPage(PAGE_SOUNDTRACK); }, false},
    {"achievements", [] { SetUpPage(PAGE_ACHIEVEMENTS); }, false},
    {"stats", [] { SetUpPage(PAGE_STATS); }, false},
    {"artifacts", SetUpArtifacts, false},
    {"updates", [] { SetUpPage(PAGE_UPDATES); }, false},
    {"challenges", [] { SetUpPage(PAGE_CHALLENGES); }, false},
    {"settings", [] { SetUpPage(PAGE_SETTINGS); }, false},
    {"tutorial_book", [] { SetUpTutorial(false); }, false},
    {"tutorial_contents", [] { SetUpTutorial(true); }, false},
    {"pause", [] { SetUpOverPlay(GS_PAUSE); }, false},
    {"overlay_dead", [] { SetUpOverPlay(GS_DEAD); }, false},
    {"overlay_cleared", [] { SetUpOverPlay(GS_CLEARED); }, false},
    {"play_normal", [] { SetUpLargestFloor(ROOM_NORMAL); }, false},
    {"play_dark", [] { SetUpLargestFloor(ROOM_DARK); }, false},
    {"play_lava", [] { SetUpLargestFloor(ROOM_LAVA); }, false},
    {"play_trap", [] { SetUpLargestFloor(ROOM_TRAP); }, false},
};

static int benchScreenState = GS_MENU;  // the state a screen benchmark keeps

// Sets a screen up and settles it; its state is the one its benchmark keeps.
static void SetUpScreen(const Screen* screen) {
    screen->setUp();
    SettlePage();
    if (screen->setUp == SetUpArtifacts) SetUpArtifacts();
    benchScreenState = gs;
}

// One screen at one window size; the screen is set up again whenever it has
// left its state (a round ended, an overlay went on).
static void BM_ScreenFrame(benchmark::State& state, const Screen* screen, int w, int h, bool direct) {
    if (!SizeWindow(w, h)) {
        state.SkipWithError("the window could not take the size");
        return;
    }
    auto setUp = [screen] { SetUpScreen(screen); };
    directDrawing = direct;
    RunFrames(state, setUp, !screen->empty, [] {}, [] { return gs != benchScreenState; });
    directDrawing = false;
    SizeWindow(1280, 720);
}

// Registers every screen at both sizes, drawn the game's way and directly.
static const bool screensRegistered = [] {
    const int SIZES[2][2] = {{1280, 720}, {1920, 1080}};
    for (const Screen& sc : SCREENS)
        for (const auto& sz : SIZES)
            for (bool direct : {false, true}) {
                std::string name = std::string("BM_ScreenFrame/") + sc.name + "/" + std::to_string(sz[0]) + "x" +
                                   std::to_string(sz[1]) + (direct ? "/direct" : "");
                benchmark::RegisterBenchmark(name.c_str(), BM_ScreenFrame, &sc, sz[0], sz[1], direct)
                    ->UseManualTime()
                    ->MinTime(1.0)
                    ->Unit(benchmark::kMicrosecond);
            }
    return true;
}();

// ---- Keeping the whole menu frame: what it costs here -------------------------------------
// A menu frame could be kept between frames in a multisampled framebuffer of
// the game's own (the window's size and sample count, with a stencil buffer)
// and only what changed drawn again. Two measurements bound that way on the
// renderer at hand. BM_KeptFrame/copy/<size> is a frame that only copies such
// a framebuffer to the window, what every kept frame pays in place of the
// clear. BM_KeptFrame/<screen>/<size>/masked updates and draws the screen into
// it under a stencil mask that lets no sample through, then copies it to the
// window: the best case of redrawing under a mask, where nothing changed. If
// the masked frame costs about what the screen's own frame costs, a mask saves
// nothing and only a scissor (whole regions left out) could.

enum : unsigned {
    K_FRAMEBUFFER = 0x8D40,
    K_READ_FRAMEBUFFER = 0x8CA8,
    K_DRAW_FRAMEBUFFER = 0x8CA9,
    K_RENDERBUFFER = 0x8D41,
    K_RGBA8 = 0x8058,
    K_DEPTH24_STENCIL8 = 0x88F0,
    K_COLOR_ATTACHMENT0 = 0x8CE0,
    K_DEPTH_STENCIL_ATTACHMENT = 0x821A,
    K_FRAMEBUFFER_COMPLETE = 0x8CD5,
    K_SAMPLES = 0x80A9,
    K_COLOR_BUFFER_BIT = 0x4000,
    K_STENCIL_BUFFER_BIT = 0x0400,
    K_NEAREST = 0x2600,
    K_STENCIL_TEST = 0x0B90,
    K_EQUAL = 0x0202,
    K_KEEP = 0x1E00,
};

// The GL entry points the kept frame needs, from raylib's loader.
struct KeptGl {
    void (*genFramebuffers)(int, unsigned*);
    void (*bindFramebuffer)(unsigned, unsigned);
    void (*genRenderbuffers)(int, unsigned*);
    void (*bindRenderbuffer)(unsigned, unsigned);
    void (*renderbufferStorageMultisample)(unsigned, int, unsigned, int, int);
    void (*framebufferRenderbuffer)(unsigned, unsigned, unsigned, unsigned);
    unsigned (*checkFramebufferStatus)(unsigned);
    void (*blitFramebuffer)(int, int, int, int, int, int, int, int, unsigned, unsigned);
    void (*getIntegerv)(unsigned, int*);
    void (*enable)(unsigned);
    void (*disable)(unsigned);
    void (*stencilFunc)(unsigned, int, unsigned);
    void (*stencilOp)(unsigned, unsigned, unsigned);
    void (*clearStencil)(int);
    void (*clear)(unsigned);
};
static KeptGl kgl = {};

// Looks one entry point up into a typed pointer; false when it is missing.
template <typename F>
static bool LoadGl(F* out, const char* name) {
    *out = reinterpret_cast<F>(rlGetProcAddress(name));
    return *out != nullptr;
}

// Finds the entry points once (desktop GL 3.3 and later only).
static bool KeptGlReady() {
    static int ready = 0;
    if (ready == 0) {
        bool ok = (rlGetVersion() == RL_OPENGL_33 || rlGetVersion() == RL_OPENGL_43) &&
                  LoadGl(&kgl.genFramebuffers, "glGenFramebuffers") && LoadGl(&kgl.bindFramebuffer, "glBindFramebuffer") &&
                  LoadGl(&kgl.genRenderbuffers, "glGenRenderbuffers") &&
                  LoadGl(&kgl.bindRenderbuffer, "glBindRenderbuffer") &&
                  LoadGl(&kgl.renderbufferStorageMultisample, "glRenderbufferStorageMultisample") &&
                  LoadGl(&kgl.framebufferRenderbuffer, "glFramebufferRenderbuffer") &&
                  LoadGl(&kgl.checkFramebufferStatus, "glCheckFramebufferStatus") &&
                  LoadGl(&kgl.blitFramebuffer, "glBlitFramebuffer") && LoadGl(&kgl.getIntegerv, "glGetIntegerv") &&
                  LoadGl(&kgl.enable, "glEnable") && LoadGl(&kgl.disable, "glDisable") &&
                  LoadGl(&kgl.stencilFunc, "glStencilFunc") && LoadGl(&kgl.stencilOp, "glStencilOp") &&
                  LoadGl(&kgl.clearStencil, "glClearStencil") && LoadGl(&kgl.clear, "glClear");
        ready = ok ? 1 : -1;
    }
    return ready > 0;
}

static unsigned keptFbo = 0;  // the kept frame (one per window size; the few kept are never freed)
static int keptW = 0, keptH = 0;

// Makes the kept frame for the window's size and sample count, filled with
// the window's last frame; false when the renderer cannot.
static bool MakeKeptFrame() {
    if (!KeptGlReady()) return false;
    int w = GetRenderWidth(), h = GetRenderHeight(), samples = 0;
    if (keptFbo != 0 && keptW == w && keptH == h) return true;
    kgl.getIntegerv(K_SAMPLES, &samples);
    unsigned rb[2] = {};
    kgl.genFramebuffers(1, &keptFbo);
    kgl.genRenderbuffers(2, rb);
    kgl.bindRenderbuffer(K_RENDERBUFFER, rb[0]);
    kgl.renderbufferStorageMultisample(K_RENDERBUFFER, samples, K_RGBA8, w, h);
    kgl.bindRenderbuffer(K_RENDERBUFFER, rb[1]);
    kgl.renderbufferStorageMultisample(K_RENDERBUFFER, samples, K_DEPTH24_STENCIL8, w, h);
    kgl.bindRenderbuffer(K_RENDERBUFFER, 0);
    kgl.bindFramebuffer(K_FRAMEBUFFER, keptFbo);
    kgl.framebufferRenderbuffer(K_FRAMEBUFFER, K_COLOR_ATTACHMENT0, K_RENDERBUFFER, rb[0]);
    kgl.framebufferRenderbuffer(K_FRAMEBUFFER, K_DEPTH_STENCIL_ATTACHMENT, K_RENDERBUFFER, rb[1]);
    bool complete = kgl.checkFramebufferStatus(K_FRAMEBUFFER) == K_FRAMEBUFFER_COMPLETE;
    kgl.bindFramebuffer(K_READ_FRAMEBUFFER, 0);
    kgl.bindFramebuffer(K_DRAW_FRAMEBUFFER, keptFbo);
    if (complete) kgl.blitFramebuffer(0, 0, w, h, 0, 0, w, h, K_COLOR_BUFFER_BIT, K_NEAREST);
    kgl.bindFramebuffer(K_FRAMEBUFFER, 0);
    keptW = w;
    keptH = h;
    return complete;
}

// Copies the kept frame to the window (the batch flushed first).
static void CopyKeptFrame() {
    rlDrawRenderBatchActive();
    kgl.bindFramebuffer(K_READ_FRAMEBUFFER, keptFbo);
    kgl.bindFramebuffer(K_DRAW_FRAMEBUFFER, 0);
    kgl.blitFramebuffer(0, 0, keptW, keptH, 0, 0, keptW, keptH, K_COLOR_BUFFER_BIT, K_NEAREST);
    kgl.bindFramebuffer(K_FRAMEBUFFER, 0);
}

// A frame that only copies the kept frame to the window.
static void KeptCopyFrame(float) {
    BeginDrawing();
    CopyKeptFrame();
    EndDrawing();
}

// The menu drawn into the kept frame under a mask that lets nothing through, then copied.
static void KeptMaskedFrame(float t) {
    BeginDrawing();
    rlDrawRenderBatchActive();
    kgl.bindFramebuffer(K_FRAMEBUFFER, keptFbo);
    kgl.clearStencil(0);
    kgl.clear(K_STENCIL_BUFFER_BIT);
    kgl.enable(K_STENCIL_TEST);
    kgl.stencilFunc(K_EQUAL, 1, 0xFF);
    kgl.stencilOp(K_KEEP, K_KEEP, K_KEEP);
    DrawMenu(t);
    rlDrawRenderBatchActive();
    kgl.disable(K_STENCIL_TEST);
    CopyKeptFrame();
    EndDrawing();
}

// One menu screen (or, without one, the copy alone) at one window size through the kept frame.
static void BM_KeptFrame(benchmark::State& state, const Screen* screen, int w, int h) {
    if (!SizeWindow(w, h)) {
        state.SkipWithError("the window could not take the size");
        return;
    }
    auto setUp = [screen] {
        SetUpScreen(screen);
        // Two frames drawn the game's way keep the menu's pictures for this size.
        void (*draw)(float) = frameDraw;
        frameDraw = GameFrameDraw;
        for (int i = 0; i < 2; i++) GameFrame(true);
        frameDraw = draw;
    };
    setUp();
    if (!MakeKeptFrame()) {
        state.SkipWithError("no multisampled framebuffer or blit here");
        SizeWindow(1280, 720);
        return;
    }
    frameDraw = screen->empty ? KeptCopyFrame : KeptMaskedFrame;
    RunFrames(state, setUp, true, [] {}, [] { return gs != benchScreenState; });
    frameDraw = GameFrameDraw;
    SizeWindow(1280, 720);
}

// Registers the copy alone and the masked menu screens at both sizes.
static const bool keptRegistered = [] {
    const int SIZES[2][2] = {{1280, 720}, {1920, 1080}};
    static const Screen COPY = {"copy", [] { SetUpMenu(); }, true};
    const char* MASKED[] = {"home", "shop_skins", "stats", "settings", "tutorial_book"};
    for (const auto& sz : SIZES) {
        std::string size = std::to_string(sz[0]) + "x" + std::to_string(sz[1]);
        std::vector<const Screen*> list = {&COPY};
        for (const Screen& sc : SCREENS)
            for (const char* name : MASKED)
                if (std::string(sc.name) == name) list.push_back(&sc);
        for (const Screen* sc : list) {
            std::string name = std::string("BM_KeptFrame/") + sc->name + "/" + size + (sc->empty ? "" : "/masked");
            benchmark::RegisterBenchmark(name.c_str(), BM_KeptFrame, sc, sz[0], sz[1])
                ->UseManualTime()
                ->MinTime(1.0)
                ->Unit(benchmark::kMicrosecond);
        }
    }
    return true;
}();
