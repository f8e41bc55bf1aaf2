// The game's music and sound effects, composed in code.
#pragma once

#include <vector>

namespace synth {

constexpr int TRACK_COUNT = 9;
constexpr int SOUND_COUNT = 27;

// File name (without folder) of a track, e.g. "umbrafell.mp3", and of a sound, e.g. "bomb.wav".
const char* TrackFile(int i);
const char* SoundFile(int id);

// Renders track i, stereo at 44.1 kHz, before mastering.
void ComposeTrack(int i, std::vector<float>& left, std::vector<float>& right);
// Renders sound id, mono at 44.1 kHz, peak-normalised to its own level.
void ComposeSound(int id, std::vector<float>& out);

}  // namespace synth
