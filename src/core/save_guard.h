// Damaged saves: a save file that exists but cannot be read or parsed is never
// overwritten. It is moved aside as "<path>.damaged-YYYYMMDD-HHMMSS", the log
// says which and why, the loader falls back to the backup "<path>.bak", and
// the home screen tells the player once where the copy is.
#pragma once

#include <stddef.h>

// A whole save file read into memory (free it with SaveBytesFree).
struct SaveBytes {
    char* data;
    size_t len;
};

// What was found at a save path.
enum SaveReadResult {
    SAVE_READ_MISSING = 0,  // no file (a FIFO, device or folder counts as none)
    SAVE_READ_OK = 1,       // bytes read
    SAVE_READ_FAILED = 2    // a file is there but could not be read
};

// Largest save file read (anything longer is treated as damaged).
constexpr size_t SAVE_READ_LIMIT = 64u << 20;

// Reads the whole file at path without blocking. A UTF-8 byte-order mark at its
// start is dropped (editors add one); on SAVE_READ_FAILED why says what failed.
SaveReadResult SaveFileReadAll(const char* path, SaveBytes* out, char* why, size_t whyCap);
// Releases the bytes of SaveFileReadAll.
void SaveBytesFree(SaveBytes* b);
// Drops a UTF-8 byte-order mark in front of the bytes.
void SaveBytesDropBom(SaveBytes* b);

// Parses a save's bytes into the game's state; false when they are damaged
// (what could be read is still applied).
typedef bool (*SaveParser)(const char* data, size_t len, void* user);
// Puts the state a parser fills back to its defaults.
typedef void (*SaveResetter)(void* user);

// How a load went.
enum SaveLoadResult {
    SAVE_LOAD_MISSING = 0,  // no file: defaults, nothing called
    SAVE_LOAD_OK = 1,       // the file parsed whole
    SAVE_LOAD_BACKUP = 2,   // the file was damaged (kept aside); its backup was loaded
    SAVE_LOAD_DAMAGED = 3   // the file was damaged (kept aside); no good backup: what could be read is kept
};

// Loads a save: a missing file leaves the state alone; a file that cannot be
// read or parses as damaged is moved aside (or, when that fails, protected
// from every later save), reported, and replaced in memory by its backup when
// the backup parses whole.
SaveLoadResult SaveFileLoad(const char* path, SaveParser parse, SaveResetter reset, void* user);

// Moves a damaged file aside as "<path>.damaged-YYYYMMDD-HHMMSS" (with "-2",
// "-3" ... when that name is taken: an earlier copy is never overwritten);
// writes the copy's name into out. False when it could not be moved.
bool SaveFileSetAside(const char* path, char* out, size_t cap);

// ---- The notice on the home screen -------------------------------------------------
// The one-line notice about damaged saves, null when there is none (or it was dismissed).
const char* SaveDamageNotice();
// The player has seen the notice: it is not shown again this run of the game.
void SaveDamageNoticeDismiss();
// Forgets every notice (tests).
void SaveDamageNoticeReset();
