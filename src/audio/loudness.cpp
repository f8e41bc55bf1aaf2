// Loudness after ITU BS.1770: each channel K-weighted (a high shelf near
// 1.7 kHz, then a high-pass near 38 Hz), mean square power summed over the
// channels in 400 ms blocks stepping 100 ms, blocks below -70 dropped, then
// blocks more than 10 dB below the mean of the rest dropped.
#include "audio/loudness.h"

#include <cmath>
#include <vector>

namespace {

const double PI_D = 3.14159265358979323846;

struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;
    double Run(double x) {
        double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// The K-weighting pre-filter (+4 dB high shelf at 1681.97 Hz) for a sample rate.
Biquad ShelfFor(int rate) {
    const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
    double k = std::tan(PI_D * f0 / rate);
    double vh = std::pow(10.0, gainDb / 20.0), vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1.0 + k / q + k * k;
    Biquad b;
    b.b0 = (vh + vb * k / q + k * k) / a0;
    b.b1 = 2.0 * (k * k - vh) / a0;
    b.b2 = (vh - vb * k / q + k * k) / a0;
    b.a1 = 2.0 * (k * k - 1.0) / a0;
    b.a2 = (1.0 - k / q + k * k) / a0;
    return b;
}

// The K-weighting high-pass (38.14 Hz) for a sample rate.
Biquad HighPassFor(int rate) {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    double k = std::tan(PI_D * f0 / rate);
    double a0 = 1.0 + k / q + k * k;
    Biquad b;
    b.b0 = 1.0;
    b.b1 = -2.0;
    b.b2 = 1.0;
    b.a1 = 2.0 * (k * k - 1.0) / a0;
    b.a2 = (1.0 - k / q + k * k) / a0;
    return b;
}

}  // namespace

// Measures interleaved float samples (frames x channels) at a sample rate.
LoudnessReport MeasureLoudness(const float* samples, size_t frames, int channels, int sampleRate) {
    LoudnessReport r = {-100.0f, 0.0f, -100.0f, 0.0f};
    if (!samples || channels < 1 || sampleRate < 1000) return r;
    r.seconds = (float)frames / (float)sampleRate;

    // Power per 100 ms step, K-weighted, summed over the channels.
    size_t step = (size_t)sampleRate / 10;
    size_t steps = frames / step;
    std::vector<double> power(steps, 0.0);
    double peak = 0.0;
    for (int c = 0; c < channels && c < 8; c++) {
        Biquad shelf = ShelfFor(sampleRate), hp = HighPassFor(sampleRate);
        for (size_t i = 0; i < frames; i++) {
            double x = samples[i * channels + c];
            double ax = std::fabs(x);
            if (ax > peak) peak = ax;
            double y = hp.Run(shelf.Run(x));
            size_t s = i / step;
            if (s < steps) power[s] += y * y;
        }
    }
    r.peak = (float)peak;
    r.peakDb = peak > 0.0 ? (float)(20.0 * std::log10(peak)) : -100.0f;
    if (steps < 4) return r;

    // 400 ms blocks (four steps), with the absolute and the relative gate.
    std::vector<double> blocks;
    for (size_t s = 0; s + 4 <= steps; s++) {
        double z = (power[s] + power[s + 1] + power[s + 2] + power[s + 3]) / (double)(4 * step);
        blocks.push_back(z);
    }
    auto lufs = [](double z) { return z > 0.0 ? -0.691 + 10.0 * std::log10(z) : -1000.0; };
    double sum = 0.0;
    int n = 0;
    for (double z : blocks)
        if (lufs(z) > -70.0) sum += z, n++;
    if (n == 0) return r;
    double relative = lufs(sum / n) - 10.0;
    sum = 0.0;
    n = 0;
    for (double z : blocks)
        if (lufs(z) > -70.0 && lufs(z) > relative) sum += z, n++;
    if (n > 0) r.loudness = (float)lufs(sum / n);
    return r;
}

// Gain in dB to add to a buffer of a loudness to reach a target loudness.
float LoudnessGainDb(float loudness, float target) { return target - loudness; }
