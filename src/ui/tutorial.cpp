// The tutorial book's state: covers and spreads, the opening and contents
// animations, the layout of the book inside the page frame, the input it takes
// inside the drawing pass, and the screen that draws it all.
#include "ui/tutorial.h"

#include <raylib.h>

#include <cmath>
#include <cstdio>

#include "core/colours.h"
#include "core/raw_input.h"
#include "core/shapes.h"
#include "input/actions.h"
#include "ui/page_controls.h"
#include "ui/page_kit.h"

const TutorialContentsEntry entry[TUT_PAGE_COUNT] = {
    {"I", "HOW TO PLAY", "HOW TO PLAY"},
    {"II", "SYMBOLS & ITEMS", "SYMBOLS"},
    {"III", "CONTROLS", "CONTROLS"},
    {"IV", "ROOMS", "ROOMS"},
    {"V", "BOSS ROOM", "BOSS ROOM"},
    {"VI", "KNOW THE BOSSES", "BOSS STATS"},
    {"VII", "SIDE ROOM / MAP", "SIDE MAP"},
    {"VIII", "INSIDE THE SIDE ROOM", "SIDE RULES"},
    {"IX", "ARTIFACT ROOM / MAP", "ARTIFACT MAP"},
    {"X", "FIRST ARTIFACT ROOM", "FIRST PART"},
    {"XI", "ARTIFACT VAULT / MAP", "VAULT MAP"},
    {"XII", "THE ARTIFACT VAULT", "VAULT RULES"},
    {"XIII", "ARTIFACTS / I", "ARTIFACTS I"},
    {"XIV", "ARTIFACTS / II", "ARTIFACTS II"},
    {"XV", "DOORS, LOCKS & KEYS", "LOCK RULES"},
    {"XVI", "LOCKS AND KEYS", "LOCKS & KEYS"},
    {"XVII", "CHALLENGES", "CHALLENGES"},
    {"XVIII", "PROGRESS & SHOP", "PROGRESS"},
    {"XIX", "RECORDS & DISCOVERIES", "RECORDS"},
    {"XX", "WHEN YOU GET STUCK", "HELP"},
};
static_assert(sizeof entry / sizeof entry[0] == TUT_PAGE_COUNT, "one contents row per page");
static_assert(TUT_PAGE_COUNT == 2 * TUT_SPREAD_COUNT, "two pages per spread");

bool tutBookWant = false;
float tutBookK = 0.0f;
int tutBookPage = 0;
int tutBookSide = 0;
bool tutBookRear = false;
bool tutContentsOpen = false;
float tutContentsK = 0.0f;
float tutContentsScroll = 0.0f;
bool tutContentsDrag = false;
float tutContentsDragOffset = 0.0f;

static PageOpening opening = {};  // open last menu frame, opened this one

static float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// ---- Book state -------------------------------------------------------------------------

// Closes the book to its front cover at spread 0, with the contents closed and unscrolled.
void TutorialBookReset() {
    tutBookWant = false;
    tutBookK = 0.0f;
    tutBookPage = 0;
    tutBookSide = 0;
    tutBookRear = false;
    tutContentsOpen = false;
    tutContentsK = 0.0f;
    tutContentsScroll = 0.0f;
    tutContentsDrag = false;
    tutContentsDragOffset = 0.0f;
    opening = {};
}

// Opens the closed book at the spread next to the cover it shows.
void TutorialBookOpen() {
    tutBookPage = tutBookRear ? TUT_SPREAD_COUNT - 1 : 0;
    tutBookSide = tutBookRear ? 1 : 0;
    tutBookWant = true;
}

// A closed book has no contents to list: the list goes away with the pages.
static void CloseBook(bool rear) {
    tutBookWant = false;
    tutBookRear = rear;
    tutContentsOpen = false;
    tutContentsDrag = false;
}

// One spread (or page) forward; past the last one the book closes to its back cover.
void TutorialBookForward(bool onePage) {
    if (onePage && tutBookSide == 0) {
        tutBookSide = 1;
        return;
    }
    if (tutBookPage >= TUT_SPREAD_COUNT - 1) {
        tutBookPage = TUT_SPREAD_COUNT - 1;
        tutBookSide = 1;
        CloseBook(true);
        return;
    }
    tutBookPage++;
    tutBookSide = 0;
}

// One spread (or page) back; before the first one the book closes to its front cover.
void TutorialBookBack(bool onePage) {
    if (onePage && tutBookSide == 1) {
        tutBookSide = 0;
        return;
    }
    if (tutBookPage <= 0) {
        tutBookPage = 0;
        tutBookSide = 0;
        CloseBook(false);
        return;
    }
    tutBookPage--;
    tutBookSide = onePage ? 1 : 0;
}

// Shows the spread that holds a page, and the page itself in a one-page book.
void TutorialJumpToPage(int page) {
    if (page < 0) page = 0;
    if (page > TUT_PAGE_COUNT - 1) page = TUT_PAGE_COUNT - 1;
    tutBookPage = page / 2;
    tutBookSide = page % 2;
}

int TutorialSinglePage() { return tutBookPage * 2 + (tutBookSide ? 1 : 0); }

bool TutorialBookFullyOpen() { return tutBookWant && tutBookK >= 1.0f; }

bool TutorialContentsFullyOpen() { return tutContentsOpen && tutContentsK >= 1.0f; }

// The book opens over 0.42 s and closes over 0.34 s; the list slides over 0.22 s.
void TutorialBookAnimate(float dt) {
    if (dt < 0.0f) dt = 0.0f;
    tutBookK = Clamp01(tutBookK + (tutBookWant ? dt / TUT_OPEN_SECONDS : -dt / TUT_CLOSE_SECONDS));
    float c = dt / TUT_CONTENTS_SECONDS;
    tutContentsK = Clamp01(tutContentsK + (tutContentsOpen ? c : -c));
}

// ---- Layout -----------------------------------------------------------------------------

// The largest rectangle of a width-to-height ratio centred in `room`.
static Rectangle FitRatio(Rectangle room, float ratio) {
    float w = room.width, h = room.height;
    if (w < 0.0f) w = 0.0f;
    if (h < 0.0f) h = 0.0f;
    if (w > h * ratio)
        w = h * ratio;
    else
        h = w / ratio;
    return {room.x + (room.width - w) * 0.5f, room.y + (room.height - h) * 0.5f, w, h};
}

// The largest open book centred in `room`.
static Rectangle FitBook(Rectangle room) { return FitRatio(room, TUT_BOOK_RATIO); }

// A one-page book is chosen where its page comes out at least this many times
// as wide as a page of the two-page spread would (a tall window, a phone).
constexpr float TUT_SINGLE_PAGE_GAIN = 1.75f;

// The area below the title and above the back button; the contents list slides
// in at its left and the book shrinks to the right of it. The book keeps a
// margin on both sides for the contents tab. In a narrow room the book shows
// one page at a time, as large as the room allows, and the list slides in over it.
TutorialBookLayout GetTutorialBookLayout(int width, int height, float slide) {
    TutorialBookLayout l{};
    Rectangle panel = PagePanelRect(width, height);
    slide = Clamp01(slide);
    float top = panel.y + 72.0f;
    float bottom = (float)height - 100.0f;
    l.area = {panel.x + 24.0f, top, panel.width - 48.0f, bottom > top ? bottom - top : 0.0f};
    if (l.area.width < 0.0f) l.area.width = 0.0f;

    float listW = l.area.width * 0.2f;
    if (listW > 230.0f) listW = 230.0f;
    if (listW < 150.0f) listW = 150.0f;
    const float gap = 10.0f, tabRoom = 34.0f;
    Rectangle whole = {l.area.x + tabRoom, l.area.y, l.area.width - 2.0f * tabRoom, l.area.height};
    Rectangle onePage = FitRatio(whole, TUT_BOOK_RATIO * 0.5f);
    l.single = onePage.width >= TUT_SINGLE_PAGE_GAIN * FitBook(whole).width * 0.5f;
    l.contents = {l.area.x - (1.0f - slide) * (listW + gap), l.area.y, listW, l.area.height};
    if (l.single) {
        // Room under the page for the closed book's arrow.
        float arrowRoom = 12.0f + 28.0f * TutorialPageScale(onePage);
        if (onePage.y + onePage.height + arrowRoom > whole.y + whole.height)
            onePage = FitRatio({whole.x, whole.y, whole.width, whole.height - arrowRoom}, TUT_BOOK_RATIO * 0.5f);
        l.book = onePage;
        l.left = l.right = l.cover = onePage;
    } else {
        float shift = slide * (listW + gap);
        Rectangle room = {whole.x + shift, whole.y, whole.width - shift, whole.height};
        l.book = FitBook(room);
        float pw = l.book.width * 0.5f;
        l.left = {l.book.x, l.book.y, pw, l.book.height};
        l.right = {l.book.x + pw, l.book.y, pw, l.book.height};
        l.cover = {l.book.x + pw * 0.5f, l.book.y, pw, l.book.height};
    }

    float s = TutorialPageScale(l.left);
    float aw = 40.0f * s, ah = 28.0f * s, inset = 14.0f * s;
    float ay = l.book.y + l.book.height - inset - ah;
    l.arrowLeft = {l.left.x + inset, ay, aw, ah};
    l.arrowRight = {l.right.x + l.right.width - inset - aw, ay, aw, ah};
    if (l.single) {
        // The closed book fills the room's width: its arrow stands under the cover, on the side the pages lie.
        float below = l.cover.y + l.cover.height + 12.0f;
        l.coverArrow = tutBookRear ? Rectangle{l.cover.x, below, aw, ah}
                                   : Rectangle{l.cover.x + l.cover.width - aw, below, aw, ah};
    } else {
        // The closed book's arrow stands just outside the cover, on the side the pages lie.
        l.coverArrow = tutBookRear ? Rectangle{l.cover.x - 12.0f - aw, ay, aw, ah}
                                   : Rectangle{l.cover.x + l.cover.width + 12.0f, ay, aw, ah};
    }
    l.tab = {l.book.x - 30.0f, l.book.y + 18.0f, 30.0f, 34.0f};
    // Over a one-page book the list covers the tab's place: the tab rides on the list's edge.
    if (l.single && l.contents.x + listW > l.tab.x) l.tab.x = l.contents.x + listW;
    float rowsTop = l.contents.y + 40.0f, rowsBottom = l.contents.y + l.contents.height - 10.0f;
    l.rows = {l.contents.x + 8.0f, rowsTop, listW - 30.0f, rowsBottom > rowsTop ? rowsBottom - rowsTop : 0.0f};
    l.scrollBar = {l.contents.x + listW - 16.0f, rowsTop, 6.0f, l.rows.height};
    l.footerY = bottom + 14.0f;
    return l;
}

// A page's scale against the 520-unit-wide design page.
float TutorialPageScale(Rectangle page) { return page.width > 0.0f ? page.width / TUT_PAGE_DESIGN_W : 0.0f; }

float TutorialContentsMaxScroll(const TutorialBookLayout& l) {
    float m = TUT_PAGE_COUNT * TUT_CONTENTS_ROW_H - l.rows.height;
    return m > 0.0f ? m : 0.0f;
}

Rectangle TutorialContentsRowRect(const TutorialBookLayout& l, int i) {
    return {l.rows.x, l.rows.y + i * TUT_CONTENTS_ROW_H - tutContentsScroll, l.rows.width, TUT_CONTENTS_ROW_H};
}

// The thumb's length follows the visible share of the rows, never below 24 pixels.
Rectangle TutorialContentsThumb(const TutorialBookLayout& l) {
    float maxScroll = TutorialContentsMaxScroll(l);
    if (maxScroll <= 0.0f || l.scrollBar.height <= 0.0f) return {l.scrollBar.x, l.scrollBar.y, 0.0f, 0.0f};
    float content = TUT_PAGE_COUNT * TUT_CONTENTS_ROW_H;
    float len = l.scrollBar.height * l.rows.height / content;
    if (len < 24.0f) len = 24.0f;
    if (len > l.scrollBar.height) len = l.scrollBar.height;
    float y = l.scrollBar.y + (l.scrollBar.height - len) * (tutContentsScroll / maxScroll);
    return {l.scrollBar.x, y, l.scrollBar.width, len};
}

// ---- Input --------------------------------------------------------------------------------

static void ClampContentsScroll(const TutorialBookLayout& l) {
    float m = TutorialContentsMaxScroll(l);
    if (tutContentsScroll > m) tutContentsScroll = m;
    if (tutContentsScroll < 0.0f) tutContentsScroll = 0.0f;
}

// The scroll that puts the thumb's top at y.
static float ScrollForThumbTop(const TutorialBookLayout& l, float y) {
    Rectangle th = TutorialContentsThumb(l);
    float travel = l.scrollBar.height - th.height;
    if (travel <= 0.0f) return 0.0f;
    return (y - l.scrollBar.y) / travel * TutorialContentsMaxScroll(l);
}

// The wheel scrolls the list under the mouse; the thumb (or a click on its track)
// drags it; a click on a row jumps to that row's spread. Rows take clicks only
// once the list has slid all the way in.
bool TutorialHandleContentsInput(const TutorialBookLayout& l) {
    ClampContentsScroll(l);
    if (!TutorialContentsFullyOpen()) {
        tutContentsDrag = false;
        return false;
    }
    Vector2 m = RawMousePos();
    float wheel = RawMouseWheel();
    if (wheel != 0.0f && PointInRect(m, l.contents)) {
        tutContentsScroll -= wheel * TUT_CONTENTS_WHEEL_STEP;
        ClampContentsScroll(l);
    }
    if (tutContentsDrag) {
        if (RawMouseDown(MOUSE_BUTTON_LEFT)) {
            tutContentsScroll = ScrollForThumbTop(l, m.y - tutContentsDragOffset);
            ClampContentsScroll(l);
        } else {
            tutContentsDrag = false;
        }
    }
    if (!PageLeftClick(opening)) return false;

    Rectangle thumb = TutorialContentsThumb(l);
    Rectangle track = {l.scrollBar.x - 4.0f, l.scrollBar.y, l.scrollBar.width + 8.0f, l.scrollBar.height};
    if (thumb.height > 0.0f && PointInRect(m, track)) {
        PageControlNoteHit("contents-scroll");
        if (!PointInRect(m, thumb)) {
            // A click on the track brings the thumb's middle under the mouse.
            tutContentsScroll = ScrollForThumbTop(l, m.y - thumb.height * 0.5f);
            ClampContentsScroll(l);
            thumb = TutorialContentsThumb(l);
        }
        tutContentsDrag = true;
        tutContentsDragOffset = m.y - thumb.y;
        return false;
    }
    if (!PointInRect(m, l.rows)) return false;
    for (int i = 0; i < TUT_PAGE_COUNT; i++) {
        if (!PointInRect(m, TutorialContentsRowRect(l, i))) continue;
        char name[PAGE_CONTROL_NAME];
        snprintf(name, sizeof name, "contents:%d", i);
        PageControlNoteHit(name);
        TutorialJumpToPage(i);
        // Over a one-page book the list hides the page: it gets out of the way of the page chosen.
        if (l.single) tutContentsOpen = false;
        return true;
    }
    return false;
}

// The "[I]" tab toggles the contents, but only while the book lies fully open.
bool TutorialHandleTabClick(const TutorialBookLayout& l) {
    if (!PageLeftClick(opening)) return false;
    if (!TutorialBookFullyOpen() || !PointInRect(RawMousePos(), l.tab)) return false;
    PageControlNoteHit("contents-tab");
    tutContentsOpen = !tutContentsOpen;
    if (!tutContentsOpen) tutContentsDrag = false;
    return true;
}

// True when the contents list, sliding in or out over a one-page book, covers part of the rectangle r.
static bool UnderList(const TutorialBookLayout& l, Rectangle r) {
    return l.single && tutContentsK > 0.0f && CheckCollisionRecs(r, l.contents);
}

// Closed: a click on the book or its arrow, or the key towards the pages, opens
// it. Open: the arrows and keys turn one spread (one page in a one-page book),
// past either end to a cover; an arrow under the contents list takes no click.
void TutorialHandlePaging(const TutorialBookLayout& l) {
    bool back = ActionPressedKey(ACT_MENU_LEFT) || RawKeyPressed(KEY_PAGE_UP);
    bool fwd = ActionPressedKey(ACT_MENU_RIGHT) || RawKeyPressed(KEY_PAGE_DOWN);
    bool click = PageLeftClick(opening) && !tutContentsDrag;
    Vector2 m = RawMousePos();
    if (!tutBookWant) {
        bool hit = click && (PointInRect(m, l.cover) || PointInRect(m, l.coverArrow));
        if (hit) PageControlNoteHit(PointInRect(m, l.coverArrow) ? "cover-arrow" : "cover");
        if (hit || (tutBookRear ? back : fwd)) TutorialBookOpen();
        return;
    }
    if (click && PointInRect(m, l.arrowLeft) && !UnderList(l, l.arrowLeft)) {
        PageControlNoteHit("page-left");
        back = true;
    }
    if (click && PointInRect(m, l.arrowRight) && !UnderList(l, l.arrowRight)) {
        PageControlNoteHit("page-right");
        fwd = true;
    }
    if (back)
        TutorialBookBack(l.single);
    else if (fwd)
        TutorialBookForward(l.single);
}

// The footer of a closed book for the device the player last used.
void TutorialCoverFooter(bool rear, char* dst, int len) {
    if (!dst || len <= 0) return;
    const char* cover = rear ? "BACK COVER" : "FRONT COVER";
    const char* verb = rear ? "REOPEN" : "OPEN";
    if (RawLastInputTouch()) {
        snprintf(dst, (size_t)len, "%s  -  TAP THE BOOK TO %s", cover, verb);
    } else if (RawLastInputPad()) {
        char button[24];
        FormatActionPrompt(rear ? ACT_MENU_LEFT : ACT_MENU_RIGHT, button, sizeof button);
        snprintf(dst, (size_t)len, "%s  -  %s TO %s", cover, button, verb);
    } else {
        snprintf(dst, (size_t)len, "%s  -  %s TO %s", cover, rear ? "LEFT / PGUP" : "RIGHT / PGDN", verb);
    }
}

// True when the open book shows the help page, with the rectangle it lies in.
static bool HelpPageShown(const TutorialBookLayout& l, Rectangle* page) {
    if (l.single ? TutorialSinglePage() != TUT_HELP_PAGE : tutBookPage != TUT_HELP_PAGE / 2) return false;
    *page = TUT_HELP_PAGE % 2 ? l.right : l.left;
    return true;
}

// A click on a help chip of the open book turns to the first page it names.
bool TutorialHandleHelpChipClick(const TutorialBookLayout& l) {
    if (!PageLeftClick(opening) || !TutorialBookFullyOpen()) return false;
    Rectangle page;
    if (!HelpPageShown(l, &page)) return false;
    int chip = TutorialHelpChipAt(page, RawMousePos());
    if (chip < 0) return false;
    char name[PAGE_CONTROL_NAME];
    snprintf(name, sizeof name, "help:%d", chip);
    PageControlNoteHit(name);
    TutorialJumpToPage(TutorialHelpChipPage(chip));
    return true;
}

// The contents list first; a chosen row keeps the page turns of the same frame out.
void TutorialHandleInput(const TutorialBookLayout& l) {
    bool chose = TutorialHandleContentsInput(l);
    if (chose) return;
    if (TutorialHandleTabClick(l)) return;
    if (TutorialHandleHelpChipClick(l)) return;
    TutorialHandlePaging(l);
}

// Told every menu frame whether the page is open.
void SetTutorialPageOpen(bool open) {
    PageOpeningStep(&opening, open);
}

// ---- Screen ---------------------------------------------------------------------------------

// Smooth 0..1 curve of the page flip.
static float FlipEase(float k) {
    k = Clamp01(k);
    return k * k * (3.0f - 2.0f * k);
}

// A leather board seen edge-on while it swings about the spine.
static void DrawSwingingBoard(Rectangle r, bool shadeRight) {
    if (r.width < 1.0f) return;
    Color leather = {78, 38, 40, 255};
    DrawRectangleRounded(r, 0.03f, 4, leather);
    Color dark = {0, 0, 0, 120}, clear = {0, 0, 0, 0};
    if (shadeRight)
        DrawRectangleGradientH((int)r.x, (int)r.y, (int)r.width + 1, (int)r.height, clear, dark);
    else
        DrawRectangleGradientH((int)r.x, (int)r.y, (int)r.width + 1, (int)r.height, dark, clear);
    DrawRectangleLinesEx(r, 1.5f, {196, 150, 84, 200});
}

// Paper of a page that is still turning: blank, shaded towards the spine.
static void DrawTurningPaper(Rectangle r, bool leftOfSpine) {
    if (r.width < 1.0f) return;
    DrawRectangleRec(r, {236, 224, 196, 255});
    Color dark = {60, 40, 20, 90}, clear = {60, 40, 20, 0};
    if (leftOfSpine)
        DrawRectangleGradientH((int)r.x, (int)r.y, (int)r.width + 1, (int)r.height, clear, dark);
    else
        DrawRectangleGradientH((int)r.x, (int)r.y, (int)r.width + 1, (int)r.height, dark, clear);
}

// A full page with its content, clipped to the page. The page is laid out in
// screen pixels at its own scale; its text never drops below the font's
// 10-pixel size, so the blocks of text leave room to grow on small pages.
static void DrawFullPage(int page, Rectangle r, bool leftPage, float t) {
    DrawTutorialPageBase(r, leftPage);
    BeginTutorialPageClip(r);
    DrawTutorialPage(page, r, RawMousePos(), t);
    DrawTutorialPageNumber(r, page);
    EndScissorMode();
}

// The board under the open pages, a little larger than them.
static void DrawBoard(Rectangle r) {
    float m = r.height * 0.018f;
    Rectangle b = {r.x - m, r.y - m, r.width + 2 * m, r.height + 2 * m};
    DrawRectangleRounded({b.x + 5, b.y + 8, b.width, b.height}, 0.03f, 6, {0, 0, 0, 120});
    DrawRectangleRounded(b, 0.03f, 6, {70, 32, 36, 255});
    DrawRectangleRoundedLinesEx(b, 0.03f, 6, 2.0f, {150, 96, 60, 255});
}

// The book between its covers: closed, opening, open or closing. While it moves
// the spine slides from the cover's edge to the middle and the cover swings
// about it; the pages underneath are shown, the page on the swinging side as
// blank paper until it lies flat.
static void DrawBook(const TutorialBookLayout& l, float t) {
    float pw = l.book.width * 0.5f;
    if (tutBookK <= 0.0f) {
        DrawTutorialCoverArt(l.cover, tutBookRear, t);
        return;
    }
    if (l.single) {
        // One page: it lies under the cover, which swings open about the page's edge on the cover's side.
        int page = TutorialSinglePage();
        DrawBoard(l.book);
        DrawFullPage(page, l.book, page % 2 == 0, t);
        float c = tutBookK >= 1.0f ? 0.0f : cosf(PI * FlipEase(tutBookK));
        if (c > 0.0f) {
            float w = l.book.width * c;
            Rectangle board = {tutBookRear ? l.book.x + l.book.width - w : l.book.x, l.book.y, w, l.book.height};
            DrawSwingingBoard(board, !tutBookRear);
        }
        return;
    }
    int leftPage = tutBookPage * 2, rightPage = leftPage + 1;
    if (tutBookK >= 1.0f) {
        DrawBoard(l.book);
        DrawFullPage(leftPage, l.left, true, t);
        DrawFullPage(rightPage, l.right, false, t);
        // The gutter: a soft shadow each side of the spine.
        float g = pw * 0.06f, sx = l.book.x + pw;
        DrawRectangleGradientH((int)(sx - g), (int)l.book.y, (int)g, (int)l.book.height, {0, 0, 0, 0}, {40, 20, 10, 80});
        DrawRectangleGradientH((int)sx, (int)l.book.y, (int)g, (int)l.book.height, {40, 20, 10, 80}, {0, 0, 0, 0});
        return;
    }
    float e = FlipEase(tutBookK);
    float c = cosf(PI * e);
    if (!tutBookRear) {
        float spine = l.cover.x + (l.book.x + pw - l.cover.x) * e;
        Rectangle fixed = {spine, l.book.y, pw, l.book.height};
        DrawBoard(fixed);
        DrawFullPage(rightPage, fixed, false, t);
        if (c > 0.0f) {
            DrawSwingingBoard({spine, l.book.y, pw * c, l.book.height}, true);
        } else {
            Rectangle turned = {spine + pw * c, l.book.y, -pw * c, l.book.height};
            DrawBoard(turned);
            DrawTurningPaper(turned, true);
        }
    } else {
        float closedSpine = l.cover.x + pw;
        float spine = closedSpine + (l.book.x + pw - closedSpine) * e;
        Rectangle fixed = {spine - pw, l.book.y, pw, l.book.height};
        DrawBoard(fixed);
        DrawFullPage(leftPage, fixed, true, t);
        if (c > 0.0f) {
            DrawSwingingBoard({spine - pw * c, l.book.y, pw * c, l.book.height}, false);
        } else {
            Rectangle turned = {spine, l.book.y, -pw * c, l.book.height};
            DrawBoard(turned);
            DrawTurningPaper(turned, false);
        }
    }
}

// The "[I]" bookmark tab at the book's left edge.
static void DrawContentsTab(const TutorialBookLayout& l, float t) {
    bool live = TutorialBookFullyOpen();
    bool hot = live && PointInRect(RawMousePos(), l.tab);
    Color ribbon = tutContentsOpen ? Color{196, 64, 60, 255} : Color{150, 44, 48, 255};
    if (!live) ribbon = ScaleAlpha(ribbon, 0.45f);
    if (hot) ribbon = Lighten(ribbon, 40, 30, 30);
    Rectangle r = l.tab;
    DrawRectangleRounded({r.x + 2, r.y + 3, r.width, r.height}, 0.3f, 4, {0, 0, 0, 110});
    DrawRectangleRounded(r, 0.3f, 4, ribbon);
    DrawRectangleLinesEx({r.x + 3, r.y + 3, r.width - 6, r.height - 6}, 1.0f, ScaleAlpha({255, 220, 170, 255}, 0.5f));
    const char* label = "[I]";
    int tw = MeasureText(label, 14);
    DrawText(label, (int)(r.x + (r.width - tw) / 2), (int)(r.y + 10), 14,
             live ? Color{255, 238, 210, 255} : Color{200, 170, 150, 160});
    (void)t;
}

// Registers the controls the book shows: the closed book and its arrow, or the
// page arrows, the contents tab and the help page's chips of the open book, and the contents list's
// rows and scroll bar once it has slid all the way in.
static void RegisterTutorialControls(const TutorialBookLayout& l) {
    if (!tutBookWant && tutBookK <= 0.0f) {
        PageControlAdd(l.cover, "cover");
        PageControlAdd(l.coverArrow, "cover-arrow");
        return;
    }
    if (!TutorialBookFullyOpen()) return;
    if (!UnderList(l, l.arrowLeft)) PageControlAdd(l.arrowLeft, "page-left");
    if (!UnderList(l, l.arrowRight)) PageControlAdd(l.arrowRight, "page-right");
    PageControlAdd(l.tab, "contents-tab");
    char name[PAGE_CONTROL_NAME];
    Rectangle page;
    if (HelpPageShown(l, &page)) {  // the help page's chips turn to the pages they name
        for (int i = 0; i < TUT_HELP_BLOCKS; i++) {
            snprintf(name, sizeof name, "help:%d", i);
            PageControlAdd(TutorialHelpChipRect(page, i), name);
        }
    }
    if (!TutorialContentsFullyOpen()) return;
    for (int i = 0; i < TUT_PAGE_COUNT; i++) {
        snprintf(name, sizeof name, "contents:%d", i);
        PageControlAddIn(TutorialContentsRowRect(l, i), l.rows, name);
    }
    Rectangle thumb = TutorialContentsThumb(l);
    if (thumb.height > 0.0f)
        PageControlAdd({l.scrollBar.x - 4.0f, l.scrollBar.y, l.scrollBar.width + 8.0f, l.scrollBar.height},
                       "contents-scroll", CONTROL_SLIDER);
}

// Draws and operates the tutorial page inside the menu's page frame.
void DrawTutorialScreen(float t) {
    UiScale ui = MakeUI();
    DrawPageFrame(PAGE_TUTORIAL, t, ui.w, ui.h);
    TutorialBookLayout l = GetTutorialBookLayout(ui.w, ui.h, EaseOutQuart(tutContentsK));
    RegisterTutorialControls(l);
    TutorialHandleInput(l);
    l = GetTutorialBookLayout(ui.w, ui.h, EaseOutQuart(tutContentsK));

    // The list lies beside a two-page book and over a one-page book and its arrows.
    if (tutContentsK > 0.0f && !l.single) DrawTutorialContents(l, t);
    DrawBook(l, t);
    Vector2 m = RawMousePos();
    if (!tutBookWant && tutBookK <= 0.0f) {
        DrawTutorialPageArrow(l.coverArrow, !tutBookRear, true, PointInRect(m, l.coverArrow), t);
    } else if (TutorialBookFullyOpen()) {
        DrawTutorialPageArrow(l.arrowLeft, false, true, PointInRect(m, l.arrowLeft), t);
        DrawTutorialPageArrow(l.arrowRight, true, true, PointInRect(m, l.arrowRight), t);
    }
    if (tutContentsK > 0.0f && l.single) DrawTutorialContents(l, t);
    if (TutorialBookFullyOpen()) DrawContentsTab(l, t);

    char footer[64];
    if (tutBookWant && l.single)
        snprintf(footer, sizeof footer, "PAGE %d / %d", TutorialSinglePage() + 1, TUT_PAGE_COUNT);
    else if (tutBookWant)
        snprintf(footer, sizeof footer, "PAGES %d-%d / %d", tutBookPage * 2 + 1, tutBookPage * 2 + 2, TUT_PAGE_COUNT);
    else
        TutorialCoverFooter(tutBookRear, footer, sizeof footer);
    // Centred, unless that reaches the back button: then beside it, smaller where the window is narrow.
    int size = 16, fw = MeasureText(footer, size);
    Rectangle back = PageBackButtonRect(ui.w, ui.h);
    int x = ui.w / 2 - fw / 2, clear = (int)(back.x + back.width) + 12;
    if (x < clear && l.footerY + size > back.y) {
        x = clear;
        if (x + fw > ui.w - 24) {
            size = 10;
            fw = MeasureText(footer, size);
        }
    }
    Color gold = MenuPageColor(PAGE_TUTORIAL);
    DrawText(footer, x, (int)l.footerY, size, ScaleAlpha(gold, 0.9f));
}
