// The numeric rules behind the lock, key, artifact and coin-pile pictures: the
// design-space transform, the opening animation, the pulses and the steady
// photosensitive values, the picture file names, the coin-pile selection and
// the once-only look-up of a missing picture. None of these needs a window.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "game/game.h"
#include "secrets/locks.h"
#include "secrets/secrets_draw.h"
#include "support/temp_dir.h"

namespace {

class SecretsDrawRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameResetForTests();
        ResetDesignSprites();
        lockSprite = {0.0f, 0.0f, 1.0f, 1.0f, 0.0f};
    }
    void TearDown() override {
        ResetDesignSprites();
        GameResetForTests();
    }

    // Writes text to a file under the current folder, creating its folders.
    static void WriteFile(const std::string& path, const char* text) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        FILE* f = std::fopen(path.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs(text, f);
        std::fclose(f);
    }
};

TEST_F(SecretsDrawRulesTest, LockPointMapsTheDesignSpaceAroundItsCentre) {
    struct Case {
        LockSpriteTransform k;
        float x, y;
        float wantX, wantY;
    };
    const Case CASES[] = {
        {{0, 0, 1, 1, 0}, 0, 0, 0, 0},  // a tile at scale 1 is the identity
        {{0, 0, 1, 1, 0}, 32, 32, 32, 32},
        {{100, 50, 1, 1, 0}, 16, 16, 116, 66},  // the centre sits 16 px in
        {{100, 50, 2, 1, 0}, 0, 0, 100, 50},    // scale 2: a 64 px icon
        {{100, 50, 2, 1, 0}, 32, 32, 164, 114},
        {{0, 0, 1, 0.5f, 0}, 0, 0, 8, 8},  // half size shrinks towards (16, 16)
        {{0, 0, 1, 0.5f, 0}, 32, 32, 24, 24},
        {{0, 0, 1, 0.5f, 0}, 16, 16, 16, 16},     // the centre never moves
        {{10, 10, 0.75f, 1, 0}, 32, 0, 34, 10},   // a 24 px HUD key
        {{0, 0, 1, 1, 1.5f}, 16, 16, 17.5f, 16},  // shake moves sideways only
        {{0, 0, 2, 0.5f, -1}, 0, 32, 15, 48},
    };
    for (const Case& c : CASES) {
        lockSprite = c.k;
        Vector2 p = LockPoint(c.x, c.y);
        EXPECT_FLOAT_EQ(p.x, c.wantX)
            << "(" << c.x << ", " << c.y << ") scale " << c.k.scale << " size " << c.k.size;
        EXPECT_FLOAT_EQ(p.y, c.wantY)
            << "(" << c.x << ", " << c.y << ") scale " << c.k.scale << " size " << c.k.size;
    }
}

TEST_F(SecretsDrawRulesTest, LengthsScaleWithTheTransformButNeverDropBelowOnePixel) {
    lockSprite = {0, 0, 2, 0.5f, 0};
    EXPECT_FLOAT_EQ(LockLength(4.0f), 4.0f);
    lockSprite = {0, 0, 1, 0.08f, 0};
    EXPECT_FLOAT_EQ(LockLength(4.0f), 1.0f);
    EXPECT_FLOAT_EQ(LockLength(15.0f), 1.2f);
}

TEST_F(SecretsDrawRulesTest, OpeningProgressRunsFromTheKeyOverHalfASecond) {
    struct Case {
        bool opening;
        double start, now;
        float e;
    };
    const Case CASES[] = {
        {false, 0.0, 5.0, -1.0f},  // closed, whatever the clock says
        {true, 10.0, 10.0, 0.0f}, {true, 10.0, 10.1, 0.2f}, {true, 10.0, 10.4, 0.8f},
        {true, 10.0, 10.5, 1.0f}, {true, 10.0, 12.0, 1.0f},  // held at the end until revealed
        {true, 10.0, 9.0, 0.0f},                             // a clock behind the start counts as the start
    };
    for (const Case& c : CASES)
        EXPECT_NEAR(LockOpeningProgress(c.opening, c.start, c.now), c.e, 1e-5f)
            << "opening " << c.opening << " after " << c.now - c.start << " s";
}

TEST_F(SecretsDrawRulesTest, AnOpeningLockWobblesAndShakesThenShrinksAway) {
    struct Case {
        float seconds;  // since the key was used; negative: closed
        float size, shake;
    };
    const Case CASES[] = {
        {-1.0f, 1.0f, 0.0f},
        {0.0f, 1.0f, 0.0f},
        {0.05f, 1.0f + 0.045f * std::sin(2.0f), (1.0f - 0.1f / 0.22f) * std::sin(5.7f) * 1.1f},
        {0.1f, 1.0f + 0.045f * std::sin(4.0f), (1.0f - 0.2f / 0.22f) * std::sin(11.4f) * 1.1f},
        {0.11f, 1.0f + 0.045f * std::sin(4.4f), 0.0f},  // e = 0.22: the shake has stopped
        {0.15f, 1.0f, 0.0f},                            // e = 0.3: the shrink begins at full size
        {0.4f, 1.0f - (0.8f - 0.3f) / 0.7f * 0.92f, 0.0f},
        {0.5f, 0.08f, 0.0f},
        {0.9f, 0.08f, 0.0f},
    };
    for (const Case& c : CASES) {
        float e = LockOpeningProgress(c.seconds >= 0.0f, 0.0, c.seconds);
        EXPECT_NEAR(LockOpeningSizeFactor(e), c.size, 1e-4f) << c.seconds << " s";
        EXPECT_NEAR(LockOpeningShake(e), c.shake, 1e-4f) << c.seconds << " s";
    }
    EXPECT_NEAR(LockOpeningSizeFactor(LockOpeningProgress(true, 0.0, 0.4)), 0.343f, 0.001f);
}

TEST_F(SecretsDrawRulesTest, SealsAreLargerInChallengeRunsAndTheIrisAlways) {
    struct Case {
        int design;
        bool challenge;
        float boost;
    };
    const Case CASES[] = {{8, true, 1.18f},   {11, true, 1.18f}, {8, false, 1.0f}, {11, false, 1.0f},
                          {14, false, 1.12f}, {14, true, 1.12f}, {0, true, 1.0f},  {9, false, 1.0f}};
    for (const Case& c : CASES)
        EXPECT_FLOAT_EQ(LockDesignSizeBoost(c.design, c.challenge), c.boost)
            << "design " << c.design << " challenge " << c.challenge;
}

TEST_F(SecretsDrawRulesTest, TheLidOpensFullyByProgressPointTwoEight) {
    const float CASES[][2] = {{0.0f, 0.0f}, {0.08f, 0.0f}, {0.18f, 0.5f}, {0.28f, 1.0f}, {0.9f, 1.0f}};
    for (const auto& c : CASES) EXPECT_NEAR(LockOpenAmount(c[0]), c[1], 1e-5f) << "e = " << c[0];
}

TEST_F(SecretsDrawRulesTest, PhotosensitivityHoldsEveryGlowAndSealSteady) {
    const float TIMES[] = {0.0f, 0.37f, 1.0f, 2.5f, 13.3f};
    for (float t : TIMES) {
        EXPECT_FLOAT_EQ(LockGlowLevel(t, 3, 7, true), 0.5f) << t;
        EXPECT_FLOAT_EQ(LockSealPulse(t, true), 0.5f) << t;
        EXPECT_FLOAT_EQ(KeyGlowAlpha(t, true), 33.0f) << t;
    }
    // Without the setting they pulse, the lock glow in step with its tile.
    EXPECT_NE(LockGlowLevel(0.0f, 3, 7, false), LockGlowLevel(0.5f, 3, 7, false));
    EXPECT_NE(LockGlowLevel(1.0f, 3, 7, false), LockGlowLevel(1.0f, 4, 7, false));
    EXPECT_NEAR(LockGlowLevel(0.0f, 0, 0, false), 0.5f, 1e-6f);
    EXPECT_NE(LockSealPulse(0.0f, false), LockSealPulse(0.5f, false));
    for (float t = 0.0f; t < 5.0f; t += 0.05f) {
        EXPECT_GE(KeyGlowAlpha(t, false), 22.0f);
        EXPECT_LE(KeyGlowAlpha(t, false), 44.0f);
    }
}

TEST_F(SecretsDrawRulesTest, PicturePathsUseThePrefixAndTwoDigitsButNotTheFolder) {
    struct Case {
        const char* folder;
        const char* prefix;
        int index;
        const char* path;
    };
    const Case CASES[] = {
        {"keys", "key", 7, "assets/design_library/key_07.png"},
        {"keys", "key", 14, "assets/design_library/key_14.png"},
        {"locked_objects", "locked", 0, "assets/design_library/locked_00.png"},
        {"locked_objects", "locked", 15, "assets/design_library/locked_15.png"},
        {"artifacts", "artifact", 5, "assets/design_library/artifact_05.png"},
        {nullptr, "coin_pile", 3, "assets/design_library/coin_pile_03.png"},
        {"keys", "key", 123, "assets/design_library/key_123.png"},
    };
    for (const Case& c : CASES) {
        char buf[128] = "junk";
        DesignSpritePath(buf, (int)sizeof buf, c.folder, c.prefix, c.index);
        EXPECT_STREQ(buf, c.path);
    }
    char small[12];
    DesignSpritePath(small, (int)sizeof small, "keys", "key", 1);
    EXPECT_STREQ(small, "assets/desi");  // cut, never overrun
    DesignSpritePath(nullptr, 10, "keys", "key", 1);
    DesignSpritePath(small, 0, "keys", "key", 1);
}

TEST_F(SecretsDrawRulesTest, CoinPileSelectionOutsideZeroToSevenIsZero) {
    struct Case {
        const char* text;
        int choice;
    };
    const Case CASES[] = {
        {"0", 0},
        {"3", 3},
        {"7", 7},
        {"8", 0},
        {"9", 0},
        {"-1", 0},
        {"", 0},
        {"abc", 0},
        {" 5\n", 5},
        {"2 6", 2},
        {"6x", 6},
        {"+4", 4},
        {"99999999999999999999999", 0},
        {"\n\n1", 1},
    };
    for (const Case& c : CASES) EXPECT_EQ(ParseCoinPileSelection(c.text), c.choice) << "'" << c.text << "'";
    EXPECT_EQ(ParseCoinPileSelection(nullptr), 0);
}

TEST_F(SecretsDrawRulesTest, CoinPileSelectionIsReadFromItsFile) {
    TempDir dir;
    ASSERT_TRUE(dir.Enter());
    EXPECT_EQ(ReadCoinPileSelection(), 0);  // missing file
    WriteFile("assets/design_library/coin_pile_selected.txt", "9\n");
    EXPECT_EQ(ReadCoinPileSelection(), 0);
    WriteFile("assets/design_library/coin_pile_selected.txt", "5\n");
    EXPECT_EQ(ReadCoinPileSelection(), 5);
    // No picture for it: the built-in pile stays, and the file is looked at once until a refresh.
    EXPECT_FALSE(LoadSelectedCoinPile());
    EXPECT_TRUE(coinPileTextureChecked);
    RefreshSelectedCoinPile();
    EXPECT_FALSE(coinPileTextureChecked);
    EXPECT_EQ(coinPileTexture.id, 0u);
}

TEST_F(SecretsDrawRulesTest, AMissingPictureIsLookedForOnlyOnce) {
    TempDir dir;
    ASSERT_TRUE(dir.Enter());
    EXPECT_FALSE(LoadDesignSprite(&keyArchiveTextures[7], &keyArchiveChecked[7], "keys", "key", 7));
    EXPECT_TRUE(keyArchiveChecked[7]);
    // A picture that turns up later is not looked for again in this run.
    WriteFile("assets/design_library/key_07.png", "not looked at");
    EXPECT_FALSE(LoadDesignSprite(&keyArchiveTextures[7], &keyArchiveChecked[7], "keys", "key", 7));
    EXPECT_EQ(keyArchiveTextures[7].id, 0u);
    EXPECT_FALSE(keyArchiveChecked[6]);
    EXPECT_FALSE(LoadDesignSprite(nullptr, &keyArchiveChecked[6], "keys", "key", 6));
    EXPECT_FALSE(keyArchiveChecked[6]);
}

TEST_F(SecretsDrawRulesTest, ArtifactPicturesAreLoadedForPlayableArtifactsOnly) {
    TempDir dir;
    ASSERT_TRUE(dir.Enter());
    const int OUTSIDE[] = {-1, 18, 1000};
    for (int a : OUTSIDE) EXPECT_FALSE(LoadArtifactPicture(a)) << a;
    // Artifact 10 has no picture here, so it is not in play and its slot is never checked.
    ASSERT_FALSE(ArtifactDesignPlayable(10));
    EXPECT_FALSE(LoadArtifactPicture(10));
    EXPECT_FALSE(artifactTextureChecked[10]);
    // Artifact 0 is in play with its built-in drawing: its picture is looked for once.
    EXPECT_FALSE(LoadArtifactPicture(0));
    EXPECT_TRUE(artifactTextureChecked[0]);
}

}  // namespace
