// The settings table: one name, default and load range per setting.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <string>

#include "core/settings.h"
#include "input/actions.h"
#include "input/settings_file.h"

namespace {

// The values the globals hold before main runs (constant initialisation comes
// before any dynamic initialiser, so this snapshot sees the start-up values).
std::map<std::string, float> SnapshotAtStart() {
    // Reads each global through its own row, keyed by the row's name.
    std::map<std::string, float> m;
    for (const SettingDef& s : SETTINGS) m[s.name] = SettingValue(s);
    return m;
}
// Built during static initialisation, before any test body or TearDown reset can change a global.
const std::map<std::string, float> startValues = SnapshotAtStart();

class SettingsTableTest : public ::testing::Test {
protected:
    // Every test writes globals directly, so each one is put back to its default to keep later
    // tests, and the snapshot's meaning, independent of test order.
    void TearDown() override { ResetSettingsToDefaults(); }
};

TEST_F(SettingsTableTest, TheProgramStartsWithTheTableDefaults) {
    for (const SettingDef& s : SETTINGS) EXPECT_FLOAT_EQ(startValues.at(s.name), s.def) << s.name;
}

TEST_F(SettingsTableTest, EveryRowNamesOneGlobalOnce) {
    for (int i = 0; i < SETTING_COUNT; i++) {
        const SettingDef& s = SETTINGS[i];
        // Exactly one of the row's three pointers is non-null.
        EXPECT_EQ((s.f != nullptr) + (s.i != nullptr) + (s.b != nullptr), 1) << s.name;
        // FindSetting must return the table's own row, not a copy.
        EXPECT_EQ(FindSetting(s.name), &s);
        EXPECT_LE(s.lo, s.def) << s.name;
        EXPECT_GE(s.hi, s.def) << s.name;
        // Each name is compared with every earlier row, so a duplicate name fails on its second
        // occurrence.
        for (int j = 0; j < i; j++) EXPECT_STRNE(SETTINGS[j].name, s.name);
    }
    EXPECT_EQ(FindSetting("no_such_setting"), nullptr);
    // A null name must give nullptr rather than be dereferenced.
    EXPECT_EQ(FindSetting(nullptr), nullptr);
}

TEST_F(SettingsTableTest, ResetPutsBackEveryDefault) {
    vol_master = 0.1f;
    music_menu_tracks = 3;
    colorblind_mode = 2;
    photosensitivity = true;
    loud_sfx = false;
    debugPortalChance = 77;
    ResetSettingsToDefaults();
    for (const SettingDef& s : SETTINGS) EXPECT_FLOAT_EQ(SettingValue(s), s.def) << s.name;
    EXPECT_FLOAT_EQ(vol_master, 1.0f);
    EXPECT_EQ(music_menu_tracks, 17);
    EXPECT_EQ(music_gameplay_tracks, 14);
    EXPECT_TRUE(loud_sfx);
    EXPECT_EQ(debugPortalChance, 1);
}

TEST_F(SettingsTableTest, LoadedValuesAreBroughtIntoRange) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        float in, want;
    } cases[] = {
        {"vol_master", 1.5f, 1.0f},         {"vol_master", -2.0f, 0.0f},
        {"vol_music", nan, 0.8f},           {"vol_sfx", inf, 1.0f},
        {"hud_opacity", 0.0f, 0.2f},        {"cam_smooth", 0.5f, 1.0f},
        {"cam_smooth", 99.0f, 20.0f},       {"par_density", 7.0f, 2.0f},
        {"par_density", -1.0f, 0.0f},       {"colorblind_mode", 4.0f, 3.0f},
        {"music_menu_tracks", 1023.0f, 511.0f}, {"music_menu_tracks", 512.0f + 17.0f, 17.0f},
        {"music_gameplay_tracks", -5.0f, 507.0f}, {"music_gameplay_tracks", 3e9f, 0.0f},
        {"music_menu_tracks", -1.0f, 511.0f},   {"music_menu_tracks", -3e9f, 0.0f},
        {"console_log_detail", 4.0f, 2.0f}, {"console_log_detail", -1.0f, 2.0f},
        {"console_log_detail", 0.0f, 0.0f}, {"debugSecretChance", 0.0f, 1.0f},
        {"debugPortalChance", 250.0f, 100.0f}, {"audio_mute", 5.0f, 1.0f},
        {"show_fps", nan, 0.0f},            {"loud_sfx", 0.0f, 0.0f},
    };
    // Each input goes through SetSettingValue and is read back through SettingValue. Examples:
    // vol_master 1.5 clamps to 1.0, vol_music from NaN gives 0.8, and vol_sfx from infinity gives
    // 1.0. The track masks keep their low nine bits: 1023 gives 511, 529 gives 17 (529 − 512), and
    // −5 gives 507 (512 − 5). Values past int range, such as 3e9, give 0.
    for (const Case& c : cases) {
        const SettingDef* s = FindSetting(c.name);
        ASSERT_NE(s, nullptr) << c.name;
        SetSettingValue(*s, c.in);
        EXPECT_FLOAT_EQ(SettingValue(*s), c.want) << c.name << " from " << c.in;
    }
}

// Negative masks wrap to their low nine bits: −495 gives 17 (512 − 495), and −512 and INT_MIN give
// 0 because both are multiples of 512.
TEST_F(SettingsTableTest, NegativeMusicMasksKeepTheirLowNineBits) {
    const SettingDef* menu = FindSetting("music_menu_tracks");
    ASSERT_NE(menu, nullptr);
    const struct {
        int in, want;
    } cases[] = {{-1, 511}, {-2, 510}, {-495, 17}, {-512, 0}, {-2147483647 - 1, 0}, {529, 17}};
    for (const auto& c : cases) {
        SetSettingInt(*menu, c.in);
        EXPECT_EQ(music_menu_tracks, c.want) << c.in;
    }
    // As the settings file writes them: the two masks are fields 9 and 10.
    const char line[] = "1 0.8 1 0 1 9 0 1 -1 -496 93 0 0 0 0 1 1 0 1 0 0 0 0 2\n";
    // Leaves out the terminating NUL. Field 9 (−1) must become 511 and field 10 (−496) must become
    // 16 (512 − 496).
    LoadSettingsFromBuffer(line, sizeof line - 1);
    EXPECT_EQ(music_menu_tracks, 511);
    EXPECT_EQ(music_gameplay_tracks, 16);
}

}  // namespace
