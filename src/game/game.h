// Program start-up, the frame loop with the game-state machine, and shut-down.
#pragma once

// The whole program: start-up, the frame loop until the window closes, shut-down.
int GameMain(int argc, char** argv);

// ---- Pieces of the program, for tests and tools ----------------------------------
// Start-up up to the shown window; false with *exitCode set when main must return.
bool GameStartup(int argc, char** argv, int* exitCode);
// True when the command line asks for developer mode ("--developer").
bool ParseDeveloperFlag(int argc, char** argv);
// One frame of game logic with this frame's input and clock already set:
// audio, full screen, resize, focus pause, camera offset, then the update of gs.
void GameFrameUpdate();
// One frame of a run from a replay's recorded actions (ReplayBits), with the clock already set.
void GamePlayStep(unsigned bits);
// Puts the world and every play module back before a replay starts or after one was watched.
void ResetPlayModulesForReplay();
// Reads the statistics, the shop and the records back from their files (after watching a replay).
void ReloadSavedProgress();
// Draws the frame for the current state (needs a window).
void GameFrameDraw(float t);
// Ordered shut-down after the frame loop.
void GameShutdown();
// The flags the window is created with: it keeps running while minimised, so
// a quit signal is seen within a frame in every window state.
unsigned GameWindowFlags();
// Moves to the game's folder, the parent of exeDir (a path of any length the
// system allows); false with a clear message logged when it cannot.
bool GameEnterFolder(const char* exeDir);
// Asks the frame loop to end as if the window had been closed (signal-safe).
void GameRequestQuit();
// True once a quit was requested.
bool GameQuitRequested();

// ---- Game flow ----------------------------------------------------------------------
// Starts a run from the home menu once the gate animation has finished.
void GameStartRunFromMenu();
// Leaves the run from the pause menu back to the home page.
void GameLeaveRun();
// Closes the open menu page.
void GameCloseMenuPage();

// Puts every module the frame loop touches back to start-up values (tests).
void GameResetForTests();
