// A service worker that, told to by its page, fills its Cache Storage with
// 12 MiB of random bytes, a piece every 100 ms, for as long as its event may
// last, whether or not its page is still there.
self.addEventListener('install', () => self.skipWaiting());
self.addEventListener('activate', event => event.waitUntil(self.clients.claim()));
self.addEventListener('message', event => {
  event.waitUntil((async () => {
    const cache = await caches.open('fill');
    for (let piece = 0; piece < 48; ++piece) {
      const bytes = new Uint8Array(256 * 1024);
      for (let at = 0; at < bytes.length; at += 65536)
        crypto.getRandomValues(bytes.subarray(at, at + 65536));
      await cache.put(new Request('/piece-' + piece), new Response(bytes));
      await new Promise(done => setTimeout(done, 100));
    }
  })());
});
