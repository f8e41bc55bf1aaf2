// Music with context fades.
#pragma once

void InitGameAudio();
void UpdateGameAudio(int gameState, float dt);
void ShutdownGameAudio();
// Asks the music to hold the gameplay track back while the gate opens.
void RequestGameplayMusicStartDelay();

// ---- Soundtrack shop hooks ----
// Tells the music whether the soundtrack shop page is open (every menu frame).
void SetSoundtrackShopOpen(bool open);
