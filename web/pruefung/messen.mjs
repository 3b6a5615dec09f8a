// The web edition's figures in headless chromium, measured by hand (a benchmark, not a test):
//   node web/pruefung/messen.mjs [--laden 20] [--schritte 200] [--verhaeltnis 1] [--drosselung 1]
//                                [--vergleich ORDNER] [--tabelle]
// (--verhaeltnis: the device pixel ratio of the emulated screen; --drosselung: chromium's CPU
// slowed down that many times, as on a slow device; --vergleich: a second build of the page, a
// folder as werkzeuge/web builds it, measured in turns with this one)
// - from navigation to the first complete plot (the page's window.ableitung.erstesbild, or
//   .bereit where a build has no erstesbild, resolved, and the next frame), from the local
//   server, in a fresh context each time and without the page's service worker; median and
//   range over several loads; beside it when the window is ready for input (.bereit) and when
//   seite.js had arrived;
// - one scroll step, key press to new picture: the script time chromium counts for it
//   (Performance.getMetrics ScriptDuration, before and after the step and its frame); median
//   over the steps;
// - everything the page loads until then, in bytes as served (uncompressed).
// With --vergleich the loads and the steps of both builds alternate, so that both meet the
// machine in the same state, and the figures stand side by side with their ratio.
// With --tabelle: the scroll steps and the table command (Enter), the same number again without
// the value table and with it, in turns; the ratio of their medians.

import { parseArgs } from 'node:util';
import { resolve } from 'node:path';
import { seitenordner, startebrowser, starteserver } from './lib/browser.mjs';
import { ruhe } from './lib/seite.mjs';

const { values: opt } = parseArgs({
  options: {
    laden: { type: 'string', default: '20' },
    schritte: { type: 'string', default: '200' },
    verhaeltnis: { type: 'string', default: '1' },
    drosselung: { type: 'string', default: '1' },
    vergleich: { type: 'string' },
    tabelle: { type: 'boolean', default: false },
  },
});

const median = (werte) => {
  const w = [...werte].sort((a, b) => a - b);
  return w.length % 2 ? w[(w.length - 1) / 2] : (w[w.length / 2 - 1] + w[w.length / 2]) / 2;
};
const ms = (x) => `${x.toFixed(2)} ms`;

// Notes the moments the hook's promises resolve, relative to the navigation's start: the first
// complete picture and the frame after it, and the window ready for input.
const bereitzeit = () => {
  let wert;
  Object.defineProperty(window, 'ableitung', {
    configurable: true,
    get: () => wert,
    set: (v) => {
      wert = v;
      Promise.resolve(v && (v.erstesbild ?? v.bereit)).then(() => {
        window.__erstesbild = performance.now();
        requestAnimationFrame(() => (window.__bild = performance.now()));
      });
      Promise.resolve(v && v.bereit).then(() => (window.__bereit = performance.now()));
    },
  });
};

const verhaeltnis = Number(opt.verhaeltnis);
const drosselung = Number(opt.drosselung);
// The service worker would answer from its cache on later loads; every load here is a first one.
const geraet = {
  locale: 'de-DE',
  viewport: { width: 1024, height: 768 },
  deviceScaleFactor: verhaeltnis,
  serviceWorkers: 'block',
};
// The script time a scroll step may take: 2 ms up to ratio 2, 4 ms at ratio 3; as many times
// that as the processor is slowed.
const schrittziel = (verhaeltnis <= 2 ? 2 : 4) * drosselung;

const bauten = [{ name: 'diese Seite', ordner: seitenordner }];
if (opt.vergleich) bauten.push({ name: 'Vergleich', ordner: resolve(opt.vergleich) });

// The scroll steps and the table command (Enter, with the focus on the scroll bar) without and
// with the value table, in turns of a tenth of the steps and two commands each, the table
// switched in the plot's context menu between them: a machine busy with other work then slows
// both alike.
async function mittabelle(seite, skriptzeit) {
  const einmal = async (taste) => {
    await ruhe(seite);
    const t0 = await skriptzeit();
    await seite.keyboard.press(taste);
    await ruhe(seite);
    return (await skriptzeit()) - t0;
  };
  const schalten = async (an) => {
    const feld = await seite.locator('#pbzfeld').boundingBox();
    await seite.mouse.click(feld.x + 300, feld.y + 100, { button: 'right' });
    await seite.locator('#kontextmenue > .menuezeile', { hasText: 'Wertetabelle zeigen' }).click();
    await ruhe(seite);
    if ((await seite.locator('#sgwerte').isVisible()) !== an) throw new Error('die Wertetabelle ist nicht geschaltet');
    await seite.locator('#sbpos').focus();
  };
  const z = { ohne: { schritte: [], befehle: [] }, mit: { schritte: [], befehle: [] } };
  let i = 0;
  for (let runde = 0; runde < 10; ++runde) {
    for (const art of ['ohne', 'mit']) {
      if (art === 'mit' || runde > 0) await schalten(art === 'mit');
      for (const ende = i + Math.ceil(Number(opt.schritte) / 10); i < ende; ++i) {
        z[art].schritte.push(await einmal(i % 400 < 200 ? 'ArrowRight' : 'ArrowLeft'));
      }
      for (let b = 0; b < 2; ++b) z[art].befehle.push(await einmal('Enter'));
    }
  }
  return { ...z, pos: await seite.locator('#sbpos').getAttribute('aria-valuenow') };
}

const browser = await startebrowser();
for (const b of bauten) {
  b.server = await starteserver(b.ordner);
  Object.assign(b, { erstesbild: [], bild: [], bereit: [], antwort: [], skript: [], dom: [], dateien: [], schritte: [], leer: [] });
}

async function neueseite(kontext) {
  const seite = await kontext.newPage();
  if (drosselung !== 1) {
    const cdp = await kontext.newCDPSession(seite);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: drosselung });
  }
  return seite;
}

async function laden(b) {
  const kontext = await browser.newContext(geraet);
  await kontext.addInitScript(bereitzeit);
  const seite = await neueseite(kontext);
  const vorher = b.server.anfragen.length;
  await seite.goto(b.server.url);
  await seite.waitForFunction(() => window.__bild !== undefined && window.__bereit !== undefined);
  const z = await seite.evaluate(() => {
    const n = performance.getEntriesByType('navigation')[0];
    const s = performance.getEntriesByType('resource').find((r) => new URL(r.name).pathname === '/seite.js');
    return [window.__erstesbild, window.__bild, window.__bereit, n.responseEnd, n.domContentLoadedEventEnd, s.responseEnd];
  });
  b.erstesbild.push(z[0]);
  b.bild.push(z[1]);
  b.bereit.push(z[2]);
  b.antwort.push(z[3]);
  b.dom.push(z[4]);
  b.skript.push(z[5]);
  b.dateien = b.server.anfragen.slice(vorher);
  await kontext.close();
}

try {
  // In turns, each build first every other time.
  for (let i = 0; i < Number(opt.laden); ++i) {
    for (const b of i % 2 ? [...bauten].reverse() : bauten) await laden(b);
  }

  for (const b of bauten) {
    b.kontext = await browser.newContext(geraet);
    b.seite = await neueseite(b.kontext);
    await b.seite.goto(b.server.url);
    await b.seite.evaluate(() => window.ableitung.bereit);
    await b.seite.locator('#bnfunkt').click();
    await b.seite.locator('#sbpos').focus();
    b.cdp = await b.kontext.newCDPSession(b.seite);
    await b.cdp.send('Performance.enable');
  }
  const skriptzeit = async (b) =>
    (await b.cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'ScriptDuration').value * 1000;
  for (let i = 0; i < Number(opt.schritte); ++i) {
    for (const b of bauten) {
      await ruhe(b.seite);
      const t0 = await skriptzeit(b);
      await b.seite.keyboard.press(i % 400 < 200 ? 'ArrowRight' : 'ArrowLeft');
      await ruhe(b.seite);
      b.schritte.push((await skriptzeit(b)) - t0);
    }
  }
  // The measuring itself costs script time: the same frames without a key.
  for (let i = 0; i < 50; ++i) {
    for (const b of bauten) {
      await ruhe(b.seite);
      const t0 = await skriptzeit(b);
      await ruhe(b.seite);
      b.leer.push((await skriptzeit(b)) - t0);
    }
  }
  for (const b of bauten) {
    b.pos = await b.seite.locator('#sbpos').getAttribute('aria-valuenow');
    b.tabelle = opt.tabelle ? await mittabelle(b.seite, () => skriptzeit(b)) : null;
    await b.kontext.close();
  }

  console.log(`Verhältnis ${verhaeltnis} (Gerätepunkte je CSS-Punkt), Prozessor ${drosselung}-fach verlangsamt`);
  for (const b of bauten) {
    const bytes = b.dateien.reduce((s, a) => s + a.bytes, 0);
    console.log(`${b.name}: ${b.ordner}`);
    console.log(`  Laden bis zum ersten vollständigen Bild (${b.bild.length} Ladevorgänge, lokaler Server, ohne Service Worker):`);
    console.log(`    erstes Bild: Median ${ms(median(b.erstesbild))}, ${ms(Math.min(...b.erstesbild))} bis ${ms(Math.max(...b.erstesbild))}`);
    console.log(`    nächstes Bild: Median ${ms(median(b.bild))}${drosselung === 1 ? ' (Ziel ≤ 250 ms)' : ''}`);
    console.log(`    Fenster bereit: Median ${ms(median(b.bereit))}`);
    console.log(`    davon Antwort des Servers bis ${ms(median(b.antwort))}, seite.js geladen bis ${ms(median(b.skript))}, Dokument geladen bis ${ms(median(b.dom))} (Mediane)`);
    console.log(`  Ein Rollschritt, Skriptzeit (${b.schritte.length} Schritte, Position zuletzt ${b.pos}):`);
    console.log(`    Median ${ms(median(b.schritte))}, Maximum ${ms(Math.max(...b.schritte))}; ohne Taste gemessen: Median ${ms(median(b.leer))} (Ziel ≤ ${schrittziel} ms)`);
    console.log(`  Geladen: ${bytes} Bytes in ${b.dateien.length} Dateien (Ziel ≤ 1,5 MB = 1500000 Bytes)`);
    for (const d of b.dateien) console.log(`    ${d.pfad}: ${d.bytes}`);
    const t = b.tabelle;
    if (t) {
      const verhaeltnisvon = (mit, ohne) => `${(median(mit) / median(ohne)).toFixed(2)}×`;
      console.log(`  Ohne und mit der Wertetabelle, abwechselnd (Position zuletzt ${t.pos}; Ziel je ≤ 1,3×):`);
      console.log(`    Rollschritt: Median ${ms(median(t.ohne.schritte))} ohne, ${ms(median(t.mit.schritte))} mit: ${verhaeltnisvon(t.mit.schritte, t.ohne.schritte)} (je ${t.mit.schritte.length} Schritte)`);
      console.log(`    Tabellenbefehl: Median ${ms(median(t.ohne.befehle))} ohne, ${ms(median(t.mit.befehle))} mit: ${verhaeltnisvon(t.mit.befehle, t.ohne.befehle)} (je ${t.mit.befehle.length} Befehle)`);
    }
  }
  if (bauten.length === 2) {
    const [a, v] = bauten;
    const verh = (f) => (median(a[f]) / median(v[f])).toFixed(3);
    console.log('Diese Seite / Vergleich (Mediane):');
    console.log(`  nächstes Bild nach dem ersten vollständigen: ${ms(median(a.bild))} / ${ms(median(v.bild))} = ${verh('bild')}`);
    console.log(`  Fenster bereit: ${ms(median(a.bereit))} / ${ms(median(v.bereit))} = ${verh('bereit')}`);
    console.log(`  Rollschritt: ${ms(median(a.schritte))} / ${ms(median(v.schritte))} = ${verh('schritte')}`);
  }
} finally {
  await browser.close();
  for (const b of bauten) await b.server?.schliessen();
}
