// Shared set-up of the browser tests: one server and one chromium per test file, a fresh
// context (empty profile state) per page, and helpers that drive the page as a user does.

import { after, before } from 'node:test';
import assert from 'node:assert/strict';
import { dateiurl, oeffneseite, startebrowser, starteserver } from './browser.mjs';
import { fokus, klickmitte, meldungenbeantworten, pixel, rgb, ruhe, tippeein, zustand } from './seite.mjs';

export function sitzung() {
  const s = { browser: null, server: null, kontexte: [] };
  before(async () => {
    s.server = await starteserver();
    s.browser = await startebrowser();
  });
  after(async () => {
    await s.browser?.close();
    await s.server?.schliessen();
  });
  // Opens the page from the server ('http') or as a file ('datei'), at a device pixel ratio;
  // `geraet` and `vorab` as oeffneseite takes them.
  s.oeffnen = async ({ locale = 'de-DE', herkunft = 'http', verhaeltnis = 1, geraet, vorab } = {}) => {
    const url = herkunft === 'datei' ? dateiurl() : s.server.url;
    const offen = await oeffneseite(s.browser, url, { locale, verhaeltnis, geraet, vorab });
    return offen;
  };
  return s;
}

// Clicks a field, replaces its text and leaves the focus there.
export async function eingeben(seite, id, text) {
  await klickmitte(seite, id);
  assert.equal(await fokus(seite), id, `Fokus nach Klick auf ${id}`);
  await tippeein(seite, id, text);
}

// Types coefficients into the fields named in `werte` and presses "neue Wertetabelle".
export async function tabelle(seite, werte, { art } = {}) {
  if (art !== undefined) await klickmitte(seite, `rgfunktauswahl${art}`);
  for (const [id, text] of Object.entries(werte)) await eingeben(seite, id, text);
  await klickmitte(seite, 'bnfunkt');
  return meldungenbeantworten(seite);
}

export async function position(seite) {
  return Number(await seite.locator('#sbpos').getAttribute('aria-valuenow'));
}

// Moves the scroll bar to p with its keys (the focus must be on it): Home or End first,
// then single steps; the last step always arrives at p, so a pass runs there even when the
// bar stood at p already.
export async function rollenzu(seite, p) {
  assert.equal(await fokus(seite), 'sbpos');
  const vorher = p === 0 ? 1 : p - 1;
  let jetzt = await position(seite);
  if (Math.abs(jetzt - vorher) > Math.min(vorher, 600 - vorher)) {
    await seite.keyboard.press(vorher < 300 ? 'Home' : 'End');
    jetzt = vorher < 300 ? 0 : 600;
  }
  for (; jetzt < vorher; ++jetzt) await seite.keyboard.press('ArrowRight');
  for (; jetzt > vorher; --jetzt) await seite.keyboard.press('ArrowLeft');
  await seite.keyboard.press(p === 0 ? 'ArrowLeft' : 'ArrowRight');
  await ruhe(seite);
  assert.equal(await position(seite), p);
}

// Every pixel of a colour, as [x, y].
export async function punktederfarbe(seite, farbe) {
  const p = await pixel(seite);
  const treffer = [];
  for (let y = 0; y < 400; ++y)
    for (let x = 0; x < 600; ++x) {
      const [r, g, b] = rgb(p, x, y);
      if (r === farbe[0] && g === farbe[1] && b === farbe[2]) treffer.push([x, y]);
    }
  return { treffer, punkte: p };
}

export { zustand, fokus, klickmitte, meldungenbeantworten, pixel, rgb, ruhe, tippeein };
