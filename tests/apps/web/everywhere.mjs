// The fixture of the tests that run in every engine: the site on 127.0.0.1 (site.mjs), one
// engine per test file, and the program's state read through any EnginePage
// (program-state.mjs, which the benchmark shares).
import { after, before, describe } from 'node:test';
import { boundedTest, suiteOver } from './bounds.mjs';
import { need } from './desktop.mjs';
import { enginesToTest, launchEngine } from './engines.mjs';
import { TestSite } from './site.mjs';

// The fixture whose describe() is being filled, for test() below.
let filling = null;

// describe(title, body) once for each engine under test, with that engine started for its
// tests: body(fixture) where fixture.open(query, options) opens an EnginePage on the site.
export function inEveryEngine(title, body, { engines = enginesToTest() } = {}) {
  for (const name of engines) {
    describe(`${title}, in ${name}`, () => {
      const fixture = { name };
      before(async () => {
        // Past the suite's bound, its tests do not start, and need no engine.
        if (suiteOver()) return;
        fixture.site = await TestSite.start(need('GEOMOVIES_SITE'));
        fixture.engine = await launchEngine(name);
      });
      after(async () => {
        await fixture.engine?.close();
        await fixture.site?.offline();
      });
      fixture.open = (query = '?test', options) => fixture.engine.open(fixture.site.url + query, options);
      filling = fixture;
      try {
        body(fixture);
      } finally {
        filling = null;
      }
    });
  }
}

// A test of inEveryEngine's body, within its bounds (bounds.mjs; options.ms for a bound of
// its own). The pages a test leaves open, as one that failed or hung does, are closed after
// it: the tests after it have the engine (WebKit's driver serves one page at a time).
export function test(name, fn, options = {}) {
  const fixture = filling;
  if (!fixture) throw new Error(`the test "${name}" belongs in the body of inEveryEngine`);
  boundedTest(name, fn, { ...options, cleanUp: async () => { await fixture.engine?.closeOpenPages(); } });
}

export * from './program-state.mjs';
