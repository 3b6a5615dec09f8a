// A seeded list of random user actions for the comparison of desktop and page: texts typed
// into every field (bad ones included), kind changes, the table command by button and by
// Enter, Tab and Shift+Tab, scroll keys and arrow clicks, the check box, menu and panels,
// and how each message is answered; with `schalter`, also the four switches of the plot
// field's context menu.

// mulberry32: a small, well-mixed 32-bit generator; the run only needs to be repeatable.
function generator(keim) {
  let a = keim >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const textvorrat = [
  '1', '0', '-1', '2,5', '2.5', '1e308', '1e-400', ' -1,5E+1 ', '', ' ', 'abc', '$A', '0x10', '-$10',
  '1e400', '2147483648', '$FFFFFFFF', '3 ', ' 3', ',', '.', '1,000', '1.000', '1e5000', '0,125',
  '-0,005', '10', '-10', '600', '-600', '1e307', '2e306', '1,7e308', '5', '-3', '0,3', '-0.3', 'x1F',
  '007', '+3', '1e2', '2e', '\u00a01', '0,5', '-2', '0,01', '100',
];
const zeichen = '0123456789,.+-eE $xXAaF';
const tasten = ['ArrowRight', 'ArrowLeft', 'Home', 'End', 'PageDown', 'PageUp', 'ArrowDown', 'ArrowUp'];
const antworten = ['ok', 'enter', 'escape'];

// The switches come from a generator of their own, between the actions of the list without
// them: that list stays the same, action for action, so the runs without switches are those of
// before. About one action in eight is a switch, so that each is on for a while.
const schalterkeim = 0x5c4a1e17;

export function aktionen(anzahl, keim, trenner = ',', { schalter = false } = {}) {
  const zufall = generator(keim);
  const zufallschalter = generator((keim ^ schalterkeim) >>> 0);
  const zahl = (bis) => Math.floor(zufall() * bis);
  const wahl = (liste) => liste[zahl(liste.length)];
  const fremd = trenner === ',' ? '.' : ',';

  const text = () => {
    if (zahl(3) > 0) {
      const t = wahl(textvorrat);
      return zahl(2) ? t : t.replaceAll(',', fremd);
    }
    let t = '';
    for (let i = zahl(12); i > 0; --i) t += wahl(zeichen);
    return t;
  };

  const liste = [];
  for (let i = 0; i < anzahl; ++i) {
    let a;
    switch (zahl(13)) {
      case 0:
      case 1:
        a = { a: 'tippen', ziel: wahl(['eka', 'ekb', 'ekc', 'ekd', 'eke', 'etdx']), text: text() };
        break;
      case 2:
        a = { a: 'klick', ziel: `rgfunktauswahl${zahl(3)}` };
        break;
      case 3:
        a = { a: 'klick', ziel: 'bnfunkt' };
        break;
      case 4:
        a = { a: 'enter' };
        break;
      case 5:
        a = { a: 'tab', rueck: zahl(2) === 1 };
        break;
      case 6:
        a = { a: 'taste', taste: wahl(tasten) };
        break;
      case 7:
        a = { a: 'klick', ziel: zahl(3) > 0 ? 'sbpos-rechts' : 'sbpos-links' };
        break;
      case 8:
        a = { a: 'klick', ziel: wahl(['eka', 'etdx', 'sbpos', 'cbabl']) }; // a focus move alone
        break;
      case 9:
        a = { a: 'klick', ziel: 'cbabl' };
        break;
      case 10:
        a = { a: 'klick', ziel: zahl(2) ? 'Anleitung1' : 'Info1' };
        break;
      case 11:
        a = { a: 'klick', ziel: zahl(2) ? 'bhilfeende' : 'Button5' };
        break;
      default:
        a = { a: 'taste', taste: wahl(['ArrowRight', 'ArrowRight', 'ArrowLeft']) };
        break;
    }
    a.antwort = wahl(antworten);
    liste.push(a);
    if (schalter && zufallschalter() < 1 / 8) {
      liste.push({ a: 'schalter', n: Math.floor(zufallschalter() * 4) });
    }
  }
  return liste;
}
