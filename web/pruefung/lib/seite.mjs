// What the tests do with the page: wait until it is idle, answer its messages, apply one user
// action, read the state through the test hook and the canvas.

export const felder = ['eka', 'ekb', 'ekc', 'ekd', 'eke', 'etdx'];
// The switches of the plot field's context menu, as the comparison run numbers them.
export const schaltertexte = ['Tangente zeigen', 'Ableitung f′ zeigen', 'Steigungsdreieck zeigen', 'Wertetabelle zeigen'];

// The four axis labels are drawn by each platform's own text rendering; their cells (at
// 520/5/305/305, 210/210/5/385, 13 high) are left out of every pixel comparison, with a
// generous margin and room for wider letters than the desktop's.
export const beschriftungskaesten = [
  [516, 206, 84, 21],
  [1, 206, 44, 21],
  [301, 1, 94, 21],
  [301, 381, 44, 21],
];

// Two tasks later whatever the last input started (a paint, a deferred message, the promise
// chain of a command) has run: the page does its work in its event handlers and promises.
export async function ruhe(seite) {
  await meldungsblick(seite, true);
}

export async function zustand(seite) {
  return seite.evaluate(() => window.ableitung.zustand());
}

// Only the focus: the whole state carries both tables, a round trip of some 20 kB.
export async function fokus(seite) {
  return seite.evaluate(() => window.ableitung.zustand().fokus);
}

// The open message as shown, or null: visible as Playwright takes it (a box of some size, not
// hidden by the visibility property), its texts as they read on screen. In one round trip, after
// two tasks when `warten` (see ruhe).
function meldungsblick(seite, warten) {
  return seite.evaluate(async (warten) => {
    if (warten) await new Promise((ok) => setTimeout(() => setTimeout(ok, 0), 0));
    const m = document.getElementById('meldung');
    const k = m.getBoundingClientRect();
    if (k.width === 0 || k.height === 0 || getComputedStyle(m).visibility === 'hidden') return null;
    return { titel: m.querySelector('.titel').innerText.trim(), text: m.querySelector('.text').innerText.trim() };
  }, warten);
}

export async function offenemeldung(seite) {
  return meldungsblick(seite, false);
}

// Answers every message that is open or opens while answering, each with `antwort` (a click
// on OK, Enter or Escape); returns them in order as {titel, text}.
export async function meldungenbeantworten(seite, antwort = 'ok') {
  const gesehen = [];
  for (let runde = 0; runde < 50; ++runde) {
    const m = await meldungsblick(seite, true);
    if (!m) return gesehen;
    gesehen.push(m);
    if (antwort === 'enter') await seite.keyboard.press('Enter');
    else if (antwort === 'escape') await seite.keyboard.press('Escape');
    else await seite.locator('#meldungok').click();
  }
  throw new Error(`nach 50 Meldungen noch immer eine offen: ${JSON.stringify(gesehen.slice(-3))}`);
}

// A click at the middle of a control; whatever lies on top there receives it.
export async function klickmitte(seite, id) {
  const kasten = await seite.locator(`#${id}`).boundingBox();
  if (!kasten) throw new Error(`#${id} hat keinen Platz auf der Seite`);
  await seite.mouse.click(kasten.x + kasten.width / 2, kasten.y + kasten.height / 2);
}

export async function sichtbar(seite, id) {
  return seite.locator(`#${id}`).isVisible();
}

// Replaces the whole text of a field by typing, as a user does after selecting it.
export async function tippeein(seite, id, text) {
  await seite.evaluate((i) => document.getElementById(i).select(), id);
  await seite.keyboard.press('Backspace');
  if (text.length) await seite.keyboard.type(text);
}

// One action of the list that the desktop replay program reads (same meaning, same skips);
// returns the messages it brought, answered with the action's `antwort`.
export async function anwenden(seite, aktion) {
  const antwort = aktion.antwort ?? 'ok';
  const meldungen = [];
  switch (aktion.a) {
    case 'tippen': {
      if (!(await sichtbar(seite, aktion.ziel))) break;
      await klickmitte(seite, aktion.ziel);
      meldungen.push(...(await meldungenbeantworten(seite, antwort)));
      if ((await fokus(seite)) !== aktion.ziel) break; // the focus move was dropped
      await tippeein(seite, aktion.ziel, aktion.text);
      break;
    }
    case 'klick': {
      if (aktion.ziel === 'Button1' || !(await sichtbar(seite, aktion.ziel))) break;
      await klickmitte(seite, aktion.ziel);
      break;
    }
    case 'enter': {
      const f = await fokus(seite);
      if (f === 'Memo1' || f === 'Memo3' || f === 'Button1') break;
      await seite.keyboard.press('Enter');
      break;
    }
    case 'tab':
      await seite.keyboard.press(aktion.rueck ? 'Shift+Tab' : 'Tab');
      break;
    case 'taste':
      // On the scroll bar or the value table, as the desktop replays it.
      if (['sbpos', 'sgwerte'].includes(await fokus(seite))) await seite.keyboard.press(aktion.taste);
      break;
    case 'schalter': {
      // A right click at (10, 390) of the plot field, where no panel lies, then the switch.
      if (!(await seite.evaluate(() => window.ableitung.zustand().feldsichtbar))) break;
      const k = await seite.locator('#pbzfeld').boundingBox();
      const [x, y] = [k.x + 10, k.y + 390];
      if ((await seite.evaluate(([x, y]) => document.elementFromPoint(x, y)?.id, [x, y])) !== 'pbzfeld') break;
      await seite.mouse.click(x, y, { button: 'right' });
      await menuewahl(seite, schaltertexte[aktion.n]);
      break;
    }
    default:
      throw new Error(`unbekannte Aktion ${aktion.a}`);
  }
  meldungen.push(...(await meldungenbeantworten(seite, antwort)));
  return meldungen;
}

// The context menu as it shows: its rows (null for a separator), the switches' states, the
// highlighted row and its top left corner; null while it is closed.
export async function menue(seite) {
  return seite.evaluate(() => {
    const m = document.getElementById('kontextmenue');
    if (m.hidden) return null;
    const a = document.activeElement;
    const k = m.getBoundingClientRect();
    return {
      zeilen: [...m.children].map((e) => (e.getAttribute('role') === 'separator' ? null : e.textContent)),
      rollen: [...m.children].map((e) => e.getAttribute('role')),
      an: [...m.querySelectorAll('[role=menuitemcheckbox]')].map((e) => e.getAttribute('aria-checked') === 'true'),
      markiert: a && a.parentElement === m ? a.textContent : null,
      imfokus: m.contains(a),
      links: k.left,
      oben: k.top,
    };
  });
}

// Opens the plot field's menu with the right mouse button at (x, y) of the field.
export async function rechtsklick(seite, id = 'pbzfeld', x = 300, y = 100) {
  const k = await seite.locator(`#${id}`).boundingBox();
  await seite.mouse.click(k.x + x, k.y + y, { button: 'right' });
}

// Clicks the open menu's entry of that text.
export async function menuewahl(seite, text) {
  const genau = new RegExp(`^${text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}$`);
  const zeile = seite.locator('#kontextmenue > .menuezeile').filter({ hasText: genau });
  const k = await zeile.boundingBox();
  if (!k) throw new Error(`kein Eintrag "${text}" im Kontextmenü`);
  await seite.mouse.move(k.x + k.width / 2, k.y + k.height / 2);
  await seite.mouse.down();
  await seite.mouse.up();
}

// The plot's pixels as RGBA bytes, row by row.
export async function pixel(seite) {
  const b64 = await seite.evaluate(() => {
    const c = document.getElementById('pbzfeld');
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let s = '';
    for (let i = 0; i < d.length; i += 0x8000) s += String.fromCharCode.apply(null, d.subarray(i, i + 0x8000));
    return btoa(s);
  });
  return new Uint8Array(Buffer.from(b64, 'base64'));
}

export function rgb(punkte, x, y, breite = 600) {
  const i = (y * breite + x) * 4;
  return [punkte[i], punkte[i + 1], punkte[i + 2]];
}

export const imkasten = (x, y, kaesten) =>
  kaesten.some(([kx, ky, kb, kh]) => x >= kx && x < kx + kb && y >= ky && y < ky + kh);

// The box left out around a label of the switches (its cell's corner at x, y of the field, its
// text), in device pixels at ratio s: room for letters up to 8 pixels wide and a pixel for a
// fractional edge, as the desktop side takes it.
export function zusatzkasten(x, y, text, s) {
  return [
    Math.floor((x - 4) * s) - 1,
    Math.floor((y - 4) * s) - 1,
    Math.ceil((8 * text.length + 8) * s) + 2,
    Math.ceil(21 * s) + 2,
  ];
}

// The state in the shape the desktop replay program prints (see tests/vergleich/), hashed in
// the page the same way: SHA-256 of the tables' hex digits, of the R, G, B bytes outside the
// label boxes (the fixed ones in device pixels, and one around each label of the switches: the
// labels whose corner lies in none of the fixed boxes, listed as zusatztexte).
export async function vergleichszustand(seite, meldungen, kaesten = beschriftungskaesten) {
  const { beschriftungen, s } = await seite.evaluate(() => ({
    beschriftungen: window.ableitung.zustand().beschriftungen,
    s: window.devicePixelRatio,
  }));
  const zusatztexte = beschriftungen.filter(([x, y]) => !imkasten(Math.floor(x * s), Math.floor(y * s), kaesten));
  const textkaesten = zusatztexte.map(([x, y, text]) => zusatzkasten(x, y, text, s));
  const z = await seite.evaluate(async ({ felder, kaesten, textkaesten }) => {
    const h = window.ableitung.zustand();
    const el = (id) => document.getElementById(id);
    const zu = (e) => (e.matches('input') ? e : e.querySelector('input'));
    const hex = async (bytes) =>
      [...new Uint8Array(await crypto.subtle.digest('SHA-256', bytes))]
        .map((b) => b.toString(16).padStart(2, '0'))
        .join('');
    const texte = {};
    for (const id of felder) texte[id] = el(id).value;
    const sichtbar = {};
    for (const id of ['ekd', 'eke', 'gbhilfe', 'gbinfo']) sichtbar[id] = el(id).checkVisibility({ visibilityProperty: true });
    const art = [0, 1, 2].find((i) => zu(el(`rgfunktauswahl${i}`)).checked) ?? -1;
    const tabellen = await hex(new TextEncoder().encode(h.fwerte.join('') + h.ablwerte.join('')));
    const c = el('pbzfeld');
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    // Row by row, the stretches between the boxes that cover the row: the pixels outside every
    // box in their order, without a test per pixel (a picture at ratio 3 has 2.16 million).
    // Kept on the page, so that its loop stays compiled from one state to the next.
    window.__rgbausserhalb ??= (d, breite, hoehe, boxen) => {
      const aus = new Uint8Array(breite * hoehe * 3);
      let n = 0;
      for (let y = 0; y < hoehe; ++y) {
        const bedeckt = boxen
          .filter(([, ky, , kh]) => y >= ky && y < ky + kh)
          .map(([kx, , kb]) => [kx, kx + kb])
          .sort((a, b) => a[0] - b[0]);
        bedeckt.push([breite, breite]);
        let x = 0;
        for (const [von, bis] of bedeckt) {
          for (let i = (y * breite + x) * 4, ende = (y * breite + Math.min(von, breite)) * 4; i < ende; i += 4) {
            aus[n++] = d[i];
            aus[n++] = d[i + 1];
            aus[n++] = d[i + 2];
          }
          x = Math.max(x, bis);
        }
      }
      return aus.subarray(0, n);
    };
    const rgb = window.__rgbausserhalb(d, c.width, c.height, kaesten.concat(textkaesten));
    return {
      em: h.em,
      emLinks: h.emLinks,
      feldsichtbar: h.feldsichtbar,
      fokus: h.fokus ?? null,
      texte,
      sichtbar,
      art,
      cbabl: zu(el('cbabl')).checked,
      sbpos: Number(el('sbpos').getAttribute('aria-valuenow')),
      tabellen,
      bild: await hex(rgb),
      // Only while the value table is shown, as the desktop prints it.
      ...(h.tabelle ? { tabelle: h.tabelle } : {}),
    };
  }, { felder, kaesten, textkaesten });
  z.zusatztexte = zusatztexte;
  z.meldungen = meldungen.map((m) => [
    m.titel === 'Information' ? 'information' : m.titel === 'Ableitung' ? 'fehler' : `Titel ${m.titel}`,
    m.text,
  ]);
  return z;
}

// Bit pattern of a double as 16 lower-case hex digits, as the hook gives table entries.
export function bits(zahl) {
  const v = new DataView(new ArrayBuffer(8));
  v.setFloat64(0, zahl);
  return v.getBigUint64(0).toString(16).padStart(16, '0');
}
