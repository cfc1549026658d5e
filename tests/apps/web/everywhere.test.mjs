// What the page offers, in each of the three engines: the desktop's pictures at every wait,
// the buttons inside a run, the endings, pause and step, "Numbers", the picture's menu with
// its copies and downloads, offline use, what a screen reader is given, and no
// accessibility violation.
import assert from 'node:assert/strict';
import { fileURLToPath } from 'node:url';
import { readFileSync } from 'node:fs';
import {
  assertNumbersOfRow, desktopGif, desktopNumbers, desktopRun, desktopTriangle, kRunWaits, pixelsDifferingFrom,
} from './desktop.mjs';
import { kCan } from './engines.mjs';
import {
  inEveryEngine, openAndPlay, pause, test, testState, untilCaption, untilStarted, untilTriangleDrawn, untilWaits, waitsSoFar,
} from './everywhere.mjs';

// The slider's period at "max", and how early a browser's interval timer may fire.
const kFastestMs = 50, kTimerSlackMs = 2;

const numbersLines = (page) => page.evaluate(() => document.querySelector('pre.text')?.textContent.split('\n'));

// The GIF that "Save Movies as GIF…" downloads.
async function recordedGif(page) {
  const { name, bytes } = await page.download(async () => {
    await page.openMenu();
    await page.chooseFromMenu('Save Movies as GIF');
  });
  assert.equal(name, 'geomovies.gif');
  return bytes;
}

inEveryEngine('the page', (fixture) => {
  test('"Triangle" draws the desktop program\'s --triangle picture, every pixel, labels included', async () => {
    const page = await fixture.open();
    await untilStarted(page);
    await page.clickButton('Triangle');
    await untilTriangleDrawn(page);
    await pause(100);
    assert.equal(await pixelsDifferingFrom(page, desktopTriangle()), 0);
    assert.deepEqual(await page.errors(), []);
    await page.close();
  });

  // Each case: a button pressed inside a wait of the run (or none), and the desktop
  // program's run with the same press as the reference.
  const cases = [
    { name: 'a whole run at "max" shows the desktop\'s picture at each of its 183 waits, none before its time' },
    { name: 'a second "Movies" inside the run plays a whole nested run, then the first goes on', at: 30, press: 'Movies' },
    { name: '"Triangle" inside the run draws over the moving picture as on the desktop', at: 120, press: 'Triangle' },
  ];
  for (const c of cases) {
    test(c.name, async () => {
      const reference = desktopRun(c.at, c.press);
      const page = await fixture.open();
      await untilStarted(page);
      if (c.at) await page.evaluate(([at, press]) => { Object.assign(window.geomoviesTest, { pressAt: at, press }); }, [c.at, c.press]);
      await page.clickButton('Triangle');
      await page.clickButton('Movies');
      await untilWaits(page, reference.waits.length);
      await pause(300);
      const { waits, times, errors } = await testState(page);
      assert.deepEqual(waits, reference.waits);
      assert.equal(await pixelsDifferingFrom(page, reference.final), 0, 'the final picture');
      // Each wait ends at a tick of the timer, so no two lie closer than its period; a busy
      // machine may make them later, never earlier.
      const span = times.at(-1) - times[0];
      assert.ok(span >= (times.length - 1) * (kFastestMs - kTimerSlackMs), `${times.length} waits in ${span} ms`);
      assert.deepEqual(errors, []);
      await page.close();
    });
  }

  test('with every view shown the picture at every wait is the desktop\'s with --show, and so is the GIF downloaded', async () => {
    const show = 'vectors,square,names,paths';
    const reference = desktopRun(undefined, undefined, show);
    const page = await fixture.open();
    // A page left open would hold the engine's one session from the tests after this one.
    try {
      await showEveryViewAndPlay(page, reference, show);
    } finally {
      await page.close();
    }
  });

  async function showEveryViewAndPlay(page, reference, show) {
    await untilStarted(page);
    // Keys 1 and 2 in the drawing window, 3 and 4 from its menu.
    await page.focus('canvas');
    await page.press('1');
    await page.press('2');
    for (const view of ['Corner Names', 'Corner Paths']) {
      await page.openMenu();
      await page.chooseFromMenu(view);
    }
    await page.openMenu();
    const checked = await page.evaluate(() => [...document.querySelectorAll('.menu [role="group"] button')]
      .map((b) => `${b.querySelector('.label').textContent} ${b.getAttribute('aria-checked')}`));
    assert.deepEqual(checked, ['Unit Vectors true', 'Unit Square true', 'Corner Names true', 'Corner Paths true', 'Eigen Lines false',
      'Show Numbers false']);
    await page.press('Escape');
    await page.clickButton('Triangle');
    await page.clickButton('Movies');
    await untilWaits(page, reference.waits.length);
    await pause(300);
    const { waits, errors } = await testState(page);
    assert.deepEqual(waits, reference.waits);
    assert.equal(await pixelsDifferingFrom(page, reference.final), 0, 'the final picture');
    assert.deepEqual(errors, []);
    assert.ok((await recordedGif(page)).equals(desktopGif(kFastestMs, show)), 'the GIF, byte for byte');
  }

  test('"Exit" during a run ends the program at once and "Start again" starts it anew', async () => {
    const page = await openAndPlay(fixture);
    await untilWaits(page, 10);
    await page.clickButton('Exit');
    await page.waitFor(() => !!document.getElementById('ended'));
    const waits = await waitsSoFar(page);
    await pause(300);
    assert.equal(await waitsSoFar(page), waits, 'no frame follows');
    assert.equal(await page.evaluate(() => document.querySelectorAll('section.window').length), 0);
    await page.clickButton('Start again');
    await untilStarted(page);
    await page.clickButton('Triangle');
    await untilTriangleDrawn(page);
    assert.equal(await pixelsDifferingFrom(page, desktopTriangle()), 0);
    await page.close();
  });

  test('the panel\'s close box hides the panel; the drawing window\'s ends the program once the run has finished', async () => {
    const page = await openAndPlay(fixture);
    await untilWaits(page, 5);
    const closeBox = (caption) => `section.window[aria-label="${caption}"] button.close`;
    await page.click(closeBox('Control Panel'));
    await page.waitFor(() => ![...document.querySelectorAll('section.window:not([hidden]) .caption')]
      .some((c) => c.textContent === 'Control Panel'));
    await page.click(closeBox('Movies'));
    await pause(200);
    assert.equal(await page.evaluate(() => !!document.getElementById('ended')), false, 'the run plays on');
    await untilWaits(page, kRunWaits);
    await page.waitFor(() => !!document.getElementById('ended'));
    assert.equal(await waitsSoFar(page), kRunWaits);
    await page.close();
  });

  test('P pauses, N steps one picture and P resumes, by key and by the picture\'s menu, to the undisturbed end', async () => {
    const reference = desktopRun();
    const page = await openAndPlay(fixture);
    await untilWaits(page, 20);
    await page.focus('canvas');
    const steps = [
      { pause: () => page.press('p'), step: () => page.press('n'), resume: () => page.press('p') },
      { pause: async () => { await page.openMenu(); await page.chooseFromMenu('Pause'); },
        step: async () => { await page.openMenu(); await page.chooseFromMenu('Next Frame'); },
        resume: async () => { await page.openMenu(); await page.chooseFromMenu('Resume'); } },
    ];
    for (const { pause: hold, step, resume } of steps) {
      await hold();
      await untilCaption(page, 'Movies (paused)');
      const held = await waitsSoFar(page);
      await pause(300);
      assert.equal(await waitsSoFar(page), held, 'no wait ends while paused');
      await step();
      await untilWaits(page, held + 1);
      await pause(300);
      assert.equal(await waitsSoFar(page), held + 1, 'a step ends exactly one wait');
      await resume();
      await untilCaption(page, 'Movies');
      await untilWaits(page, held + 20);
      await page.focus('canvas');
    }
    await untilWaits(page, kRunWaits);
    await pause(300);
    assert.deepEqual((await testState(page)).waits, reference.waits);
    await page.close();
  });

  test('"Numbers" shown during a run holds the desktop\'s numbers of the paused frame', async () => {
    const table = desktopNumbers();
    const page = await openAndPlay(fixture);
    await page.focus('canvas');
    await page.press('m');
    await page.waitFor(() => !!document.querySelector('section.window pre.text'));
    await untilWaits(page, 40);
    await page.press('p');
    await untilCaption(page, 'Movies (paused)');
    const shown = await numbersLines(page);
    const [, frame] = shown[0].match(/^Rotation +frame +(\d+) of 100$/);
    assertNumbersOfRow(shown, table[Number(frame) - 1]);
    await page.press('p');
    await untilWaits(page, kRunWaits);
    await page.close();
  });

  test('Save Picture… and Copy Picture give the canvas exactly; Save Movies as GIF… the desktop\'s GIF, byte for byte', async () => {
    const page = await fixture.open();
    await untilStarted(page);
    await page.clickButton('Triangle');
    await untilTriangleDrawn(page);
    const picture = await page.download(async () => {
      await page.openMenu();
      await page.chooseFromMenu('Save Picture');
    });
    assert.equal(picture.name, 'geomovies.png');
    // Each engine's own PNG encoder packs the same pixels into other bytes.
    assert.equal(await pixelsDifferingFrom(page, picture.bytes), 0);
    assert.equal(await pixelsDifferingFrom(page, desktopTriangle()), 0);
    await page.openMenu();
    await page.chooseFromMenu('Copy Picture');
    if (kCan.readClipboard[fixture.name]) {
      const copied = await page.waitFor(async () => {
        const [item] = await navigator.clipboard.read();
        if (!item?.types.includes('image/png')) return null;
        const bytes = new Uint8Array(await (await item.getType('image/png')).arrayBuffer());
        let text = '';
        for (const b of bytes) text += String.fromCharCode(b);
        return btoa(text);
      });
      assert.equal(await pixelsDifferingFrom(page, Buffer.from(copied, 'base64')), 0);
    }
    await pause(300);
    assert.equal(await page.evaluate(() => document.querySelector('[role=alert]')?.textContent ?? null), null,
                 'the copy reported no failure');
    assert.ok((await recordedGif(page)).equals(desktopGif(50)), 'at 50 ms');
    await page.focus('input[type=range]');
    await page.press('ArrowDown', 'ArrowDown', 'ArrowDown');
    await page.waitFor(() => document.querySelector('input[type=range]').value === '4');
    assert.ok((await recordedGif(page)).equals(desktopGif(200)), 'at 200 ms');
    assert.deepEqual(await page.errors(), []);
    await page.close();
  });

  test('after one visit the program starts with the network off, "Movies" plays and a GIF is recorded', async () => {
    const reference = desktopRun();
    const page = await fixture.open();
    await untilStarted(page);
    await page.waitFor(async () => {
      await navigator.serviceWorker.ready;
      return !!navigator.serviceWorker.controller;
    });
    await fixture.site.offline();
    try {
      await page.reload();
      await untilStarted(page);
      await page.clickButton('Triangle');
      await page.clickButton('Movies');
      await untilWaits(page, kRunWaits);
      assert.deepEqual((await testState(page)).waits, reference.waits);
      assert.ok((await recordedGif(page)).equals(desktopGif(50)), 'the recorder is kept too');
    } finally {
      await fixture.site.online();
    }
    await page.close();
  });

  test('a screen reader is given the windows, the buttons, the slider "Speed", the picture and its menu by name', async () => {
    // Each engine's own accessibility tree: Chromium's through its DevTools, Firefox's
    // through WebDriver BiDi's locator, WebKit's as WebDriver's computed role and label.
    const page = await fixture.open();
    await untilStarted(page);
    // The windows are applications, whose keys a reader passes on.
    const expected = [['application', 'Control Panel'], ['application', 'Movies'], ['button', 'Triangle'], ['button', 'Movies'],
                      ['button', 'Exit'], ['slider', 'Speed'], ['image', 'Drawing']];
    for (const [role, name] of expected) assert.ok(await page.hasAccessible(role, name), `${role} "${name}"`);
    assert.equal(await page.hasAccessible('button', 'Nothing'), false);
    await page.openMenu();
    assert.ok(await page.hasAccessible('menu', 'Picture'), 'the picture\'s menu');
    await page.close();
  });

  test('axe-core finds no violation before and during a run, the "Numbers" window shown', async () => {
    const axe = readFileSync(fileURLToPath(import.meta.resolve('axe-core/axe.min.js')), 'utf8');
    const violations = (page) => page.evaluate(async () => (await window.axe.run(document)).violations
      .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`));
    const page = await fixture.open();
    await untilStarted(page);
    await page.evaluate((source) => { (0, eval)(source); }, axe);
    assert.deepEqual(await violations(page), []);
    await page.clickButton('Triangle');
    await page.clickButton('Movies');
    await page.focus('canvas');
    await page.press('m');
    await page.waitFor(() => !!document.querySelector('section.window pre.text'));
    await untilWaits(page, 10);
    assert.deepEqual(await violations(page), []);
    await page.close();
  });
});
