// The menu pages: their numbers and the one table that registers each page with
// its title, frame colour, keyboard focus entries and what it does when it is
// drawn, opened, closed, reset or activated. A new page adds its number here and
// its row to the table in page_table.cpp; the rest is the page's own file.
#pragma once

#include <raylib.h>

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
    PAGE_CONTROLS = 9,  // opened from the settings panel
    PAGE_COUNT = 10,
};

// One registered page. Every hook but draw, setOpen and reset may be null.
struct PageEntry {
    int page;                                      // its MenuPage number
    const char* title;                             // shown in its frame
    Color colour;                                  // accent of its frame
    int navCount;                                  // keyboard focus entries, the back button first
    void (*draw)(float t, int width, int height);  // draws the page and takes its input
    void (*setOpen)(bool open);                    // told every menu frame whether it is open
    void (*reset)();                               // puts its state back to start-up values
    void (*opened)();                              // a home target has just opened it
    void (*closed)();                              // it has just been closed
    void (*activate)(int entry);                   // Enter on a focus entry other than the back button
    bool (*typing)();                              // it has the keyboard: BACK TO MENU is a typed key
    void (*update)();                              // its input in the update pass
    void (*animate)(float dt);                     // its animation, stepped every frame it is open
};

// The registered page of a number, or null (the home page and unknown numbers).
const PageEntry* MenuPageEntry(int page);
// Title of a menu page ("" for the home page).
const char* MenuPageTitle(int page);
// Accent colour of a menu page's frame.
Color MenuPageColor(int page);
// Keyboard focus entries of a page; 0 for the home page.
int MenuPageNavCount(int page);

// Tells every page whether it is the open one this menu frame.
void MenuPagesSetOpen(int openPage);
// Draws a page inside the menu background.
void DrawMenuPage(int page, float t, int width, int height);
// Puts every page's state back to start-up values.
void ResetMenuPages();
// After a home target opened a page.
void MenuPageOpened(int page);
// Closes the open page: its closing hook, then the page it was opened from.
void CloseMenuPage();
// Enter on a page's focus entry other than the back button.
void MenuPageActivate(int page, int entry);
// True while a page has the keyboard for typing.
bool MenuPageTyping(int page);
// A page's input in the update pass.
void UpdateMenuPage(int page);
// Steps the open page's animation by the frame's dt.
void AnimateMenuPage(int page, float dt);
