// The page on a phone held upright: the narrow layout, one column of the window's controls
// (the plot at the column's width, the scroll bar and em with it, then the kind choice, the
// coefficients, the parameters, the buttons). Measured from the page in each state: every
// control inside the view and no sideways scrolling, texts at least 12 CSS pixels, targets at
// least 24 × 24 (WCAG 2.2, 2.5.8), the menu's rows 40 high when a finger opened it; each
// control reached by a tap; axe-core finds nothing. The rules stay the model's: the Tab order
// and the t-step's message. Turned to landscape the page shows the designed window again.

import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { menue } from '../lib/seite.mjs';
import { fokus, meldungenbeantworten, position, ruhe, sitzung, tippeein, zustand } from '../lib/sitzung.mjs';

const s = sitzung();
const axe = { path: createRequire(import.meta.url).resolve('axe-core/axe.min.js') };
const regeln = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22a', 'wcag22aa', 'best-practice'];

const telefone = [
  { name: '390 × 844, Verhältnis 3', viewport: { width: 390, height: 844 }, deviceScaleFactor: 3 },
  { name: '360 × 740, Verhältnis 2', viewport: { width: 360, height: 740 }, deviceScaleFactor: 2 },
];
const geraet = (t) => ({ viewport: t.viewport, deviceScaleFactor: t.deviceScaleFactor, isMobile: true, hasTouch: true });

// The column from top to bottom.
const spalte = ['pbzfeld', 'sbpos', 'gbm', 'rgfunktauswahl', 'GroupBox1', 'gbparam', 'bnfunkt', 'Button1'];

// Everything shown that the page measures: the view, the controls' boxes, the smallest text,
// the targets smaller than 24 × 24, the plot's canvas.
function vermessen() {
  const sichtbar = (e) => e.checkVisibility({ visibilityProperty: true });
  const kasten = (e) => {
    const r = e.getBoundingClientRect();
    return { links: r.left, oben: r.top, rechts: r.right, unten: r.bottom, breite: r.width, hoehe: r.height };
  };
  const name = (e) => e.id || `${e.parentElement?.id ?? ''} .${[...e.classList].join('.')}`;
  const schriftgroesse = (e) => parseFloat(getComputedStyle(e).fontSize) * e.currentCSSZoom;
  const fenster = document.getElementById('fenster');
  const steuerelemente = {};
  for (const e of document.querySelectorAll('#menue [id], #flaeche [id], #kontextmenue, #meldung')) {
    if (sichtbar(e)) steuerelemente[e.id] = kasten(e);
  }
  // Texts: every text shown, and the fields' own.
  let kleinste = { groesse: Infinity, wo: null };
  const laeufer = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  const texte = [];
  for (let t = laeufer.nextNode(); t; t = laeufer.nextNode()) {
    if (t.textContent.trim() && t.parentElement && sichtbar(t.parentElement)) texte.push(t.parentElement);
  }
  for (const e of document.querySelectorAll('input:not([type=radio]):not([type=checkbox]), textarea')) {
    if (sichtbar(e) && e.value) texte.push(e);
  }
  for (const e of texte) {
    const g = schriftgroesse(e);
    if (g < kleinste.groesse) kleinste = { groesse: g, wo: name(e) };
  }
  // Targets: what a finger activates (a radio entry by its row, which is its label).
  const ziele = [
    ...document.querySelectorAll(
      '.menuepunkt, .eintrag, input:not([type=radio]):not(:disabled), button, textarea, #sbpos, #sbpos > *, #kontextmenue .menuezeile',
    ),
  ].filter(sichtbar);
  const klein = ziele.map((e) => [name(e), kasten(e)]).filter(([, k]) => k.breite < 24 || k.hoehe < 24);
  const c = document.getElementById('pbzfeld');
  const f = c.getBoundingClientRect();
  return {
    sicht: { breite: innerWidth, hoehe: innerHeight },
    dokumentbreite: document.documentElement.scrollWidth,
    fensterbreite: [fenster.scrollWidth, fenster.clientWidth],
    steuerelemente,
    kleinstetext: kleinste,
    kleineziele: klein.map(([n, k]) => `${n} ${k.breite.toFixed(1)}×${k.hoehe.toFixed(1)}`),
    leinwand: { breite: c.width, hoehe: c.height, cssbreite: f.width, csshoehe: f.height, dpr: devicePixelRatio },
    menuezeilen: [...document.querySelectorAll('#kontextmenue .menuezeile')].map((e) => e.getBoundingClientRect().height),
  };
}

function pruefen(m, wo) {
  assert.ok(m.dokumentbreite <= m.sicht.breite, `${wo}: die Seite ist ${m.dokumentbreite} breit`);
  assert.ok(m.fensterbreite[0] <= m.fensterbreite[1], `${wo}: das Fenster rollt seitwärts (${m.fensterbreite})`);
  for (const [id, k] of Object.entries(m.steuerelemente)) {
    assert.ok(k.links >= 0 && k.rechts <= m.sicht.breite + 0.01, `${wo}: ${id} von ${k.links} bis ${k.rechts}`);
  }
  assert.ok(m.kleinstetext.groesse >= 12, `${wo}: Schrift ${m.kleinstetext.groesse} px in ${m.kleinstetext.wo}`);
  assert.deepEqual(m.kleineziele, [], `${wo}: Ziele kleiner als 24 × 24`);
}

async function axepruefen(seite) {
  const ergebnis = await seite.evaluate(
    (tags) => window.axe.run(document, { runOnly: { type: 'tag', values: tags }, resultTypes: ['violations'] }),
    regeln,
  );
  return ergebnis.violations.map((v) => ({ regel: v.id, wo: v.nodes.map((n) => n.target.join(' ')) }));
}

// A tap at the middle of a control, scrolled into view first as a finger would.
async function tippen(seite, id) {
  const l = seite.locator(`#${id}`);
  await l.scrollIntoViewIfNeeded();
  const k = await l.boundingBox();
  await seite.touchscreen.tap(k.x + k.width / 2, k.y + k.height / 2);
  await ruhe(seite);
}

// One finger through chromium's DevTools protocol: down at the first point, through the
// others, up at the last; `halten` ms before it moves.
async function finger(cdp, punkte, halten = 0) {
  const [x0, y0] = punkte[0];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: x0, y: y0 }] });
  if (halten) await new Promise((ok) => setTimeout(ok, halten));
  for (const [x, y] of punkte.slice(1)) await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ x, y }] });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

describe('Schmal', () => {
  for (const t of telefone) {
    it(`eine Spalte, lesbar und mit dem Finger zu treffen (${t.name})`, async () => {
      const { seite, kontext, fehler } = await s.oeffnen({ geraet: geraet(t), vorab: axe });
      const cdp = await kontext.newCDPSession(seite);
      const m = await seite.evaluate(vermessen);

      // The column: the plot at its full width in its aspect ratio, at the device's pixels;
      // the others below it in their order, as wide as the plot.
      const k = m.steuerelemente;
      const rand = k.pbzfeld.links;
      assert.ok(rand > 0 && rand <= 16, `Rand ${rand}`);
      assert.ok(Math.abs(k.pbzfeld.rechts - (m.sicht.breite - rand)) < 0.5, 'das Zeichenfeld füllt die Breite');
      assert.ok(Math.abs(k.pbzfeld.breite / k.pbzfeld.hoehe - 1.5) < 0.01, 'Seitenverhältnis');
      for (let i = 1; i < spalte.length; ++i) {
        assert.ok(k[spalte[i]].oben >= k[spalte[i - 1]].unten, `${spalte[i]} unter ${spalte[i - 1]}`);
        assert.ok(Math.abs(k[spalte[i]].breite - k.pbzfeld.breite) < 0.5, `${spalte[i]} so breit wie das Feld`);
      }
      const { leinwand } = m;
      assert.equal(leinwand.breite, Math.round(leinwand.cssbreite * leinwand.dpr), 'Leinwand: Punkte des Geräts');
      assert.equal(leinwand.hoehe, Math.round(leinwand.csshoehe * leinwand.dpr), 'Leinwand: Punkte des Geräts');

      // Each state: measured, and axe.
      const zustaende = [
        ['nach dem Start', async () => {}],
        ['mit fünf Koeffizienten', async () => tippen(seite, 'rgfunktauswahl2')],
        ['mit der Anleitung', async () => tippen(seite, 'Anleitung1')],
        ['mit der Information', async () => {
          await tippen(seite, 'bhilfeende');
          await tippen(seite, 'Info1');
        }],
        ['mit der Meldung der Schrittweite', async () => {
          await tippen(seite, 'Button5');
          await tippen(seite, 'etdx');
          await tippeein(seite, 'etdx', '1,5');
          await tippen(seite, 'bnfunkt');
        }],
      ];
      for (const [name, herbei] of zustaende) {
        await herbei();
        await ruhe(seite);
        pruefen(await seite.evaluate(vermessen), `${t.name}, ${name}`);
        assert.deepEqual(await axepruefen(seite), [], `${t.name}, ${name}: axe`);
      }
      // The message is the model's, and so is the focus after it.
      assert.deepEqual(await meldungenbeantworten(seite), [
        { titel: 'Information', text: 'Angabe für Schrittweite muss ganzzahlig sein!' },
      ]);
      assert.equal(await fokus(seite), 'etdx');
      await tippeein(seite, 'etdx', '1');

      // The plot's menu by a long press: its rows high enough for a finger, inside the view.
      await seite.locator('#pbzfeld').scrollIntoViewIfNeeded();
      const feld = await seite.locator('#pbzfeld').boundingBox();
      await finger(cdp, [[feld.x + feld.width / 2, feld.y + feld.height / 2]], 700);
      await ruhe(seite);
      const offen = await seite.evaluate(vermessen);
      assert.ok(offen.menuezeilen.length > 0, 'kein Menü nach dem langen Druck');
      assert.ok(Math.min(...offen.menuezeilen) >= 40, `Zeilen ${offen.menuezeilen}`);
      pruefen(offen, `${t.name}, mit dem Kontextmenü`);
      assert.deepEqual(await axepruefen(seite), [], `${t.name}, mit dem Kontextmenü: axe`);
      const zeile = await seite.locator('#kontextmenue .menuezeile', { hasText: 'Tangente zeigen' }).boundingBox();
      await seite.touchscreen.tap(zeile.x + zeile.width / 2, zeile.y + zeile.height / 2);
      await ruhe(seite);
      assert.equal(await menue(seite), null, 'die Wahl schloss das Menü nicht');
      assert.deepEqual(fehler, []);
      await kontext.close();
    });
  }

  it('jedes Steuerelement ist mit dem Finger erreichbar, die Tab-Folge ist die des Modells', async () => {
    const t = telefone[0];
    const { seite, kontext, fehler } = await s.oeffnen({ geraet: geraet(t) });
    const cdp = await kontext.newCDPSession(seite);
    const sichtbar = (id) => seite.locator(`#${id}`).isVisible();

    // Taps: the focus goes where the model puts it, and each does what it does.
    await tippen(seite, 'rgfunktauswahl1');
    assert.equal(await fokus(seite), 'rgfunktauswahl1');
    assert.equal(await sichtbar('ekd'), true, 'die Art wechselte nicht');
    for (const id of ['eka', 'ekb', 'ekc', 'ekd', 'etdx']) {
      await tippen(seite, id);
      assert.equal(await fokus(seite), id);
    }
    await tippen(seite, 'cbabl');
    assert.equal(await fokus(seite), 'cbabl');
    assert.equal(await seite.locator('#cbabl').isChecked(), true);
    await tippen(seite, 'bnfunkt');
    assert.equal(await fokus(seite), 'bnfunkt');
    assert.notEqual((await zustand(seite)).fwerte[0], '0000000000000000', 'keine neue Tabelle');
    await tippen(seite, 'sbpos-rechts');
    assert.equal(await fokus(seite), 'sbpos');
    assert.equal(await position(seite), 1);
    // The thumb dragged by a finger over half its travel, then to the end of the bar.
    const leiste = await seite.locator('#sbpos').boundingBox();
    const pfeil = await seite.locator('#sbpos-links').boundingBox();
    const schieber = await seite.locator('#sbpos-schieber').boundingBox();
    const spur = leiste.width - 2 * pfeil.width - schieber.width;
    const mitte = [schieber.x + schieber.width / 2, schieber.y + schieber.height / 2];
    const strecke = (dx) => Array.from({ length: 21 }, (_, i) => [mitte[0] + (dx * i) / 20, mitte[1]]);
    await finger(cdp, strecke(spur / 2));
    await ruhe(seite);
    assert.ok(Math.abs((await position(seite)) - 301) <= 2, `Position ${await position(seite)} nach der halben Spur`);
    const em = async () => {
      const [e, g] = await Promise.all(['em', 'gbm'].map((id) => seite.locator(`#${id}`).boundingBox()));
      return { links: e.x - g.x, rechts: e.x + e.width, grenze: g.x + g.width };
    };
    const emmitte = await em();
    await finger(cdp, [[schieber.x + schieber.width / 2 + spur / 2, mitte[1]], [leiste.x + leiste.width + 20, mitte[1]]]);
    await ruhe(seite);
    assert.equal(await position(seite), 600);
    // em follows line t across the column and stays whole inside its box.
    await tippen(seite, 'sbpos-links');
    const emrand = await em();
    assert.ok(emmitte.links > 0.3 * leiste.width && emmitte.links < 0.7 * leiste.width, `em bei ${emmitte.links}`);
    assert.ok(emrand.links > emmitte.links && emrand.rechts <= emrand.grenze, `em am Rand ${JSON.stringify(emrand)}`);
    for (const [auf, tafel, zu] of [['Anleitung1', 'gbhilfe', 'bhilfeende'], ['Info1', 'gbinfo', 'Button5']]) {
      await tippen(seite, auf);
      assert.equal(await sichtbar(tafel), true, `${auf} zeigte ${tafel} nicht`);
      const memo = tafel === 'gbhilfe' ? 'Memo1' : 'Memo3';
      await tippen(seite, memo);
      assert.equal(await fokus(seite), memo);
      await tippen(seite, zu);
      assert.equal(await sichtbar(tafel), false, `${zu} schloss ${tafel} nicht`);
    }

    // Tab goes the model's way whatever the column's order, and brings each control into view.
    await tippen(seite, 'rgfunktauswahl0');
    await ruhe(seite);
    const kette = ['eka', 'ekb', 'ekc', 'etdx', 'cbabl', 'sbpos', 'Button1', 'bnfunkt', 'rgfunktauswahl0', 'eka'];
    for (const id of kette) {
      await seite.keyboard.press('Tab');
      await ruhe(seite);
      assert.equal(await fokus(seite), id, 'Tab');
      const imblick = await seite.evaluate((i) => {
        const f = document.getElementById('fenster').getBoundingClientRect();
        const r = document.getElementById(i).getBoundingClientRect();
        return r.top >= f.top - 0.5 && r.bottom <= f.bottom + 0.5;
      }, id);
      assert.ok(imblick, `${id} nach Tab nicht im Blick`);
    }

    // "Ende" last: the page shows nothing more.
    await tippen(seite, 'Button1');
    assert.equal(await seite.evaluate(() => document.body.classList.contains('beendet')), true);
    assert.deepEqual(fehler, []);
    await kontext.close();
  });

  it('gedreht zeigt es das entworfene Fenster, zurück wieder die Spalte', async () => {
    const t = telefone[0];
    const { seite, kontext, fehler } = await s.oeffnen({ geraet: geraet(t) });
    const lage = () =>
      seite.evaluate(() => {
        const f = document.getElementById('flaeche').getBoundingClientRect();
        const r = (id) => {
          const k = document.getElementById(id).getBoundingClientRect();
          return [k.left - f.left, k.top - f.top, k.width, k.height].map((v) => Math.round(v * 100) / 100);
        };
        const c = document.getElementById('pbzfeld');
        return {
          sicht: Math.round(visualViewport.width),
          felder: { pbzfeld: r('pbzfeld'), sbpos: r('sbpos'), eka: r('eka'), bnfunkt: r('bnfunkt') },
          leinwand: [c.width, c.height],
        };
      });
    const hochkant = await lage();
    assert.equal(hochkant.sicht, 390);
    assert.deepEqual(hochkant.leinwand, [Math.round(hochkant.felder.pbzfeld[2] * 3), Math.round(hochkant.felder.pbzfeld[3] * 3)]);
    await seite.setViewportSize({ width: 844, height: 390 });
    await seite.waitForFunction(() => document.getElementById('pbzfeld').width === 1800);
    assert.deepEqual(await lage(), {
      sicht: 913,
      felder: { pbzfeld: [20, 20, 600, 400], sbpos: [20, 500, 600, 16], eka: [768, 176, 49, 21], bnfunkt: [728, 536, 185, 25] },
      leinwand: [1800, 1200],
    });
    // Zooming stays allowed.
    const cdp = await kontext.newCDPSession(seite);
    await cdp.send('Input.synthesizePinchGesture', { x: 400, y: 150, scaleFactor: 2, gestureSourceType: 'mouse' });
    assert.ok((await seite.evaluate(() => visualViewport.scale)) > 1.5, 'kein Zoom');
    await seite.setViewportSize(t.viewport);
    await seite.waitForFunction((w) => document.getElementById('pbzfeld').width === w, hochkant.leinwand[0]);
    assert.deepEqual((await lage()).felder, hochkant.felder);
    assert.deepEqual(fehler, []);
    await kontext.close();
  });
});
