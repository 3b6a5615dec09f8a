// The page's service worker, for a page served over http(s): it keeps the page's own files, and
// nothing else, so that the page also starts without a network (an installed app, a school's
// server out of reach). werkzeuge/dienst.py writes the list of the files into it with the
// SHA-256 of each one and, as the version, the SHA-256 over all of them: a page changed on the
// server is a changed worker, which the browser then installs beside the running one.
//
// The files come from one version only. A worker fetches its version's files on install, checks
// each against its SHA-256 (a server halfway through an update fails the check, and the worker
// is not installed) and keeps them in a cache named by that version; it answers only from that
// cache. It takes over when no window of the page runs any more, at the next start (no
// skipWaiting, no clients.claim): a running page never gets a file of another version.
'use strict';

const seite = /* werkzeuge/dienst.py */ null;

// The folder the worker lies in is the page's, its scope; the caches of the page at another
// path of the same server are not this one's.
const ordner = new URL('./', self.location.href);
const vorsilbe = `ableitung ${ordner.pathname} `;
const cachename = vorsilbe + seite.stand;

const adresse = (name) => new URL(name, ordner).href;

async function pruefsumme(bytes) {
    const summe = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
    return Array.from(summe, (b) => b.toString(16).padStart(2, '0')).join('');
}

async function holen(name) {
    const antwort = await fetch(adresse(name), { cache: 'no-store' });
    if (!antwort.ok) {
        throw new Error(`${name}: Antwort ${antwort.status}`);
    }
    const bytes = await antwort.arrayBuffer();
    if ((await pruefsumme(bytes)) !== seite.dateien[name]) {
        throw new Error(`${name} ist nicht die Datei des Stands ${seite.stand}`);
    }
    // A response of its own, without the redirect a server may have made: a page cannot be
    // answered with a redirected response.
    const typ = antwort.headers.get('Content-Type');
    return new Response(bytes, { headers: typ ? { 'Content-Type': typ } : {} });
}

self.addEventListener('install', (ereignis) => {
    ereignis.waitUntil((async () => {
        const namen = Object.keys(seite.dateien);
        const antworten = await Promise.all(namen.map(holen));
        // Only once every file is here and checked: what an interrupted install left goes first.
        await caches.delete(cachename);
        const cache = await caches.open(cachename);
        await Promise.all(namen.map((name, i) => cache.put(adresse(name), antworten[i])));
    })());
});

self.addEventListener('activate', (ereignis) => {
    ereignis.waitUntil((async () => {
        for (const name of await caches.keys()) {
            if (name.startsWith(vorsilbe) && name !== cachename) {
                await caches.delete(name);
            }
        }
    })());
});

self.addEventListener('fetch', (ereignis) => {
    const anfrage = ereignis.request;
    const url = new URL(anfrage.url);
    if (anfrage.method !== 'GET' || url.origin !== ordner.origin || !url.pathname.startsWith(ordner.pathname)) {
        return;
    }
    const name = url.pathname.slice(ordner.pathname.length) || 'index.html';
    if (!Object.hasOwn(seite.dateien, name)) {
        return; // not a file of the page: the browser fetches it as it would without the worker
    }
    // From this version's cache; where the browser has dropped it, from the server.
    ereignis.respondWith((async () => (await caches.match(adresse(name), { cacheName: cachename })) ?? fetch(anfrage))());
});
