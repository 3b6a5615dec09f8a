// Each refused input with its message and what it leaves behind: bad coefficients, the t-step
// check when the focus leaves etdx, an overflow in the error box, and the fixed sampling step
// under a browser locale whose decimal symbol is the point.

import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import {
  eingeben, fokus, klickmitte, meldungenbeantworten, position, rollenzu, ruhe, sitzung, tabelle, zustand,
} from '../lib/sitzung.mjs';
import { bits, offenemeldung } from '../lib/seite.mjs';

const info = (k) => ({ titel: 'Information', text: `Bitte geben Sie den Koeffizienten ${k} richtig an!` });
const tmeldung = { titel: 'Information', text: 'Angabe für Schrittweite muss ganzzahlig sein!' };

// Coefficient texts under the comma: refused ones bring the message and "1", accepted ones stay.
const koeffizientenfaelle = [
  { text: 'abc', abgelehnt: true },
  { text: '1.5', abgelehnt: true },
  { text: '-', abgelehnt: true },
  { text: '', abgelehnt: true },
  { text: '1e400', abgelehnt: true },
  { text: '1,5', abgelehnt: false },
  { text: ' -1,5E+1 ', abgelehnt: false },
  { text: ',', abgelehnt: false },
  { text: '1e-400', abgelehnt: false },
];

// t-step texts on leaving etdx.
const tschrittfaelle = [
  { text: '', abgelehnt: true },
  { text: '3 ', abgelehnt: true },
  { text: '2,5', abgelehnt: true },
  { text: '1e2', abgelehnt: true },
  { text: '-$10', abgelehnt: true },
  { text: '2147483648', abgelehnt: true },
  { text: ' 3', abgelehnt: false },
  { text: '-3', abgelehnt: false },
  { text: '$A', abgelehnt: false },
  { text: '007', abgelehnt: false },
];

const s = sitzung();

describe('falsche Eingaben', () => {
  it('meldet einen falschen Koeffizienten einmal und schreibt "1" zurück', async () => {
    const { seite, kontext } = await s.oeffnen();
    for (const fall of koeffizientenfaelle) {
      const wo = `'${fall.text}'`;
      await eingeben(seite, 'ekb', fall.text);
      const gesehen = await tabelle(seite, {});
      assert.deepEqual(gesehen, fall.abgelehnt ? [info('b')] : [], wo);
      assert.equal(await seite.locator('#ekb').inputValue(), fall.abgelehnt ? '1' : fall.text, wo);
      assert.equal((await zustand(seite)).feldsichtbar, true, wo);
      // Pressed again: no message, the field holds what it held.
      assert.deepEqual(await tabelle(seite, {}), [], `${wo} zweites Mal`);
    }
    await kontext.close();
  });

  it('meldet bei Art 2 alle fünf Felder der Reihe nach', async () => {
    const { seite, kontext } = await s.oeffnen();
    await klickmitte(seite, 'rgfunktauswahl2');
    for (const id of ['eka', 'ekb', 'ekc', 'ekd', 'eke']) await eingeben(seite, id, 'x');
    await klickmitte(seite, 'bnfunkt');
    // Only one message at a time; while it is open the window takes no click.
    await ruhe(seite);
    assert.deepEqual(await offenemeldung(seite), info('a'));
    assert.equal((await zustand(seite)).meldung?.text, info('a').text);
    const gesehen = [info('a'), ...(await meldungenbeantworten(seite)).slice(1)];
    assert.deepEqual(gesehen, ['a', 'b', 'c', 'd', 'e'].map(info));
    for (const id of ['eka', 'ekb', 'ekc', 'ekd', 'eke']) assert.equal(await seite.locator(`#${id}`).inputValue(), '1', id);
    // Kind 2 with all ones.
    assert.equal((await zustand(seite)).fwerte[0], bits(61));
    await kontext.close();
  });

  it('prüft die Schrittweite für t, wenn der Fokus etdx verlässt', async () => {
    const { seite, kontext } = await s.oeffnen();
    for (const fall of tschrittfaelle) {
      const wo = `'${fall.text}'`;
      await eingeben(seite, 'etdx', fall.text);
      await seite.keyboard.press('Tab');
      const gesehen = await meldungenbeantworten(seite, 'enter');
      assert.deepEqual(gesehen, fall.abgelehnt ? [tmeldung] : [], wo);
      assert.equal(await seite.locator('#etdx').inputValue(), fall.abgelehnt ? '1' : fall.text, wo);
      // A refusal drops the focus move: the focus stays in etdx.
      assert.equal(await fokus(seite), fall.abgelehnt ? 'etdx' : 'cbabl', wo);
    }
    await kontext.close();
  });

  it('verwirft den Klick, der den Fokus aus einem falschen etdx holen wollte', async () => {
    const { seite, kontext } = await s.oeffnen();
    for (const [ziel, pruefen] of [
      ['cbabl', async () => assert.equal(await seite.locator('#cbabl').isChecked(), false)],
      ['sbpos-rechts', async () => assert.equal(await position(seite), 0)],
      ['rgfunktauswahl1', async () => assert.equal(await seite.locator('#ekd').isVisible(), false)],
    ]) {
      await eingeben(seite, 'etdx', 'abc');
      await klickmitte(seite, ziel);
      assert.deepEqual(await meldungenbeantworten(seite, 'escape'), [tmeldung], ziel);
      assert.equal(await fokus(seite), 'etdx', ziel);
      assert.equal(await seite.locator('#etdx').inputValue(), '1', ziel);
      await pruefen();
    }
    // Only that click is dropped: Enter right after it still presses "neue Wertetabelle".
    await eingeben(seite, 'etdx', 'abc');
    await klickmitte(seite, 'cbabl');
    assert.deepEqual(await meldungenbeantworten(seite), [tmeldung]);
    await seite.keyboard.press('Enter');
    assert.deepEqual(await meldungenbeantworten(seite), []);
    assert.equal((await zustand(seite)).fwerte[0], bits(7)); // f(-3) of x² + x + 1
    // Enter in etdx presses the default button without the check; the check comes later.
    await eingeben(seite, 'etdx', '2,5');
    await seite.keyboard.press('Enter');
    assert.deepEqual(await meldungenbeantworten(seite), [], 'Enter prüft nicht');
    assert.equal(await fokus(seite), 'etdx');
    assert.equal(await seite.locator('#etdx').inputValue(), '2,5');
    await seite.keyboard.press('Tab');
    assert.deepEqual(await meldungenbeantworten(seite), [tmeldung], 'Tab prüft');
    await kontext.close();
  });

  it('zeigt einen Überlauf im Fehlerfenster "Ableitung" und lässt das Zeichenfeld verborgen', async () => {
    const { seite, kontext } = await s.oeffnen();
    await tabelle(seite, {});
    const vorher = await zustand(seite);
    const gesehen = await tabelle(seite, { eka: '1e308' });
    assert.deepEqual(gesehen, [{ titel: 'Ableitung', text: 'Gleitkommaüberlauf.' }]);
    let z = await zustand(seite);
    assert.equal(z.feldsichtbar, false);
    assert.equal(await seite.locator('#pbzfeld').isVisible(), false);
    assert.deepEqual(z.ablwerte, vorher.ablwerte, 'ablwerte unverändert');
    assert.equal(await seite.locator('#eka').inputValue(), '1e308');
    // Kind 2 with a = 2e306: every sample fits, the first quotient overflows.
    await klickmitte(seite, 'rgfunktauswahl2');
    const ueber = await tabelle(seite, { eka: '2e306', ekb: '0', ekc: '0', ekd: '0', eke: '0' });
    assert.deepEqual(ueber, [{ titel: 'Ableitung', text: 'Gleitkommaüberlauf.' }]);
    // Corrected, the next command shows the field again.
    assert.deepEqual(await tabelle(seite, { eka: '1' }), []);
    z = await zustand(seite);
    assert.equal(z.feldsichtbar, true);
    assert.equal(await seite.locator('#pbzfeld').isVisible(), true);
    await kontext.close();
  });

  it('meldet Fehler des Zeichnens im Fehlerfenster, ohne em zu ändern', async () => {
    const { seite, kontext } = await s.oeffnen();
    // t-step 0 passes the check and fails the pass; a text that is no number reaches the pass
    // by Enter, which checks nothing.
    for (const { t, weg, text } of [
      { t: '0', weg: 'taste', text: 'Ungültige Gleitkommaoperation.' },
      { t: 'abc', weg: 'enter', text: "'abc' ist kein gültiger Gleitkommawert." },
    ]) {
      await tabelle(seite, {});
      await eingeben(seite, 'etdx', t);
      const emvorher = (await zustand(seite)).em;
      if (weg === 'taste') {
        await seite.keyboard.press('Tab');
        assert.deepEqual(await meldungenbeantworten(seite), [], `'${t}' ist ganzzahlig`);
        await seite.keyboard.press('Tab'); // sbpos
        await seite.keyboard.press('ArrowRight');
      } else {
        await seite.keyboard.press('Enter');
      }
      assert.deepEqual(await meldungenbeantworten(seite), [{ titel: 'Ableitung', text }], t);
      assert.equal((await zustand(seite)).em, emvorher, `${t}: em unverändert`);
      if (weg === 'enter') {
        // Leaving the field afterwards runs the check.
        await seite.keyboard.press('Tab');
        assert.deepEqual(await meldungenbeantworten(seite), [tmeldung], `${t}: beim Verlassen`);
        assert.equal(await seite.locator('#etdx').inputValue(), '1');
      } else {
        await eingeben(seite, 'etdx', '1');
      }
    }
    await kontext.close();
  });
});

// The decimal symbol follows the browser's language, the fixed sampling step's text with it.
const sprachfaelle = [
  { locale: 'de-DE', schrittweite: '0,01', gut: '1,5', schlecht: '1.5', em: '0,0100000000000001', fremd: '0.01' },
  { locale: 'en-US', schrittweite: '0.01', gut: '1.5', schlecht: '1,5', em: '0.0100000000000001', fremd: '0,01' },
];

describe('Browsersprache', () => {
  for (const fall of sprachfaelle) {
    it(`liest und zeigt Zahlen mit dem Dezimalzeichen von ${fall.locale}`, async () => {
      const { seite, kontext } = await s.oeffnen({ locale: fall.locale });
      assert.equal(await seite.locator('#efdx').inputValue(), fall.schrittweite);
      assert.deepEqual(await tabelle(seite, { eka: fall.gut, ekb: fall.schlecht }), [info('b')]);
      assert.equal(await seite.locator('#eka').inputValue(), fall.gut);
      // 1.5x² + x + 1 at x = -3 and 3, with b read as 1.
      const z = await zustand(seite);
      assert.deepEqual([z.fwerte[0], z.fwerte[600]], [bits(11.5), bits(17.5)]);
      assert.deepEqual(await tabelle(seite, { eka: '1', ekb: '0', ekc: '0' }), []);
      await seite.keyboard.press('Shift+Tab');
      await seite.keyboard.press('Shift+Tab'); // from bnfunkt over Button1 to sbpos
      await rollenzu(seite, 300);
      assert.equal((await zustand(seite)).em, fall.em);
      // A t-step that is no whole number reaches the pass through Enter (no check on the way):
      // with the own symbol 0.01 pixels, so the second sample is the first; with the other
      // symbol no number at all.
      for (const [t, text] of [
        [fall.schrittweite, 'Ungültige Gleitkommaoperation.'],
        [fall.fremd, `'${fall.fremd}' ist kein gültiger Gleitkommawert.`],
      ]) {
        await eingeben(seite, 'etdx', t);
        await seite.keyboard.press('Enter');
        assert.deepEqual(await meldungenbeantworten(seite), [{ titel: 'Ableitung', text }], t);
      }
      await kontext.close();
    });
  }
});
