// Typical use end to end, from the server and opened as a file: the start, the layout, kinds
// and coefficients, "neue Wertetabelle", "Ableitung zeichnen", the scroll bar by mouse and by
// keys, and em, the marker and line t following it.

import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { bits } from '../lib/seite.mjs';
import {
  eingeben, fokus, klickmitte, meldungenbeantworten, pixel, position, punktederfarbe, rgb, rollenzu, ruhe,
  sitzung, tabelle, zustand,
} from '../lib/sitzung.mjs';

const blau = [0, 0, 255];
const gruen = [0, 128, 0];
const schwarz = [0, 0, 0];
const null64 = '0000000000000000';

// Desktop client positions (left, top) of controls, from the window's layout after start.
const lagen = [
  ['pbzfeld', 20, 20, 600, 400],
  ['sbpos', 20, 500, 600, 16],
  ['gbm', 20, 550, 600, 41],
  ['rgfunktauswahl', 728, 16, 185, 113],
  ['GroupBox1', 728, 152, 185, 161],
  ['eka', 768, 176, 49, 21],
  ['ekc', 768, 232, 49, 21],
  ['gbparam', 728, 328, 185, 193],
  ['efdx', 760, 376, 121, 21],
  ['etdx', 760, 440, 121, 21],
  ['bnfunkt', 728, 536, 185, 25],
  ['Button1', 728, 568, 185, 25],
];

// Tables of the three kinds with every coefficient 1 (a few entries whose values are known).
const tabellenfaelle = [
  { art: 0, felder: ['eka', 'ekb', 'ekc'], f: { 0: 7, 300: 1, 600: 13 }, abl: { 0: 0, 1: -4.989999999999917, 2: -4.970000000000052 } },
  { art: 1, felder: ['eka', 'ekb', 'ekc', 'ekd'], f: { 0: -20, 600: 40 }, abl: { 0: 0 } },
  { art: 2, felder: ['eka', 'ekb', 'ekc', 'ekd', 'eke'], f: { 0: 61, 600: 121 }, abl: { 0: 0 } },
];

// f(x) = x²: position p, t-step t, the slope text, the marker row, line t from (0, y0) to (600, y1).
const steigungsfaelle = [
  { p: 300, t: '1', em: '0,0100000000000001', zeile: 199, y0: 203, y1: 197 },
  { p: 400, t: '1', em: '2,01', zeile: -1, y0: 904, y1: -302 },
  { p: 200, t: '1', em: '-1,99', zeile: 399 },
  { p: 0, t: '1', em: '-5,9899999999999' },
  { p: 300, t: '10', em: '0,1', zeile: 190, y0: 230, y1: 170 },
  { p: 300, t: '-1', em: '-0,00999999999999988', y0: 197, y1: 203 },
  { p: 301, t: '-1', em: '0,0100000000000001', y0: 203, y1: 197 },
];

async function kasten(seite, id) {
  return seite.locator(`#${id}`).boundingBox();
}

// The marker: blue pixels inside its box around (p, zeile), and none anywhere else.
function markerpruefen(blaue, p, zeile, wo) {
  const innen = ([x, y]) => x >= p - 3 && x < p + 3 && y >= zeile - 3 && y < zeile + 3;
  if (zeile >= -2 && zeile <= 401) assert.ok(blaue.some(innen), `${wo}: kein Blau im Kasten des Markers`);
  const aussen = blaue.filter((b) => !innen(b));
  assert.deepEqual(aussen.slice(0, 5), [], `${wo}: Blau außerhalb des Markers`);
}

// Line t: black (2 pixels wide) within a pixel of its row at columns far from the marker,
// the axes and the top and bottom edge.
function geradepruefen(punkte, fall, wo) {
  let geprueft = 0;
  for (let x = 10; x < 600; x += 37) {
    const y = Math.round(fall.y0 + ((fall.y1 - fall.y0) * x) / 600);
    if (y < 5 || y > 394 || Math.abs(y - 200) < 3 || Math.abs(x - 300) < 3 || Math.abs(x - fall.p) < 30) continue;
    const schwarzda = [-1, 0, 1].some((d) => rgb(punkte, x, y + d).every((c, i) => c === schwarz[i]));
    assert.ok(schwarzda, `${wo}: Gerade t fehlt bei (${x}, ${y})`);
    ++geprueft;
  }
  assert.ok(geprueft > 0, `${wo}: keine prüfbare Spalte der Geraden`);
}

const s = sitzung();

for (const herkunft of ['http', 'datei']) {
  describe(`typische Nutzung (${herkunft})`, () => {
    it('startet mit leeren Tabellen, em "0" bei 0 und dem Fokus auf der Auswahl', async () => {
      const { seite, kontext, fehler } = await s.oeffnen({ herkunft });
      const z = await zustand(seite);
      assert.equal(z.em, '0');
      assert.equal(z.emLinks, 0);
      assert.equal(z.feldsichtbar, true);
      assert.equal(z.fokus, 'rgfunktauswahl0');
      assert.equal(z.meldung, null);
      assert.equal(z.fwerte.length, 601);
      assert.equal(z.ablwerte.length, 601);
      assert.ok(z.fwerte.every((w) => w === null64) && z.ablwerte.every((w) => w === null64));
      for (const id of ['ekd', 'eke']) assert.equal(await seite.locator(`#${id}`).isVisible(), false, id);
      assert.deepEqual(await seite.locator('#efdx').inputValue(), '0,01');
      assert.equal(await seite.locator('#efdx').isDisabled(), true);
      assert.equal(await seite.locator('#em').isDisabled(), true);
      // Tables still zero: line t lies on the centre row, over the axis, 2 pixels wide.
      const punkte = await pixel(seite);
      const ist = (x, y, farbe) => rgb(punkte, x, y).every((c, i) => c === farbe[i]);
      for (const x of [50, 250, 550]) {
        assert.ok(ist(x, 200, schwarz) && (ist(x, 199, schwarz) || ist(x, 201, schwarz)), `Gerade t bei ${x}`);
        assert.ok(ist(x, 197, [255, 255, 255]) && ist(x, 203, [255, 255, 255]), `weiß neben der Geraden bei ${x}`);
      }
      assert.deepEqual(fehler, []);
      await kontext.close();
    });

    it('stellt jedes Steuerelement an seine Stelle im Klientbereich', async () => {
      const { seite, kontext } = await s.oeffnen({ herkunft });
      const fenster = await kasten(seite, 'fenster');
      for (const [id, x, y, b, h] of lagen) {
        const k = await kasten(seite, id);
        assert.deepEqual(
          [k.x - fenster.x, k.y - fenster.y, k.width, k.height].map(Math.round),
          [x, y, b, h],
          id,
        );
      }
      const canvas = await seite.evaluate(() => [document.getElementById('pbzfeld').width, document.getElementById('pbzfeld').height]);
      assert.deepEqual(canvas, [600, 400]);
      await kontext.close();
    });

    it('füllt die Tabellen jeder Art, die Art wirkt erst mit "neue Wertetabelle"', async () => {
      const { seite, kontext } = await s.oeffnen({ herkunft });
      for (const fall of tabellenfaelle) {
        const vorher = await zustand(seite);
        const bildvorher = await pixel(seite);
        await klickmitte(seite, `rgfunktauswahl${fall.art}`);
        await ruhe(seite);
        for (const [id, zu] of [['ekd', fall.art >= 1], ['eke', fall.art >= 2]])
          assert.equal(await seite.locator(`#${id}`).isVisible(), zu, `Art ${fall.art}: ${id}`);
        const nachwahl = await zustand(seite);
        assert.deepEqual(nachwahl.fwerte, vorher.fwerte, `Art ${fall.art}: Tabelle vor dem Befehl`);
        assert.deepEqual(await pixel(seite), bildvorher, `Art ${fall.art}: Bild vor dem Befehl`);

        for (const id of fall.felder) assert.equal(await seite.locator(`#${id}`).inputValue(), '1');
        assert.deepEqual(await tabelle(seite, {}), []);
        const z = await zustand(seite);
        for (const [i, w] of Object.entries(fall.f)) assert.equal(z.fwerte[i], bits(w), `Art ${fall.art}: fwerte[${i}]`);
        for (const [i, w] of Object.entries(fall.abl)) assert.equal(z.ablwerte[i], bits(w), `Art ${fall.art}: ablwerte[${i}]`);
        assert.notDeepEqual(await pixel(seite), bildvorher, `Art ${fall.art}: neues Bild`);
      }
      // Kind 0 with defaults: fwerte[2] is the double nearest to 6.9004.
      await klickmitte(seite, 'rgfunktauswahl0');
      await tabelle(seite, {});
      assert.equal((await zustand(seite)).fwerte[2], bits(6.9004));
      await kontext.close();
    });

    it('zeigt Steigung, Marker und Gerade t der Rollposition (Tasten)', async () => {
      const { seite, kontext } = await s.oeffnen({ herkunft });
      assert.deepEqual(await tabelle(seite, { eka: '1', ekb: '0', ekc: '0' }, { art: 0 }), []);
      for (const fall of steigungsfaelle) {
        const wo = `p=${fall.p}, t=${fall.t}`;
        await eingeben(seite, 'etdx', fall.t);
        await seite.keyboard.press('Tab'); // the check passes; cbabl
        await seite.keyboard.press('Tab'); // sbpos
        assert.deepEqual(await meldungenbeantworten(seite), [], wo);
        await rollenzu(seite, fall.p);
        const z = await zustand(seite);
        assert.equal(z.em, fall.em, wo);
        assert.equal(z.emLinks, fall.p, wo);
        const em = await kasten(seite, 'em');
        const gbm = await kasten(seite, 'gbm');
        if (fall.p < 480) assert.equal(Math.round(em.x - gbm.x), fall.p, `${wo}: em links`);
        const { treffer, punkte } = await punktederfarbe(seite, blau);
        if (fall.zeile !== undefined) markerpruefen(treffer, fall.p, fall.zeile, wo);
        if (fall.y0 !== undefined) geradepruefen(punkte, fall, wo);
      }
      await kontext.close();
    });

    it('folgt der Maus: Pfeile, freie Spur und Schieber', async () => {
      const { seite, kontext } = await s.oeffnen({ herkunft });
      await tabelle(seite, { eka: '1', ekb: '0', ekc: '0' }, { art: 0 });
      for (let i = 0; i < 3; ++i) await klickmitte(seite, 'sbpos-rechts');
      await ruhe(seite);
      assert.equal(await position(seite), 3);
      await klickmitte(seite, 'sbpos-links');
      await ruhe(seite);
      assert.equal(await position(seite), 2);
      assert.equal(await fokus(seite), 'sbpos', 'ein Klick auf die Leiste nimmt den Fokus');
      let z = await zustand(seite);
      assert.equal(z.emLinks, 2);
      markerpruefen((await punktederfarbe(seite, blau)).treffer, 2, Math.round(200 - Number(z.em.replace(',', '.')) * 100), 'p=2');

      // Dragging the thumb: every reported place becomes the position, em and marker follow.
      const schieber = await kasten(seite, 'sbpos-schieber');
      await seite.mouse.move(schieber.x + schieber.width / 2, schieber.y + schieber.height / 2);
      await seite.mouse.down();
      const leiste = await kasten(seite, 'sbpos');
      await seite.mouse.move(leiste.x + leiste.width / 2, schieber.y + schieber.height / 2, { steps: 5 });
      await seite.mouse.up();
      await ruhe(seite);
      const p = await position(seite);
      assert.ok(p > 250 && p < 350, `Position nach dem Ziehen zur Mitte: ${p}`);
      z = await zustand(seite);
      assert.equal(z.emLinks, p);
      const { treffer } = await punktederfarbe(seite, blau);
      assert.ok(treffer.length > 0 && treffer.every(([x]) => x >= p - 3 && x < p + 3), `Marker bei ${p}`);

      // A click into the free track steps by 1 towards the click.
      const rechtsfrei = leiste.x + leiste.width - 40;
      await seite.mouse.click(rechtsfrei, leiste.y + leiste.height / 2);
      await ruhe(seite);
      assert.equal(await position(seite), p + 1);
      await kontext.close();
    });

    it('zeichnet die Ableitung mit dem nächsten Bild, nicht beim Ankreuzen', async () => {
      const { seite, kontext } = await s.oeffnen({ herkunft });
      await tabelle(seite, { eka: '1', ekb: '0', ekc: '0' }, { art: 0 });
      assert.equal((await punktederfarbe(seite, gruen)).treffer.length, 0);
      await klickmitte(seite, 'cbabl');
      await ruhe(seite);
      assert.equal(await seite.locator('#cbabl').isChecked(), true);
      assert.equal((await punktederfarbe(seite, gruen)).treffer.length, 0, 'grün schon vor dem nächsten Bild');
      await klickmitte(seite, 'sbpos-rechts');
      await ruhe(seite);
      // The difference quotients of x² are close to 2x: green on rows 200 - 200x, 4 pixels
      // wide, visible for -1 < x < 1.
      const { treffer } = await punktederfarbe(seite, gruen);
      for (const x of [220, 260, 340, 380]) {
        const y = Math.round(200 - 2 * ((x - 300) / 100) * 100);
        assert.ok(treffer.some(([gx, gy]) => gx === x && Math.abs(gy - y) <= 2), `grün bei (${x}, ${y})`);
      }
      await klickmitte(seite, 'cbabl');
      await tabelle(seite, {});
      assert.equal((await punktederfarbe(seite, gruen)).treffer.length, 0, 'grün nach dem Abwählen');
      await kontext.close();
    });
  });
}
