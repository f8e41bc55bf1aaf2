// Prints the web build's figures (not a test; scripts/web_figures.sh runs it):
// the first download before the home screen (as served, music not included),
// the time from page load to the first drawn home frame in headless chromium,
// and an empty frame, the home menu and a playing frame on the largest floor
// of the normal and the dark kind (76 x 42, round 41, one fixed run seed, reached through the
// page's developer hook) as ratios to the empty frame, with what WebGL is
// asked to do per frame. Frames are timed with WebGL's work waited for (finish).
import { serve, launch, openGame, waitFrames, moreFrames, press, probe } from "./harness.mjs";

const SAMPLES = +(process.env.UMBRAFELL_FIGURE_FRAMES || 60);
// A figure is a measurement, not a test: on a busy machine a slow frame is waited for.
const PATIENCE = 300000;

function median(list) {
  const s = [...list].sort((a, b) => a - b);
  return s.length ? s[Math.floor(s.length / 2)] : NaN;
}

// One frame in figure mode `mode`: its time in ms.
async function oneFrame(page, mode) {
  await page.evaluate((m) => { window.Module.umbFigureMode = m; }, mode);
  await moreFrames(page, 1, PATIENCE);
  return page.evaluate(() => window.Module.umbLastFrameMs);
}

// Median times (ms) of the game's frame as it stands and of an empty frame,
// over SAMPLES frames of each, taken in alternating runs of a few frames (the
// first frame of a run, after the switch, is not counted): the machine is
// shared, and alternating runs meet the same load, so the ratio holds when the
// load changes while the figures are taken.
async function alternatingMs(page) {
  const RUN = 4;
  const game = [], empty = [];
  while (game.length < SAMPLES) {
    for (const [mode, list] of [[2, empty], [1, game]]) {
      await oneFrame(page, mode);
      for (let i = 0; i < RUN; i++) list.push(await oneFrame(page, mode));
    }
  }
  await page.evaluate(() => { window.Module.umbFigureMode = 0; });
  return { game: median(game), empty: median(empty) };
}

// What WebGL is asked to do in one frame in figure mode `mode`, averaged over
// `frames` frames: draw calls and their vertices, texture binds, buffer
// uploads and their bytes, program switches and state changes (blend, enable,
// disable). Counted by wrapping the context's methods for these frames only,
// apart from the timed ones (the wrapping itself costs time).
async function glCounts(page, mode, frames) {
  await page.evaluate((m) => {
    const gl = window.GLctx;
    const c = (window.umbGlCounts = { draws: 0, vertices: 0, binds: 0, uploads: 0, bytes: 0, programs: 0, states: 0 });
    const wrap = (name, count) => {
      const plain = gl[name];
      gl["umbPlain_" + name] = plain;
      gl[name] = function (...a) { count(a); return plain.apply(gl, a); };
    };
    wrap("drawElements", (a) => { c.draws++; c.vertices += a[1]; });
    wrap("drawArrays", (a) => { c.draws++; c.vertices += a[2]; });
    wrap("bindTexture", () => c.binds++);
    wrap("bufferSubData", (a) => { c.uploads++; c.bytes += a[2] ? a[2].byteLength || 0 : 0; });
    wrap("bufferData", (a) => { c.uploads++; c.bytes += typeof a[1] === "number" ? a[1] : a[1] ? a[1].byteLength || 0 : 0; });
    wrap("useProgram", () => c.programs++);
    for (const name of ["enable", "disable", "blendFunc", "blendFuncSeparate", "blendEquation", "scissor", "viewport"])
      wrap(name, () => c.states++);
    window.Module.umbFigureMode = m;
  }, mode);
  await moreFrames(page, 2, PATIENCE);
  await page.evaluate(() => {
    for (const k in window.umbGlCounts) window.umbGlCounts[k] = 0;
    window.umbGlFrom = window.Module.umbFrames;
  });
  await moreFrames(page, frames, PATIENCE);
  const [c, counted] = await page.evaluate(() => {
    const gl = window.GLctx;
    for (const k of Object.keys(gl)) if (k.startsWith("umbPlain_")) { gl[k.slice(9)] = gl[k]; delete gl[k]; }
    window.Module.umbFigureMode = 0;
    return [window.umbGlCounts, window.Module.umbFrames - window.umbGlFrom];
  });
  const per = (v) => (v / counted).toFixed(0);
  return `${per(c.draws)} draw calls (${per(c.vertices)} vertices), ${per(c.binds)} texture binds, ` +
    `${per(c.uploads)} buffer uploads (${(c.bytes / counted / 1024).toFixed(0)} KB), ${per(c.programs)} program switches, ` +
    `${per(c.states)} state changes`;
}

const server = await serve();
const browser = await launch();
try {
  const context = await browser.createBrowserContext();
  // The round jumps are developer keys: the game starts with --developer (the
  // page's Module, made by web/index.html, is handed the argument).
  const page = await openGame(context, server.url, undefined, (p) => p.evaluateOnNewDocument(() => {
    let module;
    Object.defineProperty(window, "Module", {
      configurable: true,
      get: () => module,
      set: (m) => { m.arguments = ["--developer"]; module = m; },
    });
  }));
  await waitFrames(page, 1, 120000);
  const firstFrameS = (await page.evaluate(() => window.Module.umbFirstFrameAt)) / 1000;
  const first = ["/index.html", "/umbrafell.js", "/umbrafell.wasm", "/umbrafell.data"]
    .reduce((sum, p) => sum + (server.sent.get(p) || 0), 0);
  await moreFrames(page, 30, PATIENCE);

  const home = await alternatingMs(page);
  const homeGl = await glCounts(page, 1, 10);
  await press(page, "Enter");
  for (let i = 0; i < 600 && (await probe(page, "gs")) !== 1; i++) await moreFrames(page, 1, PATIENCE);
  // The largest floors (76 x 42, round 41) of the normal and the dark kind
  // from one fixed run seed, so that two builds measure the same floors (a
  // developer hook of the page, like the round keys). On a lava floor the
  // standing hero is soon caught by the lava.
  const KINDS = [["normal", 0], ["dark", 3]];
  const playing = [];
  for (const [name, kind] of KINDS) {
    const done = await page.evaluate((k) => window.Module._WebFigureFloor(0xC0FFEE01, 41, k), kind);
    if (!done) throw new Error(`the page did not go to the ${name} floor`);
    await moreFrames(page, 30, PATIENCE);
    const floor = `${name} ${await probe(page, "mw")} x ${await probe(page, "mh")}, round ${await probe(page, "round")}`;
    const ms = await alternatingMs(page);
    const gl = await glCounts(page, 1, 10);
    if ((await probe(page, "gs")) !== 1) throw new Error(`the run on the ${name} floor ended while it was measured`);
    playing.push({ floor, ms, gl });
  }
  const emptyGl = await glCounts(page, 2, 10);
  const size = await page.evaluate(() => [document.getElementById("canvas").width, document.getElementById("canvas").height]);
  const attrs = await page.evaluate(() => {
    const a = window.GLctx.getContextAttributes();
    return ["antialias", "alpha", "depth", "stencil"].map((k) => `${k} ${a[k] ? "on" : "off"}`).join(", ");
  });
  const empty = [home, ...playing.map((p) => p.ms)].reduce((sum, f) => sum + f.empty, 0) / (playing.length + 1);
  console.log(`web figures (headless chromium, SwiftShader WebGL, canvas ${size[0]}x${size[1]}, ${attrs};`);
  console.log(`  medians of ${SAMPLES} frames, each figure in runs of 4 frames alternating with empty ones)`);
  console.log(`  first download (html + js + wasm + data, no music): ${(first / 1e6).toFixed(2)} MB   (goal <= 8 MB)`);
  console.log(`  page load to the first drawn home frame:           ${firstFrameS.toFixed(2)} s   (goal <= 3 s)`);
  console.log(`  empty frame:                                        ${empty.toFixed(2)} ms  1.00`);
  console.log(`  home menu:                                          ${home.game.toFixed(2)} ms  ${(home.game / home.empty).toFixed(2)}`);
  for (const p of playing)
    console.log(`  playing, ${p.floor.padEnd(27)}    ${p.ms.game.toFixed(2)} ms  ${(p.ms.game / p.ms.empty).toFixed(2)}   (goal <= 2x)`);
  console.log(`  per frame, empty:   ${emptyGl}`);
  console.log(`  per frame, home:    ${homeGl}`);
  for (const p of playing) console.log(`  per frame, ${p.floor.split(" ")[0]}: ${p.gl}`);
  if (page.problems.length) console.log("  browser console problems:\n    " + page.problems.join("\n    "));
  await context.close();
} finally {
  await browser.close();
  await server.close();
}
