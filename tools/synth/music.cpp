// The nine music tracks. Each track is a small score description (tempo, key,
// mode, chord progressions, a section layout and a style that picks the
// instruments, drum kit and patterns); the arranger turns it into notes bar by
// bar, the melody grows from seeded two-bar motifs, repeated and answered in
// eight-bar phrases and fitted to each chord, and every note is rendered by
// its instrument into the mix with reverb and echo sends.
#include <algorithm>
#include <cstring>

#include "dsp.h"
#include "synth.h"

namespace synth {
namespace {

// ---- Instruments ---------------------------------------------------------------------------------

enum Inst : uint8_t {
    PAD, STRINGS, CHOIR, BASS_SAW, BASS_SUB, BASS_TRI, BASS_PLUCK, LEAD_SAW, LEAD_SQ, LEAD_FLUTE,
    PLUCK, BELL, EPIANO, BRASS, ARP_SAW, ARP_SQ, MARIMBA,
    KICK, SNARE, HAT, OHAT, CLAP, TOM, SHAKER, CRASH, CKICK, CSNARE, CHAT, TIMPANI, RIM,
    INST_COUNT
};

// Level, release tail (s), reverb send and echo send of each instrument.
struct InstInfo {
    float gain, release, rev, echo;
};
const InstInfo INFO[INST_COUNT] = {
    {0.16f, 1.6f, 0.55f, 0.00f},  // PAD
    {0.14f, 0.9f, 0.50f, 0.00f},  // STRINGS
    {0.12f, 1.2f, 0.60f, 0.00f},  // CHOIR
    {0.30f, 0.08f, 0.00f, 0.00f}, // BASS_SAW
    {0.38f, 0.10f, 0.00f, 0.00f}, // BASS_SUB
    {0.30f, 0.03f, 0.00f, 0.00f}, // BASS_TRI
    {0.34f, 0.30f, 0.05f, 0.00f}, // BASS_PLUCK
    {0.15f, 0.25f, 0.30f, 0.25f}, // LEAD_SAW
    {0.10f, 0.05f, 0.15f, 0.20f}, // LEAD_SQ
    {0.22f, 0.25f, 0.40f, 0.20f}, // LEAD_FLUTE
    {0.22f, 0.80f, 0.30f, 0.15f}, // PLUCK
    {0.13f, 2.50f, 0.50f, 0.25f}, // BELL
    {0.20f, 1.20f, 0.40f, 0.10f}, // EPIANO
    {0.13f, 0.35f, 0.40f, 0.05f}, // BRASS
    {0.09f, 0.10f, 0.25f, 0.35f}, // ARP_SAW
    {0.06f, 0.05f, 0.10f, 0.25f}, // ARP_SQ
    {0.22f, 0.80f, 0.30f, 0.10f}, // MARIMBA
    {0.70f, 0.00f, 0.00f, 0.00f}, // KICK
    {0.36f, 0.00f, 0.25f, 0.00f}, // SNARE
    {0.07f, 0.00f, 0.05f, 0.00f}, // HAT
    {0.07f, 0.00f, 0.10f, 0.00f}, // OHAT
    {0.30f, 0.00f, 0.30f, 0.00f}, // CLAP
    {0.34f, 0.00f, 0.25f, 0.00f}, // TOM
    {0.07f, 0.00f, 0.10f, 0.00f}, // SHAKER
    {0.10f, 0.00f, 0.30f, 0.00f}, // CRASH
    {0.40f, 0.00f, 0.00f, 0.00f}, // CKICK
    {0.20f, 0.00f, 0.10f, 0.00f}, // CSNARE
    {0.06f, 0.00f, 0.00f, 0.00f}, // CHAT
    {0.42f, 0.00f, 0.30f, 0.00f}, // TIMPANI
    {0.18f, 0.00f, 0.20f, 0.00f}, // RIM
};
static_assert(sizeof INFO / sizeof INFO[0] == INST_COUNT, "one entry per instrument");

// Fixed sounding length of the drums (s); 0 for pitched instruments.
float DrumLength(Inst i) {
    switch (i) {
        case KICK: return 0.55f;
        case SNARE: return 0.35f;
        case HAT: return 0.10f;
        case OHAT: return 0.45f;
        case CLAP: return 0.40f;
        case TOM: return 0.60f;
        case SHAKER: return 0.12f;
        case CRASH: return 2.60f;
        case CKICK: return 0.18f;
        case CSNARE: return 0.22f;
        case CHAT: return 0.06f;
        case TIMPANI: return 1.80f;
        case RIM: return 0.08f;
        default: return 0.0f;
    }
}

struct Note {
    double t;       // start (s)
    float hold;     // held (s)
    float midi;     // pitch
    float vel;      // 0..1
    float pan;      // -1..1
    float bright;   // 0..1, opens the filters
    Inst inst;
    bool pumped;    // ducked by the kick (dance mixes)
    uint32_t seed;
};

// Per-note state of the instruments.
struct Voice {
    Osc o[4];
    Svf f[3];
    Rng rng{1};
    std::vector<float> ks;  // plucked-string delay line
    size_t ksPos = 0;
    float ksLast = 0.0f, hold = 0.0f;
};

float Vibrato(float t, float start, float rate, float depth) {
    if (t < start) return 1.0f;
    float k = std::min(1.0f, (t - start) / 0.4f);
    return std::pow(2.0f, depth * k * std::sin((float)TAU * rate * t) / 12.0f);
}

// Plucked string: a delay line of one period filled with a noise burst and
// averaged as it circulates.
float Pluck(Voice& v, float hz, float decay, float tone) {
    if (v.ks.empty()) {
        size_t len = (size_t)std::max(2.0f, SR / hz);
        v.ks.resize(len);
        float lp = 0.0f;
        for (float& s : v.ks) {
            lp += (v.rng.Bi() - lp) * tone;
            s = lp;
        }
    }
    float y = v.ks[v.ksPos];
    size_t next = (v.ksPos + 1) % v.ks.size();
    float avg = 0.5f * (y + v.ks[next]);
    v.ks[v.ksPos] = avg * decay;
    v.ksPos = next;
    return y;
}

// One sample of an instrument at t seconds into a note of pitch hz held `hold` seconds.
float VoiceSample(Inst inst, Voice& v, float t, float hz, float hold, float bright) {
    switch (inst) {
        case PAD: {
            float env = Adsr(t, hold, 0.7f, 1.0f, 0.85f, INFO[PAD].release);
            float s = v.o[0].Saw(hz * 0.9954f) + v.o[1].Saw(hz * 1.0046f) + 0.6f * v.o[2].Saw(hz * 2.003f) +
                      0.5f * v.o[3].Sine(hz * 0.5f);
            float fc = hz * 1.5f + 250.0f + bright * 2000.0f + 200.0f * std::sin(1.7f * t);
            return 0.35f * env * v.f[0].Low(s, fc, 0.8f);
        }
        case STRINGS: {
            float env = Adsr(t, hold, 0.28f, 0.5f, 0.9f, INFO[STRINGS].release);
            float vib = Vibrato(t, 0.3f, 5.2f, 0.10f);
            float s = v.o[0].Saw(hz * vib * 0.997f) + v.o[1].Saw(hz * vib * 1.003f) + 0.4f * v.o[2].Saw(hz * vib * 2.0f);
            float fc = 700.0f + 2200.0f * bright;
            return 0.4f * env * v.f[1].Low(v.f[0].High(s, 180.0f), fc, 0.7f);
        }
        case CHOIR: {
            float env = Adsr(t, hold, 0.45f, 0.6f, 0.9f, INFO[CHOIR].release);
            float vib = Vibrato(t, 0.2f, 4.8f, 0.12f);
            float s = v.o[0].Saw(hz * vib * 0.996f) + v.o[1].Saw(hz * vib * 1.004f) + 0.5f * v.o[2].Pulse(hz * vib, 0.4f);
            float f1 = v.f[0].Band(s, 720.0f, 4.0f), f2 = v.f[1].Band(s, 1150.0f, 5.0f), f3 = v.f[2].Band(s, 2600.0f, 7.0f);
            return 0.9f * env * (f1 + 0.6f * f2 + 0.3f * f3);
        }
        case BASS_SAW: {
            float env = Adsr(t, hold, 0.004f, 0.25f, 0.7f, INFO[BASS_SAW].release);
            float s = v.o[0].Saw(hz) + 0.7f * v.o[1].Sine(hz);
            float fc = 110.0f + (500.0f + 2200.0f * bright) * std::exp(-t * 9.0f);
            return 0.55f * env * std::tanh(1.4f * v.f[0].Low(s, fc, 1.3f));
        }
        case BASS_SUB: {
            float env = Adsr(t, hold, 0.008f, 0.3f, 0.9f, INFO[BASS_SUB].release);
            float s = v.o[0].Sine(hz) + 0.3f * v.o[1].Sine(hz * 2.0f) + 0.12f * v.o[2].Saw(hz) * bright;
            return 0.7f * env * std::tanh(1.6f * s);
        }
        case BASS_TRI: {
            float env = Adsr(t, hold, 0.002f, 0.05f, 1.0f, INFO[BASS_TRI].release);
            float s = std::round(v.o[0].Tri(hz) * 7.5f) / 7.5f;  // the 4-bit staircase of old consoles
            return 0.6f * env * v.f[0].Low(s, 6000.0f);
        }
        case BASS_PLUCK: {
            float env = Adsr(t, hold, 0.002f, 0.1f, 1.0f, INFO[BASS_PLUCK].release);
            float s = Pluck(v, hz, 0.9985f, 0.35f) + 0.5f * v.o[0].Sine(hz) * std::exp(-t * 2.5f);
            return 0.8f * env * v.f[0].Low(s, 900.0f + 900.0f * bright);
        }
        case LEAD_SAW: {
            float env = Adsr(t, hold, 0.012f, 0.3f, 0.75f, INFO[LEAD_SAW].release);
            float vib = Vibrato(t, 0.25f, 5.5f, 0.14f);
            float s = v.o[0].Saw(hz * vib * 0.997f) + v.o[1].Saw(hz * vib * 1.003f) + 0.4f * v.o[2].Pulse(hz * vib, 0.3f);
            float fc = 800.0f + 2600.0f * bright + 1800.0f * std::exp(-t * 6.0f);
            return 0.4f * env * v.f[0].Low(s, fc, 1.1f);
        }
        case LEAD_SQ: {
            float env = Adsr(t, hold, 0.003f, 0.12f, 0.7f, INFO[LEAD_SQ].release);
            float vib = Vibrato(t, 0.18f, 6.0f, 0.18f);
            return 0.45f * env * v.o[0].Pulse(hz * vib, 0.25f);
        }
        case LEAD_FLUTE: {
            float env = Adsr(t, hold, 0.06f, 0.2f, 0.9f, INFO[LEAD_FLUTE].release);
            float vib = Vibrato(t, 0.15f, 5.0f, 0.10f);
            float s = v.o[0].Sine(hz * vib) + 0.18f * v.o[1].Sine(hz * vib * 2.0f) + 0.07f * v.o[2].Sine(hz * vib * 3.0f);
            float breath = v.f[0].Band(v.rng.Bi(), hz * 2.0f, 2.0f) * (0.08f + 0.2f * std::exp(-t * 12.0f));
            return 0.6f * env * (s + breath);
        }
        case PLUCK: {
            float env = Adsr(t, hold, 0.001f, 0.1f, 1.0f, INFO[PLUCK].release);
            float s = Pluck(v, hz, 0.997f, 0.5f + 0.4f * bright);
            return 0.9f * env * v.f[0].High(s, 90.0f);
        }
        case BELL: {
            float env = Adsr(t, hold, 0.002f, 0.1f, 1.0f, INFO[BELL].release) * std::exp(-t * 1.4f);
            float idx = 2.6f * std::exp(-t * 2.2f) + 0.2f;
            float mod = idx * v.o[1].Sine(hz * 3.5f);
            v.o[0].phase += mod * 0.0025;  // phase modulation of the carrier
            float s = v.o[0].Sine(hz) + 0.25f * v.o[2].Sine(hz * 2.01f) * std::exp(-t * 3.0f);
            return 0.5f * env * s;
        }
        case EPIANO: {
            float env = Adsr(t, hold, 0.003f, 0.2f, 1.0f, INFO[EPIANO].release) * std::exp(-t * 0.9f);
            float idx = 1.1f * std::exp(-t * 3.5f) + 0.25f;
            v.o[0].phase += idx * v.o[1].Sine(hz) * 0.004;
            float s = v.o[0].Sine(hz);
            if (hz * 14.0f < 15000.0f) s += 0.12f * v.o[2].Sine(hz * 14.0f) * std::exp(-t * 40.0f);
            return 0.6f * env * s;
        }
        case BRASS: {
            float env = Adsr(t, hold, 0.05f, 0.3f, 0.85f, INFO[BRASS].release);
            float vib = Vibrato(t, 0.35f, 5.0f, 0.12f);
            float s = v.o[0].Saw(hz * vib) + v.o[1].Saw(hz * vib * 1.004f) + 0.5f * v.o[2].Saw(hz * vib * 0.5f);
            float open = std::min(1.0f, t / 0.12f);
            float fc = 200.0f + hz * (1.2f + 4.5f * open) * (0.5f + 0.6f * bright);
            return 0.35f * env * v.f[0].Low(s, fc, 0.9f);
        }
        case ARP_SAW: {
            float env = Adsr(t, hold, 0.002f, 0.15f, 0.35f, INFO[ARP_SAW].release);
            float s = v.o[0].Saw(hz) + 0.5f * v.o[1].Pulse(hz * 1.002f, 0.5f);
            float fc = 300.0f + (1200.0f + 4200.0f * bright) * std::exp(-t * 14.0f);
            return 0.45f * env * v.f[0].Low(s, fc, 1.6f);
        }
        case ARP_SQ: {
            float env = Adsr(t, hold, 0.001f, 0.08f, 0.45f, INFO[ARP_SQ].release);
            return 0.45f * env * v.o[0].Pulse(hz, 0.125f);
        }
        case MARIMBA: {
            float env = Adsr(t, hold, 0.001f, 0.1f, 1.0f, INFO[MARIMBA].release);
            float s = v.o[0].Sine(hz) * std::exp(-t * 4.5f) + 0.35f * v.o[1].Sine(hz * 3.93f) * std::exp(-t * 13.0f);
            if (hz * 9.2f < 16000.0f) s += 0.08f * v.o[2].Sine(hz * 9.2f) * std::exp(-t * 30.0f);
            return 0.8f * env * s;
        }
        // ---- Drums ----
        case KICK: {
            float f = 48.0f + 110.0f * std::exp(-t * 28.0f);
            float body = v.o[0].Sine(f) * std::exp(-t * 6.5f);
            float click = v.f[0].High(v.rng.Bi(), 2500.0f) * std::exp(-t * 250.0f);
            return std::tanh(1.8f * (body + 0.4f * click));
        }
        case SNARE: {
            float tone = (v.o[0].Sine(185.0f) + 0.5f * v.o[1].Sine(330.0f)) * std::exp(-t * 22.0f);
            float noise = v.f[0].Band(v.rng.Bi(), 3200.0f, 0.6f) * std::exp(-t * 13.0f);
            return 0.7f * tone + 1.3f * noise;
        }
        case HAT: return 1.4f * v.f[0].High(v.rng.Bi(), 7500.0f) * std::exp(-t * 45.0f);
        case OHAT: return 1.2f * v.f[0].High(v.rng.Bi(), 7000.0f) * std::exp(-t * 7.0f);
        case CLAP: {
            float bursts = 0.0f;
            for (int k = 0; k < 3; k++) {
                float tk = t - k * 0.011f;
                if (tk >= 0.0f) bursts += std::exp(-tk * 180.0f);
            }
            float tail = t > 0.022f ? std::exp(-(t - 0.022f) * 11.0f) : 0.0f;
            return 1.6f * v.f[0].Band(v.rng.Bi(), 1300.0f, 1.2f) * (bursts + 0.8f * tail);
        }
        case TOM: {
            float f = hz * (1.0f + 0.6f * std::exp(-t * 20.0f));
            return v.o[0].Sine(f) * std::exp(-t * 6.0f) + 0.2f * v.f[0].Low(v.rng.Bi(), 800.0f) * std::exp(-t * 30.0f);
        }
        case SHAKER: {
            float env = std::min(1.0f, t / 0.015f) * std::exp(-t * 28.0f);
            return 1.5f * v.f[0].Band(v.rng.Bi(), 6500.0f, 1.5f) * env;
        }
        case CRASH: {
            static const float RATIO[6] = {205.3f, 304.4f, 369.6f, 522.7f, 540.0f, 800.0f};
            float metal = 0.0f;
            for (int k = 0; k < 4; k++) metal += v.o[k].Pulse(RATIO[k] * 2.3f, 0.5f);
            float s = v.f[0].High(0.25f * metal + v.rng.Bi(), 5000.0f);
            return 0.9f * s * std::exp(-t * 1.7f) * std::min(1.0f, t / 0.002f);
        }
        case CKICK: {
            float f = 45.0f + 380.0f * std::exp(-t * 40.0f);
            return 0.8f * v.o[0].Pulse(f, 0.5f) * std::exp(-t * 18.0f);
        }
        case CSNARE: {
            // Noise held for 1/7000 s at a time, like an old console's noise channel.
            if (v.o[0].Step(7000.0f) < 7000.0f / SR) v.ksLast = v.rng.Bi();
            return v.ksLast * std::exp(-t * 14.0f) + 0.3f * v.o[1].Pulse(220.0f, 0.5f) * std::exp(-t * 40.0f);
        }
        case CHAT: {
            if (v.o[0].Step(18000.0f) < 18000.0f / SR) v.ksLast = v.rng.Bi();
            return v.f[0].High(v.ksLast, 6000.0f) * std::exp(-t * 55.0f);
        }
        case TIMPANI: {
            float env = std::min(1.0f, t / 0.004f) * std::exp(-t * 2.4f);
            float s = v.o[0].Sine(hz * (1.0f + 0.03f * std::exp(-t * 10.0f))) + 0.45f * v.o[1].Sine(hz * 1.5f) * std::exp(-t * 3.0f) +
                      0.2f * v.o[2].Sine(hz * 1.99f) * std::exp(-t * 4.0f);
            float thump = v.f[0].Low(v.rng.Bi(), 300.0f) * std::exp(-t * 25.0f);
            return env * (0.8f * s + thump);
        }
        case RIM: {
            float s = v.o[0].Sine(820.0f) * std::exp(-t * 70.0f) + v.f[0].Band(v.rng.Bi(), 2200.0f, 3.0f) * std::exp(-t * 90.0f);
            return s;
        }
        default: return 0.0f;
    }
}

// The mix of one track: dry stereo buses (normal and pumped) and the mono sends.
struct Mix {
    std::vector<float> l, r, pl, pr, rev, echo;
    explicit Mix(size_t n) : l(n), r(n), pl(n), pr(n), rev(n), echo(n) {}
};

// Renders one note into the mix.
void RenderNote(const Note& n, Mix& m, float revAmount, float echoAmount) {
    const InstInfo& info = INFO[n.inst];
    float drum = DrumLength(n.inst);
    float len = drum > 0.0f ? drum : n.hold + info.release;
    size_t start = (size_t)(n.t * SR);
    size_t count = (size_t)(len * SR);
    if (start >= m.l.size()) return;
    count = std::min(count, m.l.size() - start);
    Voice v;
    v.rng = Rng(n.seed * 2654435761u + 12345u);
    float hz = MidiHz(n.midi);
    float amp = info.gain * n.vel;
    float pan = Clamp(n.pan, -1.0f, 1.0f);
    float gl = std::cos((pan + 1.0f) * 0.25f * PI_F) * 1.4142f, gr = std::sin((pan + 1.0f) * 0.25f * PI_F) * 1.4142f;
    std::vector<float>& outL = n.pumped ? m.pl : m.l;
    std::vector<float>& outR = n.pumped ? m.pr : m.r;
    size_t fadeOut = std::min<size_t>(count, SR / 200);
    for (size_t i = 0; i < count; i++) {
        float t = (float)i / SR;
        float s = VoiceSample(n.inst, v, t, hz, n.hold, n.bright) * amp;
        if (i + fadeOut > count) s *= (float)(count - i) / (float)fadeOut;  // no click at the cut
        size_t k = start + i;
        outL[k] += s * gl;
        outR[k] += s * gr;
        m.rev[k] += s * info.rev * revAmount;
        m.echo[k] += s * info.echo * echoAmount;
    }
}

// ---- Scores --------------------------------------------------------------------------------------

enum Style { EPIC, DRIVE, ADVENTURE, SYNTHWAVE, CALM, CHIP, CHIP_FAST, FANFARE, DANCE };
enum Mode { MAJOR, MINOR, DORIAN, MIXOLYDIAN, PHRYGIAN };
const int MODES[5][7] = {
    {0, 2, 4, 5, 7, 9, 11}, {0, 2, 3, 5, 7, 8, 10}, {0, 2, 3, 5, 7, 9, 10}, {0, 2, 4, 5, 7, 9, 10}, {0, 1, 3, 5, 7, 8, 10},
};

struct TrackDef {
    const char* file;
    Style style;
    float bpm;
    int root;         // MIDI note of the key's tonic, melody octave
    Mode mode;
    bool raisedFive;  // minor keys: the chord on the fifth degree is major
    bool sevenths;    // pads add the seventh
    const char* layout;
    int progA[4], progB[4], progR[4];
    Inst pad, bass, lead, lead2, arp, bell;
    float swing;      // 0..1 of a sixteenth
    float reverb, echo;
    float echoBeats;
    int finalLift;    // semitones the last A section and the ending rise
    uint32_t seed;
};

const TrackDef TRACKS[TRACK_COUNT] = {
    // The title theme: dark, wide, slow; strings and choir over deep drums and bells.
    {"umbrafell.mp3", EPIC, 88.0f, 62, MINOR, true, false, "I4 A8 B8 R4 A8 O4",
     {0, 5, 2, 6}, {3, 5, 0, 4}, {5, 3, 0, 4}, PAD, BASS_SUB, STRINGS, CHOIR, ARP_SAW, BELL, 0.0f, 1.0f, 0.5f, 0.75f,
     0, 0x0B5C0DE1u},
    // Danger: fast, phrygian, driving sixteenth bass and hard drums.
    {"dangerzone.mp3", DRIVE, 142.0f, 64, PHRYGIAN, false, false, "I8 A16 B8 R8 A16 O4",
     {0, 1, 0, 6}, {5, 6, 0, 0}, {3, 1, 5, 6}, PAD, BASS_SAW, LEAD_SAW, BRASS, ARP_SAW, BELL, 0.0f, 0.6f, 0.6f, 0.75f,
     0, 0xDA76E201u},
    // Adventure: bright mixolydian, swung plucks, marimba and shakers.
    {"treasure_hunter.mp3", ADVENTURE, 116.0f, 67, MIXOLYDIAN, false, false, "I4 A16 B8 R8 A16 O4",
     {0, 6, 3, 0}, {5, 3, 6, 0}, {3, 0, 6, 4}, STRINGS, BASS_PLUCK, MARIMBA, LEAD_FLUTE, PLUCK, BELL, 0.22f, 0.7f,
     0.4f, 0.75f, 0, 0x7BEA5E12u},
    // Space: synthwave pads with sevenths, echoing arpeggios, big gated snare.
    {"neon_void.mp3", SYNTHWAVE, 98.0f, 69, MINOR, false, true, "I8 A8 B8 R8 A8 O4",
     {0, 3, 5, 4}, {5, 6, 0, 0}, {3, 4, 5, 6}, PAD, BASS_SAW, LEAD_SAW, CHOIR, ARP_SAW, BELL, 0.0f, 1.2f, 0.8f, 0.75f,
     0, 0x4E0A7011u},
    // Calm: soft electric piano, flute and bells, brushed percussion, lush room.
    {"safe_haven.mp3", CALM, 72.0f, 65, MAJOR, false, true, "I4 A8 B8 R4 A8 O2",
     {0, 3, 5, 4}, {3, 4, 2, 5}, {3, 0, 3, 4}, PAD, BASS_SUB, LEAD_FLUTE, BELL, EPIANO, BELL, 0.15f, 1.3f, 0.5f, 1.0f,
     0, 0x5AFE4A7Eu},
    // Shop jingle: cheerful chiptune in C.
    {"insert_coin.mp3", CHIP, 150.0f, 72, MAJOR, false, false, "I4 A16 B16 R8 A16 O4",
     {0, 5, 3, 4}, {3, 4, 2, 5}, {5, 3, 0, 4}, ARP_SQ, BASS_TRI, LEAD_SQ, LEAD_SQ, ARP_SQ, BELL, 0.0f, 0.35f, 0.5f,
     0.75f, 0, 0xC014C01Au},
    // Frantic chiptune in B minor.
    {"pixel_panic.mp3", CHIP_FAST, 172.0f, 71, MINOR, true, false, "I4 A16 B16 R8 A16 B8 O4",
     {0, 5, 6, 4}, {3, 4, 0, 0}, {5, 6, 3, 4}, ARP_SQ, BASS_TRI, LEAD_SQ, LEAD_SQ, ARP_SQ, BELL, 0.0f, 0.3f, 0.5f,
     0.5f, 0, 0x91CE1FA7u},
    // The reward: a triumphant march with brass, timpani and a last lift of the key.
    {"overachievers_overtune.mp3", FANFARE, 122.0f, 70, MAJOR, false, false, "I4 A16 B8 R8 A16 O4",
     {0, 4, 5, 3}, {3, 4, 0, 5}, {1, 4, 0, 0}, STRINGS, BASS_SUB, BRASS, BELL, PLUCK, BELL, 0.0f, 0.9f, 0.3f, 0.75f,
     2, 0x0FE7A1E5u},
    // Club: four on the floor, pumping pads, plucked lead in F sharp minor.
    {"neon_pulse.mp3", DANCE, 126.0f, 66, MINOR, false, true, "I8 A16 B8 R8 A16 O4",
     {0, 5, 2, 6}, {5, 2, 6, 0}, {3, 3, 5, 6}, PAD, BASS_SUB, ARP_SAW, PLUCK, ARP_SAW, BELL, 0.0f, 0.7f, 0.7f, 0.75f,
     0, 0x9E0F1A5Eu},
};
static_assert(sizeof TRACKS / sizeof TRACKS[0] == TRACK_COUNT, "one score per track");

// A drum kit and its one-bar patterns: 'X' accent, 'x' normal, 'o' ghost, '.' rest.
struct Kit {
    Inst kick, snare, hat, extra;
    const char *kickP, *snareP, *hatP, *extraP;
    Inst fill;
};
Kit KitFor(Style s) {
    switch (s) {
        case EPIC: return {KICK, SNARE, HAT, TIMPANI, "X.......x.x.....", "....X.......X...", "x.o.x.o.x.o.x.o.", "X.......X.......", TOM};
        case DRIVE: return {KICK, SNARE, HAT, OHAT, "X..x..X...x..x..", "....X.......X..o", "xoXoxoXoxoXoxoXo", "..............x.", SNARE};
        case ADVENTURE: return {KICK, SNARE, SHAKER, RIM, "X.....x.X.......", "....X.......X...", "xoxoxoxoxoxoxoxo", "..x.....x..x....", TOM};
        case SYNTHWAVE: return {KICK, SNARE, HAT, CLAP, "X.......X.......", "....X.......X...", "x.x.x.x.x.x.x.x.", "....x.......x...", TOM};
        case CALM: return {KICK, RIM, SHAKER, HAT, "x.........o.....", "....o.......x...", "..o...o...o...o.", "o.......o.......", RIM};
        case CHIP: return {CKICK, CSNARE, CHAT, CHAT, "X...x...X...x...", "....X.......X...", "x.x.x.x.x.x.x.x.", ".o.o.o.o.o.o.o.o", CSNARE};
        case CHIP_FAST: return {CKICK, CSNARE, CHAT, CHAT, "X..x..X.X..x..X.", "....X..o....X..o", "xxxxxxxxxxxxxxxx", "................", CSNARE};
        case FANFARE: return {KICK, SNARE, HAT, TIMPANI, "X.......X.......", "x.oox.o.x.oox.ox", "................", "X.......X...x...", SNARE};
        case DANCE: default: return {KICK, CLAP, HAT, OHAT, "X...X...X...X...", "....X.......X...", "xoxxxoxxxoxxxoxx", "..x...x...x...x.", CLAP};
    }
}

// One-bar bass rhythm: 'X'/'x' root, 'O'/'o' octave up, 'f' fifth, '-' hold, '.' rest.
const char* BassPattern(Style s, int energy) {
    switch (s) {
        case EPIC: return energy >= 3 ? "X-----x-x---f---" : "X-------x-------";
        case DRIVE: return "XxoxXxoxXxoxXxox";
        case ADVENTURE: return "X--x--f-X--x-o--";
        case SYNTHWAVE: return energy >= 3 ? "XxXxXxXoXxXxXxXo" : "X-x-x-x-X-x-x-o-";
        case CALM: return "X-------f-------";
        case CHIP: return "X.o.x.o.f.o.x.o.";
        case CHIP_FAST: return "XoxoXoxoXoxoXoxo";
        case FANFARE: return "X---f---X---f---";
        case DANCE: default: return "..X-..X-..X-..X-";
    }
}

// Rhythms of one bar for the melody, as (start, length) in sixteenths.
struct Hit {
    int step, len;
};
struct Rhythm {
    Hit h[8];
    int n;
};
const Rhythm RHYTHMS_SPARSE[4] = {
    {{{0, 6}, {6, 2}, {8, 8}}, 3},
    {{{0, 8}, {8, 4}, {12, 4}}, 3},
    {{{0, 4}, {4, 4}, {8, 8}}, 3},
    {{{0, 12}, {12, 4}}, 2},
};
const Rhythm RHYTHMS_DENSE[6] = {
    {{{0, 4}, {4, 2}, {6, 2}, {8, 6}, {14, 2}}, 5},
    {{{0, 2}, {2, 2}, {4, 4}, {8, 2}, {10, 2}, {12, 4}}, 6},
    {{{0, 3}, {3, 3}, {6, 2}, {8, 8}}, 4},
    {{{0, 6}, {6, 2}, {8, 4}, {12, 4}}, 4},
    {{{2, 2}, {4, 2}, {6, 2}, {8, 4}, {12, 2}, {14, 2}}, 6},
    {{{0, 2}, {2, 4}, {6, 2}, {8, 2}, {10, 2}, {12, 2}, {14, 2}}, 7},
};

// A melody note of a motif: start and length in sixteenths within two bars, and
// its scale degree above the tonic.
struct MNote {
    int step, len, deg;
};
struct Motif {
    MNote n[16];
    int count;
};

// Two bars of melody: seeded rhythms and a mostly stepwise walk around the
// tonic, resolving to it at the end. The arranger fits it to each chord.
Motif MakeMotif(Rng& rng, bool dense, bool cadence) {
    Motif m{};
    int deg = rng.Range(0, 2) * 2;  // start on root, third or fifth
    for (int bar = 0; bar < 2; bar++) {
        const Rhythm& r = dense ? RHYTHMS_DENSE[rng.Range(0, 5)] : RHYTHMS_SPARSE[rng.Range(0, 3)];
        for (int i = 0; i < r.n && m.count < 16; i++) {
            int step = bar * 16 + r.h[i].step;
            int move = 0;
            float p = rng.Uni();
            if (p < 0.30f)
                move = 1;
            else if (p < 0.60f)
                move = -1;
            else if (p < 0.72f)
                move = 2;
            else if (p < 0.84f)
                move = -2;
            else if (p < 0.92f)
                move = rng.Chance(0.5f) ? 4 : -3;
            deg += move;
            if (deg > 7) deg -= 3;
            if (deg < -3) deg += 3;
            m.n[m.count++] = {step, r.h[i].len, deg};
        }
    }
    if (cadence && m.count > 0) {
        // The last note lands on the root and rings to the end of the phrase.
        MNote& last = m.n[m.count - 1];
        last.deg = last.deg > 3 ? 7 : 0;
        last.len = 32 - last.step;
    }
    return m;
}

// The chord tone (root, third or fifth of the chord on chordDeg) nearest to a
// scale degree, preferring the degree itself, then a step down, then up.
int SnapToChord(int deg, int chordDeg) {
    const int OFFSETS[5] = {0, -1, 1, -2, 2};
    for (int off : OFFSETS) {
        int m = (((deg + off - chordDeg) % 7) + 7) % 7;
        if (m == 0 || m == 2 || m == 4) return deg + off;
    }
    return deg;
}

struct Section {
    char kind;  // I intro, A, B, R break, O outro
    int bars;
    int index;  // how many sections of this kind came before
};

// Parses "I4 A16 B8 ..." into sections.
int ParseLayout(const char* s, Section* out, int max) {
    int n = 0;
    int seen[128] = {};
    for (int guard = 0; *s && n < max && guard < 64; guard++) {
        while (*s == ' ') s++;
        if (!*s) break;
        char k = *s++;
        int bars = 0;
        while (*s >= '0' && *s <= '9') bars = bars * 10 + (*s++ - '0');
        out[n++] = {k, bars, seen[(int)k]++};
    }
    return n;
}

// ---- The arranger ----------------------------------------------------------------------------------

class Arranger {
public:
    explicit Arranger(const TrackDef& d) : def(d), rng(d.seed) {
        beat = 60.0f / d.bpm;
        step = beat / 4.0f;
        bar = beat * 4.0f;
        dense = d.bpm >= 110.0f || d.style == CHIP || d.style == CHIP_FAST;
        for (int i = 0; i < 4; i++) motifs[i] = MakeMotif(rng, dense, i == 3);
        for (int i = 0; i < 4; i++) motifsB[i] = MakeMotif(rng, dense, i == 3);
        // The second phrase answers the first: same start, a new continuation.
        motifs[2].count = std::min(motifs[2].count, 16);
        for (int i = 0; i < motifs[0].count / 2 && i < motifs[2].count; i++) motifs[2].n[i] = motifs[0].n[i];
    }

    std::vector<Note> notes;
    double length = 0.0;

    void Arrange() {
        Section secs[16];
        int count = ParseLayout(def.layout, secs, 16);
        int lastA = -1;
        for (int i = 0; i < count; i++)
            if (secs[i].kind == 'A') lastA = i;
        int barIndex = 0;
        for (int i = 0; i < count; i++) {
            const Section& s = secs[i];
            bool lifted = lastA >= 0 && secs[lastA].index > 0 && i >= lastA;
            int lift = lifted ? def.finalLift : 0;
            for (int b = 0; b < s.bars; b++) {
                bool lastBar = b == s.bars - 1;
                bool fill = lastBar && i + 1 < count && secs[i + 1].kind != 'O' && s.kind != 'R';
                ArrangeBar(s, b, barIndex, lift, fill, i + 1 < count ? secs[i + 1].kind : 0);
                barIndex++;
            }
        }
        length = barIndex * (double)bar + 4.0;  // the last chord rings out
    }

private:
    const TrackDef& def;
    Rng rng;
    float beat, step, bar;
    bool dense;
    Motif motifs[4], motifsB[4];
    uint32_t noteSeed = 1;

    int Semi(int deg, bool raised) const {
        int oct = deg >= 0 ? deg / 7 : -((-deg + 6) / 7);
        int d = deg - oct * 7;
        int s = MODES[def.mode][d] + 12 * oct;
        if (raised && d == 6) s += 1;  // the leading tone under a major fifth chord
        return s;
    }

    void Add(Inst inst, double t, float hold, float midi, float vel, float pan, float bright) {
        Note n;
        n.t = t;
        n.hold = hold;
        n.midi = midi;
        n.vel = vel;
        n.pan = pan;
        n.bright = bright;
        n.inst = inst;
        n.pumped = def.style == DANCE && (inst == def.pad || inst == def.arp || inst == PLUCK);
        n.seed = noteSeed++;
        notes.push_back(n);
    }

    // The chord degree of a bar within a section.
    int ChordDeg(const Section& s, int b) const {
        const int* prog = s.kind == 'B' ? def.progB : (s.kind == 'R' ? def.progR : def.progA);
        if (s.kind == 'O' && b >= s.bars - 2) return 0;
        if (s.kind == 'O') return prog[b % 4];
        return prog[b % 4];
    }

    // Semitones of a chord's tones above the tonic.
    int ChordTones(int deg, int* out) const {
        bool raised = def.raisedFive && (((deg % 7) + 7) % 7) == 4;
        int n = 0;
        out[n++] = Semi(deg, false);
        out[n++] = Semi(deg + 2, false) + (raised ? 1 : 0);
        out[n++] = Semi(deg + 4, false);
        if (def.sevenths && !raised) out[n++] = Semi(deg + 6, false);
        return n;
    }

    double StepTime(double barStart, int st) const {
        double t = barStart + st * step;
        if (st % 2 == 1) t += def.swing * step;
        return t;
    }

    void ArrangeBar(const Section& s, int b, int barIndex, int lift, bool fill, char next) {
        double t0 = barIndex * (double)bar;
        int energy = s.kind == 'I' ? 0 : s.kind == 'A' ? (s.index > 0 ? 3 : 2) : s.kind == 'B' ? 3 : s.kind == 'R' ? 1 : 0;
        float progress = s.bars > 1 ? (float)b / (float)(s.bars - 1) : 1.0f;
        int deg = ChordDeg(s, b);
        int tones[4];
        int tn = ChordTones(deg, tones);
        int key = def.root + lift;
        bool finalBars = s.kind == 'O' && b >= s.bars - 2;

        // Brightness: intros open up, breaks are darker, the outro closes.
        float bright = s.kind == 'I' ? 0.15f + 0.55f * progress
                       : s.kind == 'R' ? 0.35f
                       : s.kind == 'O' ? 0.5f - 0.3f * progress
                                       : (energy >= 3 ? 0.85f : 0.65f);

        // ---- Pad: the chord in a close voicing around the middle of the keyboard;
        // the ending holds the tonic chord for its last two bars.
        if (!finalBars || b == s.bars - 2) {
            float hold = finalBars ? bar * 2.0f : bar * 0.98f;
            int centre = key - 5;
            for (int i = 0; i < tn; i++) {
                int p = key - 12 + tones[i];
                while (p < centre - 6) p += 12;
                while (p >= centre + 6) p -= 12;
                Add(def.pad, t0, hold, (float)p, s.kind == 'I' ? 0.6f + 0.4f * progress : 0.9f, -0.5f + 0.33f * i,
                    bright);
            }
            if (def.style == EPIC || def.style == FANFARE || def.style == SYNTHWAVE) {
                // A low octave doubling of the root gives the chord weight.
                Add(def.pad, t0, hold, (float)(key - 24 + (tones[0] % 12)), 0.5f, 0.0f, bright * 0.6f);
            }
        }

        // ---- Bass.
        int bassRoot = key - 24 + (((tones[0] % 12) + 12) % 12);
        if (bassRoot > key - 24 + 6) bassRoot -= 12;
        bool bassOn = energy >= 2 || (s.kind == 'R' && def.style != CALM) ||
                      (s.kind == 'I' && progress >= 0.5f && (def.style == DANCE || def.style == DRIVE));
        if (finalBars) {
            if (b == s.bars - 2) Add(def.bass, t0, bar * 2.0f, (float)bassRoot, 1.0f, 0.0f, 0.4f);
        } else if (bassOn) {
            if (s.kind == 'R') {
                Add(def.bass, t0, bar * 0.95f, (float)bassRoot, 0.8f, 0.0f, 0.3f);
            } else {
                const char* p = BassPattern(def.style, energy);
                for (int st = 0; st < 16; st++) {
                    char c = p[st];
                    if (c == '.' || c == '-') continue;
                    int len = 1;
                    while (st + len < 16 && p[st + len] == '-') len++;
                    int off = (c == 'O' || c == 'o') ? 12 : (c == 'f' ? 7 : 0);
                    float vel = (c == 'X' || c == 'O') ? 1.0f : 0.8f;
                    float hold = len * step * (def.style == CHIP || def.style == CHIP_FAST ? 0.7f : 0.92f);
                    Add(def.bass, StepTime(t0, st), hold, (float)(bassRoot + off), vel, 0.0f, bright);
                }
            }
        }

        // ---- Drums.
        Kit kit = KitFor(def.style);
        bool drumsFull = energy >= 2 && !finalBars;
        bool drumsLight = (s.kind == 'I' && progress >= 0.5f &&
                           (def.style == DANCE || def.style == DRIVE || def.style == CHIP_FAST || def.style == SYNTHWAVE)) ||
                          (s.kind == 'R' && (def.style == DANCE || def.style == CHIP || def.style == ADVENTURE));
        if (drumsFull || drumsLight) {
            for (int st = 0; st < 16; st++) {
                double t = StepTime(t0, st);
                auto vel = [](char c) { return c == 'X' ? 1.0f : (c == 'x' ? 0.75f : (c == 'o' ? 0.4f : 0.0f)); };
                float pan = 0.0f;
                if (fill && st >= 12) {
                    float v = 0.55f + 0.12f * (st - 12);
                    float pitch = (float)(key - 12 - (st - 12) * 3);
                    Add(kit.fill, t, 0.1f, pitch, v, -0.3f + 0.2f * (st - 12), 1.0f);
                    if (st == 12) Add(kit.kick, t, 0.1f, 36, 0.7f, 0.0f, 1.0f);
                    continue;
                }
                if (drumsFull || def.style == DANCE) {
                    if (vel(kit.kickP[st]) > 0) Add(kit.kick, t, 0.1f, 36, vel(kit.kickP[st]), 0.0f, 1.0f);
                }
                if (drumsFull && vel(kit.snareP[st]) > 0) Add(kit.snare, t, 0.1f, 38, vel(kit.snareP[st]), 0.05f, 1.0f);
                if (vel(kit.hatP[st]) > 0) {
                    float hv = vel(kit.hatP[st]) * (0.85f + 0.15f * rng.Uni());
                    pan = 0.35f;
                    Add(kit.hat, t, 0.05f, 42, hv, pan, 1.0f);
                }
                if ((energy >= 3 || def.style == DANCE) && drumsFull && vel(kit.extraP[st]) > 0) {
                    float pitch = kit.extra == TIMPANI ? (float)(bassRoot + (st >= 8 && deg != 0 ? 7 : 0)) : 46.0f;
                    Add(kit.extra, t, 0.1f, pitch, vel(kit.extraP[st]), -0.25f, 1.0f);
                }
            }
        }
        // Crash at the start of every A and B, and on the final chord.
        if (b == 0 && (s.kind == 'A' || s.kind == 'B') && def.style != CALM)
            Add(def.style == CHIP || def.style == CHIP_FAST ? CSNARE : CRASH, t0, 0.1f, 49, 0.9f, -0.4f, 1.0f);
        if (finalBars && b == s.bars - 2) {
            if (def.style == CALM) {
                Add(def.bell, t0, bar, (float)(key + 12), 0.7f, 0.3f, 0.6f);
            } else {
                Add(def.style == CHIP || def.style == CHIP_FAST ? CKICK : KICK, t0, 0.1f, 36, 1.0f, 0.0f, 1.0f);
                Add(def.style == CHIP || def.style == CHIP_FAST ? CSNARE : CRASH, t0, 0.1f, 49, 1.0f, -0.4f, 1.0f);
                if (def.style == EPIC || def.style == FANFARE) Add(TIMPANI, t0, 0.1f, (float)bassRoot, 1.0f, -0.2f, 1.0f);
            }
        }

        // ---- Arpeggio: chord tones over two octaves.
        bool arpOn = (energy >= 1 && energy <= 3 && !finalBars) &&
                     !(def.style == EPIC && energy == 2) && !(def.style == FANFARE && energy == 2);
        if (s.kind == 'I' && (def.style == EPIC || def.style == SYNTHWAVE || def.style == CALM || def.style == DANCE)) arpOn = true;
        if (arpOn) {
            int rate = (def.style == CALM || def.style == EPIC || def.style == ADVENTURE || def.style == FANFARE) ? 2 : 1;
            int seqLen = tn * 2;
            for (int st = 0, k = 0; st < 16; st += rate, k++) {
                int idx = k % (seqLen * 2 - 2 > 0 ? seqLen * 2 - 2 : 1);
                if (idx >= seqLen) idx = seqLen * 2 - 2 - idx;  // up and back down
                int p = key - 12 + tones[idx % tn] + 12 * (idx / tn);
                float vel = (st % 4 == 0 ? 0.9f : 0.65f) * (s.kind == 'I' ? 0.5f + 0.5f * progress : 1.0f);
                float pan = (k % 2 == 0) ? -0.45f : 0.45f;
                Add(def.arp, StepTime(t0, st), step * rate * 0.9f, (float)p, vel, pan, bright);
            }
        }

        // ---- Melody.
        bool melodyOn = (s.kind == 'A' || s.kind == 'B') || (s.kind == 'O' && !finalBars);
        if (melodyOn) {
            const Motif* set = s.kind == 'B' ? motifsB : motifs;
            int phraseBar = b % 8;
            const Motif& m = s.kind == 'O' ? set[3] : set[phraseBar / 2];
            int half = phraseBar % 2;
            if (s.kind == 'O') half = b % 2;
            for (int i = 0; i < m.count; i++) {
                const MNote& n = m.n[i];
                if (n.step / 16 != half) continue;
                int st = n.step % 16;
                // Strong beats and long notes sit on the chord; the rest pass between.
                int absDeg = (st % 8 == 0 || n.len >= 6) ? SnapToChord(n.deg, deg) : n.deg;
                bool raised = def.raisedFive && (((deg % 7) + 7) % 7) == 4;
                float p = (float)(key + Semi(absDeg, raised));
                while (p > key + 14) p -= 12;
                while (p < key - 7) p += 12;
                float hold = n.len * step * (def.lead == LEAD_SQ || def.lead == MARIMBA || def.lead == PLUCK ? 0.75f : 0.95f);
                float vel = st % 8 == 0 ? 1.0f : 0.82f;
                Add(def.lead, StepTime(t0, st), hold, p, vel, 0.1f, bright);
                // The returning theme gets a second voice a third below.
                if ((s.kind == 'A' && s.index > 0) || (s.kind == 'B' && def.style == FANFARE)) {
                    float h = (float)(key + Semi(absDeg - 2, raised));
                    while (h > p - 2) h -= 12;
                    while (h < p - 10) h += 12;
                    Add(def.lead2, StepTime(t0, st), hold, h, vel * 0.8f, -0.3f, bright);
                }
            }
        }
        // Breaks: a bell answers softly with the motif's strong notes.
        if (s.kind == 'R') {
            const Motif& m = motifs[(b / 2) % 4];
            for (int i = 0; i < m.count; i++) {
                const MNote& n = m.n[i];
                if (n.step / 16 != b % 2 || n.step % 4 != 0) continue;
                float p = (float)(key + 12 + Semi(SnapToChord(n.deg, deg), false));
                while (p > key + 26) p -= 12;
                Add(def.bell, StepTime(t0, n.step % 16), step * 3.0f, p, 0.7f, 0.35f, 0.5f);
            }
        }
        // The intro of calm and epic pieces: a bell on the first beat of each bar.
        if (s.kind == 'I' && (def.style == EPIC || def.style == CALM || def.style == FANFARE))
            Add(def.bell, t0, beat, (float)(key + 12 + tones[(b % tn)]), 0.6f, 0.3f, 0.5f);
        (void)next;
    }
};

}  // namespace

const char* TrackFile(int i) { return (i >= 0 && i < TRACK_COUNT) ? TRACKS[i].file : ""; }

// Renders track i: arrange, render every note, add the reverb, the echo and the pump.
void ComposeTrack(int i, std::vector<float>& left, std::vector<float>& right) {
    const TrackDef& def = TRACKS[i];
    Arranger a(def);
    a.Arrange();
    size_t frames = (size_t)(a.length * SR);
    Mix m(frames);
    for (const Note& n : a.notes) RenderNote(n, m, def.reverb, def.echo);

    // Dance mixes duck the pads and arpeggios under every beat.
    if (def.style == DANCE) {
        float beat = 60.0f / def.bpm;
        for (size_t k = 0; k < frames; k++) {
            float t = (float)k / SR;
            float ph = std::fmod(t, beat);
            float g = 1.0f - 0.65f * std::exp(-ph * 9.0f) * std::min(1.0f, ph / 0.004f + 0.0f);
            m.pl[k] *= g;
            m.pr[k] *= g;
        }
    }
    left.assign(frames, 0.0f);
    right.assign(frames, 0.0f);
    for (size_t k = 0; k < frames; k++) {
        left[k] = m.l[k] + m.pl[k];
        right[k] = m.r[k] + m.pr[k];
    }
    Reverb rev(0.75f, 0.35f);
    rev.Process(m.rev, left, right, 1.0f);
    PingPong(m.echo, left, right, def.echoBeats * 60.0f / def.bpm, 0.38f, 0.5f);
    // A last fade over the final second so the ringing tail ends in silence.
    size_t fade = std::min<size_t>(frames, SR);
    for (size_t k = 0; k < fade; k++) {
        float g = (float)k / (float)fade;
        left[frames - 1 - k] *= g;
        right[frames - 1 - k] *= g;
    }
}

}  // namespace synth
