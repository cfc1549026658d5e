// A teacher's worksheet link in headless Chromium: the print view it opens, printed to PDF by
// the browser itself, holds the desktop's worksheet's texts (titles, questions, matrices and
// answers) on as many pages; a sheet that cannot be made leaves the usual start page with a
// notice naming the link's field; to true scale, one unit of the printed axes is a
// centimetre; "Print Worksheet…" in the picture's menu opens that print
// view, in a tab of its own, from the choices of its dialog.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe } from 'node:test';
import { click, need, openMenu, test, untilStarted, useBrowser } from './browser.mjs';

const browser = useBrowser();
const scratch = mkdtempSync(join(tmpdir(), 'geomovies-sheet-'));
const kMoments = 'rotation:25,flip:21,scaling:20,map:60';
const kShear = '1,2,0,1';

const pdfText = (file) => execFileSync('pdftotext', [file, '-'], { encoding: 'utf8' }).replace(/\s+/g, ' ');
const pdfPages = (file) => Number(/Pages:\s+(\d+)/.exec(execFileSync('pdfinfo', [file], { encoding: 'utf8' }))[1]);

// The desktop program's worksheet of the same moments, on A4.
function desktopSheet(language) {
  const file = join(scratch, `desktop-${language}.pdf`);
  execFileSync(need('GEOMOVIES_PROGRAM'), ['--worksheet', file, '--moments', kMoments, '--map', kShear, '--show', 'names',
    '--answers', '--lang', language], { env: { ...process.env, LANG: 'de_DE.UTF-8', QT_QPA_PLATFORM: '' }, timeout: 120000 });
  return file;
}

// What both sheets must say: every moment's title, the questions, and each blank's answer.
function sayings(text) {
  return {
    titles: text.match(/(Drehung|Spiegelung|Streckung|Deine Abbildung), Bild \d+ von \d+/g),
    answers: text.match(/[ABC]\u2032 = \([^)]*\)|det = -?\d\S*/g),
    questions: text.match(/Wohin wird [ABC] abgebildet\?|Wie groß ist die Determinante\?/g),
  };
}

// The first page of a PDF at 300 dots an inch: its width, height and RGB bytes.
function firstPageRgb(file) {
  const prefix = join(scratch, 'page-rgb');
  execFileSync('pdftoppm', ['-r', '300', '-f', '1', '-l', '1', '-singlefile', file, prefix]);
  const bytes = readFileSync(`${prefix}.ppm`);
  const header = /^P6\s+(\d+)\s+(\d+)\s+255\s/.exec(bytes.subarray(0, 64).toString('latin1'));
  return { width: Number(header[1]), height: Number(header[2]), rgb: bytes.subarray(header[0].length) };
}

// The middles of the runs of indices in an ascending list.
function middlesOfRuns(indices) {
  const middles = [];
  let run = [];
  for (const i of [...indices, Infinity]) {
    if (run.length > 0 && i !== run.at(-1) + 1) {
      middles.push(run.reduce((a, b) => a + b) / run.length);
      run = [];
    }
    run.push(i);
  }
  return middles;
}

describe('worksheet', () => {
  test('the print view of a teacher\'s link, printed to PDF, says what the desktop\'s worksheet says on as many pages', async () => {
    const page = await browser.open(`#sheet=${kMoments}&map=${kShear}&show=names&answers=1&lang=de`);
    await page.waitForSelector('.sheet .answers');
    assert.equal(await page.locator('section.window:not([hidden])').count(), 0);
    const printed = join(scratch, 'page.pdf');
    writeFileSync(printed, await page.pdf({ format: 'A4' }));
    const desktop = desktopSheet('de');
    const expected = sayings(pdfText(desktop));
    assert.equal(expected.titles.length, 8); // each moment on its page and among the answers
    assert.deepEqual(sayings(pdfText(printed)), expected);
    assert.equal(pdfPages(printed), pdfPages(desktop));
    // The matrix of the class's map as the textbook writes it, row by row, left to right.
    const laidOut = execFileSync('pdftotext', ['-layout', printed, '-'], { encoding: 'utf8' });
    assert.match(laidOut, /Bild 60 von 60[^]*?\n\s*1\s+2\s*\n\s*0\s+1\s*\n/);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('to true scale the printed axes have a tick every centimetre, across and up', async () => {
    const page = await browser.open('#sheet=flip:30&scale=1');
    await page.waitForSelector('.sheet .picture');
    const printed = join(scratch, 'scale.pdf');
    writeFileSync(printed, await page.pdf({ format: 'A4' }));
    const { width, height, rgb } = firstPageRgb(printed);
    const red = (x, y) => {
      const at = 3 * (y * width + x);
      return rgb[at] > 150 && rgb[at + 1] < 110 && rgb[at + 2] < 110;
    };
    // The x axis is the row with most red, the y axis the column; the ticks cross each a few
    // pixels beside it.
    const reddest = (lines, length, isRed) => {
      let best = 0, most = -1;
      for (let line = 0; line < lines; ++line) {
        let n = 0;
        for (let i = 0; i < length; i += 4) n += isRed(line, i);
        if (n > most) [best, most] = [line, n];
      }
      return best;
    };
    const axisY = reddest(height, width, (y, x) => red(x, y));
    const axisX = reddest(width, height, (x, y) => red(x, y));
    const perCm = 300 / 2.54;
    for (const [name, along, length] of [['across', (i, d) => red(i, axisY - d), width], ['up', (i, d) => red(axisX + d, i), height]]) {
      const marks = [];
      for (let i = 0; i < length; ++i) if (along(i, 6) && along(i, 7)) marks.push(i);
      const ticks = middlesOfRuns(marks);
      assert.ok(ticks.length >= 10, `${name}: ${ticks}`);
      // Each tick stands on a whole pixel of the picture, some 4 dots of the print: one step
      // may be a twentieth off, their mean no more than 0.05 mm.
      const steps = ticks.length - 1;
      assert.ok(Math.abs(ticks.at(-1) - ticks[0] - steps * perCm) <= steps * 0.005 * perCm, `${name}: ticks ${ticks}`);
      for (let k = 1; k < ticks.length; ++k) assert.ok(Math.abs(ticks[k] - ticks[k - 1] - perCm) <= 0.05 * perCm, `${name}: ticks ${ticks}`);
    }
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('"Print Worksheet…" asks for the moments, views, answers and scale, and opens their print view in a tab of its own', async () => {
    const page = await browser.open('?test#lang=de');
    await untilStarted(page);
    await click(page, 'Triangle');
    await page.locator('canvas').focus();
    await page.keyboard.press('3');
    await openMenu(page);
    await page.getByRole('menuitem', { name: /^Arbeitsblatt drucken/ }).click();
    const dialog = page.getByRole('dialog', { name: 'Arbeitsblatt drucken' });
    await dialog.waitFor();
    // The views shown now are ticked; the answers are asked for, true scale is not.
    const ticked = await dialog.locator('input[type=checkbox]').evaluateAll((boxes) => boxes.map((b) => b.checked));
    assert.deepEqual(ticked, [false, false, true, false, true, false]);
    await dialog.locator('input[type=text]').fill('rotation:25,flip:21');
    const [sheet] = await Promise.all([page.context().waitForEvent('page'), dialog.getByRole('button', { name: 'Drucken …' }).click()]);
    assert.equal(await page.getByRole('dialog').count(), 0);
    await sheet.waitForSelector('.sheet .answers');
    const link = new URL(sheet.url());
    assert.equal(link.pathname, new URL(page.url()).pathname);
    assert.equal(decodeURIComponent(link.hash), '#sheet=rotation:25,flip:21&show=names&answers=1&lang=de');
    const text = await sheet.locator('.sheet').textContent();
    assert.match(text, /Drehung, Bild 25 von 100/);
    assert.match(text, /Spiegelung, Bild 21 von 41/);
    assert.deepEqual(page.errors, []);
    await sheet.close();
    await page.close();
  });

  test('a sheet that cannot be made leaves the usual start with a notice naming "sheet"', async () => {
    for (const fragment of ['sheet=flip:42', 'sheet=map:60', 'sheet=flip:21&show=squares', 'sheet=']) {
      const page = await browser.open(`?test#${fragment}`);
      await untilStarted(page);
      await page.waitForFunction(() => !!document.getElementById('notices'));
      assert.match(await page.locator('#notices').textContent(), /The link's "sheet" cannot be read/, fragment);
      assert.equal(await page.locator('.sheet').count(), 0, fragment);
      await page.close();
    }
  });
});
