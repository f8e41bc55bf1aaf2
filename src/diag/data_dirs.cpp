// Where the game keeps its files: beside the executable when that folder can
// be written, else the player's XDG data and state folders.
#include "diag/data_dirs.h"

#include <raylib.h>

#include <sys/stat.h>
#include <sys/types.h>

#ifdef _WIN32
#include <direct.h>
#include <io.h>
#else
#include <pwd.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/asset_path.h"
#include "core/save_file.h"

static const char* const INSTALLED_DATA = "share/games/umbrafell/";  // beside the bin folder's parent
static const char* const APP_FOLDER = "umbrafell/";

static GameFolders chosen;
static bool chosenDone = false;

// True when dir can be written by this process.
static bool SystemWritable(const char* dir) {
#ifdef _WIN32
    return _access(dir, 2) == 0;
#else
    return access(dir, W_OK) == 0;
#endif
}

static bool (*writableProbe)(const char* dir) = SystemWritable;

// Tests: replaces the check that a folder can be written (null restores it).
void GameFoldersUseWritableProbe(bool (*probe)(const char* dir)) { writableProbe = probe ? probe : SystemWritable; }

// True when path is a folder.
static bool IsFolder(const char* path) {
    struct stat st;
    return stat(path, &st) == 0 && (st.st_mode & S_IFMT) == S_IFDIR;
}

// out = a + b; false when it does not fit.
static bool Join(char* out, size_t cap, const char* a, const char* b) {
    int n = snprintf(out, cap, "%s%s", a, b);
    return n >= 0 && (size_t)n < cap;
}

// The parent of a folder path ending in '/', itself ending in '/'; false when there is none.
static bool ParentFolder(const char* dir, char* out, size_t cap) {
    if (snprintf(out, cap, "%s", dir) >= (int)cap) return false;
    size_t n = strlen(out);
    while (n > 1 && (out[n - 1] == '/' || out[n - 1] == '\\')) out[--n] = '\0';
    char* slash = strrchr(out, '/');
    char* back = strrchr(out, '\\');
    if (back && (!slash || back > slash)) slash = back;
    if (!slash) return false;
    slash[1] = '\0';
    return true;
}

// Creates a folder and its missing parents (new ones private to the player);
// false with *err set when one cannot be made.
static bool MakeFolders(const char* path, int* err) {
    char part[FOLDER_PATH_MAX];
    if (snprintf(part, sizeof part, "%s", path) >= (int)sizeof part) {
        *err = ENAMETOOLONG;
        return false;
    }
    // One pass per path component: every separator is visited once.
    for (char* p = part + 1;; p++) {
        bool end = *p == '\0';
        if (end || *p == '/') {
            char keep = *p;
            *p = '\0';
            if (part[0] && !IsFolder(part)) {
#ifdef _WIN32
                int rc = _mkdir(part);
#else
                int rc = mkdir(part, 0700);
#endif
                if (rc != 0 && !(errno == EEXIST && IsFolder(part))) {
                    *err = errno == EEXIST ? ENOTDIR : errno;
                    return false;
                }
            }
            *p = keep;
            if (end) break;
        }
    }
    return true;
}

// base/umbrafell/ for an XDG variable's value, or home + fallback when the
// variable is unset, empty or relative (relative values are ignored, as the
// XDG rules say). False when there is no absolute base at all.
static bool XdgFolder(const char* value, const char* home, const char* fallback, char* out, size_t cap) {
    char base[FOLDER_PATH_MAX];
    if (value && value[0] == '/') {
        if (snprintf(base, sizeof base, "%s", value) >= (int)sizeof base) return false;
    } else if (home && home[0] == '/') {
        if (snprintf(base, sizeof base, "%s%s%s", home, home[strlen(home) - 1] == '/' ? "" : "/", fallback) >=
            (int)sizeof base)
            return false;
    } else {
        return false;
    }
    size_t n = strlen(base);
    return snprintf(out, cap, "%s%s%s", base, base[n - 1] == '/' ? "" : "/", APP_FOLDER) < (int)cap;
}

// True when the game folder and its bin folder can take the saves and the log.
static bool BesideWritable(const char* gameDir, const char* exeDir) {
    if (!writableProbe(gameDir) || !writableProbe(exeDir)) return false;
    char sub[FOLDER_PATH_MAX];
    const char* const inner[] = {"Debug", "Debug/saves", "saves"};
    for (const char* name : inner) {
        const char* base = strcmp(name, "saves") == 0 ? exeDir : gameDir;
        if (Join(sub, sizeof sub, base, name) && IsFolder(sub) && !writableProbe(sub)) return false;
    }
    return true;
}

// Chooses the folders from the facts and creates the XDG folders it picks.
void ChooseGameFolders(const FolderFacts& facts, GameFolders* out) {
    *out = GameFolders{};
    const char* exeDir = facts.exeDir ? facts.exeDir : "";
    char gameDir[FOLDER_PATH_MAX], probe[FOLDER_PATH_MAX], installed[FOLDER_PATH_MAX];
    if (!ParentFolder(exeDir, gameDir, sizeof gameDir)) snprintf(gameDir, sizeof gameDir, "%s", exeDir);

    // The assets: beside bin/ (build tree, archive) or in the install's data folder.
    bool portable = Join(probe, sizeof probe, gameDir, "assets") && IsFolder(probe);
    bool isInstalled = !portable && Join(installed, sizeof installed, gameDir, INSTALLED_DATA) &&
                       Join(probe, sizeof probe, installed, "assets") && IsFolder(probe);
    snprintf(out->assetDir, sizeof out->assetDir, "%s", isInstalled ? installed : gameDir);

    if (facts.alwaysBeside || (!isInstalled && BesideWritable(gameDir, exeDir))) {
        out->mode = FOLDERS_BESIDE;
        snprintf(out->saveDir, sizeof out->saveDir, "%s", gameDir);
        if (!Join(out->logDir, sizeof out->logDir, exeDir, "saves/")) out->logDir[0] = '\0';
        return;
    }

    // The player's folders. The log goes to the state folder when it can be made.
    char state[FOLDER_PATH_MAX];
    int err = 0;
    if (XdgFolder(facts.stateHome, facts.home, ".local/state", state, sizeof state) && MakeFolders(state, &err))
        snprintf(out->logDir, sizeof out->logDir, "%s", state);

    char data[FOLDER_PATH_MAX];
    err = 0;
    if (!XdgFolder(facts.dataHome, facts.home, ".local/share", data, sizeof data)) {
        snprintf(out->problem, sizeof out->problem,
                 "Cannot choose a save folder: neither XDG_DATA_HOME nor HOME names a folder");
    } else if (!MakeFolders(data, &err)) {
        snprintf(out->problem, sizeof out->problem, "Cannot create the save folder %s: %s", data, strerror(err));
    } else if (!writableProbe(data)) {
        snprintf(out->problem, sizeof out->problem, "Cannot write to the save folder %s", data);
    } else {
        out->mode = FOLDERS_XDG;
        snprintf(out->saveDir, sizeof out->saveDir, "%s", data);
        return;
    }
    // Without a save folder the game runs from its read-only asset folder.
    out->mode = FOLDERS_NO_SAVES;
    snprintf(out->saveDir, sizeof out->saveDir, "%s", out->assetDir);
}

#ifndef _WIN32
// The home folder: $HOME, else the account's entry.
static const char* HomeFolder() {
    const char* home = getenv("HOME");
    if (home && home[0]) return home;
    struct passwd* pw = getpwuid(getuid());
    if (pw && pw->pw_dir && pw->pw_dir[0]) return pw->pw_dir;
    return nullptr;
}
#endif

// The facts of this process: its folder and environment.
FolderFacts GameFolderFactsFromSystem(const char* exeDir) {
    FolderFacts f{};
    f.exeDir = exeDir;
#ifdef _WIN32
    f.alwaysBeside = true;
#else
    f.dataHome = getenv("XDG_DATA_HOME");
    f.stateHome = getenv("XDG_STATE_HOME");
    f.home = HomeFolder();
    f.alwaysBeside = false;
#endif
    return f;
}

// Chooses the folders of this process once and enters the save folder when it
// is not the game folder; the assets are then read from their own folder.
const GameFolders& GameFoldersStart(const char* exeDir) {
    if (chosenDone) return chosen;
    chosenDone = true;
    ChooseGameFolders(GameFolderFactsFromSystem(exeDir), &chosen);
    if (chosen.mode != FOLDERS_BESIDE) {
        if (chosen.mode == FOLDERS_XDG && !ChangeDirectory(chosen.saveDir)) {
            snprintf(chosen.problem, sizeof chosen.problem, "Cannot enter the save folder %s", chosen.saveDir);
            chosen.mode = FOLDERS_NO_SAVES;
            snprintf(chosen.saveDir, sizeof chosen.saveDir, "%s", chosen.assetDir);
        }
        if (chosen.mode == FOLDERS_NO_SAVES) {
            SaveFilesSetEnabled(false);  // even where the data folder could be written (root)
            ChangeDirectory(chosen.saveDir);
            fprintf(stderr, "Umbrafell: %s. The game runs without saving.\n", chosen.problem);
        }
        SetAssetFolder(chosen.assetDir);
    }
    return chosen;
}

// The choice made by GameFoldersStart, null before it.
const GameFolders* GameFoldersChosen() { return chosenDone ? &chosen : nullptr; }

// Writes the choice into the log.
void GameFoldersLog() {
    if (!chosenDone) return;
    static const char* const HOW[3] = {"beside the game", "in the player's data folder", "nowhere"};
    int mode = chosen.mode >= 0 && chosen.mode <= 2 ? chosen.mode : 2;
    if (chosen.mode == FOLDERS_NO_SAVES) {
        TraceLog(LOG_ERROR, "FILES: %s; the game runs without saving", chosen.problem);
    } else {
        TraceLog(LOG_INFO, "FILES: saves %s: %sDebug/saves/", HOW[mode], chosen.saveDir);
    }
    TraceLog(LOG_INFO, "FILES: log folder %s, assets from %sassets/", chosen.logDir[0] ? chosen.logDir : "(none)",
             chosen.assetDir);
}

// The line the home screen shows when saving is off, else null.
const char* GameFoldersNotice() {
    if (!chosenDone || chosen.mode != FOLDERS_NO_SAVES) return nullptr;
    return "SAVING IS OFF: the save folder cannot be created (see the log)";
}

// Tests: forgets the choice of this process.
void GameFoldersResetForTests() {
    chosen = GameFolders{};
    chosenDone = false;
    SetAssetFolder(nullptr);
    SaveFilesSetEnabled(true);
}
