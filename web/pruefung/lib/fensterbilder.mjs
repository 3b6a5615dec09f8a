// The window's pictures in the designed layout, as the page shows them in a few states, and
// their comparison pixel for pixel (decoded by the browser itself).

import { fileURLToPath } from 'node:url';
import { klickmitte, meldungenbeantworten, menuewahl, rechtsklick, ruhe, tippeein } from './seite.mjs';

// Where the pictures lie (written by fensterbilder.mjs), and the view they are taken in.
export const bilderordner = fileURLToPath(new URL('../bilder/', import.meta.url));
export const fensteransicht = { viewport: { width: 1280, height: 900 } };

// The states, each reached from the page as it opens; every one shows other controls, texts
// and marks (focus, default button, ticks, a panel over the plot, the modal box).
export const fensterzustaende = {
  start: async () => {},
  rechnung: async (seite) => {
    await klickmitte(seite, 'rgfunktauswahl2');
    await klickmitte(seite, 'cbabl');
    await klickmitte(seite, 'bnfunkt');
    await meldungenbeantworten(seite);
    await klickmitte(seite, 'sbpos-schieber');
    for (let i = 0; i < 25; ++i) await seite.keyboard.press('PageDown');
    await rechtsklick(seite, 'pbzfeld', 500, 300);
    await menuewahl(seite, 'Tangente zeigen');
    await ruhe(seite);
    await rechtsklick(seite, 'pbzfeld', 500, 300);
  },
  tafeln: async (seite) => {
    await klickmitte(seite, 'Anleitung1');
    await klickmitte(seite, 'Info1');
  },
  meldung: async (seite) => {
    await klickmitte(seite, 'etdx');
    await tippeein(seite, 'etdx', 'x');
    await klickmitte(seite, 'bnfunkt');
  },
};

export async function fensterbild(seite, zustand) {
  await fensterzustaende[zustand](seite);
  await ruhe(seite);
  return seite.screenshot({ caret: 'hide', animations: 'disabled' });
}

// How two PNG pictures differ: the number of pixels and the box around them (null: alike).
export async function bildvergleich(browser, a, b) {
  const seite = await browser.newPage();
  try {
    return await seite.evaluate(async ([a, b]) => {
      const punkte = async (base64) => {
        const bytes = Uint8Array.from(atob(base64), (z) => z.charCodeAt(0));
        const bild = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
        const c = new OffscreenCanvas(bild.width, bild.height);
        const g = c.getContext('2d');
        g.drawImage(bild, 0, 0);
        return { breite: bild.width, hoehe: bild.height, d: g.getImageData(0, 0, bild.width, bild.height).data };
      };
      const [p, q] = await Promise.all([punkte(a), punkte(b)]);
      if (p.breite !== q.breite || p.hoehe !== q.hoehe) return { masse: [p.breite, p.hoehe, q.breite, q.hoehe] };
      let anders = 0;
      let kasten = null;
      for (let y = 0; y < p.hoehe; ++y)
        for (let x = 0; x < p.breite; ++x) {
          const i = 4 * (y * p.breite + x);
          if (p.d[i] !== q.d[i] || p.d[i + 1] !== q.d[i + 1] || p.d[i + 2] !== q.d[i + 2]) {
            ++anders;
            kasten = kasten
              ? [Math.min(kasten[0], x), Math.min(kasten[1], y), Math.max(kasten[2], x), Math.max(kasten[3], y)]
              : [x, y, x, y];
          }
        }
      return anders ? { anders, kasten } : null;
    }, [a.toString('base64'), b.toString('base64')]);
  } finally {
    await seite.close();
  }
}
