// The browser's side of the game (web build only): the frame loop as the
// browser's animation callback, the canvas that follows the page, and the
// save folder kept in the browser's storage.
#pragma once

#ifdef __EMSCRIPTEN__
// One frame of the game (input, update, draw).
typedef void (*WebFrameFn)();
// Saves what a closing tab would lose (statistics, settings, a seeded run).
typedef void (*WebLeaveFn)();

// Hands the frame loop to the browser: frame runs once per animation frame
// and never blocks; leave runs when the page is hidden or closed. Does not
// return.
void WebRunFrameLoop(WebFrameFn frame, WebLeaveFn leave);

// The canvas size in pixels for a page of cssW x cssH CSS pixels at the given
// device pixel ratio: the ratio (at most 2), raised so that the game gets at
// least 640 x 360 pixels; the canvas is then shown at the page's size.
void WebCanvasSize(double cssW, double cssH, double dpr, int* w, int* h);
#endif
