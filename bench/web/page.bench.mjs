// The browser build's figures in each engine (Chromium, Firefox ESR, WebKitGTK), printed
// beside their goals: the page's load to both windows drawn, online and offline from the
// kept copy; a run's processor share, the whole browser, beside a bare page that draws the
// same turning triangle with the canvas's own lines at the same pace (bare.html), measured
// in turns in one run; a frame's cost in WebAssembly beside the desktop's; and a GIF's
// recording time. Then what the site transfers. GEOMOVIES_ENGINES picks engines,
// GEOMOVIES_BENCH_PARTS the parts ("load,frame,gif,share,site", comma-separated; all unless
// set): GEOMOVIES_BENCH_PARTS=share measures only the runs' shares.
import { execFileSync } from 'node:child_process';
import { copyFileSync, cpSync, existsSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { enginesToTest, launchEngine } from '../../tests/apps/web/engines.mjs';
import { untilStarted } from '../../tests/apps/web/program-state.mjs';
import { TestSite } from '../../tests/apps/web/site.mjs';

// The desktop's frame, from bench_movies just before (scripts/bench), else an earlier figure.
const measuredDesktopUs = Number(process.env.GEOMOVIES_DESKTOP_FRAME_US);
const kDesktopFrameUs = measuredDesktopUs > 0 ? measuredDesktopUs : 8;
const desktopFrameSource = measuredDesktopUs > 0 ? 'measured just now' : 'an earlier figure';
// The short form (GEOMOVIES_BENCH_SHORT=1), which the tests run so that a benchmark that broke
// is noticed: each figure once and briefly; its figures mean nothing.
const brief = process.env.GEOMOVIES_BENCH_SHORT === '1';
const kLoads = brief ? 1 : 7, kShareTurns = brief ? 1 : 5, kRecordings = brief ? 1 : 3;
// A run's span: from the click (or the bare page's start) to the last of its 183 frames at
// 50 ms, whose processor time is summed whole. Each page settles first, so that neither its
// own load nor the page closed before it falls into the span.
const kRunMs = brief ? 1000 : 183 * 50, kSettleMs = brief ? 200 : 2000;
const kParts = ['load', 'frame', 'gif', 'share', 'site'];
const parts = new Set((process.env.GEOMOVIES_BENCH_PARTS ?? kParts.join(',')).split(/[\s,]+/).filter(Boolean));
for (const part of parts) if (!kParts.includes(part)) throw new Error(`no part "${part}": ${kParts.join(', ')}`);
if (!existsSync(join(process.env.GEOMOVIES_BENCH_PROGRAM ?? '', 'geomovies.wasm'))) {
  console.log('page.bench.mjs: no page program with the frame-cost hook (build the browser tree with GEOMOVIES_BENCH=ON)');
  process.exit(77);
}
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// What a process of the browser's is, for the share's breakdown: its name, and for Chromium
// and Firefox the kind their helpers' command lines give (renderer, gpu-process; tab, rdd).
function kindOf(pid, name) {
  let command = '';
  try {
    command = readFileSync(`/proc/${pid}/cmdline`, 'utf8').replaceAll('\0', ' ');
  } catch { /* gone meanwhile */ }
  const kind = /--type=(\S+)/.exec(command) ?? /-contentproc\b.*\s(tab|gpu|socket|rdd|utility|forkserver)\b/.exec(command);
  return kind ? `${name} ${kind[1]}` : name;
}

// Processor time in seconds of each process below this one, the X servers left out: the
// browser, whichever processes it runs in, by process id, with its kind.
function browserCpuSeconds() {
  const ticksPerSecond = 100;   // USER_HZ on Linux
  const parents = new Map(), processes = new Map();
  for (const entry of readdirSync('/proc').filter((e) => /^\d+$/.test(e))) {
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      const name = stat.slice(stat.indexOf('(') + 1, stat.lastIndexOf(')'));
      if (name === 'Xvfb') continue;
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parents.set(Number(entry), Number(fields[1]));
      processes.set(Number(entry), { name, seconds: (Number(fields[11]) + Number(fields[12])) / ticksPerSecond });
    } catch { /* gone meanwhile */ }
  }
  const below = (pid) => { for (let p = parents.get(pid); p > 1; p = parents.get(p) ?? 0) if (p === process.pid) return true; return false; };
  const browser = new Map();
  for (const [pid, { name, seconds }] of processes) if (below(pid)) browser.set(pid, { kind: kindOf(pid, name), seconds });
  return browser;
}

// The share of one core the browser takes over a run's span, which start() begins on a
// page that has settled: the whole, and each kind of process's part of it.
async function shareDuring(start) {
  await sleep(kSettleMs);
  const cpu0 = browserCpuSeconds(), wall0 = performance.now();
  await start();
  await sleep(kRunMs - (performance.now() - wall0));
  const cpu = browserCpuSeconds(), wall = (performance.now() - wall0) / 1000;
  const kinds = new Map();
  for (const [pid, { kind, seconds }] of cpu) kinds.set(kind, (kinds.get(kind) ?? 0) + (seconds - (cpu0.get(pid)?.seconds ?? 0)) / wall);
  let total = 0;
  for (const share of kinds.values()) total += share;
  return { total, kinds };
}

// The median share of each kind of process over the turns, the largest first, as a line.
function byKind(shares) {
  const kinds = [...new Set(shares.flatMap((s) => [...s.kinds.keys()]))];
  const medians = kinds.map((k) => [k, median(shares.map((s) => s.kinds.get(k) ?? 0))]).filter(([, m]) => m >= 0.001);
  return medians.sort((a, b) => b[1] - a[1]).map(([k, m]) => `${k} ${(100 * m).toFixed(1)}`).join(', ');
}

const untilDrawnAt = (page) => page.waitFor(() => (typeof window.geomoviesTest?.drawnAt === 'number') && window.geomoviesTest.drawnAt);

// The site as it ships, and the copy the browser is given: the same site with the program
// that has the frame-cost hook (GEOMOVIES_BENCH_PROGRAM), which the shipped one lacks, and
// the bare page beside it.
const site = process.env.GEOMOVIES_SITE;
const benchSite = mkdtempSync(join(tmpdir(), 'geomovies-bench-site-'));
cpSync(site, benchSite, { recursive: true });
for (const name of ['geomovies.js', 'geomovies.wasm'])
  copyFileSync(join(process.env.GEOMOVIES_BENCH_PROGRAM, name), join(benchSite, name));
for (const name of ['bare.html', 'bare.js']) copyFileSync(join(dirname(fileURLToPath(import.meta.url)), name), join(benchSite, name));

async function figuresIn(name) {
  const served = await TestSite.start(benchSite);
  const engine = await launchEngine(name);
  const say = (text) => console.log(`${name}: ${text}`);
  try {
    if (parts.has('load')) {
      // Load to both windows drawn, over several fresh pages.
      const loads = [];
      for (let i = 0; i < kLoads; ++i) {
        const page = await engine.open(`${served.url}?test`);
        loads.push(await untilDrawnAt(page));
        await page.close();
      }
      say(`page load to both windows drawn: median ${median(loads).toFixed(0)} ms of ${loads.length} loads ` +
          `(fastest ${Math.min(...loads).toFixed(0)} ms; goal < 1000 ms)`);
      // The same from the kept copy, with nobody answering at the address.
      const page = await engine.open(`${served.url}?test`);
      await untilStarted(page);
      await page.waitFor(async () => { await navigator.serviceWorker.ready; return !!navigator.serviceWorker.controller; });
      await served.offline();
      const offline = [];
      for (let i = 0; i < kLoads; ++i) {
        await page.reload();
        offline.push(await untilDrawnAt(page));
      }
      await served.online();
      await page.close();
      say(`page load to both windows drawn, offline from the kept copy: median ${median(offline).toFixed(0)} ms ` +
          `of ${offline.length} loads (goal < 500 ms)`);
    }

    if (parts.has('frame') || parts.has('gif')) {
      const page = await engine.open(`${served.url}?test`);
      await untilStarted(page);
      await page.clickButton('Triangle');
      await sleep(200);
      if (parts.has('frame')) {
        // A frame's drawing cost. Once to warm up, as a run of the movies does: the engines
        // compile WebAssembly first fast and plainly, then the functions called often again,
        // optimised.
        const frameUs = await page.evaluate(() => {
          window.geomoviesTest.program._geo_frame_cost_us(20000);
          return window.geomoviesTest.program._geo_frame_cost_us(20000);
        });
        say(`a frame (erase, transform, draw) in WebAssembly: ${frameUs.toFixed(2)} us, ` +
            `${(frameUs / kDesktopFrameUs).toFixed(2)} x the desktop's ${kDesktopFrameUs} us, ${desktopFrameSource} (goal <= 3 x)`);
      }
      if (parts.has('gif')) {
        // Save Movies as GIF… at 50 ms a frame, from the menu's entry to the download.
        const recordings = [];
        for (let i = 0; i < kRecordings; ++i) {
          const started = performance.now();
          await page.download(async () => { await page.openMenu(); await page.chooseFromMenu('Save Movies as GIF'); });
          recordings.push(performance.now() - started);
        }
        say(`recording the movies as a GIF at 50 ms a frame: ${median(recordings).toFixed(0)} ms ` +
            `(median of ${recordings.length}, from the menu's entry to the whole download, the worker's start included)`);
      }
      await page.close();
    }
    if (!parts.has('share')) return;

    // The processor share of a run at "max", on the page as a class opens it (without the
    // tests' hook, which reads the whole picture at every wait), in turns with the bare
    // page's, each on a page of its own. The same with all four views over the picture, in
    // the same turns.
    const program = [], withViews = [], bare = [];
    for (let turn = 0; turn < kShareTurns; ++turn) {
      for (const [shares, keys] of [[program, []], [withViews, ['1', '2', '3', '4']]]) {
        const movies = await engine.open(served.url);
        await movies.waitFor(() => document.querySelectorAll('section.window:not([hidden])').length === 2);
        await movies.clickButton('Triangle');
        await movies.focus('canvas');
        await movies.press(...keys);
        shares.push(await shareDuring(() => movies.clickButton('Movies')));
        await movies.close();
      }
      const plain = await engine.open(`${served.url}bare.html`);
      bare.push(await shareDuring(() => plain.evaluate(() => window.startBareMovie())));
      await plain.close();
    }
    const totals = (shares) => shares.map((s) => s.total);
    const percents = (shares) => totals(shares).map((t) => (100 * t).toFixed(1)).join(', ');
    const ratio = median(totals(program)) / median(totals(bare));
    say(`the whole browser during a run at "max": ${(100 * median(totals(program))).toFixed(1)} % of one core, the bare page ` +
        `${(100 * median(totals(bare))).toFixed(1)} %, ${ratio.toFixed(2)} x (medians of ${kShareTurns} turns each, ` +
        `the whole span of each run, ${kRunMs / 1000} s, alternating; goal <= 1.0 x). Turns: program ${percents(program)}; ` +
        `bare ${percents(bare)}`);
    // Which process takes the difference: the page's own (the renderer, the tab, the web
    // process), or the one that composes and shows it.
    say(`by process, medians in % of one core: program ${byKind(program)}; bare ${byKind(bare)}`);
    say(`the whole browser during a run at "max" with all four views: ${(100 * median(totals(withViews))).toFixed(1)} % of one ` +
        `core, ${(median(totals(withViews)) / median(totals(program))).toFixed(2)} x the run without them (goal <= 1.2 x). ` +
        `Turns: ${percents(withViews)}`);
  } finally {
    // WebKit's driver tells the version with the first page.
    say(`${engine.version}`);
    await engine.close();
    await served.offline();
  }
}

try {
  for (const name of enginesToTest()) await figuresIn(name);
  if (parts.has('site')) await siteFigures();
} finally {
  rmSync(benchSite, { recursive: true });
}

async function siteFigures() {
  // The kept copy holds every file of the site after the first visit, so a visit transfers
  // them all.
  let gzipped = 0;
  const files = [];
  // The catalogues lie in a folder of their own.
  for (const name of readdirSync(site, { recursive: true }).sort()) {
    if (!statSync(join(site, name)).isFile()) continue;
    const size = gzipSync(readFileSync(join(site, name)), { level: 9 }).length;
    gzipped += size;
    files.push(`${name} ${(size / 1024).toFixed(1)} kB`);
  }
  console.log(`everything the page transfers, gzip: ${(gzipped / 1024).toFixed(0)} kB (goal < 1024 kB): ${files.join(', ')}`);
  // The desktop's whole --movies run, start-up included, beside the recordings above.
  const scratch = mkdtempSync(join(tmpdir(), 'geomovies-bench-'));
  const desktop = [];
  for (let i = 0; i < (brief ? 1 : 5); ++i) {
    const started = performance.now();
    execFileSync(process.env.GEOMOVIES_PROGRAM, ['--movies', join(scratch, 'movies.gif')]);
    desktop.push(performance.now() - started);
  }
  rmSync(scratch, { recursive: true });
  console.log(`the desktop's geomovies --movies: ${median(desktop).toFixed(0)} ms (median of ${desktop.length}, start-up included)`);
}
