// The window's scale rule: the world zoom and the UI scale at every window
// size from the smallest window to 4K, and odd shapes.
#include "core/view_scale.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/world_types.h"

namespace {

struct SizeCase {
    int w, h;
    int tilePx;     // a tile on screen
    float ui;       // the HUD's and the pages' scale
};

// The window sizes players use, with the figures the rule gives them.
const SizeCase SIZES[] = {
    {640, 360, 16, 0.75f},    {800, 450, 20, 0.75f},   {1280, 720, 32, 1.0f},  {1920, 1080, 48, 1.5f},
    {2560, 1440, 64, 2.0f},   {3840, 2160, 96, 3.0f},  {800, 1280, 20, 0.75f}, {2560, 1080, 48, 1.5f},
};

TEST(ViewScaleTest, TheTableOfWindowSizes) {
    for (const SizeCase& c : SIZES) {
        float z = WorldZoomFor(c.w, c.h);
        EXPECT_EQ(TilePixelsFor(z), c.tilePx) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(z * TILE, (float)c.tilePx) << c.w << "x" << c.h << ": whole pixels a tile";
        EXPECT_FLOAT_EQ(UiScaleFor(c.w, c.h), c.ui) << c.w << "x" << c.h;
    }
}

// A floor fills a similar share of the window at every size: along the
// window's narrower side (for its shape) the world shows what 1280x720 shows.
TEST(ViewScaleTest, TheWorldShowsTheSameTilesAtEverySize) {
    const float acrossW = 1280.0f / TILE, acrossH = 720.0f / TILE;  // 40 x 22.5 tiles
    for (const SizeCase& c : SIZES) {
        float tile = (float)TilePixelsFor(WorldZoomFor(c.w, c.h));
        float tw = c.w / tile, th = c.h / tile;
        // The limiting side shows the design's tiles (within rounding to whole pixels), the other at least as many.
        bool wide = (float)c.w / c.h >= 1280.0f / 720.0f;
        float limit = wide ? th / acrossH : tw / acrossW;
        EXPECT_NEAR(limit, 1.0f, 0.05f) << c.w << "x" << c.h;
        EXPECT_GE(tw, acrossW * 0.95f) << c.w << "x" << c.h;
        EXPECT_GE(th, acrossH * 0.95f) << c.w << "x" << c.h;
    }
}

// Text stays readable at every size and grows with the window.
TEST(ViewScaleTest, TextIsReadableAndGrowsWithTheWindow) {
    int last = 0;
    for (const SizeCase& c : SIZES) {
        float s = UiScaleFor(c.w, c.h);
        for (int size : {10, 12, 13, 14, 20, 46}) EXPECT_GE(UiTextPx(s, size), VIEW_MIN_TEXT_PX) << c.w << "x" << c.h;
        EXPECT_GE(UiPx(s, 13.0f), VIEW_MIN_TEXT_PX) << "the screens' small text at " << c.w << "x" << c.h;
        if (c.w * 9 == c.h * 16) {
            EXPECT_GE(UiTextPx(s, 20), last) << c.w << "x" << c.h;
            last = UiTextPx(s, 20);
        }
    }
    EXPECT_EQ(UiTextPx(3.0f, 20), 60) << "not tiny at 4K";
    // The UI's design space never gets smaller than the window allows.
    EXPECT_EQ(UiSpaceW(640, 0.75f), 853);
    EXPECT_EQ(UiSpaceH(360, 0.75f), 480);
    EXPECT_EQ(UiSpaceW(1920, 1.5f), 1280);
    EXPECT_EQ(UiSpaceH(2160, 3.0f), 720);
}

// The player's zoom multiplies the window's; every zoom is whole pixels a tile, never below 8.
TEST(ViewScaleTest, PlayerZoomAndWholePixelTiles) {
    EXPECT_EQ(TilePixelsFor(WorldZoomFor(1280, 720, 1.5f)), 48);
    EXPECT_EQ(TilePixelsFor(WorldZoomFor(1920, 1080, 2.0f)), 96);
    EXPECT_EQ(TilePixelsFor(WorldZoomFor(1280, 720, 0.0f)), 32) << "no zoom reads as 1";
    EXPECT_EQ(TilePixelsFor(WorldZoomFor(640, 360, 0.1f)), MIN_WORLD_TILE_PX);
    EXPECT_EQ(TilePixelsFor(WorldZoomFor(1366, 768)), 34);  // 1.0667 x 32 = 34.1
    EXPECT_FLOAT_EQ(WorldZoomFor(0, 0), (float)MIN_WORLD_TILE_PX / TILE);
    EXPECT_FLOAT_EQ(UiScaleFor(0, 0), 1.0f);
}

// Fitting a region: never above the given zoom, the region fits whole, whole pixels a tile.
TEST(ViewScaleTest, ZoomToFitARegion) {
    struct Case {
        float zoom, rw, rh, aw, ah;
        int tilePx;
    } cases[] = {
        {1.0f, 800, 544, 1264, 553, 32},   // fits: the zoom stays
        {1.0f, 800, 544, 1264, 500, 29},   // 500 / 544 x 32 = 29.4
        {1.5f, 800, 544, 1900, 829, 48},
        {0.5f, 800, 544, 628, 235, 13},    // the smallest window
        {1.0f, 800, 544, 100, 100, 8},     // never below the smallest tile
        {1.0f, 0, 0, 500, 500, 32},        // no region: the zoom stays
    };
    for (const Case& c : cases) {
        float z = ZoomToFit(c.zoom, c.rw, c.rh, c.aw, c.ah);
        EXPECT_EQ(TilePixelsFor(z), c.tilePx) << c.rw << "x" << c.rh << " in " << c.aw << "x" << c.ah;
        EXPECT_LE(z, c.zoom + 1e-6f);
        if (c.tilePx > MIN_WORLD_TILE_PX && c.rw > 0) {
            EXPECT_LE(c.rw * z, c.aw);
            EXPECT_LE(c.rh * z, c.ah);
        }
    }
}

}  // namespace
