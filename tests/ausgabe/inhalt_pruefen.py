"""Checks what the release set's files say of themselves: the one version in each of them (the
Debian packages' metadata, the MSI's ProductVersion, the exe's version resource, the licence files
of the Windows folder and the page, the release notes), the page's files with its service worker
naming them, and that each SBOM describes its artefact (its SHA-256) and names every part of others
that the artefact's licence file names.

    inhalt_pruefen.py AUSGABE VERSION

Called by tests/ausgabe/pruefen.sh. Needs Debian's dpkg, msitools, python3-debian and
python3-pefile."""

import hashlib
import io
import json
import re
import subprocess
import sys
import tarfile
import tempfile
import zipfile
from pathlib import Path

import pefile
from debian import copyright as dep5

ausgabe, version = Path(sys.argv[1]), sys.argv[2]
fehler = []


def befehl(*argumente):
    return subprocess.run(argumente, capture_output=True, text=True, check=True).stdout


def quelle(paket):
    """The Debian source package of a binary package on this machine."""
    return befehl("dpkg-query", "-W", "-f", "${source:Package}", paket)


def debdatei(deb, pfad):
    daten = subprocess.run(["dpkg-deb", "--fsys-tarfile", str(deb)], capture_output=True, check=True).stdout
    with tarfile.open(fileobj=io.BytesIO(daten)) as archiv:
        return archiv.extractfile(pfad).read()


def teile_dep5(text, architektur):
    """The parts of others in a Debian copyright file: each `Files: DIR/*` paragraph is the
    headers under DIR that the program includes, owned by the package that owns that folder."""
    vermerk = dep5.Copyright(io.StringIO(text), strict=False)
    dreifach = befehl("dpkg-architecture", "-A", architektur, "-qDEB_HOST_MULTIARCH").strip()
    teile = set()
    for absatz in vermerk.all_files_paragraphs():
        for muster in absatz.files:
            if muster == "*":
                continue
            ordner = muster.split("/")[0]
            for kandidat in (f"/usr/include/{ordner}", f"/usr/include/{dreifach}/{ordner}"):
                besitz = subprocess.run(["dpkg", "-S", kandidat], capture_output=True, text=True)
                if besitz.returncode == 0:
                    paket = besitz.stdout.split(": ")[0].split(", ")[0]
                    teile.add(quelle(paket))
                    break
            else:
                fehler.append(f"copyright nennt {muster}, doch kein Paket hat /usr/include/{ordner}")
    return teile


def teile_windows(text):
    # "==== mingw-w64-common (/usr/share/doc/mingw-w64-common/copyright)"
    return {quelle(p) for p in re.findall(r"^==== .*\(/usr/share/doc/([^/]+)/copyright", text, re.M)}


def teile_seite(text):
    # "Liberation Sans Regular 2.1.5 (Debian-Paket fonts-liberation2)"
    return {quelle(p) for p in re.findall(r"\(Debian-Paket ([a-z0-9.+-]+)\)", text)}


def stueckliste(artefakt, teile, lizenzdatei):
    pfad = artefakt.with_name(artefakt.name + ".cdx.json")
    bom = json.loads(pfad.read_text(encoding="utf-8"))
    summe = hashlib.sha256(artefakt.read_bytes()).hexdigest()
    angegeben = [h["content"] for h in bom["metadata"]["component"].get("hashes", [])]
    if angegeben != [summe]:
        fehler.append(f"{pfad.name}: die Prüfsumme {angegeben} ist nicht die von {artefakt.name} ({summe})")
    if bom["metadata"]["component"].get("version") != version:
        fehler.append(f"{pfad.name}: Version {bom['metadata']['component'].get('version')} statt {version}")
    genannt = {b["name"] for b in bom["components"]}
    if not teile:
        fehler.append(f"{artefakt.name}: die Lizenzdatei {lizenzdatei} nennt keinen Teil anderer")
    for teil in sorted(teile - genannt):
        fehler.append(f"{pfad.name} nennt {teil} nicht, das {lizenzdatei} nennt")
    for b in bom["components"]:
        if not b.get("version") or not b.get("licenses"):
            fehler.append(f"{pfad.name}: {b['name']} ohne Version oder Lizenz")
    print(f"{pfad.name}: {', '.join(sorted(genannt))}; aus {lizenzdatei}: {', '.join(sorted(teile))}")


def versionszeile(text, wo):
    if not re.search(rf"^Ableitung {re.escape(version)} ", text, re.M):
        fehler.append(f"{wo}: keine Zeile 'Ableitung {version} …'")


# ---- The Debian packages ----
for architektur in ("amd64", "arm64"):
    deb = ausgabe / f"ableitung_{version}_{architektur}.deb"
    for feld, soll in (("Version", version), ("Architecture", architektur), ("Package", "ableitung")):
        ist = befehl("dpkg-deb", "--field", str(deb), feld).strip()
        if ist != soll:
            fehler.append(f"{deb.name}: {feld} {ist} statt {soll}")
    text = debdatei(deb, "./usr/share/doc/ableitung/copyright").decode("utf-8")
    stueckliste(deb, teile_dep5(text, architektur), "/usr/share/doc/ableitung/copyright")

# ---- Windows: the portable folder and the installer ----
portabel = ausgabe / f"Ableitung-{version}-windows-x64.zip"
with zipfile.ZipFile(portabel) as archiv:
    lizenz_windows = archiv.read("Ableitung/LIZENZ.txt").decode("utf-8")
    programm = archiv.read("Ableitung/Ableitung.exe")
versionszeile(lizenz_windows, f"{portabel.name}: LIZENZ.txt")
pe = pefile.PE(data=programm)
feste = pe.VS_FIXEDFILEINFO[0]
zahlen = [feste.ProductVersionMS >> 16, feste.ProductVersionMS & 0xFFFF, feste.ProductVersionLS >> 16]
texte = {}
for info in pe.FileInfo[0]:
    for tafel in getattr(info, "StringTable", []):
        texte.update({k.decode(): v.decode() for k, v in tafel.entries.items()})
if ".".join(map(str, zahlen)) != version or texte.get("ProductVersion") != version \
        or texte.get("FileVersion") != version:
    fehler.append(f"Ableitung.exe: Versionsangaben {zahlen}, {texte.get('ProductVersion')!r}, "
                  f"{texte.get('FileVersion')!r} statt {version}")
teile = teile_windows(lizenz_windows)
stueckliste(portabel, teile, "LIZENZ.txt")

msi = ausgabe / f"Ableitung-{version}-windows-x64.msi"
eigenschaften = dict(z.split("\t", 1) for z in befehl("msiinfo", "export", str(msi), "Property").splitlines()[3:]
                     if "\t" in z)
if eigenschaften.get("ProductVersion") != version:
    fehler.append(f"{msi.name}: ProductVersion {eigenschaften.get('ProductVersion')} statt {version}")
with tempfile.TemporaryDirectory() as ordner:
    befehl("msiextract", "-C", ordner, str(msi))
    dateien = {p.name: p for p in Path(ordner).rglob("*") if p.is_file()}
    if dateien.get("Ableitung.exe") is None or dateien["Ableitung.exe"].read_bytes() != programm:
        fehler.append(f"{msi.name}: enthält nicht dasselbe Ableitung.exe wie {portabel.name}")
    if dateien.get("LIZENZ.txt") is None or dateien["LIZENZ.txt"].read_bytes() != lizenz_windows.encode("utf-8"):
        fehler.append(f"{msi.name}: enthält nicht dieselbe LIZENZ.txt wie {portabel.name}")
stueckliste(msi, teile, "LIZENZ.txt")

# ---- The page ----
# Its folder as it is served: the page, its licences, what installs it as an app, and its service
# worker, which must name every other file with the SHA-256 of the file in the zip (or it would
# never install, and the page would not start without a network).
seite = ausgabe / f"Ableitung-{version}-web.zip"
seitendateien = ["dienst.js", "index.html", "lizenzen.txt", "manifest.webmanifest", "seite.css", "seite.js",
                 "symbol-192.png", "symbol-512.png", "symbol-maskierbar.png"]
with zipfile.ZipFile(seite) as archiv:
    namen = sorted(archiv.namelist())
    soll = ["Ableitung/"] + [f"Ableitung/{n}" for n in seitendateien]
    if namen != soll:
        fehler.append(f"{seite.name}: enthält {namen} statt {soll}")
    lizenz_seite = archiv.read("Ableitung/lizenzen.txt").decode("utf-8")
    dienst = archiv.read("Ableitung/dienst.js").decode("utf-8") if "Ableitung/dienst.js" in namen else ""
    genannt = re.search(r"const seite = (\{.*?\n\});", dienst, re.S)
    if not genannt:
        fehler.append(f"{seite.name}: dienst.js nennt die Dateien der Seite nicht")
    else:
        liste = json.loads(genannt.group(1))["dateien"]
        summen = {n: hashlib.sha256(archiv.read(f"Ableitung/{n}")).hexdigest() for n in seitendateien if n != "dienst.js"}
        if liste != summen:
            fehler.append(f"{seite.name}: dienst.js nennt {liste}, die Dateien im Zip sind {summen}")
versionszeile(lizenz_seite, f"{seite.name}: lizenzen.txt")
stueckliste(seite, teile_seite(lizenz_seite), "lizenzen.txt")

# ---- The release notes ----
hinweise = ausgabe / f"Ableitung-{version}-versionshinweise.txt"
text = hinweise.read_text(encoding="utf-8")
if not text.startswith(f"Ableitung – Darstellung von Funktionen, Version {version} vom ") or "*" not in text:
    fehler.append(f"{hinweise.name}: nicht die Hinweise zu Version {version} aus packaging/changelog")

for f in fehler:
    print(f"FEHLER: {f}", file=sys.stderr)
sys.exit(1 if fehler else 0)
