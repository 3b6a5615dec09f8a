#!/usr/bin/env bash
# Runs a program on a virtual X server (1280 x 1024, or ABLEITUNG_BILDSCHIRM, e.g. 2560x1600x24)
# under the openbox window manager, so that windows get a real frame. Fails when a tool is missing
# rather than passing unseen.
set -euo pipefail
for werkzeug in Xvfb openbox xprop xwininfo; do
  command -v "$werkzeug" >/dev/null || { echo "fehlt: $werkzeug (werkzeuge/pakete.sh installiert es)"; exit 1; }
done

ordner=$(mktemp -d)
kinder=()
aufraeumen() {
  for kind in "${kinder[@]}"; do
    kill "$kind" 2>/dev/null || true
  done
  rm -rf "$ordner"
}
trap aufraeumen EXIT

bereit() {
  for _ in $(seq 100); do
    if "$@" >/dev/null 2>&1; then
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# The server picks a free display itself and names it, so that runs side by side never share one;
# without -noreset it would reset when the probe below disconnects, and openbox could not connect.
Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 "${ABLEITUNG_BILDSCHIRM:-1280x1024x24}" 3>"$ordner/anzeige" 2>"$ordner/xvfb.log" &
kinder+=($!)
bereit test -s "$ordner/anzeige" || { echo "Xvfb ist nicht gestartet:"; cat "$ordner/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n1 "$ordner/anzeige")"
bereit xprop -root || { echo "Xvfb antwortet nicht auf $DISPLAY"; exit 1; }

openbox --sm-disable >"$ordner/openbox.log" 2>&1 &
kinder+=($!)
# openbox announces itself on the root window once it manages windows.
if ! bereit bash -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'"; then
  echo "openbox ist nicht gestartet:"
  cat "$ordner/openbox.log"
  exit 1
fi
QT_QPA_PLATFORM=xcb "$@"
