// The page in the class's language: the browser's language chooses it, "Language" changes it
// for good, the added parts run right to left in Arabic while the designed windows keep their
// places and texts, and every text the page's scripts mark is in every catalogue.
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe } from 'node:test';
import { fileURLToPath } from 'node:url';
import { click, desktopTriangle, need, openMenu, pixelsDifferingFrom, test, untilStarted, untilWaits, useBrowser } from './browser.mjs';
import { outsideThePage } from './program-state.mjs';

const browser = useBrowser();
const kPageScripts = fileURLToPath(new URL('../../../src/backends/web/page/', import.meta.url));
const catalogue = (code) => JSON.parse(readFileSync(join(need('GEOMOVIES_SITE'), 'languages', `${code}.json`), 'utf8'));
const axe = readFileSync(fileURLToPath(import.meta.resolve('axe-core/axe.min.js')), 'utf8');

// Where the designed windows stand and what they say, in any language.
const kDesignedWindows = [
  { caption: 'Control Panel', left: 38, top: 106, buttons: ['Triangle', 'Movies', 'Exit'] },
  { caption: 'Movies', left: 263, top: 107, buttons: [] },
];

const designedWindows = (page) => page.evaluate(() => [...document.querySelectorAll('section.window:not([hidden])')]
  .filter((w) => w.getAttribute('role') === 'application')
  .map((w) => {
    const box = w.getBoundingClientRect();
    return { caption: w.querySelector('.caption').textContent, left: box.left, top: box.top,
             buttons: [...w.querySelectorAll('.client button')].map((b) => b.textContent), dir: w.closest('[dir]')?.dir ?? '' };
  }));

const violations = async (page) => {
  await page.evaluate((source) => { if (!window.axe) (0, eval)(source); }, axe);
  return page.evaluate(async () => (await window.axe.run(document)).violations
    .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`));
};

const menuLabels = (page) => page.evaluate(() => [...document.querySelectorAll('.menu [role^=menuitem] .label')].map((e) => e.textContent));
const description = (page) => page.evaluate(() => document.getElementById(document.querySelector('canvas').getAttribute('aria-describedby'))?.textContent ?? '');

const languages = () => JSON.parse(readFileSync(join(need('GEOMOVIES_SITE'), 'languages', 'languages.json'), 'utf8'));
const untilPaused = (page) => page.waitForFunction(() => document.querySelectorAll('.caption')[1]?.textContent === 'Movies (paused)');

// The moment the page shows, as "Copy Link to This Moment" in its language gives it: its fragment.
async function shownMoment(page, code) {
  const copied = await page.evaluate(() => window.geomoviesTest.links.length);
  await openMenu(page);
  await page.getByRole('menuitem', { name: catalogue(code).Menu['Copy Link to This Moment'] }).click();
  await page.waitForFunction((n) => window.geomoviesTest.links.length > n, copied);
  return new URL(await page.evaluate(() => window.geomoviesTest.links.at(-1))).hash;
}

// Chooses a language under "Language", and waits for the page to start again in it.
async function choose(page, code) {
  await Promise.all([page.waitForEvent('load'), page.locator('label.language select').selectOption(code)]);
  await page.waitForFunction((tag) => document.documentElement.lang === tag && window.geomoviesTest, code);
}

// A page whose browser speaks these languages, started, with "Triangle" drawn.
async function openIn(locale) {
  const page = await browser.open('?test', { locale });
  await untilStarted(page);
  await click(page, 'Triangle');
  await page.waitForFunction(() => window.geomoviesTest.drawn > 1);
  return page;
}

describe('languages', () => {
  test('a browser in French gets <html lang="fr">, French menu entries and description, and the designed windows as they are', async () => {
    const page = await openIn('fr-FR');
    const fr = catalogue('fr');
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'fr');
    assert.deepEqual((await designedWindows(page)).map(({ dir, ...w }) => w), kDesignedWindows);
    assert.match(await description(page), /^Axes de .*Triangle A \(6 ; 2\), B \(2 ; 1\), C \(3 ; 4\)\.$/);
    await openMenu(page);
    assert.deepEqual(await menuLabels(page), [fr.Menu.Pause, fr.Menu['Next Frame'], fr.Menu['Copy Picture'], fr.Menu['Copy Link to This Moment'], fr.Menu['Save Picture…'],
      fr.Menu['Save Movies as GIF…'], fr.Menu['Save Sound…'], fr.Worksheet['Print Worksheet…'], fr.Views['Unit Vectors'],
      fr.Views['Unit Square'], fr.Views['Corner Names'], fr.Views['Corner Paths'], fr.Views['Eigen Lines'], fr.Menu['Show Numbers'],
      fr.Menu['Your Map…'], fr.Menu.Sound, ...['A', 'B', 'C'].map((corner) => fr.Menu['Sound Follows Corner %1'].replace('%1', corner))]);
    assert.equal(await page.locator('.menu').getAttribute('aria-label'), 'Image');
    await page.keyboard.press('Escape');
    assert.equal(await page.locator('label.zoom').textContent(), `${fr.Page['Zoom ']}1 ×2 ×3 ×4 ×`);
    assert.equal(await page.locator('label.language select').inputValue(), 'fr');
    assert.deepEqual(await violations(page), []);
    assert.deepEqual(page.errors, []);
    await page.close();
    // A frame with decimals, paused there: the decimal comma. The moment is opened from its
    // link, so that the frame is the same however fast the machine plays: flip frame 11
    // stretches x by 0.5 (pausing by a key during a run could land on frame 21, whose
    // numbers all round to 0).
    const paused = await browser.open('?test#at=flip:11', { locale: 'fr-FR' });
    await untilStarted(paused);
    await paused.waitForFunction(() => document.querySelectorAll('.caption')[1]?.textContent === 'Movies (paused)');
    assert.match(await description(paused), /étirement en x 0,5/);
    assert.deepEqual(paused.errors, []);
    await paused.close();
  });

  test('in Arabic the added parts run right to left, and the designed windows stand where the design puts them', async () => {
    const page = await openIn('ar');
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'ar');
    assert.equal(await page.evaluate(() => document.documentElement.dir), '', 'the page as a whole keeps its direction');
    assert.deepEqual(await designedWindows(page), kDesignedWindows.map((w) => ({ ...w, dir: '' })));
    await openMenu(page);
    assert.equal(await page.locator('.menu').getAttribute('dir'), 'rtl');
    await page.keyboard.press('Escape');
    await page.locator('canvas').focus();
    await page.keyboard.press('m');
    const numbers = page.locator('section.window:has(pre.text)');
    await numbers.waitFor();
    assert.equal(await numbers.getAttribute('dir'), 'rtl');
    assert.equal(await numbers.locator('.caption').textContent(), catalogue('ar').Numbers.Numbers);
    assert.equal(await page.evaluate(() => document.getElementById(document.querySelector('canvas').getAttribute('aria-describedby')).dir), 'rtl');
    assert.equal(await page.locator('label.language').getAttribute('dir'), 'rtl');
    assert.deepEqual(await violations(page), []);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('"Language" changes the language at once and for the next visits, whatever the browser speaks', async () => {
    const context = await browser.browser.newContext({ viewport: { width: 800, height: 680 }, locale: 'fr-FR' });
    const page = await browser.openIn(context);
    await untilStarted(page);
    await Promise.all([page.waitForEvent('load'), page.locator('label.language select').selectOption('pl')]);
    await untilStarted(page);
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'pl');
    const again = await context.newPage();
    await again.goto(page.url());
    await untilStarted(again);
    assert.equal(await again.evaluate(() => document.documentElement.lang), 'pl');
    await click(again, 'Triangle');
    await again.waitForFunction(() => window.geomoviesTest.drawn > 1);
    assert.match(await description(again), /Trójkąt A \(6; 2\)/);
    await context.close();
  });

  test('"Language" keeps the moment: the paused frame, its views, the speed, "Numbers" and the zoom come back in the new language', async () => {
    const page = await browser.open('?test#at=flip:21&show=square,names&speed=2&numbers=1');
    await untilPaused(page);
    await page.getByLabel('Zoom').selectOption('2');
    await choose(page, 'de');
    await untilPaused(page);
    assert.equal(await pixelsDifferingFrom(page, desktopTriangle('flip:21', 'square,names', 'de')), 0, 'the picture of flip 21 with its views, the unit square\'s tag in German');
    const de = catalogue('de');
    const heading = await page.evaluate(() => document.querySelector('section.window:not([hidden]) pre.text')?.textContent.split('\n')[0]);
    assert.match(heading, new RegExp(`^${de.Description.Flip} +.*\\b21\\b.*\\b41\\b`));
    assert.equal(await page.locator('input.slider').inputValue(), '2');
    assert.equal(await page.locator('label.zoom select').inputValue(), '2');
    assert.equal(await shownMoment(page, 'de'), '#at=flip:21&show=square,names&speed=2&numbers=1');
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('"Language" during a run opens paused at the frame shown then, with the desktop\'s picture of it', async () => {
    const page = await browser.open('?test');
    await untilStarted(page);
    await click(page, 'Triangle');
    await click(page, 'Movies');
    await untilWaits(page, 30);
    await choose(page, 'uk');
    await untilPaused(page);
    const moment = await shownMoment(page, 'uk');
    const [, at] = moment.match(/^#at=((?:rotation|flip|scaling):\d+)&speed=\d+$/) ?? [];
    assert.ok(at, moment);
    assert.equal(await pixelsDifferingFrom(page, desktopTriangle(at)), 0, `the picture of ${at}`);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('on an emulated phone, upright and on its side, "Numbers" and the bar stand within the page in every language', async () => {
    for (const { code } of languages()) {
      for (const viewport of [{ width: 390, height: 844 }, { width: 844, height: 390 }]) {
        const page = await browser.open(`?test#lang=${code}&at=rotation:37&numbers=1&speed=1`,
                                        { viewport, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
        await untilPaused(page);
        await page.locator('pre.text').waitFor();
        assert.deepEqual(await outsideThePage(page), { outside: [], scroll: 0 }, `${code} ${viewport.width} × ${viewport.height}`);
        assert.deepEqual(page.errors, [], code);
        await page.close();
      }
    }
  }, { ms: 300000 });

  test('a browser in a language the program does not speak gets English, and one in Portugal Brazil\'s catalogue', async () => {
    for (const [locale, lang] of [['ja-JP', 'en'], ['pt-PT', 'pt-BR'], ['de-AT', 'de']]) {
      const page = await browser.open('?test', { locale });
      await untilStarted(page);
      assert.equal(await page.evaluate(() => document.documentElement.lang), lang, locale);
      await page.close();
    }
  });

  test('every text the page\'s scripts mark is in every catalogue', () => {
    const marked = readdirSync(kPageScripts).filter((f) => f.endsWith('.js'))
      .flatMap((f) => [...readFileSync(join(kPageScripts, f), 'utf8').matchAll(/translate\("((?:[^"\\]|\\.)*)", "((?:[^"\\]|\\.)*)"\)/g)]
        .map(([, context, source]) => [f, context, JSON.parse(`"${source}"`)]));
    assert.ok(marked.length > 20, 'the scripts mark their texts');
    const languages = JSON.parse(readFileSync(join(need('GEOMOVIES_SITE'), 'languages', 'languages.json'), 'utf8'));
    const missing = languages.filter((l) => l.code !== 'en').flatMap(({ code }) => marked
      .filter(([, context, source]) => catalogue(code)[context]?.[source] === undefined)
      .map(([file, context, source]) => `${code}: ${file} [${context}] "${source}"`));
    assert.deepEqual(missing, []);
  });
});
