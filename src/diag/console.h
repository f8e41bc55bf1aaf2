// Diagnostics: the log file beside the executable, the console viewer that
// mirrors it, and the system-information text.
#pragma once

#include <cstdarg>
#include <cstddef>

constexpr int LOG_PATH_MAX = 260;
extern char logPath[LOG_PATH_MAX];

// True when this process was started as the console viewer (it has then done its work).
bool GameConsoleRunViewerIfRequested(int argc, char** argv);
// Composes logPath from the executable's folder.
bool BuildLogPath();
// Composes the log path for an executable folder (ending in a separator).
bool BuildLogPathFor(const char* exeDir, char* out, int outLen);
// Creates the log file and routes raylib's trace log into it.
void GameConsoleInit();
// Trace-log callback: writes one tagged line.
void GameTraceLog(int level, const char* format, va_list args);
// Formats one tagged log line ending in CR LF into buf; returns its length, -1 on failure.
int FormatLogLine(int level, const char* format, va_list args, char* buf, int cap);
// Writes raw bytes to the log when it is open.
void WriteLog(const void* bytes, size_t n);
// Sets the trace-log level from the LOG DETAIL setting (0 errors .. 3 debug).
void GameConsoleSetLogDetail(int detail);
// Starts or stops the console viewer.
bool GameConsoleSetEnabled(bool on);
// True once after the user closed the viewer window.
bool GameConsoleUpdate();
// Ends the viewer process.
void StopViewer();
// Last call of main: stops the viewer and closes the log.
void GameConsoleShutdown();
// Opens a web link with the system's default handler; only "https://" links are opened.
bool GameConsoleOpenUrl(const char* url);
