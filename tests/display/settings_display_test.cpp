// The settings panel in the real window, driven through the frame loop by
// scripted input: the menu page saves what a click changes (and nothing when
// a click changes nothing), copies the system details, shows its status for
// 2.5 s, and the pause view opens at the top and closes with its back button.
// Also the window state the settings file brings back.
#include <gtest/gtest.h>
#include <raylib.h>
#include <rlgl.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/clock.h"
#include "core/raw_input.h"
#include "core/settings.h"
#include "core/window.h"
#include "core/world.h"
#include "game/game.h"
#include "input/settings_file.h"
#include "support/script.h"
#include "support/temp_dir.h"
#include "support/window_size.h"
#include "ui/menu.h"
#include "ui/pause.h"
#include "ui/settings_panel.h"

namespace {

class SettingsDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(IsWindowReady()) << "no X display: run under xvfb-run";
        ASSERT_TRUE(dir.EnterGameTree());  // the panel's saves land here
        GameResetForTests();
        ResizeTestWindow(1280, 720);  // the pages' canvas is the window itself
    }
    void TearDown() override {
        GameResetForTests();
        ResizeTestWindow(800, 600);
    }

    static int W() { return GetScreenWidth(); }
    static int H() { return GetScreenHeight(); }
    // One frame of the loop: update, then the whole frame drawn; returns the screen.
    static Image Frame(ScriptFrame f, float dt = 1.0f / 60.0f) {
        f.Size(W(), H());
        StepGame(f, dt);
        BeginDrawing();
        ClearBackground(pal_b);
        if (gs == GS_MENU)
            DrawMenu((float)ClockNow());
        else
            DrawPauseMenu();
        rlDrawRenderBatchActive();
        Image shot = LoadImageFromScreen();
        EndDrawing();
        return shot;
    }
    static void FrameOnly(const ScriptFrame& f, float dt = 1.0f / 60.0f) { UnloadImage(Frame(f, dt)); }
    static Vector2 Centre(Rectangle r) { return {r.x + r.width / 2, r.y + r.height / 2}; }
    static SettingsPanelLayout Layout(bool inGame) { return LayoutSettingsPanel(W(), H(), inGame, settingsScroll); }
    // Wheels the rows until the row is wholly in view.
    static void ScrollTo(int row, bool inGame = false) {
        for (int i = 0; i < 60 && !SettingsRowLive(Layout(inGame), row); i++) {
            bool above = Layout(inGame).rowY[row] < SETTINGS_VIEW_TOP;
            FrameOnly(ScriptFrame{}.Wheel(above ? 1.0f : -1.0f));
        }
        ASSERT_TRUE(SettingsRowLive(Layout(inGame), row)) << SETTINGS_ROWS[row].label;
    }
    // A warm pixel of the status text inside the rectangle.
    static bool StatusShown(const Image& shot, Rectangle r) {
        for (int y = (int)r.y; y < (int)(r.y + r.height); y++)
            for (int x = (int)r.x; x < (int)(r.x + r.width); x++) {
                Color c = GetImageColor(shot, x, y);
                if (c.r > 150 && c.r > c.b + 40 && c.g > 120) return true;
            }
        return false;
    }
    static std::string FirstLine(const std::string& s) { return s.substr(0, s.find('\n')); }

    TempDir dir;
};

TEST_F(SettingsDisplayTest, TheMenuPageSavesWhatAClickChanges) {
    // The gear opens the page; that click takes nothing on the page.
    MainMenuRects home;
    RawInputSet(ScriptFrame{}.Size(W(), H()).f);
    GetMainMenuRects(&home);
    FrameOnly(ScriptFrame{}.Click(Centre(home.r[MT_SETTINGS]).x, Centre(home.r[MT_SETTINGS]).y));
    ASSERT_EQ(menuSub, PAGE_SETTINGS);
    EXPECT_FALSE(PathExists(SETTINGS_PATH));

    Rectangle mute = SettingsControlRect(Layout(false), SR_MUTE);
    FrameOnly(ScriptFrame{}.Click(Centre(mute).x, Centre(mute).y));
    EXPECT_TRUE(audio_mute);
    EXPECT_EQ(FirstLine(ReadWholeFile(SETTINGS_PATH)), "1 0.8 1 1 1 9 0 1 17 14 93 0 0 0 0 1 1 0 1 0 0 0 0 2");

    // The colour mode already chosen: no change, no save.
    ScrollTo(SR_COLORBLIND);
    std::filesystem::remove(SETTINGS_PATH);
    Rectangle off = SettingsControlRect(Layout(false), SR_COLORBLIND, 0);
    FrameOnly(ScriptFrame{}.Click(Centre(off).x, Centre(off).y));
    EXPECT_FALSE(PathExists(SETTINGS_PATH));
    Rectangle redGreen = SettingsControlRect(Layout(false), SR_COLORBLIND, 1);
    FrameOnly(ScriptFrame{}.Click(Centre(redGreen).x, Centre(redGreen).y));
    EXPECT_EQ(colorblind_mode, 1);
    EXPECT_EQ(FirstLine(ReadWholeFile(SETTINGS_PATH)), "1 0.8 1 1 1 9 0 1 17 14 93 0 1 0 0 1 1 0 1 0 0 0 0 2");

    // Every frame of a drag saves; a drag past the left end stores exactly 0.
    ScrollTo(SR_HUD_OPACITY);
    Rectangle hud = SettingsControlRect(Layout(false), SR_HUD_OPACITY);
    ScriptFrame drag = ScriptFrame{}.Mouse(hud.x - 3, hud.y + 9);
    drag.f.mouseDown[MOUSE_BUTTON_LEFT] = true;
    FrameOnly(drag);
    EXPECT_FLOAT_EQ(hud_opacity, 0.2f);
    EXPECT_NE(FirstLine(ReadWholeFile(SETTINGS_PATH)).find(" 0.2 17 14 93"), std::string::npos);

    // The back button closes the page.
    Rectangle back = PageBackButtonRect(W(), H());
    FrameOnly(ScriptFrame{}.Click(Centre(back).x, Centre(back).y));
    EXPECT_EQ(menuSub, PAGE_HOME);
}

TEST_F(SettingsDisplayTest, TheFrameThatOpensThePanelTakesNoClick) {
    // Whatever opened the page this frame, its click belongs to the opener.
    menuSub = PAGE_SETTINGS;
    Rectangle mute = SettingsControlRect(Layout(false), SR_MUTE);
    FrameOnly(ScriptFrame{}.Click(Centre(mute).x, Centre(mute).y));
    EXPECT_FALSE(audio_mute);
    FrameOnly(ScriptFrame{}.Click(Centre(mute).x, Centre(mute).y));
    EXPECT_TRUE(audio_mute);
    // The same for the pause view, opened from the pause buttons.
    gs = GS_PAUSE;
    FrameOnly(ScriptFrame{});
    PauseSettingsSet(true);
    Rectangle inGame = SettingsControlRect(Layout(true), SR_MUTE);
    FrameOnly(ScriptFrame{}.Click(Centre(inGame).x, Centre(inGame).y));
    EXPECT_TRUE(audio_mute);
    FrameOnly(ScriptFrame{}.Click(Centre(inGame).x, Centre(inGame).y));
    EXPECT_FALSE(audio_mute);
}

TEST_F(SettingsDisplayTest, CopyDetailsFillsTheClipboardAndTheStatusFadesAfterItsTime) {
    menuSub = PAGE_SETTINGS;
    roundn = 4;
    run_seed = 1234567u;
    FrameOnly(ScriptFrame{});
    FrameOnly(ScriptFrame{}.Wheel(-100.0f));  // to the end: the status line shows below the last row
    ASSERT_GT(settingsMaxScroll, 0);
    ASSERT_EQ(settingsScroll, settingsMaxScroll);
    SettingsPanelLayout l = Layout(false);
    ASSERT_TRUE(SettingsRowLive(l, SR_SYSTEM_INFO));
    Rectangle copy = SettingsControlRect(l, SR_SYSTEM_INFO);
    Rectangle status = {(float)(l.cx + 12), (float)(l.endY + 2), 200, 12};
    UnloadImage(Frame(ScriptFrame{}.Click(Centre(copy).x, Centre(copy).y)));
    EXPECT_STREQ(diagnosticsStatus, "System information copied");
    std::string clip = GetClipboardText() ? GetClipboardText() : "";
    char head[128];
    snprintf(head, sizeof head, "Umbrafell v1.7\nBuild: Debug\nWindow: %d x %d (Windowed)\nMonitor: ", W(), H());
    EXPECT_EQ(clip.rfind(head, 0), 0u) << clip;
    EXPECT_NE(clip.find("\nRound: 4\nSeed: 1234567\nLog detail: INFO\n\nSystem: Linux\nLogical CPU processors: "),
              std::string::npos)
        << clip;
    EXPECT_EQ(clip.find("Graphics adapter: Unknown"), std::string::npos) << "the window has a renderer";

    Image now = Frame(ScriptFrame{}, 1.0f);
    EXPECT_TRUE(StatusShown(now, status));
    UnloadImage(now);
    Image later = Frame(ScriptFrame{}, 1.6f);  // 2.6 s after the click
    EXPECT_FALSE(StatusShown(later, status));
    UnloadImage(later);
}

TEST_F(SettingsDisplayTest, ThePauseViewOpensAtTheTopAndItsBackButtonClosesIt) {
    skip_play_anim = true;
    FrameOnly(ScriptFrame{}.Press(KEY_ENTER));
    FrameOnly(ScriptFrame{});
    ASSERT_EQ(gs, GS_PLAY);
    focus_pause = false;
    FrameOnly(ScriptFrame{}.Press(KEY_ESCAPE));
    ASSERT_EQ(gs, GS_PAUSE);
    settingsScroll = 250;
    Rectangle settings;
    GetPauseMenuLayout(nullptr, nullptr, &settings, nullptr);
    FrameOnly(ScriptFrame{}.Click(Centre(settings).x, Centre(settings).y));
    ASSERT_TRUE(PauseSettingsOpen());
    EXPECT_EQ(settingsScroll, 0);
    SettingsPanelLayout l = Layout(true);
    EXPECT_FALSE(l.shown[SR_ENEMIES]);
    EXPECT_TRUE(SettingsRowLive(l, SR_EXIT_WARNING));
    // In the view, a click flips EXIT WARNING, and the game stays paused.
    Rectangle exitWarning = SettingsControlRect(l, SR_EXIT_WARNING);
    FrameOnly(ScriptFrame{}.Click(Centre(exitWarning).x, Centre(exitWarning).y));
    EXPECT_FALSE(exit_warning);
    EXPECT_EQ(gs, GS_PAUSE);

    Rectangle back = PageBackButtonRect(W(), H());
    FrameOnly(ScriptFrame{}.Click(Centre(back).x, Centre(back).y));
    EXPECT_FALSE(PauseSettingsOpen());
    EXPECT_EQ(gs, GS_PAUSE);
}

// Lets the X server settle a window move or resize.
void Pump(int frames = 6) {
    for (int i = 0; i < frames; i++) {
        BeginDrawing();
        ClearBackground(BLACK);
        EndDrawing();
    }
}

TEST_F(SettingsDisplayTest, TheWindowComesBackAsTheSettingsFileRemembersIt) {
    const std::string line = "1 0.8 1 0 1 9 0 1 17 14 93 0 0 0 0 1 1 0 1 0 0 0 0 2\n";
    const std::string binds = "0 0\n";  // an empty (complete) binding block
    int mon = GetCurrentMonitor();
    int mw = GetMonitorWidth(mon), mh = GetMonitorHeight(mon);

    // Size and position.
    std::string placed = line + binds + "0 60 40 800 500\n";
    LoadSettingsFromBuffer(placed.c_str(), placed.size());
    ApplyPersistedWindowState();
    Pump();
    EXPECT_EQ(GetScreenWidth(), 800);
    EXPECT_EQ(GetScreenHeight(), 500);
    EXPECT_EQ((int)GetWindowPosition().x, 60);
    EXPECT_EQ((int)GetWindowPosition().y, 40);

    // A place on no monitor: centred on the current one, with its size kept.
    std::string away = line + binds + "0 20000 9000 700 400\n";
    LoadSettingsFromBuffer(away.c_str(), away.size());
    ApplyPersistedWindowState();
    Pump();
    EXPECT_EQ(persist_x, (mw - 700) / 2);
    EXPECT_EQ(persist_y, (mh - 400) / 2);
    EXPECT_EQ(GetScreenWidth(), 700);

    // Full screen covers the monitor, and leaving it brings back the remembered window.
    std::string full = line + binds + "1 30 20 900 600\n";
    LoadSettingsFromBuffer(full.c_str(), full.size());
    ApplyPersistedWindowState();
    Pump();
    EXPECT_TRUE(GameWindowIsFullscreen());
    EXPECT_EQ(GetScreenWidth(), mw);
    EXPECT_EQ(GetScreenHeight(), mh);
    lastToggle = -100.0;
    ToggleFullscreenNow();
    Pump();
    EXPECT_FALSE(GameWindowIsFullscreen());
    EXPECT_EQ(GetScreenWidth(), 900);
    EXPECT_EQ(GetScreenHeight(), 600);

    // What the file saves next is the window as it stands.
    CaptureWindowState();
    SaveSettings();
    std::string saved = ReadWholeFile(SETTINGS_PATH);
    EXPECT_NE(saved.find("\n0 30 20 900 600\n"), std::string::npos) << saved;

}

}  // namespace
