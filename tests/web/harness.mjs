// What the browser tests and the figures script share: a static server for
// build-web/ on 127.0.0.1, Debian's chromium started headless through
// puppeteer-core (WebGL through SwiftShader), and helpers to wait for the game.
import http from "node:http";
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";

const here = path.dirname(fileURLToPath(import.meta.url));
export const SITE = path.resolve(process.env.UMBRAFELL_WEB_DIR || path.join(here, "..", "..", "build-web"));
export const CHROMIUM = process.env.UMBRAFELL_CHROMIUM || "/usr/bin/chromium";

const TYPES = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".mp3": "audio/mpeg", ".png": "image/png",
};

// Serves SITE on 127.0.0.1 at a free port; counts the bytes sent per path.
export async function serve() {
  const sent = new Map();
  const server = http.createServer((req, res) => {
    let rel = decodeURIComponent(new URL(req.url, "http://127.0.0.1").pathname);
    if (rel.endsWith("/")) rel += "index.html";
    const file = path.resolve(SITE, "." + rel);
    if (!file.startsWith(SITE + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404, { "Content-Type": "text/plain" });
      res.end("not found");
      return;
    }
    const body = fs.readFileSync(file);
    sent.set(rel, (sent.get(rel) || 0) + body.length);
    res.writeHead(200, {
      "Content-Type": TYPES[path.extname(file)] || "application/octet-stream",
      "Content-Length": body.length,
      "Cache-Control": "no-store",
    });
    res.end(body);
  });
  await new Promise((ok) => server.listen(0, "127.0.0.1", ok));
  const url = `http://127.0.0.1:${server.address().port}/`;
  return { url, sent, close: () => new Promise((ok) => server.close(ok)) };
}

// Starts headless chromium; sound stays locked until a key press or tap, as
// in a browser a player opens.
export async function launch() {
  return puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    args: [
      "--no-sandbox",
      "--use-gl=angle",
      "--use-angle=swiftshader",
      "--enable-unsafe-swiftshader",
      "--ignore-gpu-blocklist",
      "--autoplay-policy=user-gesture-required",
      "--disable-background-timer-throttling",
      "--disable-renderer-backgrounding",
      "--disable-backgrounding-occluded-windows",
    ],
    defaultViewport: { width: 1280, height: 720 },
  });
}

// Opens the page, recording console errors and page errors in page.problems;
// prepare(page), when given, runs before the page loads.
export async function openGame(browser, url, viewport, prepare) {
  const page = await browser.newPage();
  page.problems = [];
  page.logLines = [];
  page.on("console", (m) => {
    page.logLines.push(m.text());
    if (m.type() === "error") page.problems.push("console error: " + m.text());
  });
  page.on("pageerror", (e) => page.problems.push("page error: " + e.message + (process.env.UMBRAFELL_WEB_STACKS ? "\n" + e.stack : "")));
  if (viewport) await page.setViewport(viewport);
  if (prepare) await prepare(page);
  await page.goto(url, { waitUntil: "load" });
  return page;
}

// Waits until the game has drawn `frames` frames in total (or failed).
export async function waitFrames(page, frames = 1, timeout = 30000) {
  await page.waitForFunction(
    (n) => window.umbrafellFailed || (window.Module && window.Module.umbFrames >= n),
    { timeout, polling: 50 }, frames);
  const failed = await page.evaluate(() => window.umbrafellFailed || "");
  if (failed) throw new Error("the game failed to start: " + failed);
}

// Waits for n more frames after now (up to timeout ms).
export async function moreFrames(page, n, timeout = 30000) {
  const now = await page.evaluate(() => window.Module.umbFrames | 0);
  await waitFrames(page, now + n, timeout);
}

// The colour [r, g, b] of the page at (x, y) in CSS pixels, from a screenshot.
export async function pixel(page, x, y) {
  const png = await page.screenshot({ encoding: "base64", clip: { x, y, width: 1, height: 1 }, captureBeyondViewport: false });
  return page.evaluate((data) => new Promise((ok, fail) => {
    const img = new Image();
    img.onload = () => {
      const c = document.createElement("canvas");
      c.width = img.width;
      c.height = img.height;
      const g = c.getContext("2d");
      g.drawImage(img, 0, 0);
      const d = g.getImageData(0, 0, 1, 1).data;
      ok([d[0], d[1], d[2]]);
    };
    img.onerror = () => fail(new Error("screenshot did not decode"));
    img.src = "data:image/png;base64," + data;
  }), png);
}

// A click as a player makes it: held for a few frames (a press and release
// inside one frame would never be seen by a game that polls once a frame).
export async function click(page, x, y) {
  await page.mouse.move(x, y);
  await moreFrames(page, 2);
  await page.mouse.down();
  await moreFrames(page, 3);
  await page.mouse.up();
  await moreFrames(page, 3);
}

// A key held for a few frames, then released.
export async function press(page, key, frames = 3) {
  await page.keyboard.down(key);
  await moreFrames(page, frames);
  await page.keyboard.up(key);
  await moreFrames(page, 2);
}

// Reads a fact of the running game (see WebProbe in src/game/game.cpp).
export const PROBE = {
  gs: 0, px: 1, py: 2, runCoins: 3, balance: 4, mw: 5, mh: 6, stride: 7, map: 8, round: 9, page: 10, activePad: 11,
  padPrompts: 12, inputDevice: 13,
};
export async function probe(page, what) {
  return page.evaluate((w) => window.Module._WebProbe(w), PROBE[what]);
}

// Reads a prompt as the game would draw it now (see WebPrompt in src/game/game.cpp).
export const PROMPT = { hud: 0, overlay: 1, cover: 2 };
export async function prompt(page, which) {
  return page.evaluate((w) => {
    const M = window.Module;
    let text = "";
    for (let i = M._WebPrompt(w); M.HEAPU8[i]; i++) text += String.fromCharCode(M.HEAPU8[i]);
    return text;
  }, PROMPT[which]);
}
