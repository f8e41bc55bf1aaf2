// Loudness and peak of sample buffers: the measure the music renderer evens
// its tracks with, and the asset checks read the shipped files with.
#pragma once

#include <cstddef>

struct LoudnessReport {
    float loudness;  // integrated loudness, LUFS-like (K-weighted, gated, 400 ms blocks)
    float peak;      // largest absolute sample value (1.0 is full scale)
    float peakDb;    // the peak in dB relative to full scale
    float seconds;   // length
};

// ---- Measuring -------------------------------------------------------------------------------
// Measures interleaved float samples (frames x channels) at a sample rate.
// A silent or empty buffer gives a loudness of -100.
LoudnessReport MeasureLoudness(const float* samples, size_t frames, int channels, int sampleRate);
// Gain in dB to add to a buffer of a loudness to reach a target loudness.
float LoudnessGainDb(float loudness, float target);
