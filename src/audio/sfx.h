// Sound effects: the 27 numbered sounds, loaded once into memory and played by
// id, with the volume rules ("LOUD SFX", the key pickup's boost) and the swell
// and sink of the artifact sound.
#pragma once

#include "core/sound_ids.h"

extern const char* const SFX_PATHS[SFX_COUNT];  // file stems, by sound id

// ---- Life cycle ----------------------------------------------------------------------------
// Loads every sound (start-up, after InitGameAudio opened the device).
void InitSfx();
// Runs the artifact sound's volume envelope (every frame, after the music).
void UpdateSfx(float dt);
// Unloads every sound (exit, before the music closes the device).
void ShutdownSfx();

// ---- Playing -------------------------------------------------------------------------------
// Plays sound id 0..26 by the volume rules; any other id is ignored.
void PlaySfx(int id);
// True for the ids the "LOUD SFX" setting tames.
bool SfxIsLoud(int id);
// The volume PlaySfx gives an id with the current settings (before the artifact envelope).
float SfxVolumeFor(int id);
// True when the sound of an id loaded.
bool SfxLoaded(int id);

// ---- Artifact envelope (tests) ---------------------------------------------------------------
// Seconds into the envelope, -1 when idle.
float SfxArtifactRampTime();
// The envelope's length in seconds.
float SfxArtifactDuration();

// Puts the effects back to start-up values (nothing loaded, envelope idle).
void ResetSfx();
