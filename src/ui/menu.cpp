// Home menu state, the page model, the responsive layout and the gate's play animation.
#include "ui/menu.h"

#include <cmath>

#include "audio/music.h"
#include "audio/sfx.h"
#include "core/raw_input.h"
#include "core/settings.h"
#include "core/shapes.h"

int menuSub = PAGE_HOME;
float menuEnter = -1.0f;
bool menuEnterFire = false;
bool menuWooshSfxPlayed = false;

// Puts the menu state back to start-up values.
void ResetMenuState() {
    menuSub = PAGE_HOME;
    menuEnter = -1.0f;
    menuEnterFire = false;
    menuWooshSfxPlayed = false;
    ResetMenuNav();
    ResetMenuPages();
}

// ---- Page model -------------------------------------------------------------------

static const int TARGET_PAGE[MT_COUNT] = {PAGE_SETTINGS, PAGE_SOUNDTRACK,   PAGE_UPDATES,
                                          PAGE_TUTORIAL, PAGE_STATS,        -1,
                                          PAGE_SHOP,     PAGE_ACHIEVEMENTS, PAGE_CHALLENGES};
static_assert(sizeof TARGET_PAGE / sizeof TARGET_PAGE[0] == MT_COUNT, "one page per home target");

// The page a home target opens, or -1 for the gate.
int MenuTargetPage(int target) { return (target >= 0 && target < MT_COUNT) ? TARGET_PAGE[target] : -1; }

// ---- Scale and layout -------------------------------------------------------------

// Right edge of the icon row (settings, music, tutorial, update).
static float IconRowRight(const UiScale& ui) { return MenuPxf(ui, 344.0f); }

// Shrinks the title from size 68 (scaled) one step at a time until it sits
// between the icon row and the version label, but never below size 26.
int MenuTitleFitSize(const UiScale& ui, MenuMeasureFn measure) {
    int size = MenuPx(ui, 68.0f);
    int minSize = MenuPx(ui, 26.0f);
    int versionW = measure(MENU_VERSION, MenuPx(ui, 13.0f));
    float leftLimit = (float)MenuPx(ui, 16.0f) + IconRowRight(ui);
    int rightLimit = ui.w - versionW - MenuPx(ui, 44.0f) - MenuPx(ui, 16.0f);
    for (int tries = 0; tries < 200 && size > minSize; tries++) {
        int tw = measure(MENU_TITLE, size);
        int x = ui.w / 2 - tw / 2;
        if ((float)x >= leftLimit && x + tw < rightLimit) break;
        size--;
    }
    return size;
}

// Top of the title text: centred on the icon row, never above its top.
int MenuTitleTop(const UiScale& ui, int size) {
    int top = MenuPx(ui, 16.0f) + (MenuPx(ui, 76.0f) - size) / 2;
    int minTop = MenuPx(ui, 16.0f);
    return top < minTop ? minTop : top;
}

// Where the cards and the gate begin: below the title and below the icon row.
int MenuTitleBottom(const UiScale& ui, int size) {
    int a = MenuTitleTop(ui, size) + size + MenuPx(ui, 12.0f);
    int b = MenuPx(ui, 16.0f) + MenuPx(ui, 76.0f) + MenuPx(ui, 8.0f);
    return a > b ? a : b;
}

// The home layout: the icon row at the top left, the title, two cards in each
// side column split at the middle of the free height, the gate in between.
void GetMainMenuRectsWith(MainMenuRects* out, const UiScale& ui, MenuMeasureFn measure) {
    if (!out) return;
    const int W = ui.w, H = ui.h;

    float side = MenuPxf(ui, 76.0f), iy = MenuPxf(ui, 16.0f);
    out->r[MT_SETTINGS] = {MenuPxf(ui, 10.0f), iy, side, side};
    out->r[MT_MUSIC] = {MenuPxf(ui, 96.0f), iy, side, side};
    out->r[MT_TUTORIAL] = {MenuPxf(ui, 182.0f), iy, side, side};
    out->r[MT_UPDATES] = {MenuPxf(ui, 268.0f), iy, side, side};

    int titleBottom = MenuTitleBottom(ui, MenuTitleFitSize(ui, measure));
    int m = MenuPx(ui, 14.0f);
    int c = (int)(0.28 * W);
    int minCard = MenuPx(ui, 80.0f);
    int mid = (H + titleBottom - m) / 2;

    int topH = mid - m / 2 - titleBottom;
    if (topH < minCard) topH = minCard;
    int lowY = mid + m / 2;
    int lowH = H - m - lowY - 1;
    if (lowH < minCard) lowH = minCard;
    int rightX = W - m - c;
    out->r[MT_SHOP] = {(float)m, (float)titleBottom, (float)c, (float)topH};
    out->r[MT_STATS] = {(float)m, (float)lowY, (float)c, (float)lowH};
    out->r[MT_ACHIEVEMENTS] = {(float)rightX, (float)titleBottom, (float)c, (float)topH};
    out->r[MT_CHALLENGES] = {(float)rightX, (float)lowY, (float)c, (float)lowH};

    int g = (int)(0.86 * (W - 2 * m - 2 * c));
    int minGate = MenuPx(ui, 140.0f);
    if (g < minGate) g = minGate;
    int gy = titleBottom + MenuPx(ui, 4.0f);
    int gh = H - titleBottom - m - MenuPx(ui, 4.0f);
    int minGateH = MenuPx(ui, 200.0f);
    if (gh < minGateH) gh = minGateH;
    out->r[MT_PLAY] = {(float)(W / 2 - g / 2), (float)gy, (float)g, (float)gh};
}

// The nine home rectangles for the current window size.
void GetMainMenuRects(MainMenuRects* out) { GetMainMenuRectsWith(out, MakeUI(), MeasureText); }

// The home target under point m: the targets in click order (the gate last), -1 for none.
int HomeTargetAt(Vector2 m, const MainMenuRects& rects) {
    static const int ORDER[MT_COUNT] = {MT_SETTINGS, MT_MUSIC, MT_UPDATES, MT_TUTORIAL, MT_STATS,
                                        MT_SHOP,     MT_ACHIEVEMENTS, MT_CHALLENGES, MT_PLAY};
    static_assert(sizeof ORDER / sizeof ORDER[0] == MT_COUNT, "every home target once");
    for (int target : ORDER)
        if (PointInRect(m, rects.r[target])) return target;
    return -1;
}

// ---- Play animation -----------------------------------------------------------------

// Starts the gate animation, or the run at once when the animation is skipped.
void MenuPlayBegin() {
    if (skip_play_anim) {
        menuEnterFire = true;
        menuEnter = -1.0f;
        return;
    }
    if (menuEnter >= 0.0f) return;
    menuEnter = 0.0f;
    menuWooshSfxPlayed = false;
    RequestGameplayMusicStartDelay();
    PlaySfx(20);
}

// Advances the gate animation: the whoosh at 0.5 s, the run start at 1.22 s.
void UpdateMenuPlayAnim(float dt) {
    if (menuEnter < 0.0f) return;
    menuEnter += dt;
    if (!menuWooshSfxPlayed && menuEnter >= 0.5f) {
        menuWooshSfxPlayed = true;
        PlaySfx(21);
    }
    if (menuEnter >= 1.22f) {
        menuEnterFire = true;
        menuEnter = -1.0f;
    }
}

// True while the gate opens or its run start is pending.
bool MenuPlayBusy() { return menuEnter >= 0.0f || menuEnterFire; }

// True once when the animation has finished and a run should start.
bool MenuPlayShouldStart() {
    bool fire = menuEnterFire;
    menuEnterFire = false;
    return fire;
}

// How far a door leaf opening at `start` seconds stands open, 0..1.
static float DoorOpenFrom(float start) {
    float t = menuEnter;
    if (t < 0.0f || t < start || t > 1.55f) return 0.0f;
    return EaseOutQuart((t - start) / 0.62f);
}

// How far the gate doors stand open, 0..1.
float DoorOpenK() { return DoorOpenFrom(0.12f); }

// The same for one leaf; the right leaf (side > 0) starts 0.08 s later.
float DoorOpenKSide(int side) {
    if (side <= 0 || menuEnter < 0.0f) return DoorOpenK();
    return DoorOpenFrom(0.20f);
}

// The rush through the gate, 0..1 from 0.56 s on.
float DoorRushK() {
    float t = menuEnter;
    if (t < 0.56f) return 0.0f;
    float u = (t - 0.56f) / 0.3f;
    if (u > 1.0f) return 1.0f;
    return 0.22f * u * u + 0.78f * u;
}

// The fade to black at the end of the animation.
float DoorOverlayK() {
    float t = menuEnter;
    if (t < 0.8f) return 0.0f;
    if (t < 1.0f) return EaseInQuad((t - 0.8f) / 0.2f);
    return 1.0f;
}
