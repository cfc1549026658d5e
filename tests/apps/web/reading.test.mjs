// The page as a class reads it in its language: in Arabic the numbers of "Numbers", of the
// picture's description and of "Your Map" read left to right, as the eye meets them on the
// screen (their glyphs' boxes, not the order of the text), and in every language "Numbers"
// and the bar stand within a 1280 × 900 page.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { desktopNumbers, need } from './desktop.mjs';
import { inEveryEngine, outsideThePage, pause, test, untilCaption } from './everywhere.mjs';

const languages = JSON.parse(readFileSync(join(need('GEOMOVIES_SITE'), 'languages', 'languages.json'), 'utf8'));

// The numbers of an element's text as they stand on the screen, line by line from the top
// and left to right in each line; for each, whether its minus (if it has one) stands left
// of its first digit. A number is the text the program writes for one, with any decimal sign.
const shownNumbers = (page, css) => page.evaluate((selector) => {
  const root = document.querySelector(selector);
  const walker = document.createTreeWalker(root, NodeFilter.SHOW_TEXT);
  const boxOf = (node, from, to) => {
    const range = document.createRange();
    range.setStart(node, from);
    range.setEnd(node, to);
    return range.getBoundingClientRect();
  };
  const found = [];
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    for (const match of node.data.matchAll(/[-−]?\d+(?:[.,٫]\d+)*(?:e[-+]?\d+)?/g)) {
      const box = boxOf(node, match.index, match.index + match[0].length);
      const signed = /^[-−]/.test(match[0]);
      // By where each begins: WebKit gives a minus after a mark of direction the box of the
      // digit after it too.
      const minusFirst = !signed || boxOf(node, match.index, match.index + 1).left <
                                    boxOf(node, match.index + 1, match.index + 2).left;
      found.push({ text: match[0], left: box.left, middle: (box.top + box.bottom) / 2, minusFirst });
    }
  }
  // Lines by where their middles stand: a line is 16 px high.
  const lines = [];
  for (const n of found.sort((a, b) => a.middle - b.middle)) {
    const line = lines.at(-1);
    if (line && Math.abs(line[0].middle - n.middle) < 4) line.push(n);
    else lines.push([n]);
  }
  return lines.map((line) => line.sort((a, b) => a.left - b.left).map(({ text, minusFirst }) => ({ text, minusFirst })));
}, css);

const arabic = (number) => number.replace('.', '٫');

inEveryEngine('the page in its language', (fixture) => {
  test('in Arabic the rows of the matrix and the corners read left to right, a minus before its number, in "Numbers" and in the description', async () => {
    const table = desktopNumbers();
    // Rotation frame 37: negative entries in the matrix and the corners.
    const row = table[36];
    const page = await fixture.open('?test#lang=ar&at=rotation:37&numbers=1&speed=1');
    try {
      await untilCaption(page, 'Movies (paused)');
      await page.waitFor(() => !!document.querySelector('section.window:not([hidden]) pre.text'));
      await pause(200);
      const lines = await shownNumbers(page, 'pre.text');
      const texts = lines.map((line) => line.map((n) => n.text));
      const expected = [
        ['m11', 'm12', 'm13'], ['m21', 'm22', 'm23'], ['m31', 'm32', 'm33'],
        ['ax', 'ay', 'apx', 'apy'], ['bx', 'by', 'bpx', 'bpy'], ['cx', 'cy', 'cpx', 'cpy'],
      ].map((names) => names.map((name) => arabic(row[name])));
      for (const wanted of expected) assert.ok(texts.some((t) => JSON.stringify(t) === JSON.stringify(wanted)), `${wanted.join(' ')} in ${JSON.stringify(texts)}`);
      const minusAfter = lines.flat().filter((n) => !n.minusFirst).map((n) => n.text);
      assert.deepEqual(minusAfter, [], 'a minus after its number');
      assert.ok(lines.flat().some((n) => n.text.startsWith('-')), 'the frame has negative numbers');
      // The description's corners: "(x، y)" with x left of y, each minus before its number.
      const described = await shownNumbers(page, `#${await page.evaluate(() => document.querySelector('canvas').getAttribute('aria-describedby'))}`);
      const corners = described.flat().map((n) => n.text);
      const pairs = ['a', 'b', 'c'].map((c) => [row[`${c}x`], row[`${c}y`]].map((v) => arabic(String(Math.round(Number(v) * 100) / 100)).replace('-', '−')));
      for (const pair of pairs) {
        const at = corners.findIndex((text, i) => text === pair[0] && corners[i + 1] === pair[1]);
        assert.ok(at >= 0, `(${pair.join('، ')}) left to right in ${corners.join(' ')}`);
      }
      assert.deepEqual(described.flat().filter((n) => !n.minusFirst).map((n) => n.text), [], 'a minus after its number in the description');
      assert.deepEqual(await page.errors(), []);
    } finally {
      await page.close();
    }
  });

  test('in Arabic "Your Map" keeps its pairs of coordinates left to right, and each minus before its number', async () => {
    // A reflection: det = −1, eigenvalues −1 and 1; the line above the entries says where
    // (1, 0) and (0, 1) go.
    const page = await fixture.open('?test#lang=ar&map=1,0,0,-1');
    try {
      await page.waitFor(() => /det/.test(document.querySelector('section.window:not([hidden]) output')?.textContent ?? ''));
      await pause(200);
      const pairs = await page.evaluate(() => [...document.querySelectorAll('section.window:not([hidden]) .paragraph')].flatMap((p) => {
        const text = p.firstChild;
        const left = (i) => {
          const range = document.createRange();
          range.setStart(text, i);
          range.setEnd(text, i + 1);
          return range.getBoundingClientRect().left;
        };
        return [...(text?.data ?? '').matchAll(/\((\d), (\d)\)/g)].map((m) => ({ pair: m[0], leftToRight: left(m.index + 1) < left(m.index + 4) }));
      }));
      assert.deepEqual(pairs, [{ pair: '(1, 0)', leftToRight: true }, { pair: '(0, 1)', leftToRight: true }]);
      const shown = (await shownNumbers(page, 'section.window:not([hidden]) output')).flat();
      assert.deepEqual(shown.filter((n) => n.text.startsWith('−')).map((n) => n.text), ['−1', '−1'], JSON.stringify(shown));
      assert.deepEqual(shown.filter((n) => !n.minusFirst).map((n) => n.text), [], 'a minus after its number');
      assert.deepEqual(await page.errors(), []);
    } finally {
      await page.close();
    }
  });

  test('in every language "Numbers", with a frame and with the base triangle, and the bar stand within a 1280 × 900 page', async () => {
    for (const { code } of languages) {
      const page = await fixture.open(`?test#lang=${code}&at=rotation:37&numbers=1&speed=1`, { viewport: { width: 1280, height: 900 } });
      try {
        await untilCaption(page, 'Movies (paused)');
        await page.waitFor(() => !!document.querySelector('section.window:not([hidden]) pre.text'));
        await pause(200);
        assert.deepEqual(await outsideThePage(page), { outside: [], scroll: 0 }, `${code}, a frame`);
        assert.deepEqual(await page.errors(), [], code);
      } finally {
        await page.close();
      }
      const base = await fixture.open(`?test#lang=${code}&numbers=1`, { viewport: { width: 1280, height: 900 } });
      try {
        // Three windows stand: "Numbers" with the other two.
        await base.waitFor(() => window.geomoviesTest && document.querySelectorAll('section.window:not([hidden])').length === 3);
        await base.clickButton('Triangle');
        await base.waitFor(() => document.querySelector('section.window:not([hidden]) pre.text')?.textContent.split('\n').length > 4);
        await pause(200);
        assert.deepEqual(await outsideThePage(base), { outside: [], scroll: 0 }, `${code}, the base triangle`);
        assert.deepEqual(await base.errors(), [], code);
      } finally {
        await base.close();
      }
    }
  }, { ms: 600000 });
});
