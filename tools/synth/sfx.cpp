// The 27 sound effects. Each is a few layers (tones with pitch sweeps, filtered
// noise, FM bells) shaped by short envelopes, then brought to
// its own peak level with a short fade-in and fade-out so nothing clicks.
#include <algorithm>

#include "dsp.h"
#include "synth.h"

namespace synth {
namespace {

const char* const SOUND_FILES[SOUND_COUNT] = {
    "coin_pickup.wav",      "item_pickup.wav",     "speed.wav",          "shield_activate.wav",
    "shield_trigger.wav",   "sword.wav",           "ghostwalk.wav",      "bomb.wav",
    "death_enemy.wav",      "death_trap.wav",      "treasure.wav",       "portal.wav",
    "arrows.wav",           "boss_spawn.wav",      "boss_aim.wav",       "boss_charge.wav",
    "boss_fire.wav",        "boss_adds.wav",       "boss_damage.wav",    "boss_defeat.wav",
    "titlescreen-door-open.wav", "titlescreen-woosh.wav", "key-pickup.wav", "artifact.wav",
    "side_room_gate.wav",   "locked_object.wav",   "coin_pile.wav",
};
static_assert(sizeof SOUND_FILES / sizeof SOUND_FILES[0] == SOUND_COUNT, "one file per sound");

// Peak level of each sound: the big events (explosions, deaths, bosses) sit
// highest, the frequent small ones (coins, steps) lower.
const float PEAK[SOUND_COUNT] = {
    0.55f, 0.50f, 0.60f, 0.62f, 0.70f, 0.70f, 0.60f, 0.88f, 0.82f, 0.82f, 0.70f, 0.65f, 0.60f, 0.85f,
    0.55f, 0.75f, 0.75f, 0.70f, 0.72f, 0.88f, 0.75f, 0.60f, 0.55f, 0.65f, 0.72f, 0.62f, 0.60f,
};
static_assert(sizeof PEAK / sizeof PEAK[0] == SOUND_COUNT, "one level per sound");

using Buf = std::vector<float>;

Buf Make(float seconds) { return Buf((size_t)(seconds * SR), 0.0f); }
float T(size_t i) { return (float)i / SR; }
float Exp(float t, float rate) { return std::exp(-t * rate); }
float Attack(float t, float a) { return a > 0.0f ? std::min(1.0f, t / a) : 1.0f; }

// A tone gliding exponentially from f0 to f1 over `glide` seconds, starting at
// `at`, decaying at `decay` per second; shape 0 sine, 1 triangle, 2 square, 3 saw.
void Tone(Buf& b, float at, float len, float f0, float f1, float glide, float decay, float gain, int shape,
          float attack = 0.002f) {
    Osc o;
    size_t s = (size_t)(at * SR), n = std::min(b.size() - std::min(b.size(), s), (size_t)(len * SR));
    for (size_t i = 0; i < n; i++) {
        float t = T(i);
        float k = glide > 0.0f ? std::min(1.0f, t / glide) : 1.0f;
        float f = f0 * std::pow(f1 / f0, k);
        float v = shape == 0 ? o.Sine(f) : shape == 1 ? o.Tri(f) : shape == 2 ? o.Pulse(f, 0.5f) : o.Saw(f);
        float rel = std::min(1.0f, (float)(n - i) / (0.01f * SR));
        b[s + i] += gain * v * Exp(t, decay) * Attack(t, attack) * rel;
    }
}

// Noise through a band-pass whose centre glides from c0 to c1; q the sharpness.
void Noise(Buf& b, Rng& r, float at, float len, float c0, float c1, float q, float decay, float gain,
           float attack = 0.002f) {
    Svf f;
    size_t s = (size_t)(at * SR), n = std::min(b.size() - std::min(b.size(), s), (size_t)(len * SR));
    for (size_t i = 0; i < n; i++) {
        float t = T(i);
        float k = std::min(1.0f, t / len);
        float c = c0 * std::pow(c1 / c0, k);
        float rel = std::min(1.0f, (float)(n - i) / (0.01f * SR));
        b[s + i] += gain * f.Band(r.Bi(), c, q) * Exp(t, decay) * Attack(t, attack) * rel;
    }
}

// Low rumble: noise through a low-pass that closes from c0 to c1.
void Rumble(Buf& b, Rng& r, float at, float len, float c0, float c1, float decay, float gain, float attack = 0.01f) {
    Svf f;
    size_t s = (size_t)(at * SR), n = std::min(b.size() - std::min(b.size(), s), (size_t)(len * SR));
    for (size_t i = 0; i < n; i++) {
        float t = T(i);
        float c = c0 * std::pow(c1 / c0, std::min(1.0f, t / len));
        float rel = std::min(1.0f, (float)(n - i) / (0.02f * SR));
        b[s + i] += gain * f.Low(r.Bi(), c, 0.9f) * Exp(t, decay) * Attack(t, attack) * rel;
    }
}

// A struck bell: frequency modulation whose index falls as it rings.
void Bell(Buf& b, float at, float len, float f, float ratio, float index, float decay, float gain) {
    Osc car, mod;
    size_t s = (size_t)(at * SR), n = std::min(b.size() - std::min(b.size(), s), (size_t)(len * SR));
    for (size_t i = 0; i < n; i++) {
        float t = T(i);
        float m = index * Exp(t, decay * 1.5f) * mod.Sine(f * ratio);
        car.phase += m * 0.003;
        float rel = std::min(1.0f, (float)(n - i) / (0.02f * SR));
        b[s + i] += gain * car.Sine(f) * Exp(t, decay) * Attack(t, 0.001f) * rel;
    }
}

// A short room so the bigger sounds sit in a space.
void Room(Buf& b, float wet) {
    Reverb rev(0.5f, 0.4f);
    Buf l(b.size(), 0.0f), r(b.size(), 0.0f);
    rev.Process(b, l, r, 1.0f);
    for (size_t i = 0; i < b.size(); i++) b[i] += wet * 0.5f * (l[i] + r[i]);
}

// ---- The sounds ----------------------------------------------------------------------------------

Buf Compose(int id) {
    Rng r(0x5F0u + (uint32_t)id * 7919u);
    switch (id) {
        case 0: {  // coin: the classic two-step chime, B5 then E6
            Buf b = Make(0.32f);
            Tone(b, 0.0f, 0.07f, 988.0f, 988.0f, 0, 6, 0.5f, 2);
            Tone(b, 0.06f, 0.26f, 1319.0f, 1319.0f, 0, 14, 0.5f, 2);
            Tone(b, 0.06f, 0.26f, 2638.0f, 2638.0f, 0, 20, 0.12f, 0);
            return b;
        }
        case 1: {  // item: a quick rising triad, soft and round
            Buf b = Make(0.3f);
            const float f[3] = {784.0f, 988.0f, 1175.0f};
            for (int k = 0; k < 3; k++) Tone(b, k * 0.05f, 0.2f, f[k], f[k], 0, 18, 0.45f, 1);
            Tone(b, 0.1f, 0.2f, 2350.0f, 2350.0f, 0, 25, 0.1f, 0);
            return b;
        }
        case 2: {  // speed: a rising whoosh with a zipping saw
            Buf b = Make(0.5f);
            Noise(b, r, 0.0f, 0.45f, 600.0f, 5000.0f, 1.2f, 3, 0.7f, 0.05f);
            Tone(b, 0.0f, 0.4f, 220.0f, 1760.0f, 0.35f, 4, 0.25f, 3, 0.02f);
            return b;
        }
        case 3: {  // shield up: a shimmering major chord that rises into place
            Buf b = Make(0.9f);
            const float f[4] = {523.0f, 659.0f, 784.0f, 1047.0f};
            for (int k = 0; k < 4; k++) {
                Tone(b, k * 0.03f, 0.8f, f[k] * 0.5f, f[k], 0.15f, 3.5f, 0.22f, 1, 0.03f);
                Bell(b, 0.12f + k * 0.03f, 0.7f, f[k] * 2.0f, 1.41f, 1.5f, 5, 0.12f);
            }
            Room(b, 0.4f);
            return b;
        }
        case 4: {  // shield takes a hit: metallic clang over a thud
            Buf b = Make(0.6f);
            Bell(b, 0.0f, 0.55f, 420.0f, 2.76f, 3.0f, 7, 0.5f);
            Bell(b, 0.0f, 0.55f, 1130.0f, 1.53f, 2.0f, 9, 0.3f);
            Tone(b, 0.0f, 0.2f, 160.0f, 60.0f, 0.12f, 14, 0.6f, 0);
            Noise(b, r, 0.0f, 0.08f, 3000.0f, 2000.0f, 0.8f, 40, 0.5f, 0.0005f);
            return b;
        }
        case 5: {  // sword: a fast swish and a bright ring of steel
            Buf b = Make(0.4f);
            Noise(b, r, 0.0f, 0.22f, 900.0f, 7000.0f, 2.5f, 8, 1.0f, 0.03f);
            Bell(b, 0.08f, 0.3f, 2900.0f, 1.37f, 1.2f, 14, 0.2f);
            return b;
        }
        case 6: {  // ghost walk: an eerie, wavering fall
            Buf b = Make(0.8f);
            Osc o1, o2, lfo;
            for (size_t i = 0; i < b.size(); i++) {
                float t = T(i);
                float f = 880.0f * std::pow(0.5f, t / 0.7f) * (1.0f + 0.02f * lfo.Sine(7.0f));
                float env = Attack(t, 0.06f) * Exp(t, 3.0f);
                b[i] += 0.4f * env * (o1.Sine(f) + 0.7f * o2.Sine(f * 1.012f));
            }
            Noise(b, r, 0.0f, 0.7f, 3000.0f, 800.0f, 3.0f, 4, 0.15f, 0.1f);
            Room(b, 0.7f);
            return b;
        }
        case 7: {  // bomb: a deep thump and a crackling, closing roar
            Buf b = Make(1.4f);
            Tone(b, 0.0f, 0.8f, 110.0f, 32.0f, 0.4f, 4.5f, 0.9f, 0, 0.001f);
            Rumble(b, r, 0.0f, 1.3f, 5000.0f, 150.0f, 3.2f, 1.2f, 0.001f);
            Noise(b, r, 0.0f, 0.05f, 2500.0f, 1500.0f, 0.5f, 60, 1.0f, 0.0005f);
            // The crackles thin out and grow quieter as the roar closes, so the noise fades
            // with it instead of stopping at once.
            for (int k = 0; k < 14; k++) {
                float at = 0.05f + r.Uni() * 0.8f;
                Noise(b, r, at, 0.03f, 3000.0f, 3000.0f, 1.0f, 80, 0.25f * Exp(at - 0.05f, 5.0f), 0.0005f);
            }
            for (float& v : b) v = std::tanh(1.5f * v);
            return b;
        }
        case 8: {  // death by an enemy: a hit, then a falling, sour wail
            Buf b = Make(1.0f);
            Noise(b, r, 0.0f, 0.12f, 1800.0f, 600.0f, 0.8f, 25, 0.8f, 0.0005f);
            Tone(b, 0.0f, 0.18f, 150.0f, 55.0f, 0.15f, 12, 0.7f, 0);
            Tone(b, 0.08f, 0.85f, 620.0f, 110.0f, 0.8f, 2.2f, 0.3f, 2, 0.01f);
            Tone(b, 0.08f, 0.85f, 587.0f, 98.0f, 0.8f, 2.2f, 0.25f, 2, 0.01f);
            return b;
        }
        case 9: {  // death by a trap: a crunch, metal spikes and a drop
            Buf b = Make(0.9f);
            Noise(b, r, 0.0f, 0.2f, 4000.0f, 900.0f, 0.7f, 14, 0.9f, 0.0005f);
            Bell(b, 0.0f, 0.4f, 1600.0f, 2.3f, 3.0f, 10, 0.3f);
            Bell(b, 0.02f, 0.4f, 2150.0f, 1.9f, 3.0f, 12, 0.22f);
            Tone(b, 0.05f, 0.8f, 400.0f, 70.0f, 0.6f, 3.0f, 0.35f, 3, 0.01f);
            return b;
        }
        case 10: {  // treasure: a bright arpeggio to the octave with bells
            Buf b = Make(1.3f);
            const float f[4] = {523.0f, 659.0f, 784.0f, 1047.0f};
            for (int k = 0; k < 4; k++) {
                Tone(b, k * 0.08f, 0.5f, f[k], f[k], 0, 6, 0.3f, 2, 0.003f);
                Bell(b, k * 0.08f, 1.0f, f[k] * 2.0f, 3.5f, 1.2f, 3.5f, 0.2f);
            }
            Bell(b, 0.32f, 0.95f, 2093.0f, 3.5f, 1.5f, 3.0f, 0.25f);
            Room(b, 0.4f);
            return b;
        }
        case 11: {  // portal: a swirling rise through a sweeping filter
            Buf b = Make(0.9f);
            Osc o, l;
            Svf f;
            for (size_t i = 0; i < b.size(); i++) {
                float t = T(i);
                float base = 180.0f * std::pow(4.0f, t / 0.85f);
                float s = o.Saw(base) + 0.5f * o.Saw(base * 1.5f);
                float c = 600.0f + 2500.0f * (0.5f + 0.5f * l.Sine(9.0f)) * std::min(1.0f, t / 0.3f);
                float env = Attack(t, 0.1f) * std::min(1.0f, (0.9f - t) / 0.3f);
                b[i] += 0.3f * env * f.Band(s, c, 3.0f);
            }
            Room(b, 0.6f);
            return b;
        }
        case 12: {  // arrows: three quick twangs and whistles
            Buf b = Make(0.45f);
            for (int k = 0; k < 3; k++) {
                float at = k * 0.07f + r.Uni() * 0.02f;
                Noise(b, r, at, 0.12f, 5000.0f, 1500.0f, 4.0f, 25, 0.7f, 0.001f);
                Tone(b, at, 0.1f, 1500.0f - k * 120.0f, 700.0f, 0.1f, 25, 0.15f, 1);
            }
            return b;
        }
        case 13: {  // boss arrives: a low brass swell over rumble and a rising hiss
            Buf b = Make(1.8f);
            const float f[3] = {55.0f, 82.4f, 58.3f};
            for (int k = 0; k < 3; k++) Tone(b, 0.0f, 1.7f, f[k], f[k] * 0.97f, 1.6f, 0.9f, 0.35f, 3, 0.35f);
            Rumble(b, r, 0.0f, 1.7f, 400.0f, 120.0f, 1.0f, 1.0f, 0.2f);
            Noise(b, r, 0.4f, 1.2f, 800.0f, 6000.0f, 2.0f, 1.5f, 0.25f, 0.6f);
            Svf lp;
            for (float& v : b) v = std::tanh(1.2f * lp.Low(v, 2500.0f));
            Room(b, 0.5f);
            return b;
        }
        case 14: {  // boss aims: a two-blip lock-on
            Buf b = Make(0.28f);
            Tone(b, 0.0f, 0.07f, 1760.0f, 1760.0f, 0, 20, 0.4f, 1);
            Tone(b, 0.1f, 0.15f, 2349.0f, 2349.0f, 0, 18, 0.4f, 1);
            return b;
        }
        case 15: {  // boss charges: a rising, trembling buzz
            Buf b = Make(1.0f);
            Osc o, trem;
            Svf f;
            for (size_t i = 0; i < b.size(); i++) {
                float t = T(i);
                float fr = 70.0f * std::pow(5.0f, t);
                float env = Attack(t, 0.15f) * std::min(1.0f, (1.0f - t) / 0.08f) * (0.75f + 0.25f * trem.Sine(14.0f + 20.0f * t));
                b[i] += 0.5f * env * f.Low(o.Saw(fr), 400.0f + 3000.0f * t, 2.0f);
            }
            return b;
        }
        case 16: {  // boss fires: a falling zap with a burst
            Buf b = Make(0.5f);
            Tone(b, 0.0f, 0.4f, 1800.0f, 160.0f, 0.35f, 5, 0.45f, 2, 0.001f);
            Tone(b, 0.0f, 0.4f, 1830.0f, 170.0f, 0.35f, 5, 0.3f, 3, 0.001f);
            Noise(b, r, 0.0f, 0.2f, 2500.0f, 600.0f, 0.8f, 12, 0.6f, 0.001f);
            return b;
        }
        case 17: {  // boss summons: a descending minor trill over a growl
            Buf b = Make(1.0f);
            const float f[6] = {988.0f, 880.0f, 784.0f, 698.0f, 587.0f, 494.0f};
            for (int k = 0; k < 6; k++) Tone(b, k * 0.1f, 0.25f, f[k], f[k] * 0.97f, 0.2f, 9, 0.22f, 2, 0.005f);
            Tone(b, 0.0f, 0.95f, 65.0f, 49.0f, 0.9f, 2.0f, 0.45f, 3, 0.05f);
            Svf lp;
            for (float& v : b) v = lp.Low(v, 3500.0f);
            Room(b, 0.5f);
            return b;
        }
        case 18: {  // boss is hurt: a punchy crack
            Buf b = Make(0.35f);
            Noise(b, r, 0.0f, 0.15f, 2000.0f, 700.0f, 0.7f, 20, 1.0f, 0.0005f);
            Tone(b, 0.0f, 0.3f, 220.0f, 70.0f, 0.2f, 12, 0.8f, 2, 0.001f);
            for (float& v : b) v = std::tanh(1.4f * v);
            return b;
        }
        case 19: {  // boss falls: a long explosion, then a rising major chord
            Buf b = Make(2.4f);
            Tone(b, 0.0f, 1.2f, 90.0f, 28.0f, 0.9f, 2.5f, 0.8f, 0, 0.001f);
            Rumble(b, r, 0.0f, 1.8f, 4000.0f, 100.0f, 1.8f, 1.1f, 0.001f);
            const float f[4] = {392.0f, 494.0f, 587.0f, 784.0f};
            for (int k = 0; k < 4; k++) {
                Tone(b, 0.7f + k * 0.12f, 1.6f - k * 0.1f, f[k], f[k], 0, 1.8f, 0.18f, 3, 0.02f);
                Bell(b, 0.7f + k * 0.12f, 1.5f, f[k] * 2.0f, 3.5f, 1.0f, 2.0f, 0.12f);
            }
            for (float& v : b) v = std::tanh(1.3f * v);
            Room(b, 0.4f);
            return b;
        }
        case 20: {  // the stone gate unlocks: a heavy clunk, grinding and a long creak
            Buf b = Make(1.4f);
            Tone(b, 0.0f, 0.3f, 90.0f, 45.0f, 0.2f, 9, 0.8f, 0, 0.001f);
            Noise(b, r, 0.0f, 0.06f, 1200.0f, 800.0f, 1.0f, 50, 0.7f, 0.0005f);
            Rumble(b, r, 0.1f, 1.25f, 700.0f, 250.0f, 0.9f, 0.9f, 0.15f);
            Osc o, wob;
            Svf f;
            for (size_t i = (size_t)(0.15f * SR); i < b.size(); i++) {
                float t = T(i) - 0.15f;
                float fr = 95.0f + 25.0f * wob.Sine(2.3f) + 20.0f * t;
                float env = Attack(t, 0.2f) * std::min(1.0f, (1.25f - t) / 0.3f);
                b[i] += 0.18f * env * f.Band(o.Saw(fr), 900.0f, 4.0f);
            }
            Room(b, 0.5f);
            return b;
        }
        case 21: {  // the rush through the gate: wind swelling and passing
            Buf b = Make(0.9f);
            Svf f;
            for (size_t i = 0; i < b.size(); i++) {
                float t = T(i);
                float k = t / 0.9f;
                float c = 300.0f + 3500.0f * std::sin(PI_F * k);
                float env = std::sin(PI_F * k);
                b[i] += 0.9f * env * env * f.Band(r.Bi(), c, 1.3f);
            }
            return b;
        }
        case 22: {  // key: two bright jingles
            Buf b = Make(0.5f);
            Bell(b, 0.0f, 0.4f, 2637.0f, 1.41f, 1.2f, 9, 0.35f);
            Bell(b, 0.07f, 0.43f, 3136.0f, 1.41f, 1.2f, 8, 0.35f);
            Bell(b, 0.14f, 0.36f, 3951.0f, 2.0f, 0.8f, 9, 0.25f);
            return b;
        }
        case 23: {  // artifact: a magical rising chime with shimmer
            Buf b = Make(1.4f);
            const float f[5] = {659.0f, 880.0f, 1109.0f, 1319.0f, 1760.0f};
            for (int k = 0; k < 5; k++) Bell(b, k * 0.07f, 1.0f, f[k], 2.0f, 1.0f, 2.8f, 0.22f);
            Tone(b, 0.0f, 1.3f, 440.0f, 440.0f, 0, 1.8f, 0.12f, 1, 0.15f);
            Noise(b, r, 0.1f, 1.1f, 6000.0f, 9000.0f, 6.0f, 2.5f, 0.12f, 0.2f);
            Room(b, 0.6f);
            return b;
        }
        case 24: {  // side-room gate: stone grinding, then the latch
            Buf b = Make(1.0f);
            Rumble(b, r, 0.0f, 0.8f, 900.0f, 400.0f, 1.2f, 0.8f, 0.08f);
            Noise(b, r, 0.0f, 0.8f, 1500.0f, 900.0f, 2.0f, 1.5f, 0.3f, 0.08f);
            Tone(b, 0.78f, 0.2f, 140.0f, 80.0f, 0.1f, 20, 0.7f, 0, 0.001f);
            Noise(b, r, 0.78f, 0.05f, 2500.0f, 2000.0f, 1.2f, 70, 0.6f, 0.0005f);
            Room(b, 0.4f);
            return b;
        }
        case 25: {  // locked object: a click, a clunk and a small chime
            Buf b = Make(0.6f);
            Noise(b, r, 0.0f, 0.03f, 3500.0f, 3000.0f, 2.0f, 90, 0.7f, 0.0005f);
            Tone(b, 0.06f, 0.15f, 180.0f, 110.0f, 0.1f, 25, 0.7f, 0, 0.001f);
            Noise(b, r, 0.06f, 0.05f, 1500.0f, 1200.0f, 1.5f, 60, 0.5f, 0.0005f);
            Bell(b, 0.14f, 0.45f, 1568.0f, 2.0f, 1.0f, 6, 0.25f);
            return b;
        }
        case 26: default: {  // coin pile: a cascade of coins
            Buf b = Make(0.7f);
            for (int k = 0; k < 14; k++) {
                float at = 0.03f * k + r.Uni() * 0.02f;
                float f = 1100.0f + r.Uni() * 1400.0f;
                Tone(b, at, 0.12f, f, f, 0, 28, 0.22f, 2);
                Bell(b, at, 0.15f, f * 2.0f, 1.41f, 0.8f, 25, 0.08f);
            }
            return b;
        }
    }
}

}  // namespace

const char* SoundFile(int id) { return (id >= 0 && id < SOUND_COUNT) ? SOUND_FILES[id] : ""; }

// Renders a sound and brings it to its peak level, with 2 ms and 10 ms edges.
void ComposeSound(int id, std::vector<float>& out) {
    out = Compose(id);
    float peak = 0.0f;
    for (float v : out) peak = std::max(peak, std::fabs(v));
    float gain = peak > 0.0f ? PEAK[id] / peak : 0.0f;
    size_t n = out.size();
    size_t in = std::min<size_t>(n, SR / 500), fade = std::min<size_t>(n, SR / 100);
    for (size_t i = 0; i < n; i++) {
        float g = gain;
        if (i < in) g *= (float)i / (float)in;
        if (i + fade > n) g *= (float)(n - i) / (float)fade;
        out[i] *= g;
    }
}

}  // namespace synth
