// Play and the menus with a gamepad alone, in the real window through the
// raw-input seam: a run started with the d-pad and A, walked with the stick,
// paused and resumed with START, A and B, paused by unplugging the pad, ended
// on spikes and restarted with A; on every page the focus walked over every
// registered control, A taken by it; and the controls page rebinding a button
// with the pad and keys with the keyboard.
#include <gtest/gtest.h>
#include <raylib.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/raw_input.h"
#include "core/settings.h"
#include "core/world.h"
#include "game/game.h"
#include "input/actions.h"
#include "input/rumble.h"
#include "input/settings_file.h"
#include "support/temp_dir.h"
#include "support/walk.h"
#include "ui/controls_page.h"
#include "ui/menu.h"
#include "ui/page_controls.h"
#include "ui/pause.h"
#include "ui/settings_panel.h"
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

// Opens a page fresh, as a home target would, and draws it twice.
void OpenFresh(int page) {
    GameResetForTests();  // back on the menu: a control may have started a run
    ResetMenuPages();
    ResetPauseState();
    ResetMenuNav();
    PageControlsReset();
    menuSub = page;
    MenuPageOpened(page);
    Frame(ScriptFrame{}.Size(GetScreenWidth(), GetScreenHeight()));
    Frame(ScriptFrame{}.Size(GetScreenWidth(), GetScreenHeight()));
}

TEST_F(PadPlayTest, OnEveryPageAPadReachesEveryControlAndATakesIt) {
    // The d-pad switches the focus on at the first control, RB steps it in
    // drawing order (Tab does the same from the keyboard, but the challenge
    // page keeps Tab for its own tabs): one walk round reaches every control.
    // Then A on each in turn is taken by it; a click that leaves the page or
    // changes what it shows (a tab, a page turn, a jump) starts again from a
    // fresh page with the focus stepped on to the next control.
    auto idle = [] { return ScriptFrame{}.Size(GetScreenWidth(), GetScreenHeight()); };
    constexpr int RB = GAMEPAD_BUTTON_RIGHT_TRIGGER_1;
    auto namesOf = [](const PageControlFrame& f) {
        std::vector<std::string> v;
        for (int i = 0; i < f.count; i++) v.push_back(f.controls[i].name);
        return v;
    };
    for (int page = 1; page < PAGE_COUNT; page++) {
        OpenFresh(page);
        std::vector<std::string> names = namesOf(PageControlsLastFrame());
        ASSERT_FALSE(names.empty()) << "page " << page << " registers no control";
        EXPECT_EQ(names[0], "back") << "page " << page;
        PadPress(DPAD_DOWN);
        if (!MenuNavGeneric()) {
            // A page still counting focus entries of its own beyond its list
            // (its tabs) keeps them; the list's back button is its entry 0.
            EXPECT_TRUE(PageFocused(0)) << "page " << page;
            continue;
        }
        std::set<std::string> visited;
        for (int pos = 0; pos < 400; pos++) {
            const PageControl* c = FocusedControl();
            ASSERT_NE(c, nullptr) << "page " << page << " step " << pos;
            if (!visited.insert(c->name).second) break;  // round once
            PadPress(RB);
        }
        for (const std::string& n : names) EXPECT_TRUE(visited.count(n)) << "page " << page << ": " << n << " never focused";

        auto freshAt = [&](size_t i) {
            OpenFresh(page);
            PadPress(DPAD_DOWN);
            for (size_t k = 0; k < i; k++) PadPress(RB);
        };
        freshAt(0);
        for (size_t i = 0; i < names.size(); i++) {
            if (!FocusedControlIs(names[i].c_str())) freshAt(i);
            if (!FocusedControlIs(names[i].c_str())) {
                ADD_FAILURE() << "page " << page << ": a fresh page's focus does not reach " << names[i];
                break;
            }
            // A slider takes Left and Right (the settings panel's tests); A is for the rest.
            int at = PageControlFind(names[i].c_str());
            bool slider = at >= 0 && PageControlsLastFrame().controls[at].kind == CONTROL_SLIDER;
            if (slider || ClickLeavesTheTest(names[i])) {
                PadPress(RB);
                continue;
            }
            PadPress(A);
            Frame(idle());
            bool left = menuSub != page || gs != GS_MENU;
            bool taken = false;
            // A page notes a click where it takes it: in its drawing or in the update before it.
            for (const PageControlFrame* f : {&PageControlsLastFrame(), &PageControlsThisFrame()})
                for (int k = 0; k < f->count; k++)
                    if (names[i] == f->controls[k].name && f->controls[k].hit) taken = true;
            if (names[i] == "back")
                EXPECT_TRUE(left) << "page " << page << ": A on back leaves";
            else
                EXPECT_TRUE(taken || left) << "page " << page << ": A on " << names[i] << " was not taken";
            SettingsCancelCapture();
            Frame(idle());
            bool same = !left && MenuNavGeneric() && namesOf(PageControlsLastFrame()) == names;
            if (same)
                PadPress(RB);
            else
                freshAt(i + 1);
        }
    }
    GameResetForTests();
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
