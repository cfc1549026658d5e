// One page in any of the three engines a class meets: Chromium (playwright-core over the
// DevTools protocol), Firefox ESR (puppeteer-core over WebDriver BiDi) and WebKitGTK's
// MiniBrowser (selenium-webdriver over WebKitWebDriver, on an Xvfb server of its own). Every
// engine comes from Debian's packages. A test speaks to the page only through EnginePage
// below, whose input is the engine's own, real input: clicks at a point, keys, downloads.
// Every call into an engine has a bound of its own (kBounds), so that a browser that stops
// answering fails the test that waits on it, named, rather than holding the whole run.
import { spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import os, { tmpdir } from 'node:os';
import { join } from 'node:path';
import { bounded, kBounds, waiting } from './bounds.mjs';

export const kEngines = ['chromium', 'firefox', 'webkit'];

// What an engine's automation can do at all, where the three differ.
export const kCan = {
  // Read the clipboard back: WebKit answers clipboard.read() only to a user's paste.
  readClipboard: { chromium: true, firefox: true, webkit: false },
  // The JavaScript heap's size, which only Chromium tells a page (performance.memory).
  measureHeap: { chromium: true, firefox: false, webkit: false },
};

// The engines a test run covers: all three, or those GEOMOVIES_ENGINES names ("firefox",
// "chromium webkit").
export function enginesToTest() {
  const named = (process.env.GEOMOVIES_ENGINES ?? '').split(/[\s,]+/).filter(Boolean);
  for (const name of named) if (!kEngines.includes(name)) throw new Error(`no engine "${name}": ${kEngines.join(', ')}`);
  return named.length > 0 ? named : kEngines;
}

const kDesktopViewport = { width: 800, height: 680 };
// The names the engines give an ARIA role in their accessibility trees.
const kRoleNames = { region: ['region'], application: ['application'], button: ['button'], slider: ['slider'], image: ['image', 'img'],
                     menu: ['menu'], menuitem: ['menuitem'], menuitemcheckbox: ['menuitemcheckbox'] };
const kPoll = 50;

// Runs fn(arg) in the page, awaiting what it returns; a thrown error comes back as one.
const inPage = (fn) => `const done = arguments[arguments.length - 1];
  Promise.resolve().then(() => (${fn})(arguments[0]))
    .then((value) => done({ value }), (error) => done({ error: String(error?.stack ?? error) }));`;

// What a click aims at, found in the page: a CSS selector, or an element of a role and an
// accessible name (the whole of it, or its start where prefix is set), scrolled into view.
function centreOf({ css, role, name, prefix }) {
  const implicit = { BUTTON: 'button', CANVAS: 'img', SELECT: 'combobox' };
  const roleOf = (e) => e.getAttribute('role') ?? (e.matches('input[type=range]') ? 'slider' : implicit[e.tagName]);
  const nameOf = (e) => (e.getAttribute('aria-label') || e.textContent).trim();
  const shown = (e) => e.getClientRects().length > 0;
  const all = [...document.querySelectorAll(css ?? '*')].filter(shown);
  const found = all.find((e) => (!role || roleOf(e) === role) &&
                                (name === undefined || (prefix ? nameOf(e).startsWith(name) : nameOf(e) === name)));
  if (!found) return null;
  found.scrollIntoView({ block: 'nearest', inline: 'nearest' });
  const box = found.getBoundingClientRect();
  return { x: Math.round(box.left + box.width / 2), y: Math.round(box.top + box.height / 2) };
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A function as a failure names it: the start of its source, on one line.
const brief = (fn) => `${fn}`.replace(/\s+/g, ' ').slice(0, 120);

// Each call a page makes of its engine: its bound, and how a failure names it.
const kCalls = {
  evaluate: [kBounds.script, (fn) => `running ${brief(fn)}`],
  clickAt: [kBounds.input, (x, y, button = 'left') => `a ${button} click at ${x}, ${y}`],
  pressKey: [kBounds.input, (parts) => `the key ${parts.join('+')}`],
  reload: [kBounds.navigation, () => 'reloading the page'],
  hasAccessible: [kBounds.script, (role, name) => `looking for the ${role} "${name}" in the accessibility tree`],
  heapBytes: [kBounds.script, () => 'measuring the heap'],
  close: [kBounds.close, () => 'closing the page'],
};

async function until(what, test, timeout) {
  const end = Date.now() + timeout;
  const wait = waiting(`waiting for ${what}`);
  try {
    for (;;) {
      const value = await test();
      if (value) return value;
      if (Date.now() > end) throw new Error(`timed out after ${timeout} ms waiting for ${what}`);
      await sleep(kPoll);
    }
  } finally {
    wait.end();
  }
}

// The X servers and drivers the fixtures started end with the test process, however it ends:
// one that the runner ended on its bound leaves no browser or X server behind.
const started = new Set();
function ownChild(child) {
  started.add(child);
  child.on('exit', () => started.delete(child));
  return child;
}
process.on('exit', () => { for (const child of started) child.kill('SIGKILL'); });
for (const signal of ['SIGTERM', 'SIGINT']) process.once(signal, () => process.exit(128 + os.constants.signals[signal]));

const freePort = () => new Promise((resolve) => {
  const probe = createServer().listen(0, '127.0.0.1', () => {
    const { port } = probe.address();
    probe.close(() => resolve(port));
  });
});

// The last lines a process wrote to that stream, for a failure to quote.
function lastLines(stream, count = 12) {
  const lines = [];
  stream.setEncoding('utf8');
  stream.on('data', (text) => {
    lines.push(...text.split('\n').filter((line) => line.trim()));
    lines.splice(0, lines.length - count);
  });
  return () => (lines.length > 0 ? lines.join(' | ') : 'nothing');
}

// An X server of the fixture's own, on a display number it chooses itself. It never resets:
// by default a server resets as its last client leaves and turns away a client that connects
// meanwhile, as the browser of the next page does just after the last page closed ("cannot
// open display"), and WebKitWebDriver then waits for that browser for ever.
function startXvfb() {
  const xvfb = ownChild(spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1600x1200x24', '-nolisten', 'tcp', '-noreset'],
                              { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] }));
  const said = lastLines(xvfb.stderr);
  return bounded('Xvfb: starting', kBounds.start, new Promise((resolve, reject) => {
    xvfb.on('error', reject);
    xvfb.on('exit', (code, signal) => reject(new Error(`Xvfb ended (${code ?? signal}) before it was ready: ${said()}`)));
    xvfb.stdio[3].on('data', (data) => resolve({ display: `:${String(data).trim()}`, stop: () => xvfb.kill() }));
  }), () => xvfb.kill());
}

// A page, whatever drives it. Subclasses give evaluate, mouse, keys, reload and close.
class EnginePage {
  constructor(engine, downloads) {
    this.engine = engine;
    this.downloads = downloads;
    // Each call bounded, and its failure named after it: a driver's "script timed out"
    // alone does not say which script.
    for (const [name, [ms, what]] of Object.entries(kCalls)) {
      const call = this[name];
      if (!call) continue;
      this[name] = (...args) => {
        const named = `${engine}: ${what(...args)}`;
        return bounded(named, ms, call.apply(this, args)).catch((error) => {
          if (error.message.startsWith(named)) throw error;
          // A driver's error is known by its name as much as by its message, which may be empty.
          const kind = error.name && error.name !== 'Error' ? `${error.name}: ` : '';
          throw new Error(`${named}: ${kind}${error.message}`, { cause: error });
        });
      };
    }
  }

  // Waits until fn(arg) in the page is truthy, and returns it; through a navigation too,
  // whose old document may vanish under a call.
  waitFor(fn, arg, timeout = 60000) {
    let failure;
    const attempt = () => this.evaluate(fn, arg).catch((error) => { failure = error; return null; });
    return until(brief(fn), attempt, timeout).catch((error) => {
      throw failure ? new Error(`${error.message}; last: ${failure.message}`) : error;
    });
  }

  // A real click at the middle of what target names (see centreOf), with that button.
  async click(target, button = 'left') {
    const at = await this.waitFor(centreOf, typeof target === 'string' ? { css: target } : target, 20000);
    await this.clickAt(at.x, at.y, button);
  }

  clickButton(name) { return this.click({ role: 'button', name }); }
  openMenu() { return this.click('canvas', 'right'); }
  // An entry by the start of its name: its keys follow it.
  chooseFromMenu(name) { return this.click({ css: '.menu [role^=menuitem]', name, prefix: true }); }
  focus(css) { return this.evaluate((selector) => { document.querySelector(selector).focus(); }, css); }

  // Keys in turn, each a name as the Web's key values say ("p", "End", "Shift+F10").
  async press(...keys) {
    for (const key of keys) await this.pressKey(key.split('+'));
  }

  // The file a download started by action() writes, once it is whole: under its last name
  // (browsers write under another and rename), the same size over two looks.
  async download(action, timeout = 60000) {
    const before = new Set(readdirSync(this.downloads));
    await action();
    let seen = '';
    const name = await until('a download', () => {
      const files = readdirSync(this.downloads).filter((f) => !before.has(f));
      if (files.length !== 1 || /\.(part|download|crdownload)$/.test(files[0])) return (seen = '') && false;
      let size;
      try {
        size = statSync(join(this.downloads, files[0])).size;
      } catch {
        return (seen = '') && false;
      }
      const look = `${files[0]} ${size}`;
      const whole = look === seen && size > 0;
      seen = look;
      return whole && files[0];
    }, timeout);
    const bytes = readFileSync(join(this.downloads, name));
    rmSync(join(this.downloads, name));
    return { name, bytes };
  }

  // The uncaught errors and rejections test mode saw.
  errors() { return this.evaluate(() => window.geomoviesTest?.errors ?? []); }
}

// A page the engine keeps among its open ones until it closes, so that the pages a test that
// ran out of time left open can be closed for the next test.
function keptAmong(pages, page) {
  pages.add(page);
  const close = page.close;
  page.close = () => close.call(page).finally(() => pages.delete(page));
  return page;
}

// Closes every page the engine has open, whatever state each is in; true if all closed.
async function closeAll(pages) {
  const closed = await Promise.all([...pages].map((page) => page.close().then(() => true, () => false)));
  return closed.every(Boolean);
}

// ---- Chromium: playwright-core ----------------------------------------------------------

class PlaywrightPage extends EnginePage {
  constructor(page, downloads) {
    super('chromium', downloads);
    this.page = page;
    page.on('download', async (download) => {
      await download.saveAs(join(downloads, `${download.suggestedFilename()}`));
    });
  }
  evaluate(fn, arg) { return this.page.evaluate(fn, arg); }
  clickAt(x, y, button) { return this.page.mouse.click(x, y, { button }); }
  pressKey(parts) { return this.page.keyboard.press(parts.join('+')); }
  reload() { return this.page.reload(); }
  // Whether the browser's accessibility tree, as a screen reader gets it, holds a node of
  // that role and name: from the DevTools' tree.
  async hasAccessible(role, name) {
    const cdp = await this.page.context().newCDPSession(this.page);
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    await cdp.detach();
    return nodes.some((n) => !n.ignored && kRoleNames[role].includes(n.role?.value) && n.name?.value === name);
  }
  // The JavaScript heap the page holds once garbage is collected, in bytes (kCan.measureHeap),
  // from a heap snapshot: its objects, without the engine's compiled code and native memory
  // (the WebAssembly memory, measured apart). V8 goes on compiling the program's functions
  // anew as runs make them hot, through hundreds of runs (the WebAssembly module's code,
  // optimised JavaScript and what undoes it): bounded by the program's own size, and no
  // data the page keeps.
  async heapBytes() {
    const cdp = await this.page.context().newCDPSession(this.page);
    const chunks = [];
    cdp.on('HeapProfiler.addHeapSnapshotChunk', ({ chunk }) => chunks.push(chunk));
    await cdp.send('HeapProfiler.collectGarbage');
    await cdp.send('HeapProfiler.takeHeapSnapshot', { reportProgress: false });
    await cdp.detach();
    const { snapshot: { meta }, nodes } = JSON.parse(chunks.join(''));
    const fields = meta.node_fields.length, type = meta.node_fields.indexOf('type');
    const size = meta.node_fields.indexOf('self_size');
    const left = ['code', 'native'].map((t) => meta.node_types[0].indexOf(t));
    let held = 0;
    for (let i = 0; i < nodes.length; i += fields) if (!left.includes(nodes[i + type])) held += nodes[i + size];
    return held;
  }
  close() { return this.page.context().close(); }
}

// How Debian's Chromium is started, here and by the Chromium-only tests' fixture.
export const kChromiumLaunch = {
  executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium', args: ['--no-sandbox', '--disable-gpu'],
};

async function launchChromium() {
  const { chromium } = await import('playwright-core');
  const browser = await chromium.launch(kChromiumLaunch);
  const pages = new Set();
  return {
    version: browser.version(),
    open(url, options) {
      return bounded(`chromium: opening ${url}`, kBounds.start, (async () => {
        const downloads = mkdtempSync(join(tmpdir(), 'geomovies-downloads-'));
        const context = await browser.newContext({ viewport: kDesktopViewport, acceptDownloads: true, ...options });
        await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: new URL(url).origin });
        const page = await context.newPage();
        await page.goto(url);
        return keptAmong(pages, new PlaywrightPage(page, downloads));
      })());
    },
    closeOpenPages: () => closeAll(pages),
    close: () => bounded('chromium: closing the browser', kBounds.close, browser.close()),
  };
}

// ---- Firefox: puppeteer-core over WebDriver BiDi ----------------------------------------

class PuppeteerPage extends EnginePage {
  constructor(page, context, downloads) {
    super('firefox', downloads);
    this.page = page;
    this.context = context;
  }
  evaluate(fn, arg) { return this.page.evaluate(fn, arg); }
  clickAt(x, y, button) { return this.page.mouse.click(x, y, { button }); }
  async pressKey(parts) {
    const key = parts.pop();
    for (const held of parts) await this.page.keyboard.down(held);
    await this.page.keyboard.press(key === 'Space' ? ' ' : key);
    for (const held of parts.reverse()) await this.page.keyboard.up(held);
  }
  reload() { return this.page.reload(); }
  // From Firefox's own accessibility tree, which WebDriver BiDi's locator searches.
  async hasAccessible(role, name) {
    for (const alias of kRoleNames[role]) {
      if ((await this.page.$$(`::-p-aria([name=${JSON.stringify(name)}][role=${JSON.stringify(alias)}])`)).length > 0) return true;
    }
    return false;
  }
  close() { return this.context.close(); }
}

// Firefox on an X server, where its clipboard holds pictures as a desktop's does (a headless
// Firefox keeps text only).
async function launchFirefox() {
  const { default: puppeteer } = await import('puppeteer-core');
  const x = await startXvfb();
  // Downloads land in the folder of the page that started them; the profile is shared.
  const downloads = mkdtempSync(join(tmpdir(), 'geomovies-downloads-'));
  const browser = await puppeteer.launch({
    browser: 'firefox', executablePath: process.env.FIREFOX ?? '/usr/bin/firefox-esr', headless: false,
    env: { ...process.env, DISPLAY: x.display },
    extraPrefsFirefox: {
      'browser.download.folderList': 2, 'browser.download.dir': downloads, 'browser.download.useDownloadDir': true,
      'browser.download.always_ask_before_handling_new_types': false,
      'browser.download.start_downloads_in_tmp_dir': false, 'browser.download.alwaysOpenPanel': false,
      // The clipboard read back without the paste prompt a user would answer.
      'dom.events.testing.asyncClipboard': true, 'dom.events.asyncClipboard.clipboardItem': true,
    },
  });
  const pages = new Set();
  return {
    version: await browser.version(),
    open(url, options = {}) {
      return bounded(`firefox: opening ${url}`, kBounds.start, (async () => {
        const context = await browser.createBrowserContext();
        const page = await context.newPage();
        await page.setViewport(options.viewport ?? kDesktopViewport);
        await page.goto(url);
        return keptAmong(pages, new PuppeteerPage(page, context, downloads));
      })());
    },
    closeOpenPages: () => closeAll(pages),
    close: async () => {
      try {
        await bounded('firefox: closing the browser', kBounds.close, browser.close());
      } finally {
        x.stop();
      }
    },
  };
}

// ---- WebKit: selenium-webdriver, WebKitWebDriver and MiniBrowser ------------------------

class SeleniumPage extends EnginePage {
  constructor(driver, selenium, downloads, said) {
    super('webkit', downloads);
    this.driver = driver;
    this.selenium = selenium;
    this.said = said;
  }
  async evaluate(fn, arg) {
    let answer;
    try {
      answer = await this.driver.executeAsyncScript(inPage(fn), arg ?? null);
    } catch (error) {
      // What WebKitWebDriver answers when the page's web process ends under a script, be it
      // a crash or a kill; the session goes with it. What the driver and the browser wrote
      // may tell which.
      const ended = /Could not parse script result/.test(error.message);
      error.message = `${ended ? 'the page\'s web process ended under the script: ' : ''}${error.message}; ` +
                      `WebKitWebDriver and MiniBrowser said: ${this.said()}`;
      throw error;
    }
    const { value, error } = answer;
    if (error) throw new Error(error);
    return value;
  }
  clickAt(x, y, button) {
    const { Button, Origin } = this.selenium;
    const which = button === 'right' ? Button.RIGHT : Button.LEFT;
    return this.driver.actions({ async: true }).move({ x, y, origin: Origin.VIEWPORT }).press(which).release(which).perform();
  }
  pressKey(parts) {
    const { Key } = this.selenium;
    const named = { Shift: Key.SHIFT, Control: Key.CONTROL, End: Key.END, Home: Key.HOME, ArrowDown: Key.ARROW_DOWN,
                    ArrowUp: Key.ARROW_UP, ArrowRight: Key.ARROW_RIGHT, ArrowLeft: Key.ARROW_LEFT, Escape: Key.ESCAPE,
                    Enter: Key.ENTER, Tab: Key.TAB, Space: ' ', F10: Key.F10, PageUp: Key.PAGE_UP, PageDown: Key.PAGE_DOWN };
    const keys = parts.map((k) => named[k] ?? k);
    const key = keys.pop();
    let actions = this.driver.actions({ async: true });
    for (const held of keys) actions = actions.keyDown(held);
    actions = actions.keyDown(key).keyUp(key);
    for (const held of keys.reverse()) actions = actions.keyUp(held);
    return actions.perform();
  }
  reload() { return this.driver.navigate().refresh(); }
  // From WebKit's accessibility objects, as WebDriver's computed role and label give them,
  // for the elements that can carry one: the driver has no tree to search.
  async hasAccessible(role, name) {
    for (const element of await this.driver.findElements(this.selenium.By.css('section, button, input, canvas, [role]'))) {
      try {
        if (kRoleNames[role].includes(await element.getAriaRole()) && (await element.getAccessibleName()) === name) return true;
      } catch {
        // An element without an accessibility object (a hidden one) has no role to give.
      }
    }
    return false;
  }
  async close() {
    await this.driver.quit();
  }
}

async function launchWebKit() {
  const selenium = await import('selenium-webdriver');
  const x = await startXvfb();
  // MiniBrowser's downloads go to the user's download folder: one of the fixture's own.
  const home = mkdtempSync(join(tmpdir(), 'geomovies-webkit-'));
  const downloads = join(home, 'Downloads');
  mkdirSync(join(home, '.config'));
  mkdirSync(downloads);
  writeFileSync(join(home, '.config', 'user-dirs.dirs'), `XDG_DOWNLOAD_DIR="${downloads}"\n`);
  const env = { ...process.env, DISPLAY: x.display, HOME: home, XDG_CONFIG_HOME: join(home, '.config') };
  let driver = await startWebKitWebDriver(env);
  const miniBrowser = process.env.MINIBROWSER ?? '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
  const pages = new Set();
  // The driver serves one session at a time, and waits for ever for a browser that did not
  // come up: after a page that did not open or close, the next gets a driver of its own.
  const freshDriver = async () => {
    driver.stop();
    driver = await startWebKitWebDriver(env);
  };
  let version;
  return {
    get version() { return version; },
    async open(url, options = {}) {
      const { width, height } = options.viewport ?? kDesktopViewport;
      const { port, said } = driver;
      try {
        return await bounded(`webkit: opening ${url}`, kBounds.start, (async () => {
          const session = await new selenium.Builder().usingServer(`http://127.0.0.1:${port}`).withCapabilities({
            browserName: 'MiniBrowser',
            'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation', `--geometry=${width}x${height}`] },
          }).build();
          version ??= `MiniBrowser ${(await session.getCapabilities()).get('browserVersion')}`;
          await session.manage().setTimeouts({ script: 120000 });
          await fitViewport(session, width, height);
          await session.get(url);
          return keptAmong(pages, new SeleniumPage(session, selenium, downloads, said));
        })());
      } catch (error) {
        await freshDriver();
        throw new Error(`${error.message}; WebKitWebDriver and MiniBrowser said: ${said()}`);
      }
    },
    closeOpenPages: async () => {
      const closed = await closeAll(pages);
      if (!closed) await freshDriver();
      return closed;
    },
    close: async () => { driver.stop(); x.stop(); },
  };
}

// WebKitWebDriver on a port of its own, once it answers; said() gives the last lines it and
// the browsers it starts wrote.
async function startWebKitWebDriver(env) {
  const port = await freePort();
  const driver = ownChild(spawn(process.env.WEBKIT_WEBDRIVER ?? 'WebKitWebDriver', [`--port=${port}`],
                                { stdio: ['ignore', 'pipe', 'pipe'], env }));
  const out = lastLines(driver.stdout), err = lastLines(driver.stderr);
  const stop = () => driver.kill();
  await until('WebKitWebDriver', async () => fetch(`http://127.0.0.1:${port}/status`).then((r) => r.ok, () => false), 20000)
    .catch((error) => { stop(); throw error; });
  return { port, stop, said: () => `${out()} / ${err()}` };
}

// The window sized so that its viewport is width x height, as the other engines set it.
async function fitViewport(driver, width, height) {
  const window = driver.manage().window();
  await window.setRect({ width, height });
  const [innerW, innerH] = await driver.executeScript('return [innerWidth, innerHeight]');
  if (innerW !== width || innerH !== height) await window.setRect({ width: 2 * width - innerW, height: 2 * height - innerH });
}

const launchers = { chromium: launchChromium, firefox: launchFirefox, webkit: launchWebKit };

// The engine, started: open(url, options) gives an EnginePage; options.viewport sets its size.
export function launchEngine(name) { return launchers[name](); }
