// Save files: every save of the game is written whole through one safe path
// (a temporary file beside the target, flushed, synced, then renamed over it),
// and read back through one scanner that tolerates any input.
#pragma once

#include <stddef.h>
#include <stdio.h>

// ---- Writing ----------------------------------------------------------------------
// Writes the whole content of a save into f; false when it could not.
typedef bool (*SaveWriter)(FILE* f, void* user);

// Writes path through a temporary file in the same folder: write, flush, sync,
// close, rename over path. On any failure (a full disk, a file-size limit, an
// unwritable folder) the temporary file is removed, the previous file stays as
// it was and the result is false. A temporary file left by an earlier crash is
// replaced; the temporary file is always created fresh as a regular file.
bool SaveFileAtomic(const char* path, SaveWriter write, void* user);
// Same, with the whole content already in memory.
bool SaveFileText(const char* path, const char* text, size_t len);
// Called with the path after every save that succeeded (the web build copies
// its save folder into the browser's storage then).
typedef void (*SaveDoneHook)(const char* path);
// Runs hook after every successful save from now on; null removes it.
void SaveFileSetDoneHook(SaveDoneHook hook);
// Name of the temporary file used for path ("<path>.tmp"); false if it does not fit.
bool SaveFileTempName(const char* path, char* out, size_t cap);
// Writes path as SaveFileAtomic does and, once that succeeded, the same content
// again as its backup "<path>.bak": the last version known to be whole.
bool SaveFileAtomicWithBackup(const char* path, SaveWriter write, void* user);
// Name of the backup kept beside path ("<path>.bak"); false if it does not fit.
bool SaveFileBackupName(const char* path, char* out, size_t cap);
// Removes a file the game wrote (a finished journal); true when it is gone.
bool SaveFileRemove(const char* path);
// Refuses every later save to path (a damaged file that could not be moved
// aside must never be overwritten); null clears the list (tests).
void SaveFileProtect(const char* path);

// The steps of a save, in order (for crash-point tests).
enum SaveStep {
    SAVE_STEP_NONE = 0,
    SAVE_STEP_WRITTEN = 1,
    SAVE_STEP_SYNCED = 2,
    SAVE_STEP_RENAMED = 3,
    SAVE_STEP_REMOVED = 4  // a file removed by SaveFileRemove
};
// Tests only: every later save ends the process (_exit(0)) right after this step.
void SaveFileExitAfterStepForTests(int step);
// Tests only: the process ends (_exit(0)) at the n-th step reached from now on,
// counting every step of every save and removal; 0 switches it off.
void SaveFileExitAtStepCountForTests(int n);
// Turns every save off (false) or on again: a game without a save folder writes nothing.
void SaveFilesSetEnabled(bool on);
// False while saves are off.
bool SaveFilesEnabled();
// Saves that failed since start-up (or the last reset), for the soak and tests.
int SaveFileFailures();
void SaveFileResetFailures();

// ---- Opening -----------------------------------------------------------------------
// Opens a save file for reading only when it is a regular file, never blocking
// (a FIFO, device or folder at the path gives null, as a missing file does).
FILE* SaveFileOpenRead(const char* path);

// ---- Reading ----------------------------------------------------------------------
// A whitespace-insensitive scanner over a FILE* or a memory buffer, in the
// manner of scanf: each read skips white space, then takes one field. A read
// that fails consumes nothing but the white space, so every later read fails
// at the same spot. It never reads outside its buffer.
struct TextScan {
    FILE* f;            // file being read, null for a buffer or once exhausted
    const char* data;   // the bytes in view: the buffer, or window for a file
    size_t len;         // bytes in view
    size_t pos;         // next byte
    char window[4096];  // the part of the file in view
};

// Starts scanning an open file from its current position.
void ScanFromFile(TextScan* s, FILE* f);
// Starts scanning len bytes at data (the bytes need not end with a zero).
void ScanFromBuffer(TextScan* s, const char* data, size_t len);
// Reads a decimal int with an optional sign; out-of-range values saturate.
bool ScanInt(TextScan* s, int* out);
// Reads a decimal unsigned int; a minus sign wraps as scanf's %u does.
bool ScanUnsigned(TextScan* s, unsigned* out);
// Reads a decimal 64-bit integer; out-of-range values saturate.
bool ScanLongLong(TextScan* s, long long* out);
// Reads a finite real number (infinities and NaN are refused).
bool ScanDouble(TextScan* s, double* out);
// Reads one word of at most cap - 1 characters (a longer word is split).
bool ScanWord(TextScan* s, char* out, size_t cap);
// Skips white space; true when nothing but white space was left (a failed read
// there met the end of the input, not a stray byte).
bool ScanAtEnd(TextScan* s);
