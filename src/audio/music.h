// Music with context fades.
#pragma once

constexpr int MUSIC_TRACK_COUNT = 9;
constexpr int MUSIC_FREE_TRACKS = 5;  // tracks 0..4 are always owned

extern int music_owned[MUSIC_TRACK_COUNT];  // owned flag per track (0/1)

void InitGameAudio();
void UpdateGameAudio(int gameState, float dt);
void ShutdownGameAudio();
// Asks the music to hold the gameplay track back while the gate opens.
void RequestGameplayMusicStartDelay();
// Opacity (0..1) of the "NOW PLAYING:" caption and the name of the playing track.
float GetNowPlayingAlpha();
const char* GetNowPlayingName();

// ---- Soundtrack shop hooks ----
// Tells the music whether the soundtrack shop page is open (every menu frame).
void SetSoundtrackShopOpen(bool open);
