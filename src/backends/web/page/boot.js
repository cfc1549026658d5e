// The page's start: the windows fitted to the viewport, the program loaded and started on
// the page, the tests' record under ?test, and the service worker that keeps the site.

import { Page } from './page.js';
import { filled, inDirection, language, languageChoice, languageList, readingOrder, translate, useLanguage } from './language.js';
import { readLink } from './link.js';
import { openSheet } from './sheet.js';
import { keepFitted, kLargestZoom } from './zoom.js';

function say(status, sentence) {
  inDirection(status).textContent = readingOrder(sentence);
  status.setAttribute('role', 'alert');
}

function tellWhatTheLinkLeftOut(page, asked) {
  if (asked.tooLong) page.showNotice(translate("Page", "The link is too long to read, so the page opens as it always does."));
  //: A notice on the page: %1 is the field's name as the link has it ("at", "show", "speed")
  for (const name of asked.unread) page.showNotice(filled(translate("Page", "The link's \"%1\" cannot be read, so it is left out."), name));
}

async function start() {
  const desktop = document.getElementById('desktop');
  const status = document.getElementById('status');
  if (typeof WebAssembly !== 'object') {
    say(status, translate("Page", "GeoMovies cannot run here: this browser has no WebAssembly."));
    return;
  }
  const languages = await languageList();
  const asked = readLink(location.hash, { largestZoom: kLargestZoom, languages });
  await useLanguage(languages, asked.lang);
  status.textContent = translate("Page", "GeoMovies is starting…");
  const page = new Page(desktop);
  tellWhatTheLinkLeftOut(page, asked);
  // A teacher's worksheet opens its print view instead of the windows; one that cannot be
  // made is told, and the page starts as it always does.
  if (asked.sheet && await openSheet(asked.sheet, {
    tell: () => page.showNotice(filled(translate("Page", "The link's \"%1\" cannot be read, so it is left out."), "sheet")),
  })) {
    status.textContent = "";
    return;
  }
  const choices = document.createElement('div');
  choices.className = 'choices';
  document.getElementById('bar').append(choices);
  keepFitted(desktop, choices, asked.zoom ?? 1);
  // A new language keeps the moment, and the page's zoom; the language goes with the link
  // only where this browser cannot keep it.
  languageChoice(choices, languages, (code, kept) => {
    const zoom = choices.querySelector('label.zoom select')?.value ?? '1';
    page.startAgainIn({ ...(zoom !== '1' && { zoom }), ...(!kept && { lang: code }) });
  });
  const testing = new URLSearchParams(location.search).has('test');
  let createGeoMovies, testMode;
  try {
    ({ default: createGeoMovies } = await import('./geomovies.js'));
    if (testing) testMode = new (await import('./test-mode.js')).TestMode(page);
  } catch {
    say(status, translate("Page", "GeoMovies could not start: its program file geomovies.js did not load."));
    return;
  }
  try {
    const program = await createGeoMovies({
      page,
      //: What stopped the program is the browser's own words, in its language
      onAbort: (what) => say(status, filled(translate("Page", "GeoMovies stopped: %1."), what)),
      // The program's own texts in the page's language.
      arguments: ['--lang', language().code, ...asked.programArguments],
      // The program is ready once its windows stand; its messages go to the console.
      preRun: [() => { status.textContent = ""; }],
    });
    if (testMode) testMode.record.program = program;
  } catch (error) {
    if (error?.name === 'ExitStatus') return;
    say(status, translate("Page", "GeoMovies could not start: its program file geomovies.wasm did not load."));
  }
}

// Installed once, the page starts without a network.
if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('sw.js').catch(() => { /* the page works without it */ });
}

start();
