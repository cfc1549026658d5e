// The page in headless Chromium, kept and taken anywhere: the GIF it records, how it ends,
// offline use, crisp pixels, small screens, a projector's zoom, and a page that cannot start.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { readFileSync } from 'node:fs';
import {
  blocksDifferingFromCanvas, click, desktopGif, desktopRun, kRunWaits, openAndPlay, openMenu, pixelsDifferingFrom, recordedGif, saveMovies, testState, untilInstalled, untilStarted, untilWaits, waitsSoFar, useBrowser,
} from './browser.mjs';

const browser = useBrowser();

describe('Save Movies as GIF', () => {
  const newPage = async () => {
    const page = await browser.open('?test', { acceptDownloads: true });
    await untilStarted(page);
    return page;
  };

  test('downloads geomovies.gif equal to the desktop\'s --movies GIF, byte for byte, at 50 and at 200 ms a frame', async () => {
    const page = await newPage();
    assert.ok((await recordedGif(page)).equals(desktopGif(50)), 'at 50 ms');
    await page.getByRole('slider', { name: 'Speed' }).focus();
    for (let i = 0; i < 3; ++i) await page.keyboard.press('ArrowDown');
    await page.waitForFunction(() => document.querySelector('input[type=range]').value === '4');
    assert.ok((await recordedGif(page)).equals(desktopGif(200)), 'at 200 ms');
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('says why when the recorder cannot start, and a recording afterwards works', async () => {
    // No service worker: its fetches would pass the route by.
    const page = await browser.open('?test', { acceptDownloads: true, serviceWorkers: 'block' });
    await untilStarted(page);
    await page.route('**/geomovies-recorder.wasm', (route) => route.abort());
    await openMenu(page);
    await saveMovies(page);
    await page.getByRole('alert').filter({ hasText: 'the movies could not be recorded' }).waitFor();
    await page.unrouteAll();
    assert.ok((await recordedGif(page)).equals(desktopGif(50)));
    await page.close();
  });

  test('a movie that plays meanwhile ends as it would have; a recording that takes long shows its progress', async () => {
    const reference = desktopRun();
    const context = await browser.browser.newContext({ acceptDownloads: true, viewport: { width: 800, height: 680 } });
    // The recorder's answer held back until the test has seen the progress, as on a machine
    // slow enough for it: how slow this one is does not matter.
    await context.addInitScript(() => {
      const Real = window.Worker;
      const whenReleased = (handler, event) => (window.answerReleased ? handler(event) : setTimeout(whenReleased, 50, handler, event));
      window.Worker = class extends Real {
        set onmessage(handler) {
          super.onmessage = (event) => (event.data.gif ? whenReleased(handler, event) : handler(event));
        }
      };
    });
    const page = await browser.openIn(context);
    await untilStarted(page);
    await click(page, 'Triangle');
    await click(page, 'Movies');
    await untilWaits(page, 20);
    const [download] = await Promise.all([page.waitForEvent('download', { timeout: 60000 }), (async () => {
      await openMenu(page);
      await saveMovies(page);
      const progress = page.getByRole('status').filter({ hasText: 'Recording the movies' });
      await progress.waitFor();
      const bar = progress.locator('progress');
      await page.waitForFunction(() => {
        const bar = document.querySelector('.recording progress');
        return bar && bar.max > 0 && bar.value === bar.max;
      });
      assert.equal(await bar.getAttribute('aria-label'), 'Recording');
      await page.evaluate(() => { window.answerReleased = true; });
    })()]);
    assert.ok(readFileSync(await download.path()).equals(desktopGif(50)));
    await page.locator('.recording').waitFor({ state: 'detached' });
    await untilWaits(page, kRunWaits);
    await page.waitForTimeout(300);
    assert.deepEqual((await testState(page)).waits, reference.waits);
    assert.equal(await pixelsDifferingFrom(page, reference.final), 0);
    assert.deepEqual(page.errors, []);
    await context.close();
  });
});

describe('endings', () => {
  test('"Exit" during a run ends the program at once: the windows go, no frame follows, the page says so', async () => {
    const page = await openAndPlay(browser);
    await untilWaits(page, 10);
    await click(page, 'Exit');
    await page.waitForSelector('#ended');
    const waits = await waitsSoFar(page);
    await page.waitForTimeout(300);
    assert.equal(await waitsSoFar(page), waits);
    assert.equal(await page.locator('section.window').count(), 0);
    assert.match(await page.locator('#ended').textContent(), /The program has ended/);
    await page.getByRole('button', { name: 'Start again' }).click();
    await untilStarted(page);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('the panel\'s close box hides the panel; the drawing window\'s ends the program once the run has finished', async () => {
    const page = await openAndPlay(browser);
    await untilWaits(page, 5);
    const closeBox = (caption) => page.locator('section.window', { hasText: caption }).getByRole('button', { name: 'Close' });
    await closeBox('Control Panel').click();
    await page.waitForSelector('section.window:has-text("Control Panel")', { state: 'hidden' });
    await closeBox('Movies').click();
    await page.waitForTimeout(200);
    assert.equal(await page.locator('#ended').count(), 0, 'the run plays on');
    await untilWaits(page, kRunWaits);
    await page.waitForSelector('#ended');
    assert.equal((await testState(page)).waits.length, kRunWaits);
    await page.close();
  });
});

describe('installed and crisp', () => {
  test('after one visit the program starts with the network off, "Movies" plays and a GIF is recorded', async () => {
    const reference = desktopRun();
    const context = await browser.browser.newContext({ acceptDownloads: true, viewport: { width: 800, height: 680 } });
    const page = await context.newPage();
    await page.goto(`${browser.url}?test`);
    await untilStarted(page);
    await untilInstalled(page);
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
    await context.setOffline(true);
    await page.reload();
    await untilStarted(page);
    await click(page, 'Triangle');
    await click(page, 'Movies');
    await untilWaits(page, kRunWaits);
    assert.deepEqual((await testState(page)).waits, reference.waits);
    assert.ok((await recordedGif(page)).equals(desktopGif(50)), 'the recorder is kept too');
    const manifest = await page.evaluate(async () => (await fetch(document.querySelector('link[rel=manifest]').href)).json());
    assert.equal(manifest.name, 'GeoMovies');
    assert.equal(manifest.display, 'standalone');
    await context.close();
  });

  test('on a screen of two device pixels a CSS pixel, each picture pixel is a sharp 2 x 2 block', async () => {
    const page = await browser.open('?test', { deviceScaleFactor: 2 });
    await untilStarted(page);
    await click(page, 'Triangle');
    await page.waitForFunction(() => window.geomoviesTest.drawn > 1);
    const shot = await page.locator('canvas').screenshot();
    const wrong = await blocksDifferingFromCanvas(page, shot, 2);
    assert.equal(wrong, 0);
    await page.close();
  });
});

describe('any screen', () => {
  for (const [width, height] of [[390, 844], [768, 1024]]) {
    test(`at ${width} x ${height} the buttons, the slider and the whole canvas lie in the viewport, and "Movies" plays`, async () => {
      const reference = desktopRun();
      const page = await browser.open('?test', { viewport: { width, height } });
      await untilStarted(page);
      const controls = [page.getByRole('button', { name: 'Triangle', exact: true }), page.getByRole('button', { name: 'Movies', exact: true }),
                        page.getByRole('button', { name: 'Exit', exact: true }), page.locator('input[type=range]'), page.locator('canvas')];
      for (const control of controls) {
        const box = await control.boundingBox();
        assert.ok(box.x >= 0 && box.y >= 0 && box.x + box.width <= width && box.y + box.height <= height,
                  `${await control.evaluate((e) => e.textContent || e.tagName)} at ${JSON.stringify(box)}`);
      }
      assert.ok(await page.evaluate(() => document.scrollingElement.scrollWidth <= innerWidth), 'no sideways scroll');
      await click(page, 'Triangle');
      await click(page, 'Movies');
      await untilWaits(page, kRunWaits);
      assert.deepEqual((await testState(page)).waits, reference.waits);
      await page.close();
    });
  }
});

describe('a projector\'s zoom', () => {
  test('"Zoom" 2 doubles the windows and shows each picture pixel as a sharp 2 x 2 block', async () => {
    const page = await browser.open();
    await untilStarted(page);
    await click(page, 'Triangle');
    await page.getByLabel('Zoom').selectOption('2');
    const box = await page.locator('canvas').boundingBox();
    assert.deepEqual([box.width, box.height], [1000, 1000]);
    assert.equal(await blocksDifferingFromCanvas(page, await page.locator('canvas').screenshot(), 2), 0);
    await page.close();
  });
});

describe('a page that cannot start', () => {
  test('says so in one sentence when the program file is missing or the browser has no WebAssembly', async () => {
    const missing = await browser.browser.newPage();
    await missing.route('**/geomovies.wasm', (route) => route.abort());
    await missing.goto(`${browser.url}`);
    await missing.waitForFunction(() => /could not start/.test(document.getElementById('status').textContent));
    await missing.close();
    const old = await browser.browser.newPage();
    await old.addInitScript(() => { delete window.WebAssembly; });
    await old.goto(`${browser.url}`);
    assert.match(await old.locator('#status').textContent(), /no WebAssembly/);
    await old.close();
  });
});
