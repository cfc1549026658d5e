// A lesson's length in one page, in each engine: two hundred runs of the movies in a row,
// the recorder's way, each tick as soon as the program asks for it, then ten at the real
// pace. Nothing the page holds grows with the runs: the WebAssembly memory, the JavaScript
// heap (where the engine tells it) and the document's nodes after the last run are within
// 5 % of what they were after the first (the heap after the first ten, once the engine has
// compiled the program's hot code).
import assert from 'node:assert/strict';
import { desktopRun, kRunWaits } from './desktop.mjs';
import { kCan } from './engines.mjs';
import { inEveryEngine, realTimers, runEnded, test, tickAtOnce, untilRunEnded, untilStarted } from './everywhere.mjs';

// GEOMOVIES_LESSON_RUNS=n plays a shorter lesson, while the test itself is worked on.
const kQuickRuns = Number(process.env.GEOMOVIES_LESSON_RUNS ?? 200), kRealRuns = 10, kGrowth = 1.05;
// The runs after which the JavaScript heap is first measured.
const kWarmRuns = Math.min(10, kQuickRuns);

// The lesson's bound: its runs took over eleven minutes in WebKit on two busy cores.
const kLessonMs = 900000;

// One run of "Triangle" and "Movies", as a lesson repeats it, ended; its pictures, then the
// record emptied for the next.
async function oneRun(page) {
  await page.clickButton('Triangle');
  await page.clickButton('Movies');
  await untilRunEnded(page, kRunWaits);
  return page.evaluate(() => {
    const { waits, times, timerStarts } = window.geomoviesTest;
    const these = waits.slice();
    for (const list of [waits, times, timerStarts]) list.length = 0;
    return these;
  });
}

// A driver waits only so long for one script: a call plays runs for this long at most,
// however fast the machine, and says how many it played.
const kTurnMs = 10000;

// Many runs in a row in the page itself, each started as a click does, its waits counted
// (not hashed: the first run's pictures were checked), until runs have played or the turn's
// time is over; how many played.
const quickRuns = (page, runs) => page.evaluate(async ([runs, waitsInARun, ended, turnMs]) => {
  const runEnded = (0, eval)(ended);
  const record = window.geomoviesTest;
  const { observer } = record.program.page;
  const { waitEnded } = observer;
  observer.waitEnded = () => record.waits.push(0);
  const button = (name) => [...document.querySelectorAll('button')].find((b) => b.textContent === name);
  const turnEnds = performance.now() + turnMs;
  let run = 0;
  for (; run < runs && (run === 0 || performance.now() < turnEnds); ++run) {
    button('Triangle').click();
    button('Movies').click();
    while (!runEnded(waitsInARun)) await new Promise((resolve) => setTimeout(resolve, 5));
    for (const list of [record.waits, record.times, record.timerStarts]) list.length = 0;
  }
  observer.waitEnded = waitEnded;
  return run;
}, [runs, kRunWaits, `${runEnded}`, kTurnMs]);

async function measure(page) {
  const inPage = await page.evaluate(() => {
    let nodes = 0;
    for (const walker = document.createTreeWalker(document, NodeFilter.SHOW_ALL); walker.nextNode();) ++nodes;
    return { wasm: window.geomoviesTest.program.HEAPU8.buffer.byteLength, nodes };
  });
  return kCan.measureHeap[page.engine] ? { ...inPage, heap: await page.heapBytes() } : inPage;
}

inEveryEngine('a lesson\'s length', (fixture) => {
  test(`${kQuickRuns} runs the recorder's way and ${kRealRuns} at the real pace leave the page's memory and nodes as after the first`, async (t) => {
    const reference = desktopRun();
    const page = await fixture.open();
    await untilStarted(page);
    await tickAtOnce(page);
    assert.deepEqual(await oneRun(page), reference.waits, 'a quick run shows the run\'s pictures');
    const first = await measure(page);
    // In turns of at most a few seconds: a driver waits only so long for one script. The
    // JavaScript heap is taken after a few runs more, once the engine has compiled the
    // program's hot code anew, which it keeps: a heap that grows with the runs still grows
    // through the many after them.
    let left = kQuickRuns - 1;
    while (left > kQuickRuns - kWarmRuns) left -= await quickRuns(page, left - (kQuickRuns - kWarmRuns));
    if (first.heap !== undefined) first.heap = (await measure(page)).heap;
    while (left > 0) left -= await quickRuns(page, left);
    await realTimers(page);
    // "Triangle" draws over the picture a run leaves, so only the first run starts from the
    // fresh picture the desktop's reference run starts from.
    for (let run = 0; run < kRealRuns; ++run) assert.equal((await oneRun(page)).length, kRunWaits, `real-paced run ${run + 1}`);
    const last = await measure(page);
    t.diagnostic(`after the first run ${JSON.stringify(first)}, after the last ${JSON.stringify(last)}`);
    if (!kCan.measureHeap[page.engine]) t.diagnostic(`${page.engine} tells a page nothing of its JavaScript heap: not measured`);
    for (const [what, size] of Object.entries(first)) {
      assert.ok(last[what] <= size * kGrowth, `${what}: ${size} after the first run, ${last[what]} after the last`);
    }
    assert.deepEqual(await page.errors(), []);
    await page.close();
  }, { ms: kLessonMs });
});
