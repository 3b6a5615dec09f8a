#!/usr/bin/env bash
# Screenshots of the Windows edition under wine, on a virtual X server under openbox, with German
# regional settings: the window at start, with a graph, its derivative and line t, with the
# value table beside it, with the information panel, and with the help panel in front of it. At
# 96 dots per inch (ratio 1) they are start.png, graph.png, wertetabelle.png, info.png and
# anleitung.png; at another density (192: ratio 2) the names end in it (start-192.png, ...),
# taken in a wine installation of their own at that density.
#
#   bash win32/foto/fotos.sh pfad/zu/win32foto.exe zielordner [dichte]
set -euo pipefail
wurzel="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
programm="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
ziel="$(mkdir -p "$2" && cd "$2" && pwd)"
dichte="${3:-96}"
endung=""
export WINEPREFIX="$(dirname "$programm")/wine"
if [ "$dichte" != 96 ]; then
  endung="-$dichte"
  WINEPREFIX+="$dichte"
  # A screen with room for the whole window at the higher density.
  export ABLEITUNG_BILDSCHIRM=2560x1600x24
fi
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8
bash "$wurzel/tests/win32/weinpraefix.sh" "$WINEPREFIX" "$dichte"

aufnahme() {
  local name="$1$endung"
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
aufnahme wertetabelle tabelle rollen 400 wertetabelle
aufnahme info tabelle info
aufnahme anleitung tabelle info anleitung
