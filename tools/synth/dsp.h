// Building blocks of the synthesizer: a seeded random source, band-limited
// oscillators, envelopes, a state-variable filter, a reverb, and the master
// chain (peak limiter, dither, WAV writer). Everything is deterministic.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace synth {

constexpr int SR = 44100;
constexpr double TAU = 6.283185307179586;
constexpr float PI_F = 3.14159265f;

// xorshift32: the only random source of the renderer, seeded per track and sound.
struct Rng {
    uint32_t s;
    explicit Rng(uint32_t seed) : s(seed ? seed : 0x9E3779B9u) {}
    uint32_t Next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    float Uni() { return (float)(Next() >> 8) * (1.0f / 16777216.0f); }  // 0..1
    float Bi() { return Uni() * 2.0f - 1.0f; }                            // -1..1
    int Range(int lo, int hi) { return lo + (int)(Next() % (uint32_t)(hi - lo + 1)); }
    bool Chance(float p) { return Uni() < p; }
};

inline float MidiHz(float m) { return 440.0f * std::pow(2.0f, (m - 69.0f) / 12.0f); }
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float DbToGain(float db) { return std::pow(10.0f, db / 20.0f); }

// The polynomial band-limited step correction at phase t (0..1) for a phase step dt.
inline float PolyBlep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

// One phase accumulator with band-limited waveforms.
struct Osc {
    double phase = 0.0;
    float Step(float hz) {
        float dt = hz / SR;
        float t = (float)phase;
        phase += dt;
        if (phase >= 1.0) phase -= std::floor(phase);
        return t;
    }
    float Sine(float hz) { return std::sin((float)TAU * Step(hz)); }
    float Saw(float hz) {
        float dt = hz / SR;
        float t = Step(hz);
        return 2.0f * t - 1.0f - PolyBlep(t, dt);
    }
    float Pulse(float hz, float width) {
        float dt = hz / SR;
        float t = Step(hz);
        float v = t < width ? 1.0f : -1.0f;
        v += PolyBlep(t, dt);
        float t2 = t + 1.0f - width;
        v -= PolyBlep(t2 - std::floor(t2), dt);
        return v;
    }
    float Tri(float hz) {
        float t = Step(hz);
        return 4.0f * std::fabs(t - 0.5f) - 1.0f;
    }
};

// Attack-decay-sustain-release level at time t of a note held for `hold` seconds.
inline float Adsr(float t, float hold, float a, float d, float s, float r) {
    auto level = [&](float x) {
        if (x < a) return x / a;
        x -= a;
        if (x < d) return 1.0f - (1.0f - s) * (x / d);
        return s;
    };
    if (t < hold) return level(t);
    float at = level(hold);
    float x = t - hold;
    return x >= r ? 0.0f : at * (1.0f - x / r);
}

// Topology-preserving state-variable filter (low, band and high outputs).
struct Svf {
    float ic1 = 0.0f, ic2 = 0.0f;
    float lp = 0.0f, bp = 0.0f, hp = 0.0f;
    void Run(float x, float fc, float q) {
        fc = Clamp(fc, 20.0f, SR * 0.45f);
        float g = std::tan(PI_F * fc / SR), k = 1.0f / q;
        float a1 = 1.0f / (1.0f + g * (g + k)), a2 = g * a1, a3 = g * a2;
        float v3 = x - ic2;
        float v1 = a1 * ic1 + a2 * v3;
        float v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2.0f * v1 - ic1;
        ic2 = 2.0f * v2 - ic2;
        lp = v2;
        bp = v1;
        hp = x - k * v1 - v2;
    }
    float Low(float x, float fc, float q = 0.707f) {
        Run(x, fc, q);
        return lp;
    }
    float Band(float x, float fc, float q) {
        Run(x, fc, q);
        return bp;
    }
    float High(float x, float fc, float q = 0.707f) {
        Run(x, fc, q);
        return hp;
    }
};

// A small stereo reverb: eight damped combs and four all-passes per side.
class Reverb {
public:
    Reverb(float size, float damp);
    // Adds the reverb of the mono send to the stereo output.
    void Process(const std::vector<float>& send, std::vector<float>& left, std::vector<float>& right, float wet);

private:
    struct Comb {
        std::vector<float> buf;
        size_t pos = 0;
        float store = 0.0f;
    };
    struct AllPass {
        std::vector<float> buf;
        size_t pos = 0;
    };
    Comb combs[2][8];
    AllPass passes[2][4];
    float feedback, damp;
};

// Stereo ping-pong echo of a mono send, `delay` seconds apart.
void PingPong(const std::vector<float>& send, std::vector<float>& left, std::vector<float>& right, float delay,
              float feedback, float wet);

// Brings the peaks of a stereo (or mono, right empty) buffer under `ceiling`
// with a 5 ms look-ahead and a smooth release, so nothing clips.
void LimitPeaks(std::vector<float>& left, std::vector<float>& right, float ceiling);

// Writes 16-bit PCM WAV (mono when right is empty) with a light seeded dither.
bool WriteWav(const std::string& path, const std::vector<float>& left, const std::vector<float>& right);

}  // namespace synth
