// Log file and trace-log routing.
#include "diag/console.h"

#include <raylib.h>

#include <cstdio>
#include <cstring>

#include "core/pending.h"
#include "diag/platform.h"

char logPath[LOG_PATH_MAX];
static FILE* logFile = nullptr;

static const char* const LOG_NAME = "saves/umbrafell_console.log";

// Composes the log path for an executable folder (ending in a separator).
bool BuildLogPathFor(const char* exeDir, char* out, int outLen) {
    if (!exeDir || !out || outLen <= 0) return false;
    size_t dirLen = strlen(exeDir);
    if (dirLen == 0 || (exeDir[dirLen - 1] != '/' && exeDir[dirLen - 1] != '\\')) return false;
    if (dirLen + strlen(LOG_NAME) >= (size_t)outLen) return false;
    snprintf(out, (size_t)outLen, "%s%s", exeDir, LOG_NAME);
    return true;
}

// Composes logPath from the executable's folder.
bool BuildLogPath() {
    logPath[0] = '\0';
    if (!BuildLogPathFor(GetApplicationDirectory(), logPath, LOG_PATH_MAX)) {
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

// Trace-log callback: writes one tagged line.
void GameTraceLog(int level, const char* format, va_list args) {
    char buf[2048];
    int n = FormatLogLine(level, format, args, buf, sizeof buf);
    if (n > 0) WriteLog(buf, (size_t)n);
}

// Writes raw bytes to the log when it is open.
void WriteLog(const void* bytes, size_t n) {
    if (!logFile || !bytes || n == 0) return;
    fwrite(bytes, 1, n, logFile);
    fflush(logFile);
}

// Creates the log file anew and routes raylib's trace log into it.
void GameConsoleInit() {
    if (!BuildLogPath()) return;
    char dir[LOG_PATH_MAX];
    snprintf(dir, sizeof dir, "%s", logPath);
    char* slash = strrchr(dir, '/');
    if (slash) {
        *slash = '\0';
        PlatformMakeDir(dir);
    }
    logFile = fopen(logPath, "wb");
    if (!logFile) return;
    SetTraceLogCallback(GameTraceLog);
    TraceLog(LOG_INFO, "Umbrafell started (PID %lu)", PlatformProcessId());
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

// ---- Console viewer: not built yet ----------------------------------------------------------
// True when this process was started as the console viewer (it has then done its work).
bool GameConsoleRunViewerIfRequested(int argc, char** argv) {
    PENDING_STUB();
    return argc >= 2 && argv[1] && strcmp(argv[1], "--console-viewer") == 0;
}
bool GameConsoleSetEnabled(bool on) {
    PENDING_STUB();
    return !on;
}
bool GameConsoleUpdate() {
    PENDING_STUB();
    return false;
}
void StopViewer() { PENDING_STUB(); }
