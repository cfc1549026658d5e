// The fixture of the tests that need Chromium's own automation (its DevTools protocol,
// routes, device emulation, screenshots): the site served on 127.0.0.1 and Debian's Chromium
// headless, driven by playwright-core. The tests for every engine use everywhere.mjs.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { after, before } from 'node:test';
import { chromium } from 'playwright-core';
import { serve } from '../../../scripts/serve-web.mjs';
import { bounded, boundedTest, kBounds } from './bounds.mjs';
import { need } from './desktop.mjs';
import { kChromiumLaunch } from './engines.mjs';

export * from './desktop.mjs';

export async function startBrowser() {
  const server = await serve(need('GEOMOVIES_SITE'));
  const browser = await chromium.launch(kChromiumLaunch);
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
const fixtures = [];

export function useBrowser() {
  const fixture = {};
  fixtures.push(fixture);
  before(async () => { Object.assign(fixture, await startBrowser()); });
  after(async () => { await fixture.close(); });
  return fixture;
}

// A test of a file that uses the fixture, within its bounds (bounds.mjs): the contexts it
// leaves open, as one that failed or hung does, are closed after it.
export function test(name, fn, options = {}) {
  boundedTest(name, fn, {
    ...options,
    cleanUp: async () => {
      const contexts = fixtures.flatMap((fixture) => fixture.browser?.contexts() ?? []);
      await Promise.all(contexts.map((context) => bounded('chromium: closing a context', kBounds.close, context.close()).catch(() => {})));
    },
  });
}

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
