// The program in headless Chromium: the same pictures as the desktop program, the buttons
// working inside a running movie as on the desktop, the close boxes, and a page that says
// why it cannot start.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import {
  blocksDifferingFromCanvas, desktopGif, desktopNumbers, desktopRun, desktopTriangle, pixelsDifferingFrom, pngHash, startBrowser, untilInstalled, untilStarted, untilWaits, waitsSoFar,
} from './browser.mjs';

const kRunWaits = 183;
let browser;
before(async () => { browser = await startBrowser(); });
after(async () => { await browser.close(); });

const click = (page, name) => page.getByRole('button', { name, exact: true }).click();
// A fresh page on which "Triangle" has drawn and "Movies" plays.
async function openAndPlay() {
  const page = await browser.open();
  await untilStarted(page);
  await click(page, 'Triangle');
  await click(page, 'Movies');
  return page;
}

const openMenu = (page) => page.locator('canvas').click({ button: 'right' });
const saveMovies = (page) => page.getByRole('menuitem', { name: /^Save Movies as GIF/ }).click();
// The GIF that "Save Movies as GIF…" downloads, as bytes.
async function recordedGif(page) {
  const [download] = await Promise.all([page.waitForEvent('download', { timeout: 60000 }), (async () => {
    await openMenu(page);
    await saveMovies(page);
  })()]);
  assert.equal(download.suggestedFilename(), 'geomovies.gif');
  return readFileSync(await download.path());
}

const testState = (page) => page.evaluate(() => { const { waits, times, ended } = window.geomoviesTest; return { waits, times, ended }; });

describe('the page', () => {
  test('stands as designed: two windows with captions and close boxes, real controls, a 500 x 500 canvas', async () => {
    const page = await browser.open();
    await untilStarted(page);
    assert.equal(await page.title(), 'GeoMovies');
    const layout = await page.evaluate(() => [...document.querySelectorAll('section.window:not([hidden])')].map((w) => {
      const box = w.getBoundingClientRect(), client = w.querySelector('.client').getBoundingClientRect();
      return { caption: w.querySelector('.caption').textContent, close: !!w.querySelector('button.close'),
               left: box.left, top: box.top, client: [client.width, client.height] };
    }));
    assert.deepEqual(layout, [
      { caption: 'Control Panel', close: true, left: 38, top: 106, client: [217, 165] },
      { caption: 'Movies', close: true, left: 263, top: 107, client: [500, 500] },
    ]);
    const slider = page.locator('input[type=range]');
    assert.deepEqual(await slider.evaluate((s) => [s.min, s.max, s.value, getComputedStyle(s).writingMode]),
      ['1', '10', '1', 'vertical-lr']);
    for (const name of ['Triangle', 'Movies', 'Exit']) assert.equal(await page.getByRole('button', { name }).count(), 1);
    assert.deepEqual(await page.locator('canvas').evaluate((c) => [c.width, c.height]), [500, 500]);
    assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Triangle', 'the panel is active');
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('"Triangle" draws the desktop program\'s --triangle picture, every pixel, labels included', async () => {
    const page = await browser.open();
    await untilStarted(page);
    await click(page, 'Triangle');
    await page.waitForFunction(() => window.geomoviesTest.drawn > 1);
    await page.waitForTimeout(100);
    assert.equal(await pixelsDifferingFrom(page, desktopTriangle()), 0);
    await page.close();
  });
});

describe('"Movies"', () => {
  // Each case: a button pressed inside a wait of the run (or none), and the desktop
  // program's run with the same press as the reference.
  const cases = [
    { name: 'a whole run at "max" shows the desktop\'s picture at every one of its 183 waits' },
    { name: 'a second "Movies" inside the run plays a whole nested run, then the first goes on', at: 30, press: 'Movies' },
    { name: '"Triangle" inside the run draws over the moving picture as on the desktop', at: 120, press: 'Triangle' },
  ];
  for (const c of cases) {
    test(c.name, async () => {
      const reference = desktopRun(c.at, c.press);
      const page = await browser.open();
      await untilStarted(page);
      // Returns nothing: the test state holds the whole program, too big to hand back.
      if (c.at) await page.evaluate(([at, press]) => { Object.assign(window.geomoviesTest, { pressAt: at, press }); }, [c.at, c.press]);
      await click(page, 'Triangle');
      await click(page, 'Movies');
      await untilWaits(page, reference.waits.length);
      await page.waitForTimeout(300);
      const state = await testState(page);
      assert.equal(state.waits.length, reference.waits.length);
      assert.deepEqual(state.waits, reference.waits);
      assert.equal(await pixelsDifferingFrom(page, reference.final), 0, 'the final picture');
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  }

  test('screenshots taken nonstop through a run at "max" show only whole frames the program held at a wait', async () => {
    const reference = desktopRun();
    const page = await openAndPlay();
    const held = new Set([...reference.waits, await pngHash(page, desktopTriangle())]);
    let shots = 0;
    while (await waitsSoFar(page) < kRunWaits - 10) {
      const hash = await pngHash(page, await page.locator('canvas').screenshot());
      assert.ok(held.has(hash), `screenshot ${shots} shows a picture the program never held at a wait`);
      ++shots;
    }
    assert.ok(shots >= 10, `only ${shots} screenshots`);
    await page.close();
  });

  test('the slider sets the pace live: "min" slows the frames to 500 ms, "max" speeds them up again', async () => {
    const reference = desktopRun();
    const page = await openAndPlay();
    await untilWaits(page, 5);
    const slider = page.locator('input[type=range]');
    await slider.focus();
    await page.keyboard.press('End');
    const slowFrom = await waitsSoFar(page) + 2;   // the move takes effect at the next tick
    await untilWaits(page, slowFrom + 3);
    await page.keyboard.press('Home');
    await untilWaits(page, kRunWaits);
    await page.waitForTimeout(300);
    const { waits, times } = await testState(page);
    const slow = times.slice(slowFrom, slowFrom + 3).map((t, i) => t - times[slowFrom + i - 1]);
    for (const interval of slow) assert.ok(interval >= 450, `a frame after "min" came after ${interval} ms`);
    assert.equal(await slider.inputValue(), '1');
    assert.deepEqual(waits, reference.waits, 'the pace changes no picture');
    await page.close();
  });
});

describe('accessible', () => {
  const violations = (page) => page.evaluate(async () => (await window.axe.run(document)).violations
    .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`));

  test('axe-core finds no violation before and during a run, the "Numbers" window shown', async () => {
    const page = await browser.open();
    await untilStarted(page);
    await page.addScriptTag({ path: fileURLToPath(import.meta.resolve('axe-core/axe.min.js')) });
    assert.deepEqual(await violations(page), []);
    await click(page, 'Triangle');
    await click(page, 'Movies');
    await page.keyboard.press('m');
    await page.waitForSelector('section.window pre.text');
    await untilWaits(page, 10);
    assert.deepEqual(await violations(page), []);
    await page.close();
  });

  test('the picture is described from live values, read out at the start and end of a run, never at every frame', async () => {
    const page = await browser.open();
    await untilStarted(page);
    const description = () => page.evaluate(() => {
      const canvas = document.querySelector('canvas');
      return document.getElementById(canvas.getAttribute('aria-describedby')).textContent;
    });
    assert.equal(await description(), 'Nothing is drawn yet.');
    await click(page, 'Triangle');
    await page.waitForFunction(() => window.geomoviesTest.described >= 2);
    assert.equal(await description(), 'Axes from \u22126 to 6 across and from \u22127 to 6 up, in units of 10 to the power 0. ' +
                                      'Triangle A (6, 2), B (2, 1), C (3, 4).');
    await click(page, 'Movies');
    await untilWaits(page, 30);
    assert.match(await description(), /^Rotation, frame 1 of 100/);
    await untilWaits(page, kRunWaits);
    await page.waitForTimeout(300);
    assert.match(await description(), /^The movies have ended\./);
    const told = await page.evaluate(() => window.geomoviesTest.described);
    assert.ok(told <= 6, `told ${told} times in a run of 183 frames`);
    await page.close();
  });

  test('the accessible tree holds the windows, the buttons, the slider with its pace and the picture', async () => {
    const page = await browser.open();
    await untilStarted(page);
    const cdp = await page.context().newCDPSession(page);
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    const seen = nodes.filter((n) => !n.ignored).map((n) => [n.role?.value, n.name?.value, n.valueText?.value ?? n.value?.value]);
    const has = (role, name) => seen.some(([r, n]) => r === role && n === name);
    for (const name of ['Control Panel', 'Movies']) assert.ok(has('region', name), `the window ${name}`);
    for (const name of ['Triangle', 'Movies', 'Exit']) assert.ok(has('button', name), `the button ${name}`);
    assert.ok(has('image', 'Drawing'), 'the picture');
    // Its pace in words is its aria-valuetext (see the slider's test): Chromium's DevTools tree
    // reports the number there, for any slider.
    const slider = seen.find(([r, n]) => r === 'slider' && n === 'Speed');
    assert.ok(slider, 'the slider');
    assert.equal(slider[2], 1);
    await page.close();
  });
});

describe('pause and step', () => {
  test('P pauses with "(paused)" in the caption, N steps one picture, P resumes to the undisturbed final picture', async () => {
    const reference = desktopRun();
    const page = await browser.open();
    await untilStarted(page);
    await click(page, 'Triangle');
    await click(page, 'Movies');   // the focus stays in the control panel, on "Movies"
    await untilWaits(page, 20);
    await page.keyboard.press('p');
    const caption = page.locator('section.window .caption').nth(1);
    await page.waitForFunction(() => document.querySelectorAll('.caption')[1].textContent === 'Movies (paused)');
    const held = await waitsSoFar(page);
    await page.waitForTimeout(400);
    assert.equal(await waitsSoFar(page), held, 'no wait ends while paused');
    await page.locator('canvas').focus();   // the drawing window's own keys
    await page.keyboard.press('ArrowRight');
    await untilWaits(page, held + 1);
    await page.waitForTimeout(400);
    assert.equal(await waitsSoFar(page), held + 1, 'a step ends exactly one wait');
    await page.keyboard.press('Space');
    assert.equal(await caption.textContent(), 'Movies');
    await untilWaits(page, kRunWaits);
    await page.waitForTimeout(300);
    assert.deepEqual((await testState(page)).waits, reference.waits);
    assert.equal(await pixelsDifferingFrom(page, reference.final), 0);
    await page.close();
  });

  test('the slider is named "Speed" and says its pace in words', async () => {
    const page = await browser.open();
    await untilStarted(page);
    const speed = page.getByRole('slider', { name: 'Speed' });
    assert.equal(await speed.getAttribute('aria-valuetext'), '50 ms a frame (max)');
    await speed.focus();
    await page.keyboard.press('ArrowDown');
    await page.waitForFunction(() => document.querySelector('input[type=range]').getAttribute('aria-valuetext') === '100 ms a frame');
    await page.keyboard.press('End');
    await page.waitForFunction(() => document.querySelector('input[type=range]').getAttribute('aria-valuetext') === '500 ms a frame (min)');
    await page.close();
  });
});

describe('the picture\'s menu', () => {
  const menu = (page) => page.getByRole('menu', { name: 'Picture' });
  const entry = (page, name) => menu(page).getByRole('menuitem', { name: new RegExp(`^${name}`) });

  test('opens with a right click, the Menu key, Shift+F10 and a long press, and Escape closes it', async () => {
    const page = await browser.open('?test', { hasTouch: true });
    await untilStarted(page);
    const canvas = page.locator('canvas');
    await canvas.click({ button: 'right' });
    await menu(page).waitFor();
    await page.keyboard.press('Escape');
    await menu(page).waitFor({ state: 'hidden' });
    for (const key of ['ContextMenu', 'Shift+F10']) {
      await canvas.focus();
      await page.keyboard.press(key);
      await menu(page).waitFor();
      assert.equal(await page.evaluate(() => document.activeElement.getAttribute('role')), 'menuitem');
      await page.keyboard.press('Escape');
      await menu(page).waitFor({ state: 'hidden' });
    }
    const box = await canvas.boundingBox();
    const at = { pointerType: 'touch', clientX: box.x + 100, clientY: box.y + 100, isPrimary: true };
    await canvas.dispatchEvent('pointerdown', at);
    await page.waitForTimeout(700);
    await canvas.dispatchEvent('pointerup', at);
    assert.ok(await menu(page).isVisible(), 'a long press opens the menu');
    await page.close();
  });

  test('a finger\'s tap presses "Triangle"', async () => {
    const page = await browser.open('?test', { hasTouch: true, isMobile: false });
    await untilStarted(page);
    await page.getByRole('button', { name: 'Triangle', exact: true }).tap();
    await page.waitForFunction(() => window.geomoviesTest.drawn > 1);
    assert.equal(await pixelsDifferingFrom(page, desktopTriangle()), 0);
    await page.close();
  });

  test('Pause, then Next Frame chosen with the arrows and Enter, step the movie; Resume plays it to its end', async () => {
    const reference = desktopRun();
    const page = await openAndPlay();
    await untilWaits(page, 15);
    const canvas = page.locator('canvas');
    await canvas.click({ button: 'right' });
    await entry(page, 'Pause').click();
    await page.waitForFunction(() => document.querySelectorAll('.caption')[1].textContent === 'Movies (paused)');
    const held = await waitsSoFar(page);
    await canvas.focus();
    await page.keyboard.press('Shift+F10');
    await page.keyboard.press('ArrowDown');
    assert.match(await page.evaluate(() => document.activeElement.textContent), /^Next Frame/);
    await page.keyboard.press('Enter');
    await untilWaits(page, held + 1);
    await canvas.click({ button: 'right' });
    await entry(page, 'Resume').click();
    await untilWaits(page, kRunWaits);
    assert.deepEqual((await testState(page)).waits, reference.waits);
    await page.close();
  });

  test('Save Picture downloads geomovies.png and Copy Picture puts a PNG on the clipboard, both the canvas exactly', async () => {
    const context = await browser.browser.newContext({ acceptDownloads: true, viewport: { width: 800, height: 680 } });
    await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: browser.url });
    const page = await context.newPage();
    await page.goto(`${browser.url}?test`);
    await untilStarted(page);
    await click(page, 'Triangle');
    await page.waitForFunction(() => window.geomoviesTest.drawn > 1);
    const canvas = page.locator('canvas');
    await canvas.click({ button: 'right' });
    const [download] = await Promise.all([page.waitForEvent('download'), entry(page, 'Save Picture').click()]);
    assert.equal(download.suggestedFilename(), 'geomovies.png');
    assert.equal(await pixelsDifferingFrom(page, readFileSync(await download.path())), 0);
    await canvas.click({ button: 'right' });
    await entry(page, 'Copy Picture').click();
    const copied = await page.evaluate(async () => {
      // The copy is written asynchronously.
      let item;
      for (let tries = 0; tries < 100 && !item?.types.includes('image/png'); ++tries) {
        [item] = await navigator.clipboard.read();
        if (!item?.types.includes('image/png')) await new Promise((r) => setTimeout(r, 50));
      }
      const bytes = new Uint8Array(await (await item.getType('image/png')).arrayBuffer());
      let text = '';
      for (const b of bytes) text += String.fromCharCode(b);
      return btoa(text);
    });
    assert.equal(await pixelsDifferingFrom(page, Buffer.from(copied, 'base64')), 0);
    await context.close();
  });
});

describe('the numbers', () => {
  const numbersWindow = (page) => page.locator('section.window', { has: page.locator('pre.text') });
  const lines = async (page) => (await numbersWindow(page).locator('pre').textContent()).split('\n');
  const boxOf = (locator) => locator.evaluate((e) => {
    const { left, top, right, bottom } = e.getBoundingClientRect();
    return { left, top, right, bottom };
  });
  const overlap = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;

  test('M shows "Numbers" with the desktop\'s numbers of the frame as text, beside the windows or below them; M and the close box hide it', async () => {
    const table = desktopNumbers();
    for (const [width, height, where] of [[1400, 800, 'beside'], [800, 680, 'below']]) {
      const page = await browser.open('?test', { viewport: { width, height } });
      await untilStarted(page);
      await click(page, 'Triangle');
      await page.keyboard.press('m');   // the focus is on "Triangle", in the control panel
      await numbersWindow(page).waitFor();
      assert.equal(await numbersWindow(page).getAttribute('aria-label'), 'Numbers');
      assert.equal((await lines(page))[0], 'The base triangle, as the next "Movies" starts from it');
      assert.match((await lines(page))[2], /^A +6 +2 +\d+ +\d+$/);
      const numbers = await boxOf(numbersWindow(page));
      for (const caption of ['Control Panel', 'Movies']) {
        const other = await boxOf(page.locator('section.window', { hasText: caption }).first());
        assert.ok(!overlap(numbers, other), `"Numbers" covers "${caption}"`);
        assert.ok(where === 'beside' ? numbers.left >= other.right - 1 : numbers.top >= other.bottom - 1, `not ${where} "${caption}"`);
      }
      assert.ok(await page.evaluate(() => document.scrollingElement.scrollWidth <= innerWidth), 'no sideways scroll');
      await page.close();
    }
    // During a run: the paused frame's numbers are the desktop's for that frame.
    const page = await openAndPlay();
    await page.locator('canvas').focus();
    await page.keyboard.press('m');
    await untilWaits(page, 40);
    await page.keyboard.press('p');
    await page.waitForFunction(() => /paused/.test(document.querySelectorAll('.caption')[1].textContent));
    const shown = await lines(page);
    const [, frame] = shown[0].match(/^Rotation +frame +(\d+) of 100$/);
    const row = table[Number(frame) - 1];
    assert.equal(shown[1].split(/ +/)[1], row.parameter);
    for (const [i, corner] of ['a', 'b', 'c'].entries()) {
      assert.deepEqual(shown[7 + i].trim().split(/ +/), [corner.toUpperCase(), row[`${corner}x`], row[`${corner}y`], row[`${corner}px`], row[`${corner}py`]]);
    }
    await page.keyboard.press('m');
    await numbersWindow(page).waitFor({ state: 'hidden' });
    await page.keyboard.press('m');
    await numbersWindow(page).getByRole('button', { name: 'Close' }).click();
    await numbersWindow(page).waitFor({ state: 'hidden' });
    // The menu's entry shows whether the window shows, and shows or hides it.
    const showNumbers = page.getByRole('menuitemcheckbox', { name: /Show Numbers/ });
    for (const shows of [true, false]) {
      await page.locator('canvas').click({ button: 'right' });
      assert.equal(await showNumbers.getAttribute('aria-checked'), String(!shows));
      await showNumbers.click();
      await numbersWindow(page).waitFor({ state: shows ? 'visible' : 'hidden' });
    }
    await page.locator('canvas').focus();
    await page.keyboard.press('p');
    await untilWaits(page, kRunWaits);
    await page.close();
  });
});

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
    // The recorder's answer held back for a second and a half, as on a slow machine.
    await context.addInitScript(() => {
      const Real = window.Worker;
      window.Worker = class extends Real {
        set onmessage(handler) {
          super.onmessage = (event) => (event.data.gif ? setTimeout(() => handler(event), 1500) : handler(event));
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
      await progress.waitFor({ timeout: 1400 });
      const bar = progress.locator('progress');
      await page.waitForFunction(() => {
        const bar = document.querySelector('.recording progress');
        return bar && bar.max > 0 && bar.value === bar.max;
      });
      assert.equal(await bar.getAttribute('aria-label'), 'Recording');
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
    const page = await openAndPlay();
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
    const page = await openAndPlay();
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
