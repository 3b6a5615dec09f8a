#!/usr/bin/env bash
# apt-get (or, with --dpkg, dpkg) with the given arguments, as root (through sudo when needed),
# waiting for the package system's locks instead of failing at once: on a desktop that has just
# booted, unattended upgrades often hold them for some minutes. Every call of apt-get and every
# change by dpkg in the project's scripts goes through here.
#
#   bash werkzeuge/apt.sh update -qq
#   bash werkzeuge/apt.sh install -y PAKET ...
#   bash werkzeuge/apt.sh --dpkg --add-architecture arm64
#
# ABLEITUNG_APT_WARTEN: the seconds to wait for a lock (default 600). apt's own timeout
# (DPkg::Lock::Timeout) waits for dpkg's locks; the lock of the package lists, which
# `apt-get update` takes, it does not wait for, so a call that failed on a lock is tried again
# until the time is up. Any other failure ends the call at once with apt's status.
set -euo pipefail

warten="${ABLEITUNG_APT_WARTEN:-600}"
if ! [[ "$warten" =~ ^[0-9]+$ ]]; then
  echo "FEHLER: ABLEITUNG_APT_WARTEN ist keine Zahl von Sekunden: '$warten'" >&2
  exit 2
fi
als_root=()
if [ "$(id -u)" -ne 0 ]; then
  als_root=(sudo)
fi

befehl=(apt-get -o DPkg::Lock::Timeout="$warten")
if [ "${1-}" = --dpkg ]; then
  shift
  befehl=(dpkg)
fi

ende=$((SECONDS + warten))
meldungen=$(mktemp)
trap 'rm -f "$meldungen"' EXIT
while :; do
  status=0
  # apt's progress goes to the caller as it comes; its errors and warnings after the call,
  # once they have been looked at.
  "${als_root[@]}" env DEBIAN_FRONTEND=noninteractive "${befehl[@]}" "$@" 2>"$meldungen" || status=$?
  cat "$meldungen" >&2
  [ $status -ne 0 ] || exit 0
  if ! grep -qE 'Could not get lock|Unable to lock|Unable to acquire the dpkg frontend lock|lock was locked by another process' "$meldungen"; then
    exit $status
  fi
  if [ $SECONDS -ge $ende ]; then
    echo "FEHLER: die Paketverwaltung war nach $warten s noch gesperrt" >&2
    exit $status
  fi
  echo "Die Paketverwaltung ist gesperrt (ein anderes Programm installiert gerade); neuer Versuch in 5 s" >&2
  sleep 5
done
