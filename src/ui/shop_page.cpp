// Shop page: layout, the clicks and scrolling it takes inside the drawing
// pass, and the drawing of the tabs, the skin cards and the upgrade and perk rows.
#include "ui/shop_page.h"

#include <raylib.h>

#include <cmath>
#include <cstdio>

#include "core/colours.h"
#include "core/particles.h"
#include "core/raw_input.h"
#include "core/shapes.h"
#include "core/world.h"
#include "floors/skin_draw.h"
#include "progress/shop.h"
#include "progress/skins.h"
#include "ui/page_controls.h"
#include "ui/page_kit.h"

int skinScroll = 0;
int upgScroll = 0;
int shopTab = 0;

static PageOpening opening = {};  // open last menu frame, opened this one

static const char* const TAB_LABEL[SHOP_TAB_COUNT] = {"SKINS", "UPGRADES", "PERKS"};
static const Color TAB_COLOR[SHOP_TAB_COUNT] = {
    {110, 220, 130, 255},  // skins: green
    {255, 185, 70, 255},   // upgrades: amber
    {175, 125, 255, 255},  // perks: violet
};
static_assert(sizeof TAB_LABEL / sizeof TAB_LABEL[0] == SHOP_TAB_COUNT, "one label per tab");
static_assert(sizeof TAB_COLOR / sizeof TAB_COLOR[0] == SHOP_TAB_COUNT, "one colour per tab");

static const Color SECTION_COLOR[SKIN_SECTION_COUNT] = {
    {175, 185, 195, 255},  // common
    {110, 220, 130, 255},  // uncommon
    {90, 165, 255, 255},   // rare
    {200, 110, 255, 255},  // epic
    {255, 170, 60, 255},   // legendary
};
static_assert(sizeof SECTION_COLOR / sizeof SECTION_COLOR[0] == SKIN_SECTION_COUNT, "one colour per section");

static const Color PERK_COLOR[PERK_COUNT] = {
    {175, 125, 255, 255}, {175, 125, 255, 255}, {175, 125, 255, 255}, {175, 125, 255, 255},
    {255, 205, 60, 255},   // coin magnet
    {90, 200, 255, 255},   // shield charge
};
static_assert(sizeof PERK_COLOR / sizeof PERK_COLOR[0] == PERK_COUNT, "one colour per perk row");

static const int SCROLLBAR_ROOM = 14;  // right margin of the content kept for the scroll bar

// Puts the page state back to start-up values.
void ResetShopPage() {
    skinScroll = 0;
    upgScroll = 0;
    shopTab = 0;
    opening = {};
}

// Closing the page scrolls the upgrades and perks back to the top.
void ShopPageClosed() { upgScroll = 0; }

// Enter on focus entry 1..3 (after the back button) opens that tab at the top.
void ShopPageActivate(int entry) {
    if (entry < 1 || entry > SHOP_TAB_COUNT) return;
    shopTab = entry - 1;
    upgScroll = 0;
}

// Told every menu frame whether the page is open; a new visit starts the skins list at the top.
void SetShopPageOpen(bool open) {
    if (PageOpeningStep(&opening, open)) skinScroll = 0;
}

// ---- Layout -------------------------------------------------------------------------

// The frame, the three tabs under the title, and the list between them and the back button.
ShopPageLayout GetShopPageLayout(int width, int height) {
    ShopPageLayout l;
    l.panel = {32.0f, 32.0f, (float)(width - 64), (float)(height - 64)};
    float tabW = (l.panel.width - 60.0f) / 3.0f;
    float tabY = l.panel.y + 72.0f;
    for (int i = 0; i < SHOP_TAB_COUNT; i++) l.tabs[i] = {l.panel.x + 20.0f + i * (tabW + 10.0f), tabY, tabW, 34.0f};
    float top = tabY + 34.0f + 12.0f;
    float bottom = l.panel.y + l.panel.height - 56.0f - 10.0f;  // above the back button
    float viewW = l.panel.width - 40.0f;
    l.view = {l.panel.x + 20.0f, top, viewW > 0.0f ? viewW : 0.0f, bottom > top ? bottom - top : 0.0f};
    l.contentW = l.view.width > SCROLLBAR_ROOM ? l.view.width - SCROLLBAR_ROOM : 0.0f;
    float gridW = (float)(SKIN_PER_ROW * SKIN_CARD_W + (SKIN_PER_ROW - 1) * SKIN_CARD_GAP);
    l.skinScale = l.contentW < gridW ? l.contentW / gridW : 1.0f;
    return l;
}

// Height of the skins list before scaling: every section's header band and card rows.
static float SkinContentDesignHeight() {
    float h = 0.0f;
    for (const SkinSection& s : SKIN_SECTIONS) h += SKIN_HEADER_H + SKIN_HEADER_GAP + s.rows * SKIN_ROW_PITCH;
    return h;
}

// Height of a tab's list content.
float ShopContentHeight(const ShopPageLayout& l, int tab) {
    return tab == SHOP_TAB_SKINS ? SkinContentDesignHeight() * l.skinScale : (float)SHOP_LIST_H;
}

// Largest scroll offset of a tab's list.
int ShopMaxScroll(const ShopPageLayout& l, int tab) {
    float over = ShopContentHeight(l, tab) - l.view.height;
    return over > 0.0f ? (int)ceilf(over) : 0;
}

// Row of the upgrades or perks list at a scroll offset.
Rectangle ShopRowRect(const ShopPageLayout& l, int row, int scroll) {
    float y = l.view.y + SHOP_ROW_GAP + row * (SHOP_ROW_H + SHOP_ROW_GAP) - scroll;
    return {l.view.x, y, l.contentW, (float)SHOP_ROW_H};
}

// The button of such a row: 180 x 40 at the row's right end, centred in height.
Rectangle ShopRowButtonRect(const ShopPageLayout& l, int row, int scroll) {
    Rectangle r = ShopRowRect(l, row, scroll);
    float w = 180.0f, h = 40.0f;
    return {r.x + r.width - w - 16.0f, r.y + (r.height - h) / 2.0f, w, h};
}

// A skin's card: sections stacked with their header bands, five cards a row,
// the grid centred in the content width and scaled down when it is wider.
bool ShopSkinCardRect(const ShopPageLayout& l, int skin, int scroll, Rectangle* out) {
    float k = l.skinScale;
    float gridW = (SKIN_PER_ROW * SKIN_CARD_W + (SKIN_PER_ROW - 1) * SKIN_CARD_GAP) * k;
    float x0 = l.view.x + (l.contentW - gridW) / 2.0f;
    float y = 0.0f;
    for (const SkinSection& s : SKIN_SECTIONS) {
        y += SKIN_HEADER_H + SKIN_HEADER_GAP;
        for (int i = 0; i < s.count; i++) {
            if (s.ids[i] != skin) continue;
            int col = i % SKIN_PER_ROW, row = i / SKIN_PER_ROW;
            float cx = x0 + col * (SKIN_CARD_W + SKIN_CARD_GAP) * k;
            float cy = l.view.y + (y + row * SKIN_ROW_PITCH) * k - scroll;
            if (out) *out = {cx, cy, SKIN_CARD_W * k, SKIN_CARD_H * k};
            return true;
        }
        y += s.rows * SKIN_ROW_PITCH;
    }
    return false;
}

// The button along the bottom of a skin's card.
bool ShopSkinButtonRect(const ShopPageLayout& l, int skin, int scroll, Rectangle* out) {
    Rectangle r;
    if (!ShopSkinCardRect(l, skin, scroll, &r)) return false;
    float k = l.skinScale;
    if (out) *out = {r.x + 8 * k, r.y + r.height - 34 * k, r.width - 16 * k, 26 * k};
    return true;
}

// The scroll bar's thumb: view x view / content high, at least 20 pixels.
Rectangle ShopScrollThumb(const ShopPageLayout& l, int tab, int scroll) {
    float content = ShopContentHeight(l, tab);
    if (content <= l.view.height || l.view.height <= 0.0f) return {0, 0, 0, 0};
    float h = l.view.height * l.view.height / content;
    if (h < 20.0f) h = 20.0f;
    if (h > l.view.height) h = l.view.height;
    int maxScroll = ShopMaxScroll(l, tab);
    float f = maxScroll > 0 ? (float)scroll / (float)maxScroll : 0.0f;
    if (f < 0.0f) f = 0.0f;
    if (f > 1.0f) f = 1.0f;
    return {l.view.x + l.view.width - 6.0f, l.view.y + (l.view.height - h) * f, 4.0f, h};
}

// ---- Input -------------------------------------------------------------------------

// The scroll offset the open tab uses.
static int* TabScroll() { return shopTab == SHOP_TAB_SKINS ? &skinScroll : &upgScroll; }

// The open tab, or upgrades for a stray value.
static int OpenTab() { return (shopTab >= 0 && shopTab < SHOP_TAB_COUNT) ? shopTab : SHOP_TAB_UPGRADES; }

// An offset kept within 0..max scroll of the open tab.
static void ClampTabScroll(const ShopPageLayout& l) {
    int* s = TabScroll();
    int max = ShopMaxScroll(l, OpenTab());
    if (*s > max) *s = max;
    if (*s < 0) *s = 0;
}

// The tabs' control names.
static const char* const TAB_CONTROL[SHOP_TAB_COUNT] = {"tab:skins", "tab:upgrades", "tab:perks"};

// True when a skin's card button takes a click: not the worn skin, not a locked achievement skin.
static bool ShopSkinTakesClick(int skin) {
    return skin != skin_equipped && (SkinOwned(skin) || !IsAchievementSkin(skin));
}

// True when a row's button takes a click: an upgrade not at its top level, a perk not owned nor locked.
static bool ShopRowTakesClick(int tab, int row) {
    if (tab == SHOP_TAB_UPGRADES) return !UpgradeMaxed(row);
    return !PerkOwned(row) && !PerkLocked(row);
}

// A left click on a tab selects it and resets the upgrade and perk scroll.
bool ShopPageHandleTabClick(const ShopPageLayout& l) {
    if (!RawMousePressed(MOUSE_BUTTON_LEFT)) return false;
    Vector2 m = RawMousePos();
    for (int i = 0; i < SHOP_TAB_COUNT; i++) {
        if (!PointInRect(m, l.tabs[i])) continue;
        PageControlNoteHit(TAB_CONTROL[i]);
        shopTab = i;
        upgScroll = 0;
        return true;
    }
    return false;
}

// A left click on a skin card's button: EQUIP wears an owned skin, a price
// buys an affordable one (and wears it); EQUIPPED and LOCKED take no click.
bool ShopPageHandleSkinClick(const ShopPageLayout& l) {
    if (!RawMousePressed(MOUSE_BUTTON_LEFT)) return false;
    Vector2 m = RawMousePos();
    if (!PointInRect(m, l.view)) return false;
    for (int skin = 0; skin < SKIN_COUNT; skin++) {
        Rectangle b;
        if (!ShopSkinButtonRect(l, skin, skinScroll, &b) || !PointInRect(m, b)) continue;
        if (ShopSkinTakesClick(skin)) {
            char name[PAGE_CONTROL_NAME];
            snprintf(name, sizeof name, "skin:%d", skin);
            PageControlNoteHit(name);
        }
        if (skin_equipped == skin) return false;
        if (SkinOwned(skin)) return EquipSkin(skin);
        return BuySkin(skin);
    }
    return false;
}

// A left click on an enabled button of the open list buys that row's good.
// Only the visible part of a row counts.
bool ShopPageHandleBuyClick(const ShopPageLayout& l) {
    if (!RawMousePressed(MOUSE_BUTTON_LEFT)) return false;
    Vector2 m = RawMousePos();
    if (!PointInRect(m, l.view)) return false;
    int tab = OpenTab();
    if (tab == SHOP_TAB_SKINS) return ShopPageHandleSkinClick(l);
    int rows = tab == SHOP_TAB_UPGRADES ? UPGRADE_COUNT : PERK_COUNT;
    for (int i = 0; i < rows; i++) {
        if (!PointInRect(m, ShopRowButtonRect(l, i, upgScroll))) continue;
        if (ShopRowTakesClick(tab, i)) {
            char name[PAGE_CONTROL_NAME];
            snprintf(name, sizeof name, tab == SHOP_TAB_UPGRADES ? "buy:upgrade%d" : "buy:perk%d", i);
            PageControlNoteHit(name);
        }
        return tab == SHOP_TAB_UPGRADES ? BuyUpgrade(i) : BuyPerk(i);
    }
    return false;
}

// The wheel and the held arrows scroll the open list within its content.
void ShopPageHandleScroll(const ShopPageLayout& l) {
    int* s = TabScroll();
    float wheel = RawMouseWheel();
    if (wheel != 0.0f) *s -= (int)lroundf(wheel * SHOP_WHEEL_STEP);
    if (!PageNavOn()) {
        if (RawKeyDown(KEY_UP)) *s -= SHOP_KEY_STEP;
        if (RawKeyDown(KEY_DOWN)) *s += SHOP_KEY_STEP;
    }
    ClampTabScroll(l);
}

// This frame's page input in order: tab click, buy click, scrolling. The
// frame that opened the page takes none: its click belongs to the home screen.
void ShopPageHandleInput(const ShopPageLayout& l) {
    ClampTabScroll(l);  // the window may have changed size since the last frame
    if (!PageClicksAllowed(opening)) return;
    if (!ShopPageHandleTabClick(l)) ShopPageHandleBuyClick(l);
    ShopPageHandleScroll(l);
}

// ---- Drawing helpers ------------------------------------------------------------------

// How a button looks: live and pressable, live under the mouse, dim (not
// affordable), or a state label that takes no click.
enum ButtonLook { BTN_ENABLED, BTN_HOT, BTN_DISABLED, BTN_INERT };

// A button with an optional coin price before its label.
static void DrawShopButton(Rectangle r, const char* label, int price, Color accent, ButtonLook look, int size) {
    float round = 0.35f;
    Color fill = look == BTN_HOT ? Shade(accent, 0.42f)
                 : look == BTN_ENABLED ? Shade(accent, 0.24f)
                                       : Color{26, 22, 36, 240};
    Color edge = look == BTN_HOT ? accent : look == BTN_ENABLED ? ScaleAlpha(accent, 0.8f) : Color{70, 62, 88, 255};
    Color ink = look == BTN_HOT ? WHITE : look == BTN_ENABLED ? Color{240, 232, 250, 255} : Color{120, 112, 140, 255};
    if (look == BTN_HOT) DrawRectangleRounded({r.x - 2, r.y - 2, r.width + 4, r.height + 4}, round, 8, ScaleAlpha(accent, 0.25f));
    DrawRectangleRounded(r, round, 8, fill);
    DrawRectangleRoundedLinesEx(r, round, 8, look == BTN_HOT ? 2.0f : 1.5f, edge);

    char priceText[16] = "";
    if (price > 0) snprintf(priceText, sizeof priceText, "%d", price);
    int priceSize = size + 2;
    float coinR = size * 0.45f;
    float gap = size * 0.5f;
    float w = (float)MeasureText(label, size);
    if (price > 0) w += coinR * 2.0f + 5.0f + MeasureText(priceText, priceSize) + gap;
    float x = r.x + (r.width - w) / 2.0f;
    float cy = r.y + r.height / 2.0f;
    bool dim = look == BTN_DISABLED || look == BTN_INERT;
    if (price > 0) {
        PageCoinDisc({x + coinR, cy}, coinR, dim ? 0.45f : 1.0f);
        x += coinR * 2.0f + 5.0f;
        DrawText(priceText, (int)x, (int)(cy - priceSize / 2.0f), priceSize,
                 dim ? Color{150, 120, 70, 255} : Color{255, 215, 90, 255});
        x += MeasureText(priceText, priceSize) + gap;
    }
    DrawText(label, (int)x, (int)(cy - size / 2.0f), size, ink);
}

// One row's frame: a dark rounded panel with an accent bar and a faint wash.
static void DrawRowFrame(Rectangle r, Color accent, bool hot, bool done) {
    DrawRectangleRounded({r.x + 3, r.y + 4, r.width, r.height}, 0.16f, 8, {0, 0, 0, 110});
    DrawRectangleRounded(r, 0.16f, 8, hot ? Color{30, 24, 46, 250} : Color{20, 16, 32, 245});
    DrawRectangleGradientH((int)r.x + 4, (int)r.y + 4, (int)(r.width * 0.45f), (int)r.height - 8,
                           ScaleAlpha(accent, done ? 0.14f : 0.09f), {0, 0, 0, 0});
    DrawRectangleRounded({r.x + 6, r.y + 12, 5, r.height - 24}, 1.0f, 4, ScaleAlpha(accent, done ? 1.0f : 0.8f));
    DrawRectangleRoundedLinesEx(r, 0.16f, 8, hot ? 2.0f : 1.0f, ScaleAlpha(accent, hot ? 0.8f : 0.35f));
}

// True when the mouse is over r and inside the list's view.
static bool MouseOver(const ShopPageLayout& l, Rectangle r) {
    Vector2 m = RawMousePos();
    return PointInRect(m, l.view) && PointInRect(m, r);
}

// True when a row of the list shows inside the view.
static bool RowVisible(const ShopPageLayout& l, Rectangle r) {
    return r.y + r.height > l.view.y && r.y < l.view.y + l.view.height;
}

// ---- Upgrades and perks --------------------------------------------------------------

// One upgrade row: title, description, level line, pips and the button.
static void DrawUpgradeRow(const ShopPageLayout& l, int i) {
    Rectangle r = ShopRowRect(l, i, upgScroll);
    if (!RowVisible(l, r)) return;
    const UpgradeInfo& u = UPGRADES[i];
    Color accent = IK_COL[u.itemKind];
    Rectangle b = ShopRowButtonRect(l, i, upgScroll);
    bool maxed = UpgradeMaxed(i), can = CanBuyUpgrade(i);
    bool hotButton = can && MouseOver(l, b);
    DrawRowFrame(r, accent, MouseOver(l, r), maxed);

    float tx = r.x + 24.0f;
    float textW = b.x - tx - 12.0f;
    DrawText(u.title, (int)tx, (int)r.y + 12, PageFitText(u.title, 16, 10, textW, 40), accent);
    DrawText(u.description, (int)tx, (int)r.y + 34, PageFitText(u.description, 12, 8, textW, 40), {190, 182, 210, 255});
    char line[64];
    int level = UpgradeLevel(i);
    snprintf(line, sizeof line, "Lv %d/%d  %s", level, u.maxLevel, UpgradeLevelLabel(i));
    DrawText(line, (int)tx, (int)r.y + 54, PageFitText(line, 13, 8, textW, 40), {235, 228, 245, 255});

    for (int p = 0; p < u.maxLevel; p++) {
        Vector2 c = {tx + 6.0f + p * 20.0f, r.y + 83.0f};
        if (p < level) {
            DrawCircleV(c, 6.0f, accent);
            DrawCircleV({c.x - 2, c.y - 2}, 2.0f, ScaleAlpha(WHITE, 0.6f));
        } else {
            DrawCircleV(c, 6.0f, {30, 26, 44, 255});
            DrawRing(c, 5.0f, 6.5f, 0, 360, 20, ScaleAlpha(accent, 0.45f));
        }
    }

    if (maxed)
        DrawShopButton(b, "MAX", 0, accent, BTN_INERT, 16);
    else
        DrawShopButton(b, "UPGRADE", UpgradePrice(i), accent, hotButton ? BTN_HOT : can ? BTN_ENABLED : BTN_DISABLED, 16);
}

// One perk row: title, description (or what it requires), and its button or "ACTIVE".
static void DrawPerkRow(const ShopPageLayout& l, int i, float t) {
    Rectangle r = ShopRowRect(l, i, upgScroll);
    if (!RowVisible(l, r)) return;
    const PerkInfo& p = PERKS[i];
    Color accent = PERK_COLOR[i];
    Rectangle b = ShopRowButtonRect(l, i, upgScroll);
    bool owned = PerkOwned(i), locked = PerkLocked(i), can = CanBuyPerk(i);
    DrawRowFrame(r, locked ? Color{110, 100, 130, 255} : accent, MouseOver(l, r), owned);

    float tx = r.x + 24.0f;
    float textW = b.x - tx - 12.0f;
    DrawText(p.title, (int)tx, (int)r.y + 22, PageFitText(p.title, 17, 10, textW, 40),
             locked ? Color{150, 140, 170, 255} : accent);
    char req[64];
    const char* desc = p.description;
    if (locked) {
        snprintf(req, sizeof req, "Requires Extra Slot %s first", PerkRequiredSlotName(i));
        desc = req;
    }
    DrawText(desc, (int)tx, (int)r.y + 50, PageFitText(desc, 13, 8, textW, 40),
             locked ? Color{215, 140, 140, 255} : Color{190, 182, 210, 255});

    if (owned) {
        float pulse = 0.5f + 0.5f * sinf(t * 3.0f + i);
        Vector2 dot = {b.x + 52.0f, b.y + b.height / 2.0f};
        Color on = {110, 230, 140, 255};
        DrawCircleV(dot, 9.0f + 2.0f * pulse, ScaleAlpha(on, 0.18f));
        DrawCircleV(dot, 6.0f, on);
        DrawText("ACTIVE", (int)dot.x + 16, (int)(dot.y - 9), 18, on);
    } else if (locked) {
        DrawShopButton(b, "LOCKED", 0, accent, BTN_INERT, 16);
    } else {
        bool hot = can && MouseOver(l, b);
        DrawShopButton(b, "UNLOCK", p.price, accent, hot ? BTN_HOT : can ? BTN_ENABLED : BTN_DISABLED, 16);
    }
}

// ---- Skins ------------------------------------------------------------------------------

// The header band of a skins section at content height y (before scaling).
static void DrawSkinSectionHeader(const ShopPageLayout& l, int s, float y) {
    float k = l.skinScale;
    Rectangle band = {l.view.x, l.view.y + y * k - skinScroll, l.contentW, SKIN_HEADER_H * k};
    if (band.y + band.height < l.view.y || band.y > l.view.y + l.view.height) return;
    Color c = SECTION_COLOR[s];
    DrawRectangleRounded(band, 0.3f, 6, ScaleAlpha(c, 0.16f));
    DrawRectangleGradientH((int)band.x, (int)band.y, (int)(band.width * 0.5f), (int)band.height, ScaleAlpha(c, 0.22f),
                           {0, 0, 0, 0});
    int size = (int)(17 * k + 0.5f);
    if (size < 10) size = 10;
    DrawText(SKIN_SECTIONS[s].name, (int)(band.x + 12), (int)(band.y + (band.height - size) / 2), size, c);
}

// One skin card: pulsing frame, the skin's preview on its stand, the name and the state button.
static void DrawSkinCard(const ShopPageLayout& l, int skin, Color section, float t, int* hoverHint) {
    Rectangle r;
    if (!ShopSkinCardRect(l, skin, skinScroll, &r)) return;
    if (r.y + r.height < l.view.y || r.y > l.view.y + l.view.height) return;
    float k = l.skinScale;
    bool equipped = skin_equipped == skin, owned = SkinOwned(skin);
    bool hot = MouseOver(l, r);
    float pulse = 0.5f + 0.5f * sinf(t * 2.2f + skin * 0.7f);
    Color frame = equipped ? Color{110, 230, 140, 255} : section;
    DrawRectangleRounded({r.x + 2, r.y + 4, r.width, r.height}, 0.14f, 8, {0, 0, 0, 110});
    DrawRectangleRounded(r, 0.14f, 8, hot ? Color{32, 26, 48, 250} : Color{20, 16, 32, 245});
    DrawRectangleRoundedLinesEx(r, 0.14f, 8, equipped || hot ? 2.0f : 1.0f,
                                ScaleAlpha(frame, 0.35f + 0.3f * pulse + (hot ? 0.3f : 0.0f)));

    // The preview on its stand: a soft glow, a shadow and the skin as in play.
    Vector2 c = {r.x + r.width / 2.0f, r.y + 50.0f * k};
    DrawCircleGradient(c, 30.0f * k, ScaleAlpha(section, 0.10f + 0.06f * pulse), {0, 0, 0, 0});
    DrawEllipse((int)c.x, (int)(c.y + 24.0f * k), 24.0f * k, 5.0f * k, {0, 0, 0, 120});
    DrawSkinPreview(skin, c.x, c.y, 16.0f * k, t);

    const char* name = SkinName(skin);
    int size = PageFitText(name, (int)(13 * k + 0.5f) < 9 ? 9 : (int)(13 * k + 0.5f), 8, r.width - 8, 40);
    PageTextCentered(name, c.x, r.y + 88.0f * k, size, owned ? Color{235, 228, 245, 255} : Color{185, 178, 200, 255});

    Rectangle b;
    ShopSkinButtonRect(l, skin, skinScroll, &b);
    bool hotButton = MouseOver(l, b);
    int bs = (int)(12 * k + 0.5f) < 9 ? 9 : (int)(12 * k + 0.5f);
    if (equipped) {
        DrawShopButton(b, "EQUIPPED", 0, {110, 230, 140, 255}, BTN_ENABLED, bs);
    } else if (owned) {
        DrawShopButton(b, "EQUIP", 0, section, hotButton ? BTN_HOT : BTN_ENABLED, bs);
    } else if (IsAchievementSkin(skin)) {
        DrawShopButton(b, "LOCKED", 0, section, BTN_INERT, bs);
        if (hot) *hoverHint = skin;
    } else {
        bool can = CanBuySkin(skin);
        DrawShopButton(b, "", SkinPrice(skin), section, can ? (hotButton ? BTN_HOT : BTN_ENABLED) : BTN_DISABLED, bs);
    }
}

// The small box with an achievement skin's unlock hint beside the mouse.
static void DrawSkinHint(int skin, int width, int height) {
    const char* hint = SkinUnlockHint(skin);
    if (!hint[0]) return;
    Vector2 m = RawMousePos();
    int size = 14;
    float w = MeasureText(hint, size) + 20.0f, h = size + 16.0f;
    float x = m.x + 16.0f, y = m.y + 12.0f;
    if (x + w > width - 4) x = m.x - 16.0f - w;
    if (y + h > height - 4) y = m.y - 12.0f - h;
    Rectangle box = {x, y, w, h};
    DrawRectangleRounded(box, 0.3f, 6, {14, 10, 24, 245});
    DrawRectangleRoundedLinesEx(box, 0.3f, 6, 1.5f, {255, 200, 90, 220});
    DrawText(hint, (int)x + 10, (int)y + 8, size, {255, 225, 160, 255});
}

// Every section of the skins tab with its cards.
static void DrawSkinsList(const ShopPageLayout& l, float t, int* hoverHint) {
    float y = 0.0f;
    for (int s = 0; s < SKIN_SECTION_COUNT; s++) {
        DrawSkinSectionHeader(l, s, y);
        for (int i = 0; i < SKIN_SECTIONS[s].count; i++) DrawSkinCard(l, SKIN_SECTIONS[s].ids[i], SECTION_COLOR[s], t, hoverHint);
        y += SKIN_HEADER_H + SKIN_HEADER_GAP + SKIN_SECTIONS[s].rows * SKIN_ROW_PITCH;
    }
}

// ---- Page ----------------------------------------------------------------------------------

// The balance in the panel's top-right corner next to a coin.
static void DrawBalance(const ShopPageLayout& l) {
    char buf[24];
    snprintf(buf, sizeof buf, "%d", coin_balance);
    int size = 22;
    float right = l.panel.x + l.panel.width - 34.0f;
    float tw = (float)MeasureText(buf, size);
    float y = l.panel.y + 22.0f;
    PageCoinDisc({right - tw - 16.0f, y + size / 2.0f}, 10.0f, 1.0f);
    DrawText(buf, (int)(right - tw) + 1, (int)y + 2, size, {0, 0, 0, 170});
    DrawText(buf, (int)(right - tw), (int)y, size, {255, 215, 90, 255});
}

// The three tabs; the open one is filled and glows, the focused one has the ring.
static void DrawTabs(const ShopPageLayout& l, float t) {
    Vector2 m = RawMousePos();
    for (int i = 0; i < SHOP_TAB_COUNT; i++) {
        Rectangle r = l.tabs[i];
        Color c = TAB_COLOR[i];
        bool open = shopTab == i, hot = PointInRect(m, r);
        if (open) {
            float glow = 0.5f + 0.5f * sinf(t * 3.0f);
            DrawRectangleRounded({r.x - 4, r.y - 4, r.width + 8, r.height + 8}, 0.4f, 8, ScaleAlpha(c, 0.12f + 0.08f * glow));
            DrawRectangleRounded(r, 0.4f, 8, Shade(c, 0.78f));
            DrawRectangleGradientV((int)r.x + 6, (int)r.y + 2, (int)r.width - 12, (int)(r.height / 2), ScaleAlpha(WHITE, 0.18f),
                                   {255, 255, 255, 0});
        } else {
            DrawRectangleRounded(r, 0.4f, 8, hot ? Shade(c, 0.28f) : Color{22, 18, 34, 245});
        }
        DrawRectangleRoundedLinesEx(r, 0.4f, 8, open || hot ? 2.0f : 1.5f, open ? Lighten(c, 40, 40, 40) : ScaleAlpha(c, hot ? 0.9f : 0.55f));
        int size = PageFitText(TAB_LABEL[i], 18, 10, r.width - 12, 40);
        PageTextCentered(TAB_LABEL[i], r.x + r.width / 2, r.y + (r.height - size) / 2, size,
                     open ? Color{20, 14, 26, 255} : hot ? WHITE : Color{215, 208, 232, 255});
        if (PageFocused(i + 1)) DrawMenuFocusRing(r, c, t);
    }
}

// The scroll bar beside the list when the content is taller than the view.
static void DrawScrollBar(const ShopPageLayout& l, int tab, int scroll) {
    Rectangle thumb = ShopScrollThumb(l, tab, scroll);
    if (thumb.height <= 0.0f) return;
    DrawRectangleRounded({thumb.x, l.view.y, thumb.width, l.view.height}, 1.0f, 4, {255, 255, 255, 18});
    DrawRectangleRounded(thumb, 1.0f, 4, ScaleAlpha(TAB_COLOR[tab], 0.7f));
}

// Registers the tabs, then the buttons of the open list that show and take a
// click (EQUIPPED and LOCKED labels, bought-out rows take none).
static void RegisterShopControls(const ShopPageLayout& l) {
    for (int i = 0; i < SHOP_TAB_COUNT; i++) PageControlAdd(l.tabs[i], TAB_CONTROL[i]);
    char name[PAGE_CONTROL_NAME];
    int tab = OpenTab();
    if (tab == SHOP_TAB_SKINS) {
        for (int skin = 0; skin < SKIN_COUNT; skin++) {
            Rectangle b;
            if (!ShopSkinButtonRect(l, skin, skinScroll, &b) || !ShopSkinTakesClick(skin)) continue;
            snprintf(name, sizeof name, "skin:%d", skin);
            PageControlAddScrolled(b, l.view, name, &skinScroll);
        }
        return;
    }
    int rows = tab == SHOP_TAB_UPGRADES ? UPGRADE_COUNT : PERK_COUNT;
    for (int i = 0; i < rows; i++) {
        if (!ShopRowTakesClick(tab, i)) continue;
        snprintf(name, sizeof name, tab == SHOP_TAB_UPGRADES ? "buy:upgrade%d" : "buy:perk%d", i);
        PageControlAddScrolled(ShopRowButtonRect(l, i, upgScroll), l.view, name, &upgScroll);
    }
}

// Draws the page and takes its input.
void DrawShopPage(float t, int width, int height) {
    ShopPageLayout l = GetShopPageLayout(width, height);
    DrawPageFrame(PAGE_SHOP, t, width, height);
    ClampTabScroll(l);
    RegisterShopControls(l);
    ShopPageHandleInput(l);
    DrawBalance(l);
    DrawTabs(l, t);

    int tab = OpenTab();
    int hoverHint = -1;
    if (l.view.width > 0.0f && l.view.height > 0.0f) {
        PageScissor((int)l.view.x, (int)l.view.y, (int)l.view.width, (int)l.view.height);
        if (tab == SHOP_TAB_SKINS) {
            DrawSkinsList(l, t, &hoverHint);
        } else if (tab == SHOP_TAB_UPGRADES) {
            for (int i = 0; i < UPGRADE_COUNT; i++) DrawUpgradeRow(l, i);
        } else {
            for (int i = 0; i < PERK_COUNT; i++) DrawPerkRow(l, i, t);
        }
        EndScissorMode();
        DrawScrollBar(l, tab, *TabScroll());
    }
    if (hoverHint >= 0) DrawSkinHint(hoverHint, width, height);
}
