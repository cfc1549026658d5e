// The page in headless Chromium, where its own automation reaches: how the windows stand,
// screenshots taken nonstop through a run, and the slider's pace read at every timer start.
import assert from 'node:assert/strict';
import { describe } from 'node:test';
import {
  desktopRun, desktopTriangle, kRunWaits, openAndPlay, pngHash, test, testState, untilStarted, untilWaits, waitsSoFar, useBrowser,
} from './browser.mjs';

const browser = useBrowser();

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
});

describe('"Movies"', () => {
  test('screenshots taken nonstop through a run at "max" show only whole frames the program held at a wait', async () => {
    const reference = desktopRun();
    let held, shots = 0;
    // Another run on a fresh page where a slow machine took fewer than ten shots in one.
    for (let runs = 0; shots < 10; ++runs) {
      assert.ok(runs < 10, `only ${shots} screenshots in ${runs} runs`);
      const page = await openAndPlay(browser);
      held ??= new Set([...reference.waits, await pngHash(page, desktopTriangle())]);
      while (await waitsSoFar(page) < kRunWaits - 10) {
        const hash = await pngHash(page, await page.locator('canvas').screenshot());
        assert.ok(held.has(hash), `screenshot ${shots} shows a picture the program never held at a wait`);
        ++shots;
      }
      await page.close();
    }
  });

  test('the slider sets the pace live: "min" slows the frames to 500 ms, "max" speeds them up again', async () => {
    const reference = desktopRun();
    const page = await openAndPlay(browser);
    await untilWaits(page, 5);
    const slider = page.locator('input[type=range]');
    await slider.focus();
    const startsBefore = (await testState(page)).timerStarts.length;
    await page.keyboard.press('End');
    // The move takes effect at the next tick; each wait is read at the tick that ends it, so
    // four readings after the timer took the slow pace lie three slow periods apart.
    await page.waitForFunction((before) => {
      const { times, timerStarts } = window.geomoviesTest;
      const slow = timerStarts.slice(before).find((start) => start.milliseconds === 500);
      return slow && times.filter((time) => time > slow.at).length >= 4;
    }, startsBefore, { timeout: 20000 });
    await page.keyboard.press('Home');
    await untilWaits(page, kRunWaits);
    await page.waitForTimeout(300);
    const { waits, times, timerStarts } = await testState(page);
    // Measured from the moment the timer took the slow pace, so that a frame handled late on
    // a busy machine cannot make the next one look early: the fourth reading after it comes
    // at least three slow periods later, 1500 ms (150 ms at "max").
    const slowStart = timerStarts.findIndex((start, i) => i >= startsBefore && start.milliseconds === 500);
    assert.ok(slowStart >= 0, 'the timer never took the pace of "min"');
    const { at } = timerStarts[slowStart];
    const firstSlowWait = times.findIndex((time) => time > at);
    assert.ok(times[firstSlowWait + 3] - at >= 1500 - 5,
      `three frames after "min" took ${times[firstSlowWait + 3] - at} ms`);
    assert.ok(timerStarts.slice(slowStart + 1).some((start) => start.milliseconds === 50),
      'the timer never took the pace of "max" again');
    assert.equal(await slider.inputValue(), '1');
    assert.deepEqual(waits, reference.waits, 'the pace changes no picture');
    await page.close();
  });
});

