// The page as an installable app over http: its manifest and icons as chromium reads them, the
// service worker that keeps the page's files (and only them) for a start without the server,
// and a changed page on the server taking over at the next start, never in a running one.
// Each test serves a copy of the built page of its own, so that it may stop or change it.

import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { appendFile, cp, mkdtemp, readdir, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { oeffneseite, seitenordner, startebrowser, starteprofil, starteserver, wurzel } from '../lib/browser.mjs';
import { klickmitte, meldungenbeantworten, pixel, zustand } from '../lib/seite.mjs';

let browser;
const ordner = [];
before(async () => {
  browser = await startebrowser();
});
after(async () => {
  await browser?.close();
  for (const o of ordner) await rm(o, { recursive: true, force: true });
});

async function kopie() {
  const o = await mkdtemp(join(tmpdir(), 'ableitung-webapp-'));
  ordner.push(o);
  await cp(seitenordner, join(o, 'seite'), { recursive: true });
  return join(o, 'seite');
}

// The page's files as the worker must keep them: every file of the folder but the worker.
async function seitendateien(o) {
  return (await readdir(o)).filter((n) => n !== 'dienst.js').sort();
}

// The page open and its worker active: installed, its files in the cache.
async function mitdienst(kontext, url) {
  const seite = await kontext.newPage();
  await seite.goto(url);
  await seite.evaluate(() => window.ableitung.bereit);
  await seite.evaluate(() => navigator.serviceWorker.ready);
  return seite;
}

// What the page holds in the browser's cache storage: each cache's name and the paths in it.
async function caches(seite) {
  return seite.evaluate(async () => {
    const ergebnis = {};
    for (const name of await self.caches.keys()) {
      const c = await self.caches.open(name);
      ergebnis[name] = (await c.keys()).map((r) => new URL(r.url).pathname).sort();
    }
    return ergebnis;
  });
}

// The table command with the start's coefficients, and what it leaves: both tables and the plot.
async function tabellebild(seite) {
  await klickmitte(seite, 'bnfunkt');
  assert.deepEqual(await meldungenbeantworten(seite), []);
  const z = await zustand(seite);
  return { fwerte: z.fwerte, ablwerte: z.ablwerte, bild: createHash('sha256').update(await pixel(seite)).digest('hex') };
}

// The size a PNG file gives in its header (IHDR, right after the signature).
function pngmass(bytes) {
  assert.deepEqual([...bytes.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a], 'PNG-Signatur');
  assert.equal(bytes.toString('latin1', 12, 16), 'IHDR');
  return `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`;
}

describe('Web-App', () => {
  it('hat ein vollständiges Manifest, dessen Symbole die genannten Größen haben, und Chromium hält sie für installierbar', async () => {
    const server = await starteserver(await kopie());
    const profil = await mkdtemp(join(tmpdir(), 'ableitung-profil-'));
    ordner.push(profil);
    const kontext = await starteprofil(profil);
    try {
      const seite = await kontext.newPage();
      await seite.goto(server.url);
      await seite.evaluate(() => window.ableitung.bereit);
      const { href, fensterfarbe } = await seite.evaluate(() => ({
        href: document.querySelector('link[rel=manifest]').href,
        fensterfarbe: getComputedStyle(document.documentElement).getPropertyValue('--fensterfarbe').trim(),
      }));
      const manifest = await (await fetch(href)).json();
      assert.equal(manifest.name, 'Darstellung von Funktionen');
      assert.equal(manifest.short_name, 'Ableitung');
      assert.equal(manifest.lang, 'de');
      assert.equal(manifest.display, 'standalone');
      assert.equal(new URL(manifest.start_url, href).href, server.url);
      assert.equal(new URL(manifest.scope, href).href, server.url);
      assert.equal(manifest.theme_color, fensterfarbe);
      assert.equal(manifest.background_color, fensterfarbe);

      const symbole = [];
      for (const s of manifest.icons) {
        const antwort = await fetch(new URL(s.src, href));
        assert.equal(antwort.status, 200, s.src);
        assert.equal(s.type, 'image/png', s.src);
        assert.equal(pngmass(Buffer.from(await antwort.arrayBuffer())), s.sizes, s.src);
        symbole.push(`${s.sizes} ${s.purpose ?? 'any'}`);
      }
      assert.deepEqual(symbole.sort(), ['192x192 any', '512x512 any', '512x512 maskable']);

      // The maskable icon: outside the circle of 80 % of its width, which every cut of it keeps,
      // nothing but the background colour; the icon itself within it.
      const maskierbar = manifest.icons.find((s) => s.purpose === 'maskable').src;
      const rand = await seite.evaluate(async ([src, grund]) => {
        const bild = new Image(); // the page's own policy allows it images of its folder, not fetch
        bild.src = src;
        await bild.decode();
        const c = new OffscreenCanvas(bild.width, bild.height).getContext('2d');
        c.drawImage(bild, 0, 0);
        const d = c.getImageData(0, 0, bild.width, bild.height).data;
        const soll = [1, 3, 5].map((i) => parseInt(grund.slice(i, i + 2), 16));
        const m = bild.width / 2;
        let aussenanders = 0;
        let innenanders = 0;
        for (let y = 0; y < bild.height; ++y)
          for (let x = 0; x < bild.width; ++x) {
            const i = 4 * (y * bild.width + x);
            const anders = [0, 1, 2].some((k) => d[i + k] !== soll[k]);
            if (Math.hypot(x + 0.5 - m, y + 0.5 - m) > 0.4 * bild.width) aussenanders += anders;
            else innenanders += anders;
          }
        return { aussenanders, innenanders };
      }, [maskierbar, manifest.background_color]);
      assert.equal(rand.aussenanders, 0, 'außerhalb des sicheren Kreises nur die Hintergrundfarbe');
      assert.ok(rand.innenanders > 10000, 'das Symbol im sicheren Kreis');

      // Chromium itself: the manifest without errors, nothing that keeps it from installing the
      // page; installed, the app opens the page.
      const cdp = await kontext.newCDPSession(seite);
      const gelesen = await cdp.send('Page.getAppManifest');
      assert.equal(gelesen.url, href);
      assert.deepEqual(gelesen.errors, []);
      assert.equal(gelesen.manifest.display, 'kStandalone');
      assert.deepEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);
      await cdp.send('PWA.install', { manifestId: server.url });
      const app = kontext.waitForEvent('page');
      await cdp.send('PWA.launch', { manifestId: server.url });
      const appseite = await app;
      await appseite.waitForFunction(() => window.ableitung && window.ableitung.bereit);
      await appseite.evaluate(() => window.ableitung.bereit);
      assert.equal(appseite.url(), server.url);
    } finally {
      await kontext.close();
      await server.schliessen();
    }
  });

  it('hält die Dateien der Seite und nur sie; ohne Server startet sie aus ihnen und rechnet', async () => {
    const o = await kopie();
    const server = await starteserver(o);
    const { kontext, seite } = await oeffneseite(browser, server.url);
    try {
      // The first start is not served by the worker: it is installed beside it.
      assert.equal(await seite.evaluate(() => navigator.serviceWorker.controller), null);
      const reg = await seite.evaluate(async () => {
        const r = await navigator.serviceWorker.ready;
        return { scope: r.scope, skript: r.active.scriptURL };
      });
      assert.deepEqual(reg, { scope: server.url, skript: `${server.url}dienst.js` });
      const dateien = await seitendateien(o);
      const gehalten = await caches(seite);
      assert.equal(Object.keys(gehalten).length, 1, JSON.stringify(Object.keys(gehalten)));
      assert.match(Object.keys(gehalten)[0], /^ableitung \/ [0-9a-f]{64}$/);
      assert.deepEqual(Object.values(gehalten)[0], dateien.map((n) => `/${n}`));
      // Each kept file is the one on the server.
      const inhalte = await seite.evaluate(async (namen) => {
        const summen = {};
        for (const n of namen) {
          const a = await self.caches.match(new URL(n, location.href).href);
          const s = new Uint8Array(await crypto.subtle.digest('SHA-256', await a.arrayBuffer()));
          summen[n] = Array.from(s, (b) => b.toString(16).padStart(2, '0')).join('');
        }
        return summen;
      }, dateien);
      for (const n of dateien) {
        assert.equal(inhalte[n], createHash('sha256').update(await readFile(join(o, n))).digest('hex'), n);
      }
      const online = await tabellebild(seite);

      await server.schliessen();
      await assert.rejects(fetch(server.url), 'der Server antwortet nicht mehr');
      const fehler = [];
      seite.on('pageerror', (e) => fehler.push(String(e)));
      await seite.reload();
      await seite.evaluate(() => window.ableitung.bereit);
      assert.equal(await seite.evaluate(() => navigator.serviceWorker.controller?.scriptURL), `${server.url}dienst.js`);
      assert.ok(await seite.locator('#bnfunkt').isVisible());
      assert.deepEqual(await tabellebild(seite), online);
      assert.deepEqual(fehler, []);
    } finally {
      await kontext.close();
      await server.schliessen();
    }
  });

  it('nimmt eine geänderte Seite erst beim nächsten Start, nie in eine laufende', async () => {
    const o = await kopie();
    const server = await starteserver(o);
    const kontext = await browser.newContext({ locale: 'de-DE' });
    // The version each of a page's three files came from: 1, or the 2 that the changed page's
    // files carry.
    const fassung = (seite) =>
      seite.evaluate(() => [
        document.querySelector('meta[name=fassung]')?.content ?? '1',
        getComputedStyle(document.documentElement).getPropertyValue('--fassung').trim() || '1',
        String(window.ableitungfassung ?? 1),
      ]);
    try {
      const a = await mitdienst(kontext, server.url);
      await a.reload();
      await a.evaluate(() => window.ableitung.bereit);
      await a.evaluate(() => {
        window.__wechsel = 0;
        navigator.serviceWorker.addEventListener('controllerchange', () => ++window.__wechsel);
      });
      assert.deepEqual(await fassung(a), ['1', '1', '1']);
      const [erster] = Object.keys(await caches(a));
      const dienstvorher = await readFile(join(o, 'dienst.js'), 'utf8');

      // The page changed on the server as a new build changes it: the three files, and the worker.
      const html = await readFile(join(o, 'index.html'), 'utf8');
      await writeFile(join(o, 'index.html'), html.replace('<title>', '<meta name="fassung" content="2">\n<title>'));
      await appendFile(join(o, 'seite.css'), '\n:root { --fassung: 2; }\n');
      await appendFile(join(o, 'seite.js'), '\nwindow.ableitungfassung = 2;\n');
      execFileSync('python3', [join(wurzel, 'werkzeuge', 'dienst.py'), o, ...(await seitendateien(o))]);
      assert.notEqual(await readFile(join(o, 'dienst.js'), 'utf8'), dienstvorher, 'der geänderte Seite ein neuer Worker');

      // The running page finds the new worker; it is installed and waits.
      await a.evaluate(async () => {
        const r = await navigator.serviceWorker.getRegistration();
        await r.update();
        const neu = r.installing ?? r.waiting;
        if (neu.state !== 'installed') {
          await new Promise((ok) => neu.addEventListener('statechange', () => neu.state === 'installed' && ok()));
        }
      });
      const beide = Object.keys(await caches(a));
      assert.equal(beide.length, 2, 'beide Stände gehalten, solange der alte läuft');
      assert.ok(beide.includes(erster));
      // The running page keeps its worker and gets the files of its version only, and so does
      // a second window opened while it runs.
      assert.equal(await a.evaluate(() => window.__wechsel), 0);
      const nachgeladen = await a.evaluate(async () => {
        // The page's policy allows it no fetch: its style sheet once more, as a link.
        const l = document.createElement('link');
        l.rel = 'stylesheet';
        l.href = 'seite.css?nochmals';
        const geladen = new Promise((ok) => (l.onload = ok));
        document.head.append(l);
        await geladen;
        const text = [...l.sheet.cssRules].map((r) => r.cssText).join('\n');
        l.remove();
        return { zweite: text.includes('--fassung'), laenge: text.length };
      });
      assert.equal(nachgeladen.zweite, false, 'die laufende Seite bekommt nur Dateien ihres Stands');
      assert.ok(nachgeladen.laenge > 1000);
      const b = await kontext.newPage();
      await b.goto(server.url);
      await b.evaluate(() => window.ableitung.bereit);
      assert.deepEqual(await fassung(b), ['1', '1', '1']);
      assert.deepEqual(await fassung(a), ['1', '1', '1']);

      // Both closed, the next start is the changed page, and only its files are kept.
      await a.close();
      await b.close();
      const c = await kontext.newPage();
      await c.goto(server.url);
      await c.evaluate(() => window.ableitung.bereit);
      assert.deepEqual(await fassung(c), ['2', '2', '2']);
      assert.equal(await c.evaluate(() => navigator.serviceWorker.controller?.scriptURL), `${server.url}dienst.js`);
      assert.deepEqual(Object.keys(await caches(c)), beide.filter((n) => n !== erster));
    } finally {
      await kontext.close();
      await server.schliessen();
    }
  });
});
