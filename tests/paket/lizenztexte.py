"""The program's terms are one text in three places: the information text that every edition of
the window shows, the file LIZENZ and the package's copyright file. This checks that they agree, that the
copyright file is in Debian's machine-readable format with the text of every licence it names,
and that changelog and metainfo name the version being built.

Called with the top of the source tree and the project's version."""

import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

from debian import changelog, copyright as dep5

wurzel = Path(sys.argv[1])
version = sys.argv[2]
fehler = []


def lizenzzeilen(text):
    """The terms: from the sentence on free use to the reservation of all further rights."""
    zeilen = [z.strip() for z in text.splitlines()]
    anfang = next(i for i, z in enumerate(zeilen) if z.startswith("Die Schülerinnen"))
    ende = next(i for i in range(anfang, len(zeilen)) if zeilen[i].endswith("bleiben vorbehalten."))
    return zeilen[anfang:ende + 1]


def infotext(datei, anfang, ende):
    """The string literals of the information text, one line each, as the window shows them."""
    quelle = (wurzel / datei).read_text(encoding="utf-8")
    block = quelle[quelle.index(anfang):]
    block = block[:block.index(ende)]
    return [z.removesuffix("\\n") for z in re.findall(r'"((?:[^"\\]|\\.)*)"', block)]


bedingungen = lizenzzeilen((wurzel / "LIZENZ").read_text(encoding="utf-8"))
for datei, anfang, ende in [("modell/elemente.cpp", "std::u16string infotext()", "\n}\n")]:
    zeilen = infotext(datei, anfang, ende)
    if not any(zeilen[i:i + len(bedingungen)] == bedingungen for i in range(len(zeilen))):
        fehler.append(f"LIZENZ gibt die Bedingungen anders wieder als der Infotext in {datei}:\n"
                      f"  LIZENZ: {bedingungen}\n  {datei}: {zeilen}")
    if "© 2026 Projektgruppe Ableitung" not in zeilen or "© 2026 Projektgruppe Ableitung" not in (
            wurzel / "LIZENZ").read_text(encoding="utf-8"):
        fehler.append(f"der Urhebervermerk fehlt in LIZENZ oder im Infotext in {datei}")

# strict: an unknown field or a malformed paragraph raises instead of being passed over.
with open(wurzel / "packaging/copyright", encoding="utf-8") as datei:
    vermerk = dep5.Copyright(datei, strict=True)
eigene = vermerk.find_files_paragraph("main/Ufunkt.cpp")
if eigene is None or [z.strip() for z in eigene.license.text.splitlines()] != bedingungen:
    fehler.append("packaging/copyright: der Absatz Files: * trägt nicht die Bedingungen aus LIZENZ")
texte = {p.license.synopsis: p.license.text for p in vermerk.all_license_paragraphs()}
for absatz in vermerk.all_files_paragraphs():
    if absatz.license.text:
        continue
    # A choice or a combination of licences ("LGPL-3 or GPL-2") needs the text of each.
    for name in re.split(r"\s+(?:or|and)\s+", absatz.license.synopsis):
        if not texte.get(name):
            fehler.append(f"packaging/copyright: zu {' '.join(absatz.files)} fehlt der Text der Lizenz {name}")
for datei, lizenz in [("boost/multiprecision/cpp_bin_float.hpp", "BSL-1.0"),
                      ("boost/rational.hpp", "OldBoost2"),
                      ("qt6/QtCore/qstring.h", "LGPL-3 or GPL-2")]:
    absatz = vermerk.find_files_paragraph(datei)
    if absatz is None or absatz.license.synopsis != lizenz:
        fehler.append(f"packaging/copyright: {datei} steht nicht unter {lizenz}")

# The newest changelog entry and the newest release of the metainfo are the version built.
with open(wurzel / "packaging/changelog", encoding="utf-8") as datei:
    eintraege = changelog.Changelog(datei, strict=True)
if str(eintraege.version) != version or eintraege.package != "ableitung":
    fehler.append(f"packaging/changelog beginnt mit {eintraege.package} {eintraege.version}, "
                  f"gebaut wird ableitung {version}")
metainfo = ET.parse(wurzel / "packaging/org.example.Ableitung.metainfo.xml")
neueste = metainfo.find("releases/release")
if neueste is None or neueste.get("version") != version:
    fehler.append(f"die Metainfo nennt als neueste Ausgabe nicht {version}")

for meldung in fehler:
    print("FEHLER:", meldung, file=sys.stderr)
if fehler:
    sys.exit(1)
print(f"Lizenztexte, copyright und changelog stimmen überein ({len(bedingungen)} Zeilen Bedingungen)")
