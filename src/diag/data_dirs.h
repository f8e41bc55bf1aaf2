// Where the game keeps its files. A game folder that can be written (the build
// tree, an archive unpacked in the home folder) keeps everything as always:
// saves in Debug/saves/ beside bin/, the log in bin/saves/. An installed game
// (/usr/games with its data in /usr/share/games/umbrafell) or a read-only
// folder keeps its saves in $XDG_DATA_HOME/umbrafell/ (Debug/saves/ inside)
// and its log in $XDG_STATE_HOME/umbrafell/, and reads its assets where they
// were installed. Windows always keeps the folder beside the executable.
#pragma once

#include <cstddef>

constexpr int FOLDER_PATH_MAX = 1024;

// How the folders were chosen.
enum FolderMode {
    FOLDERS_BESIDE = 0,     // the game folder beside the executable
    FOLDERS_XDG = 1,        // the player's XDG data and state folders
    FOLDERS_NO_SAVES = 2,   // the save folder could not be created: the game runs without saving
};

// What the choice is made from (the environment, read once at start-up).
struct FolderFacts {
    const char* exeDir;     // the executable's folder, ending in '/'
    const char* dataHome;   // $XDG_DATA_HOME, null when unset
    const char* stateHome;  // $XDG_STATE_HOME, null when unset
    const char* home;       // $HOME (or the account's home), null when unknown
    bool alwaysBeside;      // the platform keeps everything beside the executable (Windows)
};

// The chosen folders; every folder path ends in '/'.
struct GameFolders {
    int mode;                          // FolderMode
    char saveDir[FOLDER_PATH_MAX];     // the working directory: holds Debug/saves/
    char assetDir[FOLDER_PATH_MAX];    // the folder holding assets/
    char logDir[FOLDER_PATH_MAX];      // the log's folder; empty when there is no log
    char problem[FOLDER_PATH_MAX + 128];  // why saving is off (FOLDERS_NO_SAVES), else empty
};

// Chooses the folders from the facts and creates the XDG folders it picks.
// Always gives a usable answer: a folder that cannot be created gives
// FOLDERS_NO_SAVES with the reason in problem.
void ChooseGameFolders(const FolderFacts& facts, GameFolders* out);
// The facts of this process: its folder and environment.
FolderFacts GameFolderFactsFromSystem(const char* exeDir);

// Chooses the folders of this process once (later calls return the first
// choice) and enters the save folder when it is not the game folder.
const GameFolders& GameFoldersStart(const char* exeDir);
// The choice made by GameFoldersStart, null before it.
const GameFolders* GameFoldersChosen();
// Writes the choice into the log (after the log is open).
void GameFoldersLog();
// The line the home screen shows once when saving is off, else null.
const char* GameFoldersNotice();
// Tests: forgets the choice of this process.
void GameFoldersResetForTests();

// Tests: replaces the check that a folder can be written (null restores it).
void GameFoldersUseWritableProbe(bool (*probe)(const char* dir));
