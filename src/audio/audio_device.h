// Audio device seam: the music and the sound effects reach raylib's device,
// streams and sounds only through this table, so they run the same against the
// real device and against a silent stepped device that follows the game clock
// (tests and screenshot tools, where no sound card exists).
#pragma once

constexpr int AUDIO_STREAM_SLOTS = 9;   // one per music track
constexpr int AUDIO_SOUND_SLOTS = 27;   // one per sound id

struct AudioDevice {
    // ---- Device ----
    void (*open)();
    bool (*ready)();
    void (*close)();
    void (*setMasterVolume)(float v);
    // ---- Music streams, by slot ----
    bool (*loadStream)(int slot, const char* path);  // true when the stream is valid
    void (*unloadStream)(int slot);
    void (*playStream)(int slot);                    // from the start
    void (*stopStream)(int slot);
    void (*pauseStream)(int slot);
    void (*resumeStream)(int slot);
    void (*feedStream)(int slot);                    // UpdateMusicStream
    bool (*streamPlaying)(int slot);
    void (*setStreamVolume)(int slot, float v);
    void (*setStreamLooping)(int slot, bool loop);
    bool (*streamLooping)(int slot);
    float (*streamTimePlayed)(int slot);
    float (*streamLength)(int slot);
    void (*seekStream)(int slot, float seconds);
    // ---- Sounds, by slot ----
    // Loads a sound; true when valid, with its frame count and sample rate.
    bool (*loadSound)(int slot, const char* path, unsigned* frames, unsigned* rate);
    void (*unloadSound)(int slot);
    void (*playSound)(int slot);
    void (*setSoundVolume)(int slot, float v);
};

// ---- Choosing the device ----------------------------------------------------------------
// The device in use (raylib's unless a test or tool chose the stepped one).
const AudioDevice& Audio();
// Uses raylib's audio device (the default).
void AudioUseRaylibDevice();
// Uses the silent stepped device: it opens when `opens` is true, streams play
// silently and their time advances with ClockNow().
void AudioUseSteppedDevice(bool opens);

// ---- The stepped device's knobs and readings (tests and tools) ----------------------------
// Length in seconds the stepped device gives a stream loaded into a slot; 0 or
// less makes the load fail. Defaults to 120 s.
void SteppedSetStreamLength(int slot, float seconds);
// Frames and rate of a sound the stepped device loads into a slot (defaults 13230 at 44100).
void SteppedSetSoundFormat(int slot, unsigned frames, unsigned rate);
// Volume last set on a stream or sound, and the master volume.
float SteppedStreamVolume(int slot);
float SteppedSoundVolume(int slot);
float SteppedMasterVolume();
// Times a sound was started, and the path a slot was loaded from ("" when none).
int SteppedSoundPlays(int slot);
const char* SteppedSoundPath(int slot);
const char* SteppedStreamPath(int slot);
// Puts the stepped device back to its defaults (closed, nothing loaded).
void SteppedReset();
