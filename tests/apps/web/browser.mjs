// The browser tests' fixture: the site served on 127.0.0.1, Debian's Chromium headless, and
// the desktop program whose pictures the page must reproduce.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before } from 'node:test';
import { chromium } from 'playwright-core';
import { serve } from '../../../scripts/serve-web.mjs';

const need = (name) => {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set: run these tests through ctest or scripts/test`);
  return value;
};

export async function startBrowser() {
  const server = await serve(need('GEOMOVIES_SITE'));
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu'],
  });
  const url = `http://127.0.0.1:${server.address().port}/`;
  return {
    url,
    browser,
    async open(query = '?test', options = {}) {
      return this.openIn(await browser.newContext({ viewport: { width: 800, height: 680 }, ...options }), query);
    },
    // A page of its own context, which closes with it; page.errors collects its uncaught errors.
    async openIn(context, query = '?test') {
      const page = await context.newPage();
      page.errors = [];
      page.on('pageerror', (error) => page.errors.push(error.message));
      page.on('close', () => context.close().catch(() => {}));
      await page.goto(url + query);
      return page;
    },
    async close() {
      await browser.close();
      server.close();
    },
  };
}

// The fixture for a test file: started before its tests, closed after them. The files run
// side by side, each with a browser of its own: their tests mostly wait on the page's timer.
export function useBrowser() {
  const fixture = {};
  before(async () => { Object.assign(fixture, await startBrowser()); });
  after(async () => { await fixture.close(); });
  return fixture;
}

// A run of "Movies" waits this often.
export const kRunWaits = 183;

export const click = (page, name) => page.getByRole('button', { name, exact: true }).click();

// A fresh page on which "Triangle" has drawn and "Movies" plays.
export async function openAndPlay(browser) {
  const page = await browser.open();
  await untilStarted(page);
  await click(page, 'Triangle');
  await click(page, 'Movies');
  return page;
}

export const openMenu = (page) => page.locator('canvas').click({ button: 'right' });
export const saveMovies = (page) => page.getByRole('menuitem', { name: /^Save Movies as GIF/ }).click();

// The GIF that "Save Movies as GIF…" downloads, as bytes.
export async function recordedGif(page) {
  const [download] = await Promise.all([page.waitForEvent('download', { timeout: 60000 }), (async () => {
    await openMenu(page);
    await saveMovies(page);
  })()]);
  assert.equal(download.suggestedFilename(), 'geomovies.gif');
  return readFileSync(await download.path());
}

export const testState = (page) => page.evaluate(() => {
  const { waits, times, timerStarts, ended } = window.geomoviesTest;
  return { waits, times, timerStarts, ended };
});

const scratch = mkdtempSync(join(tmpdir(), 'geomovies-web-'));

// The desktop program's --triangle picture, as a PNG file's bytes.
export function desktopTriangle() {
  const file = join(scratch, 'triangle.png');
  execFileSync(need('GEOMOVIES_PROGRAM'), ['--triangle', file]);
  return readFileSync(file);
}

// The desktop program's --movies GIF at that pace, as bytes.
export function desktopGif(frameTimeMs) {
  const file = join(scratch, `movies-${frameTimeMs}.gif`);
  execFileSync(need('GEOMOVIES_PROGRAM'), ['--movies', file, '--frame-time', String(frameTimeMs)]);
  return readFileSync(file);
}

// The desktop program's --numbers table: one object a frame, by the table's column names.
export function desktopNumbers() {
  const file = join(scratch, 'numbers.csv');
  execFileSync(need('GEOMOVIES_PROGRAM'), ['--numbers', file]);
  const [header, ...rows] = readFileSync(file, 'utf8').trim().split('\r\n');
  const names = header.split(',');
  return rows.map((row) => Object.fromEntries(row.split(',').map((value, i) => [names[i], value])));
}

// The desktop program's pictures at every wait of a run at "max" (as hashes) and its final
// picture, with a button pressed inside one wait if asked.
export function desktopRun(pressAt, button) {
  const final = join(scratch, `final-${pressAt ?? 0}-${button ?? ''}.png`);
  const args = pressAt ? [final, String(pressAt), button.toLowerCase()] : [final];
  const waits = execFileSync(need('GEOMOVIES_REFERENCE'), args, { encoding: 'utf8' }).trim().split('\n');
  return { waits, final: readFileSync(final) };
}

// How many pixels of a PNG differ, in red, green and blue, from the page's canvas pixel each
// lies in, the PNG being `factor` times larger than the canvas (-1: another size).
export function blocksDifferingFromCanvas(page, png, factor) {
  return page.evaluate(async ([base64, k]) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    const off = new OffscreenCanvas(bitmap.width, bitmap.height);
    off.getContext('2d').drawImage(bitmap, 0, 0);
    const big = off.getContext('2d').getImageData(0, 0, bitmap.width, bitmap.height);
    const canvas = document.querySelector('canvas');
    const small = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    if (big.width !== k * canvas.width || big.height !== k * canvas.height) return -1;
    let differing = 0;
    for (let y = 0; y < big.height; ++y) {
      for (let x = 0; x < big.width; ++x) {
        const b = 4 * (y * big.width + x), s = 4 * (Math.floor(y / k) * canvas.width + Math.floor(x / k));
        if (big.data[b] !== small[s] || big.data[b + 1] !== small[s + 1] || big.data[b + 2] !== small[s + 2]) ++differing;
      }
    }
    return differing;
  }, [png.toString('base64'), factor]);
}

// The page's hash of a PNG's picture (FNV-1a over red, green and blue, row by row).
export function pngHash(page, png) {
  return page.evaluate(async (base64) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    const off = new OffscreenCanvas(bitmap.width, bitmap.height);
    off.getContext('2d').drawImage(bitmap, 0, 0);
    const { data } = off.getContext('2d').getImageData(0, 0, bitmap.width, bitmap.height);
    const { pictureHash } = await import('./hash.js');
    return pictureHash(data);
  }, png.toString('base64'));
}

// How many pixels of the page's canvas differ from a PNG's of the same size.
export const pixelsDifferingFrom = (page, png) => blocksDifferingFromCanvas(page, png, 1);

export const waitsSoFar = (page) => page.evaluate(() => window.geomoviesTest.waits.length);

// Waits until the page has seen that many waits, or the program has ended.
export async function untilWaits(page, count, timeout = 60000) {
  await page.waitForFunction((n) => window.geomoviesTest.waits.length >= n || window.geomoviesTest.ended,
    count, { timeout, polling: 50 });
}

// Waits until the drawing window's caption reads so. A key or a menu entry reaches the
// program at its next pass of the message loop, so the caption follows a moment later.
export async function untilMoviesCaption(page, caption) {
  await page.waitForFunction((text) => document.querySelectorAll('.caption')[1].textContent === text, caption);
}

// Waits until the program's windows stand on the page.
export async function untilStarted(page) {
  await page.waitForSelector('section.window:not([hidden]) canvas', { state: 'attached' });
  await page.waitForFunction(() => document.querySelectorAll('section.window:not([hidden])').length === 2);
}

// Waits until the service worker has kept the site and controls the page.
export async function untilInstalled(page) {
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    while (!navigator.serviceWorker.controller) await new Promise((r) => setTimeout(r, 50));
  });
}
