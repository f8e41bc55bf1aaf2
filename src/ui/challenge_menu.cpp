// The challenge menu page: layout, the input it takes inside the drawing pass,
// the preview of the next challenge run, and the drawing of both tabs.
#include "ui/challenge_menu.h"

#include <raylib.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "floors/challenge_layouts.h"
#include "challenges/challenges.h"
#include "core/run_state.h"
#include "ui/challenge_select.h"
#include "ui/char_picker.h"
#include "core/colours.h"
#include "core/raw_input.h"
#include "core/replay_file.h"
#include "core/shapes.h"
#include "core/tiles.h"
#include "ui/menu.h"  // the keyboard focus the card list follows
#include "ui/page_controls.h"
#include "ui/page_kit.h"

int challengeScroll = 0;
int seededScroll = 0;
float seededScrollRemainder = 0.0f;

static PageOpening opening = {};  // open last menu frame, opened this one

static const Color TEXT = {243, 238, 228, 255};
static const Color TEXT_DIM = {160, 157, 178, 255};
static const Color TEXT_FAINT = {105, 99, 116, 255};
static const Color DONE = {142, 220, 160, 255};
static const Color SEED_ACCENT = {109, 216, 221, 255};

// Puts the page state back to start-up values.
void ResetChallengeMenu() {
    challengeScroll = 0;
    seededScroll = 0;
    seededScrollRemainder = 0.0f;
    ResetChallengePreview();
    opening = {};
}

// ---- Layout -------------------------------------------------------------------------

// Two tabs under the title; a left column of 55 % and a right column 14 px
// after it, between the tabs and the back button's row.
ChallengeMenuLayout GetChallengeMenuLayout(Rectangle c) {
    ChallengeMenuLayout l = {};
    l.content = c;
    l.tooSmall = c.width < CHALLENGE_MENU_MIN_W || c.height < CHALLENGE_MENU_MIN_H;
    float tabW = floorf((c.width - 54.0f) / 2.0f);
    for (int i = 0; i < 2; i++) l.tabs[i] = {c.x + 22.0f + i * (tabW + 10.0f), c.y + 64.0f, tabW, 35.0f};
    l.leftX = c.x + 22.0f;
    l.leftW = floorf(c.width * 0.55f);
    l.rightX = l.leftX + l.leftW + 14.0f;
    l.rightW = c.x + c.width - 22.0f - l.rightX;
    if (l.rightW < 0.0f) l.rightW = 0.0f;
    l.top = c.y + 110.0f;
    l.bottom = c.y + c.height - 66.0f;
    float listTop = c.y + 135.0f;
    l.list = {l.leftX, listTop, l.leftW, l.bottom > listTop ? l.bottom - listTop : 0.0f};
    l.cardW = floorf((l.leftW - 25.0f) / 2.0f);
    float bw = l.rightW < 260.0f ? l.rightW : 260.0f;
    l.startButton = {l.rightX + l.rightW - bw, c.y + c.height - 56.0f, bw, 40.0f};
    float tableTop = l.top + 62.0f;
    l.table = {l.leftX, tableTop, l.leftW, l.bottom > tableTop ? l.bottom - tableTop : 0.0f};
    l.visibleRows = (int)(l.table.height / SEED_ROW_H);
    float mw = floorf((l.rightW - 10.0f) / 2.0f);
    for (int i = 0; i < 2; i++) l.modeButtons[i] = {l.rightX + i * (mw + 10.0f), l.top + 38.0f, mw, 40.0f};
    l.field = {l.rightX, l.top + 136.0f, l.rightW, 46.0f};
    return l;
}

// Card i: two columns, rows of 140 px, 9 px apart, moved up by the scroll.
Rectangle ChallengeCardRect(const ChallengeMenuLayout& l, int i) {
    float x = l.list.x + (i % 2) * (l.cardW + CHALLENGE_CARD_GAP);
    float y = l.list.y + (i / 2) * (CHALLENGE_CARD_H + CHALLENGE_CARD_GAP) - challengeScroll;
    return {x, y, l.cardW, (float)CHALLENGE_CARD_H};
}

// The list height less the view height, at least 0.
int ChallengeListMaxScroll(const ChallengeMenuLayout& l) {
    int over = CHALLENGE_LIST_H - (int)l.list.height;
    return over > 0 ? over : 0;
}

// The seed records less the visible rows, at least 0.
int SeedTableMaxScroll(int visibleRows) {
    int over = seedProgressCount - visibleRows;
    return over > 0 ? over : 0;
}

// The card under m inside the list, -1 for none.
int ChallengeCardAt(const ChallengeMenuLayout& l, Vector2 m) {
    if (!PointInRect(m, l.list)) return -1;
    for (int i = 0; i < CHALLENGE_COUNT; i++)
        if (PointInRect(m, ChallengeCardRect(l, i))) return i;
    return -1;
}

// ---- Input ----------------------------------------------------------------------------

// Told every menu frame whether the page is open.
void SetChallengePageOpen(bool open) {
    PageOpeningStep(&opening, open);
}

bool ChallengeMenuClicksAllowed() { return PageClicksAllowed(opening); }

// Gives the seed field the keyboard or takes it away; leaving ends the erase repeat.
void ChallengeMenuSetFieldFocus(bool focus) {
    if (!focus) {
        customSeedEraseKey = 0;
        customSeedEraseAt = 0.0;
    }
    customFocus = focus ? 1 : 0;
}

// Selects a tab.
void ChallengeMenuSetTab(int tab) {
    menuTab = tab == 1 ? 1 : 0;
    ChallengeMenuSetFieldFocus(false);
}

// Chooses the daily or the custom seed; custom takes the keyboard, daily gives it up.
void ChallengeMenuChooseSeedMode(int mode) {
    seedMode = mode == 1 ? 1 : 0;
    ChallengeMenuSetFieldFocus(seedMode == 1);
}

// On the seeded-runs tab D and C choose the seed kind, unless a seed is being
// typed. (Tab walks the focus, as on every page; the tabs are focusable buttons.)
void ChallengeMenuHandleKeys() {
    if (customFocus) return;
    if (menuTab != 1) return;
    bool chose = RawKeyPressed(KEY_D) || RawKeyPressed(KEY_C);
    if (RawKeyPressed(KEY_D)) ChallengeMenuChooseSeedMode(0);
    else if (RawKeyPressed(KEY_C)) ChallengeMenuChooseSeedMode(1);
    // The letter typed with the key chose the seed kind: it is not typed into the field.
    for (int i = 0; chose && i < RAW_CHAR_QUEUE && RawCharPressed() != 0; i++) {
    }
}

// Typed characters go into the focused field, erasing repeats while held, and
// ENTER (or keypad ENTER) with some text gives the keyboard back.
void ChallengeMenuTypeSeed() {
    if (!customFocus) return;
    for (int i = 0; i < RAW_CHAR_QUEUE; i++) {
        int ch = RawCharPressed();
        if (ch == 0) break;
        AppendCustomSeedChar(ch);
    }
    UpdateCustomSeedErase();
    bool finished = RawKeyPressed(KEY_ENTER) || RawKeyPressed(KEY_KP_ENTER);
    if (RawLastInputPad()) {  // a pad types on the character picker
        CharPickerStep p = CharPickerUpdate();
        if (p.typed) AppendCustomSeedChar(p.typed);
        if (p.erase) EraseLastCustomSeedChar();
        finished = finished || p.done;
        if (p.leave) {
            ChallengeMenuSetFieldFocus(false);
            return;
        }
    }
    if (finished && customSeed[0] != '\0') ChallengeMenuSetFieldFocus(false);
}

// The wheel (72 px a notch), PgUp/PgDn (a view less 60 px) and Up/Down (149 px)
// scroll the card list while the mouse is over it (the arrows only while the
// keyboard focus is off: on, they move the focus).
void ChallengeMenuScrollList(const ChallengeMenuLayout& l) {
    if (!PointInRect(RawMousePos(), l.list)) return;
    int s = challengeScroll;
    s -= (int)(RawMouseWheel() * CHALLENGE_WHEEL_STEP);
    int page = (int)l.list.height - 60;
    if (RawKeyPressed(KEY_PAGE_DOWN)) s += page;
    if (RawKeyPressed(KEY_PAGE_UP)) s -= page;
    if (!MenuNavIsOn() && RawKeyPressed(KEY_DOWN)) s += CHALLENGE_ARROW_STEP;
    if (!MenuNavIsOn() && RawKeyPressed(KEY_UP)) s -= CHALLENGE_ARROW_STEP;
    int max = ChallengeListMaxScroll(l);
    challengeScroll = s < 0 ? 0 : s > max ? max : s;
}

// Registers the cards for the focus; the list follows a focused card.
static void RegisterCards(const ChallengeMenuLayout& l) {
    char name[PAGE_CONTROL_NAME];
    for (int i = 0; i < CHALLENGE_COUNT; i++) {
        snprintf(name, sizeof name, "challenge:%d", i);
        PageControlAddScrolled(ChallengeCardRect(l, i), l.list, name, &challengeScroll);
    }
    int max = ChallengeListMaxScroll(l);
    challengeScroll = challengeScroll < 0 ? 0 : challengeScroll > max ? max : challengeScroll;
}

// The wheel moves the seed table by 3 rows a notch (whole rows applied, the
// rest kept); PgUp/PgDn a page of at least one row.
void ChallengeMenuScrollSeeds(const ChallengeMenuLayout& l) {
    if (!PointInRect(RawMousePos(), l.table)) return;
    float wheel = RawMouseWheel();
    if (wheel != 0.0f) {
        seededScrollRemainder += -3.0f * wheel;
        int whole = (int)seededScrollRemainder;
        seededScroll += whole;
        seededScrollRemainder -= (float)whole;
    }
    int page = l.visibleRows > 1 ? l.visibleRows : 1;
    if (RawKeyPressed(KEY_PAGE_DOWN)) seededScroll += page;
    if (RawKeyPressed(KEY_PAGE_UP)) seededScroll -= page;
    int max = SeedTableMaxScroll(l.visibleRows);
    if (seededScroll <= 0) {
        seededScroll = 0;
        seededScrollRemainder = 0.0f;
    } else if (seededScroll >= max) {
        seededScroll = max;
        seededScrollRemainder = 0.0f;
    }
}

// A left click on a card selects its challenge and asks for a new preview.
bool ChallengeMenuHandleCardClick(const ChallengeMenuLayout& l) {
    if (!PageLeftClick(opening)) return false;
    int i = ChallengeCardAt(l, RawMousePos());
    if (i < 0) return false;
    char name[PAGE_CONTROL_NAME];
    snprintf(name, sizeof name, "challenge:%d", i);
    PageControlNoteHit(name);
    menuPick = i;
    previewPick = -1;
    return true;
}

// ---- Drawing helpers ---------------------------------------------------------------------

// The definition of challenge i; an index out of range gives the first.
static const ChallengeSpec& Spec(int i) { return specs[i >= 0 && i < CHALLENGE_COUNT ? i : 0]; }

// The page's button: dark fill, brighter when hovered, outlined in the accent
// while enabled, registered under `name` while enabled; true on a left click
// while enabled and hovered.
static bool Button(Rectangle r, const char* label, Color accent, bool enabled, const char* name) {
    if (enabled) PageControlAdd(r, name);
    bool hot = enabled && PointInRect(RawMousePos(), r);
    Color fill = !enabled ? Color{25, 23, 36, 255} : hot ? Color{59, 53, 77, 255} : Color{42, 37, 60, 255};
    DrawRectangleRounded(r, 0.18f, 6, fill);
    if (enabled)
        DrawRectangleRoundedLinesEx(r, 0.18f, 6, 2.0f, accent);
    else
        DrawRectangleRoundedLinesEx(r, 0.18f, 6, 1.0f, {66, 60, 78, 255});
    int size = PageFitText(label, 16, 10, r.width - 10.0f);
    PageTextCentered(label, r.x + r.width / 2.0f, r.y + (r.height - size) / 2.0f, size,
                 enabled ? Color{243, 238, 228, 255} : Color{105, 99, 116, 255});
    bool clicked = hot && PageLeftClick(opening);
    if (clicked) PageControlNoteHit(name);
    return clicked;
}

// A small "WATCH" button for a kept replay; a click asks the frame loop to play it.
static void WatchButton(Rectangle r, const char* name, const char* path, Color accent) {
    bool hot = PointInRect(RawMousePos(), r);
    DrawRectangleRounded(r, 0.3f, 6, hot ? Color{70, 40, 52, 255} : Color{44, 30, 42, 255});
    DrawRectangleRoundedLinesEx(r, 0.3f, 6, 1.5f, accent);
    float cy = r.y + r.height / 2.0f;
    DrawTriangle({r.x + 7.0f, cy - 4.0f}, {r.x + 7.0f, cy + 4.0f}, {r.x + 13.0f, cy}, accent);
    int size = PageFitText("WATCH", 11, 8, r.width - 18.0f);
    DrawText("WATCH", (int)(r.x + 16.0f), (int)(cy - size / 2.0f), size, Color{243, 238, 228, 255});
    if (PageControlClicked(r, name, PageClicksAllowed(opening))) ReplayRequestWatch(path);
}

// The preview: walls and floor in the picked challenge's preview colours, the start light.
void DrawMenuMap(int x, int y, int cell) {
    if (cell < 1) cell = 1;
    const ChallengeSpec& s = Spec(previewPick >= 0 ? previewPick : menuPick);
    for (int ty = 0; ty < CHALLENGE_H; ty++)
        for (int tx = 0; tx < CHALLENGE_W; tx++)
            DrawRectangle(x + tx * cell, y + ty * cell, cell, cell,
                          preview[ty][tx] == TILE_WALL ? s.previewWall : s.previewFloor);
    DrawRectangle(x + previewStartX * cell, y + previewStartY * cell, cell, cell, {245, 245, 230, 255});
}

// The emblem of a card: a faint disc in the accent and line-art on it; the
// first six challenges have their own, the others a rotated polygon with spokes.
void DrawCardMotif(int i, float x, float y, float w, float h, float cardWidth, Color accent) {
    Vector2 c = {x + w / 2.0f, y + h / 2.0f};
    float R = (w < h ? w : h) / 2.0f;
    if (R < 4.0f) return;
    float k = cardWidth / 320.0f;
    float th = 2.0f * (k < 0.6f ? 0.6f : k > 1.3f ? 1.3f : k);
    Color line = ScaleAlpha(accent, 0.85f), soft = ScaleAlpha(accent, 0.35f);
    DrawCircleV(c, R, ScaleAlpha(accent, 0.10f));
    DrawCircleLinesV(c, R, ScaleAlpha(accent, 0.25f));
    switch (i) {
        case 0: {  // a grid of crossing lines
            float s = R * 0.62f;
            for (int j = 0; j < 4; j++) {
                float o = -s + j * (2.0f * s / 3.0f);
                DrawLineEx({c.x - s, c.y + o}, {c.x + s, c.y + o}, th, j % 3 == 0 ? line : soft);
                DrawLineEx({c.x + o, c.y - s}, {c.x + o, c.y + s}, th, j % 3 == 0 ? line : soft);
            }
            DrawCircleV({c.x - s / 3.0f, c.y + s / 3.0f}, th * 1.6f, accent);
            break;
        }
        case 1: {  // a gear ring with teeth
            DrawRing(c, R * 0.42f, R * 0.6f, 0.0f, 360.0f, 36, line);
            for (int j = 0; j < 10; j++) {
                float a = j * 36.0f;
                Vector2 p = {c.x + cosf(a * DEG2RAD) * R * 0.68f, c.y + sinf(a * DEG2RAD) * R * 0.68f};
                DrawRectanglePro({p.x, p.y, R * 0.2f, R * 0.16f}, {R * 0.1f, R * 0.08f}, a, line);
            }
            DrawCircleV(c, R * 0.14f, accent);
            break;
        }
        case 2: {  // concentric rings with four studs
            for (int j = 1; j <= 3; j++) DrawRing(c, R * 0.27f * j - th / 2.0f, R * 0.27f * j + th / 2.0f, 0, 360, 36, j == 3 ? line : soft);
            for (int j = 0; j < 4; j++) {
                float a = j * PI / 2.0f;
                DrawCircleV({c.x + cosf(a) * R * 0.81f, c.y + sinf(a) * R * 0.81f}, R * 0.09f, accent);
            }
            DrawCircleV(c, R * 0.1f, accent);
            break;
        }
        case 3: {  // a split square with triangles
            float s = R * 0.6f;
            Vector2 a = {c.x - s, c.y - s}, b = {c.x + s, c.y - s}, d = {c.x + s, c.y + s}, e = {c.x - s, c.y + s};
            DrawTriangleAnyWinding(a, b, e, ScaleAlpha(accent, 0.45f));
            DrawTriangleAnyWinding(b, d, e, ScaleAlpha(accent, 0.18f));
            DrawRectangleLinesEx({c.x - s, c.y - s, 2 * s, 2 * s}, th, line);
            DrawLineEx(b, e, th, line);
            DrawTriangleAnyWinding({c.x, c.y - s * 0.3f}, {c.x + s * 0.3f, c.y + s * 0.25f},
                                   {c.x - s * 0.3f, c.y + s * 0.25f}, accent);
            break;
        }
        case 4: {  // a serpentine pass with frost diamonds at its bends
            float s = R * 0.62f;
            Vector2 p[6];
            for (int j = 0; j < 6; j++) p[j] = {c.x + (j % 2 == 0 ? -s : s), c.y - s + j * (2.0f * s / 5.0f)};
            for (int j = 0; j < 5; j++) DrawLineEx(p[j], p[j + 1], th * 1.3f, line);
            for (int j = 0; j < 6; j++) DrawPoly(p[j], 4, R * 0.1f, 45.0f, accent);
            break;
        }
        case 5: {  // a bloom of petals around a dark heart
            for (int j = 0; j < 6; j++) {
                float a = j * PI / 3.0f + PI / 6.0f;
                Vector2 p = {c.x + cosf(a) * R * 0.42f, c.y + sinf(a) * R * 0.42f};
                DrawCircleV(p, R * 0.26f, ScaleAlpha(accent, 0.35f));
                DrawCircleLinesV(p, R * 0.26f, line);
            }
            DrawCircleV(c, R * 0.2f, {20, 14, 30, 255});
            DrawCircleLinesV(c, R * 0.2f, accent);
            break;
        }
        default: {  // a regular polygon with spokes to dots on its corners
            int n = i % 6 + 3;
            float rot = 19.0f * i;
            float pr = R * 0.66f;
            DrawPolyLinesEx(c, n, pr, rot, th, line);
            for (int j = 0; j < n; j++) {
                float a = (rot + j * 360.0f / n) * DEG2RAD;
                Vector2 p = {c.x + cosf(a) * pr, c.y + sinf(a) * pr};
                DrawLineEx(c, p, th * 0.7f, soft);
                DrawCircleV(p, R * 0.08f, accent);
            }
            DrawCircleV(c, R * 0.11f, accent);
            break;
        }
    }
}

// ---- Tabs -------------------------------------------------------------------------------

// The two tab buttons; a click selects that tab.
static void DrawTabs(const ChallengeMenuLayout& l) {
    static const char* const LABEL[2] = {"CHALLENGES", "SEEDED RUNS"};
    static const char* const ACTIVE[2] = {"CHALLENGES  *", "SEEDED RUNS  *"};
    static const Color ACCENT[2] = {{255, 117, 78, 255}, SEED_ACCENT};
    static const char* const NAME[2] = {"tab:challenges", "tab:seeded"};
    for (int i = 0; i < 2; i++)
        if (Button(l.tabs[i], menuTab == i ? ACTIVE[i] : LABEL[i], ACCENT[i], true, NAME[i])) ChallengeMenuSetTab(i);
}

// ---- Challenges tab -------------------------------------------------------------------------

// One card of the list.
static void DrawCard(const ChallengeMenuLayout& l, int i, int hovered) {
    Rectangle r = ChallengeCardRect(l, i);
    const ChallengeSpec& s = specs[i];
    bool sel = menuPick == i;
    Color fill = sel ? Color{39, 34, 54, 255} : hovered == i ? Color{32, 29, 45, 255} : Color{23, 21, 34, 255};
    DrawRectangleRounded(r, 0.1f, 6, fill);
    if (sel)
        DrawRectangleRoundedLinesEx(r, 0.1f, 6, 2.0f, s.accent);
    else
        DrawRectangleRoundedLinesEx(r, 0.1f, 6, 1.0f, ScaleAlpha(s.accent, hovered == i ? 0.55f : 0.22f));
    char num[8];
    snprintf(num, sizeof num, "%02d", i + 1);
    DrawText(num, (int)r.x + 24, (int)r.y + 12, 15, s.accent);

    // Wide cards keep the emblem large beside the texts; narrow ones put a
    // small one in the top corner and give the texts the whole width.
    bool wide = r.width >= 280.0f;
    float em = wide ? r.height - 44.0f : 32.0f;
    if (wide && em > r.width * 0.34f) em = r.width * 0.34f;
    DrawCardMotif(i, r.x + r.width - em - (wide ? 14.0f : 8.0f), r.y + 8.0f + (wide ? 6.0f : 0.0f), em, em, r.width,
                  s.accent);

    float textW = wide ? r.width - 24.0f - em - 24.0f : r.width - 36.0f;
    int ns = PageFitText(s.name, 18, 9, textW);
    DrawText(s.name, (int)r.x + 24, (int)r.y + 40, ns, TEXT);
    int ss = PageFitText(s.subtitle, 12, 8, textW);
    DrawText(s.subtitle, (int)r.x + 24, (int)r.y + 64, ss, TEXT_DIM);

    const ChallengeStat& c = challengeStats[i];
    int sy = (int)(r.y + r.height) - 30;
    if (c.completions > 0) {
        char best[16], line[48];
        if (c.count > 0)
            FormatRunTime(c.records[0].timeMs, best, sizeof best);
        else
            snprintf(best, sizeof best, "--:--");
        snprintf(line, sizeof line, "COMPLETED  %s", best);
        DrawText(line, (int)r.x + 24, sy, PageFitText(line, 13, 8, r.width - 36.0f), DONE);
    } else {
        DrawText("NOT COMPLETED", (int)r.x + 24, sy, 13, TEXT_DIM);
    }
}

// The list of sixteen cards, clipped to its view, with its scroll bar.
static void DrawCardList(const ChallengeMenuLayout& l) {
    if (l.list.height <= 0.0f) return;
    int hovered = ChallengeCardAt(l, RawMousePos());
    PageScissor((int)l.list.x, (int)l.list.y, (int)l.list.width, (int)l.list.height);
    for (int i = 0; i < CHALLENGE_COUNT; i++) {
        Rectangle r = ChallengeCardRect(l, i);
        if (r.y + r.height < l.list.y || r.y > l.list.y + l.list.height) continue;
        DrawCard(l, i, hovered);
    }
    EndScissorMode();
    int max = ChallengeListMaxScroll(l);
    if (max <= 0) return;
    float bx = l.list.x + 2.0f * l.cardW + CHALLENGE_CARD_GAP + 6.0f;
    float th = l.list.height * l.list.height / CHALLENGE_LIST_H;
    if (th < 24.0f) th = 24.0f;
    float ty = l.list.y + (l.list.height - th) * challengeScroll / max;
    DrawRectangleRounded({bx, l.list.y, 6.0f, l.list.height}, 1.0f, 4, {255, 255, 255, 18});
    DrawRectangleRounded({bx, ty, 6.0f, th}, 1.0f, 4, ScaleAlpha(specs[menuPick].accent, 0.7f));
}

// A label on the left of a column and its value further right.
static void StatLine(float x, float valueX, float right, float y, const char* label, const char* value,
                     Color valueCol) {
    DrawText(label, (int)x, (int)y, 14, TEXT_DIM);
    DrawText(value, (int)valueX, (int)y, PageFitText(value, 14, 9, right - valueX), valueCol);
}

// "CHALLENGE STATS": status, and either one line each for completions, attempts
// and the best time (tall windows) or two compact lines. Returns the bottom.
static float DrawChallengeStats(float x, float y, float w, bool tall, Color accent) {
    const ChallengeStat& c = challengeStats[menuPick];
    char best[16], buf[64];
    if (c.count > 0)
        FormatRunTime(c.records[0].timeMs, best, sizeof best);
    else
        snprintf(best, sizeof best, "--:--");
    DrawText("CHALLENGE STATS", (int)x, (int)y, 15, accent);
    y += 22.0f;
    float vx = x + MeasureText("COMPLETIONS", 14) + 14.0f;
    bool done = c.completions > 0;
    StatLine(x, vx, x + w, y, "STATUS", done ? "COMPLETED" : "NOT COMPLETED", done ? DONE : TEXT);
    y += 19.0f;
    if (tall) {
        snprintf(buf, sizeof buf, "%d", c.completions);
        StatLine(x, vx, x + w, y, "COMPLETIONS", buf, TEXT);
        y += 19.0f;
        snprintf(buf, sizeof buf, "%d", c.attempts);
        StatLine(x, vx, x + w, y, "ATTEMPTS", buf, TEXT);
        y += 19.0f;
        StatLine(x, vx, x + w, y, "BEST TIME", best, TEXT);
        y += 19.0f;
    } else {
        snprintf(buf, sizeof buf, "CLEARS %d  ATT %d", c.completions, c.attempts);
        DrawText(buf, (int)x, (int)y, 14, TEXT);
        y += 19.0f;
        snprintf(buf, sizeof buf, "BEST %s", best);
        DrawText(buf, (int)x, (int)y, 14, TEXT);
        y += 19.0f;
    }
    return y;
}

// "TOP 5 HIGH SCORES": as many of the five best results as fit above maxY.
static float DrawTopScores(float x, float y, float w, float maxY, Color accent) {
    const ChallengeStat& c = challengeStats[menuPick];
    DrawText("TOP 5 HIGH SCORES", (int)x, (int)y, 15, accent);
    char path[128];
    ReplayChallengePath(menuPick, path, sizeof path);
    if (c.count > 0 && ReplayExists(path)) WatchButton({x + w - 66.0f, y - 2.0f, 66.0f, 18.0f}, "watch:best", path, accent);
    y += 22.0f;
    const float col[5] = {0.0f, 0.13f, 0.40f, 0.60f, 0.82f};
    static const char* const HEAD[5] = {"#", "TIME", "COINS", "TREAS.", "KILLS"};
    for (int j = 1; j < 5; j++) DrawText(HEAD[j], (int)(x + col[j] * w), (int)y, 11, TEXT_FAINT);
    y += 16.0f;
    if (c.count == 0) {
        DrawText("NO SCORES YET", (int)x, (int)y + 2, 14, TEXT_DIM);
        return y + 20.0f;
    }
    int rows = c.count < 5 ? c.count : 5;
    for (int k = 0; k < rows && y + 16.0f <= maxY; k++) {
        const ChallengeRecord& r = c.records[k];
        char buf[5][24];
        snprintf(buf[0], sizeof buf[0], "%02d", k + 1);
        FormatRunTime(r.timeMs, buf[1], sizeof buf[1]);
        if (r.full) {
            snprintf(buf[2], sizeof buf[2], "%d", r.coins);
            snprintf(buf[3], sizeof buf[3], "%d", r.treasures);
            snprintf(buf[4], sizeof buf[4], "%d", r.kills);
        } else {
            for (int j = 2; j < 5; j++) snprintf(buf[j], sizeof buf[j], "--");
        }
        if (k % 2 == 0) DrawRectangle((int)x - 4, (int)y - 2, (int)w + 4, 18, {255, 255, 255, 8});
        DrawText(buf[0], (int)x, (int)y, 14, k == 0 ? accent : TEXT_DIM);
        for (int j = 1; j < 5; j++) DrawText(buf[j], (int)(x + col[j] * w), (int)y, 14, TEXT);
        if (k == 0 && col[1] * w >= MeasureText("00", 14) + MeasureText("BEST", 9) + 8)
            DrawText("BEST", (int)x + MeasureText("00", 14) + 4, (int)y + 4, 9, accent);
        y += 18.0f;
    }
    return y;
}

// The right column: title, statistics, the five best results, the preview and
// the start button.
static void DrawChallengeDetails(const ChallengeMenuLayout& l) {
    const ChallengeSpec& s = specs[menuPick];
    float x = l.rightX, y = l.top, w = l.rightW;
    int ts = PageFitText(s.name, 24, 12, w);
    DrawText(s.name, (int)x, (int)y, ts, s.accent);
    y += ts + 6.0f;
    DrawText(s.subtitle, (int)x, (int)y, 14, TEXT_DIM);
    y += 28.0f;

    bool tall = l.content.height >= 656.0f;
    float afterStats, afterScores;
    if (w >= 440.0f) {  // statistics and best results side by side
        float sw = w * 0.44f;
        afterStats = DrawChallengeStats(x, y, sw - 10.0f, tall, s.accent);
        afterScores = DrawTopScores(x + sw, y, w - sw, l.bottom, s.accent);
    } else {
        afterStats = DrawChallengeStats(x, y, w, tall, s.accent);
        afterScores = DrawTopScores(x, afterStats + 10.0f, w, l.bottom - 60.0f, s.accent);
    }
    y = (afterStats > afterScores ? afterStats : afterScores) + 12.0f;

    DrawText("MAP TOPOLOGY", (int)x, (int)y, 15, s.accent);
    y += 22.0f;
    int cellW = (int)(w / CHALLENGE_W), cellH = (int)((l.bottom - y) / CHALLENGE_H);
    int cell = cellW < cellH ? cellW : cellH;
    if (cell >= 1) {
        int mw = cell * CHALLENGE_W, mh = cell * CHALLENGE_H;
        int mx = (int)(x + (w - mw) / 2.0f);
        DrawRectangle(mx - 3, (int)y - 3, mw + 6, mh + 6, ScaleAlpha(s.accent, 0.3f));
        DrawMenuMap(mx, (int)y, cell);
    }

    if (Button(l.startButton, "START CHALLENGE  >", s.accent, true, "start")) StartChallenge();
}

// ---- Seeded runs tab -----------------------------------------------------------------------

// The type of a seed record from its sources.
static const char* SeedTypeName(unsigned sources) {
    return (sources & 3u) == 3u ? "BOTH" : (sources & SEED_CUSTOM) ? "CUSTOM" : "DAILY";
}

// The WATCH control's name of seed record i, "" when its record run was not kept.
static void WatchName(int i, char* name, size_t cap) {
    char path[128];
    ReplaySeedPath(seedScores[i].seed, path, sizeof path);
    if (ReplayExists(path))
        snprintf(name, cap, "watch:seed:%08x", seedScores[i].seed);
    else if (cap > 0)
        name[0] = '\0';
}

// With the keyboard focus on, the WATCH of the row just above (registered
// before the shown rows, in the focus order) or just below (after them) stands
// in as a strip on the table's edge, so the focus walks on to it; focused, the
// table scrolls a row to show it, and the row after it stands in at the edge.
static void RegisterHiddenWatchRow(const ChallengeMenuLayout& l, bool above) {
    if (!MenuNavIsOn()) return;
    const float col5 = 0.84f;
    float wx = l.leftX + col5 * l.leftW - 4.0f, ww = (1.0f - col5) * l.leftW;
    float top = l.table.y, bottom = l.table.y + l.visibleRows * SEED_ROW_H - 2.0f;
    int i = above ? seededScroll - 1 : seededScroll + l.visibleRows;
    if (i < 0 || i >= seedProgressCount) return;
    char name[40], next[40] = "";
    WatchName(i, name, sizeof name);
    if (name[0] == '\0') return;
    if (!FocusedControlIs(name)) {
        PageControlAdd({wx, above ? top : bottom, ww, 2.0f}, name);
        return;
    }
    // Registered where its row is drawn from the next frame on, the next row on at the edge.
    seededScroll += above ? -1 : 1;
    int j = above ? i - 1 : i + 1;
    if (j >= 0 && j < seedProgressCount) WatchName(j, next, sizeof next);
    float y = l.table.y + (above ? 0 : l.visibleRows - 1) * SEED_ROW_H;
    if (above && next[0]) PageControlAdd({wx, top, ww, 2.0f}, next);
    PageControlAdd({wx, y + 6.0f, ww, SEED_ROW_H - 12.0f}, name);
    if (!above && next[0]) PageControlAdd({wx, bottom, ww, 2.0f}, next);
}

// "SEED HIGHSCORES" and the table of seed records in their order.
static void DrawSeedTable(const ChallengeMenuLayout& l) {
    float x = l.leftX, w = l.leftW;
    DrawText("SEED HIGHSCORES", (int)x, (int)l.top, 24, TEXT);
    bool narrow = w < 450.0f;
    static const char* const WIDE[6] = {"TYPE", "SEED", "ROUND", "COINS", "TREAS.", "TIME"};
    static const char* const SHORT[6] = {"TYPE", "SEED", "RND", "COI", "TRS", "TIME"};
    const float col[6] = {0.02f, 0.19f, 0.41f, 0.55f, 0.69f, 0.84f};
    float hy = l.table.y - 22.0f;
    for (int j = 0; j < 6; j++) DrawText(narrow ? SHORT[j] : WIDE[j], (int)(x + col[j] * w), (int)hy, 12, TEXT_FAINT);
    DrawRectangle((int)x, (int)l.table.y - 4, (int)w, 1, {255, 255, 255, 30});
    if (seedProgressCount == 0) {
        DrawText("NO SAVED SEED RUNS", (int)x + 8, (int)l.table.y + 12, 16, TEXT_DIM);
        return;
    }
    if (seededScroll > SeedTableMaxScroll(l.visibleRows)) seededScroll = SeedTableMaxScroll(l.visibleRows);
    RegisterHiddenWatchRow(l, true);
    for (int row = 0; row < l.visibleRows; row++) {
        int i = seededScroll + row;
        if (i >= seedProgressCount) break;
        const SeedScore& r = seedScores[i];
        float y = l.table.y + row * SEED_ROW_H;
        if (row % 2 == 0) DrawRectangle((int)x, (int)y, (int)w, SEED_ROW_H, {255, 255, 255, 9});
        char buf[6][24];
        snprintf(buf[0], sizeof buf[0], "%s", SeedTypeName(r.sources));
        FormatSeedText(r.seed, buf[1], sizeof buf[1]);
        snprintf(buf[2], sizeof buf[2], "%d", r.bestRound);
        if (r.bestRound < 1) {
            snprintf(buf[3], sizeof buf[3], "--");
            snprintf(buf[4], sizeof buf[4], "--");
        } else {
            snprintf(buf[3], sizeof buf[3], "%d", r.coins);
            snprintf(buf[4], sizeof buf[4], "%d", r.treasures);
        }
        if (r.timeMs == 0)
            snprintf(buf[5], sizeof buf[5], "--:--");
        else
            FormatRunTime(r.timeMs, buf[5], sizeof buf[5]);
        Color typeCol = (r.sources & 3u) == 3u ? Color{199, 167, 246, 255}
                        : (r.sources & SEED_CUSTOM) ? Color{246, 185, 96, 255} : SEED_ACCENT;
        int ty = (int)(y + (SEED_ROW_H - 15) / 2);
        // A seed whose record run was kept: its row plays it, the time shows WATCH under the pointer.
        char path[128], name[40];
        ReplaySeedPath(r.seed, path, sizeof path);
        bool watchable = ReplayExists(path);
        Rectangle watch = {x + col[5] * w - 4.0f, y + 6.0f, (1.0f - col[5]) * w, SEED_ROW_H - 12.0f};
        bool showWatch = watchable && PointInRect(RawMousePos(), {x, y, w, (float)SEED_ROW_H});
        for (int j = 0; j < 6; j++) {
            if (j == 5 && showWatch) continue;
            float cw = (j < 5 ? col[j + 1] - col[j] : 1.0f - col[j]) * w - 6.0f;
            DrawText(buf[j], (int)(x + col[j] * w), ty, PageFitText(buf[j], 15, 8, cw), j == 0 ? typeCol : TEXT);
        }
        if (watchable) {
            snprintf(name, sizeof name, "watch:seed:%08x", r.seed);
            if (showWatch) {
                WatchButton(watch, name, path, SEED_ACCENT);
            } else {
                float cy = y + SEED_ROW_H / 2.0f;
                DrawTriangle({x + w - 9.0f, cy - 4.0f}, {x + w - 9.0f, cy + 4.0f}, {x + w - 3.0f, cy}, SEED_ACCENT);
                if (PageControlClicked(watch, name, PageClicksAllowed(opening))) ReplayRequestWatch(path);
            }
        }
    }
    RegisterHiddenWatchRow(l, false);
    int max = SeedTableMaxScroll(l.visibleRows);
    if (max > 0) {
        float bx = x + w + 4.0f, th = l.table.height * l.visibleRows / seedProgressCount;
        if (th < 20.0f) th = 20.0f;
        float ty = l.table.y + (l.table.height - th) * seededScroll / max;
        DrawRectangleRounded({bx, l.table.y, 5.0f, l.table.height}, 1.0f, 4, {255, 255, 255, 18});
        DrawRectangleRounded({bx, ty, 5.0f, th}, 1.0f, 4, ScaleAlpha(SEED_ACCENT, 0.7f));
    }
}

// True while a pad types the seed on the character picker.
static bool SeedPickerShown() { return customFocus != 0 && RawLastInputPad(); }

// The character picker under the seed field: 64 px high, less where the start
// button comes sooner (never under 40).
static Rectangle SeedPickerRect(const ChallengeMenuLayout& l) {
    float y = l.field.y + l.field.height + 6.0f;
    float h = fminf(64.0f, l.startButton.y - 8.0f - y);
    return {l.field.x, y, l.field.width, h < 40.0f ? 40.0f : h};
}

// The custom seed text field: the text or a hint, a caret while it has the keyboard.
static void DrawSeedField(const ChallengeMenuLayout& l, float t) {
    Rectangle f = l.field;
    bool focus = customFocus != 0;
    bool hot = PointInRect(RawMousePos(), f);
    DrawRectangleRounded(f, 0.18f, 6, focus ? Color{30, 27, 44, 255} : Color{20, 18, 30, 255});
    DrawRectangleRoundedLinesEx(f, 0.18f, 6, focus ? 2.0f : 1.0f,
                                focus ? SEED_ACCENT : hot ? ScaleAlpha(SEED_ACCENT, 0.6f) : Color{66, 60, 78, 255});
    int size = 20;
    float tx = f.x + 14.0f, ty = f.y + (f.height - size) / 2.0f;
    PageScissor((int)f.x + 4, (int)f.y, (int)f.width - 8, (int)f.height);
    if (customSeed[0] == '\0') {
        DrawText("Enter a number or text seed", (int)tx, (int)ty + 2, PageFitText("Enter a number or text seed", 16, 9, f.width - 28.0f),
                 TEXT_FAINT);
    } else {
        int tw = MeasureText(customSeed, size);
        float over = tw - (f.width - 36.0f);
        DrawText(customSeed, (int)(tx - (over > 0 ? over : 0)), (int)ty, size, TEXT);
        tx += tw - (over > 0 ? over : 0);
    }
    if (focus && fmodf(t, 1.0f) < 0.55f) DrawRectangle((int)tx + 2, (int)ty - 1, 2, size + 2, SEED_ACCENT);
    EndScissorMode();
    if (SeedPickerShown()) DrawCharPicker(SeedPickerRect(l), SEED_ACCENT, t);
}

// The right panel: the choice of seed, today's date or the custom field, and the start button.
static void DrawSeedChoice(const ChallengeMenuLayout& l, float t) {
    float x = l.rightX, y = l.top;
    DrawText("CHOOSE YOUR SEED", (int)x, (int)y, PageFitText("CHOOSE YOUR SEED", 21, 12, l.rightW), TEXT);
    if (Button(l.modeButtons[0], seedMode == 0 ? "DAILY  *" : "DAILY", SEED_ACCENT, true, "seed:daily"))
        ChallengeMenuChooseSeedMode(0);
    if (Button(l.modeButtons[1], seedMode == 1 ? "CUSTOM  *" : "CUSTOM", {246, 185, 96, 255}, true, "seed:custom"))
        ChallengeMenuChooseSeedMode(1);
    y = l.modeButtons[0].y + l.modeButtons[0].height + 20.0f;
    char buf[64];
    if (seedMode == 0) {
        int d, m, yr;
        unsigned seed = DailySeed(&d, &m, &yr);
        DrawText("TODAY", (int)x, (int)y, 14, TEXT_DIM);
        snprintf(buf, sizeof buf, "%02d.%02d.%04d", d, m, yr);
        DrawText(buf, (int)x, (int)y + 22, 23, SEED_ACCENT);
        char text[16];
        FormatSeedText(seed, text, sizeof text);
        snprintf(buf, sizeof buf, "SEED %s", text);
        DrawText(buf, (int)x, (int)y + 56, 16, TEXT);
        DrawText("The same floors for everyone, all day.", (int)x, (int)y + 84,
                 PageFitText("The same floors for everyone, all day.", 13, 8, l.rightW), TEXT_FAINT);
    } else {
        DrawText("YOUR SEED", (int)x, (int)y, 14, TEXT_DIM);
        PageControlAdd(l.field, "seed-field", CONTROL_TEXT);
        if (PageLeftClick(opening) && PointInRect(RawMousePos(), l.field)) {
            PageControlNoteHit("seed-field");
            ChallengeMenuSetFieldFocus(true);
        }
        DrawSeedField(l, t);
        // Under the field, or under the picker while a pad types; what would
        // reach the start button is left out.
        float iy = SeedPickerShown() ? SeedPickerRect(l).y + SeedPickerRect(l).height + 10.0f
                                     : l.field.y + l.field.height + 12.0f;
        float room = l.startButton.y - 6.0f;
        if (customSeed[0] != '\0' && iy + 35.0f <= room) {
            unsigned seed = ActiveSeed();
            char text[16];
            FormatSeedText(seed, text, sizeof text);
            snprintf(buf, sizeof buf, "USED SEED %s", text);
            DrawText(buf, (int)x, (int)iy, 15, TEXT);
            snprintf(buf, sizeof buf, "(%u as a number)", seed);
            DrawText(buf, (int)x, (int)iy + 20, 15, TEXT_DIM);
            iy += 44.0f;
        }
        const char* hint = SeedPickerShown()  ? "A types   X erases   START confirms   B leaves"
                           : customFocus       ? "ENTER to confirm   CTRL+DEL to clear"
                           : RawLastInputPad() ? "A on the field to edit"
                                               : "Click the field (or ENTER on it) to edit";
        if (iy + 12.0f <= room) DrawText(hint, (int)x, (int)iy, PageFitText(hint, 12, 8, l.rightW), TEXT_FAINT);
    }
    bool enabled = seedMode == 0 || customSeed[0] != '\0';
    const char* start = seedMode == 0 ? "START DAILY RUN  >" : "START SEEDED RUN  >";  // a daily run says so
    if (Button(l.startButton, start, SEED_ACCENT, enabled, "start")) StartChallenge();
}

// ---- Page -----------------------------------------------------------------------------------

// Draws the page into the content area and takes its input: the records are
// loaded on first sight; a content area that is too small only asks for a
// larger window.
void ChallengeDrawMenu(Rectangle content, float t) {
    ChallengeLoadData();
    ChallengeMenuLayout l = GetChallengeMenuLayout(content);
    if (l.tooSmall) {
        DrawText("Enlarge window for Challenges.", (int)content.x + 20, (int)content.y + 96, 18, {230, 210, 190, 255});
        return;
    }
    if (menuPick < 0 || menuPick >= CHALLENGE_COUNT) menuPick = 0;
    ChallengeMenuHandleKeys();
    DrawTabs(l);
    if (menuTab == 0) {
        ChallengeUpdatePreview(menuPick, ActiveSeed());
        ChallengeMenuScrollList(l);
        RegisterCards(l);
        ChallengeMenuHandleCardClick(l);
        DrawText("SELECT A CHALLENGE", (int)l.leftX, (int)l.top, 14, TEXT_DIM);
        DrawCardList(l);
        DrawChallengeDetails(l);
    } else {
        ChallengeMenuTypeSeed();
        ChallengeMenuScrollSeeds(l);
        DrawSeedTable(l);
        DrawSeedChoice(l, t);
    }
}
