"""Packs a folder into a zip file that is the same, byte for byte, whenever the folder's files are:
entries in sorted order, each with the time SOURCE_DATE_EPOCH (the last commit's, set by the
caller), modes 644 and 755 only, no owner, no extra fields.

    python3 werkzeuge/zip.py ZIEL.zip ORDNER

The zip holds the folder itself (its name, then its files), as `python3 -m zipfile -c` does."""

import os
import stat
import sys
import time
import zipfile
from pathlib import Path


def main():
    ziel, ordner = Path(sys.argv[1]), Path(sys.argv[2])
    epoche = int(os.environ["SOURCE_DATE_EPOCH"])
    # Zip times are local calendar times from 1980 on, without a zone: UTC, as Debian's
    # strip-nondeterminism writes them.
    zeit = time.gmtime(max(epoche, 315532800))[:6]
    dateien = sorted(p for p in ordner.rglob("*"))
    ziel.unlink(missing_ok=True)
    with zipfile.ZipFile(ziel, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as archiv:
        for pfad in [ordner] + dateien:
            name = ordner.name + "/" + pfad.relative_to(ordner).as_posix() if pfad != ordner else ordner.name
            if pfad.is_symlink():
                raise SystemExit(f"FEHLER: {pfad} ist ein Verweis; ein Zip für Windows kann ihn nicht tragen")
            eintrag = zipfile.ZipInfo(name + "/" if pfad.is_dir() else name, zeit)
            eintrag.create_system = 3  # Unix, so that the modes below count
            if pfad.is_dir():
                eintrag.external_attr = (stat.S_IFDIR | 0o755) << 16 | 0x10
                archiv.writestr(eintrag, b"")
            else:
                ausfuehrbar = os.access(pfad, os.X_OK)
                eintrag.external_attr = (stat.S_IFREG | (0o755 if ausfuehrbar else 0o644)) << 16
                eintrag.compress_type = zipfile.ZIP_DEFLATED
                archiv.writestr(eintrag, pfad.read_bytes(), compresslevel=9)


main()
