// Player drawing: the trapdoor fall, the death rise, the effect auras, the Gold
// Touch figure and the skin body.
#include <cmath>

#include "core/colours.h"
#include "core/world.h"
#include "floors/floor_draw.h"
#include "floors/skin_draw.h"
#include "progress/skins.h"
#include "core/tiles.h"

// The skin a dead player wears ("Angel").
static constexpr int DEAD_SKIN = 29;
static constexpr float TWO_PI = 6.2831853f;

// ---- Body -------------------------------------------------------------------------------

// The skin's body at its body radius (13.2 for the three large figures), facing
// the way of the last horizontal step.
static void DrawSkinBody(int skin, float cx, float cy, Color colour, float t) {
    DrawSkinFigure(skin, cx, cy, SkinBodyRadius(skin), colour, t, playerFacingLeft, true);
}

// The sinking, shrinking player during a trapdoor fall.
static void DrawFallingPlayer(float cx, float cy, Color colour) {
    FallLook f = PlayerFallLook(pfall);
    float y = cy + f.sink;
    DrawCircleV({cx, y}, f.radius + 2.0f, {0, 0, 0, (unsigned char)f.shadowAlpha});
    Color body = colour;
    body.a = (unsigned char)(f.bodyAlpha * colour.a / 255);
    DrawCircleV({cx, y}, (float)f.radius, body);
    if (f.radius < 3) return;
    float s = f.radius / 12.0f;
    Color hi = Lighten(colour, 55, 55, 55);
    hi.a = (unsigned char)(body.a / 2);
    DrawCircleV({cx - 2.0f * s, y - 3.0f * s}, 8.0f * s, hi);
    Color eye = {10, 10, 22, body.a};
    DrawCircleV({cx - 4.0f * s, y - 2.0f * s}, std::fmax(1.0f, 2.0f * s), eye);
    DrawCircleV({cx + 4.0f * s, y - 2.0f * s}, std::fmax(1.0f, 2.0f * s), eye);
}

// ---- Effects ------------------------------------------------------------------------------

// A filled aura disc with an outline ring of the same colour.
static void DrawAura(float cx, float cy, float r, Color c, int fillA, int lineA) {
    DrawCircleV({cx, cy}, r, WithAlpha(c, fillA));
    DrawRing({cx, cy}, r - 1.5f, r, 0, 360, 48, WithAlpha(c, lineA));
}

// The auras of the running effects: Ghost Walk, Shield, perk shield and Speed.
static void DrawEffectAuras(float cx, float cy, float t) {
    bool calm = CalmFlashes();
    if (pwlk > 0.0f) {
        float p = calm ? 0.5f : DrawPulse(6.0f, t, 0.0f);
        DrawAura(cx, cy, 24.0f, {180, 80, 255, 255}, (int)(30 + 30 * p), (int)(120 + 80 * p));
    }
    if (pshield) {
        float p = calm ? 0.5f : DrawPulse(5.0f, t, 0.0f);
        DrawAura(cx, cy, 22.0f, {80, 150, 255, 255}, (int)(38 + 28 * p), (int)(155 + 65 * p));
    }
    if (pshield_perk) {
        float p = calm ? 0.5f : DrawPulse(3.5f, t, 0.0f);
        DrawCircleV({cx, cy}, 19.0f, Rgba(40, 100, 220, (int)(18 + 14 * p)));
        DrawRing({cx, cy}, 17.5f, 19.0f, 0, 360, 48, Rgba(100, 180, 255, (int)(90 + 50 * p)));
        Color arc = Rgba(120, 200, 255, (int)(60 + 40 * p));
        float spin = 1.2f * t;
        for (int k = 0; k < 4; k++) {
            float a0 = (spin + k * TWO_PI / 4.0f) * RAD2DEG;
            DrawRing({cx, cy}, 17.0f, 21.0f, a0, a0 + 0.55f * RAD2DEG, 10, arc);
        }
    }
    if (pspd > 0.0f) DrawCircleV({cx, cy}, 19.0f, {80, 220, 80, 28});
}

// A four-pointed sparkle of radius r.
static void DrawSparkle(float x, float y, float r, Color c) {
    DrawLineEx({x - r, y}, {x + r, y}, 1.2f, c);
    DrawLineEx({x, y - r}, {x, y + r}, 1.2f, c);
    DrawCircleV({x, y}, r * 0.45f, c);
}

// The Gold Touch figure: warm glows, a golden body, orbiting and rising sparkles.
static void DrawGoldTouchFigure(float cx, float cy, float t) {
    bool calm = CalmFlashes();
    float a = calm ? 0.5f : DrawPulse(5.0f, t, 0.0f);
    float b = calm ? 0.5f : DrawPulse(6.5f, t, 1.1f);
    float c = calm ? 0.5f : DrawPulse(8.0f, t, 2.3f);
    Vector2 o = {cx, cy};
    if (calm) {
        DrawCircleV(o, 32.0f + 5.0f * a, {255, 140, 20, 22});
        DrawCircleV(o, 26.0f + 4.0f * b, {255, 180, 50, 30});
        DrawCircleV(o, 21.0f + 3.0f * c, {255, 215, 100, 40});
    } else {
        BeginBlendMode(BLEND_ADDITIVE);
        DrawCircleGradient(o, 32.0f + 5.0f * a, Rgba(255, 140, 20, (int)(90 + 50 * a)), {255, 140, 20, 0});
        DrawCircleGradient(o, 26.0f + 4.0f * b, Rgba(255, 180, 45, (int)(90 + 50 * b)), {255, 180, 45, 0});
        DrawCircleGradient(o, 21.0f + 3.0f * c, Rgba(255, 215, 95, (int)(100 + 60 * c)), {255, 215, 95, 0});
        EndBlendMode();
    }
    DrawCircleV(o, 17.0f, {176, 112, 12, 255});
    DrawCircleV(o, 15.0f, {232, 170, 30, 255});
    DrawCircleV({cx - 0.5f, cy - 0.5f}, 14.0f, {255, 206, 60, 255});
    DrawCircleV({cx - 4.0f, cy - 5.0f}, 6.0f, {255, 236, 150, 170});
    DrawCircleV({cx - 6.0f, cy - 7.0f}, 2.2f, {255, 252, 225, 230});
    if (!calm) {
        for (int i = 0; i < 12; i++) {
            float ang = i * TWO_PI / 12.0f + 1.6f * t;
            float rr = 19.0f + 1.5f * std::sin(3.0f * t + i);
            float tw = DrawPulse(9.0f, t, 1.3f * i);
            DrawSparkle(cx + rr * std::cos(ang), cy + rr * std::sin(ang), 1.2f + 1.6f * tw,
                        Rgba(255, 245, 170, (int)(120 + 135 * tw)));
        }
        for (int i = 0; i < 8; i++) {
            float rise = std::fmod(16.0f * t + 3.7f * i, 26.0f);
            float sx = cx + 8.0f * std::sin(2.1f * i + 1.5f * t);
            float sy = cy + 12.0f - rise;
            int alpha = (int)(230 * (1.0f - rise / 26.0f));
            DrawSparkle(sx, sy, 1.4f, Rgba(255, 255, 215, alpha));
        }
    }
    DrawCircleV({cx - 4.0f, cy - 1.0f}, 2.5f, {255, 250, 228, 255});
    DrawCircleV({cx + 4.0f, cy - 1.0f}, 2.5f, {255, 250, 228, 255});
    DrawCircleV({cx - 4.0f, cy - 1.0f}, 1.0f, {130, 75, 0, 255});
    DrawCircleV({cx + 4.0f, cy - 1.0f}, 1.0f, {130, 75, 0, 255});
}

// ---- Player ---------------------------------------------------------------------------------

// The player at its tile centre: falling, gone into a hole, rising dead, or
// alive with its auras and either the Gold Touch figure or its skin.
void DrawPlayer(float t) {
    int skin = skin_equipped;
    Color colour = GetSkinColor(skin);
    if (pdead) {
        skin = DEAD_SKIN;
        colour = pal_pd;
    }
    float cx = WX(px), cy = WY(py);
    if (pfall > 0.0f) {
        DrawFallingPlayer(cx, cy, colour);
        return;
    }
    if (pdead && MapAt(px, py) == TILE_HOLE) return;
    if (pdead) {
        cy -= (float)DeathRiseOffset(sttime);
    } else {
        DrawEffectAuras(cx, cy, t);
    }
    if (pgold > 0.0f && !pdead) DrawGoldTouchFigure(cx, cy, t);
    else DrawSkinBody(skin, cx, cy, colour, t);
}
