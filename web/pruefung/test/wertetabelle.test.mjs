// The value table beside the controls: switched on and off in the context menu; the texts of
// the rows in view as the core gives them (and a few as the sampling makes them); only those
// rows in the document; the marks of p and of the second sample; its keys, a click or a tap on
// a row, Ctrl+C; its place in the Tab order.

import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { menue, menuewahl, rechtsklick } from '../lib/seite.mjs';
import {
  eingeben, fokus, klickmitte, meldungenbeantworten, position, rollenzu, ruhe, sitzung, tabelle,
} from '../lib/sitzung.mjs';

const s = sitzung();
// A screen of 1280 × 800, on which the table lies beside the controls.
const bildschirm = { viewport: { width: 1280, height: 800 } };
const spaltennummer = { x: 0, 'f(x)': 1, Differenzenquotient: 2, 'f′(x)': 3 };

async function schalten(seite, text) {
  await rechtsklick(seite);
  await menuewahl(seite, text);
  await ruhe(seite);
}

// What the table shows: its header, the rows in the document (number from aria-rowindex, cell
// texts, marks, the core's texts of the same cells), and the part of the page the rows' view
// takes (below the header, above a horizontal scroll bar).
async function blick(seite) {
  return seite.evaluate((spaltennummer) => {
    const g = document.getElementById('sgwerte');
    if (!g.checkVisibility({ visibilityProperty: true })) return null;
    const kopf = [...g.querySelectorAll('[role=rowgroup] [role=columnheader]')].map((e) => e.textContent);
    const reihen = [...g.querySelectorAll('[role=rowgroup] > [role=row]')]
      .filter((r) => r.getAttribute('aria-rowindex') !== '1')
      .map((r) => {
        const zeile = Number(r.getAttribute('aria-rowindex')) - 2;
        const k = r.getBoundingClientRect();
        return {
          zeile,
          zellen: [...r.querySelectorAll('[role=gridcell]')].map((z) => z.textContent),
          kern: kopf.map((t) => window.ableitung.tabellenzelle(zeile, spaltennummer[t])),
          gewaehlt: r.getAttribute('aria-selected') === 'true',
          farbe: getComputedStyle(r).backgroundColor,
          oben: k.top,
          unten: k.bottom,
        };
      })
      .sort((a, b) => a.zeile - b.zeile);
    const k = g.getBoundingClientRect();
    return {
      rolle: g.getAttribute('role'),
      name: g.getAttribute('aria-label'),
      zeilenzahl: g.getAttribute('aria-rowcount'),
      kopf,
      reihen,
      sicht: [g.querySelector('[role=columnheader]').getBoundingClientRect().bottom, k.top + g.clientTop + g.clientHeight],
    };
  }, spaltennummer);
}

const imblick = (r, [oben, unten]) => r.oben >= oben - 0.5 && r.unten <= unten + 0.5;
const reihe = (b, zeile) => b.reihen.find((r) => r.zeile === zeile);
const ohne = 'rgba(0, 0, 0, 0)'; // the table's white shows through

// The rows in the document are those in view and at most a few beyond; each shows the core's
// texts of its cells.
function pruefenreihen(b, wo) {
  assert.ok(b.reihen.length > 0 && b.reihen.length < 100, `${wo}: ${b.reihen.length} Zeilen im Dokument`);
  const hoehe = b.reihen[0].unten - b.reihen[0].oben;
  for (const r of b.reihen) {
    assert.ok(r.unten > b.sicht[0] - 3 * hoehe && r.oben < b.sicht[1] + 3 * hoehe, `${wo}: Zeile ${r.zeile} weit außerhalb`);
    assert.deepEqual(r.zellen, r.kern, `${wo}: Zeile ${r.zeile}`);
  }
  // No row in view is missing.
  const gezeigt = b.reihen.filter((r) => r.unten > b.sicht[0] && r.oben < b.sicht[1]).map((r) => r.zeile);
  assert.ok(gezeigt.length >= Math.floor((b.sicht[1] - b.sicht[0]) / hoehe), `${wo}: nur ${gezeigt.length} Zeilen zu sehen`);
  assert.deepEqual(gezeigt, gezeigt.map((_, i) => gezeigt[0] + i), `${wo}: Lücke`);
}

// The marks: p's row selected (and in view, in the highlight colour), l's row marked when it
// lies in the table, every other row white.
function pruefenmarken(b, p, l, wo) {
  for (const r of b.reihen) {
    assert.equal(r.gewaehlt, r.zeile === p, `${wo}: aria-selected der Zeile ${r.zeile}`);
    const farbe = r.zeile === p ? 'rgb(0, 0, 128)' : r.zeile === l ? 'rgb(166, 202, 240)' : ohne;
    assert.equal(r.farbe, farbe, `${wo}: Farbe der Zeile ${r.zeile}`);
  }
  const g = reihe(b, p);
  assert.ok(g && imblick(g, b.sicht), `${wo}: die Zeile von p ist nicht zu sehen`);
  if (l <= 600) assert.ok(reihe(b, l) || Math.abs(l - p) > 30, `${wo}: die Zeile von l fehlt`);
}

describe('Wertetabelle', () => {
  it('kommt mit dem vierten Schalter und zeigt die Texte des Kerns, nur die Zeilen im Blick', async () => {
    // 1024 × 768: the client area scrolls to the table while it is shown.
    const { seite, kontext, fehler } = await s.oeffnen();
    await rechtsklick(seite);
    let m = await menue(seite);
    assert.deepEqual(m.zeilen.slice(-4), ['Tangente zeigen', 'Ableitung f′ zeigen', 'Steigungsdreieck zeigen', 'Wertetabelle zeigen']);
    assert.deepEqual(m.rollen.slice(-4), Array(4).fill('menuitemcheckbox'));
    assert.deepEqual(m.an, [false, false, false, false]);
    await seite.keyboard.press('Escape');
    assert.equal(await blick(seite), null, 'beim Start verborgen');
    // Hidden it takes no room: nothing to scroll to. On and off again: the window as it was.
    const breiten = () => seite.evaluate(() => [document.getElementById('fenster').scrollWidth, window.innerWidth]);
    assert.deepEqual(await breiten(), [1024, 1024]);
    const vorher = await seite.screenshot();
    await schalten(seite, 'Wertetabelle zeigen');
    await schalten(seite, 'Wertetabelle zeigen');
    assert.ok((await seite.screenshot()).equals(vorher), 'das Fenster nach Ein- und Ausschalten');
    assert.deepEqual(await breiten(), [1024, 1024], 'ausgeschaltet');

    await schalten(seite, 'Wertetabelle zeigen');
    let b = await blick(seite);
    assert.deepEqual([b.rolle, b.name, b.zeilenzahl], ['grid', 'Wertetabelle', '602']);
    assert.deepEqual(b.kopf, ['x', 'f(x)', 'Differenzenquotient']);
    pruefenreihen(b, 'Nullen');
    assert.deepEqual(reihe(b, 0).zellen, ['-3', '0', ''], 'vor jedem Befehl die Nullen');
    assert.deepEqual(reihe(b, 1).zellen.slice(0, 2), ['-2,99', '0']);
    pruefenmarken(b, 0, 1, 'Start');
    await rechtsklick(seite);
    assert.deepEqual((await menue(seite)).an, [false, false, false, true]);
    await seite.keyboard.press('Escape');

    // A command's tables come into the table: f(x) = x².
    await tabelle(seite, { eka: '1', ekb: '0', ekc: '0' }, { art: 0 });
    b = await blick(seite);
    pruefenreihen(b, 'x²');
    assert.deepEqual(reihe(b, 0).zellen.slice(0, 2), ['-3', '9']);

    // Scrolled as a wheel scrolls it: the rows around 300, and no longer those at the top (the
    // scroll event comes with the next frame).
    await seite.evaluate(async () => {
      document.getElementById('sgwerte').scrollTop = 290 * document.querySelector('#sgwerte .koerper > [role=row]').offsetHeight;
      await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
    });
    b = await blick(seite);
    pruefenreihen(b, 'bei 300');
    assert.equal(reihe(b, 300).zellen[0], '0');
    assert.equal(reihe(b, 0), undefined);

    // The derivative's column comes with the tangent; its pass brings p's row back into view.
    await schalten(seite, 'Tangente zeigen');
    b = await blick(seite);
    assert.deepEqual(b.kopf, ['x', 'f(x)', 'Differenzenquotient', 'f′(x)']);
    pruefenreihen(b, 'mit f′');
    assert.equal(reihe(b, 0).zellen[3], '-6');

    await schalten(seite, 'Wertetabelle zeigen');
    assert.equal(await blick(seite), null, 'ausgeschaltet');
    assert.deepEqual(fehler, []);
    await kontext.close();
  });

  it('markiert die Zeilen von p und dem zweiten Punkt und hält p im Blick', async () => {
    const { seite, kontext, fehler } = await s.oeffnen({ geraet: bildschirm });
    await tabelle(seite, { eka: '1', ekb: '0', ekc: '0' }, { art: 0 });
    await schalten(seite, 'Wertetabelle zeigen');
    for (const t of [1, 50]) {
      await eingeben(seite, 'etdx', String(t));
      await klickmitte(seite, 'sbpos-schieber');
      for (const p of [300, 600, 0, 599]) {
        await rollenzu(seite, p);
        const b = await blick(seite);
        pruefenmarken(b, p, p + t, `t=${t}, p=${p}`);
        pruefenreihen(b, `t=${t}, p=${p}`);
      }
    }
    assert.deepEqual(fehler, []);
    await kontext.close();
  });

  it('nimmt Pfeile, Bild, Pos1, Ende, einen Klick und Strg+C; ist der letzte Tab-Halt', async () => {
    const { seite, kontext, fehler } = await s.oeffnen({
      geraet: { ...bildschirm, permissions: ['clipboard-read', 'clipboard-write'] },
    });
    await tabelle(seite, { eka: '1', ekb: '0', ekc: '0' }, { art: 0 });
    await schalten(seite, 'Wertetabelle zeigen');
    await seite.locator('#bnfunkt').focus();
    await seite.keyboard.press('Tab');
    assert.equal(await fokus(seite), 'sgwerte', 'Tab nach dem letzten Steuerelement');
    await seite.keyboard.press('Tab');
    assert.equal(await fokus(seite), 'rgfunktauswahl0', 'und weiter von vorn');
    await seite.keyboard.press('Shift+Tab');
    assert.equal(await fokus(seite), 'sgwerte', 'Shift+Tab von vorn');

    let b = await blick(seite);
    const seitenzeilen = Math.floor((b.sicht[1] - b.sicht[0]) / (b.reihen[0].unten - b.reihen[0].oben));
    let p = 0;
    for (const [taste, soll] of [
      ['ArrowDown', 1], ['ArrowDown', 2], ['ArrowUp', 1], ['ArrowUp', 0], ['ArrowUp', 0],
      ['PageDown', seitenzeilen], ['PageDown', 2 * seitenzeilen], ['PageUp', seitenzeilen],
      ['End', 600], ['ArrowDown', 600], ['ArrowUp', 599], ['Home', 0],
    ]) {
      await seite.keyboard.press(taste);
      await ruhe(seite);
      p = await position(seite);
      assert.equal(p, soll, `${taste} nach ${soll}`);
      b = await blick(seite);
      pruefenmarken(b, p, p + 1, `nach ${taste}`);
    }
    assert.equal(await fokus(seite), 'sgwerte', 'die Tasten lassen den Fokus in der Tabelle');

    // A click on a row: the position and the marks go there.
    await seite.locator('#sgwerte [aria-rowindex="12"]').click();
    await ruhe(seite);
    assert.equal(await position(seite), 10);
    pruefenmarken(await blick(seite), 10, 11, 'nach dem Klick');

    // Ctrl+C: the header and the two marked rows, as the table text gives them.
    await seite.evaluate(() => navigator.clipboard.writeText('vorher'));
    await seite.keyboard.press('Control+c');
    const text = await seite.evaluate(async () => {
      let t = 'vorher';
      for (let i = 0; i < 200 && t === 'vorher'; ++i) {
        await new Promise((r) => setTimeout(r, 50));
        t = await navigator.clipboard.readText();
      }
      return t;
    });
    b = await blick(seite);
    assert.equal(text, [b.kopf, reihe(b, 10).zellen, reihe(b, 11).zellen, []].map((z) => z.join('\t')).join('\n'));
    assert.equal(reihe(b, 10).zellen[0], '-2,9');

    // While etdx holds no whole number the click on a row is dropped after its message.
    await eingeben(seite, 'etdx', '1,5');
    await seite.locator('#sgwerte [aria-rowindex="32"]').click();
    assert.deepEqual(await meldungenbeantworten(seite), [{ titel: 'Information', text: 'Angabe für Schrittweite muss ganzzahlig sein!' }]);
    assert.equal(await position(seite), 10, 'der Klick bewegt nichts');
    assert.equal(await fokus(seite), 'etdx');
    assert.deepEqual(fehler, []);
    await kontext.close();
  });

  it('nimmt das Tippen eines Fingers auf eine Zeile', async () => {
    const { seite, kontext, fehler } = await s.oeffnen({ geraet: { ...bildschirm, hasTouch: true } });
    await schalten(seite, 'Wertetabelle zeigen');
    const k = await seite.locator('#sgwerte [aria-rowindex="7"]').boundingBox();
    await seite.touchscreen.tap(k.x + k.width / 2, k.y + k.height / 2);
    await ruhe(seite);
    assert.equal(await position(seite), 5);
    assert.equal(await fokus(seite), 'sgwerte');
    pruefenmarken(await blick(seite), 5, 6, 'nach dem Tippen');
    assert.deepEqual(fehler, []);
    await kontext.close();
  });
});
