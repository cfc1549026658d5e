// What the page records for its tests, loaded only when the page is opened with ?test: the
// picture's hash and the time as every wait ends, every start of a timer with its interval
// and the time, how often the picture was drawn and described, when both windows first
// stood drawn, whether the program has ended, and the page's uncaught errors; the samples
// queued to Web Audio and how many audio contexts the page made; and a button the tests want
// pressed as a given wait ends. The tests read it as window.geomoviesTest.

import { pictureHash } from './hash.js';

export class TestMode {
  constructor(page) {
    this.page = page;
    this.record = { waits: [], times: [], timerStarts: [], drawn: 0, described: 0, pressAt: -1, press: "", errors: [], links: [] };
    addEventListener('error', (event) => this.record.errors.push(event.message));
    addEventListener('unhandledrejection', (event) => this.record.errors.push(`${event.reason?.message ?? event.reason}`));
    page.observer = this;
    page.timers.onStart = (milliseconds) => this.record.timerStarts.push({ milliseconds, at: performance.now() });
    window.geomoviesTest = this.record;
    this.recordSound(page);
  }

  recordSound(page) {
    Object.assign(this.record, { sound: [], audioContexts: 0 });
    const record = this.record;
    for (const name of ['AudioContext', 'webkitAudioContext']) {
      const Made = window[name];
      if (!Made) continue;
      window[name] = class extends Made {
        constructor(...options) {
          super(...options);
          ++record.audioContexts;
        }
      };
    }
    page.sound.onQueued = (samples) => record.sound.push(samples);
  }

  drawn() { ++this.record.drawn; }
  described() { ++this.record.described; }
  ended() { this.record.ended = true; }
  linkCopied(link) { this.record.links.push(link); }
  // When both windows first stand drawn on the page: what the start-up figure measures.
  windowShown() {
    if (this.record.drawnAt !== undefined) return;
    if (this.page.desktop.querySelectorAll('section.window:not([hidden])').length !== 2) return;
    this.record.drawnAt = null;
    requestAnimationFrame(() => requestAnimationFrame(() => { this.record.drawnAt = performance.now(); }));
  }
  waitEnded(canvas) {
    const { data } = canvas.context.getImageData(0, 0, canvas.width, canvas.height);
    this.record.waits.push(pictureHash(data));
    this.record.times.push(performance.now());
    if (this.record.waits.length !== this.record.pressAt) return;
    [...this.page.desktop.querySelectorAll('button')].find((b) => b.textContent === this.record.press)?.click();
  }
}
