// Checks SBOMs against CycloneDX's JSON schema (strict: no property the schema does not name),
// with the schemas and the validator of CycloneDX's own library.
//
//   node tests/ausgabe/sbom_pruefen.mjs DATEI.cdx.json ...
import { readFile } from 'node:fs/promises';
import { Validation } from '@cyclonedx/cyclonedx-library';

let fehler = 0;
for (const datei of process.argv.slice(2)) {
  const text = await readFile(datei, 'utf8');
  const version = JSON.parse(text).specVersion;
  // The format version the release set writes (werkzeuge/sbom.py); the library names its schemas so.
  if (version !== '1.5') {
    console.error(`FEHLER: ${datei}: CycloneDX ${version} statt 1.5`);
    fehler = 1;
    continue;
  }
  const abweichungen = await new Validation.JsonStrictValidator(version).validate(text);
  if (abweichungen === null) {
    console.log(`${datei}: gültig nach dem Schema von CycloneDX ${version}`);
  } else {
    console.error(`FEHLER: ${datei} verletzt das Schema:\n${JSON.stringify(abweichungen, null, 2)}`);
    fehler = 1;
  }
}
process.exitCode = fehler;
