// The keyboard rules and the panels: Tab order across parents, Enter as the default button,
// Escape, the menu entries, front and back of the two panels, "zurück" and the focus after it.

import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { eingeben, fokus, klickmitte, meldungenbeantworten, ruhe, sitzung, zustand } from '../lib/sitzung.mjs';

const hilfetext = [
  'Das Programm ist fast selbsterklärend.',
  '',
  '1.   Die Auswahlbox ermöglicht zusammen mit der Koeffizientenbox die Angabe',
  '      von verschiedenen Funktionen.',
  '      Dabei ist darauf zu achten, dass das Zeichenfeld nur den Bereich von',
  '      - 3 < x < 3 und -2 < y < 2 zeigt !',
  '',
  '2.   Die Schrittweite, die der Erstellung der Wertetabelle der Funktion selbst ',
  '      zugrunde liegt, ist unveränderlich bei 0,01 festgelegt.',
  '',
  '3.   Die Schrittweite, die zur Erstellung der Geraden ( Tangente ) ',
  '      durch 2 Punkte des Funktionsgraphen benutzt wird,',
  '      ist veränderlich und wird in pixel angegeben',
  '      d. h. die Angabe 1 bedeutet den kleinstmöglichen Abstand zweier Punkte ! ',
  '',
  '4.   Ob die Ableitungsfunktion gleich miteingezeichnet wird, ist durch die ',
  '      Auswahlbox frei wählbar.',
  '',
  '5.   Mit dem Schieber auf der Scrollleiste läßt sich der jeweils ausgewählte ',
  '      Punkt zur Geradenerstellung quer über den Bildschirm führen.',
];

// The tab order as the window's rules give it, for a kind and the panels shown.
function tabkette(art, hilfe, info) {
  return [
    `rgfunktauswahl${art}`,
    'eka', 'ekb', 'ekc',
    ...(art >= 1 ? ['ekd'] : []),
    ...(art >= 2 ? ['eke'] : []),
    'etdx', 'cbabl', 'sbpos', 'Button1', 'bnfunkt',
    ...(hilfe ? ['bhilfeende', 'Memo1'] : []),
    ...(info ? ['Memo3', 'Button5'] : []),
  ];
}

const tabfaelle = [
  { art: 0, menue: [] },
  { art: 1, menue: [] },
  { art: 2, menue: ['Anleitung1'] },
  { art: 0, menue: ['Info1'] },
  { art: 2, menue: ['Anleitung1', 'Info1'] },
];

const ckoeffizient = { titel: 'Information', text: 'Bitte geben Sie den Koeffizienten c richtig an!' };

const s = sitzung();

describe('Tastatur', () => {
  for (const fall of tabfaelle) {
    it(`Tab und Shift+Tab laufen in der Reihenfolge (Art ${fall.art}, ${fall.menue.join('+') || 'ohne Tafeln'})`, async () => {
      const { seite, kontext } = await s.oeffnen();
      await klickmitte(seite, `rgfunktauswahl${fall.art}`);
      for (const m of fall.menue) await klickmitte(seite, m);
      await ruhe(seite);
      const kette = tabkette(fall.art, fall.menue.includes('Anleitung1'), fall.menue.includes('Info1'));
      assert.equal(await fokus(seite), kette[0]);
      const vor = [];
      for (let i = 0; i < kette.length; ++i) {
        await seite.keyboard.press('Tab');
        vor.push(await fokus(seite));
      }
      assert.deepEqual(vor, [...kette.slice(1), kette[0]], 'Tab');
      const rueck = [];
      for (let i = 0; i < kette.length; ++i) {
        await seite.keyboard.press('Shift+Tab');
        rueck.push(await fokus(seite));
      }
      assert.deepEqual(rueck, [...kette].reverse(), 'Shift+Tab');
      await kontext.close();
    });
  }

  it('Enter drückt "neue Wertetabelle" und lässt den Fokus, wo er ist', async () => {
    const { seite, kontext } = await s.oeffnen();
    // From ekc: the number of Tab (or Shift+Tab) presses to each control.
    for (const [ziel, tabs] of [['ekc', 0], ['etdx', 1], ['cbabl', 2], ['sbpos', 3], ['rgfunktauswahl0', -3]]) {
      await eingeben(seite, 'ekc', 'x');
      for (let i = 0; i < Math.abs(tabs); ++i) await seite.keyboard.press(tabs > 0 ? 'Tab' : 'Shift+Tab');
      assert.equal(await fokus(seite), ziel);
      const vorher = await zustand(seite);
      await seite.keyboard.press('Enter');
      assert.deepEqual(await meldungenbeantworten(seite), [ckoeffizient], ziel);
      assert.equal(await fokus(seite), ziel, `${ziel}: Fokus bleibt`);
      assert.equal(await seite.locator('#cbabl').isChecked(), false, `${ziel}: cbabl unverändert`);
      assert.equal(await seite.locator('#ekc').inputValue(), '1');
      if (ziel === 'ekc') assert.notDeepEqual((await zustand(seite)).fwerte, vorher.fwerte, 'Tabelle neu');
    }
    await kontext.close();
  });

  it('Enter auf einem Knopf drückt diesen Knopf; Escape tut nichts', async () => {
    const { seite, kontext } = await s.oeffnen();
    for (const [menue, knopf, tafel] of [['Anleitung1', 'bhilfeende', 'gbhilfe'], ['Info1', 'Button5', 'gbinfo']]) {
      await eingeben(seite, 'ekc', 'x');
      await klickmitte(seite, menue);
      // The menu leaves the focus in ekc; Tab on to the panel's button.
      for (let i = 0; i < 20 && (await fokus(seite)) !== knopf; ++i) await seite.keyboard.press('Tab');
      assert.equal(await fokus(seite), knopf);
      await seite.keyboard.press('Enter');
      assert.deepEqual(await meldungenbeantworten(seite), [], `${knopf}: kein Tabellenbefehl`);
      assert.equal(await seite.locator(`#${tafel}`).isVisible(), false, `${tafel} zu`);
      assert.equal(await fokus(seite), null, `${knopf}: kein Fokus nach dem Schließen`);
      await seite.keyboard.press('Tab');
      assert.equal(await fokus(seite), 'rgfunktauswahl0', 'Tab beginnt vorn');
      await eingeben(seite, 'ekc', '1');
    }
    const vorher = await zustand(seite);
    await seite.keyboard.press('Escape');
    assert.deepEqual(await meldungenbeantworten(seite), []);
    assert.deepEqual(await zustand(seite), vorher);
    await kontext.close();
  });
});

describe('Tafeln', () => {
  it('zeigen Anleitung und Info; die zuletzt gewählte liegt vorn', async () => {
    const { seite, kontext } = await s.oeffnen();
    // The middle of the information panel's place (96, 32, 441 x 345), which the help panel
    // covers as well.
    const vorn = async () =>
      seite.evaluate(() => {
        const f = document.getElementById('fenster').getBoundingClientRect();
        const oben = document.elementFromPoint(f.x + 96 + 441 / 2, f.y + 32 + 345 / 2);
        return ['gbhilfe', 'gbinfo'].find((id) => document.getElementById(id).contains(oben)) ?? null;
      });
    for (const [folge, erwartet] of [
      [['Info1', 'Anleitung1'], 'gbhilfe'],
      [['Anleitung1', 'Info1'], 'gbinfo'],
      [['Info1', 'Anleitung1', 'Info1'], 'gbinfo'],
      [['Anleitung1', 'Info1', 'Anleitung1', 'Anleitung1'], 'gbhilfe'],
    ]) {
      for (const m of folge) await klickmitte(seite, m);
      await ruhe(seite);
      for (const id of ['gbhilfe', 'gbinfo']) assert.equal(await seite.locator(`#${id}`).isVisible(), true, `${folge}: ${id}`);
      assert.equal(await vorn(), erwartet, folge.join(' '));
      // Closing the one in front shows the other again.
      await klickmitte(seite, erwartet === 'gbhilfe' ? 'bhilfeende' : 'Button5');
      await ruhe(seite);
      assert.equal(await vorn(), erwartet === 'gbhilfe' ? 'gbinfo' : 'gbhilfe', `${folge}: nach zurück`);
      await klickmitte(seite, erwartet === 'gbhilfe' ? 'Button5' : 'bhilfeende');
      await ruhe(seite);
      for (const id of ['gbhilfe', 'gbinfo']) assert.equal(await seite.locator(`#${id}`).isVisible(), false, id);
    }
    await kontext.close();
  });

  it('halten die Texte, auch bearbeitet, bis zum Ende', async () => {
    const { seite, kontext } = await s.oeffnen();
    await klickmitte(seite, 'Anleitung1');
    assert.deepEqual((await seite.locator('#Memo1').inputValue()).split('\n'), hilfetext);
    await klickmitte(seite, 'Info1');
    const info = (await seite.locator('#Memo3').inputValue()).split('\n');
    assert.equal(info.length, 20);
    for (const leer of [3, 8, 12, 18]) assert.equal(info[leer], '', `Info-Zeile ${leer + 1}`);
    assert.equal(info[19], ' ');
    await klickmitte(seite, 'Memo3');
    await seite.keyboard.press('Control+End');
    await seite.keyboard.type('notiz');
    await seite.keyboard.press('Enter'); // a new line, not the table command
    assert.deepEqual(await meldungenbeantworten(seite), []);
    await klickmitte(seite, 'Button5');
    await klickmitte(seite, 'Info1');
    assert.equal(await seite.locator('#Memo3').inputValue(), [...info.slice(0, 19), ' notiz', ''].join('\n'));
    await kontext.close();
  });
});
