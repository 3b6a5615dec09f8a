#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, and only those that
# are missing. Run as root (or with sudo available).
set -euo pipefail

pakete=(
  build-essential cmake pkg-config clang-format libboost-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-liberation2 fontconfig locales qt6-translations-l10n
  xvfb xauth openbox x11-utils libxcb1-dev
  desktop-file-utils appstream dpkg-dev file python3-debian man-db
  python3
  librsvg2-bin
)
pakete+=("$@")

fehlend=()
for paket in "${pakete[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$paket" 2>/dev/null | grep -q "install ok installed"; then
    fehlend+=("$paket")
  fi
done

if [ ${#fehlend[@]} -eq 0 ]; then
  exit 0
fi

als_root=()
if [ "$(id -u)" -ne 0 ]; then
  als_root=(sudo)
fi
echo "Installiere: ${fehlend[*]}"
"${als_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
