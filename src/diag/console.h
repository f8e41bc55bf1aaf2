// Diagnostics: the log file beside the executable, the console viewer that
// mirrors it in a window of its own, opening the log and web links, and the
// system-information text.
#pragma once

#include <cstdarg>
#include <cstddef>

constexpr int LOG_PATH_MAX = 260;
constexpr int LOG_LINE_MAX = 2048;  // a log line with its CR LF never exceeds this
extern char logPath[LOG_PATH_MAX];

// ---- Log file ------------------------------------------------------------------------------
// Composes logPath from the executable's folder.
bool BuildLogPath();
// Composes the log path for an executable folder (ending in a separator).
bool BuildLogPathFor(const char* exeDir, char* out, int outLen);
// Creates the log file and routes raylib's trace log into it.
void GameConsoleInit();
// Creates the log at a given path (tests); false when it cannot be created.
bool GameConsoleInitAt(const char* path);
// Trace-log callback: writes one tagged line.
void GameTraceLog(int level, const char* format, va_list args);
// Formats one tagged log line ending in CR LF into buf; returns its length, -1 on failure.
int FormatLogLine(int level, const char* format, va_list args, char* buf, int cap);
// Writes raw bytes to the log when it is open.
void WriteLog(const void* bytes, size_t n);
// Sets the trace-log level from the LOG DETAIL setting (0 errors .. 3 debug; others count as 2).
void GameConsoleSetLogDetail(int detail);
// Last call of main: stops the viewer and closes the log.
void GameConsoleShutdown();

// ---- Console viewer ---------------------------------------------------------------------------
// True when this process was started as the console viewer (it has then done its work).
bool GameConsoleRunViewerIfRequested(int argc, char** argv);
// Starts or stops the console viewer; false when it could not be started.
bool GameConsoleSetEnabled(bool on);
// Once a frame: true exactly once after the user closed the viewer window.
// Also notes how started openers ended, logging why one failed.
bool GameConsoleUpdate();
// How the last started opener of the log file (false) or a link (true) ended,
// once: -1 nothing new, 0 it failed, 1 it opened.
int GameConsoleTakeOpenOutcome(bool link);
// Ends the viewer process.
void StopViewer();
// Id of the running viewer process, 0 when there is none.
unsigned long GameConsoleViewerId();

// ---- Desktop ----------------------------------------------------------------------------------
// Opens this session's log with the desktop's editor; false without a log.
bool GameConsoleOpenLogFile();
// True for a link the game may open: it begins with "https://".
bool GameConsoleUrlAllowed(const char* url);
// Opens a web link in the default browser; any link not beginning with "https://" is refused.
bool GameConsoleOpenUrl(const char* url);

// ---- System information ----------------------------------------------------------------------
// Fills buf with the PC description (system, processors, memory, graphics).
void GameConsoleGetSystemInfo(char* buf, size_t n);
// The PC description from given facts (memoryBytes 0 reads "Unknown").
void FormatSystemInfo(char* buf, size_t n, const char* system, unsigned long cpus, double memoryBytes,
                      const char* graphics);
