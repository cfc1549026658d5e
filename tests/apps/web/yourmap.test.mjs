// "Your Map" on the page: the window Y and the picture's menu show and hide, the class's map
// typed into its entries or picked ready-made, played as the desktop program plays it (the
// picture at every wait, and the GIF recorded meanwhile), an entry that cannot be read
// refused in the window with nothing else changed, and the map in the page's link: a moment
// of it opens paused there, one that cannot be read gives its notice.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { need, pixelsDifferingFrom } from './desktop.mjs';
import { inEveryEngine, pause, test, testState, untilCaption, untilStarted, untilTriangleDrawn, untilWaits } from './everywhere.mjs';

const kMapFrames = 60;
const kShear = '1,2,0,1';
const kEntryNames = ['a, first column, top', 'b, second column, top', 'c, first column, bottom', 'd, second column, bottom'];

const scratch = mkdtempSync(join(tmpdir(), 'geomovies-yourmap-'));
const axe = readFileSync(fileURLToPath(import.meta.resolve('axe-core/axe.min.js')), 'utf8');

// The desktop program's command line for the map: "--map 1,2,0,1", with its path and views.
const mapOptions = ({ map, path, show }) => ['--map', map, ...(path ? ['--path', path] : []), ...(show ? ['--show', show] : [])];

// The desktop program's picture at each of the map's waits, as PNG files' bytes.
const desktopMapPictures = (played) => Array.from({ length: kMapFrames }, (_, i) => {
  const file = join(scratch, `map-${played.map}-${played.path ?? ''}-${played.show ?? ''}-${i + 1}.png`);
  execFileSync(need('GEOMOVIES_PROGRAM'), ['--triangle', file, '--at', `map:${i + 1}`, ...mapOptions(played)]);
  return readFileSync(file);
});

// The desktop program's GIF of "Triangle" and the map at that pace.
function desktopMapGif(frameTimeMs, played) {
  const file = join(scratch, `map-${played.map}-${frameTimeMs}.gif`);
  execFileSync(need('GEOMOVIES_PROGRAM'), ['--movies', file, '--frame-time', String(frameTimeMs), ...mapOptions(played)]);
  return readFileSync(file);
}

// The desktop program's name of the map, its determinant and its eigenvalues, a line each.
const desktopName = (map) => execFileSync(need('GEOMOVIES_PROGRAM'), ['--describe', '--map', map], { encoding: 'utf8' }).trimEnd();

// Until the window names the map as the desktop program does.
const untilNamed = (page, map) => page.waitFor((name) => document.querySelector('output').textContent === name, desktopName(map));

// The pictures' hashes as the page's test mode takes them at every wait.
const hashesOf = (page, pngs) => page.evaluate(async (all) => {
  const { pictureHash } = await import('./hash.js');
  const hashes = [];
  for (const base64 of all) {
    const bitmap = await createImageBitmap(new Blob([Uint8Array.from(atob(base64), (c) => c.charCodeAt(0))], { type: 'image/png' }));
    const off = new OffscreenCanvas(bitmap.width, bitmap.height);
    off.getContext('2d').drawImage(bitmap, 0, 0);
    hashes.push(pictureHash(off.getContext('2d').getImageData(0, 0, bitmap.width, bitmap.height).data));
  }
  return hashes;
}, pngs.map((png) => png.toString('base64')));

// What the window shows: whether it does, its entries as they stand, its name lines, its
// refusal, whether Play can be pressed, which path is chosen.
const yourMap = (page) => page.evaluate(() => {
  const window = [...document.querySelectorAll('section.window')].find((w) => w.getAttribute('aria-label') === 'Your Map');
  if (!window) return null;
  const play = [...window.querySelectorAll('button')].find((b) => b.textContent === 'Play');
  return {
    shown: !window.hidden,
    entries: [...window.querySelectorAll('input.entry')].slice(0, 4).map((e) => e.value),
    name: window.querySelector('output').textContent,
    refusal: window.querySelector('[aria-live=assertive]').textContent,
    playable: !play.disabled,
    path: [...window.querySelectorAll('label.radio')].find((r) => r.querySelector('input').checked)?.textContent,
    marked: window.querySelectorAll('.client *:not(p, output, input, select, option, label, span, button, div)').length,
  };
});

// Until that many windows stand on the page: the program's two, and "Your Map" where a link shows it.
const untilWindows = (page, count) => page.waitFor((n) => window.geomoviesTest && !!document.querySelector('canvas') &&
  document.querySelectorAll('section.window:not([hidden])').length === n, count);

const untilShown = (page, shown) => page.waitFor((wanted) => {
  const window = [...document.querySelectorAll('section.window')].find((w) => w.getAttribute('aria-label') === 'Your Map');
  return window && window.hidden === !wanted;
}, shown);

// Typed into an entry, by its accessible name, over what it held.
// The page started, and "Your Map" opened by Y from the picture.
async function openedByY(page) {
  await untilStarted(page);
  await page.focus('canvas');
  await page.press('y');
  await untilShown(page, true);
}

async function typeInto(page, name, text) {
  await page.click({ css: 'input.entry', name });
  await page.evaluate(() => document.activeElement.select());
  await page.press(...text);
}

// The parameter's entry: what it shows while empty, and whether it can be typed into.
const parameter = (page) => page.evaluate(() => {
  const entry = document.querySelector('input.entry[aria-label="Parameter"]');
  return `${entry.placeholder} ${entry.disabled ? 'disabled' : 'enabled'}`;
});

// What the picture's menu says of "Your Map…", with the menu closed again.
async function menuChecks(page) {
  await page.openMenu();
  const checked = await page.waitFor(() => [...document.querySelectorAll('.menu [role=menuitemcheckbox]')]
    .find((b) => b.querySelector('.label').textContent === 'Your Map…')?.getAttribute('aria-checked'));
  await page.press('Escape');
  return checked;
}

// The link "Copy Link to This Moment" gives, its fragment.
async function copiedFragment(page) {
  const before = await page.evaluate(() => window.geomoviesTest.links.length);
  await page.openMenu();
  await page.chooseFromMenu('Copy Link to This Moment');
  return new URL(await page.waitFor((n) => window.geomoviesTest.links[n], before)).hash;
}

// A button of the page by its text, given the focus: the keys then go to its window.
const focusButton = (page, text) => page.evaluate((t) => {
  [...document.querySelectorAll('section.window button')].find((b) => b.textContent === t).focus();
}, text);

inEveryEngine('Your Map', (fixture) => {
  test('Y in either window, "Your Map…" in the picture\'s menu and the close box show and hide it; Y typed into an entry is the entry\'s', async () => {
    const page = await fixture.open();
    try {
      await untilStarted(page);
      assert.equal((await yourMap(page)).shown, false);
      await page.focus('canvas');
      await page.press('y');
      await untilShown(page, true);
      // As a window opened on the desktop, it takes the keys at once, on its first entry.
      assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-label')), kEntryNames[0]);
      assert.deepEqual(await page.evaluate(() => [...document.querySelectorAll('input.entry')].map((e) => e.getAttribute('aria-label'))),
        [...kEntryNames, 'Parameter']);
      const shown = await yourMap(page);
      assert.deepEqual(shown.entries, ['1', '0', '0', '1']);
      assert.equal(shown.name, desktopName('1,0,0,1'));
      assert.equal(await menuChecks(page), 'true');
      const violations = await page.evaluate(async (source) => {
        window.eval(source);
        return (await window.axe.run(document)).violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
      }, axe);
      assert.deepEqual(violations, [], 'no accessibility violation with the window shown');
      // In an entry, Y is what the pupil typed: refused there, the window stays.
      await typeInto(page, kEntryNames[0], 'y');
      await page.waitFor(() => document.querySelector('[aria-live=assertive]').textContent !== '');
      assert.equal((await yourMap(page)).shown, true);
      assert.match((await yourMap(page)).refusal, /^The entry a takes/);
      await focusButton(page, 'Triangle');
      await page.press('y');
      await untilShown(page, false);
      assert.equal(await menuChecks(page), 'false');
      await page.openMenu();
      await page.chooseFromMenu('Your Map…');
      await untilShown(page, true);
      await page.click('section.window[aria-label="Your Map"] button.close');
      await untilShown(page, false);
      assert.equal(await menuChecks(page), 'false');
      assert.deepEqual(await page.errors(), []);
    } finally {
      await page.close();
    }
  });

  test('a shear typed into the entries plays 60 frames, each wait the desktop program\'s picture, and the GIF recorded beside it is the desktop\'s', async () => {
    const played = { map: kShear, show: 'vectors' };
    const page = await fixture.open();
    try {
      await untilStarted(page);
      await page.focus('canvas');
      await page.press('1');
      await page.press('y');
      await untilShown(page, true);
      await page.clickButton('Triangle');
      await untilTriangleDrawn(page);
      for (const [i, entry] of kShear.split(',').entries()) await typeInto(page, kEntryNames[i], entry);
      await untilNamed(page, kShear);
      const typed = await yourMap(page);
      assert.deepEqual(typed.entries, kShear.split(','));
      assert.equal(typed.refusal, '');
      await page.clickButton('Play');
      await untilWaits(page, kMapFrames);
      await pause(300);
      const pictures = desktopMapPictures(played);
      const { waits, errors } = await testState(page);
      assert.deepEqual(waits, await hashesOf(page, pictures));
      assert.equal(await pixelsDifferingFrom(page, pictures.at(-1)), 0, 'the picture the map leaves');
      assert.deepEqual(errors, []);
      // The window shows, so the link and the recording carry the map.
      assert.equal(await copiedFragment(page), `#map=${kShear}&show=vectors&speed=1`);
      const { name, bytes } = await page.download(async () => {
        await page.openMenu();
        await page.chooseFromMenu('Save Movies as GIF');
      });
      assert.equal(name, 'geomovies.gif');
      assert.ok(bytes.equals(desktopMapGif(50, played)), 'the GIF, byte for byte');
    } finally {
      await page.close();
    }
  });

  test('three maps in a row with Eigen Lines on play 180 frames, each wait the desktop program\'s picture, and the GIF recorded beside it is the desktop\'s', async () => {
    const chain = ['0,-1,1,0', '1,2,0,1', '1,0,0,-1'];
    const options = [...chain.flatMap((m) => ['--map', m]), '--show', 'eigen'];
    const page = await fixture.open();
    try {
      await untilStarted(page);
      await page.focus('canvas');
      await page.press('e');
      await page.press('y');
      await untilShown(page, true);
      await page.clickButton('Triangle');
      await untilTriangleDrawn(page);
      for (const [m, map] of chain.entries()) {
        if (m > 0) await page.clickButton('Add Map');
        for (const [i, entry] of map.split(',').entries()) await typeInto(page, kEntryNames[i], entry);
      }
      const described = execFileSync(need('GEOMOVIES_PROGRAM'), ['--describe', ...chain.flatMap((m) => ['--map', m])], { encoding: 'utf8' }).trimEnd();
      await page.waitFor((text) => document.querySelectorAll('section.window output')[1]?.textContent === text, described);
      await page.clickButton('Play');
      await untilWaits(page, 3 * kMapFrames);
      await pause(300);
      const pictures = Array.from({ length: 3 * kMapFrames }, (_, i) => {
        const file = join(scratch, `chain-${i + 1}.png`);
        const at = `map:${Math.floor(i / kMapFrames) + 1}:${(i % kMapFrames) + 1}`;
        execFileSync(need('GEOMOVIES_PROGRAM'), ['--triangle', file, '--at', at, ...options]);
        return readFileSync(file);
      });
      const { waits, errors } = await testState(page);
      assert.deepEqual(waits, await hashesOf(page, pictures));
      assert.equal(await pixelsDifferingFrom(page, pictures.at(-1)), 0, 'the picture the maps leave');
      assert.deepEqual(errors, []);
      const { bytes } = await page.download(async () => {
        await page.openMenu();
        await page.chooseFromMenu('Save Movies as GIF');
      });
      const gif = join(scratch, 'chain.gif');
      execFileSync(need('GEOMOVIES_PROGRAM'), ['--movies', gif, '--frame-time', '50', ...options]);
      assert.ok(bytes.equals(readFileSync(gif)), 'the GIF, byte for byte');
    } finally {
      await page.close();
    }
  });

  // Each typed into b of the identity: what the refusal says.
  const refused = [
    { typed: '1/0', says: /^The entry b has 0 below the fraction line/ },
    { typed: 'abc', says: /^The entry b takes a whole number, a decimal such as .* or a fraction such as 3\/4\.$/ },
    { typed: '2000', says: /^The entry b takes a number between −1000 and 1000\.$/ },
    { typed: '0.0000001', says: /^The entry b takes a decimal with at most 6 decimal places/ },
    { typed: '<i>2</i>', says: /^The entry b takes a whole number/ },
  ];
  test('an entry that cannot be read is refused with its message in the window; the map, its name and the picture stay as they were', async () => {
    const page = await fixture.open();
    try {
      await openedByY(page);
      const before = await yourMap(page);
      for (const { typed, says } of refused) {
        // All but the last key, which makes the entry what cannot be read.
        await typeInto(page, kEntryNames[1], typed.slice(0, -1));
        await page.waitFor((t) => document.querySelector('input.entry:nth-child(2)').value === t, typed.slice(0, -1));
        await pause(200);
        const typing = await yourMap(page);
        await page.press(typed.at(-1));
        await page.waitFor((pattern) => new RegExp(pattern).test(document.querySelector('[aria-live=assertive]').textContent), says.source);
        // The program has taken the last key by the time its refusal shows; the same refusal
        // as before may have shown already.
        await pause(200);
        const shown = await yourMap(page);
        assert.match(shown.refusal, says, typed);
        assert.deepEqual(shown.entries, ['1', typed, '0', '1'], `${typed}: the entry keeps what was typed, as text`);
        assert.equal(shown.name, typing.name, `${typed}: the map's name stays`);
        assert.equal(shown.playable, false, typed);
        assert.equal(shown.marked, 0, `${typed}: nothing typed becomes the page's markup`);
        // Where it reads again, the refusal goes.
        await typeInto(page, kEntryNames[1], '0');
        await page.waitFor(() => document.querySelector('[aria-live=assertive]').textContent === '');
        assert.deepEqual(await yourMap(page), before, typed);
      }
      const { waits, errors } = await testState(page);
      assert.deepEqual([waits.length, errors], [0, []]);
    } finally {
      await page.close();
    }
  });

  test('a ready-made map takes its parameter; Inverse undoes it, and is refused for a map that flattens the plane; the path goes with the link', async () => {
    const page = await fixture.open();
    try {
      await openedByY(page);
      // The first ready-made map, the shear along the x-axis by k.
      await page.focus('section.window select');
      await page.press('ArrowDown');
      await page.waitFor(() => document.querySelector('input.entry:nth-child(2)').value === '2');
      // Until its parameter is typed, the entry says which it is and the value it takes.
      assert.equal(await parameter(page), 'k = 2 enabled');
      await typeInto(page, 'Parameter', '3');
      await untilNamed(page, '1,3,0,1');
      assert.deepEqual((await yourMap(page)).entries, ['1', '3', '0', '1']);
      await page.clickButton('Inverse');
      await untilNamed(page, '1,-3,0,1');
      assert.deepEqual((await yourMap(page)).entries, ['1', '-3', '0', '1']);
      // The singular map onto y = 2x, further down the list.
      const further = await page.evaluate(() => {
        const choice = document.querySelector('section.window select');
        return [...choice.options].findIndex((o) => o.text === 'Singular map onto the line y = 2x') - choice.selectedIndex;
      });
      await page.focus('section.window select');
      await page.press(...Array(further).fill('ArrowDown'));
      await untilNamed(page, 'singular');
      assert.equal(await parameter(page), ' disabled', 'a map without a parameter');
      await page.clickButton('Inverse');
      await page.waitFor(() => document.querySelector('[aria-live=assertive]').textContent !== '');
      const singular = await yourMap(page);
      assert.equal(singular.refusal, 'This map has no inverse: its determinant is 0, so it flattens the plane.');
      assert.deepEqual(singular.entries, ['1', '2', '2', '4']);
      await page.click({ css: 'label.radio', name: 'Turning' });
      await page.waitFor(() => document.querySelector('label.radio:nth-of-type(2) input').checked);
      assert.equal(await copiedFragment(page), '#map=1,2,2,4&path=turning&speed=1');
      assert.deepEqual(await page.errors(), []);
    } finally {
      await page.close();
    }
  });

  const moments = [
    { map: kShear, at: 30, show: 'vectors', entries: ['1', '2', '0', '1'] },
    // A ready-made rotation's entries are its cosine and sine rounded, as the shortest decimals.
    { map: 'rotation:30', path: 'turning', at: 45, entries: [String(Math.sqrt(3) / 2), '-0.5', '0.5', String(Math.sqrt(3) / 2)] },
    // Eigen lines whose slopes have a square root, rounded through MPFR on either target.
    { map: '1,1,1,0', at: 40, show: 'names,eigen', entries: ['1', '1', '1', '0'] },
  ];
  for (const m of moments) {
    const fragment = `map=${m.map}${m.path ? `&path=${m.path}` : ''}&at=map:${m.at}${m.show ? `&show=${m.show}` : ''}&speed=1`;
    test(`#${fragment} opens paused at the desktop's picture of that frame, "Your Map" holding the map, and plays on to the end`, async () => {
      const played = { map: m.map, path: m.path, show: m.show };
      const page = await fixture.open(`?test#${fragment}`);
      try {
        await page.waitFor(() => !!window.geomoviesTest);
        await untilCaption(page, 'Movies (paused)');
        await pause(300);
        const pictures = desktopMapPictures(played);
        const expected = await hashesOf(page, pictures);
        // Every wait before the frame's has ended; the frame's holds.
        assert.deepEqual((await testState(page)).waits, expected.slice(0, m.at - 1));
        assert.equal(await pixelsDifferingFrom(page, pictures[m.at - 1]), 0, `the picture at map:${m.at}`);
        const shown = await yourMap(page);
        assert.deepEqual([shown.shown, shown.entries, shown.path, shown.name], [true, m.entries, m.path ? 'Turning' : 'Straight', desktopName(m.map)]);
        assert.equal(await copiedFragment(page), `#${fragment}`);
        await page.focus('canvas');
        await page.press('p');
        await untilCaption(page, 'Movies');
        await untilWaits(page, kMapFrames);
        await pause(300);
        const { waits, errors } = await testState(page);
        assert.deepEqual(waits, expected);
        assert.deepEqual(errors, []);
      } finally {
        await page.close();
      }
    });
  }

  test('a link with maps in a row opens paused at the desktop\'s picture of a frame of the second, the window holding the row, and writes the same link', async () => {
    const fragment = 'map=0,-1,1,0;1,0,0,-1&path=straight;turning&at=map:2:30&show=eigen&speed=1';
    const options = ['--map', '0,-1,1,0', '--map', '1,0,0,-1', '--path', 'straight', '--path', 'turning', '--show', 'eigen'];
    const page = await fixture.open(`?test#${fragment}`);
    try {
      await page.waitFor(() => !!window.geomoviesTest);
      await untilCaption(page, 'Movies (paused)');
      await pause(300);
      const pictures = Array.from({ length: kMapFrames + 30 }, (_, i) => {
        const file = join(scratch, `link-chain-${i + 1}.png`);
        const at = `map:${Math.floor(i / kMapFrames) + 1}:${(i % kMapFrames) + 1}`;
        execFileSync(need('GEOMOVIES_PROGRAM'), ['--triangle', file, '--at', at, ...options]);
        return readFileSync(file);
      });
      const expected = await hashesOf(page, pictures);
      assert.deepEqual((await testState(page)).waits, expected.slice(0, -1));
      assert.equal(await pixelsDifferingFrom(page, pictures.at(-1)), 0, 'the picture at map:2:30');
      const described = execFileSync(need('GEOMOVIES_PROGRAM'), ['--describe', '--map', '0,-1,1,0', '--map', '1,0,0,-1'], { encoding: 'utf8' }).trimEnd();
      assert.equal(await page.evaluate(() => document.querySelectorAll('section.window output')[1]?.textContent), described);
      assert.equal(await copiedFragment(page), `#${fragment}`);
      assert.deepEqual((await testState(page)).errors, []);
    } finally {
      await page.close();
    }
  });

  const badLinks = [
    { fragment: 'map=1,2,0', says: /^The link's "map" cannot be read/ },
    { fragment: 'map=1/0,0,0,1&at=map:30', says: /^The link's "map" cannot be read.*The link's "at" cannot be read/ },
    { fragment: `map=${encodeURIComponent('<img src=x onerror=alert(1)>')}&at=map:5`, says: /"map".*"at"/ },
    { fragment: 'map=shear:5000', says: /"map"/ },
    { fragment: 'at=map:30', says: /^The link's "at" cannot be read/ },
    { fragment: 'map=1,2,0,1&at=map:61', says: /^The link's "at" cannot be read/, shown: true },
    { fragment: 'map=1,2,0,1&path=sideways', says: /^The link's "path" cannot be read/, shown: true },
  ];
  test('a map in the link that cannot be read, or a moment of the map without one, gives its notice and plays nothing', async () => {
    for (const { fragment, says, shown = false } of badLinks) {
      const page = await fixture.open(`?test#${fragment}`);
      try {
        await untilWindows(page, shown ? 3 : 2);
        await page.waitFor(() => !!document.getElementById('notices'));
        await pause(300);
        const state = await page.evaluate(() => ({
          notices: document.getElementById('notices').textContent,
          captions: [...document.querySelectorAll('section.window:not([hidden]) .caption')].map((c) => c.textContent),
          waits: window.geomoviesTest.waits.length,
          inserted: document.querySelectorAll('img, script:not([type=module]), iframe, object, embed').length,
        }));
        assert.match(state.notices, says, fragment);
        assert.deepEqual(state.captions, ['Control Panel', 'Movies', ...(shown ? ['Your Map'] : [])], fragment);
        assert.equal(state.waits, 0, fragment);
        assert.equal(state.inserted, 0, fragment);
        if (shown) assert.deepEqual((await yourMap(page)).entries, ['1', '2', '0', '1'], fragment);
        assert.deepEqual(await page.errors(), [], fragment);
      } finally {
        await page.close();
      }
    }
  });
});
