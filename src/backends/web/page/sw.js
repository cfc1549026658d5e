// Keeps the page's files, so that after one visit the program starts with the network off,
// and replaces them whole when the site changes, on the next visit.
//
// site.json names the site's version (a hash of all its files) and its files. Each version
// is kept in a cache of its own, which is used only once a mark says every file is in it:
// it is filled from the network and marked last, so a network that drops half way leaves
// an unmarked cache, which is thrown away, and the old version runs on.
//
// Each page runs on one version from its first request to its last, and so do its workers:
// at every visit (a navigation) the newest whole version is chosen and the page pinned to
// it; the page's requests, and its workers', are answered from that version's cache only.
// An old file and a new one are never mixed, whatever the network does meanwhile. A
// version no page runs on any more is thrown away.
const kPrefix = 'geomovies-';
const kPins = 'geomovies-pins';      // which version each page and worker runs on
const kWhole = './.whole';           // the mark of a whole version
const kCurrent = '/current';         // the newest whole version, in kPins
const kAskTimeoutMs = 3000;

const cacheName = (version) => `${kPrefix}${version}`;
const pinKey = (clientId) => `/pin/${clientId}`;

async function readPin(key) {
  const kept = await (await caches.open(kPins)).match(key);
  return kept ? kept.text() : null;
}
async function writePin(key, version) {
  await (await caches.open(kPins)).put(key, new Response(version));
}

// Once seen whole, a version stays whole until it is thrown away: every request of a page
// asks, and the answer is kept rather than read from the caches again.
const knownWhole = new Set();
async function isWhole(version) {
  if (version === null) return false;
  if (knownWhole.has(version)) return true;
  const whole = (await caches.has(cacheName(version))) && !!(await (await caches.open(cacheName(version))).match(kWhole));
  if (whole) knownWhole.add(version);
  return whole;
}
async function throwAway(version) {
  knownWhole.delete(version);
  await caches.delete(cacheName(version));
}

// The site as the network has it now, or null without a network.
async function askSite() {
  try {
    const response = await fetch('./site.json', { cache: 'no-store', signal: AbortSignal.timeout(kAskTimeoutMs) });
    return response.ok ? await response.json() : null;
  } catch {
    return null;
  }
}

// Keeps that version of the site whole, or not at all; two visits at once fill it once.
const keeping = new Map();
function keep(site) {
  if (!keeping.has(site.version)) keeping.set(site.version, fill(site).finally(() => keeping.delete(site.version)));
  return keeping.get(site.version);
}

async function fill({ version, files }) {
  if (await isWhole(version)) return true;
  await throwAway(version);
  const cache = await caches.open(cacheName(version));
  try {
    await Promise.all(files.map(async (file) => {
      const response = await fetch(file, { cache: 'reload' });
      if (!response.ok) throw new Error(`${file}: ${response.status}`);
      await cache.put(file, response);
    }));
    await cache.put(kWhole, new Response(version));
    await writePin(kCurrent, version);
    return true;
  } catch {
    await throwAway(version);
    return false;
  }
}

// The version a visit runs on: the network's, if it can be kept whole, else the newest kept.
async function versionForVisit() {
  const site = await askSite();
  if (site && (await keep(site))) return site.version;
  const current = await readPin(kCurrent);
  return (await isWhole(current)) ? current : null;
}

// Versions and pins that no page or worker uses any more.
async function throwAwayUnused() {
  const alive = new Set((await self.clients.matchAll({ includeUncontrolled: true, type: 'all' })).map((c) => c.id));
  const pins = await caches.open(kPins);
  const used = new Set([await readPin(kCurrent)]);
  for (const request of await pins.keys()) {
    const { pathname } = new URL(request.url);
    if (!pathname.startsWith('/pin/')) continue;
    if (alive.has(pathname.slice('/pin/'.length))) used.add(await (await pins.match(request)).text());
    else await pins.delete(request);
  }
  for (const name of await caches.keys()) {
    const unused = name.startsWith(kPrefix) && name !== kPins && !used.has(name.slice(kPrefix.length));
    // 'geomovies': the single cache of the first sites, which refreshed it file by file.
    if (unused) await throwAway(name.slice(kPrefix.length));
    else if (name === 'geomovies') await caches.delete(name);
  }
}

// The version a request belongs to: its page's, a new worker's creator's, else the newest.
async function versionOf(event) {
  return (await readPin(pinKey(event.clientId))) ?? (await readPin(kCurrent));
}

async function answer(event) {
  const { request } = event;
  let version;
  if (request.mode === 'navigate') {
    version = await versionForVisit();
    if (version && event.resultingClientId) await writePin(pinKey(event.resultingClientId), version);
    event.waitUntil(throwAwayUnused());
  } else {
    version = await versionOf(event);
    if (version && event.resultingClientId && /worker$/.test(request.destination)) {
      await writePin(pinKey(event.resultingClientId), version);
    }
  }
  if (version && (await isWhole(version))) {
    const kept = await (await caches.open(cacheName(version))).match(request, { ignoreSearch: true });
    if (kept) return kept;
  }
  // Nothing kept yet, or a file the site does not keep.
  return fetch(request);
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const site = await askSite();
    if (site) await keep(site);
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim().then(throwAwayUnused));
});

self.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  if (new URL(request.url).pathname.endsWith('/site.json')) return;
  event.respondWith(answer(event));
});
