// The web edition's figures in headless chromium, measured by hand (a benchmark, not a test):
//   node web/pruefung/messen.mjs [--laden 20] [--schritte 200] [--verhaeltnis 1]
// (--verhaeltnis: the device pixel ratio of the emulated screen)
// - from navigation to the first complete plot (window.ableitung.bereit resolved, and the next
//   frame), from the local server; median and range over several fresh loads;
// - one scroll step, key press to new picture: the script time chromium counts for it
//   (Performance.getMetrics ScriptDuration, before and after the step and its frame); median
//   over the steps;
// - everything the page loads, in bytes as served (uncompressed).

import { parseArgs } from 'node:util';
import { startebrowser, starteserver } from './lib/browser.mjs';
import { ruhe } from './lib/seite.mjs';

const { values: opt } = parseArgs({
  options: {
    laden: { type: 'string', default: '20' },
    schritte: { type: 'string', default: '200' },
    verhaeltnis: { type: 'string', default: '1' },
  },
});

const median = (werte) => {
  const w = [...werte].sort((a, b) => a - b);
  return w.length % 2 ? w[(w.length - 1) / 2] : (w[w.length / 2 - 1] + w[w.length / 2]) / 2;
};
const ms = (x) => `${x.toFixed(2)} ms`;

// Notes the moment the hook's promise resolves, relative to the navigation's start.
const bereitzeit = () => {
  let wert;
  Object.defineProperty(window, 'ableitung', {
    configurable: true,
    get: () => wert,
    set: (v) => {
      wert = v;
      Promise.resolve(v && v.bereit).then(() => {
        window.__bereit = performance.now();
        requestAnimationFrame(() => (window.__bild = performance.now()));
      });
    },
  });
};

const verhaeltnis = Number(opt.verhaeltnis);
const geraet = { locale: 'de-DE', viewport: { width: 1024, height: 768 }, deviceScaleFactor: verhaeltnis };
// The script time a scroll step may take: 2 ms up to ratio 2, 4 ms at ratio 3.
const schrittziel = verhaeltnis <= 2 ? 2 : 4;

const server = await starteserver();
const browser = await startebrowser();
try {
  const bereit = [];
  const bild = [];
  const antwort = [];
  const dom = [];
  let bytes = 0;
  let dateien = [];
  for (let i = 0; i < Number(opt.laden); ++i) {
    const kontext = await browser.newContext(geraet);
    await kontext.addInitScript(bereitzeit);
    const seite = await kontext.newPage();
    const vorher = server.anfragen.length;
    await seite.goto(server.url);
    await seite.waitForFunction(() => window.__bild !== undefined);
    const z = await seite.evaluate(() => {
      const n = performance.getEntriesByType('navigation')[0];
      return [window.__bereit, window.__bild, n.responseEnd, n.domContentLoadedEventEnd];
    });
    bereit.push(z[0]);
    bild.push(z[1]);
    antwort.push(z[2]);
    dom.push(z[3]);
    dateien = server.anfragen.slice(vorher);
    bytes = dateien.reduce((s, a) => s + a.bytes, 0);
    await kontext.close();
  }

  const kontext = await browser.newContext(geraet);
  const seite = await kontext.newPage();
  await seite.goto(server.url);
  await seite.evaluate(() => window.ableitung.bereit);
  await seite.locator('#bnfunkt').click();
  await seite.locator('#sbpos').focus();
  const cdp = await kontext.newCDPSession(seite);
  await cdp.send('Performance.enable');
  const skriptzeit = async () =>
    (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'ScriptDuration').value * 1000;
  const schritte = [];
  for (let i = 0; i < Number(opt.schritte); ++i) {
    await ruhe(seite);
    const t0 = await skriptzeit();
    await seite.keyboard.press(i % 400 < 200 ? 'ArrowRight' : 'ArrowLeft');
    await ruhe(seite);
    schritte.push((await skriptzeit()) - t0);
  }
  // The measuring itself costs script time: the same frames without a key.
  const leer = [];
  for (let i = 0; i < 50; ++i) {
    await ruhe(seite);
    const t0 = await skriptzeit();
    await ruhe(seite);
    leer.push((await skriptzeit()) - t0);
  }
  const pos = await seite.locator('#sbpos').getAttribute('aria-valuenow');
  await kontext.close();

  console.log(`Verhältnis ${verhaeltnis} (Gerätepunkte je CSS-Punkt)`);
  console.log(`Laden bis zum ersten vollständigen Bild (${bereit.length} Ladevorgänge, lokaler Server):`);
  console.log(`  bereit: Median ${ms(median(bereit))}, ${ms(Math.min(...bereit))} bis ${ms(Math.max(...bereit))}`);
  console.log(`  nächstes Bild: Median ${ms(median(bild))} (Ziel ≤ 250 ms)`);
  console.log(`  davon Antwort des Servers bis ${ms(median(antwort))}, Dokument geladen bis ${ms(median(dom))} (Mediane)`);
  console.log(`Ein Rollschritt, Skriptzeit (${schritte.length} Schritte, Position zuletzt ${pos}):`);
  console.log(`  Median ${ms(median(schritte))}, Maximum ${ms(Math.max(...schritte))}; ohne Taste gemessen: Median ${ms(median(leer))} (Ziel ≤ ${schrittziel} ms)`);
  console.log(`Geladen: ${bytes} Bytes in ${dateien.length} Dateien (Ziel ≤ 1,5 MB = 1500000 Bytes)`);
  for (const d of dateien) console.log(`  ${d.pfad}: ${d.bytes}`);
} finally {
  await browser.close();
  await server.schliessen();
}
