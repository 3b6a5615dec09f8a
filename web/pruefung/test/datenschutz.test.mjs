// The page stores nothing and sends nothing: after loading no request at all, whatever the
// user does (copying and saving the picture included); no cookie, no storage. Served over http
// it keeps its own files for a start without a network (its service worker, which fetches them
// once after the first start): one cache, holding exactly these files, and nothing else.

import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { anwenden, menuewahl, rechtsklick } from '../lib/seite.mjs';
import { aktionen } from '../lib/zufall.mjs';
import { sitzung } from '../lib/sitzung.mjs';
import { dateiurl, seitenordner } from '../lib/browser.mjs';
import { readdir } from 'node:fs/promises';

const s = sitzung();

// Over http the page's worker is active once it has its files: only then does the page stand
// still. Opened as a file it has none.
async function dienstbereit(seite, herkunft) {
  if (herkunft === 'http') await seite.evaluate(() => navigator.serviceWorker.ready);
}

describe('Datenschutz', () => {
  for (const herkunft of ['http', 'datei']) {
    it(`sendet nach dem Laden nichts und speichert nichts (${herkunft})`, async () => {
      const { seite, kontext } = await s.oeffnen({ herkunft });
      await dienstbereit(seite, herkunft);
      const anfragen = [];
      kontext.on('request', (r) => anfragen.push(r.url()));
      const serverzahl = s.server.anfragen.length;
      // The context menu's entries too: the clipboard and the downloads stay in the browser
      // (a download's only address is one of its memory).
      for (const eintrag of ['Tangente zeigen', 'Bild kopieren', 'Wertetabelle kopieren', 'Bild als PNG speichern …', 'Bild als SVG speichern …']) {
        const kommt = eintrag.includes('speichern') ? seite.waitForEvent('download') : null;
        await rechtsklick(seite);
        await menuewahl(seite, eintrag);
        if (kommt) await (await kommt).path();
      }
      // A short random use of every control, messages included.
      for (const a of aktionen(60, 7, ',')) await anwenden(seite, a);
      assert.deepEqual(anfragen.filter((u) => !u.startsWith('blob:')), []);
      assert.equal(s.server.anfragen.length, serverzahl);
      const ablage = await seite.evaluate(async () => {
        const gehalten = {};
        for (const name of 'caches' in window ? await caches.keys() : []) {
          const c = await caches.open(name);
          gehalten[name] = (await c.keys()).map((r) => r.url).sort();
        }
        // A page opened as a file may not even ask for workers.
        const dienste = location.protocol === 'file:' ? [] : await navigator.serviceWorker.getRegistrations();
        return {
          cookie: document.cookie,
          local: localStorage.length,
          session: sessionStorage.length,
          datenbanken: (await indexedDB.databases()).length,
          dienste: dienste.map((d) => d.active?.scriptURL),
          caches: Object.keys(gehalten).map((n) => n.replace(/[0-9a-f]{64}$/, 'STAND')),
          dateien: Object.values(gehalten).flat(),
        };
      });
      const seitendateien = (await readdir(seitenordner)).filter((n) => n !== 'dienst.js').sort();
      assert.deepEqual(ablage, {
        cookie: '',
        local: 0,
        session: 0,
        datenbanken: 0,
        ...(herkunft === 'http'
          ? { dienste: [`${s.server.url}dienst.js`], caches: ['ableitung / STAND'], dateien: seitendateien.map((n) => s.server.url + n) }
          : { dienste: [], caches: [], dateien: [] }),
      });
      assert.deepEqual(await kontext.cookies(), []);
      await kontext.close();
    });
  }

  for (const herkunft of ['http', 'datei']) {
    it(`lädt nur aus dem eigenen Ordner (${herkunft})`, async () => {
      const { kontext, seite, anfragen } = await s.oeffnen({ herkunft });
      await dienstbereit(seite, herkunft); // its requests too
      const ordner = herkunft === 'http' ? s.server.url : dateiurl().replace(/index\.html$/, '');
      assert.ok(anfragen.length > 0);
      assert.deepEqual(anfragen.filter((u) => !u.startsWith(ordner) && !u.startsWith('data:')), []);
      assert.deepEqual(s.server.anfragen.filter((a) => a.fehlt), [], 'nichts fehlt');
      await kontext.close();
    });
  }
});
