// Statistics page (menu page 2): every statistic as a scrolling list of
// grouped rows, five of which open and shut a breakdown, and below them the
// artifact collection.
#pragma once

#include <raylib.h>

#include "challenges/challenges.h"

constexpr int STATS_ROW_COUNT = 150;
constexpr int STATS_HEADER_H = 28;     // height of a group's header band
constexpr int STATS_ROW_MIN_H = 52;    // other rows are a seventh of the view, at least this high
constexpr int STATS_ARTIFACT_COLS = 6;
constexpr int STATS_ARTIFACT_ROW_H = 144;
constexpr int STATS_ARTIFACT_EXTRA = 114;  // separator, heading and margins of the collection

// How a row's value is written.
enum StatFormat {
    STAT_INT = 0,      // "%d" of the truncated value
    STAT_FIXED2 = 1,   // "%.2f"
    STAT_PERCENT = 2,  // "%.1f%%"
    STAT_MS = 3,       // milliseconds as "%.2f s", "--" when not above 0
    STAT_HMS = 4,      // seconds as "h:mm:ss", "--" when not above 0
};

// The groups a row can open (bits of expandedStats).
enum StatsGroup { STATS_GROUP_GAMES = 1, STATS_GROUP_ROUNDS = 2, STATS_GROUP_COINS = 4, STATS_GROUP_KILLS = 8,
                  STATS_GROUP_LOCKS = 16 };

// One row of the page.
struct StatsRow {
    const char* label;
    double value;
    int format;
    bool header;
    Color accent;  // the colour of its group
};

extern int expandedStats;  // open groups, a bit per group; not saved
extern int statScroll;     // list scroll offset, pixels

// ---- Rows (pure) -------------------------------------------------------------------------
// Builds the 150 rows from the current statistics, shop, achievements and
// challenge records; returns how many were written (at most cap).
int BuildStatsRows(StatsRow* rows, int cap);
// Writes a value in a row format ("--" for times that are not above 0).
void FormatStatValue(double value, int format, char* buf, int size);
// The group bit a row opens and shuts, 0 for none.
int StatsToggleGroup(const char* label);
// The group bit under which a row is shown, 0 for a row always shown.
int StatsDetailGroup(const char* label);
// True when a row shows with the groups open now.
bool StatsRowShown(const StatsRow& row);

// ---- Layout -------------------------------------------------------------------------------
// Where the page's parts sit for one screen size (screen pixels, like the page frame).
struct StatsPageLayout {
    Rectangle panel;  // the page frame
    Rectangle view;   // the list's visible area (clip)
    float rowH;       // height of a row that is not a header
    Rectangle jump;   // "ARTIFACTS" / "TOP": to the artifact collection and back, top right
};
// The page layout for a screen size.
StatsPageLayout GetStatsPageLayout(int width, int height);
// The scroll offset that brings the artifact collection to the top of the list (within bounds).
int StatsArtifactScroll(const StatsPageLayout& l, const StatsRow* rows, int count);
// True while the list shows the artifact collection at its top (the jump leads back to the top).
bool StatsAtArtifacts(const StatsPageLayout& l, const StatsRow* rows, int count);
// The jump: to the artifact collection, or back to the top when it is there.
void StatsPageJump();
// Enter on focus entry 1 (after the back button): the jump.
void StatsPageActivate(int entry);
// Height of a row: headers 28, others the layout's row height.
float StatsRowHeight(const StatsPageLayout& l, const StatsRow& row);
// Content height: the shown rows, the collection's heading and its grid.
float StatsContentHeight(const StatsPageLayout& l, const StatsRow* rows, int count);
// Largest scroll offset: content less view height, at least 0.
int StatsMaxScroll(const StatsPageLayout& l, const StatsRow* rows, int count);
// Rectangle of row i at a scroll offset; zero height when the row is not shown.
Rectangle StatsRowRect(const StatsPageLayout& l, const StatsRow* rows, int count, int i, int scroll);
// Where the artifact collection begins (its separator) at a scroll offset.
float StatsArtifactTop(const StatsPageLayout& l, const StatsRow* rows, int count, int scroll);

// ---- Input (taken inside the drawing pass) --------------------------------------------
// A left click inside the list on a row that opens a group flips that group.
bool StatsPageHandleClick(const StatsPageLayout& l, const StatsRow* rows, int count);
// The wheel (40 pixels a notch) and, with keyboard navigation off, held Up or
// Down (7 pixels a frame) scroll the page within its content.
void StatsPageHandleScroll(const StatsPageLayout& l, const StatsRow* rows, int count);
// This frame's input: the click, then scrolling; no click on the frame that opened the page.
void StatsPageHandleInput(const StatsPageLayout& l, const StatsRow* rows, int count);

// ---- Page -----------------------------------------------------------------------------------
// Told by the menu every frame whether the page is open; the frame that opens
// it takes no clicks (they belong to what opened it).
void SetStatsPageOpen(bool open);
// Draws the page and takes its input (inside DrawMenu while menuSub is 2).
void DrawStatsPage(float t, int width, int height);
// Puts the page state back to start-up values.
void ResetStatsPage();
// Closing the page scrolls its list back to the top.
void StatsPageClosed();
// Tests: where the challenge summary comes from; null goes back to the challenge records.
void StatsPageSetChallengeSource(ChallengeStatsSummary (*source)());
