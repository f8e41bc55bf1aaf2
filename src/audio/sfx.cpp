// Sound effects: loading by stem and extension, the volume rules and the
// artifact envelope.
#include "audio/sfx.h"

#include <raylib.h>

#include <cstdio>

#include "audio/audio_device.h"
#include "core/asset_file.h"
#include "core/asset_path.h"
#include "core/settings.h"

const char* const SFX_PATHS[SFX_COUNT] = {
    "assets/sfx/coin_pickup",      "assets/sfx/item_pickup",           "assets/sfx/speed",
    "assets/sfx/shield_activate",  "assets/sfx/shield_trigger",        "assets/sfx/sword",
    "assets/sfx/ghostwalk",        "assets/sfx/bomb",                  "assets/sfx/death_enemy",
    "assets/sfx/death_trap",       "assets/sfx/treasure",              "assets/sfx/portal",
    "assets/sfx/arrows",           "assets/sfx/boss_spawn",            "assets/sfx/boss_aim",
    "assets/sfx/boss_charge",      "assets/sfx/boss_fire",             "assets/sfx/boss_adds",
    "assets/sfx/boss_damage",      "assets/sfx/boss_defeat",           "assets/sfx/titlescreen-door-open",
    "assets/sfx/titlescreen-woosh", "assets/sfx/key-pickup",           "assets/sfx/artifact",
    "assets/sfx/side_room_gate",   "assets/sfx/locked_object",         "assets/sfx/coin_pile",
};
static_assert(sizeof SFX_PATHS / sizeof SFX_PATHS[0] == SFX_COUNT, "one stem per sound id");
static_assert(SFX_COUNT <= AUDIO_SOUND_SLOTS, "a sound slot per id");

// The extensions tried for every stem, in order.
static const char* const SFX_EXTENSIONS[3] = {"wav", "ogg", "mp3"};

// The ids "LOUD SFX" tames when it is off.
static const int SFX_LOUD_IDS[9] = {SFX_SWORD,       SFX_BOMB,        SFX_DEATH_ENEMY,  SFX_DEATH_TRAP, SFX_BOSS_SPAWN,
                                    SFX_BOSS_CHARGE, SFX_BOSS_FIRE,   SFX_BOSS_DAMAGE,  SFX_BOSS_DEFEAT};
static_assert(sizeof SFX_LOUD_IDS / sizeof SFX_LOUD_IDS[0] == 9, "nine loud ids");

static const float QUIET_FACTOR = 0.35f;     // loud ids with "LOUD SFX" off
static const float KEY_PICKUP_BOOST = 1.75f;
static const float ARTIFACT_MIN_DURATION = 0.6f;

static bool gSfxLoaded[SFX_COUNT] = {};
static unsigned gSfxFrames[SFX_COUNT] = {};
static unsigned gSfxRate[SFX_COUNT] = {};
static float gArtifactRampTime = -1.0f;
static float gArtifactRampBaseVolume = 0.0f;
static float gArtifactDuration = 0.0f;

static bool ValidId(int id) { return id >= 0 && id < SFX_COUNT; }

// Puts the effects back to start-up values.
void ResetSfx() {
    for (int i = 0; i < SFX_COUNT; i++) {
        gSfxLoaded[i] = false;
        gSfxFrames[i] = gSfxRate[i] = 0;
    }
    gArtifactRampTime = -1.0f;
    gArtifactRampBaseVolume = 0.0f;
    gArtifactDuration = 0.0f;
}

// ---- Loading -----------------------------------------------------------------------------------

// The first existing file of a stem: wav, ogg, then mp3, each first relative to
// the working directory, then in the application's folder. False when none exists.
static bool FindSfxFile(const char* stem, char* out, size_t size) {
    for (const char* ext : SFX_EXTENSIONS) {
        char name[384];
        snprintf(name, sizeof name, "%s.%s", AssetFile(stem), ext);
        if (AssetFileUsable(name)) {
            snprintf(out, size, "%s", name);
            return true;
        }
        snprintf(out, size, "%s%s", GetApplicationDirectory(), name);
        if (AssetFileUsable(out)) return true;
    }
    return false;
}

// Loads every sound; an id without a valid file stays silent and is logged once.
// Without a sound device nothing can be loaded, which is logged once for all.
void InitSfx() {
    const AudioDevice& a = Audio();
    if (!a.ready()) {
        for (bool& loaded : gSfxLoaded) loaded = false;
        TraceLog(LOG_WARNING, "SFX: no sound device is open; sound effects stay silent");
        return;
    }
    for (int id = 0; id < SFX_COUNT; id++) {
        char path[512];
        bool found = FindSfxFile(SFX_PATHS[id], path, sizeof path);
        gSfxLoaded[id] = found && a.loadSound(id, path, &gSfxFrames[id], &gSfxRate[id]);
        if (!found)
            TraceLog(LOG_WARNING, "SFX: missing %s (.wav/.ogg/.mp3)", SFX_PATHS[id]);
        else if (!gSfxLoaded[id])
            TraceLog(LOG_WARNING, "SFX: could not load %s", path);
    }
}

// Unloads every sound and ends the envelope.
void ShutdownSfx() {
    gArtifactRampTime = -1.0f;
    gArtifactDuration = 0.0f;
    for (int id = 0; id < SFX_COUNT; id++) {
        if (gSfxLoaded[id]) Audio().unloadSound(id);
        gSfxLoaded[id] = false;
    }
}

bool SfxLoaded(int id) { return ValidId(id) && gSfxLoaded[id]; }

// ---- Playing -------------------------------------------------------------------------------------

// True for the ids the "LOUD SFX" setting tames.
bool SfxIsLoud(int id) {
    for (int loud : SFX_LOUD_IDS)
        if (loud == id) return true;
    return false;
}

// Effects volume times master, tamed for loud ids without "LOUD SFX", the key pickup boosted.
float SfxVolumeFor(int id) {
    float v = vol_sfx * vol_master;
    if (!loud_sfx && SfxIsLoud(id)) v *= QUIET_FACTOR;
    if (id == SFX_KEY_PICKUP) {
        v *= KEY_PICKUP_BOOST;
        if (v > 1.0f) v = 1.0f;
    }
    return v;
}

// Plays a sound by the volume rules; the artifact sound starts its envelope.
void PlaySfx(int id) {
    if (!ValidId(id) || !gSfxLoaded[id] || audio_mute) return;
    float v = SfxVolumeFor(id);
    if (v <= 0.0f) return;
    if (id == SFX_ARTIFACT) {
        float base = 1.25f * vol_sfx;
        gArtifactRampBaseVolume = base < 1.0f ? base : 1.0f;
        gArtifactRampTime = 0.0f;
        gArtifactDuration = gSfxRate[id] > 0 ? (float)gSfxFrames[id] / (float)gSfxRate[id] : 0.0f;
        if (gArtifactDuration < ARTIFACT_MIN_DURATION) gArtifactDuration = ARTIFACT_MIN_DURATION;
        v = 0.7f * gArtifactRampBaseVolume;
    }
    Audio().setSoundVolume(id, v);
    Audio().playSound(id);
}

// The artifact sound swells from 70 % to 100 % over its first 0.1 s and sinks
// towards 35 % over its last 0.3 s.
void UpdateSfx(float dt) {
    if (gArtifactRampTime < 0.0f || !gSfxLoaded[SFX_ARTIFACT]) return;
    gArtifactRampTime += dt > 0.0f ? dt : 0.0f;
    float t = gArtifactRampTime;
    if (t >= gArtifactDuration) {
        gArtifactRampTime = -1.0f;
        return;
    }
    float sink = (gArtifactDuration - t) / 0.3f;
    float swell = t / 0.1f;
    if (sink > 1.0f) sink = 1.0f;
    if (swell > 1.0f) swell = 1.0f;
    float a = 0.35f + 0.65f * sink, b = 0.7f + 0.3f * swell;
    Audio().setSoundVolume(SFX_ARTIFACT, gArtifactRampBaseVolume * (a < b ? a : b));
}

float SfxArtifactRampTime() { return gArtifactRampTime; }
float SfxArtifactDuration() { return gArtifactDuration; }
