// Audio device seam: raylib's device, and a silent stepped device that follows
// the game clock.
#include "audio/audio_device.h"

#include <raylib.h>

#include <cmath>
#include <cstdio>

#include "core/asset_file.h"
#include "core/clock.h"

// Each slot function checks the slot with these first, so an out-of-range slot is ignored, reads
// as false or 0, or fails to load; it never indexes the arrays.
static bool ValidStream(int s) { return s >= 0 && s < AUDIO_STREAM_SLOTS; }
static bool ValidSound(int s) { return s >= 0 && s < AUDIO_SOUND_SLOTS; }

// ---- raylib's device ------------------------------------------------------------------------

static Music rlMusic[AUDIO_STREAM_SLOTS] = {};
// Flags paired with rlMusic and rlSound: a raylib handle is used only while its flag is true,
// which is what RlStream and RlSound test.
static bool rlMusicLoaded[AUDIO_STREAM_SLOTS] = {};
static Sound rlSound[AUDIO_SOUND_SLOTS] = {};
static bool rlSoundLoaded[AUDIO_SOUND_SLOTS] = {};

static bool RlStream(int s) { return ValidStream(s) && rlMusicLoaded[s]; }
static bool RlSound(int s) { return ValidSound(s) && rlSoundLoaded[s]; }

static void RlOpen() { InitAudioDevice(); }
static bool RlReady() { return IsAudioDeviceReady(); }
static void RlClose() { CloseAudioDevice(); }
static void RlMaster(float v) { SetMasterVolume(v); }

// Any stream already in the slot is unloaded first, and the slot is cleared before the file check,
// so a failed load leaves the slot empty rather than holding the old stream.
static bool RlLoadStream(int s, const char* path) {
    if (!ValidStream(s)) return false;
    if (rlMusicLoaded[s]) UnloadMusicStream(rlMusic[s]);
    rlMusicLoaded[s] = false;
    rlMusic[s] = Music{};
    if (!AssetFileUsable(path)) return false;
    rlMusic[s] = LoadMusicStream(path);
    rlMusicLoaded[s] = IsMusicValid(rlMusic[s]);
    return rlMusicLoaded[s];
}
static void RlUnloadStream(int s) {
    if (!RlStream(s)) return;
    UnloadMusicStream(rlMusic[s]);
    rlMusic[s] = Music{};
    rlMusicLoaded[s] = false;
}
static void RlPlay(int s) {
    if (RlStream(s)) PlayMusicStream(rlMusic[s]);
}
static void RlStop(int s) {
    if (RlStream(s)) StopMusicStream(rlMusic[s]);
}
static void RlPause(int s) {
    if (RlStream(s)) PauseMusicStream(rlMusic[s]);
}
static void RlResume(int s) {
    if (RlStream(s)) ResumeMusicStream(rlMusic[s]);
}
static void RlFeed(int s) {
    if (RlStream(s)) UpdateMusicStream(rlMusic[s]);
}
static bool RlPlaying(int s) { return RlStream(s) && IsMusicStreamPlaying(rlMusic[s]); }
static void RlStreamVolume(int s, float v) {
    if (RlStream(s)) SetMusicVolume(rlMusic[s], v);
}
static void RlSetLooping(int s, bool loop) {
    if (RlStream(s)) rlMusic[s].looping = loop;
}
static bool RlLooping(int s) { return RlStream(s) && rlMusic[s].looping; }
static float RlPlayed(int s) { return RlStream(s) ? GetMusicTimePlayed(rlMusic[s]) : 0.0f; }
static float RlLength(int s) { return RlStream(s) ? GetMusicTimeLength(rlMusic[s]) : 0.0f; }
static void RlSeek(int s, float t) {
    if (RlStream(s)) SeekMusicStream(rlMusic[s], t);
}

// On success, frames and rate come from the loaded Sound's frameCount and sampleRate; on any
// failure both outputs are set to 0. Either pointer may be null.
static bool RlLoadSound(int s, const char* path, unsigned* frames, unsigned* rate) {
    if (!ValidSound(s)) return false;
    if (rlSoundLoaded[s]) UnloadSound(rlSound[s]);
    rlSoundLoaded[s] = false;
    rlSound[s] = Sound{};
    if (!AssetFileUsable(path)) {
        if (frames) *frames = 0;
        if (rate) *rate = 0;
        return false;
    }
    rlSound[s] = LoadSound(path);
    rlSoundLoaded[s] = IsSoundValid(rlSound[s]);
    if (frames) *frames = rlSoundLoaded[s] ? rlSound[s].frameCount : 0;
    if (rate) *rate = rlSoundLoaded[s] ? rlSound[s].stream.sampleRate : 0;
    return rlSoundLoaded[s];
}
static void RlUnloadSound(int s) {
    if (!RlSound(s)) return;
    UnloadSound(rlSound[s]);
    rlSound[s] = Sound{};
    rlSoundLoaded[s] = false;
}
static void RlPlaySound(int s) {
    if (RlSound(s)) PlaySound(rlSound[s]);
}
static void RlSoundVolume(int s, float v) {
    if (RlSound(s)) SetSoundVolume(rlSound[s], v);
}

// Initialised by position, so the functions must stay in the same order as the fields of
// AudioDevice.
static const AudioDevice RAYLIB_DEVICE = {
    RlOpen,         RlReady,      RlClose,       RlMaster,     RlLoadStream,   RlUnloadStream,
    RlPlay,         RlStop,       RlPause,       RlResume,     RlFeed,         RlPlaying,
    RlStreamVolume, RlSetLooping, RlLooping,     RlPlayed,     RlLength,       RlSeek,
    RlLoadSound,    RlUnloadSound, RlPlaySound,  RlSoundVolume,
};

// ---- The stepped device ------------------------------------------------------------------------
// Nothing is mixed: a stream is a length and a play head that moves with the
// game clock while it plays; a sound is a volume and a count of plays.

struct SteppedStream {
    // played is the play head in seconds. syncedAt is the ClockNow() of the last sync, and StSync
    // adds the time since then to played.
    bool loaded, playing, paused, looping;
    float length, played, volume;
    double syncedAt;
    char path[256];
};
struct SteppedSound {
    bool loaded;
    unsigned frames, rate;
    float volume;
    int plays;
    char path[256];
};

// stOpens decides whether the next open succeeds; stOpen is the current open state, which loads
// require.
static bool stOpens = true;
static bool stOpen = false;
static float stMaster = 1.0f;
// These knobs are kept per slot and survive unloads; a load copies them into the slot's record.
static float stLength[AUDIO_STREAM_SLOTS];
static unsigned stFrames[AUDIO_SOUND_SLOTS], stRate[AUDIO_SOUND_SLOTS];
static SteppedStream stStream[AUDIO_STREAM_SLOTS];
static SteppedSound stSound[AUDIO_SOUND_SLOTS];

// Moves a playing stream's head to the clock's now; a stream that runs past its
// end wraps when looping, else stops.
static void StSync(int s) {
    // For example, a looping 120 s stream at 119.5 s synced 1 s later gives 120.5, which wraps to
    // 0.5. Without looping it stops and rewinds to 0.
    SteppedStream& m = stStream[s];
    double now = ClockNow();
    if (m.playing && !m.paused) {
        m.played += (float)(now - m.syncedAt);
        if (m.length > 0.0f && m.played >= m.length) {
            if (m.looping) {
                m.played = fmodf(m.played, m.length);
            } else {
                m.playing = false;
                m.played = 0.0f;
            }
        }
    }
    // Updated even while paused or stopped, so that time spent paused is never added to the head
    // later.
    m.syncedAt = now;
}
// Every stream call goes through here, so each command or reading sees the head already moved to
// the clock's now.
static bool StStream(int s) {
    if (!ValidStream(s) || !stStream[s].loaded) return false;
    StSync(s);
    return true;
}
static bool StSoundOk(int s) { return ValidSound(s) && stSound[s].loaded; }

static void StOpenDev() { stOpen = stOpens; }
static bool StReady() { return stOpen; }
static void StClose() { stOpen = false; }
static void StMaster(float v) { stMaster = v; }

// Fails while the device is closed or when the slot's length knob is 0 or less. The path is copied
// and cut to fit 255 characters.
static bool StLoadStream(int s, const char* path) {
    if (!ValidStream(s) || !stOpen) return false;
    SteppedStream& m = stStream[s];
    m = SteppedStream{};
    snprintf(m.path, sizeof m.path, "%s", path ? path : "");
    m.length = stLength[s];
    m.volume = 1.0f;
    m.syncedAt = ClockNow();
    m.loaded = m.length > 0.0f;
    return m.loaded;
}
static void StUnloadStream(int s) {
    if (ValidStream(s)) stStream[s] = SteppedStream{};
}
// The head is synced first and then reset to 0, so playing always restarts from the beginning.
static void StPlay(int s) {
    if (!StStream(s)) return;
    stStream[s].playing = true;
    stStream[s].paused = false;
    stStream[s].played = 0.0f;
}
static void StStop(int s) {
    if (!StStream(s)) return;
    stStream[s].playing = false;
    stStream[s].paused = false;
    stStream[s].played = 0.0f;
}
// Pausing a stopped stream does nothing; resuming clears the flag either way.
static void StPause(int s) {
    if (StStream(s) && stStream[s].playing) stStream[s].paused = true;
}
static void StResume(int s) {
    if (StStream(s)) stStream[s].paused = false;
}
// Feeding only syncs the head, standing in for raylib's buffer refill.
static void StFeed(int s) { StStream(s); }
static bool StPlaying(int s) { return StStream(s) && stStream[s].playing && !stStream[s].paused; }
static void StStreamVolume(int s, float v) {
    if (StStream(s)) stStream[s].volume = v;
}
static void StSetLooping(int s, bool loop) {
    if (StStream(s)) stStream[s].looping = loop;
}
static bool StLooping(int s) { return StStream(s) && stStream[s].looping; }
static float StPlayed(int s) { return StStream(s) ? stStream[s].played : 0.0f; }
static float StLengthOf(int s) { return StStream(s) ? stStream[s].length : 0.0f; }
// The target is clamped to 0..length. Seeking 200 s on a 120 s stream gives 120; the next sync
// then wraps it when looping, or stops it otherwise.
static void StSeek(int s, float t) {
    if (!StStream(s)) return;
    if (t < 0.0f) t = 0.0f;
    if (t > stStream[s].length) t = stStream[s].length;
    stStream[s].played = t;
}

// Loads when the file exists, like a decoder that accepts any file.
static bool StLoadSound(int s, const char* path, unsigned* frames, unsigned* rate) {
    if (!ValidSound(s)) return false;
    SteppedSound& d = stSound[s];
    d = SteppedSound{};
    snprintf(d.path, sizeof d.path, "%s", path ? path : "");
    d.loaded = stOpen && path && AssetFileUsable(path);
    d.frames = d.loaded ? stFrames[s] : 0;
    d.rate = d.loaded ? stRate[s] : 0;
    d.volume = 1.0f;
    if (frames) *frames = d.frames;
    if (rate) *rate = d.rate;
    return d.loaded;
}
static void StUnloadSound(int s) {
    if (ValidSound(s)) stSound[s] = SteppedSound{};
}
// Only loaded sounds count plays; SteppedSoundPlays reads the count.
static void StPlaySound(int s) {
    if (StSoundOk(s)) stSound[s].plays++;
}
static void StSoundVolume(int s, float v) {
    if (StSoundOk(s)) stSound[s].volume = v;
}

// Same field order as RAYLIB_DEVICE.
static const AudioDevice STEPPED_DEVICE = {
    StOpenDev,      StReady,      StClose,       StMaster,   StLoadStream,   StUnloadStream,
    StPlay,         StStop,       StPause,       StResume,   StFeed,         StPlaying,
    StStreamVolume, StSetLooping, StLooping,     StPlayed,   StLengthOf,     StSeek,
    StLoadSound,    StUnloadSound, StPlaySound,  StSoundVolume,
};

// ---- Choosing the device ----------------------------------------------------------------

static const AudioDevice* device = &RAYLIB_DEVICE;

// The device in use.
const AudioDevice& Audio() { return *device; }

// Uses raylib's audio device.
void AudioUseRaylibDevice() { device = &RAYLIB_DEVICE; }

// Uses the silent stepped device (opening or failing to open as asked).
void AudioUseSteppedDevice(bool opens) {
    // The reset must come first: it sets stOpens back to true, so the order of these two lines
    // decides whether `opens` takes effect.
    SteppedReset();
    stOpens = opens;
    device = &STEPPED_DEVICE;
}

// ---- The stepped device's knobs and readings ----------------------------------------------

void SteppedSetStreamLength(int slot, float seconds) {
    // Takes effect at the next load into the slot; a stream that is already loaded keeps its
    // length.
    if (ValidStream(slot)) stLength[slot] = seconds;
}
void SteppedSetSoundFormat(int slot, unsigned frames, unsigned rate) {
    if (!ValidSound(slot)) return;
    stFrames[slot] = frames;
    stRate[slot] = rate;
}
// Out-of-range slots read as 0, or as "" for the paths.
float SteppedStreamVolume(int slot) { return ValidStream(slot) ? stStream[slot].volume : 0.0f; }
float SteppedSoundVolume(int slot) { return ValidSound(slot) ? stSound[slot].volume : 0.0f; }
float SteppedMasterVolume() { return stMaster; }
int SteppedSoundPlays(int slot) { return ValidSound(slot) ? stSound[slot].plays : 0; }
const char* SteppedSoundPath(int slot) { return ValidSound(slot) ? stSound[slot].path : ""; }
const char* SteppedStreamPath(int slot) { return ValidStream(slot) ? stStream[slot].path : ""; }

// Puts the stepped device back to its defaults (closed, nothing loaded).
void SteppedReset() {
    // The device starts closed; it opens only after an open call, and only if stOpens is still
    // true.
    stOpens = true;
    stOpen = false;
    stMaster = 1.0f;
    for (int i = 0; i < AUDIO_STREAM_SLOTS; i++) {
        // Every stream slot defaults to 120 s, and every sound to 13230 frames at 44100 Hz, which
        // is 0.3 s.
        stLength[i] = 120.0f;
        stStream[i] = SteppedStream{};
    }
    for (int i = 0; i < AUDIO_SOUND_SLOTS; i++) {
        stFrames[i] = 13230;
        stRate[i] = 44100;
        stSound[i] = SteppedSound{};
    }
}
