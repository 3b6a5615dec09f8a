#!/usr/bin/env bash
# Sets up a wine installation of its own in ORDNER (once) at DICHTE dots per inch: the density
# that wine reports to programs aware of it, as a screen scaled by Windows' display settings
# would (96 is 100 %, 192 is 200 %). No Mono and no Gecko installer dialogs.
#
#   bash tests/win32/weinpraefix.sh ORDNER [DICHTE]     (DICHTE: 96 unless given)
set -euo pipefail
ordner="$1"
dichte="${2:-96}"
export WINEPREFIX="$ordner" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$WINEPREFIX"
# The last wine server of an earlier run must have ended first.
wineserver -w || true
# The first start sets the installation up (some 10 to 20 s). Without 32-bit wine it reports the
# missing 32-bit part and fails; the 64-bit part is set up all the same, and what runs in it
# fails if it is not.
wineboot -i >/dev/null 2>&1 || true
wineserver -w
# Wine's own fonts of Windows (Debian's fonts-wine). Its registry names them in C:\windows\Fonts,
# where the setup above leaves none; without them wine takes an outline face from the system for
# "MS Sans Serif" and draws it wider than it measures it (a label's last letters cut off).
fonts="$WINEPREFIX/drive_c/windows/Fonts"
mkdir -p "$fonts"
for schrift in /usr/share/wine/fonts/*; do
  [ -e "$fonts/$(basename "$schrift")" ] || cp "$schrift" "$fonts/"
done
# Where wine (as winecfg's "Screen resolution") keeps the density.
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dichte" /f >/dev/null
wineserver -w
