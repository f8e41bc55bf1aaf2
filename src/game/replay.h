// Replays of runs: every run is recorded from its start (its header) frame by
// frame (dt and the actions of play) to its end (the result); a replay is
// played back without a window to verify it, or watched in the window with
// pause and x1/x2/x4. Playing one back never changes statistics, balance,
// achievements or records. The folder keeps the best run of each challenge,
// the record run of each seed and the last runs.
#pragma once

#include <stddef.h>

#include "core/replay_file.h"

// ---- Recording (the run's start, the floor dispatcher and the frame loop call these) ----
// A run starts (before its first floor): the header is taken and the gameplay
// source seeded (recording), or the header is put in place (playing back).
void ReplayRunStarting(int kind);
// A floor is being built with a forced kind (the soak and developer keys): noted in the frame.
void ReplayNoteForcedRoom(int kind);
// True while a run is being recorded.
bool ReplayRecording();
// After a frame of a recorded run: stores the frame and, when the run ended
// this frame (death, the challenge cleared, left), writes the replay.
void ReplayRecordFrame(float dt, unsigned bits);
// The game shuts down in a run: what was played is written as a run that was left.
void ReplayRecordQuit();

// ---- Playing back ---------------------------------------------------------------------
// Starts playing a replay from its header (the play modules are put back first).
void ReplayPlaybackStart(const ReplayFile* f);
// Plays the next frame; false when the replay's frames or its run are over.
bool ReplayPlaybackStep();
// True while a replay's frames are being played (nothing is recorded then).
bool ReplayPlaybackActive();
// Ends playing back.
void ReplayPlaybackStop();
// The result of the run as it stands now.
ReplayResult ReplayCurrentResult();
// Hash of the world state (floor, player, actors, counters, random sources).
unsigned long long ReplayWorldHash();
// Plays a whole replay without a window; *out gets the replayed result; true when it matches the recorded one.
bool ReplayVerify(const ReplayFile* f, ReplayResult* out);
// What the replay played so far, as words: floor kinds, "side-room", "vault".
void ReplayFormatVisited(char* out, size_t cap);
// One line describing a result ("rounds 3, coins 41, time 1:02.350, enemy, world 0123abcd...").
void ReplayFormatResult(const ReplayResult& r, char* out, size_t cap);
// --verify-replay, first half: reads the file (before the game moves to its
// folder); false with the reason printed when it cannot be read.
bool ReplayLoadForVerify(const char* path);
// --verify-replay, second half: replays the file read without a window and
// prints both results; 0 when they agree, 1 when they differ.
int ReplayVerifyLoaded();

// ---- Watching in the window -------------------------------------------------------------
// Starts watching the replay at path (the game's files are saved first and
// read back afterwards); false with why when it cannot be read.
bool ReplayWatchBegin(const char* path, char* why, size_t cap);
// One shown frame of watching: the player's keys (pause, speed, leave) and the replay's frames.
void ReplayWatchUpdate(float dt);
// Leaves watching: the game's files are read back, the home page shows.
void ReplayWatchEnd();
// Watching speed (1, 2 or 4), paused, and whether the replay's frames are over.
int ReplayWatchSpeed();
bool ReplayWatchPaused();
bool ReplayWatchFinished();

// ---- Tests --------------------------------------------------------------------------
// Stops recording and playing back, forgets the last run (tests).
void ResetReplays();
