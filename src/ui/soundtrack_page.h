// Soundtrack shop (menu page 7): choose the tracks of the home menu and of
// gameplay, preview and seek any track, buy the tracks sold for coins.
#pragma once

#include <raylib.h>

constexpr int SOUNDTRACK_CARD_COUNT = 10;  // nine tracks and the "NO MUSIC" card
constexpr int SOUNDTRACK_NO_MUSIC = -1;    // the track of the "NO MUSIC" card
constexpr int SOUNDTRACK_COLUMNS = 5;
constexpr int SOUNDTRACK_ROWS = 2;
constexpr int SOUNDTRACK_GAP = 14;
constexpr int SOUNDTRACK_CARDS_TOP = 169;

// The cards' tracks in display order.
extern const int SOUNDTRACK_CARD_TRACK[SOUNDTRACK_CARD_COUNT];

extern int musicPreviewScrubTrack;  // track whose seek bar is being dragged, -1 none
extern int musicShopContext;        // the column being edited: 0 home menu, 1 gameplay
extern int soundtrackScroll;        // how far the cards are scrolled up, pixels (a short window)

// Where the page's parts sit for one screen size (screen pixels, like the page frame).
struct SoundtrackLayout {
    float contentX, contentW;
    Rectangle reset;                          // "RESET DEFAULTS"
    Rectangle tabs[2];                        // "HOME MENU", "GAMEPLAY"
    Rectangle cards[SOUNDTRACK_CARD_COUNT];  // moved up by the scroll
    Rectangle view;                          // where the cards show, above the back button
    int maxScroll;                           // 0 when both rows fit
};

// The parts of one card.
struct SoundtrackCardParts {
    Rectangle art, preview, seek, button;
    float nameY, subtitleY;
};

// ---- Layout -------------------------------------------------------------------------
// The cards keep their least height and scroll inside their view when the window is short.
SoundtrackLayout GetSoundtrackLayout(int width, int height);
SoundtrackCardParts GetSoundtrackCardParts(Rectangle card);

// ---- Rules ---------------------------------------------------------------------------
// The mask the page edits: the home menu's (context 0) or gameplay's (1).
int* SoundtrackEditedMask();
// The card's bottom button text for a track (SOUNDTRACK_NO_MUSIC for the silent card).
const char* SoundtrackButtonLabel(int track, char* buf, int size);
// The card's subtitle for a track.
const char* SoundtrackSubtitle(int track, char* buf, int size);
// A length in seconds as "%d:%02d" (rounded), or "--:--" when unknown.
const char* SoundtrackLengthText(float seconds, char* buf, int size);
// Buys a locked coin track when the balance covers it; true when bought.
bool BuySoundtrackTrack(int track);
// The accent colour of a track (the silent card's for SOUNDTRACK_NO_MUSIC).
Color MusicTrackAccent(int track);

// ---- Input (taken inside the drawing pass) --------------------------------------------
// A left click on "RESET DEFAULTS"; true when it acted.
bool SoundtrackHandleResetClick(const SoundtrackLayout& l);
// A left click on a tab selects the edited mask; true when it acted.
bool SoundtrackHandleTabClick(const SoundtrackLayout& l);
// A left click on a preview button toggles that track's preview; true when it acted.
bool SoundtrackHandlePreviewClick(const SoundtrackLayout& l);
// Pressing on the previewed track's seek bar starts a drag; while the button is
// held the preview follows the mouse; release ends it.
void SoundtrackHandleSeek(const SoundtrackLayout& l);
// A left click elsewhere on a card selects, clears, toggles or buys; true when it acted.
bool SoundtrackHandleCardClick(const SoundtrackLayout& l);
// This frame's page input in order; saves the settings after any change. None
// on the frame that opened the page.
void SoundtrackPageHandleInput(const SoundtrackLayout& l);

// ---- Page ------------------------------------------------------------------------------
// Told by the menu every frame whether the page is open (tells the music too).
void SetSoundtrackPageOpen(bool open);
// Draws the page and takes its input (inside DrawMenu while menuSub is 7).
void DrawSoundtrackPage(float t, int width, int height);
// Procedural artwork of a track in a rectangle.
void DrawMusicArtwork(Rectangle r, int track, float t, bool playing);
// Puts the page state back to start-up values.
void ResetSoundtrackPage();
// Enter on focus entry 1 or 2 picks that column.
void SoundtrackPageActivate(int entry);
