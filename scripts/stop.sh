#!/usr/bin/env bash
# Ends what scripts/start.sh started: the Wine session of its prefix (Tovrek
# included) and the Xvfb display it made, if it made one.
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.." || exit 1
STATE=build/start

prefix=${TOVREK_WINEPREFIX:-}
[[ -z $prefix && -f $STATE/prefix ]] && prefix=$(cat "$STATE/prefix")
if [[ -z $prefix ]]; then
  own_home=$(getent passwd "$(id -un)" | cut -d: -f6)
  prefix=${own_home:-$HOME}/.cache/tovrek-wine
fi
if [[ -d $prefix ]]; then
  WINEPREFIX=$prefix wineserver -k 2>/dev/null
  WINEPREFIX=$prefix timeout 10 wineserver -w 2>/dev/null
  echo "stop: Wine session of $prefix ended"
fi
if [[ -f $STATE/xvfb.pid ]]; then
  pid=$(cat "$STATE/xvfb.pid")
  if [[ "$(cat "/proc/$pid/comm" 2>/dev/null)" == Xvfb ]]; then
    kill "$pid" && echo "stop: Xvfb $(cat "$STATE/display" 2>/dev/null) ended"
  fi
  rm -f "$STATE/xvfb.pid"
fi
