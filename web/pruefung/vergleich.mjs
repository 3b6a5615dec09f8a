// The comparison run: one seeded list of random user actions applied to the desktop window
// (offscreen, through tests/vergleich/vergleichslauf) and to the page in chromium; after every
// action both must show the same state: em and its place, texts, focus, visibility, messages,
// both tables bit for bit, the labels of the switches, and the plot's pixels outside the label
// cells.
//
//   node vergleich.mjs [--schritte 1000] [--keim 20261216] [--locale de-DE] [--verhaeltnis 1] [--schalter] [--alle]
//
// --schalter: the switches of the plot field's context menu among the actions; without it the
// list is the one of the runs before there were switches.
//
// --verhaeltnis r: both at the device pixel ratio r (the desktop through QT_SCALE_FACTOR, the
// page through the browser's device scale factor); the label boxes then scale with it.
//
// On the first difference it prints both states, the differing table entries and pixels, writes
// both pictures as PPM files next to the action list, and exits with 1.

import { mkdir, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { parseArgs } from 'node:util';
import { oeffneseite, startebrowser, starteserver, wurzel } from './lib/browser.mjs';
import { anwenden, beschriftungskaesten, imkasten, pixel, vergleichszustand, zusatzkasten } from './lib/seite.mjs';
import { aktionen } from './lib/zufall.mjs';
import { schluessel, unterschiede, zustaendevon } from './lib/zustaende.mjs';

const { values: opt } = parseArgs({
  options: {
    schritte: { type: 'string', default: process.env.ABLEITUNG_VERGLEICHSSCHRITTE ?? '1000' },
    keim: { type: 'string', default: process.env.ABLEITUNG_VERGLEICHSKEIM ?? '20261216' },
    locale: { type: 'string', default: 'de-DE' },
    verhaeltnis: { type: 'string', default: '1' },
    schalter: { type: 'boolean', default: false },
    // Goes on after a difference and counts the differing actions per part of the state.
    alle: { type: 'boolean', default: false },
  },
});
const schritte = Number(opt.schritte);
const keim = Number(opt.keim);
const trenner = new Intl.NumberFormat(opt.locale).format(1.5).includes(',') ? ',' : '.';
const programm =
  process.env.ABLEITUNG_VERGLEICHSLAUF ?? join(wurzel, 'build', 'release', 'tests', 'vergleichslauf');
const ausgabe = join(wurzel, 'build', 'webtest');
const verhaeltnis = Number(opt.verhaeltnis);
// The boxes in device pixels, a pixel wider on each side for a fractional edge.
const geraetekaesten = beschriftungskaesten.map(([x, y, b, h]) => [
  Math.floor(x * verhaeltnis) - 1,
  Math.floor(y * verhaeltnis) - 1,
  Math.ceil(b * verhaeltnis) + 2,
  Math.ceil(h * verhaeltnis) + 2,
]);
const kaesten = geraetekaesten.map((k) => k.join(',')).join(';');

function desktop(datei, voll) {
  const args = ['--trenner', trenner, '--auslassen', kaesten, datei];
  if (voll !== undefined) args.unshift('--voll', String(voll));
  return zustaendevon(programm, args, { QT_QPA_PLATFORM: 'offscreen', QT_SCALE_FACTOR: String(verhaeltnis) });
}

function ppm(rgbbytes, breite, hoehe) {
  return Buffer.concat([Buffer.from(`P6\n${breite} ${hoehe}\n255\n`), Buffer.from(rgbbytes)]);
}

async function abweichungzeigen(seite, datei, schritt, d, s, keys) {
  const kurz = (z) => Object.fromEntries(schluessel.map((k) => [k, z[k]]));
  console.error(`Erste Abweichung nach Aktion ${schritt} in: ${keys.join(', ')}`);
  console.error(`  Desktop: ${JSON.stringify(kurz(d))}`);
  console.error(`  Seite:   ${JSON.stringify(kurz(s))}`);
  const voll = (await desktop(datei, schritt)).at(-1);
  if (keys.includes('tabellen')) {
    const h = await seite.evaluate(() => window.ableitung.zustand());
    for (const name of ['fwerte', 'ablwerte']) {
      const anders = [];
      voll[name].forEach((w, i) => w !== h[name][i] && anders.push(i));
      if (anders.length) {
        const i = anders[0];
        console.error(`  ${name}: ${anders.length} Einträge anders, zuerst [${i}]: Desktop ${voll[name][i]}, Seite ${h[name][i]}`);
      }
    }
  }
  if (keys.includes('bild')) {
    const desk = Buffer.from(voll.pixel, 'base64');
    const rgba = await pixel(seite);
    const { breite, hoehe } = await seite.evaluate(() => {
      const c = document.getElementById('pbzfeld');
      return { breite: c.width, hoehe: c.height };
    });
    const page = new Uint8Array(breite * hoehe * 3);
    for (let i = 0, j = 0; i < rgba.length; i += 4) {
      page[j++] = rgba[i];
      page[j++] = rgba[i + 1];
      page[j++] = rgba[i + 2];
    }
    const textkaesten = s.zusatztexte.map(([x, y, text]) => zusatzkasten(x, y, text, verhaeltnis));
    const innen = (x, y) => imkasten(x, y, geraetekaesten) || imkasten(x, y, textkaesten);
    const anders = [];
    for (let y = 0; y < hoehe; ++y)
      for (let x = 0; x < breite; ++x) {
        const i = (y * breite + x) * 3;
        if (!innen(x, y) && (desk[i] !== page[i] || desk[i + 1] !== page[i + 1] || desk[i + 2] !== page[i + 2]))
          anders.push([x, y, [...desk.subarray(i, i + 3)], [...page.subarray(i, i + 3)]]);
      }
    console.error(`  Bild: ${anders.length} Punkte anders; die ersten (x, y, Desktop, Seite):`);
    for (const a of anders.slice(0, 12)) console.error(`    ${JSON.stringify(a)}`);
    await writeFile(join(ausgabe, 'abweichung_desktop.ppm'), ppm(desk, breite, hoehe));
    await writeFile(join(ausgabe, 'abweichung_seite.ppm'), ppm(page, breite, hoehe));
    console.error(`  Bilder: ${join(ausgabe, 'abweichung_desktop.ppm')}, abweichung_seite.ppm`);
  }
}

async function main() {
  await mkdir(ausgabe, { recursive: true });
  const liste = aktionen(schritte, keim, trenner, { schalter: opt.schalter });
  const datei = join(ausgabe, `aktionen_${opt.locale}_${verhaeltnis}_${keim}${opt.schalter ? '_schalter' : ''}.jsonl`);
  await writeFile(datei, liste.map((a) => JSON.stringify(a)).join('\n') + '\n');
  const soll = await desktop(datei);
  if (soll.length !== liste.length + 1) throw new Error(`Desktop gab ${soll.length} Zeilen für ${liste.length} Aktionen`);

  const server = await starteserver();
  const browser = await startebrowser();
  let rc = 0;
  try {
    const { seite, fehler } = await oeffneseite(browser, server.url, { locale: opt.locale, verhaeltnis });
    const zaehler = { meldungen: 0, tabellen: new Set(), bilder: new Set(), zusatz: 0, tabelle: 0, abweichungen: {} };
    for (let i = 0; i <= liste.length; ++i) {
      const meldungen = i === 0 ? [] : await anwenden(seite, liste[i - 1]);
      const ist = await vergleichszustand(seite, meldungen, geraetekaesten);
      const keys = unterschiede(soll[i], ist);
      if (fehler.length) {
        console.error(`Skriptfehler der Seite nach Aktion ${i}: ${fehler.join(' | ')}`);
        rc = 1;
        break;
      }
      if (keys.length) {
        if (rc === 0) {
          console.error(`Aktion ${i}: ${JSON.stringify(liste[i - 1])}`);
          await abweichungzeigen(seite, datei, i, soll[i], ist, keys);
        }
        rc = 1;
        if (!opt.alle) break;
        for (const k of keys) {
          if (!zaehler.abweichungen[k]) console.error(`  zuerst in ${k}: Aktion ${i} ${JSON.stringify(liste[i - 1])}`);
          zaehler.abweichungen[k] = (zaehler.abweichungen[k] ?? 0) + 1;
        }
      }
      zaehler.meldungen += meldungen.length;
      zaehler.tabellen.add(ist.tabellen);
      zaehler.bilder.add(ist.bild);
      zaehler.zusatz += ist.zusatztexte.length > 0;
      zaehler.tabelle += ist.tabelle !== undefined;
    }
    if (opt.alle && rc !== 0) {
      console.error(`Abweichende Aktionen von ${liste.length}, je Teil des Zustands: ${JSON.stringify(zaehler.abweichungen)}`);
    }
    if (rc === 0) {
      console.log(
        `Vergleich ${opt.locale}, Verhältnis ${verhaeltnis}, Keim ${keim}: ${liste.length} Aktionen ohne Abweichung; ` +
          `${zaehler.meldungen} Meldungen, ${zaehler.tabellen.size} verschiedene Tabellen, ` +
          `${zaehler.bilder.size} verschiedene Bilder` +
          (opt.schalter ? `, ${zaehler.zusatz} Zustände mit Beschriftungen der Schalter, ${zaehler.tabelle} mit der Wertetabelle.` : '.'),
      );
    }
  } finally {
    await browser.close();
    await server.schliessen();
  }
  process.exitCode = rc;
}

await main();
