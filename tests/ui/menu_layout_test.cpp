// Home menu layout: the scale, the nine hit rectangles at three window sizes
// and the title fitting rule (no window: sizes come from the scripted frame).
#include <gtest/gtest.h>
#include <raylib.h>

#include <cstring>

#include "core/raw_input.h"
#include "game/game.h"
#include "support/script.h"
#include "ui/menu.h"

namespace {

class MenuLayoutTest : public ::testing::Test {
protected:
    void SetUp() override { GameResetForTests(); }
    void TearDown() override { GameResetForTests(); }

    static void SetSize(int w, int h) { RawInputSet(ScriptFrame{}.Size(w, h).f); }
};

// The window's scale rule (core/view_scale): fit 1280x720, never below 0.75,
// where the screens' 13 and 14 px texts are still 10 px on screen.
TEST_F(MenuLayoutTest, ScaleFitsTheWindowButNeverDropsBelowTheFloor) {
    struct Case {
        int w, h;
        float scale;
    } cases[] = {{1280, 720, 1.0f},  {640, 360, 0.75f},  {400, 225, 0.75f}, {1920, 720, 1.0f},
                 {1280, 360, 0.75f}, {2560, 1440, 2.0f}, {100, 100, 0.75f}, {1920, 1080, 1.5f},
                 {3840, 2160, 3.0f}, {1024, 720, 0.8f}};
    for (const Case& c : cases) {
        SetSize(c.w, c.h);
        UiScale ui = MakeUI();
        EXPECT_EQ(ui.w, c.w);
        EXPECT_EQ(ui.h, c.h);
        EXPECT_FLOAT_EQ(ui.scale, c.scale) << c.w << "x" << c.h;
    }
    UiScale half = {640, 360, 0.5f};
    EXPECT_EQ(MenuPx(half, 13.0f), 7);  // 6.5 rounds up
    EXPECT_EQ(MenuPx(half, 14.0f), 7);
    EXPECT_FLOAT_EQ(MenuPxf(half, 13.0f), 6.5f);
    UiScale floor = {640, 360, 0.75f};
    EXPECT_EQ(MenuPx(floor, 13.0f), 10);  // 9.75
    EXPECT_EQ(MenuPx(floor, 14.0f), 11);  // 10.5 rounds up
}

// The home rectangles for a window size, in target order 0..8.
struct LayoutCase {
    int w, h;
    Rectangle r[MT_COUNT];
};

TEST_F(MenuLayoutTest, HomeRectanglesAtThreeSizes) {
    const LayoutCase cases[] = {
        {1280,
         720,
         {{10, 16, 76, 76},
          {96, 16, 76, 76},
          {268, 16, 76, 76},
          {182, 16, 76, 76},
          {14, 410, 358, 295},
          {410, 104, 460, 602},
          {14, 100, 358, 296},
          {908, 100, 358, 296},
          {908, 410, 358, 295}}},
        {640,  // the smallest window: scale 0.75
         360,
         {{7.5f, 12, 57, 57},
          {72, 12, 57, 57},
          {201, 12, 57, 57},
          {136.5f, 12, 57, 57},
          {11, 217, 179, 131},
          {209, 78, 223, 271},
          {11, 75, 179, 132},
          {450, 75, 179, 132},
          {450, 217, 179, 131}}},
        {400,  // below the smallest window the scale stays 0.75
         225,
         {{7.5f, 12, 57, 57},
          {72, 12, 57, 57},
          {201, 12, 57, 57},
          {136.5f, 12, 57, 57},
          {11, 149, 112, 64},
          {134, 78, 132, 150},
          {11, 75, 112, 64},
          {277, 75, 112, 64},
          {277, 149, 112, 64}}},
    };
    for (const LayoutCase& c : cases) {
        SetSize(c.w, c.h);
        MainMenuRects got;
        GetMainMenuRects(&got);
        for (int i = 0; i < MT_COUNT; i++) {
            SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << " target " << i);
            EXPECT_NEAR(got.r[i].x, c.r[i].x, 1e-3);
            EXPECT_NEAR(got.r[i].y, c.r[i].y, 1e-3);
            EXPECT_NEAR(got.r[i].width, c.r[i].width, 1e-3);
            EXPECT_NEAR(got.r[i].height, c.r[i].height, 1e-3);
        }
    }
}

TEST_F(MenuLayoutTest, TinyWindowsKeepTheMinimumCardAndGateSizes) {
    SetSize(160, 120);  // scale 0.75: cards at least 60 high, gate at least 105 x 150
    MainMenuRects r;
    GetMainMenuRects(&r);
    EXPECT_FLOAT_EQ(r.r[MT_SHOP].height, 60.0f);
    EXPECT_FLOAT_EQ(r.r[MT_STATS].height, 60.0f);
    EXPECT_FLOAT_EQ(r.r[MT_PLAY].width, 105.0f);
    EXPECT_FLOAT_EQ(r.r[MT_PLAY].height, 150.0f);
    EXPECT_FLOAT_EQ(r.r[MT_PLAY].x, 80.0f - 52.0f);
    GetMainMenuRects(nullptr);  // tolerated
}

// Stand-in text widths: 0.6 x size per character, or very wide for "stress" cases.
int NarrowMeasure(const char* s, int size) { return (int)(strlen(s) * size * 0.6f); }
int WideMeasure(const char* s, int size) { return (int)(strlen(s) * size * 2.0f); }
int WideVersionMeasure(const char* s, int size) {
    return strcmp(s, MENU_VERSION) == 0 ? 500 : NarrowMeasure(s, size);
}

TEST_F(MenuLayoutTest, TitleShrinksUntilItClearsTheIconsAndTheVersionLabel) {
    struct Case {
        int w, h;
        MenuMeasureFn measure;
        int size;
    } cases[] = {
        {1280, 720, NarrowMeasure, 68},      // room to spare
        {640, 360, NarrowMeasure, 20},       // shrinks until clear of the icon row, to the scaled 26
        {960, 540, NarrowMeasure, 51},       // scaled start size fits
        {640, 360, WideMeasure, 20},         // never below the scaled 26
        {1280, 720, WideVersionMeasure, 29}, // a wide version label pushes it down
    };
    for (const Case& c : cases) {
        SetSize(c.w, c.h);
        UiScale ui = MakeUI();
        EXPECT_EQ(MenuTitleFitSize(ui, c.measure), c.size) << c.w << "x" << c.h;
    }
    UiScale one = {1280, 720, 1.0f};
    EXPECT_EQ(MenuTitleTop(one, 68), 20);
    EXPECT_EQ(MenuTitleBottom(one, 68), 100);
    EXPECT_EQ(MenuTitleBottom(one, 29), 100);  // never above the icon row's bottom
    EXPECT_EQ(MenuTitleTop(one, 90), 16);      // a title taller than the row starts at the row's top
    EXPECT_EQ(MenuTitleBottom(one, 90), 118);
}

TEST_F(MenuLayoutTest, EveryTargetOpensItsPage) {
    const int pages[MT_COUNT] = {6, 7, 5, 1, 2, -1, 3, 4, 8};
    for (int i = 0; i < MT_COUNT; i++) EXPECT_EQ(MenuTargetPage(i), pages[i]) << i;
    EXPECT_EQ(MenuTargetPage(-1), -1);
    EXPECT_EQ(MenuTargetPage(9), -1);
    EXPECT_STREQ(MenuPageTitle(PAGE_SOUNDTRACK), "SOUNDTRACK SHOP");
    EXPECT_STREQ(MenuPageTitle(PAGE_CHALLENGES), "CHALLENGES / SEEDED RUNS");
    EXPECT_STREQ(MenuPageTitle(PAGE_HOME), "");
    EXPECT_STREQ(MenuPageTitle(42), "");
}

}  // namespace
