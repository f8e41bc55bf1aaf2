// The twenty pages of the tutorial book and the live data some of them show:
// the fixed control labels, the boss roster, the lock and key assignments of the
// design library, the challenge stages' chests and keys, and the sample maps.
// Every page is laid out in a 520-unit-wide design page and drawn scaled.
#include <raylib.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "actors/boss.h"
#include "floors/challenge_layouts.h"
#include "core/colours.h"
#include "core/shapes.h"
#include "core/tiles.h"
#include "core/world.h"
#include "input/actions.h"
#include "secrets/artifacts.h"
#include "secrets/design_library.h"
#include "secrets/locks.h"
#include "ui/page_kit.h"
#include "ui/tutorial.h"

// The page inks: INK carries body text, INK_SOFT captions and notes, RED_INK section labels and
// help titles, and GOLD_INK the rules, arrows and hover frames. The others are accents for cards
// and blocks.
static const Color INK = {58, 40, 28, 255};
static const Color INK_SOFT = {112, 88, 66, 255};
static const Color RED_INK = {146, 42, 44, 255};
static const Color GOLD_INK = {176, 128, 52, 255};
static const Color BLUE_INK = {52, 92, 140, 255};
static const Color GREEN_INK = {60, 112, 64, 255};
static const Color PLUM_INK = {118, 62, 128, 255};
static const Color BROWN_INK = {150, 90, 40, 255};

// ---- Live data ------------------------------------------------------------------------------

// "W / UP" -> "W", "UP": the fixed label of the action (its pad button after pad input), one keycap per name.
int TutorialActionKeycaps(int action, char caps[TUT_KEYCAP_MAX][TUT_KEYCAP_LEN]) {
    // FormatActionPrompt writes into this 64-byte buffer. Every keycap is cut out of it, so
    // nothing longer than that reaches the split below.
    char label[64];
    FormatActionPrompt(action, label, sizeof label);  // the pad's button after pad input
    int n = 0;
    const char* p = label;
    // The guard caps the count at TUT_KEYCAP_MAX, so any names beyond that are dropped. An empty
    // label never enters the loop, and the function returns 0. Example "W / UP": the separator
    // sits at offset 1, so caps[0] = "W". Then p jumps past it to "UP", no separator follows,
    // caps[1] = "UP", the loop breaks, and 2 is returned.
    for (int guard = 0; guard < TUT_KEYCAP_MAX && *p; guard++) {
        const char* sep = strstr(p, " / ");
        int len = sep ? (int)(sep - p) : (int)strlen(p);
        // A name longer than a keycap is truncated so that one byte is left for the terminator
        // written next.
        if (len > TUT_KEYCAP_LEN - 1) len = TUT_KEYCAP_LEN - 1;
        memcpy(caps[n], p, (size_t)len);
        caps[n][len] = '\0';
        n++;
        if (!sep) break;
        // Skips the three characters of " / " so that p starts at the next name.
        p = sep + 3;
    }
    return n;
}

// The roster line of a tier as the boss page prints it; tiers outside 0..4 are clamped.
void TutorialBossLines(int tier, TutorialBossText* out) {
    // The clamped tier picks the guide data, and the last tier alone gets a "+" after its round
    // number in the title below.
    int a = tier < 0 ? 0 : (tier > BOSS_TIER_COUNT - 1 ? BOSS_TIER_COUNT - 1 : tier);
    BossGuide g = BossGuideForTier(a);
    // Example title: name, then "ROUND 40+" for the last tier, then "HP" and the hit points.
    // snprintf truncates at the field's size.
    snprintf(out->title, sizeof out->title, "%s  /  ROUND %d%s  /  HP %d", g.name, g.round,
             a == BOSS_TIER_COUNT - 1 ? "+" : "", g.hp);
    // Step times are printed in seconds per tile: moves to two decimals, dashes to three.
    snprintf(out->speed, sizeof out->speed, "MOVE %.2fs/tile   DASH %.3fs/tile", g.moveStep, g.dashStep);
    // doubleDash is tested first, so a boss with both flags prints the double-dash line, which
    // still names the fire range. breathesFire alone gives the single-dash line with fire. A boss
    // with neither prints only dash and trample.
    if (g.doubleDash)
        snprintf(out->attack, sizeof out->attack, "DOUBLE DASH / FIRE %d TILES / TRAMPLE", g.fireRange);
    else if (g.breathesFire)
        snprintf(out->attack, sizeof out->attack, "DASH / FIRE %d TILES / TRAMPLE", g.fireRange);
    else
        snprintf(out->attack, sizeof out->attack, "DASH / TRAMPLE");
    // The adds line gives the largest group, the spawn interval, the cap and the shortest charge
    // time.
    snprintf(out->adds, sizeof out->adds, "ADDS 1-%d / %.1fs, CAP %d   AIM >= %.1fs", g.addsMax, g.addsEvery, g.addsCap,
             g.chargeMin);
}

// The keys of the lock's current assignment, read from the design library.
int TutorialLockKeys(int lock, int* keys, int max) {
    // Bit k of the mask stands for universal key k. Example: a mask of 0b1010 fills keys with 1
    // and 3 and returns 2. Bits at or above UNIVERSAL_KEY_COUNT are never read, and the loop stops
    // once max keys are written.
    uint32_t mask = LockedObjectAssignedKeys(lock);
    int n = 0;
    for (int k = 0; k < UNIVERSAL_KEY_COUNT && n < max; k++)
        if (mask & (1u << k)) keys[n++] = k;
    return n;
}

// Packs the two places an artifact can appear into 0..3: bit 0 for the artifact room (false
// argument), bit 1 for the side room (true argument). 3 means both, 0 neither.
static int LocationCode(int artifact) {
    bool room = ArtifactAppearsInLocation(artifact, false), side = ArtifactAppearsInLocation(artifact, true);
    return (room ? 1 : 0) | (side ? 2 : 0);
}

// The short tag under an artifact's name; an artifact found in neither place gets an empty string.
const char* TutorialArtifactLocationTag(int artifact) {
    switch (LocationCode(artifact)) {
        case 1: return "ARTIFACT";
        case 2: return "SIDE";
        case 3: return "BOTH";
        default: return "";
    }
}

// The long form of the same code, used by the hover tooltip on the artifacts pages.
const char* TutorialArtifactLocationText(int artifact) {
    switch (LocationCode(artifact)) {
        case 1: return "ARTIFACT ROOM";
        case 2: return "SIDE ROOM";
        case 3: return "ARTIFACT ROOM + SIDE ROOM";
        default: return "";
    }
}

// Rows of the artifacts pages: nine per page, 34 design units apart from y 94.
Rectangle TutorialArtifactRowRect(Rectangle page, int half, int row) {
    (void)half;
    // Rows are 32 units tall and start 34 apart, so a 2-unit gap separates them. Example: row 2
    // starts at design y 94 + 68 = 162. Both halves share the same rectangles.
    float s = TutorialPageScale(page);
    return {page.x + 26.0f * s, page.y + (94.0f + 34.0f * row) * s, 468.0f * s, 32.0f * s};
}

// Turns a mouse point into an artifact index: half 1, row 0 is artifact TUT_ARTIFACTS_PER_PAGE.
// Rows past ARTIFACT_COUNT are never hit-tested, so empty rows return -1.
int TutorialArtifactRowAt(Rectangle page, int half, Vector2 mouse) {
    // Only the two halves exist; any other value hits no row.
    if (half < 0 || half > 1) return -1;
    for (int row = 0; row < TUT_ARTIFACTS_PER_PAGE; row++) {
        int a = half * TUT_ARTIFACTS_PER_PAGE + row;
        if (a >= ARTIFACT_COUNT) break;
        if (PointInRect(mouse, TutorialArtifactRowRect(page, half, row))) return a;
    }
    return -1;
}

// ---- Page geometry --------------------------------------------------------------------------

namespace {

// A page and its scale: design units (520 wide) to screen pixels.
struct Pg {
    // The page rectangle in screen pixels; every design coordinate is offset from its corner.
    Rectangle r;
    // Screen pixels per design unit, from TutorialPageScale; 0 would collapse everything drawn.
    float s;
    Vector2 m;  // the mouse, in the same space as r
    // X and Y add the scaled design offset to the page corner. With s = 1.5, X(100) is r.x + 150.
    float X(float x) const { return r.x + x * s; }
    float Y(float y) const { return r.y + y * s; }
    // L scales a length or size without any offset; F also scales, then passes the size through
    // TutorialFontSize.
    float L(float v) const { return v * s; }
    int F(float size) const { return TutorialFontSize(size * s); }
    Rectangle R(float x, float y, float w, float h) const { return {X(x), Y(y), L(w), L(h)}; }
};

}  // namespace

// Draws at the truncated pixel position with the scaled font and nothing else. Text that must stay
// within a width goes through TextFit.
static void Text(const Pg& p, const char* text, float x, float y, float size, Color c) {
    DrawText(text, (int)p.X(x), (int)p.Y(y), p.F(size), c);
}

// Hands the scaled width to DrawTutorialTextFit as the room the text may take.
static void TextFit(const Pg& p, const char* text, float x, float y, float size, float w, Color c) {
    DrawTutorialTextFit(text, p.X(x), p.Y(y), p.F(size), p.L(w), c);
}

// A small section label with a short rule after it.
static void Section(const Pg& p, const char* label, float x, float y, float w) {
    // Section labels are always 11 design units tall.
    int f = p.F(11.0f);
    DrawText(label, (int)p.X(x), (int)p.Y(y), f, RED_INK);
    // The rule starts 8 units past the end of the label and sits at 55% of the font height, level
    // with the letters' middle.
    float lx = p.X(x) + MeasureText(label, f) + p.L(8.0f), ly = p.Y(y) + f * 0.55f;
    // The rule is drawn only when the label leaves room for it before x + w.
    if (lx < p.X(x + w)) DrawLineEx({lx, ly}, {p.X(x + w), ly}, 1.0f, TutorialColorA(GOLD_INK, 0.6f));
}

// An icon on the left and a titled block of wrapped text beside it; returns its height in design units.
static float IconCard(const Pg& p, float x, float y, float w, int icon, const char* title, const char* text,
                      Color accent, float t) {
    // The icon is centred 15 and 16 units into the card and is 28 units wide. The text block
    // starts 38 units in, so the icon's column is kept clear.
    DrawTutorialIcon(icon, p.X(x + 15.0f), p.Y(y + 16.0f), p.L(28.0f), t);
    // A height of 0 is passed, so TutorialInfoCard sizes the block itself; the height it returns
    // is in pixels.
    float h = TutorialInfoCard(p.R(x + 38.0f, y, w - 38.0f, 0.0f), title, text, accent, p.s);
    // The pixel height is converted back to design units so callers can keep stacking in page
    // space. A zero scale returns 0 rather than dividing by it.
    return p.s > 0.0f ? h / p.s : 0.0f;
}

// One icon card of a column: its icon, title, text and accent colour.
struct IconBlock {
    // One card's icon id, title, body text and accent colour, as IconCard takes them.
    int icon;
    const char* title;
    const char* text;
    Color accent;
};

// A column of icon cards at x 30, width 460, from y down with `gap` between
// them; returns the y below the last.
template <int N>
static float IconCards(const Pg& p, float y, const IconBlock (&blocks)[N], float gap, float t) {
    // Each card's own height plus the gap moves y down. Example: cards 40 and 50 units tall with
    // gap 12, starting at 80, end at 80 + 52 + 62 = 194.
    for (const IconBlock& b : blocks) y += IconCard(p, 30.0f, y, 460.0f, b.icon, b.title, b.text, b.accent, t) + gap;
    return y;
}

// A sample-map legend line: a symbol and its name. 'S' is the start, 'X' the goal.
// Returns the width used in design units.
static float LegendMark(const Pg& p, char sym, const char* name, float x, float y, float t) {
    // Each mark is a 13-unit square; the label follows it.
    float sz = p.L(13.0f);
    float sx = p.X(x), sy = p.Y(y);
    // 'S' is drawn as a disc in pal_pl with a small dark centre rather than as a map tile.
    if (sym == 'S') {
        DrawCircleV({sx + sz * 0.5f, sy + sz * 0.5f}, sz * 0.42f, pal_pl);
        DrawCircleV({sx + sz * 0.5f, sy + sz * 0.5f}, sz * 0.14f, {10, 10, 22, 255});
    } else if (sym == 'X') {
        // 'X' is a gold ring, an outline so the goal reads differently from the start's disc.
        DrawRing({sx + sz * 0.5f, sy + sz * 0.5f}, sz * 0.3f, sz * 0.48f, 0, 360, 24, {220, 160, 40, 255});
    } else {
        // Every other symbol is a map tile code, drawn as the sample maps draw it.
        DrawTutorialMapSymbol(sym, sx, sy, sz, t);
    }
    // The label starts 5 units right of the square and is centred vertically against the 9-unit
    // font.
    DrawText(name, (int)(sx + sz + p.L(5.0f)), (int)(sy + (sz - p.F(9.0f)) * 0.5f), p.F(9.0f), INK);
    // The width is 18 (the 13-unit square plus the 5-unit gap) plus the label's width converted
    // back to design units. LegendRow relies on the same formula.
    return 18.0f + (p.s > 0.0f ? MeasureText(name, p.F(9.0f)) / p.s : 0.0f);
}

// A row of legend marks, spread evenly over the width when they fit.
static void LegendRow(const Pg& p, const char* syms, const char* const* names, int n, float x, float y, float w,
                      float t) {
    // Adds up the widths the marks will take, using LegendMark's formula, before drawing any of
    // them.
    float used = 0.0f;
    for (int i = 0; i < n; i++) used += 18.0f + (p.s > 0.0f ? MeasureText(names[i], p.F(9.0f)) / p.s : 0.0f);
    // The leftover width is shared between the n - 1 gaps. Example: w 452, used 300 and seven
    // marks give a gap of 152 / 6, about 25.3 units.
    float gap = n > 1 ? (w - used) / (n - 1) : 0.0f;
    // When the marks are too wide, the gap stays at 6, so the row runs past w rather than letting
    // labels overlap.
    if (gap < 6.0f) gap = 6.0f;
    for (int i = 0; i < n; i++) x += LegendMark(p, syms[i], names[i], x, y, t) + gap;
}

// ---- I: how to play --------------------------------------------------------------------------------

static void PageHowToPlay(const Pg& p, float t) {
    // Each block has exactly three lines of text.
    struct Block {
        int icon;
        const char* title;
        const char* lines[3];
        Color accent;
    };
    // Six blocks at 55 units each fill the page from y 82 to about 412.
    static const Block BLOCKS[6] = {
        {TUT_ICON_GOAL, "THE GOAL",
         {"Walk the floor tile by tile and reach the Treasure chest.",
          "A blue exit portal clears the round too, skipping the chest.",
          "Coins, items and keys along the way are yours to take."},
         GOLD_INK},
        {TUT_ICON_DEATH, "DEATH",
         {"One touch of spikes, lava, an arrow or an enemy ends the run.",
          "A shield charge absorbs one such touch, then it is spent.",
          "Confirm on the death screen to start again from round 1."},
         RED_INK},
        {TUT_ICON_ITEMS, "ITEMS",
         {"Walk over an item to put it into your inventory.",
          "Keys 1-5 use the item in that slot; each item works once.",
          "Upgrades bought in the shop make every item stronger."},
         GREEN_INK},
        {TUT_ICON_ROOMS, "SPECIAL ROOMS",
         {"From round 6 a floor can be a trap, dark, lava or coin rush room.",
          "A banner names the room when the round begins.",
          "Each one changes the safest way forward (page IV)."},
         BROWN_INK},
        {TUT_ICON_BOSS, "BOSSES",
         {"Every tenth round is a fixed arena with one of five bosses.",
          "Arm the plates, fire the cannons and dodge its attacks.",
          "Its defeat pays coins and leaves the Treasure in the middle."},
         PLUM_INK},
        {TUT_ICON_GROWTH, "THE DUNGEON GROWS",
         {"Each round the floor is larger, up to 76 by 42 tiles.",
          "Walls, spikes, coins and enemies grow in number with it.",
          "Rare side rooms and artifact portals hide real treasure."},
         BLUE_INK},
    };
    // Ties the table to the fixed loop bound of 6 below.
    static_assert(sizeof BLOCKS / sizeof BLOCKS[0] == 6, "six blocks");
    for (int i = 0; i < 6; i++) {
        const Block& b = BLOCKS[i];
        // Block i starts at 82 + 55·i; the last, i = 5, starts at 357.
        float y = 82.0f + 55.0f * i;
        // The icon is centred at x 46, left of the 3-unit accent bar at x 68.
        DrawTutorialIcon(b.icon, p.X(46.0f), p.Y(y + 22.0f), p.L(30.0f), t);
        DrawRectangleRec(p.R(68.0f, y + 2.0f, 3.0f, 48.0f), b.accent);
        // The title uses the accent darkened by 0.3 so it stands out from the body ink.
        TextFit(p, b.title, 78.0f, y + 1.0f, 12.5f, 410.0f, TutorialLighten(b.accent, -0.3f));
        // The three lines sit 12 units apart, starting 17 units below the block's top.
        for (int l = 0; l < 3; l++) TextFit(p, b.lines[l], 78.0f, y + 17.0f + 12.0f * l, 10.0f, 412.0f, INK);
    }
}

// ---- II: symbols and items ----------------------------------------------------------------------------

static const char* const ITEM_FULL_NAME[ITEM_KIND_COUNT] = {"SPEED", "SHIELD", "BOMB", "GHOST WALK", "SWORD",
                                                           "GOLD TOUCH"};
// Indexed by item kind in the same order as ITEM_FULL_NAME; both are read with the same k on the
// items grid.
static const char* const ITEM_CAPTION[ITEM_KIND_COUNT] = {"Move faster",        "Block one hit",
                                                          "Clear nearby traps", "Walk through walls",
                                                          "Strike nearby enemies", "Turn danger into coins"};
static_assert(sizeof ITEM_FULL_NAME / sizeof ITEM_FULL_NAME[0] == ITEM_KIND_COUNT, "one name per item");
static_assert(sizeof ITEM_CAPTION / sizeof ITEM_CAPTION[0] == ITEM_KIND_COUNT, "one caption per item");

// A grid of the dungeon's map marks, then the item glyphs under their own section.
static void PageSymbols(const Pg& p, float t) {
    // Each caption joins a name and a line with '|' and is handed whole to DrawTutorialLegendCard.
    struct Mark {
        char symbol;
        const char* caption;
    };
    static const Mark MARKS[14] = {
        {TILE_FLOOR, "FLOOR|Safe to walk"},
        {TILE_WALL, "WALL|Blocks the way"},
        {TILE_TREASURE, "TREASURE|Clears the round"},
        {TILE_PORTAL, "PORTAL|Exit that skips the chest"},
        {TILE_COIN, "COIN|Yours to spend in the shop"},
        {TILE_SPIKES, "TRAP|Spikes: deadly to touch"},
        {TILE_TRAPDOOR, "TRAPDOOR|Looks like floor; you fall"},
        {TILE_LANE, "ARROW LANE|Deadly while it fires"},
        {TILE_LAUNCHER, "DISPENSER|Shoots along its lane"},
        {TILE_LAVA, "LAVA|Burns; on lava floors it rises"},
        {TILE_PLATE, "SPIKE PLATE|Step on it to arm it"},
        {TILE_CANNON, "CANNON|Stand on it to fire"},
        {GUIDE_ENEMY, "ENEMY|Chases you; never touch"},
        {GUIDE_BOSS, "BOSS|Every tenth round"},
    };
    static_assert(sizeof MARKS / sizeof MARKS[0] == 14, "fourteen legend cards");
    Section(p, "DUNGEON MARKS", 30.0f, 78.0f, 460.0f);
    // Two columns 234 units apart, rows 30 apart. The seventh row, i = 12 and 13, starts at y 275
    // and ends at 301, above the ITEMS section at 312.
    for (int i = 0; i < 14; i++) {
        float x = 30.0f + 234.0f * (i % 2), y = 95.0f + 30.0f * (i / 2);
        DrawTutorialLegendCard(p.R(x, y, 226.0f, 26.0f), MARKS[i].symbol, MARKS[i].caption, p.s, t);
    }
    Section(p, "ITEMS", 30.0f, 312.0f, 460.0f);
    // Three columns 156 apart, rows 40 apart. Example: k = 4 lands in column 1, row 1, at x 186, y
    // 370.
    for (int k = 0; k < ITEM_KIND_COUNT; k++) {
        float x = 30.0f + 156.0f * (k % 3), y = 330.0f + 40.0f * (k / 3);
        // The glyph is centred 14 and 16 units into its cell; the name and caption start at x +
        // 33.
        DrawTutorialItemGlyph(k, p.X(x + 14.0f), p.Y(y + 16.0f), p.L(26.0f));
        TextFit(p, ITEM_FULL_NAME[k], x + 33.0f, y + 4.0f, 10.5f, 118.0f, INK);
        TextFit(p, ITEM_CAPTION[k], x + 33.0f, y + 18.0f, 9.0f, 118.0f, INK_SOFT);
    }
}

// ---- III: controls ---------------------------------------------------------------------------------------

static void PageControls(const Pg& p, float t) {
    // The left column lists the gameplay actions, the right one the menu actions.
    Section(p, "GAMEPLAY BINDS", 30.0f, 78.0f, 216.0f);
    // The row offset is the action's own value times 23.5, so the rows follow the enumeration's
    // values. Example: an action of value 3 sits at y 96 + 70.5 = 166.5.
    for (int a = ACT_MOVE_UP; a <= ACT_NEXT_ROUND; a++)
        DrawTutorialControlRow(p.R(30.0f, 96.0f + 23.5f * a, 216.0f, 21.0f), a, p.s);
    Section(p, "MENU NAVIGATION", 270.0f, 78.0f, 220.0f);
    // Menu rows are offset by ACT_MENU_NEXT, so the first menu action takes the column's top row.
    for (int a = ACT_MENU_NEXT; a <= ACT_BACK_TO_MENU; a++)
        DrawTutorialControlRow(p.R(270.0f, 96.0f + 23.5f * (a - ACT_MENU_NEXT), 220.0f, 21.0f), a, p.s);
    // The two notes start at y 252, below the menu rows, and stack with a 12-unit gap.
    float y = 252.0f;
    y += IconCard(p, 270.0f, y, 220.0f, TUT_ICON_SCROLL, "HOLD TO WALK",
                  "Keep a move key held to keep walking; after a pause the first press steps at once.", BLUE_INK,
                  t) + 12.0f;
    IconCard(p, 270.0f, y, 220.0f, TUT_ICON_ITEMS, "THE SAME LABELS",
             "The HUD hints, the pause menu and the overlays print these labels too.", GREEN_INK, t);
}

// ---- IV: rooms ------------------------------------------------------------------------------------------------

static void PageRooms(const Pg& p, float t) {
    // glyph picks the room's drawing in DrawTutorialRoomGlyph; the other fields are the card's
    // text and colour.
    struct Room {
        int glyph;
        const char* title;
        const char* text;
        Color accent;
    };
    static const Room ROOMS[6] = {
        {0, "NORMAL ROOM", "Walls, spikes and a few enemies. Reach the Treasure or an open blue exit portal.",
         GOLD_INK},
        {1, "BOSS ROOM", "Every tenth round. Four plates and two cannons; the way opens when the boss falls.",
         PLUM_INK},
        {2, "TRAP ROOM", "Arrow lanes fire every 2.8 s after a red ! warning. Trapdoors look like floor.",
         RED_INK},
        {3, "DARK ROOM", "You see three tiles around you. Treasure and portals glow; red eyes mark enemies.",
         BLUE_INK},
        {4, "LAVA ROOM", "Lava rises from below, faster every second; walls hold it back. Run for the top.",
         BROWN_INK},
        {5, "COIN RUSH ROOM", "Coins count double and a Gold Touch lies beside you, but far more enemies roam.",
         GREEN_INK},
    };
    static_assert(sizeof ROOMS / sizeof ROOMS[0] == 6, "six room cards");
    for (int i = 0; i < 6; i++) {
        const Room& r = ROOMS[i];
        // Two columns 235 apart, rows 108 apart, so room i = 5 lands at x 265, y 298.
        float x = 30.0f + 235.0f * (i % 2), y = 82.0f + 108.0f * (i / 2);
        // The paper fill used for every card and striped row in the book, framed in the accent at
        // 60% alpha.
        DrawRectangleRec(p.R(x, y, 225.0f, 100.0f), {228, 214, 182, 255});
        DrawRectangleLinesEx(p.R(x, y, 225.0f, 100.0f), 1.0f, TutorialColorA(r.accent, 0.6f));
        DrawTutorialRoomGlyph(r.glyph, p.X(x + 22.0f), p.Y(y + 22.0f), p.L(30.0f), t);
        TextFit(p, r.title, x + 46.0f, y + 15.0f, 12.5f, 172.0f, TutorialLighten(r.accent, -0.3f));
        // Wrapped to 210 units, inside the 225-unit card less its 8-unit margin.
        DrawTutorialTextWrapped(r.text, p.X(x + 8.0f), p.Y(y + 44.0f), p.F(10.0f), p.L(210.0f), INK);
    }
}

// ---- V: boss room ------------------------------------------------------------------------------------------------

// Numbered steps in boxes along the foot of a page.
static void Steps(const Pg& p, float y, const char* const titles[3], const char* const texts[3], Color accent) {
    // Three boxes 148 wide, 156 apart, at x 30, 186 and 342; the last ends at 490, the right edge
    // of the content.
    for (int i = 0; i < 3; i++) {
        float x = 30.0f + 156.0f * i;
        Rectangle box = p.R(x, y, 148.0f, 84.0f);
        DrawRectangleRec(box, {228, 214, 182, 255});
        DrawRectangleLinesEx(box, 1.0f, TutorialColorA(accent, 0.6f));
        // Box titles use the darkened accent; the body wraps to 136 units inside the 148-unit box.
        TextFit(p, titles[i], x + 7.0f, y + 6.0f, 11.0f, 134.0f, TutorialLighten(accent, -0.3f));
        DrawTutorialTextWrapped(texts[i], p.X(x + 7.0f), p.Y(y + 22.0f), p.F(9.0f), p.L(136.0f), INK);
    }
}

static void PageBossRoom(const Pg& p, float t) {
    // GuideMapForKind builds the arena on its first call and returns the kept copy afterwards.
    DrawTutorialGuideMap(GuideMapForKind(GUIDE_BOSS_ARENA), p.R(30.0f, 80.0f, 460.0f, 232.0f), t);
    static const char* const TITLES[3] = {"1 / ARM PLATES", "2 / FIRE CANNONS", "3 / DODGE & HIT"};
    static const char* const TEXTS[3] = {
        "Step on a plate to arm it; the boss is hurt when it crosses it.",
        "Stand on a cannon to fire at the boss; each needs 30 s to load.",
        "Dodge dashes and flames. After a hit the boss is immune for 1 s.",
    };
    // The steps start at y 322, just below the map, which ends at 312.
    Steps(p, 322.0f, TITLES, TEXTS, PLUM_INK);
}

// ---- VI: boss roster -------------------------------------------------------------------------------------------------

static void PageBosses(const Pg& p, float t) {
    // Each tier takes a 65-unit band from y 80.
    for (int tier = 0; tier < BOSS_TIER_COUNT; tier++) {
        float y = 80.0f + 65.0f * tier;
        TutorialBossText b;
        TutorialBossLines(tier, &b);
        // A dark disc of radius 26 behind the preview, centred on the same point as the boss.
        DrawCircleV({p.X(56.0f), p.Y(y + 30.0f)}, p.L(26.0f), {40, 30, 34, 255});
        DrawBossPreview(p.X(56.0f), p.Y(y + 31.0f), p.L(14.0f), tier, t);
        // The tier's accent is darkened by 0.35 so the title reads on paper.
        Color accent = TutorialLighten(BOSS_TIER_ACCENT[tier], -0.35f);
        TextFit(p, b.title, 94.0f, y + 6.0f, 12.0f, 396.0f, accent);
        TextFit(p, b.speed, 94.0f, y + 22.0f, 9.5f, 396.0f, INK);
        TextFit(p, b.attack, 94.0f, y + 34.0f, 9.5f, 396.0f, INK);
        TextFit(p, b.adds, 94.0f, y + 46.0f, 9.5f, 396.0f, INK_SOFT);
        // Divider lines run only between tiers; the last band has none.
        if (tier < BOSS_TIER_COUNT - 1)
            DrawLineEx({p.X(94.0f), p.Y(y + 62.0f)}, {p.X(490.0f), p.Y(y + 62.0f)}, 1.0f, TutorialColorA(GOLD_INK, 0.35f));
    }
}

// ---- VII .. XII: side room and artifact rooms -------------------------------------------------------------------------

static void PageSideMap(const Pg& p, float t) {
    // The map takes the left 322 units; the legend column starts at x 366.
    DrawTutorialGuideMap(GuideMapForKind(GUIDE_SIDE_ROOM), p.R(30.0f, 80.0f, 322.0f, 308.0f), t);
    struct L {
        char sym;
        const char* name;
    };
    static const L LEGEND[13] = {
        {'S', "START"},       {TILE_KEY, "GATE KEY"},   {TILE_GATE, "GATE"},   {GUIDE_ROUTE, "ROUTE"},
        {'X', "REWARD"},      {TILE_ARTIFACT, "ARTIFACT"}, {TILE_LAUNCHER, "LAUNCHER"},
        {TILE_LANE, "ARROW LANE"}, {TILE_LAVA, "LAVA"}, {TILE_SPIKES, "SPIKES"},
        {TILE_TRAPDOOR, "TRAPDOOR"}, {TILE_COIN, "COIN"}, {(char)(TILE_KEY_DIGIT_0 + 5), "A KEY"},
    };
    // Thirteen marks 23 units apart from y 86; the last, at 362, sits above the note at 394.
    for (int i = 0; i < 13; i++) LegendMark(p, LEGEND[i].sym, LEGEND[i].name, 366.0f, 86.0f + 23.0f * i, t);
    // The note explains that the gate drawn on the sample is not in every room.
    TextFit(p, "SAMPLE MAZE; THE GATE APPEARS IN HALF OF SIDE ROOMS.", 30.0f, 394.0f, 9.5f, 460.0f, INK_SOFT);
}

// A row of symbols joined by arrows: a small flow of a room's parts.
static void Flow(const Pg& p, float y, const char* symbols, const char* const* names, int n, float t) {
    // Splits the 460-unit width into n equal slots. Example: n = 5 gives 92 units, with symbol
    // centres at 76, 168, 260, 352 and 444.
    float step = 460.0f / n;
    for (int i = 0; i < n; i++) {
        float cx = 30.0f + step * (i + 0.5f);
        float sz = 26.0f;
        // 'S' is drawn as a bare disc, the same way as in the map legends.
        if (symbols[i] == 'S') {
            DrawCircleV({p.X(cx), p.Y(y + sz * 0.5f)}, p.L(9.0f), pal_pl);
        } else {
            // A dark frame one pixel wider on each side sets every tile symbol off the paper.
            DrawRectangleRec({p.X(cx - sz * 0.5f) - 1, p.Y(y) - 1, p.L(sz) + 2, p.L(sz) + 2}, {40, 30, 24, 255});
            DrawTutorialMapSymbol(symbols[i], p.X(cx - sz * 0.5f), p.Y(y), p.L(sz), t);
        }
        int f = p.F(8.5f);
        int w = MeasureText(names[i], f);
        // The name is centred under its symbol, 31 units below the symbol's top.
        DrawText(names[i], (int)(p.X(cx) - w / 2), (int)p.Y(y + 31.0f), f, INK);
        if (i + 1 < n) {
            // The arrow sits halfway between this centre and the next one; none follows the last
            // symbol.
            float ax = cx + step * 0.5f;
            DrawText(">", (int)p.X(ax - 3.0f), (int)p.Y(y + 6.0f), p.F(14.0f), GOLD_INK);
        }
    }
}

static void PageSideRules(const Pg& p, float t) {
    // The three cards stack from y 80, each followed by its own gap.
    float y = 80.0f;
    y += IconCard(p, 30.0f, y, 460.0f, TUT_ICON_GATE, "WHEN IT APPEARS",
                  "Rarely, on a normal floor, a side room hangs below the bottom wall, reached by a narrow corridor. "
                  "Half of them are shut by a gate; its key, a Jadeeye, lies on the main floor.",
                  BLUE_INK, t) + 14.0f;
    y += IconCard(p, 30.0f, y, 460.0f, TUT_ICON_MAZE, "THE ROUTE",
                  "The maze is wide and full of loops and caves. Lava, spikes and hidden trapdoors stay off the true "
                  "route, but arrow lanes cross the whole room: time them.",
                  RED_INK, t) + 14.0f;
    y += IconCard(p, 30.0f, y, 460.0f, TUT_ICON_CHEST, "THE REWARD",
                  "Deep in the lower half waits an artifact or a 100-coin pile, mostly locked. The key that opens it "
                  "is hidden in the same maze, at least six tiles away.",
                  GOLD_INK, t) + 16.0f;
    static const char* const NAMES[5] = {"MAIN FLOOR", "GATE KEY", "GATE", "MAZE", "REWARD"};
    // The flow goes at y 330, or lower if the cards end below that, so it never overlaps them. It
    // has five symbols, one per name.
    Flow(p, y > 330.0f ? y : 330.0f, "SkG:A", NAMES, 5, t);
}

static void PageArtifactMap(const Pg& p, float t) {
    // The map is 284 units tall, ending at 364; the legend row sits at 370.
    DrawTutorialGuideMap(GuideMapForKind(GUIDE_ARTIFACT_ROOM), p.R(30.0f, 80.0f, 460.0f, 284.0f), t);
    static const char LEGEND_SYM[7] = {'S', 'X', GUIDE_WISP, TILE_ITEM, GUIDE_ROUTE, TILE_LAVA, TILE_SPIKES};
    static const char* const LEGEND_NAME[7] = {"SPAWN", "LADDER", "WISP", "ITEM", "ROUTE", "LAVA", "SPIKES"};
    // Seven marks spread over 452 units starting at x 34, with gaps as LegendRow computes them.
    LegendRow(p, LEGEND_SYM, LEGEND_NAME, 7, 34.0f, 370.0f, 452.0f, t);
    TextFit(p, "SAMPLE WALLS; SPAWN IS ABOVE, LADDER AND ITEMS BELOW.", 30.0f, 394.0f, 9.5f, 460.0f, INK_SOFT);
}

static void PageFirstPart(const Pg& p, float t) {
    // Four cards tell the first part of the artifact room in order.
    static const IconBlock BLOCKS[4] = {
        {TUT_ICON_PORTAL, "FIND A PORTAL",
         "A magenta artifact portal can appear on normal, trap, dark and lava floors. Half are sealed by an Eclipse "
         "Iris Seal whose key lies on the same floor.",
         PLUM_INK},
        {TUT_ICON_GOAL, "ENTER THE FIRST PART",
         "Stepping in counts as the next round. You land at the top of a wide cave of broken walls; it has no "
         "Treasure and no exit.",
         GOLD_INK},
        {TUT_ICON_WISP, "SURVIVE THE WISPS",
         "About thirty Azure Wisps roam the cave, faster than common enemies. Keep to open ground and never let one "
         "reach your tile.",
         BLUE_INK},
        {TUT_ICON_LADDER, "TAKE THE LADDER",
         "The ladder waits near the bottom with two swords and a shield beside it. A locked vault reward's key is "
         "somewhere in this cave.",
         RED_INK},
    };
    float y = 80.0f;
    // IconCards returns the y below the last card, which places the flow.
    y = IconCards(p, y, BLOCKS, 12.0f, t);
    static const char* const NAMES[4] = {"PORTAL", "WISP CAVE", "LADDER", "VAULT"};
    // The flow is pushed down to at least y 336 so it stays at the page's foot.
    Flow(p, y > 336.0f ? y : 336.0f, "MwlA", NAMES, 4, t);
}

static void PageVaultMap(const Pg& p, float t) {
    // Same layout as the artifact map page: map, then legend row, then note.
    DrawTutorialGuideMap(GuideMapForKind(GUIDE_VAULT), p.R(30.0f, 80.0f, 460.0f, 284.0f), t);
    static const char LEGEND_SYM[6] = {'S', TILE_ARTIFACT, 'X', GUIDE_ROUTE, GUIDE_WISP, TILE_TRAPDOOR};
    static const char* const LEGEND_NAME[6] = {"LADDER FOOT", "REWARD", "EXIT", "ROUTE", "WISP", "TRAPDOOR"};
    LegendRow(p, LEGEND_SYM, LEGEND_NAME, 6, 34.0f, 370.0f, 452.0f, t);
    TextFit(p, "SAMPLE MAZE; TREASURE APPEARS AFTER THE REWARD.", 30.0f, 394.0f, 9.5f, 460.0f, INK_SOFT);
}

static void PageVaultRules(const Pg& p, float t) {
    // Four cards for the vault, read in order from the ladder down.
    static const IconBlock BLOCKS[4] = {
        {TUT_ICON_MAZE, "THE LOWER MAZE",
         "The ladder drops you into a maze with loops and caves. The reward lies far from where you land, the exit "
         "far from the reward.",
         BROWN_INK},
        {TUT_ICON_WISP, "THE SECOND WAVE",
         "Sixteen more wisps wait down here, none close to your landing spot. Lava and spikes keep off the route.",
         BLUE_INK},
        {TUT_ICON_KEY, "MISSED KEY RETURNS",
         "Missed the reward's key upstairs? It lies somewhere in the vault instead. A key you carry down keeps "
         "working.",
         GREEN_INK},
        {TUT_ICON_GOAL, "CLAIM THE REWARD",
         "Open the lock and take the artifact or coin pile: the exit turns into the Treasure. Step on it to clear "
         "the round.",
         GOLD_INK},
    };
    float y = 80.0f;
    // Cards stack with a 12-unit gap; the returned y places the flow.
    y = IconCards(p, y, BLOCKS, 12.0f, t);
    static const char* const NAMES[4] = {"LADDER", "MAZE", "REWARD", "TREASURE"};
    // The flow comes no higher than 336, as on the other rule pages.
    Flow(p, y > 336.0f ? y : 336.0f, "l:AT", NAMES, 4, t);
}

// ---- XIII, XIV: artifacts -------------------------------------------------------------------------------------------

static void PageArtifacts(const Pg& p, int half, float t) {
    // Column headings: name and location on the left, lock-to-key pairs from x 250.
    TextFit(p, "ARTIFACT / LOCATION", 34.0f, 78.0f, 9.5f, 200.0f, RED_INK);
    TextFit(p, "LOCK  >  KEY", 270.0f, 78.0f, 9.5f, 200.0f, RED_INK);
    // Up to TUT_ARTIFACTS_PER_PAGE rows; on the second half the loop stops at the last artifact.
    for (int row = 0; row < TUT_ARTIFACTS_PER_PAGE; row++) {
        // Example: half 1, row 2 is artifact TUT_ARTIFACTS_PER_PAGE + 2.
        int a = half * TUT_ARTIFACTS_PER_PAGE + row;
        if (a >= ARTIFACT_COUNT) break;
        // Uses the same rectangle as TutorialArtifactRowAt, so the hover frame matches the row
        // that takes clicks.
        Rectangle rr = TutorialArtifactRowRect(p.r, half, row);
        // Even rows get the paper stripe; the gold frame marks the row under the mouse.
        if (row % 2 == 0) DrawRectangleRec(rr, {228, 214, 182, 255});
        if (PointInRect(p.m, rr)) DrawRectangleLinesEx(rr, 1.0f, GOLD_INK);
        float y = 94.0f + 34.0f * row;
        DrawArtifactIcon(a, {p.X(46.0f), p.Y(y + 16.0f)}, p.L(26.0f), artifactOwned[a]);  // colour once taken
        TextFit(p, ARTIFACT_NAME[a], 66.0f, y + 5.0f, 11.0f, 170.0f, INK);
        TextFit(p, TutorialArtifactLocationTag(a), 66.0f, y + 19.0f, 8.5f, 170.0f, INK_SOFT);
        // The number of locks the artifact can come under; zero means it lies unlocked.
        int n = ArtifactLockOptionCount(a);
        if (n == 0) {
            TextFit(p, "NO LOCK - LIES IN THE OPEN", 250.0f, y + 11.0f, 9.0f, 236.0f, INK_SOFT);
            continue;
        }
        // Up to three locks, in 82-unit slots at x 244, 326 and 408, each followed by up to three
        // of its keys 15 units apart.
        for (int i = 0; i < n && i < 3; i++) {
            int lock = ArtifactLockOptionAt(a, i);
            float gx = 244.0f + 82.0f * i;
            DrawLockedObjectIcon(lock, (int)p.X(gx), (int)p.Y(y + 4.0f), (int)p.L(24.0f));
            Text(p, ">", gx + 25.0f, y + 10.0f, 9.0f, GOLD_INK);
            int keys[UNIVERSAL_KEY_COUNT];
            // Keys come from the lock's current assignment, so the page changes when the
            // assignments do.
            int k = TutorialLockKeys(lock, keys, UNIVERSAL_KEY_COUNT);
            for (int j = 0; j < k && j < 3; j++)
                DrawUniversalKeyIcon(keys[j], (int)p.X(gx + 33.0f + 15.0f * j), (int)p.Y(y + 9.0f), (int)p.L(14.0f), t);
            // A '+' at the slot's end shows that the lock has more than three keys.
            if (k > 3) Text(p, "+", gx + 78.0f, y + 10.0f, 9.0f, INK_SOFT);
        }
        // Locks past the third are counted in a "+N" at the right edge. Example: five locks print
        // "+2".
        if (n > 3) {
            char more[16];
            snprintf(more, sizeof more, "+%d", n - 3);
            Text(p, more, 486.0f, y + 11.0f, 8.0f, INK_SOFT);
        }
    }
    // The location of the artifact under the mouse, in a small paper tooltip.
    int hover = TutorialArtifactRowAt(p.r, half, p.m);
    // The tooltip is sized to its text plus 8 units of padding on each side and 12 units of height
    // over the font.
    if (hover >= 0) {
        Vector2 m = p.m;
        const char* where = TutorialArtifactLocationText(hover);
        int f = p.F(10.0f);
        float w = (float)MeasureText(where, f) + p.L(16.0f), h = f + p.L(12.0f);
        float x = m.x + p.L(12.0f), y = m.y + p.L(10.0f);
        // When the box would cross the right edge less 6 units, it flips to the left of the mouse.
        if (x + w > p.r.x + p.r.width - p.L(6.0f)) x = m.x - w - p.L(8.0f);
        // Likewise it flips above the mouse when it would cross the bottom.
        if (y + h > p.r.y + p.r.height - p.L(6.0f)) y = m.y - h - p.L(6.0f);
        // A translucent shadow offset by 2 and 3 pixels sits under the paper box.
        DrawRectangleRec({x + 2, y + 3, w, h}, {0, 0, 0, 60});
        DrawRectangleRec({x, y, w, h}, {250, 242, 222, 255});
        DrawRectangleLinesEx({x, y, w, h}, 1.0f, GOLD_INK);
        DrawText(where, (int)(x + p.L(8.0f)), (int)(y + p.L(6.0f)), f, INK);
    }
}

// ---- XV, XVI: locks and keys -------------------------------------------------------------------------------------------

static void PageLockRules(const Pg& p, float t) {
    // Six rule cards that explain what locks, gates and seals need.
    static const IconBlock BLOCKS[6] = {
        {TUT_ICON_LOCK, "MATCH A KEY",
         "Bump into a locked object carrying one of its keys: the key is spent and the lock opens.", GOLD_INK},
        {TUT_ICON_CHEST, "NO LOCK / NO KEY",
         "An artifact with no listed lock lies in the open. A lock with no assigned key never opens.", INK_SOFT},
        {TUT_ICON_PORTAL, "PORTAL SEAL",
         "Half of all artifact portals wear an Eclipse Iris Seal; its key lies on the same floor.", PLUM_INK},
        {TUT_ICON_GATE, "SIDE ROOM GATE",
         "Half of all side rooms are gated. Take the Jadeeye from the main floor, then walk into the gate.",
         BLUE_INK},
        {TUT_ICON_KEY, "MISSED OR UNUSED KEYS",
         "Keys are held per kind, up to nine each, and vanish when the floor ends.", RED_INK},
        {TUT_ICON_COINS, "ARTIFACT ALREADY OWNED",
         "An artifact you own becomes a 100-coin pile, locked just as the artifact would be.", GREEN_INK},
    };
    float y = 80.0f;
    // The cards stack with a 13-unit gap from y 80.
    y = IconCards(p, y, BLOCKS, 13.0f, t);
}

static void PageLocksAndKeys(const Pg& p, float t) {
    // One 20-unit row per lock design from y 80, with a stripe on even rows.
    for (int lock = 0; lock < LOCKED_DESIGN_COUNT; lock++) {
        float y = 80.0f + 20.0f * lock;
        if (lock % 2 == 0) DrawRectangleRec(p.R(26.0f, y, 468.0f, 20.0f), {228, 214, 182, 255});
        DrawLockedObjectIcon(lock, (int)p.X(30.0f), (int)p.Y(y + 1.0f), (int)p.L(18.0f));
        TextFit(p, LockedObjectDisplayName(lock), 52.0f, y + 5.0f, 9.5f, 134.0f, INK);
        Text(p, ">", 190.0f, y + 4.0f, 10.0f, GOLD_INK);
        int keys[UNIVERSAL_KEY_COUNT];
        // The same key lookup as the artifacts pages, so both pages show one assignment.
        int n = TutorialLockKeys(lock, keys, UNIVERSAL_KEY_COUNT);
        // A lock with no assigned key gets a note in place of key icons.
        if (n == 0) {
            TextFit(p, "NO KEY - NEVER OPENS", 204.0f, y + 5.0f, 9.0f, 280.0f, INK_SOFT);
            continue;
        }
        // Up to three keys with their names, 96 units apart; any more are counted at the right
        // edge.
        for (int i = 0; i < n && i < 3; i++) {
            float x = 202.0f + 96.0f * i;
            DrawUniversalKeyIcon(keys[i], (int)p.X(x), (int)p.Y(y + 3.0f), (int)p.L(14.0f), t);
            TextFit(p, UniversalKeyDisplayName(keys[i]), x + 16.0f, y + 6.0f, 8.5f, 78.0f, INK_SOFT);
        }
        // Example: five keys print "+2" after the three shown.
        if (n > 3) {
            char more[16];
            snprintf(more, sizeof more, "+%d", n - 3);
            Text(p, more, 484.0f, y + 6.0f, 8.0f, INK_SOFT);
        }
    }
}

// ---- XVII: challenges --------------------------------------------------------------------------------------------------

static void PageChallenges(const Pg& p, float t) {
    // Three stages in 48-unit bands from y 80, each pairing its chest design with its single key.
    for (int stage = 1; stage <= 3; stage++) {
        float y = 80.0f + 48.0f * (stage - 1);
        DrawRectangleRec(p.R(30.0f, y, 460.0f, 42.0f), {228, 214, 182, 255});
        char label[24];
        snprintf(label, sizeof label, "STAGE %d", stage);
        Text(p, label, 40.0f, y + 15.0f, 11.0f, RED_INK);
        // Both come from the challenge layouts, so this page follows them rather than holding its
        // own list.
        int chest = ChallengeChestDesignForStage(stage), key = ChallengeKeyForStage(stage);
        DrawLockedObjectIcon(chest, (int)p.X(110.0f), (int)p.Y(y + 5.0f), (int)p.L(32.0f));
        TextFit(p, LockedObjectDisplayName(chest), 148.0f, y + 15.0f, 10.5f, 130.0f, INK);
        Text(p, ">", 290.0f, y + 13.0f, 14.0f, GOLD_INK);
        DrawUniversalKeyIcon(key, (int)p.X(310.0f), (int)p.Y(y + 7.0f), (int)p.L(28.0f), t);
        TextFit(p, UniversalKeyDisplayName(key), 344.0f, y + 15.0f, 10.5f, 140.0f, INK);
    }
    // The high-score card starts at y 230, under the three stage bands.
    float y = 230.0f;
    IconCard(p, 30.0f, y, 460.0f, TUT_ICON_STATS, "HIGH SCORE",
             "Only the best five runs are shown. The framed first place is the best result.", GOLD_INK, t);
    // An example table: five places, the first one framed.
    static const char* const TIMES[5] = {"01:12", "01:20", "01:31", "01:47", "02:05"};
    // Fixed example values, not records read from the game.
    static const char* const COINS[5] = {"64", "71", "58", "80", "49"};
    Text(p, "TIME", 200.0f, 270.0f, 8.5f, INK_SOFT);
    Text(p, "COINS", 330.0f, 270.0f, 8.5f, INK_SOFT);
    for (int i = 0; i < 5; i++) {
        // Rows 22 units apart from y 284; the fifth starts at 372.
        float ry = 284.0f + 22.0f * i;
        Rectangle row = p.R(120.0f, ry, 280.0f, 19.0f);
        // The first row is filled brighter, and a 2-unit gold frame is drawn 2 units outside it.
        DrawRectangleRec(row, i == 0 ? Color{236, 208, 140, 255} : Color{228, 214, 182, 255});
        if (i == 0) DrawRectangleLinesEx(p.R(118.0f, ry - 2.0f, 284.0f, 23.0f), 2.0f, GOLD_INK);
        char rank[8];
        snprintf(rank, sizeof rank, "%d.", i + 1);
        Text(p, rank, 130.0f, ry + 4.0f, 10.0f, INK);
        Text(p, TIMES[i], 200.0f, ry + 4.0f, 10.0f, INK);
        Text(p, COINS[i], 330.0f, ry + 4.0f, 10.0f, INK);
    }
    TextFit(p, "EXAMPLE", 410.0f, 288.0f, 8.5f, 80.0f, INK_SOFT);
}

// ---- XVIII .. XX ----------------------------------------------------------------------------------------------------------

static void PageProgress(const Pg& p, float t) {
    static const IconBlock BLOCKS[4] = {
        {TUT_ICON_COINS, "COINS",
         "Every coin you pick up joins your balance at once and stays, even when the run ends. Coin rush doubles "
         "them; a defeated boss pays a reward.",
         GOLD_INK},
        {TUT_ICON_SHOP, "UPGRADES",
         "The shop sells levels for each item, making its effect last longer or reach further, and perks: more "
         "inventory slots, a coin magnet, a shield charge at the start of each run.",
         GREEN_INK},
        {TUT_ICON_ITEMS, "SKINS & MUSIC",
         "Spend coins on skins for your hero and on soundtrack tracks for the menu and for play. Some skins are "
         "earned by achievements instead.",
         PLUM_INK},
        {TUT_ICON_STATS, "STATS & ACHIEVEMENTS",
         "The stats book keeps about 150 values over all your runs, and 47 tiered achievements pay coins as you "
         "reach them.",
         BLUE_INK},
    };
    float y = 80.0f;
    y = IconCards(p, y, BLOCKS, 14.0f, t);
}

static void PageRecords(const Pg& p, float t) {
    // Counts the artifacts marked owned in artifactOwned.
    int owned = 0;
    for (int a = 0; a < ARTIFACT_COUNT; a++) owned += artifactOwned[a] ? 1 : 0;
    int seen = 0;
    // Bit d of lockedObjectDiscoveredMask marks design d as seen; adding the bits gives the count.
    for (int d = 0; d < LOCKED_DESIGN_COUNT; d++) seen += (lockedObjectDiscoveredMask >> d) & 1u;
    // Both texts are built with snprintf into 160-byte buffers, which truncates anything longer.
    char collection[160], discoveries[160];
    snprintf(collection, sizeof collection,
             "Eighteen artifacts; each one you take is yours for good and shows in colour on the stats page. "
             "Found so far: %d / %d.",
             owned, ARTIFACT_COUNT);
    snprintf(discoveries, sizeof discoveries,
             "Every lock design you bump into is noted for good. Seen so far: %d / %d.", seen, LOCKED_DESIGN_COUNT);
    float y = 80.0f;
    // Each card's height plus a 14-unit gap moves y down for the next.
    y += IconCard(p, 30.0f, y, 460.0f, TUT_ICON_GOAL, "ARTIFACT COLLECTION", collection, GOLD_INK, t) + 14.0f;
    y += IconCard(p, 30.0f, y, 460.0f, TUT_ICON_PORTAL, "WHERE TO FIND IT",
                  "Each artifact belongs to artifact rooms, side rooms or both (pages XIII and XIV). One you own "
                  "turns into a coin pile.",
                  PLUM_INK, t) + 14.0f;
    y += IconCard(p, 30.0f, y, 460.0f, TUT_ICON_LOCK, "LOCK DISCOVERIES", discoveries, BLUE_INK, t) + 14.0f;
    IconCard(p, 30.0f, y, 460.0f, TUT_ICON_STATS, "CHALLENGE RECORDS",
             "Every challenge keeps its best five runs, and a seeded run remembers how far it got.", RED_INK, t);
}


// The help page's blocks: a problem, its answer and the pages its chip leads to.
struct HelpBlock {
    // The problem's headline, drawn in red ink.
    const char* title;
    const char* text;
    // The chip's label, measured to size the chip.
    const char* pages;  // the chip's text
    // A zero-based page index: "SEE V, VI" stores 4, since page V is index 4.
    int page;           // the first page named: a click on the chip opens its spread
};
// One block per common problem, each in a 65-unit band.
static const HelpBlock HELP_BLOCKS[TUT_HELP_BLOCKS] = {
    {"THE BOSS EXIT IS MISSING", "The Treasure appears only once the boss falls: arm plates, fire cannons.",
     "SEE V, VI", 4},
    {"THE SIDE GATE IS SHUT", "Pick up the Jadeeye key on the main floor first.", "SEE VII, VIII, XV", 6},
    {"THE ARTIFACT PORTAL IS SEALED", "Its key lies on the same floor, a few tiles away from the seal.",
     "SEE IX, X, XV", 8},
    {"A CHEST WILL NOT OPEN", "Carry one of the keys listed for its design.", "SEE XV, XVI", 14},
    {"THE ARTIFACT IS A COIN PILE", "You already own that artifact; the pile pays 100 coins.", "SEE XIII, XIX", 12},
};

// The text of help block i broken to the block's width at the page's font
// size (two lines where the smallest font the game draws is still too wide).
static void HelpBlockLines(Rectangle page, int i, WrappedText* out) {
    // Wraps at the 10-unit font within 420 units, at most two lines, with the same scale as the
    // page drawing, so chip rectangles and text agree.
    float s = TutorialPageScale(page);
    WrapText(HELP_BLOCKS[i].text, TutorialFontSize(10.0f * s), 420.0f * s, 2, out);
}

// The chip of help block i on the help page drawn in page: under the text's one or two lines.
Rectangle TutorialHelpChipRect(Rectangle page, int i) {
    // An out-of-range index gives an empty rectangle, which no point can fall into.
    if (i < 0 || i >= TUT_HELP_BLOCKS) return {0, 0, 0, 0};
    float s = TutorialPageScale(page);
    WrappedText lines;
    HelpBlockLines(page, i, &lines);
    // A two-line answer pushes the chip down 12 units. Example: block 2 with two lines gives y =
    // 80 + 130 + 12 = 222, and the chip's top sits at 258.
    float y = 80.0f + 65.0f * i + (lines.count > 1 ? 12.0f : 0.0f);
    int f = (int)(9.0f * s);
    // The chip is as wide as its label plus 6 scaled units of padding on each side.
    float w = (float)MeasureText(HELP_BLOCKS[i].pages, f) + 12.0f * s;
    // Chips start 70 units in, level with the text, and are 16 units tall.
    return {page.x + 70.0f * s, page.y + (y + 36.0f) * s, w, 16.0f * s};
}

// The first page a help chip names (0..19), -1 for no chip.
int TutorialHelpChipPage(int i) { return i >= 0 && i < TUT_HELP_BLOCKS ? HELP_BLOCKS[i].page : -1; }

// Which help chip lies under the mouse on the help page; -1 none.
int TutorialHelpChipAt(Rectangle page, Vector2 mouse) {
    // Returns the first chip that contains the mouse; chips never overlap, as each sits in its own
    // band.
    for (int i = 0; i < TUT_HELP_BLOCKS; i++)
        if (PointInRect(mouse, TutorialHelpChipRect(page, i))) return i;
    return -1;
}


static void PageHelp(const Pg& p, float t) {
    // The chip under the mouse is found once per frame and drawn lighter.
    int hot = TutorialHelpChipAt(p.r, p.m);
    for (int i = 0; i < TUT_HELP_BLOCKS; i++) {
        const HelpBlock& b = HELP_BLOCKS[i];
        float y = 80.0f + 65.0f * i;
        DrawTutorialIcon(TUT_ICON_HELP, p.X(46.0f), p.Y(y + 20.0f), p.L(26.0f), t);
        TextFit(p, b.title, 70.0f, y + 4.0f, 12.0f, 420.0f, RED_INK);
        WrappedText lines;
        HelpBlockLines(p.r, i, &lines);
        // Lines are 12 units apart starting at y + 21; a second line is why the chip moves down.
        for (int k = 0; k < lines.count; k++) Text(p, lines.lines[k], 70.0f, y + 21.0f + 12.0f * k, 10.0f, INK);
        int f = p.F(9.0f);
        // The same rectangle as the hit test, so what is drawn is what is clicked.
        Rectangle chip = TutorialHelpChipRect(p.r, i);
        // A link: lighter under the mouse, and a click turns to the pages it names.
        DrawRectangleRounded(chip, 0.5f, 4, i == hot ? Color{190, 70, 74, 255} : Color{150, 44, 48, 255});
        // The label is 6 units in from the chip's left and centred vertically in its height.
        DrawText(b.pages, (int)(chip.x + p.L(6.0f)), (int)(chip.y + (chip.height - f) * 0.5f), f,
                 {255, 238, 210, 255});
    }
}

// ---- Dispatch ---------------------------------------------------------------------------------------------------------------

static const char* const SUBTITLE[TUT_PAGE_COUNT] = {
    "ONE FLOOR PER ROUND  /  ONE TOUCH ENDS THE RUN",
    "WHAT THE MAP SHOWS AND WHAT THE ITEMS DO",
    "CURRENT SETTINGS - shown exactly as configured",
    "Each room changes the safest way forward.",
    "EXACT FIXED ARENA / RANDOM COINS AND ITEMS OMITTED",
    "SECONDS PER TILE: LOWER IS FASTER / 1s IMMUNITY AFTER A HIT",
    "MAIN FLOOR > NARROW ENTRANCE > MAZE > REWARD",
    "HOW THE ENTRANCE, MAZE AND REWARD WORK",
    "OPEN FIRST PART / ENEMIES / LADDER",
    "PORTAL > WISPS > LADDER > VAULT",
    "SECOND PART / MAZE / REWARD / EXIT",
    "LADDER > MAZE > REWARD > EXIT TREASURE",
    "ARTIFACT: ARTIFACT ROOM   SIDE: SIDE ROOM   BOTH: EITHER",
    "ARTIFACT: ARTIFACT ROOM   SIDE: SIDE ROOM   BOTH: EITHER",
    "WHAT EVERY LOCK, GATE AND SEAL ASKS OF YOU",
    "CURRENT ASSIGNMENTS / ANY LISTED KEY OPENS THE LOCK",
    "THREE ROUNDS / EACH CHEST HAS ONE FIXED KEY",
    "WHAT A RUN EARNS AND WHAT STAYS WITH YOU",
    "WHAT THE GAME REMEMBERS BETWEEN RUNS",
    "FIND THE NEXT STEP WITHOUT LEAVING THE BOOK",
};
static_assert(sizeof SUBTITLE / sizeof SUBTITLE[0] == TUT_PAGE_COUNT, "one subtitle per page");

// The heading of the page, then its content.
void DrawTutorialPage(int page, Rectangle r, Vector2 mouse, float t) {
    // Any page outside 0..TUT_PAGE_COUNT - 1 draws nothing, not even the heading.
    if (page < 0 || page >= TUT_PAGE_COUNT) return;
    // Scale and mouse are fixed once per draw and passed to every page.
    Pg p{r, TutorialPageScale(r), mouse};
    // The heading takes the title from entry and the subtitle from the table above, by the same
    // index.
    DrawTutorialPageHeading(r, entry[page].title, SUBTITLE[page]);
    // Pages 12 and 13 share one drawer with half 0 and 1. Index 19, the help page, falls to the
    // default.
    switch (page) {
        case 0: PageHowToPlay(p, t); break;
        case 1: PageSymbols(p, t); break;
        case 2: PageControls(p, t); break;
        case 3: PageRooms(p, t); break;
        case 4: PageBossRoom(p, t); break;
        case 5: PageBosses(p, t); break;
        case 6: PageSideMap(p, t); break;
        case 7: PageSideRules(p, t); break;
        case 8: PageArtifactMap(p, t); break;
        case 9: PageFirstPart(p, t); break;
        case 10: PageVaultMap(p, t); break;
        case 11: PageVaultRules(p, t); break;
        case 12: PageArtifacts(p, 0, t); break;
        case 13: PageArtifacts(p, 1, t); break;
        case 14: PageLockRules(p, t); break;
        case 15: PageLocksAndKeys(p, t); break;
        case 16: PageChallenges(p, t); break;
        case 17: PageProgress(p, t); break;
        case 18: PageRecords(p, t); break;
        default: PageHelp(p, t); break;
    }
}
