// Operating-system services, the browser's forms (web build only): the log
// goes to the browser's console and "open log file" downloads it, links open
// in a new tab, the PC description comes from the browser, there is no
// console viewer, the save folder is kept in the browser's storage (IndexedDB)
// and copied there at the end of every frame that saved and when the page is
// hidden or closed, and the frame loop is the browser's animation
// callback. The page (web/index.html) mounts the save folder before the game
// starts and draws the on-screen controller, which holds keys through
// WebVirtualKey.
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>
#include <raylib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/raw_input.h"
#include "core/save_file.h"
#include "diag/platform.h"
#include "diag/platform_web.h"

// ---- The browser, through JavaScript ---------------------------------------------------------

// clang-format off
// Shows a log line in the browser's console (errors as errors, warnings as warnings).
EM_JS(void, WebJsLog, (int level, const char* line, int n), {
    var text = UTF8ToString(line, n);
    while (text.length && text.charCodeAt(text.length - 1) < 32) text = text.substring(0, text.length - 1);
    if (level >= 5) console.error(text);
    else if (level == 4) console.warn(text);
    else console.log(text);
});

// Offers bytes as a file download named name.
EM_JS(void, WebJsDownload, (const char* name, const char* bytes, int n), {
    var data = HEAPU8.slice(bytes, bytes + n);
    var url = URL.createObjectURL(new Blob([data], {type: "text/plain"}));
    var a = document.createElement("a");
    a.href = url;
    a.download = UTF8ToString(name);
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(function() { URL.revokeObjectURL(url); }, 10000);
});

// Opens a link in a new tab; 0 when the browser refused (a pop-up blocker).
EM_JS(int, WebJsOpenUrl, (const char* url), {
    try {
        var w = window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
        // With noopener the browser returns null even on success; only a throw fails.
        return 1;
    } catch (e) {
        return 0;
    }
});

// Logical processors the browser reports (1 when it says nothing).
EM_JS(int, WebJsCpuCount, (), { return (navigator.hardwareConcurrency | 0) || 1; });

// Memory in GiB the browser reports (a rounded figure; 0 when not given).
EM_JS(double, WebJsMemoryGiB, (), { return +(navigator.deviceMemory || 0); });

// The WebGL renderer (the unmasked one where the browser gives it).
EM_JS(void, WebJsRenderer, (char* out, int cap), {
    var name = "Unknown";
    try {
        var gl = (typeof GLctx !== "undefined" && GLctx) || null;
        if (gl) {
            var ext = gl.getExtension("WEBGL_debug_renderer_info");
            name = (ext && gl.getParameter(ext.UNMASKED_RENDERER_WEBGL)) || gl.getParameter(gl.RENDERER) || name;
        }
    } catch (e) {
    }
    stringToUTF8(String(name), out, cap);
});

// The system named by the browser: "Web" and the browser's agent string.
EM_JS(void, WebJsSystem, (char* out, int cap), {
    stringToUTF8("Web (" + navigator.userAgent + ")", out, cap);
});

// The save folder (/Debug, kept in the browser's IndexedDB by emscripten's
// IDBFS, mounted and read back by web/index.html before the game starts).
// Notes what the storage holds now, just after it was read back: every file
// and folder with its time (Module.umbSync.stored).
EM_JS(void, WebJsNoteStoredSaves, (), {
    var s = Module.umbSync = {busy: 0, done: 0, failed: 0, stored: {}};
    try {
        var mount = FS.lookupPath("/Debug").node.mount;
        if (mount.type !== IDBFS) return;
        IDBFS.getLocalSet(mount, function(err, local) {
            if (err) return;
            for (var p in local.entries) s.stored[p] = local.entries[p].timestamp.getTime();
        });
    } catch (e) {
    }
});

// Copies the save folder, as it stands now, into the browser's storage: in
// one transaction started at once, every file and folder whose time differs
// from the last copy's, and the removal of those that left since. Nothing
// waits for the storage to answer first, so a copy asked for just before the
// tab closes is on its way before it goes. Each finished copy calls
// WebSyncDone(1 or 0).
EM_JS(void, WebJsSyncSaves, (), {
    var s = Module.umbSync;
    var finish = function(ok, why) {
        s.busy--;
        s.done++;
        if (!ok) { s.failed++; console.warn("saves not stored in the browser:", why); }
        _WebSyncDone(ok ? 1 : 0);
    };
    var copy = function(db, mount) {
        var now = null, puts = [], gone = [];
        IDBFS.getLocalSet(mount, function(err, local) {
            if (err) return finish(false, err);
            now = {};
            for (var p in local.entries) {
                now[p] = local.entries[p].timestamp.getTime();
                if (s.stored[p] !== now[p]) puts.push(p);
            }
        });
        if (!now) return;
        for (var p in s.stored) if (!(p in now)) gone.push(p);
        var tx = db.transaction([IDBFS.DB_STORE_NAME], "readwrite");
        var store = tx.objectStore(IDBFS.DB_STORE_NAME);
        puts.sort().forEach(function(p) {
            IDBFS.loadLocalEntry(p, function(err, entry) { if (!err) store.put(entry, p); });
        });
        gone.sort().reverse().forEach(function(p) { store.delete(p); });
        tx.oncomplete = function() { s.stored = now; finish(true); };
        tx.onabort = function() { finish(false, tx.error || "the copy was aborted"); };
        if (tx.commit) tx.commit();
    };
    s.busy++;
    try {
        var mount = FS.lookupPath("/Debug").node.mount;
        var db = IDBFS.dbs[mount.mountpoint];
        if (db) return copy(db, mount);
        IDBFS.getDB(mount.mountpoint, function(err, opened) {
            if (err) return finish(false, err);
            try { copy(opened, mount); } catch (e) { finish(false, e); }
        });
    } catch (e) {
        finish(false, e);
    }
});

// Starts fetching an asset left out of the first download (once per path):
// "assets/music/x.mp3" comes from "music/x.mp3" beside the page. 0 once the
// fetch failed, else 1 (on its way, or there).
EM_JS(int, WebJsFetchAsset, (const char* path), {
    var p = UTF8ToString(path);
    while (p.charAt(0) == "/") p = p.substring(1);
    var asked = Module.umbAssets || (Module.umbAssets = {});
    if (asked[p]) return asked[p] == "failed" ? 0 : 1;
    asked[p] = "fetching";
    var url = p.indexOf("assets/") == 0 ? p.substring(7) : p;
    fetch(url).then(function(r) {
        if (!r.ok) throw new Error("HTTP " + r.status);
        return r.arrayBuffer();
    }).then(function(buf) {
        var file = "/" + p;
        FS.mkdirTree(file.substring(0, file.lastIndexOf("/")));
        FS.writeFile(file, new Uint8Array(buf));
        asked[p] = "ready";
    }).catch(function(e) {
        asked[p] = "failed";
        console.warn("could not fetch " + url + ": " + e);
    });
    return 1;
});

// 1 once the page may make sound: the player has pressed a key, clicked or
// tapped in it (web/index.html notes that), and the sound device runs.
EM_JS(int, WebJsSoundAllowed, (), {
    if (!window.umbrafellInputSeen) return 0;
    var m = window.miniaudio;
    var devices = (m && m.devices) || [];
    for (var i = 0; i < devices.length; i++) {
        var d = devices[i];
        if (d && d.webaudio && d.webaudio.state === "running") return 1;
    }
    return 0;
});

// Tells the game of every finger put on the page (the canvas or the on-screen
// controller), so that even a tap between two frames counts as touch input.
EM_JS(void, WebJsWatchTouch, (), {
    window.addEventListener("pointerdown", function(ev) {
        if (ev.pointerType === "touch") _WebTouched();
    }, true);
});

// The size in CSS pixels of the canvas's box in the page (the window less the
// on-screen controller's room; web/index.html lays it out) and the device
// pixel ratio.
EM_JS(void, WebJsViewSize, (double* w, double* h, double* dpr), {
    var c = Module["canvas"];
    var r = c ? c.getBoundingClientRect() : null;
    setValue(w, (r && r.width) || window.innerWidth || 1, "double");
    setValue(h, (r && r.height) || window.innerHeight || 1, "double");
    setValue(dpr, window.devicePixelRatio || 1, "double");
});

// Three mends to the GLFW of emscripten 3.1.6, made before the window exists:
// - the WebGL context has no multisampling, depth or stencil buffer: the game
//   draws flat 2D with neither depth nor stencil tests, and a browser without
//   a graphics card (WebGL drawn in software) pays for each multisampled
//   pixel several times over, in every layer the frame draws;
// - it asks the browser for full screen when a window is sized exactly to the
//   screen (a phone's canvas often is), which a browser refuses without a tap
//   and which then locks the pointer: a page only sizes its canvas (full
//   screen stays the browser's own);
// - it hands the wheel on as the browser's pixel deltas with the sign of a
//   page (down positive), where GLFW gives notches with up positive: the
//   game's pages would not scroll down at all.
EM_JS(void, WebJsMendGlfw, (), {
    var createContext = Browser.createContext;
    Browser.createContext = function(canvas, useWebGL, setInModule, attributes) {
        if (useWebGL) {
            var a = {};
            for (var k in (attributes || {})) a[k] = attributes[k];
            a.antialias = false;
            a.depth = false;
            a.stencil = false;
            attributes = a;
        }
        return createContext.call(Browser, canvas, useWebGL, setInModule, attributes);
    };
    GLFW.onMouseWheel = function(event) {
        var delta = -Browser.getMouseWheelDelta(event);
        delta = (delta == 0) ? 0 : (delta > 0 ? Math.max(delta, 1) : Math.min(delta, -1));
        GLFW.wheelPos += delta;
        if (!GLFW.active || !GLFW.active.scrollFunc || event.target != Module["canvas"]) return;
        getWasmTableEntry(GLFW.active.scrollFunc)(GLFW.active.id, 0, delta);
        event.preventDefault();
    };
    GLFW.setWindowSize = function(winid, width, height) {
        var win = GLFW.WindowFromId(winid);
        if (!win) return;
        if (GLFW.active && GLFW.active.id == win.id) {
            Browser.setCanvasSize(width, height);
            win.width = width;
            win.height = height;
        }
        if (win.windowSizeFunc) getWasmTableEntry(win.windowSizeFunc)(win.id, width, height);
    };
});

// Tells the page that a frame was drawn (the first one ends the loading screen).
EM_JS(void, WebJsFrameDrawn, (double ms), {
    Module.umbFrames = (Module.umbFrames | 0) + 1;
    Module.umbLastFrameMs = ms;
    if (Module.umbFrames == 1) {
        Module.umbFirstFrameAt = performance.now();
        if (Module.onFirstFrame) Module.onFirstFrame();
    }
});

// What the figures script asked for (Module.umbFigureMode): 0 the game as it
// runs, 1 the game with each frame's drawing waited for, 2 empty frames
// (begin, clear, end), also waited for.
EM_JS(int, WebJsFigureMode, (), { return Module.umbFigureMode | 0; });

// Waits until WebGL has drawn everything asked of it (reading a pixel back
// waits for the drawing itself, where finish() may return at once).
EM_JS(void, WebJsFinishDrawing, (), {
    if (typeof GLctx === "undefined" || !GLctx) return;
    var px = Module.umbPixel || (Module.umbPixel = new Uint8Array(4));
    GLctx.readPixels(0, 0, 1, 1, GLctx.RGBA, GLctx.UNSIGNED_BYTE, px);
});

// Marks the frame loop as started (the page reports a start-up that ended
// before it) and calls WebSaveBeforeLeaving when the page is hidden or closed.
EM_JS(void, WebJsWatchLeaving, (), {
    Module.umbLoopStarted = true;
    var leave = function() { _WebSaveBeforeLeaving(); };
    window.addEventListener("pagehide", leave);
    document.addEventListener("visibilitychange", function() {
        if (document.visibilityState === "hidden") leave();
    });
});
// clang-format on

// ---- Called from the page ----------------------------------------------------------------------

// Before main (and so before the window, after the page read the saves back):
// GLFW's mends, and what the browser's storage holds.
static const bool glfwMended = (WebJsMendGlfw(), true);
static const bool savesNoted = (WebJsNoteStoredSaves(), true);

static WebFrameFn gameFrame = nullptr;
static WebLeaveFn gameLeave = nullptr;

extern "C" {
// Holds (down 1) or releases (0) a key of the on-screen controller.
EMSCRIPTEN_KEEPALIVE void WebVirtualKey(int key, int down) { RawInputHoldVirtualKey(key, down != 0); }

// A copy of the save folder into the browser's storage finished (ok 0: it failed).
EMSCRIPTEN_KEEPALIVE void WebSyncDone(int ok) {
    if (!ok) TraceLog(LOG_WARNING, "WEB: the saves could not be stored in the browser; the game goes on");
}

// A finger touched the page.
EMSCRIPTEN_KEEPALIVE void WebTouched() { RawInputNoteTouch(); }
}

static bool savesChanged = false;  // a save finished since the last copy into the browser's storage

// Starts a copy of the save folder into the browser's storage when a save changed it.
static void SyncChangedSaves() {
    if (!savesChanged) return;
    savesChanged = false;
    WebJsSyncSaves();
}

extern "C" {
// The page is being hidden or closed: save what would be lost and copy the
// save folder into the browser's storage at once (no later frame may come).
EMSCRIPTEN_KEEPALIVE void WebSaveBeforeLeaving() {
    if (gameLeave) gameLeave();
    SyncChangedSaves();
}
}

// ---- Process and files ---------------------------------------------------------------------------

const char* const PLATFORM_NAME = [] {
    static char name[320];
    WebJsSystem(name, sizeof name);
    return (const char*)name;
}();

const char* const PLATFORM_CONSOLE_LABEL = "CONSOLE WINDOW";
const char* const PLATFORM_CONSOLE_TITLE = "Umbrafell - Console";
const char* const PLATFORM_LOG_FILE_TEXT = "Download this session's messages as a file";

// PlatformProcessId and PlatformMakeDir: the POSIX forms in platform.cpp serve.

// The game's place in the page's file system.
bool PlatformExecutablePath(char* out, size_t cap) {
    if (!out || cap < 12) return false;
    snprintf(out, cap, "/umbrafell");
    return true;
}

void PlatformKeepFileToSelf(void*) {}

// The log in the page's own file system (which holds no FIFOs or devices).
FILE* PlatformCreateLog(const char* path) { return path && *path ? fopen(path, "wb") : nullptr; }

// A page is never sent signals: closing the tab saves through the page's own hook.
void PlatformInstallQuitSignals(void (*)(int)) {}

// A page never sleeps: the browser calls each frame.
void PlatformSleepMs(int) {}

// clang-format off
// Plays a dual-rumble effect on the browser's gamepad `pad`; 0 when it has no actuator.
EM_JS(int, WebJsPadRumble, (int pad, double strength, double ms), {
    const pads = navigator.getGamepads ? navigator.getGamepads() : [];
    const gp = pads && pads[pad];
    const act = gp && gp.vibrationActuator;
    if (!act || !act.playEffect) return 0;
    act.playEffect("dual-rumble", {duration: ms, strongMagnitude: strength, weakMagnitude: strength}).catch(() => {});
    return 1;
});
// clang-format on

// The browser's WebGL has no multisampling and often draws in software: a
// clear costs far less there than textured copies over the whole canvas.
bool PlatformPrefersClearedFloor() { return true; }

// The browser's Gamepad API shakes the pad where it has an actuator.
bool PlatformPadRumble(int pad, float strength, float seconds) {
    if (pad < 0 || strength <= 0.0f || seconds <= 0.0f) return false;
    if (strength > 1.0f) strength = 1.0f;
    return WebJsPadRumble(pad, strength, seconds * 1000.0) != 0;
}

// ---- The console viewer: none in a browser (the log is in the browser's console) -----------------

bool PlatformStartViewer(const char*, unsigned long, unsigned long* error) {
    if (error) *error = 0;
    return false;
}
bool PlatformViewerRunning() { return false; }
bool PlatformViewerEnded() { return false; }
void PlatformStopViewer(int) {}
unsigned long PlatformViewerId() { return 0; }
void PlatformUseTerminals(const PlatformCommand*, int) {}
void PlatformUseOpener(const PlatformCommand*) {}
bool PlatformWatchParent(unsigned long) { return false; }
bool PlatformParentRunning() { return false; }
void PlatformReleaseParent() {}
bool PlatformOpenConsole(const char*) { return false; }
void PlatformConsoleWrite(const void*, size_t) {}
bool PlatformOpenLogReader(const char*) { return false; }
size_t PlatformReadLog(void*, size_t) { return 0; }
void PlatformCloseLogReader() {}

// ---- Log and assets ----------------------------------------------------------------------------------

// Shows the log line in the browser's console.
void PlatformEchoLog(int level, const char* line, size_t n) {
    if (line && n > 0) WebJsLog(level, line, (int)n);
}

// True when the asset is in the page's file system.
bool PlatformAssetPresent(const char* path) { return path && path[0] && FileExists(path); }

// The music is left out of the first download and fetched when asked for.
bool PlatformAssetsComeLater() { return true; }

// Fetches the asset (once) unless it is there; false once the fetch failed.
bool PlatformAssetRequest(const char* path) {
    if (!path || !path[0]) return false;
    return FileExists(path) || WebJsFetchAsset(path) != 0;
}

// Sound plays once the player gave the page a key press, click or tap.
bool PlatformSoundAllowed() { return WebJsSoundAllowed() != 0; }

// ---- Desktop services in a browser ---------------------------------------------------------------

static bool openedPending[OPENER_LINK + 1] = {};  // opened, not yet reported

// Offers this session's log as a download.
bool PlatformOpenLogFile(const char* path) {
    FILE* f = path ? fopen(path, "rb") : nullptr;
    if (!f) return false;
    fseek(f, 0, SEEK_END);
    long size = ftell(f);
    fseek(f, 0, SEEK_SET);
    if (size < 0) size = 0;
    char* bytes = (char*)malloc((size_t)size + 1);
    if (!bytes) {
        fclose(f);
        return false;
    }
    size_t got = fread(bytes, 1, (size_t)size, f);
    fclose(f);
    WebJsDownload("umbrafell_console.log", bytes, (int)got);
    free(bytes);
    openedPending[OPENER_LOG_FILE] = true;
    return true;
}

// Opens a link in a new tab.
bool PlatformOpenUrl(const char* url) {
    if (!url || WebJsOpenUrl(url) == 0) return false;
    openedPending[OPENER_LINK] = true;
    return true;
}

void PlatformReapHelpers() {}

// True once for each download or tab the page opened since the last take.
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

// ---- System facts --------------------------------------------------------------------------------

unsigned long PlatformCpuCount() { return (unsigned long)WebJsCpuCount(); }

double PlatformMemoryBytes() { return WebJsMemoryGiB() * 1073741824.0; }

void PlatformGraphicsName(char* out, size_t cap) {
    if (!out || cap == 0) return;
    WebJsRenderer(out, (int)cap);
}

// ---- The saves and the frame loop ----------------------------------------------------------------

// After every save: the save folder is copied at the end of the frame, once
// the frame's saves are whole (a purchase's journal already removed).
static void SyncAfterSave(const char*) { savesChanged = true; }

// The canvas size for a page: the pixel ratio (at most 2), raised to give the game 640 x 360 at least.
void WebCanvasSize(double cssW, double cssH, double dpr, int* w, int* h) {
    if (cssW < 1) cssW = 1;
    if (cssH < 1) cssH = 1;
    double scale = dpr > 0 ? dpr : 1.0;
    if (scale > 2.0) scale = 2.0;
    if (scale * cssW < 640.0) scale = 640.0 / cssW;
    if (scale * cssH < 360.0) scale = 360.0 / cssH;
    *w = (int)(cssW * scale + 0.5);
    *h = (int)(cssH * scale + 0.5);
}

// Sizes the canvas to its box in the page (the page shows it at that size).
static void FitCanvasToPage() {
    double cssW = 0, cssH = 0, dpr = 1;
    WebJsViewSize(&cssW, &cssH, &dpr);
    int w = 0, h = 0;
    WebCanvasSize(cssW, cssH, dpr, &w, &h);
    if (w != GetScreenWidth() || h != GetScreenHeight()) SetWindowSize(w, h);
}

// One animation frame: fit the canvas, run the game's frame (or, for the
// figures, an empty one), tell the page how long it took.
static void WebStep() {
    FitCanvasToPage();
    int mode = WebJsFigureMode();
    double start = emscripten_get_now();
    if (mode == 2) {
        BeginDrawing();
        ClearBackground(BLACK);
        EndDrawing();
    } else {
        gameFrame();
    }
    SyncChangedSaves();
    if (mode != 0) WebJsFinishDrawing();
    WebJsFrameDrawn(emscripten_get_now() - start);
}

// Hands the frame loop to the browser (does not return).
void WebRunFrameLoop(WebFrameFn frame, WebLeaveFn leave) {
    gameFrame = frame;
    gameLeave = leave;
    SetTargetFPS(0);  // the browser paces the frames; raylib must not wait in them
    // The page sizes the canvas itself (FitCanvasToPage), not raylib's resize handler.
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, 1, nullptr);
    SaveFileSetDoneHook(SyncAfterSave);
    WebJsWatchLeaving();
    WebJsWatchTouch();
    TraceLog(LOG_INFO, "WEB: the frame loop runs as the browser's animation callback");
    emscripten_set_main_loop(WebStep, 0, 1);
}
#endif
