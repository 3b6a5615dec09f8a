#!/usr/bin/env bash
# The desktop entry must pass desktop-file-validate without a single error, warning or hint.
set -euo pipefail
eintrag=$1

if ! command -v desktop-file-validate >/dev/null; then
  echo "FEHLT: desktop-file-validate (Debian-Paket desktop-file-utils)" >&2
  exit 1
fi
# desktop-file-validate exits 0 after warnings and hints; any output counts as a finding.
ausgabe=$(desktop-file-validate "$eintrag" 2>&1) && status=0 || status=$?
if [ "$status" -ne 0 ] || [ -n "$ausgabe" ]; then
  printf '%s\n' "$ausgabe" >&2
  echo "desktop-file-validate meldet Befunde zu $eintrag (Status $status)" >&2
  exit 1
fi
echo "desktop-file-validate: $eintrag ohne Befund"
