// Update page (menu page 5): what the next version will bring. An
// announcement card, two link cards that open web pages, and the scrolling
// list of coming features.
#pragma once

#include <raylib.h>

constexpr int UPDATE_LINK_COUNT = 2;
constexpr int UPDATE_FEATURE_COUNT = 3;
constexpr int FEATURE_WHEEL_STEP = 48;  // scroll pixels per wheel notch over the list

// A link card: its title, the path shown under the address, and the address opened.
struct UpdateLink {
    const char* title;
    const char* pathLabel;
    const char* address;
};

// A coming feature: its title and description (lines split by "\n").
struct UpdateFeature {
    const char* title;
    const char* description;
};

extern const UpdateLink updateLinks[UPDATE_LINK_COUNT];
extern const UpdateFeature features[UPDATE_FEATURE_COUNT];
extern const char* const UPDATE_SITE_LINE;  // the website's address line on the link cards
extern const char* const UPDATE_PRODUCT;    // the name of the announced product
extern int featureScroll;                   // scroll offset of the feature list

// Where the page's parts sit for one screen size.
struct UpdatesPageLayout {
    Rectangle panel;                         // the page frame
    Rectangle card;                          // the announcement card
    Rectangle links[UPDATE_LINK_COUNT];      // the link cards
    Rectangle heading;                       // "WHAT IS COMING" and its badge
    Rectangle list;                          // the feature list's visible area (clip)
};

// ---- Layout -------------------------------------------------------------------------
// The page layout for a screen size.
UpdatesPageLayout GetUpdatesPageLayout(int width, int height);
// Height of feature card i at the list's width.
float FeatureCardHeight(const UpdatesPageLayout& l, int i);
// Height of the whole feature list.
float FeatureListHeight(const UpdatesPageLayout& l);
// Largest scroll offset of the feature list, at least 0.
int FeatureMaxScroll(const UpdatesPageLayout& l);

// ---- Input (taken inside the drawing pass) --------------------------------------------
// A left click on a link card opens its address (a warning is logged when it cannot).
bool UpdatesPageHandleLinkClick(const UpdatesPageLayout& l);
// The wheel scrolls the feature list 48 pixels a notch while the mouse is over it.
void UpdatesPageHandleScroll(const UpdatesPageLayout& l);
// The status line under the links for a few seconds after a click: "Opening the
// link...", then "Link opened" or "Could not open the link"; "" otherwise.
const char* UpdatesPageLinkStatus();
// This frame's input: how a started link opener ended, the link click, then
// scrolling; no click on the frame that opened the page.
void UpdatesPageHandleInput(const UpdatesPageLayout& l);

// ---- Page -----------------------------------------------------------------------------
// Told by the menu every frame whether the page is open; the frame that opens
// it takes no clicks (they belong to what opened it).
void SetUpdatesPageOpen(bool open);
// Draws the page and takes its input (inside DrawMenu while menuSub is 5).
void DrawUpdatesPage(float t, int width, int height);
// Puts the page state back to start-up values.
void ResetUpdatesPage();
// Tests: what opens a link; null goes back to the system's default handler.
void UpdatesPageSetUrlOpener(bool (*opener)(const char* url));
