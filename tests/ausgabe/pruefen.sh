#!/usr/bin/env bash
# Checks the release set in build/ausgabe (werkzeuge/ausgabe) as a school's IT and its tools meet
# it: every file there with the version in its name, SHA256SUMS over all of them and verifying,
# each SBOM valid against CycloneDX's schema and naming every part of others that its artefact's
# licence file names, the one version inside every artefact; both Debian packages clean for
# lintian, the amd64 one installed and started, the arm64 one run under qemu; the MSI installed,
# started, upgraded and removed under wine.
#
#   bash tests/ausgabe/pruefen.sh [AUSGABE]      (default: build/ausgabe)
set -euo pipefail
wurzel="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
cd "$wurzel"
source werkzeuge/version.sh
ausgabe="$(realpath "${1:-build/ausgabe}")"
bash werkzeuge/pakete.sh dpkg-dev python3-debian python3-pefile msitools lintian >/dev/null

echo "=== Dateien der Ausgabe $version"
erwartet=()
for artefakt in "Ableitung-$version-windows-x64.msi" "Ableitung-$version-windows-x64.zip" \
  "ableitung_${version}_amd64.deb" "ableitung_${version}_arm64.deb" "Ableitung-$version-web.zip"; do
  erwartet+=("$artefakt" "$artefakt.cdx.json")
done
erwartet+=("Ableitung-$version-versionshinweise.txt" SHA256SUMS)
fehlt=0
for datei in "${erwartet[@]}"; do
  [ -f "$ausgabe/$datei" ] || { echo "FEHLER: $datei fehlt in $ausgabe" >&2; fehlt=1; }
done
uebrig=$(cd "$ausgabe" && ls -A | grep -vxF -f <(printf '%s\n' "${erwartet[@]}") || true)
if [ -n "$uebrig" ]; then
  echo "FEHLER: in $ausgabe liegt, was nicht zur Ausgabe gehört:" $uebrig >&2
  fehlt=1
fi
[ $fehlt -eq 0 ]
ls -l "$ausgabe"

echo "=== SHA256SUMS"
# As the README tells a school's IT to check its downloads.
(cd "$ausgabe" && sha256sum -c --ignore-missing SHA256SUMS)
gezaehlt=$(cut -d' ' -f3- "$ausgabe/SHA256SUMS" | sort | tr '\n' ' ')
gewollt=$(printf '%s\n' "${erwartet[@]}" | grep -vx SHA256SUMS | sort | tr '\n' ' ')
if [ "$gezaehlt" != "$gewollt" ]; then
  echo "FEHLER: SHA256SUMS nennt '$gezaehlt' statt '$gewollt'" >&2
  exit 1
fi

echo "=== Stücklisten (CycloneDX 1.5)"
(cd tests/ausgabe && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
node tests/ausgabe/sbom_pruefen.mjs "$ausgabe"/*.cdx.json

echo "=== Versionen und Teile anderer"
/usr/bin/python3 tests/ausgabe/inhalt_pruefen.py "$ausgabe" "$version"

echo "=== Debian-Paket amd64: lintian, Installation, Start"
bash werkzeuge/paket --pruefen --datei "$ausgabe/ableitung_${version}_amd64.deb"
echo "=== Debian-Paket arm64: lintian, unter qemu"
bash werkzeuge/paket --pruefen --datei "$ausgabe/ableitung_${version}_arm64.deb"
bash tests/ausgabe/arm64_pruefen.sh "$ausgabe/ableitung_${version}_arm64.deb"

echo "=== MSI unter wine"
bash tests/ausgabe/msi_pruefen.sh "$ausgabe/Ableitung-$version-windows-x64.msi"
