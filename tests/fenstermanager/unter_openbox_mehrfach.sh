#!/usr/bin/env bash
# Runs a program with N virtual X servers under openbox (each through unter_openbox.sh), for
# window tests that run side by side and each need a screen and a focus of their own. The
# display of server k (0 to N - 1) is written to ORDNER/k; the program itself runs on server 0.
#
#   bash tests/fenstermanager/unter_openbox_mehrfach.sh N ORDNER PROGRAMM [ARGUMENTE...]
set -euo pipefail
anzahl=$1
ordner=$2
shift 2
hier=$(cd "$(dirname "$0")" && pwd)
if [ "$anzahl" -le 0 ]; then
  exec "$@"
fi
mkdir -p "$ordner"
# Each level starts one server and runs the next level on it, so that every server lives until
# the program has ended.
exec bash "$hier/unter_openbox.sh" bash -c '
  printf "%s\n" "$DISPLAY" >"$2/$(($1 - 1))"
  exec bash "$0" $(($1 - 1)) "$2" "${@:3}"' "$hier/unter_openbox_mehrfach.sh" "$anzahl" "$ordner" "$@"
