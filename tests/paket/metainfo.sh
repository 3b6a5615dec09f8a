#!/usr/bin/env bash
# The AppStream metadata must validate offline: errors and warnings fail, infos are shown.
set -euo pipefail
metainfo=$1

if ! command -v appstreamcli >/dev/null; then
  echo "FEHLT: appstreamcli (Debian-Paket appstream)" >&2
  exit 1
fi
appstreamcli validate --no-net --explain "$metainfo"
