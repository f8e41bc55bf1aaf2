// The in-round HUD. Layout rules and texts are pure helpers; DrawHUD puts them
// on screen in a fixed order over the world.
#include "ui/hud.h"

#include <cmath>
#include <cstdio>

#include "actors/boss.h"
#include "actors/items.h"
#include "audio/music.h"
#include "challenges/challenges.h"
#include "core/run_state.h"
#include "core/clock.h"
#include "core/colours.h"
#include "core/raw_input.h"
#include "core/settings.h"
#include "core/view_scale.h"
#include "core/world.h"
#include "input/actions.h"
#include "progress/shop.h"
#include "progress/stats.h"
#include "secrets/locks.h"

int debugKeyPreviewId = -1;

constexpr int UNIVERSAL_KEY_IDS = 15;
constexpr int KEY_ROW_MIN_X = 420;    // keys left of this would run into the run figures
constexpr int HINT_MIN_X = 209;       // the hint line shrinks when it would start here or left of it
constexpr float BANNER_FADE = 0.7f;   // seconds over which the floor banner fades out
constexpr float SHIELD_UNLIMITED = 100000000.0f;
constexpr int TOP_GAP = 8;            // least room kept between the top bar's text groups

// Floor labels of the top bar, by floor kind (the boss row only while the boss lives).
struct FloorLabelRow {
    int kind;
    const char* text;
    Color colour;  // alpha used as given; the boss, lava rows take the palette's rgb
};
static const FloorLabelRow FLOOR_LABELS[] = {
    {ROOM_BOSS, "BOSS FIGHT", {0, 0, 0, 220}},
    {ROOM_TRAP, "TRAP ROOM", {235, 150, 60, 220}},
    {ROOM_DARK, "DARK ROOM", {150, 120, 230, 220}},
    {ROOM_LAVA, "THE FLOOR IS LAVA", {0, 0, 0, 230}},
    {ROOM_COIN_RUSH, "COIN RUSH", {255, 210, 40, 230}},
    {ROOM_ARTIFACT, "ARTIFACT ROOM", {255, 0, 220, 255}},
};
static_assert(sizeof FLOOR_LABELS / sizeof FLOOR_LABELS[0] == 6, "one label per special floor kind");

// Floor banners: title, subtitle and colour by floor kind (index = RoomKind).
struct BannerRow {
    const char* title;
    const char* subtitle;
    Color colour;  // the boss and lava rows take the palette's colour
};
static const BannerRow BANNERS[] = {
    {"", "", {235, 150, 60, 255}},
    {"BOSS FIGHT", "Defeat %s!", {0, 0, 0, 255}},
    {"TRAP ROOM", "Time the arrow sweeps - mind the lava!", {235, 150, 60, 255}},
    {"DARK ROOM", "Follow the glow!", {170, 140, 255, 255}},
    {"THE FLOOR IS LAVA", "Run north - don't stop!", {0, 0, 0, 255}},
    {"COIN RUSH", "Hard rooms. Double coin piles & value. Stack gold!", {255, 210, 40, 255}},
    {"ARTIFACT ROOM", "Find the Artifact, then the Treasure.", {255, 0, 220, 255}},
};
static_assert(sizeof BANNERS / sizeof BANNERS[0] == ROOM_ARTIFACT + 1, "one banner per floor kind");

// ---- Scale ----------------------------------------------------------------------------
// The HUD is laid out in design pixels (the 1280x720 layout) and drawn at the
// window's UI scale; its text is never drawn below the readable size.

// The HUD's scale for the current window.
float HudScale() { return UiScaleFor(ScreenW(), ScreenH()); }

// The window's size in HUD (design) pixels.
int HudSpaceW() { return UiSpaceW(ScreenW(), HudScale()); }
int HudSpaceH() { return UiSpaceH(ScreenH(), HudScale()); }

// A design text size raised so that on screen it is at least the readable size.
int HudReadableSize(int size, float scale) {
    if (!(scale > 0.0f)) return size;
    int least = (int)std::ceil((float)VIEW_MIN_TEXT_PX / scale - 1e-3f);
    return size < least ? least : size;
}

// Text in HUD space at a readable size.
static void HudText(const char* text, int x, int y, int size, Color c) {
    DrawText(text, x, y, HudReadableSize(size, HudScale()), c);
}

// Width in HUD pixels of text drawn by HudText.
static int HudMeasure(const char* text, int size) { return MeasureText(text, HudReadableSize(size, HudScale())); }

constexpr int HUD_BOSS_BAR_BOTTOM = 131;  // the boss bar's frame ends here (it starts at 105, its title at 94)
constexpr int HUD_WORLD_TOP = HUD_BOSS_BAR_BOTTOM + 8;  // the world shows from here, below the boss bar
constexpr int HUD_WORLD_BOTTOM = 28;   // the hint line and a gap

// Screen rows the HUD keeps at the top: the top bar, the boss bar and a gap.
int HudWorldTop() { return UiPx(HudScale(), (float)HUD_WORLD_TOP); }

// Screen rows the hint line takes at the bottom.
int HudWorldBottomMargin() { return UiPx(HudScale(), (float)HUD_WORLD_BOTTOM); }

// A HUD rectangle in screen pixels.
static Rectangle HudToScreen(Rectangle r) {
    float s = HudScale();
    return {r.x * s, r.y * s, r.width * s, r.height * s};
}

// ---- Small helpers ------------------------------------------------------------------

// A value kept in 0..1.
static float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// Draws text centred on the HUD's middle column.
static void DrawCentred(const char* text, int y, int size, Color c) {
    HudText(text, HudSpaceW() / 2 - HudMeasure(text, size) / 2, y, size, c);
}

// ---- Layout and texts -------------------------------------------------------------------

// Puts the HUD's own state back to start-up values.
void ResetHud() { debugKeyPreviewId = -1; }

// F10 steps the previewed key in developer mode: -1 -> 0 -> 1 .. 14 -> 0.
void HudStepDebugPreviewKey() {
    if (developer_mode && RawKeyPressed(KEY_F10)) debugKeyPreviewId = (debugKeyPreviewId + 1) % UNIVERSAL_KEY_IDS;
}

// Pause button in the top-right corner, in HUD pixels.
Rectangle HudPauseButtonRect() { return {(float)(HudSpaceW() - 58), 15.0f, 44.0f, 44.0f}; }

// Pause button in the top-right corner, in screen pixels.
Rectangle GetPauseButtonRect() { return HudToScreen(HudPauseButtonRect()); }

// Inventory slots: one plus the bought slot perks.
int GetInventorySlotCount() { return perk_slots + 1; }

// Slot rectangles run left to right, 68 px apart, ending 84 px from the right edge (HUD pixels).
Rectangle HudInventorySlotRect(int slot) {
    int count = GetInventorySlotCount();
    return {(float)(HudSpaceW() - 78 - 68 * count + 68 * slot), 9.0f, 62.0f, 56.0f};
}

// A slot's rectangle in screen pixels.
Rectangle GetInventorySlotRect(int slot) { return HudToScreen(HudInventorySlotRect(slot)); }

// Timer text of the enabled timers; round minutes run past 59 unwrapped.
void HudTimerText(bool showRound, bool showGame, int roundSecs, int runSecs, char* dst, int len) {
    if (!dst || len <= 0) return;
    dst[0] = '\0';
    if (roundSecs < 0) roundSecs = 0;
    if (runSecs < 0) runSecs = 0;
    int n = 0;
    if (showRound) {
        n = snprintf(dst, len, "ROUND %02d:%02d", roundSecs / 60, roundSecs % 60);
        if (n < 0) n = 0;
    }
    if (showGame && n < len - 1) {
        snprintf(dst + n, len - n, "%sGAME %02d:%02d:%02d", showRound ? "   " : "", runSecs / 3600,
                 (runSecs / 60) % 60, runSecs % 60);
    }
}

// "LEVEL r/3" during a challenge, else "Round  r".
void HudRoundLabel(bool challenge, int round, char* dst, int len) {
    if (!dst || len <= 0) return;
    if (challenge)
        snprintf(dst, len, "LEVEL %d/%d", round, 3);
    else
        snprintf(dst, len, "Round  %d", round);
}

// Floor label of the top bar; a boss floor whose boss is gone reads like a normal one.
const char* HudFloorLabel(int kind, bool bossActive, bool enemiesOn, Color* colour) {
    Color c = {0, 0, 0, 0};
    const char* text = nullptr;
    for (const FloorLabelRow& row : FLOOR_LABELS) {
        if (row.kind != kind || (kind == ROOM_BOSS && !bossActive)) continue;
        text = row.text;
        c = row.colour;
        if (kind == ROOM_BOSS) c = WithAlpha(pal_boss, row.colour.a);
        if (kind == ROOM_LAVA) c = WithAlpha(pal_fire, row.colour.a);
        break;
    }
    if (!text) {
        text = enemiesOn ? "ENEMIES ON" : "ENEMIES OFF";
        c = enemiesOn ? Color{220, 80, 80, 160} : Color{80, 80, 100, 130};
    }
    if (colour) *colour = c;
    return text;
}

// The HUD's note for a run changed by developer keys; nullptr for any other run.
const char* HudDeveloperRunNote(bool marked) { return marked ? "DEVELOPER RUN - NO RECORDS" : nullptr; }

// "SEED: HHHH-LLLL" with the high and low 16 bits in upper-case hex.
void HudSeedText(unsigned seed, char* dst, int len) {
    if (!dst || len <= 0) return;
    char text[16];
    FormatSeedText(seed, text, sizeof text);
    snprintf(dst, len, "SEED: %s", text);
}

// "[key]" of the first binding of the slot's use action, "[?]" when unbound.
void HudSlotKeyText(int slot, char* dst, int len) {
    if (!dst || len <= 0) return;
    char name[16] = "?";
    if (slot >= 0 && slot < MAX_INV && RawLastInputTouch()) {
        const char* button = slot < 5 ? TouchButtonName(ACT_USE_ITEM_1 + slot) : nullptr;
        if (button) snprintf(name, sizeof name, "%s", button);
    } else if (slot >= 0 && slot < MAX_INV && RawLastInputPad()) {
        FormatPadRowHint(ACT_USE_ITEM_1 + slot, name, sizeof name, "?");
    } else if (slot >= 0 && slot < MAX_INV) {
        int code = keybinds[ACT_USE_ITEM_1 + slot][0];
        if (code != 0) FormatKeyName(code, name, sizeof name);
    }
    snprintf(dst, len, "[%s]", name);
}

// Left edge of an empty slot's key text: 20 px in, or centred when it would reach the slot's right edge.
int HudEmptySlotTextX(int x, int w) {
    constexpr int SLOT_W = 62, INSET = 20, MARGIN = 6;
    if (INSET + w <= SLOT_W - MARGIN) return x + INSET;
    int left = (SLOT_W - w) / 2;
    return x + (left > 2 ? left : 2);
}

// Value a high-score entry shows: the run value only while it strictly beats the record.
int HudRecordShown(int run, int record, bool* highlight) {
    bool beaten = run > record;
    if (highlight) *highlight = beaten;
    return beaten ? run : record;
}

// Left end of the universal-key row: 30 px left of the first inventory slot.
int HudKeyRowStartX() { return (int)HudInventorySlotRect(0).x - 30; }

// Pulse (0..1) of the glowing Gold Touch slot; steady 0.45 when photosensitive.
float HudGoldSlotPulse(double now, int slot, bool photosensitive) {
    if (photosensitive) return 0.45f;
    return 0.5f + 0.5f * sinf(4.0f * (float)now + 0.7f * (float)slot);
}

// The hint line; with mouse selection the slot keys get their own entry.
void HudHintText(bool mouseSelect, char* dst, int len) {
    if (!dst || len <= 0) return;
    if (RawLastInputPad()) return FormatPadHudHint(dst, len);
    if (RawLastInputTouch()) return FormatTouchHudHint(dst, len);
    char move[32], slots[32], use[40], pause[24];
    FormatMoveHint(move, sizeof move);
    FormatUseSlotHint(slots, sizeof slots);
    FormatActionBinds(ACT_USE_SELECTED, use, sizeof use);
    FormatActionBinds(ACT_PAUSE, pause, sizeof pause);
    if (mouseSelect)
        snprintf(dst, len, "%s:Move   Click/Wheel:Select   %s:Use   %s:Slot   %s:Pause", move, use, slots,
                 pause);
    else
        snprintf(dst, len, "%s:Move   %s:Use   %s:Pause", move, slots, pause);
}

// Font size of the right-aligned hint line: 12 when at 14 it would start at x <= 209.
int HudHintFontSize(int screenW, int width14) { return screenW - width14 - 14 <= HINT_MIN_X ? 12 : 14; }

// The active effect bars in drawing order: speed, shield, perk shield, ghostwalk, gold touch.
int HudActiveEffects(HudEffect out[HUD_EFFECT_MAX]) {
    int n = 0;
    if (pspd > 0.0f) out[n++] = {"SPEED", IK_COL[IK_SPD], pspd, SpeedEffectMax(), false};
    if (pshield) {
        float max = ShieldEffectMax();
        out[n++] = {"SHIELD", pal_shd, pshield_dur, max, pshield_dur >= SHIELD_UNLIMITED || max < 0.0f};
    }
    if (pshield_perk) out[n++] = {"PERK SHIELD", {100, 180, 255, 255}, 1.0f, 1.0f, true};
    if (pwlk > 0.0f) out[n++] = {"GHOSTWALK", pal_wlk, pwlk, GhostwalkEffectMax(), false};
    if (pgold > 0.0f) out[n++] = {"GOLD TOUCH", IK_COL[IK_GLD], pgold, GoldTouchEffectMax(), false};
    return n;
}

// Filled part of an effect bar: full when infinite, else value/max (0 for a tiny max).
float EffectBarFraction(float value, float max, bool infinite) {
    if (infinite) return 1.0f;
    float f = max > 0.05f ? value / max : 0.0f;
    return Clamp01(f);
}

// Width of the fill inside the bar's 2 px border.
int EffectBarFillWidth(float f) { return (int)((float)(EFFECT_BAR_W - 4) * Clamp01(f)); }

// Top-bar arrangement: keep the literal layout while it fits, give way to the inventory when not.
HudTopLayout HudTopBarLayout(int screenW, int slot0X, int figuresRight, int centreWidth) {
    HudTopLayout l;
    int itemsX = slot0X - 70;
    l.itemsLabel = itemsX >= figuresRight + TOP_GAP;
    int blockLeft = l.itemsLabel ? itemsX : slot0X;
    l.figuresClipX = blockLeft - 6;
    int cx = screenW / 2 - centreWidth / 2;
    l.centreBelowBar = cx < figuresRight + TOP_GAP || cx + centreWidth > blockLeft - TOP_GAP;
    return l;
}

// True when the floor banner shows.
bool HudBannerVisible() { return bannerT > 0.0f && gs == GS_PLAY && roomKind != ROOM_NORMAL; }

// Title, subtitle and colour of a floor kind's banner; unknown kinds have empty texts.
void HudBannerFor(int kind, HudBanner* out) {
    if (!out) return;
    const BannerRow& row = (kind >= 0 && kind <= ROOM_ARTIFACT) ? BANNERS[kind] : BANNERS[0];
    out->title = row.title;
    out->colour = row.colour;
    if (kind == ROOM_BOSS) out->colour = WithAlpha(pal_boss, 255);
    if (kind == ROOM_LAVA) out->colour = WithAlpha(pal_fire, 255);
    if (kind == ROOM_BOSS) {
        const char* name = BossDisplayName();
        snprintf(out->subtitle, sizeof out->subtitle, row.subtitle, name ? name : "");
    } else {
        snprintf(out->subtitle, sizeof out->subtitle, "%s", row.subtitle);
    }
}

// Banner opacity: 1 while more than 0.7 s are left, then linear down to 0.
float HudBannerAlpha(float t) { return t > BANNER_FADE ? 1.0f : Clamp01(t / BANNER_FADE); }

// ---- Drawing pieces ---------------------------------------------------------------------

// Draws one effect bar at (x, y) and returns the vertical advance (22).
int DrawEffectBar(int x, int y, const char* label, Color colour, float value, float max, bool infinite) {
    float o = hud_opacity;
    Rectangle bg = {(float)x, (float)y, (float)EFFECT_BAR_W, 18.0f};
    DrawRectangleRounded(bg, 0.35f, 6, Rgba(12, 10, 20, 220.0f * o));
    DrawRectangleRoundedLines(bg, 0.35f, 6, WithAlpha(colour, 100));
    int fw = EffectBarFillWidth(EffectBarFraction(value, max, infinite));
    if (fw > 2) DrawRectangleRounded({(float)(x + 2), (float)(y + 2), (float)fw, 14.0f}, 0.4f, 6, WithAlpha(colour, 165));
    const char* text = label ? label : "";
    HudText(text, x + 9, y + 4, 12, Rgba(0, 0, 0, 200.0f * o));
    HudText(text, x + 8, y + 3, 12, Rgba(255, 255, 255, 255.0f * o));
    if (!infinite) {
        char num[32];
        snprintf(num, sizeof num, "%.1f", value);
        int tx = x + EFFECT_BAR_W - HudMeasure(num, 12) - 8;
        HudText(num, tx + 1, y + 4, 12, Rgba(0, 0, 0, 180.0f * o));
        HudText(num, tx, y + 3, 12, Rgba(245, 245, 250, 255.0f * o));
    }
    return 18 + 4;
}

// The pause button in HUD space, brighter while the mouse is over it.
static void DrawPauseButtonInHud() {
    Rectangle r = HudPauseButtonRect();
    bool hovered = CheckCollisionPointRec(RawMousePos(), GetPauseButtonRect());
    DrawRectangleRounded(r, 0.25f, 8, hovered ? Color{40, 36, 58, 240} : Color{24, 20, 34, 220});
    DrawRectangleRoundedLines(r, 0.25f, 8, hovered ? Color{180, 170, 220, 255} : Color{110, 100, 140, 210});
    Color bar = {220, 215, 235, 255};
    DrawRectangle((int)r.x + 12, (int)r.y + 12, 6, 20, bar);
    DrawRectangle((int)r.x + 26, (int)r.y + 12, 6, 20, bar);
}

// Draws the pause button at the HUD's scale.
void DrawPauseButton() {
    BeginUiSpace(HudScale());
    DrawPauseButtonInHud();
    EndUiSpace();
}

// Dark top bar with its separator, both scaled by the HUD opacity.
static void DrawTopBar(int W, float o) {
    DrawRectangle(0, 0, W, 76, Rgba(8, 6, 14, 235.0f * o));
    DrawRectangle(0, 75, W, 2, Rgba(55, 50, 72, 200.0f * o));
}

// The round and game timers in one box under the top bar.
static void DrawTimerBox(float o) {
    if (!show_round_time && !show_game_time) return;
    char text[96];
    HudTimerText(show_round_time, show_game_time, (int)StatsCurrentRoundSeconds(), (int)StatsCurrentRunSeconds(),
                 text, sizeof text);
    int w = HudMeasure(text, 14);
    Rectangle box = {10.0f, 81.0f, (float)(w + 20), 24.0f};
    DrawRectangleRounded(box, 0.3f, 6, Rgba(8, 6, 14, 225.0f * o));
    DrawRectangleRoundedLines(box, 0.3f, 6, Rgba(80, 75, 110, 180.0f * o));
    HudText(text, 20, 86, 14, {205, 195, 235, 255});
}

// Round label and the run's coins, treasures and kills.
static void DrawRunFigures() {
    char buf[48];
    HudRoundLabel(ChallengeRunActive(), roundn, buf, sizeof buf);
    HudText(buf, 16, 8, 26, {210, 205, 230, 255});

    DrawCircle(213, 21, 9, pal_coin);
    DrawCircle(210, 18, 4, {255, 245, 160, 200});
    snprintf(buf, sizeof buf, "%d", totcoi);
    HudText(buf, 228, 8, 26, pal_coin);

    DrawRectangle(295, 10, 20, 15, pal_tres);
    DrawRectangle(295, 10, 20, 4, {255, 240, 180, 200});
    snprintf(buf, sizeof buf, "%d", tottrs);
    HudText(buf, 323, 10, 20, {200, 180, 80, 255});

    DrawCircle(392, 21, 9, pal_ene);
    snprintf(buf, sizeof buf, "%d", kills_game);
    HudText(buf, 407, 8, 26, pal_ene);
}

// High-score row: each record in grey, or the run value highlighted while it beats it.
static void DrawHighScores() {
    const Color grey = {160, 155, 185, 200};
    char buf[48];
    bool hl = false;
    HudText("HIGHSCORES:", 16, 42, 14, {100, 95, 130, 180});

    // A developer run sets no records, so it never shows one as beaten.
    bool counts = !runDevMarked;
    snprintf(buf, sizeof buf, "Round %d", HudRecordShown(counts ? roundn : 0, hs_round, &hl));
    HudText(buf, 16, 56, 14, hl ? Color{255, 210, 60, 255} : grey);

    int v = HudRecordShown(counts ? totcoi : 0, hs_coi, &hl);
    DrawCircle(108, 61, 5, hl ? pal_coin : Color{130, 110, 0, 180});
    snprintf(buf, sizeof buf, "%d", v);
    HudText(buf, 118, 56, 14, hl ? Color{255, 215, 0, 255} : grey);

    v = HudRecordShown(counts ? tottrs : 0, hs_trs, &hl);
    DrawRectangle(176, 57, 10, 8, hl ? pal_tres : Color{130, 100, 0, 160});
    snprintf(buf, sizeof buf, "%d", v);
    HudText(buf, 190, 56, 14, hl ? Color{255, 200, 50, 255} : grey);

    v = HudRecordShown(counts ? kills_game : 0, hs_kills, &hl);
    DrawCircle(250, 61, 5, hl ? pal_ene : Color{130, 55, 55, 180});
    snprintf(buf, sizeof buf, "%d", v);
    HudText(buf, 260, 56, 14, hl ? pal_ene : grey);

    DrawCircle(328, 62, 5, pal_coin);
    DrawCircle(326, 60, 2, {255, 245, 160, 200});
    snprintf(buf, sizeof buf, "Balance: %d", coin_balance);
    HudText(buf, 338, 56, 13, {255, 215, 0, 200});
}

// Universal keys held, right to left from the inventory; keys that would reach x <= 420 are skipped.
static void DrawKeyRow(float t) {
    int x = HudKeyRowStartX();
    char buf[16];
    for (int id = 0; id < UNIVERSAL_KEY_IDS && x > KEY_ROW_MIN_X; id++) {
        int n = UniversalKeyCount(id);
        if (n <= 0) continue;
        DrawUniversalKeyIcon(id, x, 47, 24, t);
        if (n > 1) {
            snprintf(buf, sizeof buf, "%d", n);
            HudText(buf, x + 18, 63, 10, {255, 245, 220, 255});
        }
        x -= 28;
    }
    if (debugKeyPreviewId >= 0 && debugKeyPreviewId < UNIVERSAL_KEY_IDS && x > KEY_ROW_MIN_X) {
        DrawUniversalKeyIcon(debugKeyPreviewId, x, 47, 24, t);
        x -= 28;
    }
}

// The glowing Gold Touch slot: a pulsing halo, a warm body and gold texts.
static void DrawGoldSlot(Rectangle r, int j, const char* keyText) {
    float p = HudGoldSlotPulse(ClockNow(), j, photosensitivity);
    for (int i = 6; i >= 1; i--) {
        float s = 1.4f * (float)i + 2.0f + 1.2f * p;
        float a = (0.45f + 0.55f * p) * (float)(7 * i + 8);
        DrawRectangleRounded({r.x - s, r.y - s, r.width + 2 * s, r.height + 2 * s}, 0.36f, 10, Rgba(255, 190, 40, a));
    }
    DrawRectangleRounded(r, 0.3f, 8, {40, 30, 12, 240});
    DrawRectangleRounded({r.x + 2, r.y + 2, 58, 52}, 0.28f, 8, Rgba(70, 52, 14, 90.0f + 50.0f * p));
    DrawRectangleRoundedLines({r.x - 3, r.y - 3, 68, 62}, 0.32f, 8, Rgba(255, 195, 45, 50.0f + 110.0f * p));
    DrawRectangleRoundedLines(r, 0.3f, 8, Rgba(255, 220, 80, 140.0f + 100.0f * p));
    int x = (int)r.x, y = (int)r.y;
    HudText(IK_NAME[IK_GLD], x + 6, y + 5, 14, {255, (unsigned char)(int)(210.0f + 40.0f * p), 70, 255});
    HudText(keyText, x + 6, y + 36, 12, Rgba(200, 160, 60, 180.0f + 50.0f * p));
}

// "ITEMS" and the inventory slots, with the mouse selection outlined.
static void DrawInventory(bool itemsLabel) {
    int count = GetInventorySlotCount();
    if (itemsLabel) HudText("ITEMS", (int)HudInventorySlotRect(0).x - 70, 20, 15, {130, 125, 160, 190});
    char keyText[24];
    for (int j = 0; j < count; j++) {
        Rectangle r = HudInventorySlotRect(j);
        int x = (int)r.x, y = (int)r.y;
        int k = (j < pinvn && j < MAX_INV) ? pinv[j] : -1;
        bool filled = k >= 0 && k < ITEM_KIND_COUNT;
        HudSlotKeyText(j, keyText, sizeof keyText);
        if (filled && k == IK_GLD) {
            DrawGoldSlot(r, j, keyText);
        } else if (filled) {
            DrawRectangleRounded(r, 0.3f, 8, {35, 30, 52, 210});
            DrawRectangleRoundedLines(r, 0.3f, 8, IK_COL[k]);
            HudText(IK_NAME[k], x + 6, y + 5, 14, IK_COL[k]);
            HudText(keyText, x + 6, y + 36, 12, {130, 125, 155, 200});
        } else {
            DrawRectangleRounded(r, 0.3f, 8, {20, 18, 32, 120});
            DrawRectangleRoundedLines(r, 0.3f, 8, {50, 46, 68, 140});
            HudText(keyText, HudEmptySlotTextX(x, HudMeasure(keyText, 13)), y + 22, 13, {65, 60, 85, 140});
        }
        if (mouse_item_select && filled && j == inv_sel) {
            DrawRectangleRoundedLines({r.x - 3, r.y - 3, 68, 62}, 0.32f, 8, {255, 250, 220, 230});
            DrawRectangleRoundedLines(r, 0.3f, 8, {255, 255, 255, 200});
        }
    }
}

// Active effect bars stacked upwards from the bottom-left corner.
static void DrawEffectBars(int H) {
    HudEffect fx[HUD_EFFECT_MAX];
    int n = HudActiveEffects(fx);
    int y = H - EFFECT_BAR_ADVANCE * n - 14;
    for (int i = 0; i < n; i++) y += DrawEffectBar(14, y, fx[i].label, fx[i].colour, fx[i].value, fx[i].max, fx[i].infinite);
}

// Right-aligned control hints along the bottom edge.
static void DrawHintLine(int W, int H) {
    char text[192];
    HudHintText(mouse_item_select, text, sizeof text);
    int size = HudHintFontSize(W, HudMeasure(text, 14));
    HudText(text, W - HudMeasure(text, size) - 14, H - 22, size, {80, 75, 100, 160});
}

// The big floor-kind banner that fades out at the start of a special floor.
// minTop keeps it clear of the floor label when that had to move under the bar.
static void DrawFloorBanner(int W, int H, int minTop) {
    if (!HudBannerVisible()) return;
    HudBanner b;
    HudBannerFor(roomKind, &b);
    float a = HudBannerAlpha(bannerT);
    int tx = W / 2 - HudMeasure(b.title, 46) / 2;
    int ty = H / 3 - 20;
    if (ty < minTop) ty = minTop;
    HudText(b.title, tx + 3, ty + 3, 46, Rgba(0, 0, 0, 150.0f * a));
    HudText(b.title, tx, ty, 46, WithAlpha(b.colour, 255.0f * a));
    int sx = W / 2 - HudMeasure(b.subtitle, 20) / 2;
    HudText(b.subtitle, sx + 1, ty + 57, 20, Rgba(0, 0, 0, 120.0f * a));
    HudText(b.subtitle, sx, ty + 56, 20, Rgba(225, 220, 240, 220.0f * a));
}

// The music player's "NOW PLAYING:" caption while it fades.
static void DrawNowPlaying() {
    float a = GetNowPlayingAlpha();
    const char* name = GetNowPlayingName();
    if (!(a > 0.01f) || audio_mute || !name) return;
    a = Clamp01(a);
    HudText("NOW PLAYING:", 14, 82, 11, Rgba(160, 140, 215, 210.0f * a));
    HudText(name, 14, 95, 17, Rgba(220, 210, 255, 210.0f * a));
}

// ---- HUD ------------------------------------------------------------------------------------

// Right end of the run figures: the kills count and, outside challenges, the balance.
static int RunFiguresRight(bool challenge) {
    char buf[48];
    snprintf(buf, sizeof buf, "%d", kills_game);
    int right = 407 + HudMeasure(buf, 26);
    if (!challenge) {
        snprintf(buf, sizeof buf, "Balance: %d", coin_balance);
        int r = 338 + HudMeasure(buf, 13);
        if (r > right) right = r;
    }
    return right;
}

// The developer-run note on its own plate under the top bar, in the middle.
static void DrawDeveloperRunNote(int W, int top) {
    const char* note = HudDeveloperRunNote(runDevMarked);
    if (!note) return;
    int w = HudMeasure(note, 13);
    Rectangle box = {(float)(W / 2 - w / 2 - 8), (float)top, (float)(w + 16), 21.0f};
    DrawRectangleRounded(box, 0.3f, 6, {40, 10, 36, 225});
    DrawRectangleRoundedLines(box, 0.3f, 6, {255, 159, 239, 160});
    HudText(note, W / 2 - w / 2, top + 4, 13, {255, 159, 239, 255});
}

// Draws the whole HUD over the world, in a fixed order.
void DrawHUD(float t) {
    HudStepDebugPreviewKey();
    float scale = HudScale();
    BeginUiSpace(scale);
    int W = HudSpaceW(), H = HudSpaceH();
    float o = hud_opacity;
    bool challenge = ChallengeRunActive();

    Color labelColour;
    const char* label = HudFloorLabel(roomKind, boss.active, eneon, &labelColour);
    char seed[48] = "";
    if (show_seed) HudSeedText(run_seed, seed, sizeof seed);
    int centreW = HudMeasure(label, 16);
    if (show_seed && HudMeasure(seed, 13) > centreW) centreW = HudMeasure(seed, 13);
    HudTopLayout top = HudTopBarLayout(W, (int)HudInventorySlotRect(0).x, RunFiguresRight(challenge), centreW);

    DrawTopBar(W, o);
    DrawTimerBox(o);

    int clipW = top.figuresClipX > 0 ? top.figuresClipX : 0;
    BeginUiScissor(scale, 0, 0, clipW, 76);
    DrawRunFigures();
    EndScissorMode();

    // The middle under the top bar: the boss bar while a boss lives, then what
    // did not fit into the bar, then the developer note.
    bool bossBar = roomKind == ROOM_BOSS && boss.active;
    int under = bossBar ? HUD_BOSS_BAR_BOTTOM + 5 : 82;
    if (top.centreBelowBar) {
        // The boss bar's title names the fight, so under it only the seed is left to show.
        bool showLabel = !bossBar;
        if (showLabel || show_seed) {
            int y = bossBar ? under : 81;
            float h = showLabel && show_seed ? 40.0f : 24.0f;
            // Under the bar the texts get a backing like the timer box, to stay readable over the floor.
            Rectangle box = {(float)(W / 2 - centreW / 2 - 10), (float)y, (float)(centreW + 20), h};
            DrawRectangleRounded(box, 0.3f, 6, Rgba(8, 6, 14, 225.0f * o));
            DrawRectangleRoundedLines(box, 0.3f, 6, Rgba(80, 75, 110, 180.0f * o));
            if (showLabel) DrawCentred(label, y + 5, 16, labelColour);
            if (show_seed) DrawCentred(seed, showLabel ? y + 22 : y + 6, 13, {155, 145, 185, 210});
            under = y + (int)h + 6;
        }
    } else {
        DrawCentred(label, 10, 16, labelColour);
        if (show_seed) DrawCentred(seed, 44, 13, {155, 145, 185, 210});
    }

    BeginUiScissor(scale, 0, 0, clipW, 76);
    DrawLine(14, 38, 520, 38, {45, 40, 62, 180});
    if (!challenge) DrawHighScores();
    EndScissorMode();

    DrawKeyRow(t);
    DrawInventory(top.itemsLabel);
    DrawEffectBars(H);
    DrawPauseButtonInHud();
    DrawHintLine(W, H);
    int noteBottom = HudDeveloperRunNote(runDevMarked) ? under + 26 : under;
    DrawFloorBanner(W, H, top.centreBelowBar || bossBar ? noteBottom : 0);
    DrawDeveloperRunNote(W, under);
    DrawNowPlaying();
    EndUiSpace();
}
