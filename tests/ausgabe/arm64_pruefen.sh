#!/usr/bin/env bash
# The arm64 Debian package on this x86-64 machine: its program, unpacked, runs under qemu-user with
# the arm64 libraries of the multiarch installation, and every library it loads belongs to a
# package that its Depends field names, directly or through their own dependencies (so that on a
# Raspberry Pi, apt installs all that it needs). The program then opens its window on a virtual
# X server, seen there by its title.
#
#   bash tests/ausgabe/arm64_pruefen.sh ableitung_<version>_arm64.deb
set -euo pipefail
wurzel="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
paket="$(realpath "$1")"
bash "$wurzel/werkzeuge/pakete.sh" qemu-user binutils-aarch64-linux-gnu xvfb openbox x11-utils >/dev/null
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
dpkg-deb -x "$paket" "$arbeit/wurzel"
programm="$arbeit/wurzel/usr/bin/Ableitung"

# The packages that installing it brings: its Depends, and theirs, for arm64.
/usr/bin/python3 - "$paket" >"$arbeit/huelle" <<'HUELLE'
import subprocess, sys
from debian import deb822

def abhaengig(feldtext, architektur):
    namen = []
    teile = [t.strip() for t in (feldtext or "").split(",") if t.strip()]
    if not teile:
        return []
    for beziehung in deb822.PkgRelation.parse_relations(", ".join(teile)):
        for alternative in beziehung:
            namen.append(alternative["name"])
    return namen

def feld(paket, name):
    r = subprocess.run(["dpkg-query", "-W", "-f", "${" + name + "}", paket], capture_output=True, text=True)
    return r.stdout if r.returncode == 0 else None

kopf = deb822.Deb822(subprocess.run(["dpkg-deb", "--field", sys.argv[1]], capture_output=True, text=True,
                                    check=True).stdout)
offen = [(n, "arm64") for n in abhaengig(kopf["Depends"], "arm64")]
gesehen = set()
while offen:
    name, architektur = offen.pop()
    name = name.split(":")[0]
    # Multi-Arch: same packages are known by name and architecture, the others by name.
    for kandidat in (f"{name}:{architektur}", name):
        status = feld(kandidat, "db:Status-Abbrev")
        if status and status.startswith("ii"):
            break
    else:
        continue  # a virtual package or an alternative that is not installed
    eigene = feld(kandidat, "Architecture")
    schluessel = f"{name}:{eigene}"
    if schluessel in gesehen:
        continue
    gesehen.add(schluessel)
    felder = [feld(kandidat, "Depends"), feld(kandidat, "Pre-Depends")]
    for n in abhaengig(", ".join(f for f in felder if f), eigene):
        offen.append((n, "arm64" if eigene == "all" else eigene))
print("\n".join(sorted(gesehen)))
HUELLE

# The libraries the program loads, one after the other through their own DT_NEEDED, as the
# dynamic loader finds them in the multiarch folders.
suchen=(/usr/lib/aarch64-linux-gnu /lib/aarch64-linux-gnu)
declare -A gefunden=()
offen=("$programm")
fehler=0
while [ ${#offen[@]} -gt 0 ]; do
  datei="${offen[0]}"
  offen=("${offen[@]:1}")
  for bibliothek in $(aarch64-linux-gnu-readelf -d "$datei" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
    [ -z "${gefunden[$bibliothek]:-}" ] || continue
    pfad=
    for ordner in "${suchen[@]}"; do
      if [ -e "$ordner/$bibliothek" ]; then pfad="$ordner/$bibliothek"; break; fi
    done
    if [ -z "$pfad" ]; then
      echo "FEHLER: $bibliothek (gebraucht von $(basename "$datei")) ist für arm64 nicht installiert" >&2
      fehler=1
      gefunden[$bibliothek]=fehlt
      continue
    fi
    besitzer=$(dpkg -S "$pfad" 2>/dev/null || dpkg -S "${pfad#/usr}" 2>/dev/null || true)
    besitzer="${besitzer%%: *}"
    gefunden[$bibliothek]="$besitzer"
    if ! grep -qxF "$besitzer" "$arbeit/huelle"; then
      echo "FEHLER: $bibliothek kommt aus $besitzer, das die Abhängigkeiten des Pakets nicht bringen" >&2
      fehler=1
    fi
    offen+=("$(realpath "$pfad")")
  done
done
[ $fehler -eq 0 ] || exit 1
echo "arm64: ${#gefunden[@]} Bibliotheken, alle aus $(wc -l <"$arbeit/huelle") Paketen, die das Paket über Depends bringt"

# The program under qemu on a virtual X server: its window, by its title. Offscreen first, as
# the packaged program's start check on amd64 does: still running after some seconds.
status=0
QT_QPA_PLATFORM=offscreen timeout 10 env -u QEMU_LD_PREFIX qemu-aarch64 "$programm" >"$arbeit/offscreen.log" 2>&1 || status=$?
if [ $status -ne 124 ]; then
  echo "FEHLER: das arm64-Programm lief unter qemu keine 10 Sekunden (Status $status):" >&2
  cat "$arbeit/offscreen.log" >&2
  exit 1
fi
echo "arm64: das Programm läuft unter qemu (offscreen, nach 10 s noch)"
ABLEITUNG_FENSTERPROGRAMM="$programm" bash "$wurzel/tests/fenstermanager/unter_openbox.sh" bash -c '
  env -u QEMU_LD_PREFIX QT_QPA_PLATFORM=xcb qemu-aarch64 "$ABLEITUNG_FENSTERPROGRAMM" >/dev/null 2>&1 &
  programm=$!
  for i in $(seq 1 60); do
    if xwininfo -root -tree | grep -q "\"Darstellung von Funktionen\""; then
      echo "arm64: Fenster \"Darstellung von Funktionen\" unter X nach etwa $((i / 2)) s"
      kill $programm
      exit 0
    fi
    sleep 0.5
  done
  kill $programm 2>/dev/null || true
  echo "FEHLER: das arm64-Programm öffnete in 30 s kein Fenster \"Darstellung von Funktionen\"" >&2
  exit 1'
