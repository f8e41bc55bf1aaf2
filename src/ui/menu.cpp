// Home menu state and the gate's play animation.
#include "ui/menu.h"

#include "audio/music.h"
#include "audio/sfx.h"
#include "core/clock.h"
#include "input/settings.h"

int menuSub = PAGE_HOME;
int statScroll = 0;
int upgScroll = 0;
float menuEnter = -1.0f;
bool menuEnterFire = false;
bool menuWooshSfxPlayed = false;

// Puts the menu state back to start-up values.
void ResetMenuState() {
    menuSub = PAGE_HOME;
    statScroll = 0;
    upgScroll = 0;
    menuEnter = -1.0f;
    menuEnterFire = false;
    menuWooshSfxPlayed = false;
}

// The page a home target opens, or -1 for the gate.
int MenuTargetPage(int target) {
    static const int PAGES[MT_COUNT] = {PAGE_SETTINGS, PAGE_SOUNDTRACK,   PAGE_UPDATES,
                                        PAGE_TUTORIAL, PAGE_STATS,        -1,
                                        PAGE_SHOP,     PAGE_ACHIEVEMENTS, PAGE_CHALLENGES};
    return (target >= 0 && target < MT_COUNT) ? PAGES[target] : -1;
}

// ---- Play animation -----------------------------------------------------------------

// Starts the gate animation, or the run at once when the animation is skipped.
void MenuPlayBegin() {
    if (skip_play_anim) {
        menuEnterFire = true;
        menuEnter = -1.0f;
        return;
    }
    if (menuEnter >= 0.0f) return;
    menuEnter = 0.0f;
    menuWooshSfxPlayed = false;
    RequestGameplayMusicStartDelay();
    PlaySfx(20);
}

// Advances the gate animation: the whoosh at 0.5 s, the run start at 1.22 s.
void UpdateMenuPlayAnim() {
    if (menuEnter < 0.0f) return;
    menuEnter += ClockDt();
    if (!menuWooshSfxPlayed && menuEnter >= 0.5f) {
        menuWooshSfxPlayed = true;
        PlaySfx(21);
    }
    if (menuEnter >= 1.22f) {
        menuEnterFire = true;
        menuEnter = -1.0f;
    }
}

bool MenuPlayBusy() { return menuEnter >= 0.0f || menuEnterFire; }

// True once when the animation has finished and a run should start.
bool MenuPlayShouldStart() {
    bool fire = menuEnterFire;
    menuEnterFire = false;
    return fire;
}

static float Clamp01(float x) { return x < 0.0f ? 0.0f : (x > 1.0f ? 1.0f : x); }

float EaseOutQuart(float x) {
    float u = 1.0f - Clamp01(x);
    return 1.0f - u * u * u * u;
}

float EaseInQuad(float x) {
    x = Clamp01(x);
    return x * x;
}

// How far the gate doors stand open, 0..1.
float DoorOpenK() {
    float t = menuEnter;
    if (t < 0.0f || t < 0.12f || t > 1.55f) return 0.0f;
    return EaseOutQuart((t - 0.12f) / 0.62f);
}

// The same for one leaf; the right leaf (side > 0) starts 0.08 s later.
float DoorOpenKSide(int side) {
    if (side <= 0 || menuEnter < 0.0f) return DoorOpenK();
    float t = menuEnter - 0.08f;
    if (t < 0.12f || t > 1.55f) return 0.0f;
    return EaseOutQuart((t - 0.12f) / 0.62f);
}

// The rush through the gate, 0..1 from 0.56 s on.
float DoorRushK() {
    float t = menuEnter;
    if (t < 0.56f) return 0.0f;
    float u = (t - 0.56f) / 0.3f;
    if (u > 1.0f) return 1.0f;
    return 0.22f * u * u + 0.78f * u;
}

// The fade to black at the end of the animation.
float DoorOverlayK() {
    float t = menuEnter;
    if (t < 0.8f) return 0.0f;
    if (t < 1.0f) return EaseInQuad((t - 0.8f) / 0.2f);
    return 1.0f;
}
