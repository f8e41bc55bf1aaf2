// Shop page (menu page 3): the coin balance, the SKINS / UPGRADES / PERKS
// tabs, their scrolling lists, the buy buttons and the clicks on them.
#pragma once

#include <raylib.h>

enum ShopTab { SHOP_TAB_SKINS = 0, SHOP_TAB_UPGRADES = 1, SHOP_TAB_PERKS = 2, SHOP_TAB_COUNT = 3 };

constexpr int SHOP_ROW_H = 100;          // height of an upgrade or perk row
constexpr int SHOP_ROW_GAP = 8;          // gap above, between and below the rows
constexpr int SHOP_LIST_H = 656;         // content height of the upgrade and perk lists
constexpr int SHOP_WHEEL_STEP = 40;      // scroll pixels per wheel notch
constexpr int SHOP_KEY_STEP = 7;         // scroll pixels per frame of a held Up or Down
constexpr int SKIN_CARD_W = 110;         // skins tab cards, before fitting to a narrow window
constexpr int SKIN_CARD_H = 150;
constexpr int SKIN_CARD_GAP = 16;
constexpr int SKIN_ROW_PITCH = 164;
constexpr int SKIN_HEADER_H = 28;
constexpr int SKIN_HEADER_GAP = 8;
constexpr int SKIN_PER_ROW = 5;

extern int skinScroll;  // scroll offset of the skins tab
extern int upgScroll;   // scroll offset of the upgrades and perks tabs
extern int shopTab;     // open tab: 0 skins, 1 upgrades, 2 perks

// Where the page's parts sit for one screen size (screen pixels, like the page frame).
struct ShopPageLayout {
    Rectangle panel;                  // the page frame
    Rectangle tabs[SHOP_TAB_COUNT];   // SKINS, UPGRADES, PERKS
    Rectangle view;                   // the list's visible area (clip)
    float contentW;                   // width of the list content (the view less the scroll bar)
    float skinScale;                  // skins grid scale: 1, or less when the grid is wider than the view
};

// ---- Layout -------------------------------------------------------------------------
// The page layout for a screen size.
ShopPageLayout GetShopPageLayout(int width, int height);
// Height of a tab's list content.
float ShopContentHeight(const ShopPageLayout& l, int tab);
// Largest scroll offset of a tab's list: content height less view height, at least 0.
int ShopMaxScroll(const ShopPageLayout& l, int tab);
// Row of the upgrades or perks list at a scroll offset.
Rectangle ShopRowRect(const ShopPageLayout& l, int row, int scroll);
// The button of such a row.
Rectangle ShopRowButtonRect(const ShopPageLayout& l, int row, int scroll);
// A skin's card on the skins tab at a scroll offset; false for an unknown skin.
bool ShopSkinCardRect(const ShopPageLayout& l, int skin, int scroll, Rectangle* out);
// The button along the bottom of a skin's card; false for an unknown skin.
bool ShopSkinButtonRect(const ShopPageLayout& l, int skin, int scroll, Rectangle* out);
// The scroll bar's thumb for a tab (zero size when the list fits the view).
Rectangle ShopScrollThumb(const ShopPageLayout& l, int tab, int scroll);

// ---- Input (taken inside the drawing pass) --------------------------------------------
// A left click on a tab selects it and resets the upgrade and perk scroll.
bool ShopPageHandleTabClick(const ShopPageLayout& l);
// A left click on a skin card's button equips an owned skin or buys an affordable one.
bool ShopPageHandleSkinClick(const ShopPageLayout& l);
// A left click on an enabled button of the open list buys that row's good.
bool ShopPageHandleBuyClick(const ShopPageLayout& l);
// The wheel (40 pixels a notch) and, with keyboard navigation off, held Up or
// Down (7 pixels a frame) scroll the open list; the offset stays within its content.
void ShopPageHandleScroll(const ShopPageLayout& l);
// This frame's page input in order: tab click, buy click, scrolling; none on
// the frame that opened the page.
void ShopPageHandleInput(const ShopPageLayout& l);

// ---- Page -----------------------------------------------------------------------------
// Told by the menu every frame whether the shop page is open; the frame that
// opens it takes no clicks (they belong to what opened it).
void SetShopPageOpen(bool open);
// Draws the page and takes its input (inside DrawMenu while menuSub is 3).
void DrawShopPage(float t, int width, int height);
// Puts the page state back to start-up values.
void ResetShopPage();
// Closing the page scrolls the upgrades and perks back to the top.
void ShopPageClosed();
// Enter on focus entry 1..3 opens that tab at the top.
void ShopPageActivate(int entry);
