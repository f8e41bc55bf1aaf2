// The challenge menu page ("CHALLENGES / SEEDED RUNS"): the challenge list
// with its records and a live preview of the first level, and the seeded runs
// with their records, the daily seed and a typed custom seed. The page draws
// into the content area of the menu's page frame and takes its own input there.
#pragma once

#include <raylib.h>

constexpr int CHALLENGE_CARD_H = 140;        // card height
constexpr int CHALLENGE_CARD_GAP = 9;        // space between cards
constexpr int CHALLENGE_LIST_H = 1183;       // height of the whole card list (8 rows)
constexpr int CHALLENGE_WHEEL_STEP = 72;     // list pixels per wheel notch
constexpr int CHALLENGE_ARROW_STEP = 149;    // list pixels per Up/Down press
constexpr int SEED_ROW_H = 34;               // height of a seed table row
constexpr int CHALLENGE_MENU_MIN_W = 620;    // smallest content the page is drawn in
constexpr int CHALLENGE_MENU_MIN_H = 400;

extern int challengeScroll;            // card list scroll offset, pixels
extern int seededScroll;               // first visible row of the seed table
extern float seededScrollRemainder;    // wheel rows not yet applied

// Where the page's parts sit for one content area (screen pixels).
struct ChallengeMenuLayout {
    Rectangle content;
    bool tooSmall;          // narrower than 620 or at most 399 high
    Rectangle tabs[2];      // "CHALLENGES", "SEEDED RUNS"
    float leftX, leftW;     // left column (55 % of the content)
    float rightX, rightW;   // right column, 14 px after the left one
    float top, bottom;      // content band below the tabs and above the back button row
    Rectangle list;         // the card list's visible area
    float cardW;            // width of a card
    Rectangle startButton;  // "START CHALLENGE  >", "START DAILY RUN  >" or "START SEEDED RUN  >"
    Rectangle table;        // the seed table's row area
    int visibleRows;        // seed rows that fit the table
    Rectangle modeButtons[2];  // "DAILY", "CUSTOM"
    Rectangle field;        // the custom seed text field
};

// ---- Layout -------------------------------------------------------------------------
ChallengeMenuLayout GetChallengeMenuLayout(Rectangle content);
// Card i of the list at the current scroll offset.
Rectangle ChallengeCardRect(const ChallengeMenuLayout& l, int i);
// Largest scroll offset of the card list.
int ChallengeListMaxScroll(const ChallengeMenuLayout& l);
// Largest first row of the seed table.
int SeedTableMaxScroll(int visibleRows);
// The card under point m inside the list, -1 for none.
int ChallengeCardAt(const ChallengeMenuLayout& l, Vector2 m);

// ---- Input (taken inside the drawing pass) --------------------------------------------
// Told every menu frame whether the page is open; the frame that opens it takes no clicks.
void SetChallengePageOpen(bool open);
// True when the page may take clicks this frame.
bool ChallengeMenuClicksAllowed();
// Selects a tab: the seed field loses the keyboard.
void ChallengeMenuSetTab(int tab);
// Chooses the daily (0) or custom (1) seed; custom gives the field the keyboard.
void ChallengeMenuChooseSeedMode(int mode);
// Gives the custom seed field the keyboard or takes it away (which ends the erase repeat).
void ChallengeMenuSetFieldFocus(bool focus);
// D and C choose the seed kind on the seeded-runs tab (not while a seed is typed).
void ChallengeMenuHandleKeys();
// Typing into the focused seed field: characters, erasing, ENTER to finish.
void ChallengeMenuTypeSeed();
// Wheel, PgUp/PgDn and Up/Down (with the focus off) scroll the card list while
// the mouse is over it.
void ChallengeMenuScrollList(const ChallengeMenuLayout& l);
// Wheel and PgUp/PgDn scroll the seed table while the mouse is over it.
void ChallengeMenuScrollSeeds(const ChallengeMenuLayout& l);
// A left click on a card selects its challenge.
bool ChallengeMenuHandleCardClick(const ChallengeMenuLayout& l);

// ---- Drawing ------------------------------------------------------------------------
// Draws the page into the content area and takes its input.
void ChallengeDrawMenu(Rectangle content, float t);
// The preview as 41 x 31 squares of `cell` pixels in the picked challenge's colours.
void DrawMenuMap(int x, int y, int cell);
// The emblem of challenge i's card in the box (x, y, w, h).
void DrawCardMotif(int i, float x, float y, float w, float h, float cardWidth, Color accent);

// Puts the page state back to start-up values.
void ResetChallengeMenu();
