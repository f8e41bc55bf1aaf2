// Pause menu, leave confirmation and the end-of-round overlays: their state,
// the rectangles shared by drawing and clicks, their texts and their drawing.
#include "ui/pause.h"

#include <cmath>
#include <cstdio>

#include "challenges/challenges.h"
#include "core/run_state.h"
#include "core/clock.h"
#include "core/raw_input.h"
#include "core/settings.h"
#include "core/world.h"
#include "input/actions.h"
#include "ui/page_controls.h"
#include "ui/page_kit.h"
#include "ui/settings_panel.h"

bool pauseSettingsOpen = false;
bool pauseLeaveConfirm = false;
int capturingAction = -1;
int capturingSlot = -1;

// Puts the pause and capture state back to start-up values.
void ResetPauseState() {
    pauseSettingsOpen = false;
    pauseLeaveConfirm = false;
    capturingAction = -1;
    capturingSlot = -1;
    settingsScroll = 0;
}

// Pause panel and its three buttons (resume, settings, menu); null pointers are skipped.
void GetPauseMenuLayout(Rectangle* panel, Rectangle* resume, Rectangle* settings, Rectangle* menu) {
    Rectangle p = {(float)(ScreenW() / 2 - 230), (float)(ScreenH() / 2 - 136), 460.0f, 272.0f};
    if (panel) *panel = p;
    if (resume) *resume = {p.x + 110, p.y + 104, 240, 36};
    if (settings) *settings = {p.x + 110, p.y + 150, 240, 36};
    if (menu) *menu = {p.x + 110, p.y + 196, 240, 36};
}

// Leave-confirmation panel with its cancel (left) and confirm (right) buttons.
void GetPauseLeaveConfirmLayout(Rectangle* panel, Rectangle* confirm, Rectangle* cancel) {
    Rectangle p = {(float)(ScreenW() / 2 - 230), (float)(ScreenH() / 2 - 114), 460.0f, 228.0f};
    if (panel) *panel = p;
    if (cancel) *cancel = {p.x + 40, p.y + 152, 180, 40};
    if (confirm) *confirm = {p.x + 240, p.y + 152, 180, 40};
}

bool PauseSettingsOpen() { return pauseSettingsOpen; }

// Opens the settings view (closing the confirmation) or closes it (ending a capture).
void PauseSettingsSet(bool open) {
    pauseSettingsOpen = open;
    if (open) {
        pauseLeaveConfirm = false;
        settingsScroll = 0;
    } else {
        SettingsCancelCapture();
    }
}

bool PauseLeaveConfirmOpen() { return pauseLeaveConfirm; }

// Opens or closes the leave confirmation; opening closes the settings view.
void PauseLeaveConfirmSet(bool open) {
    pauseLeaveConfirm = open;
    if (open) pauseSettingsOpen = false;
}

bool SettingsCapturingKey() { return capturingAction >= 0; }

void SettingsCancelCapture() {
    capturingAction = -1;
    capturingSlot = -1;
}

// The bindings are shown read-only, so there is no delete mode.
bool SettingsDeleteMode() { return false; }

void SettingsCancelDelete() {}

// ---- Looks and texts ----------------------------------------------------------------------

// Fill and outline of a pause or confirmation button, hovered or not.
void PauseButtonLook(int button, bool hovered, Color* fill, Color* outline) {
    Color f = {24, 20, 42, 240}, o = {110, 95, 180, 255};
    switch (button) {
        case PB_RESUME:
            f = hovered ? Color{(unsigned char)(pal_pl.r / 6), (unsigned char)(pal_pl.g / 3),
                                (unsigned char)(pal_pl.b / 6), 255}
                        : Color{20, 40, 25, 240};
            o = hovered ? pal_pl : Color{40, 150, 50, 255};
            break;
        case PB_SETTINGS:
            f = hovered ? Color{40, 35, 70, 255} : Color{24, 20, 42, 240};
            o = hovered ? Color{180, 160, 255, 255} : Color{110, 95, 180, 255};
            break;
        case PB_MENU:
        case PB_CONFIRM:
            f = hovered ? Color{(unsigned char)(pal_pd.r / 3), (unsigned char)(pal_pd.g / 7),
                                (unsigned char)(pal_pd.b / 7), 255}
                        : Color{45, 20, 18, 240};
            o = hovered ? pal_pd : Color{150, 40, 40, 255};
            break;
        case PB_CANCEL:
            f = hovered ? Color{32, 30, 50, 255} : Color{22, 20, 36, 240};
            o = hovered ? Color{180, 170, 220, 255} : Color{110, 100, 150, 220};
            break;
        default: break;
    }
    if (fill) *fill = f;
    if (outline) *outline = o;
}

// Green channel of "YOU  DIED": 38 + 28 g with g pulsing, or g = 0.55 when photosensitive.
int DiedTitleGreen(float overlaySeconds, bool photosensitive) {
    float g = photosensitive ? 0.55f : 0.5f + 0.5f * sinf(5.0f * overlaySeconds);
    return 38 + (int)(28.0f * g);
}

// Texts of the death and round-cleared overlays for the run kind and the way out.
void OverlayTextsFor(int state, bool challenge, float elapsed, OverlayText* out) {
    if (!out) return;
    *out = OverlayText{};
    char next[40], menu[40];
    FormatActionPrompt(ACT_NEXT_ROUND, next, sizeof next);
    FormatActionPrompt(ACT_BACK_TO_MENU, menu, sizeof menu);
    if (state == GS_DEAD) {
        snprintf(out->title, sizeof out->title, "YOU  DIED");
        out->titleColour = {230, (unsigned char)DiedTitleGreen(sttime, photosensitivity), 38, 255};
        out->titleSize = 64;
        if (challenge)
            snprintf(out->summary, sizeof out->summary, "Level %d/%d   Coins %d   Kills %d", roundn, 3, totcoi,
                     kills_game);
        else
            snprintf(out->summary, sizeof out->summary, "Round %d   Coins %d   Treasures %d   Kills %d", roundn,
                     totcoi, tottrs, kills_game);
        out->summaryColour = {185, 180, 205, 215};
        out->summarySize = 22;
        snprintf(out->hint, sizeof out->hint, "%s to restart   |   %s for menu", next, menu);
    } else if (state == GS_CLEARED) {
        bool finished = challenge && roundn >= 3;
        const char* title = finished    ? "CHALLENGE COMPLETE !"
                            : challenge ? "LEVEL CLEARED !"
                            : wasportal ? "PORTAL  USED !"
                                        : "TREASURE  FOUND !";
        snprintf(out->title, sizeof out->title, "%s", title);
        out->titleColour = challenge ? Color{233, 188, 113, 255} : (wasportal ? pal_port : pal_tres);
        out->titleSize = 52;
        if (challenge) {
            int e = elapsed > 0.0f ? (int)elapsed : 0;
            snprintf(out->summary, sizeof out->summary, "Time %02d:%02d   Coins %d   Kills %d", e / 60, e % 60,
                     totcoi, kills_game);
            snprintf(out->hint, sizeof out->hint, "%s for %s", next, finished ? "challenge menu" : "next level");
        } else {
            snprintf(out->summary, sizeof out->summary, "Coins : %d   Kills : %d", totcoi, kills_game);
            snprintf(out->hint, sizeof out->hint, "%s for next round", next);
        }
        out->summaryColour = pal_coin;
        out->summarySize = 28;
    }
}

// ---- Drawing ----------------------------------------------------------------------------------

// Draws one rounded button with its label; textDy is the label's offset from the top.
static void DrawPauseButtonBox(Rectangle r, int id, const char* label, int textDy) {
    bool hovered = CheckCollisionPointRec(RawMousePos(), r);
    Color fill, outline;
    PauseButtonLook(id, hovered, &fill, &outline);
    DrawRectangleRounded(r, 0.25f, 8, fill);
    DrawRectangleRoundedLines(r, 0.25f, 8, outline);
    PageTextCenteredIn(r, label, (int)r.y + textDy, 20, {230, 235, 240, 255});
}

// The leave confirmation over the dimmed pause menu.
static void DrawLeaveConfirm() {
    Rectangle panel, confirm, cancel;
    GetPauseLeaveConfirmLayout(&panel, &confirm, &cancel);
    DrawRectangle(0, 0, ScreenW(), ScreenH(), {0, 0, 0, 140});
    DrawRectangleRounded(panel, 0.08f, 8, {12, 8, 16, 250});
    DrawRectangleRoundedLines(panel, 0.08f, 8, {180, 60, 60, 220});
    PageTextCenteredIn(panel, "LEAVE THIS RUN?", (int)panel.y + 28, 28, {240, 210, 210, 255});
    PageTextCenteredIn(panel, "Your current run will be lost.", (int)panel.y + 78, 18, {175, 160, 175, 230});
    DrawLine((int)panel.x + 16, (int)panel.y + 118, (int)(panel.x + panel.width) - 16, (int)panel.y + 118,
             {90, 50, 55, 180});
    DrawPauseButtonBox(cancel, PB_CANCEL, "CANCEL", 10);
    DrawPauseButtonBox(confirm, PB_CONFIRM, "CONFIRM", 10);
    PageControlAdd(cancel, "cancel");
    PageControlAdd(confirm, "confirm");
}

// Draws the pause screen: its buttons, the settings view or the leave confirmation.
void DrawPauseMenu() {
    SetSettingsPanelOpen(pauseSettingsOpen);
    if (pauseSettingsOpen) {
        DrawRectangle(0, 0, ScreenW(), ScreenH(), {0, 0, 0, 160});
        DrawSettingsPanel((float)ClockNow(), true);
        return;
    }
    Rectangle panel, resume, settings, menu;
    GetPauseMenuLayout(&panel, &resume, &settings, &menu);
    DrawRectangleRounded(panel, 0.08f, 8, {10, 8, 18, 240});
    DrawRectangleRoundedLines(panel, 0.08f, 8, pal_w);
    PageTextCenteredIn(panel, "PAUSED", (int)panel.y + 20, 36, {215, 210, 235, 255});
    char keys[24], line[96];
    FormatActionPrompt(ACT_PAUSE, keys, sizeof keys);
    snprintf(line, sizeof line, "%s or the pause icon resumes the game", keys);
    PageTextCenteredIn(panel, line, (int)panel.y + 68, 16, {160, 155, 185, 255});
    DrawLine((int)panel.x + 16, (int)panel.y + 50, (int)(panel.x + panel.width) - 16, (int)panel.y + 50,
             {65, 58, 88, 180});
    DrawPauseButtonBox(resume, PB_RESUME, "RESUME", 8);
    DrawPauseButtonBox(settings, PB_SETTINGS, "SETTINGS", 8);
    DrawPauseButtonBox(menu, PB_MENU, "MENU", 8);
    if (!pauseLeaveConfirm) {  // under the confirmation they are out of reach
        PageControlAdd(resume, "resume");
        PageControlAdd(settings, "settings");
        PageControlAdd(menu, "menu");
    }
    if (pauseLeaveConfirm) DrawLeaveConfirm();
}

// Draws the death or round-cleared overlay over the dimmed round (t is unused: the
// death pulse follows the overlay's own clock).
void DrawOverlay(float) {
    int W = ScreenW(), H = ScreenH();
    DrawRectangle(0, 0, W, H, {0, 0, 0, 175});
    if (gs != GS_DEAD && gs != GS_CLEARED) return;
    bool challenge = ChallengeRunActive();
    OverlayText o;
    OverlayTextsFor(gs, challenge, challenge ? ChallengeElapsed() : 0.0f, &o);
    bool dead = gs == GS_DEAD;
    int w = MeasureText(o.title, o.titleSize);
    int tx = W / 2 - w / 2;
    int ty = dead ? H / 2 - 56 : H / 2 - 48;
    DrawText(o.title, tx + 2, ty + 2, o.titleSize, {0, 0, 0, 140});
    DrawText(o.title, tx, ty, o.titleSize, o.titleColour);
    DrawText(o.summary, W / 2 - MeasureText(o.summary, o.summarySize) / 2, H / 2 + 22, o.summarySize,
             o.summaryColour);
    DrawText(o.hint, W / 2 - MeasureText(o.hint, 20) / 2, dead ? H / 2 + 62 : H / 2 + 64, 20,
             {140, 135, 165, 195});
}
