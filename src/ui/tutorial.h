// The illustrated tutorial book of the home menu (page 1): twenty pages shown as
// ten two-page spreads between a front and a back cover, the opening animation,
// the sliding contents list, the pages with live data (controls, boss roster,
// lock and key assignments, challenge stages) and the four sample maps.
#pragma once

#include <raylib.h>

constexpr int TUT_PAGE_COUNT = 20;
constexpr int TUT_SPREAD_COUNT = 10;
constexpr float TUT_OPEN_SECONDS = 0.42f;      // tutBookK rises 0 -> 1 in this time
constexpr float TUT_CLOSE_SECONDS = 0.34f;     // ... and falls 1 -> 0 in this
constexpr float TUT_CONTENTS_SECONDS = 0.22f;  // the contents list slides in or out
constexpr float TUT_BOOK_RATIO = 2.2605364f;   // width : height of the open book
// One page in its design space; the page is drawn scaled from it.
constexpr float TUT_PAGE_DESIGN_W = 520.0f;
constexpr float TUT_PAGE_DESIGN_H = TUT_PAGE_DESIGN_W * 2.0f / TUT_BOOK_RATIO;
constexpr float TUT_CONTENTS_ROW_H = 22.0f;    // height of a contents row, pixels
constexpr float TUT_CONTENTS_WHEEL_STEP = 48.0f;

// One row of the contents: the page numeral, its title and the short label listed.
struct TutorialContentsEntry {
    const char* numeral;
    const char* title;
    const char* label;
};

// The contents table, one row per page; spread s holds rows 2s and 2s + 1.
extern const TutorialContentsEntry entry[TUT_PAGE_COUNT];

extern bool tutBookWant;      // the book is open (spreads shown); false: a cover shows
extern float tutBookK;        // opening animation 0..1
extern int tutBookPage;       // current spread 0..9
extern int tutBookSide;       // the page of the spread a one-page book shows: 0 left, 1 right
extern bool tutBookRear;      // the closed book shows its back cover
extern bool tutContentsOpen;  // the contents list is shown
extern float tutContentsK;    // contents slide 0..1 (linear; drawn eased)
extern float tutContentsScroll;      // scroll offset of the contents rows, pixels
extern bool tutContentsDrag;         // the scroll thumb is being dragged
extern float tutContentsDragOffset;  // mouse y minus the thumb's top when the drag began

// ---- Book state -------------------------------------------------------------------------
// Closes the book to its front cover at spread 0, contents closed and unscrolled,
// animations at 0. Called whenever the tutorial page is opened from the home page.
void TutorialBookReset();
// Opens the closed book: at spread 0 from the front cover, at 9 from the back.
void TutorialBookOpen();
// One spread forward (one page when onePage); from the last page the book
// closes to its back cover.
void TutorialBookForward(bool onePage = false);
// One spread back (one page when onePage); from the first page the book closes
// to its front cover.
void TutorialBookBack(bool onePage = false);
// Shows the spread of a page (0..19) in the open book, and that page when the book shows one.
void TutorialJumpToPage(int page);
// The page (0..19) a one-page book shows.
int TutorialSinglePage();
// True when the book is open and its opening animation has finished.
bool TutorialBookFullyOpen();
// True when the contents list has slid all the way in.
bool TutorialContentsFullyOpen();
// Advances the opening and contents animations by dt seconds.
void TutorialBookAnimate(float dt);

// ---- Layout -----------------------------------------------------------------------------
// Where the book's parts sit for one screen size and contents slide (screen pixels).
struct TutorialBookLayout {
    Rectangle area;        // the room the book has inside the page frame
    bool single;           // a narrow room: the book shows one page at a time
    Rectangle book;        // the open book, both pages (one page when single)
    Rectangle left, right; // the two pages of the open book (both the one page when single)
    Rectangle cover;       // the closed book (one cover, centred)
    Rectangle arrowLeft, arrowRight;  // page arrows of the open book
    Rectangle coverArrow;  // the closed book's one active arrow
    Rectangle tab;         // the "[I]" contents tab
    Rectangle contents;    // the contents panel at its current slide
    Rectangle rows;        // the visible rows of the list
    Rectangle scrollBar;   // the scroll bar's track
    float footerY;         // baseline of the page footer
};
// The book's layout inside the page frame of a screen; slide is the eased contents slide.
TutorialBookLayout GetTutorialBookLayout(int width, int height, float slide);
// Largest scroll of the contents rows in a layout (0 when they all fit).
float TutorialContentsMaxScroll(const TutorialBookLayout& l);
// The row of contents entry i at the current scroll.
Rectangle TutorialContentsRowRect(const TutorialBookLayout& l, int i);
// The scroll bar's thumb at the current scroll (zero size when the rows fit).
Rectangle TutorialContentsThumb(const TutorialBookLayout& l);
// A page rectangle's scale against the page design space.
float TutorialPageScale(Rectangle page);

// ---- Input (taken inside the drawing pass) -------------------------------------------------
// Wheel, thumb drag and row clicks of the contents list; true when a row was chosen.
bool TutorialHandleContentsInput(const TutorialBookLayout& l);
// A click on the "[I]" tab toggles the list while the book is fully open.
bool TutorialHandleTabClick(const TutorialBookLayout& l);
// Paging by arrows, MENU LEFT / MENU RIGHT and PgUp / PgDn, and opening by a click on the cover.
void TutorialHandlePaging(const TutorialBookLayout& l);
// A click on a help chip of the open book turns to the first page it names; true when one did.
bool TutorialHandleHelpChipClick(const TutorialBookLayout& l);
// This frame's input in order: contents list, tab, paging (skipped after a row was chosen).
void TutorialHandleInput(const TutorialBookLayout& l);
// The footer of a closed book (the back cover when rear): how to open it with
// the device the player last used (keys, the pad's button, or a tap).
void TutorialCoverFooter(bool rear, char* dst, int len);
// Told by the menu every frame whether the tutorial page is open; the frame that
// opens it takes no clicks (they belong to what opened it).
void SetTutorialPageOpen(bool open);

// ---- Live page data -------------------------------------------------------------------------
constexpr int TUT_KEYCAP_MAX = 4;
constexpr int TUT_KEYCAP_LEN = 16;
// Splits an action's fixed key label into keycaps ("W / UP" -> "W", "UP"); returns the count.
int TutorialActionKeycaps(int action, char caps[TUT_KEYCAP_MAX][TUT_KEYCAP_LEN]);
// The four lines the boss page prints for a roster tier.
struct TutorialBossText {
    char title[64];
    char speed[64];
    char attack[64];
    char adds[64];
};
void TutorialBossLines(int tier, TutorialBossText* out);
// Keys assigned to a locked object, in key order; returns how many (at most max).
int TutorialLockKeys(int lock, int* keys, int max);
// "ARTIFACT", "SIDE" or "BOTH": where an artifact can appear.
const char* TutorialArtifactLocationTag(int artifact);
// The location tooltip: "ARTIFACT ROOM", "SIDE ROOM" or "ARTIFACT ROOM + SIDE ROOM".
const char* TutorialArtifactLocationText(int artifact);
// Which artifact row of an artifacts page (half 0 or 1) lies under the mouse; -1 none.
int TutorialArtifactRowAt(Rectangle page, int half, Vector2 mouse);
// Help chips ("SEE V, VI") of the last page: their rectangles on the page, the
// first page each names (0..19) and which one lies under the mouse (-1 none).
constexpr int TUT_HELP_BLOCKS = 5;
constexpr int TUT_HELP_PAGE = 19;
Rectangle TutorialHelpChipRect(Rectangle page, int i);
int TutorialHelpChipPage(int i);
int TutorialHelpChipAt(Rectangle page, Vector2 mouse);
// The artifact row's rectangle on an artifacts page.
Rectangle TutorialArtifactRowRect(Rectangle page, int half, int row);
constexpr int TUT_ARTIFACTS_PER_PAGE = 9;

// ---- Sample maps ---------------------------------------------------------------------------
constexpr int GUIDE_MAP_COLS = 68;
constexpr int GUIDE_MAP_ROWS = 48;
constexpr char GUIDE_ROUTE = ':';  // floor on the marked route
constexpr char GUIDE_WISP = 'w';   // an Azure Wisp
constexpr char GUIDE_ENEMY = 'e';  // an ordinary enemy (legend only)
constexpr char GUIDE_BOSS = 'B';   // the boss (legend only)

enum GuideMapKind {
    GUIDE_BOSS_ARENA = 0,
    GUIDE_SIDE_ROOM = 1,
    GUIDE_ARTIFACT_ROOM = 2,
    GUIDE_VAULT = 3,
    GUIDE_MAP_COUNT = 4,
};

// A sample map: tile characters in a 68-column grid with its size, start and goal.
struct GuideMap {
    char cells[GUIDE_MAP_ROWS][GUIDE_MAP_COLS];
    int kind;  // GuideMapKind
    int w, h;
    int startX, startY;
    int goalX, goalY;
};

extern GuideMap guideMaps[GUIDE_MAP_COUNT];
extern bool guideMapsBuilt[GUIDE_MAP_COUNT];

// The sample map of a kind (0 boss arena, 1 side room, 2 artifact room, 3 vault),
// built on first request and kept; nullptr for any other kind.
const GuideMap* GuideMapForKind(int kind);
// Seeds the sample maps' xorshift32 generator.
void GuideSeed(unsigned seed);
// The next value of the generator: x ^= x << 13; x ^= x >> 17; x ^= x << 5.
unsigned GuideRandom();
// lo + value mod (hi - lo + 1); lo when hi < lo.
int GuideRange(int lo, int hi);
// A depth-first maze in the rectangle, on the cells of (sx, sy)'s parity.
void GuideMaze(GuideMap* m, int x0, int y0, int x1, int y1, int sx, int sy);
// Opens loops through single walls and digs small chambers in the rectangle.
void GuideLoopsAndChambers(GuideMap* m, int x0, int y0, int x1, int y1, int loops, int chambers);
// Puts up to count tiles on plain floor of the rectangle; returns how many.
int GuideScatter(GuideMap* m, int x0, int y0, int x1, int y1, char tile, int count);
// Puts one universal key on plain floor of the rectangle; false when none was free.
bool GuidePlaceExampleKey(GuideMap* m, int x0, int y0, int x1, int y1);
// Breadth-first steps from (sx, sy) over walkable cells into dist (-1 unreached);
// returns the largest distance.
int GuideFlood(const GuideMap* m, int sx, int sy, int dist[GUIDE_MAP_ROWS][GUIDE_MAP_COLS]);
// Marks a shortest route between two cells (plain floor becomes GUIDE_ROUTE); false when none.
bool GuideMarkRoute(GuideMap* m, int sx, int sy, int tx, int ty);
// True when a sample-map cell can be walked.
bool GuideWalkable(char c);
// Forgets the built sample maps (tests).
void ResetGuideMaps();

// ---- Drawing ---------------------------------------------------------------------------------
// Draws and operates the tutorial page inside the menu's page frame.
void DrawTutorialScreen(float t);
// One page of the book (0..19) into its rectangle; mouse is in the rectangle's space.
void DrawTutorialPage(int page, Rectangle r, Vector2 mouse, float t);
void DrawTutorialPageBase(Rectangle r, bool leftPage);
void DrawTutorialPageHeading(Rectangle r, const char* title, const char* subtitle);
void DrawTutorialPageNumber(Rectangle r, int page);
void BeginTutorialPageClip(Rectangle r);
// A font size for px pixels: just above 10 or 20 it is 10 or 20, where the font is crisp.
int TutorialFontSize(float px);
// Font sizes the book tries when it fits a text to a width (PageFitText).
constexpr int TUTORIAL_FIT_TRIES = 64;
// Text shrunk to fit width; returns the size used.
int DrawTutorialTextFit(const char* text, float x, float y, int size, float width, Color c);
// Text wrapped at spaces to width; returns the height used.
float DrawTutorialTextWrapped(const char* text, float x, float y, int size, float width, Color c);
// A keycap with its label; returns its width.
float DrawTutorialKeycap(const char* label, float x, float y, float h);
// Small symbolic icons of the how-to blocks.
enum TutorialIconKind {
    TUT_ICON_GOAL = 0, TUT_ICON_DEATH, TUT_ICON_ITEMS, TUT_ICON_ROOMS, TUT_ICON_BOSS,
    TUT_ICON_GROWTH, TUT_ICON_KEY, TUT_ICON_LOCK, TUT_ICON_PORTAL, TUT_ICON_GATE,
    TUT_ICON_COINS, TUT_ICON_SHOP, TUT_ICON_STATS, TUT_ICON_SCROLL, TUT_ICON_LADDER,
    TUT_ICON_WISP, TUT_ICON_MAZE, TUT_ICON_CHEST, TUT_ICON_HELP, TUT_ICON_COUNT
};
void DrawTutorialIcon(int icon, float cx, float cy, float size, float t);
void DrawTutorialItemGlyph(int kind, float cx, float cy, float size);
// A map symbol (a tile character, GUIDE_* marks) in a size x size square at (x, y).
void DrawTutorialMapSymbol(char c, float x, float y, float size, float t);
void DrawTutorialRoomGlyph(int kind, float cx, float cy, float size, float t);
void DrawTutorialLegendCard(Rectangle r, char symbol, const char* caption, float s, float t);
// A titled block of text with an accent bar; returns its height.
float TutorialInfoCard(Rectangle r, const char* title, const char* text, Color accent, float s);
void DrawTutorialControlRow(Rectangle r, int action, float s);
void DrawTutorialGuideMap(const GuideMap* m, Rectangle r, float t);
void DrawTutorialPageArrow(Rectangle r, bool pointsRight, bool active, bool hot, float t);
void DrawTutorialCoverArt(Rectangle r, bool rear, float t);
void DrawTutorialContents(const TutorialBookLayout& l, float t);
void DrawBookCorner(float x, float y, float size, bool flipX, bool flipY, Color c);
Color TutorialColorA(Color c, float alpha);
Color TutorialLighten(Color c, float amount);
