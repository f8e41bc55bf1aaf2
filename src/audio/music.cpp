// Music with context fades, the now-playing caption and soundtrack ownership.
#include "audio/music.h"

#include "core/pending.h"

int music_owned[MUSIC_TRACK_COUNT] = {1, 1, 1, 1, 1};

// ---- Not built yet ----------------------------------------------------------------------
void InitGameAudio() { PENDING_STUB(); }
void UpdateGameAudio(int, float) { PENDING_STUB(); }
void ShutdownGameAudio() { PENDING_STUB(); }
void RequestGameplayMusicStartDelay() { PENDING_STUB(); }
float GetNowPlayingAlpha() {
    PENDING_STUB();
    return 0.0f;
}
const char* GetNowPlayingName() {
    PENDING_STUB();
    return "";
}
void SetSoundtrackShopOpen(bool) { PENDING_STUB(); }
