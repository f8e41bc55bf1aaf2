// Achievements page: layout, the claim click and scrolling taken inside the
// drawing pass, and the drawing of the rows, bars, medals and reward buttons.
#include "ui/achievements_page.h"

#include <cmath>
#include <cstdio>

#include "core/colours.h"
#include "core/raw_input.h"
#include "core/shapes.h"
#include "progress/achievements.h"
#include "ui/page_controls.h"
#include "ui/page_kit.h"

int advScroll = 0;

static PageOpening opening = {};  // open last menu frame, opened this one

// Puts the page state back to start-up values.
void ResetAchievementsPage() {
    advScroll = 0;
    opening = {};
}

// Told every menu frame whether the page is open.
void SetAchievementsPageOpen(bool open) {
    PageOpeningStep(&opening, open);
}

// ---- Layout -------------------------------------------------------------------------

// The list spans the frame from under the title to above the back button.
AchievementsPageLayout GetAchievementsPageLayout(int width, int height) {
    AchievementsPageLayout l;
    l.panel = PagePanelRect(width, height);
    float top = l.panel.y + 64.0f, bottom = l.panel.y + l.panel.height - 70.0f;
    float w = l.panel.width - 40.0f;
    l.view = {l.panel.x + 20.0f, top, w > 0.0f ? w : 0.0f, bottom > top ? bottom - top : 0.0f};
    l.rowH = l.view.height / 7.0f;
    if (l.rowH < ACH_ROW_MIN_H) l.rowH = ACH_ROW_MIN_H;
    return l;
}

// Largest scroll offset: 47 rows less the view height, at least 0.
int AchievementsMaxScroll(const AchievementsPageLayout& l) {
    float over = ACH_COUNT * l.rowH - l.view.height;
    return over > 0.0f ? (int)ceilf(over) : 0;
}

// Row of achievement a at a scroll offset (the scroll bar keeps 12 pixels at the right).
Rectangle AchievementRowRect(const AchievementsPageLayout& l, int a, int scroll) {
    return {l.view.x, l.view.y + a * l.rowH - scroll, l.view.width - 12.0f, l.rowH};
}

// Centre of tier medal i (0 = leftmost): n - 1 medals, 28 pixels apart, ending at the right edge.
Vector2 AchievementMedalCentre(const AchievementsPageLayout& l, int a, int scroll, int n, int i) {
    Rectangle r = AchievementRowRect(l, a, scroll);
    int medals = n - 1;
    float right = r.x + r.width - 28.0f;
    return {right - (medals - 1 - i) * (float)ACH_MEDAL_PITCH, r.y + r.height / 2.0f};
}

// The reward button left of the medals, centred in the row.
Rectangle AchievementRewardButtonRect(const AchievementsPageLayout& l, int a, int scroll, int n) {
    Rectangle r = AchievementRowRect(l, a, scroll);
    Vector2 first = AchievementMedalCentre(l, a, scroll, n, 0);
    float w = 150.0f, h = 58.0f;
    if (h > r.height - 16.0f) h = r.height - 16.0f;
    return {first.x - 24.0f - w, r.y + (r.height - h) / 2.0f, w, h};
}

// Fill of the progress bar: from the previous threshold (0 before the first) to the next.
float AchievementBarFill(int value, const int* thresholds, int n) {
    int t = 0;
    while (t < n && value >= thresholds[t]) t++;
    if (t >= n) return 1.0f;
    float lo = t > 0 ? (float)thresholds[t - 1] : 0.0f, hi = (float)thresholds[t];
    if (hi <= lo) return 0.0f;
    float f = ((float)value - lo) / (hi - lo);
    return f < 0.0f ? 0.0f : (f > 1.0f ? 1.0f : f);
}

// Accent colour of an achievement's row: hues a golden angle apart, so neighbours differ.
Color AchievementAccent(int a) {
    float hue = fmodf(a * 137.508f + 20.0f, 360.0f);
    return ColorFromHSV(hue, 0.55f, 1.0f);
}

// ---- Input -------------------------------------------------------------------------

// A left click on a shown reward button claims its achievement's lowest claimable tier.
bool AchievementsPageHandleClick(const AchievementsPageLayout& l) {
    if (!RawMousePressed(MOUSE_BUTTON_LEFT)) return false;
    Vector2 m = RawMousePos();
    if (!PointInRect(m, l.view)) return false;
    AchievementProgress p[ACH_COUNT];
    BuildAchievementProgress(p);
    for (int a = 0; a < ACH_COUNT; a++) {
        if (AchievementClaimableTier(a, p[a]) < 0) continue;
        if (!PointInRect(m, AchievementRewardButtonRect(l, a, advScroll, p[a].n))) continue;
        char name[PAGE_CONTROL_NAME];
        snprintf(name, sizeof name, "claim:%d", a);
        PageControlNoteHit(name);
        return ClaimAchievementReward(a) > 0;
    }
    return false;
}

// The wheel and the held arrows scroll the list within its content.
void AchievementsPageHandleScroll(const AchievementsPageLayout& l) {
    advScroll = PageScrollStep(advScroll, AchievementsMaxScroll(l));
}

// Registers the reward buttons that show.
static void RegisterAchievementControls(const AchievementsPageLayout& l) {
    AchievementProgress p[ACH_COUNT];
    BuildAchievementProgress(p);
    char name[PAGE_CONTROL_NAME];
    for (int a = 0; a < ACH_COUNT; a++) {
        if (AchievementClaimableTier(a, p[a]) < 0) continue;
        snprintf(name, sizeof name, "claim:%d", a);
        PageControlAddScrolled(AchievementRewardButtonRect(l, a, advScroll, p[a].n), l.view, name, &advScroll);
    }
}

// This frame's page input: the claim click, then scrolling.
void AchievementsPageHandleInput(const AchievementsPageLayout& l) {
    advScroll = PageClampScroll(advScroll, AchievementsMaxScroll(l));
    if (!PageClicksAllowed(opening)) return;
    AchievementsPageHandleClick(l);
    AchievementsPageHandleScroll(l);
}

// ---- Drawing -------------------------------------------------------------------------

static const Color MEDAL_GOLD = {255, 205, 70, 255};

// The reward button: a coin and "+reward" over "COLLECT REWARD", brighter under the mouse.
static void DrawRewardButton(Rectangle b, int reward, bool hot, float t) {
    float glow = 0.5f + 0.5f * sinf(t * 4.0f);
    DrawRectangleRounded({b.x - 3, b.y - 3, b.width + 6, b.height + 6}, 0.35f, 8,
                         ScaleAlpha(MEDAL_GOLD, hot ? 0.35f : 0.12f + 0.10f * glow));
    DrawRectangleRounded(b, 0.35f, 8, hot ? Color{120, 86, 20, 255} : Color{74, 54, 18, 250});
    DrawRectangleRoundedLinesEx(b, 0.35f, 8, hot ? 2.0f : 1.5f, hot ? Color{255, 235, 150, 255} : MEDAL_GOLD);
    char text[24];
    snprintf(text, sizeof text, "+%d", reward);
    int size = 18;
    float w = 18.0f + 6.0f + MeasureText(text, size);
    float x = b.x + (b.width - w) / 2.0f, y = b.y + b.height * 0.30f;
    PageCoinDisc({x + 9.0f, y}, 9.0f, 1.0f);
    DrawText(text, (int)(x + 24.0f), (int)(y - size / 2.0f), size, hot ? WHITE : Color{255, 230, 140, 255});
    int ls = PageFitText("COLLECT REWARD", 11, 8, b.width - 10.0f);
    PageTextCentered("COLLECT REWARD", b.x + b.width / 2.0f, b.y + b.height * 0.66f, ls,
                     hot ? WHITE : Color{240, 215, 160, 255});
}

// One achievement row.
static void DrawAchievementRow(const AchievementsPageLayout& l, int a, const AchievementProgress& p, float t) {
    Rectangle r = AchievementRowRect(l, a, advScroll);
    if (r.y + r.height < l.view.y || r.y > l.view.y + l.view.height) return;
    Color accent = AchievementAccent(a);
    int tiers = AchievementTiers(p);
    bool maxed = tiers >= p.n;
    Rectangle in = {r.x, r.y + 3.0f, r.width, r.height - 6.0f};
    DrawRectangleRounded(in, 0.12f, 8, a % 2 ? Color{26, 21, 40, 245} : Color{18, 15, 29, 245});
    DrawRectangleGradientH((int)in.x, (int)in.y, (int)(in.width * 0.4f), (int)in.height, ScaleAlpha(accent, 0.08f),
                           {0, 0, 0, 0});
    DrawRectangleRounded({in.x + 8.0f, in.y + 12.0f, 6.0f, in.height - 24.0f}, 1.0f, 4, accent);
    if (maxed) DrawRectangleRoundedLinesEx(in, 0.12f, 8, 1.0f, ScaleAlpha(MEDAL_GOLD, 0.45f));

    // Text: title, description, progress, bar.
    float tx = in.x + 28.0f;
    Vector2 first = AchievementMedalCentre(l, a, advScroll, p.n, 0);
    int claimTier = AchievementClaimableTier(a, p);
    Rectangle button = AchievementRewardButtonRect(l, a, advScroll, p.n);
    float textRight = (claimTier >= 0 ? button.x : first.x - 20.0f) - 16.0f;
    float textW = textRight - tx;
    float y = in.y + (in.height - 78.0f) / 2.0f;
    const AchievementInfo& info = ACHIEVEMENTS[a];
    DrawText(info.title, (int)tx, (int)y, PageFitText(info.title, 16, 10, textW), {240, 234, 250, 255});
    const char* desc = AchievementDescription(a, p);
    DrawText(desc, (int)tx, (int)y + 22, PageFitText(desc, 12, 8, textW), {175, 168, 198, 255});
    char prog[48];
    if (maxed)
        snprintf(prog, sizeof prog, "%d (MAX)", p.value);
    else
        snprintf(prog, sizeof prog, "%d / %d", p.value, p.thresholds[tiers]);
    DrawText(prog, (int)tx, (int)y + 42, 15, accent);
    float fill = AchievementBarFill(p.value, p.thresholds, p.n);
    Rectangle bar = {tx, y + 68.0f, 180.0f, 5.0f};
    DrawRectangleRec(bar, {46, 40, 62, 255});
    DrawRectangleRec({bar.x, bar.y, bar.width * fill, bar.height}, maxed ? MEDAL_GOLD : accent);

    // Medals: n - 1 stars, filled up to the tiers reached; a gold frame when maxed.
    int medals = p.n - 1;
    int filled = tiers < medals ? tiers : medals;
    if (maxed) {
        Vector2 last = AchievementMedalCentre(l, a, advScroll, p.n, medals - 1);
        Rectangle frame = {first.x - 17.0f, first.y - 17.0f, last.x - first.x + 34.0f, 34.0f};
        float glow = 0.5f + 0.5f * sinf(t * 2.5f + a);
        DrawRectangleRounded(frame, 0.5f, 8, ScaleAlpha(MEDAL_GOLD, 0.10f + 0.08f * glow));
        DrawRectangleRoundedLinesEx(frame, 0.5f, 8, 2.0f, MEDAL_GOLD);
    }
    for (int i = 0; i < medals; i++) {
        Vector2 c = AchievementMedalCentre(l, a, advScroll, p.n, i);
        if (i < filled) {
            DrawCircleV(c, 12.0f, ScaleAlpha(accent, 0.18f));
            DrawCustomStar(c.x, c.y, 11.0f, 4.6f, maxed ? MEDAL_GOLD : accent);
            DrawCustomStar(c.x - 1.0f, c.y - 1.5f, 4.0f, 1.7f, {255, 255, 255, 150});
        } else {
            DrawCustomStar(c.x, c.y, 11.0f, 4.6f, {44, 38, 60, 255});
            DrawCustomStarLines(c.x, c.y, 11.0f, 4.6f, {90, 82, 112, 255});
        }
    }

    if (claimTier >= 0) {
        Vector2 m = RawMousePos();
        bool hot = PointInRect(m, l.view) && PointInRect(m, button);
        DrawRewardButton(button, ACH_REWARDS[claimTier], hot, t);
    }
}

// Draws the page and takes its input.
void DrawAchievementsPage(float t, int width, int height) {
    AchievementsPageLayout l = GetAchievementsPageLayout(width, height);
    Color colour = MenuPageColor(PAGE_ACHIEVEMENTS);
    DrawSubPanel(MenuPageTitle(PAGE_ACHIEVEMENTS), colour, t, width, height);
    advScroll = PageClampScroll(advScroll, AchievementsMaxScroll(l));
    RegisterAchievementControls(l);
    AchievementsPageHandleInput(l);
    if (l.view.width <= 0.0f || l.view.height <= 0.0f) return;
    AchievementProgress p[ACH_COUNT];
    BuildAchievementProgress(p);
    PageScissor((int)l.view.x, (int)l.view.y, (int)l.view.width, (int)l.view.height);
    for (int a = 0; a < ACH_COUNT; a++) DrawAchievementRow(l, a, p[a], t);
    EndScissorMode();
    DrawPageScrollBar(l.view, ACH_COUNT * l.rowH, advScroll, colour);
}
