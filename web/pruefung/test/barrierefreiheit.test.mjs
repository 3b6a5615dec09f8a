// What assistive technology finds: axe-core (WCAG 2.1 A and AA, and its best practices) reports
// no violation in each state of the window, and the scroll bar names its position and the slope
// that em shows. axe comes in through the test's own script ahead of the page's, so the page
// keeps the content security policy that users get.

import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { wurzel } from '../lib/browser.mjs';
import {
  eingeben, klickmitte, meldungenbeantworten, rollenzu, ruhe, sitzung, tabelle, zustand,
} from '../lib/sitzung.mjs';
import { menuewahl, offenemeldung, rechtsklick } from '../lib/seite.mjs';

const s = sitzung();
const axe = { path: createRequire(import.meta.url).resolve('axe-core/axe.min.js') };
const regeln = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'best-practice'];

async function pruefen(seite) {
  const ergebnis = await seite.evaluate(
    (tags) => window.axe.run(document, { runOnly: { type: 'tag', values: tags }, resultTypes: ['violations'] }),
    regeln,
  );
  return ergebnis.violations.map((v) => ({ regel: v.id, wo: v.nodes.map((n) => n.target.join(' ')) }));
}

// The policy as the page's source states it.
async function richtlinie() {
  const html = await readFile(join(wurzel, 'web', 'seite', 'index.html'), 'utf8');
  return html.match(/http-equiv="Content-Security-Policy" content="([^"]*)"/)[1];
}

describe('Barrierefreiheit', () => {
  for (const herkunft of ['http', 'datei']) {
    it(`axe findet keinen Verstoß in jedem Zustand des Fensters (${herkunft})`, async () => {
      const { seite, kontext, fehler } = await s.oeffnen({ herkunft, vorab: axe });
      // The page runs under its own policy: the same text, and an inline script is refused.
      assert.equal(
        await seite.evaluate(() => document.querySelector('meta[http-equiv="Content-Security-Policy"]').content),
        await richtlinie(),
      );
      const verboten = await seite.evaluate(() => {
        const skript = document.createElement('script');
        skript.textContent = 'window.__eingeschleust = true;';
        document.head.append(skript);
        return window.__eingeschleust === true;
      });
      assert.equal(verboten, false, 'ein eingefügtes Skript lief');

      const zustaende = [
        ['nach dem Start', async () => {}],
        ['mit der Anleitung', async () => klickmitte(seite, 'Anleitung1')],
        ['mit der Information', async () => klickmitte(seite, 'Info1')],
        ['nach dem Schließen der Tafeln', async () => {
          await klickmitte(seite, 'bhilfeende');
          await klickmitte(seite, 'Button5');
        }],
        ['mit vier Koeffizienten und der Ableitung', async () => {
          await tabelle(seite, {}, { art: 1 });
          await klickmitte(seite, 'cbabl');
        }],
        ['mit offenem Kontextmenü und einem Schalter an', async () => {
          await rechtsklick(seite);
          await menuewahl(seite, 'Tangente zeigen');
          await ruhe(seite);
          await rechtsklick(seite);
        }],
        ['mit dem Kontextmenü der Leiste, per Taste geöffnet', async () => {
          await seite.keyboard.press('Escape');
          await klickmitte(seite, 'sbpos-schieber');
          await seite.keyboard.press('Shift+F10');
          await seite.keyboard.press('ArrowDown');
        }],
        ['mit der Wertetabelle, in der der Fokus steht', async () => {
          await seite.keyboard.press('Escape');
          await rechtsklick(seite);
          await menuewahl(seite, 'Wertetabelle zeigen');
          await ruhe(seite);
          await seite.locator('#sgwerte').focus();
        }],
        ['mit offener Meldung', async () => {
          await seite.keyboard.press('Escape');
          await eingeben(seite, 'eka', 'abc');
          await klickmitte(seite, 'bnfunkt');
          await ruhe(seite);
          assert.notEqual(await offenemeldung(seite), null);
        }],
      ];
      for (const [name, herbei] of zustaende) {
        await herbei();
        await ruhe(seite);
        assert.deepEqual(await pruefen(seite), [], name);
      }
      await meldungenbeantworten(seite);
      assert.deepEqual(fehler, []);
      await kontext.close();
    });
  }

  it('die Leiste nennt Position und Steigung, wie em sie zeigt', async () => {
    const wert = (seite) => seite.locator('#sbpos').getAttribute('aria-valuetext');
    for (const [locale, faelle] of [
      ['de-DE', [[300, '0,0100000000000001'], [200, '-1,99'], [0, '-5,9899999999999']]],
      ['en-US', [[300, '0.0100000000000001'], [200, '-1.99']]],
    ]) {
      const { seite, kontext } = await s.oeffnen({ locale });
      assert.equal(await wert(seite), 'Position 0, Steigung 0', `${locale}: nach dem Start`);
      await tabelle(seite, { eka: '1', ekb: '0', ekc: '0' }, { art: 0 });
      await klickmitte(seite, 'sbpos-rechts');
      await ruhe(seite);
      for (const [p, steigung] of faelle) {
        await rollenzu(seite, p);
        assert.equal((await zustand(seite)).em, steigung, `${locale}, p=${p}: em`);
        assert.equal(await wert(seite), `Position ${p}, Steigung ${steigung}`, `${locale}, p=${p}`);
      }
      // At the end the second sample lies outside the table and em shows no slope.
      await seite.keyboard.press('End');
      await ruhe(seite);
      assert.equal((await zustand(seite)).em, '', `${locale}, p=600: em`);
      assert.equal(await wert(seite), 'Position 600', `${locale}, p=600`);
      await rollenzu(seite, faelle.at(-1)[0]);
      // A new table changes the slope at the same position, without the bar being moved.
      const [p, vorher] = faelle.at(-1);
      await tabelle(seite, { eka: '0', ekb: '2' });
      await ruhe(seite);
      const em = (await zustand(seite)).em;
      assert.notEqual(em, vorher, `${locale}: em nach der neuen Tabelle`);
      assert.equal(await wert(seite), `Position ${p}, Steigung ${em}`, `${locale}: neue Tabelle`);
      await kontext.close();
    }
  });
});
