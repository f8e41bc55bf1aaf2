// Achievements page (menu page 4): one row per achievement with its progress,
// tier medals and the reward button of the lowest claimable tier; the list
// scrolls, and a click on a reward button claims it.
#pragma once

#include <raylib.h>

constexpr int ACH_ROW_MIN_H = 96;    // rows are a seventh of the view, at least this high
constexpr int ACH_WHEEL_STEP = 40;   // scroll pixels per wheel notch
constexpr int ACH_KEY_STEP = 7;      // scroll pixels per frame of a held Up or Down
constexpr int ACH_MEDAL_PITCH = 28;  // distance between two tier medals

extern int advScroll;  // scroll offset of the page

// Where the page's parts sit for one screen size (screen pixels, like the page frame).
struct AchievementsPageLayout {
    Rectangle panel;  // the page frame
    Rectangle view;   // the list's visible area (clip)
    float rowH;       // height of one row
};

// ---- Layout -------------------------------------------------------------------------
// The page layout for a screen size.
AchievementsPageLayout GetAchievementsPageLayout(int width, int height);
// Largest scroll offset: 47 rows less the view height, at least 0.
int AchievementsMaxScroll(const AchievementsPageLayout& l);
// Row of achievement a at a scroll offset.
Rectangle AchievementRowRect(const AchievementsPageLayout& l, int a, int scroll);
// Centre of tier medal i (0 = leftmost) of a row with n tiers.
Vector2 AchievementMedalCentre(const AchievementsPageLayout& l, int a, int scroll, int n, int i);
// The reward button of a row with n tiers (shown only while a tier is claimable).
Rectangle AchievementRewardButtonRect(const AchievementsPageLayout& l, int a, int scroll, int n);
// Fill of the progress bar, 0..1: from the previous threshold to the next; full at the last.
float AchievementBarFill(int value, const int* thresholds, int n);
// Accent colour of an achievement's row.
Color AchievementAccent(int a);

// ---- Input (taken inside the drawing pass) --------------------------------------------
// A left click on a shown reward button claims that achievement's lowest claimable tier.
bool AchievementsPageHandleClick(const AchievementsPageLayout& l);
// The wheel (40 pixels a notch) and, with keyboard navigation off, held Up or
// Down (7 pixels a frame) scroll the list; the offset stays within its content.
void AchievementsPageHandleScroll(const AchievementsPageLayout& l);
// This frame's page input: the claim click, then scrolling; no click on the frame that opened the page.
void AchievementsPageHandleInput(const AchievementsPageLayout& l);

// ---- Page -----------------------------------------------------------------------------
// Told by the menu every frame whether the page is open; the frame that opens
// it takes no clicks (they belong to what opened it).
void SetAchievementsPageOpen(bool open);
// Draws the page and takes its input (inside DrawMenu while menuSub is 4).
void DrawAchievementsPage(float t, int width, int height);
// Puts the page state back to start-up values.
void ResetAchievementsPage();
