// Soundtrack shop page: layout, the clicks and drags it takes inside the
// drawing pass, and the drawing of the tabs and the track cards with their
// artwork, preview buttons, seek bars and buy buttons.
#include "ui/soundtrack_page.h"

#include <raylib.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "audio/music.h"
#include "core/colours.h"
#include "core/raw_input.h"
#include "core/settings.h"
#include "core/shapes.h"
#include "core/world.h"
#include "input/settings_file.h"
#include "progress/shop.h"
#include "progress/stats.h"
#include "ui/page_controls.h"
#include "ui/page_kit.h"

// Maps each card position, left to right and then top to bottom, to the track it shows, so the
// cards are not in track order: card 1 shows track 4 and card 2 shows track 1. The last card holds
// SOUNDTRACK_NO_MUSIC. The layout, input, control registration and drawing all read tracks through
// this table, so changing the card order only needs edits here.
const int SOUNDTRACK_CARD_TRACK[SOUNDTRACK_CARD_COUNT] = {0, 4, 1, 2, 3, 5, 6, 8, 7, SOUNDTRACK_NO_MUSIC};
// Stops the build if a card is added to SOUNDTRACK_CARD_COUNT without a track in the table, or the
// other way round.
static_assert(sizeof SOUNDTRACK_CARD_TRACK / sizeof SOUNDTRACK_CARD_TRACK[0] == SOUNDTRACK_CARD_COUNT,
              "one track per card");

// The track whose seek bar is being dragged, or -1. A press on the previewing card's bar sets it.
// It is cleared when the button is released, when the preview switches to another track, or when
// the page closes. While it is 0 or more, card clicks are not handled.
int musicPreviewScrubTrack = -1;
// 0 edits the home-menu mask and 1 edits the gameplay mask. It picks the lit tab, the hint line
// and the mask that SoundtrackEditedMask returns.
int musicShopContext = 0;
// Vertical offset of the card grid in pixels. Each layout pass clamps it to 0..maxScroll. Scrolled
// controls are given its address.
int soundtrackScroll = 0;

// PageClicksAllowed(opening) is false on the frame the page opens, so the click that opened it
// does not reach a card or a tab.
static PageOpening opening = {};  // open last menu frame, opened this one

// Indexed by musicShopContext: index 0 is the menu column and index 1 is the gameplay column.
static const char* const TAB_LABEL[2] = {"HOME MENU", "GAMEPLAY"};
static const Color TAB_COLOR[2] = {{235, 130, 220, 255}, {110, 200, 255, 255}};

// Accent of each track, and of the silent card last.
static const Color TRACK_ACCENT[MUSIC_TRACK_COUNT + 1] = {
    {170, 120, 255, 255},  // Umbrafell: violet
    {255, 80, 70, 255},    // Dangerzone: alarm red
    {255, 200, 60, 255},   // Treasure Hunter: gold
    {80, 220, 255, 255},   // Neon Void: cyan
    {120, 225, 170, 255},  // Safe Haven: sea green
    {255, 150, 60, 255},   // Insert Coin: arcade orange
    {255, 90, 200, 255},   // Pixel Panic: magenta
    {255, 225, 110, 255},  // Overachievers Overtune: trophy
    {150, 255, 90, 255},   // Neon Pulse: acid green
    {150, 145, 170, 255},  // NO MUSIC
};

// Puts the page state back to start-up values.
void ResetSoundtrackPage() {
    musicPreviewScrubTrack = -1;
    musicShopContext = 0;
    soundtrackScroll = 0;
    // Clearing opening as well means the next open counts as a fresh opening frame again.
    opening = {};
}

// Enter on focus entry 1 or 2 (after the back button) picks that column.
void SoundtrackPageActivate(int entry) {
    // Entry 1 maps to context 0 and entry 2 maps to context 1; any other entry leaves the column
    // unchanged.
    if (entry >= 1 && entry <= 2) musicShopContext = entry - 1;
}

// Told every menu frame whether the page is open; the music learns it too.
void SetSoundtrackPageOpen(bool open) {
    // Opening is stepped every frame, including closed frames, so it can tell the open transition
    // apart from a page that is already open.
    PageOpeningStep(&opening, open);
    SetSoundtrackShopOpen(open);
    // Closing drops any drag in progress, so reopening the page does not resume a scrub.
    if (!open) musicPreviewScrubTrack = -1;
}

Color MusicTrackAccent(int track) {
    // Any index outside 0..MUSIC_TRACK_COUNT-1 gets the last, grey entry. The table is therefore
    // never read past its end.
    return (track >= 0 && track < MUSIC_TRACK_COUNT) ? TRACK_ACCENT[track] : TRACK_ACCENT[MUSIC_TRACK_COUNT];
}

// ---- Layout -------------------------------------------------------------------------

// Content centred, at most 1450 wide; the reset button top right, the two tabs
// under the title, then five columns of cards in two rows from y = 169.
SoundtrackLayout GetSoundtrackLayout(int width, int height) {
    SoundtrackLayout l;
    // For example, width 1920 gives 1792, which is capped to 1450, so contentX is 235. Width 600
    // gives 472, which is 559 or less, so the margins shrink to 24 each and cw becomes 552.
    float cw = (float)(width - 128);
    if (cw > 1450.0f) cw = 1450.0f;
    if (cw <= 559.0f) cw = (float)(width - 48);
    // Width 30 would give -18; it is clamped to 0 so no rectangle gets a negative width.
    if (cw < 0.0f) cw = 0.0f;
    l.contentW = cw;
    l.contentX = (width - cw) / 2.0f;
    // The reset button is 188 by 28 at y 52, flush with the content's right edge.
    l.reset = {l.contentX + cw - 188.0f, 52.0f, 188.0f, 28.0f};
    // Each tab is half the content width, and the second starts where the first ends.
    for (int i = 0; i < 2; i++) l.tabs[i] = {l.contentX + i * cw / 2.0f, 106.0f, cw / 2.0f, 30.0f};
    // The columns share the content width after the gaps between them are taken out.
    float cardW = (cw - (SOUNDTRACK_COLUMNS - 1) * SOUNDTRACK_GAP) / (float)SOUNDTRACK_COLUMNS;
    // The rows share the height left after the gaps and 259 pixels of page chrome. They are never
    // shorter than 180, so in a short window the grid grows taller than the view and scrolling
    // starts.
    float cardH = (height - SOUNDTRACK_ROWS * SOUNDTRACK_GAP - 259) / (float)SOUNDTRACK_ROWS;
    if (cardH < 180.0f) cardH = 180.0f;
    // The cards end above the back button; a short window scrolls them.
    float viewBottom = PageBackButtonRect(width, height).y - 8.0f;
    float viewH = viewBottom - SOUNDTRACK_CARDS_TOP;
    if (viewH < 0.0f) viewH = 0.0f;
    l.view = {l.contentX, (float)SOUNDTRACK_CARDS_TOP, cw, viewH};
    float content = SOUNDTRACK_ROWS * cardH + (SOUNDTRACK_ROWS - 1) * SOUNDTRACK_GAP;
    // The overflow is rounded up, so the last pixel is reachable. For example, content 400.5 with
    // view 380 gives maxScroll 21.
    l.maxScroll = content > viewH ? (int)ceilf(content - viewH) : 0;
    // The clamp sits here so that a resize which shrinks the overflow pulls the offset back inside
    // the new range. This function writes global state as a side effect.
    soundtrackScroll = PageClampScroll(soundtrackScroll, l.maxScroll);
    // Card k sits at column k % COLUMNS and row k / COLUMNS, raised by the scroll offset. Cards
    // can lie partly outside the view, which is why the click handlers also test l.view and
    // drawing is clipped.
    for (int k = 0; k < SOUNDTRACK_CARD_COUNT; k++) {
        int col = k % SOUNDTRACK_COLUMNS, row = k / SOUNDTRACK_COLUMNS;
        l.cards[k] = {l.contentX + col * (cardW + SOUNDTRACK_GAP),
                      SOUNDTRACK_CARDS_TOP + row * (cardH + SOUNDTRACK_GAP) - (float)soundtrackScroll, cardW, cardH};
    }
    return l;
}

// From the bottom of a card up: its button, the preview row (button, seek bar),
// the subtitle, the name, and the artwork filling the rest.
SoundtrackCardParts GetSoundtrackCardParts(Rectangle c) {
    // Worked example for a card at x 0, y 169, 200 wide and 300 high. The button is at y 435 and
    // is 184 wide. The preview is at y 387. The seek bar runs from x 90 to 148, giving width 58.
    // subtitleY is 368, nameY is 346, and the art runs from y 177 with height 163.
    SoundtrackCardParts p;
    p.button = {c.x + 8, c.y + c.height - 8 - 26, c.width - 16, 26};
    p.preview = {c.x + 8, p.button.y - 8 - 40, 72, 40};
    float seekX = p.preview.x + p.preview.width + 10;
    float seekRight = c.x + c.width - 8 - 44;  // the length text sits right of the bar
    // On a narrow card the bar gets width 0. The seek drawing and the registration test width > 0,
    // and the drag mapping returns early on it.
    p.seek = {seekX, p.preview.y + 10, seekRight > seekX ? seekRight - seekX : 0.0f, 20};
    p.subtitleY = p.preview.y - 8 - 11;
    p.nameY = p.subtitleY - 4 - 18;
    float artBottom = p.nameY - 6;
    // The art height is 0 when the text rows fill the card; DrawMusicArtwork skips art smaller
    // than 4 pixels.
    p.art = {c.x + 8, c.y + 8, c.width - 16, artBottom > c.y + 8 ? artBottom - c.y - 8 : 0.0f};
    return p;
}

// ---- Rules ---------------------------------------------------------------------------

int* SoundtrackEditedMask() { return musicShopContext == 1 ? &music_gameplay_tracks : &music_menu_tracks; }

// Tests the track's bit in the open column's mask. Negative tracks are rejected first, so the
// shift is never negative.
static bool InMask(int track) { return track >= 0 && (*SoundtrackEditedMask() & (1 << track)); }

const char* SoundtrackButtonLabel(int track, char* buf, int size) {
    // The first match wins. The silent card is SELECTED only when the mask is empty. A track in
    // the mask is SELECTED, an unlocked one is SELECT, and a coin track is NEED COINS or BUY.
    // Anything else is LOCKED.
    if (track == SOUNDTRACK_NO_MUSIC) return *SoundtrackEditedMask() == 0 ? "SELECTED" : "SELECT";
    if (InMask(track)) return "SELECTED";
    if (IsMusicTrackUnlocked(track)) return "SELECT";
    if (GetMusicTrackAccess(track) == MUSIC_BOUGHT) {
        int price = GetMusicTrackPrice(track);
        if (coin_balance < price) return "NEED COINS";
        // Only this branch returns buf. DrawSoundtrackCard compares the returned pointer with its
        // buffer to recognise a buy button, so other branches must keep returning literals.
        snprintf(buf, size, "BUY  %d", price);
        return buf;
    }
    return "LOCKED";
}

const char* SoundtrackSubtitle(int track, char* buf, int size) {
    if (track == SOUNDTRACK_NO_MUSIC) return "SILENT SLOT";
    if (IsMusicTrackUnlocked(track)) return "ORIGINAL SCORE";
    if (GetMusicTrackAccess(track) == MUSIC_BOUGHT) {
        snprintf(buf, size, "%d COINS", GetMusicTrackPrice(track));
        return buf;
    }
    // Access kinds other than coin purchase show the music module's own label.
    return GetMusicTrackAccessLabel(track);
}

const char* SoundtrackLengthText(float seconds, char* buf, int size) {
    // The negated test also sends NaN, zero and negative lengths to the placeholder.
    if (!(seconds > 0.0f)) return "--:--";
    // Rounds to whole seconds; for example, 125.6 becomes 126, which prints as "2:06".
    int s = (int)lroundf(seconds);
    snprintf(buf, size, "%d:%02d", s / 60, s % 60);
    return buf;
}

// Buys a locked coin track: the coins, the ownership, the spending count, its
// bit in the edited mask, and both files.
bool BuySoundtrackTrack(int track) {
    // Only an in-range, still locked track sold for coins gets past these checks. SpendCoins comes
    // last, so no coins are taken when an earlier check fails.
    if (track < 0 || track >= MUSIC_TRACK_COUNT || IsMusicTrackUnlocked(track)) return false;
    if (GetMusicTrackAccess(track) != MUSIC_BOUGHT) return false;
    if (!SpendCoins(SHOP_CAT_MUSIC, GetMusicTrackPrice(track))) return false;
    // Once paid, the track is owned and joins the open column's rotation straight away.
    music_owned[track] = 1;
    *SoundtrackEditedMask() |= 1 << track;
    // This saves the purchase; the header comment names both files.
    SaveAfterPurchase();
    return true;
}

// ---- Input ------------------------------------------------------------------------------

// The control name of a card's button or preview: "card:track3", "preview:track3", "card:nomusic".
static const char* CardControlName(const char* what, int track, char* buf, int size) {
    // For example, ("seek", 3) gives "seek:track3". The names here must match between
    // PageControlAdd* in RegisterSoundtrackControls and PageControlNoteHit in the handlers, which
    // is why both build them through this helper.
    if (track == SOUNDTRACK_NO_MUSIC)
        snprintf(buf, size, "%s:nomusic", what);
    else
        snprintf(buf, size, "%s:track%d", what, track);
    return buf;
}

// Reads the raw mouse state, as the other handlers here do.
static bool LeftClick() { return RawMousePressed(MOUSE_BUTTON_LEFT); }

// Restores both masks, whichever tab is open. Returning true makes SoundtrackPageHandleInput save
// the settings.
bool SoundtrackHandleResetClick(const SoundtrackLayout& l) {
    if (!LeftClick() || !PointInRect(RawMousePos(), l.reset)) return false;
    PageControlNoteHit("reset");
    music_menu_tracks = MUSIC_DEFAULT_MENU_TRACKS;
    music_gameplay_tracks = MUSIC_DEFAULT_GAMEPLAY_TRACKS;
    return true;
}

bool SoundtrackHandleTabClick(const SoundtrackLayout& l) {
    // A tab hit returns true, which stops the later handlers for this click but does not trigger a
    // save.
    if (!LeftClick()) return false;
    for (int i = 0; i < 2; i++) {
        if (!PointInRect(RawMousePos(), l.tabs[i])) continue;
        PageControlNoteHit(i == 0 ? "tab:menu" : "tab:gameplay");
        musicShopContext = i;
        return true;
    }
    return false;
}

bool SoundtrackHandlePreviewClick(const SoundtrackLayout& l) {
    // The view test means a preview button scrolled under the tabs cannot be hit.
    if (!LeftClick() || !PointInRect(RawMousePos(), l.view)) return false;
    for (int k = 0; k < SOUNDTRACK_CARD_COUNT; k++) {
        int track = SOUNDTRACK_CARD_TRACK[k];
        // The silent card has no preview button.
        if (track < 0) continue;
        if (!PointInRect(RawMousePos(), GetSoundtrackCardParts(l.cards[k]).preview)) continue;
        char name[PAGE_CONTROL_NAME];
        PageControlNoteHit(CardControlName("preview", track, name, sizeof name));
        // Clicking the playing track's button stops the preview (-1); any other track replaces the
        // current preview.
        SetSoundtrackPreviewTrack(GetSoundtrackPreviewTrack() == track ? -1 : track);
        return true;
    }
    return false;
}

// The card index of a track, -1 when it has none.
static int CardOf(int track) {
    // Linear scan over the table; an unknown track gives -1.
    for (int k = 0; k < SOUNDTRACK_CARD_COUNT; k++)
        if (SOUNDTRACK_CARD_TRACK[k] == track) return k;
    return -1;
}

void SoundtrackHandleSeek(const SoundtrackLayout& l) {
    // Handling has two phases: a press on the previewing card's seek bar starts a drag, then every
    // frame while the button is held, the mouse x picks a time.
    int preview = GetSoundtrackPreviewTrack();
    if (LeftClick() && preview >= 0 && PointInRect(RawMousePos(), l.view)) {
        int k = CardOf(preview);
        if (k >= 0 && PointInRect(RawMousePos(), GetSoundtrackCardParts(l.cards[k]).seek)) {
            musicPreviewScrubTrack = preview;
            char name[PAGE_CONTROL_NAME];
            PageControlNoteHit(CardControlName("seek", preview, name, sizeof name));
        }
    }
    if (musicPreviewScrubTrack < 0) return;
    // The drag ends on release, or when the preview has moved to another track since it started.
    if (!RawMouseDown(MOUSE_BUTTON_LEFT) || musicPreviewScrubTrack != preview) {
        musicPreviewScrubTrack = -1;
        return;
    }
    // k is found here, because the scrub track was only set when its card existed and still equals
    // the preview.
    int k = CardOf(preview);
    Rectangle bar = GetSoundtrackCardParts(l.cards[k]).seek;
    float len = GetMusicTrackLength(preview);
    if (bar.width <= 0.0f || len <= 0.0f) return;
    // The mouse x maps linearly onto the track. For example, bar x 90, width 58, mouse at 119 and
    // length 120 give 60 s. The result is clamped to 0..len-0.05, so dragging past either end
    // still seeks inside the track.
    float s = (RawMousePos().x - bar.x) / bar.width * len;
    if (s > len - 0.05f) s = len - 0.05f;
    if (s < 0.0f) s = 0.0f;
    SeekSoundtrackPreview(preview, s);
}

bool SoundtrackHandleCardClick(const SoundtrackLayout& l) {
    // The whole card acts as a button, not only its state button; the view test excludes the parts
    // scrolled out of sight.
    if (!LeftClick() || !PointInRect(RawMousePos(), l.view)) return false;
    Vector2 m = RawMousePos();
    for (int k = 0; k < SOUNDTRACK_CARD_COUNT; k++) {
        if (!PointInRect(m, l.cards[k])) continue;
        int track = SOUNDTRACK_CARD_TRACK[k];
        SoundtrackCardParts p = GetSoundtrackCardParts(l.cards[k]);
        // Clicks on the preview button, and on the seek bar while it is shown, belong to the other
        // handlers, so the card ignores them.
        if (track >= 0 && PointInRect(m, p.preview)) return false;
        if (track >= 0 && track == GetSoundtrackPreviewTrack() && PointInRect(m, p.seek)) return false;
        char name[PAGE_CONTROL_NAME];
        // The hit is recorded only when the state button itself was clicked; clicks elsewhere on
        // the card still act.
        if (PointInRect(m, p.button)) PageControlNoteHit(CardControlName("card", track, name, sizeof name));
        int* mask = SoundtrackEditedMask();
        if (track == SOUNDTRACK_NO_MUSIC) {
            *mask = 0;
            return true;
        }
        if (IsMusicTrackUnlocked(track)) {
            *mask ^= 1 << track;
            return true;
        }
        // A locked track tries a purchase; false (not buyable or too few coins) means nothing
        // changed and nothing is saved.
        return BuySoundtrackTrack(track);
    }
    return false;
}

void SoundtrackPageHandleInput(const SoundtrackLayout& l) {
    // Nothing is taken on the frame the page opened.
    if (!PageClicksAllowed(opening)) return;
    bool changed = false;
    if (SoundtrackHandleResetClick(l)) {
        changed = true;
    } else if (!SoundtrackHandleTabClick(l) && !SoundtrackHandlePreviewClick(l)) {
        SoundtrackHandleSeek(l);
        if (musicPreviewScrubTrack < 0) changed = SoundtrackHandleCardClick(l);
    }
    // Settings are written only when the reset or a card click changed a mask.
    if (changed) SaveSettings();
}

// ---- Controls ------------------------------------------------------------------------------

// Registers the page's controls in focus order: reset, the two tabs, then each
// card's preview button, seek bar (while previewing) and state button.
static void RegisterSoundtrackControls(const SoundtrackLayout& l) {
    // Registration order is the focus order. The reset button and tabs are fixed; the card parts
    // are given the view and the scroll offset.
    PageControlAdd(l.reset, "reset");
    PageControlAdd(l.tabs[0], "tab:menu");
    PageControlAdd(l.tabs[1], "tab:gameplay");
    char name[PAGE_CONTROL_NAME];
    for (int k = 0; k < SOUNDTRACK_CARD_COUNT; k++) {
        int track = SOUNDTRACK_CARD_TRACK[k];
        SoundtrackCardParts p = GetSoundtrackCardParts(l.cards[k]);
        if (track >= 0) {
            PageControlAddScrolled(p.preview, l.view, CardControlName("preview", track, name, sizeof name),
                                   &soundtrackScroll);
            // The seek bar is a focusable slider only while its track is previewing and the bar
            // has width, as it is drawn.
            if (track == GetSoundtrackPreviewTrack() && p.seek.width > 0)
                PageControlAddScrolled(p.seek, l.view, CardControlName("seek", track, name, sizeof name),
                                       &soundtrackScroll, CONTROL_SLIDER);
        }
        PageControlAddScrolled(p.button, l.view, CardControlName("card", track, name, sizeof name), &soundtrackScroll);
    }
}

// ---- Drawing ------------------------------------------------------------------------------

static bool Hover(Rectangle r) { return PointInRect(RawMousePos(), r); }

// A coin: a disc in the coin colour with a darker rim and a highlight.
static void CoinDisc(Vector2 c, float r) {
    // The coin is drawn in three layers: a darker full disc for the rim, the coin colour inset to
    // 78%, and a small pale highlight up and to the left.
    DrawCircleV(c, r, Shade(pal_coin, 0.7f));
    DrawCircleV(c, r * 0.78f, pal_coin);
    DrawCircleV({c.x - r * 0.3f, c.y - r * 0.3f}, r * 0.28f, {255, 245, 170, 220});
}

// A small pseudo-random number from two integers (artwork decoration only).
static float Hash01(int a, int b) {
    // Mixes the two integers by multiplying, xoring and shifting, then keeps 16 bits scaled to
    // 0..1. The same inputs always give the same value, so decorations stay in place from frame to
    // frame.
    unsigned h = (unsigned)(a * 73856093) ^ (unsigned)(b * 19349663);
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (h & 0xFFFF) / 65535.0f;
}

// The area the cards are clipped to while they scroll; zero width when they do not.
static Rectangle gCardsClip = {};

// Clips drawing to a rectangle, within the cards' clip while they scroll.
static void CardScissor(Rectangle r) {
    // While the cards scroll, r is cut down to its overlap with the cards' clip. For example, a
    // clip spanning y 169..569 and art spanning 540..700 give y 540 and height 29. Rectangles that
    // do not overlap become zero size rather than negative.
    if (gCardsClip.width > 0.0f) {
        float x0 = fmaxf(r.x, gCardsClip.x), y0 = fmaxf(r.y, gCardsClip.y);
        float x1 = fminf(r.x + r.width, gCardsClip.x + gCardsClip.width);
        float y1 = fminf(r.y + r.height, gCardsClip.y + gCardsClip.height);
        r = {x0, y0, fmaxf(0.0f, x1 - x0), fmaxf(0.0f, y1 - y0)};
    }
    PageScissor((int)r.x, (int)r.y, (int)r.width, (int)r.height);
}

// Ends a clip inside a card: back to the cards' clip while they scroll.
static void EndCardScissor() {
    EndScissorMode();
    // Scissor rectangles do not nest, so ending an inner clip switches clipping off. The cards'
    // clip is applied again so the rest of the grid stays inside the view.
    if (gCardsClip.width > 0.0f) CardScissor(gCardsClip);
}

// Each track's picture: a motif drawn from its name in its accent colour,
// moving a little, and an equaliser when it plays.
void DrawMusicArtwork(Rectangle r, int track, float t, bool playing) {
    // Tiny art is skipped before any clip is set, so the scissor calls stay paired.
    if (r.width < 4 || r.height < 4) return;
    Color a = MusicTrackAccent(track);
    DrawRectangleGradientV((int)r.x, (int)r.y, (int)r.width, (int)r.height, Shade(a, 0.22f), {8, 6, 14, 255});
    // The art's own clip keeps motifs that reach past the art, such as rays of length s and
    // stripes, inside the picture.
    CardScissor(r);
    float cx = r.x + r.width / 2, cy = r.y + r.height / 2, s = fminf(r.width, r.height);
    // Motifs are chosen by track index. Any index without a case, including the silent card's,
    // draws the muted speaker.
    switch (track) {
        case 0: {  // a pale moon over the gate's arch, mist drifting
            DrawCircleV({cx + s * 0.25f, r.y + s * 0.3f}, s * 0.16f, ScaleAlpha({230, 220, 255, 255}, 0.85f));
            Rectangle arch = {cx - s * 0.28f, cy - s * 0.05f, s * 0.56f, r.y + r.height - cy + s * 0.05f};
            DrawRectangleRec(arch, Shade(a, 0.45f));
            DrawCircleV({cx, arch.y}, s * 0.28f, Shade(a, 0.45f));
            DrawCircleV({cx, arch.y + s * 0.05f}, s * 0.17f, {10, 6, 18, 255});
            DrawRectangleRec({cx - s * 0.17f, arch.y + s * 0.05f, s * 0.34f, arch.height}, {10, 6, 18, 255});
            for (int i = 0; i < 3; i++) {
                float y = r.y + r.height * (0.7f + 0.1f * i);
                // Each mist band moves at its own speed and wraps over width + 80, starting 40
                // pixels to the left, so it slides in and out past both edges.
                float x = r.x + fmodf(t * (12 + 6 * i) + i * 40, r.width + 80) - 40;
                DrawEllipse((int)x, (int)y, s * 0.5f, s * 0.06f, ScaleAlpha(a, 0.18f));
            }
            break;
        }
        case 1: {  // warning stripes and a zigzag alarm
            for (int i = -4; i < 16; i++) {
                // The offset wraps every 44 pixels, which is two stripes, so the scrolling pattern
                // repeats seamlessly.
                float x = r.x + i * 22 + fmodf(t * 30, 44);
                DrawTriangleAnyWinding({x, r.y + r.height}, {x + 11, r.y + r.height}, {x + 40, r.y + r.height * 0.72f},
                                       ScaleAlpha(a, (i % 2) ? 0.55f : 0.15f));
            }
            Vector2 prev = {r.x, cy};
            for (int i = 1; i <= 12; i++) {
                // Odd points go up and even points go down; each height wobbles between 70% and
                // 100% of s*0.18.
                Vector2 p = {r.x + r.width * i / 12.0f, cy + ((i % 2) ? -1 : 1) * s * 0.18f * (0.7f + 0.3f * sinf(t * 5 + i))};
                DrawLineEx(prev, p, 3.0f, a);
                prev = p;
            }
            break;
        }
        case 2: {  // a treasure chest with glittering coins
            Rectangle chest = {cx - s * 0.3f, cy - s * 0.05f, s * 0.6f, s * 0.34f};
            DrawRectangleRounded({chest.x, chest.y - s * 0.16f, chest.width, s * 0.2f}, 0.6f, 6, Shade(a, 0.55f));
            DrawRectangleRec(chest, Shade(a, 0.45f));
            DrawRectangleRec({cx - s * 0.05f, chest.y - s * 0.04f, s * 0.1f, s * 0.12f}, a);
            for (int i = 0; i < 7; i++) {
                // k cycles from 0 to 1, so each coin rises from the bottom to the top while fading
                // out, then starts again.
                float k = fmodf(t * 0.6f + Hash01(track, i), 1.0f);
                Vector2 p = {r.x + r.width * Hash01(i, 3), r.y + r.height * (1.0f - k)};
                DrawCircleV(p, 3.0f + 2.0f * sinf(t * 4 + i), ScaleAlpha(a, 1.0f - k));
            }
            break;
        }
        case 3: {  // a synthwave sun over a perspective grid
            for (int i = 0; i < 6; i++) {
                float y = cy - s * 0.05f - i * s * 0.06f;
                DrawRectangleRec({cx - s * 0.3f, y, s * 0.6f, s * 0.035f}, ScaleAlpha({255, 110, 200, 255}, 0.9f));
            }
            DrawCircleSector({cx, cy}, s * 0.32f, 180, 360, 40, ScaleAlpha({255, 120, 190, 255}, 0.35f));
            float horizon = cy + s * 0.02f;
            for (int i = 0; i < 7; i++) {
                float k = fmodf(i / 7.0f + t * 0.15f, 1.0f);
                // Squaring k bunches the lines near the horizon and spreads them towards the
                // bottom, which gives the perspective look as they move down.
                float y = horizon + (r.y + r.height - horizon) * k * k;
                DrawLineEx({r.x, y}, {r.x + r.width, y}, 1.5f, ScaleAlpha(a, 0.3f + 0.6f * k));
            }
            for (int i = -6; i <= 6; i++)
                DrawLineEx({cx + i * s * 0.04f, horizon}, {cx + i * s * 0.3f, r.y + r.height}, 1.2f, ScaleAlpha(a, 0.6f));
            break;
        }
        case 4: {  // stars over calm waves
            for (int i = 0; i < 12; i++) {
                float tw = 0.5f + 0.5f * sinf(t * 2 + i * 1.7f);
                DrawCircleV({r.x + r.width * Hash01(i, 11), r.y + r.height * 0.5f * Hash01(i, 12)}, 1.5f, ScaleAlpha(WHITE, 0.3f + 0.6f * tw));
            }
            for (int w = 0; w < 4; w++) {
                float base = cy + w * s * 0.1f;
                Vector2 prev = {r.x, base};
                for (int i = 1; i <= 24; i++) {
                    float x = r.x + r.width * i / 24.0f;
                    Vector2 p = {x, base + sinf(x * 0.05f + t * (0.8f + 0.2f * w) + w) * s * 0.03f};
                    DrawLineEx(prev, p, 2.0f, ScaleAlpha(a, 0.9f - 0.18f * w));
                    prev = p;
                }
            }
            break;
        }
        case 5: {  // a spinning pixel coin and a blinking "1UP"
            // |cos| narrows the coin to as little as 25% of its width and back, which reads as a
            // spin.
            float squash = fabsf(cosf(t * 2.0f));
            float pw = s * 0.36f * (0.25f + 0.75f * squash);
            DrawRectangleRec({cx - pw / 2, cy - s * 0.2f, pw, s * 0.4f}, a);
            DrawRectangleRec({cx - pw / 2 + 4, cy - s * 0.2f + 4, fmaxf(pw - 8, 0), s * 0.4f - 8}, Shade(a, 0.75f));
            // The "1UP" text shows for the first 60% of every second.
            if (fmodf(t, 1.0f) < 0.6f) DrawText("1UP", (int)(r.x + 8), (int)(r.y + 6), 14, {255, 250, 220, 255});
            for (int i = 0; i < 8; i++)
                DrawRectangle((int)(r.x + i * r.width / 8), (int)(r.y + r.height - 6), (int)(r.width / 8) - 2, 4, ScaleAlpha(a, 0.5f));
            break;
        }
        case 6: {  // falling pixel blocks
            int cols = 8;
            float bw = r.width / cols;
            for (int i = 0; i < cols * 3; i++) {
                int col = i % cols;
                float speed = 20 + 40 * Hash01(i, 6);
                // Each block falls at its own speed and wraps over height + bw, starting bw above
                // the top, so it enters from above.
                float y = fmodf(t * speed + Hash01(i, 7) * r.height * 2, r.height + bw) - bw;
                Color c = (i % 3 == 0) ? a : (i % 3 == 1) ? Color{255, 220, 90, 255} : Color{110, 220, 255, 255};
                DrawRectangle((int)(r.x + col * bw + 2), (int)(r.y + y), (int)bw - 4, (int)bw - 4, ScaleAlpha(c, 0.8f));
            }
            break;
        }
        case 7: {  // a trophy in a ring of rays
            for (int i = 0; i < 12; i++) {
                // Twelve rays spaced PI/6 apart turn slowly together.
                float ang = t * 0.3f + i * PI / 6;
                DrawTriangleAnyWinding({cx, cy}, {cx + cosf(ang) * s, cy + sinf(ang) * s},
                                       {cx + cosf(ang + 0.12f) * s, cy + sinf(ang + 0.12f) * s}, ScaleAlpha(a, 0.18f));
            }
            DrawCircleSector({cx, cy - s * 0.12f}, s * 0.2f, 0, 180, 24, a);
            DrawRectangleRec({cx - s * 0.2f, cy - s * 0.16f, s * 0.4f, s * 0.05f}, a);
            DrawRectangleRec({cx - s * 0.03f, cy + s * 0.06f, s * 0.06f, s * 0.12f}, Shade(a, 0.8f));
            DrawRectangleRec({cx - s * 0.12f, cy + s * 0.17f, s * 0.24f, s * 0.06f}, Shade(a, 0.7f));
            DrawCustomStar(cx, cy - s * 0.04f, s * 0.06f, s * 0.025f, {255, 250, 230, 255});
            break;
        }
        case 8: {  // pulsing club bars and a ring beating in time
            int bars = 12;
            float bw = r.width / bars;
            for (int i = 0; i < bars; i++) {
                // Each bar's height runs from 20% to 70% of the art at most, scaled per bar by a
                // fixed random factor.
                float h = r.height * (0.2f + 0.5f * fabsf(sinf(t * 3.2f + i * 0.7f)) * (0.6f + 0.4f * Hash01(i, 8)));
                DrawRectangle((int)(r.x + i * bw + 2), (int)(r.y + r.height - h), (int)bw - 4, (int)h, ScaleAlpha(a, 0.75f));
            }
            float beat = fmodf(t * 2.1f, 1.0f);
            // The ring grows and fades out over each beat, then restarts small.
            DrawRing({cx, cy}, s * (0.15f + 0.2f * beat), s * (0.17f + 0.2f * beat), 0, 360, 48, ScaleAlpha(a, 1.0f - beat));
            break;
        }
        default: {  // the silent card: a speaker with a cross
            DrawRectangleRec({cx - s * 0.22f, cy - s * 0.08f, s * 0.12f, s * 0.16f}, a);
            DrawTriangleAnyWinding({cx - s * 0.1f, cy - s * 0.08f}, {cx + s * 0.06f, cy - s * 0.22f}, {cx + s * 0.06f, cy + s * 0.22f}, a);
            DrawTriangleAnyWinding({cx - s * 0.1f, cy - s * 0.08f}, {cx + s * 0.06f, cy + s * 0.22f}, {cx - s * 0.1f, cy + s * 0.08f}, a);
            DrawLineEx({cx + s * 0.12f, cy - s * 0.1f}, {cx + s * 0.3f, cy + s * 0.1f}, 4, {255, 110, 110, 255});
            DrawLineEx({cx + s * 0.3f, cy - s * 0.1f}, {cx + s * 0.12f, cy + s * 0.1f}, 4, {255, 110, 110, 255});
            break;
        }
    }
    if (playing) {
        // A small equaliser in the corner while the track plays.
        for (int i = 0; i < 4; i++) {
            // Each of the four bars bounces between 6 and 18 pixels at its own rate.
            float h = 6 + 12 * fabsf(sinf(t * (5.0f + i) + i));
            DrawRectangle((int)(r.x + r.width - 34 + i * 7), (int)(r.y + 24 - h), 5, (int)h, {255, 255, 255, 220});
        }
    }
    // Restores the cards' clip, if any, for the next card.
    EndCardScissor();
}

// One card: artwork (veiled when locked), name, subtitle, preview button,
// length, the seek bar while previewing, and the state button.
static void DrawSoundtrackCard(Rectangle c, int track, float t) {
    SoundtrackCardParts p = GetSoundtrackCardParts(c);
    Color a = MusicTrackAccent(track);
    bool silent = track == SOUNDTRACK_NO_MUSIC;
    bool locked = !silent && !IsMusicTrackUnlocked(track);
    // The silent card counts as selected exactly when the open column's mask is empty.
    bool selected = silent ? *SoundtrackEditedMask() == 0 : InMask(track);
    bool previewing = !silent && GetSoundtrackPreviewTrack() == track;
    bool hot = Hover(c);

    DrawRectangleRounded({c.x + 3, c.y + 5, c.width, c.height}, 0.08f, 8, {0, 0, 0, 120});
    DrawRectangleRounded(c, 0.08f, 8, hot ? Color{30, 24, 44, 250} : Color{20, 16, 30, 250});
    float pulse = 0.5f + 0.5f * sinf(t * 3.0f);
    // The first match wins: a solid accent when selected, a pulsing edge while previewing,
    // otherwise a faint edge that brightens on hover.
    Color edge = selected ? a : previewing ? ScaleAlpha(a, 0.6f + 0.4f * pulse) : ScaleAlpha(a, hot ? 0.7f : 0.35f);
    DrawRectangleRoundedLinesEx(c, 0.08f, 8, selected ? 2.5f : 1.5f, edge);

    DrawMusicArtwork(p.art, track, t, previewing);
    if (locked) {
        // The veil is drawn over the artwork after it, so the motif shows through darkened.
        DrawRectangleRec(p.art, {6, 4, 10, 170});
        int lw = MeasureText("LOCKED", 18);
        float ly = p.art.y + p.art.height / 2 - 9;
        DrawRectangle((int)(p.art.x + p.art.width / 2 - lw / 2 - 10), (int)ly - 5, lw + 20, 28, {0, 0, 0, 160});
        PageTextCentered("LOCKED", p.art.x + p.art.width / 2, ly, 18, {235, 225, 245, 255});
    }

    const char* name = silent ? "NO MUSIC" : GetMusicTrackName(track);
    // The size falls from 18 towards 13 until the name fits the card. The (18 - size) offset
    // lowers smaller text so it stays close to the subtitle.
    int size = PageFitText(name, 18, 13, c.width - 16, 40);
    DrawText(name, (int)c.x + 8, (int)p.nameY + (18 - size), size, locked ? Color{190, 180, 205, 255} : WHITE);
    char sub[32];
    DrawText(SoundtrackSubtitle(track, sub, sizeof sub), (int)c.x + 8, (int)p.subtitleY, 11,
             locked ? Color{230, 170, 120, 255} : ScaleAlpha(a, 0.9f));

    if (!silent) {
        // The round preview button: a play triangle, or pause bars while previewing.
        bool hotPreview = Hover(p.preview);
        DrawRectangleRounded(p.preview, 1.0f, 12, hotPreview ? Shade(a, 0.5f) : Shade(a, 0.25f));
        DrawRectangleRoundedLinesEx(p.preview, 1.0f, 12, 1.5f, previewing ? a : ScaleAlpha(a, 0.7f));
        float px = p.preview.x + p.preview.width / 2, py = p.preview.y + p.preview.height / 2;
        if (previewing) {
            DrawRectangle((int)(px - 8), (int)(py - 9), 6, 18, WHITE);
            DrawRectangle((int)(px + 2), (int)(py - 9), 6, 18, WHITE);
        } else {
            DrawTriangleAnyWinding({px - 6, py - 10}, {px - 6, py + 10}, {px + 10, py}, WHITE);
        }
        float len = GetMusicTrackLength(track);
        char lenText[16];
        const char* lt = SoundtrackLengthText(len, lenText, sizeof lenText);
        // The length is right-aligned in the 44 pixels GetSoundtrackCardParts leaves to the right
        // of the seek bar.
        DrawText(lt, (int)(c.x + c.width - 8 - MeasureText(lt, 13)), (int)(py - 6), 13, {200, 192, 220, 255});
        if (previewing && p.seek.width > 0) {
            float played = GetSoundtrackPreviewTimePlayed(track);
            float k = len > 0.0f ? played / len : 0.0f;
            // The fraction played is clamped to 0..1; an unknown length counts as 0.
            k = k < 0.0f ? 0.0f : (k > 1.0f ? 1.0f : k);
            Rectangle groove = {p.seek.x, p.seek.y + p.seek.height / 2 - 3, p.seek.width, 6};
            DrawRectangleRounded(groove, 1.0f, 6, {50, 44, 66, 255});
            DrawRectangleRounded({groove.x, groove.y, groove.width * k, groove.height}, 1.0f, 6, a);
            // The knob grows while a drag is active.
            bool dragging = musicPreviewScrubTrack >= 0;
            Vector2 knob = {groove.x + groove.width * k, groove.y + 3};
            DrawCircleV(knob, dragging ? 8.0f : 6.5f, WHITE);
            DrawCircleV(knob, dragging ? 5.0f : 4.0f, a);
        }
    }

    // The state button.
    char buf[32];
    const char* label = SoundtrackButtonLabel(track, buf, sizeof buf);
    // A buy label is recognised by pointer identity, since only the BUY case returns buf.
    bool buy = label == buf;
    bool dim = !strcmp(label, "NEED COINS") || !strcmp(label, "LOCKED");
    Color fill = selected ? Shade(a, 0.55f) : buy ? Shade(pal_coin, 0.45f) : dim ? Color{28, 24, 38, 255} : Shade(a, 0.22f);
    // Hover lightens only active, unselected buttons; dim and selected buttons stay as they are.
    if (hot && !dim && !selected) fill = Lighten(fill, 20, 20, 20);
    DrawRectangleRounded(p.button, 0.4f, 8, fill);
    DrawRectangleRoundedLinesEx(p.button, 0.4f, 8, 1.0f, dim ? Color{70, 62, 88, 255} : ScaleAlpha(selected ? WHITE : a, 0.7f));
    Color ink = dim ? Color{130, 120, 150, 255} : WHITE;
    if (buy) {
        int w = MeasureText(label, 14);
        // The coin and label are centred as one group of width w + 18, with the coin in the first
        // 12 pixels.
        float bx = p.button.x + p.button.width / 2 - (w + 18) / 2.0f;
        CoinDisc({bx + 6, p.button.y + 13}, 6);
        DrawText(label, (int)(bx + 18), (int)p.button.y + 6, 14, ink);
    } else {
        PageTextCentered(label, p.button.x + p.button.width / 2, p.button.y + 6, 14, ink);
    }
}

// Draws the page and takes its input.
void DrawSoundtrackPage(float t, int width, int height) {
    Color colour = MenuPageColor(PAGE_SOUNDTRACK);
    DrawSubPanel(MenuPageTitle(PAGE_SOUNDTRACK), colour, t, width, height);
    // The layout is built before the scroll step and again after it, so cards, controls and hit
    // tests all use this frame's offset.
    SoundtrackLayout l = GetSoundtrackLayout(width, height);
    // Scrolling waits for the opening frame to pass, just as clicks do.
    if (l.maxScroll > 0 && PageClicksAllowed(opening)) {
        soundtrackScroll = PageScrollStep(soundtrackScroll, l.maxScroll);
        l = GetSoundtrackLayout(width, height);
    }
    RegisterSoundtrackControls(l);
    // Input is handled before any card is drawn, so this frame's clicks already show in the labels
    // and masks.
    SoundtrackPageHandleInput(l);

    // The balance, top left.
    char coins[32];
    snprintf(coins, sizeof coins, "%d", coin_balance);
    CoinDisc({l.contentX + 10, 66}, 9);
    DrawText(coins, (int)l.contentX + 26, 57, 20, pal_coin);

    // RESET DEFAULTS.
    bool hotReset = Hover(l.reset);
    DrawRectangleRounded(l.reset, 0.4f, 8, hotReset ? Shade(colour, 0.4f) : Color{26, 20, 38, 240});
    DrawRectangleRoundedLinesEx(l.reset, 0.4f, 8, 1.0f, ScaleAlpha(colour, hotReset ? 1.0f : 0.6f));
    PageTextCentered("RESET DEFAULTS", l.reset.x + l.reset.width / 2, l.reset.y + 8, 13, hotReset ? WHITE : Color{215, 205, 235, 255});

    // The two tabs.
    for (int i = 0; i < 2; i++) {
        Rectangle r = l.tabs[i];
        // The second tab's rectangle is inset 5 pixels on the left, and both tabs are 5 narrower,
        // which leaves a gap between them.
        bool on = musicShopContext == i, hot = Hover(r);
        Color c = TAB_COLOR[i];
        Rectangle inner = {r.x + (i == 0 ? 0 : 5), r.y, r.width - 5, r.height};
        if (on) DrawRectangleRounded({inner.x - 2, inner.y - 2, inner.width + 4, inner.height + 4}, 0.4f, 8, ScaleAlpha(c, 0.25f));
        DrawRectangleRounded(inner, 0.4f, 8, on ? Shade(c, 0.5f) : hot ? Shade(c, 0.25f) : Color{24, 20, 34, 240});
        DrawRectangleRoundedLinesEx(inner, 0.4f, 8, on ? 2.0f : 1.0f, on ? c : ScaleAlpha(c, 0.5f));
        PageTextCentered(TAB_LABEL[i], inner.x + inner.width / 2, inner.y + 8, 16, on ? WHITE : ScaleAlpha(c, 0.9f));
        // Focus entries 1 and 2 are the tabs, matching SoundtrackPageActivate.
        if (PageFocused(i + 1)) DrawMenuFocusRing(inner, c, t);
    }
    const char* hint = musicShopContext == 0 ? "Tracks that take turns on the home screen" : "Tracks that take turns during a run";
    PageTextCentered(hint, l.contentX + l.contentW / 2, 150, 12, {170, 160, 195, 255});

    if (l.maxScroll > 0) {
        // The clip is 4 pixels wider than the view on each side, so card outlines at the edges are
        // not cut. gCardsClip must be set before the cards are drawn, since CardScissor reads it.
        gCardsClip = {l.view.x - 4, l.view.y, l.view.width + 8, l.view.height};
        CardScissor(gCardsClip);
    }
    for (int k = 0; k < SOUNDTRACK_CARD_COUNT; k++) DrawSoundtrackCard(l.cards[k], SOUNDTRACK_CARD_TRACK[k], t);
    if (l.maxScroll > 0) {
        // gCardsClip is cleared so later CardScissor calls outside the grid are not cut to it.
        EndScissorMode();
        gCardsClip = {};
        // The bar is given a total content height of view height + maxScroll, with the bar area
        // extending 14 pixels right of the view.
        DrawPageScrollBar({l.view.x, l.view.y, l.view.width + 14, l.view.height},
                          l.view.height + (float)l.maxScroll, soundtrackScroll, colour);
    }
}
