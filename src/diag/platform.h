// The few operating-system services the game needs, behind one small layer:
// POSIX forms in platform.cpp, Windows forms in platform_win32.cpp, the
// browser's forms in platform_web.cpp. No outside
// text ever reaches a shell: processes are started with an argument vector.
#pragma once

#include <cstddef>
#include <cstdio>

// Name of the system in the PC description ("Linux", "Windows").
extern const char* const PLATFORM_NAME;

// ---- Names the player reads ----------------------------------------------------------
// Settings label of the live log window ("WINDOWS CONSOLE" on Windows).
extern const char* const PLATFORM_CONSOLE_LABEL;
// Title of that window.
extern const char* const PLATFORM_CONSOLE_TITLE;
// What the LOG FILE button does ("...in Notepad" on Windows).
extern const char* const PLATFORM_LOG_FILE_TEXT;

// ---- Process and files ---------------------------------------------------------------
// Id of this process.
unsigned long PlatformProcessId();
// Creates a folder (one level); true when it exists afterwards.
bool PlatformMakeDir(const char* path);
// Full path of the running executable; false when it does not fit or cannot be read.
bool PlatformExecutablePath(char* out, size_t cap);
// Folder of the running executable, ending in a separator; false when the
// executable's path cannot be found (the game then must not guess one).
bool PlatformExecutableFolder(char* out, size_t cap);
// Creates (or empties) the log file at path for writing, never blocking and
// only when what is there is a regular file; null otherwise (a FIFO, a
// folder, a device, no permission).
FILE* PlatformCreateLog(const char* path);
// Routes the signals that end a program from outside (closing the terminal,
// SIGTERM, Ctrl+C) to onQuit, so the game shuts down in order; a file-size
// limit (SIGXFSZ) fails writes instead of ending the game.
void PlatformInstallQuitSignals(void (*onQuit)(int));
// Keeps a file this process opened out of the processes it starts.
void PlatformKeepFileToSelf(void* cFile);
// Sleeps for ms milliseconds.
void PlatformSleepMs(int ms);
// Shakes gamepad `pad` (0..3) at a strength 0..1 for a time where the platform
// can (the browser's Gamepad API); false where it cannot (the desktop).
bool PlatformPadRumble(int pad, float strength, float seconds);

// ---- The console viewer (the game's side) ---------------------------------------------------
// Starts the viewer: this executable with "--console-viewer PID" in a console
// window (on Linux inside the first terminal emulator found). False with
// *error set to the system's error code when it cannot be started.
bool PlatformStartViewer(const char* exePath, unsigned long gamePid, unsigned long* error);
// True while a started viewer still runs.
bool PlatformViewerRunning();
// True once when a started viewer has ended by itself; its handle is released.
bool PlatformViewerEnded();
// Ends a running viewer (waits up to waitMs for it) and releases its handle.
void PlatformStopViewer(int waitMs);
// Id of the running viewer (the terminal on Linux), 0 when there is none.
unsigned long PlatformViewerId();

// A program and the arguments put before the viewer's own command line.
struct PlatformCommand {
    const char* program;  // a name looked up in PATH, or a path
    const char* args[6];  // ends at the first null
};
// Replaces the terminal emulators tried for the viewer (tests); null restores the built-in list.
void PlatformUseTerminals(const PlatformCommand* list, int count);
// Replaces the desktop opener used for the log file and links (tests); null restores it.
void PlatformUseOpener(const PlatformCommand* opener);

// ---- The console viewer (the viewer's side) ---------------------------------------------------
// Starts watching the game process; false when it does not exist.
bool PlatformWatchParent(unsigned long pid);
// True while the watched game process runs.
bool PlatformParentRunning();
// Stops watching the game process.
void PlatformReleaseParent();
// Prepares the console window with its title; false when there is none.
bool PlatformOpenConsole(const char* title);
// Writes bytes to the console.
void PlatformConsoleWrite(const void* bytes, size_t n);
// Opens the log for reading beside its writer; false when it does not exist yet.
bool PlatformOpenLogReader(const char* path);
// Reads up to n bytes of the log; the count read (0 when nothing new).
size_t PlatformReadLog(void* buf, size_t n);
// Closes the log reader.
void PlatformCloseLogReader();

// ---- Log and assets ---------------------------------------------------------------------------
// Shows a log line (level as raylib's trace log) where the platform shows its
// messages: the browser's console on the web; nothing on the desktop.
void PlatformEchoLog(int level, const char* line, size_t n);
// True when the asset file at path is present now.
bool PlatformAssetPresent(const char* path);
// True where assets left out of the first download come later, fetched when
// the game asks for them (the web build's music); false where every asset is
// shipped whole (the desktop).
bool PlatformAssetsComeLater();
// Asks for such an asset: it is fetched in the background, once, and a later
// PlatformAssetPresent finds it. False when it will never come (the desktop,
// or a fetch that failed); true while it is on its way or present.
bool PlatformAssetRequest(const char* path);
// True once the platform lets the game make sound: a browser after the
// player's first key press, click or tap; the desktop always.
bool PlatformSoundAllowed();

// ---- Desktop ---------------------------------------------------------------------------------
// What a desktop opener was started for.
enum PlatformOpenerTarget { OPENER_LOG_FILE = 1, OPENER_LINK = 2 };
// Opens the log file for reading in the desktop's editor; true when started
// (an opener that runs on its own reports its end through PlatformTakeOpenerEnd).
bool PlatformOpenLogFile(const char* path);
// Opens a web link with the desktop's handler; true when started.
bool PlatformOpenUrl(const char* url);
// Releases finished helper processes and notes how each ended (called once a frame, never waits).
void PlatformReapHelpers();
// True once for each opener that has ended since: its target, whether it
// succeeded and, when not, why (for the log).
bool PlatformTakeOpenerEnd(int* target, bool* ok, char* why, size_t cap);

// ---- Drawing ---------------------------------------------------------------------------------
// True when clearing the frame costs far less than a textured layer over it
// (the browser's WebGL, drawn without multisampling), so the world draws its
// plain floor from the frame's clear; false where copies of tile pictures are
// cheaper than the clear (the desktop's multisampled window).
bool PlatformPrefersClearedFloor();

// ---- System facts ------------------------------------------------------------------------------
// Logical processors.
unsigned long PlatformCpuCount();
// Physical memory in bytes, 0 when unknown.
double PlatformMemoryBytes();
// Name of the graphics adapter (the renderer of the current GL context on
// Linux); "Unknown" when there is none.
void PlatformGraphicsName(char* out, size_t cap);
