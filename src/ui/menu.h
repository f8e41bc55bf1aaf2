// Home menu: pages, hit rectangles, keyboard navigation and the gate's play animation.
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
};

struct MainMenuRects {
    Rectangle r[MT_COUNT];
};

extern int menuSub;
extern int statScroll;
extern int upgScroll;
extern float menuEnter;
extern bool menuEnterFire;
extern bool menuWooshSfxPlayed;

// ---- Page model -------------------------------------------------------------------
// The page a home target opens, or -1 for the gate.
int MenuTargetPage(int target);

// ---- Layout and navigation --------------------------------------------------------
void GetMainMenuRects(MainMenuRects* out);
void UpdateMenuNav();
bool MenuNavIsOn();
void MenuNavExit();
int MenuNavActivatePressed();

// ---- Play animation -----------------------------------------------------------------
void MenuPlayBegin();
bool MenuPlayBusy();
bool MenuPlayShouldStart();
void UpdateMenuPlayAnim();
float EaseOutQuart(float x);
float EaseInQuad(float x);
float DoorOpenK();
float DoorOpenKSide(int side);
float DoorRushK();
float DoorOverlayK();

// ---- Drawing ------------------------------------------------------------------------
void DrawMenu(float t);

// Puts the menu state back to start-up values.
void ResetMenuState();
