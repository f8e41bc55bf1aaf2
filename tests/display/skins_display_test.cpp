// Skins in the real window: every skin draws in play, dead, facing either way
// and in the shop preview; the picture skins with and without their files; and
// runs played in several skins, bought by clicking in the shop.
#include <gtest/gtest.h>
#include <raylib.h>
#include <rlgl.h>

#include <filesystem>

#include "core/clock.h"
#include "core/colours.h"
#include "core/raw_input.h"
#include "core/settings.h"
#include "core/world.h"
#include "floors/skin_draw.h"
#include "game/game.h"
#include "progress/shop.h"
#include "progress/skins.h"
#include "support/script.h"
#include "support/temp_dir.h"
#include "support/walk.h"
#include "support/window_size.h"
#include "ui/menu.h"
#include "ui/shop_page.h"

namespace {

const Color BACKDROP = {20, 22, 30, 255};

class SkinsDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(IsWindowReady()) << "no X display: run under xvfb-run";
        ResizeTestWindow(1280, 720);  // the pages' canvas is the window itself
        ASSERT_TRUE(dir.EnterGameTree());  // no assets here: the picture skins have no pictures
        GameResetForTests();
        ResetSkinPictures();
    }
    void TearDown() override {
        ResetSkinPictures();
        GameResetForTests();
        ResizeTestWindow(800, 600);
    }

    // Draws one figure on a plain backdrop and returns the screen.
    static Image Draw(int skin, float r, Color colour, bool left, bool inPlay, float t = 1.3f) {
        BeginDrawing();
        ClearBackground(BACKDROP);
        DrawSkinFigure(skin, 200.0f, 150.0f, r, colour, t, left, inPlay);
        rlDrawRenderBatchActive();
        Image shot = LoadImageFromScreen();
        EndDrawing();
        return shot;
    }
    // Pixels around (200, 150) that differ from the backdrop.
    static int Changed(const Image& shot, int half = 60) {
        int n = 0;
        for (int y = 150 - half; y < 150 + half; y++)
            for (int x = 200 - half; x < 200 + half; x++) {
                Color c = GetImageColor(shot, x, y);
                n += c.r != BACKDROP.r || c.g != BACKDROP.g || c.b != BACKDROP.b;
            }
        return n;
    }
    static bool Near(Color a, Color b, int tol = 12) {
        return abs(a.r - b.r) <= tol && abs(a.g - b.g) <= tol && abs(a.b - b.b) <= tol;
    }

    TempDir dir;
};

TEST_F(SkinsDisplayTest, EverySkinDrawsEveryWayWithoutItsPictures) {
    for (int photo = 0; photo <= 1; photo++) {
        photosensitivity = photo == 1;
        for (int skin = -1; skin <= SKIN_COUNT; skin++) {
            SCOPED_TRACE(testing::Message() << "skin " << skin << (photo ? " photosensitive" : ""));
            for (int way = 0; way < 4; way++) {
                bool left = way & 1, inPlay = way & 2;
                float r = inPlay ? SkinBodyRadius(skin) : 16.0f;
                Image shot = Draw(skin, r, GetSkinColor(skin), left, inPlay);
                int changed = Changed(shot);
                UnloadImage(shot);
                if (skin == 36)
                    EXPECT_EQ(changed, 0) << "without its picture the Poptart Cat is not drawn";
                else
                    EXPECT_GT(changed, (int)(2.0f * r * r)) << "way " << way;
            }
        }
    }
    photosensitivity = false;
    // The dead player wears Angel in the death colour.
    Image dead = Draw(29, 12.0f, pal_pd, false, true);
    EXPECT_TRUE(Near(GetImageColor(dead, 200 + 6, 150 + 6), pal_pd, 30));
    UnloadImage(dead);
}

TEST_F(SkinsDisplayTest, PictureSkinsFallBackWithoutTheirFilesAndUseThemWhenPresent) {
    // No pictures: the Glass Echo family is a plain disc of its colour.
    for (int skin : {49, 50, 51}) {
        SCOPED_TRACE(skin);
        Image shot = Draw(skin, 12.0f, GetSkinColor(skin), false, true);
        EXPECT_TRUE(Near(GetImageColor(shot, 200, 150), GetSkinColor(skin), 2));
        EXPECT_TRUE(Near(GetImageColor(shot, 200, 150 - 14), BACKDROP, 2)) << "nothing outside the disc";
        UnloadImage(shot);
    }

    // With the build's pictures: each is looked for once per process, so forget the misses.
    ASSERT_EQ(chdir(UMBRAFELL_GAME_DIR), 0);
    for (const char* path : SKIN_PICTURE_PATHS) ASSERT_TRUE(FileExists(path)) << path;
    ResetSkinPictures();
    // Cinder Sovereign's crown of flames rises above where the disc would end.
    Image sovereign = Draw(50, 12.0f, GetSkinColor(50), false, true);
    Color flame = GetImageColor(sovereign, 200, 150 - 14);
    EXPECT_TRUE(flame.r > 200 && flame.b < 120) << (int)flame.r << " " << (int)flame.g << " " << (int)flame.b;
    UnloadImage(sovereign);
    // The Poptart Cat: its pastry fills the middle; in play it is larger, with the trail behind.
    Image preview = Draw(36, 12.0f, GetSkinColor(36), false, false);
    Image play = Draw(36, 12.0f, GetSkinColor(36), false, true);
    int p = Changed(preview), q = Changed(play);
    EXPECT_GT(p, 300);
    EXPECT_GT(q, p + 200);
    // Facing left mirrors the cat: the head (grey) is then on the left side.
    Image left = Draw(36, 12.0f, GetSkinColor(36), true, false);
    Image right = Draw(36, 12.0f, GetSkinColor(36), false, false);
    auto grey = [](Color c) { return c.a > 0 && abs(c.r - c.g) < 12 && abs(c.g - c.b) < 16 && c.r > 120; };
    int leftGrey = 0, rightGrey = 0;
    for (int y = 140; y < 160; y++) {
        leftGrey += grey(GetImageColor(left, 200 - 12, y));
        rightGrey += grey(GetImageColor(right, 200 + 12, y));
    }
    EXPECT_GT(leftGrey, 3);
    EXPECT_GT(rightGrey, 3);
    UnloadImage(preview);
    UnloadImage(play);
    UnloadImage(left);
    UnloadImage(right);
    ASSERT_TRUE(dir.Enter());
}

TEST_F(SkinsDisplayTest, RunsInFiveSkinsBoughtByClickingInTheShop) {
    const int skins[5] = {5, 24, 37, 40, 46};
    coin_balance = 5000;
    eneon = false;
    for (int skin : skins) {
        SCOPED_TRACE(skin);
        // Buy it on the skins tab: the card's button, scrolled into view.
        menuSub = PAGE_SHOP;
        shopTab = SHOP_TAB_SKINS;
        Frame(ScriptFrame{}.Size(GetScreenWidth(), GetScreenHeight()));
        ShopPageLayout l = GetShopPageLayout(GetScreenWidth(), GetScreenHeight());
        Rectangle card;
        ASSERT_TRUE(ShopSkinCardRect(l, skin, 0, &card));
        skinScroll = (int)(card.y - l.view.y) - 20;
        if (skinScroll > ShopMaxScroll(l, SHOP_TAB_SKINS)) skinScroll = ShopMaxScroll(l, SHOP_TAB_SKINS);
        if (skinScroll < 0) skinScroll = 0;
        Rectangle b;
        ASSERT_TRUE(ShopSkinButtonRect(l, skin, skinScroll, &b));
        Frame(ScriptFrame{}.Size(GetScreenWidth(), GetScreenHeight()).Click(b.x + b.width / 2, b.y + b.height / 2));
        ASSERT_TRUE(SkinOwned(skin));
        ASSERT_EQ(skin_equipped, skin);

        // Back home and into a run; a step each way, drawn every frame.
        Frame(ScriptFrame{}.Press(KEY_ESCAPE));
        ASSERT_EQ(menuSub, PAGE_HOME);
        Frame(ScriptFrame{}.Press(KEY_ENTER));
        for (int i = 0; i < 90 && gs == GS_MENU; i++) Frame(ScriptFrame{});
        ASSERT_EQ(gs, GS_PLAY);
        for (int dir = -1; dir <= 1; dir += 2) {
            int tx = px + dir;
            if (SafeTile(tx, py)) StepTo(tx, py);
        }
        for (int i = 0; i < 20; i++) Frame(ScriptFrame{});
        EXPECT_EQ(gs, GS_PLAY);
        GameLeaveRun();
        Frame(ScriptFrame{});
    }
}

}  // namespace
