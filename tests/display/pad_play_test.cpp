// Play and the menus with a gamepad alone, in the real window through the
// raw-input seam: a run started with the d-pad and A, walked with the stick,
// paused and resumed with START, A and B, paused by unplugging the pad, ended
// on spikes and restarted with A; on every page and tab the focus walked over
// every control, with the pad (A takes each) and with the keyboard alone (Tab,
// Enter); a run and a custom seed with the keyboard alone; scrolled lists that
// follow the focus; and the controls page rebinding a button with the pad and
// keys with the keyboard.
#include <gtest/gtest.h>
#include <raylib.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "challenges/challenges.h"
#include "core/clock.h"
#include "core/raw_input.h"
#include "core/replay_file.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "core/world.h"
#include "game/game.h"
#include "game/run.h"
#include "input/actions.h"
#include "input/rumble.h"
#include "input/settings_file.h"
#include "support/temp_dir.h"
#include "support/walk.h"
#include "ui/challenge_menu.h"
#include "ui/challenge_select.h"
#include "ui/controls_page.h"
#include "ui/menu.h"
#include "ui/page_controls.h"
#include "ui/pause.h"
#include "ui/settings_panel.h"
#include "ui/shop_page.h"
#include "ui/soundtrack_page.h"
#include "ui/updates_page.h"

namespace {

constexpr int A = GAMEPAD_BUTTON_RIGHT_FACE_DOWN, B = GAMEPAD_BUTTON_RIGHT_FACE_RIGHT;
constexpr int START = GAMEPAD_BUTTON_MIDDLE_RIGHT, DPAD_DOWN = GAMEPAD_BUTTON_LEFT_FACE_DOWN;

// A frame of pad 1 (plugged in or not) holding a button (0 none), its stick at (x, y).
ScriptFrame Pad(int button = 0, float x = 0.0f, float y = 0.0f, bool plugged = true) {
    ScriptFrame s;
    s.Size(GetScreenWidth(), GetScreenHeight());
    s.f.padConnected[1] = plugged;
    if (button) s.f.padDown[1][button] = true;
    s.f.padAxis[1][GAMEPAD_AXIS_LEFT_X] = x;
    s.f.padAxis[1][GAMEPAD_AXIS_LEFT_Y] = y;
    return s;
}

// Releases everything for a frame, then presses a button.
void PadPress(int button) {
    Frame(Pad());
    Frame(Pad(button));
}

// Pushes the stick towards the adjacent tile (x, y) (a little off the axis,
// as a thumb does) until the player stands there.
bool StickTo(int x, int y) {
    float sx = x > px ? 0.95f : x < px ? -0.95f : 0.25f;
    float sy = y > py ? 0.95f : y < py ? -0.95f : -0.25f;
    for (int i = 0; i < 60; i++) {
        Frame(Pad(0, sx, sy));
        if (px == x && py == y) return true;
        if (gs != GS_PLAY) return false;
    }
    return false;
}

class PadPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(IsWindowReady()) << "no X display: run under xvfb-run";
        ASSERT_TRUE(dir.EnterGameTree());
        UpdatesPageSetUrlOpener([](const char*) { return true; });  // the links open nothing
        GameResetForTests();
        eneon = false;  // the route is planned once; wandering enemies would cross it
    }
    void TearDown() override {
        GameResetForTests();
        UpdatesPageSetUrlOpener(nullptr);
    }

    // Controls whose click reaches outside the test: the window's fullscreen
    // switch and the log file's opener. The focus reaches them all the same.
    static bool ClickLeavesTheTest(const std::string& name) {
        char fullscreen[PAGE_CONTROL_NAME], logFile[PAGE_CONTROL_NAME];
        std::snprintf(fullscreen, sizeof fullscreen, "setting:%d", SR_FULLSCREEN);
        std::snprintf(logFile, sizeof logFile, "setting:%d", SR_LOG_FILE);
        return name == fullscreen || name == logFile;
    }

    TempDir dir;
};

TEST_F(PadPlayTest, ARunIsStartedPlayedPausedAndEndedWithAPadAlone) {
    Frame(Pad());
    PadPress(DPAD_DOWN);  // the d-pad switches the home focus on, at the gate
    ASSERT_TRUE(MenuNavIsOn());
    ASSERT_EQ(menuNavFocus, MT_PLAY);
    PadPress(A);
    for (int i = 0; i < 120 && gs == GS_MENU; i++) Frame(Pad());
    ASSERT_EQ(gs, GS_PLAY);
    EXPECT_EQ(RawPadActive(), 1);

    int xs[MAP_W * MAP_H], ys[MAP_W * MAP_H];
    int n = FindPath([](int x, int y) -> bool { return MapAt(x, y) == '$'; }, SafeTile, xs, ys, 200);
    ASSERT_GT(n, 0) << "no safe way to a coin";
    for (int i = 0; i < n; i++) ASSERT_TRUE(StickTo(xs[i], ys[i])) << "step " << i;
    EXPECT_GE(totcoi, 1);

    // START pauses; the d-pad focuses RESUME and A clicks it.
    PadPress(START);
    ASSERT_EQ(gs, GS_PAUSE);
    PadPress(DPAD_DOWN);
    ASSERT_TRUE(FocusedControlIs("resume"));
    PadPress(A);
    Frame(Pad());
    EXPECT_EQ(gs, GS_PLAY);
    // B on the pause menu resumes too: it never leaves the run.
    PadPress(START);
    ASSERT_EQ(gs, GS_PAUSE);
    PadPress(B);
    EXPECT_EQ(gs, GS_PLAY);

    // The settings from the pause menu, and back with B.
    PadPress(START);
    PadPress(DPAD_DOWN);
    PadPress(DPAD_DOWN);
    ASSERT_TRUE(FocusedControlIs("settings"));
    PadPress(A);
    Frame(Pad());
    ASSERT_TRUE(PauseSettingsOpen());
    PadPress(B);
    EXPECT_FALSE(PauseSettingsOpen());
    EXPECT_EQ(gs, GS_PAUSE);
    PadPress(START);
    ASSERT_EQ(gs, GS_PLAY);

    // Unplugging the pad that plays pauses the run; plugged back, START resumes.
    Frame(Pad(0, 0, 0, false));
    EXPECT_EQ(gs, GS_PAUSE);
    EXPECT_EQ(RawPadActive(), -1);
    PadPress(START);
    EXPECT_EQ(gs, GS_PLAY);

    // Spikes end the run with a rumble; A restarts after the overlay's delay.
    int pulses = PadRumblePulses();
    n = FindPath([](int x, int y) -> bool { return MapAt(x, y) == '+'; }, SafeTile, xs, ys, 200);
    ASSERT_GT(n, 0) << "no spikes to die on";
    for (int i = 0; i + 1 < n; i++) ASSERT_TRUE(StickTo(xs[i], ys[i]));
    StickTo(xs[n - 1], ys[n - 1]);
    ASSERT_EQ(gs, GS_DEAD);
    EXPECT_EQ(PadRumblePulses(), pulses + 1);
    for (int i = 0; i < 40; i++) Frame(Pad());
    PadPress(A);
    for (int i = 0; i < 5 && gs != GS_PLAY; i++) Frame(Pad());
    EXPECT_EQ(gs, GS_PLAY);
    EXPECT_EQ(roundn, 1);
}

TEST_F(PadPlayTest, RumbleIsAskedForOnlyWhenSwitchedOnAndAPadPlays) {
    int pulses = PadRumblePulses();
    EXPECT_FALSE(PadRumblePulse(1.0f, 0.1f)) << "no pad has sent input";
    PadPress(A);
    EXPECT_TRUE(PadRumblePulse(1.0f, 0.1f));
    pad_rumble = false;
    EXPECT_FALSE(PadRumblePulse(1.0f, 0.1f));
    EXPECT_EQ(PadRumblePulses(), pulses + 1);
}

// A page as a walk finds it: the page and what is set on it before it is drawn
// (a tab, a column, a seed kind), so the controls of every tab get walked.
struct PageState {
    int page;
    const char* what;
    void (*set)();
};

// Opens a page fresh, as a home target would, sets its state and draws it twice.
void OpenFresh(int page, void (*set)() = nullptr) {
    GameResetForTests();  // back on the menu: a control may have started a run
    ResetMenuPages();
    ResetPauseState();
    ResetMenuNav();
    PageControlsReset();
    menuSub = page;
    MenuPageOpened(page);
    if (set) set();
    Frame(ScriptFrame{}.Size(GetScreenWidth(), GetScreenHeight()));
    Frame(ScriptFrame{}.Size(GetScreenWidth(), GetScreenHeight()));
}

// A key pressed on a frame of its own, after a frame with nothing held.
void KeyPress(int key) {
    Frame(ScriptFrame{}.Size(GetScreenWidth(), GetScreenHeight()));
    Frame(ScriptFrame{}.Size(GetScreenWidth(), GetScreenHeight()).Press(key));
}

// How a walk drives the focus: the press that switches it on, the one that
// steps it in drawing order and the one that clicks the focused control.
struct WalkInput {
    const char* what;
    void (*on)();
    void (*step)();
    void (*click)();
};

const WalkInput PAD_WALK = {"pad", [] { PadPress(DPAD_DOWN); }, [] { PadPress(GAMEPAD_BUTTON_RIGHT_TRIGGER_1); },
                            [] { PadPress(A); }};
// A key's press is an edge of its own: one frame a press.
void KeyEdge(int key) { Frame(ScriptFrame{}.Size(GetScreenWidth(), GetScreenHeight()).Press(key)); }
const WalkInput KEY_WALK = {"keyboard", [] { KeyEdge(KEY_TAB); }, [] { KeyEdge(KEY_TAB); }, [] { KeyEdge(KEY_ENTER); }};

// Every page fresh, and the pages with tabs or modes once more for each of
// them (the fresh page shows the first).
std::vector<PageState> EveryPageState() {
    std::vector<PageState> v;
    for (int page = 1; page < PAGE_COUNT; page++) v.push_back({page, "fresh", nullptr});
    v.push_back({PAGE_SHOP, "upgrades tab", [] { shopTab = SHOP_TAB_UPGRADES; }});
    v.push_back({PAGE_SHOP, "perks tab", [] { shopTab = SHOP_TAB_PERKS; }});
    v.push_back({PAGE_SOUNDTRACK, "gameplay column", [] { musicShopContext = 1; }});
    v.push_back({PAGE_CHALLENGES, "seeded runs, daily", [] { ChallengeMenuSetTab(1); }});
    v.push_back({PAGE_CHALLENGES, "seeded runs, custom", [] {
                     ChallengeMenuSetTab(1);
                     ChallengeMenuChooseSeedMode(1);
                     ChallengeMenuSetFieldFocus(false);
                     std::snprintf(customSeed, sizeof customSeed, "%s", "walk");
                 }});
    return v;
}

// The names of a frame's controls in drawing order.
std::vector<std::string> NamesOf(const PageControlFrame& f) {
    std::vector<std::string> v;
    for (int i = 0; i < f.count; i++) v.push_back(f.controls[i].name);
    return v;
}

// The walk on one page: switched on at the first control, stepped in drawing
// order, one round reaches every control. Then a click on each in turn is
// taken by it; a click that leaves the page or changes what it shows (a tab, a
// page turn, a jump) starts again from a fresh page with the focus stepped on
// to the next control. Only the start and watch buttons may start a run.
void WalkPage(const WalkInput& in, const PageState& ps, bool (*leavesTheTest)(const std::string&)) {
    SCOPED_TRACE(std::string(in.what) + " on page " + std::to_string(ps.page) + " (" + ps.what + ")");
    auto idle = [] { return ScriptFrame{}.Size(GetScreenWidth(), GetScreenHeight()); };
    OpenFresh(ps.page, ps.set);
    std::vector<std::string> names = NamesOf(PageControlsLastFrame());
    ASSERT_FALSE(names.empty()) << "the page registers no control";
    EXPECT_EQ(names[0], "back");
    in.on();
    if (!MenuNavGeneric()) {
        // A page still counting focus entries of its own beyond its list
        // (its tabs) keeps them; the list's back button is its entry 0.
        EXPECT_TRUE(PageFocused(0));
        return;
    }
    // Every control drawn during the round, the ones a list scrolled into view included.
    std::set<std::string> visited, drawn(names.begin(), names.end());
    for (int pos = 0; pos < 400; pos++) {
        const PageControl* c = FocusedControl();
        ASSERT_NE(c, nullptr) << "step " << pos;
        if (!visited.insert(c->name).second) break;  // round once
        in.step();
        for (const std::string& n : NamesOf(PageControlsLastFrame())) drawn.insert(n);
    }
    for (const std::string& n : drawn) EXPECT_TRUE(visited.count(n)) << n << " never focused";

    // A fresh page with the focus stepped on to names[i] (a list that follows
    // the focus draws more of itself on the way, so the steps are counted anew).
    auto freshAt = [&](size_t i) {
        OpenFresh(ps.page, ps.set);
        in.on();
        for (size_t k = 0; i < names.size() && k < 2 * visited.size() + 4 && !FocusedControlIs(names[i].c_str()); k++)
            in.step();
    };
    freshAt(0);
    for (size_t i = 0; i < names.size(); i++) {
        if (!FocusedControlIs(names[i].c_str())) freshAt(i);
        if (!FocusedControlIs(names[i].c_str())) {
            ADD_FAILURE() << "a fresh page's focus does not reach " << names[i];
            break;
        }
        // A slider takes Left and Right (the settings panel's tests); the click is for the rest.
        int at = PageControlFind(names[i].c_str());
        bool slider = at >= 0 && PageControlsLastFrame().controls[at].kind == CONTROL_SLIDER;
        if (slider || leavesTheTest(names[i])) {
            in.step();
            continue;
        }
        in.click();
        Frame(idle());
        bool left = menuSub != ps.page || gs != GS_MENU;
        bool started = gs != GS_MENU || MenuPlayBusy();
        bool taken = false;
        // A page notes a click where it takes it: in its drawing or in the update before it.
        for (const PageControlFrame* f : {&PageControlsLastFrame(), &PageControlsThisFrame()})
            for (int k = 0; k < f->count; k++)
                if (names[i] == f->controls[k].name && f->controls[k].hit) taken = true;
        if (names[i] == "back")
            EXPECT_TRUE(left) << "the click on back leaves";
        else
            EXPECT_TRUE(taken || left) << "the click on " << names[i] << " was not taken";
        if (started) {
            EXPECT_TRUE(names[i] == "start" || names[i].rfind("watch:", 0) == 0)
                << "the click on " << names[i] << " started a run";
        }
        SettingsCancelCapture();
        ChallengeMenuSetFieldFocus(false);  // a click on the seed field gives it the keyboard
        Frame(idle());
        // On from here; where the click changed what the page shows, the next
        // round of the loop finds the focus elsewhere and starts a fresh page.
        if (!left && MenuNavGeneric())
            in.step();
        else
            freshAt(i + 1);
    }
}

TEST_F(PadPlayTest, OnEveryPageAPadReachesEveryControlAndATakesIt) {
    // The d-pad switches the focus on at the first control, RB steps it.
    for (const PageState& ps : EveryPageState()) WalkPage(PAD_WALK, ps, ClickLeavesTheTest);
    GameResetForTests();
}

TEST_F(PadPlayTest, OnEveryPageTheKeyboardAloneReachesEveryControlAndEnterTakesIt) {
    // Tab switches the focus on at the first control and steps it, on every
    // page alike (the challenge page's tabs are buttons in the walk); Enter clicks.
    for (const PageState& ps : EveryPageState()) WalkPage(KEY_WALK, ps, ClickLeavesTheTest);
    GameResetForTests();
}

// Presses Tab (Shift+Tab backwards) until the focus is on the named control; false when a round never meets it.
bool TabTo(const char* name) {
    for (int i = 0; i < 80; i++) {
        if (FocusedControlIs(name)) return true;
        KeyPress(KEY_TAB);
    }
    return FocusedControlIs(name);
}

// Holds the movement key towards the adjacent tile (x, y) until the player stands there.
bool KeyTo(int x, int y) {
    int key = x > px ? KEY_D : x < px ? KEY_A : y > py ? KEY_S : KEY_W;
    for (int i = 0; i < 60; i++) {
        Frame(ScriptFrame{}.Size(GetScreenWidth(), GetScreenHeight()).Hold(key));
        if (px == x && py == y) return true;
        if (gs != GS_PLAY) return false;
    }
    return false;
}

TEST_F(PadPlayTest, ARunIsStartedPlayedPausedAndEndedWithTheKeyboardAlone) {
    // Tab switches the home focus on at the gate; Enter opens it.
    KeyPress(KEY_TAB);
    ASSERT_TRUE(MenuNavIsOn());
    ASSERT_EQ(menuNavFocus, MT_PLAY);
    KeyPress(KEY_ENTER);
    for (int i = 0; i < 120 && gs == GS_MENU; i++) Frame(ScriptFrame{}.Size(GetScreenWidth(), GetScreenHeight()));
    ASSERT_EQ(gs, GS_PLAY);

    // Walk to a coin, then use an item with its number key (one picked up on
    // the way when the floor has one within reach, else one in the bag).
    int xs[MAP_W * MAP_H], ys[MAP_W * MAP_H];
    int n = FindPath([](int x, int y) -> bool { return MapAt(x, y) == '$'; }, SafeTile, xs, ys, 200);
    ASSERT_GT(n, 0) << "no safe way to a coin";
    for (int i = 0; i < n; i++) ASSERT_TRUE(KeyTo(xs[i], ys[i])) << "step " << i;
    EXPECT_GE(totcoi, 1);
    n = FindPath([](int x, int y) -> bool { return MapAt(x, y) == 'I'; }, SafeTile, xs, ys, 60);
    for (int i = 0; i < n; i++) ASSERT_TRUE(KeyTo(xs[i], ys[i])) << "step " << i << " to the item";
    if (pinvn == 0) {
        pinv[0] = IK_SPD;
        pinvn = 1;
    }
    int items = pinvn;
    KeyPress(KEY_ONE);
    EXPECT_EQ(pinvn, items - 1) << "1 used the first item";

    // Escape pauses; Tab walks the pause menu and Enter resumes.
    KeyPress(KEY_ESCAPE);
    ASSERT_EQ(gs, GS_PAUSE);
    ASSERT_TRUE(TabTo("resume"));
    KeyPress(KEY_ENTER);
    Frame(ScriptFrame{}.Size(GetScreenWidth(), GetScreenHeight()));
    EXPECT_EQ(gs, GS_PLAY);
    // Paused again, the settings and back with Escape, then MENU and CONFIRM end the run.
    KeyPress(KEY_ESCAPE);
    ASSERT_EQ(gs, GS_PAUSE);
    ASSERT_TRUE(TabTo("settings"));
    KeyPress(KEY_ENTER);
    Frame(ScriptFrame{}.Size(GetScreenWidth(), GetScreenHeight()));
    ASSERT_TRUE(PauseSettingsOpen());
    KeyPress(KEY_ESCAPE);
    if (PauseSettingsOpen()) KeyPress(KEY_ESCAPE);  // the first may only leave the panel's focus
    EXPECT_FALSE(PauseSettingsOpen());
    ASSERT_EQ(gs, GS_PAUSE);
    ASSERT_TRUE(TabTo("menu"));
    KeyPress(KEY_ENTER);
    Frame(ScriptFrame{}.Size(GetScreenWidth(), GetScreenHeight()));
    ASSERT_TRUE(TabTo("confirm"));
    KeyPress(KEY_ENTER);
    for (int i = 0; i < 5 && gs != GS_MENU; i++) Frame(ScriptFrame{}.Size(GetScreenWidth(), GetScreenHeight()));
    EXPECT_EQ(gs, GS_MENU);
}

TEST_F(PadPlayTest, ACustomSeedIsTypedAndStartedWithTheKeyboardAlone) {
    // Home: Tab on, Tab on to the challenges, Enter opens them; the focus stays on.
    KeyPress(KEY_TAB);
    for (int i = 0; i < MT_COUNT && menuNavFocus != MT_CHALLENGES; i++) KeyPress(KEY_TAB);
    ASSERT_EQ(menuNavFocus, MT_CHALLENGES);
    KeyPress(KEY_ENTER);
    Frame(ScriptFrame{}.Size(GetScreenWidth(), GetScreenHeight()));
    ASSERT_EQ(menuSub, PAGE_CHALLENGES);
    ASSERT_TRUE(MenuNavIsOn());
    // The seeded-runs tab is a button in the Tab order: Enter chooses it and the focus stays on it.
    ASSERT_TRUE(TabTo("tab:seeded"));
    KeyPress(KEY_ENTER);
    Frame(ScriptFrame{}.Size(GetScreenWidth(), GetScreenHeight()));
    ASSERT_EQ(menuTab, 1);
    ASSERT_EQ(menuSub, PAGE_CHALLENGES) << "Enter on a tab starts no run";
    EXPECT_TRUE(FocusedControlIs("tab:seeded"));
    // CUSTOM gives the field the keyboard: typed characters go in, Tab is neither
    // typed nor moves the focus, Enter ends the typing and starts nothing.
    ASSERT_TRUE(TabTo("seed:custom"));
    KeyPress(KEY_ENTER);
    Frame(ScriptFrame{}.Size(GetScreenWidth(), GetScreenHeight()));
    ASSERT_TRUE(ChallengeEditingSeed());
    ScriptFrame typed;
    typed.Size(GetScreenWidth(), GetScreenHeight());
    for (const char* p = "hello"; *p; p++) typed.f.chars[typed.f.charCount++] = *p;
    Frame(typed);
    KeyPress(KEY_TAB);
    EXPECT_STREQ(customSeed, "hello");
    EXPECT_TRUE(FocusedControlIs("seed:custom"));
    KeyPress(KEY_ENTER);
    EXPECT_FALSE(ChallengeEditingSeed());
    EXPECT_EQ(menuSub, PAGE_CHALLENGES);
    // On to START: Enter starts the seeded run.
    ASSERT_TRUE(TabTo("start"));
    KeyPress(KEY_ENTER);
    for (int i = 0; i < 120 && gs != GS_PLAY; i++) Frame(ScriptFrame{}.Size(GetScreenWidth(), GetScreenHeight()));
    ASSERT_EQ(gs, GS_PLAY);
    EXPECT_EQ(ChallengeRunMode(), RUN_SEEDED);
    EXPECT_EQ(run_seed, CustomSeed("hello"));
}

TEST_F(PadPlayTest, TheKeyboardFocusWalksTheWholeChallengeListScrollingIt) {
    // Only three rows of cards show at once: the list follows the focus, so
    // Tab and the arrows reach all of them.
    OpenFresh(PAGE_CHALLENGES);
    KeyPress(KEY_TAB);
    ASSERT_TRUE(TabTo("challenge:0"));
    std::set<std::string> seen;
    for (int i = 0; i < 40 && FocusedControl() && std::string(FocusedControl()->name).rfind("challenge:", 0) == 0; i++) {
        seen.insert(FocusedControl()->name);
        KeyPress(KEY_TAB);
    }
    EXPECT_EQ(seen.size(), (size_t)CHALLENGE_COUNT);
    EXPECT_GT(challengeScroll, 0);
    // Shift+Tab back onto the last card; Up arrows climb back to the first row;
    // Enter selects the focused card.
    Frame(ScriptFrame{}.Size(GetScreenWidth(), GetScreenHeight()));
    Frame(ScriptFrame{}.Size(GetScreenWidth(), GetScreenHeight()).Press(KEY_TAB).Hold(KEY_LEFT_SHIFT));
    char last[PAGE_CONTROL_NAME];
    std::snprintf(last, sizeof last, "challenge:%d", CHALLENGE_COUNT - 1);
    ASSERT_TRUE(FocusedControlIs(last));
    for (int i = 0; i < CHALLENGE_COUNT && !FocusedControlIs("challenge:1"); i++) {
        KeyPress(KEY_UP);
        ASSERT_NE(FocusedControl(), nullptr);
        ASSERT_EQ(std::string(FocusedControl()->name).rfind("challenge:", 0), 0u) << "Up left the list";
    }
    ASSERT_TRUE(FocusedControlIs("challenge:1"));
    KeyPress(KEY_ENTER);
    Frame(ScriptFrame{}.Size(GetScreenWidth(), GetScreenHeight()));
    EXPECT_EQ(menuPick, 1);
    EXPECT_EQ(challengeScroll, 0);
    EXPECT_EQ(menuSub, PAGE_CHALLENGES);
}

// Twenty seed records, each with its record run kept, on the seeded-runs tab.
void StockWatchableSeeds() {
    static char text[4096];
    int n = std::snprintf(text, sizeof text, "UCHAL 2\n");
    for (int i = 0; i < 20; i++) {
        unsigned seed = 0x1000u * (i + 1) + 0x2Au * i;
        n += std::snprintf(text + n, sizeof text - n, "S %u 1 1 %d %d 40 2 %d\n", seed, 2 + i, 1 + i, 30000 + i * 1000);
        char path[128];
        ReplaySeedPath(seed, path, sizeof path);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::FILE* f = std::fopen(path, "wb");
        if (f) std::fclose(f);
    }
    ResetChallenges();
    ChallengeLoadFromBuffer(text, (size_t)n);
    ChallengeMenuSetTab(1);
}

TEST_F(PadPlayTest, TheKeyboardFocusReachesTheWatchOfEverySeedRecord) {
    // The table shows a few rows at a time: the rows scroll with the focus.
    OpenFresh(PAGE_CHALLENGES, StockWatchableSeeds);
    ASSERT_EQ(seedProgressCount, 20);
    std::set<std::string> all, seen;
    for (int i = 0; i < seedProgressCount; i++) {
        char name[40];
        std::snprintf(name, sizeof name, "watch:seed:%08x", seedScores[i].seed);
        all.insert(name);
    }
    KeyEdge(KEY_TAB);
    for (int i = 0; i < 120 && FocusedControl(); i++) {
        if (!seen.insert(FocusedControl()->name).second) break;
        KeyEdge(KEY_TAB);
    }
    for (const std::string& n : all) EXPECT_TRUE(seen.count(n)) << n << " never focused";
    EXPECT_GT(seededScroll, 0);
    // Shift+Tab walks them back up to the top.
    std::set<std::string> back;
    for (int i = 0; i < 120 && FocusedControl() && !FocusedControlIs("tab:seeded"); i++) {
        back.insert(FocusedControl()->name);
        Frame(ScriptFrame{}.Size(GetScreenWidth(), GetScreenHeight()).Press(KEY_TAB).Hold(KEY_LEFT_SHIFT));
    }
    for (const std::string& n : all) EXPECT_TRUE(back.count(n)) << n << " never focused on the way back";
    EXPECT_EQ(seededScroll, 0);
}

TEST_F(PadPlayTest, TheControlsPageRebindsAKeyAndAButtonFromThePad) {
    auto frame = [](ScriptFrame s) {
        s.Size(GetScreenWidth(), GetScreenHeight());
        Frame(s);
    };
    OpenFresh(PAGE_CONTROLS);
    // The pad: RB steps the focus to PAUSE's first gamepad slot, A chooses it,
    // then the new button.
    int target = PageControlFind("pad:10:0");
    ASSERT_GT(target, 0) << "PAUSE's row is on screen";
    PadPress(DPAD_DOWN);
    ASSERT_TRUE(MenuNavIsOn());
    ASSERT_TRUE(FocusedControlIs("back"));
    for (int i = 0; i < target; i++) PadPress(GAMEPAD_BUTTON_RIGHT_TRIGGER_1);
    ASSERT_TRUE(FocusedControlIs("pad:10:0"));
    PadPress(A);
    Frame(Pad());
    ASSERT_EQ(ControlsCapturing(), CAPTURE_PAD);
    PadPress(GAMEPAD_BUTTON_MIDDLE_LEFT);
    EXPECT_EQ(ControlsCapturing(), CAPTURE_NONE);
    EXPECT_EQ(padbinds[ACT_PAUSE][0], GAMEPAD_BUTTON_MIDDLE_LEFT);
    // A button another play action holds is refused and named.
    PadPress(A);
    Frame(Pad());
    ASSERT_EQ(ControlsCapturing(), CAPTURE_PAD);
    PadPress(GAMEPAD_BUTTON_RIGHT_FACE_UP);
    EXPECT_EQ(padbinds[ACT_PAUSE][0], GAMEPAD_BUTTON_MIDDLE_LEFT);
    EXPECT_STREQ(ControlsPageStatus(), "Y IS ALREADY USED BY USE ITEM 2");

    // The keyboard: a key for PAUSE's second key slot; Escape cancels a capture.
    ControlsBeginCapture(CAPTURE_KEY, ACT_PAUSE, 1);
    frame(ScriptFrame{}.Press(KEY_P));
    EXPECT_EQ(keybinds[ACT_PAUSE][1], KEY_P);
    ControlsBeginCapture(CAPTURE_KEY, ACT_PAUSE, 1);
    frame(ScriptFrame{}.Press(KEY_ESCAPE));
    EXPECT_EQ(ControlsCapturing(), CAPTURE_NONE);
    EXPECT_EQ(menuSub, PAGE_CONTROLS) << "Escape ended the capture, not the page";
    ControlsBeginCapture(CAPTURE_KEY, ACT_PAUSE, 1);
    frame(ScriptFrame{}.Press(KEY_W));
    EXPECT_EQ(keybinds[ACT_PAUSE][1], KEY_P);
    EXPECT_STREQ(ControlsPageStatus(), "W IS ALREADY USED BY MOVE UP");
    ControlsBeginCapture(CAPTURE_KEY, ACT_PAUSE, 1);
    frame(ScriptFrame{}.Press(KEY_DELETE));
    EXPECT_EQ(keybinds[ACT_PAUSE][1], 0);

    // Saved at once; RESTORE DEFAULTS puts both halves back and saves.
    ResetKeybindsToDefault();
    LoadSettings();
    EXPECT_EQ(padbinds[ACT_PAUSE][0], GAMEPAD_BUTTON_MIDDLE_LEFT);
    int di = PageControlFind("defaults");  // where the page drew it, in window pixels
    ASSERT_GE(di, 0);
    Rectangle d = PageControlsLastFrame().controls[di].rect;
    frame(ScriptFrame{}.Click(d.x + d.width / 2, d.y + d.height / 2));
    EXPECT_EQ(padbinds[ACT_PAUSE][0], START);
    LoadSettings();
    EXPECT_EQ(padbinds[ACT_PAUSE][0], START);
    // Its back button returns to the settings panel.
    ResetMenuNav();
    frame(ScriptFrame{}.Press(KEY_TAB));
    frame(ScriptFrame{}.Press(KEY_ENTER));
    EXPECT_EQ(menuSub, PAGE_SETTINGS);
}

}  // namespace
