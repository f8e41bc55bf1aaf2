// Log file and trace-log routing, the console viewer, opening the log and
// links, and the PC description. The system calls are in platform.*.
#include "diag/console.h"

#include <raylib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "diag/data_dirs.h"
#include "diag/platform.h"

char logPath[LOG_PATH_MAX];
static FILE* logFile = nullptr;

static const char* const LOG_NAME = "saves/umbrafell_console.log";
static const char* const LOG_FILE_NAME = "umbrafell_console.log";  // in the player's state folder
static const char* const VIEWER_SWITCH = "--console-viewer";
static const char* const VIEWER_HEADER = "Umbrafell diagnostics\r\nClose this window to hide the console.\r\n\r\n";
constexpr int VIEWER_POLL_MS = 100;
constexpr int VIEWER_STOP_WAIT_MS = 1000;
constexpr size_t VIEWER_CHUNK = 2048;

// Composes the log path for an executable folder (ending in a separator).
bool BuildLogPathFor(const char* exeDir, char* out, int outLen) {
    if (!exeDir || !out || outLen <= 0) return false;
    size_t dirLen = strlen(exeDir);
    if (dirLen == 0 || (exeDir[dirLen - 1] != '/' && exeDir[dirLen - 1] != '\\')) return false;
    if (dirLen + strlen(LOG_NAME) >= (size_t)outLen) return false;
    snprintf(out, (size_t)outLen, "%s%s", exeDir, LOG_NAME);
    return true;
}

// Composes logPath: beside the executable, or in the player's state folder
// when the game keeps its files there (none when neither can be found).
bool BuildLogPath() {
    logPath[0] = '\0';
    const GameFolders* folders = GameFoldersChosen();
    if (folders && folders->mode != FOLDERS_BESIDE) {
        int n = snprintf(logPath, sizeof logPath, "%s%s", folders->logDir, LOG_FILE_NAME);
        bool ok = folders->logDir[0] && n > 0 && n < LOG_PATH_MAX;
        if (!ok) logPath[0] = '\0';
        return ok;
    }
    char exeDir[8192];
    if (!PlatformExecutableFolder(exeDir, sizeof exeDir) || !BuildLogPathFor(exeDir, logPath, LOG_PATH_MAX)) {
        logPath[0] = '\0';
        return false;
    }
    return true;
}

// Formats one tagged log line ending in CR LF into buf; returns its length, -1 on failure.
int FormatLogLine(int level, const char* format, va_list args, char* buf, int cap) {
    if (!buf || cap < 8 || !format) return -1;
    const char* tag = level == LOG_ERROR ? "ERROR" : level == LOG_WARNING ? "WARN"
                    : level == LOG_INFO  ? "INFO"  : "DEBUG";
    int head = snprintf(buf, (size_t)cap, "[%s] ", tag);
    if (head < 0) return -1;
    int msg = vsnprintf(buf + head, (size_t)(cap - head), format, args);
    if (msg < 0) return -1;
    int len = head + msg;
    if (len > cap - 2) len = cap - 2;
    buf[len] = '\r';
    buf[len + 1] = '\n';
    return len + 2;
}

// Trace-log callback: writes one tagged line (and shows it where the platform
// shows messages, the browser's console on the web).
void GameTraceLog(int level, const char* format, va_list args) {
    char buf[LOG_LINE_MAX];
    int n = FormatLogLine(level, format, args, buf, sizeof buf);
    if (n <= 0) return;
    WriteLog(buf, (size_t)n);
    PlatformEchoLog(level, buf, (size_t)n);
}

// Writes raw bytes to the log when it is open.
void WriteLog(const void* bytes, size_t n) {
    if (!logFile || !bytes || n == 0) return;
    fwrite(bytes, 1, n, logFile);
    fflush(logFile);
}

// Creates the log at a path anew, replacing the log of the previous start, and
// routes raylib's trace log into it. Only a regular file is used, and opening
// never blocks; otherwise the game runs without a log file and says so on
// standard error.
bool GameConsoleInitAt(const char* path) {
    if (!path || !*path || strlen(path) >= (size_t)LOG_PATH_MAX) return false;
    if (logFile) fclose(logFile);
    logFile = PlatformCreateLog(path);
    if (!logFile) {
        fprintf(stderr, "Umbrafell: cannot write the log file '%s' (not a regular file, or not writable); "
                        "running without a log file\n", path);
        return false;
    }
    PlatformKeepFileToSelf(logFile);
    snprintf(logPath, sizeof logPath, "%s", path);
    SetTraceLogCallback(GameTraceLog);
    TraceLog(LOG_INFO, "Umbrafell started (PID %lu)", PlatformProcessId());
    return true;
}

// Creates the log file beside the executable and routes the trace log into it.
void GameConsoleInit() {
    if (!BuildLogPath()) {
        fprintf(stderr, "Umbrafell: no place for the log file beside the executable (its folder path is too long); "
                        "running without a log file\n");
        return;
    }
    char dir[LOG_PATH_MAX];
    snprintf(dir, sizeof dir, "%s", logPath);
    char* slash = strrchr(dir, '/');
    char* back = strrchr(dir, '\\');
    if (back && (!slash || back > slash)) slash = back;
    if (slash) {
        *slash = '\0';
        PlatformMakeDir(dir);
    }
    char path[LOG_PATH_MAX];
    snprintf(path, sizeof path, "%s", logPath);
    if (!GameConsoleInitAt(path)) logPath[0] = '\0';
}

// Sets the trace-log level from the LOG DETAIL setting (0 errors .. 3 debug).
void GameConsoleSetLogDetail(int detail) {
    static const int LEVEL[4] = {LOG_ERROR, LOG_WARNING, LOG_INFO, LOG_DEBUG};
    if (detail < 0 || detail > 3) detail = 2;
    SetTraceLogLevel(LEVEL[detail]);
}

// Last call of main: stops the viewer and closes the log.
void GameConsoleShutdown() {
    StopViewer();
    SetTraceLogCallback(nullptr);
    if (logFile) fclose(logFile);
    logFile = nullptr;
}

// ---- Console viewer -------------------------------------------------------------------------

// The viewer's whole life: follow the log from its first byte into the
// console until the game process ends.
static void FollowLogWhileGameRuns() {
    PlatformConsoleWrite(VIEWER_HEADER, strlen(VIEWER_HEADER));
    char buf[VIEWER_CHUNK];
    bool open = false;
    while (PlatformParentRunning()) {
        if (!open) open = PlatformOpenLogReader(logPath);
        if (open) {
            size_t n = PlatformReadLog(buf, sizeof buf);
            if (n > 0) PlatformConsoleWrite(buf, n);
        }
        PlatformSleepMs(VIEWER_POLL_MS);
    }
    PlatformCloseLogReader();
}

// True when this process was started as the console viewer (it has then done its work).
bool GameConsoleRunViewerIfRequested(int argc, char** argv) {
    if (argc < 2 || !argv || !argv[1] || strcmp(argv[1], VIEWER_SWITCH) != 0) return false;
    if (argc < 3 || !argv[2]) return true;
    unsigned long pid = strtoul(argv[2], nullptr, 10);
    char exe[LOG_PATH_MAX + 64];
    if (PlatformExecutablePath(exe, sizeof exe)) {  // the game's log is where the game chose
        char* slash = strrchr(exe, '/');
        char* back = strrchr(exe, '\\');
        if (back && (!slash || back > slash)) slash = back;
        if (slash) slash[1] = '\0';
        GameFoldersStart(exe);
    }
    if (PlatformWatchParent(pid) && BuildLogPath() && PlatformOpenConsole(PLATFORM_CONSOLE_TITLE)) FollowLogWhileGameRuns();
    PlatformReleaseParent();
    return true;
}

// Starts or stops the console viewer; false when it could not be started.
bool GameConsoleSetEnabled(bool on) {
    if (!on) {
        StopViewer();
        return true;
    }
    if (PlatformViewerRunning()) return true;
    StopViewer();  // releases a viewer that has ended
    if (!logFile) return false;
    char exe[LOG_PATH_MAX + 64];
    unsigned long error = 0;
    if (!PlatformExecutablePath(exe, sizeof exe) || !PlatformStartViewer(exe, PlatformProcessId(), &error)) {
        TraceLog(LOG_WARNING, "Could not open the console window: %lu", error);
        return false;
    }
    return true;
}

// Outcome of the last opener of the log file [0] and of a link [1] not yet
// taken: -1 none, 0 failed, 1 opened.
static int openOutcome[2] = {-1, -1};

// Index of an opener target in openOutcome.
static int OutcomeSlot(int target) { return target == OPENER_LINK ? 1 : 0; }

// Notes how the openers that ended since the last frame did; a failure is logged with its reason.
static void CollectOpenerEnds() {
    int target = 0;
    bool ok = false;
    char why[128];
    // Bounded by the openers that can run at once.
    for (int i = 0; i < 16 && PlatformTakeOpenerEnd(&target, &ok, why, sizeof why); i++) {
        openOutcome[OutcomeSlot(target)] = ok ? 1 : 0;
        if (!ok)
            TraceLog(LOG_WARNING, "Could not open %s: %s", target == OPENER_LINK ? "the link" : "the log file", why);
    }
}

// Once a frame: true exactly once after the viewer ended by itself.
bool GameConsoleUpdate() {
    PlatformReapHelpers();
    CollectOpenerEnds();
    return PlatformViewerEnded();
}

// How the last started opener of the log file (false) or a link (true) ended,
// once: -1 nothing new, 0 it failed, 1 it opened.
int GameConsoleTakeOpenOutcome(bool link) {
    int& o = openOutcome[link ? 1 : 0];
    int v = o;
    o = -1;
    return v;
}

// Ends the viewer process.
void StopViewer() { PlatformStopViewer(VIEWER_STOP_WAIT_MS); }

// Id of the running viewer process, 0 when there is none.
unsigned long GameConsoleViewerId() { return PlatformViewerRunning() ? PlatformViewerId() : 0; }

// ---- Desktop ----------------------------------------------------------------------------------

// Opens this session's log with the desktop's editor.
bool GameConsoleOpenLogFile() {
    if (!logPath[0] || !logFile) return false;
    openOutcome[0] = -1;
    return PlatformOpenLogFile(logPath);
}

// True for a link that begins with "https://".
bool GameConsoleUrlAllowed(const char* url) { return url && strncmp(url, "https://", 8) == 0; }

// Opens a web link in the default browser; other schemes are refused.
bool GameConsoleOpenUrl(const char* url) {
    if (!GameConsoleUrlAllowed(url)) return false;
    openOutcome[1] = -1;
    return PlatformOpenUrl(url);
}

// ---- System information ----------------------------------------------------------------------

// The PC description from given facts.
void FormatSystemInfo(char* buf, size_t n, const char* system, unsigned long cpus, double memoryBytes,
                      const char* graphics) {
    if (!buf || n == 0) return;
    char ram[32];
    if (memoryBytes > 0.0)
        snprintf(ram, sizeof ram, "%.1f GiB", memoryBytes / 1073741824.0);
    else
        snprintf(ram, sizeof ram, "Unknown");
    snprintf(buf, n, "System: %s\nLogical CPU processors: %lu\nPhysical RAM: %s\nGraphics adapter: %s\n",
             system ? system : "Unknown", cpus, ram, graphics && graphics[0] ? graphics : "Unknown");
}

// Fills buf with the PC description of this machine.
void GameConsoleGetSystemInfo(char* buf, size_t n) {
    if (!buf || n == 0) return;
    char graphics[256] = "Unknown";
#ifdef _WIN32
    PlatformGraphicsName(graphics, sizeof graphics);
#else
    if (IsWindowReady()) PlatformGraphicsName(graphics, sizeof graphics);  // needs the GL context
#endif
    FormatSystemInfo(buf, n, PLATFORM_NAME, PlatformCpuCount(), PlatformMemoryBytes(), graphics);
}
