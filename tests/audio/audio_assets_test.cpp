// The rendered music and effects of the build: every file the game names is
// there, loads with raylib (no device needed to decode), and has a sound
// length, no clipping and an even loudness.
#include <gtest/gtest.h>
#include <raylib.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "audio/loudness.h"
#include "audio/music.h"
#include "audio/sfx.h"

namespace {

struct Decoded {
    bool ok = false;
    LoudnessReport m{};
};

// Decodes a file of the build's asset folder and measures it.
Decoded DecodeAndMeasure(const std::string& relative) {
    Decoded d;
    std::string path = std::string(UMBRAFELL_GAME_DIR) + "/" + relative;
    Wave w = LoadWave(path.c_str());
    if (!IsWaveValid(w)) return d;
    float* samples = LoadWaveSamples(w);
    if (samples) {
        d.m = MeasureLoudness(samples, w.frameCount, (int)w.channels, (int)w.sampleRate);
        d.ok = true;
        UnloadWaveSamples(samples);
    }
    UnloadWave(w);
    return d;
}

TEST(AudioAssets, EveryTrackLoadsRunsAtLeastNinetySecondsAndIsEvenlyLoud) {
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < MUSIC_TRACK_COUNT; i++) {
        SCOPED_TRACE(MUSIC_PATHS[i]);
        Decoded d = DecodeAndMeasure(MUSIC_PATHS[i]);
        ASSERT_TRUE(d.ok) << "missing or unreadable";
        EXPECT_GE(d.m.seconds, 90.0f);
        EXPECT_LE(d.m.seconds, 240.0f);
        EXPECT_LT(d.m.peak, 0.99f);  // below full scale after decoding
        EXPECT_GT(d.m.loudness, -20.0f);
        EXPECT_LT(d.m.loudness, -12.0f);
        lo = std::min(lo, d.m.loudness);
        hi = std::max(hi, d.m.loudness);
    }
    EXPECT_LE(hi - lo, 2.0f) << "loudness from " << lo << " to " << hi;
}

TEST(AudioAssets, EveryEffectIsAShortCleanWav) {
    for (int id = 0; id < SFX_COUNT; id++) {
        std::string file = std::string(SFX_PATHS[id]) + ".wav";
        SCOPED_TRACE(file);
        Decoded d = DecodeAndMeasure(file);
        ASSERT_TRUE(d.ok) << "missing or unreadable";
        EXPECT_GE(d.m.seconds, 0.1f);
        EXPECT_LE(d.m.seconds, 3.0f);
        EXPECT_LT(d.m.peak, 0.95f);
        EXPECT_GT(d.m.peak, 0.3f);  // audible
    }
}

TEST(AudioAssets, TheBombsNoiseFadesOutInsteadOfStopping) {
    std::string path = std::string(UMBRAFELL_GAME_DIR) + "/" + SFX_PATHS[SFX_BOMB] + ".wav";
    Wave w = LoadWave(path.c_str());
    ASSERT_TRUE(IsWaveValid(w)) << path;
    float* samples = LoadWaveSamples(w);
    ASSERT_NE(samples, nullptr);
    // The high end (the sample-to-sample change) in 20 ms windows: while it is
    // still audible, no window falls below 0.4 of the one before it.
    const int ch = (int)w.channels, win = (int)w.sampleRate / 50;
    float prev = -1.0f;
    for (unsigned start = 1; start + win <= w.frameCount; start += win) {
        double sum = 0.0;
        for (int i = 0; i < win; i++) {
            float d = samples[(start + i) * ch] - samples[(start + i - 1) * ch];
            sum += (double)d * d;
        }
        float level = (float)std::sqrt(sum / win);
        float at = (float)start / (float)w.sampleRate;
        if (at >= 0.1f && prev > 1e-3f) {
            EXPECT_GE(level, 0.4f * prev) << "a cut at " << at << " s";
        }
        prev = level;
    }
    UnloadWaveSamples(samples);
    UnloadWave(w);
}

TEST(AudioAssets, LoudnessMeasureMatchesKnownSignals) {
    // A full-scale 1 kHz sine measures about -3 LUFS; silence measures nothing.
    const int rate = 44100;
    std::vector<float> sine(rate * 3);
    for (size_t i = 0; i < sine.size(); i++) sine[i] = std::sin(6.2831853f * 1000.0f * i / rate);
    LoudnessReport m = MeasureLoudness(sine.data(), sine.size(), 1, rate);
    EXPECT_NEAR(m.loudness, -3.0f, 0.3f);
    EXPECT_NEAR(m.peak, 1.0f, 1e-3f);
    for (float& v : sine) v *= 0.1f;  // -20 dB
    EXPECT_NEAR(MeasureLoudness(sine.data(), sine.size(), 1, rate).loudness, -23.0f, 0.3f);
    std::vector<float> silence(rate * 2, 0.0f);
    EXPECT_FLOAT_EQ(MeasureLoudness(silence.data(), silence.size(), 1, rate).loudness, -100.0f);
    EXPECT_FLOAT_EQ(MeasureLoudness(nullptr, 0, 2, rate).loudness, -100.0f);
}

}  // namespace
