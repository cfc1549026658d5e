// A moment of a lesson in the page's link: it opens paused at its frame with its views and
// "Numbers", shows the desktop's picture there, and plays on to the undisturbed end; "Copy
// Link to This Moment" gives a link that opens the same moment; a link that cannot be read
// gives notices and the plain start page, and makes the page fetch nothing else; ?embed fits
// the windows into a course page's frame.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { desktopRun, desktopTriangle, kRunWaits, pixelsDifferingFrom } from './desktop.mjs';
import { inEveryEngine, pause, test, testState, untilCaption, untilStarted, untilWaits } from './everywhere.mjs';

const axe = readFileSync(fileURLToPath(import.meta.resolve('axe-core/axe.min.js')), 'utf8');

const numbersHeading = (page) => page.evaluate(() => document.querySelector('section.window:not([hidden]) pre.text')?.textContent.split('\n')[0]);
const noticesText = (page) => page.evaluate(() => document.getElementById('notices')?.textContent ?? '');

// Paused at the link's moment: the desktop's picture of that wait, reached through the
// desktop's own waits; then a resume plays the rest as an undisturbed run does.
async function assertOpensPausedAndPlaysOn(page, { at, show = '', heading }) {
  await page.waitFor(() => !!window.geomoviesTest);
  await untilCaption(page, 'Movies (paused)');
  await pause(200);
  const reference = desktopRun(undefined, undefined, show || undefined);
  const held = (await testState(page)).waits;
  assert.ok(held.length > 0 && held.length < kRunWaits, `${held.length} waits before the pause`);
  assert.deepEqual(held, reference.waits.slice(0, held.length), 'the waits on the way are the desktop\'s');
  assert.equal(await pixelsDifferingFrom(page, desktopTriangle(at, show || undefined)), 0, `the picture at ${at}`);
  if (heading) assert.match(await numbersHeading(page), heading);
  await pause(300);
  assert.equal((await testState(page)).waits.length, held.length, 'no wait ends while paused');
  await page.focus('canvas');
  await page.press('p');
  await untilCaption(page, 'Movies');
  await untilWaits(page, kRunWaits, 120000);
  await pause(300);
  const { waits, errors } = await testState(page);
  assert.deepEqual(waits, reference.waits);
  assert.equal(await pixelsDifferingFrom(page, reference.final), 0, 'the final picture');
  assert.deepEqual(errors, []);
}

// A course page on the site's own address, with the page in a frame of that size.
const coursePage = (width, height) => `<!doctype html><html lang="en"><head><title>A lesson</title></head>
<body style="margin:20px"><main><h1>Turning a triangle</h1>
<iframe src="/?test&amp;embed" width="${width}" height="${height}" allow="clipboard-write" title="GeoMovies"
 style="border:1px solid #888"></iframe></main></body></html>`;

// Where the windows of the page in the frame stand, in the frame's own viewport.
const framedWindows = (page) => page.evaluate(() => {
  const frame = document.querySelector('iframe').contentWindow;
  return [...frame.document.querySelectorAll('section.window:not([hidden])')].map((w) => {
    const box = w.getBoundingClientRect();
    return { caption: w.querySelector('.caption').textContent, left: box.left, top: box.top, right: box.right, bottom: box.bottom,
             width: frame.innerWidth, height: frame.innerHeight };
  });
});

// A real click at a button of the page in the frame, by its name.
async function clickInFrame(page, name) {
  const at = await page.waitFor((text) => {
    const frame = document.querySelector('iframe');
    const button = [...frame.contentDocument.querySelectorAll('button')].find((b) => b.textContent.trim() === text);
    if (!button) return null;
    const outer = frame.getBoundingClientRect(), inner = button.getBoundingClientRect();
    return { x: Math.round(outer.left + frame.clientLeft + inner.left + inner.width / 2),
             y: Math.round(outer.top + frame.clientTop + inner.top + inner.height / 2) };
  }, name, 20000);
  await page.clickAt(at.x, at.y);
}

inEveryEngine('a moment in the link', (fixture) => {
  const moments = [
    { at: 'rotation:50' },
    { at: 'flip:21', show: 'square,names', numbers: true, heading: /frame +21 of 41$/ },
    { at: 'scaling:20', show: 'vectors,paths' },
  ];
  for (const m of moments) {
    test(`#at=${m.at}${m.show ? ` with ${m.show}` : ''} opens paused at the desktop's picture of that wait and plays on to the end`, async () => {
      const fragment = `at=${m.at}${m.show ? `&show=${m.show}` : ''}&speed=1${m.numbers ? '&numbers=1' : ''}`;
      const page = await fixture.open(`?test#${fragment}`);
      try {
        await assertOpensPausedAndPlaysOn(page, m);
      } finally {
        await page.close();
      }
    });
  }

  // The Unit Square's tag is the picture's one word: in each language the page writes it with
  // the desktop's pixels, its words shaped (Arabic joined) and its factor with the language's
  // decimal sign.
  test('#at with the Unit Square in each language opens at the desktop\'s picture in that language', async () => {
    for (const lang of ['en', 'de', 'fr', 'es', 'pt_BR', 'pl', 'uk', 'ar']) {
      const page = await fixture.open(`?test#at=scaling:10&show=square&speed=1&lang=${lang}`);
      try {
        await untilCaption(page, 'Movies (paused)');
        await pause(200);
        assert.equal(await pixelsDifferingFrom(page, desktopTriangle('scaling:10', 'square', lang)), 0, lang);
      } finally {
        await page.close();
      }
    }
  });

  test('"Copy Link to This Moment" while paused gives a link that opens the same frame, views and speed', async () => {
    const page = await fixture.open('?test#at=flip:30&show=square&speed=1');
    let link;
    try {
      await untilStarted(page);
      await untilCaption(page, 'Movies (paused)');
      await page.openMenu();
      await page.chooseFromMenu('Copy Link to This Moment');
      link = await page.waitFor(() => window.geomoviesTest.links[0]);
    } finally {
      await page.close();
    }
    assert.equal(new URL(link).hash, '#at=flip:30&show=square&speed=1');
    const again = await fixture.engine.open(link);
    try {
      await assertOpensPausedAndPlaysOn(again, { at: 'flip:30', show: 'square' });
    } finally {
      await again.close();
    }
  });

  const badLinks = [
    { fragment: 'at=flip:99', says: /"at"/ },
    { fragment: 'at=x', says: /"at"/ },
    { fragment: 'speed=0', says: /"speed"/ },
    { fragment: `show=${encodeURIComponent('<img src=x onerror=alert(1)>')}`, says: /"show"/ },
    { fragment: `at=flip:21&${'x'.repeat(10000)}`, says: /too long/ },
    { fragment: 'colour=red&at=', says: /"colour".*"at"/ },
  ];
  test('a link that cannot be read gives a notice of what it leaves out and the plain start page, and fetches nothing else', async () => {
    for (const { fragment, says } of badLinks) {
      const before = fixture.site.requests.length;
      const page = await fixture.open(`?test#${fragment}`);
      try {
        await untilStarted(page);
        await page.waitFor(() => !!document.getElementById('notices'));
        await pause(300);
        const shown = fragment.slice(0, 30);
        assert.match(await noticesText(page), says, shown);
        const state = await page.evaluate(() => ({
          captions: [...document.querySelectorAll('section.window:not([hidden]) .caption')].map((c) => c.textContent),
          waits: window.geomoviesTest.waits.length, drawn: window.geomoviesTest.drawn,
          inserted: document.querySelectorAll('img, script:not([type=module]), iframe, object, embed').length,
          foreign: performance.getEntriesByType('resource').map((r) => r.name).filter((name) => !name.startsWith(location.origin)),
        }));
        assert.deepEqual(state.captions, ['Control Panel', 'Movies'], shown);
        assert.equal(state.waits, 0, shown);
        assert.equal(state.inserted, 0, shown);
        assert.deepEqual(state.foreign, [], shown);
        const asked = fixture.site.requests.slice(before);
        assert.ok(!asked.includes('/x'), `${shown}: ${asked.join(' ')}`);
        // A notice goes with its button.
        const notices = () => page.evaluate(() => document.querySelectorAll('#notices .notice').length);
        const count = await notices();
        await page.click({ css: '#notices button', name: 'OK' });
        await page.waitFor((n) => document.querySelectorAll('#notices .notice').length === n - 1, count);
        assert.deepEqual(await page.errors(), [], shown);
      } finally {
        await page.close();
      }
    }
  });

  for (const [width, height] of [[400, 300], [800, 600]]) {
    test(`?embed in a course page's frame of ${width} × ${height}: the windows inside it, a whole run, and no accessibility violation`, async () => {
      fixture.site.pages.set('/lesson.html', coursePage(width, height));
      const page = await fixture.open('lesson.html');
      try {
        await page.waitFor(() => document.querySelector('iframe').contentWindow.geomoviesTest &&
          document.querySelector('iframe').contentDocument.querySelectorAll('section.window:not([hidden])').length === 2);
        await pause(300);
        for (const w of await framedWindows(page)) {
          assert.ok(w.left >= 0 && w.top >= 0 && w.right <= w.width + 0.5 && w.bottom <= w.height + 0.5, JSON.stringify(w));
        }
        assert.equal(await page.evaluate(() => getComputedStyle(document.querySelector('iframe').contentDocument.getElementById('bar')).display), 'none');
        await clickInFrame(page, 'Triangle');
        await clickInFrame(page, 'Movies');
        await page.waitFor((n) => document.querySelector('iframe').contentWindow.geomoviesTest.waits.length >= n, kRunWaits, 120000);
        const violations = await page.evaluate(async (source) => {
          const frame = document.querySelector('iframe').contentWindow;
          frame.eval(source);
          return (await frame.axe.run(frame.document)).violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
        }, axe);
        assert.deepEqual(violations, []);
        assert.deepEqual(await page.evaluate(() => document.querySelector('iframe').contentWindow.geomoviesTest.errors), []);
      } finally {
        await page.close();
      }
    });
  }
});
