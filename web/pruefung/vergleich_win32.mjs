// The comparison run of the Windows edition: the seeded list of random user actions of the
// comparison with the page (lib/zufall.mjs), applied to the Qt window (offscreen, through
// tests/vergleich/vergleichslauf) and to the Windows edition's window (under wine on a virtual X
// server under openbox, through tests/win32/vergleich/vergleichslauf.cpp); after every action
// both must show the same state: em and its place, texts, focus, visibility, messages, both
// tables bit for bit, the labels of the context menu's switches, and the plot's pixels outside
// the label cells. With vergleich.mjs (Qt window and page) all three editions then agree.
//
//   node vergleich_win32.mjs [--schritte 1000] [--keim 20261216] [--locale de-DE|en-US] [--schalter] [--alle]
//
// --schalter: the switches of the plot field's context menu among the actions, as vergleich.mjs
// has them.
//
// Needs build/release/tests/vergleichslauf and build/windows/tests/win32/win32vergleichslauf.exe
// (werkzeuge/plattformen builds the second; cmake --build build/release --target vergleichslauf
// the first).

import { mkdir, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import { beschriftungskaesten } from './lib/seite.mjs';
import { aktionen } from './lib/zufall.mjs';
import { schluessel, unterschiede, zustaendevon } from './lib/zustaende.mjs';

const wurzel = fileURLToPath(new URL('../..', import.meta.url));
const { values: opt } = parseArgs({
  options: {
    schritte: { type: 'string', default: process.env.ABLEITUNG_VERGLEICHSSCHRITTE ?? '1000' },
    keim: { type: 'string', default: process.env.ABLEITUNG_VERGLEICHSKEIM ?? '20261216' },
    locale: { type: 'string', default: 'de-DE' },
    schalter: { type: 'boolean', default: false },
    // Goes on after a difference and counts the differing actions per part of the state.
    alle: { type: 'boolean', default: false },
  },
});
const schritte = Number(opt.schritte);
const keim = Number(opt.keim);
const gebietsschema = { 'de-DE': ['de_DE.UTF-8', ','], 'en-US': ['en_US.UTF-8', '.'] }[opt.locale];
if (!gebietsschema) throw new Error(`--locale ${opt.locale}: de-DE oder en-US`);
const [lcall, trenner] = gebietsschema;
const kaesten = beschriftungskaesten.map((k) => k.join(',')).join(';');
const ausgabe = join(wurzel, 'build', 'webtest');
const qt = join(wurzel, 'build', 'release', 'tests', 'vergleichslauf');
const windows = join(wurzel, 'build', 'windows', 'tests', 'win32', 'win32vergleichslauf.exe');

async function main() {
  await mkdir(ausgabe, { recursive: true });
  const liste = aktionen(schritte, keim, trenner, { schalter: opt.schalter });
  const datei = join(ausgabe, `aktionen_win32_${opt.locale}_${keim}${opt.schalter ? '_schalter' : ''}.jsonl`);
  await writeFile(datei, liste.map((a) => JSON.stringify(a)).join('\n') + '\n');
  const beginn = Date.now();
  const [soll, ist] = await Promise.all([
    zustaendevon(qt, ['--trenner', trenner, '--auslassen', kaesten, datei], { QT_QPA_PLATFORM: 'offscreen' }),
    zustaendevon(
      'bash',
      [join(wurzel, 'tests', 'fenstermanager', 'unter_openbox.sh'), 'wine', windows, '--trenner', trenner,
        '--auslassen', kaesten, 'Z:' + datei.replace(/\//g, '\\')],
      {
        WINEPREFIX: join(wurzel, 'build', 'windows', 'wine'),
        WINEDEBUG: '-all',
        WINEDLLOVERRIDES: 'mscoree,mshtml=',
        LC_ALL: lcall,
        LANG: lcall,
      },
    ),
  ]);
  for (const [name, zeilen] of [['Qt', soll], ['Windows', ist]]) {
    if (zeilen.length !== liste.length + 1) throw new Error(`${name} gab ${zeilen.length} Zeilen für ${liste.length} Aktionen`);
  }
  let rc = 0;
  const zaehler = { meldungen: 0, tabellen: new Set(), bilder: new Set(), zusatz: 0, tabelle: 0, abweichungen: {} };
  for (let i = 0; i <= liste.length; ++i) {
    const keys = unterschiede(soll[i], ist[i]);
    if (keys.length) {
      if (rc === 0) {
        const kurz = (z) => Object.fromEntries(schluessel.map((k) => [k, z[k]]));
        console.error(`Erste Abweichung nach Aktion ${i} ${JSON.stringify(liste[i - 1])} in: ${keys.join(', ')}`);
        console.error(`  Qt:      ${JSON.stringify(kurz(soll[i]))}`);
        console.error(`  Windows: ${JSON.stringify(kurz(ist[i]))}`);
      }
      rc = 1;
      if (!opt.alle) break;
      for (const k of keys) zaehler.abweichungen[k] = (zaehler.abweichungen[k] ?? 0) + 1;
    }
    zaehler.meldungen += ist[i].meldungen.length;
    zaehler.tabellen.add(ist[i].tabellen);
    zaehler.bilder.add(ist[i].bild);
    zaehler.zusatz += ist[i].zusatztexte.length > 0;
    zaehler.tabelle += ist[i].tabelle !== undefined;
  }
  if (opt.alle && rc !== 0) {
    console.error(`Abweichende Aktionen von ${liste.length}, je Teil des Zustands: ${JSON.stringify(zaehler.abweichungen)}`);
  }
  if (rc === 0) {
    console.log(
      `Vergleich Qt und Windows ${opt.locale}, Keim ${keim}: ${liste.length} Aktionen ohne Abweichung; ` +
        `${zaehler.meldungen} Meldungen, ${zaehler.tabellen.size} verschiedene Tabellen, ` +
        `${zaehler.bilder.size} verschiedene Bilder` +
        (opt.schalter ? `, ${zaehler.zusatz} Zustände mit Beschriftungen der Schalter, ${zaehler.tabelle} mit der Wertetabelle` : '') +
        `; ${Math.round((Date.now() - beginn) / 1000)} s.`,
    );
  }
  process.exitCode = rc;
}

await main();
