// Music with context fades, the now-playing caption, soundtrack ownership and
// the soundtrack shop's preview.
#include "audio/music.h"

#include <raylib.h>

#include <cstdio>

#include "audio/audio_device.h"
#include "core/asset_file.h"
#include "core/asset_path.h"
#include "core/play_rng.h"
#include "core/settings.h"
#include "diag/platform.h"

const char* const MUSIC_NAMES[MUSIC_TRACK_COUNT] = {
    "Umbrafell",   "Dangerzone",  "Treasure Hunter",        "Neon Void",  "Safe Haven",
    "Insert Coin", "Pixel Panic", "Overachievers Overtune", "Neon Pulse",
};
const char* const MUSIC_PATHS[MUSIC_TRACK_COUNT] = {
    "assets/music/umbrafell.mp3",   "assets/music/dangerzone.mp3",  "assets/music/treasure_hunter.mp3",
    "assets/music/neon_void.mp3",   "assets/music/safe_haven.mp3",  "assets/music/insert_coin.mp3",
    "assets/music/pixel_panic.mp3", "assets/music/overachievers_overtune.mp3", "assets/music/neon_pulse.mp3",
};
const int MUSIC_ACCESS[MUSIC_TRACK_COUNT] = {0, 0, 0, 0, 0, 1, 1, 2, 1};
const int MUSIC_PRICES[MUSIC_TRACK_COUNT] = {0, 0, 0, 0, 0, 750, 1250, 0, 1500};
const char* const MUSIC_ACCESS_LABELS[MUSIC_TRACK_COUNT] = {
    "INCLUDED",       "INCLUDED",       "INCLUDED",            "INCLUDED",       "INCLUDED",
    "BUY WITH COINS", "BUY WITH COINS", "OVERACHIEVER TIER 6", "BUY WITH COINS",
};
static_assert(sizeof MUSIC_NAMES / sizeof MUSIC_NAMES[0] == MUSIC_TRACK_COUNT, "one name per track");
static_assert(sizeof MUSIC_PATHS / sizeof MUSIC_PATHS[0] == MUSIC_TRACK_COUNT, "one path per track");
static_assert(sizeof MUSIC_ACCESS / sizeof MUSIC_ACCESS[0] == MUSIC_TRACK_COUNT, "one access kind per track");
static_assert(sizeof MUSIC_PRICES / sizeof MUSIC_PRICES[0] == MUSIC_TRACK_COUNT, "one price per track");
static_assert(sizeof MUSIC_ACCESS_LABELS / sizeof MUSIC_ACCESS_LABELS[0] == MUSIC_TRACK_COUNT,
              "one access label per track");
static_assert(MUSIC_TRACK_COUNT <= AUDIO_STREAM_SLOTS, "a stream slot per track");

int music_owned[MUSIC_TRACK_COUNT] = {1, 1, 1, 1, 1};

static bool gLoaded[MUSIC_TRACK_COUNT] = {};
static bool gAudioReady = false;
static int gCurrent = -1;
static int gState = MUSIC_WAITING;
static int gContext = MCTX_NONE;
static float gFadeTimer = 0.0f;
static float gWaitTimer = 0.0f;
static float gWaitDur = 0.0f;
static bool gStreamPaused = false;
static bool gDelayNextGameplayStart = false;
static bool gSoundtrackShopOpen = false;
static int gPreviewTrack = -1;
static char gNPName[64] = "";
static float gNPTimer = 0.0f;

static void ApplyVolumes();

// Tracks whose file was not there at start-up on a platform that brings such
// files later (the web build fetches the music): each is asked for only when
// it is about to play and sound is allowed, and loaded once it has arrived.
static bool gArriving[MUSIC_TRACK_COUNT] = {};
static int gWanted = -1;  // the track picked to play next while it is on its way, -1 none
static char gPaths[MUSIC_TRACK_COUNT][512];

static const MusicTrackSource PLATFORM_SOURCE = {PlatformAssetPresent, PlatformAssetsComeLater,
                                                 PlatformAssetRequest, PlatformSoundAllowed};
static const MusicTrackSource* gSource = &PLATFORM_SOURCE;

// Where the tracks come from: the platform's assets, or a test's stand-in.
void MusicUseTrackSource(const MusicTrackSource* source) { gSource = source ? source : &PLATFORM_SOURCE; }

static bool ValidTrack(int i) { return i >= 0 && i < MUSIC_TRACK_COUNT; }

// Loads track i into its stream slot; false (logged) when it cannot be loaded.
static bool LoadTrack(int i) {
    const AudioDevice& a = Audio();
    if (!a.loadStream(i, gPaths[i])) {
        TraceLog(LOG_WARNING, "AUDIO: failed to load %s", gPaths[i]);
        return false;
    }
    a.setStreamLooping(i, false);
    return true;
}

// Loads a track on its way once its file is there. With ask (it is about to
// play) the platform is asked for it first, once sound is allowed; a track the
// platform cannot bring stops arriving and is never picked.
static void TakeArrival(int i, bool ask) {
    if (!ValidTrack(i) || !gArriving[i] || !gAudioReady) return;
    if (!gSource->present(gPaths[i])) {
        if (!ask || !gSource->soundAllowed()) return;
        if (!gSource->request(gPaths[i])) {
            gArriving[i] = false;
            TraceLog(LOG_WARNING, "AUDIO: %s could not be fetched", gPaths[i]);
        }
        if (!gSource->present(gPaths[i])) return;
    }
    gArriving[i] = false;
    gLoaded[i] = LoadTrack(i);
    if (gLoaded[i]) ApplyVolumes();
}

// True when track i can play now (asking for it when it is still on its way).
static bool Playable(int i) {
    if (!ValidTrack(i)) return false;
    TakeArrival(i, true);
    return gLoaded[i];
}

// Puts the manager back to start-up values (device not opened, nothing loaded).
void ResetMusic() {
    for (bool& l : gLoaded) l = false;
    for (bool& a : gArriving) a = false;
    gWanted = -1;
    gAudioReady = false;
    gCurrent = -1;
    gState = MUSIC_WAITING;
    gContext = MCTX_NONE;
    gFadeTimer = gWaitTimer = gWaitDur = 0.0f;
    gStreamPaused = false;
    gDelayNextGameplayStart = false;
    gSoundtrackShopOpen = false;
    gPreviewTrack = -1;
    gNPName[0] = '\0';
    gNPTimer = 0.0f;
}

// ---- Catalogue -----------------------------------------------------------------------------

int GetMusicTrackCount() { return MUSIC_TRACK_COUNT; }
const char* GetMusicTrackName(int i) { return ValidTrack(i) ? MUSIC_NAMES[i] : "Unknown"; }
int GetMusicTrackAccess(int i) { return ValidTrack(i) ? MUSIC_ACCESS[i] : MUSIC_INCLUDED; }
int GetMusicTrackPrice(int i) { return ValidTrack(i) ? MUSIC_PRICES[i] : 0; }
const char* GetMusicTrackAccessLabel(int i) { return ValidTrack(i) ? MUSIC_ACCESS_LABELS[i] : "INCLUDED"; }

// Length in seconds of a loaded track, else 0.
float GetMusicTrackLength(int i) {
    if (!ValidTrack(i)) return 0.0f;
    TakeArrival(i, false);  // a length is no reason to fetch a track
    return gLoaded[i] ? Audio().streamLength(i) : 0.0f;
}

// True for an included track or an owned one.
bool IsMusicTrackUnlocked(int i) {
    if (!ValidTrack(i)) return false;
    return MUSIC_ACCESS[i] == MUSIC_INCLUDED || music_owned[i] != 0;
}

// Bit i set for every unlocked track i.
int GetUnlockedMusicMask() {
    int mask = 0;
    for (int i = 0; i < MUSIC_TRACK_COUNT; i++)
        if (IsMusicTrackUnlocked(i)) mask |= 1 << i;
    return mask;
}

// Grants a track for good; true when it was not owned before.
bool GrantMusicTrack(int i) {
    if (!ValidTrack(i) || music_owned[i]) return false;
    music_owned[i] = 1;
    return true;
}

// ---- Volumes --------------------------------------------------------------------------------

// The current track's fade factor: rising while fading in, sinking while fading out.
static float FadeFactor() {
    if (gState == MUSIC_FADING_IN) return gFadeTimer / FADE_IN_DUR;
    if (gState == MUSIC_FADING_OUT) return 1.0f - gFadeTimer / FADE_OUT_DUR;
    return 1.0f;
}

// The volume the current track is given now.
float MusicCurrentVolume() {
    if (audio_mute || gCurrent < 0) return 0.0f;
    float v = vol_master * vol_music * FadeFactor();
    return v > 0.0f ? v : 0.0f;
}

// Device master volume, the current track at its faded volume, every other track silent.
static void ApplyVolumes() {
    const AudioDevice& a = Audio();
    a.setMasterVolume(audio_mute ? 0.0f : vol_master);
    float cur = MusicCurrentVolume();
    for (int i = 0; i < MUSIC_TRACK_COUNT; i++)
        if (gLoaded[i]) a.setStreamVolume(i, i == gCurrent ? cur : 0.0f);
}

// ---- Picking -------------------------------------------------------------------------------

// A random loaded track of the mask, avoiding the current one when another is
// possible; -1 if none. A track still on its way may be picked too: it is then
// asked for, and -1 is returned (and it stays the pick) until it has arrived.
int PickTrackFromMask(int mask, bool avoidCurrent) {
    if (gWanted >= 0 && (mask & (1 << gWanted))) {
        TakeArrival(gWanted, true);
        if (gArriving[gWanted]) return -1;
        int w = gWanted;
        gWanted = -1;
        if (gLoaded[w]) return w;
    }
    gWanted = -1;
    for (int i = 0; i < MUSIC_TRACK_COUNT; i++)
        if (mask & (1 << i)) TakeArrival(i, false);
    for (int pass = 0; pass < 2; pass++) {
        bool avoid = avoidCurrent && pass == 0;
        int cands[MUSIC_TRACK_COUNT];
        int n = 0;
        for (int i = 0; i < MUSIC_TRACK_COUNT; i++) {
            if (!(gLoaded[i] || gArriving[i]) || !(mask & (1 << i))) continue;
            if (avoid && i == gCurrent) continue;
            cands[n++] = i;
        }
        if (n > 0) {
            int pick = cands[FxRand(0, n - 1)];
            if (gLoaded[pick]) return pick;
            gWanted = pick;  // asked for now; should the platform refuse it, the next pick goes without it
            return PickTrackFromMask(mask, avoidCurrent);
        }
        if (!avoidCurrent) break;
    }
    return -1;
}

// A random unlocked gameplay track other than the current one when possible; -1 if none.
int PickGameplayTrack() {
    if (music_gameplay_tracks == 0) return -1;
    return PickTrackFromMask(GetUnlockedMusicMask() & music_gameplay_tracks, true);
}

// ---- Starting and stopping --------------------------------------------------------------------

// Announces a track in the now-playing caption.
static void ShowNowPlaying(int i) {
    snprintf(gNPName, sizeof gNPName, "%s", GetMusicTrackName(i));
    gNPTimer = NP_DUR;
}

// Stops the current stream; nothing is current and the manager waits.
static void StopCurrent() {
    if (gCurrent >= 0) Audio().stopStream(gCurrent);
    gCurrent = -1;
    gState = MUSIC_WAITING;
    gFadeTimer = 0.0f;
    gStreamPaused = false;
}

// Starts a track once from the beginning with a fade-in; a track that cannot
// play leaves the manager waiting 5 s before it picks again.
static void BeginTrack(int i) {
    if (!Playable(i)) {
        gState = MUSIC_WAITING;
        gWaitTimer = 0.0f;
        gWaitDur = 5.0f;
        return;
    }
    const AudioDevice& a = Audio();
    if (gCurrent >= 0) a.stopStream(gCurrent);
    gCurrent = i;
    gState = MUSIC_FADING_IN;
    gFadeTimer = 0.0f;
    gStreamPaused = false;
    a.setStreamLooping(i, false);
    a.setStreamVolume(i, 0.0f);
    a.stopStream(i);  // back to the start
    a.playStream(i);
    ShowNowPlaying(i);
}

// Starts a track looping at full volume without a fade.
static void BeginLoopingTrack(int i) {
    StopCurrent();
    if (!Playable(i)) return;
    const AudioDevice& a = Audio();
    gCurrent = i;
    gState = MUSIC_PLAYING;
    a.setStreamLooping(i, true);
    a.setStreamVolume(i, MusicCurrentVolume());
    a.stopStream(i);
    a.playStream(i);
    ShowNowPlaying(i);
}

// ---- Life cycle ----------------------------------------------------------------------------

// Opens the device and loads every track; without a device the music stays off.
void InitGameAudio() {
    const AudioDevice& a = Audio();
    a.open();
    gAudioReady = a.ready();
    if (!gAudioReady) {
        TraceLog(LOG_WARNING, "AUDIO: device init failed");
        return;
    }
    for (int i = 0; i < MUSIC_TRACK_COUNT; i++) {
        char* path = gPaths[i];
        if (AssetFileUsable(AssetFile(MUSIC_PATHS[i])))
            snprintf(path, sizeof gPaths[i], "%s", AssetFile(MUSIC_PATHS[i]));
        else
            snprintf(path, sizeof gPaths[i], "%s%s", GetApplicationDirectory(), MUSIC_PATHS[i]);
        // A file the platform brings later is not missing: nothing to load or warn about yet.
        if (gSource->comeLater() && !gSource->present(path)) {
            gArriving[i] = true;
            continue;
        }
        gLoaded[i] = LoadTrack(i);
    }
    ApplyVolumes();
}

// The next switch into gameplay waits GAMEPLAY_START_DELAY before the first track.
void RequestGameplayMusicStartDelay() { gDelayNextGameplayStart = true; }

// Home menu: one selected track loops at full volume; two or more take turns,
// each fading in and playing once; none means silence.
static void UpdateMenuMusic(float dt) {
    const AudioDevice& a = Audio();
    int mask = GetUnlockedMusicMask() & music_menu_tracks;
    bool multi = (mask & (mask - 1)) != 0;
    if (mask == 0) {
        if (!(gContext == MCTX_MENU && gCurrent < 0)) StopCurrent();
        gContext = MCTX_MENU;
        return;
    }
    bool keeps = gContext == MCTX_MENU && gCurrent >= 0 && (mask & (1 << gCurrent)) &&
                 a.streamLooping(gCurrent) == !multi;
    if (keeps) {
        a.feedStream(gCurrent);
        if (!multi) return;
        if (gState == MUSIC_FADING_IN) {
            gFadeTimer += dt;
            if (gFadeTimer >= FADE_IN_DUR) {
                gState = MUSIC_PLAYING;
                gFadeTimer = 0.0f;
            }
        } else if (gState == MUSIC_PLAYING) {
            float len = a.streamLength(gCurrent);
            if (len > 0.0f && (a.streamTimePlayed(gCurrent) >= len - 0.05f || !a.streamPlaying(gCurrent)))
                BeginTrack(PickTrackFromMask(mask, true));
        } else if (gState == MUSIC_WAITING) {
            // The next track was still on its way: it starts once it has arrived.
            int pick = PickTrackFromMask(mask, true);
            if (pick >= 0) BeginTrack(pick);
        }
        return;
    }
    int pick = PickTrackFromMask(mask, true);
    if (pick < 0)
        StopCurrent();
    else if (multi)
        BeginTrack(pick);
    else
        BeginLoopingTrack(pick);
    gContext = MCTX_MENU;
}

// Gameplay: wait, fade a track in, play it, fade it out, wait 5..10 s, pick another.
static void UpdateGameplayMusic(float dt) {
    const AudioDevice& a = Audio();
    if (gContext == MCTX_PAUSED) {
        if (gStreamPaused && gCurrent >= 0) a.resumeStream(gCurrent);
        gStreamPaused = false;
        gContext = MCTX_GAMEPLAY;
    }
    if (gContext != MCTX_GAMEPLAY) {
        StopCurrent();
        gContext = MCTX_GAMEPLAY;
        gWaitTimer = 0.0f;
        gWaitDur = gDelayNextGameplayStart ? GAMEPLAY_START_DELAY : 0.0f;
        gDelayNextGameplayStart = false;
    }
    switch (gState) {
        case MUSIC_WAITING: {
            gWaitTimer += dt;
            if (gWaitTimer >= gWaitDur) {
                int pick = PickGameplayTrack();
                if (pick < 0) {
                    // None to play: look again in 5 s, or soon when the pick is on its way.
                    gWaitTimer = 0.0f;
                    gWaitDur = gWanted >= 0 ? 0.25f : 5.0f;
                } else {
                    BeginTrack(pick);
                }
            }
            break;
        }
        case MUSIC_FADING_IN:
            a.feedStream(gCurrent);
            gFadeTimer += dt;
            if (gFadeTimer >= FADE_IN_DUR) {
                gState = MUSIC_PLAYING;
                gFadeTimer = 0.0f;
            }
            break;
        case MUSIC_PLAYING: {
            a.feedStream(gCurrent);
            float len = a.streamLength(gCurrent);
            if (len > FADE_OUT_DUR && a.streamTimePlayed(gCurrent) >= len - FADE_OUT_DUR) {
                gState = MUSIC_FADING_OUT;
                gFadeTimer = 0.0f;
            } else if (!a.streamPlaying(gCurrent)) {
                // A track too short to fade out has ended by itself: wait, then the next one.
                StopCurrent();
                gWaitTimer = 0.0f;
                gWaitDur = WAIT_MIN + FxRand(0, (int)((WAIT_MAX - WAIT_MIN) * 100.0f)) / 100.0f;
            }
            break;
        }
        case MUSIC_FADING_OUT:
            a.feedStream(gCurrent);
            gFadeTimer += dt;
            if (gFadeTimer >= FADE_OUT_DUR) {
                a.stopStream(gCurrent);
                gCurrent = -1;
                gState = MUSIC_WAITING;
                gWaitTimer = 0.0f;
                gWaitDur = WAIT_MIN + FxRand(0, (int)((WAIT_MAX - WAIT_MIN) * 100.0f)) / 100.0f;
            }
            break;
        default: gState = MUSIC_WAITING; break;
    }
}

// Every frame: the shop preview overrides everything; otherwise the music
// follows the game state.
void UpdateGameAudio(int g, float dt) {
    if (!gAudioReady) return;
    const AudioDevice& a = Audio();
    if (g != 0) {
        gSoundtrackShopOpen = false;
        gPreviewTrack = -1;
    }
    gNPTimer -= dt;
    if (gNPTimer < 0.0f) gNPTimer = 0.0f;

    if (gSoundtrackShopOpen && gPreviewTrack >= 0 && !gLoaded[gPreviewTrack] && !gArriving[gPreviewTrack])
        gPreviewTrack = -1;  // it could not be fetched
    if (gSoundtrackShopOpen && gPreviewTrack >= 0) {
        if (gContext != MCTX_PREVIEW || gCurrent != gPreviewTrack) {
            StopCurrent();
            BeginLoopingTrack(gPreviewTrack);
            gContext = MCTX_PREVIEW;
        } else {
            a.feedStream(gCurrent);
        }
        ApplyVolumes();
        return;
    }
    if (gContext == MCTX_PREVIEW) {
        StopCurrent();
        gContext = MCTX_NONE;
        gWaitTimer = 0.0f;
        gWaitDur = 0.0f;
        gNPTimer = 0.0f;
    }

    if (g == 0) {
        UpdateMenuMusic(dt);
    } else if (g == 2) {
        if (!gStreamPaused) {
            if (gCurrent >= 0) a.pauseStream(gCurrent);
            gStreamPaused = true;
        }
        gContext = MCTX_PAUSED;
    } else if (g == 3) {
        StopCurrent();
        gContext = MCTX_NONE;
        gWaitTimer = 0.0f;
        gWaitDur = 0.0f;
    } else {
        UpdateGameplayMusic(dt);
    }
    ApplyVolumes();
}

// Stops and unloads every stream and closes the device.
void ShutdownGameAudio() {
    if (!gAudioReady) return;
    const AudioDevice& a = Audio();
    StopCurrent();
    for (int i = 0; i < MUSIC_TRACK_COUNT; i++) {
        if (gLoaded[i]) a.unloadStream(i);
        gLoaded[i] = false;
    }
    a.close();
    gAudioReady = false;
    gContext = MCTX_NONE;
    gSoundtrackShopOpen = false;
    gPreviewTrack = -1;
}

// ---- Now-playing caption --------------------------------------------------------------------

// Fades in over NP_FADE, holds, and fades out over the last NP_FADE of NP_DUR.
float GetNowPlayingAlpha() {
    float t = gNPTimer;
    if (!(t > 0.0f)) return 0.0f;
    float in = t / NP_FADE, out = (NP_DUR - t) / NP_FADE;
    if (in > 1.0f) in = 1.0f;
    if (out > 1.0f) out = 1.0f;
    return out * in;
}

// Name of the announced track while the caption shows, else nullptr.
const char* GetNowPlayingName() { return gNPTimer > 0.0f ? gNPName : nullptr; }

// ---- Soundtrack shop hooks ----------------------------------------------------------------

// Whether the soundtrack shop page is open; closing ends the preview.
void SetSoundtrackShopOpen(bool open) {
    gSoundtrackShopOpen = open;
    if (!open) gPreviewTrack = -1;
}

// Chooses the previewed track while the shop is open (outside 0..8: none);
// a track that did not load is not taken, one on its way is asked for and
// plays once it has arrived.
void SetSoundtrackPreviewTrack(int i) {
    if (!gSoundtrackShopOpen) return;
    if (!ValidTrack(i)) {
        gPreviewTrack = -1;
        return;
    }
    if (Playable(i) || gArriving[i]) gPreviewTrack = i;
}

// The previewed track, -1 when none or the shop is closed.
int GetSoundtrackPreviewTrack() { return gSoundtrackShopOpen ? gPreviewTrack : -1; }

// True while track i is the preview that is playing now.
static bool PreviewRunning(int i) {
    return gAudioReady && gSoundtrackShopOpen && gContext == MCTX_PREVIEW && ValidTrack(i) && i == gPreviewTrack &&
           i == gCurrent;
}

// Seconds played of track i while it is the running preview, else 0.
float GetSoundtrackPreviewTimePlayed(int i) { return PreviewRunning(i) ? Audio().streamTimePlayed(i) : 0.0f; }

// Seeks the running preview of track i.
void SeekSoundtrackPreview(int i, float seconds) {
    if (PreviewRunning(i)) Audio().seekStream(i, seconds);
}

// ---- State readings --------------------------------------------------------------------------

bool MusicDeviceReady() { return gAudioReady; }
int MusicCurrentTrack() { return gCurrent; }
int MusicStateNow() { return gState; }
int MusicContextNow() { return gContext; }
float MusicFadeTimer() { return gFadeTimer; }
float MusicWaitTimer() { return gWaitTimer; }
float MusicWaitDuration() { return gWaitDur; }
bool MusicStreamPaused() { return gStreamPaused; }
