// Settings panel rules that need no window: the widget geometry at several
// window sizes, the rows of the menu and the pause view, and the clicks,
// drags and wheel moves the panel takes, through scripted raw input.
#include "ui/settings_panel.h"

#include <gtest/gtest.h>
#include <raylib.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "core/raw_input.h"
#include "core/settings.h"
#include "core/world.h"
#include "diag/console.h"
#include "diag/platform.h"
#include "game/game.h"
#include "input/actions.h"
#include "support/log_capture.h"
#include "support/script.h"
#include "support/temp_dir.h"
#include "ui/menu.h"
#include "ui/pause.h"

namespace {

// SetUp and TearDown both reset the game. TearDown also puts the raylib trace log level back to
// LOG_INFO, because the LOG DETAIL clicks in DiagnosticsRows change that level for the whole
// process.
class SettingsPanelTest : public ::testing::Test {
protected:
    void SetUp() override { GameResetForTests(); }
    void TearDown() override {
        GameResetForTests();
        SetTraceLogLevel(LOG_INFO);
    }

    // The layout at 1280 x 720 scrolled so that the row sits wholly inside the view.
    static SettingsPanelLayout ShowRow(int row, bool inGame = false, int w = 1280, int h = 720) {
        SettingsPanelLayout top = LayoutSettingsPanel(w, h, inGame, 0);
        // This scroll puts the row's top 8 pixels under the view's top vt. With vt 94 and the mute
        // row at 128, that is 128 - 94 - 8 = 26. A row closer than that to the top would need a
        // negative scroll, which is clamped to 0.
        int scroll = top.rowY[row] - top.vt - 8;
        if (scroll < 0) scroll = 0;
        return LayoutSettingsPanel(w, h, inGame, scroll);
    }
    static Vector2 Centre(Rectangle r) { return {r.x + r.width / 2, r.y + r.height / 2}; }
    // Clicks at p in this frame and lets the rows take it.
    static bool ClickRows(const SettingsPanelLayout& l, Vector2 p, bool inGame = false, float t = 10.0f) {
        // The click is a fresh press with the left button down at p. The helper returns whatever
        // SettingsPanelHandleRows reports for that frame, which is true when the rows took it.
        RawInputSet(ScriptFrame{}.Click(p.x, p.y).f);
        return SettingsPanelHandleRows(l, t, inGame);
    }
    // Holds the left button at p (a drag frame) and lets the rows take it.
    static bool HoldRows(const SettingsPanelLayout& l, Vector2 p) {
        // Only mouseDown is set, not a fresh press, so this frame looks like the middle of a drag,
        // which is what the sliders follow.
        ScriptFrame f = ScriptFrame{}.Mouse(p.x, p.y);
        f.f.mouseDown[MOUSE_BUTTON_LEFT] = true;
        RawInputSet(f.f);
        return SettingsPanelHandleRows(l, 10.0f, false);
    }
};

// Content width is min(900, w - 144), centred in the window: 1280 gives 900 at (1280 - 900) / 2 =
// 190, and 800 gives 656 at 72. View height is h - 182 (720 gives 538) down to a floor of 80 for
// the 200-high window. Toggles start 115 pixels before the content's right edge, so 190 + 900 -
// 115 = 975.
TEST_F(SettingsPanelTest, GeometryAtSeveralWindowSizes) {
    struct Case {
        int w, h;
        int cw, cx, vh, sliderX, sliderW, controlX;
        float musicX, musicW, sfxX, sfxW;
    } cases[] = {
        {1920, 1080, 900, 510, 898, 747, 478, 1295, 575, 331, 1014, 346},
        {1280, 720, 900, 190, 538, 427, 478, 975, 255, 331, 694, 346},
        {800, 450, 656, 72, 268, 248, 295, 613, 137, 209, 454, 224},
        {640, 360, 496, 72, 178, 208, 175, 453, 137, 129, 374, 144},
        {300, 200, 156, 72, 80, 123, 80, 113, 137, 60, 204, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        SettingsPanelLayout l = LayoutSettingsPanel(c.w, c.h, false, 0);
        EXPECT_EQ(l.cw, c.cw);
        EXPECT_EQ(l.cx, c.cx);
        // The view top vt stays 94 at every window size.
        EXPECT_EQ(l.vt, 94);
        EXPECT_EQ(l.vh, c.vh);
        EXPECT_EQ(l.sliderX, c.sliderX);
        EXPECT_EQ(l.sliderW, c.sliderW);
        EXPECT_EQ(l.controlX, c.controlX);
        Rectangle master = SettingsControlRect(l, SR_MASTER_VOL);
        EXPECT_EQ(master.x, c.sliderX);
        EXPECT_EQ(master.width, c.sliderW);
        EXPECT_EQ(master.height, 18);
        Rectangle music = SettingsControlRect(l, SR_MUSIC_SFX, 0), sfx = SettingsControlRect(l, SR_MUSIC_SFX, 1);
        EXPECT_EQ(music.x, c.musicX);
        EXPECT_EQ(music.width, c.musicW);
        EXPECT_EQ(sfx.x, c.sfxX);
        EXPECT_EQ(sfx.width, c.sfxW);
        Rectangle toggle = SettingsControlRect(l, SR_MUTE);
        EXPECT_EQ(toggle.x, c.controlX);
        EXPECT_EQ(toggle.width, 100);
        EXPECT_EQ(toggle.height, 28);
        // Toggles are 100 x 28 and sit 4 pixels below their row's top.
        EXPECT_EQ(toggle.y, l.rowY[SR_MUTE] + 4);
        // The choice buttons and the value buttons end where the toggles end.
        Rectangle high = SettingsControlRect(l, SR_PARTICLES, 2), colourHigh = SettingsControlRect(l, SR_COLORBLIND, 3);
        Rectangle detail = SettingsControlRect(l, SR_LOG_DETAIL);
        EXPECT_EQ(high.x + high.width, toggle.x + toggle.width);
        EXPECT_EQ(colourHigh.x + colourHigh.width, toggle.x + toggle.width);
        EXPECT_EQ(detail.x + detail.width, toggle.x + toggle.width);
        EXPECT_EQ(detail.width, 160);
    }
    // However narrow the window, the sliders keep their minimum widths.
    for (int w = 120; w <= 2400; w += 7) {
        SettingsPanelLayout l = LayoutSettingsPanel(w, 400, false, 0);
        ASSERT_GE(SettingsControlRect(l, SR_CAMERA_SPEED).width, 80) << w;
        ASSERT_GE(SettingsControlRect(l, SR_MUSIC_SFX, 0).width, 60) << w;
        ASSERT_GE(SettingsControlRect(l, SR_MUSIC_SFX, 1).width, 60) << w;
    }
}

// The first header sits 8 pixels under vt 94, at 102. A header's first row is 26 lower, and rows
// step by 41. After a section's last row, the next header, or endY, comes 46 further down.
TEST_F(SettingsPanelTest, RowsStackBySectionWithTheirGaps) {
    SettingsPanelLayout l = LayoutSettingsPanel(1280, 720, false, 0);
    EXPECT_EQ(l.headerY[SS_AUDIO], 102);
    EXPECT_EQ(l.rowY[SR_MUTE], 128);
    EXPECT_EQ(l.rowY[SR_MASTER_VOL], 128 + 41);
    EXPECT_EQ(l.rowY[SR_MUSIC_SFX], 128 + 82);
    EXPECT_EQ(l.headerY[SS_GAMEPLAY], 128 + 82 + 46);
    EXPECT_EQ(l.rowY[SR_ENEMIES], l.headerY[SS_GAMEPLAY] + 26);
    EXPECT_EQ(l.headerY[SS_DEVELOPER], l.rowY[SR_SYSTEM_INFO] + 46);
    EXPECT_EQ(l.rowY[SR_DEVELOPER_MODE], l.headerY[SS_DEVELOPER] + 26);
    EXPECT_EQ(l.endY, l.rowY[SR_DEVELOPER_MODE] + 46);
    // The music and sfx halves: cw/2 - 4 wide, 8 pixels apart.
    Rectangle left = SettingsRowRect(l, SR_MUSIC_SFX, 0), right = SettingsRowRect(l, SR_MUSIC_SFX, 1);
    EXPECT_EQ(left.width, 446);
    EXPECT_EQ(right.x, left.x + 446 + 8);
    // Scrolling moves every row and leaves the content height alone.
    SettingsPanelLayout s = LayoutSettingsPanel(1280, 720, false, 100);
    EXPECT_EQ(s.rowY[SR_COLORBLIND], l.rowY[SR_COLORBLIND] - 100);
    EXPECT_EQ(s.contentH, l.contentH);
    // contentH comes from the scroll-0 layout: it is endY plus a 30-pixel bottom margin, less the
    // 102 pixels above the first header.
    EXPECT_EQ(l.contentH, l.endY + 30 - 94 - 8);
}

// Developer mode is the only row of the DEVELOPER section, and its toggle works the same on the
// menu page and in the pause view. developer_mode is cleared before each pass, so both clicks
// start from off.
TEST_F(SettingsPanelTest, DeveloperModeHasItsOwnMarkedSectionAndIsNeverSaved) {
    EXPECT_STREQ(SETTINGS_SECTION_TITLE[SS_DEVELOPER], "DEVELOPER");
    EXPECT_EQ(SETTINGS_ROWS[SR_DEVELOPER_MODE].section, SS_DEVELOPER);
    EXPECT_STREQ(SETTINGS_ROWS[SR_DEVELOPER_MODE].label, "DEVELOPER MODE");
    for (int r = 0; r < SR_COUNT; r++) {
        if (r != SR_DEVELOPER_MODE) {
            EXPECT_NE(SETTINGS_ROWS[r].section, SS_DEVELOPER) << SETTINGS_ROWS[r].label;
        }
    }
    for (bool inGame : {false, true}) {
        developer_mode = false;
        SettingsPanelLayout l = ShowRow(SR_DEVELOPER_MODE, inGame);
        ASSERT_TRUE(SettingsRowLive(l, SR_DEVELOPER_MODE));
        EXPECT_TRUE(ClickRows(l, Centre(SettingsControlRect(l, SR_DEVELOPER_MODE)), inGame));
        EXPECT_TRUE(developer_mode);
        EXPECT_TRUE(ClickRows(l, Centre(SettingsControlRect(l, SR_DEVELOPER_MODE)), inGame));
        EXPECT_FALSE(developer_mode);
    }
}

// The section titles are checked in enum order, so adding or reordering a section means updating
// this list.
TEST_F(SettingsPanelTest, TextsSayWhatThisPlatformDoesInEnglish) {
    const char* english[SS_COUNT] = {"AUDIO", "GAMEPLAY", "GRAPHICS / UI", "DIAGNOSTICS", "DEVELOPER"};
    for (int s = 0; s < SS_COUNT; s++) EXPECT_STREQ(SETTINGS_SECTION_TITLE[s], english[s]);
#ifndef _WIN32
    // Off Windows, no row label or description may name Windows or Notepad. The texts are
    // upper-cased before the search, so this holds in any letter case.
    for (const SettingsRowDef& r : SETTINGS_ROWS) {
        for (const char* text : {r.label, r.description}) {
            std::string s = text;
            for (char& c : s) c = (char)toupper((unsigned char)c);
            EXPECT_EQ(s.find("WINDOWS"), std::string::npos) << text;
            EXPECT_EQ(s.find("NOTEPAD"), std::string::npos) << text;
        }
    }
    EXPECT_STREQ(SETTINGS_ROWS[SR_CONSOLE].label, "CONSOLE WINDOW");
#else
    EXPECT_STREQ(SETTINGS_ROWS[SR_CONSOLE].label, "WINDOWS CONSOLE");
    EXPECT_STREQ(SETTINGS_ROWS[SR_LOG_FILE].description, "Open this session's messages in Notepad");
#endif
}

#ifndef _WIN32
// The opener here is a POSIX shell standing in for xdg-open.
TEST_F(SettingsPanelTest, OpenLogFileSaysWhatBecameOfTheOpener) {
    // Each run of this test gets its log file under its own temporary directory, which the test
    // enters first.
    TempDir dir;
    ASSERT_TRUE(dir.ok() && dir.Enter());
    ASSERT_TRUE(GameConsoleInitAt(dir.File("game.log").c_str()));
    SettingsPanelLayout l = ShowRow(SR_LOG_FILE);
    ASSERT_TRUE(SettingsRowLive(l, SR_LOG_FILE));
    struct Case {
        const char* script;
        const char* status;
    } cases[] = {{"exit 4", "Could not open log file"}, {"exit 0", "Log file opened"}};
    for (const Case& c : cases) {
        // The script's exit status decides the outcome: exit 4 must produce the failure status and
        // exit 0 the success status.
        const PlatformCommand opener = {"/bin/sh", {"-c", c.script, nullptr}};
        PlatformUseOpener(&opener);
        ClickRows(l, Centre(SettingsControlRect(l, SR_LOG_FILE)), false, 20.0f);
        // The click only starts the opener. The outcome arrives later, so right after the click
        // the status is the pending text.
        EXPECT_STREQ(diagnosticsStatus, "Opening log file...");  // not yet known
        // The loop polls up to 500 times at 10 ms, about five seconds. Each time it pumps the
        // console and lets the panel take the outcome at time 21, stopping once the expected
        // status appears.
        for (int i = 0; i < 500 && strcmp(diagnosticsStatus, c.status) != 0; i++) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            GameConsoleUpdate();
            SettingsPanelTakeOpenOutcome(21.0f);
        }
        EXPECT_STREQ(diagnosticsStatus, c.status) << c.script;
    }
    // The opener override and the console set up above are undone here, in reverse order.
    PlatformUseOpener(nullptr);
    GameConsoleShutdown();
}
#endif

// Opening the settings view in the pause resets settingsScroll from 300 to 0.
TEST_F(SettingsPanelTest, ThePauseViewOpensAtTheTopWithoutTheMenuOnlyRows) {
    settingsScroll = 300;
    gs = GS_PAUSE;
    PauseSettingsSet(true);
    EXPECT_EQ(settingsScroll, 0);
    SettingsPanelLayout l = LayoutSettingsPanel(1280, 720, true, settingsScroll);
    // The hidden rows are the menuOnly ones. With ENEMIES and ITEM SELECT gone, EXIT WARNING moves
    // up into the first gameplay slot, 26 under the header, and the graphics header follows the
    // usual 46 below it.
    EXPECT_FALSE(l.shown[SR_ENEMIES]);
    EXPECT_FALSE(l.shown[SR_ITEM_SELECT]);
    EXPECT_FALSE(SettingsRowLive(l, SR_ENEMIES));
    EXPECT_TRUE(l.shown[SR_EXIT_WARNING]);
    EXPECT_EQ(l.rowY[SR_EXIT_WARNING], l.headerY[SS_GAMEPLAY] + 26);
    EXPECT_EQ(l.headerY[SS_GRAPHICS], l.rowY[SR_EXIT_WARNING] + 46);
    for (int r = 0; r < SR_COUNT; r++) EXPECT_EQ(l.shown[r], !SETTINGS_ROWS[r].menuOnly) << SETTINGS_ROWS[r].label;

    // The click on the game's gameplay row reaches EXIT WARNING, never ENEMIES.
    EXPECT_TRUE(ClickRows(l, Centre(SettingsControlRect(l, SR_EXIT_WARNING)), true));
    // These expectations show that both flags start on after the reset. exit_warning turning off
    // while eneon stays on proves the click reached the row now in the first gameplay slot.
    EXPECT_FALSE(exit_warning);
    EXPECT_TRUE(eneon);
}

// Every hold uses y = r.y + 9, the middle of the 18-high track. A point 3 pixels past either end
// clamps to exactly 0 or 1, and a quarter of the width gives 0.25. A point 6 pixels before the
// start misses, so the grab area reaches out between 3 and 6 pixels.
TEST_F(SettingsPanelTest, DraggingAVolumePastBothEndsStoresExactlyZeroAndOne) {
    SettingsPanelLayout l = ShowRow(SR_MASTER_VOL);
    Rectangle r = SettingsControlRect(l, SR_MASTER_VOL);
    float y = r.y + 9;
    vol_master = 0.5f;
    EXPECT_TRUE(HoldRows(l, {r.x - 3, y}));
    EXPECT_EQ(vol_master, 0.0f);
    EXPECT_TRUE(HoldRows(l, {r.x + r.width / 4, y}));
    EXPECT_FLOAT_EQ(vol_master, 0.25f);
    EXPECT_TRUE(HoldRows(l, {r.x + r.width + 3, y}));
    EXPECT_EQ(vol_master, 1.0f);
    // Beyond the grown track, or with the button up, nothing moves.
    EXPECT_FALSE(HoldRows(l, {r.x - 6, y}));
    // With the mouse over the track but no button down, nothing moves, even though the point is
    // inside the track.
    RawInputSet(ScriptFrame{}.Mouse(r.x + 2, y).f);
    EXPECT_FALSE(SettingsPanelHandleRows(l, 10.0f, false));
    EXPECT_EQ(vol_master, 1.0f);

    // The pair: each half drives its own volume, within its own range.
    Rectangle sfx = SettingsControlRect(l, SR_MUSIC_SFX, 1);
    vol_music = 0.8f;
    // The point 2 pixels before the sfx half falls in the sfx half's grab area, not the music
    // half's. Only vol_sfx changes.
    EXPECT_TRUE(HoldRows(l, {sfx.x - 2, sfx.y + 9}));
    EXPECT_EQ(vol_sfx, 0.0f);
    EXPECT_FLOAT_EQ(vol_music, 0.8f);
    // Camera speed keeps 1..20 and the HUD opacity 0.2..1.
    SettingsPanelLayout c = ShowRow(SR_CAMERA_SPEED);
    Rectangle cam = SettingsControlRect(c, SR_CAMERA_SPEED);
    // The return values are not checked here; only the clamped minimums matter, 1 for camera speed
    // and 0.2 for HUD opacity. The camera row's layout is reused for the HUD opacity row.
    HoldRows(c, {cam.x - 4, cam.y + 9});
    EXPECT_EQ(cam_smooth, 1.0f);
    Rectangle hud = SettingsControlRect(c, SR_HUD_OPACITY);
    HoldRows(c, {hud.x - 4, hud.y + 9});
    EXPECT_FLOAT_EQ(hud_opacity, 0.2f);
}

// Each case brings its row wholly into view and clicks the centre of its control twice, expecting
// the flag back where it began. The starting value is whatever GameResetForTests left.
TEST_F(SettingsPanelTest, EveryToggleFlipsItsSetting) {
    struct Case {
        int row;
        bool* flag;
    } cases[] = {
        {SR_MUTE, &audio_mute},           {SR_ENEMIES, &eneon},
        {SR_ITEM_SELECT, &mouse_item_select}, {SR_EXIT_WARNING, &exit_warning},
        {SR_PHOTOSENSITIVE, &photosensitivity}, {SR_SCREEN_SHAKE, &screen_shake},
        {SR_LOUD_SFX, &loud_sfx},         {SR_FOCUS_PAUSE, &focus_pause},
        {SR_SKIP_PLAY_ANIM, &skip_play_anim}, {SR_SHOW_FPS, &show_fps},
        {SR_SHOW_SEED, &show_seed},       {SR_SHOW_ROUND_TIME, &show_round_time},
        {SR_SHOW_GAME_TIME, &show_game_time},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SETTINGS_ROWS[c.row].label);
        SettingsPanelLayout l = ShowRow(c.row);
        ASSERT_TRUE(SettingsRowLive(l, c.row));
        bool before = *c.flag;
        EXPECT_TRUE(ClickRows(l, Centre(SettingsControlRect(l, c.row))));
        EXPECT_EQ(*c.flag, !before);
        EXPECT_TRUE(ClickRows(l, Centre(SettingsControlRect(l, c.row))));
        EXPECT_EQ(*c.flag, before);
        // A click on the row beside its control changes nothing.
        Rectangle bg = SettingsRowRect(l, c.row);
        EXPECT_FALSE(ClickRows(l, {bg.x + 20, bg.y + 18}));
        EXPECT_EQ(*c.flag, before);
    }
}

// Turning mouse item select off also sets inv_sel to -1, so no slot stays picked.
TEST_F(SettingsPanelTest, SwitchingItemSelectOffClearsTheSelection) {
    mouse_item_select = true;
    inv_sel = 2;
    SettingsPanelLayout l = ShowRow(SR_ITEM_SELECT);
    ClickRows(l, Centre(SettingsControlRect(l, SR_ITEM_SELECT)));
    EXPECT_FALSE(mouse_item_select);
    EXPECT_EQ(inv_sel, -1);
}

// Clicking the mode that is already selected returns false and changes nothing; only a different
// choice counts as a change.
TEST_F(SettingsPanelTest, ChoiceRowsChangeOnlyOnAnotherChoice) {
    SettingsPanelLayout l = ShowRow(SR_COLORBLIND);
    EXPECT_EQ(colorblind_mode, 0);
    EXPECT_FALSE(ClickRows(l, Centre(SettingsControlRect(l, SR_COLORBLIND, 0))));  // the selected mode
    EXPECT_EQ(colorblind_mode, 0);
    EXPECT_TRUE(ClickRows(l, Centre(SettingsControlRect(l, SR_COLORBLIND, 3))));
    EXPECT_EQ(colorblind_mode, 3);
    EXPECT_EQ(pal_b.r, 6);  // the palette follows at once
    EXPECT_FALSE(ClickRows(l, Centre(SettingsControlRect(l, SR_COLORBLIND, 3))));
    // Between two buttons: nothing.
    Rectangle a = SettingsControlRect(l, SR_COLORBLIND, 1);
    // 2 pixels right of choice 1 falls in the gap before the next choice, and a click there is
    // ignored.
    EXPECT_FALSE(ClickRows(l, {a.x + a.width + 2, a.y + 10}));

    // The particles row behaves the same way: choice 2 stores par_density 2 and choice 0 stores 0,
    // so the choice index is the stored value.
    SettingsPanelLayout p = ShowRow(SR_PARTICLES);
    EXPECT_TRUE(ClickRows(p, Centre(SettingsControlRect(p, SR_PARTICLES, 2))));
    EXPECT_EQ(par_density, 2);
    EXPECT_FALSE(ClickRows(p, Centre(SettingsControlRect(p, SR_PARTICLES, 2))));
    EXPECT_TRUE(ClickRows(p, Centre(SettingsControlRect(p, SR_PARTICLES, 0))));
    EXPECT_EQ(par_density, 0);
}

// ShowRow on the console row also brings the system info and log detail rows wholly into view. The
// asserts check that before any click.
TEST_F(SettingsPanelTest, DiagnosticsRows) {
    SettingsPanelLayout l = ShowRow(SR_CONSOLE);
    ASSERT_TRUE(SettingsRowLive(l, SR_SYSTEM_INFO));
    ASSERT_TRUE(SettingsRowLive(l, SR_CONSOLE));
    ASSERT_TRUE(SettingsRowLive(l, SR_LOG_DETAIL));

    // LOG DETAIL steps through the four details and sets the trace level.
    EXPECT_EQ(console_log_detail, 2);
    // From 2, one click gives 3 and the next wraps to 0, so the details run 0..3. At detail 3,
    // LOG_DEBUG messages are logged; at 0, even a LOG_WARNING is dropped.
    EXPECT_TRUE(ClickRows(l, Centre(SettingsControlRect(l, SR_LOG_DETAIL))));
    EXPECT_EQ(console_log_detail, 3);
    {
        LogCapture log;
        TraceLog(LOG_DEBUG, "debug now shows");
        EXPECT_TRUE(log.Has(LOG_DEBUG, "debug now shows"));
    }
    EXPECT_TRUE(ClickRows(l, Centre(SettingsControlRect(l, SR_LOG_DETAIL))));
    EXPECT_EQ(console_log_detail, 0);
    {
        LogCapture log;
        TraceLog(LOG_WARNING, "hidden");
        EXPECT_FALSE(log.Has(LOG_WARNING, "hidden"));
    }

    // Without a log the console cannot start: the toggle falls back to off (and still saves).
    EXPECT_TRUE(ClickRows(l, Centre(SettingsControlRect(l, SR_CONSOLE))));
    // The click still counts as a change and returns true, even though the flag ends off.
    EXPECT_FALSE(show_windows_console);

    // The level goes back to LOG_INFO so that the warning and info messages below reach the
    // capture.
    SetTraceLogLevel(LOG_INFO);
    {
        LogCapture log;
        // No console log was started in this test, so opening the log file fails at once. The
        // click returns false, the status lasts 2.5 seconds from t = 20, and a warning is logged.
        EXPECT_FALSE(ClickRows(l, Centre(SettingsControlRect(l, SR_LOG_FILE)), false, 20.0f));
        EXPECT_STREQ(diagnosticsStatus, "Could not open log file");
        EXPECT_FLOAT_EQ(diagnosticsStatusUntil, 22.5f);
        EXPECT_TRUE(log.Has(LOG_WARNING, "Could not open diagnostics log file"));
    }

    {
        LogCapture log;
        // Copying the system info also returns false, and it sets a status that lasts 2.5 seconds
        // from t = 30.
        EXPECT_FALSE(ClickRows(l, Centre(SettingsControlRect(l, SR_SYSTEM_INFO)), false, 30.0f));
        EXPECT_STREQ(diagnosticsStatus, "System information copied");
        EXPECT_FLOAT_EQ(diagnosticsStatusUntil, 32.5f);
        EXPECT_TRUE(log.Has(LOG_INFO, "System information copied to clipboard"));
    }
}

// A row takes clicks only when it is wholly inside the view. Here rowY - scroll = vt + vh -
// SETTINGS_ROW_H + 20, so the system info row ends 20 pixels below the view's bottom while its
// button still shows.
TEST_F(SettingsPanelTest, APartlyHiddenRowTakesNoClick) {
    SettingsPanelLayout top = LayoutSettingsPanel(1280, 720, false, 0);
    // Scroll so that the last row hangs 20 pixels below the view.
    int scroll = top.rowY[SR_SYSTEM_INFO] - (top.vt + top.vh - SETTINGS_ROW_H + 20);
    SettingsPanelLayout l = LayoutSettingsPanel(1280, 720, false, scroll);
    Rectangle copy = SettingsControlRect(l, SR_SYSTEM_INFO);
    ASSERT_LT(copy.y + 4, l.vt + l.vh);  // its button is partly on screen
    EXPECT_FALSE(SettingsRowLive(l, SR_SYSTEM_INFO));
    EXPECT_FALSE(ClickRows(l, {copy.x + 20, copy.y + 4}));
    // An empty status shows the copy never ran.
    EXPECT_STREQ(diagnosticsStatus, "");

    // And at the top edge: a row cut by the view's top does nothing either.
    int cut = top.rowY[SR_CONSOLE] - top.vt + 10;
    SettingsPanelLayout t = LayoutSettingsPanel(1280, 720, false, cut);
    Rectangle console = SettingsControlRect(t, SR_CONSOLE);
    EXPECT_FALSE(SettingsRowLive(t, SR_CONSOLE));
    EXPECT_FALSE(ClickRows(t, {console.x + 20, console.y + console.height - 2}));
    EXPECT_FALSE(show_windows_console);

    // Wholly inside, the same button reacts.
    SettingsPanelLayout in = LayoutSettingsPanel(1280, 720, false, scroll + 20);
    EXPECT_TRUE(SettingsRowLive(in, SR_SYSTEM_INFO));
    ClickRows(in, Centre(SettingsControlRect(in, SR_SYSTEM_INFO)));
    EXPECT_STREQ(diagnosticsStatus, "System information copied");
}

// One wheel unit is 36 pixels, and a negative wheel scrolls down. The steps trace 0, 72, 36 and
// 18. Then +3 would give -90 and clamps to 0, -100 clamps to the maximum 500, and 0 leaves it
// there.
TEST_F(SettingsPanelTest, TheWheelScrollsWithinBounds) {
    settingsMaxScroll = 500;
    struct Step {
        float wheel;
        int expect;
    } steps[] = {{-2.0f, 72}, {1.0f, 36}, {0.5f, 18}, {3.0f, 0}, {-100.0f, 500}, {0.0f, 500}};
    for (const Step& s : steps) {
        RawInputSet(ScriptFrame{}.Wheel(s.wheel).f);
        SettingsPanelHandleWheel();
        EXPECT_EQ(settingsScroll, s.expect) << s.wheel;
    }
    // Not while a key is being captured.
    capturingAction = 3;
    RawInputSet(ScriptFrame{}.Wheel(5.0f).f);
    // While a key is being captured, the wheel is ignored entirely.
    SettingsPanelHandleWheel();
    EXPECT_EQ(settingsScroll, 500);
    // A smaller content pulls the offset back in.
    capturingAction = -1;
    settingsMaxScroll = 120;
    RawInputSet(ScriptFrame{}.f);
    // Even a frame with no wheel movement clamps the offset, pulling 500 back to the new maximum
    // of 120.
    SettingsPanelHandleWheel();
    EXPECT_EQ(settingsScroll, 120);
}

// A click 2 pixels left of the back button misses it, and hovering inside without a press does
// nothing. Only a click inside closes the pause's settings view; it ends the key capture and
// leaves the game paused.
TEST_F(SettingsPanelTest, TheBackButtonClosesTheViewOrThePage) {
    Rectangle back = PageBackButtonRect(1280, 720);
    gs = GS_PAUSE;
    PauseSettingsSet(true);
    capturingAction = 2;
    RawInputSet(ScriptFrame{}.Click(back.x - 2, back.y + 5).f);
    EXPECT_FALSE(SettingsPanelHandleBack(true));
    EXPECT_TRUE(PauseSettingsOpen());
    RawInputSet(ScriptFrame{}.Mouse(back.x + 10, back.y + 10).f);  // hovering is not clicking
    EXPECT_FALSE(SettingsPanelHandleBack(true));
    RawInputSet(ScriptFrame{}.Click(back.x + 10, back.y + 10).f);
    EXPECT_TRUE(SettingsPanelHandleBack(true));
    EXPECT_FALSE(PauseSettingsOpen());
    EXPECT_FALSE(SettingsCapturingKey());
    EXPECT_EQ(gs, GS_PAUSE);

    gs = GS_MENU;
    menuSub = PAGE_SETTINGS;
    // No new frame is set here, so the earlier click on the back button still holds. On the menu
    // page that same click returns to the home page.
    EXPECT_TRUE(SettingsPanelHandleBack(false));
    EXPECT_EQ(menuSub, PAGE_HOME);
}

// The item select description follows mouse_item_select, which is off after the reset.
TEST_F(SettingsPanelTest, TextsOfTheRowsAndTheReport) {
    char text[128];
    SettingsItemSelectText(text, sizeof text);
    EXPECT_STREQ(text, "OFF: no pick, no highlight. 1-5 still use a slot");
    mouse_item_select = true;
    SettingsItemSelectText(text, sizeof text);
    EXPECT_STREQ(text, "ON: click/wheel pick a slot, highlight it, SPACE / RMB uses it");

    // The report prints the window size with its mode, the monitor, round, seed and log detail,
    // then a blank line, then the PC text as given. A logDetail of 3 prints DEBUG.
    SystemReportFacts f = {1600, 900, false, 1920, 1080, 12, 3735928559u, 3, "System: Linux\n"};
    char report[1024];
    int n = FormatSystemReport(report, sizeof report, f);
    const char* want =
        "Umbrafell v1.7\nBuild: Debug\nWindow: 1600 x 900 (Windowed)\nMonitor: 1920 x 1080\nRound: 12\n"
        "Seed: 3735928559\nLog detail: DEBUG\n\nSystem: Linux\n";
    EXPECT_STREQ(report, want);
    // The return value is the length of the written text, without the terminator.
    EXPECT_EQ(n, (int)strlen(want));
    f.fullscreen = true;
    // A detail outside the known ones prints INFO.
    f.logDetail = 9;  // counts as INFO
    FormatSystemReport(report, sizeof report, f);
    EXPECT_NE(std::string(report).find("(Fullscreen)"), std::string::npos);
    EXPECT_NE(std::string(report).find("Log detail: INFO"), std::string::npos);
    // A long PC description is cut to the report's size.
    std::string pc(4000, 'x');
    f.pc = pc.c_str();
    // 4000 characters cannot fit in 1024 bytes. The text is cut to 1023 characters, and the return
    // value is that cut length, not the full text's length.
    EXPECT_EQ(FormatSystemReport(report, sizeof report, f), 1023);
}

}  // namespace
