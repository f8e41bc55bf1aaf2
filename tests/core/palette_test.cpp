// Colour-blind palettes, and the palette being in place once the settings are loaded.
#include <gtest/gtest.h>

#include <cstring>

#include "core/palette.h"
#include "core/settings.h"
#include "core/world.h"
#include "game/game.h"
#include "input/settings_file.h"

namespace {

// The fixture resets the game before and after each test, so the palette globals and
// colorblind_mode changed here do not reach other tests.
class PaletteTest : public ::testing::Test {
protected:
    void SetUp() override { GameResetForTests(); }
    void TearDown() override { GameResetForTests(); }
};

// All four channels must match; the alpha check matters because the load test below zeroes alpha
// too.
bool Same(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

TEST_F(PaletteTest, EveryModeFillsItsColours) {
    struct Case {
        int mode;
        Color* global;
        Color expect;
    } cases[] = {
        {0, &pal_b, {12, 10, 18, 255}},   {0, &pal_pl, {90, 220, 120, 255}},  {0, &pal_fire, {255, 110, 30, 255}},
        {1, &pal_trap, {230, 159, 0, 255}}, {1, &pal_port, {0, 114, 178, 255}}, {1, &pal_boss, {88, 40, 180, 255}},
        {2, &pal_w, {55, 55, 58, 255}},   {2, &pal_coin, {255, 255, 255, 255}}, {2, &pal_ene, {160, 20, 90, 255}},
        {3, &pal_b, {6, 6, 8, 255}},      {3, &pal_pl, {245, 250, 255, 255}}, {3, &pal_fire, {255, 255, 180, 255}},
        {3, &IK_COL[0], {245, 250, 255, 255}}, {1, &IK_COL[2], {230, 159, 0, 255}}, {2, &IK_COL[5], {255, 90, 90, 255}},
    };
    // Each case sets its own mode and applies it before its check, so every row holds whatever
    // mode the row before left behind; IK_COL entries follow the mode just as the named palette
    // globals do.
    for (const Case& c : cases) {
        colorblind_mode = c.mode;
        ApplyColorblindMode();
        EXPECT_TRUE(Same(*c.global, c.expect)) << "mode " << c.mode;
    }
}

// Out-of-range modes are written back clamped (7 becomes 3, -2 becomes 0), and the clamped mode is
// the one applied: pal_b afterwards holds the mode-0 colour from the table above.
TEST_F(PaletteTest, ModeIsClampedAndStored) {
    colorblind_mode = 7;
    ApplyColorblindMode();
    EXPECT_EQ(colorblind_mode, 3);
    colorblind_mode = -2;
    ApplyColorblindMode();
    EXPECT_EQ(colorblind_mode, 0);
    EXPECT_TRUE(Same(pal_b, {12, 10, 18, 255}));
}

// At start-up the colours are zero until the settings are loaded: the
// loaded game must never draw with an empty palette.
TEST_F(PaletteTest, LoadingTheSettingsAlwaysAppliesThePalette) {
    // Zeroing every channel, alpha included, means a 255 alpha afterwards can only come from
    // LoadSettings applying the palette.
    Color* all[] = {&pal_b, &pal_f, &pal_w, &pal_pl, &pal_coin, &IK_COL[3]};
    for (Color* c : all) *c = {0, 0, 0, 0};
    LoadSettings();
    for (Color* c : all) EXPECT_EQ(c->a, 255);
    EXPECT_TRUE(Same(pal_f, {28, 24, 40, 255}));
}

}  // namespace
