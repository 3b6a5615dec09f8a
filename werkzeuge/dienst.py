"""Writes the page's service worker into the built page's folder: dienst.js, from
web/seite/dienst.js, with the page's files named and the SHA-256 of each, and the SHA-256 over
that list as the version the worker's cache is named by. Any change of a file's content is a
new version, and so a new worker.

    python3 werkzeuge/dienst.py ORDNER DATEI...

Called by werkzeuge/web as the last step of a build, with every file of the page but dienst.js."""

import hashlib
import json
import sys
from pathlib import Path

ordner = Path(sys.argv[1])
vorlage = (Path(__file__).resolve().parents[1] / "web" / "seite" / "dienst.js").read_text(encoding="utf-8")
platz = "/* werkzeuge/dienst.py */ null"
if vorlage.count(platz) != 1:
    raise SystemExit(f"FEHLER: web/seite/dienst.js nennt den Platz der Liste nicht genau einmal ({platz})")

dateien = {}
for name in sorted(sys.argv[2:]):
    pfad = ordner / name
    if "/" in name or name == "dienst.js" or not pfad.is_file():
        raise SystemExit(f"FEHLER: {name} ist keine Datei der Seite in {ordner}")
    dateien[name] = hashlib.sha256(pfad.read_bytes()).hexdigest()
if "index.html" not in dateien:
    raise SystemExit("FEHLER: die Seite ohne index.html")
# The version: the SHA-256 of the lines "SUM  NAME", as sha256sum writes them, and of the worker's
# own code: a worker changed alone keeps its files under a name of its own too.
liste = "".join(f"{summe}  {name}\n" for name, summe in dateien.items())
stand = hashlib.sha256((liste + vorlage).encode("utf-8")).hexdigest()
seite = json.dumps({"stand": stand, "dateien": dateien}, indent=4, ensure_ascii=True)
(ordner / "dienst.js").write_text(vorlage.replace(platz, seite), encoding="utf-8")
print(f"Service Worker: {len(dateien)} Dateien, Stand {stand[:16]}")
