// The plot at the device's resolution: the canvas's backing store is its CSS size times the
// device pixel ratio in whole pixels, the picture is drawn at that resolution (not a ratio-1
// picture scaled up), and it is drawn anew when the ratio changes while the page is open.

import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { beschriftungskaesten } from '../lib/seite.mjs';
import { pixel, rgb, sitzung, tabelle } from '../lib/sitzung.mjs';

const s = sitzung();

async function leinwand(seite) {
  return seite.evaluate(() => {
    const c = document.getElementById('pbzfeld');
    const r = c.getBoundingClientRect();
    return { breite: c.width, hoehe: c.height, cssbreite: r.width, csshoehe: r.height, dpr: devicePixelRatio };
  });
}

// The x axis is a stroke s device pixels wide through the middle of logical row 200: the device
// rows whose centres lie within s/2 of 200.5 s are black at every column away from the y axis
// and the labels, the rows next to them white.
async function achsepruefen(seite, v, wo) {
  const punkte = await pixel(seite);
  const { breite } = await leinwand(seite);
  const mitte = 200.5 * v;
  const zeilen = [];
  for (let y = Math.floor(mitte - v); y <= Math.ceil(mitte + v); ++y) {
    if (Math.abs(y + 0.5 - mitte) <= v / 2) zeilen.push(y);
  }
  for (const lx of [60, 250, 450]) {
    const x = Math.floor(lx * v);
    for (const y of zeilen) assert.deepEqual(rgb(punkte, x, y, breite), [0, 0, 0], `${wo}: Achse bei (${x}, ${y})`);
    assert.deepEqual(rgb(punkte, x, zeilen[0] - 1, breite), [255, 255, 255], `${wo}: über der Achse bei ${x}`);
    assert.deepEqual(rgb(punkte, x, zeilen.at(-1) + 1, breite), [255, 255, 255], `${wo}: unter der Achse bei ${x}`);
  }
}

// Blocks of r x r device pixels that are not of one colour, outside the label boxes: a picture
// drawn at ratio 1 and scaled up by r has none.
async function gemischteBloecke(seite, r) {
  const punkte = await pixel(seite);
  const { breite, hoehe } = await leinwand(seite);
  const innen = (x, y) => beschriftungskaesten.some(([kx, ky, kb, kh]) => x >= kx && x < kx + kb && y >= ky && y < ky + kh);
  let n = 0;
  for (let by = 0; by + r <= hoehe; by += r)
    for (let bx = 0; bx + r <= breite; bx += r) {
      if (innen(bx / r, by / r)) continue;
      const erste = rgb(punkte, bx, by, breite).join();
      let gemischt = false;
      for (let j = 0; j < r && !gemischt; ++j)
        for (let i = 0; i < r && !gemischt; ++i) gemischt = rgb(punkte, bx + i, by + j, breite).join() !== erste;
      n += gemischt;
    }
  return n;
}

describe('Auflösung', () => {
  for (const v of [1, 1.5, 2, 3]) {
    it(`Verhältnis ${v}: die Leinwand hat die Punkte des Geräts`, async () => {
      const { kontext, seite, fehler } = await s.oeffnen({ verhaeltnis: v });
      try {
        assert.deepEqual(await leinwand(seite), {
          breite: Math.round(600 * v),
          hoehe: Math.round(400 * v),
          cssbreite: 600,
          csshoehe: 400,
          dpr: v,
        });
        // f(x) = x² at position 0: line t crosses the axis far left of the columns looked at.
        await tabelle(seite, { eka: '1', ekb: '0', ekc: '0' });
        await achsepruefen(seite, v, `Verhältnis ${v}, x²`);
        if (Number.isInteger(v) && v > 1) {
          assert.ok((await gemischteBloecke(seite, v)) > 100, 'feiner als vergrößerte Punkte');
        }
        assert.deepEqual(fehler, []);
      } finally {
        await kontext.close();
      }
    });
  }

  it('ein neues Verhältnis bei offener Seite zeichnet neu', async () => {
    const { kontext, seite, fehler } = await s.oeffnen();
    try {
      await tabelle(seite, { eka: '1', ekb: '0', ekc: '0' });
      const cdp = await kontext.newCDPSession(seite);
      // As a zoom does: the CSS viewport shrinks as the ratio grows. Headless chromium reports
      // the new ratio to the page's media query only together with such a change of size.
      const rahmen = () => seite.evaluate(() => new Promise((ok) => requestAnimationFrame(() => requestAnimationFrame(ok))));
      for (const [v, b, h] of [[1.5, 683, 512], [2, 512, 384], [1, 1024, 768]]) {
        await cdp.send('Emulation.setDeviceMetricsOverride', { width: b, height: h, deviceScaleFactor: v, mobile: false });
        await rahmen();
        await seite.waitForFunction((w) => document.getElementById('pbzfeld').width === w, Math.round(600 * v));
        const l = await leinwand(seite);
        assert.equal(l.hoehe, Math.round(400 * v));
        assert.equal(l.cssbreite, 600);
        await achsepruefen(seite, v, `nach dem Wechsel auf ${v}`);
      }
      assert.deepEqual(fehler, []);
    } finally {
      await kontext.close();
    }
  });
});
