// Home menu: pages, the responsive layout and its hit rectangles, keyboard
// navigation, the gate's play animation and the drawing helpers every page uses.
#pragma once

#include <raylib.h>

// Home-page targets, the indices of MainMenuRects and of MenuNavActivatePressed.
enum MenuTarget {
    MT_SETTINGS = 0,
    MT_MUSIC = 1,
    MT_UPDATES = 2,
    MT_TUTORIAL = 3,
    MT_STATS = 4,
    MT_PLAY = 5,
    MT_SHOP = 6,
    MT_ACHIEVEMENTS = 7,
    MT_CHALLENGES = 8,
    MT_COUNT = 9,
};

// Menu pages held in menuSub.
enum MenuPage {
    PAGE_HOME = 0,
    PAGE_TUTORIAL = 1,
    PAGE_STATS = 2,
    PAGE_SHOP = 3,
    PAGE_ACHIEVEMENTS = 4,
    PAGE_UPDATES = 5,
    PAGE_SETTINGS = 6,
    PAGE_SOUNDTRACK = 7,
    PAGE_CHALLENGES = 8,
    PAGE_COUNT = 9,
};

struct MainMenuRects {
    Rectangle r[MT_COUNT];
};

// Screen size and the layout scale of the menu screens.
struct UiScale {
    int w, h;
    float scale;
};

// The home menu's glyph kinds (DrawMenuGlyph).
enum MenuGlyph {
    MENU_GLYPH_BOOK = 0,       // the tutorial chip
    MENU_GLYPH_BARS = 1,       // statistics
    MENU_GLYPH_SHOP = 2,       // the shop sign
    MENU_GLYPH_MEDAL = 3,      // a medal with a star
    MENU_GLYPH_CHALLENGE = 4,  // one of six challenge glyphs, by variant
};

// Measures a text at a font size in pixels (MeasureText, or a stand-in in tests).
typedef int (*MenuMeasureFn)(const char* text, int size);

extern const char* const MENU_TITLE;    // "UMBRAFELL"
extern const char* const MENU_VERSION;  // "v1.7"

extern int menuSub;
extern int statScroll;
extern int upgScroll;
extern float menuEnter;
extern bool menuEnterFire;
extern bool menuWooshSfxPlayed;

// Keyboard navigation: on/off, the home focus (0..8), the focus within a page.
extern bool menuNavOn;
extern int menuNavFocus;
extern int subNavFocus;
// Page selections keyboard navigation can set: shop tab (0 skins, 1 upgrades,
// 2 perks) and the soundtrack shop column (0 home menu, 1 gameplay).
extern int shopTab;
extern int musicShopContext;

// ---- Page model -------------------------------------------------------------------
// The page a home target opens, or -1 for the gate.
int MenuTargetPage(int target);
// Title of a menu page ("" for the home page).
const char* MenuPageTitle(int page);
// Accent colour of a menu page's frame.
Color MenuPageColor(int page);

// ---- Scale and layout -------------------------------------------------------------
UiScale MakeUI();
int MenuPx(const UiScale& ui, float v);
float MenuPxf(const UiScale& ui, float v);
// Title font size that fits between the icon row and the version label.
int MenuTitleFitSize(const UiScale& ui, MenuMeasureFn measure);
// Top of the title text at a font size.
int MenuTitleTop(const UiScale& ui, int size);
// Where the cards and the gate begin below the title.
int MenuTitleBottom(const UiScale& ui, int size);
// The nine home rectangles with an explicit text measure (tests, tools).
void GetMainMenuRectsWith(MainMenuRects* out, const UiScale& ui, MenuMeasureFn measure);
// The nine home rectangles for the current window size.
void GetMainMenuRects(MainMenuRects* out);
// The home target under point m: the targets in click order (the gate last), -1 for none.
int HomeTargetAt(Vector2 m, const MainMenuRects& rects);
// The frame of every page, in screen pixels (unscaled).
Rectangle PagePanelRect(int width, int height);
// The page frame's "<  BACK" button, in screen pixels (unscaled).
Rectangle PageBackButtonRect(int width, int height);

// ---- Keyboard navigation --------------------------------------------------------
void UpdateMenuNav();
bool MenuNavIsOn();
void MenuNavExit();
int SubNavCount();
int MenuNavActivatePressed();
// Mouse hand-over on the home screen: a real mouse move lets hover take the focus.
void UpdateMenuNavMouse(const MainMenuRects* rects);
// Puts the navigation state back to start-up values.
void ResetMenuNav();

// ---- Play animation -----------------------------------------------------------------
void MenuPlayBegin();
bool MenuPlayBusy();
bool MenuPlayShouldStart();
void UpdateMenuPlayAnim(float dt);
float EaseOutQuart(float x);
float EaseInQuad(float x);
float DoorOpenK();
float DoorOpenKSide(int side);
float DoorRushK();
float DoorOverlayK();

// ---- Drawing ------------------------------------------------------------------------
void DrawMenu(float t);
void DrawMenuBG(float t, int width, int height, Rectangle gateRect);
void DrawDungeonGate(Rectangle rect, float t, bool hovered);
Rectangle DrawSubPanel(const char* title, Color colour, float t, int width, int height);
void DrawMenuFocusRing(Rectangle rect, Color colour, float t);
void DrawCornerAccents(Rectangle rect, Color colour, float size);
Color PlayAccent(float t);
// A home-menu glyph centred on (x, y) at a size (about half its height); the
// challenge glyph is chosen by variant modulo 6: crossed swords, target, flag,
// hourglass, fist, peak.
void DrawMenuGlyph(int kind, int variant, float x, float y, float size, float t, bool hot, Color colour);
// The variant a glyph kind shows on the home screen: 2 for the shop sign, else 0.
int SelectedMenuIconVariant(int kind);

// Puts the menu state back to start-up values.
void ResetMenuState();
