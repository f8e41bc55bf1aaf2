// The settings file: its exact layout, the round trip of every setting,
// binding and the window state, the older layouts, damaged files, a parser
// that survives any mangled file, and saves that die half-way.
#include "input/settings_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "core/palette.h"
#include "core/save_file.h"
#include "core/settings.h"
#include "core/window.h"
#include "core/world.h"
#include "game/game.h"
#include "input/actions.h"
#include "support/save_file_checks_posix.h"
#include "support/temp_dir.h"

namespace {

// Each test runs inside a temporary game tree, with the game's globals reset both before and after
// it. Settings, bindings and window state written by one test therefore never reach the next. The
// TempDir member removes the tree when the fixture is destroyed.
class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // ASSERT stops the test at once when the tree cannot be entered, because every path used
        // below is relative to that tree.
        ASSERT_TRUE(dir.EnterGameTree());
        GameResetForTests();
    }
    void TearDown() override { GameResetForTests(); }

    // The file as SaveSettings would write it now.
    std::string SettingsText() {
        // The snapshot goes to its own file rather than SETTINGS_PATH, so taking one never changes
        // the settings file a test is checking. With EXPECT rather than ASSERT, a failed save
        // still returns whatever the file holds.
        std::string path = dir.File("snapshot.txt");
        EXPECT_TRUE(SaveSettingsTo(path.c_str()));
        return ReadWholeFile(path);
    }
    // The explicit size keeps embedded NUL bytes, as in the binary junk case, inside the parsed
    // input.
    static void Load(const std::string& text) { LoadSettingsFromBuffer(text.data(), text.size()); }

    TempDir dir;
};

// Exact first line after GameResetForTests. The layout test compares it byte for byte, and other
// tests splice replacement fields into it with find().
const std::string DEFAULT_LINE = "1 0.8 1 0 1 9 0 1 17 14 93 0 0 0 0 1 1 0 1 0 0 0 0 2\n";
// Two counts come first, rows then slots, followed by rows*slots key codes row by row. In "2 4 0 0
// 0 0 0 0 0 77", row 0 is all zeros and row 1 is "0 0 0 77".
const std::string DEFAULT_BINDS =
    "19 4 87 265 0 0 83 264 0 0 65 263 0 0 68 262 0 0 49 0 0 0 50 0 0 0 51 0 0 0 52 0 0 0 53 0 0 0 "
    "32 -2 0 0 256 0 0 0 300 0 0 0 257 0 0 0 258 0 0 0 263 0 0 0 262 0 0 0 265 0 0 0 264 0 0 0 81 0 0 0\n";

// "pad", the rumble flag, the row and slot counts (20 and 2), then 40 buttons row by row. In the
// damaged-line cases, the PAUSE row is the eleventh pair, which holds "15 0" here.
const std::string DEFAULT_PAD =
    "pad 1 20 2 1 0 3 0 4 0 2 0 8 0 5 0 9 0 10 0 12 0 7 0 15 0 0 0 7 0 11 0 4 0 2 0 1 0 3 0 6 0 11 0\n";

// The gamepad rows as one string, row by row.
std::string PadText() {
    // Every value is followed by a space, including the last. The result is only ever compared
    // with another PadText().
    std::string s;
    for (int r = 0; r < PAD_BIND_ROWS; r++)
        for (int c = 0; c < PAD_BIND_SLOTS; c++) s += std::to_string(padbinds[r][c]) + " ";
    return s;
}

// True when the setting is one the settings file holds (the room chances live elsewhere).
bool InSettingsFile(const SettingDef& s) { return strncmp(s.name, "debug", 5) != 0; }

// A value other than the default, inside the range and exact in "%g".
float OtherValue(const SettingDef& s) {
    // A bool is flipped, so it always differs from its default.
    if (s.rule == SET_BOOL) return s.def != 0.0f ? 0.0f : 1.0f;
    // A mask uses 300, or 5 when 300 is itself the default.
    if (s.rule == SET_MASK9) return s.def == 300.0f ? 5.0f : 300.0f;
    // lo+0.25 would equal a default of lo, so that case takes hi-0.25 instead.
    if (s.f) return s.def == s.lo ? s.hi - 0.25f : s.lo + 0.25f;
    // An integer takes hi, or lo when the default is hi.
    return s.def == s.hi ? s.lo : s.hi;
}

// The bindings as one string, row by row.
std::string BindText() {
    // Trailing spaces as in PadText; only compared with another BindText().
    std::string s;
    for (int r = 0; r < ACTION_COUNT; r++)
        for (int c = 0; c < BIND_SLOTS; c++) s += std::to_string(keybinds[r][c]) + " ";
    return s;
}

TEST_F(SettingsFileTest, SaveWritesTheExactLayout) {
    SaveSettings();
    // Four lines in order: settings, bindings, window state (fullscreen flag, x, y, width,
    // height), then the gamepad line.
    EXPECT_EQ(ReadWholeFile(SETTINGS_PATH), DEFAULT_LINE + DEFAULT_BINDS + "0 0 0 1280 720\n" + DEFAULT_PAD);
    // A successful save leaves no temporary file behind.
    EXPECT_FALSE(PathExists(std::string(SETTINGS_PATH) + ".tmp"));

    vol_music = 0.35f;
    cam_smooth = 12.5f;
    music_menu_tracks = 511;
    console_log_detail = 3;
    SetPersistedWindowState(true, -40, 25, 1600, 900);
    SaveSettings();
    std::string text = ReadWholeFile(SETTINGS_PATH);
    // The floats are printed short (0.35, 12.5), and the mask and log detail land in their own
    // fields.
    EXPECT_EQ(text.substr(0, text.find('\n') + 1), "1 0.35 1 0 1 12.5 0 1 511 14 93 0 0 0 0 1 1 0 1 0 0 0 0 3\n");
    // The file ends in "\n", so searching back from size-2 skips that newline and finds the one
    // ending the window line. The rfind before it finds the end of the bindings line. The substr
    // then spans the whole window line, including its newline.
    size_t padLine = text.rfind('\n', text.size() - 2);
    EXPECT_EQ(text.substr(text.rfind('\n', padLine - 1) + 1, padLine - text.rfind('\n', padLine - 1)),
              "1 -40 25 1600 900\n");
}

TEST_F(SettingsFileTest, GamepadButtonsAndRumbleSurviveASaveAndOlderFilesGetTheDefaults) {
    // Three changed pad rows make the saved table differ from the defaults, so the load proves it
    // restored them.
    ASSERT_TRUE(SetPadBind(ACT_PAUSE, 1, GAMEPAD_BUTTON_MIDDLE_LEFT));
    ASSERT_TRUE(ClearPadBind(ACT_USE_ITEM_1 + 4, 0));
    ASSERT_TRUE(SetPadBind(PAD_ACT_NEXT_ITEM, 0, GAMEPAD_BUTTON_RIGHT_THUMB));
    pad_rumble = false;
    // The snapshot is taken before the save and compared after the reset and load.
    const std::string pads = PadText();
    SaveSettings();
    ResetSettingsToDefaults();
    LoadSettings();
    EXPECT_EQ(PadText(), pads);
    EXPECT_FALSE(pad_rumble);

    // A file of the version before gamepads: three lines, the buttons at their defaults.
    std::string text = ReadWholeFile(SETTINGS_PATH);
    // Everything before "pad " is the first three lines, that is, a file in the layout that had no
    // gamepad line.
    std::string older = text.substr(0, text.find("pad "));
    ASSERT_EQ(older.find("pad"), std::string::npos);
    Load(older);
    // The table after ResetKeybindsToDefault is the reference. Loading the older text must leave
    // it exactly as it is.
    ResetKeybindsToDefault();
    const std::string defaults = PadText();
    Load(older);
    EXPECT_EQ(PadText(), defaults);
    EXPECT_EQ(padbinds[ACT_PAUSE][0], GAMEPAD_BUTTON_MIDDLE_RIGHT);
    // ...while what it holds still loads: the pad line is only appended.
    EXPECT_EQ(keybinds[ACT_MOVE_UP][0], KEY_W);
}

TEST_F(SettingsFileTest, DamagedGamepadLinesKeepWhatTheyCanAndOnlyKnownButtons) {
    // A complete window line comes first, so each case's pad text starts on a fresh line. The
    // persist_w check confirms that line was read.
    const std::string head = DEFAULT_LINE + DEFAULT_BINDS + "0 10 20 900 600\n";
    struct Case {
        const char* name;
        std::string pad;
        int pause0, pause1, nextItem0;  // the PAUSE row and NEXT ITEM's first button after loading
        bool rumble;
    } cases[] = {
        {"no line", "", 15, 0, 11, true},
        {"another word", "pads 0 20 2 1 0\n", 15, 0, 11, true},
        {"only the word", "pad\n", 15, 0, 11, true},
        {"rumble only", "pad 0\n", 15, 0, 11, false},
        {"rumble as junk", "pad x 20 2\n", 15, 0, 11, true},
        {"cut after the counts", "pad 0 20 2\n", 15, 0, 11, false},
        {"cut in the PAUSE row", "pad 1 20 2 1 0 3 0 4 0 2 0 8 0 5 0 9 0 10 0 12 0 7 0 13", 13, 0, 11, true},
        {"buttons out of range", "pad 1 20 2 1 0 3 0 4 0 2 0 8 0 5 0 9 0 10 0 12 0 7 0 -4 99 0 0 7 0 11 0 4 0 2 0 "
                                 "1 0 3 0 6 0 44 0\n",
         0, 0, 0, true},
        {"a button twice in a row", "pad 1 11 2 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 13 13\n", 13, 0, 11, true},
        {"a narrower table", "pad 1 21 1 1 3 4 2 8 5 9 10 12 7 13 0 7 11 4 2 1 3 6 16\n", 13, 0, 16, true},
        {"a wider table", "pad 1 11 3 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 13 14 15\n", 13, 14,
         11, true},
        {"huge counts", "pad 1 99999999999 99999999999 1 2\n", 15, 0, 11, true},
        {"negative counts", "pad 0 -3 -3 5\n", 15, 0, 11, false},
        {"rumble out of range", "pad 7\n", 15, 0, 11, true},
    };
    // Examples: "a narrower table" gives each row slot 0 only, leaving 13 and 0 in the PAUSE row.
    // "a wider table" keeps 13 and 14 and drops the third column. "a button twice" keeps one 13. A
    // rumble value of 7 or x leaves rumble on.
    for (const Case& c : cases) {
        GameResetForTests();
        Load(head + c.pad);
        EXPECT_EQ(padbinds[ACT_PAUSE][0], c.pause0) << c.name;
        EXPECT_EQ(padbinds[ACT_PAUSE][1], c.pause1) << c.name;
        EXPECT_EQ(padbinds[PAD_ACT_NEXT_ITEM][0], c.nextItem0) << c.name;
        EXPECT_EQ(pad_rumble, c.rumble) << c.name;
        EXPECT_EQ(persist_w, 900) << c.name << ": the window line before it is kept";
        for (int r = 0; r < PAD_BIND_ROWS; r++) {
            for (int k = 0; k < PAD_BIND_SLOTS; k++)
                EXPECT_TRUE(padbinds[r][k] >= 0 && padbinds[r][k] <= 17) << c.name << " row " << r;
            // A row is packed: slot 1 is never set while slot 0 is empty.
            EXPECT_TRUE(padbinds[r][0] != 0 || padbinds[r][1] == 0) << c.name << " row " << r << " is packed";
        }
    }
    // A file cut inside the window line never reads a gamepad line.
    GameResetForTests();
    // The window line "0 10 20" is cut short, so the pad line after it is not read. The bindings
    // keep their defaults and rumble stays on despite "pad 0".
    Load(DEFAULT_LINE + DEFAULT_BINDS + "0 10 20\npad 0 20 2 13 0\n");
    EXPECT_EQ(padbinds[ACT_MOVE_UP][0], GAMEPAD_BUTTON_LEFT_FACE_UP);
    EXPECT_TRUE(pad_rumble);
}

TEST_F(SettingsFileTest, EverySettingBindingAndTheWindowSurviveASaveAndLoad) {
    // Every setting the file holds moves off its default.
    for (const SettingDef& s : SETTINGS)
        if (InSettingsFile(s)) SetSettingValue(s, OtherValue(s));
    ASSERT_TRUE(AddKeybind(ACT_PAUSE, KEY_P));
    ASSERT_TRUE(AddKeybind(ACT_MOVE_UP, KEY_I));
    ASSERT_TRUE(AddKeybind(ACT_MOVE_UP, KEY_KP_8));
    // A negative code in the first slot checks that negative codes survive the text round trip.
    ASSERT_TRUE(ReplaceKeybind(ACT_BACK_TO_MENU, 0, -3));
    SetPersistedWindowState(true, -200, 48, 1366, 768);
    // Both snapshots are taken before saving and loading, so any change on the way shows up as a
    // difference.
    const std::string saved = SettingsText();
    const std::string binds = BindText();
    SaveSettings();

    ResetSettingsToDefaults();
    // The window state is cleared so that whatever comes back can only come from the file.
    ResetWindowState();
    LoadSettings();
    for (const SettingDef& s : SETTINGS) {
        if (!InSettingsFile(s)) continue;
        EXPECT_FLOAT_EQ(SettingValue(s), OtherValue(s)) << s.name;
        // Guards the test itself: a value equal to its default would pass the round trip even if
        // it were never saved.
        EXPECT_NE(SettingValue(s), s.def) << s.name << " must differ from its default to be tested";
    }
    EXPECT_EQ(BindText(), binds);
    bool fs = false;
    int x = 0, y = 0, w = 0, h = 0;
    GetPersistedWindowState(&fs, &x, &y, &w, &h);
    EXPECT_TRUE(fs);
    EXPECT_EQ(x, -200);
    EXPECT_EQ(y, 48);
    EXPECT_EQ(w, 1366);
    EXPECT_EQ(h, 768);
    // A complete window line marks the stored position as valid.
    EXPECT_TRUE(persist_pos_valid);
    // Saving after the load gives byte-identical text, so a load and save pair is stable.
    EXPECT_EQ(SettingsText(), saved);
}

TEST_F(SettingsFileTest, LoadingAppliesTheColourModeFromTheFile) {
    std::string line = DEFAULT_LINE;
    line.replace(line.find("93 0 0"), 6, "93 0 3");  // field 13: HIGH
    // The load alone must apply the palette; no separate call follows.
    Load(line + DEFAULT_BINDS);
    EXPECT_EQ(colorblind_mode, 3);
    EXPECT_EQ(pal_b.r, 6);  // HIGH background
    EXPECT_EQ(pal_pl.r, 245);
}

// ---- Older layouts ------------------------------------------------------------------------

struct LayoutCase {
    const char* name;
    std::string text;
    std::function<void()> before;  // puts the globals the case checks away from their fallbacks
    // Runs after the load and holds the case's EXPECTs. `before` runs first, after
    // GameResetForTests.
    std::function<void()> check;
};

TEST_F(SettingsFileTest, OlderLayoutsLoadWithTheirFallbacks) {
    const std::string window = "0 10 20 900 600\n";
    const LayoutCase cases[] = {
        {"version 85: no loud-sfx field yet, later settings at their fallbacks",
         "0.5 0.25 0.75 1 2 5 1 0.5 3 6 85 1 2 1 1 0 0 1 0 1 1 1 1 0\n" + DEFAULT_BINDS + window,
         [] {
             // Each global is set away from its fallback, so the checks prove the loader wrote the
             // fallback.
             loud_sfx = false, skip_play_anim = true, show_seed = true, show_round_time = true;
             show_game_time = true, show_windows_console = true, exit_warning = false, console_log_detail = 0;
             focus_pause = true;
         },
         [] {
             EXPECT_TRUE(loud_sfx);
             EXPECT_TRUE(screen_shake);
             EXPECT_FALSE(focus_pause);
             EXPECT_FALSE(skip_play_anim);
             EXPECT_TRUE(exit_warning);
             EXPECT_FALSE(show_seed);
             EXPECT_FALSE(show_round_time);
             EXPECT_FALSE(show_game_time);
             EXPECT_FALSE(show_windows_console);
             EXPECT_EQ(console_log_detail, 2);
             EXPECT_TRUE(mouse_item_select);
             EXPECT_EQ(colorblind_mode, 2);
             EXPECT_TRUE(photosensitivity);
             EXPECT_EQ(music_menu_tracks, 3);
             EXPECT_EQ(music_gameplay_tracks, 6);
             EXPECT_FLOAT_EQ(vol_music, 0.25f);
             EXPECT_EQ(persist_w, 900);
         }},
        {"version 81: no colour mode before 82, which then stays as it was",
         "1 1 1 0 1 9 0 1 17 14 81 1 3\n" + DEFAULT_BINDS + window,
         [] { colorblind_mode = 1, mouse_item_select = true, photosensitivity = true; },
         [] {
             // Version 81 predates the colour field, so its "3" is ignored and the mode set in
             // `before` remains.
             EXPECT_EQ(colorblind_mode, 1);
             EXPECT_FALSE(mouse_item_select);  // 83 and later
             EXPECT_FALSE(photosensitivity);
             EXPECT_EQ(persist_h, 600);
         }},
        {"version 91 cut after field 21: both timers need field 22",
         "1 1 1 0 1 9 0 1 17 14 91 0 0 0 1 1 1 1 1 1 1\n" + DEFAULT_BINDS,
         [] { show_round_time = true, show_game_time = true; },
         [] {
             // Fields up to 21 are read, as show_seed and skip_play_anim show. Field 22 is
             // missing, so both timers fall back to off.
             EXPECT_FALSE(show_round_time);
             EXPECT_FALSE(show_game_time);
             EXPECT_TRUE(show_seed);
             EXPECT_TRUE(skip_play_anim);
         }},
        {"a legacy line of ten fields: single track numbers",
         "0.3 0.4 0.5 1 0 2 1 0.5 2 3\n" + DEFAULT_BINDS, [] { colorblind_mode = 2; },
         [] {
             // Single track numbers become one-bit masks: 2 gives 4 and 3 gives 8.
             EXPECT_EQ(music_menu_tracks, 4);
             EXPECT_EQ(music_gameplay_tracks, 8);
             EXPECT_FLOAT_EQ(vol_master, 0.3f);
             EXPECT_FLOAT_EQ(vol_sfx, 0.5f);
             EXPECT_TRUE(audio_mute);
             EXPECT_EQ(par_density, 0);
             EXPECT_FLOAT_EQ(cam_smooth, 2.0f);
             EXPECT_TRUE(show_fps);
             EXPECT_FLOAT_EQ(hud_opacity, 0.5f);
             EXPECT_EQ(colorblind_mode, 2);  // later settings keep their values
         }},
        {"legacy single tracks out of range",
         "1 1 1 0 1 9 0 1 7 0\n", [] {},
         [] {
             // Menu track 7 gives an empty mask, and gameplay track 0 gives 14.
             EXPECT_EQ(music_menu_tracks, 0);
             EXPECT_EQ(music_gameplay_tracks, 14);
         }},
        {"legacy layout 79: masks as written", "1 1 1 0 1 9 0 1 33 6 79\n", [] {},
         [] {
             EXPECT_EQ(music_menu_tracks, 33);
             EXPECT_EQ(music_gameplay_tracks, 6);
         }},
        {"legacy layout 77: an empty gameplay mask becomes 14", "1 1 1 0 1 9 0 1 40 0 77\n", [] {},
         [] {
             EXPECT_EQ(music_menu_tracks, 40);
             EXPECT_EQ(music_gameplay_tracks, 14);
         }},
        {"legacy layout 78: flags in fields 11 and 12", "1 1 1 0 1 9 0 1 40 6 1 0 78\n", [] {},
         [] {
             // Under layout 78 the menu mask 40 is read as 15.
             EXPECT_EQ(music_menu_tracks, 15);
             EXPECT_EQ(music_gameplay_tracks, 6);
         }},
        {"a newer layout than 93 is read as an old one: bindings and window stay",
         "0.5 1 1 0 1 9 0 1 2 1 94 1 3 1 1 0 0 1 0 1 1 1 1 0\n" + DEFAULT_BINDS.substr(0, 5) + "99" +
             DEFAULT_BINDS.substr(7) + window,
         [] {},
         [] {
             // Version 94 is read like the ten-field legacy line, so tracks 2 and 1 become masks 4
             // and 2. The colour field is ignored. The bindings and window lines are not read, so
             // the 99 spliced over the first code never arrives.
             EXPECT_FLOAT_EQ(vol_master, 0.5f);
             EXPECT_EQ(music_menu_tracks, 4);
             EXPECT_EQ(music_gameplay_tracks, 2);
             EXPECT_EQ(colorblind_mode, 0);
             EXPECT_EQ(keybinds[0][0], 87);
             EXPECT_EQ(persist_w, 1280);
         }},
    };
    for (const LayoutCase& c : cases) {
        // SCOPED_TRACE labels every failure in this iteration with the case name.
        SCOPED_TRACE(c.name);
        GameResetForTests();
        c.before();
        Load(c.text);
        c.check();
    }
}

TEST_F(SettingsFileTest, Layout80GainsTheRightMouseButtonOnUseSelected) {
    // Row 9 holds SPACE only and no action holds the right button.
    std::string binds = DEFAULT_BINDS;
    // Removes the existing -2 from the SPACE row, so the migration has something to add.
    binds.replace(binds.find("32 -2 0 0"), 9, "32 0 0 0");
    // The version is the eleventh field; the rest matches DEFAULT_LINE.
    auto lineOf = [](int version) {
        return "1 0.8 1 0 1 9 0 1 17 14 " + std::to_string(version) + " 0 0 0 0 1 1 0 1 0 0 0 0 2\n";
    };
    Load(lineOf(80) + binds);
    EXPECT_EQ(keybinds[ACT_USE_SELECTED][0], 32);
    // Layout 80 adds -2 to the first free slot of the row.
    EXPECT_EQ(keybinds[ACT_USE_SELECTED][1], -2);

    // Layout 81 and later leave the row as it was.
    Load(lineOf(81) + binds);
    EXPECT_EQ(keybinds[ACT_USE_SELECTED][1], 0);

    // Already bound elsewhere, or no room left: nothing is added.
    std::string elsewhere = binds;
    // -2 is already held by the row starting with 49, so the migration leaves every row unchanged.
    elsewhere.replace(elsewhere.find("49 0 0 0"), 8, "49 -2 0 0");
    Load(lineOf(80) + elsewhere);
    EXPECT_EQ(keybinds[ACT_USE_SELECTED][1], 0);
    EXPECT_EQ(keybinds[ACT_USE_ITEM_1][1], -2);
    std::string full = binds;
    // All four slots are filled, so there is no room and -2 ends up nowhere.
    full.replace(full.find("32 0 0 0"), 8, "32 70 71 72");
    Load(lineOf(80) + full);
    EXPECT_EQ(keybinds[ACT_USE_SELECTED][3], 72);
    EXPECT_EQ(FindActionWithKey(-2), -1);
}

// ---- Damaged files ----------------------------------------------------------------------------

TEST_F(SettingsFileTest, DamagedFilesLoadWhatTheyCanWithinTheRanges) {
    const std::string window = "0 10 20 900 600\n";
    const LayoutCase cases[] = {
        {"an empty file", "", [] { vol_music = 0.3f; }, [] { EXPECT_FLOAT_EQ(vol_music, 0.3f); }},
        {"empty lines", "\n\n\n", [] {}, [] { EXPECT_FLOAT_EQ(vol_music, 0.8f); }},
        {"binary junk", std::string("\x01\xff\x00garbage\x7f\n\x02", 13), [] {},
         [] {
             // The first field is unreadable, so the defaults stay.
             EXPECT_FLOAT_EQ(vol_master, 1.0f);
             EXPECT_EQ(music_menu_tracks, 17);
         }},
        {"huge numbers",
         "1e999 -1e999 99999999999999999999 99999999999 99999999999 1e40 5 -1e-40 99999999999 -99999999999 93 "
         "7 99999999999 -7 1 1 1 1 1 1 1 1 1 -99999999999\n" +
             DEFAULT_BINDS + "1 99999999999 -99999999999 99999999999 -5\n",
         [] {},
         [] {
             // Values beyond a field's range end at its nearest bound: 1e999 gives 1, cam_smooth
             // 1e40 gives 20, the menu mask gives 511, x gives INT_MAX, width gives 7680 and
             // height -5 gives 360.
             EXPECT_FLOAT_EQ(vol_master, 1.0f);
             EXPECT_FLOAT_EQ(vol_music, 0.0f);
             EXPECT_FLOAT_EQ(vol_sfx, 1.0f);
             EXPECT_TRUE(audio_mute);
             EXPECT_EQ(par_density, 2);
             EXPECT_FLOAT_EQ(cam_smooth, 20.0f);
             EXPECT_TRUE(show_fps);
             EXPECT_FLOAT_EQ(hud_opacity, 0.2f);
             EXPECT_EQ(music_menu_tracks, 511);
             EXPECT_EQ(music_gameplay_tracks, 0);
             EXPECT_EQ(colorblind_mode, 3);
             EXPECT_TRUE(photosensitivity);
             EXPECT_EQ(console_log_detail, 2);
             EXPECT_EQ(persist_x, 2147483647);
             EXPECT_EQ(persist_w, 7680);
             EXPECT_EQ(persist_h, 360);
         }},
        {"NaN and infinities", "nan inf -inf 0 1 nan 0 nan 17 14 93 0 0 0 0 1 1 0 1 0 0 0 0 2\n" + DEFAULT_BINDS,
         [] { vol_master = 0.5f, cam_smooth = 3.0f; },
         [] {
             // NaN gives the default, not the value set in `before`. inf gives the top of the
             // range and -inf the bottom.
             EXPECT_FLOAT_EQ(vol_master, 1.0f);  // NaN gives the default
             EXPECT_FLOAT_EQ(vol_music, 1.0f);
             EXPECT_FLOAT_EQ(vol_sfx, 0.0f);
             EXPECT_FLOAT_EQ(cam_smooth, 9.0f);
             EXPECT_FLOAT_EQ(hud_opacity, 1.0f);
         }},
        {"out-of-range values", "1 0.8 1 0 1 50 0 0.05 17 14 93 0 0 0 0 1 1 0 1 0 0 0 0 7\n" + DEFAULT_BINDS, [] {},
         [] {
             // 0.05 and 50 are pulled to the range ends 0.2 and 20.
             EXPECT_FLOAT_EQ(hud_opacity, 0.2f);
             EXPECT_FLOAT_EQ(cam_smooth, 20.0f);
             EXPECT_EQ(console_log_detail, 2);
         }},
        {"text in the middle of the settings line", "0.5 0.6 x 1 1 1 1 1 1 1 93\n" + DEFAULT_BINDS,
         [] { vol_sfx = 0.1f, colorblind_mode = 2; },
         [] {
             // Reading stops at "x", so the fields from the third onward keep their values from
             // `before`.
             EXPECT_FLOAT_EQ(vol_master, 0.5f);
             EXPECT_FLOAT_EQ(vol_music, 0.6f);
             EXPECT_FLOAT_EQ(vol_sfx, 0.1f);
             EXPECT_EQ(colorblind_mode, 2);
             EXPECT_EQ(music_menu_tracks, 17);  // missing fields keep their masks
         }},
        {"negative binding counts: an empty block, then the window line", DEFAULT_LINE + "-5 -9\n" + window, [] {},
         [] {
             // Negative counts are read as an empty block. The defaults stay and the next line is
             // still taken as the window line.
             EXPECT_EQ(BindText().substr(0, 8), "87 265 0");
             EXPECT_EQ(persist_w, 900);
         }},
        {"a binding block cut short keeps its codes and skips the window line",
         DEFAULT_LINE + "19 4 70 71 0 0 72", [] {},
         [] {
             // Row 0 gets "70 71 0 0" and row 1 starts with 72. The text ends there, so the window
             // line is never read.
             EXPECT_EQ(keybinds[0][0], 70);
             EXPECT_EQ(keybinds[0][1], 71);
             EXPECT_EQ(keybinds[1][0], 72);
             EXPECT_EQ(keybinds[1][1], 264);  // not read: the default stays
             EXPECT_EQ(keybinds[ACT_BACK_TO_MENU][0], 81);
             EXPECT_FALSE(persist_pos_valid);
             EXPECT_EQ(persist_w, 1280);
         }},
        {"empty rows take their defaults", DEFAULT_LINE + "2 4 0 0 0 0 0 0 0 77\n" + window, [] {},
         [] {
             // Row 0 is empty and takes its defaults. Row 1 is "0 0 0 77", which is packed to the
             // front.
             EXPECT_EQ(keybinds[0][0], 87);
             EXPECT_EQ(keybinds[0][1], 265);
             EXPECT_EQ(keybinds[1][0], 77);  // packed to the front
             EXPECT_EQ(keybinds[1][3], 0);
         }},
        {"a block larger than the table: extra rows and columns are dropped",
         [] {
             // Slot i%8 of each row holds 100+i when it is below 4, otherwise 5. Row r therefore
             // keeps 100+8r through 100+8r+3, and no 5 is ever kept.
             std::string b = "27 8";
             for (int i = 0; i < 27 * 8; i++) b += " " + std::to_string(i % 8 < 4 ? 100 + i : 5);
             return DEFAULT_LINE + b + "\n0 10 20 900 600\n";
         }(),
         [] {},
         [] {
             EXPECT_EQ(keybinds[0][0], 100);
             EXPECT_EQ(keybinds[0][3], 103);
             EXPECT_EQ(keybinds[1][0], 108);
             // 247 is the last kept code: row 18, slot 3.
             EXPECT_EQ(keybinds[18][3], 100 + 18 * 8 + 3);
             EXPECT_EQ(persist_w, 900);
         }},
        {"no window line", DEFAULT_LINE + DEFAULT_BINDS, [] {}, [] { EXPECT_FALSE(persist_pos_valid); }},
        {"a window line cut short", DEFAULT_LINE + DEFAULT_BINDS + "1 10 20", [] {},
         [] {
             // The cut line applies none of its fields, not even the fullscreen flag.
             EXPECT_FALSE(persist_fs);
             EXPECT_FALSE(persist_pos_valid);
         }},
        {"a settings line beyond 511 characters: the rest is read as what follows",
         "0.5" + std::string(600, ' ') + "0.25 1 0 1 9 0 1 17 14 93 0 0 0 0 1 1 0 1 0 0 0 0 2\n" + DEFAULT_BINDS,
         [] { vol_music = 0.7f; },
         [] {
             // Only "0.5" and the spaces fit on the first line. The bindings are still found
             // afterwards.
             EXPECT_FLOAT_EQ(vol_master, 0.5f);
             EXPECT_FLOAT_EQ(vol_music, 0.7f);  // only field 1 was on the line
             EXPECT_EQ(keybinds[0][0], 87);
         }},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameResetForTests();
        c.before();
        Load(c.text);
        c.check();
        EXPECT_EQ(pal_f.a, 255);  // the palette is applied whatever the file held
    }
}

TEST_F(SettingsFileTest, AMissingFileKeepsTheSettingsAndResetsTheBindings) {
    vol_sfx = 0.4f;
    keybinds[0][0] = 70;
    // A missing path returns false.
    EXPECT_FALSE(LoadSettingsFile("Debug/saves/no_such_file.txt"));
    // With no file, the settings stay as set but the bindings return to their defaults.
    LoadSettings();
    EXPECT_FLOAT_EQ(vol_sfx, 0.4f);
    EXPECT_EQ(keybinds[0][0], 87);
    // The first save creates it.
    SaveSettings();
    EXPECT_TRUE(PathExists(SETTINGS_PATH));
    // Without its folder the save fails quietly.
    std::filesystem::remove_all("Debug");
    SaveSettings();
    EXPECT_FALSE(PathExists(SETTINGS_PATH));
}

// ---- A parser that survives anything ----------------------------------------------------------

// Every setting in its range, every action bound, a window size within its limits.
void ExpectEverythingInRange(const std::string& text) {
    for (const SettingDef& s : SETTINGS) {
        float v = SettingValue(s);
        // NaN or inf must never survive a load.
        ASSERT_TRUE(std::isfinite(v)) << s.name << "\n" << text;
        // Setting the value back must return it unchanged. A loaded value that SetSettingValue
        // would alter fails here.
        SetSettingValue(s, v);
        ASSERT_EQ(SettingValue(s), v) << s.name << " out of range\n" << text;
    }
    // Every action keeps at least one binding.
    for (int a = 0; a < ACTION_COUNT; a++) ASSERT_GE(CountKeybinds(a), 1) << text;
    // Width and height stay within 640..7680 and 360..4320.
    ASSERT_GE(persist_w, 640);
    ASSERT_LE(persist_w, 7680);
    ASSERT_GE(persist_h, 360);
    ASSERT_LE(persist_h, 4320);
}

// Non-default values and window state make mangled fields change real values rather than defaults.
TEST_F(SettingsFileTest, MangledFilesNeverBreakTheParser) {
    for (const SettingDef& s : SETTINGS)
        if (InSettingsFile(s)) SetSettingValue(s, OtherValue(s));
    SetPersistedWindowState(false, 100, 50, 1000, 700);
    MangledFiles m;
    m.base = SettingsText();
    // Edge tokens: overflowing and extreme integers, inf and NaN, the layout numbers 93 and 80, a
    // hex float, an oversized binding header and a denormal.
    m.tokens = {"99999999999999999999", "-2147483648", "1e999", "nan", "-inf", "93", "80",
                "-", "\n", "0x1p3", "+", "27 8", "-1", "1e-45"};
    m.seed = 20250611;
    m.iterations = 6000;
    m.repeatMax = 300;
    m.load = Load;
    m.text = [this] { return SettingsText(); };
    m.before = [](int iter) {
        // Every fifth iteration starts from defaults. The others start from whatever the previous
        // mangled text left behind.
        if (iter % 5 == 0) GameResetForTests();
    };
    m.check = [this](const std::string& text, int iter) {
        ExpectEverythingInRange(text);
        // Read from a file, the same text loads the same way.
        if (iter % 97 == 0 && !HasFatalFailure()) {
            std::string once = SettingsText();
            std::string path = dir.File("mangled.txt");
            ASSERT_TRUE(SaveFileText(path.c_str(), text.data(), text.size()));
            ASSERT_TRUE(LoadSettingsFile(path.c_str()));
            ASSERT_EQ(SettingsText(), once) << text;
        }
    };
    ExpectMangledFilesLoadSafely(m);
}

// ---- Saves that die half-way ---------------------------------------------------------------------

TEST_F(SettingsFileTest, ASettingsSaveThatDiesHalfWayKeepsThePreviousFile) {
    // Values in the settings, the bindings and the pad table make the previous file recognisable
    // after each failed save.
    vol_music = 0.25f;
    keybinds[ACT_PAUSE][1] = KEY_P;
    padbinds[ACT_PAUSE][1] = GAMEPAD_BUTTON_MIDDLE_LEFT;
    SaveSettings();
    const std::string before = ReadWholeFile(SETTINGS_PATH);

    ExpectFullDiskKeepsTheFile(SETTINGS_PATH, 100, [] {
        // The callback changes a setting and saves. With the disk full, the file on disk must
        // still be the previous one.
        vol_music = 0.5f;
        return SaveSettingsTo(SETTINGS_PATH);
    });

    // The new settings a crashed save had written whole.
    vol_music = 0.9f;
    // The text a complete save of the new settings writes. vol_music is then set back so the crash
    // checks start from the previous state.
    const std::string whole = SettingsText();
    vol_music = 0.25f;
    // Damaged text and the whole new text are given to the crash helper. The callback checks what
    // the next start does.
    ExpectCrashedSavesKeepTheFile(SETTINGS_PATH, "0 0 0 1 2 20 1 0.2 0 0 93 1 3\n19 4 1 2", whole, [&] {
        // The next start reads the previous settings; its save clears the stale temporary file.
        GameResetForTests();
        LoadSettings();
        EXPECT_FLOAT_EQ(vol_music, 0.25f);
        EXPECT_EQ(keybinds[ACT_PAUSE][1], KEY_P);
        EXPECT_EQ(padbinds[ACT_PAUSE][1], GAMEPAD_BUTTON_MIDDLE_LEFT);
        SaveSettings();
        // The restored values produce exactly the bytes of the first save.
        EXPECT_EQ(ReadWholeFile(SETTINGS_PATH), before);
    });
}

TEST_F(SettingsFileTest, ARoomChancesSaveThatDiesHalfWayKeepsThePreviousFile) {
    // Setting a chance writes ROOM_CHANCES_PATH, which the next line reads.
    SetDebugRoomChance(false, 40);
    const std::string before = ReadWholeFile(ROOM_CHANCES_PATH);
    // Key=value lines: the changed secret chance and the other chance at 1.
    ASSERT_EQ(before, "secret_room_percent=40\nartifact_portal_percent=1\n");
    ExpectFullDiskKeepsTheFile(ROOM_CHANCES_PATH, 10, [] {
        SetDebugRoomChance(true, 90);
        return false;  // the save reports nothing
    });
    ExpectCrashedSavesKeepTheFile(ROOM_CHANCES_PATH, "secret_room_percent=9",
                                  "secret_room_percent=90\nartifact_portal_percent=1\n", [] {
                                      // The next start's load rewrites the file and clears the stale temporary file.
                                      LoadDebugRoomSettings();
                                      // The load keeps the previous 40, not the 90 from the failed
                                      // save.
                                      EXPECT_EQ(debugSecretChance, 40);
                                  });
}

}  // namespace
