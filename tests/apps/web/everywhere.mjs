// The fixture of the tests that run in every engine: the site on 127.0.0.1 (site.mjs), one
// engine per test file, and the program's waits read through any EnginePage.
import { after, before, describe } from 'node:test';
import { need } from './desktop.mjs';
import { enginesToTest, launchEngine } from './engines.mjs';
import { TestSite } from './site.mjs';

// describe(title, body) once for each engine under test, with that engine started for its
// tests: body(fixture) where fixture.open(query, options) opens an EnginePage on the site.
export function inEveryEngine(title, body, { engines = enginesToTest() } = {}) {
  for (const name of engines) {
    describe(`${title}, in ${name}`, () => {
      const fixture = { name };
      before(async () => {
        fixture.site = await TestSite.start(need('GEOMOVIES_SITE'));
        fixture.engine = await launchEngine(name);
      });
      after(async () => {
        await fixture.engine?.close();
        await fixture.site?.offline();
      });
      fixture.open = (query = '?test', options) => fixture.engine.open(fixture.site.url + query, options);
      body(fixture);
    });
  }
}

// ---- the program's state, as test mode records it ------------------------------------

export const untilStarted = (page) => page.waitFor(() => window.geomoviesTest &&
  document.querySelectorAll('section.window:not([hidden])').length === 2 && !!document.querySelector('canvas'));

export const waitsSoFar = (page) => page.evaluate(() => window.geomoviesTest.waits.length);

// Until the page has seen that many waits, or the program has ended.
export const untilWaits = (page, count, timeout = 60000) =>
  page.waitFor((n) => window.geomoviesTest.waits.length >= n || window.geomoviesTest.ended, count, timeout);

export const untilCaption = (page, caption) =>
  page.waitFor((text) => document.querySelectorAll('.caption')[1]?.textContent === text, caption);

export const testState = (page) => page.evaluate(() => {
  const { waits, times, timerStarts, ended, errors } = window.geomoviesTest;
  return { waits, times, timerStarts, ended, errors };
});

export const untilTriangleDrawn = (page) => page.waitFor(() => window.geomoviesTest.drawn > 1);

// A fresh page on which "Triangle" has drawn and "Movies" plays.
export async function openAndPlay(fixture) {
  const page = await fixture.open();
  await untilStarted(page);
  await page.clickButton('Triangle');
  await page.clickButton('Movies');
  return page;
}

// The page's quiet moment: a wait that should not end, or a last frame to come in.
export const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
