// Writes the pictures of the designed window that test/fensterbild.test.mjs compares the page
// with, one PNG per state of lib/fensterbilder.mjs, from a built page:
//   node web/pruefung/fensterbilder.mjs [--ordner build/web]
// Taken from the page before a change that must not move a pixel, they hold what it showed.

import { mkdir, writeFile } from 'node:fs/promises';
import { join, resolve } from 'node:path';
import { parseArgs } from 'node:util';
import { oeffneseite, seitenordner, startebrowser, starteserver } from './lib/browser.mjs';
import { bilderordner, fensteransicht, fensterbild, fensterzustaende } from './lib/fensterbilder.mjs';

const { values: opt } = parseArgs({ options: { ordner: { type: 'string', default: seitenordner } } });
const server = await starteserver(resolve(opt.ordner));
const browser = await startebrowser();
try {
  await mkdir(bilderordner, { recursive: true });
  for (const zustand of Object.keys(fensterzustaende)) {
    const { seite, kontext } = await oeffneseite(browser, server.url, { geraet: fensteransicht });
    await writeFile(join(bilderordner, `${zustand}.png`), await fensterbild(seite, zustand));
    await kontext.close();
    console.log(`${zustand}.png`);
  }
} finally {
  await browser.close();
  await server.schliessen();
}
