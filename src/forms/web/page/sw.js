// Keeps the page's files, so that after one visit the program starts with the network off.
// Every request goes to the network first and refreshes the kept copy, so a new version
// replaces the old one on the next visit; without a network the kept copy answers.
const CACHE = 'geomovies';
const FILES = [
  './', 'index.html', 'page.js', 'menu.js', 'style.css', 'geomovies.js', 'geomovies.wasm', 'manifest.webmanifest',
  'geomovies-32.png', 'geomovies-256.png', 'geomovies.svg', 'DejaVu-LICENSE.txt',
];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => { event.waitUntil(self.clients.claim()); });

self.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    try {
      const response = await fetch(request);
      if (response.ok) await cache.put(request, response.clone());
      return response;
    } catch (offline) {
      const kept = await cache.match(request, { ignoreSearch: true });
      if (kept) return kept;
      throw offline;
    }
  })());
});
