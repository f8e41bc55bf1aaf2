// Damaged saves: read whole, judged by their parser, kept aside when damaged,
// replaced by their backup, and reported once to the log and the home screen.
#include "core/save_guard.h"

#include <raylib.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "core/save_file.h"

#ifdef _WIN32
#include <sys/stat.h>
#include <sys/types.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

// ---- Reading ----------------------------------------------------------------------

// What is at path: 0 nothing, 1 a regular file, 2 something else; -1 with errno when it cannot be told.
static int PathKind(const char* path) {
#ifdef _WIN32
    struct _stat64 st;
    if (_stat64(path, &st) != 0) return errno == ENOENT ? 0 : -1;
    return (st.st_mode & _S_IFMT) == _S_IFREG ? 1 : 2;
#else
    struct stat st;
    if (lstat(path, &st) != 0) return (errno == ENOENT || errno == ENOTDIR) ? 0 : -1;
    if (S_ISLNK(st.st_mode)) {
        if (stat(path, &st) != 0) return errno == ENOENT ? 2 : -1;  // a dangling link is no save
    }
    return S_ISREG(st.st_mode) ? 1 : 2;
#endif
}

// Drops a UTF-8 byte-order mark in front of the bytes.
void SaveBytesDropBom(SaveBytes* b) {
    if (!b || !b->data || b->len < 3) return;
    const unsigned char* u = (const unsigned char*)b->data;
    if (u[0] != 0xEF || u[1] != 0xBB || u[2] != 0xBF) return;
    memmove(b->data, b->data + 3, b->len - 3);
    b->len -= 3;
    b->data[b->len] = '\0';
}

// Releases the bytes of SaveFileReadAll.
void SaveBytesFree(SaveBytes* b) {
    if (!b) return;
    free(b->data);
    b->data = nullptr;
    b->len = 0;
}

// Reads the whole file at path without blocking.
SaveReadResult SaveFileReadAll(const char* path, SaveBytes* out, char* why, size_t whyCap) {
    out->data = nullptr;
    out->len = 0;
    if (why && whyCap) why[0] = '\0';
    if (!path || !path[0]) return SAVE_READ_MISSING;
    int kind = PathKind(path);
    if (kind == 0 || kind == 2) return SAVE_READ_MISSING;
    if (kind < 0) {
        if (why) snprintf(why, whyCap, "%s", strerror(errno));
        return SAVE_READ_FAILED;
    }
    errno = 0;
    FILE* f = SaveFileOpenRead(path);
    if (!f) {
        if (PathKind(path) == 0) return SAVE_READ_MISSING;  // gone in between
        if (why) snprintf(why, whyCap, "%s", errno ? strerror(errno) : "it cannot be opened");
        return SAVE_READ_FAILED;
    }
    size_t cap = 4096, len = 0;
    char* buf = (char*)malloc(cap + 1);
    bool failed = buf == nullptr;
    // One pass per chunk read; the file's size (capped by SAVE_READ_LIMIT) bounds it.
    while (!failed) {
        if (len == cap) {
            if (cap >= SAVE_READ_LIMIT) {
                failed = true;
                if (why) snprintf(why, whyCap, "it is larger than %zu bytes", (size_t)SAVE_READ_LIMIT);
                break;
            }
            char* grown = (char*)realloc(buf, cap * 2 + 1);
            if (!grown) {
                failed = true;
                if (why) snprintf(why, whyCap, "out of memory");
                break;
            }
            buf = grown;
            cap *= 2;
        }
        size_t n = fread(buf + len, 1, cap - len, f);
        len += n;
        if (n == 0) {
            if (ferror(f)) {
                failed = true;
                if (why) snprintf(why, whyCap, "a read error");
            }
            break;
        }
    }
    fclose(f);
    if (failed) {
        free(buf);
        return SAVE_READ_FAILED;
    }
    buf[len] = '\0';
    out->data = buf;
    out->len = len;
    SaveBytesDropBom(out);
    return SAVE_READ_OK;
}

// ---- Keeping a damaged file aside ---------------------------------------------------------

// True when something (even a dangling link) is at path.
static bool Taken(const char* path) {
#ifdef _WIN32
    struct _stat64 st;
    return _stat64(path, &st) == 0;
#else
    struct stat st;
    return lstat(path, &st) == 0;
#endif
}

// Moves from to the free name to, never replacing a file there.
static bool MoveToFreeName(const char* from, const char* to) {
#ifdef _WIN32
    return rename(from, to) == 0;  // the C runtime's rename never replaces a file
#else
    if (link(from, to) == 0) {
        if (unlink(from) == 0) return true;
        unlink(to);
        return false;
    }
    if (errno == EEXIST) return false;
    return !Taken(to) && rename(from, to) == 0;  // file systems without hard links
#endif
}

// Moves a damaged file aside under a dated name no earlier copy holds.
bool SaveFileSetAside(const char* path, char* out, size_t cap) {
    if (out && cap) out[0] = '\0';
    if (!path || !path[0]) return false;
    char stamp[32] = "00000000-000000";
    time_t now = time(nullptr);
    const struct tm* lt = localtime(&now);
    if (lt) strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", lt);
    char name[4096];
    // At most 100 names are tried; each is a different suffix.
    for (int n = 1; n <= 100; n++) {
        int w = n == 1 ? snprintf(name, sizeof name, "%s.damaged-%s", path, stamp)
                       : snprintf(name, sizeof name, "%s.damaged-%s-%d", path, stamp, n);
        if (w <= 0 || (size_t)w >= sizeof name) return false;
        if (Taken(name)) continue;
        if (!MoveToFreeName(path, name)) {
            if (Taken(name)) continue;  // taken in between
            return false;
        }
        if (out && cap) snprintf(out, cap, "%s", name);
        return true;
    }
    return false;
}

// ---- The notice ------------------------------------------------------------------------

static int damagedCount = 0;
static bool noticeDismissed = false;
static char firstCopy[512];
static char noticeText[640];

// Remembers one damaged save for the home screen (copy is "" when it stayed in place).
static void NoteForPlayer(const char* path, const char* copy) {
    damagedCount++;
    noticeDismissed = false;
    if (damagedCount == 1) snprintf(firstCopy, sizeof firstCopy, "%s", copy[0] ? copy : path);
    if (damagedCount > 1) {
        snprintf(noticeText, sizeof noticeText,
                 "%d saves could not be read: copies are kept beside them (first: %s)", damagedCount, firstCopy);
    } else if (copy[0]) {
        snprintf(noticeText, sizeof noticeText, "A save could not be read: a copy is kept as %s", copy);
    } else {
        snprintf(noticeText, sizeof noticeText, "A save could not be read and is left as it is: %s", path);
    }
}

// The one-line notice about damaged saves, null when there is none.
const char* SaveDamageNotice() { return damagedCount > 0 && !noticeDismissed ? noticeText : nullptr; }

// The player has seen the notice.
void SaveDamageNoticeDismiss() { noticeDismissed = true; }

// Forgets every notice.
void SaveDamageNoticeReset() {
    damagedCount = 0;
    noticeDismissed = false;
    firstCopy[0] = '\0';
    noticeText[0] = '\0';
}

// ---- Loading ---------------------------------------------------------------------------

// Keeps a damaged file out of harm's way and says so in the log.
static void KeepDamaged(const char* path, const char* why) {
    char copy[4096];
    if (SaveFileSetAside(path, copy, sizeof copy)) {
        TraceLog(LOG_WARNING, "SAVES: %s could not be read (%s); it is kept as %s", path, why, copy);
    } else {
        copy[0] = '\0';
        SaveFileProtect(path);
        TraceLog(LOG_WARNING, "SAVES: %s could not be read (%s) nor moved aside; it will not be written again", path,
                 why);
    }
    NoteForPlayer(path, copy);
}

// Loads a save, keeping a damaged one aside and falling back to its backup.
SaveLoadResult SaveFileLoad(const char* path, SaveParser parse, SaveResetter reset, void* user) {
    SaveBytes main{};
    char why[256];
    SaveReadResult r = SaveFileReadAll(path, &main, why, sizeof why);
    if (r == SAVE_READ_MISSING) return SAVE_LOAD_MISSING;
    if (r == SAVE_READ_OK) {
        if (parse(main.data, main.len, user)) {
            SaveBytesFree(&main);
            return SAVE_LOAD_OK;
        }
        snprintf(why, sizeof why, "its contents are damaged");
    }
    KeepDamaged(path, why);

    char bakName[4096];
    SaveBytes bak{};
    char bakWhy[256];
    bool haveBak = SaveFileBackupName(path, bakName, sizeof bakName) &&
                   SaveFileReadAll(bakName, &bak, bakWhy, sizeof bakWhy) == SAVE_READ_OK;
    if (haveBak) {
        if (reset) reset(user);
        if (parse(bak.data, bak.len, user)) {
            TraceLog(LOG_WARNING, "SAVES: loaded the backup %s in place of %s", bakName, path);
            SaveBytesFree(&bak);
            SaveBytesFree(&main);
            return SAVE_LOAD_BACKUP;
        }
        TraceLog(LOG_WARNING, "SAVES: the backup %s is damaged too", bakName);
        if (reset) reset(user);
        if (main.data) parse(main.data, main.len, user);
    } else {
        TraceLog(LOG_WARNING, "SAVES: no backup of %s; keeping what could be read", path);
    }
    SaveBytesFree(&bak);
    SaveBytesFree(&main);
    return SAVE_LOAD_DAMAGED;
}
