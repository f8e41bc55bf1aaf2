// The particle pool used for hit, pickup and explosion feedback.
#pragma once

#include <raylib.h>

// Particle multipliers for the PARTICLES setting (Low, Med, High).
extern const float DS[3];

// ---- Particles ----------------------------------------------------------------
void SpawnPar(float x, float y, Color color, float vx, float vy, float life, float size);
void Burst(float x, float y, Color color, int n, float speed);
void UpdPars(float dt);
void DrawPars();
// Frees every particle.
void ClearPars();
// Number of live particles.
int CountLivePars();
