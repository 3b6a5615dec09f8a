// The page on touch screens: a tablet shows the whole window at first and can be pinch-zoomed
// (a phone held upright shows the narrow layout, test/schmal.test.mjs); a finger drags the
// thumb without moving the page and reaches the scroll bar in a band around it. Touches go
// through chromium's DevTools protocol, as a touch screen's do.

import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { fokus, position, rollenzu, ruhe, sitzung, tabelle } from '../lib/sitzung.mjs';

const s = sitzung();

// A laptop-sized window with a touch screen, smaller than the window's 913 × 593 client area,
// so that the client area can scroll and a drag that pans it shows.
const beruehrbar = { viewport: { width: 800, height: 580 }, hasTouch: true };

// Screens that lay out the page at the client area's width (CSS pixels, device pixel ratio).
const geraete = [
  { name: 'Tablet quer', viewport: { width: 1024, height: 768 }, deviceScaleFactor: 2 },
  { name: 'Tablet hochkant', viewport: { width: 768, height: 1024 }, deviceScaleFactor: 2 },
];

async function kasten(seite, id) {
  return seite.locator(`#${id}`).boundingBox();
}

// Where the page stands: the scroll offsets of the document, of the client area and of the
// visual viewport, and the document's address and history.
async function lage(seite) {
  return seite.evaluate(() => {
    const f = document.getElementById('fenster');
    return {
      fenster: [f.scrollLeft, f.scrollTop],
      dokument: [window.scrollX, window.scrollY],
      sicht: [visualViewport.pageLeft, visualViewport.pageTop, visualViewport.scale],
      adresse: location.href,
      verlauf: history.length,
    };
  });
}

// One finger: down at the first point, through the others, up at the last.
async function finger(cdp, punkte) {
  const [x0, y0] = punkte[0];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: x0, y: y0 }] });
  for (const [x, y] of punkte.slice(1)) {
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ x, y }] });
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

// From (x, y) by dx in `schritte` equal moves.
const strecke = (x, y, dx, schritte = 20) => Array.from({ length: schritte + 1 }, (_, i) => [x + (dx * i) / schritte, y]);

describe('Finger', () => {
  for (const g of geraete) {
    it(`zeigt das ganze Fenster und lässt sich zoomen (${g.name})`, async () => {
      const { seite, kontext } = await s.oeffnen({
        geraet: { viewport: g.viewport, deviceScaleFactor: g.deviceScaleFactor, isMobile: true, hasTouch: true },
      });
      // The menu bar and the client area of 913 × 593 CSS pixels lie inside what the screen shows.
      const sicht = await seite.evaluate(() => ({
        breite: visualViewport.width,
        hoehe: visualViewport.height,
        links: visualViewport.pageLeft,
        oben: visualViewport.pageTop,
        scale: visualViewport.scale,
      }));
      const flaeche = await kasten(seite, 'flaeche');
      const menue = await kasten(seite, 'menue');
      assert.deepEqual([flaeche.width, flaeche.height].map(Math.round), [913, 593]);
      for (const [name, k] of [['Menü', menue], ['Fenster', flaeche]]) {
        assert.ok(
          k.x >= sicht.links && k.y >= sicht.oben && k.x + k.width <= sicht.links + sicht.breite + 0.5 &&
            k.y + k.height <= sicht.oben + sicht.hoehe + 0.5,
          `${name} ${JSON.stringify(k)} nicht ganz in der Sicht ${JSON.stringify(sicht)}`,
        );
      }
      // The window fills the screen's width: no blank margin.
      assert.ok(Math.abs(sicht.breite - 913) < 1, `sichtbare Breite ${sicht.breite}`);

      // A pinch enlarges the page. Headless chromium carries out no pinch of two synthetic
      // touch points; the touchpad's pinch is the same page zoom and the viewport setting
      // limits it the same way (a setting that forbids zooming stops it too).
      const cdp = await kontext.newCDPSession(seite);
      const feld = await kasten(seite, 'pbzfeld');
      await cdp.send('Input.synthesizePinchGesture', {
        x: (feld.x + feld.width / 2 - sicht.links) * sicht.scale,
        y: (feld.y + feld.height / 2 - sicht.oben) * sicht.scale,
        scaleFactor: 2,
        gestureSourceType: 'mouse',
      });
      const danach = await seite.evaluate(() => visualViewport.scale);
      assert.ok(danach > sicht.scale * 1.5, `Zoom ${sicht.scale} -> ${danach}`);
      await kontext.close();
    });
  }

  it('zieht den Schieber, ohne die Seite zu bewegen', async () => {
    const { seite, kontext } = await s.oeffnen({ geraet: beruehrbar });
    const cdp = await kontext.newCDPSession(seite);
    await tabelle(seite, { eka: '1', ekb: '0', ekc: '0' }, { art: 0 });
    const vorher = await lage(seite);
    const leiste = await kasten(seite, 'sbpos');
    const links = await kasten(seite, 'sbpos-links');
    const schieber = await kasten(seite, 'sbpos-schieber');
    assert.equal(await position(seite), 0);

    // The thumb travels the track between the arrows; 200 pixels of it are this many positions.
    const spur = leiste.width - 2 * links.width - schieber.width;
    const erwartet = (200 * 600) / spur;
    await finger(cdp, strecke(schieber.x + schieber.width / 2, schieber.y + schieber.height / 2, 200));
    await ruhe(seite);
    const p = await position(seite);
    assert.ok(Math.abs(p - erwartet) <= 1, `Position ${p} nach 200 Pixeln, erwartet etwa ${erwartet.toFixed(1)}`);
    assert.equal((await seite.evaluate(() => window.ableitung.zustand())).emLinks, p, 'em folgt');
    assert.equal(await fokus(seite), 'sbpos');
    assert.deepEqual(await lage(seite), vorher, 'die Seite hat sich bewegt');

    // Back by finger, from a touch in the band above the thumb.
    const neu = await kasten(seite, 'sbpos-schieber');
    await finger(cdp, strecke(neu.x + neu.width / 2, neu.y - 10, -200));
    await ruhe(seite);
    assert.ok(Math.abs((await position(seite)) - 0) <= 1, `Position ${await position(seite)} nach dem Rückweg`);
    assert.deepEqual(await lage(seite), vorher, 'die Seite hat sich beim Rückweg bewegt');

    // The same drag elsewhere in the window does pan it: the check above can see a move.
    const feld = await kasten(seite, 'pbzfeld');
    await finger(cdp, [...strecke(feld.x + 400, feld.y + 200, -150), [feld.x + 250, feld.y + 120]]);
    await ruhe(seite);
    assert.notDeepEqual((await lage(seite)).fenster, vorher.fenster, 'ein Zug über das Zeichenfeld verschiebt nichts');
    await kontext.close();
  });

  it('trifft die Leiste mit dem Finger neben dem Gezeichneten', async () => {
    const { seite, kontext } = await s.oeffnen({ geraet: beruehrbar });
    const cdp = await kontext.newCDPSession(seite);
    await tabelle(seite, { eka: '1', ekb: '0', ekc: '0' }, { art: 0 });
    const gezeichnet = async () =>
      Promise.all(['sbpos', 'sbpos-links', 'sbpos-schieber', 'sbpos-rechts'].map((id) => kasten(seite, id)));
    // A touch relative to the drawn bar (x from its left edge, dy from its top or bottom edge)
    // at position 300, and the position it leaves.
    const faelle = [
      { name: '12 über der Spur rechts', x: 450, oben: -12, nach: 301 },
      { name: '12 unter der Spur links', x: 150, unten: 12, nach: 299 },
      { name: '12 über dem rechten Pfeil', x: 592, oben: -12, nach: 301 },
      { name: '12 über dem linken Pfeil', x: 8, oben: -12, nach: 299 },
      { name: '12 über dem Schieber, 6 neben ihm', schieber: 6, oben: -12, nach: 300 },
      { name: '12 unter dem Schieber, 6 vor ihm', schieber: -6, unten: 12, nach: 300 },
      { name: '13 über der Spur rechts', x: 450, oben: -13, nach: 301 },
      // Far enough away that neither the band nor the browser's own widening of a touch reach.
      { name: '30 über der Spur, daneben', x: 450, oben: -30, nach: 300, daneben: true },
      { name: '30 unter der Spur, daneben', x: 150, unten: 30, nach: 300, daneben: true },
    ];
    // The focus put straight into a control, without scrolling the client area.
    const fokussieren = (id) => seite.evaluate((i) => document.getElementById(i).focus({ preventScroll: true }), id);
    await fokussieren('sbpos');
    await rollenzu(seite, 300);
    const lagenvorher = await gezeichnet();
    for (const fall of faelle) {
      await fokussieren('sbpos');
      await rollenzu(seite, 300);
      await fokussieren('etdx');
      const [leiste, , schieber] = await gezeichnet();
      const x = fall.schieber === undefined ? leiste.x + fall.x : schieber.x + schieber.width / 2 + fall.schieber;
      const y = fall.oben !== undefined ? leiste.y + fall.oben : leiste.y + leiste.height - 1 + fall.unten;
      await finger(cdp, [[x, y]]);
      await ruhe(seite);
      assert.equal(await position(seite), fall.nach, fall.name);
      assert.equal(await fokus(seite), fall.daneben ? 'etdx' : 'sbpos', `${fall.name}: Fokus`);
    }
    // A tap in the band above the thumb takes it: the finger then drags it.
    const schieber = await kasten(seite, 'sbpos-schieber');
    await finger(cdp, strecke(schieber.x + schieber.width / 2 + 6, schieber.y - 12, 56));
    await ruhe(seite);
    assert.equal(await position(seite), 360, 'Zug aus dem Band über dem Schieber');
    // The bar is drawn where it was: the band is no part of what is shown.
    await rollenzu(seite, 300);
    assert.deepEqual(await gezeichnet(), lagenvorher);
    assert.deepEqual([lagenvorher[0].width, lagenvorher[0].height], [600, 16]);
    await kontext.close();
  });
});
