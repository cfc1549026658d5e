// The page in headless Chromium, where routes, device emulation and screenshots reach: a
// recorder that cannot start or takes long, crisp pixels, phones and tablets, "Your Map"
// worked by touch on a phone, a projector's zoom, and a page that cannot start.
import assert from 'node:assert/strict';
import { describe } from 'node:test';
import { readFileSync } from 'node:fs';
import {
  blocksDifferingFromCanvas, click, desktopGif, desktopRun, kRunWaits, openMenu, pixelsDifferingFrom, recordedGif, saveMovies, test, testState, untilStarted, untilWaits, useBrowser,
} from './browser.mjs';

const browser = useBrowser();

describe('Save Movies as GIF', () => {
  const newPage = async () => {
    const page = await browser.open('?test', { acceptDownloads: true });
    await untilStarted(page);
    return page;
  };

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

describe('installed and crisp', () => {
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

describe('phones and tablets', () => {
  // Emulated as the real devices are, not as a small desktop window: a phone's browser lays
  // the page out in a viewport it widens to what the page needs, unless the page fits.
  const devices = [
    { name: 'a phone', width: 390, height: 844, deviceScaleFactor: 3 },
    { name: 'a tablet', width: 768, height: 1024, deviceScaleFactor: 2 },
  ];
  for (const { name, width: w, height: h, deviceScaleFactor } of devices) {
    for (const [orientation, width, height] of [['portrait', w, h], ['landscape', h, w]]) {
      test(`on ${name} in ${orientation} (${width} x ${height}) the windows fit the screen, unscrolled, and taps play the movies`, async () => {
        const reference = desktopRun();
        const page = await browser.open('?test', { viewport: { width, height }, deviceScaleFactor, isMobile: true, hasTouch: true });
        await untilStarted(page);
        const fit = await page.evaluate(() => {
          const root = document.documentElement;
          const boxes = [...document.querySelectorAll('section.window:not([hidden]) button, input[type=range], canvas')]
            .map((e) => e.getBoundingClientRect());
          return { innerWidth, clientWidth: root.clientWidth, scrollWidth: root.scrollWidth, scrollHeight: root.scrollHeight,
                   clientHeight: root.clientHeight,
                   outside: boxes.filter((b) => b.left < 0 || b.top < 0 || b.right > root.clientWidth || b.bottom > root.clientHeight).length };
        });
        assert.deepEqual(fit, { innerWidth: width, clientWidth: width, scrollWidth: width, scrollHeight: height, clientHeight: height, outside: 0 });
        await page.getByRole('button', { name: 'Triangle', exact: true }).tap();
        await page.getByRole('button', { name: 'Movies', exact: true }).tap();
        await untilWaits(page, kRunWaits);
        assert.deepEqual((await testState(page)).waits, reference.waits);
        await page.close();
      });
    }
  }
});

describe('Your Map on a phone', () => {
  test('a long press on the picture opens its menu, "Your Map…" fits the screen, and a map typed by taps plays its 60 frames', async () => {
    const page = await browser.open('?test', { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    await untilStarted(page);
    await page.getByRole('button', { name: 'Triangle', exact: true }).tap();
    // A finger held on the picture, as the phone's browser reports it.
    await page.locator('canvas').dispatchEvent('pointerdown', { pointerType: 'touch', clientX: 100, clientY: 100 });
    await page.locator('.menu [role^=menuitem]', { hasText: 'Your Map' }).tap();
    const window = page.locator('section.window[aria-label="Your Map"]');
    await window.waitFor();
    const outside = await page.evaluate(() => {
      const root = document.documentElement;
      return [...document.querySelectorAll('section.window[aria-label="Your Map"] :is(input, button, select, output)')]
        .map((e) => ({ e, b: e.getBoundingClientRect() }))
        .filter(({ b }) => b.width > 0 && (b.left < 0 || b.top < 0 || b.right > root.clientWidth || b.bottom > root.clientHeight))
        .map(({ e }) => e.getAttribute('aria-label') ?? e.textContent);
    });
    assert.deepEqual(outside, [], 'every control of the window is on the screen');
    await page.getByLabel('b, second column, top').tap();
    await page.keyboard.press('Backspace');
    await page.keyboard.insertText('2');
    await window.getByRole('button', { name: 'Play', exact: true }).tap();
    await untilWaits(page, 60);
    assert.deepEqual(page.errors, []);
    await page.close();
  });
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
