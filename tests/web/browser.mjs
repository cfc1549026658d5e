// The browser tests' fixture: the site served on 127.0.0.1, Debian's Chromium headless, and
// the desktop program whose pictures the page must reproduce.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import { serve } from '../../scripts/serve-web.mjs';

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
      const page = await browser.newPage({ viewport: { width: 800, height: 680 }, ...options });
      page.errors = [];
      page.on('pageerror', (error) => page.errors.push(error.message));
      await page.goto(url + query);
      return page;
    },
    async close() {
      await browser.close();
      server.close();
    },
  };
}

const scratch = mkdtempSync(join(tmpdir(), 'geomovies-web-'));

// The desktop program's --triangle picture, as a PNG file's bytes.
export function desktopTriangle() {
  const file = join(scratch, 'triangle.png');
  execFileSync(need('GEOMOVIES_PROGRAM'), ['--triangle', file]);
  return readFileSync(file);
}

// The desktop program's pictures at every wait of a run at "max" (as hashes) and its final
// picture, with a button pressed inside one wait if asked.
export function desktopRun(pressAt, button) {
  const final = join(scratch, `final-${pressAt ?? 0}-${button ?? ''}.png`);
  const args = pressAt ? [final, String(pressAt), button.toLowerCase()] : [final];
  const waits = execFileSync(need('GEOMOVIES_REFERENCE'), args, { encoding: 'utf8' }).trim().split('\n');
  return { waits, final: readFileSync(final) };
}

// How many pixels of the page's canvas differ from a PNG's, in red, green and blue.
export function pixelsDifferingFrom(page, png) {
  return page.evaluate(async (base64) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    const canvas = document.querySelector('canvas');
    if (bitmap.width !== canvas.width || bitmap.height !== canvas.height) return -1;
    const off = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = off.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const want = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
    const have = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let differing = 0;
    for (let i = 0; i < want.length; i += 4) {
      if (want[i] !== have[i] || want[i + 1] !== have[i + 1] || want[i + 2] !== have[i + 2]) ++differing;
    }
    return differing;
  }, png.toString('base64'));
}

export const waitsSoFar = (page) => page.evaluate(() => window.geomoviesTest.waits.length);

// Waits until the page has seen that many waits, or the program has ended.
export async function untilWaits(page, count, timeout = 60000) {
  await page.waitForFunction((n) => window.geomoviesTest.waits.length >= n || window.geomoviesTest.ended,
    count, { timeout, polling: 50 });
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
