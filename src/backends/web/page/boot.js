// The page's start: the windows fitted to the viewport, the program loaded and started on
// the page, the tests' record under ?test, and the service worker that keeps the site.

import { Page } from './page.js';
import { keepFitted } from './zoom.js';

function say(status, sentence) {
  status.textContent = sentence;
  status.setAttribute('role', 'alert');
}

async function start() {
  const desktop = document.getElementById('desktop');
  const status = document.getElementById('status');
  if (typeof WebAssembly !== 'object') {
    say(status, 'GeoMovies cannot run here: this browser has no WebAssembly.');
    return;
  }
  const page = new Page(desktop);
  keepFitted(desktop, document.getElementById('bar'));
  const testing = new URLSearchParams(location.search).has('test');
  let createGeoMovies, testMode;
  try {
    ({ default: createGeoMovies } = await import('./geomovies.js'));
    if (testing) testMode = new (await import('./test-mode.js')).TestMode(page);
  } catch {
    say(status, 'GeoMovies could not start: its program file geomovies.js did not load.');
    return;
  }
  try {
    const program = await createGeoMovies({
      page,
      onAbort: (what) => say(status, `GeoMovies stopped: ${what}.`),
      // The program is ready once its windows stand; its messages go to the console.
      preRun: [() => { status.textContent = ''; }],
    });
    if (testMode) testMode.record.program = program;
  } catch (error) {
    if (error?.name === 'ExitStatus') return;
    say(status, 'GeoMovies could not start: its program file geomovies.wasm did not load.');
  }
}

// Installed once, the page starts without a network.
if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('sw.js').catch(() => { /* the page works without it */ });
}

start();
