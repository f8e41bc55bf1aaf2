// The shop page without a window: its layout at several sizes, and the clicks,
// wheel and held keys it takes, driven through scripted input.
#include <gtest/gtest.h>
#include <raylib.h>

#include "core/raw_input.h"
#include "core/world.h"
#include "progress/shop_fixture.h"
#include "progress/skins.h"
#include "support/script.h"
#include "ui/menu.h"
#include "ui/shop_page.h"

namespace {

class ShopPageTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        menuSub = PAGE_SHOP;
        SetShopPageOpen(true);  // opened on an earlier frame
        SetShopPageOpen(true);
    }

    // One frame of page input with the given scripted input at 1280x720.
    static void Input(const ScriptFrame& f) {
        RawInputSet(f.f);
        ShopPageHandleInput(GetShopPageLayout(f.f.screenW, f.f.screenH));
    }
    static ShopPageLayout Layout() { return GetShopPageLayout(1280, 720); }
    static Vector2 Centre(Rectangle r) { return {r.x + r.width / 2, r.y + r.height / 2}; }
    // A left click at the centre of r.
    static ScriptFrame ClickOn(Rectangle r) {
        Vector2 c = Centre(r);
        return ScriptFrame{}.Click(c.x, c.y);
    }
};

TEST_F(ShopPageTest, LayoutKeepsEveryPartInsideThePageAtEverySize) {
    const int sizes[][2] = {{1280, 720}, {640, 360}, {1600, 900}, {800, 450}};
    for (const auto& sz : sizes) {
        SCOPED_TRACE(testing::Message() << sz[0] << "x" << sz[1]);
        ShopPageLayout l = GetShopPageLayout(sz[0], sz[1]);
        float panelW = (float)(sz[0] - 64);
        for (int i = 0; i < SHOP_TAB_COUNT; i++) {
            EXPECT_FLOAT_EQ(l.tabs[i].width, (panelW - 60.0f) / 3.0f);
            EXPECT_FLOAT_EQ(l.tabs[i].height, 34.0f);
            if (i > 0) {
                EXPECT_FLOAT_EQ(l.tabs[i].x, l.tabs[i - 1].x + l.tabs[i - 1].width + 10.0f);
            }
        }
        EXPECT_GT(l.tabs[0].y, 32.0f + 58.0f);  // below the title's separator
        EXPECT_NEAR(l.tabs[2].x + l.tabs[2].width, 32.0f + panelW - 20.0f, 0.01f);
        // The list sits between the tabs and the back button.
        EXPECT_GE(l.view.y, l.tabs[0].y + l.tabs[0].height);
        EXPECT_LE(l.view.y + l.view.height, (float)(sz[1] - 88));
        EXPECT_GT(l.view.height, 0.0f);

        // Rows: 100 high, 8 apart, the buttons inside their rows.
        for (int row = 0; row < UPGRADE_COUNT; row++) {
            Rectangle r = ShopRowRect(l, row, 0), b = ShopRowButtonRect(l, row, 0);
            EXPECT_FLOAT_EQ(r.height, 100.0f);
            EXPECT_FLOAT_EQ(r.y, l.view.y + 8.0f + row * 108.0f);
            EXPECT_TRUE(b.x > r.x && b.x + b.width < r.x + r.width && b.y > r.y && b.y + b.height < r.y + r.height);
        }
        EXPECT_FLOAT_EQ(ShopContentHeight(l, SHOP_TAB_UPGRADES), 656.0f);
        EXPECT_FLOAT_EQ(ShopContentHeight(l, SHOP_TAB_PERKS), 656.0f);

        // Every skin has a card inside the content width, and no two cards overlap;
        // each card's button lies along its bottom.
        Rectangle cards[SKIN_COUNT];
        for (int s = 0; s < SKIN_COUNT; s++) {
            ASSERT_TRUE(ShopSkinCardRect(l, s, 0, &cards[s])) << s;
            EXPECT_GE(cards[s].x, l.view.x);
            EXPECT_LE(cards[s].x + cards[s].width, l.view.x + l.contentW + 0.01f);
            for (int o = 0; o < s; o++) EXPECT_FALSE(CheckCollisionRecs(cards[s], cards[o])) << s << " " << o;
            Rectangle b;
            ASSERT_TRUE(ShopSkinButtonRect(l, s, 0, &b));
            EXPECT_TRUE(b.x > cards[s].x && b.x + b.width < cards[s].x + cards[s].width);
            EXPECT_NEAR(b.y + b.height, cards[s].y + cards[s].height - 8.0f * l.skinScale, 0.01f);
        }
        EXPECT_NEAR(ShopContentHeight(l, SHOP_TAB_SKINS), 2312.0f * l.skinScale, 0.01f);
    }
    // Five 110-pixel cards with 16-pixel gaps fit 1280 wide as they are; 640 wide scales them.
    EXPECT_FLOAT_EQ(GetShopPageLayout(1280, 720).skinScale, 1.0f);
    EXPECT_LT(GetShopPageLayout(640, 360).skinScale, 1.0f);
    EXPECT_FALSE(ShopSkinCardRect(Layout(), SKIN_COUNT, 0, nullptr));
}

TEST_F(ShopPageTest, ScrollBarThumbFollowsTheOffset) {
    ShopPageLayout l = Layout();
    Rectangle top = ShopScrollThumb(l, SHOP_TAB_UPGRADES, 0);
    int max = ShopMaxScroll(l, SHOP_TAB_UPGRADES);
    EXPECT_EQ(max, 656 - (int)l.view.height);
    EXPECT_NEAR(top.height, l.view.height * l.view.height / 656.0f, 0.01f);
    EXPECT_FLOAT_EQ(top.y, l.view.y);
    Rectangle end = ShopScrollThumb(l, SHOP_TAB_UPGRADES, max);
    EXPECT_NEAR(end.y + end.height, l.view.y + l.view.height, 0.01f);
    // A tiny view still gets a thumb of 20 pixels; a list that fits gets none.
    EXPECT_FLOAT_EQ(ShopScrollThumb(GetShopPageLayout(640, 300), SHOP_TAB_SKINS, 0).height, 20.0f);
    EXPECT_FLOAT_EQ(ShopScrollThumb(GetShopPageLayout(1280, 1000), SHOP_TAB_PERKS, 0).height, 0.0f);
}

TEST_F(ShopPageTest, ClickingATabSelectsItAndResetsTheListScroll) {
    shopTab = SHOP_TAB_UPGRADES;
    upgScroll = 120;
    Input(ClickOn(Layout().tabs[SHOP_TAB_PERKS]));
    EXPECT_EQ(shopTab, SHOP_TAB_PERKS);
    EXPECT_EQ(upgScroll, 0);
    upgScroll = 50;
    Input(ClickOn(Layout().tabs[SHOP_TAB_SKINS]));
    EXPECT_EQ(shopTab, SHOP_TAB_SKINS);
    EXPECT_EQ(upgScroll, 0);
    // A click between the tabs selects nothing.
    Rectangle t0 = Layout().tabs[0];
    Input(ScriptFrame{}.Click(t0.x + t0.width + 5.0f, t0.y + 10.0f));
    EXPECT_EQ(shopTab, SHOP_TAB_SKINS);
    EXPECT_EQ(menuSub, PAGE_SHOP);
}

TEST_F(ShopPageTest, ClickingAnEnabledButtonBuysItsRow) {
    shopTab = SHOP_TAB_UPGRADES;
    coin_balance = 199;
    Rectangle speed = ShopRowButtonRect(Layout(), 0, 0);
    Input(ClickOn(speed));  // one coin short: nothing
    EXPECT_EQ(spd_level, 0);
    EXPECT_EQ(coin_balance, 199);

    coin_balance = 450;
    Input(ScriptFrame{}.Mouse(Centre(speed).x, Centre(speed).y));  // hovering buys nothing
    EXPECT_EQ(spd_level, 0);
    Input(ClickOn(speed));
    EXPECT_EQ(spd_level, 1);
    EXPECT_EQ(coin_balance, 250);
    EXPECT_TRUE(PathExists(SHOP_PATH));
    Input(ClickOn(speed));  // the next level costs 250
    EXPECT_EQ(spd_level, 2);
    EXPECT_EQ(coin_balance, 0);

    // The perks list: a locked slot takes no click even with the coins for it.
    Input(ClickOn(Layout().tabs[SHOP_TAB_PERKS]));
    coin_balance = 5000;
    Input(ClickOn(ShopRowButtonRect(Layout(), 1, 0)));
    EXPECT_EQ(perk_slots, 0);
    Input(ClickOn(ShopRowButtonRect(Layout(), 0, 0)));
    EXPECT_EQ(perk_slots, 1);
    Input(ClickOn(ShopRowButtonRect(Layout(), 1, 0)));
    EXPECT_EQ(perk_slots, 2);
    EXPECT_EQ(coin_balance, 3500);
}

TEST_F(ShopPageTest, SkinCardButtonsBuyEquipOrDoNothing) {
    shopTab = SHOP_TAB_SKINS;
    auto button = [](int skin) {
        Rectangle b;
        EXPECT_TRUE(ShopSkinButtonRect(Layout(), skin, skinScroll, &b));
        return b;
    };
    // A click on the card but off its button does nothing.
    coin_balance = 1000;
    Rectangle card;
    ASSERT_TRUE(ShopSkinCardRect(Layout(), 1, 0, &card));
    Input(ScriptFrame{}.Click(card.x + card.width / 2, card.y + 20));
    EXPECT_EQ(skin_owned[1], 0);

    // Too few coins: nothing. Enough: bought and worn at once.
    coin_balance = 99;
    Input(ClickOn(button(1)));
    EXPECT_EQ(skin_owned[1], 0);
    coin_balance = 250;
    Input(ClickOn(button(1)));
    EXPECT_EQ(skin_owned[1], 1);
    EXPECT_EQ(skin_equipped, 1);
    EXPECT_EQ(coin_balance, 150);
    EXPECT_TRUE(PathExists(SHOP_PATH));
    Input(ClickOn(button(1)));  // EQUIPPED takes no click
    EXPECT_EQ(coin_balance, 150);

    // EQUIP on the starting skin wears it again.
    Input(ClickOn(button(0)));
    EXPECT_EQ(skin_equipped, 0);

    // An achievement skin shows LOCKED until it is granted, then EQUIP.
    coin_balance = 99999;
    skinScroll = ShopMaxScroll(Layout(), SHOP_TAB_SKINS);
    Input(ClickOn(button(41)));
    EXPECT_EQ(skin_owned[41], 0);
    EXPECT_EQ(coin_balance, 99999);
    skin_owned[41] = 1;
    Input(ClickOn(button(41)));
    EXPECT_EQ(skin_equipped, 41);
    EXPECT_EQ(coin_balance, 99999);
}

TEST_F(ShopPageTest, OnlyTheVisiblePartOfAListTakesClicks) {
    shopTab = SHOP_TAB_UPGRADES;
    coin_balance = 5000;
    ShopPageLayout l = Layout();
    // Scrolled so that the first button's middle lies above the list, under the tabs' gap.
    upgScroll = 70;
    Rectangle b = ShopRowButtonRect(l, 0, upgScroll);
    ASSERT_LT(Centre(b).y, l.view.y);
    Input(ClickOn(b));
    EXPECT_EQ(spd_level, 0);
    // The last row, below the view before scrolling, is out of reach until scrolled to.
    upgScroll = 0;
    Rectangle gold = ShopRowButtonRect(l, 5, 0);
    ASSERT_GT(Centre(gold).y, l.view.y + l.view.height);
    Input(ClickOn(gold));
    EXPECT_EQ(gld_level, 0);
    upgScroll = ShopMaxScroll(l, SHOP_TAB_UPGRADES);
    Input(ClickOn(ShopRowButtonRect(l, 5, upgScroll)));
    EXPECT_EQ(gld_level, 1);
}

TEST_F(ShopPageTest, TheFrameThatOpensThePageTakesNoClick) {
    shopTab = SHOP_TAB_UPGRADES;
    coin_balance = 5000;
    SetShopPageOpen(false);
    SetShopPageOpen(true);
    Input(ClickOn(ShopRowButtonRect(Layout(), 0, 0)));
    Input(ClickOn(Layout().tabs[SHOP_TAB_PERKS]));
    EXPECT_EQ(spd_level, 0);
    EXPECT_EQ(shopTab, SHOP_TAB_UPGRADES);
    SetShopPageOpen(true);  // the next frame
    Input(ClickOn(ShopRowButtonRect(Layout(), 0, 0)));
    EXPECT_EQ(spd_level, 1);
}

TEST_F(ShopPageTest, WheelAndHeldArrowsScrollTheOpenListWithinItsContent) {
    shopTab = SHOP_TAB_UPGRADES;
    int max = ShopMaxScroll(Layout(), SHOP_TAB_UPGRADES);
    ASSERT_GT(max, 80);
    Input(ScriptFrame{}.Wheel(-1.0f));  // a notch down
    EXPECT_EQ(upgScroll, 40);
    Input(ScriptFrame{}.Wheel(1.0f));
    EXPECT_EQ(upgScroll, 0);
    Input(ScriptFrame{}.Wheel(1.0f));  // never above the top
    EXPECT_EQ(upgScroll, 0);
    Input(ScriptFrame{}.Wheel(-100.0f));  // nor below the end
    EXPECT_EQ(upgScroll, max);

    upgScroll = 0;
    for (int i = 0; i < 3; i++) Input(ScriptFrame{}.Hold(KEY_DOWN));
    EXPECT_EQ(upgScroll, 21);
    Input(ScriptFrame{}.Hold(KEY_UP));
    EXPECT_EQ(upgScroll, 14);
    menuNavOn = true;  // with keyboard navigation the arrows move the focus instead
    Input(ScriptFrame{}.Hold(KEY_DOWN));
    EXPECT_EQ(upgScroll, 14);
    menuNavOn = false;

    // The skins list keeps its own offset.
    shopTab = SHOP_TAB_SKINS;
    Input(ScriptFrame{}.Wheel(-2.0f));
    EXPECT_EQ(skinScroll, 80);
    EXPECT_EQ(upgScroll, 14);

    // A window grown so far that the list fits brings the offset back to 0.
    shopTab = SHOP_TAB_PERKS;
    upgScroll = 150;
    Input(ScriptFrame{}.Size(1280, 1000));
    EXPECT_EQ(upgScroll, 0);
}

}  // namespace
