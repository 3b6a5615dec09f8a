#!/usr/bin/env bash
# Installs the build into an empty folder and checks that each file lands at the path a Linux
# desktop looks for it, that nothing else is installed, and that the entries name one another.
set -euo pipefail
cmake=$1
build=$2
paketierung=$3
id=org.example.Ableitung

fehler() {
  echo "FEHLER: $*" >&2
  exit 1
}
for werkzeug in appstreamcli readelf; do
  command -v "$werkzeug" >/dev/null || fehler "$werkzeug fehlt (Debian-Pakete appstream, binutils)"
done

ziel=$(mktemp -d)
trap 'rm -rf "$ziel"' EXIT
DESTDIR="$ziel" "$cmake" --install "$build" --prefix /usr
cd "$ziel"

erwartet=$(printf '%s\n' \
  usr/bin/Ableitung \
  usr/share/applications/$id.desktop \
  usr/share/icons/hicolor/32x32/apps/$id.png \
  usr/share/icons/hicolor/scalable/apps/$id.svg \
  usr/share/metainfo/$id.metainfo.xml \
  usr/share/doc/ableitung/copyright \
  usr/share/doc/ableitung/changelog.gz \
  usr/share/man/man1/Ableitung.1.gz | sort)
installiert=$(find . ! -type d | sed 's|^\./||' | sort)
if [ "$installiert" != "$erwartet" ]; then
  diff <(echo "$erwartet") <(echo "$installiert") >&2 || true
  fehler "installierte Dateien (+) weichen von den erwarteten (-) ab"
fi

# The program: an executable ELF file that finds its libraries where the system keeps them, so
# it carries no search path of its own (neither to the build folder nor relative to itself).
[ -x usr/bin/Ableitung ] || fehler "usr/bin/Ableitung ist nicht ausführbar"
[ "$(head -c 4 usr/bin/Ableitung | od -An -c | tr -d ' ')" = '177ELF' ] \
  || fehler "usr/bin/Ableitung ist kein ELF-Programm"
suchpfad=$(readelf -d usr/bin/Ableitung | grep -E '\(R(UN)?PATH\)' || true)
[ -z "$suchpfad" ] || fehler "usr/bin/Ableitung hat einen eigenen Bibliothekspfad: $suchpfad"

# Data files are copied unchanged, each to its own place (a swapped icon shows up here).
pruefe_kopie() {
  cmp "$paketierung/$1" "$2" || fehler "$2 ist nicht die Datei packaging/$1"
}
pruefe_kopie $id.desktop usr/share/applications/$id.desktop
pruefe_kopie icons/$id.png usr/share/icons/hicolor/32x32/apps/$id.png
pruefe_kopie icons/$id.svg usr/share/icons/hicolor/scalable/apps/$id.svg
pruefe_kopie $id.metainfo.xml usr/share/metainfo/$id.metainfo.xml
pruefe_kopie copyright usr/share/doc/ableitung/copyright
# The compressed ones: their content, and gzip's best level without name and time stamp
# (header flags 0, time 0, extra flags 2), as Debian wants them.
pruefe_gz() {
  gzip -dc "$2" | cmp "$paketierung/$1" - || fehler "$2 entpackt ist nicht die Datei packaging/$1"
  [ "$(od -An -tx1 -j3 -N6 "$2" | tr -d ' \n')" = 000000000002 ] \
    || fehler "$2 ist nicht mit gzip -9n gepackt"
}
pruefe_gz changelog usr/share/doc/ableitung/changelog.gz
pruefe_gz Ableitung.1 usr/share/man/man1/Ableitung.1.gz

# The icon in the 32x32 folder must really be 32x32 pixels: PNG signature, IHDR width and height.
[ "$(od -An -tx1 -N24 usr/share/icons/hicolor/32x32/apps/$id.png | tr -d ' \n')" = \
  89504e470d0a1a0a0000000d494844520000002000000020 ] \
  || fehler "usr/share/icons/hicolor/32x32/apps/$id.png ist kein PNG von 32x32 Pixeln"

# The menu entry's command and icon name must be what was installed.
eintrag=usr/share/applications/$id.desktop
befehl=$(sed -n 's/^Exec=//p' "$eintrag")
symbol=$(sed -n 's/^Icon=//p' "$eintrag")
if [ "$befehl" != Ableitung ] || [ ! -x "usr/bin/$befehl" ]; then
  fehler "Exec=$befehl ist nicht das installierte Programm usr/bin/Ableitung"
fi
[ "$symbol" = "$id" ] || fehler "Icon=$symbol passt nicht zu den installierten Symbolen $id.png/$id.svg"
grep -qF "<binary>Ableitung</binary>" usr/share/metainfo/$id.metainfo.xml \
  || fehler "die Metainfo nennt das Programm Ableitung nicht unter provides"

# The software centre's view of the tree: the metainfo finds its desktop entry by its id.
appstreamcli validate-tree --no-net "$ziel"
echo "Installation: alle Dateien an ihrem Platz"
