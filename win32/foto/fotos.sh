#!/usr/bin/env bash
# Screenshots of the Windows edition under wine at ratio 1, on a virtual X server under openbox,
# with German regional settings: the window at start, with a graph, its derivative and line t,
# with the information panel, and with the help panel in front of it.
#
#   bash win32/foto/fotos.sh pfad/zu/win32foto.exe zielordner
set -euo pipefail
wurzel="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
programm="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
ziel="$(mkdir -p "$2" && cd "$2" && pwd)"

export WINEPREFIX="${WINEPREFIX:-$(dirname "$programm")/wine}" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8
mkdir -p "$WINEPREFIX"
# The first start sets the installation up; without 32-bit wine it reports that part missing.
wineboot -i >/dev/null 2>&1 || true
wineserver -w

aufnahme() {
  local name="$1"
  shift
  # Wine's drive Z: is the root folder. The wine server of one display must have ended before
  # the next shot starts on another (its desktop keeps the display it began with).
  bash "$wurzel/tests/fenstermanager/unter_openbox.sh" wine "$programm" "Z:${ziel//\//\\}\\$name.bmp" "$@"
  wineserver -w
  python3 "$wurzel/win32/foto/bmpzupng.py" "$ziel/$name.bmp" "$ziel/$name.png"
  rm -f "$ziel/$name.bmp"
  echo "$ziel/$name.png"
}

aufnahme start
aufnahme graph tabelle ableitung rollen 350
aufnahme info tabelle info
aufnahme anleitung tabelle info anleitung
