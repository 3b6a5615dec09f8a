// Debian's chromium, driven through playwright-core, and a static server for the built page.
// No browser is ever downloaded: the launch names /usr/bin/chromium (or ABLEITUNG_CHROMIUM).

import { chromium } from 'playwright-core';
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

export const wurzel = resolve(fileURLToPath(new URL('../../..', import.meta.url)));
export const seitenordner = resolve(process.env.ABLEITUNG_WEB_ORDNER ?? join(wurzel, 'build', 'web'));

// Without the background-networking flags chromium keeps trying hosts that this machine's
// closed network refuses. playwright starts it with a new, empty profile folder of its own.
const schalter = [
  '--no-sandbox',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

const programm = process.env.ABLEITUNG_CHROMIUM ?? '/usr/bin/chromium';

export async function startebrowser() {
  return chromium.launch({ executablePath: programm, headless: true, args: schalter });
}

// Chromium with a profile in the folder `profil`, as a user's browser has one: only there does it
// offer to install a page as an app (the contexts of startebrowser count as private windows).
export async function starteprofil(profil, { locale = 'de-DE' } = {}) {
  return chromium.launchPersistentContext(profil, {
    executablePath: programm,
    headless: true,
    args: schalter,
    locale,
    viewport: { width: 1024, height: 768 },
  });
}

const typen = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.woff2': 'font/woff2',
  '.woff': 'font/woff',
  '.ttf': 'font/ttf',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.ico': 'image/x-icon',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
};

// Serves the page's folder on 127.0.0.1 at a free port, uncompressed; notes every request
// with the number of bytes sent.
export async function starteserver(ordner = seitenordner) {
  const anfragen = [];
  const server = createServer(async (req, res) => {
    const pfad = decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname);
    let datei = normalize(join(ordner, pfad));
    if (datei !== ordner && !datei.startsWith(ordner + sep)) {
      res.writeHead(403).end();
      return;
    }
    try {
      if ((await stat(datei)).isDirectory()) datei = join(datei, 'index.html');
      const inhalt = await readFile(datei);
      anfragen.push({ pfad, bytes: inhalt.length });
      res.writeHead(200, {
        'Content-Type': typen[extname(datei)] ?? 'application/octet-stream',
        'Content-Length': inhalt.length,
        'Cache-Control': 'no-store',
      });
      res.end(inhalt);
    } catch {
      anfragen.push({ pfad, bytes: 0, fehlt: true });
      res.writeHead(404).end();
    }
  });
  await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
  const { port } = server.address();
  return {
    url: `http://127.0.0.1:${port}/`,
    anfragen,
    schliessen: () => new Promise((ok) => server.close(ok)),
  };
}

export const dateiurl = () => pathToFileURL(join(seitenordner, 'index.html')).href;

// A new context (empty cookies and storage) with the given browser locale, the page opened at
// `url`, and its module loaded with the first plot drawn. `anfragen` lists every request made
// while loading. `verhaeltnis`: the device pixel ratio; `geraet`: further context options (a
// touch screen, a phone's viewport); `vorab`: a script run in every document before the page's
// own (not subject to its content security policy, which stays as the page sets it).
export async function oeffneseite(browser, url, { locale = 'de-DE', verhaeltnis = 1, geraet = {}, vorab = null } = {}) {
  const kontext = await browser.newContext({
    locale,
    viewport: { width: 1024, height: 768 },
    deviceScaleFactor: verhaeltnis,
    ...geraet,
  });
  if (vorab) await kontext.addInitScript(vorab);
  const seite = await kontext.newPage();
  const fehler = [];
  const anfragen = [];
  seite.on('pageerror', (e) => fehler.push(String(e)));
  kontext.on('request', (r) => anfragen.push(r.url()));
  await seite.goto(url);
  await seite.waitForFunction(() => window.ableitung && window.ableitung.bereit);
  await seite.evaluate(() => window.ableitung.bereit);
  return { kontext, seite, fehler, anfragen };
}
