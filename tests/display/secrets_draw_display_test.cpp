// Locks, keys, artifacts and coin pile drawn in the real test window (opened
// once by the window environment of this program): the colours the game
// fixes, the shared gold key, a design drawn as another in its own glow,
// pictures that replace the drawings upside down as the files hold them, the
// coin-pile selection, the opening animation on the clock and the steady
// glows of the photosensitive setting.
#include <gtest/gtest.h>
#include <raylib.h>
#include <rlgl.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/clock.h"
#include "core/settings.h"
#include "game/game.h"
#include "secrets/artifacts.h"
#include "secrets/design_library.h"
#include "secrets/locks.h"
#include "secrets/secrets_draw.h"
#include "support/temp_dir.h"

namespace {

// Tests treat this exact background as "nothing drawn": a zero-tolerance match against it proves a
// spot was left untouched, and OverBg blends translucent colours over it.
constexpr Color BG = {20, 22, 30, 255};

// Each test draws into the shared window, captures the frame into `shot` and checks single pixels
// or whole blocks against expected colours.
class SecretsDrawDisplayTest : public ::testing::Test {
protected:
    // Starts every test in the main-game lock look with no locked objects on the floor and the
    // design sprites reset, so pictures from an earlier test cannot leak in.
    void SetUp() override {
        ASSERT_TRUE(IsWindowReady()) << "no X display: run under xvfb-run";
        GameResetForTests();
        ResetDesignSprites();
        SetLockChallengeLook(0);
        lockedObjectCount = 0;
    }
    // Frees the last capture and restores the global state the tests change; the lock look goes
    // back to -1 rather than 0.
    void TearDown() override {
        if (shot.data) UnloadImage(shot);
        ResetDesignSprites();
        SetLockChallengeLook(-1);
        lockedObjectCount = 0;
        GameResetForTests();
    }

    // Draws one frame with `draw` over a plain background and keeps the picture in `shot`.
    template <typename F>
    void Shoot(F draw) {
        // The frame is begun and cleared here, so each capture holds only what `draw` adds to the
        // background.
        BeginDrawing();
        ClearBackground(BG);
        draw();
        // Flushes rlgl's pending batch so the captured screen already holds this frame's shapes;
        // without it the capture could miss geometry still queued in the batch.
        rlDrawRenderBatchActive();
        // The previous capture is released before replacing it, so repeated shots in one test do
        // not leak images.
        if (shot.data) UnloadImage(shot);
        shot = LoadImageFromScreen();
        EndDrawing();
    }

    // Screen coordinates into the latest capture; reads are only meaningful after Shoot.
    Color At(int x, int y) const { return GetImageColor(shot, x, y); }

    // Copy of a w x h block of the current shot.
    Image Block(int x, int y, int w, int h) const {
        // Returns a new image that the caller must UnloadImage; comparing blocks keeps working
        // after `shot` is replaced.
        return ImageFromImage(shot, {(float)x, (float)y, (float)w, (float)h});
    }

    // Compares only red, green and blue, so alpha differences never count; images of different
    // sizes are never equal.
    static bool SameImage(const Image& a, const Image& b) {
        if (a.width != b.width || a.height != b.height) return false;
        for (int y = 0; y < a.height; y++)
            for (int x = 0; x < a.width; x++) {
                Color p = GetImageColor(a, x, y), q = GetImageColor(b, x, y);
                if (p.r != q.r || p.g != q.g || p.b != q.b) return false;
            }
        return true;
    }

    // Checks each channel on its own against `tol`, so a failure reports exactly which channel
    // drifted and by how much.
    static void ExpectColour(Color got, Color want, int tol, const char* what) {
        EXPECT_LE(std::abs(got.r - want.r), tol) << what << ": r " << (int)got.r << " vs " << (int)want.r;
        EXPECT_LE(std::abs(got.g - want.g), tol) << what << ": g " << (int)got.g << " vs " << (int)want.g;
        EXPECT_LE(std::abs(got.b - want.b), tol) << what << ": b " << (int)got.b << " vs " << (int)want.b;
    }

    // The colour a translucent colour of alpha a leaves over the background.
    static Color OverBg(Color c, int a) {
        // Integer blend per channel, e.g. a channel of 188 at alpha 39 over 20 gives (188*39 +
        // 20*216)/255 = 11652/255 = 45.
        auto ch = [a](int s, int d) { return (unsigned char)((s * a + d * (255 - a)) / 255); };
        return {ch(c.r, BG.r), ch(c.g, BG.g), ch(c.b, BG.b), 255};
    }

    // A picture file: its upper half one colour, its lower half another.
    static void WritePicture(const std::string& name, Color top, Color bottom) {
        // The path is relative, so the file lands in the working directory, which the tests first
        // move into a TempDir.
        std::filesystem::create_directories("assets/design_library");
        // An 8x8 image whose rows 0 to 3 get the top colour and rows 4 to 7 the bottom one.
        Image img = GenImageColor(8, 8, bottom);
        ImageDrawRectangle(&img, 0, 0, 8, 4, top);
        ASSERT_TRUE(ExportImage(img, ("assets/design_library/" + name).c_str()));
        UnloadImage(img);
    }

    static void WriteText(const std::string& path, const char* text) {
        FILE* f = std::fopen(path.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs(text, f);
        std::fclose(f);
    }

    // A locked object of a design on tile (3, 3), opening since `start` when start >= 0.
    static void OneLock(int design, double start = -1.0) {
        // Puts the only locked object on tile (3, 3) with key mask 1u; a negative start stores
        // time 0.0 and leaves it closed.
        lockedObjects[0] = LockedObject{3, 3, design, 1u, 'A', start < 0 ? 0.0 : start, start >= 0};
        lockedObjectCount = 1;
    }

    // Starts with null data, which is what Shoot and TearDown check before unloading.
    Image shot = {};
};

TEST_F(SecretsDrawDisplayTest, KeysWithoutAPictureFromFourOnShareTheGoldKey) {
    // Photosensitivity keeps the glows steady, so separate shots of keys can match pixel for
    // pixel.
    photosensitivity = true;
    Shoot([] { DrawUniversalKeyIcon(7, 100, 100, 64, 1.0f); });
    Image seven = Block(100, 100, 64, 64);
    ExpectColour(At(118, 146), {255, 95, 52, 255}, 4, "key 7 gem");
    Shoot([] { DrawUniversalKeyIcon(4, 100, 100, 64, 1.0f); });
    Image four = Block(100, 100, 64, 64);
    Shoot([] { DrawUniversalKeyIcon(0, 100, 100, 64, 1.0f); });
    Image zero = Block(100, 100, 64, 64);
    // Keys 7 and 4 draw the same gold key, while key 0 has its own drawing.
    EXPECT_TRUE(SameImage(seven, four));
    EXPECT_FALSE(SameImage(seven, zero));
    UnloadImage(seven);
    UnloadImage(four);
    UnloadImage(zero);
    // Keys outside 0..14 and empty sizes draw nothing.
    Shoot([] {
        DrawUniversalKeyIcon(-1, 100, 100, 64, 1.0f);
        DrawUniversalKeyIcon(15, 100, 100, 64, 1.0f);
        DrawUniversalKeyIcon(3, 100, 100, 0, 1.0f);
    });
    // Samples every fourth pixel across a square slightly larger than the icon area, with zero
    // tolerance.
    for (int y = 96; y < 168; y += 4)
        for (int x = 96; x < 168; x += 4) ExpectColour(At(x, y), BG, 0, "nothing drawn");
}

TEST_F(SecretsDrawDisplayTest, PicturesReplaceTheDrawingsUpsideDownAsTheFilesHoldThem) {
    TempDir dir;
    ASSERT_TRUE(dir.Enter());
    const Color TOP_RED = {220, 30, 30, 255}, LOW_BLUE = {30, 40, 220, 255};
    WritePicture("key_07.png", TOP_RED, LOW_BLUE);
    WritePicture("locked_03.png", TOP_RED, LOW_BLUE);
    Shoot([] {
        DrawUniversalKeyIcon(7, 100, 100, 64, 1.0f);
        DrawUniversalKeyIcon(4, 200, 100, 64, 1.0f);
        DrawLockedObjectIcon(3, 300, 100, 64);
    });
    // The file's top row shows at the bottom of the square.
    ExpectColour(At(132, 104), LOW_BLUE, 2, "key picture, top");
    ExpectColour(At(132, 160), TOP_RED, 2, "key picture, bottom");
    // A pixel one step inside the corner shows the 8x8 picture stretched over the whole 64-pixel
    // square.
    ExpectColour(At(101, 101), LOW_BLUE, 2, "key picture fills the square");
    // Same offset as the gem checked on key 7 in the gold-key test: key 4 has no picture file, so
    // it keeps the built-in drawing.
    ExpectColour(At(218, 146), {255, 95, 52, 255}, 4, "key 4 keeps the gold key");
    ExpectColour(At(332, 104), LOW_BLUE, 2, "lock picture, top");
    ExpectColour(At(332, 160), TOP_RED, 2, "lock picture, bottom");
}

TEST_F(SecretsDrawDisplayTest, TheSunBoxPictureGetsItsHornHighlights) {
    TempDir dir;
    ASSERT_TRUE(dir.Enter());
    // An all-black picture, so any bright pixel can only come from the highlights drawn over it.
    WritePicture("locked_11.png", BLACK, BLACK);
    Shoot([] { DrawLockedObjectIcon(11, 300, 200, 64); });
    // Left horn, first highlight: design (8.6, 12.2) to (6.6, 8.4), drawn twice the size.
    Color c = At(315, 220);
    EXPECT_GT(c.r, 150) << "a bright line along the horn";
    ExpectColour(At(340, 204), BLACK, 0, "the picture elsewhere");
}

TEST_F(SecretsDrawDisplayTest, DesignNineLooksLikeTheChestButGlowsInItsOwnAccent) {
    photosensitivity = true;  // a steady glow: alpha 28 + 22 x 0.5
    OneLock(0);
    Shoot([] { EXPECT_TRUE(DrawLockedObjectAt(3, 3, 100, 100, 1.0f)); });
    // A 20x9 block of the chest body must be identical for designs 0 and 9; only the glow pixel
    // below it may differ.
    Image chest0 = Block(106, 117, 20, 9);
    Color glow0 = At(116, 133);
    OneLock(9);
    Shoot([] { DrawLockedObjectAt(3, 3, 100, 100, 1.0f); });
    Image chest9 = Block(106, 117, 20, 9);
    Color glow9 = At(116, 133);
    EXPECT_TRUE(SameImage(chest0, chest9));
    UnloadImage(chest0);
    UnloadImage(chest9);
    // The expected alpha of 39 is 28 + 22 x 0.5 under the photosensitive setting.
    ExpectColour(glow0, OverBg(lockedObjectAccent[0], 39), 3, "design 0 glow");
    ExpectColour(glow9, OverBg(lockedObjectAccent[9], 39), 3, "design 9 glow");
    ExpectColour(glow9, OverBg({188, 231, 100, 255}, 39), 3, "design 9 accent");
}

TEST_F(SecretsDrawDisplayTest, AnOpeningLockShrinksAndShakesOnTheGameClock) {
    // `size` and `shake` are the values expected in lockSprite after the draw.
    struct Case {
        int design;
        double since;  // seconds since the key was used; negative: closed
        bool photo;
        float size, shake;
    };
    const Case CASES[] = {
        {0, -1.0, false, 1.0f, 0.0f},
        {0, 0.05, false, LockOpeningSizeFactor(0.1f), LockOpeningShake(0.1f)},
        {0, 0.4, false, 0.343f, 0.0f},
        {0, 0.4, true, 0.343f, 0.0f},  // the animation plays whatever the setting
        {14, 0.4, false, 0.343f * 1.12f, 0.0f},
        {14, -1.0, false, 1.12f, 0.0f},
        {8, -1.0, false, 1.0f, 0.0f},
        {5, 0.7, false, 0.08f, 0.0f},
    };
    for (const Case& c : CASES) {
        photosensitivity = c.photo;
        // A lock that is opening starts at clock time 10.0; a closed case passes -1, so OneLock
        // leaves it closed.
        OneLock(c.design, c.since >= 0 ? 10.0 : -1.0);
        // Sets the game clock to 10.0 plus `since`, so the lock is seen exactly `since` seconds
        // into its opening.
        ClockBeginFrame(1.0f / 60.0f, 10.0 + (c.since >= 0 ? c.since : 0.0));
        Shoot([] { DrawLockedObjectAt(3, 3, 200, 160, 2.0f); });
        // lockSprite keeps the last draw's parameters; origin and scale stay fixed while size and
        // shake follow the animation and the design.
        EXPECT_FLOAT_EQ(lockSprite.ox, 200.0f);
        EXPECT_FLOAT_EQ(lockSprite.oy, 160.0f);
        EXPECT_FLOAT_EQ(lockSprite.scale, 1.0f);
        EXPECT_NEAR(lockSprite.size, c.size, 0.002f) << "design " << c.design << " after " << c.since;
        EXPECT_NEAR(lockSprite.shake, c.shake, 1e-4f) << "design " << c.design << " after " << c.since;
        // Of all the cases, only the one at 0.05 seconds may have a nonzero shake.
        EXPECT_NE(lockSprite.shake == 0.0f, c.since == 0.05) << "only the start shakes";
    }
    // In a challenge run the seals grow too.
    SetLockChallengeLook(1);
    OneLock(11);
    Shoot([] { DrawLockedObjectAt(3, 3, 200, 160, 2.0f); });
    EXPECT_NEAR(lockSprite.size, 1.18f, 1e-5f);
    // No lock on the tile: nothing is drawn.
    lockedObjectCount = 0;
    // With no lock on the tile the call returns false and the tile's area stays background.
    Shoot([] { EXPECT_FALSE(DrawLockedObjectAt(3, 3, 200, 160, 2.0f)); });
    ExpectColour(At(216, 176), BG, 0, "empty tile");
}

// At times 0.3 and 1.9 the frames must differ normally and be identical when photosensitive.
TEST_F(SecretsDrawDisplayTest, PhotosensitivityStopsTheGlowsAndSealsPulsing) {
    OneLock(8);
    auto scene = [](float t) {
        return [t] {
            DrawLockedObjectAt(3, 3, 100, 100, t);
            DrawUniversalKeyIcon(5, 200, 100, 64, t);
        };
    };
    for (int photo = 0; photo < 2; photo++) {
        photosensitivity = photo == 1;
        Shoot(scene(0.3f));
        // The block spans both the lock at 100 and the key icon drawn at 200 to 264.
        Image a = Block(90, 90, 180, 80);
        Shoot(scene(1.9f));
        Image b = Block(90, 90, 180, 80);
        EXPECT_EQ(SameImage(a, b), photosensitivity) << "photosensitive " << photosensitivity;
        UnloadImage(a);
        UnloadImage(b);
    }
}

TEST_F(SecretsDrawDisplayTest, ArtifactsShowTheirColourWhenLitAndGreyWhenNot) {
    struct Case {
        int artifact;
        int x, y;  // a pixel of the main colour (or the accent dot)
        Color lit, unlit;
    };
    const Case CASES[] = {
        {0, 190, 205, {255, 172, 55, 255}, {100, 94, 118, 255}},    // the crown's band
        {9, 200, 200, {255, 245, 220, 255}, {137, 130, 150, 255}},  // the emblem's accent dot
        {9, 200, 172, {183, 146, 255, 255}, {100, 94, 118, 255}},   // the emblem's ring
    };
    for (const Case& c : CASES) {
        for (int lit = 0; lit < 2; lit++) {
            // Each case is drawn twice, unlit then lit, and checked at its pixel against the
            // matching colour.
            Shoot([&] { DrawArtifactIcon(c.artifact, {200, 200}, 100, lit == 1); });
            ExpectColour(At(c.x, c.y), lit ? c.lit : c.unlit, 2, lit ? "lit" : "unlit");
        }
    }
    Shoot([] {
        DrawArtifactIcon(-1, {200, 200}, 100, true);
        DrawArtifactIcon(18, {200, 200}, 100, true);
    });
    // Artifacts -1 and 18 must leave the centre untouched.
    ExpectColour(At(200, 200), BG, 0, "artifacts outside 0..17 draw nothing");
}

TEST_F(SecretsDrawDisplayTest, ArtifactsNotTakenAreGreyWhetherTheyHaveAPictureOrNot) {
    TempDir dir;
    ASSERT_TRUE(dir.ok() && dir.Enter());
    const Color PICTURE_RED = {220, 30, 30, 255};
    WritePicture("artifact_07.png", PICTURE_RED, PICTURE_RED);
    // Marks artifacts 0 and 7 as accepted, which lets artifact 7's picture be used at all.
    ParseArtifactRatings("0 ACCEPTED\n7 ACCEPTED\n");
    ASSERT_TRUE(ArtifactDesignPlayable(7));
    // Artifact 7 has a picture, artifact 0 the built-in drawing: unlit, both are grey.
    Shoot([] {
        DrawArtifactIcon(7, {200, 200}, 100, false);
        DrawArtifactIcon(0, {400, 200}, 100, false);
    });
    for (int cx : {200, 400}) {
        int coloured = 0, drawn = 0;
        for (int y = 150; y < 250; y++)
            for (int x = cx - 50; x < cx + 50; x++) {
                Color c = At(x, y);
                if (c.r == BG.r && c.g == BG.g && c.b == BG.b) continue;
                drawn++;
                // hi and lo are the brightest and darkest channels; a spread above 40 counts the
                // pixel as coloured, since grey pixels have nearly equal channels.
                int hi = c.r > c.g ? (c.r > c.b ? c.r : c.b) : (c.g > c.b ? c.g : c.b);
                int lo = c.r < c.g ? (c.r < c.b ? c.r : c.b) : (c.g < c.b ? c.g : c.b);
                coloured += hi - lo > 40;
            }
        // Requiring over 200 drawn pixels keeps an empty icon from passing the grey check.
        EXPECT_GT(drawn, 200) << cx;
        EXPECT_EQ(coloured, 0) << "artifact at " << cx << " shows colour before it was taken";
    }
    // Taken, the picture shows.
    Shoot([] { DrawArtifactIcon(7, {200, 200}, 100, true); });
    ExpectColour(At(200, 200), PICTURE_RED, 2, "taken artifact picture");
    // The ratings parsed above are cleared here, because TearDown resets sprites but not the
    // design library.
    ResetDesignLibrary();
}

TEST_F(SecretsDrawDisplayTest, TheCoinPileFollowsTheSelectionUntilARefresh) {
    TempDir dir;
    ASSERT_TRUE(dir.Enter());
    Shoot([] { DrawCoinPileIcon({200, 200}, 100); });
    // With no pictures in the temporary directory the built-in pile is drawn.
    ExpectColour(At(200, 194), {240, 174, 54, 255}, 2, "built-in pile without pictures");
    // The refresh comes before any file exists; the pile selection is first read at the draw after
    // it.
    RefreshSelectedCoinPile();
    const Color PILE_GREEN = {40, 200, 60, 255}, TOP_RED = {220, 30, 30, 255};
    WritePicture("coin_pile_00.png", PILE_GREEN, PILE_GREEN);
    WritePicture("coin_pile_03.png", TOP_RED, TOP_RED);
    WriteText("assets/design_library/coin_pile_selected.txt", "9\n");
    Shoot([] { DrawCoinPileIcon({200, 200}, 100); });
    // The selection file says 9, yet picture 0 is the one drawn.
    ExpectColour(At(200, 200), PILE_GREEN, 2, "selection 9 takes picture 0");
    ExpectColour(At(152, 152), PILE_GREEN, 2, "the picture fills the square");
    WriteText("assets/design_library/coin_pile_selected.txt", "3\n");
    Shoot([] { DrawCoinPileIcon({200, 200}, 100); });
    // Changing the file alone has no effect: the earlier selection stays until the next refresh.
    ExpectColour(At(200, 200), PILE_GREEN, 2, "read once until the next run");
    RefreshSelectedCoinPile();
    Shoot([] { DrawCoinPileIcon({200, 200}, 100); });
    ExpectColour(At(200, 200), TOP_RED, 2, "selection 3 after a refresh");
    ShutdownArtifactAssets();
    // Shutdown releases the pile texture and leaves its id at 0.
    EXPECT_EQ(coinPileTexture.id, 0u);
}

TEST_F(SecretsDrawDisplayTest, APictureIsLoadedOnceAndReleasedAtShutDown) {
    TempDir dir;
    ASSERT_TRUE(dir.Enter());
    WritePicture("key_02.png", WHITE, BLACK);
    WritePicture("locked_05.png", WHITE, BLACK);
    // The first load reads key_02.png, an 8-pixel-wide picture, into slot 2 and marks it checked.
    ASSERT_TRUE(LoadDesignSprite(&keyArchiveTextures[2], &keyArchiveChecked[2], "keys", "key", 2));
    unsigned id = keyArchiveTextures[2].id;
    EXPECT_NE(id, 0u);
    EXPECT_EQ(keyArchiveTextures[2].width, 8);
    std::filesystem::remove("assets/design_library/key_02.png");
    // With the file deleted, the load still succeeds and keeps the same texture id: slot 2 is
    // already checked, so the file is not read again.
    EXPECT_TRUE(LoadDesignSprite(&keyArchiveTextures[2], &keyArchiveChecked[2], "keys", "key", 2));
    EXPECT_EQ(keyArchiveTextures[2].id, id);
    Shoot([] {
        // Locked design 5 has a picture file; 6 has none and 16 also draws nothing, so both return
        // false.
        EXPECT_TRUE(DrawArchivedLockedSprite(5));
        EXPECT_FALSE(DrawArchivedLockedSprite(6));
        EXPECT_FALSE(DrawArchivedLockedSprite(16));
    });
    // Map-asset shutdown releases both key and locked-object textures, setting their ids to 0.
    ShutdownMapAssets();
    EXPECT_EQ(keyArchiveTextures[2].id, 0u);
    EXPECT_EQ(lockedArchiveTextures[5].id, 0u);
}

TEST_F(SecretsDrawDisplayTest, EveryDesignKeyAndArtifactDrawsAtEveryStage) {
    // Stages run from closed (-1) through the start of opening, around 0.5 seconds and long after
    // it, at 3.0.
    const double STAGES[] = {-1.0, 0.0, 0.03, 0.1, 0.2, 0.35, 0.49, 0.5, 3.0};
    for (int look = 0; look < 2; look++) {
        SetLockChallengeLook(look);
        for (int d = 0; d < LOCKED_DESIGN_COUNT; d++) {
            for (double s : STAGES) {
                OneLock(d, s >= 0 ? 10.0 : -1.0);
                ClockBeginFrame(1.0f / 60.0f, 10.0 + (s >= 0 ? s : 0.0));
                // Every design, in both looks and at every stage, must report that it drew.
                Shoot([] { EXPECT_TRUE(DrawLockedObjectAt(3, 3, 100, 100, 1.7f)); });
            }
            Shoot([d] { DrawLockedObjectIcon(d, 100, 100, 48); });
            // The pixel at (124, 124) is the centre of the 48-pixel icon at (100, 100); it must
            // not be background.
            EXPECT_NE(ColorToInt(At(124, 124)), ColorToInt(BG)) << "icon of design " << d;
        }
    }
    Shoot([] {
        for (int k = 0; k < UNIVERSAL_KEY_COUNT; k++) DrawUniversalKeyIcon(k, 10 + 30 * k, 300, 28, 0.5f);
        for (int a = 0; a < ARTIFACT_COUNT; a++) {
            DrawArtifactIcon(a, {24.0f + 40 * a, 400}, 25, true);
            DrawArtifactIcon(a, {24.0f + 40 * a, 440}, 25, false);
        }
        // These calls use out-of-range designs or a zero size; the test asserts nothing about them
        // beyond completing the frame.
        DrawLockedObjectIcon(16, 100, 100, 48);
        DrawLockedObjectIcon(3, 100, 100, 0);
        DrawLockedObjectClosed(-1, 0.0f);
        DrawLockedObjectOpened(99, 0.5f, WHITE);
    });
}

}  // namespace
