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

// Opens the page, recording console errors and page errors in page.problems.
export async function openGame(browser, url, viewport) {
  const page = await browser.newPage();
  page.problems = [];
  page.logLines = [];
  page.on("console", (m) => {
    page.logLines.push(m.text());
    if (m.type() === "error") page.problems.push("console error: " + m.text());
  });
  page.on("pageerror", (e) => page.problems.push("page error: " + e.message));
  if (viewport) await page.setViewport(viewport);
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

// Waits for n more frames after now.
export async function moreFrames(page, n) {
  const now = await page.evaluate(() => window.Module.umbFrames | 0);
  await waitFrames(page, now + n);
}

// Reads the canvas pixel at (x, y) in canvas pixels as [r, g, b].
export async function pixel(page, x, y) {
  return page.evaluate((x, y) => new Promise((ok) => {
    requestAnimationFrame(() => {
      const c = document.getElementById("canvas");
      const gl = c.getContext("webgl2") || c.getContext("webgl");
      const buf = new Uint8Array(4);
      gl.readPixels(x, c.height - 1 - y, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, buf);
      ok([buf[0], buf[1], buf[2]]);
    });
  }), x, y);
}
