// The shop in the real window, driven by scripted clicks through the frame
// loop: open it from the home card, switch tabs, buy by clicking, and see the
// open tab drawn in its colour.
#include <gtest/gtest.h>
#include <raylib.h>
#include <rlgl.h>

#include <filesystem>

#include "core/clock.h"
#include "core/raw_input.h"
#include "core/world.h"
#include "game/game.h"
#include "progress/shop.h"
#include "support/script.h"
#include "support/temp_dir.h"
#include "support/window_size.h"
#include "ui/menu.h"
#include "ui/shop_page.h"

namespace {

class ShopDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(IsWindowReady()) << "no X display: run under xvfb-run";
        ResizeTestWindow(1280, 720);  // the pages' canvas is the window itself
        ASSERT_TRUE(dir.EnterGameTree());  // purchases write the saves here
        GameResetForTests();
    }
    void TearDown() override {
        GameResetForTests();
        ResizeTestWindow(800, 600);
    }

    static int W() { return GetScreenWidth(); }
    static int H() { return GetScreenHeight(); }
    // One frame of the loop at the window's size: update, then draw, and
    // return what reached the screen.
    static Image Frame(ScriptFrame f) {
        f.Size(W(), H());
        StepGame(f);
        BeginDrawing();
        ClearBackground(pal_b);
        DrawMenu((float)ClockNow());
        rlDrawRenderBatchActive();
        Image shot = LoadImageFromScreen();
        EndDrawing();
        return shot;
    }
    static void FrameOnly(const ScriptFrame& f) { UnloadImage(Frame(f)); }
    static ScriptFrame ClickAt(Vector2 p) { return ScriptFrame{}.Click(p.x, p.y); }
    static Vector2 Centre(Rectangle r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

    TempDir dir;
};

TEST_F(ShopDisplayTest, OpenFromTheCardSwitchTabsAndBuyByClicking) {
    coin_balance = 1000;
    shopTab = SHOP_TAB_UPGRADES;
    ShopPageLayout l = GetShopPageLayout(W(), H());

    // The click on the card opens the page; where it lands on the page (a tab
    // or a button) it does nothing there.
    RawInputSet(ScriptFrame{}.Size(W(), H()).f);
    MainMenuRects home;
    GetMainMenuRects(&home);
    Rectangle card = home.r[MT_SHOP];
    Rectangle overlap = GetCollisionRec(card, l.tabs[SHOP_TAB_SKINS]);
    Vector2 at = overlap.width > 0 ? Centre(overlap) : Centre(card);
    FrameOnly(ClickAt(at));
    ASSERT_EQ(menuSub, PAGE_SHOP);
    EXPECT_EQ(shopTab, SHOP_TAB_UPGRADES);

    // A click on SPEED BOOST's button buys a level.
    FrameOnly(ClickAt(Centre(ShopRowButtonRect(l, 0, 0))));
    EXPECT_EQ(spd_level, 1);
    EXPECT_EQ(coin_balance, 800);

    // The PERKS tab, then EXTRA SLOT I.
    FrameOnly(ClickAt(Centre(l.tabs[SHOP_TAB_PERKS])));
    EXPECT_EQ(shopTab, SHOP_TAB_PERKS);
    FrameOnly(ClickAt(Centre(ShopRowButtonRect(l, 0, 0))));
    EXPECT_EQ(perk_slots, 1);
    EXPECT_EQ(coin_balance, 300);

    // Each tab, once open, is drawn filled in its own colour: green, amber, violet.
    struct Case {
        int tab;
        bool (*hue)(Color);
    } cases[] = {
        {SHOP_TAB_SKINS, [](Color c) { return c.g > c.r && c.g > c.b; }},
        {SHOP_TAB_UPGRADES, [](Color c) { return c.r > c.g && c.g > c.b + 40; }},
        {SHOP_TAB_PERKS, [](Color c) { return c.b > c.g + 40 && c.r > c.g; }},
    };
    for (const Case& c : cases) {
        FrameOnly(ClickAt(Centre(l.tabs[c.tab])));
        Rectangle t = l.tabs[c.tab];
        Image shot = Frame(ScriptFrame{}.Mouse(2, (float)H() - 2));
        Color px = GetImageColor(shot, (int)(t.x + 14), (int)(t.y + t.height * 0.75f));
        EXPECT_TRUE(c.hue(px)) << "tab " << c.tab << ": " << (int)px.r << " " << (int)px.g << " " << (int)px.b;
        UnloadImage(shot);
    }

    // The back button closes the page.
    FrameOnly(ClickAt({60.0f, (float)H() - 70.0f}));
    EXPECT_EQ(menuSub, PAGE_HOME);
}

}  // namespace
