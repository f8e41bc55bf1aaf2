// The in-round HUD: top bar, timers, keys, inventory, effect bars, hint line,
// floor banner and the pause button, plus the rectangles the frame loop tests for clicks.
#pragma once

#include <raylib.h>

extern int debugKeyPreviewId;  // universal key previewed at the end of the key row, -1 none

// ---- Drawing ----------------------------------------------------------------------
// Draws the whole HUD; t (seconds since start-up) animates the key icons.
void DrawHUD(float t);
// Draws the pause button in GetPauseButtonRect().
void DrawPauseButton();
// Draws one effect bar at (x, y) and returns the vertical advance (22).
int DrawEffectBar(int x, int y, const char* label, Color colour, float value, float max, bool infinite);

// ---- Scale ---------------------------------------------------------------------------
// The HUD is laid out in design pixels (its 1280x720 layout) and drawn at the
// window's UI scale (core/view_scale): these give that scale and the window's
// size in HUD pixels.
float HudScale();
int HudSpaceW();
int HudSpaceH();
// A design text size raised so that at `scale` it is at least the readable size on screen.
int HudReadableSize(int size, float scale);
// Screen rows the HUD keeps for itself at the top of the window: the top bar,
// the boss bar under it, the timer box and a small gap (the world shows below).
int HudWorldTop();
// Screen rows at the bottom of the window taken by the hint line.
int HudWorldBottomMargin();

// ---- Hit areas shared with the frame loop (screen pixels) ------------------------------
Rectangle GetPauseButtonRect();
int GetInventorySlotCount();
Rectangle GetInventorySlotRect(int slot);
// The same rectangles in HUD pixels.
Rectangle HudPauseButtonRect();
Rectangle HudInventorySlotRect(int slot);

// ---- Layout and texts (no window needed) ---------------------------------------------
constexpr int HUD_EFFECT_MAX = 5;
constexpr int EFFECT_BAR_W = 176;
constexpr int EFFECT_BAR_ADVANCE = 22;

struct HudEffect {
    const char* label;
    Color colour;
    float value, max;
    bool infinite;
};

struct HudBanner {
    const char* title;
    char subtitle[96];
    Color colour;  // alpha 255
};

// F10 steps the previewed key: -1 -> 0 -> 1 .. 14 -> 0.
void HudStepDebugPreviewKey();
// Timer text of the enabled timers ("ROUND mm:ss", "GAME hh:mm:ss", or both).
void HudTimerText(bool showRound, bool showGame, int roundSecs, int runSecs, char* dst, int len);
// "LEVEL r/3" during a challenge, else "Round  r".
void HudRoundLabel(bool challenge, int round, char* dst, int len);
// Floor label of the top bar and its colour.
const char* HudFloorLabel(int kind, bool bossActive, bool enemiesOn, Color* colour);
// The HUD's note for a run changed by developer keys; nullptr for any other run.
const char* HudDeveloperRunNote(bool marked);
// "SEED: HHHH-LLLL" of a run seed.
void HudSeedText(unsigned seed, char* dst, int len);
// "[key]" of the first binding of slot `slot`'s use action, "[?]" when unbound.
void HudSlotKeyText(int slot, char* dst, int len);
// Left edge of an empty slot's key text of width w: 20 px into the slot at x,
// or centred in it when a longer name ("[ITEM]") would reach its right edge.
int HudEmptySlotTextX(int x, int w);
// Value a high-score entry shows: the run value while it beats the record, else the record.
int HudRecordShown(int run, int record, bool* highlight);
// Left end of the universal-key row: 30 px left of the first inventory slot.
int HudKeyRowStartX();
// Pulse (0..1) of the glowing Gold Touch slot; steady 0.45 when photosensitive.
float HudGoldSlotPulse(double now, int slot, bool photosensitive);
// The hint line for the current bindings and item-select setting.
void HudHintText(bool mouseSelect, char* dst, int len);
// Font size of the hint line: 14, or 12 when at 14 its left edge would be at x <= 209.
int HudHintFontSize(int screenW, int width14);
// The active effect bars in drawing order; returns how many.
int HudActiveEffects(HudEffect out[HUD_EFFECT_MAX]);
// Filled part of an effect bar, 0..1.
float EffectBarFraction(float value, float max, bool infinite);
// Width in pixels of an effect bar's fill for fraction f.
int EffectBarFillWidth(float f);
// True when the banner shows: bannerT left, playing, on a special floor.
bool HudBannerVisible();
// Title, subtitle and colour of the banner of floor kind `kind`.
void HudBannerFor(int kind, HudBanner* out);
// Banner opacity: 1 while more than 0.7 s are left, then fading to 0.
float HudBannerAlpha(float bannerT);

// Top-bar arrangement for the window width. On a wide window everything sits where
// it always does; when the inventory reaches into the run figures the "ITEMS" label
// is left out, the figures are clipped at the inventory, and the floor label and
// seed move below the bar when they no longer fit between the two groups.
struct HudTopLayout {
    bool itemsLabel;      // draw "ITEMS" left of the first slot
    int figuresClipX;     // the run figures and high scores are cut off from here on
    bool centreBelowBar;  // floor label and seed go under the bar instead of into it
};
// figuresRight: right end of the run figures; centreWidth: width of the wider centred text.
HudTopLayout HudTopBarLayout(int screenW, int slot0X, int figuresRight, int centreWidth);

// Puts the HUD's own state back to start-up values.
void ResetHud();
