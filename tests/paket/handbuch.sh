#!/usr/bin/env bash
# The manual page must format without a single warning of man and groff (as lintian checks it),
# and must be the page of the program in section 1.
set -euo pipefail
seite=$1

command -v man >/dev/null || { echo "FEHLT: man (Debian-Paket man-db)" >&2; exit 1; }
meldungen=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$seite" 2>&1 >/dev/null)
if [ -n "$meldungen" ]; then
  printf '%s\n' "$meldungen" >&2
  echo "FEHLER: $seite lässt sich nicht ohne Warnungen setzen" >&2
  exit 1
fi
grep -q '^\.TH ABLEITUNG 1 ' "$seite" || { echo "FEHLER: $seite ist keine Seite ABLEITUNG(1)" >&2; exit 1; }
echo "Handbuchseite: $seite ohne Befund"
