"""Checks the built page's folder for what the licences of its parts ask: the font in seite.js
under a name of its own with its copyright and licence entries kept, and beside index.html a
lizenzen.txt with the program's terms and, word for word as Debian's packages on this machine
give them, the licence of every part of others the page contains.

Called by werkzeuge/web after each build: lizenzen_pruefen.py BUILT_FOLDER ORIGINAL_FONT"""

import base64
import io
import re
import sys
from pathlib import Path

from debian import copyright as dep5
from fontTools.ttLib import TTFont

ordner, urschrift = Path(sys.argv[1]), sys.argv[2]
wurzel = Path(__file__).resolve().parents[2]
fehler = []


def flach(text):
    """Line breaks and indentation differ between the copies; the words must not."""
    return " ".join(text.split())


def lizenztext(paket, name):
    with open(f"/usr/share/doc/{paket}/copyright", encoding="utf-8") as datei:
        vermerk = dep5.Copyright(datei, strict=False)
    for absatz in list(vermerk.all_license_paragraphs()) + list(vermerk.all_files_paragraphs()):
        if absatz.license.synopsis == name and absatz.license.text:
            return vermerk, absatz.license.text
    raise SystemExit(f"FEHLER: /usr/share/doc/{paket}/copyright hat keinen Text zu {name}")


# ---- The font inside seite.js ----
skript = (ordner / "seite.js").read_text(encoding="utf-8")
treffer = re.search(r'window\.ableitungschrift = ableitungbytes\("([A-Za-z0-9+/=]+)"\)', skript)
if not treffer:
    raise SystemExit("FEHLER: seite.js enthält keine Schrift (window.ableitungschrift)")
schrift = TTFont(io.BytesIO(base64.b64decode(treffer.group(1))))
original = TTFont(urschrift)

# The names by which a font is chosen or shown; none may be the reserved one.
for eintrag in schrift["name"].names:
    if eintrag.nameID in (1, 3, 4, 6, 16, 17, 18, 21, 22) and "liberation" in eintrag.toUnicode().casefold():
        fehler.append(f"Schriftname {eintrag.nameID} trägt den vorbehaltenen Namen: {eintrag.toUnicode()!r}")
familie = schrift["name"].getDebugName(16) or schrift["name"].getDebugName(1)
stil = (ordner / "seite.css").read_text(encoding="utf-8")
gewuenscht = re.search(r'--schrift:\s*\d+px\s*"([^"]+)"', stil)
if not gewuenscht or familie != gewuenscht.group(1):
    fehler.append(f"die Schrift heißt {familie!r}, seite.css verlangt "
                  f"{gewuenscht.group(1) if gewuenscht else 'keine'}")
for name_id in (0, 13, 14):  # copyright, licence, licence address: as the font has them
    soll = original["name"].getName(name_id, 3, 1, 0x409)
    ist = schrift["name"].getName(name_id, 3, 1, 0x409)
    if soll is None or ist is None or ist.toUnicode() != soll.toUnicode():
        fehler.append(f"Schrifteintrag {name_id} ist {ist and ist.toUnicode()!r} statt {soll and soll.toUnicode()!r}")

# ---- The licence file beside index.html ----
datei = ordner / "lizenzen.txt"
if not datei.is_file():
    raise SystemExit(f"FEHLER: {datei} fehlt")
lizenzen = flach(datei.read_text(encoding="utf-8"))

schriftvermerk, ofl = lizenztext("fonts-liberation2", "SIL-OFL-1.1")
boost = lizenztext("libboost1.74-dev", "BSL-1.0")[1]
mit = lizenztext("emscripten", "Expat")[1]
with open("/usr/share/doc/emscripten/copyright", encoding="utf-8") as f:
    llvm = dep5.Copyright(f, strict=False).find_files_paragraph("system/lib/libcxx/src/string.cpp").license.text
erwartet = {
    "die Bedingungen des Programms (LIZENZ)": (wurzel / "LIZENZ").read_text(encoding="utf-8"),
    "das Copyright der Schrift": schriftvermerk.find_files_paragraph("LiberationSans-Regular.ttf").copyright,
    "die SIL Open Font License 1.1": ofl,
    "die Boost Software License 1.0": boost,
    "den Vermerk von boost/rational.hpp": "(C) Copyright Paul Moore 1999. "
                                          + lizenztext("libboost1.74-dev", "OldBoost2")[1],
    "Emscriptens MIT-Lizenz": "Copyright (c) 2010-2022 The Emscripten Authors " + mit,
    "den Vermerk von musl": Path("/usr/share/emscripten/system/lib/libc/musl/COPYRIGHT").read_text(encoding="utf-8"),
    "die LLVM-Ausnahmen": llvm,
    "die Apache License 2.0": Path("/usr/share/common-licenses/Apache-2.0").read_text(encoding="utf-8"),
}
for was, text in erwartet.items():
    if flach(text) not in lizenzen:
        fehler.append(f"lizenzen.txt enthält nicht wörtlich {was}")
for teil in ["Ableitung Sans", "Liberation Sans", "Boost", "Emscripten", "musl", "emmalloc",
             "libc++", "libc++abi", "libunwind", "compiler-rt"]:
    if teil not in lizenzen:
        fehler.append(f"lizenzen.txt nennt {teil} nicht")

for meldung in fehler:
    print("FEHLER:", meldung, file=sys.stderr)
if fehler:
    sys.exit(1)
print(f"Lizenzen der Seite: Schrift {familie!r} mit Copyright und Lizenz, lizenzen.txt vollständig")
