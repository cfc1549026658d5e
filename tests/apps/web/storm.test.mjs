// A minute of random real input at "max", in each engine, as a class of thirty might give:
// the three buttons, the slider, the keys, the picture's menu and its entries (but the
// downloads), and the panel's close box. Then no error shows, the program answers, and
// after "Exit" and "Start again", "Triangle" and a whole run give the desktop's pictures.
import assert from 'node:assert/strict';
import { desktopRun, desktopTriangle, kRunWaits, pixelsDifferingFrom } from './desktop.mjs';
import {
  inEveryEngine, pause, realTimers, test, testState, tickAtOnce, untilRunEnded, untilStarted, untilTriangleDrawn, untilWaits,
  waitsSoFar,
} from './everywhere.mjs';

const kStormMs = 60000;

// A seeded generator, so that a storm that found a fault can be played again:
// GEOMOVIES_STORM_SEED=n.
function random(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = Math.imul(state ^ (state >>> 15), 1 | state);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const state = (page) => page.evaluate(() => ({
  ended: !!document.getElementById('ended'),
  panel: [...document.querySelectorAll('section.window:not([hidden]) .caption')].some((c) => c.textContent === 'Control Panel'),
  menu: !!document.querySelector('.menu:popover-open'),
}));

// Exit and the panel's close box take the panel away, but only once the program has taken
// the click: until then the panel stands, and a pupil's next click could aim at a button
// that goes before it lands. So these two wait until the program has taken them.
//
// Now and then (a click in a few hundred, in Chromium, on a busy machine) the page changes
// under the pointer between the aim and the click, and the click lands beside the button,
// as a pupil's would. Such a click is given again; one that reached the button must be
// taken, and within a minute.
const kMissedAfterMs = 5000;

// Marks the element a click aims at, which the click then finds by its mark, and listens
// once in each document for where clicks land.
function aimAt(target) {
  const element = target === 'Exit'
    ? [...document.querySelectorAll('section.window button')].find((b) => b.textContent.trim() === 'Exit')
    : document.querySelector('section.window[aria-label="Control Panel"] button.close');
  if (!window.stormLanding) {
    addEventListener('click', (event) => {
      window.stormLanding = event.target.closest?.('[data-storm-aim]') ? 'aimed' : 'missed';
    }, true);
  }
  window.stormLanding = 'none';
  document.querySelectorAll('[data-storm-aim]').forEach((e) => e.removeAttribute('data-storm-aim'));
  element?.setAttribute('data-storm-aim', '');
}

function outcome(target) {
  if (target === 'Exit' && document.getElementById('ended')) return 'taken';
  if (target === 'close box' && !document.querySelector('section.window[aria-label="Control Panel"]:not([hidden])')) return 'taken';
  return window.stormLanding;
}

async function clickUntilTaken(page, target, done) {
  for (let tries = 1; ; tries++) {
    await page.evaluate(aimAt, target);
    await page.click('[data-storm-aim]');
    const start = Date.now();
    let now = await page.evaluate(outcome, target);
    while (now !== 'taken' && !(now === 'missed' || (now === 'none' && Date.now() - start > kMissedAfterMs))) {
      if (Date.now() - start > 60000) throw new Error(`the program did not take the click on ${target} in 60 s`);
      await pause(50);
      now = await page.evaluate(outcome, target);
    }
    if (now === 'taken') return;
    done['a click the page moved away from'] = (done['a click the page moved away from'] ?? 0) + 1;
    if (tries === 5) throw new Error(`five clicks on ${target} landed elsewhere`);
  }
}

// Each action with its weight: how often it comes, against the others.
const kActions = [
  [12, 'Triangle', (page) => page.clickButton('Triangle')],
  [4, 'Movies', (page) => page.clickButton('Movies')],
  [1, 'Exit', (page, pick, done) => clickUntilTaken(page, 'Exit', done)],
  [8, 'a slider key', (page, pick) => page.focus('input[type=range]')
    .then(() => page.press(pick(['ArrowUp', 'ArrowDown', 'PageUp', 'PageDown', 'Home', 'End'])))],
  [4, 'a click on the slider', (page) => page.click('input[type=range]')],
  [14, 'a key on the picture', (page, pick) => page.focus('canvas').then(() => page.press(pick(['p', 'n', 'm', 'Space', 'ArrowRight'])))],
  [6, 'the picture\'s menu', (page) => page.openMenu()],
  [8, 'an entry of the menu', async (page, pick) => {
    if (!(await state(page)).menu) await page.openMenu();
    const entry = pick(['Pause', 'Resume', 'Next Frame', 'Copy Picture', 'Show Numbers']);
    const enabled = await page.evaluate((name) => [...document.querySelectorAll('.menu [role^=menuitem]')]
      .some((e) => e.textContent.startsWith(name) && e.getAttribute('aria-disabled') !== 'true'), entry);
    if (enabled) await page.chooseFromMenu(entry);
    else await page.press('Escape');
  }],
  [0.5, 'the panel\'s close box', (page, pick, done) => clickUntilTaken(page, 'close box', done)],
];

// What the page shows when an action fails: the windows, what covers each of the panel's
// buttons, any message, and whether the menu is open.
function sceneNow() {
  const under = (e) => {
    const box = e.getBoundingClientRect();
    const top = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
    return top === e ? 'itself' : `${top?.tagName}.${top?.className} ${top?.textContent?.slice(0, 40)}`;
  };
  return {
    windows: [...document.querySelectorAll('section.window')].map((w) => `${w.getAttribute('aria-label')}${w.hidden ? ' (hidden)' : ''}`),
    captions: [...document.querySelectorAll('.caption')].map((c) => c.textContent),
    buttons: [...document.querySelectorAll('section.window button:not(.close)')].map((b) => `${b.textContent}: ${under(b)}`),
    messages: [...document.querySelectorAll('[role=alert], .notice, .error')].map((m) => m.textContent),
    menu: !!document.querySelector('.menu:popover-open'),
    focus: `${document.activeElement?.tagName} ${document.hasFocus()}`,
    scrolled: window.scrollY,
  };
}

const kOnThePanel = ['Triangle', 'Movies', 'Exit', 'a slider key', 'a click on the slider', 'the panel\'s close box'];

function chooser(next) {
  const total = kActions.reduce((sum, [weight]) => sum + weight, 0);
  return () => {
    let at = next() * total;
    for (const action of kActions) if ((at -= action[0]) < 0) return action;
    return kActions.at(-1);
  };
}

// Until no movie plays: resumed where one is paused, at "max", no wait for a second. The
// storm may leave dozens of runs nested, each of nine seconds at "max", so they play out with
// each tick as soon as the program takes the last, in a moment; then the timer has its pace
// again for the run that follows.
const kIdleMs = 180000;

async function untilIdle(page) {
  await page.focus('input[type=range]');
  await page.press('Home');
  await tickAtOnce(page);
  const end = Date.now() + kIdleMs;
  for (let quiet = 0, before = -1; quiet < 2;) {
    if (Date.now() > end) throw new Error(`the movies the storm left still played after ${kIdleMs / 1000} s, at ${before} waits`);
    if (await page.evaluate(() => document.querySelectorAll('.caption')[1]?.textContent === 'Movies (paused)')) {
      await page.focus('canvas');
      await page.press('p');
    }
    await pause(500);
    const now = await waitsSoFar(page);
    quiet = now === before ? quiet + 1 : 0;
    before = now;
  }
  await realTimers(page);
}

inEveryEngine('a storm of input', (fixture) => {
  test('a minute of random clicks, keys and menu entries at "max" leaves no error, and the program as it should be', async (t) => {
    const seed = Number(process.env.GEOMOVIES_STORM_SEED ?? Date.now() % 1000000);
    t.diagnostic(`seed ${seed}`);
    const next = random(seed);
    const pick = (choices) => choices[Math.floor(next() * choices.length)];
    const choose = chooser(next);
    const reference = desktopRun();
    const page = await fixture.open();
    await untilStarted(page);
    const errors = [];
    const done = {};
    for (const end = Date.now() + kStormMs; Date.now() < end;) {
      const now = await state(page);
      if (now.ended) {
        errors.push(...await page.errors());
        await page.clickButton('Start again');
        await untilStarted(page);
        continue;
      }
      const [, name, act] = choose();
      if (!now.panel && kOnThePanel.includes(name)) {
        // A closed control panel stays closed: a pupil who wants it opens the page again.
        errors.push(...await page.errors());
        await page.reload();
        await untilStarted(page);
        done['the page opened again'] = (done['the page opened again'] ?? 0) + 1;
        continue;
      }
      try {
        await act(page, pick, done);
      } catch (error) {
        const scene = await page.evaluate(sceneNow).catch((e) => e.message);
        throw new Error(`${name}, after ${JSON.stringify(done)}: ${error.message.split('\n')[0]}; ${JSON.stringify(scene)}`);
      }
      done[name] = (done[name] ?? 0) + 1;
    }
    t.diagnostic(`done: ${JSON.stringify(done)}`);
    errors.push(...await page.errors());
    assert.deepEqual(errors, [], 'no page error');
    assert.equal(await page.evaluate(() => document.querySelector('[role=alert]')?.textContent ?? null), null, 'no message of an error');

    try {
      await answersAfterTheStorm(page, reference);
    } catch (error) {
      // What the page showed then, and where the program stood, as for a failed action.
      const scene = await page.evaluate(sceneNow).catch((e) => e.message);
      const program = await page.evaluate(() => ({
        waits: window.geomoviesTest?.waits.length,
        description: document.getElementById(document.querySelector('canvas')?.getAttribute('aria-describedby'))?.textContent,
      })).catch((e) => e.message);
      const what = error.message.replace(/\s+/g, ' ').slice(0, 2000);
      throw new Error(`after the storm, ${JSON.stringify(done)}: ${what}; ${JSON.stringify({ scene, program })}`);
    }
  });
});

// After the storm the program answers: "Triangle" draws and "Movies" plays a whole run; and
// after "Exit" and "Start again", the desktop's pictures.
async function answersAfterTheStorm(page, reference) {
  const last = await state(page);
  if (last.menu) await page.press('Escape');
  if (last.ended) {
    await page.clickButton('Start again');
    await untilStarted(page);
  } else if (!last.panel) {
    await page.reload();
    await untilStarted(page);
  } else {
    await untilIdle(page);
  }
  // The program answers: "Triangle" draws (over what the storm left, as its pen draws
  // on the picture), and "Movies" plays a whole run to its end.
  const drawn = await page.evaluate(() => window.geomoviesTest.drawn);
  await page.clickButton('Triangle');
  await page.waitFor((before) => window.geomoviesTest.drawn > before, drawn);
  await page.evaluate(() => { window.geomoviesTest.waits.length = 0; });
  await page.clickButton('Movies');
  await untilRunEnded(page, kRunWaits);
  assert.deepEqual(await page.errors(), []);
  // And after "Exit" and "Start again", the desktop's pictures.
  await page.clickButton('Exit');
  await page.clickButton('Start again');
  await untilStarted(page);
  await page.clickButton('Triangle');
  await untilTriangleDrawn(page);
  await pause(200);
  assert.equal(await pixelsDifferingFrom(page, desktopTriangle()), 0, '"Triangle" after "Start again"');
  await page.clickButton('Movies');
  await untilWaits(page, kRunWaits);
  await pause(300);
  assert.deepEqual((await testState(page)).waits, reference.waits, 'a whole run after "Start again"');
  assert.deepEqual(await page.errors(), []);
  await page.close();
}
