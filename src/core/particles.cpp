// The particle pool.
#include "core/particles.h"

#include <cmath>
#include <cstring>

#include "core/play_rng.h"
#include "core/settings.h"
#include "core/shapes.h"
#include "core/world.h"

const float DS[3] = {0.5f, 1.0f, 2.0f};

// Takes the first free slot; drops the particle when all are alive.
void SpawnPar(float x, float y, Color color, float vx, float vy, float life, float size) {
    for (int i = 0; i < MAX_PARS; i++) {
        Particle& p = pars[i];
        if (p.life > 0.0f) continue;
        p = {x, y, vx, vy, life, life, color, size};
        return;
    }
}

// Sprays n particles (scaled by the density setting) in a ring around (x, y).
void Burst(float x, float y, Color color, int n, float speed) {
    int count;
    if (photosensitivity) {
        count = (int)(0.15f * n);
        if (count > 6) count = 6;
        if (count <= 0) return;
    } else {
        int d = par_density < 0 ? 0 : (par_density > 2 ? 2 : par_density);
        count = (int)(DS[d] * n);
        if (count < 1) count = 1;
    }
    for (int i = 0; i < count; i++) {
        int r1 = FxRand(0, 100);
        int r2 = FxRand(0, 100);
        int r3 = FxRand(0, 60);
        int r4 = FxRand(0, 3);
        float angle = 0.063f * r1 + 2.0f * PI * i / count;
        float s = (0.5f + 0.005f * r2) * speed;
        SpawnPar(x, y, color, cosf(angle) * s, sinf(angle) * s, 0.4f + 0.01f * r3, (float)(r4 + 2));
    }
}

// Moves every live particle, pulls it down and ages it.
void UpdPars(float dt) {
    for (int i = 0; i < MAX_PARS; i++) {
        Particle& p = pars[i];
        if (p.life <= 0.0f) continue;
        p.x += p.vx * 60.0f * dt;
        p.y += p.vy * 60.0f * dt;
        p.vy += 0.05f * 60.0f * dt;
        p.life -= dt;
    }
}

// Draws every live particle as a fading circle (those out of view are skipped).
void DrawPars() {
    Rectangle v = {};
    bool cull = !directDrawing && CurrentWorldView(&v);
    for (int i = 0; i < MAX_PARS; i++) {
        const Particle& p = pars[i];
        if (p.life <= 0.0f) continue;
        float k = p.maxLife > 0.0f ? p.life / p.maxLife : 0.0f;
        Color c = p.color;
        c.a = (unsigned char)(255.0f * k);
        float r = 1.0f + p.size * k;
        if (cull) {
            float reach = std::fabs(r) + 1.0f;
            if (p.x + reach < v.x || p.x - reach > v.x + v.width || p.y + reach < v.y || p.y - reach > v.y + v.height)
                continue;
        }
        DrawCircleQuick({p.x, p.y}, r, c);
    }
}

// Frees every particle.
void ClearPars() { memset(pars, 0, sizeof pars); }

// Number of live particles.
int CountLivePars() {
    int n = 0;
    for (int i = 0; i < MAX_PARS; i++)
        if (pars[i].life > 0.0f) n++;
    return n;
}
