#!/usr/bin/env bash
# Runs a Windows program of the build under wine. The Windows C library ends lines with CR LF;
# they become LF here, or ctest's test discovery would take the CR into every test name.
set -o pipefail
export WINEDEBUG="${WINEDEBUG:--all}"
wine "$@" | tr -d '\r'
