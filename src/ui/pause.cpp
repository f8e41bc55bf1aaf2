// Pause menu, leave confirmation and the end-of-round overlays: their state,
// the rectangles shared by drawing and clicks, their texts and their drawing.
#include "ui/pause.h"

#include <cmath>
#include <cstdio>

#include "challenges/challenges.h"
#include "core/run_state.h"
#include "core/clock.h"
#include "core/raw_input.h"
#include "core/replay_file.h"
#include "core/settings.h"
#include "core/shapes.h"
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

// The scale of the pause menu and the overlays: the layout scale, but never
// below 1 while their 460 x 300 panel fits the window at 1.
static float PauseScale() {
    float s = MakeUI().scale;
    if (s >= 1.0f) return s;
    float fit = fminf((float)ScreenW() / 520.0f, (float)ScreenH() / 320.0f);
    return fmaxf(s, fminf(1.0f, fit));
}

// A rectangle of the pause canvas in window pixels.
static Rectangle PauseToScreen(Rectangle r, float s) { return {r.x * s, r.y * s, r.width * s, r.height * s}; }

// The pause canvas: the window in pause-scaled pixels.
static void PauseCanvas(float s, float* w, float* h) {
    *w = (float)ScreenW() / s;
    *h = (float)ScreenH() / s;
}

// Pause panel and its three buttons on the pause canvas.
static void PauseMenuDesign(float cw, float ch, Rectangle* panel, Rectangle* resume, Rectangle* settings,
                            Rectangle* menu) {
    Rectangle p = {floorf(cw / 2 - 230), floorf(ch / 2 - 136), 460.0f, 272.0f};
    *panel = p;
    *resume = {p.x + 110, p.y + 104, 240, 36};
    *settings = {p.x + 110, p.y + 150, 240, 36};
    *menu = {p.x + 110, p.y + 196, 240, 36};
}

// Leave-confirmation panel with its buttons on the pause canvas.
static void LeaveConfirmDesign(float cw, float ch, Rectangle* panel, Rectangle* confirm, Rectangle* cancel) {
    Rectangle p = {floorf(cw / 2 - 230), floorf(ch / 2 - 114), 460.0f, 228.0f};
    *panel = p;
    *cancel = {p.x + 40, p.y + 152, 180, 40};
    *confirm = {p.x + 240, p.y + 152, 180, 40};
}

// Pause panel and its three buttons (resume, settings, menu) in window pixels; null pointers are skipped.
void GetPauseMenuLayout(Rectangle* panel, Rectangle* resume, Rectangle* settings, Rectangle* menu) {
    float s = PauseScale(), cw, ch;
    PauseCanvas(s, &cw, &ch);
    Rectangle p, r, st, m;
    PauseMenuDesign(cw, ch, &p, &r, &st, &m);
    if (panel) *panel = PauseToScreen(p, s);
    if (resume) *resume = PauseToScreen(r, s);
    if (settings) *settings = PauseToScreen(st, s);
    if (menu) *menu = PauseToScreen(m, s);
}

// Leave-confirmation panel with its cancel (left) and confirm (right) buttons in window pixels.
void GetPauseLeaveConfirmLayout(Rectangle* panel, Rectangle* confirm, Rectangle* cancel) {
    float s = PauseScale(), cw, ch;
    PauseCanvas(s, &cw, &ch);
    Rectangle p, c, x;
    LeaveConfirmDesign(cw, ch, &p, &c, &x);
    if (panel) *panel = PauseToScreen(p, s);
    if (confirm) *confirm = PauseToScreen(c, s);
    if (cancel) *cancel = PauseToScreen(x, s);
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

// The pause menu's line under its title, with the pause action's key (or button) for the device last used.
void PauseMenuHint(char* dst, int len) {
    if (!dst || len <= 0) return;
    char keys[24];
    FormatActionPrompt(ACT_PAUSE, keys, sizeof keys);
    snprintf(dst, (size_t)len, "%s or the pause icon resumes the game", keys);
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

// Draws one rounded button with its label on the pause canvas and registers it
// under `name` (none when null); textDy is the label's offset from the top.
static void DrawPauseButtonBox(Rectangle r, int id, const char* label, int textDy, const char* name, float s) {
    Vector2 m = RawMousePos();
    bool hovered = CheckCollisionPointRec({m.x / s, m.y / s}, r);
    Color fill, outline;
    PauseButtonLook(id, hovered, &fill, &outline);
    DrawRectangleRounded(r, 0.25f, 8, fill);
    DrawRectangleRoundedLines(r, 0.25f, 8, outline);
    PageTextCenteredIn(r, label, (int)r.y + textDy, 20, {230, 235, 240, 255});
    if (name) PageControlAdd(PauseToScreen(r, s), name);
}

// Starts drawing on the pause canvas.
static void BeginPauseCanvas(float s) {
    Camera2D cam = {};
    cam.zoom = s;
    BeginMode2D(cam);
}

// The leave confirmation over the dimmed pause menu.
static void DrawLeaveConfirm(float s) {
    float cw, ch;
    PauseCanvas(s, &cw, &ch);
    Rectangle panel, confirm, cancel;
    LeaveConfirmDesign(cw, ch, &panel, &confirm, &cancel);
    DrawRectangle(0, 0, ScreenW(), ScreenH(), {0, 0, 0, 140});
    BeginPauseCanvas(s);
    DrawRectangleRounded(panel, 0.08f, 8, {12, 8, 16, 250});
    DrawRectangleRoundedLines(panel, 0.08f, 8, {180, 60, 60, 220});
    PageTextCenteredIn(panel, "LEAVE THIS RUN?", (int)panel.y + 28, 28, {240, 210, 210, 255});
    PageTextCenteredIn(panel, "Your current run will be lost.", (int)panel.y + 78, 18, {175, 160, 175, 230});
    DrawLine((int)panel.x + 16, (int)panel.y + 118, (int)(panel.x + panel.width) - 16, (int)panel.y + 118,
             {90, 50, 55, 180});
    DrawPauseButtonBox(cancel, PB_CANCEL, "CANCEL", 10, "cancel", s);
    DrawPauseButtonBox(confirm, PB_CONFIRM, "CONFIRM", 10, "confirm", s);
    EndMode2D();
}

// Draws the pause screen: its buttons, the settings view or the leave confirmation.
// The play frame's list of controls starts here.
void DrawPauseMenu() {
    PageControlsBeginFrame();
    SetSettingsPanelOpen(pauseSettingsOpen);
    if (pauseSettingsOpen) {
        DrawRectangle(0, 0, ScreenW(), ScreenH(), {0, 0, 0, 160});
        PageViewBegin(true);
        DrawSettingsPanel((float)ClockNow(), true);
        PageViewEnd();
        return;
    }
    float s = PauseScale(), cw, ch;
    PauseCanvas(s, &cw, &ch);
    Rectangle panel, resume, settings, menu;
    PauseMenuDesign(cw, ch, &panel, &resume, &settings, &menu);
    BeginPauseCanvas(s);
    DrawRectangleRounded(panel, 0.08f, 8, {10, 8, 18, 240});
    DrawRectangleRoundedLines(panel, 0.08f, 8, pal_w);
    PageTextCenteredIn(panel, "PAUSED", (int)panel.y + 14, 36, {215, 210, 235, 255});
    char line[96];
    PauseMenuHint(line, sizeof line);
    DrawLine((int)panel.x + 16, (int)panel.y + 60, (int)(panel.x + panel.width) - 16, (int)panel.y + 60,
             {65, 58, 88, 180});
    int hintSize = PageFitText(line, 16, 10, panel.width - 32);
    PageTextCenteredIn(panel, line, (int)panel.y + 72, hintSize, {160, 155, 185, 255});
    // Under the leave confirmation only its own buttons take clicks.
    bool live = !pauseLeaveConfirm;
    DrawPauseButtonBox(resume, PB_RESUME, "RESUME", 8, live ? "resume" : nullptr, s);
    DrawPauseButtonBox(settings, PB_SETTINGS, "SETTINGS", 8, live ? "settings" : nullptr, s);
    DrawPauseButtonBox(menu, PB_MENU, "MENU", 8, live ? "menu" : nullptr, s);
    EndMode2D();
    if (pauseLeaveConfirm) DrawLeaveConfirm(s);
}

// The overlay's WATCH button below its hint, on the pause canvas.
static Rectangle OverlayWatchDesign(int W, int H) { return {(float)(W / 2 - 64), (float)(H / 2 + 100), 128.0f, 38.0f}; }

// Draws the death or round-cleared overlay over the dimmed round (t is unused: the
// death pulse follows the overlay's own clock). Keys move on from it; its one control is WATCH, for a
// run that ended here and whose replay was kept.
void DrawOverlay(float) {
    PageControlsBeginFrame();
    DrawRectangle(0, 0, ScreenW(), ScreenH(), {0, 0, 0, 175});
    if (gs != GS_DEAD && gs != GS_CLEARED) return;
    float s = PauseScale(), cw, ch;
    PauseCanvas(s, &cw, &ch);
    int W = (int)cw, H = (int)ch;
    bool challenge = ChallengeRunActive();
    OverlayText o;
    OverlayTextsFor(gs, challenge, challenge ? ChallengeElapsed() : 0.0f, &o);
    bool dead = gs == GS_DEAD;
    int titleSize = PageFitText(o.title, o.titleSize, 20, (float)W - 24);
    int summarySize = PageFitText(o.summary, o.summarySize, 10, (float)W - 24);
    int hintSize = PageFitText(o.hint, 20, 10, (float)W - 24);
    BeginPauseCanvas(s);
    int w = MeasureText(o.title, titleSize);
    int tx = W / 2 - w / 2;
    int ty = dead ? H / 2 - 56 : H / 2 - 48;
    DrawText(o.title, tx + 2, ty + 2, titleSize, {0, 0, 0, 140});
    DrawText(o.title, tx, ty, titleSize, o.titleColour);
    DrawText(o.summary, W / 2 - MeasureText(o.summary, summarySize) / 2, H / 2 + 22, summarySize, o.summaryColour);
    DrawText(o.hint, W / 2 - MeasureText(o.hint, hintSize) / 2, dead ? H / 2 + 62 : H / 2 + 64, hintSize,
             {140, 135, 165, 195});
    // The run just played, when it ended here and its replay was kept.
    bool ended = dead || (challenge && roundn > 2);
    if (ended && replayLastRunPath[0]) {
        Rectangle r = OverlayWatchDesign(W, H);
        Vector2 m = RawMousePos();
        bool hot = CheckCollisionPointRec({m.x / s, m.y / s}, r);
        DrawRectangleRounded(r, 0.3f, 6, hot ? Color{70, 40, 52, 235} : Color{40, 28, 40, 220});
        DrawRectangleRoundedLinesEx(r, 0.3f, 6, 2.0f, {230, 80, 90, 255});
        float cy = r.y + r.height / 2.0f;
        DrawTriangle({r.x + 14.0f, cy - 7.0f}, {r.x + 14.0f, cy + 7.0f}, {r.x + 25.0f, cy}, {230, 80, 90, 255});
        DrawText("WATCH", (int)r.x + 34, (int)(cy - 10.0f), 20, {243, 238, 228, 255});
        if (PageControlClicked(PauseToScreen(r, s), "watch", sttime >= 0.45f)) ReplayRequestWatch(replayLastRunPath);
    }
    EndMode2D();
}

// The overlay's WATCH button below its hint, in window pixels.
Rectangle OverlayWatchRect() {
    float s = PauseScale(), cw, ch;
    PauseCanvas(s, &cw, &ch);
    return PauseToScreen(OverlayWatchDesign((int)cw, (int)ch), s);
}
