"""Writes the SBOM of one artefact of the release set, ARTEFAKT.cdx.json beside it (CycloneDX 1.5):
every part of others that went into it, as the build really used it. The parts are the Debian
packages that own the files the build read: the headers in the compiler's dependency files
(*.d), the libraries in the linker's maps (*.map), further files named with --datei (the
page's font), and for a Debian package the packages its Depends field names. Each Debian source
package is one component, with its version, the binary packages, and the licence that its
copyright file gives for its files as a whole.

    sbom.py --artefakt DATEI --version V --wurzel QUELLEN [--baum ORDNER] [--datei PFAD ...]

Called by werkzeuge/ausgabe. Needs Debian's dpkg and python3-debian."""

import argparse
import datetime
import hashlib
import json
import os
import re
import subprocess
import sys
import uuid
from pathlib import Path

from debian import copyright as dep5
from debian import deb822

# Debian's short names of licences (copyright format 1.0) as SPDX identifiers.
SPDX = {
    "Apache-2.0": "Apache-2.0",
    "APACHE-2-LLVM-EXCEPTIONS": "Apache-2.0 WITH LLVM-exception",
    "Artistic": "Artistic-1.0-Perl",
    "BSD-2-clause": "BSD-2-Clause",
    "BSD-3-clause": "BSD-3-Clause",
    "BSL-1.0": "BSL-1.0",
    "Expat": "MIT",
    "GPL-2": "GPL-2.0-only",
    "GPL-2+": "GPL-2.0-or-later",
    "GPL-3": "GPL-3.0-only",
    "GPL-3+": "GPL-3.0-or-later",
    "ISC": "ISC",
    "LGPL-2.1": "LGPL-2.1-only",
    "LGPL-2.1+": "LGPL-2.1-or-later",
    "LGPL-3": "LGPL-3.0-only",
    "LGPL-3+": "LGPL-3.0-or-later",
    "MIT": "MIT",
    "MPL-2.0": "MPL-2.0",
    "NCSA": "NCSA",
    "OFL-1.1": "OFL-1.1",
    "SIL-OFL-1.1": "OFL-1.1",
    "ZPL-2.1": "ZPL-2.1",
    "Zlib": "Zlib",
    "public-domain": "LicenseRef-public-domain",
}
# The licence of the parts that a program takes in, by binary package, where the copyright file
# does not give it in the machine-readable format (GCC's runtime, the C library, also as the cross
# toolchains' packages) or gives only that of the whole source (the kernel, whose headers for
# programs carry the syscall note).
AUSNAHMEN = [
    (r"^libc6(-dev)?(-[a-z0-9]+-cross)?$", "LGPL-2.1-or-later"),
    (r"^linux-libc-dev", "GPL-2.0-only WITH Linux-syscall-note"),
    (r"^(lib(gcc|stdc\+\+|atomic)[-0-9a-z.+]*|gcc|g\+\+|cpp)(-|$)", "GPL-3.0-or-later WITH GCC-exception-3.1"),
]


def befehl(*argumente, pruefen=True):
    return subprocess.run(argumente, capture_output=True, text=True, check=pruefen).stdout


def benutzte_dateien(baum, wurzel):
    """The files outside the sources that the compiler read and the linker took."""
    dateien = set()
    for d in baum.rglob("*.d"):
        text = d.read_text(errors="replace").replace("\\\n", " ")
        for zeile in text.splitlines():
            _, _, abhaengig = zeile.partition(": ")
            dateien.update(abhaengig.split())
    for karte in baum.rglob("*.map"):
        dateien.update(re.findall(r"(/[^\s()]+\.(?:a|o|so(?:\.[0-9]+)*|lib))\b", karte.read_text(errors="replace")))
    echt = set()
    for datei in dateien:
        if not datei.startswith("/"):
            continue
        pfad = os.path.realpath(datei)
        if not pfad.startswith(str(wurzel) + "/") and os.path.isfile(pfad):
            echt.add(pfad)
    return echt


def besitzer(dateien):
    """Binary package (with its architecture where dpkg names one) of each file; files that no
    package owns (made by the build, such as emscripten's compiled system libraries) are left."""
    pakete, ohne = set(), set(dateien)
    liste = sorted(dateien)
    for anfang in range(0, len(liste), 200):
        teil = liste[anfang:anfang + 200]
        # With merged /usr, dpkg may know a file by its path under / rather than under /usr.
        kandidaten = teil + [p.removeprefix("/usr") for p in teil if p.startswith("/usr/lib/")]
        for zeile in befehl("dpkg", "-S", *kandidaten, pruefen=False).splitlines():
            namen, trenner, pfad = zeile.rpartition(": ")
            if not trenner or namen.startswith("diversion "):
                continue
            for name in namen.split(", "):
                pakete.add(name.strip())
            ohne.discard(pfad)
            ohne.discard("/usr" + pfad)
    return pakete, ohne


def abhaengigkeiten(deb):
    """The packages of the Depends field of a Debian package, of its architecture."""
    felder = deb822.Deb822(befehl("dpkg-deb", "--field", str(deb), "Depends", "Architecture"))
    architektur = felder["Architecture"]
    pakete = set()
    for beziehung in deb822.PkgRelation.parse_relations(felder["Depends"]):
        name = beziehung[0]["name"]  # of alternatives the first, which apt takes
        mehrfach = befehl("dpkg-query", "-W", "-f", "${Architecture}", name, pruefen=False)
        pakete.add(name if mehrfach == "all" else f"{name}:{architektur}")
    return pakete


def lizenz(paket):
    name = paket.split(":")[0]
    for muster, ausdruck_ in AUSNAHMEN:
        if re.search(muster, name):
            return ausdruck_
    datei = Path("/usr/share/doc") / name / "copyright"
    try:
        with open(datei, encoding="utf-8") as f:
            vermerk = dep5.Copyright(f, strict=False)
        absatz = vermerk.find_files_paragraph("x") or vermerk.header
        kurz = absatz.license.synopsis
    except (OSError, dep5.Error, AttributeError) as fehler:
        raise SystemExit(f"FEHLER: keine Lizenz für {paket} in {datei} ({fehler}); "
                         "werkzeuge/sbom.py nennt sie in AUSNAHMEN, wenn Debian sie nicht maschinenlesbar gibt")

    def spdx(name):
        name = name.strip()
        return SPDX.get(name) or "LicenseRef-Debian-" + re.sub(r"[^A-Za-z0-9.-]", "-", name)

    def ausdruck(text, tiefe=0):
        # Debian writes "A or B", "A and B", "A, and B"; SPDX writes "A OR B".
        for wort, spdx_wort in ((" or ", " OR "), (" and ", " AND ")):
            teile = [t for t in re.split(wort, text.replace(",", " ")) if t.strip()]
            if len(teile) > 1:
                return "(" + spdx_wort.join(ausdruck(t, tiefe + 1) for t in teile) + ")" if tiefe else \
                    spdx_wort.join(ausdruck(t, tiefe + 1) for t in teile)
        return spdx(text)

    return ausdruck(kurz)


def main():
    argumente = argparse.ArgumentParser()
    argumente.add_argument("--artefakt", type=Path, required=True)
    argumente.add_argument("--version", required=True)
    argumente.add_argument("--wurzel", type=Path, required=True)
    argumente.add_argument("--baum", type=Path, action="append", default=[])
    argumente.add_argument("--datei", action="append", default=[])
    a = argumente.parse_args()

    dateien = set(os.path.realpath(d) for d in a.datei)
    for baum in a.baum:
        dateien |= benutzte_dateien(baum.resolve(), a.wurzel.resolve())
    enthalten, ohne = besitzer(dateien)
    benoetigt = abhaengigkeiten(a.artefakt) if a.artefakt.suffix == ".deb" else set()
    print(f"{a.artefakt.name}: {len(dateien)} Dateien anderer gelesen, {len(ohne)} davon aus keinem Paket "
          f"(vom Bau gemacht); {len(enthalten)} Pakete enthalten, {len(benoetigt)} benötigt", file=sys.stderr)

    quellen = {}
    for paket in sorted(enthalten | benoetigt):
        name, architektur, version, quelle, quellversion, abschnitt = befehl(
            "dpkg-query", "-W", "-f", "${Package}\t${Architecture}\t${Version}\t${source:Package}\t"
            "${source:Version}\t${Section}", paket).split("\t")
        eintrag = quellen.setdefault(quelle, {"version": quellversion, "pakete": [], "arten": set(),
                                              "lizenzen": set(), "schrift": False})
        eintrag["pakete"].append(f"{name} {version} {architektur}")
        eintrag["lizenzen"].add(lizenz(paket))
        eintrag["arten"].update(art for art, pakete in (("enthalten", enthalten), ("benötigt", benoetigt))
                                if paket in pakete)
        eintrag["schrift"] |= abschnitt == "fonts"

    inhalt = a.artefakt.read_bytes()
    pruefsumme = hashlib.sha256(inhalt).hexdigest()
    zeit = datetime.datetime.fromtimestamp(int(os.environ["SOURCE_DATE_EPOCH"]), datetime.timezone.utc)
    bestandteile = []
    for quelle, e in sorted(quellen.items()):
        bestandteile.append({
            "type": "file" if e["schrift"] else "library",
            "bom-ref": f"debian:{quelle}",
            "supplier": {"name": "Debian"},
            "name": quelle,
            "version": e["version"],
            # One source may build packages of several licences (a cross toolchain's C library
            # and kernel headers): the component carries them all.
            "licenses": [{"expression": " AND ".join(
                f"({l})" if " OR " in l and len(e["lizenzen"]) > 1 else l for l in sorted(e["lizenzen"]))}],
            "purl": f"pkg:deb/debian/{quelle}@{e['version']}?arch=source",
            "properties": [
                # "enthalten": compiled or linked into the artefact; "benötigt": installed beside it.
                {"name": "ableitung:art", "value": ", ".join(sorted(e["arten"]))},
                {"name": "ableitung:debian-pakete", "value": ", ".join(sorted(e["pakete"]))},
            ],
        })
    bom = {
        "bomFormat": "CycloneDX",
        "specVersion": "1.5",
        "serialNumber": "urn:uuid:" + str(uuid.uuid5(uuid.NAMESPACE_URL,
                                                     f"https://ableitung.example.org/sbom/{a.artefakt.name}/{pruefsumme}")),
        "version": 1,
        "metadata": {
            "timestamp": zeit.strftime("%Y-%m-%dT%H:%M:%SZ"),
            "tools": {"components": [{"type": "application", "name": "werkzeuge/sbom.py",
                                      "version": a.version}]},
            "component": {
                "type": "application",
                "bom-ref": "ableitung",
                "supplier": {"name": "Projektgruppe Ableitung", "url": ["https://ableitung.example.org"]},
                "name": a.artefakt.name,
                "version": a.version,
                "description": "Ableitung – Darstellung von Funktionen",
                "licenses": [{"license": {"name": "Ableitung-Schule (siehe LIZENZ)"}}],
                "hashes": [{"alg": "SHA-256", "content": pruefsumme}],
            },
        },
        "components": bestandteile,
        "dependencies": [{"ref": "ableitung", "dependsOn": [b["bom-ref"] for b in bestandteile]}]
        + [{"ref": b["bom-ref"]} for b in bestandteile],
    }
    ziel = a.artefakt.with_name(a.artefakt.name + ".cdx.json")
    ziel.write_text(json.dumps(bom, ensure_ascii=False, indent=2) + "\n", encoding="utf-8")


main()
