#!/usr/bin/env bash
# Checks the Windows Installer package of werkzeuge/msi under wine, in a wine installation of its
# own (a folder under build/, removed afterwards) on a virtual X server of its own under openbox:
# a silent installation puts the files into C:\Program Files\Ableitung, the Start menu entry
# of all users onto the program and the entry into the list of installed apps; the program
# opens its window; a package of the next version, built from the package's own files,
# replaces it, and a silent removal leaves nothing of ours behind. Prints a FEHLER line for
# each check that fails and then fails.
#
#   bash tests/ausgabe/msi_pruefen.sh MSI
#
# With MSI_PRUEFEN_BEHALTEN=1 the wine installation and msiexec's logs stay, and their folder is
# named at the end.
set -euo pipefail

wurzel="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

if [ -z "${MSI_PRUEFEN_PRAEFIX:-}" ]; then
  if [ $# -ne 1 ] || [ ! -f "$1" ]; then
    echo "Aufruf: tests/ausgabe/msi_pruefen.sh MSI" >&2
    exit 2
  fi
  bash "$wurzel/werkzeuge/pakete.sh" msitools wixl faketime wine wine64 fonts-wine xvfb openbox x11-utils python3 >&2
  mkdir -p "$wurzel/build"
  praefix=$(mktemp -d "$wurzel/build/msi-pruefung.XXXXXX")
  if [ "${MSI_PRUEFEN_BEHALTEN:-0}" = 1 ]; then
    trap 'echo "msi_pruefen: Wine-Umgebung und Protokolle in $praefix"' EXIT
  else
    trap 'rm -rf "$praefix"' EXIT
  fi
  beginn=$SECONDS
  status=0
  # The checks themselves run on the virtual X server (its display is free, chosen by the
  # server), so that wine's server, started there first, keeps that display.
  MSI_PRUEFEN_PRAEFIX="$praefix" bash "$wurzel/tests/fenstermanager/unter_openbox.sh" \
    bash "${BASH_SOURCE[0]}" "$(realpath "$1")" || status=$?
  echo "msi_pruefen: $((SECONDS - beginn)) s"
  exit $status
fi

msi="$1"
arbeit="$MSI_PRUEFEN_PRAEFIX"
export WINEPREFIX="$arbeit/wein"
# winemenubuilder would copy the Start menu entry into this machine's own menus (~/.local).
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
trap 'wineserver -k 2>/dev/null || true' EXIT

fehler=0
fehler() {
  echo "FEHLER: $*"
  fehler=1
}

msiwert() {
  msiinfo export "$1" Property | tr -d '\r' | awk -F '\t' -v name="$2" '$1 == name { print $2 }'
}
version=$(msiwert "$msi" ProductVersion)
produktcode=$(msiwert "$msi" ProductCode)
produktname=$(msiwert "$msi" ProductName)
upgradecode=$(msiwert "$msi" UpgradeCode)
for wert in version produktcode produktname upgradecode; do
  [ -n "${!wert}" ] || { echo "FEHLER: das Paket nennt kein(en) $wert"; exit 1; }
done
# The program's name in the list of apps, with the dash of code page 1252.
[ "$produktname" = "Ableitung – Darstellung von Funktionen" ] ||
  fehler "das Paket heisst \"$produktname\", nicht \"Ableitung – Darstellung von Funktionen\""

bash "$wurzel/tests/win32/weinpraefix.sh" "$WINEPREFIX" 96 >/dev/null 2>&1 ||
  { echo "FEHLER: die Wine-Umgebung liess sich nicht einrichten"; exit 1; }
# One wine server for all the steps below, instead of one that starts and ends with each of
# the many short wine commands.
wineserver -p

c="$WINEPREFIX/drive_c"
programmordner="$c/Program Files/Ableitung"
verknuepfung="$c/ProgramData/Microsoft/Windows/Start Menu/Programs/Darstellung von Funktionen.lnk"
verknuepfung_benutzer="$c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Darstellung von Funktionen.lnk"
deinstallation='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'

# msiexec with a log of its own (in the package's code page); shows the log's end when it fails.
msiexec() {
  local aktion="$1" paket="$2" protokoll="$arbeit/msiexec-$RANDOM.log" status=0
  wine msiexec "$aktion" "$(winepath -w "$paket")" /qn /l*v "$(winepath -w "$protokoll")" >"$arbeit/msiexec.aus" 2>&1 || status=$?
  if [ $status -ne 0 ]; then
    echo "msiexec $aktion endete mit $status; Ende des Protokolls:"
    iconv -f CP1252 -t UTF-8 "$protokoll" | tr -d '\r' | tail -n 25
  fi
  return $status
}

# One key of the 64-bit registry view (the package's) as text, or nothing when it is absent.
schluessel() {
  local datei="$arbeit/export-$RANDOM.reg"
  if wine reg export "$1" "$(winepath -w "$datei")" /reg:64 /y >/dev/null 2>&1; then
    iconv -f UTF-16LE -t UTF-8 "$datei" | tr -d '\r'
  fi
  rm -f "$datei"
}

# A value of a key as the export writes it: "Name"="Text".
regwert() {
  schluessel "$1" | sed -n "s/^\"$2\"=\"\(.*\)\"\$/\1/p"
}

# Windows Installer's own keys name a product and an upgrade code as a packed GUID: the first
# three groups reversed, then each byte's two hex digits swapped.
gepackt() {
  python3 -c '
import sys
g = sys.argv[1].strip("{}").replace("-", "")
print(g[7::-1] + g[11:7:-1] + g[15:11:-1] + "".join(g[i + 1] + g[i] for i in range(16, 32, 2)))
' "$1"
}

# Every key and value under HKLM\Software and HKCU\Software that names the program, its maker or
# its codes (in Windows Installer's packed form too).
unsere_eintraege() {
  local muster code
  muster="Ableitung|Projektgruppe|$(gepackt "$upgradecode")|${upgradecode//[\{\}]/}"
  for code in "$@"; do
    muster="$muster|$(gepackt "$code")|${code//[\{\}]/}"
  done
  {
    schluessel 'HKLM\Software'
    schluessel 'HKCU\Software'
  } | grep -iE "$muster" || true
}

# The target of a shell link (.lnk): its LinkInfo's local path, as Windows' shell writes it.
lnk_ziel() {
  python3 - "$1" <<'EOF'
import struct, sys
d = open(sys.argv[1], "rb").read()
if len(d) < 0x4C or struct.unpack_from("<I", d, 0)[0] != 0x4C:
    sys.exit("keine Verknuepfung")
flags = struct.unpack_from("<I", d, 0x14)[0]
pos = 0x4C
if flags & 0x1:  # HasLinkTargetIDList
    pos += 2 + struct.unpack_from("<H", d, pos)[0]
if not flags & 0x2:  # HasLinkInfo
    sys.exit("die Verknuepfung nennt keinen Pfad")
info = pos
kopf = struct.unpack_from("<I", d, info + 4)[0]
info_flags = struct.unpack_from("<I", d, info + 8)[0]
if not info_flags & 0x1:  # VolumeIDAndLocalBasePath
    sys.exit("die Verknuepfung nennt keinen Pfad auf einem Laufwerk")
def ansi(at):
    return d[at:d.index(b"\0", at)].decode("cp1252")
def unicode(at):
    ende = at
    while d[ende:ende + 2] != b"\0\0":
        ende += 2
    return d[at:ende].decode("utf-16-le")
if kopf >= 0x24:
    basis = unicode(info + struct.unpack_from("<I", d, info + 0x1C)[0])
    rest = unicode(info + struct.unpack_from("<I", d, info + 0x20)[0])
else:
    basis = ansi(info + struct.unpack_from("<I", d, info + 0x10)[0])
    rest = ansi(info + struct.unpack_from("<I", d, info + 0x18)[0])
print(basis + rest)
EOF
}

# --- Installation
if ! msiexec /i "$msi"; then
  echo "FEHLER: die stille Installation (msiexec /i /qn) von $msi ist fehlgeschlagen"
  exit 1
fi

# The package's own files, to compare with what was installed and to build the next version.
mkdir -p "$arbeit/inhalt" "$arbeit/stroeme"
msiextract -C "$arbeit/inhalt" "$msi" >/dev/null
(cd "$arbeit/stroeme" && msidump -s -d . "$msi" >/dev/null)
for datei in Ableitung.exe LIZENZ.txt; do
  if [ ! -f "$programmordner/$datei" ]; then
    fehler "$datei ist nicht in C:\\Program Files\\Ableitung installiert"
  elif ! cmp -s "$programmordner/$datei" "$arbeit/inhalt/Ableitung/$datei"; then
    fehler "C:\\Program Files\\Ableitung\\$datei ist nicht die Datei des Pakets"
  fi
done

# The Start menu entry of all users: the package puts it into ProgramMenuFolder and installs for
# all users (ALLUSERS=1), which Windows takes for the Start menu of all users. Wine's msi (8.0)
# takes ProgramMenuFolder for the user's own Start menu whatever ALLUSERS says: there it is
# accepted too, with a note. In both places at once, or in neither, it is a fault.
verknuepfung_des_pakets() {
  local zeile
  zeile=$(msiinfo export "$1" Shortcut | tr -d '\r' | awk -F '\t' '$3 == "Darstellung von Funktionen"')
  [ "$(printf '%s' "$zeile" | cut -f2)" = ProgramMenuFolder ] ||
    fehler "das Paket legt keinen Eintrag \"Darstellung von Funktionen\" in ProgramMenuFolder an"
  [ "$(msiwert "$1" ALLUSERS)" = 1 ] || fehler "das Paket installiert nicht fuer alle Benutzer (ALLUSERS ist nicht 1)"
}
verknuepfung_des_pakets "$msi"

pruefe_verknuepfung() {
  local orte=() ort ziel
  for ort in "$verknuepfung" "$verknuepfung_benutzer"; do
    [ ! -f "$ort" ] || orte+=("$ort")
  done
  if [ ${#orte[@]} -eq 0 ]; then
    fehler "kein Eintrag \"Darstellung von Funktionen\" im Startmenue ($verknuepfung fehlt)"
    return
  elif [ ${#orte[@]} -gt 1 ]; then
    fehler "der Startmenueeintrag ist zweimal da: ${orte[*]}"
  fi
  if [ "${orte[0]}" = "$verknuepfung_benutzer" ]; then
    echo "Hinweis: wine legt den Eintrag ins Startmenue des Benutzers, nicht in das aller Benutzer (sein msi beachtet ALLUSERS dafuer nicht)"
  fi
  ziel=$(lnk_ziel "${orte[0]}" 2>&1) || true
  if [ "${ziel,,}" != 'c:\program files\ableitung\ableitung.exe' ]; then
    fehler "der Startmenueeintrag zeigt nicht auf C:\\Program Files\\Ableitung\\Ableitung.exe, sondern: $ziel"
  fi
}
pruefe_verknuepfung

pruefe_eintrag() {
  local code="$1" erwartet="$2" eintrag
  eintrag=$(schluessel "$deinstallation\\$code")
  if [ -z "$eintrag" ]; then
    fehler "kein Eintrag $deinstallation\\$code in der Liste der installierten Programme"
    return
  fi
  local name wert
  for name in DisplayName Publisher DisplayVersion; do
    wert=$(regwert "$deinstallation\\$code" "$name")
    case $name in
      DisplayName) [ "$wert" = "$produktname" ] || fehler "DisplayName ist \"$wert\", nicht \"$produktname\"" ;;
      Publisher) [ "$wert" = "Projektgruppe Ableitung" ] || fehler "Publisher ist \"$wert\", nicht \"Projektgruppe Ableitung\"" ;;
      DisplayVersion) [ "$wert" = "$erwartet" ] || fehler "DisplayVersion ist \"$wert\", nicht \"$erwartet\"" ;;
    esac
  done
}
pruefe_eintrag "$produktcode" "$version"

# Our keys are there now: the search for them below, after the removal, finds what there is.
if [ -z "$(unsere_eintraege "$produktcode")" ]; then
  fehler "die Suche nach unseren Registry-Eintraegen findet nach der Installation nichts"
fi

# --- The program's window, seen from the X server.
WINEDEBUG=${MSI_PRUEFEN_WINEDEBUG:--all} wine "C:\\Program Files\\Ableitung\\Ableitung.exe" >"$arbeit/programm.aus" 2>&1 &
programm=$!
fenster=0
start=$SECONDS
# Wine took from under 1 s to over 60 s here before the program ran, the long waits while other
# builds loaded the machine (the program itself shows its window within 0.3 s of its start, and
# under strace, or on an idle machine, wine started it within 3 s every time; the cause of the
# long waits is not found yet). A wait of 10 s shows wine's processes at that moment, to find it.
gezeigt=0
while [ $((SECONDS - start)) -lt 90 ]; do
  if xwininfo -root -tree 2>/dev/null | grep -q '"Darstellung von Funktionen"'; then
    fenster=1
    echo "Fenster \"Darstellung von Funktionen\" nach $((SECONDS - start)) s"
    break
  fi
  if [ $gezeigt -eq 0 ] && [ $((SECONDS - start)) -ge 10 ]; then
    gezeigt=1
    echo "Nach 10 s noch kein Fenster; die Prozesse von wine:"
    ps -eo pid,ppid,stat,wchan:24,pcpu,etime,args | grep -iE '[w]ine|[.]exe' | cut -c1-160 || true
  fi
  sleep 0.2
done
if [ $fenster -eq 0 ]; then
  fehler "das installierte Programm hat binnen 90 s kein Fenster \"Darstellung von Funktionen\" geoeffnet"
  echo "Fenster des X-Servers:"
  xwininfo -root -tree | grep -o '"[^"]*"' | sort -u | head -n 20
  echo "Ausgabe des Programms:"
  tail -n 20 "$arbeit/programm.aus"
fi
wineserver -k || true
wait "$programm" 2>/dev/null || true
wineserver -w
wineserver -p

# --- The next version over it, from the package's own files.
IFS=. read -r haupt neben flick <<<"$version"
neue_version="$haupt.$neben.$((flick + 1))"
cp "$arbeit/stroeme/_Streams/Icon.ableitung.ico" "$arbeit/inhalt/Ableitung/ableitung.ico"
neu="$arbeit/Ableitung-$neue_version.msi"
bash "$wurzel/werkzeuge/msi" "$arbeit/inhalt/Ableitung" "$neue_version" "$neu" >/dev/null
neuer_code=$(msiwert "$neu" ProductCode)
[ "$neuer_code" != "$produktcode" ] || fehler "die Version $neue_version hat denselben ProductCode wie $version"
if ! msiexec /i "$neu"; then
  fehler "die stille Installation der Version $neue_version ueber $version ist fehlgeschlagen"
else
  # One entry of ours in the list of apps: the new version's.
  eintraege=$(schluessel "$deinstallation" | grep -c "^\"DisplayName\"=\"$produktname\"\$" || true)
  [ "$eintraege" = 1 ] || fehler "nach dem Update $eintraege Eintraege \"$produktname\" in der Liste der installierten Programme, nicht einer"
  [ -z "$(schluessel "$deinstallation\\$produktcode")" ] ||
    fehler "der Eintrag der Version $version ($produktcode) ist nach dem Update noch da"
  pruefe_eintrag "$neuer_code" "$neue_version"
  for datei in Ableitung.exe LIZENZ.txt; do
    [ -f "$programmordner/$datei" ] || fehler "nach dem Update fehlt C:\\Program Files\\Ableitung\\$datei"
  done
  pruefe_verknuepfung
  # The older package over the newer one: refused, and the newer stays.
  if msiexec /i "$msi" >/dev/null; then
    fehler "die Version $version liess sich ueber $neue_version installieren"
  fi
  [ "$(regwert "$deinstallation\\$neuer_code" DisplayVersion)" = "$neue_version" ] ||
    fehler "nach dem Versuch, $version ueber $neue_version zu installieren, ist $neue_version nicht mehr eingetragen"
fi

# --- Removal of the installed (newer) version.
if ! msiexec /x "$neu"; then
  fehler "die stille Deinstallation (msiexec /x /qn) ist fehlgeschlagen"
fi
[ ! -e "$programmordner" ] || fehler "nach der Deinstallation ist C:\\Program Files\\Ableitung noch da: $(find "$programmordner" -mindepth 1 -printf '%P ')"
for ort in "$verknuepfung" "$verknuepfung_benutzer"; do
  [ ! -e "$ort" ] || fehler "nach der Deinstallation ist der Startmenueeintrag noch da: $ort"
done
for code in "$produktcode" "$neuer_code"; do
  [ -z "$(schluessel "$deinstallation\\$code")" ] || fehler "nach der Deinstallation ist $deinstallation\\$code noch da"
  [ ! -e "$c/windows/Installer/$code" ] || fehler "nach der Deinstallation ist C:\\windows\\Installer\\$code noch da"
done
reste=$(unsere_eintraege "$produktcode" "$neuer_code")
[ -z "$reste" ] || fehler "nach der Deinstallation noch in der Registry: $reste"

if [ $fehler -ne 0 ]; then
  exit 1
fi
echo "msi_pruefen: $msi besteht alle Pruefungen (Installation, Fenster, Update auf $neue_version, Deinstallation)"
