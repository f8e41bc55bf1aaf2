// Update page: layout, the link clicks and list scrolling taken inside the
// drawing pass, and the drawing of the announcement, the links and the features.
#include "ui/updates_page.h"

#include <cmath>
#include <cstdio>

#include "core/clock.h"
#include "core/colours.h"
#include "core/raw_input.h"
#include "core/shapes.h"
#include "diag/console.h"
#include "ui/page_controls.h"
#include "ui/page_kit.h"

const UpdateLink updateLinks[UPDATE_LINK_COUNT] = {
    {"PROJECT DOCUMENTATION", "/projects/umbrafell", "https://umbrafell.example.org/projects/umbrafell"},
    {"PROJECT PIPELINE", "/project-pipeline", "https://umbrafell.example.org/project-pipeline"},
};
const char* const UPDATE_SITE_LINE = "umbrafell.example.org";
const char* const UPDATE_PRODUCT = "Umbrafell Pocket";

const UpdateFeature features[UPDATE_FEATURE_COUNT] = {
    {"Android: v1.7 will be compiled for Android",
     "Touch movement and combat with a virtual mobile controller, including a movement stick and action "
     "buttons.\nMenus and text adapted to different phone screens.\nSaves remain available after closing and "
     "reopening the app.\nThe Android build will be checked on phones and tablets."},
    {"Web: v1.7 will be compiled for the Web",
     "Keyboard controls and an on-screen controller for touch browsers.\nThe game view adapts to desktop and "
     "mobile browser windows.\nProgress and settings can be saved in the browser.\nThe playable web build will "
     "include music and sound effects and be linked from the project documentation."},
    {"Play Store: release the Android version",
     "Finish the Android build with touch controls and saved progress.\nPrepare a store page with screenshots, "
     "the icon and game details.\nCheck installation, audio and screen sizes on devices.\nSubmit the finished "
     "Android version to Google Play."},
};

int featureScroll = 0;

static PageOpening opening = {};  // open last menu frame, opened this one
static bool (*urlOpener)(const char*) = nullptr;  // null: the system's default handler
static const char* linkStatus = "";               // what became of the last link clicked
static double linkStatusUntil = 0.0;              // clock time until which it shows
constexpr double LINK_STATUS_SECONDS = 2.5;

static const Color MINT = {150, 235, 200, 255};
static constexpr float CARD_PAD = 16.0f;         // text inset of a feature card
static constexpr int FEATURE_TITLE_SIZE = 17;
static constexpr int FEATURE_TEXT_SIZE = 14;
static constexpr float LINK_H = 64.0f;

// Puts the page state back to start-up values.
void ResetUpdatesPage() {
    featureScroll = 0;
    opening = {};
    linkStatus = "";
    linkStatusUntil = 0.0;
}

// Shows what became of a link for a few seconds.
static void SetLinkStatus(const char* text) {
    linkStatus = text;
    linkStatusUntil = ClockNow() + LINK_STATUS_SECONDS;
}

// The status line under the links while it is fresh ("" otherwise).
const char* UpdatesPageLinkStatus() { return ClockNow() < linkStatusUntil ? linkStatus : ""; }

// Told every menu frame whether the page is open.
void SetUpdatesPageOpen(bool open) {
    PageOpeningStep(&opening, open);
}

// Tests: what opens a link.
void UpdatesPageSetUrlOpener(bool (*opener)(const char* url)) { urlOpener = opener; }

// ---- Layout -------------------------------------------------------------------------

// The card at the top left (240 wide on screens narrower than 1000), the links
// under it, the feature list to the right. When the links do not fit under
// the card they head the right column instead.
UpdatesPageLayout GetUpdatesPageLayout(int width, int height) {
    UpdatesPageLayout l;
    l.panel = PagePanelRect(width, height);
    float top = l.panel.y + 76.0f;
    float bottom = l.panel.y + l.panel.height - 70.0f;
    float cardW = width < 1000 ? 240.0f : 280.0f;
    l.card = {l.panel.x + 28.0f, top, cardW, 210.0f};
    float right = l.card.x + cardW + 28.0f;
    float rightW = l.panel.x + l.panel.width - 28.0f - right;
    if (rightW < 0.0f) rightW = 0.0f;
    bool under = l.card.y + l.card.height + 16.0f + 2 * LINK_H + 10.0f <= bottom;
    float rightTop = top;
    for (int i = 0; i < UPDATE_LINK_COUNT; i++) {
        if (under) {
            l.links[i] = {l.card.x, l.card.y + l.card.height + 16.0f + i * (LINK_H + 10.0f), cardW, LINK_H};
        } else {
            float w = (rightW - 10.0f) / 2.0f;
            l.links[i] = {right + i * (w + 10.0f), top, w > 0.0f ? w : 0.0f, LINK_H};
            rightTop = top + LINK_H + 14.0f;
        }
    }
    l.heading = {right, rightTop, rightW, 30.0f};
    float listTop = rightTop + 40.0f;
    l.list = {right, listTop, rightW, bottom > listTop ? bottom - listTop : 0.0f};
    return l;
}

// Width the text of a feature card may take.
static float FeatureTextWidth(const UpdatesPageLayout& l) { return l.list.width - 12.0f - 2 * CARD_PAD; }

// A feature card's title and description wrapped at a width, with the width
// and the font they were measured with.
struct FeatureWrap {
    float width = -1.0f;
    unsigned font = 0;
    WrappedText title = {}, text = {};
};

// The wrapped texts of each feature card, kept while the width and the font
// stay: wrapping measures the text word by word, far too dear for every frame.
static FeatureWrap featureWraps[UPDATE_FEATURE_COUNT];

// Feature card i's title (at most 3 lines) and description wrapped for the layout.
static const FeatureWrap& WrappedFeature(const UpdatesPageLayout& l, int i) {
    FeatureWrap& f = featureWraps[i];
    float width = FeatureTextWidth(l);
    unsigned font = GetFontDefault().texture.id;
    if (f.width != width || f.font != font) {
        WrapText(features[i].title, FEATURE_TITLE_SIZE, width, 3, &f.title);
        WrapText(features[i].description, FEATURE_TEXT_SIZE, width, WRAP_MAX_LINES, &f.text);
        f.width = width;
        f.font = font;
    }
    return f;
}

// Height of feature card i: the wrapped title (at most 3 lines) and description.
float FeatureCardHeight(const UpdatesPageLayout& l, int i) {
    if (i < 0 || i >= UPDATE_FEATURE_COUNT) return 0.0f;
    const FeatureWrap& f = WrappedFeature(l, i);
    return 2 * CARD_PAD + f.title.count * (FEATURE_TITLE_SIZE + 4.0f) + 10.0f + f.text.count * (FEATURE_TEXT_SIZE + 5.0f);
}

// Height of the whole list: the cards with 12-pixel gaps.
float FeatureListHeight(const UpdatesPageLayout& l) {
    float h = 0.0f;
    for (int i = 0; i < UPDATE_FEATURE_COUNT; i++) h += FeatureCardHeight(l, i) + (i > 0 ? 12.0f : 0.0f);
    return h;
}

// Largest scroll offset of the feature list, at least 0.
int FeatureMaxScroll(const UpdatesPageLayout& l) {
    float over = FeatureListHeight(l) - l.list.height;
    return over > 0.0f ? (int)ceilf(over) : 0;
}

// ---- Input -------------------------------------------------------------------------

// The content area: the frame between the title and the back button.
static Rectangle ContentArea(const UpdatesPageLayout& l) {
    return {l.panel.x, l.panel.y + 64.0f, l.panel.width, l.panel.height - 64.0f - 70.0f};
}

// The link cards' control names.
static const char* const LINK_CONTROL[] = {"link:0", "link:1", "link:2", "link:3"};
static_assert(sizeof LINK_CONTROL / sizeof LINK_CONTROL[0] >= UPDATE_LINK_COUNT, "a name per link");

// A left click on a link card opens its address; a failure is logged.
bool UpdatesPageHandleLinkClick(const UpdatesPageLayout& l) {
    if (!RawMousePressed(MOUSE_BUTTON_LEFT)) return false;
    Vector2 m = RawMousePos();
    if (!PointInRect(m, ContentArea(l))) return false;
    for (int i = 0; i < UPDATE_LINK_COUNT; i++) {
        if (!PointInRect(m, l.links[i])) continue;
        PageControlNoteHit(LINK_CONTROL[i]);
        const char* address = updateLinks[i].address;
        bool opened = urlOpener ? urlOpener(address) : GameConsoleOpenUrl(address);
        if (!opened) TraceLog(LOG_WARNING, "Could not open update link: %s", address);
        // A started opener runs on its own; how it ended shows in a later frame.
        SetLinkStatus(opened ? "Opening the link..." : "Could not open the link");
        return opened;
    }
    return false;
}

// The wheel scrolls the feature list while the mouse is over it.
void UpdatesPageHandleScroll(const UpdatesPageLayout& l) {
    float wheel = RawMouseWheel();
    if (wheel != 0.0f && PointInRect(RawMousePos(), l.list))
        featureScroll -= (int)lroundf(wheel * FEATURE_WHEEL_STEP);
    featureScroll = PageClampScroll(featureScroll, FeatureMaxScroll(l));
}

// This frame's input: the link click, then scrolling.
void UpdatesPageHandleInput(const UpdatesPageLayout& l) {
    int outcome = GameConsoleTakeOpenOutcome(true);
    if (outcome == 1) SetLinkStatus("Link opened");
    if (outcome == 0) SetLinkStatus("Could not open the link");
    featureScroll = PageClampScroll(featureScroll, FeatureMaxScroll(l));
    if (PageClicksAllowed(opening)) UpdatesPageHandleLinkClick(l);
    UpdatesPageHandleScroll(l);
}

// ---- Drawing -------------------------------------------------------------------------

// The announcement: a glowing card with the version, the product, its status and five dots.
static void DrawAnnouncementCard(Rectangle c, float t) {
    float pulse = 0.5f + 0.5f * sinf(t * 2.2f);
    for (int i = 3; i >= 1; i--) {
        float g = 4.0f * i + 3.0f * pulse;
        DrawRectangleRounded({c.x - g, c.y - g, c.width + 2 * g, c.height + 2 * g}, 0.16f, 8,
                             ScaleAlpha(MINT, 0.035f + 0.02f * pulse));
    }
    DrawRectangleRounded(c, 0.12f, 8, {16, 24, 30, 250});
    DrawRectangleGradientV((int)c.x + 6, (int)c.y + 4, (int)c.width - 12, (int)(c.height * 0.5f),
                           ScaleAlpha(MINT, 0.12f), {0, 0, 0, 0});
    DrawRectangleRoundedLinesEx(c, 0.12f, 8, 2.0f, ScaleAlpha(MINT, 0.6f + 0.4f * pulse));
    DrawCornerAccents({c.x + 6, c.y + 6, c.width - 12, c.height - 12}, ScaleAlpha(MINT, 0.8f), 14.0f);

    float x = c.x + 20.0f;
    DrawText("COMING NEXT", (int)x, (int)c.y + 16, 13, {190, 240, 220, 255});
    // The version in large glowing letters.
    Color glow = ColorLerp(MINT, {120, 200, 255, 255}, pulse);
    for (int i = 1; i <= 3; i++) {
        float o = 2.0f * i;
        Color g = ScaleAlpha(glow, 0.12f);
        DrawText(MENU_VERSION, (int)(x - o), (int)c.y + 36, 46, g);
        DrawText(MENU_VERSION, (int)(x + o), (int)c.y + 36, 46, g);
        DrawText(MENU_VERSION, (int)x, (int)(c.y + 36 - o), 46, g);
        DrawText(MENU_VERSION, (int)x, (int)(c.y + 36 + o), 46, g);
    }
    DrawText(MENU_VERSION, (int)x, (int)c.y + 36, 46, {235, 255, 245, 255});
    int size = PageFitText(UPDATE_PRODUCT, 16, 10, c.width - 40.0f);
    DrawText(UPDATE_PRODUCT, (int)x, (int)c.y + 92, size, {235, 235, 245, 255});
    DrawText("for Web and Mobile", (int)x, (int)c.y + 112, 13, {170, 200, 195, 255});

    DrawText("STATUS", (int)x, (int)c.y + 144, 11, {140, 165, 160, 255});
    float s = 0.5f + 0.5f * sinf(t * 3.0f);
    Color status = ColorLerp({255, 200, 90, 255}, {255, 140, 70, 255}, s);
    DrawText("IN DEVELOPMENT", (int)x, (int)c.y + 158, 16, status);
    for (int i = 0; i < 5; i++) {
        float k = 0.5f + 0.5f * sinf(t * 4.0f - i * 0.7f);
        DrawCircleV({x + 6.0f + i * 16.0f, c.y + c.height - 18.0f}, 3.0f + 1.5f * k, ScaleAlpha(MINT, 0.35f + 0.65f * k));
    }
}

// A link card: title, the site's address and the path; brighter under the mouse.
static void DrawLinkCard(Rectangle r, const UpdateLink& link, bool hot) {
    DrawRectangleRounded(r, 0.2f, 8, hot ? Color{30, 44, 48, 250} : Color{18, 24, 30, 245});
    DrawRectangleRoundedLinesEx(r, 0.2f, 8, hot ? 2.0f : 1.0f, hot ? MINT : ScaleAlpha(MINT, 0.45f));
    float x = r.x + 14.0f;
    bool chevron = r.width >= 180.0f;
    float textW = r.width - (chevron ? 40.0f : 20.0f);
    DrawText(link.title, (int)x, (int)r.y + 9, PageFitText(link.title, 11, 6, textW),
             hot ? MINT : Color{150, 200, 185, 255});
    int size = PageFitText(UPDATE_SITE_LINE, 13, 7, textW);
    DrawText(UPDATE_SITE_LINE, (int)x, (int)r.y + 25, size, hot ? WHITE : Color{225, 232, 240, 255});
    DrawText(link.pathLabel, (int)x, (int)r.y + 44, PageFitText(link.pathLabel, 11, 6, textW), {150, 160, 175, 255});
    if (!chevron) return;
    float ax = r.x + r.width - 20.0f, ay = r.y + r.height / 2.0f;
    DrawLineEx({ax - 6, ay - 6}, {ax + 1, ay}, 2.0f, hot ? MINT : ScaleAlpha(MINT, 0.6f));
    DrawLineEx({ax + 1, ay}, {ax - 6, ay + 6}, 2.0f, hot ? MINT : ScaleAlpha(MINT, 0.6f));
}

// One feature card with its wrapped title and description; returns its height.
static float DrawFeatureCard(const UpdatesPageLayout& l, int i, float y) {
    float h = FeatureCardHeight(l, i);
    Rectangle r = {l.list.x, y, l.list.width - 12.0f, h};
    if (r.y + r.height >= l.list.y && r.y <= l.list.y + l.list.height) {
        DrawRectangleRounded(r, 0.08f, 8, i % 2 ? Color{22, 20, 34, 245} : Color{18, 17, 29, 245});
        DrawRectangleRounded({r.x + 6, r.y + 12, 5, r.height - 24}, 1.0f, 4, MINT);
        DrawRectangleRoundedLinesEx(r, 0.08f, 8, 1.0f, ScaleAlpha(MINT, 0.3f));
        const WrappedText& title = WrappedFeature(l, i).title;
        const WrappedText& text = WrappedFeature(l, i).text;
        float ty = r.y + CARD_PAD;
        for (int k = 0; k < title.count; k++, ty += FEATURE_TITLE_SIZE + 4.0f)
            DrawText(title.lines[k], (int)(r.x + CARD_PAD + 4), (int)ty, FEATURE_TITLE_SIZE, {235, 250, 242, 255});
        ty += 10.0f;
        for (int k = 0; k < text.count; k++, ty += FEATURE_TEXT_SIZE + 5.0f)
            DrawText(text.lines[k], (int)(r.x + CARD_PAD + 4), (int)ty, FEATURE_TEXT_SIZE, {180, 188, 205, 255});
    }
    return h;
}

// Draws the page and takes its input.
void DrawUpdatesPage(float t, int width, int height) {
    UpdatesPageLayout l = GetUpdatesPageLayout(width, height);
    DrawPageFrame(PAGE_UPDATES, t, width, height);
    for (int i = 0; i < UPDATE_LINK_COUNT; i++) PageControlAddIn(l.links[i], ContentArea(l), LINK_CONTROL[i]);
    UpdatesPageHandleInput(l);
    Rectangle area = ContentArea(l);
    if (area.width <= 0.0f || area.height <= 0.0f) return;
    Vector2 m = RawMousePos();

    PageScissor((int)area.x, (int)area.y, (int)area.width, (int)area.height);
    DrawAnnouncementCard(l.card, t);
    for (int i = 0; i < UPDATE_LINK_COUNT; i++)
        DrawLinkCard(l.links[i], updateLinks[i], PointInRect(m, area) && PointInRect(m, l.links[i]));
    const char* status = UpdatesPageLinkStatus();
    if (status[0]) {
        Rectangle last = l.links[UPDATE_LINK_COUNT - 1];
        DrawText(status, (int)last.x + 4, (int)(last.y + last.height + 6.0f),
                 PageFitText(status, 12, 8, last.width - 8.0f), {225, 190, 150, 230});
    }
    DrawText("WHAT IS COMING", (int)l.heading.x, (int)l.heading.y + 6, 20, {235, 250, 242, 255});
    char badge[24];
    snprintf(badge, sizeof badge, "%d FEATURES", UPDATE_FEATURE_COUNT);
    float bx = l.heading.x + MeasureText("WHAT IS COMING", 20) + 16.0f;
    Rectangle b = {bx, l.heading.y + 4.0f, MeasureText(badge, 12) + 18.0f, 22.0f};
    if (b.x + b.width <= l.heading.x + l.heading.width) {
        DrawRectangleRounded(b, 0.5f, 8, ScaleAlpha(MINT, 0.18f));
        DrawRectangleRoundedLinesEx(b, 0.5f, 8, 1.0f, MINT);
        DrawText(badge, (int)b.x + 9, (int)b.y + 5, 12, MINT);
    }
    EndScissorMode();

    if (l.list.width > 0.0f && l.list.height > 0.0f) {
        PageScissor((int)l.list.x, (int)l.list.y, (int)l.list.width, (int)l.list.height);
        float y = l.list.y - featureScroll;
        for (int i = 0; i < UPDATE_FEATURE_COUNT; i++) y += DrawFeatureCard(l, i, y) + 12.0f;
        EndScissorMode();
        DrawPageScrollBar(l.list, FeatureListHeight(l), featureScroll, MINT);
    }
}
