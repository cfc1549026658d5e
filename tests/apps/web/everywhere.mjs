// The fixture of the tests that run in every engine: the site on 127.0.0.1 (site.mjs), one
// engine per test file, and the program's state read through any EnginePage
// (program-state.mjs, which the benchmark shares).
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

export * from './program-state.mjs';
