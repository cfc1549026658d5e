// The page as a classroom tool in headless Chromium: the accessible tree its DevTools give,
// what a screen reader is told, keys queued with a tick, the picture's menu by touch and
// keys, and where the "Numbers" window stands.
import assert from 'node:assert/strict';
import { describe } from 'node:test';
import {
  assertNumbersOfRow, click, desktopNumbers, desktopRun, desktopTriangle, kRunWaits, openAndPlay, pixelsDifferingFrom, test, testState, untilMoviesCaption, untilStarted, untilWaits, waitsSoFar, useBrowser,
} from './browser.mjs';

const browser = useBrowser();

describe('accessible', () => {
  test('the picture is described from live values, spoken at each movie\'s start and the run\'s end, never at every frame', async () => {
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
    assert.match(await page.evaluate(() => document.getElementById('spoken').textContent), /^The movies have ended\./);
    // The picture's first description and the slider's, "Triangle", each movie's start and
    // the end.
    const told = await page.evaluate(() => window.geomoviesTest.described);
    assert.ok(told <= 7, `told ${told} times in a run of 183 frames`);
    await page.close();
  });

  test('the accessible tree holds the windows, the buttons, the slider with its pace and the picture', async () => {
    const page = await browser.open();
    await untilStarted(page);
    const cdp = await page.context().newCDPSession(page);
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    const seen = nodes.filter((n) => !n.ignored).map((n) => [n.role?.value, n.name?.value, n.valueText?.value ?? n.value?.value]);
    const has = (role, name) => seen.some(([r, n]) => r === role && n === name);
    for (const name of ['Control Panel', 'Movies']) assert.ok(has('application', name), `the window ${name}`);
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
  test('a key queued together with a tick, just after it, acts as if it came between two ticks: pause, step and resume', async () => {
    const reference = desktopRun();
    const page = await openAndPlay(browser);
    await untilWaits(page, 20);
    // On a busy machine a tick and a key can both be queued before the program takes
    // either; here the next tick and the key are, the program woken only once both are.
    const withTheNextTick = (key) => page.evaluate((key) => {
      const pageObject = window.geomoviesTest.program.page;
      const { queue } = pageObject;
      const push = queue.push.bind(queue);
      queue.push = (kind, handle, value) => {
        if (!pageObject.timers.has(handle)) return push(kind, handle, value);
        queue.push = push;
        const wake = queue.wake;
        queue.wake = null;
        push(kind, handle, value);
        pageObject.pressPictureKey(document.querySelector('canvas'), key);
        wake?.();
      };
    }, key);
    await withTheNextTick('P');
    await untilMoviesCaption(page, 'Movies (paused)');
    const held = await waitsSoFar(page);
    await withTheNextTick('N');
    await untilWaits(page, held + 1);
    await withTheNextTick('P');
    await untilMoviesCaption(page, 'Movies');
    await untilWaits(page, kRunWaits);
    await page.waitForTimeout(300);
    assert.deepEqual((await testState(page)).waits, reference.waits);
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
      // The first entry takes the focus once the menu shows, disabled or not.
      await page.waitForFunction(() => document.activeElement.getAttribute('role') === 'menuitem');
      assert.match(await page.evaluate(() => document.activeElement.textContent), /^Pause/);
      await page.keyboard.press('Escape');
      await menu(page).waitFor({ state: 'hidden' });
    }
    const box = await canvas.boundingBox();
    const at = { pointerType: 'touch', clientX: box.x + 100, clientY: box.y + 100, isPrimary: true };
    // The finger stays down until the menu shows, however long a busy machine takes to
    // show it; lifting it then leaves the menu open.
    await canvas.dispatchEvent('pointerdown', at);
    await menu(page).waitFor();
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
    // During a run, M and the close box hide it.
    const page = await openAndPlay(browser);
    await page.locator('canvas').focus();
    await page.keyboard.press('m');
    await numbersWindow(page).waitFor();
    await untilWaits(page, 20);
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
    await untilWaits(page, kRunWaits);
    await page.close();
  });

  test('through a whole run at "max", the numbers shown always belong to the picture shown', async () => {
    const reference = desktopRun();
    // Each frame's row, and the wait that holds its picture: a run waits after every frame
    // and once between two movies, still on the last frame of the first.
    const frames = new Map();
    let wait = 0, movie;
    for (const row of desktopNumbers()) {
      if (movie !== undefined && row.movie !== movie) ++wait;
      movie = row.movie;
      frames.set(`${row.movie} ${row.frame}`, { row, wait: wait++ });
    }
    const page = await openAndPlay(browser);
    await untilWaits(page, 1);
    await page.locator('canvas').focus();
    await page.keyboard.press('m');
    await page.locator('pre.text').waitFor();
    // Read together, in one turn of the page, as a pupil sees them; at a pace that keeps no
    // step with the frames'.
    const samples = await page.evaluate(async (waits) => {
      const { pictureHash } = await import('./hash.js');
      const canvas = document.querySelector('canvas'), text = document.querySelector('pre.text');
      const samples = [];
      while (window.geomoviesTest.waits.length < waits) {
        const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
        samples.push({ lines: text.textContent.split('\n'), picture: pictureHash(data), at: window.geomoviesTest.waits.length });
        await new Promise((resolve) => setTimeout(resolve, 37));
      }
      return samples;
    }, kRunWaits);
    assert.ok(samples.length > 100, `only ${samples.length} samples`);
    for (const { lines, picture, at } of samples) {
      assert.equal(picture, reference.waits[at], `the picture at wait ${at}`);
      const [, movie, frame, of] = lines[0].match(/^(\w+) +frame +(\d+) of (\d+)$/);
      const { row, wait } = frames.get(`${movie.toLowerCase()} ${frame}`);
      const between = frame === of && at === wait + 1;
      assert.ok(at === wait || between, `wait ${at} shows the numbers of ${movie} frame ${frame}, whose wait is ${wait}`);
      assertNumbersOfRow(lines, row);
    }
    await page.close();
  });
});

