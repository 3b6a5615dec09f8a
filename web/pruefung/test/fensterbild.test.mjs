// The designed window, pixel for pixel: at 1280 × 900, in each state of lib/fensterbilder.mjs,
// the whole page looks as the pictures in bilder/ that fensterbilder.mjs took of the page
// before its places came from the layout table. A difference leaves both pictures in
// build/webtest/.

import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { mkdir, readFile, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { wurzel } from '../lib/browser.mjs';
import { bilderordner, bildvergleich, fensteransicht, fensterbild, fensterzustaende } from '../lib/fensterbilder.mjs';
import { sitzung } from '../lib/sitzung.mjs';

const s = sitzung();

describe('Fensterbild', () => {
  it('1280 × 900: die Seite zeigt das Fenster wie zuvor', async () => {
    const ausgabe = join(wurzel, 'build', 'webtest');
    const abweichungen = {};
    for (const zustand of Object.keys(fensterzustaende)) {
      const { seite, kontext } = await s.oeffnen({ geraet: fensteransicht });
      const bild = await fensterbild(seite, zustand);
      await kontext.close();
      const soll = await readFile(join(bilderordner, `${zustand}.png`));
      const unterschied = await bildvergleich(s.browser, soll, bild);
      if (unterschied) {
        abweichungen[zustand] = unterschied;
        await mkdir(ausgabe, { recursive: true });
        await writeFile(join(ausgabe, `fensterbild-${zustand}.png`), bild);
        await writeFile(join(ausgabe, `fensterbild-${zustand}-soll.png`), soll);
      }
    }
    assert.deepEqual(abweichungen, {});
  });
});
