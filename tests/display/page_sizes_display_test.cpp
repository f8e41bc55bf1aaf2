// Every menu page, the home screen, the pause menu and the end-of-round
// overlays at a table of window sizes, from the smallest window to 4K and odd
// shapes: each control drawn lies inside the window, inside no other control,
// the back button meets none, and a click on a control's centre is taken by
// that control and no other.
#include <gtest/gtest.h>
#include <raylib.h>
#include <rlgl.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/palette.h"
#include "core/raw_input.h"
#include "core/world.h"
#include "game/game.h"
#include "support/script.h"
#include "support/temp_dir.h"
#include "support/window_size.h"
#include "ui/challenge_menu.h"
#include "ui/menu.h"
#include "ui/page_controls.h"
#include "ui/pause.h"
#include "ui/settings_panel.h"
#include "ui/shop_page.h"
#include "ui/soundtrack_page.h"
#include "ui/stats_page.h"
#include "ui/tutorial.h"
#include "ui/updates_page.h"

namespace {

struct WindowSize {
    int w, h;
};

const WindowSize SIZES[] = {{640, 360},   {800, 450},   {1280, 720}, {1920, 1080},
                            {2560, 1440}, {3840, 2160}, {800, 1280}, {2560, 1080}};

// Where a screen is drawn from.
enum Surface { SURFACE_MENU, SURFACE_PAUSE, SURFACE_OVERLAY };

// One page or state of a screen: how to get there from a fresh game.
struct ScreenState {
    const char* name;
    Surface surface;
    void (*enter)();
};

void Page(int page) {
    gs = GS_MENU;
    menuSub = page;
}

const ScreenState STATES[] = {
    {"home", SURFACE_MENU, [] { Page(PAGE_HOME); }},
    {"book cover", SURFACE_MENU, [] { Page(PAGE_TUTORIAL); }},
    {"book open", SURFACE_MENU,
     [] {
         Page(PAGE_TUTORIAL);
         tutBookWant = true;
         tutBookK = 1.0f;
         tutBookPage = 2;
     }},
    {"book contents", SURFACE_MENU,
     [] {
         Page(PAGE_TUTORIAL);
         tutBookWant = true;
         tutBookK = 1.0f;
         tutBookPage = 4;
         tutContentsOpen = true;
         tutContentsK = 1.0f;
     }},
    {"book help", SURFACE_MENU,
     [] {
         Page(PAGE_TUTORIAL);
         tutBookWant = true;
         tutBookK = 1.0f;
         tutBookPage = TUT_HELP_PAGE / 2;
         tutContentsOpen = true;
         tutContentsK = 1.0f;
     }},
    {"stats", SURFACE_MENU, [] { Page(PAGE_STATS); }},
    {"stats end", SURFACE_MENU,
     [] {
         Page(PAGE_STATS);
         statScroll = 1 << 20;  // the page keeps it within its list
     }},
    {"shop skins", SURFACE_MENU,
     [] {
         Page(PAGE_SHOP);
         shopTab = 0;
     }},
    {"shop skins end", SURFACE_MENU,
     [] {
         Page(PAGE_SHOP);
         shopTab = 0;
         skinScroll = 1 << 20;
     }},
    {"shop upgrades", SURFACE_MENU,
     [] {
         Page(PAGE_SHOP);
         shopTab = 1;
     }},
    {"shop perks", SURFACE_MENU,
     [] {
         Page(PAGE_SHOP);
         shopTab = 2;
     }},
    {"achievements", SURFACE_MENU, [] { Page(PAGE_ACHIEVEMENTS); }},
    {"updates", SURFACE_MENU, [] { Page(PAGE_UPDATES); }},
    {"settings", SURFACE_MENU, [] { Page(PAGE_SETTINGS); }},
    {"settings end", SURFACE_MENU,
     [] {
         Page(PAGE_SETTINGS);
         settingsScroll = 1 << 20;
     }},
    {"soundtrack", SURFACE_MENU, [] { Page(PAGE_SOUNDTRACK); }},
    {"soundtrack end", SURFACE_MENU,
     [] {
         Page(PAGE_SOUNDTRACK);
         soundtrackScroll = 1 << 20;  // the page keeps it within its cards
     }},
    {"challenges", SURFACE_MENU, [] { Page(PAGE_CHALLENGES); }},
    {"seeded runs", SURFACE_MENU,
     [] {
         Page(PAGE_CHALLENGES);
         ChallengeMenuSetTab(1);
     }},
    {"seeded custom", SURFACE_MENU,
     [] {
         Page(PAGE_CHALLENGES);
         ChallengeMenuSetTab(1);
         ChallengeMenuChooseSeedMode(1);
     }},
    {"pause", SURFACE_PAUSE, [] { gs = GS_PAUSE; }},
    {"pause settings", SURFACE_PAUSE,
     [] {
         gs = GS_PAUSE;
         PauseSettingsSet(true);
     }},
    {"pause leave", SURFACE_PAUSE,
     [] {
         gs = GS_PAUSE;
         PauseLeaveConfirmSet(true);
     }},
    {"death", SURFACE_OVERLAY, [] { gs = GS_DEAD; }},
    {"cleared", SURFACE_OVERLAY, [] { gs = GS_CLEARED; }},
};

// The index of a state in the table.
size_t StateIndex(const char* name) {
    for (size_t i = 0; i < sizeof STATES / sizeof STATES[0]; i++)
        if (std::string(STATES[i].name) == name) return i;
    ADD_FAILURE() << "no state " << name;
    return 0;
}

// A copy of one frame's controls.
struct Control {
    std::string name;
    Rectangle rect;
};

std::vector<Control> Copy(const PageControlFrame& f) {
    std::vector<Control> out;
    for (int i = 0; i < f.count; i++) out.push_back({f.controls[i].name, f.controls[i].rect});
    return out;
}

// The names with a taken click in a frame.
void CollectHits(const PageControlFrame& f, std::set<std::string>* hits) {
    for (int i = 0; i < f.count; i++)
        if (f.controls[i].hit) hits->insert(f.controls[i].name);
}

// How far two rectangles overlap on both axes (negative: apart).
float Overlap(Rectangle a, Rectangle b) {
    float x = fminf(a.x + a.width, b.x + b.width) - fmaxf(a.x, b.x);
    float y = fminf(a.y + a.height, b.y + b.height) - fmaxf(a.y, b.y);
    return fminf(x, y);
}

std::string Describe(const Control& c) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "%s (%.1f, %.1f, %.1f x %.1f)", c.name.c_str(), c.rect.x, c.rect.y, c.rect.width,
                  c.rect.height);
    return buf;
}

class PageSizesDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(IsWindowReady()) << "no X display: run under xvfb-run";
        ASSERT_TRUE(dir.EnterGameTree());  // clicks buy, select and save here
        UpdatesPageSetUrlOpener([](const char*) { return true; });  // the links open nothing
    }
    void TearDown() override {
        UpdatesPageSetUrlOpener(nullptr);
        GameResetForTests();
        ApplyColorblindMode();  // the reset sets the mode back, the palette follows here
        ResizeTestWindow(800, 600);
        BeginDrawing();  // a whole frame after the unshown ones
        EndDrawing();
    }

    // One frame of the loop at the table's size: update, then the screen drawn.
    static void Frame(const ScreenState& s, ScriptFrame f, bool show = true) {
        f.Size(size.w, size.h);
        StepGame(f);
        if (show)
            BeginDrawing();
        else
            rlLoadIdentity();  // drawn, not shown: the clicks need no picture
        ClearBackground(pal_b);
        if (gs == GS_MENU) {
            DrawMenu((float)ClockNow());
        } else if (s.surface == SURFACE_PAUSE && gs == GS_PAUSE) {
            DrawPauseMenu();
        } else if (gs == GS_DEAD || gs == GS_CLEARED) {
            DrawOverlay((float)ClockNow());
        } else {
            PageControlsBeginFrame();  // a state with nothing drawn on top of the world
        }
        if (show)
            EndDrawing();
        else
            rlDrawRenderBatchActive();
    }

    // A fresh game in the state with the frame that opened it behind it (the
    // pages told they are open), then one idle frame drawn when `draw`.
    static void Enter(const ScreenState& s, bool draw) {
        GameResetForTests();
        ApplyColorblindMode();  // a click on a colour mode changed the palette
        PageControlsReset();
        s.enter();
        if (s.surface == SURFACE_MENU)
            MenuPagesSetOpen(menuSub);
        else
            SetSettingsPanelOpen(PauseSettingsOpen());
        if (draw) Frame(s, ScriptFrame{}.Mouse(1.0f, 1.0f));
    }

    // True when a click on the named control did what that control does,
    // for the controls whose clicks the game's update pass takes.
    static bool OwnEffect(const std::string& name, int page, bool pausedSettings) {
        if (name == "back") return pausedSettings ? !PauseSettingsOpen() : (gs == GS_MENU && menuSub == PAGE_HOME);
        if (name == "resume") return gs == GS_PLAY;
        if (name == "settings") return PauseSettingsOpen();
        if (name == "menu") return PauseLeaveConfirmOpen();
        if (name == "cancel") return gs == GS_PAUSE && !PauseLeaveConfirmOpen();
        if (name == "confirm") return gs == GS_MENU;
        if (name.rfind("home:", 0) == 0) return page == PAGE_HOME && (menuSub != PAGE_HOME || MenuPlayBusy());
        return false;
    }

    // Controls whose click reaches outside the test: the window's fullscreen
    // switch and the log file's opener. Their places are checked all the same.
    static bool ClickLeavesTheTest(const std::string& name) {
        char fullscreen[PAGE_CONTROL_NAME], logFile[PAGE_CONTROL_NAME];
        std::snprintf(fullscreen, sizeof fullscreen, "setting:%d", SR_FULLSCREEN);
        std::snprintf(logFile, sizeof logFile, "setting:%d", SR_LOG_FILE);
        return name == fullscreen || name == logFile;
    }

    // Checks where a state's controls lie at the table's size: inside the
    // window, inside no other control, none meeting the back button. Returns them.
    std::vector<Control> CheckPlaces(const ScreenState& s) {
        SCOPED_TRACE(std::string(s.name) + " at " + std::to_string(size.w) + "x" + std::to_string(size.h));
        Enter(s, true);
        std::vector<Control> cs = Copy(PageControlsThisFrame());
        EXPECT_EQ(PageControlsThisFrame().dropped, 0);
        if (s.surface == SURFACE_MENU) {
            EXPECT_FALSE(cs.empty());
        }
        const float slack = 0.5f;  // rounding of scaled rectangles
        for (size_t i = 0; i < cs.size(); i++) {
            const Rectangle r = cs[i].rect;
            EXPECT_TRUE(r.width >= 4.0f && r.height >= 4.0f) << Describe(cs[i]);
            EXPECT_TRUE(r.x >= -slack && r.y >= -slack && r.x + r.width <= size.w + slack &&
                        r.y + r.height <= size.h + slack)
                << "outside the window: " << Describe(cs[i]);
            for (size_t j = i + 1; j < cs.size(); j++) {
                bool back = cs[i].name == "back" || cs[j].name == "back";
                EXPECT_FALSE(Overlap(r, cs[j].rect) > (back ? -slack : slack))
                    << Describe(cs[i]) << " meets " << Describe(cs[j]);
                EXPECT_NE(cs[i].name, cs[j].name) << "two controls of one name";
            }
        }
        return cs;
    }

    // Clicks each control's centre in a fresh state: the control, and only it,
    // takes the click (or, for the clicks the game's update pass takes, does
    // what it is for).
    void CheckClicks(const ScreenState& s, const std::vector<Control>& cs) {
        SCOPED_TRACE(std::string(s.name) + " at " + std::to_string(size.w) + "x" + std::to_string(size.h));
        for (const Control& c : cs) {
            if (ClickLeavesTheTest(c.name)) continue;
            Enter(s, false);
            int page = menuSub;
            bool pausedSettings = PauseSettingsOpen();
            Vector2 m = {c.rect.x + c.rect.width / 2, c.rect.y + c.rect.height / 2};
            Frame(s, ScriptFrame{}.Click(m.x, m.y), false);
            std::set<std::string> hits;
            CollectHits(PageControlsLastFrame(), &hits);
            CollectHits(PageControlsThisFrame(), &hits);
            if (hits.empty()) {
                EXPECT_TRUE(OwnEffect(c.name, page, pausedSettings)) << "a click on " << Describe(c) << " was not taken";
            } else {
                EXPECT_EQ(hits.size(), 1u) << "a click on " << Describe(c) << " was taken by " << *hits.begin()
                                           << " and " << *hits.rbegin();
                EXPECT_EQ(*hits.begin(), c.name) << "a click on " << Describe(c) << " was taken by another";
            }
        }
    }

    static WindowSize size;
    TempDir dir;
};

WindowSize PageSizesDisplayTest::size = {1280, 720};

// A few states are drawn in a window of the table's size, the rest into a
// small one with the frames scripted at the table's size: where the controls
// lie follows the size the game is told, not the window's pixels (checked on
// those few states), and the small window keeps software drawing cheap.
TEST_F(PageSizesDisplayTest, EveryControlFitsAndTakesItsOwnClickAtEverySize) {
    constexpr size_t STATE_COUNT = sizeof STATES / sizeof STATES[0];
    const size_t FULL_SIZE[] = {StateIndex("home"), StateIndex("shop skins"), StateIndex("pause settings")};
    for (const WindowSize& ws : SIZES) {
        size = ws;
        ResizeTestWindow(ws.w, ws.h);
        ASSERT_EQ(GetScreenWidth(), ws.w);
        ASSERT_EQ(GetScreenHeight(), ws.h);
        std::vector<Control> full[sizeof FULL_SIZE / sizeof FULL_SIZE[0]];
        for (size_t k = 0; k < sizeof FULL_SIZE / sizeof FULL_SIZE[0]; k++) {
            Enter(STATES[FULL_SIZE[k]], true);
            full[k] = Copy(PageControlsThisFrame());
        }
        ResizeTestWindow(320, 180);
        std::vector<Control> controls[STATE_COUNT];
        for (size_t i = 0; i < STATE_COUNT; i++) controls[i] = CheckPlaces(STATES[i]);
        for (size_t k = 0; k < sizeof FULL_SIZE / sizeof FULL_SIZE[0]; k++) {
            const std::vector<Control>& small = controls[FULL_SIZE[k]];
            ASSERT_EQ(full[k].size(), small.size()) << STATES[FULL_SIZE[k]].name;
            for (size_t i = 0; i < small.size(); i++) {
                EXPECT_EQ(full[k][i].name, small[i].name);
                EXPECT_EQ(Describe(full[k][i]), Describe(small[i]));
            }
        }
        for (size_t i = 0; i < STATE_COUNT; i++) CheckClicks(STATES[i], controls[i]);
    }
}

}  // namespace
