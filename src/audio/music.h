// Music: nine streamed tracks, the home-menu and gameplay contexts with fades
// and waits, the now-playing caption, the soundtrack catalogue and ownership,
// and the soundtrack shop's preview.
#pragma once

constexpr int MUSIC_TRACK_COUNT = 9;
constexpr int MUSIC_FREE_TRACKS = 5;  // tracks 0..4 are always owned

// How a track is had: included, bought with coins, granted by an achievement.
enum MusicAccess { MUSIC_INCLUDED = 0, MUSIC_BOUGHT = 1, MUSIC_GRANTED = 2 };
// What the manager is doing with the current track.
enum MusicState { MUSIC_WAITING = 0, MUSIC_FADING_IN = 1, MUSIC_PLAYING = 2, MUSIC_FADING_OUT = 3 };
// What the music follows.
enum MusicContext { MCTX_NONE = 0, MCTX_MENU = 1, MCTX_GAMEPLAY = 2, MCTX_PAUSED = 3, MCTX_PREVIEW = 4 };

constexpr float FADE_IN_DUR = 3.0f;
constexpr float FADE_OUT_DUR = 5.0f;
constexpr float WAIT_MIN = 5.0f;
constexpr float WAIT_MAX = 10.0f;
constexpr float GAMEPLAY_START_DELAY = 0.4f;
constexpr float NP_DUR = 4.0f;
constexpr float NP_FADE = 0.5f;
constexpr int MUSIC_DEFAULT_MENU_TRACKS = 17;      // tracks 0 and 4
constexpr int MUSIC_DEFAULT_GAMEPLAY_TRACKS = 14;  // tracks 1, 2 and 3

extern const char* const MUSIC_NAMES[MUSIC_TRACK_COUNT];
extern const char* const MUSIC_PATHS[MUSIC_TRACK_COUNT];
extern const int MUSIC_ACCESS[MUSIC_TRACK_COUNT];
extern const int MUSIC_PRICES[MUSIC_TRACK_COUNT];
extern const char* const MUSIC_ACCESS_LABELS[MUSIC_TRACK_COUNT];

extern int music_owned[MUSIC_TRACK_COUNT];  // owned flag per track (0/1)

// ---- Life cycle ----------------------------------------------------------------------------
// Opens the audio device and loads every track (start-up, after the window).
void InitGameAudio();
// Follows the game state (0 menu, 1 playing, 2 paused, 3 dead, 4 cleared); every frame, first.
void UpdateGameAudio(int gameState, float dt);
// Stops and unloads the music and closes the device (exit).
void ShutdownGameAudio();
// The next switch into gameplay waits GAMEPLAY_START_DELAY before the first track.
void RequestGameplayMusicStartDelay();

// ---- Now-playing caption --------------------------------------------------------------------
// Opacity (0..1) of the "NOW PLAYING:" caption.
float GetNowPlayingAlpha();
// Name of the announced track while the caption shows, else nullptr.
const char* GetNowPlayingName();

// ---- Catalogue -----------------------------------------------------------------------------
int GetMusicTrackCount();
// Name of a track, "Unknown" outside 0..8.
const char* GetMusicTrackName(int i);
// Access kind of a track (MusicAccess), MUSIC_INCLUDED outside 0..8.
int GetMusicTrackAccess(int i);
// Price in coins, 0 outside 0..8.
int GetMusicTrackPrice(int i);
// Access label, "INCLUDED" outside 0..8.
const char* GetMusicTrackAccessLabel(int i);
// Length in seconds of a loaded track, else 0.
float GetMusicTrackLength(int i);
// True for an included track or an owned one.
bool IsMusicTrackUnlocked(int i);
// Bit i set for every unlocked track i.
int GetUnlockedMusicMask();
// Grants a track for good (the achievement's reward); true when it was not owned before.
bool GrantMusicTrack(int i);

// ---- Picking -------------------------------------------------------------------------------
// A random loaded track of the mask, avoiding the current one when another is possible; -1 if none.
int PickTrackFromMask(int mask, bool avoidCurrent);
// A random unlocked gameplay track other than the current one when possible; -1 if none.
int PickGameplayTrack();

// ---- Soundtrack shop hooks ----------------------------------------------------------------
// Tells the music whether the soundtrack shop page is open (every menu frame); closing ends the preview.
void SetSoundtrackShopOpen(bool open);
// Chooses the previewed track while the shop is open; outside 0..8 means none.
// A track that did not load is not taken.
void SetSoundtrackPreviewTrack(int i);
// The previewed track, -1 when none or the shop is closed.
int GetSoundtrackPreviewTrack();
// Seconds played of track i while it is the running preview, else 0.
float GetSoundtrackPreviewTimePlayed(int i);
// Seeks the running preview of track i.
void SeekSoundtrackPreview(int i, float seconds);

// ---- State readings (tests, tools) ---------------------------------------------------------
bool MusicDeviceReady();
int MusicCurrentTrack();
int MusicStateNow();
int MusicContextNow();
float MusicFadeTimer();
float MusicWaitTimer();
float MusicWaitDuration();
bool MusicStreamPaused();
// The volume the current track is given now (master x music x fade; 0 when muted).
float MusicCurrentVolume();

// ---- Where the tracks come from (the platform's assets; tests stand in) ----------------------
struct MusicTrackSource {
    bool (*present)(const char* path);  // the file is there now
    bool (*comeLater)();                // a missing file may still come (fetched when asked)
    bool (*request)(const char* path);  // asks for it; false when it will never come
    bool (*soundAllowed)();             // the platform lets sound play (a browser: after the first input)
};
// Uses source from now on; null goes back to the platform's.
void MusicUseTrackSource(const MusicTrackSource* source);
// Puts the manager back to start-up values (device not opened, nothing loaded).
void ResetMusic();
