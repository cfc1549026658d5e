// How long the page's tests wait before they call something hung. Every call into an engine
// has a bound (engines.mjs), every test one of its own, and the whole suite one that
// suite.mjs sets well under ctest's timeout: a browser that stops answering fails the test
// that waited on it, which names what it waited for, and the run goes on or ends with that,
// rather than at ctest's timeout without a word. The bounds are far beyond what anything
// takes on a busy machine: they tell a hang from a slow machine, and time nothing.
import { test as nodeTest } from 'node:test';

// A call into an engine: starting a page (a browser with it, for WebKit), a script, a click
// or a key, a navigation, a close. A script's bound lies beyond WebKitWebDriver's own script
// timeout (120 s, engines.mjs), which then speaks first.
export const kBounds = { start: 120000, script: 180000, input: 60000, navigation: 120000, close: 30000 };

// A test: three times the longest on two busy cores (the storm, some 120 s), but for the
// lesson's two hundred runs, which have a bound of their own (lesson.test.mjs).
export const kTestMs = 360000;

// When the whole suite must have ended, if suite.mjs runs it.
const deadline = Number(process.env.GEOMOVIES_SUITE_DEADLINE) || Infinity;
export const suiteOver = () => Date.now() >= deadline;

const inFlight = new Set();
let lastEnded = null;

// A call or a wait under way, until end().
export function waiting(what) {
  const call = { what: what.replace(/\s+/g, ' '), since: Date.now() };
  inFlight.add(call);
  return {
    end: () => {
      inFlight.delete(call);
      lastEnded = { what: call.what, at: Date.now() };
    },
  };
}

// The calls and waits under way, each with how long it has gone on, or else the last to
// end: what a test that ran out of time was waiting for.
export function callsInFlight() {
  const now = Date.now();
  const seconds = (since) => Math.round((now - since) / 1000);
  if (inFlight.size === 0) return lastEnded ? [`nothing; the last call, ${lastEnded.what}, ended ${seconds(lastEnded.at)} s before`] : [];
  return [...inFlight].map(({ what, since }) => `${what} (for ${seconds(since)} s)`);
}

// What a promise gives, unless it has not settled in ms: then an error that names the call,
// and onExpiry() to let go of whatever is stuck.
export function bounded(what, ms, promise, onExpiry) {
  const call = waiting(what);
  const answer = Promise.resolve(promise);
  // Should the bound win, a late failure of the call has no one to tell.
  answer.catch(() => {});
  let timer;
  const expiry = new Promise((resolve, reject) => {
    timer = setTimeout(() => {
      onExpiry?.();
      reject(new Error(`${what}: no answer in ${ms / 1000} s`));
    }, ms);
  });
  return Promise.race([answer, expiry]).finally(() => {
    clearTimeout(timer);
    call.end();
  });
}

// node:test's test(name, fn) within kTestMs (or ms) and the suite's bound: one that runs out
// of time fails, saying what it was waiting for, and past the suite's bound a test does not
// start. cleanUp() follows each test however it ended, to close what it left open, so that a
// test that failed or hung leaves the engine to the next.
export function boundedTest(name, fn, { ms = kTestMs, cleanUp = async () => {} } = {}) {
  nodeTest(name, async (t) => {
    if (suiteOver()) throw new Error('not started: the suite\'s bound had run out');
    const suiteEnds = deadline < Date.now() + ms;
    let timer;
    const expiry = new Promise((resolve, reject) => {
      timer = setTimeout(() => {
        const why = suiteEnds ? 'the suite\'s bound ran out during it' : `it did not end in ${ms / 1000} s`;
        const calls = callsInFlight();
        reject(new Error(calls.length > 0 ? `${why}; it was waiting for ${calls.join('; ')}` : why));
      }, Math.min(ms, deadline - Date.now()));
    });
    try {
      await Promise.race([Promise.resolve().then(() => fn(t)), expiry]);
    } finally {
      clearTimeout(timer);
      // A failure here is the next test's to meet, when it opens its page; it does not
      // stand in for this test's own.
      await cleanUp().catch((error) => t.diagnostic(`what the test left open did not close: ${error.message}`));
    }
  });
}
