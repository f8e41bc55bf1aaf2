// Prints the web build's figures (not a test; scripts/web_figures.sh runs it):
// the first download before the home screen (as served, music not included),
// the time from page load to the first drawn home frame in headless chromium,
// and an empty frame, the home menu and a playing frame on the largest floor
// (76 x 42, round 41, reached with the developer round jumps) as ratios to
// the empty frame. Frames are timed with WebGL's work waited for (finish).
import { serve, launch, openGame, waitFrames, moreFrames, press, probe } from "./harness.mjs";

const SAMPLES = +(process.env.UMBRAFELL_FIGURE_FRAMES || 60);

function median(list) {
  const s = [...list].sort((a, b) => a - b);
  return s.length ? s[Math.floor(s.length / 2)] : NaN;
}

// Median frame time (ms) over SAMPLES frames in figure mode `mode`.
async function frameMs(page, mode) {
  await page.evaluate((m) => { window.Module.umbFigureMode = m; }, mode);
  await moreFrames(page, 5);
  const times = [];
  for (let i = 0; i < SAMPLES; i++) {
    await moreFrames(page, 1);
    times.push(await page.evaluate(() => window.Module.umbLastFrameMs));
  }
  await page.evaluate(() => { window.Module.umbFigureMode = 0; });
  return median(times);
}

const server = await serve();
const browser = await launch();
try {
  const context = await browser.createBrowserContext();
  const page = await openGame(context, server.url);
  await waitFrames(page, 1, 120000);
  const firstFrameS = (await page.evaluate(() => window.Module.umbFirstFrameAt)) / 1000;
  const first = ["/index.html", "/umbrafell.js", "/umbrafell.wasm", "/umbrafell.data"]
    .reduce((sum, p) => sum + (server.sent.get(p) || 0), 0);
  await moreFrames(page, 30);

  const empty = await frameMs(page, 2);
  const home = await frameMs(page, 1);
  await press(page, "Enter");
  for (let i = 0; i < 600 && (await probe(page, "gs")) !== 1; i++) await moreFrames(page, 1);
  for (let i = 0; i < 8; i++) await press(page, "ArrowRight");   // five rounds a press: round 41
  await moreFrames(page, 30);
  const floor = `${await probe(page, "mw")} x ${await probe(page, "mh")}, round ${await probe(page, "round")}`;
  const playing = await frameMs(page, 1);

  const size = await page.evaluate(() => [document.getElementById("canvas").width, document.getElementById("canvas").height]);
  console.log(`web figures (headless chromium, SwiftShader WebGL, canvas ${size[0]}x${size[1]}, median of ${SAMPLES} frames)`);
  console.log(`  first download (html + js + wasm + data, no music): ${(first / 1e6).toFixed(2)} MB   (goal <= 8 MB)`);
  console.log(`  page load to the first drawn home frame:           ${firstFrameS.toFixed(2)} s   (goal <= 3 s)`);
  console.log(`  empty frame:                                        ${empty.toFixed(2)} ms  1.00`);
  console.log(`  home menu:                                          ${home.toFixed(2)} ms  ${(home / empty).toFixed(2)}`);
  console.log(`  playing, largest floor (${floor}):      ${playing.toFixed(2)} ms  ${(playing / empty).toFixed(2)}   (goal <= 2x)`);
  if (page.problems.length) console.log("  browser console problems:\n    " + page.problems.join("\n    "));
  await context.close();
} finally {
  await browser.close();
  await server.close();
}
