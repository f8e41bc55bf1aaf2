// Home menu: pages, the responsive layout and its hit rectangles, keyboard
// navigation and the gate's play animation. The kit pages are built from is ui/page_kit.h.
#pragma once

#include <raylib.h>

#include "ui/page_controls.h"
#include "ui/page_kit.h"
#include "ui/page_table.h"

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

struct MainMenuRects {
    Rectangle r[MT_COUNT];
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

extern int menuSub;
extern float menuEnter;
extern bool menuEnterFire;
extern bool menuWooshSfxPlayed;

// Keyboard navigation: on/off, the home focus (0..8), the focus within a page.
extern bool menuNavOn;
extern int menuNavFocus;
extern int subNavFocus;

// ---- Page model -------------------------------------------------------------------
// The page a home target opens, or -1 for the gate.
int MenuTargetPage(int target);

// ---- Scale and layout -------------------------------------------------------------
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

// ---- Focus on a screen's control list (ui/page_controls.h) ------------------------------
// Play-frame screens that take the focus like the pages.
enum NavScreen { NAV_SCREEN_PAUSE = -2, NAV_SCREEN_LEAVE = -3 };
// The nearest control from `from` in a direction (0 left, 1 right, 2 up, 3 down), -1 for none.
int FocusNeighbour(const PageControlFrame& f, int from, int dir);
// The focused control of the last finished frame, or null.
const PageControl* FocusedControl();
// True while the focus is on the named control.
bool FocusedControlIs(const char* name);
// -1 or +1 on the frame Left or Right was pressed on the focused slider drawn at r; 0 otherwise.
int PageSliderNudge(Rectangle r);
// True while this screen's focus runs on its control list.
bool MenuNavGeneric();
// Leaves a play-frame screen: the next one (the same one again too) starts unfocused.
void MenuNavLeaveScreen();
// Moves the focus on a play-frame screen (NavScreen) once per frame.
void UpdateScreenNav(int screen);
// Enter on a play-frame screen: -2 on "back", a click queued on any other control, else -1.
int ScreenNavActivatePressed();
// Draws the focus ring on the focused control as drawn this frame.
void DrawMenuNavFocus(float t, Color colour);

// ---- Play animation -----------------------------------------------------------------
void MenuPlayBegin();
bool MenuPlayBusy();
bool MenuPlayShouldStart();
void UpdateMenuPlayAnim(float dt);
float DoorOpenK();
float DoorOpenKSide(int side);
float DoorRushK();
float DoorOverlayK();

// ---- Drawing ------------------------------------------------------------------------
void DrawMenu(float t);
void DrawMenuBG(float t, int width, int height, Rectangle gateRect);
void DrawDungeonGate(Rectangle rect, float t, bool hovered);
Color PlayAccent(float t);
// A home-menu glyph centred on (x, y) at a size (about half its height); the
// challenge glyph is chosen by variant modulo 6: crossed swords, target, flag,
// hourglass, fist, peak.
void DrawMenuGlyph(int kind, int variant, float x, float y, float size, float t, bool hot, Color colour);
// The variant a glyph kind shows on the home screen: 2 for the shop sign, else 0.
int SelectedMenuIconVariant(int kind);

// Puts the menu state back to start-up values.
void ResetMenuState();
