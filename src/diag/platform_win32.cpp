// Windows only: the console viewer process and its console window, opening
// the log in Notepad and links with the default handler, and the PC facts.
// Kept apart from raylib's header, whose names clash with the Windows headers.
#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <shellapi.h>

#include <io.h>

#include <csignal>
#include <cstdio>
#include <cstring>

#include "diag/platform.h"

const char* const PLATFORM_NAME = "Windows";
const char* const PLATFORM_CONSOLE_LABEL = "WINDOWS CONSOLE";
const char* const PLATFORM_CONSOLE_TITLE = "Umbrafell - Windows Console";
const char* const PLATFORM_LOG_FILE_TEXT = "Open this session's messages in Notepad";

static HANDLE viewerProcess = nullptr;
static HANDLE parentProcess = nullptr;
static HANDLE consoleOut = nullptr;
static HANDLE logReader = INVALID_HANDLE_VALUE;

// ---- Process and files ----------------------------------------------------------------

// Full path of the running executable (at most 259 characters).
bool PlatformExecutablePath(char* out, size_t cap) {
    if (!out || cap < 2) return false;
    DWORD n = GetModuleFileNameA(nullptr, out, (DWORD)(cap > MAX_PATH ? MAX_PATH : cap));
    if (n == 0 || n >= MAX_PATH - 1 || n >= cap) {
        out[0] = '\0';
        return false;
    }
    return true;
}

// Creates or empties the log file, only when it is (or becomes) a regular file.
FILE* PlatformCreateLog(const char* path) {
    if (!path || !*path) return nullptr;
    DWORD attrs = GetFileAttributesA(path);
    if (attrs != INVALID_FILE_ATTRIBUTES && (attrs & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE))) return nullptr;
    FILE* f = fopen(path, "wb");
    if (!f) return nullptr;
    if (GetFileType((HANDLE)_get_osfhandle(_fileno(f))) != FILE_TYPE_DISK) {
        fclose(f);
        return nullptr;
    }
    return f;
}

// Routes Ctrl+C and termination requests to onQuit (Windows has no SIGHUP or SIGXFSZ).
void PlatformInstallQuitSignals(void (*onQuit)(int)) {
    signal(SIGINT, onQuit);
    signal(SIGTERM, onQuit);
    signal(SIGBREAK, onQuit);
}

// Files are not inherited: CreateProcessA is called without handle inheritance.
void PlatformKeepFileToSelf(void*) {}

// Sleeps for ms milliseconds.
void PlatformSleepMs(int ms) {
    if (ms > 0) Sleep((DWORD)ms);
}

// ---- The console viewer (the game's side) -------------------------------------------------------

// Starts "<exe>" --console-viewer PID as a process of its own.
bool PlatformStartViewer(const char* exePath, unsigned long gamePid, unsigned long* error) {
    char cmd[324];
    snprintf(cmd, sizeof cmd, "\"%s\" --console-viewer %lu", exePath ? exePath : "", gamePid);
    STARTUPINFOA si;
    ZeroMemory(&si, sizeof si);
    si.cb = sizeof si;
    PROCESS_INFORMATION pi;
    ZeroMemory(&pi, sizeof pi);
    if (!CreateProcessA(exePath, cmd, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
        if (error) *error = (unsigned long)GetLastError();
        return false;
    }
    CloseHandle(pi.hThread);
    viewerProcess = pi.hProcess;
    return true;
}

// True while a started viewer still runs.
bool PlatformViewerRunning() { return viewerProcess && WaitForSingleObject(viewerProcess, 0) == WAIT_TIMEOUT; }

// True once when the started viewer has ended (the user closed its window).
bool PlatformViewerEnded() {
    if (!viewerProcess || WaitForSingleObject(viewerProcess, 0) != WAIT_OBJECT_0) return false;
    CloseHandle(viewerProcess);
    viewerProcess = nullptr;
    return true;
}

// Terminates a running viewer (exit code 0), waits up to waitMs, releases the handle.
void PlatformStopViewer(int waitMs) {
    if (!viewerProcess) return;
    if (WaitForSingleObject(viewerProcess, 0) == WAIT_TIMEOUT) {
        TerminateProcess(viewerProcess, 0);
        WaitForSingleObject(viewerProcess, (DWORD)(waitMs > 0 ? waitMs : 0));
    }
    CloseHandle(viewerProcess);
    viewerProcess = nullptr;
}

// Id of the running viewer, 0 when there is none.
unsigned long PlatformViewerId() { return viewerProcess ? (unsigned long)GetProcessId(viewerProcess) : 0; }

// The console window is the viewer's own: there is no terminal to choose.
void PlatformUseTerminals(const PlatformCommand*, int) {}
void PlatformUseOpener(const PlatformCommand*) {}

// ---- The console viewer (the viewer's side) --------------------------------------------------------

// Opens the game process with synchronise access.
bool PlatformWatchParent(unsigned long pid) {
    parentProcess = OpenProcess(SYNCHRONIZE, FALSE, (DWORD)pid);
    return parentProcess != nullptr;
}

// True while the game process runs.
bool PlatformParentRunning() {
    return parentProcess && WaitForSingleObject(parentProcess, 0) == WAIT_TIMEOUT;
}

// Closes the game process handle.
void PlatformReleaseParent() {
    if (parentProcess) CloseHandle(parentProcess);
    parentProcess = nullptr;
}

// Allocates a console window with its title.
bool PlatformOpenConsole(const char* title) {
    if (!AllocConsole()) return false;
    SetConsoleTitleA(title ? title : "");
    consoleOut = GetStdHandle(STD_OUTPUT_HANDLE);
    return consoleOut != nullptr && consoleOut != INVALID_HANDLE_VALUE;
}

// Writes bytes to the console.
void PlatformConsoleWrite(const void* bytes, size_t n) {
    if (!consoleOut || consoleOut == INVALID_HANDLE_VALUE || !bytes || n == 0) return;
    DWORD written = 0;
    WriteFile(consoleOut, bytes, (DWORD)n, &written, nullptr);
}

// Opens the existing log for reading, shared with the game that writes it.
bool PlatformOpenLogReader(const char* path) {
    if (logReader != INVALID_HANDLE_VALUE) return true;
    logReader = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
    return logReader != INVALID_HANDLE_VALUE;
}

// Reads up to n bytes of the log.
size_t PlatformReadLog(void* buf, size_t n) {
    if (logReader == INVALID_HANDLE_VALUE || !buf || n == 0) return 0;
    DWORD got = 0;
    if (!ReadFile(logReader, buf, (DWORD)n, &got, nullptr)) return 0;
    return (size_t)got;
}

// Closes the log reader.
void PlatformCloseLogReader() {
    if (logReader != INVALID_HANDLE_VALUE) CloseHandle(logReader);
    logReader = INVALID_HANDLE_VALUE;
}

// ---- Desktop ---------------------------------------------------------------------------------

// The shell answers at once: a target it started is reported as opened on the next take.
static bool openedPending[3] = {false, false, false};

// Opens the log in Notepad; true when the shell started it.
bool PlatformOpenLogFile(const char* path) {
    char params[263];
    snprintf(params, sizeof params, "\"%s\"", path ? path : "");
    HINSTANCE r = ShellExecuteA(nullptr, "open", "notepad.exe", params, nullptr, SW_SHOWNORMAL);
    if ((INT_PTR)r <= 32) return false;
    openedPending[OPENER_LOG_FILE] = true;
    return true;
}

// Opens a link with the default handler; true when the shell started it.
bool PlatformOpenUrl(const char* url) {
    HINSTANCE r = ShellExecuteA(nullptr, "open", url, nullptr, nullptr, SW_SHOWNORMAL);
    if ((INT_PTR)r <= 32) return false;
    openedPending[OPENER_LINK] = true;
    return true;
}

// The shell owns what it starts: nothing to release.
void PlatformReapHelpers() {}

// True once for each target the shell opened since the last take.
bool PlatformTakeOpenerEnd(int* target, bool* ok, char* why, size_t cap) {
    for (int t = OPENER_LOG_FILE; t <= OPENER_LINK; t++) {
        if (!openedPending[t]) continue;
        openedPending[t] = false;
        if (target) *target = t;
        if (ok) *ok = true;
        if (why && cap > 0) why[0] = '\0';
        return true;
    }
    return false;
}

// ---- System facts ------------------------------------------------------------------------------

// Logical processors.
unsigned long PlatformCpuCount() {
    SYSTEM_INFO si;
    GetSystemInfo(&si);
    return (unsigned long)si.dwNumberOfProcessors;
}

// Total physical memory in bytes, 0 when unknown.
double PlatformMemoryBytes() {
    MEMORYSTATUSEX ms;
    ms.dwLength = sizeof ms;
    if (!GlobalMemoryStatusEx(&ms)) return 0.0;
    return (double)ms.ullTotalPhys;
}

// Description of the first primary display device among devices 0..15.
void PlatformGraphicsName(char* out, size_t cap) {
    if (!out || cap == 0) return;
    snprintf(out, cap, "Unknown");
    for (DWORD i = 0; i < 16; i++) {
        DISPLAY_DEVICEA dd;
        ZeroMemory(&dd, sizeof dd);
        dd.cb = sizeof dd;
        if (!EnumDisplayDevicesA(nullptr, i, &dd, 0)) continue;
        if (!(dd.StateFlags & DISPLAY_DEVICE_PRIMARY_DEVICE)) continue;
        snprintf(out, cap, "%s", dd.DeviceString);
        return;
    }
}
#endif
