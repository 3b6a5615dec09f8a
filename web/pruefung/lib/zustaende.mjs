// What both comparison runs (vergleich.mjs, vergleich_win32.mjs) share: a desktop side's run
// over a list of actions, and which parts of two states differ.
import { spawn } from 'node:child_process';

// Runs a comparison program and gives the states it writes, one JSON object a line (a Windows
// program's line ends lose their CR).
export function zustaendevon(befehl, args, env = {}) {
  return new Promise((ok, nein) => {
    const p = spawn(befehl, args, { env: { ...process.env, ...env }, stdio: ['ignore', 'pipe', 'pipe'] });
    let aus = '';
    let fehler = '';
    p.stdout.setEncoding('utf8').on('data', (d) => (aus += d));
    p.stderr.setEncoding('utf8').on('data', (d) => (fehler += d));
    p.on('error', nein);
    p.on('close', (rc) => {
      if (rc !== 0) nein(new Error(`${befehl} ${args.join(' ')} endete mit ${rc}: ${fehler}`));
      else ok(aus.replace(/\r/g, '').trim().split('\n').filter((z) => z.startsWith('{')).map((z) => JSON.parse(z)));
    });
  });
}

export const schluessel = [
  'em', 'emLinks', 'feldsichtbar', 'fokus', 'texte', 'sichtbar', 'art', 'cbabl', 'sbpos', 'meldungen', 'tabellen',
  'zusatztexte', 'bild', 'tabelle',
];

// The keys in which the two states differ. The picture of a hidden plot field is not on
// screen, so it counts only while the field is shown.
export function unterschiede(a, b) {
  return schluessel.filter((k) => {
    if (k === 'bild' && !(a.feldsichtbar && b.feldsichtbar)) return false;
    return JSON.stringify(a[k]) !== JSON.stringify(b[k]);
  });
}
