// The browser build's figures, printed beside their goals: the page's load to both windows
// drawn, online and offline from the cache, what it transfers (gzip), a frame's cost in
// WebAssembly beside the desktop's, the browser's processor share during a run at "max",
// and a GIF's recording time beside the desktop's. Headless Chromium on 127.0.0.1.
import { execFileSync } from 'node:child_process';
import { copyFileSync, cpSync, mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { startBrowser, untilInstalled, untilStarted } from '../../tests/apps/web/browser.mjs';

// The desktop's frame, from bench_movies just before (scripts/bench), else an earlier figure.
const measuredDesktopUs = Number(process.env.GEOMOVIES_DESKTOP_FRAME_US);
const kDesktopFrameUs = measuredDesktopUs > 0 ? measuredDesktopUs : 8;
const desktopFrameSource = measuredDesktopUs > 0 ? 'measured just now' : 'an earlier figure';
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Processor time in seconds of the processes below rootPid, from /proc.
function descendantsCpuSeconds(rootPid) {
  const ticksPerSecond = 100;   // USER_HZ on Linux
  const parents = new Map(), seconds = new Map();
  for (const entry of readdirSync('/proc').filter((e) => /^\d+$/.test(e))) {
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parents.set(Number(entry), Number(fields[1]));
      seconds.set(Number(entry), (Number(fields[11]) + Number(fields[12])) / ticksPerSecond);
    } catch { /* gone meanwhile */ }
  }
  const below = (pid) => { for (let p = parents.get(pid); p > 1; p = parents.get(p) ?? 0) if (p === rootPid) return true; return false; };
  let total = 0;
  for (const [pid, t] of seconds) if (below(pid)) total += t;
  return total;
}

// A run has ended once the canvas has taken no picture for a while: its frames come every
// 50 ms at "max", and its first one a second after start-up at most.
async function untilRunEnded(page) {
  let last = -1;
  for (;;) {
    await page.waitForTimeout(1200);
    const drawn = await page.evaluate(() => window.geomoviesTest.drawn);
    if (drawn === last) return;
    last = drawn;
  }
}

// The site as it ships, and the copy the browser is given: the same site with the program
// that has the frame-cost hook (GEOMOVIES_BENCH_PROGRAM), which the shipped one lacks.
const site = process.env.GEOMOVIES_SITE;
const benchSite = mkdtempSync(join(tmpdir(), 'geomovies-bench-site-'));
cpSync(site, benchSite, { recursive: true });
for (const name of ['geomovies.js', 'geomovies.wasm'])
  copyFileSync(join(process.env.GEOMOVIES_BENCH_PROGRAM, name), join(benchSite, name));
process.env.GEOMOVIES_SITE = benchSite;
const browser = await startBrowser();
try {
  // Load to both windows drawn, over several fresh pages; and what a load transfers.
  const loads = [];
  for (let i = 0; i < 7; ++i) {
    const context = await browser.browser.newContext();
    const page = await context.newPage();
    await page.goto(`${browser.url}?test`);
    await untilStarted(page);
    await page.waitForFunction(() => typeof window.geomoviesTest.drawnAt === 'number');
    loads.push(await page.evaluate(() => window.geomoviesTest.drawnAt));
    await context.close();
  }
  console.log(`page load to both windows drawn: median ${median(loads).toFixed(0)} ms of ${loads.length} loads ` +
              `(fastest ${Math.min(...loads).toFixed(0)} ms; goal < 1000 ms)`);
  // The same from the service worker's copy, with the network off.
  {
    const context = await browser.browser.newContext();
    const page = await context.newPage();
    await page.goto(`${browser.url}?test`);
    await untilStarted(page);
    await untilInstalled(page);
    await context.setOffline(true);
    const offline = [];
    for (let i = 0; i < 7; ++i) {
      await page.reload();
      await untilStarted(page);
      await page.waitForFunction(() => typeof window.geomoviesTest.drawnAt === 'number');
      offline.push(await page.evaluate(() => window.geomoviesTest.drawnAt));
    }
    console.log(`page load to both windows drawn, offline from the cache: median ${median(offline).toFixed(0)} ms ` +
                `of ${offline.length} loads (goal < 500 ms)`);
    await context.close();
  }
  // The service worker keeps every file of the site after the first visit, so a visit
  // transfers them all.
  let gzipped = 0;
  const parts = [];
  for (const name of readdirSync(site).sort()) {
    const size = gzipSync(readFileSync(`${site}/${name}`), { level: 9 }).length;
    gzipped += size;
    parts.push(`${name} ${(size / 1024).toFixed(1)} kB`);
  }
  console.log(`everything the page transfers, gzip: ${(gzipped / 1024).toFixed(0)} kB (goal < 1024 kB): ${parts.join(', ')}`);

  // A frame's drawing cost, and the processor share of a whole run at "max".
  const page = await browser.open();
  await untilStarted(page);
  await page.getByRole('button', { name: 'Triangle', exact: true }).click();
  await page.waitForTimeout(200);
  const frameUs = await page.evaluate(() => window.geomoviesTest.program._geo_frame_cost_us(20000));
  console.log(`a frame (erase, transform, draw) in WebAssembly: ${frameUs.toFixed(2)} us, ` +
              `${(frameUs / kDesktopFrameUs).toFixed(2)} x the desktop's ${kDesktopFrameUs} us, ${desktopFrameSource} (goal <= 3 x)`);
  // Without the tests' hook, which reads the whole picture at every wait.
  await page.goto(browser.url);
  await untilStarted(page);
  await page.getByRole('button', { name: 'Triangle', exact: true }).click();
  // Chromium's processes are this one's descendants.
  const root = process.pid;
  const cpu0 = descendantsCpuSeconds(root), wall0 = performance.now();
  await page.getByRole('button', { name: 'Movies', exact: true }).click();
  await untilRunEnded(page);
  // The quiet second at the end is no part of the run.
  const cpu = descendantsCpuSeconds(root) - cpu0, wall = (performance.now() - wall0) / 1000 - 1.2;
  console.log(`the browser during a run at "max": ${(100 * cpu / wall).toFixed(1)} % of one core ` +
              `(${cpu.toFixed(2)} s in ${wall.toFixed(1)} s, all of headless Chromium's processes; ` +
              'the desktop program\'s share is bench_repaint\'s figure)');
  await page.close();

  // Save Movies as GIF… at 50 ms a frame, from the menu's entry to the download, against
  // the desktop program's whole --movies run, start-up included.
  const recordings = [];
  const recording = await browser.open('?test', { acceptDownloads: true });
  await untilStarted(recording);
  for (let i = 0; i < 5; ++i) {
    await recording.locator('canvas').click({ button: 'right' });
    const started = performance.now();
    await Promise.all([recording.waitForEvent('download'),
                       recording.getByRole('menuitem', { name: /^Save Movies as GIF/ }).click()]);
    recordings.push(performance.now() - started);
  }
  await recording.close();
  const scratch = mkdtempSync(join(tmpdir(), 'geomovies-bench-'));
  const desktop = [];
  for (let i = 0; i < 5; ++i) {
    const started = performance.now();
    execFileSync(process.env.GEOMOVIES_PROGRAM, ['--movies', join(scratch, 'movies.gif')]);
    desktop.push(performance.now() - started);
  }
  rmSync(scratch, { recursive: true });
  console.log(`recording the movies as a GIF at 50 ms a frame: in the browser ${median(recordings).toFixed(0)} ms ` +
              `(median of ${recordings.length}, from the menu's entry to the download, the worker's start included); ` +
              `the desktop's geomovies --movies ${median(desktop).toFixed(0)} ms (median of ${desktop.length}, start-up included)`);
} finally {
  await browser.close();
  rmSync(benchSite, { recursive: true });
}
