// Operating-system services, POSIX forms (the Windows forms of the console,
// desktop and system services are in platform_win32.cpp, the browser's in
// platform_web.cpp). Processes are
// started with posix_spawn and an argument vector: no shell ever runs.
#include "diag/platform.h"

#ifdef _WIN32
#include <direct.h>
#include <process.h>
#else
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Id of this process.
unsigned long PlatformProcessId() {
#ifdef _WIN32
    return (unsigned long)_getpid();
#else
    return (unsigned long)getpid();
#endif
}

// Creates a folder (one level); true when it exists afterwards.
bool PlatformMakeDir(const char* path) {
    if (!path || !*path) return false;
#ifdef _WIN32
    int rc = _mkdir(path);
#else
    int rc = mkdir(path, 0755);
#endif
    return rc == 0 || errno == EEXIST;
}

// Folder of the running executable, ending in a separator.
bool PlatformExecutableFolder(char* out, size_t cap) {
    if (!PlatformExecutablePath(out, cap)) return false;
    char* slash = strrchr(out, '/');
    char* back = strrchr(out, '\\');
    if (back && (!slash || back > slash)) slash = back;
    if (!slash) {
        out[0] = '\0';
        return false;
    }
    slash[1] = '\0';
    return true;
}

// Desktop forms: the log is a file only, and assets are shipped whole.
#ifndef __EMSCRIPTEN__
// Nothing beside the log file on the desktop.
void PlatformEchoLog(int, const char*, size_t) {}

// True when the asset file is there.
bool PlatformAssetPresent(const char* path) {
    FILE* f = path ? fopen(path, "rb") : nullptr;
    if (f) fclose(f);
    return f != nullptr;
}

// The desktop ships every asset: a missing one never comes.
bool PlatformAssetsComeLater() { return false; }
bool PlatformAssetRequest(const char* path) { return PlatformAssetPresent(path); }

// A desktop plays sound from the start.
bool PlatformSoundAllowed() { return true; }

// The desktop's gamepad layer (GLFW) has no rumble: nothing is sent.
bool PlatformPadRumble(int, float, float) { return false; }

// The desktop's multisampled window: a clear costs about what the floor's
// tile copies over the whole window cost, so the plain floor is copied too.
bool PlatformPrefersClearedFloor() { return false; }
#endif

#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
extern char** environ;

constexpr const char* VIEWER_TITLE = "Umbrafell - Console";

const char* const PLATFORM_NAME = "Linux";
const char* const PLATFORM_CONSOLE_LABEL = "CONSOLE WINDOW";
const char* const PLATFORM_CONSOLE_TITLE = VIEWER_TITLE;
const char* const PLATFORM_LOG_FILE_TEXT = "Open this session's messages in the desktop's text viewer";
constexpr int MAX_HELPERS = 8;       // desktop openers still running at once
constexpr size_t PATH_CAP = 1024;

// ---- Process and files ----------------------------------------------------------------

// Full path of the running executable.
bool PlatformExecutablePath(char* out, size_t cap) {
    if (!out || cap < 2) return false;
    ssize_t n = readlink("/proc/self/exe", out, cap - 1);
    if (n <= 0 || (size_t)n >= cap - 1) {
        out[0] = '\0';
        return false;
    }
    out[n] = '\0';
    return true;
}

// Creates or empties the log file: non-blocking, close-on-exec, regular files only.
FILE* PlatformCreateLog(const char* path) {
    if (!path || !*path) return nullptr;
    // O_NONBLOCK: a FIFO with no reader fails at once instead of waiting forever.
    int fd = open(path, O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) return nullptr;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ftruncate(fd, 0) != 0) {
        close(fd);
        return nullptr;
    }
    int flags = fcntl(fd, F_GETFL);
    if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    FILE* f = fdopen(fd, "wb");
    if (!f) close(fd);
    return f;
}

// Routes SIGHUP, SIGTERM and SIGINT to onQuit; ignores SIGXFSZ.
void PlatformInstallQuitSignals(void (*onQuit)(int)) {
    struct sigaction sa;
    memset(&sa, 0, sizeof sa);
    sa.sa_handler = onQuit;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGHUP, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    signal(SIGXFSZ, SIG_IGN);
}

// Marks the file close-on-exec, so started processes do not inherit it.
void PlatformKeepFileToSelf(void* cFile) {
    FILE* f = (FILE*)cFile;
    if (!f) return;
    int fd = fileno(f);
    int flags = fcntl(fd, F_GETFD);
    if (flags >= 0) fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
}

// Sleeps for ms milliseconds.
void PlatformSleepMs(int ms) {
    if (ms <= 0) return;
    struct timespec ts = {ms / 1000, (long)(ms % 1000) * 1000000L};
    while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
    }
}

// Finds a program: a path with a slash is taken as it is, a name is looked up in PATH.
static bool FindProgram(const char* name, char* out, size_t cap) {
    if (!name || !*name) return false;
    if (strchr(name, '/')) {
        if (access(name, X_OK) != 0) return false;
        snprintf(out, cap, "%s", name);
        return true;
    }
    const char* path = getenv("PATH");
    if (!path || !*path) path = "/usr/local/bin:/usr/bin:/bin";
    const char* p = path;
    for (int tries = 0; tries < 256 && *p; tries++) {
        const char* colon = strchr(p, ':');
        size_t len = colon ? (size_t)(colon - p) : strlen(p);
        size_t nameLen = strlen(name);
        if (len > 0 && len + nameLen + 2 <= cap) {
            memcpy(out, p, len);
            out[len] = '/';
            memcpy(out + len + 1, name, nameLen + 1);
            struct stat st;
            if (stat(out, &st) == 0 && S_ISREG(st.st_mode) && access(out, X_OK) == 0) return true;
        }
        if (!colon) break;
        p = colon + 1;
    }
    return false;
}

// Starts a program with an argument vector, signals at their defaults; its id or 0 (*err set).
static pid_t Spawn(const char* path, const char* const* argv, int* err) {
    posix_spawnattr_t attr;
    if (posix_spawnattr_init(&attr) != 0) {
        *err = ENOMEM;
        return 0;
    }
    sigset_t defaults, none;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGTERM);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGCHLD);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, path, nullptr, &attr, const_cast<char* const*>(argv), environ);
    posix_spawnattr_destroy(&attr);
    if (rc != 0) {
        *err = rc;
        return 0;
    }
    return pid;
}

// Checks a started child without waiting; true once it has ended (and is reaped).
static bool ChildEnded(pid_t pid) {
    int status = 0;
    pid_t r = waitpid(pid, &status, WNOHANG);
    return r == pid || (r < 0 && errno == ECHILD);
}

// ---- Terminals for the viewer -----------------------------------------------------------------

// Each keeps its own process until the command in it ends, so the game sees
// the window close.
static const PlatformCommand BUILTIN_TERMINALS[] = {
    {"gnome-terminal", {"--wait", "--", nullptr}},
    {"konsole", {"--nofork", "-e", nullptr}},
    {"xfce4-terminal", {"--disable-server", "-T", VIEWER_TITLE, "-x", nullptr}},
    {"mate-terminal", {"--disable-factory", "-t", VIEWER_TITLE, "-x", nullptr}},
    {"kitty", {"--title", VIEWER_TITLE, nullptr}},
    {"alacritty", {"-t", VIEWER_TITLE, "-e", nullptr}},
    {"xterm", {"-T", VIEWER_TITLE, "-e", nullptr}},
    {"x-terminal-emulator", {"-T", VIEWER_TITLE, "-e", nullptr}},
};
constexpr int BUILTIN_TERMINAL_COUNT = (int)(sizeof BUILTIN_TERMINALS / sizeof BUILTIN_TERMINALS[0]);

// The terminal of a desktop (XDG_CURRENT_DESKTOP holds the desktop's names) is tried first.
struct DesktopTerminal {
    const char* desktop;
    int terminal;  // index in BUILTIN_TERMINALS
};
static const DesktopTerminal DESKTOP_TERMINALS[] = {{"GNOME", 0}, {"KDE", 1}, {"XFCE", 2}, {"MATE", 3}};

static const PlatformCommand BUILTIN_OPENER = {"xdg-open", {nullptr}};

static const PlatformCommand* terminals = BUILTIN_TERMINALS;
static int terminalCount = BUILTIN_TERMINAL_COUNT;
static const PlatformCommand* opener = &BUILTIN_OPENER;

static pid_t viewerPid = 0;
static bool viewerExited = false;
static pid_t helpers[MAX_HELPERS];
static int helperTarget[MAX_HELPERS];  // PlatformOpenerTarget of each running opener

// An opener that has ended, kept until PlatformTakeOpenerEnd hands it out.
struct OpenerEnd {
    int target;
    bool ok;
    char why[96];
};
static OpenerEnd openerEnds[MAX_HELPERS];
static int openerEndCount = 0;
static pid_t parentPid = 0;
static int logReader = -1;

// Replaces the terminal emulators tried for the viewer; null restores the built-in list.
void PlatformUseTerminals(const PlatformCommand* list, int count) {
    if (!list || count <= 0) {
        terminals = BUILTIN_TERMINALS;
        terminalCount = BUILTIN_TERMINAL_COUNT;
        return;
    }
    terminals = list;
    terminalCount = count;
}

// Replaces the desktop opener; null restores xdg-open.
void PlatformUseOpener(const PlatformCommand* o) { opener = o ? o : &BUILTIN_OPENER; }

// Builds "program args... tail..." into argv (at most cap - 1 entries and the closing null).
static void BuildArgv(const PlatformCommand& cmd, const char* const* tail, int tailCount, const char** argv, int cap) {
    int n = 0;
    argv[n++] = cmd.program;
    for (int i = 0; i < 6 && cmd.args[i] && n < cap - 1; i++) argv[n++] = cmd.args[i];
    for (int i = 0; i < tailCount && n < cap - 1; i++) argv[n++] = tail[i];
    argv[n] = nullptr;
}

// Order in which the terminals are tried: the desktop's own first.
static int TerminalOrder(int* order, int cap) {
    int n = 0;
    if (terminals == BUILTIN_TERMINALS) {
        const char* desk = getenv("XDG_CURRENT_DESKTOP");
        for (const DesktopTerminal& d : DESKTOP_TERMINALS)
            if (desk && strstr(desk, d.desktop) && n < cap) order[n++] = d.terminal;
    }
    for (int i = 0; i < terminalCount && n < cap; i++) order[n++] = i;
    return n;
}

// ---- The console viewer (the game's side) -------------------------------------------------------

// Notes whether the started viewer has ended.
static void PollViewer() {
    if (viewerPid > 0 && !viewerExited && ChildEnded(viewerPid)) viewerExited = true;
}

// Starts the viewer inside the first terminal emulator found.
bool PlatformStartViewer(const char* exePath, unsigned long gamePid, unsigned long* error) {
    char pidText[24];
    snprintf(pidText, sizeof pidText, "%lu", gamePid);
    const char* tail[3] = {exePath ? exePath : "", "--console-viewer", pidText};
    int order[32];
    int count = TerminalOrder(order, 32);
    for (int k = 0; k < count; k++) {
        const PlatformCommand& cmd = terminals[order[k]];
        char path[PATH_CAP];
        if (!FindProgram(cmd.program, path, sizeof path)) continue;
        const char* argv[16];
        BuildArgv(cmd, tail, 3, argv, 16);
        int err = 0;
        pid_t pid = Spawn(path, argv, &err);
        if (pid <= 0) {
            if (error) *error = (unsigned long)err;
            return false;
        }
        viewerPid = pid;
        viewerExited = false;
        return true;
    }
    if (error) *error = ENOENT;
    return false;
}

// True while a started viewer still runs.
bool PlatformViewerRunning() {
    PollViewer();
    return viewerPid > 0 && !viewerExited;
}

// True once when the started viewer has ended by itself.
bool PlatformViewerEnded() {
    PollViewer();
    if (viewerPid <= 0 || !viewerExited) return false;
    viewerPid = 0;
    viewerExited = false;
    return true;
}

// Ends a running viewer: asks it to stop, waits, then forces it.
void PlatformStopViewer(int waitMs) {
    if (viewerPid <= 0) return;
    PollViewer();
    if (!viewerExited) {
        kill(viewerPid, SIGTERM);
        for (int waited = 0; waited < waitMs && !viewerExited; waited += 10) {
            PlatformSleepMs(10);
            PollViewer();
        }
        if (!viewerExited) {
            kill(viewerPid, SIGKILL);
            waitpid(viewerPid, nullptr, 0);
        }
    }
    viewerPid = 0;
    viewerExited = false;
}

// Id of the running viewer, 0 when there is none.
unsigned long PlatformViewerId() { return viewerPid > 0 ? (unsigned long)viewerPid : 0; }

// ---- The console viewer (the viewer's side) --------------------------------------------------------

// True while the process exists and has not ended (a zombie has ended).
static bool ProcessAlive(pid_t pid) {
    if (pid <= 0) return false;
    if (kill(pid, 0) != 0 && errno != EPERM) return false;
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/stat", (int)pid);
    FILE* f = fopen(path, "rb");
    if (!f) return true;
    char text[512];
    size_t n = fread(text, 1, sizeof text - 1, f);
    fclose(f);
    text[n] = '\0';
    const char* paren = strrchr(text, ')');  // the state follows the command name
    return !(paren && paren[1] == ' ' && (paren[2] == 'Z' || paren[2] == 'X'));
}

// Starts watching the game process; false when it does not exist.
bool PlatformWatchParent(unsigned long pid) {
    if (pid == 0 || pid > (unsigned long)INT_MAX) return false;
    parentPid = (pid_t)pid;
    if (ProcessAlive(parentPid)) return true;
    parentPid = 0;
    return false;
}

// True while the watched game process runs.
bool PlatformParentRunning() { return ProcessAlive(parentPid); }

// Stops watching the game process.
void PlatformReleaseParent() { parentPid = 0; }

// The terminal is the console; its title is set when standard output is one.
bool PlatformOpenConsole(const char* title) {
    if (isatty(STDOUT_FILENO) && title) {
        char seq[128];
        int n = snprintf(seq, sizeof seq, "\033]0;%s\007", title);
        if (n > 0 && (size_t)n < sizeof seq) PlatformConsoleWrite(seq, (size_t)n);
    }
    return true;
}

// Writes bytes to standard output, all of them unless it fails.
void PlatformConsoleWrite(const void* bytes, size_t n) {
    const char* p = (const char*)bytes;
    for (int tries = 0; tries < 1000 && n > 0; tries++) {
        ssize_t w = write(STDOUT_FILENO, p, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return;
        p += w;
        n -= (size_t)w;
    }
}

// Opens the log for reading; false when it does not exist yet.
bool PlatformOpenLogReader(const char* path) {
    if (logReader >= 0) return true;
    logReader = path ? open(path, O_RDONLY | O_CLOEXEC) : -1;
    return logReader >= 0;
}

// Reads up to n bytes of the log.
size_t PlatformReadLog(void* buf, size_t n) {
    if (logReader < 0 || !buf || n == 0) return 0;
    ssize_t r = read(logReader, buf, n);
    return r > 0 ? (size_t)r : 0;
}

// Closes the log reader.
void PlatformCloseLogReader() {
    if (logReader >= 0) close(logReader);
    logReader = -1;
}

// ---- Desktop ---------------------------------------------------------------------------------

// Notes how an opener ended (the oldest note gives way when they pile up).
static void NoteOpenerEnd(int target, int status, bool known) {
    if (openerEndCount == MAX_HELPERS) {
        memmove(openerEnds, openerEnds + 1, sizeof openerEnds[0] * (MAX_HELPERS - 1));
        openerEndCount--;
    }
    OpenerEnd& e = openerEnds[openerEndCount++];
    e.target = target;
    e.ok = !known || (WIFEXITED(status) && WEXITSTATUS(status) == 0);
    e.why[0] = '\0';
    if (e.ok) return;
    if (WIFEXITED(status))
        snprintf(e.why, sizeof e.why, "%s exited with status %d", opener->program, WEXITSTATUS(status));
    else if (WIFSIGNALED(status))
        snprintf(e.why, sizeof e.why, "%s was ended by signal %d", opener->program, WTERMSIG(status));
}

// Releases finished openers and notes how each ended; never waits.
void PlatformReapHelpers() {
    for (int i = 0; i < MAX_HELPERS; i++) {
        if (helpers[i] <= 0) continue;
        int status = 0;
        pid_t r = waitpid(helpers[i], &status, WNOHANG);
        if (r == 0 || (r < 0 && errno != ECHILD)) continue;
        NoteOpenerEnd(helperTarget[i], status, r == helpers[i]);
        helpers[i] = 0;
    }
}

// True once for each opener that has ended: what it opened, whether it succeeded, why not.
bool PlatformTakeOpenerEnd(int* target, bool* ok, char* why, size_t cap) {
    if (openerEndCount <= 0) return false;
    const OpenerEnd& e = openerEnds[0];
    if (target) *target = e.target;
    if (ok) *ok = e.ok;
    if (why && cap > 0) snprintf(why, cap, "%s", e.why);
    memmove(openerEnds, openerEnds + 1, sizeof openerEnds[0] * (MAX_HELPERS - 1));
    openerEndCount--;
    return true;
}

// Starts the desktop opener on one target without waiting for it.
static bool StartOpener(const char* target, int what) {
    if (!target || !*target) return false;
    PlatformReapHelpers();
    int slot = -1;
    for (int i = 0; i < MAX_HELPERS && slot < 0; i++)
        if (helpers[i] == 0) slot = i;
    char path[PATH_CAP];
    if (slot < 0 || !FindProgram(opener->program, path, sizeof path)) return false;
    const char* argv[16];
    const char* tail[1] = {target};
    BuildArgv(*opener, tail, 1, argv, 16);
    int err = 0;
    pid_t pid = Spawn(path, argv, &err);
    if (pid <= 0) return false;
    helpers[slot] = pid;
    helperTarget[slot] = what;
    return true;
}

// Opens the log file with the desktop's opener.
bool PlatformOpenLogFile(const char* path) { return StartOpener(path, OPENER_LOG_FILE); }

// Opens a web link with the desktop's opener.
bool PlatformOpenUrl(const char* url) { return StartOpener(url, OPENER_LINK); }

// ---- System facts ------------------------------------------------------------------------------

// Logical processors online.
unsigned long PlatformCpuCount() {
    long n = sysconf(_SC_NPROCESSORS_ONLN);
    return n > 0 ? (unsigned long)n : 1;
}

// Physical memory from /proc/meminfo, else from the page count.
double PlatformMemoryBytes() {
    FILE* f = fopen("/proc/meminfo", "rb");
    if (f) {
        char line[256];
        for (int tries = 0; tries < 64 && fgets(line, sizeof line, f); tries++) {
            if (strncmp(line, "MemTotal:", 9) != 0) continue;
            unsigned long long kb = strtoull(line + 9, nullptr, 10);
            fclose(f);
            if (kb > 0) return (double)kb * 1024.0;
            f = nullptr;
            break;
        }
        if (f) fclose(f);
    }
    long pages = sysconf(_SC_PHYS_PAGES), size = sysconf(_SC_PAGESIZE);
    return pages > 0 && size > 0 ? (double)pages * (double)size : 0.0;
}

// The renderer string of the current GL context, looked up at run time.
void PlatformGraphicsName(char* out, size_t cap) {
    if (!out || cap == 0) return;
    snprintf(out, cap, "Unknown");
    typedef const unsigned char* (*GetStringFn)(unsigned int);
    const unsigned int GL_RENDERER_NAME = 0x1F01;
    GetStringFn getString = (GetStringFn)dlsym(RTLD_DEFAULT, "glGetString");
    if (!getString) return;
    const unsigned char* name = getString(GL_RENDERER_NAME);
    if (name && name[0]) snprintf(out, cap, "%s", (const char*)name);
}
#endif
