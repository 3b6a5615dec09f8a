#!/usr/bin/env bash
# Runs a program on a virtual X server (1280 x 1024) under the openbox window manager, so that
# windows get a real frame. Fails when a tool is missing rather than passing unseen.
set -euo pipefail
nicht_bereit=75 # the X server or openbox did not come up: try again on a new server

if [ "${1:-}" != "--innen" ]; then
  for werkzeug in xvfb-run xauth openbox xprop xwininfo; do
    command -v "$werkzeug" >/dev/null || { echo "fehlt: $werkzeug (werkzeuge/pakete.sh installiert es)"; exit 1; }
  done
  # xvfb-run -a can pick a display that another server is just giving up.
  for versuch in 1 2 3; do
    rc=0
    xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" --innen "$@" || rc=$?
    [ "$rc" -ne "$nicht_bereit" ] && exit "$rc"
    echo "X-Server oder openbox nicht bereit (Versuch $versuch)"
  done
  exit 1
fi
shift

bereit() {
  for _ in $(seq 100); do
    if "$@" >/dev/null 2>&1; then
      return 0
    fi
    sleep 0.1
  done
  return 1
}
bereit xprop -root || exit "$nicht_bereit"

protokoll=$(mktemp)
openbox --sm-disable >"$protokoll" 2>&1 &
fenstermanager=$!
trap 'kill "$fenstermanager" 2>/dev/null || true; rm -f "$protokoll"' EXIT
# openbox announces itself on the root window once it manages windows.
if ! bereit bash -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'"; then
  echo "openbox ist nicht gestartet:"
  cat "$protokoll"
  exit "$nicht_bereit"
fi
QT_QPA_PLATFORM=xcb "$@"
