// The design pictures the build draws into its asset folder: every picture the
// game looks for is there, 64 x 64, not empty, stored upside down as the game
// draws it, and the Obsidian Sun Box's horns lie where the game adds their
// highlights.
#include <gtest/gtest.h>
#include <raylib.h>

#include <cstdio>
#include <initializer_list>
#include <string>

#include "secrets/design_colours.h"
#include "secrets/design_library.h"

#ifdef UMBRAFELL_BUILD_ASSETS_DIR

namespace {

// Path of a picture in the build's design library.
std::string Picture(const char* prefix, int index) {
    char name[64];
    DesignSpritePath(name, (int)sizeof name, "", prefix, index);
    return std::string(UMBRAFELL_BUILD_ASSETS_DIR) + "/" + (name + 7);  // past "assets/"
}

// Opaque pixels of a picture.
int OpaquePixels(const Image& img) {
    int n = 0;
    for (int y = 0; y < img.height; y++)
        for (int x = 0; x < img.width; x++) n += GetImageColor(img, x, y).a >= 128;
    return n;
}

TEST(DesignPicturesTest, EveryPictureTheGameLooksForIsDrawn) {
    struct Set {
        const char* prefix;
        int first, last;
    };
    const Set SETS[] = {{"artifact", 5, 17}, {"key", 0, 14}, {"locked", 0, 15}, {"coin_pile", 0, 7}};
    SetTraceLogLevel(LOG_WARNING);
    for (const Set& s : SETS) {
        for (int i = s.first; i <= s.last; i++) {
            std::string path = Picture(s.prefix, i);
            Image img = LoadImage(path.c_str());
            ASSERT_NE(img.data, nullptr) << path;
            EXPECT_EQ(img.width, 64) << path;
            EXPECT_EQ(img.height, 64) << path;
            int n = OpaquePixels(img);
            EXPECT_GT(n, 300) << path << " is nearly empty";
            EXPECT_LT(n, 64 * 64) << path << " has no transparent background";
            UnloadImage(img);
        }
    }
    // The built-in artifacts keep their drawings.
    for (int a = 0; a < 5; a++) EXPECT_FALSE(FileExists(Picture("artifact", a).c_str())) << a;
}

TEST(DesignPicturesTest, PicturesAreStoredUpsideDown) {
    // The coin pile's shadow lies at the bottom of the picture as drawn, so at the top of the file.
    Image img = LoadImage(Picture("coin_pile", 0).c_str());
    ASSERT_NE(img.data, nullptr);
    int top = 0, bottom = 0;
    for (int x = 0; x < 64; x++) {
        for (int y = 0; y < 8; y++) top += GetImageColor(img, x, y).a >= 128;
        for (int y = 56; y < 64; y++) bottom += GetImageColor(img, x, y).a >= 128;
    }
    EXPECT_GT(top, bottom);
    UnloadImage(img);
}

TEST(DesignPicturesTest, TheSunBoxHornsLieUnderTheirHighlights) {
    Image img = LoadImage(Picture("locked", 11).c_str());
    ASSERT_NE(img.data, nullptr);
    ImageFlipVertical(&img);  // as the game shows it
    for (const auto& l : SUN_BOX_HORN_HIGHLIGHTS) {
        for (float u : {0.2f, 0.5f, 0.8f}) {
            // Points along each highlight, on the doubled design grid.
            float x = 2.0f * (l[0] + (l[2] - l[0]) * u), y = 2.0f * (l[1] + (l[3] - l[1]) * u);
            Color c = GetImageColor(img, (int)x, (int)y);
            EXPECT_GE(c.a, 128) << "(" << x << ", " << y << ")";
            EXPECT_GT(c.r, 60) << "(" << x << ", " << y << ") is grey horn, not outline or box";
        }
    }
    UnloadImage(img);
}

}  // namespace

#endif
