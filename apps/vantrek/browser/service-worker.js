// Keeps the page's files so that the game opens without a network after its first visit. The build
// writes the list of files and a version made from their contents (tools/web/stamp_offline.mjs); a new
// build is a new version, which the browser installs on the next visit while this one still plays.
const VERSION = "@VERSION@";
const FILES = @FILES@;
const CACHE = `vantrek-${VERSION}`;

self.addEventListener("install", (event) => {
  event.waitUntil(
    (async () => {
      const cache = await caches.open(CACHE);
      // Past the browser's own cache: the files must be this build's.
      await cache.addAll(FILES.map((file) => new Request(file, { cache: "reload" })));
      await self.skipWaiting();
    })(),
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    (async () => {
      for (const name of await caches.keys()) {
        if (name.startsWith("vantrek-") && name !== CACHE) await caches.delete(name);
      }
      await self.clients.claim();
    })(),
  );
});

// The page's own files come from the cache (a page address may carry options: ?scene=...); everything
// else — the score server, the relay, what the page does not list — goes to the network as usual.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    (async () => {
      const kept = await (await caches.open(CACHE)).match(request, { ignoreSearch: true });
      return kept || fetch(request);
    })(),
  );
});
