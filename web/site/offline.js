// The service worker of the served site. After the first visit it keeps every file of this build in
// a cache named after the build, so the page opens and works with the network gone. While the
// server answers, its files come first: a new build shows at once, and its worker replaces the
// kept files. Without network the kept build answers, all of it from one build.
// STAND and DATEIEN are written by scripts/web-offline.mjs when the site is built.
const STAND = 'ungebaut';
const DATEIEN = {};

// Caches are shared by all sites of an origin: the name carries this site's folder.
const PRAEFIX = `spektron ${self.registration.scope} `;
const VORRAT = PRAEFIX + STAND;

async function sha256(inhalt) {
  const summe = new Uint8Array(await crypto.subtle.digest('SHA-256', inhalt));
  return [...summe].map((b) => b.toString(16).padStart(2, '0')).join('');
}

// Past the browser's HTTP cache, and each file checked against the build's sum: the kept copy is
// this build, complete, or nothing (a folder copied half or a proxy's old file fail the install,
// and the browser tries again at the next visit).
async function vorrat_fuellen() {
  const dateien = await Promise.all(Object.entries(DATEIEN).map(async ([name, summe]) => {
    const antwort = await fetch(new Request(name, { cache: 'reload' }));
    if (!antwort.ok) throw new Error(`${name}: HTTP ${antwort.status}`);
    const inhalt = await antwort.arrayBuffer();
    if (await sha256(inhalt) !== summe) throw new Error(`${name}: not the file of build ${STAND}`);
    return [name, inhalt, antwort.headers];
  }));
  const vorrat = await caches.open(VORRAT);
  try {
    for (const [name, inhalt, kopf] of dateien) {
      await vorrat.put(name, new Response(inhalt, { headers: kopf }));
      // the folder's own address is the page, as the start URL and most links name it
      if (name === 'index.html') await vorrat.put('./', new Response(inhalt, { headers: kopf }));
    }
  } catch (e) {
    await caches.delete(VORRAT);
    throw e;
  }
}

self.addEventListener('install', (ereignis) => {
  // The page already open keeps what it loaded; nothing mixes, as it loads no file later.
  ereignis.waitUntil(vorrat_fuellen().then(() => self.skipWaiting()));
});

self.addEventListener('activate', (ereignis) => {
  ereignis.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(PRAEFIX) && name !== VORRAT) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

async function antworten(anfrage) {
  try {
    // no-cache: asks the server each time (a 304 is cheap), so no file of an older build comes
    // from the HTTP cache beside a new page
    return await fetch(anfrage, { cache: 'no-cache' });
  } catch (fehler) {
    const vorrat = await caches.open(VORRAT);
    const navigation = anfrage.mode === 'navigate';
    const datei = await vorrat.match(anfrage, { ignoreSearch: navigation })
      ?? (navigation ? await vorrat.match('./') : undefined);
    if (datei) return datei;
    throw fehler;
  }
}

self.addEventListener('fetch', (ereignis) => {
  const anfrage = ereignis.request;
  if (anfrage.method !== 'GET' || !anfrage.url.startsWith(self.registration.scope)) return;
  ereignis.respondWith(antworten(anfrage));
});
