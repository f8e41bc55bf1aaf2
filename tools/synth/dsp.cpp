// The synthesizer's reverb, echo, peak limiter and WAV writer.
#include "dsp.h"

#include <cstdio>
#include <deque>

namespace synth {

// ---- Reverb ------------------------------------------------------------------------------------

// Comb and all-pass lengths in samples at 44.1 kHz (mutually prime-ish); the right side is spread.
static const int COMB_LEN[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
static const int PASS_LEN[4] = {556, 441, 341, 225};
// The right channel's combs and all-passes are this many samples longer than the left's, so the
// two sides ring with different delays.
static const int SPREAD = 23;

// Size maps linearly onto comb feedback: 0 gives 0.70, 1 gives 0.98, and a size of 0.75 gives
// 0.91.
Reverb::Reverb(float size, float dampAmount) : feedback(0.70f + 0.28f * size), damp(dampAmount) {
    for (int side = 0; side < 2; side++) {
        for (int i = 0; i < 8; i++) combs[side][i].buf.assign(COMB_LEN[i] + side * SPREAD, 0.0f);
        for (int i = 0; i < 4; i++) passes[side][i].buf.assign(PASS_LEN[i] + side * SPREAD, 0.0f);
    }
}

void Reverb::Process(const std::vector<float>& send, std::vector<float>& left, std::vector<float>& right,
                     float wet) {
    size_t n = send.size();
    if (left.size() < n) left.resize(n, 0.0f);
    if (right.size() < n) right.resize(n, 0.0f);
    for (size_t i = 0; i < n; i++) {
        float in = send[i] * 0.015f;
        for (int side = 0; side < 2; side++) {
            float out = 0.0f;
            for (Comb& c : combs[side]) {
                float y = c.buf[c.pos];
                // A one-pole low-pass in the feedback path; a larger damp keeps more of the old
                // stored value, so highs fade faster each pass.
                c.store = y * (1.0f - damp) + c.store * damp;
                c.buf[c.pos] = in + c.store * feedback;
                if (++c.pos >= c.buf.size()) c.pos = 0;
                out += y;
            }
            for (AllPass& p : passes[side]) {
                float b = p.buf[p.pos];
                p.buf[p.pos] = out + b * 0.5f;
                if (++p.pos >= p.buf.size()) p.pos = 0;
                // Each all-pass stores its input plus half its delayed sample and outputs the
                // delayed sample minus the input; the four run in series.
                out = b - out;
            }
            (side == 0 ? left : right)[i] += out * wet;
        }
    }
}

// ---- Echo -------------------------------------------------------------------------------------

void PingPong(const std::vector<float>& send, std::vector<float>& left, std::vector<float>& right, float delay,
              float feedback, float wet) {
    size_t d = (size_t)(delay * SR);
    // Delays shorter than one sample return before the outputs are resized or touched.
    if (d < 1) return;
    size_t n = send.size();
    if (left.size() < n) left.resize(n, 0.0f);
    if (right.size() < n) right.resize(n, 0.0f);
    std::vector<float> bl(d, 0.0f), br(d, 0.0f);
    size_t pos = 0;
    Svf toneL, toneR;
    for (size_t i = 0; i < n; i++) {
        float yl = bl[pos], yr = br[pos];
        // The left line is fed by the send and the right line's echo, and the other way round.
        bl[pos] = toneL.Low(send[i] + yr * feedback, 3500.0f);
        // A sound first repeats on the left after d samples, then on the right d samples later,
        // scaled by feedback each time.
        br[pos] = toneR.Low(yl * feedback, 3500.0f);
        if (++pos >= d) pos = 0;
        left[i] += yl * wet;
        right[i] += yr * wet;
    }
}

// ---- Peak limiter -------------------------------------------------------------------------------

void LimitPeaks(std::vector<float>& left, std::vector<float>& right, float ceiling) {
    size_t n = left.size();
    bool stereo = right.size() == n;
    const size_t look = SR / 200;  // 5 ms
    // Gain each sample needs on its own.
    std::vector<float> need(n);
    for (size_t i = 0; i < n; i++) {
        float a = std::fabs(left[i]);
        if (stereo) a = std::max(a, std::fabs(right[i]));
        // For example, a peak of 1.25 under a ceiling of 1.0 needs a gain of 0.8; samples at or
        // under the ceiling need 1.
        need[i] = a > ceiling ? ceiling / a : 1.0f;
    }
    // Smallest need within +-look (a sliding minimum), then a release of about 120 ms.
    std::vector<float> g(n);
    // Needs rise from front to back, so the front is the window's minimum; an index followed by a
    // smaller need is dropped.
    std::deque<size_t> q;
    size_t next = 0;
    for (size_t i = 0; i < n; i++) {
        size_t hi = std::min(n - 1, i + look);
        for (; next <= hi; next++) {
            while (!q.empty() && need[q.back()] >= need[next]) q.pop_back();
            q.push_back(next);
        }
        // Index hi is never trimmed from the front because hi >= i >= lo, so the queue cannot run
        // empty here.
        size_t lo = i >= look ? i - look : 0;
        while (q.front() < lo) q.pop_front();
        g[i] = need[q.front()];
    }
    // The per-sample step of a 0.12 s exponential release, about 1/5292 of the remaining distance
    // to 1.
    const float release = 1.0f - std::exp(-1.0f / (0.12f * SR));
    float env = 1.0f;
    for (size_t i = 0; i < n; i++) {
        // Gain falls at once to any lower target but climbs back toward 1 only at the release
        // rate.
        env = std::min(g[i], env + (1.0f - env) * release);
        g[i] = env;
    }
    // A box average over +-look keeps every peak under its need and smooths the attack.
    std::vector<double> prefix(n + 1, 0.0);
    for (size_t i = 0; i < n; i++) prefix[i + 1] = prefix[i] + g[i];
    for (size_t i = 0; i < n; i++) {
        // Near the ends the window is cut short and averages only the samples inside the buffer.
        size_t lo = i >= look ? i - look : 0, hi = std::min(n, i + look + 1);
        float gain = (float)((prefix[hi] - prefix[lo]) / (double)(hi - lo));
        left[i] = Clamp(left[i] * gain, -ceiling, ceiling);
        if (stereo) right[i] = Clamp(right[i] * gain, -ceiling, ceiling);
    }
}

// ---- WAV ------------------------------------------------------------------------------------------

static void Put16(FILE* f, int v) {
    fputc(v & 0xFF, f);
    fputc((v >> 8) & 0xFF, f);
}
static void Put32(FILE* f, uint32_t v) {
    Put16(f, (int)(v & 0xFFFF));
    Put16(f, (int)(v >> 16));
}

bool WriteWav(const std::string& path, const std::vector<float>& left, const std::vector<float>& right) {
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return false;
    int channels = right.size() == left.size() && !right.empty() ? 2 : 1;
    uint32_t frames = (uint32_t)left.size();
    uint32_t bytes = frames * channels * 2;
    fwrite("RIFF", 1, 4, f);
    // The RIFF size counts what follows it: 4 bytes for WAVE, 24 for the fmt chunk, 8 for the data
    // header, then the samples.
    Put32(f, 36 + bytes);
    fwrite("WAVEfmt ", 1, 8, f);
    Put32(f, 16);
    Put16(f, 1);
    Put16(f, channels);
    Put32(f, SR);
    Put32(f, SR * channels * 2);
    Put16(f, channels * 2);
    Put16(f, 16);
    fwrite("data", 1, 4, f);
    Put32(f, bytes);
    // Seeding from the frame count makes the dither, and so the file, repeat exactly for the same
    // input.
    Rng dither(0xD17E5u + frames);
    for (uint32_t i = 0; i < frames; i++) {
        for (int c = 0; c < channels; c++) {
            float x = c == 0 ? left[i] : right[i];
            float d = (dither.Uni() - dither.Uni()) * 0.5f;  // triangular, one bit wide
            // Full scale maps to 32767; for example 1.0 plus a dither of 0.3 rounds to 32767, and
            // anything beyond is clamped.
            long v = std::lround(x * 32767.0f + d);
            if (v > 32767) v = 32767;
            if (v < -32768) v = -32768;
            Put16(f, (int)v);
        }
    }
    // Write errors are read before closing, and either they or a failed close make the result
    // false.
    bool ok = ferror(f) == 0;
    return fclose(f) == 0 && ok;
}

}  // namespace synth
