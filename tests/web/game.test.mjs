// The web build in a real browser: Debian's chromium, headless, driven through
// puppeteer-core against build-web/ served on 127.0.0.1 (node --test).
// Build first: scripts/build_web.sh --browser (scripts/test.sh does both).
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import {
  serve, launch, openGame, waitFrames, moreFrames, pixel, click, press, probe, prompt,
} from "./harness.mjs";

const GS_MENU = 0, GS_PLAY = 1, GS_PAUSE = 2, GS_DEAD = 3;
const PAGE_SETTINGS = 6;
let server;
let browser;

before(async () => {
  server = await serve();
  browser = await launch();
});

after(async () => {
  if (browser) await browser.close();
  if (server) await server.close();
});

// Colours within tol of an expected one, channel by channel.
function near(actual, expected, tol = 40) {
  return actual.every((v, i) => Math.abs(v - expected[i]) <= tol);
}

// A fresh page on a fresh profile's storage: the save folder starts empty.
async function freshGame(viewport) {
  const context = await browser.createBrowserContext();
  const page = await openGame(context, server.url, viewport);
  page.context_ = context;
  await waitFrames(page, 3, 60000);
  return page;
}

async function closeGame(page) {
  assert.deepEqual(page.problems, [], "no errors in the browser console");
  await page.context_.close();
}

// Waits (frame by frame, up to `frames`) until cond(page) is true.
async function until(page, cond, frames = 400) {
  for (let i = 0; i < frames; i++) {
    if (await cond(page)) return true;
    await moreFrames(page, 1);
  }
  return false;
}

// The floor as rows of tile characters.
async function readFloor(page) {
  return page.evaluate(() => {
    const P = (w) => window.Module._WebProbe(w);
    const w = P(5), h = P(6), stride = P(7), base = P(8);
    const rows = [];
    for (let y = 0; y < h; y++) {
      let r = "";
      for (let x = 0; x < w; x++) r += String.fromCharCode(window.Module.HEAPU8[base + y * stride + x]);
      rows.push(r);
    }
    return rows;
  });
}

// Where the settings row with this label has its control now, from the game's
// own layout: { x, y, w, h, live } (live: wholly in view, so it takes clicks),
// or null while the row is not shown.
async function settingsRow(page, label) {
  return page.evaluate((label) => {
    const M = window.Module;
    for (let row = 0; ; row++) {
      const at = M._WebSettingsRow(row, 5);
      if (at === -1) return null;
      let text = "";
      for (let i = at; M.HEAPU8[i]; i++) text += String.fromCharCode(M.HEAPU8[i]);
      if (text !== label) continue;
      const f = (n) => M._WebSettingsRow(row, n);
      return { x: f(0), y: f(1), w: f(2), h: f(3), live: f(4) === 1 };
    }
  }, label);
}

// True when the three diagnostics rows the test clicks all take clicks.
async function diagnosticsLive(page) {
  for (const label of ["CONSOLE WINDOW", "LOG FILE", "SYSTEM INFORMATION"]) {
    const r = await settingsRow(page, label);
    if (!r || !r.live) return false;
  }
  return true;
}

// Holds a key until the hero leaves its tile (watched frame by frame inside
// the page, so the key is let go well before the game would step again);
// true when the hero moved.
async function stepOnce(page, key) {
  const from = [await probe(page, "px"), await probe(page, "py")];
  await page.keyboard.down(key);
  const moved = await page.evaluate((from) => new Promise((done) => {
    let frames = 0;
    const look = () => {
      const M = window.Module;
      if (M._WebProbe(1) !== from[0] || M._WebProbe(2) !== from[1] || M._WebProbe(0) !== 1) return done(true);
      if (++frames > 60) return done(false);
      requestAnimationFrame(look);
    };
    look();
  }), from);
  await page.keyboard.up(key);
  await moreFrames(page, 1);
  return moved && ((await probe(page, "px")) !== from[0] || (await probe(page, "py")) !== from[1]);
}

// After a death: Enter, once the overlay takes it, starts the run again.
async function restartAfterDeath(page) {
  await moreFrames(page, 40);
  await press(page, "Enter");
  assert.ok(await until(page, async (p) => (await probe(p, "gs")) === GS_PLAY, 300), "Enter restarts after a death");
}

// Leaves the run for the menu (through the pause menu, or the death overlay
// should an enemy strike first) and starts a fresh one: a new floor.
async function freshRun(page) {
  if ((await probe(page, "gs")) === GS_PLAY) {
    await press(page, "Escape");
    await until(page, async (p) => (await probe(p, "gs")) !== GS_PLAY, 60);
  }
  if ((await probe(page, "gs")) === GS_DEAD) await moreFrames(page, 40);
  await press(page, "q");
  await moreFrames(page, 3);
  if ((await probe(page, "gs")) === GS_PAUSE) await press(page, "Enter");  // the game asks first
  assert.ok(await until(page, async (p) => (await probe(p, "gs")) === GS_MENU, 120), "Q goes back to the menu");
  await moreFrames(page, 10);
  await press(page, "Enter");
  assert.ok(await until(page, async (p) => (await probe(p, "gs")) === GS_PLAY, 600), "Enter starts a fresh run");
}

// Shortest walk over plain floor from (sx, sy) to the nearest coin; a list of keys.
function pathToCoin(rows, sx, sy) {
  const h = rows.length, w = rows[0].length;
  const seen = new Map([[sx + "," + sy, null]]);
  const queue = [[sx, sy]];
  const steps = [["d", 1, 0], ["a", -1, 0], ["s", 0, 1], ["w", 0, -1]];
  while (queue.length) {
    const [x, y] = queue.shift();
    if (rows[y][x] === "$") {
      const keys = [];
      for (let k = x + "," + y; seen.get(k); k = seen.get(k).from) keys.unshift(seen.get(k).key);
      return keys;
    }
    for (const [key, dx, dy] of steps) {
      const nx = x + dx, ny = y + dy;
      if (nx < 0 || ny < 0 || nx >= w || ny >= h || seen.has(nx + "," + ny)) continue;
      if (rows[ny][nx] !== "." && rows[ny][nx] !== "$") continue;
      seen.set(nx + "," + ny, { from: x + "," + y, key });
      queue.push([nx, ny]);
    }
  }
  return null;
}

test("the home screen appears, drawn as expected, with no console errors", async () => {
  const page = await freshGame();
  await moreFrames(page, 10);
  const size = await page.evaluate(() => [document.getElementById("canvas").width, document.getElementById("canvas").height]);
  assert.deepEqual(size, [1280, 720], "the canvas fills a 1280x720 window");
  assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById("loading")).display), "none",
    "the loading screen is gone");
  // Chosen points of the home screen: the shop sign's gold bar and coin, the
  // wooden gate, the medal's white star, the title's glow, the dark page.
  const points = [
    { at: [192, 150], colour: [178, 140, 56], what: "shop sign" },
    { at: [192, 230], colour: [255, 200, 80], what: "shop coin" },
    { at: [600, 400], colour: [67, 43, 39], what: "gate wood" },
    { at: [1087, 245], colour: [255, 250, 235], what: "medal star" },
    { at: [640, 50], colour: [228, 218, 255], what: "title" },
    { at: [395, 700], colour: [6, 5, 10], what: "background" },
  ];
  for (const p of points) {
    const got = await pixel(page, p.at[0], p.at[1]);
    assert.ok(near(got, p.colour, 30), `${p.what} at ${p.at}: got ${got}, expected about ${p.colour}`);
  }
  assert.equal(await probe(page, "gs"), GS_MENU);
  await page.screenshot({ path: process.env.UMBRAFELL_WEB_SHOTS ? process.env.UMBRAFELL_WEB_SHOTS + "/home_desktop.png" : "/dev/null" }).catch(() => {});
  await closeGame(page);
});

test("the first download is the page, its code and its data; a music track comes after the first input", async () => {
  const own = await serve();  // this page's downloads only
  const context = await browser.createBrowserContext();
  const page = await openGame(context, own.url);
  page.context_ = context;
  try {
    await waitFrames(page, 3, 60000);
    await moreFrames(page, 20, 120000);  // the home screen, whose music would be fetched at once
    const first = ["/index.html", "/umbrafell.js", "/umbrafell.wasm", "/umbrafell.data"];
    const sent = [...own.sent.entries()];
    const bytes = sent.reduce((sum, [, n]) => sum + n, 0);
    console.log(`# before any input: ${sent.length} requests, ${bytes} bytes (${sent.map(([p]) => p).join(" ")})`);
    assert.deepEqual(sent.filter(([p]) => p.startsWith("/music/")), [], "no music before any input");
    for (const f of first) assert.ok(own.sent.has(f), `${f} is part of the first download`);
    assert.ok(bytes < 4e6, `the first download stays at the page, code and data (${bytes} bytes)`);
    assert.deepEqual(page.logLines.filter((l) => /\/music\/|could not fetch/i.test(l)), [],
      "no music is asked for, loaded or missed before any input");

    // The first input lets sound play: the track about to play is fetched then, and only that one.
    await press(page, "Shift");
    assert.ok(await until(page, async (p) => p.logLines.some((l) => /assets\/music\/.*\.mp3\] Music file loaded/.test(l)), 600),
      "the menu's music track arrives after the first input");
    const music = [...own.sent.keys()].filter((k) => k.startsWith("/music/"));
    console.log(`# after the first input: ${music.join(" ")}`);
    assert.equal(music.length, 1, "one track, the one about to play");
    assert.equal(page.logLines.filter((l) => /failed to load|Failed to open/i.test(l)).length, 0, "nothing failed to load");
    await closeGame(page);
  } finally {
    await own.close();
  }
});

test("keyboard: start a run, walk, pick up a coin, pause, back to the menu; sound unlocks", async () => {
  const page = await freshGame();
  // A browser keeps sound off until the first key press or tap; headless
  // chromium may let it run at once, so the page's sound is put to sleep first.
  await page.evaluate(() => Promise.all(window.miniaudio.devices.filter((d) => d && d.webaudio)
    .map((d) => d.webaudio.suspend())));
  assert.equal(await page.evaluate(() => window.umbrafellAudioState()), "suspended");
  await press(page, "Enter");
  assert.ok(await until(page, async (p) => (await probe(p, "gs")) === GS_PLAY, 600), "Enter starts a run");
  assert.equal(await page.evaluate(() => window.umbrafellAudioState()), "running", "the first key press unlocked sound");

  // Walk to the nearest coin over plain floor, one tile per key press, the
  // way recomputed after every step (a step the game repeats is corrected).
  // A random floor: an enemy may end a try (Enter restarts), and a floor whose
  // coins are out of reach is left for a fresh run.
  let picked = false, walked = false;
  for (let attempt = 0; attempt < 8 && !picked; attempt++) {
    const state = await probe(page, "gs");
    if (state === GS_DEAD) await restartAfterDeath(page);
    else if (state !== GS_PLAY) assert.fail(`a try starts in play, not in state ${state}`);
    for (let step = 0; step < 80 && !picked && (await probe(page, "gs")) === GS_PLAY; step++) {
      const keys = pathToCoin(await readFloor(page), await probe(page, "px"), await probe(page, "py"));
      if (!keys || keys.length === 0) {
        await freshRun(page);
        break;
      }
      if (await stepOnce(page, keys[0])) walked = true;
      picked = (await probe(page, "runCoins")) > 0;
    }
  }
  assert.ok(walked, "the hero walked");
  assert.ok(picked, "walking onto a coin picks it up");

  // Escape pauses (should an enemy end the run first, it restarts and pauses then).
  let paused = false;
  for (let i = 0; i < 3 && !paused; i++) {
    if ((await probe(page, "gs")) === GS_DEAD) await restartAfterDeath(page);
    await press(page, "Escape");
    paused = await until(page, async (p) => (await probe(p, "gs")) === GS_PAUSE, 60);
  }
  assert.ok(paused, "Escape pauses");
  await press(page, "q");      // back to the menu: the game asks first
  await moreFrames(page, 3);
  await press(page, "Enter");  // and Enter confirms
  assert.ok(await until(page, async (p) => (await probe(p, "gs")) === GS_MENU, 120), "Q and Enter go back to the menu");
  await closeGame(page);
});

// A save folder that held a statistics file of 5000 coins before the game
// started: written into the page's file system once the saves were read back
// from the browser, just before the game starts (and only when there is none).
function plantedBalance() {
  let module;
  Object.defineProperty(window, "Module", {
    configurable: true,
    get: () => module,
    set: (m) => {
      const init = m.onRuntimeInitialized;
      m.onRuntimeInitialized = () => {
        const path = "/Debug/saves/umbrafell_stats.txt";
        if (!window.FS.analyzePath(path).exists) {
          window.FS.mkdirTree("/Debug/saves");
          window.FS.writeFile(path, "0 0 0 0 0 0 0 0 5000 0\n");
        }
        if (init) init();
      };
      module = m;
    },
  });
}

const SHOP_FILE = "/Debug/saves/umbrafell_shop.txt";
const readShop = (page) => page.evaluate((f) => window.FS.readFile(f, { encoding: "utf8" }), SHOP_FILE);
// Copies of the save folder into the browser's storage: finished, failed, running.
const syncs = (page) => page.evaluate(() => {
  const s = window.Module.umbSync || {};
  return { done: s.done | 0, failed: s.failed | 0, busy: s.busy | 0 };
});

test("saves: purchases are copied into the browser without a failure, survive a reload and a tab closed at once", async () => {
  const context = await browser.createBrowserContext();
  const page = await openGame(context, server.url, undefined, (p) => p.evaluateOnNewDocument(plantedBalance));
  page.context_ = context;
  await waitFrames(page, 3, 60000);
  assert.equal(await probe(page, "balance"), 5000, "the planted balance is read");
  const shopFirst = await readShop(page);

  // A purchase: one whole copy of the folder as it stands after it, and none fails.
  await click(page, 192, 250);   // SHOP card
  await moreFrames(page, 5);
  const before = await syncs(page);
  await click(page, 507, 314);   // the Red skin's price button (100 coins)
  assert.ok(await until(page, async (p) => (await probe(p, "balance")) === 4900, 60), "the purchase costs 100 coins");
  assert.ok(await until(page, async (p) => {
    const s = await syncs(p);
    return s.done > before.done && s.busy === 0;
  }, 120), "the save folder was copied after the purchase");
  const after = await syncs(page);
  assert.equal(after.failed, 0, `no copy failed (${JSON.stringify(after)})`);
  assert.deepEqual(page.logLines.filter((l) => /could not be stored|not stored in the browser/.test(l)), [],
    "no warning that the saves could not be stored");
  const shopBought = await readShop(page);
  assert.notEqual(shopBought, shopFirst, "the purchase was written to the shop file");

  await page.reload({ waitUntil: "load" });
  await waitFrames(page, 3, 60000);
  assert.equal(await probe(page, "balance"), 4900, "the balance after the purchase survives a reload");
  assert.equal(await readShop(page), shopBought, "the shop file with the purchase survives a reload");
  assert.deepEqual(page.problems, []);

  // Another purchase, and the tab closed the moment it is made: no frame waits for the copy.
  await click(page, 192, 250);   // SHOP card
  await moreFrames(page, 5);
  await page.mouse.move(633, 314);  // the Orange skin's price button (100 coins)
  await moreFrames(page, 2);
  await page.mouse.down();
  await page.waitForFunction(() => window.Module._WebProbe(4) === 4800, { polling: "raf", timeout: 30000 });
  await page.close();

  // A new tab on the same browser profile finds it.
  const again = await openGame(context, server.url);
  again.context_ = context;
  await waitFrames(again, 3, 60000);
  assert.equal(await probe(again, "balance"), 4800, "the purchase made just before the tab closed is kept");
  const shopLast = await readShop(again);
  assert.notEqual(shopLast, shopBought, "the shop file holds the last purchase too");
  assert.equal(await again.evaluate(() => window.FS.analyzePath("/Debug/saves/umbrafell_purchase.txt").exists), false,
    "no purchase journal is left");
  await closeGame(again);
});

// Where the canvas and the on-screen controller lie in the page (CSS pixels)
// and the canvas's own size in pixels.
async function layout(page) {
  return page.evaluate(() => {
    const box = (id) => {
      const r = document.getElementById(id).getBoundingClientRect();
      return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height };
    };
    const c = document.getElementById("canvas");
    const keys = Array.prototype.map.call(document.querySelectorAll("#pad .key, #buttons .key"), (k) => {
      const r = k.getBoundingClientRect();
      return { left: r.left, top: r.top, right: r.right, bottom: r.bottom };
    });
    const pad = box("pad"), buttons = box("buttons");
    return { canvas: box("canvas"), w: c.width, h: c.height, keys, pad: getComputedStyle(document.getElementById("pad")).display,
             controllerTop: Math.min(pad.top, buttons.top), padRight: pad.right, buttonsLeft: buttons.left };
  });
}

// No key of the controller overlaps the canvas (so nothing drawn lies under it).
function assertApart(view) {
  const c = view.canvas;
  for (const k of view.keys) {
    const overlap = k.left < c.right && k.right > c.left && k.top < c.bottom && k.bottom > c.top;
    assert.ok(!overlap, `a controller key at ${JSON.stringify(k)} overlaps the game at ${JSON.stringify(c)}`);
  }
}

test("a phone in portrait and landscape: the view adapts beside the touch controller, taps work in menus, its pad moves the hero", async () => {
  const context = await browser.createBrowserContext();
  const page = await openGame(context, server.url,
    { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  page.context_ = context;
  await waitFrames(page, 3, 60000);
  await moreFrames(page, 5);
  const view = await layout(page);
  assert.equal(view.pad, "grid", "the on-screen controller shows on a touch screen");
  assert.deepEqual([view.canvas.left, view.canvas.top, view.canvas.right], [0, 0, 390],
    "in portrait the game takes the window's width, from its top");
  assert.ok(view.canvas.bottom > 844 / 2, `the game keeps most of the window (its bottom at ${view.canvas.bottom})`);
  assert.ok(view.canvas.bottom <= view.controllerTop, "the controller lies under the game, not over it");
  assertApart(view);
  assert.deepEqual([view.w, view.h], [Math.round(2 * view.canvas.width), Math.round(2 * view.canvas.height)],
    "the canvas has the phone's pixels (ratio 2) for its box");
  await page.screenshot({ path: process.env.UMBRAFELL_WEB_SHOTS ? process.env.UMBRAFELL_WEB_SHOTS + "/home_phone.png" : "/dev/null" }).catch(() => {});

  // OK on the controller starts a run (Enter), like the keyboard.
  const tap = async (selector, frames = 4) => {
    const box = await (await page.$(selector)).boundingBox();
    const x = box.x + box.width / 2, y = box.y + box.height / 2;
    await page.touchscreen.touchStart(x, y);
    await moreFrames(page, frames);
    await page.touchscreen.touchEnd();
    await moreFrames(page, 2);
  };
  // A tap on the game is a click: the SHOP card opens its page; PAUSE (Esc) closes it.
  await page.touchscreen.touchStart(60, 220);
  await moreFrames(page, 4);
  await page.touchscreen.touchEnd();
  assert.ok(await until(page, async (p) => (await probe(p, "page")) !== 0, 60), "a tap on the SHOP card opens it");
  await tap('#buttons .key[data-key="256"]');
  assert.ok(await until(page, async (p) => (await probe(p, "page")) === 0, 60), "PAUSE (Esc) closes the page");
  await tap('#buttons .key[data-key="257"]');
  assert.ok(await until(page, async (p) => (await probe(p, "gs")) === GS_PLAY, 600), "OK starts a run");
  const rows = await readFloor(page);
  const x0 = await probe(page, "px"), y0 = await probe(page, "py");
  // Any direction with plain floor next to the hero.
  const dirs = [["right", 1, 0], ["left", -1, 0], ["down", 0, 1], ["up", 0, -1]];
  const [dir] = dirs.find(([, dx, dy]) => rows[y0 + dy] && rows[y0 + dy][x0 + dx] === ".");
  await tap("#pad ." + dir, 6);
  const moved = await until(page, async (p) => (await probe(p, "px")) !== x0 || (await probe(p, "py")) !== y0, 60);
  assert.ok(moved, `a tap on the pad (${dir}) moves the hero`);

  // Turned to landscape: the pad and the buttons take a column on each side of the game.
  await page.setViewport({ width: 844, height: 390, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: true });
  await moreFrames(page, 5);
  const wide = await layout(page);
  assert.deepEqual([wide.canvas.top, wide.canvas.bottom], [0, 390], "in landscape the game takes the window's height");
  assert.ok(wide.canvas.left >= wide.padRight && wide.canvas.right <= wide.buttonsLeft,
    "the game lies between the pad and the buttons");
  assertApart(wide);
  assert.deepEqual([wide.w, wide.h], [Math.round(2 * wide.canvas.width), Math.round(2 * wide.canvas.height)], "the canvas follows its new box");
  await page.screenshot({ path: process.env.UMBRAFELL_WEB_SHOTS ? process.env.UMBRAFELL_WEB_SHOTS + "/play_phone_landscape.png" : "/dev/null" }).catch(() => {});
  await closeGame(page);

  // A desktop browser shows no controller.
  const desk = await freshGame();
  const deskView = await layout(desk);
  assert.equal(deskView.pad, "none");
  assert.deepEqual([deskView.canvas.width, deskView.canvas.height, deskView.w, deskView.h], [1280, 720, 1280, 720],
    "without the controller the game fills the window");
  await closeGame(desk);
});

// Starts the game with --developer (the page's Module, made by web/index.html,
// is handed the argument), for the page's developer hook.
function developerGame(page) {
  return page.evaluateOnNewDocument(() => {
    let module;
    Object.defineProperty(window, "Module", {
      configurable: true,
      get: () => module,
      set: (m) => { m.arguments = ["--developer"]; module = m; },
    });
  });
}

const INPUT_KEYS = 0, INPUT_TOUCH = 2;

test("a phone: after a tap the prompts name the on-screen buttons, and PAUSE leaves the death overlay as they say", async () => {
  const context = await browser.createBrowserContext();
  const page = await openGame(context, server.url,
    { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true }, developerGame);
  page.context_ = context;
  const shot = (name) => page.screenshot({ path: process.env.UMBRAFELL_WEB_SHOTS ? process.env.UMBRAFELL_WEB_SHOTS + "/" + name : "/dev/null" }).catch(() => {});
  const tap = async (selector, frames = 4) => {
    const box = await (await page.$(selector)).boundingBox();
    await page.touchscreen.touchStart(box.x + box.width / 2, box.y + box.height / 2);
    await moreFrames(page, frames);
    await page.touchscreen.touchEnd();
    await moreFrames(page, 2);
  };
  await waitFrames(page, 3, 60000);
  await moreFrames(page, 5);
  assert.equal(await probe(page, "inputDevice"), INPUT_KEYS, "no input yet: the keys");
  assert.equal(await prompt(page, "cover"), "FRONT COVER  -  RIGHT / PGDN TO OPEN");

  await tap('#buttons .key[data-key="257"]');  // OK starts a run
  assert.ok(await until(page, async (p) => (await probe(p, "gs")) === GS_PLAY, 600), "OK starts a run");
  assert.equal(await probe(page, "inputDevice"), INPUT_TOUCH, "a tap on the controller is touch input");
  assert.equal(await prompt(page, "hud"), "PAD:Move   ITEM/NEXT:Use   PAUSE:Pause");
  assert.equal(await prompt(page, "cover"), "FRONT COVER  -  TAP THE BOOK TO OPEN");
  await moreFrames(page, 30);
  await shot("touch_hud_phone.png");

  // A lava floor (the developer hook): the standing hero is soon caught.
  assert.equal(await page.evaluate(() => window.Module._WebFigureFloor(0xC0FFEE01, 6, 4)), 1);
  await page.waitForFunction(() => window.Module._WebProbe(0) === 3, { timeout: 180000, polling: 100 });
  assert.equal(await prompt(page, "overlay"), "OK to restart   |   PAUSE for menu");
  await moreFrames(page, 40);
  await shot("touch_death_phone.png");
  await tap('#buttons .key[data-key="256"]');  // PAUSE, as the overlay says, goes to the menu
  assert.ok(await until(page, async (p) => (await probe(p, "gs")) === GS_MENU, 120), "PAUSE leaves the death overlay for the menu");

  // A tap on the game itself is touch input too; a key press brings the keys back.
  await press(page, "w");
  assert.equal(await probe(page, "inputDevice"), INPUT_KEYS);
  assert.equal(await prompt(page, "hud"), "W/A/S/D:Move   1-5:Use   ESC:Pause");
  await page.touchscreen.touchStart(195, 40);
  await moreFrames(page, 3);
  await page.touchscreen.touchEnd();
  await moreFrames(page, 2);
  assert.equal(await probe(page, "inputDevice"), INPUT_TOUCH, "a tap on the game");
  await closeGame(page);
});

test("without WebGL the page says so instead of staying blank", async () => {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.evaluateOnNewDocument(() => {
    const original = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (type, ...rest) {
      return /webgl/.test(String(type)) ? null : original.call(this, type, ...rest);
    };
  });
  await page.goto(server.url, { waitUntil: "load" });
  const shown = await page.evaluate(() => ({
    failure: getComputedStyle(document.getElementById("failure")).display,
    loading: getComputedStyle(document.getElementById("loading")).display,
    text: document.getElementById("message").textContent,
    script: !!document.querySelector('script[src="umbrafell.js"]'),
  }));
  assert.equal(shown.failure, "flex");
  assert.equal(shown.loading, "none");
  assert.match(shown.text, /needs WebGL/);
  assert.equal(shown.script, false, "the game is not even downloaded");
  await context.close();
});

test("settings in a browser: the wheel scrolls, the log downloads, the system is the browser, no console window", async () => {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  page.problems = [];
  page.logLines = [];
  page.on("console", (m) => {
    page.logLines.push(m.text());
    if (m.type() === "error") page.problems.push("console error: " + m.text());
  });
  page.on("pageerror", (e) => page.problems.push("page error: " + e.message));
  page.context_ = context;
  // Record downloads and the clipboard instead of leaving the page.
  await page.evaluateOnNewDocument(() => {
    window.downloads = [];
    const click = HTMLAnchorElement.prototype.click;
    HTMLAnchorElement.prototype.click = function () {
      if (!this.download) return click.call(this);
      const name = this.download;
      fetch(this.href).then((r) => r.text()).then((text) => window.downloads.push({ name, text }));
    };
    window.copied = [];
    Object.defineProperty(navigator, "clipboard", {
      value: { writeText: (t) => { window.copied.push(t); return Promise.resolve(); }, readText: () => Promise.resolve("") },
    });
  });
  await page.goto(server.url, { waitUntil: "load" });
  await waitFrames(page, 3, 60000);
  await click(page, 48, 52);           // the settings gear
  assert.ok(await until(page, async (p) => (await probe(p, "page")) === PAGE_SETTINGS, 60), "the gear opens the settings page");
  assert.equal((await settingsRow(page, "LOG FILE")).live, false, "the diagnostics rows start below the view");
  await page.mouse.move(640, 400);
  for (let i = 0; i < 30 && !(await diagnosticsLive(page)); i++) {  // down to the diagnostics rows
    await page.mouse.wheel({ deltaY: 400 });
    await moreFrames(page, 2);
  }
  assert.ok(await diagnosticsLive(page), "the wheel scrolls the diagnostics rows into view");
  const console_ = await settingsRow(page, "CONSOLE WINDOW");
  assert.ok(console_, "a browser names the option CONSOLE WINDOW");
  const centre = (r) => [r.x + r.w / 2, r.y + r.h / 2];
  await page.screenshot({ path: process.env.UMBRAFELL_WEB_SHOTS ? process.env.UMBRAFELL_WEB_SHOTS + "/settings_diagnostics.png" : "/dev/null" }).catch(() => {});
  await click(page, ...centre(await settingsRow(page, "LOG FILE")));            // OPEN LOG FILE
  await click(page, ...centre(await settingsRow(page, "SYSTEM INFORMATION")));  // COPY DETAILS
  await click(page, ...centre(console_));                                       // CONSOLE WINDOW
  assert.ok(await until(page, (p) => p.evaluate(() => window.downloads.length > 0 && window.copied.length > 0), 120));
  const [log] = await page.evaluate(() => window.downloads);
  assert.equal(log.name, "umbrafell_console.log");
  assert.match(log.text, /^\[INFO\] Umbrafell started/);
  const info = (await page.evaluate(() => window.copied)).join("\n");
  assert.match(info, /System: Web \(Mozilla\/5\.0 .*Chrome/, "the system is the browser, by its agent");
  assert.match(info, /Logical CPU processors: [1-9]/);
  assert.match(info, /Graphics adapter: .+/);
  assert.ok(page.logLines.some((l) => l.includes("Could not open the console window")),
    "the console window option logs that it cannot open and switches itself off");
  await closeGame(page);
});

// A standard-mapping pad scripted in the page: navigator.getGamepads answers
// with it while it is plugged in, and plugging fires the browser's
// gamepadconnected (unplugging gamepaddisconnected) event, as a real pad does.
// The game reads it through raylib's web path: the events mark the slot ready,
// and every frame polls navigator.getGamepads() for its buttons and axes.
// window.umbPad.set(button, down) holds a button (the standard mapping's
// numbers: 0 A, 1 B, 9 START, 12..15 d-pad up, down, left, right);
// window.umbPad.stick(x, y) tilts the left stick; window.umbPad.rumbles counts
// the vibration effects the game asked for.
function scriptedPad() {
  const pad = {
    id: "Scripted pad (STANDARD GAMEPAD Vendor: 0000 Product: 0000)",
    index: 0, connected: false, mapping: "standard", timestamp: 0,
    axes: [0, 0, 0, 0],
    buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })),
    vibrationActuator: {
      type: "dual-rumble",
      playEffect() { window.umbPad.rumbles++; return Promise.resolve("complete"); },
      reset() { return Promise.resolve("complete"); },
    },
  };
  const touch = () => { pad.timestamp = performance.now(); };
  window.umbPad = {
    pad, rumbles: 0,
    set(button, down) { pad.buttons[button] = { pressed: down, touched: down, value: down ? 1 : 0 }; touch(); },
    stick(x, y) { pad.axes[0] = x; pad.axes[1] = y; touch(); },
    plug(on) {
      pad.connected = on;
      touch();
      const ev = new Event(on ? "gamepadconnected" : "gamepaddisconnected");
      Object.defineProperty(ev, "gamepad", { value: pad });
      window.dispatchEvent(ev);
    },
  };
  const getGamepads = () => [pad.connected ? pad : null, null, null, null];
  Object.defineProperty(Navigator.prototype, "getGamepads", { value: getGamepads, configurable: true, writable: true });
}

const PAD_A = 0, PAD_B = 1, PAD_START = 9, PAD_UP = 12, PAD_DOWN = 13, PAD_LEFT = 14, PAD_RIGHT = 15;

// A pad button held for a few frames, then let go.
async function padPress(page, button, frames = 3) {
  await page.evaluate((b) => window.umbPad.set(b, true), button);
  await moreFrames(page, frames);
  await page.evaluate((b) => window.umbPad.set(b, false), button);
  await moreFrames(page, 2);
}

// Holds the d-pad button (or tilts the stick) until the hero leaves its tile,
// watched frame by frame in the page; true when it moved.
async function padStep(page, how) {
  const from = [await probe(page, "px"), await probe(page, "py")];
  const moved = await page.evaluate((how, from) => new Promise((done) => {
    if (how.button !== undefined) window.umbPad.set(how.button, true);
    else window.umbPad.stick(how.x, how.y);
    let frames = 0;
    const look = () => {
      const M = window.Module;
      const gone = M._WebProbe(1) !== from[0] || M._WebProbe(2) !== from[1] || M._WebProbe(0) !== 1;
      if (gone || ++frames > 60) {
        if (how.button !== undefined) window.umbPad.set(how.button, false);
        else window.umbPad.stick(0, 0);
        return done(gone);
      }
      requestAnimationFrame(look);
    };
    look();
  }), how, from);
  await moreFrames(page, 2);
  return moved && ((await probe(page, "px")) !== from[0] || (await probe(page, "py")) !== from[1]);
}

// The neighbours of the hero the game would let it walk onto: plain floor or a coin.
async function openSides(page) {
  const rows = await readFloor(page);
  const x = await probe(page, "px"), y = await probe(page, "py");
  const sides = [
    { dx: 1, dy: 0, button: PAD_RIGHT, x: 0.95, y: 0.2 }, { dx: -1, dy: 0, button: PAD_LEFT, x: -0.95, y: -0.2 },
    { dx: 0, dy: 1, button: PAD_DOWN, x: 0.2, y: 0.95 }, { dx: 0, dy: -1, button: PAD_UP, x: -0.2, y: -0.95 },
  ];
  return sides.filter((s) => ".$".includes((rows[y + s.dy] || "")[x + s.dx]));
}

test("a gamepad through the browser's Gamepad API: A starts a run, the d-pad and the stick walk, START pauses, unplugging pauses", async () => {
  const context = await browser.createBrowserContext();
  const page = await openGame(context, server.url, undefined, (p) => p.evaluateOnNewDocument(scriptedPad));
  page.context_ = context;
  await waitFrames(page, 3, 60000);
  await moreFrames(page, 5);
  assert.equal(await probe(page, "activePad"), -1, "no pad plays before one is plugged in");
  await page.evaluate(() => window.umbPad.plug(true));
  await moreFrames(page, 3);
  assert.equal(await probe(page, "gs"), GS_MENU);
  assert.equal(await probe(page, "activePad"), -1, "a pad plugged in plays once it sends input");

  // The d-pad switches the home focus on at the gate, A opens it.
  await padPress(page, PAD_DOWN);
  assert.equal(await probe(page, "activePad"), 0, "the first pad that sends input plays");
  assert.equal(await probe(page, "padPrompts"), 1, "the prompts show the pad's buttons");
  await padPress(page, PAD_A);
  assert.ok(await until(page, async (p) => (await probe(p, "gs")) === GS_PLAY, 600), "the d-pad and A start a run");
  await moreFrames(page, 5);

  // One step with the d-pad and one with the stick, each to a free side (an
  // enemy may end a try: A restarts after the overlay's delay).
  let dpad = false, stick = false;
  for (let attempt = 0; attempt < 6 && !(dpad && stick); attempt++) {
    if ((await probe(page, "gs")) === GS_DEAD) {
      await moreFrames(page, 40);
      await padPress(page, PAD_A);
      await until(page, async (p) => (await probe(p, "gs")) === GS_PLAY, 300);
    }
    const sides = await openSides(page);
    if (sides.length === 0) break;
    if (!dpad) dpad = await padStep(page, { button: sides[0].button });
    else stick = await padStep(page, { x: sides[0].x, y: sides[0].y });
  }
  assert.ok(dpad, "the d-pad walks the hero");
  assert.ok(stick, "the stick walks the hero");
  await page.screenshot({ path: process.env.UMBRAFELL_WEB_SHOTS ? process.env.UMBRAFELL_WEB_SHOTS + "/pad_play.png" : "/dev/null" }).catch(() => {});

  // START pauses and resumes (should an enemy strike first, A restarts and the pause follows).
  let paused = false;
  for (let i = 0; i < 3 && !paused; i++) {
    if ((await probe(page, "gs")) === GS_DEAD) {
      await moreFrames(page, 40);
      await padPress(page, PAD_A);
      await until(page, async (p) => (await probe(p, "gs")) === GS_PLAY, 300);
    }
    await padPress(page, PAD_START);
    paused = await until(page, async (p) => (await probe(p, "gs")) === GS_PAUSE, 60);
  }
  assert.ok(paused, "START pauses");
  await page.screenshot({ path: process.env.UMBRAFELL_WEB_SHOTS ? process.env.UMBRAFELL_WEB_SHOTS + "/pad_pause.png" : "/dev/null" }).catch(() => {});
  await padPress(page, PAD_B);
  assert.ok(await until(page, async (p) => (await probe(p, "gs")) === GS_PLAY, 60), "B resumes from the pause menu");

  // Unplugging the pad that plays pauses the run; plugged back in, START resumes.
  await page.evaluate(() => window.umbPad.plug(false));
  assert.ok(await until(page, async (p) => (await probe(p, "gs")) === GS_PAUSE, 60), "unplugging the pad pauses");
  assert.equal(await probe(page, "activePad"), -1, "the unplugged pad no longer plays");
  await page.evaluate(() => window.umbPad.plug(true));
  await moreFrames(page, 2);
  await padPress(page, PAD_START);
  assert.ok(await until(page, async (p) => (await probe(p, "gs")) === GS_PLAY, 60), "START resumes with the pad back");
  await closeGame(page);
});
