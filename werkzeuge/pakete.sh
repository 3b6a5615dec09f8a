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

fehlende() {
  fehlend=()
  for paket in "${pakete[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$paket" 2>/dev/null | grep -q "install ok installed"; then
      fehlend+=("$paket")
    fi
  done
}

fehlende
if [ ${#fehlend[@]} -eq 0 ]; then
  exit 0
fi
# The test command runs its steps side by side, and apt takes one caller at a time: the others
# wait here, then install what is still missing once it is their turn.
exec 9>"${TMPDIR:-/tmp}/ableitung-pakete.sperre"
flock 9
fehlende
if [ ${#fehlend[@]} -eq 0 ]; then
  exit 0
fi

echo "Installiere: ${fehlend[*]}"
apt="$(dirname "${BASH_SOURCE[0]}")/apt.sh"
bash "$apt" update -qq
bash "$apt" install -y -qq --no-install-recommends "${fehlend[@]}"
