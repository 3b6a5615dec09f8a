#!/usr/bin/env bash
# Runs a Windows program of the build under wine. The Windows C library ends lines with CR LF;
# they become LF here, or ctest's test discovery would take the CR into every test name.
export WINEDEBUG="${WINEDEBUG:--all}"
# A window test that ctest has given a display place (werkzeuge/plattformen names the places in
# ABLEITUNG_ANZEIGEN): the place's own X display, and its own copy of the wine installation,
# whose server keeps the display it first saw. Place 0 is the installation itself.
if [ -n "${CTEST_RESOURCE_GROUP_0_ANZEIGE:-}" ] && [ -n "${ABLEITUNG_ANZEIGEN:-}" ]; then
  platz=${CTEST_RESOURCE_GROUP_0_ANZEIGE#id:}
  platz=${platz%%,*}
  DISPLAY=$(cat "$ABLEITUNG_ANZEIGEN/$platz") || exit 1
  export DISPLAY
  if [ "$platz" != 0 ]; then
    export WINEPREFIX="$WINEPREFIX-$platz"
  fi
fi
# Wine's background services start with the first program under a server that has none running
# and keep that program's output open as long as they run: holding a pipe of ctest's, they make
# ctest wait for the test until its timeout (seen under load: one installation's services were
# not running when the tests began, and the first test there started them). So the program
# writes into files, shown once it has ended.
ordner=$(mktemp -d) || exit 1
wine "$@" >"$ordner/aus" 2>"$ordner/fehler"
status=$?
tr -d '\r' <"$ordner/aus"
tr -d '\r' <"$ordner/fehler" >&2
rm -rf "$ordner"
exit $status
