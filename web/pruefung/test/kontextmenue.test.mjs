// The context menu of the plot field and the scroll bar: opened by the right mouse button, by a
// finger resting on the plot and by the context-menu key or Shift+F10 on the scroll bar; its
// keys; the three switches and the picture with all of them off; the picture and the value
// table on the clipboard; the picture saved as PNG and as SVG.

import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { menue, menuewahl, rechtsklick } from '../lib/seite.mjs';
import {
  eingeben, fokus, klickmitte, pixel, position, punktederfarbe, rollenzu, ruhe, sitzung, tabelle, zustand,
} from '../lib/sitzung.mjs';

const programmeintraege = [
  'Bild kopieren',
  'Bild als PNG speichern …',
  'Bild als SVG speichern …',
  'Wertetabelle kopieren',
  null,
  'Tangente zeigen',
  'Ableitung f′ zeigen',
  'Steigungsdreieck zeigen',
  'Wertetabelle zeigen',
];
const leisteneintraege = [
  null,
  'Linker Rand',
  'Rechter Rand',
  null,
  'Eine Seite nach links',
  'Eine Seite nach rechts',
  null,
  'Nach links scrollen',
  'Nach rechts scrollen',
];
const schalter = ['Tangente zeigen', 'Ableitung f′ zeigen', 'Steigungsdreieck zeigen'];
const rot = [255, 0, 0];

const s = sitzung();

// How many bytes of two pictures differ (a long list of pixels says less in a failure).
function anders(a, b) {
  if (a.length !== b.length) return Math.max(a.length, b.length);
  let n = 0;
  for (let i = 0; i < a.length; ++i) n += a[i] !== b[i];
  return n;
}

// The element that holds the browser's focus (the menu takes it while it is open).
const browserfokus = (seite) =>
  seite.evaluate(() => document.activeElement.id || document.activeElement.className || null);

// f(x) = x², the focus on the scroll bar at p (t-step 1).
async function parabelbei(seite, p) {
  assert.deepEqual(await tabelle(seite, { eka: '1', ekb: '0', ekc: '0' }, { art: 0 }), []);
  await eingeben(seite, 'etdx', '1');
  await seite.keyboard.press('Tab');
  await seite.keyboard.press('Tab');
  await rollenzu(seite, p);
}

async function schalten(seite, text, wo = 'pbzfeld') {
  await rechtsklick(seite, wo);
  await menuewahl(seite, text);
  await ruhe(seite);
}

describe('Kontextmenü', () => {
  it('öffnet sich mit der rechten Maustaste, der Fokus des Fensters bleibt, wo er war', async () => {
    const { seite, kontext, fehler } = await s.oeffnen();
    await tabelle(seite, {});
    await eingeben(seite, 'eka', '1');
    const feld = await seite.locator('#pbzfeld').boundingBox();
    await rechtsklick(seite, 'pbzfeld', 250, 120);
    let m = await menue(seite);
    assert.deepEqual(m.zeilen, programmeintraege);
    assert.deepEqual(m.rollen, [
      'menuitem', 'menuitem', 'menuitem', 'menuitem', 'separator',
      'menuitemcheckbox', 'menuitemcheckbox', 'menuitemcheckbox', 'menuitemcheckbox',
    ]);
    assert.deepEqual(m.an, [false, false, false, false], 'alle Schalter aus beim Start');
    assert.deepEqual([m.links, m.oben], [feld.x + 250, feld.y + 120], 'die Ecke liegt am Klick');
    assert.equal(m.imfokus, true);
    assert.equal(m.markiert, null, 'mit der Maus geöffnet ist noch kein Eintrag markiert');
    assert.equal(await fokus(seite), 'eka', 'der Fokus des Fensters');

    // Escape closes it and gives the focus back; so does a press elsewhere.
    await seite.keyboard.press('Escape');
    assert.equal(await menue(seite), null);
    assert.equal(await browserfokus(seite), 'eka');
    await rechtsklick(seite);
    await seite.mouse.click(feld.x + 500, feld.y + 300);
    assert.equal(await menue(seite), null);
    assert.equal(await browserfokus(seite), 'eka');

    // The pointer highlights; a click chooses, closes, and the focus is back.
    await rechtsklick(seite);
    const zeile = await seite.locator('#kontextmenue > .menuezeile').nth(4).boundingBox();
    await seite.mouse.move(zeile.x + 10, zeile.y + zeile.height / 2);
    assert.equal((await menue(seite)).markiert, 'Tangente zeigen');
    await seite.mouse.down();
    await seite.mouse.up();
    await ruhe(seite);
    assert.equal(await menue(seite), null);
    assert.equal(await browserfokus(seite), 'eka');
    await rechtsklick(seite);
    assert.deepEqual((await menue(seite)).an, [true, false, false, false], 'der Schalter ist an');
    await seite.keyboard.press('Escape');

    // On the scroll bar: the program's entries, then the bar's own.
    await rechtsklick(seite, 'sbpos', 300, 8);
    m = await menue(seite);
    assert.deepEqual(m.zeilen, [...programmeintraege, ...leisteneintraege]);
    assert.deepEqual(m.an, [true, false, false, false]);
    await seite.keyboard.press('Escape');
    // Elsewhere the page's menu does not open.
    await rechtsklick(seite, 'gbparam', 10, 30);
    assert.equal(await menue(seite), null);
    assert.deepEqual(fehler, []);
    await kontext.close();
  });

  for (const taste of ['ContextMenu', 'Shift+F10']) {
    it(`öffnet sich mit ${taste} auf der Leiste und folgt den Tasten`, async () => {
      const { seite, kontext, fehler } = await s.oeffnen();
      await parabelbei(seite, 300);
      const tabellenvorher = (await zustand(seite)).fwerte;
      await seite.keyboard.press(taste);
      let m = await menue(seite);
      assert.deepEqual(m.zeilen, [...programmeintraege, ...leisteneintraege]);
      assert.equal(m.markiert, 'Bild kopieren', 'mit einer Taste geöffnet ist der erste markiert');
      // Under the thumb, or above it where the view has no room below (as here).
      const schieber = await seite.locator('#sbpos-schieber').boundingBox();
      const hoehe = await seite.locator('#kontextmenue').boundingBox();
      assert.equal(m.links, schieber.x);
      assert.ok(
        m.oben === schieber.y + schieber.height || m.oben + hoehe.height === schieber.y,
        `oben ${m.oben}, Höhe ${hoehe.height}, Schieber ${JSON.stringify(schieber)}`,
      );
      // Up and down skip the separators and wrap around; Home and End.
      const wege = [
        ['ArrowUp', 'Nach rechts scrollen'],
        ['ArrowDown', 'Bild kopieren'],
        ['ArrowDown', 'Bild als PNG speichern …'],
        ['End', 'Nach rechts scrollen'],
        ['ArrowUp', 'Nach links scrollen'],
        ['ArrowUp', 'Eine Seite nach rechts'],
        ['Home', 'Bild kopieren'],
        ['ArrowDown', 'Bild als PNG speichern …'],
        ['ArrowDown', 'Bild als SVG speichern …'],
        ['ArrowDown', 'Wertetabelle kopieren'],
        ['ArrowDown', 'Tangente zeigen'],
        ['ArrowDown', 'Ableitung f′ zeigen'],
      ];
      for (const [t, markiert] of wege) {
        await seite.keyboard.press(t);
        assert.equal((await menue(seite)).markiert, markiert, t);
      }
      assert.equal(await position(seite), 300, 'die Pfeile bewegen die Leiste nicht');
      // Enter chooses and does not reach the window's default button.
      await seite.keyboard.press('Enter');
      await ruhe(seite);
      assert.equal(await menue(seite), null);
      assert.equal(await browserfokus(seite), 'sbpos');
      assert.deepEqual((await zustand(seite)).fwerte, tabellenvorher);
      assert.ok((await punktederfarbe(seite, rot)).treffer.length > 100, 'die Ableitung ist rot gezeichnet');
      await seite.keyboard.press(taste);
      assert.deepEqual((await menue(seite)).an, [false, true, false, false]);
      // Space chooses too; Tab closes without moving the focus.
      await seite.keyboard.press('End');
      await seite.keyboard.press(' ');
      await ruhe(seite);
      assert.equal(await position(seite), 301, 'Nach rechts scrollen');
      await seite.keyboard.press(taste);
      await seite.keyboard.press('Tab');
      assert.equal(await menue(seite), null);
      assert.equal(await browserfokus(seite), 'sbpos');
      // The same keys elsewhere open nothing of the page's.
      await klickmitte(seite, 'etdx');
      await seite.keyboard.press(taste);
      assert.equal(await menue(seite), null);
      assert.deepEqual(fehler, []);
      await kontext.close();
    });
  }

  it('führt die Leiste mit ihren eigenen Einträgen; em und Marker folgen', async () => {
    const { seite, kontext } = await s.oeffnen();
    await parabelbei(seite, 300);
    for (const [text, nach] of [
      ['Rechter Rand', 600],
      ['Nach links scrollen', 599],
      ['Eine Seite nach links', 598],
      ['Linker Rand', 0],
      ['Nach rechts scrollen', 1],
      ['Eine Seite nach rechts', 2],
      ['Linker Rand', 0],
      ['Nach links scrollen', 0],
    ]) {
      await rechtsklick(seite, 'sbpos', 300, 8);
      await menuewahl(seite, text);
      await ruhe(seite);
      assert.equal(await position(seite), nach, text);
      assert.equal((await zustand(seite)).emLinks, nach, `${text}: em`);
    }
    await kontext.close();
  });

  it('öffnet sich, wenn ein Finger auf dem Zeichenfeld ruht', async () => {
    const { seite, kontext, fehler } = await s.oeffnen({ geraet: { viewport: { width: 800, height: 580 }, hasTouch: true } });
    const cdp = await kontext.newCDPSession(seite);
    await tabelle(seite, { eka: '1', ekb: '0', ekc: '0' }, { art: 0 });
    const feld = await seite.locator('#pbzfeld').boundingBox();
    const beruehren = (x, y) => cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
    const ziehen = (x, y) => cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ x, y }] });
    const loslassen = () => cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    const x = feld.x + 200;
    const y = feld.y + 150;

    // A short touch and a finger that moves on open nothing.
    await beruehren(x, y);
    await seite.waitForTimeout(150);
    await loslassen();
    await seite.waitForTimeout(600);
    assert.equal(await menue(seite), null, 'kurz berührt');
    await beruehren(x, y);
    for (let i = 1; i <= 5; ++i) await ziehen(x - 8 * i, y);
    await seite.waitForTimeout(700);
    assert.equal(await menue(seite), null, 'der Finger hat sich bewegt');
    await loslassen();

    // Resting: open before the finger is lifted, and still open after.
    await beruehren(x, y);
    await seite.waitForTimeout(700);
    const m = await menue(seite);
    assert.ok(m, 'nach 700 ms kein Menü');
    assert.deepEqual(m.zeilen, programmeintraege);
    assert.deepEqual([m.links, m.oben], [x, y]);
    await loslassen();
    await ruhe(seite);
    assert.ok(await menue(seite), 'das Loslassen schloss das Menü');
    // A tap chooses.
    const zeile = await seite.locator('#kontextmenue > .menuezeile').nth(6).boundingBox();
    await seite.touchscreen.tap(zeile.x + 20, zeile.y + zeile.height / 2);
    await ruhe(seite);
    assert.equal(await menue(seite), null);
    await beruehren(x, y);
    await seite.waitForTimeout(700);
    await loslassen();
    assert.deepEqual((await menue(seite)).an, [false, false, true, false], 'Steigungsdreieck an');
    // A tap elsewhere closes it.
    const jetzt = await seite.locator('#pbzfeld').boundingBox();
    await seite.touchscreen.tap(jetzt.x + 500, jetzt.y + 350);
    await ruhe(seite);
    assert.equal(await menue(seite), null);
    // A finger held on the scroll bar's arrow keeps stepping and opens nothing.
    const pfeil = await seite.locator('#sbpos-rechts').boundingBox();
    const vorher = await position(seite);
    await beruehren(pfeil.x + pfeil.width / 2, pfeil.y + pfeil.height / 2);
    await seite.waitForTimeout(800);
    await loslassen();
    await ruhe(seite);
    assert.equal(await menue(seite), null, 'der gehaltene Pfeil öffnete das Menü');
    assert.ok((await position(seite)) > vorher + 1, `der gehaltene Pfeil wiederholt: ${vorher} -> ${await position(seite)}`);
    assert.deepEqual(fehler, []);
    await kontext.close();
  });

  it('die Schalter ändern das Bild, alle aus zeigen es wie ohne sie', async () => {
    const { seite, kontext } = await s.oeffnen();
    await parabelbei(seite, 400);
    const vorher = { bild: await pixel(seite), z: await zustand(seite) };
    const gleichwievorher = async (wo) => {
      const z = await zustand(seite);
      assert.equal(anders(await pixel(seite), vorher.bild), 0, `${wo}: Bild`);
      assert.deepEqual(z.beschriftungen, vorher.z.beschriftungen, `${wo}: Beschriftungen`);
      assert.equal(z.em, vorher.z.em, `${wo}: em`);
    };
    assert.equal((await punktederfarbe(seite, rot)).treffer.length, 0);
    // Each switch alone: something of its own, the rest as before; off again, the old picture.
    const eigenes = {
      'Tangente zeigen': (z, rote) => {
        assert.ok(rote > 300, `Tangente: ${rote} rote Punkte`);
        assert.ok(z.beschriftungen.some(([, , b]) => b.startsWith('Tangente: m = ')), JSON.stringify(z.beschriftungen));
      },
      'Ableitung f′ zeigen': (z, rote) => assert.ok(rote > 100, `Ableitung: ${rote} rote Punkte`),
      'Steigungsdreieck zeigen': (z) => {
        assert.ok(z.beschriftungen.some(([, , b]) => b.startsWith('Δx = ')), JSON.stringify(z.beschriftungen));
        assert.ok(z.beschriftungen.some(([, , b]) => b.startsWith('Δy = ')), JSON.stringify(z.beschriftungen));
      },
    };
    for (const text of schalter) {
      await schalten(seite, text);
      const z = await zustand(seite);
      assert.notEqual(anders(await pixel(seite), vorher.bild), 0, `${text}: das Bild ist dasselbe`);
      assert.equal(z.em, vorher.z.em, `${text}: em`);
      assert.equal(await fokus(seite), 'sbpos', `${text}: Fokus`);
      eigenes[text](z, (await punktederfarbe(seite, rot)).treffer.length);
      await schalten(seite, text);
      await gleichwievorher(`${text} wieder aus`);
    }
    for (const text of schalter) await schalten(seite, text);
    await rechtsklick(seite);
    assert.deepEqual((await menue(seite)).an, [true, true, true, false]);
    await seite.keyboard.press('Escape');
    const alle = await zustand(seite);
    for (const b of ['Tangente: m = ', 'Δx = ', 'Δy = ']) assert.ok(alle.beschriftungen.some(([, , t]) => t.startsWith(b)), b);
    // Moving the bar with them on, then all off: the picture of today at the same place.
    await rollenzu(seite, 401);
    await rollenzu(seite, 400);
    for (const text of [...schalter].reverse()) await schalten(seite, text);
    await gleichwievorher('alle wieder aus');
    await kontext.close();
  });

  for (const v of [1, 2]) {
    it(`kopiert das Bild, wie es zu sehen ist, und die Wertetabelle (Verhältnis ${v})`, async () => {
      const { seite, kontext, fehler } = await s.oeffnen({
        verhaeltnis: v,
        geraet: { permissions: ['clipboard-read', 'clipboard-write'] },
      });
      await parabelbei(seite, 400);
      await schalten(seite, 'Tangente zeigen');
      // The browser's clipboard is one for all its pages: a mark first, then the copy, which
      // comes when the picture is encoded.
      await seite.evaluate(() => navigator.clipboard.writeText('vorher'));
      await schalten(seite, 'Bild kopieren');
      // The clipboard's picture, decoded, against the canvas's pixels.
      const ergebnis = await seite.evaluate(async () => {
        let eintraege = [];
        for (let i = 0; i < 200 && !eintraege.some((e) => e.types.includes('image/png')); ++i) {
          await new Promise((r) => setTimeout(r, 50));
          eintraege = await navigator.clipboard.read();
        }
        const png = await eintraege[0].getType('image/png');
        const b = await createImageBitmap(png);
        const c = new OffscreenCanvas(b.width, b.height);
        const maler = c.getContext('2d');
        maler.drawImage(b, 0, 0);
        const kopie = maler.getImageData(0, 0, b.width, b.height).data;
        const f = document.getElementById('pbzfeld');
        const gezeigt = f.getContext('2d').getImageData(0, 0, f.width, f.height).data;
        let anders = 0;
        for (let i = 0; i < gezeigt.length; ++i) anders += kopie[i] !== gezeigt[i];
        return { typen: eintraege.map((e) => e.types), breite: b.width, hoehe: b.height, anders };
      });
      assert.deepEqual(ergebnis.typen, [['image/png']]);
      assert.deepEqual([ergebnis.breite, ergebnis.hoehe], [600 * v, 400 * v]);
      assert.equal(ergebnis.anders, 0, 'die Kopie weicht vom gezeigten Bild ab');

      await schalten(seite, 'Wertetabelle kopieren');
      const text = await seite.evaluate(async () => {
        let t = '';
        for (let i = 0; i < 200 && !t; ++i) {
          await new Promise((r) => setTimeout(r, 50));
          t = await navigator.clipboard.readText();
        }
        return t;
      });
      const zeilen = text.split('\n');
      assert.equal(zeilen.length, 603, 'Kopf, 601 Zeilen und das letzte Zeilenende');
      assert.equal(zeilen[0], 'x\tf(x)\tDifferenzenquotient');
      assert.equal(zeilen.at(-1), '');
      const z = await zustand(seite);
      const wert = (hex) => new DataView(new BigUint64Array([BigInt(`0x${hex}`)]).buffer).getFloat64(0, true);
      // Each number to its 15 significant digits, with the comma of de-DE.
      const nah = (text, soll, wo) => {
        assert.match(text, /^-?[0-9]+(,[0-9]+)?(E[-+]?[0-9]+)?$/, wo);
        const ist = Number(text.replace(',', '.'));
        assert.ok(Math.abs(ist - soll) <= 1e-14 * Math.max(1, Math.abs(soll)), `${wo}: ${text} statt ${soll}`);
      };
      for (let i = 0; i <= 600; ++i) {
        const felder = zeilen[i + 1].split('\t');
        assert.equal(felder.length, 3, `Zeile ${i}`);
        nah(felder[0], i / 100 - 3, `x[${i}]`);
        nah(felder[1], wert(z.fwerte[i]), `fwerte[${i}]`);
        if (i === 0) assert.equal(felder[2], '', 'ablwerte[0] bleibt leer');
        else nah(felder[2], wert(z.ablwerte[i]), `ablwerte[${i}]`);
      }
      assert.deepEqual(zeilen[1].split('\t').slice(0, 2), ['-3', '9']);
      assert.deepEqual(fehler, []);
      await kontext.close();
    });
  }

  for (const herkunft of ['http', 'datei']) {
    it(`bietet das Bild als PNG und als SVG zum Herunterladen an (${herkunft})`, async () => {
      const { seite, kontext, fehler } = await s.oeffnen({ herkunft });
      await parabelbei(seite, 400);
      await schalten(seite, 'Tangente zeigen');
      const laden = async (text) => {
        const kommt = seite.waitForEvent('download');
        await schalten(seite, text);
        const d = await kommt;
        return { name: d.suggestedFilename(), daten: await readFile(await d.path()) };
      };
      const png = await laden('Bild als PNG speichern …');
      assert.equal(png.name, 'Ableitung.png');
      assert.deepEqual([...png.daten.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
      assert.deepEqual([png.daten.readUInt32BE(16), png.daten.readUInt32BE(20)], [600, 400]);
      const anders = await seite.evaluate(async (bytes) => {
        const b = await createImageBitmap(new Blob([new Uint8Array(bytes)], { type: 'image/png' }));
        const c = new OffscreenCanvas(b.width, b.height);
        c.getContext('2d').drawImage(b, 0, 0);
        const datei = c.getContext('2d').getImageData(0, 0, b.width, b.height).data;
        const f = document.getElementById('pbzfeld');
        const gezeigt = f.getContext('2d').getImageData(0, 0, f.width, f.height).data;
        let n = 0;
        for (let i = 0; i < gezeigt.length; ++i) n += datei[i] !== gezeigt[i];
        return n;
      }, [...png.daten]);
      assert.equal(anders, 0, 'die PNG-Datei weicht vom gezeigten Bild ab');

      const svg = await laden('Bild als SVG speichern …');
      assert.equal(svg.name, 'Ableitung.svg');
      const text = svg.daten.toString('utf8');
      const gelesen = await seite.evaluate((t) => {
        const d = new DOMParser().parseFromString(t, 'image/svg+xml');
        const w = d.documentElement;
        return {
          fehler: d.getElementsByTagName('parsererror').length,
          wurzel: w.localName,
          ns: w.namespaceURI,
          breite: w.getAttribute('width'),
          hoehe: w.getAttribute('height'),
          texte: [...d.getElementsByTagName('text')].map((e) => e.textContent),
          schriften: [...new Set([...d.getElementsByTagName('text')].map((e) => e.getAttribute('font-family') ?? e.closest('[font-family]')?.getAttribute('font-family')))],
        };
      }, text);
      assert.equal(gelesen.fehler, 0, 'das SVG ist kein wohlgeformtes XML');
      assert.deepEqual([gelesen.wurzel, gelesen.ns], ['svg', 'http://www.w3.org/2000/svg']);
      assert.deepEqual([gelesen.breite, gelesen.hoehe], ['600', '400']);
      // The labels are those of the picture shown: the four of the axes and the tangent's.
      assert.deepEqual(gelesen.texte, (await zustand(seite)).beschriftungen.map(([, , t]) => t));
      assert.ok(gelesen.texte.some((t) => t.startsWith('Tangente: m = ')));
      assert.ok(gelesen.schriften.every((f) => /Liberation Sans/.test(f)), JSON.stringify(gelesen.schriften));
      assert.deepEqual(fehler, []);
      await kontext.close();
    });
  }
});
