// The page stores nothing and sends nothing: after loading no request at all, whatever the
// user does (copying and saving the picture included); no cookie, no storage.

import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { anwenden, menuewahl, rechtsklick } from '../lib/seite.mjs';
import { aktionen } from '../lib/zufall.mjs';
import { sitzung } from '../lib/sitzung.mjs';
import { dateiurl } from '../lib/browser.mjs';

const s = sitzung();

describe('Datenschutz', () => {
  for (const herkunft of ['http', 'datei']) {
    it(`sendet nach dem Laden nichts und speichert nichts (${herkunft})`, async () => {
      const { seite, kontext } = await s.oeffnen({ herkunft });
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
      const ablage = await seite.evaluate(async () => ({
        cookie: document.cookie,
        local: localStorage.length,
        session: sessionStorage.length,
        datenbanken: (await indexedDB.databases()).length,
        caches: 'caches' in window ? (await caches.keys()).length : 0,
      }));
      assert.deepEqual(ablage, { cookie: '', local: 0, session: 0, datenbanken: 0, caches: 0 });
      assert.deepEqual(await kontext.cookies(), []);
      await kontext.close();
    });
  }

  for (const herkunft of ['http', 'datei']) {
    it(`lädt nur aus dem eigenen Ordner (${herkunft})`, async () => {
      const { kontext, anfragen } = await s.oeffnen({ herkunft });
      const ordner = herkunft === 'http' ? s.server.url : dateiurl().replace(/index\.html$/, '');
      assert.ok(anfragen.length > 0);
      assert.deepEqual(anfragen.filter((u) => !u.startsWith(ordner) && !u.startsWith('data:')), []);
      assert.deepEqual(s.server.anfragen.filter((a) => a.fehlt), [], 'nichts fehlt');
      await kontext.close();
    });
  }
});
