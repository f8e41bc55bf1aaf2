// Save files: the one safe writer and the one tolerant scanner.
#include "core/save_file.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <io.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

// ---- Writing ----------------------------------------------------------------------

// Name of the temporary file used for path ("<path>.tmp"); false if it does not fit.
bool SaveFileTempName(const char* path, char* out, size_t cap) {
    if (!path || !out || cap == 0 || path[0] == '\0') return false;
    int n = snprintf(out, cap, "%s.tmp", path);
    return n > 0 && (size_t)n < cap;
}

// Pushes the file's data to the disk.
static bool SyncFile(FILE* f) {
#ifdef _WIN32
    return _commit(_fileno(f)) == 0;
#else
    return fsync(fileno(f)) == 0;
#endif
}

// Moves tmp over path in one step, replacing what was there.
static bool ReplaceFile(const char* tmp, const char* path) {
#ifdef _WIN32
    return MoveFileExA(tmp, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
#else
    return rename(tmp, path) == 0;
#endif
}

// Makes the rename itself durable by syncing the folder (best effort).
static void SyncFolderOf(const char* path) {
#ifndef _WIN32
    char dir[4096];
    const char* slash = strrchr(path, '/');
    if (!slash) {
        snprintf(dir, sizeof dir, ".");
    } else {
        size_t n = (size_t)(slash - path);
        if (n == 0) n = 1;  // the root folder
        if (n >= sizeof dir) return;
        memcpy(dir, path, n);
        dir[n] = '\0';
    }
    int fd = open(dir, O_RDONLY);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
#else
    (void)path;
#endif
}

static int exitAfterStep = SAVE_STEP_NONE;
static int exitAtStepCount = 0;
static int saveFailures = 0;
static bool savesOff = false;

// Turns every save off or on again.
void SaveFilesSetEnabled(bool on) { savesOff = !on; }
// False while saves are off.
bool SaveFilesEnabled() { return !savesOff; }

static constexpr int PROTECTED_MAX = 8;
static char protectedPaths[PROTECTED_MAX][512];
static int protectedCount = 0;
static SaveDoneHook afterSave = nullptr;

// Runs hook after every save that succeeded (null: none).
void SaveFileSetDoneHook(SaveDoneHook hook) { afterSave = hook; }

// Saves that failed since start-up or the last reset.
int SaveFileFailures() { return saveFailures; }
void SaveFileResetFailures() { saveFailures = 0; }

// Tests only: every later save ends the process right after this step.
void SaveFileExitAfterStepForTests(int step) { exitAfterStep = step; }

// Tests only: the process ends at the n-th step reached from now on.
void SaveFileExitAtStepCountForTests(int n) { exitAtStepCount = n > 0 ? n : 0; }

// Ends the process here when a crash-point test asked for this step.
static void CrashPoint(int step) {
    bool counted = exitAtStepCount > 0 && --exitAtStepCount == 0;
    if (exitAfterStep == step || counted) {
        fflush(nullptr);
        _exit(0);
    }
}

// Refuses every later save to path; null clears the list.
void SaveFileProtect(const char* path) {
    if (!path) {
        protectedCount = 0;
        return;
    }
    if (protectedCount >= PROTECTED_MAX || strlen(path) >= sizeof protectedPaths[0]) return;
    snprintf(protectedPaths[protectedCount++], sizeof protectedPaths[0], "%s", path);
}

// True when saves to path are refused.
static bool IsProtected(const char* path) {
    for (int i = 0; i < protectedCount; i++)
        if (strcmp(protectedPaths[i], path) == 0) return true;
    return false;
}

// Creates the temporary file fresh: a file left at its name (by a crash, or a
// FIFO) is removed first, and the new one must be a new regular file.
static FILE* CreateTemp(const char* tmp) {
#ifdef _WIN32
    return fopen(tmp, "wb");
#else
    unlink(tmp);  // never a folder: a folder there makes the save fail
    int fd = open(tmp, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return nullptr;
    FILE* f = fdopen(fd, "wb");
    if (!f) close(fd);
    return f;
#endif
}

// Writes path through a temporary file in the same folder, then renames it over path.
bool SaveFileAtomic(const char* path, SaveWriter write, void* user) {
    if (savesOff) return false;  // on purpose: not counted as a failure
#ifndef _WIN32
    // A file-size limit must fail the write, not kill the game.
    signal(SIGXFSZ, SIG_IGN);
#endif
    char tmp[4096];
    if (!write || !SaveFileTempName(path, tmp, sizeof tmp) || IsProtected(path)) {
        saveFailures++;
        return false;
    }
    FILE* f = CreateTemp(tmp);
    if (!f) {
        saveFailures++;
        return false;
    }
    bool ok = write(f, user);
    ok = ok && !ferror(f);
    ok = ok && fflush(f) == 0;
    if (ok) CrashPoint(SAVE_STEP_WRITTEN);
    ok = ok && SyncFile(f);
    if (ok) CrashPoint(SAVE_STEP_SYNCED);
    if (fclose(f) != 0) ok = false;
    ok = ok && ReplaceFile(tmp, path);
    if (!ok) {
        remove(tmp);
        saveFailures++;
        return false;
    }
    SyncFolderOf(path);
    CrashPoint(SAVE_STEP_RENAMED);
    if (afterSave) afterSave(path);
    return true;
}

// Name of the backup kept beside path ("<path>.bak"); false if it does not fit.
bool SaveFileBackupName(const char* path, char* out, size_t cap) {
    if (!path || !out || cap == 0 || path[0] == '\0') return false;
    int n = snprintf(out, cap, "%s.bak", path);
    return n > 0 && (size_t)n < cap;
}

// Writes path, then (once it is whole) the same content as its backup.
bool SaveFileAtomicWithBackup(const char* path, SaveWriter write, void* user) {
    if (!SaveFileAtomic(path, write, user)) return false;
    char bak[4096];
    if (SaveFileBackupName(path, bak, sizeof bak)) SaveFileAtomic(bak, write, user);
    return true;
}

// Removes a file the game wrote; true when it is gone.
bool SaveFileRemove(const char* path) {
    if (!path || !path[0]) return false;
    bool gone = remove(path) == 0;
    if (!gone) {
        FILE* f = SaveFileOpenRead(path);
        gone = f == nullptr;
        if (f) fclose(f);
    }
    if (gone) {
        SyncFolderOf(path);
        CrashPoint(SAVE_STEP_REMOVED);
    }
    return gone;
}

// Opens a save file for reading only when it is a regular file, never blocking.
FILE* SaveFileOpenRead(const char* path) {
    if (!path || !path[0]) return nullptr;
#ifdef _WIN32
    struct _stat64 st;
    if (_stat64(path, &st) != 0 || (st.st_mode & _S_IFMT) != _S_IFREG) return nullptr;
    return fopen(path, "rb");
#else
    // O_NONBLOCK: opening a FIFO with no writer would otherwise wait forever.
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return nullptr;
    }
    int flags = fcntl(fd, F_GETFL);
    if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    FILE* f = fdopen(fd, "rb");
    if (!f) close(fd);
    return f;
#endif
}

struct TextChunk {
    const char* text;
    size_t len;
};

// Writes one in-memory chunk.
static bool WriteChunk(FILE* f, void* user) {
    const TextChunk* c = (const TextChunk*)user;
    return c->len == 0 || fwrite(c->text, 1, c->len, f) == c->len;
}

// Same as SaveFileAtomic with the whole content already in memory.
bool SaveFileText(const char* path, const char* text, size_t len) {
    if (!text && len > 0) return false;
    TextChunk c{text, len};
    return SaveFileAtomic(path, WriteChunk, &c);
}

// ---- Reading ----------------------------------------------------------------------

// Longest look-ahead any read needs: a real number's text, long enough for
// the largest double printed with "%.6f" (317 characters).
static constexpr size_t SCAN_LOOKAHEAD = 512;
static_assert(sizeof(TextScan::window) > 2 * SCAN_LOOKAHEAD, "window too small");

// Starts scanning an open file from its current position.
void ScanFromFile(TextScan* s, FILE* f) {
    s->f = f;
    s->data = s->window;
    s->len = 0;
    s->pos = 0;
}

// Starts scanning len bytes at data.
void ScanFromBuffer(TextScan* s, const char* data, size_t len) {
    s->f = nullptr;
    s->data = data ? data : "";
    s->len = data ? len : 0;
    s->pos = 0;
}

// Keeps at least SCAN_LOOKAHEAD bytes in view while the file has more.
static void ScanFill(TextScan* s) {
    if (!s->f || s->len - s->pos >= SCAN_LOOKAHEAD) return;
    size_t keep = s->len - s->pos;
    memmove(s->window, s->window + s->pos, keep);
    s->len = keep;
    s->pos = 0;
    size_t n = fread(s->window + keep, 1, sizeof s->window - keep, s->f);
    s->len += n;
    if (n == 0) s->f = nullptr;  // end of file or a read error: no more bytes
}

// Byte k ahead of the read position, -1 past the end.
static int ScanPeek(TextScan* s, size_t k) {
    ScanFill(s);
    if (k >= s->len - s->pos) return -1;
    return (unsigned char)s->data[s->pos + k];
}

// White space as scanf knows it.
static bool IsSpace(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
// A decimal digit.
static bool IsDigit(int c) { return c >= '0' && c <= '9'; }

// Skips white space; false at the end of the input.
static bool ScanSkipSpace(TextScan* s) {
    for (;;) {
        int c = ScanPeek(s, 0);
        if (c < 0) return false;
        if (!IsSpace(c)) return true;
        s->pos++;
    }
}

// Reads an optional sign and decimal digits; the magnitude saturates.
static bool ScanInteger(TextScan* s, bool* neg, unsigned long long* mag) {
    if (!ScanSkipSpace(s)) return false;
    int c = ScanPeek(s, 0);
    size_t start = 0;
    *neg = false;
    if (c == '+' || c == '-') {
        if (!IsDigit(ScanPeek(s, 1))) return false;
        *neg = (c == '-');
        start = 1;
    } else if (!IsDigit(c)) {
        return false;
    }
    s->pos += start;
    unsigned long long v = 0;
    // One digit per pass; the digits of one number are bounded by the input itself.
    for (c = ScanPeek(s, 0); IsDigit(c); c = ScanPeek(s, 0)) {
        unsigned d = (unsigned)(c - '0');
        v = (v > (ULLONG_MAX - d) / 10) ? ULLONG_MAX : v * 10 + d;
        s->pos++;
    }
    *mag = v;
    return true;
}

// Reads a decimal int; out-of-range values saturate.
bool ScanInt(TextScan* s, int* out) {
    bool neg;
    unsigned long long m;
    if (!ScanInteger(s, &neg, &m)) return false;
    if (neg) *out = m >= (unsigned long long)INT_MAX + 1 ? INT_MIN : -(int)m;
    else *out = m > (unsigned long long)INT_MAX ? INT_MAX : (int)m;
    return true;
}

// Reads a decimal unsigned int; a minus sign wraps.
bool ScanUnsigned(TextScan* s, unsigned* out) {
    bool neg;
    unsigned long long m;
    if (!ScanInteger(s, &neg, &m)) return false;
    unsigned v = m > UINT_MAX ? UINT_MAX : (unsigned)m;
    *out = neg ? 0u - v : v;
    return true;
}

// Reads a decimal 64-bit integer; out-of-range values saturate.
bool ScanLongLong(TextScan* s, long long* out) {
    bool neg;
    unsigned long long m;
    if (!ScanInteger(s, &neg, &m)) return false;
    if (neg) *out = m >= (unsigned long long)LLONG_MAX + 1 ? LLONG_MIN : -(long long)m;
    else *out = m > (unsigned long long)LLONG_MAX ? LLONG_MAX : (long long)m;
    return true;
}

// Reads a finite real number.
bool ScanDouble(TextScan* s, double* out) {
    if (!ScanSkipSpace(s)) return false;
    char text[SCAN_LOOKAHEAD];
    size_t n = 0;
    for (int c = ScanPeek(s, 0); n + 1 < sizeof text && c >= 0 && !IsSpace(c); c = ScanPeek(s, n)) {
        text[n++] = (char)c;
    }
    text[n] = '\0';
    char* end = nullptr;
    double v = strtod(text, &end);
    size_t used = (size_t)(end - text);
    if (used == 0 || !std::isfinite(v)) return false;
    s->pos += used;
    *out = v;
    return true;
}

// Reads one word of at most cap - 1 characters.
bool ScanWord(TextScan* s, char* out, size_t cap) {
    if (!out || cap == 0) return false;
    out[0] = '\0';
    if (cap < 2 || !ScanSkipSpace(s)) return false;
    size_t n = 0;
    for (int c = ScanPeek(s, 0); n + 1 < cap && c >= 0 && !IsSpace(c); c = ScanPeek(s, 0)) {
        out[n++] = (char)c;
        s->pos++;
    }
    out[n] = '\0';
    return true;
}

// Skips white space; true when the input has ended.
bool ScanAtEnd(TextScan* s) { return !ScanSkipSpace(s); }
