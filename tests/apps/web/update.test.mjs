// A new version of the site at the same address, in each engine: it replaces the kept copy
// on the next visit, wholly (page, program and recorder), and a network that drops half way
// through the update leaves the old version running, wholly, until the next visit.
import assert from 'node:assert/strict';
import { appendFileSync, cpSync, mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { desktopTriangle, need, pixelsDifferingFrom } from './desktop.mjs';
import { inEveryEngine, test, untilStarted, untilTriangleDrawn } from './everywhere.mjs';

// The files that say which site they came from, on the page and in the recorder's worker.
const kPageFiles = ['boot.js', 'page.js', 'test-mode.js', 'geomovies.js'];
const kWorkerFiles = ['recorder-worker.js', 'geomovies-recorder.js'];

// The built site as another version: each script marks its global with its name, and the
// recorder's worker answers "which site" with its marks.
function newVersion(version) {
  const folder = mkdtempSync(join(tmpdir(), 'geomovies-site-'));
  cpSync(need('GEOMOVIES_SITE'), folder, { recursive: true });
  const index = JSON.parse(readFileSync(join(folder, 'site.json'), 'utf8'));
  writeFileSync(join(folder, 'site.json'), JSON.stringify({ ...index, version }));
  for (const file of [...kPageFiles, ...kWorkerFiles]) {
    appendFileSync(join(folder, file), `\n(globalThis.siteOf ??= {})[${JSON.stringify(file)}] = ${JSON.stringify(version)};\n`);
  }
  appendFileSync(join(folder, 'recorder-worker.js'),
                 "\naddEventListener('message', ({ data }) => { if (data === 'which site') postMessage({ siteOf: globalThis.siteOf }); });\n");
  return { folder, version, kept: index.version };
}

// Which site each marked file of the running page and of a new recorder's worker came from.
const sitesRunning = (page) => page.evaluate(async () => {
  const worker = new Worker('./recorder-worker.js', { type: 'module' });
  // An old worker takes the question for a recording, and never answers it.
  const inWorker = await new Promise((resolve) => {
    worker.onmessage = ({ data }) => { if ('siteOf' in data) resolve(data.siteOf); };
    worker.onerror = () => resolve({});
    worker.postMessage('which site');
    setTimeout(() => resolve({}), 3000);
  });
  worker.terminate();
  return { ...(globalThis.siteOf ?? {}), ...inWorker };
});

const keptVersions = (page) => page.evaluate(async () => (await caches.keys())
  .filter((name) => name.startsWith('geomovies-') && name !== 'geomovies-pins').sort());

async function drawsTheTriangle(page) {
  await untilStarted(page);
  await page.clickButton('Triangle');
  await untilTriangleDrawn(page);
  assert.equal(await pixelsDifferingFrom(page, desktopTriangle()), 0);
}

inEveryEngine('an update of the site', (fixture) => {
  test('runs wholly on the next visit; a network that drops half way keeps the old version, wholly, meanwhile', async () => {
    const update = newVersion('another-version');
    const page = await fixture.open();
    await untilStarted(page);
    await page.waitFor(async (version) => (await caches.keys()).includes(`geomovies-${version}`) &&
      !!navigator.serviceWorker.controller, update.kept);

    // The program file of the new version is cut off half way: the old one runs on.
    await fixture.site.online(update.folder, { drop: (path) => path === '/geomovies.wasm' });
    await page.reload();
    await drawsTheTriangle(page);
    assert.deepEqual(await sitesRunning(page), {}, 'the old version, wholly');
    assert.deepEqual(await keptVersions(page), [`geomovies-${update.kept}`]);

    await fixture.site.online(update.folder);
    await page.reload();
    await drawsTheTriangle(page);
    const marks = Object.fromEntries([...kPageFiles, ...kWorkerFiles].map((file) => [file, update.version]));
    assert.deepEqual(await sitesRunning(page), marks, 'the new version, wholly');
    // The old copy goes once no page runs on it.
    await page.reload();
    await untilStarted(page);
    await page.waitFor(async (version) => {
      const names = (await caches.keys()).filter((name) => name !== 'geomovies-pins');
      return names.length === 1 && names[0] === `geomovies-${version}`;
    }, update.version, 20000);

    // And offline now, the new version is what starts.
    await fixture.site.offline();
    try {
      await page.reload();
      await drawsTheTriangle(page);
      assert.deepEqual(await sitesRunning(page), marks, 'offline, the new version');
    } finally {
      await fixture.site.online(need('GEOMOVIES_SITE'));
    }
    assert.deepEqual(await page.errors(), []);
    await page.close();
  });
});
