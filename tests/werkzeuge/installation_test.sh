#!/usr/bin/env bash
# The set-up scripts on a machine whose package system is busy or fails:
#  - apt's locks held by another program (as unattended upgrades hold them after a boot): the
#    install waits for them and then succeeds;
#  - apt failing: the failure fails pakete.sh, the platforms' installation and the test command's
#    first step, and each reports it as a failure, not as "ok".
# Needs root (or sudo) for the locks; the failing apt is a stand-in on PATH, so nothing is
# installed or removed.
set -euo pipefail
wurzel="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
arbeit=$(mktemp -d)
halter=
aufraeumen() {
  [ -z "$halter" ] || kill "$halter" 2>/dev/null || true
  rm -rf "$arbeit"
}
trap aufraeumen EXIT
fehler=0
fehler() {
  echo "FEHLER: $*" >&2
  fehler=1
}
als_root=()
[ "$(id -u)" -eq 0 ] || als_root=(sudo)

# ---- Waiting for a lock ----
# Holds the lock file $1 as apt does (an fcntl lock) for $2 seconds, then notes the time.
halten() {
  "${als_root[@]}" python3 -c '
import fcntl, os, sys, time
fd = os.open(sys.argv[1], os.O_RDWR | os.O_CREAT, 0o640)
fcntl.lockf(fd, fcntl.LOCK_EX)
open(sys.argv[3], "w").write("gehalten")
time.sleep(float(sys.argv[2]))
open(sys.argv[3], "w").write(repr(time.time()))
' "$1" "$2" "$arbeit/frei" &
  halter=$!
  while [ ! -s "$arbeit/frei" ]; do sleep 0.1; done
}
# pakete.sh installs a package that a stand-in for dpkg-query reports missing (coreutils, which
# is there, so apt changes nothing), once while the lock of the package lists is held, which
# apt's own timeout does not wait for, and once while dpkg's lock is held, which it does.
fehlt="$arbeit/fehlt"
mkdir -p "$fehlt"
cat >"$fehlt/dpkg-query" <<'ERSATZ'
#!/bin/sh
for argument; do :; done
[ "$argument" = coreutils ] && exit 1
exec /usr/bin/dpkg-query "$@"
ERSATZ
chmod +x "$fehlt/dpkg-query"
for sperre in /var/lib/apt/lists/lock /var/lib/dpkg/lock-frontend; do
  rm -f "$arbeit/frei"
  halten "$sperre" 6
  status=0
  PATH="$fehlt:$PATH" bash "$wurzel/werkzeuge/pakete.sh" coreutils >"$arbeit/apt.log" 2>&1 || status=$?
  fertig=$(python3 -c 'import time; print(repr(time.time()))')
  wait "$halter" || true
  halter=
  if [ $status -ne 0 ]; then
    fehler "pakete.sh endete mit $status, während $sperre gehalten wurde, statt zu warten:"
    cat "$arbeit/apt.log" >&2
  elif ! grep -q '^Installiere: .*coreutils' "$arbeit/apt.log"; then
    fehler "pakete.sh hat coreutils nicht installiert:"
    cat "$arbeit/apt.log" >&2
  elif ! python3 -c 'import sys; sys.exit(not float(sys.argv[1]) < float(sys.argv[2]))' "$(cat "$arbeit/frei")" "$fertig"; then
    fehler "pakete.sh war fertig, bevor $sperre frei wurde"
  else
    echo "ok: pakete.sh wartete auf $sperre"
  fi
done

# ---- A failing apt ----
# apt-get always fails as for a package it cannot find, dpkg-query finds nothing installed, and
# sudo runs its command as it is.
ersatz="$arbeit/ersatz"
mkdir -p "$ersatz"
printf '#!/bin/sh\necho "E: Unable to locate package (Ersatz von apt-get)" >&2\nexit 100\n' >"$ersatz/apt-get"
printf '#!/bin/sh\nexit 1\n' >"$ersatz/dpkg-query"
printf '#!/bin/sh\nexec "$@"\n' >"$ersatz/sudo"
chmod +x "$ersatz"/*
# A copy of the scripts: the test command clears its build folder, which must not be the real one.
kopie="$arbeit/kopie"
mkdir -p "$kopie"
cp -r "$wurzel/werkzeuge" "$kopie/"

# Runs the command in the copy with the failing apt; it must fail and print the pattern.
muss_scheitern() {
  local muster="$1" status=0
  shift
  (cd "$kopie" && PATH="$ersatz:$PATH" "$@") >"$arbeit/lauf.log" 2>&1 || status=$?
  if [ $status -eq 0 ]; then
    fehler "'$*' meldete Erfolg, obwohl apt scheiterte:"
    tail -n 20 "$arbeit/lauf.log" >&2
  elif ! grep -qE "$muster" "$arbeit/lauf.log"; then
    fehler "'$*' scheiterte ($status), meldete es aber nicht als Fehler ('$muster' fehlt):"
    tail -n 20 "$arbeit/lauf.log" >&2
  else
    echo "ok: '$*' scheiterte ($status) und meldete: $(grep -E "$muster" "$arbeit/lauf.log" | head -n1)"
  fi
}
muss_scheitern 'Installiere: ' bash werkzeuge/pakete.sh
for plattform in aarch64 windows wasm; do
  muss_scheitern "^$plattform: installieren [0-9]+ s \(CPU [0-9.]+ s\) FEHLER;" bash werkzeuge/plattformen --installieren "$plattform"
done
muss_scheitern '^pakete: [0-9]+ s FEHLER' env ABLEITUNG_JOBS=1 bash werkzeuge/testen

exit $fehler
