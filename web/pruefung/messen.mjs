// The web edition's figures in headless chromium, measured by hand (a benchmark, not a test):
//   node web/pruefung/messen.mjs [--laden 20] [--schritte 200] [--verhaeltnis 1] [--tabelle]
// (--verhaeltnis: the device pixel ratio of the emulated screen)
// - from navigation to the first complete plot (window.ableitung.bereit resolved, and the next
//   frame), from the local server; median and range over several fresh loads;
// - one scroll step, key press to new picture: the script time chromium counts for it
//   (Performance.getMetrics ScriptDuration, before and after the step and its frame); median
//   over the steps;
// - everything the page loads, in bytes as served (uncompressed);
// - with --tabelle: the scroll steps and the table command (Enter), the same number again
//   without the value table and with it, in turns; the ratio of their medians.

import { parseArgs } from 'node:util';
import { startebrowser, starteserver } from './lib/browser.mjs';
import { ruhe } from './lib/seite.mjs';

const { values: opt } = parseArgs({
  options: {
    laden: { type: 'string', default: '20' },
    schritte: { type: 'string', default: '200' },
    verhaeltnis: { type: 'string', default: '1' },
    tabelle: { type: 'boolean', default: false },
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
  const tabelle = opt.tabelle ? await mittabelle(seite, skriptzeit) : null;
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
  if (tabelle) {
    const verhaeltnisvon = (mit, ohne) => `${(median(mit) / median(ohne)).toFixed(2)}×`;
    console.log(`Ohne und mit der Wertetabelle, abwechselnd (Position zuletzt ${tabelle.pos}; Ziel je ≤ 1,3×):`);
    console.log(`  Rollschritt: Median ${ms(median(tabelle.ohne.schritte))} ohne, ${ms(median(tabelle.mit.schritte))} mit: ${verhaeltnisvon(tabelle.mit.schritte, tabelle.ohne.schritte)} (je ${tabelle.mit.schritte.length} Schritte)`);
    console.log(`  Tabellenbefehl: Median ${ms(median(tabelle.ohne.befehle))} ohne, ${ms(median(tabelle.mit.befehle))} mit: ${verhaeltnisvon(tabelle.mit.befehle, tabelle.ohne.befehle)} (je ${tabelle.mit.befehle.length} Befehle)`);
  }
} finally {
  await browser.close();
  await server.schliessen();
}
