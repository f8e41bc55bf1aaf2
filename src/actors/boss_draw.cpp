// Boss drawing: the attack warnings, the five boss skins in their poses, the
// cannons with their balls, the health bar and the small previews.
#include <cmath>

#include "actors/boss.h"
#include "core/colours.h"
#include "core/particles.h"
#include "core/raw_input.h"
#include "core/settings.h"
#include "core/shapes.h"
#include "core/view_scale.h"
#include "core/world.h"

// Body radius in world pixels; a tile is 32 pixels (BossCX and BossCY step by 32 per tile), so a
// normal body is a little smaller than one tile across its radius.
static constexpr float BODY_R = 28.0f;
// Size factor for the two big skins, tiers 2 and 4: 28 × 1.42 ≈ 39.8 pixels.
static constexpr float BIG_BODY = 1.42f;
static constexpr float PI_F = 3.14159265f;

// Warning colours: DASH_GLOW and DASH_CORE are the outer and inner strokes of the dash line, drawn
// with additive blending, so they brighten whatever lies under them.
static constexpr Color DASH_GLOW = {210, 5, 20, 255};
static constexpr Color DASH_CORE = {255, 25, 35, 255};
static constexpr Color WARN_YELLOW = {255, 220, 60, 255};
static constexpr Color FIRE_LABEL = {255, 150, 40, 255};
static constexpr Color WINDUP_RED = {235, 70, 70, 255};

// Everything one skin needs to draw itself in one pose.
struct SkinArgs {
    // Centre in pixels, body radius in pixels, and the animation clock that drives every wave,
    // orbit and flicker.
    float x, y, R, t;
    int pose;        // 0 idle, 1 wind-up, 2 dash, 3 fire, 4 recover
    bool flash;      // immunity white
    float lx, ly;    // unit direction the face turns to
    float windup;    // 0..1 progress of the current wind-up
    bool photo;      // photosensitive: steady instead of pulsing
};

// ---- Small helpers -----------------------------------------------------------------

// c moved towards black (k < 1) or towards white (k > 1) per channel.
static Color ShadeTowards(Color c, float k) {
    // For k ≤ 1 each channel is scaled towards 0; for k > 1 it moves by (k − 1) of the way towards
    // 255. For example v = 100 gives 55 at k = 0.55 and 169 at k = 1.45 (100 + 155 × 0.45, cut to
    // an integer). The clamp keeps other k values inside 0..255. Alpha is left untouched.
    auto ch = [k](unsigned char v) {
        float f = k <= 1.0f ? (float)v * k : (float)v + (255.0f - (float)v) * (k - 1.0f);
        return (unsigned char)(f < 0.0f ? 0.0f : (f > 255.0f ? 255.0f : f));
    };
    return Color{ch(c.r), ch(c.g), ch(c.b), c.a};
}

// A 0..1 wave; a steady middle value when photosensitive.
static float Pulse(const SkinArgs& s, float speed, float phase = 0.0f) {
    // A fixed 0.5 puts every pulsing size or alpha at the middle of its range, so photosensitive
    // players see the same shapes, held still.
    if (s.photo) return 0.5f;
    return 0.5f + 0.5f * sinf(speed * s.t + phase);
}

// The point at (dx, dy) body radii from the skin's centre.
static Vector2 At(const SkinArgs& s, float dx, float dy) {
    // Offsets are in body radii, so skin layouts scale with R. For example, with R = 28, At(s,
    // 0.5, −1) is 14 pixels right of and 28 pixels above the centre.
    return Vector2{s.x + dx * s.R, s.y + dy * s.R};
}


// Three little stars circling the head of a recovering boss.
static void DrawDizzyStars(const SkinArgs& s, float alphaK) {
    // Three stars 120° apart circle at 4 radians per unit of t. The orbit is wide (0.55R) and flat
    // (0.16R), centred 1.12R above the body centre, so it reads as a ring around the head.
    for (int i = 0; i < 3; i++) {
        float a = s.t * 4.0f + (float)i * 2.0f * PI_F / 3.0f;
        float sx = s.x + cosf(a) * s.R * 0.55f;
        float sy = s.y - s.R * 1.12f + sinf(a) * s.R * 0.16f;
        DrawCustomStar(sx, sy, 5.0f, 2.2f, WithAlpha(Color{240, 235, 170, 255}, 230.0f * alphaK));
    }
}

// Soft glow disc that fades out towards its rim.
static void Glow(Vector2 c, float r, Color col, float alpha) {
    // The centre gets the given alpha and the rim is fully transparent, so overlapping glows blend
    // softly.
    DrawCircleGradient(c, r, WithAlpha(col, alpha), WithAlpha(col, 0.0f));
}

// ---- CHAOS WARDEN ----------------------------------------------------------------------

// A purple horned orb with gold eyes and angry brows.
static void DrawSkin_ChaosWarden(const SkinArgs& s) {
    Vector2 c = {s.x, s.y};
    float p = Pulse(s, 5.0f);
    // A dull, greyed body marks the recover pose (pose 4); every other pose uses the palette's
    // boss colour.
    Color body = s.pose == 4 ? Color{110, 80, 130, 255} : pal_boss;

    // During the wind-up the glow grows with its progress, from 1.25R at alpha 130 to 1.85R at
    // alpha 255 when the wind-up is complete, so the player can judge when the dash will start.
    if (s.pose == 1)
        Glow(c, s.R * (1.25f + 0.6f * s.windup + 0.06f * p), WINDUP_RED, 130.0f + 125.0f * s.windup);
    else if (s.pose == 3)
        Glow(c, s.R * (1.35f + 0.1f * p), pal_fire, 130.0f);
    else
        Glow(c, s.R * (1.25f + 0.1f * p), pal_boss, s.pose == 4 ? 45.0f : 90.0f);

    // Horns behind the rim of the head.
    Color horn = FlashCol(Color{235, 220, 90, 255}, s.flash);
    Color hornDark = FlashCol(Color{190, 160, 55, 255}, s.flash);
    // Horns are drawn before the body disc, so the disc covers their bases and only the tips show
    // above the head. The lighter triangle is drawn first and the darker one inside it.
    for (int side = -1; side <= 1; side += 2) {
        float k = (float)side;
        DrawTriangleAnyWinding(At(s, 0.72f * k, -0.52f), At(s, 0.28f * k, -0.88f), At(s, 1.02f * k, -1.32f), horn);
        DrawTriangleAnyWinding(At(s, 0.62f * k, -0.62f), At(s, 0.45f * k, -0.78f), At(s, 0.98f * k, -1.24f), hornDark);
    }

    Color b = FlashCol(body, s.flash);
    DrawCircleQuick(c, s.R, b);
    // A thin darker rim (55% brightness) just inside the edge, then a soft highlight and a white
    // glint at the upper left.
    DrawRing(c, s.R - 3.0f, s.R, 0.0f, 360.0f, 40, FlashCol(ShadeTowards(body, 0.55f), s.flash));
    DrawCircleQuick(At(s, -0.32f, -0.36f), s.R * 0.34f, WithAlpha(ShadeTowards(b, 1.45f), 120.0f));
    DrawCircleQuick(At(s, -0.4f, -0.45f), s.R * 0.1f, WithAlpha(WHITE, 150.0f));

    // Eye colour by pose: gold when idle, white in the dash, fire colour in the breath, dull gold
    // when recovering. Pupils are drawn unflashed, so they stay dark during immunity.
    Color eye = Color{255, 200, 0, 255};
    if (s.pose == 2) eye = WHITE;
    if (s.pose == 3) eye = pal_fire;
    if (s.pose == 4) eye = Color{170, 140, 60, 255};
    Color brow = FlashCol(Color{55, 10, 65, 255}, s.flash);
    // In the wind-up and the dash the inner end of each brow drops 0.08R and the outer end 0.024R,
    // which steepens the angry slant.
    float browDrop = (s.pose == 1 || s.pose == 2) ? 0.08f : 0.0f;
    for (int side = -1; side <= 1; side += 2) {
        float k = (float)side;
        Vector2 e = At(s, 0.36f * k, -0.08f);
        DrawCircleQuick(e, s.R * 0.21f, FlashCol(eye, s.flash));
        // Pupils shift 0.08R along the look direction (lx, ly). They shrink to 0.06R in the dash,
        // a wide-eyed stare.
        Vector2 pu = {e.x + s.lx * s.R * 0.08f, e.y + s.ly * s.R * 0.08f};
        DrawCircleQuick(pu, s.R * (s.pose == 2 ? 0.06f : 0.095f), Color{30, 8, 40, 255});
        // A rectangle in body colour covers the top of each eye, so recovering eyes look half
        // shut.
        if (s.pose == 4)  // heavy lids
            DrawRectangleV(Vector2{e.x - s.R * 0.23f, e.y - s.R * 0.23f},
                           Vector2{s.R * 0.46f, s.R * 0.2f}, b);
        DrawLineEx(At(s, 0.62f * k, -0.44f + browDrop * 0.3f), At(s, 0.12f * k, -0.26f + browDrop),
                   s.R * 0.11f, brow);
    }

    // Mouth: a frown, gritted teeth before and during the dash, a fire maw.
    if (s.pose == 3) {
        // The fire maw sits 0.42R below the centre and is nudged towards the aim: 0.12R sideways
        // and 0.08R vertically.
        Vector2 m = At(s, s.lx * 0.12f, 0.42f + s.ly * 0.08f);
        DrawEllipseV(m, s.R * 0.3f, s.R * 0.2f, Color{40, 5, 10, 255});
        DrawEllipseV(m, s.R * 0.2f, s.R * 0.12f, pal_fire);
        DrawCircleQuick(m, s.R * 0.07f, Color{255, 240, 170, 255});
    } else if (s.pose == 1 || s.pose == 2) {
        // The teeth strip is split into four teeth by three lines at quarter widths.
        Rectangle r = {s.x - s.R * 0.32f, s.y + s.R * 0.3f, s.R * 0.64f, s.R * 0.2f};
        DrawRectangleRec(r, FlashCol(Color{245, 240, 225, 255}, s.flash));
        for (int i = 1; i < 4; i++) {
            float x = r.x + r.width * (float)i / 4.0f;
            DrawLineEx(Vector2{x, r.y}, Vector2{x, r.y + r.height}, 1.5f, Color{60, 20, 60, 255});
        }
        DrawRectangleLinesEx(r, 1.5f, Color{60, 20, 60, 255});
    } else {
        DrawLineEx(At(s, -0.28f, 0.46f), At(s, 0.0f, 0.36f), 3.0f, Color{50, 10, 60, 255});
        DrawLineEx(At(s, 0.0f, 0.36f), At(s, 0.28f, 0.46f), 3.0f, Color{50, 10, 60, 255});
    }
    if (s.pose == 4) DrawDizzyStars(s, 1.0f);
}

// ---- CRIMSON HERALD --------------------------------------------------------------------

// A crimson orb under a gold halo, with a crown spike, dark horns and slit eyes.
static void DrawSkin_CrimsonHerald(const SkinArgs& s) {
    Vector2 c = {s.x, s.y};
    float p = Pulse(s, 4.0f);
    // Recover swaps the crimson for a muted brown. The glow uses the body colour, brighter in the
    // wind-up.
    Color body = s.pose == 4 ? Color{110, 55, 48, 255} : Color{160, 28, 48, 255};
    Glow(c, s.R * (1.32f + 0.14f * p), body, s.pose == 1 ? 150.0f : 100.0f);

    Color halo = s.pose == 4 ? Color{150, 125, 70, 255} : Color{220, 180, 70, 255};
    DrawRing(c, s.R * 1.13f, s.R * 1.24f, 0.0f, 360.0f, 48, WithAlpha(halo, 210.0f));
    // The bright arc turns at 110 degrees per unit of t, four times faster during the wind-up.
    // Photosensitive play pins it at 0°. fmodf keeps the start angle inside 0..360.
    float speed = s.pose == 1 ? 4.0f * 110.0f : 110.0f;
    float a = s.photo ? 0.0f : fmodf(s.t * speed, 360.0f);
    DrawRing(c, s.R * 1.08f, s.R * 1.3f, a, a + 70.0f, 14, Color{255, 244, 190, 235});

    // Each horn is a darker triangle drawn over a slightly larger edge-coloured one, leaving a
    // thin outline. Horns and crown spikes come before the body disc so the disc covers their
    // bases.
    Color horn = FlashCol(Color{74, 18, 32, 255}, s.flash);
    Color hornEdge = FlashCol(Color{120, 40, 55, 255}, s.flash);
    for (int side = -1; side <= 1; side += 2) {
        float k = (float)side;
        DrawTriangleAnyWinding(At(s, 0.82f * k, -0.38f), At(s, 0.46f * k, -0.8f), At(s, 1.22f * k, -1.0f), hornEdge);
        DrawTriangleAnyWinding(At(s, 0.76f * k, -0.44f), At(s, 0.52f * k, -0.74f), At(s, 1.12f * k, -0.94f), horn);
    }
    Color gold = FlashCol(Color{225, 185, 75, 255}, s.flash);
    DrawTriangleAnyWinding(At(s, -0.2f, -0.86f), At(s, 0.2f, -0.86f), At(s, 0.0f, -1.5f), gold);
    DrawTriangleAnyWinding(At(s, -0.42f, -0.78f), At(s, -0.18f, -0.92f), At(s, -0.36f, -1.22f), gold);
    DrawTriangleAnyWinding(At(s, 0.42f, -0.78f), At(s, 0.18f, -0.92f), At(s, 0.36f, -1.22f), gold);

    Color b = FlashCol(body, s.flash);
    DrawCircleQuick(c, s.R, b);
    DrawCircleQuick(At(s, -0.3f, -0.38f), s.R * 0.3f, WithAlpha(ShadeTowards(b, 1.4f), 110.0f));
    // The dark inner face shifts 0.06R towards the look direction, so the whole face turns, not
    // just the eyes.
    Vector2 core = At(s, s.lx * 0.06f, -0.02f + s.ly * 0.06f);
    DrawCircleQuick(core, s.R * 0.6f, Color{42, 6, 16, 255});
    DrawRing(core, s.R * 0.58f, s.R * 0.64f, 0.0f, 360.0f, 36, FlashCol(ShadeTowards(body, 1.35f), s.flash));

    Color eye = WHITE;
    if (s.pose == 1) eye = Color{255, 150, 140, 255};
    if (s.pose == 3) eye = Color{255, 160, 50, 255};
    if (s.pose == 4) eye = Color{150, 125, 60, 255};
    // Eye openness: full idle, 0.6 in the wind-up, 0.35 when recovering.
    float open = s.pose == 1 ? 0.6f : (s.pose == 4 ? 0.35f : 1.0f);
    for (int side = -1; side <= 1; side += 2) {
        float k = (float)side;
        float ex = core.x + s.lx * s.R * 0.06f, ey = core.y + s.ly * s.R * 0.05f;
        // An angry almond slanting down towards the nose.
        Vector2 outerC = {ex + k * s.R * 0.46f, ey - s.R * 0.22f};
        Vector2 innerC = {ex + k * s.R * 0.07f, ey - s.R * 0.03f};
        // Each almond is two triangles sharing the outer-to-inner corner edge. Openness moves the
        // top point up and the bottom point down: at open 1 they sit 0.22R and 0.08R above the eye
        // line, at 0.35 only 0.155R and 0.106R, a narrow slit.
        Vector2 top = {ex + k * s.R * 0.26f, ey - s.R * (0.12f + 0.1f * open)};
        Vector2 bot = {ex + k * s.R * 0.24f, ey - s.R * (0.12f - 0.04f * open)};
        // Wind-up and breath add a glow behind each eye, centred between its corners at the height
        // of its top point.
        if (s.pose == 1) Glow(Vector2{(outerC.x + innerC.x) * 0.5f, top.y}, s.R * 0.27f, WINDUP_RED, 255.0f);
        if (s.pose == 3) Glow(Vector2{(outerC.x + innerC.x) * 0.5f, top.y}, s.R * 0.3f, eye, 150.0f);
        DrawTriangleAnyWinding(outerC, top, innerC, eye);
        DrawTriangleAnyWinding(outerC, innerC, bot, eye);
    }
    if (s.pose == 3) {
        Vector2 m = {core.x + s.lx * s.R * 0.1f, core.y + s.R * 0.28f};
        Glow(m, s.R * 0.34f, Color{255, 150, 40, 255}, 230.0f);
        DrawCircleQuick(m, s.R * 0.09f, Color{255, 240, 190, 255});
    }
    if (s.pose == 4) DrawDizzyStars(s, 1.0f);
}

// ---- INFERNO HYDRA ---------------------------------------------------------------------

// A living blaze: fire layers, orbiting fire blobs, rising embers and three eyes.
static void DrawSkin_InfernoHydra(const SkinArgs& s) {
    Vector2 c = {s.x, s.y};
    // The recover pose turns the whole blaze to grey ash: every fire colour below has an ash twin.
    bool ash = s.pose == 4;
    Color outer = ash ? Color{62, 58, 56, 255} : Color{220, 45, 12, 255};
    Color mid = ash ? Color{98, 90, 86, 255} : Color{255, 130, 28, 255};
    Color core = ash ? Color{140, 130, 122, 255} : Color{255, 235, 100, 255};
    float p = Pulse(s, 6.0f);

    // Additive blending brightens the glow, but is skipped under photosensitivity to limit
    // flashing.
    if (!s.photo) BeginBlendMode(BLEND_ADDITIVE);
    Glow(c, s.R * ((s.pose == 1 ? 1.75f : 1.45f) + 0.12f * p), s.pose == 1 ? WINDUP_RED : outer,
         ash ? 50.0f : (s.pose == 1 ? 200.0f : 120.0f));
    if (!s.photo) EndBlendMode();

    // Ten blobs sit 36° apart on a turning orbit of 0.9R. In the dash the orbit widens by 0.38R,
    // so the fire seems to fly apart. Wobble in orbit and blob size is switched off under
    // photosensitivity.
    float spread = s.pose == 2 ? 0.38f : 0.0f;
    for (int i = 0; i < 10; i++) {
        float a = s.t * 1.6f + (float)i * 2.0f * PI_F / 10.0f;
        float wob = s.photo ? 0.0f : 0.05f * sinf(3.0f * s.t + (float)i);
        float orbit = s.R * (0.9f + spread + wob);
        float r = s.R * (0.18f + (s.photo ? 0.0f : 0.04f * sinf(5.0f * s.t + (float)i)));
        Vector2 bp = {s.x + cosf(a) * orbit, s.y + sinf(a) * orbit};
        // Outer blobs alternate between the outer and middle fire colours, each with a
        // core-coloured centre.
        DrawCircleQuick(bp, r, FlashCol(i % 2 ? outer : mid, s.flash));
        DrawCircleQuick(bp, r * 0.5f, FlashCol(core, s.flash));
    }

    DrawCircleQuick(c, s.R, FlashCol(outer, s.flash));
    // Three flame tongues licking upwards from the crown.
    for (int i = -1; i <= 1; i++) {
        // Three tongues at −1, 0 and 1. The side tips sit 0.12R lower than the middle one, so the
        // crown peaks in the centre. The outer triangle is drawn first and the inner one inside
        // it.
        float k = (float)i;
        float sway = s.photo ? 0.0f : 0.08f * sinf(7.0f * s.t + k * 1.7f);
        DrawTriangleAnyWinding(At(s, k * 0.45f - 0.22f, -0.7f), At(s, k * 0.45f + 0.22f, -0.7f),
            At(s, k * 0.5f + sway, -1.28f + 0.12f * fabsf(k)), FlashCol(outer, s.flash));
        DrawTriangleAnyWinding(At(s, k * 0.45f - 0.12f, -0.62f), At(s, k * 0.45f + 0.12f, -0.62f),
            At(s, k * 0.48f + sway, -1.05f + 0.12f * fabsf(k)), FlashCol(mid, s.flash));
    }
    DrawCircleQuick(At(s, 0.0f, 0.04f), s.R * 0.74f, FlashCol(mid, s.flash));
    DrawCircleQuick(At(s, 0.0f, 0.1f), s.R * 0.46f, FlashCol(core, s.flash));
    DrawCircleQuick(At(s, 0.0f, 0.14f), s.R * 0.17f, ash ? Color{170, 165, 160, 255} : Color{255, 255, 240, 255});

    for (int i = 0; i < 9; i++) {
        // Brnd(i), Brnd(i + 9), Brnd(i + 18) and Brnd(i + 27) give each of the nine embers its own
        // fixed sideways place, rise speed, start phase and size. ph runs 0..1 and wraps, moving
        // the ember from 0.2R below the centre to 1.7R above it while its alpha falls from 230 to
        // 0.
        float ph = fmodf(s.t * (0.45f + 0.5f * Brnd(i + 9)) + Brnd(i + 18), 1.0f);
        float ex = s.x + (Brnd(i) - 0.5f) * 1.7f * s.R;
        float ey = s.y + 0.2f * s.R - ph * 1.9f * s.R;
        Color ember = ash ? Color{150, 145, 140, 255} : Color{255, 200, 80, 255};
        DrawCircleQuick(Vector2{ex, ey}, 1.5f + 2.0f * Brnd(i + 27), WithAlpha(ember, 230.0f * (1.0f - ph)));
    }

    // Eyes lean 0.16R towards the aim in the wind-up and the breath, and 0.05R otherwise.
    bool lean = s.pose == 1 || s.pose == 3;
    float lk = lean ? 0.16f : 0.05f;
    Color eye = Color{255, 250, 195, 255};
    if (s.pose == 2) eye = WHITE;
    if (ash) eye = Color{110, 72, 40, 255};
    static const float EYES[3][2] = {{-0.42f, -0.24f}, {0.0f, -0.42f}, {0.42f, -0.24f}};
    for (const auto& e : EYES) {
        Vector2 ep = At(s, e[0] + s.lx * lk, e[1] + s.ly * lk);
        // Each eye has a dark socket ring (red in the wind-up), a pale eyeball, and a vertical
        // slit pupil shifted 0.04R further along the look direction.
        DrawCircleQuick(ep, s.R * 0.15f, s.pose == 1 ? Color{200, 20, 20, 255} : Color{120, 22, 6, 255});
        DrawCircleQuick(ep, s.R * 0.11f, eye);
        if (s.pose == 1) DrawRing(ep, s.R * 0.06f, s.R * 0.1f, 0.0f, 360.0f, 20, Color{230, 40, 30, 255});
        Vector2 pu = {ep.x + s.lx * s.R * 0.04f, ep.y + s.ly * s.R * 0.04f};
        DrawEllipseV(pu, s.R * 0.028f, s.R * 0.08f, Color{60, 10, 0, 255});
    }
    if (s.pose == 3) {
        // The breath glow sits well off-centre, 0.38R along the aim sideways and 0.3R along it
        // vertically, so the flame comes from the side facing the target.
        Vector2 m = At(s, s.lx * 0.38f, 0.22f + s.ly * 0.3f);
        if (!s.photo) BeginBlendMode(BLEND_ADDITIVE);
        Glow(m, s.R * 0.42f, Color{255, 190, 70, 255}, 230.0f);
        if (!s.photo) EndBlendMode();
        DrawCircleQuick(m, s.R * 0.12f, Color{255, 255, 225, 255});
    }
    if (ash) DrawDizzyStars(s, 1.0f);
}

// ---- OBSIDIAN BRUTE --------------------------------------------------------------------

// A near-black rock giant with two fists, a lava core and orbiting shards.
static void DrawSkin_ObsidianBrute(const SkinArgs& s) {
    Vector2 c = {s.x, s.y};
    // Core colour by pose: molten orange normally, deeper in the wind-up and dash, yellow in the
    // breath, cold blue-grey when recovering. It colours the glow, cracks, sparks and brows.
    Color core = Color{255, 110, 25, 255};
    if (s.pose == 1 || s.pose == 2) core = Color{255, 90, 20, 255};
    if (s.pose == 3) core = Color{255, 200, 60, 255};
    if (s.pose == 4) core = Color{110, 125, 150, 255};
    float p = Pulse(s, 5.0f);
    bool big = s.pose == 1 || s.pose == 3;
    Glow(c, s.R * ((big ? 1.7f : 1.3f) + 0.1f * p), core, big ? 130.0f : 70.0f);

    // In the wind-up and dash a shock ring repeats every 0.4 units of t. It grows from R to 1.9R
    // while fading out. Photosensitive play gets one steady ring at 1.4R instead.
    if ((s.pose == 1 || s.pose == 2) && !s.photo) {
        float ph = fmodf(s.t, 0.4f) / 0.4f;
        float r = s.R * (1.0f + 0.9f * ph);
        DrawRing(c, r - 2.0f, r + 1.5f, 0.0f, 360.0f, 48, WithAlpha(core, 220.0f * (1.0f - ph)));
    } else if (s.pose == 1 || s.pose == 2) {
        DrawRing(c, s.R * 1.4f - 2.0f, s.R * 1.4f + 1.5f, 0.0f, 360.0f, 48, WithAlpha(core, 140.0f));
    }

    Color rock = FlashCol(Color{18, 14, 26, 255}, s.flash);
    Color rockEdge = FlashCol(Color{78, 68, 100, 255}, s.flash);
    for (int i = 0; i < 7; i++) {
        // Seven shards turn the opposite way to the clock, 2π/7 apart. The angle × 57.3 converts
        // radians to degrees for DrawPoly, plus a 30° offset. Each shard carries a core-coloured
        // spark 5 pixels further out.
        float a = -s.t * 0.9f + (float)i * 2.0f * PI_F / 7.0f;
        float orbit = s.R * (1.34f + 0.06f * sinf(2.0f * s.t + (float)i));
        Vector2 sp = {s.x + cosf(a) * orbit, s.y + sinf(a) * orbit};
        float rot = a * 57.3f + 30.0f;
        DrawPoly(sp, 3, 5.5f, rot, rock);
        DrawPolyLinesEx(sp, 3, 5.5f, rot, 1.2f, rockEdge);
        DrawCircleQuick(Vector2{s.x + cosf(a) * (orbit + 5.0f), s.y + sinf(a) * (orbit + 5.0f)}, 1.8f, core);
    }

    // Fists: resting at the sides, raised for the wind-up, thrust forward in the dash.
    Vector2 fist[2];
    for (int side = 0; side < 2; side++) {
        float k = side == 0 ? -1.0f : 1.0f;
        if (s.pose == 2) {
            // (−ly, lx) is the look direction turned 90°. Dash fists sit 0.95R ahead along the
            // look direction and 0.5R to either side of that line.
            float perpX = -s.ly, perpY = s.lx;
            fist[side] = {s.x + (s.lx * 0.95f + perpX * 0.5f * k) * s.R,
                          s.y + (s.ly * 0.95f + perpY * 0.5f * k) * s.R};
        } else if (s.pose == 1) {
            fist[side] = At(s, 1.12f * k, -0.42f);
        } else if (s.pose == 3) {
            fist[side] = At(s, 1.12f * k, 0.1f);
        } else if (s.pose == 4) {
            fist[side] = At(s, 0.98f * k, 0.55f);
        } else {
            fist[side] = At(s, 1.02f * k, 0.3f);
        }
    }
    Color fistCol = FlashCol(Color{32, 26, 44, 255}, s.flash);
    // Each fist is a dark disc with an edge ring and three glowing knuckle lines.
    for (const Vector2& f : fist) {
        DrawCircleQuick(f, s.R * 0.38f, fistCol);
        DrawRing(f, s.R * 0.36f, s.R * 0.4f, 0.0f, 360.0f, 24, rockEdge);
        for (int i = -1; i <= 1; i++)
            DrawLineEx(Vector2{f.x + (float)i * s.R * 0.12f, f.y - s.R * 0.16f},
                       Vector2{f.x + (float)i * s.R * 0.1f, f.y + s.R * 0.02f}, 1.6f, WithAlpha(core, 210.0f));
    }

    // The body is an octagon rotated 12°. The spokes use i = 0, 2, 4 and 6, so there are four
    // lines, at 12°, 102°, 192° and 282°.
    DrawPoly(c, 8, s.R, 12.0f, rock);
    DrawPolyLinesEx(c, 8, s.R, 12.0f, 2.5f, rockEdge);
    for (int i = 0; i < 8; i += 2) {
        float a = (12.0f + 45.0f * (float)i) * PI_F / 180.0f;
        DrawLineEx(c, Vector2{s.x + cosf(a) * s.R, s.y + sinf(a) * s.R}, 1.5f, FlashCol(Color{40, 34, 56, 255}, s.flash));
    }
    // Lava cracks running from the core.
    static const float CRACKS[4][4] = {
        {0.2f, 0.1f, 0.62f, 0.38f}, {-0.18f, 0.16f, -0.55f, 0.52f},
        {0.12f, -0.2f, 0.5f, -0.12f}, {-0.16f, -0.14f, -0.5f, -0.02f}};
    for (const auto& k : CRACKS)
        DrawLineEx(At(s, k[0], k[1]), At(s, k[2], k[3]), 2.0f, WithAlpha(core, 200.0f));
    // A lava core sits just below the centre. Its white-hot centre is dropped when recovering, so
    // the core looks spent.
    Vector2 cp = At(s, 0.0f, 0.12f);
    Glow(cp, s.R * 0.55f, core, 200.0f);
    DrawCircleQuick(cp, s.R * 0.26f, core);
    if (s.pose != 4) DrawCircleQuick(cp, s.R * 0.1f, Color{255, 245, 210, 255});

    for (int side = -1; side <= 1; side += 2) {
        float k = (float)side;
        float drop = s.pose == 1 ? 0.06f : 0.0f;
        // e0 is the outer and e1 the inner end of each glowing brow; both follow the look
        // direction slightly. In the wind-up the inner end drops 0.06R for a scowl, and when
        // recovering the brows thin to 0.05R.
        Vector2 e0 = At(s, 0.46f * k + s.lx * 0.06f, -0.5f + s.ly * 0.05f);
        Vector2 e1 = At(s, 0.14f * k + s.lx * 0.06f, -0.4f + drop + s.ly * 0.05f);
        DrawLineEx(e0, e1, s.R * (s.pose == 4 ? 0.05f : 0.09f), core);
    }
    if (s.pose == 4) DrawDizzyStars(s, 1.0f);
}

// ---- ASHEN WRAITH ----------------------------------------------------------------------

// The wraith's robed silhouette at (x, y), built from pieces that never overlap
// so a translucent colour stays even.
static void DrawWraithShape(const SkinArgs& s, float x, float y, Color col) {
    // A copy of the args with a moved centre lets At place pieces around (x, y) while keeping R, t
    // and photo.
    SkinArgs o = s;
    o.x = x;
    o.y = y;
    // A half-disc dome of radius 0.78R tops a 1.56R × 0.42R rectangle that starts at the dome's
    // flat edge. Five triangles, each 0.312R wide (5 × 0.312 = 1.56), hang from the rectangle's
    // lower edge as tatters. Their tips sway by up to 0.08R unless photosensitive.
    DrawCircleSector(At(o, 0.0f, -0.12f), s.R * 0.78f, 180.0f, 360.0f, 32, col);
    DrawRectangleV(At(o, -0.78f, -0.12f), Vector2{1.56f * s.R, 0.42f * s.R}, col);
    for (int k = 0; k < 5; k++) {
        float x0 = -0.78f + 0.312f * (float)k, x1 = x0 + 0.312f;
        float wave = s.photo ? 0.0f : 0.08f * sinf(4.0f * s.t + (float)k * 1.3f);
        DrawTriangleAnyWinding(At(o, x0, 0.3f), At(o, x1, 0.3f), At(o, (x0 + x1) * 0.5f, 0.98f + wave), col);
    }
}

// A translucent violet wraith in swirling smoke, ringed by motes, with a skull face.
static void DrawSkin_AshenWraith(const SkinArgs& s) {
    Vector2 c = {s.x, s.y};
    // Recovering fades every layer to 40% alpha, so the wraith looks half gone.
    float fade = s.pose == 4 ? 0.4f : 1.0f;
    Color body = FlashCol(Color{28, 18, 40, 255}, s.flash);

    // In the wind-up and dash, three afterimages trail behind along −(lx, ly) at 1.14R, 0.76R and
    // 0.38R. They are drawn farthest first, with alpha 20, 40 and 60 (times fade), so nearer ones
    // sit on top.
    if (s.pose == 1 || s.pose == 2) {
        for (int k = 3; k >= 1; k--) {
            float back = 0.38f * (float)k;
            DrawWraithShape(s, s.x - s.lx * back * s.R, s.y - s.ly * back * s.R,
                            WithAlpha(Color{90, 70, 130, 255}, (80.0f - 20.0f * (float)k) * fade));
        }
    }
    Glow(c, s.R * 1.4f, Color{90, 60, 130, 255}, 90.0f * fade);
    // Eight smoke puffs about 45° apart (0.785 rad) on a slowly breathing orbit, squashed to 80%
    // vertically.
    for (int i = 0; i < 8; i++) {
        float a = s.t * 0.7f + (float)i * 0.785f;
        float orbit = s.R * (0.78f + 0.22f * sinf(s.t * 1.3f + (float)i));
        float r = s.R * (0.28f + 0.08f * sinf(s.t * 2.0f + (float)i));
        DrawCircleQuick(Vector2{s.x + cosf(a) * orbit, s.y + sinf(a) * orbit * 0.8f}, r,
                    WithAlpha(Color{100, 90, 130, 255}, 45.0f * fade));
    }

    DrawWraithShape(s, s.x, s.y, WithAlpha(body, 225.0f * fade));
    DrawRing(At(s, 0.0f, -0.12f), s.R * 0.74f, s.R * 0.8f, 180.0f, 360.0f, 30,
             WithAlpha(Color{120, 95, 165, 255}, 170.0f * fade));

    // Motes and pupils turn orange during the breath; otherwise they glow cyan.
    Color mote = s.pose == 3 ? Color{255, 150, 60, 255} : Color{120, 255, 255, 255};
    static const float RING_R[3] = {0.98f, 1.18f, 1.38f};
    static const float RING_W[3] = {0.9f, -1.2f, 0.7f};
    // Three rings of 14 motes at 0.98R, 1.18R and 1.38R. The middle ring turns the other way
    // (angular speed −1.2). Twinkle runs 0.2..1.0, or a steady 0.8 under photosensitivity.
    for (int ring = 0; ring < 3; ring++) {
        for (int i = 0; i < 14; i++) {
            float a = s.t * RING_W[ring] + (float)i * 2.0f * PI_F / 14.0f + (float)ring * 0.3f;
            float tw = s.photo ? 0.8f : 0.6f + 0.4f * sinf(6.0f * s.t + (float)(i * 3 + ring));
            DrawCircleQuick(Vector2{s.x + cosf(a) * RING_R[ring] * s.R, s.y + sinf(a) * RING_R[ring] * s.R},
                        ring == 2 ? 1.8f : 2.3f, WithAlpha(mote, 220.0f * tw * fade));
        }
    }

    // Skull: cranium, jaw (dropped while breathing), sockets with glowing pupils.
    Color bone = FlashCol(Color{214, 218, 230, 255}, s.flash);
    // The skull shifts slightly towards the look direction. The jaw drops 0.14R during the breath,
    // opening a gap that the orange glow fills.
    Vector2 sk = At(s, s.lx * 0.08f, -0.2f + s.ly * 0.06f);
    DrawCircleQuick(sk, s.R * 0.4f, WithAlpha(bone, 240.0f * fade));
    float jawDrop = s.pose == 3 ? 0.14f : 0.0f;
    Rectangle jaw = {sk.x - s.R * 0.24f, sk.y + s.R * (0.22f + jawDrop), s.R * 0.48f, s.R * 0.22f};
    if (s.pose == 3) {
        Glow(Vector2{sk.x, sk.y + s.R * 0.3f}, s.R * 0.3f, Color{255, 150, 60, 255}, 230.0f * fade);
    }
    DrawRectangleRounded(jaw, 0.4f, 6, WithAlpha(bone, 240.0f * fade));
    for (int i = 1; i < 4; i++) {
        float x = jaw.x + jaw.width * (float)i / 4.0f;
        DrawLineEx(Vector2{x, jaw.y + 1.0f}, Vector2{x, jaw.y + jaw.height - 1.0f}, 1.5f,
                   WithAlpha(Color{40, 30, 55, 255}, 220.0f * fade));
    }
    // Dark sockets 0.16R either side of the skull centre, each with a glowing pupil shifted 0.03R
    // along the look direction.
    for (int side = -1; side <= 1; side += 2) {
        Vector2 e = {sk.x + (float)side * s.R * 0.16f, sk.y - s.R * 0.02f};
        DrawCircleQuick(e, s.R * 0.125f, WithAlpha(Color{18, 8, 28, 255}, 255.0f * fade));
        Vector2 pu = {e.x + s.lx * s.R * 0.03f, e.y + s.ly * s.R * 0.03f};
        Glow(pu, s.R * 0.14f, mote, 200.0f * fade);
        DrawCircleQuick(pu, s.R * 0.045f, WithAlpha(mote, 255.0f * fade));
    }
    DrawTriangleAnyWinding(Vector2{sk.x - s.R * 0.06f, sk.y + s.R * 0.12f}, Vector2{sk.x + s.R * 0.06f, sk.y + s.R * 0.12f},
        Vector2{sk.x, sk.y + s.R * 0.22f}, WithAlpha(Color{18, 8, 28, 255}, 255.0f * fade));
    // Stars get fade × 1.6 = 0.64 of full alpha, so they stay visible over the faded body.
    if (s.pose == 4) DrawDizzyStars(s, fade * 1.6f);
}

// ---- Skins and body ---------------------------------------------------------------------

// Draws the skin of one boss with the face turned towards (lx, ly).
static void DrawSkin(const SkinArgs& s, int tierIndex) {
    // Tier indices other than 1 to 4, including negative ones, fall back to the Chaos Warden skin.
    switch (tierIndex) {
        case 1: DrawSkin_CrimsonHerald(s); break;
        case 2: DrawSkin_InfernoHydra(s); break;
        case 3: DrawSkin_ObsidianBrute(s); break;
        case 4: DrawSkin_AshenWraith(s); break;
        default: DrawSkin_ChaosWarden(s); break;
    }
}

// Draws one boss skin at (x, y) with body radius R in a pose, facing down.
void DrawBossSkinAt(float x, float y, float R, float t, int tierIndex, int pose, bool flash) {
    // The look direction is a fixed (0, 0.35), straight down at 0.35 length, not a unit vector.
    // Wind-up and fire poses show half-way progress, and photosensitivity comes from the settings.
    SkinArgs s{x, y, R, t, pose, flash, 0.0f, 0.35f, pose == 1 || pose == 3 ? 0.5f : 0.0f,
               photosensitivity};
    DrawSkin(s, tierIndex);
}

// Body radius of a boss of the given tier.
static float BodyRadius(int tierIndex) {
    // Tiers 2 and 4 use 28 × 1.42 ≈ 39.8 pixels; the others use 28.
    return (tierIndex == 2 || tierIndex == 4) ? BODY_R * BIG_BODY : BODY_R;
}

// How far the current wind-up has come, 0..1 (fire counts as complete).
static float WindupProgress() {
    float total = 0.0f;
    // Wind-up lengths: 1.7 for a normal wind-up, 0.6 once doubleDashUsed is set, and 0.8 for the
    // fire wind-up. p = 1 − stateT / total, so with a normal wind-up and stateT = 0.85 the
    // progress is 0.5. The result is clamped to 0..1 and is 0 in any other state.
    if (boss.state == BOSS_WINDUP) total = boss.doubleDashUsed ? 0.6f : 1.7f;
    if (boss.state == BOSS_FIRE_WINDUP) total = 0.8f;
    if (boss.state == BOSS_FIRE) return 1.0f;
    if (total <= 0.0f) return 0.0f;
    float p = 1.0f - boss.stateT / total;
    return p < 0.0f ? 0.0f : (p > 1.0f ? 1.0f : p);
}

// Draws the live boss's body at (x, y) in the pose of its state.
void DrawBossBody(float x, float y, float t, bool flash) {
    int pose = BossArtSt();
    float lx = 0.0f, ly = 0.35f;
    // Attack poses face the aim. Idle faces the player, from boss centre to player centre in
    // pixels. The recover pose keeps the default downward look.
    if (pose == 1 || pose == 2 || pose == 3) {
        AimUnit(&lx, &ly);
    } else if (pose == 0) {
        float dx = WX(px) - BossCX(), dy = WY(py) - BossCY();
        float d = sqrtf(dx * dx + dy * dy);
        // Distances of one pixel or less keep the default look instead of dividing by a near-zero
        // length.
        if (d > 1.0f) {
            lx = dx / d;
            ly = dy / d;
        }
    }
    // The body radius is chosen by the current tier and the face by the look computed above.
    SkinArgs s{x, y, BodyRadius(bossTierIdx), t, pose, flash, lx, ly, WindupProgress(),
               photosensitivity};
    DrawSkin(s, bossTierIdx);
}

// A small idle boss for the tutorial pages, 1.42 times larger for the big two.
void DrawBossPreview(float x, float y, float size, int tierIndex, float t) {
    // Out-of-range tiers are clamped to the roster. The size is raised to at least 1 pixel, and
    // the idle pose is drawn without the immunity flash.
    int a = tierIndex < 0 ? 0 : (tierIndex > BOSS_TIER_COUNT - 1 ? BOSS_TIER_COUNT - 1 : tierIndex);
    float R = size < 1.0f ? 1.0f : size;
    if (a == 2 || a == 4) R *= BIG_BODY;
    DrawBossSkinAt(x, y, R, t, a, 0, false);
}

// ---- Attack warnings ------------------------------------------------------------------

// The red line of a coming dash, from the boss to where the dash will stop.
static void DrawDashLine(float t) {
    // f pulses at 12 radians per unit of t to throb the line; photosensitive play holds it at
    // 0.45.
    float f = photosensitivity ? 0.45f : 0.5f + 0.5f * sinf(12.0f * t);
    int last = 0, lox = 0, loy = 0;
    // The path is walked step by step along the aim until the boss could no longer occupy a tile;
    // the last open offset becomes the line's end. mw + mh bounds the walk. If the first step is
    // already blocked, last stays 0 and nothing is drawn.
    for (int m = 1; m < mw + mh; m++) {
        int ox, oy;
        AimOffsetAt(m, &ox, &oy);
        if (!CanOccupy(boss.x + ox, boss.y + oy)) break;
        last = m;
        lox = ox;
        loy = oy;
    }
    if (last == 0) return;
    Vector2 a = {BossCX(), BossCY()};
    // The end uses the same 32 × (tile + 1) pixel mapping as BossCX and BossCY, so the line runs
    // between two boss centres.
    Vector2 b = {32.0f * (float)(boss.x + lox + 1), 32.0f * (float)(boss.y + loy + 1)};
    BeginBlendMode(BLEND_ADDITIVE);
    // The glow stroke is 1.2 to 1.3 tiles wide and the core stroke 0.56 to 0.66 tiles, both
    // widening with f.
    DrawLineEx(a, b, 32.0f * (1.2f + 0.1f * f), WithAlpha(DASH_GLOW, 32.0f + 25.0f * f));
    DrawLineEx(a, b, 32.0f * (0.56f + 0.1f * f), WithAlpha(DASH_CORE, 175.0f + 65.0f * f));
    EndBlendMode();
}

// Text centred at (cx, cy).
static void DrawTextCentred(const char* s, float cx, float cy, int size, Color c) {
    int w = MeasureText(s, size);
    // Vertical centring uses the font size as the text height, since only the width is measured.
    DrawText(s, (int)(cx - (float)w * 0.5f), (int)(cy - (float)size * 0.5f), size, c);
}

// The end of the flame and the number of tiles it covers.
static int FireEnd(Vector2* end) {
    // Walks tiles 1..fireRange along the fire path and stops at the first one FirePathTile
    // rejects. With fireRange 12 and tile 5 rejected, it returns 4 and the end is tile 4's centre.
    // When n is 0, the end stays at the boss centre.
    int n = 0;
    *end = Vector2{BossCX(), BossCY()};
    for (int i = 1; i <= tier->fireRange; i++) {
        int x, y;
        if (!FirePathTile(i, &x, &y)) break;
        n = i;
        *end = Vector2{WX(x), WY(y)};
    }
    return n;
}

// The flickering chain of flame blobs that shows where the breath will go.
static void DrawFirePreview(float t) {
    Vector2 a = {BossCX(), BossCY()}, b;
    int n = FireEnd(&b);
    float ux, uy;
    AimUnit(&ux, &uy);
    bool photo = photosensitivity;
    if (!photo) BeginBlendMode(BLEND_ADDITIVE);
    // 2n + 1 blobs spread evenly from mouth to end, two per tile. For n = 4 that is 9 blobs at s =
    // j / 8; for n = 0 a single blob sits at the boss centre.
    int blobs = 2 * n + 1;
    for (int j = 0; j < blobs; j++) {
        float s = blobs > 1 ? (float)j / (float)(blobs - 1) : 0.0f;
        float wob = photo ? 0.0f : 4.0f * sinf(9.0f * t + (float)j * 1.7f);
        float r = photo ? 8.0f : 8.0f + 3.0f * sinf(11.0f * t + (float)j * 2.3f);
        // The wobble moves each blob sideways, along (−uy, ux), the aim turned 90°, by up to 4
        // pixels.
        Vector2 p = {a.x + (b.x - a.x) * s - uy * wob, a.y + (b.y - a.y) * s + ux * wob};
        DrawCircleQuick(p, r * 1.9f, Color{255, 110, 25, 60});
        DrawCircleQuick(p, r, Color{255, 165, 55, 140});
        DrawCircleLinesV(p, r, Color{255, 230, 90, 210});
        DrawCircleQuick(p, r * 0.3f, Color{255, 255, 230, 220});
    }
    if (!photo) EndBlendMode();
}

// The fire breath: a layered beam, streaming puffs, a white-hot core and the mouth glow.
static void DrawFireBeam(float t) {
    // q flickers the beam widths at 22 radians per unit of t; photosensitivity holds it at 0.35.
    float q = photosensitivity ? 0.35f : 0.5f + 0.5f * sinf(22.0f * t);
    Vector2 a = {BossCX(), BossCY()}, b;
    int n = FireEnd(&b);
    if (!photosensitivity) BeginBlendMode(BLEND_ADDITIVE);
    // The beam layers are only drawn when at least one tile burns. The mouth glow below is drawn
    // even when the first tile is blocked.
    if (n > 0) {
        DrawLineEx(a, b, 62.0f + 10.0f * q, Color{150, 18, 8, 110});
        DrawLineEx(a, b, 46.0f + 8.0f * q, Color{255, 100, 20, 150});
        DrawLineEx(a, b, 33.0f + 6.0f * q, Color{255, 170, 50, 195});
        for (int i = 0; i < 14; i++) {
            // Fourteen puffs share one looping position that runs from mouth to end. Each grows
            // from 9 to 18 pixels and fades as it travels, and every third puff is dark red.
            float s = fmodf(1.9f * t + (float)i / 14.0f, 1.0f);
            Vector2 p = {a.x + (b.x - a.x) * s, a.y + (b.y - a.y) * s};
            Color c = i % 3 == 0 ? Color{170, 30, 15, 255} : Color{255, 140, 40, 255};
            DrawCircleQuick(p, 9.0f + 9.0f * s, WithAlpha(c, 60.0f + 150.0f * (1.0f - s)));
        }
        DrawLineEx(a, b, 18.0f + 5.0f * q, Color{255, 230, 180, 220});
        DrawLineEx(a, b, 8.0f + 2.5f * q, Color{255, 255, 255, 255});
    }
    DrawCircleQuick(a, 27.0f + 6.0f * q, Color{255, 120, 30, 130});
    DrawCircleQuick(a, 14.0f + 4.0f * q, Color{255, 235, 160, 210});
    if (!photosensitivity) EndBlendMode();
}

// ---- Boss in the world ----------------------------------------------------------------

// The cannons, then the boss with the warning of its coming attack.
void DrawBoss(float t) {
    // Nothing is drawn outside the boss room. Cannons are drawn before the boss check, so they
    // stay visible after the boss is gone.
    if (roomKind != ROOM_BOSS) return;
    DrawCannons(t);
    if (!boss.active) return;
    // The hurt flash toggles every 0.1 units of t while hurtT is positive, and never under
    // photosensitivity.
    bool flash = !photosensitivity && boss.hurtT > 0.0f && fmodf(10.0f * t, 2.0f) < 1.0f;
    float cx = BossCX(), cy = BossCY();
    float R = BodyRadius(bossTierIdx);

    // Warnings are drawn before the body so the boss appears on top of its own dash line, trail
    // and flame.
    if (boss.state == BOSS_WINDUP) {
        DrawDashLine(t);
        cx += 2.5f * sinf(45.0f * t);
        DrawTextCentred("!!", cx, cy - 56.0f, 20, WARN_YELLOW);
    } else if (boss.state == BOSS_DASH) {
        int dx, dy;
        // The trail uses the step direction of the current dash step, taken as at least 1. Three
        // ghost discs sit 0.45 tiles apart behind the boss, each 5 pixels smaller than the last,
        // with alpha 65, 40 and 15.
        AimStepAt(boss.dashSteps > 1 ? boss.dashSteps : 1, &dx, &dy);
        Color acc = BossAccent();
        for (int k = 1; k <= 3; k++) {
            float back = 32.0f * 0.45f * (float)k;
            DrawCircleQuick(Vector2{cx - (float)dx * back, cy - (float)dy * back}, R - 5.0f * (float)k,
                        WithAlpha(acc, 90.0f - 25.0f * (float)k));
        }
    } else if (boss.state == BOSS_FIRE_WINDUP) {
        DrawFirePreview(t);
        if (!photosensitivity) cx += 2.0f * sinf(50.0f * t);
        DrawTextCentred("~FIRE~", cx, cy - 56.0f, 18, FIRE_LABEL);
    } else if (boss.state == BOSS_FIRE) {
        DrawFireBeam(t);
    }
    DrawBossBody(cx, cy, t, flash);
}

// ---- Cannons ------------------------------------------------------------------------------

// The two cannons with their ready or reload state, and the balls in flight.
void DrawCannons(float t) {
    // Each cannon has a soft glow with its own phase (2 radians apart), so the two do not pulse
    // together.
    for (int i = 0; i < ncans; i++) {
        const Cannon& cn = cans[i];
        Vector2 c = {WX(cn.x), WY(cn.y)};
        float h = 0.5f + 0.5f * sinf(1.6f * t + 2.0f * (float)i);
        DrawCircleQuick(c, 22.0f + 4.0f * h, WithAlpha(pal_cann, 20.0f + 14.0f * h));

        // The barrel points at the boss centre. With no live boss, or with the boss exactly on the
        // cannon, it points straight up.
        float dx = 0.0f, dy = -1.0f;
        if (boss.active) {
            float ex = BossCX() - c.x, ey = BossCY() - c.y;
            float d = sqrtf(ex * ex + ey * ey);
            if (d > 0.001f) {
                dx = ex / d;
                dy = ey / d;
            }
        }
        Vector2 muzzle = {c.x + dx * 17.0f, c.y + dy * 17.0f};
        DrawCircleQuick(c, 12.0f, Color{58, 46, 36, 255});
        DrawRing(c, 10.5f, 12.0f, 0.0f, 360.0f, 32, pal_cann);
        DrawLineEx(c, muzzle, 8.0f, Color{52, 40, 30, 255});
        DrawLineEx(c, muzzle, 4.0f, ShadeTowards(pal_cann, 0.8f));

        // A loaded cannon (reload at or below 0) shows a pulsing muzzle, two breathing rings and a
        // READY label. Otherwise a progress arc and the seconds left are shown.
        if (cn.reload <= 0.0f) {
            float p = 0.5f + 0.5f * sinf(5.0f * t + (float)i);
            DrawCircleQuick(muzzle, 4.0f + 2.0f * p, WithAlpha(pal_cann, 110.0f + 90.0f * p));
            DrawCircleQuick(c, 3.0f, pal_cann);
            float r1 = 15.0f + 3.0f * p, r2 = 20.0f + 4.0f * (1.0f - p);
            DrawRing(c, r1 - 1.0f, r1 + 1.0f, 0.0f, 360.0f, 40, WithAlpha(pal_cann, 140.0f + 100.0f * p));
            DrawRing(c, r2 - 1.0f, r2 + 1.0f, 0.0f, 360.0f, 48, WithAlpha(pal_cann, 70.0f + 80.0f * (1.0f - p)));
            DrawTextCentred("READY", c.x, c.y - 32.0f, 10, WithAlpha(pal_cann, 150.0f + 105.0f * p));
        } else {
            // Progress counts against 30, the same value as the first reload given at spawn. With
            // reload 12 the arc covers 0.6 × 360 = 216°, clockwise from the top (−90°). Values
            // outside 0..1 are clamped.
            float frac = 1.0f - cn.reload / 30.0f;
            if (frac < 0.0f) frac = 0.0f;
            if (frac > 1.0f) frac = 1.0f;
            DrawRing(c, 13.0f, 17.0f, 0.0f, 360.0f, 40, WithAlpha(pal_cann, 45.0f));
            if (frac > 0.0f) DrawRing(c, 13.0f, 17.0f, -90.0f, -90.0f + 360.0f * frac, 40, pal_cann);
            DrawCircleQuick(c, 3.0f, Color{120, 118, 115, 255});
            DrawTextCentred(TextFormat("%.0fs", cn.reload), c.x, c.y - 32.0f, 10,
                            Color{225, 215, 195, 255});
        }
    }
    // Balls are drawn at their stored pixel positions, not at tile centres.
    for (const CannonBall& b : balls) {
        if (!b.active) continue;
        Vector2 p = {b.x, b.y};
        DrawCircleQuick(p, 7.0f, WithAlpha(pal_cann, 120.0f));
        DrawCircleQuick(p, 5.0f, Color{34, 30, 28, 255});
        DrawCircleQuick(Vector2{p.x - 1.6f, p.y - 1.6f}, 1.6f, Color{230, 225, 210, 255});
    }
}

// ---- Health bar -----------------------------------------------------------------------------

// The boss's name, hit points and segmented bar at the top of the screen, at the window's UI scale.
void DrawBossBar() {
    if (roomKind != ROOM_BOSS || !boss.active) return;
    // The bar is laid out in UI space: W is the scaled screen width, and the 380-pixel bar is
    // centred on it (x = W/2 − 190).
    float scale = UiScaleFor(ScreenW(), ScreenH());
    float W = (float)UiSpaceW(ScreenW(), scale);
    BeginUiSpace(scale);
    float x = W * 0.5f - 190.0f, y = 108.0f;
    Color acc = BossAccent();
    // The title lifts the accent's green by 80 and blue by 40, capped at 255. The sum is computed
    // as an int, so it cannot wrap before the cap: the accent {160, 28, 48} becomes {160, 108,
    // 88}.
    Color title = {acc.r, (unsigned char)(acc.g + 80 > 255 ? 255 : acc.g + 80),
                   (unsigned char)(acc.b + 40 > 255 ? 255 : acc.b + 40), 235};
    const char* text = TextFormat("%s  -  %d / %d HP", BossDisplayName(), boss.hp, boss.maxHp);
    DrawTextCentred(text, W * 0.5f, y - 22.0f + 8.0f, 16, title);

    Color frame = WithAlpha(acc, 220.0f);
    // Frame priority: white while hurt, then red in the wind-up, then fire colour in the fire
    // wind-up and breath, else the accent.
    if (boss.hurtT > 0.0f)
        frame = Color{255, 255, 255, 220};
    else if (boss.state == BOSS_WINDUP)
        frame = Color{235, 70, 70, 235};
    else if (boss.state == BOSS_FIRE_WINDUP || boss.state == BOSS_FIRE)
        frame = pal_fire;
    Rectangle outer = {x - 3.0f, y - 3.0f, 386.0f, 26.0f};
    DrawRectangleRounded(outer, 0.4f, 6, Color{14, 8, 22, 220});
    DrawRectangleRoundedLinesEx(outer, 0.4f, 6, 2.0f, frame);

    // n cells of width w with n − 1 two-pixel gaps fill exactly 380 pixels. For maxHp 5, w = 372 /
    // 5 = 74.4, and 5 × 74.4 + 4 × 2 = 380. A maxHp of 0 or less still draws one cell.
    int n = boss.maxHp > 0 ? boss.maxHp : 1;
    float w = (380.0f - 2.0f * (float)n + 2.0f) / (float)n;
    for (int i = 0; i < n; i++) {
        Rectangle cell = {x + (float)i * (w + 2.0f), y, w, 20.0f};
        // The first hp cells are filled, with a lighter top stripe; the rest are dark.
        if (i < boss.hp) {
            DrawRectangleRec(cell, Color{210, 55, 90, 255});
            DrawRectangleRec(Rectangle{cell.x, cell.y, cell.width, 5.0f}, Color{255, 130, 160, 200});
        } else {
            DrawRectangleRec(cell, Color{40, 28, 52, 255});
        }
    }
    EndUiSpace();
}
