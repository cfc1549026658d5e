// The fixture of the tests that run in every engine: the site on 127.0.0.1, which a test
// can take off the network, serve anew from another folder or cut off half way through a
// file; one engine per test file; and the program's waits read through any EnginePage.
import { createServer } from 'node:http';
import { after, before, describe } from 'node:test';
import { siteHandler } from '../../../scripts/serve-web.mjs';
import { need } from './desktop.mjs';
import { enginesToTest, launchEngine } from './engines.mjs';

// The site at one address, whatever folder serves it.
export class TestSite {
  static async start(folder) {
    const site = new TestSite();
    await site.online(folder);
    return site;
  }

  get url() { return `http://127.0.0.1:${this.port}/`; }

  // Served from that folder, at the same address as before; a request for a path that
  // drop(path) picks has its connection cut, as a network that fails half way would.
  async online(folder = this.folder, { drop = () => false } = {}) {
    await this.offline();
    this.folder = folder;
    const handler = siteHandler(folder);
    this.server = createServer((request, response) => {
      if (drop(new URL(request.url, this.url).pathname)) request.socket.destroy();
      else handler(request, response);
    });
    await new Promise((resolve) => this.server.listen(this.port ?? 0, '127.0.0.1', resolve));
    this.port = this.server.address().port;
  }

  // Nobody answers at the address: connections are refused.
  async offline() {
    if (!this.server) return;
    const server = this.server;
    this.server = null;
    server.closeAllConnections();
    await new Promise((resolve) => server.close(resolve));
  }
}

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
