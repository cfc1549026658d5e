// The program's state on a page, as test mode records it (window.geomoviesTest), read
// through any EnginePage: by the tests in every engine and by the page's benchmark.
export const untilStarted = (page) => page.waitFor(() => window.geomoviesTest &&
  document.querySelectorAll('section.window:not([hidden])').length === 2 && !!document.querySelector('canvas'));

// Every element that reaches past the page's right edge, or left of its left edge, and how
// far the page scrolls sideways. What only a screen reader reads is clipped to a point, and
// is not seen however long its text.
export const outsideThePage = (page) => page.evaluate(() => {
  const width = document.documentElement.clientWidth;
  const outside = [...document.body.querySelectorAll('*')].filter((e) => !e.closest('.hidden')).filter((e) => {
    const box = e.getBoundingClientRect();
    return box.width > 0 && (box.right > width + 0.5 || box.left < -0.5);
  }).map((e) => `${e.tagName.toLowerCase()}.${e.className} ${Math.round(e.getBoundingClientRect().right)}`);
  return { outside, scroll: document.documentElement.scrollWidth - width };
});

export const waitsSoFar = (page) => page.evaluate(() => window.geomoviesTest.waits.length);

// Until the page has seen that many waits, or the program has ended. It fails only where
// the waits stop coming for the timeout: a machine that plays them slowly, two busy cores
// say, still gets there, and a run that has stuck is told within the same minute.
export async function untilWaits(page, count, timeout = 60000) {
  for (;;) {
    const { seen, ended } = await page.evaluate(() => ({ seen: window.geomoviesTest.waits.length, ended: window.geomoviesTest.ended }));
    if (seen >= count || ended) return;
    await page.waitFor(([n, s]) => window.geomoviesTest.waits.length >= n || window.geomoviesTest.ended ||
      window.geomoviesTest.waits.length > s, [count, seen], timeout);
  }
}

export const untilCaption = (page, caption) =>
  page.waitFor((text) => document.querySelectorAll('.caption')[1]?.textContent === text, caption);

export const testState = (page) => page.evaluate(() => {
  const { waits, times, timerStarts, ended, errors } = window.geomoviesTest;
  return { waits, times, timerStarts, ended, errors };
});

// A run has ended once its last wait has passed and the picture's description, which a
// run sets as it starts and as it ends, says so: only then does a click start a new run
// rather than one nested in the last. In the page: runEnded(waitsInARun).
export const runEnded = (waitsInARun) => window.geomoviesTest.waits.length >= waitsInARun &&
  document.getElementById(document.querySelector('canvas').getAttribute('aria-describedby'))
    .textContent.startsWith('The movies have ended');

export const untilRunEnded = (page, waitsInARun, timeout = 120000) => page.waitFor(runEnded, waitsInARun, timeout);

export const untilTriangleDrawn = (page) => page.waitFor(() => window.geomoviesTest.drawn > 1);

// The page's ticks come as soon as the program has taken the last, not at the timer's pace:
// what a headless run does, and how a test gets through many runs at once. realTimers(page)
// gives each running timer its interval again.
export const tickAtOnce = (page) => page.evaluate(() => {
  const { timers } = window.geomoviesTest.program.page;
  const kTick = 4, kAtOnce = 'at once';
  const periods = new Map();
  const wake = new MessageChannel();
  wake.port1.onmessage = () => {
    for (const [handle, timer] of timers.timers) {
      if (timer.id !== kAtOnce || timer.pending) continue;
      timer.pending = true;
      timers.queue.push(kTick, handle);
    }
  };
  const atOnce = (handle, milliseconds) => {
    periods.set(handle, milliseconds);
    timers.stop(handle);
    timers.timers.get(handle).id = kAtOnce;
    wake.port2.postMessage(0);
  };
  const { start, taken } = Object.getPrototypeOf(timers);
  // A timer already running keeps its period for later.
  const period = window.geomoviesTest.timerStarts.at(-1)?.milliseconds;
  for (const [handle, timer] of timers.timers) if (timer.id) atOnce(handle, period);
  timers.start = function (handle, milliseconds) {
    this.onStart?.(milliseconds);
    atOnce(handle, milliseconds);
  };
  timers.taken = function (event) {
    taken.call(this, event);
    if (event?.kind === kTick) wake.port2.postMessage(0);
  };
  window.realTimers = () => {
    Object.assign(timers, { start, taken });
    for (const [handle, timer] of timers.timers) if (timer.id === kAtOnce) timers.start(handle, periods.get(handle));
  };
});

export const realTimers = (page) => page.evaluate(() => window.realTimers());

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
