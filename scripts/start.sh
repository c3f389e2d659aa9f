#!/usr/bin/env bash
# Installs what is missing, builds the 32-bit Tovrek.exe and starts it under
# Wine: on $DISPLAY when there is one that answers (in a Wine virtual desktop
# the size of the screen), otherwise on a fresh Xvfb display of 1024x768.
# Saves a screenshot to build/screenshot.png and leaves Tovrek running;
# scripts/stop.sh ends it.
#
# Environment: TOVREK_WINEPREFIX (default ~/.cache/tovrek-wine),
# TOVREK_SCREEN (size of the Xvfb screen, default 1024x768).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
REPO_ROOT=$(pwd)
STATE=$REPO_ROOT/build/start
APP_DIR=$REPO_ROOT/build/win32
SHOT=$REPO_ROOT/build/screenshot.png

bash scripts/install-deps.sh
bash scripts/build.sh win32
[[ -f $APP_DIR/Tovrek.exe ]] || { echo "start: no Tovrek.exe in $APP_DIR" >&2; exit 1; }

# In the home of the user the script runs as (under sudo that is root's, even
# where sudo keeps the caller's HOME: Wine refuses a prefix of another owner).
own_home=$(getent passwd "$(id -un)" | cut -d: -f6)
export WINEPREFIX=${TOVREK_WINEPREFIX:-${own_home:-$HOME}/.cache/tovrek-wine}
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset WINEARCH

running_pids() {
  grep -lzxF "WINEPREFIX=$WINEPREFIX" /proc/[0-9]*/environ 2>/dev/null | while read -r f; do
    f=${f#/proc/}
    f=${f%/environ}
    exe=
    IFS= read -r -d '' exe 2>/dev/null <"/proc/$f/cmdline" || true
    [[ ${exe,,} == *'\tovrek.exe' ]] && echo "$f"
  done
  return 0
}

mkdir -p "$STATE"
if [[ -n "$(running_pids)" ]]; then
  echo "start: Tovrek already runs (prefix $WINEPREFIX); 'bash scripts/stop.sh' ends it"
  if [[ -f $STATE/display ]] && DISPLAY=$(cat "$STATE/display") xdpyinfo >/dev/null 2>&1; then
    DISPLAY=$(cat "$STATE/display") import -window root "$SHOT" && echo "start: screenshot in $SHOT"
  fi
  exit 0
fi

# The prefix is made once, with wine32 present (install-deps saw to that): a
# prefix made without it breaks once it is added, so one without our mark
# is put aside and made again.
if [[ -d $WINEPREFIX && ! -f $WINEPREFIX/.tovrek-wine32 ]]; then
  aside=$WINEPREFIX.old-$(date +%Y%m%d%H%M%S)
  echo "start: $WINEPREFIX was not made here; moving it to $aside"
  mv "$WINEPREFIX" "$aside"
fi
if [[ ! -d $WINEPREFIX ]]; then
  echo "start: making the Wine prefix $WINEPREFIX (about 10 s)"
  mkdir -p "$(dirname "$WINEPREFIX")"
  (unset DISPLAY; wine wineboot -u >"$STATE/wineboot.log" 2>&1; wineserver -w)
  touch "$WINEPREFIX/.tovrek-wine32"
fi
# Also for a prefix made before the font was put in.
bash scripts/wine_fonts.sh "$WINEPREFIX"

# The display: the caller's when it answers, else a fresh Xvfb.
rm -f "$STATE/xvfb.pid"
if [[ -n "${DISPLAY:-}" ]] && xdpyinfo >/dev/null 2>&1; then
  screen=$(xdpyinfo | awk '/dimensions:/ && !done { print $2; done = 1 }')
  echo "start: on display $DISPLAY ($screen)"
else
  screen=${TOVREK_SCREEN:-1024x768}
  fdfile=$STATE/xvfb.display
  rm -f "$fdfile"
  setsid Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$fdfile" >"$STATE/xvfb.log" 2>&1 </dev/null &
  echo $! >"$STATE/xvfb.pid"
  for _ in $(seq 100); do [[ -s $fdfile ]] && break; sleep 0.1; done
  [[ -s $fdfile ]] || { echo "start: Xvfb did not start" >&2; cat "$STATE/xvfb.log" >&2; exit 1; }
  DISPLAY=:$(head -n1 "$fdfile")
  export DISPLAY
  echo "start: on a new Xvfb display $DISPLAY ($screen)"
fi
echo "$DISPLAY" >"$STATE/display"
echo "$WINEPREFIX" >"$STATE/prefix"

exe_win="Z:${APP_DIR//\//\\}\\Tovrek.exe"
(cd "$APP_DIR" && exec setsid wine explorer "/desktop=Tovrek,$screen" "$exe_win") >"$STATE/wine.log" 2>&1 </dev/null &
sleep 5
if [[ -z "$(running_pids)" ]]; then
  echo "start: Tovrek.exe did not keep running; see $STATE/wine.log" >&2
  tail -n 20 "$STATE/wine.log" >&2
  exit 1
fi
import -window root "$SHOT" && echo "start: screenshot in $SHOT"
if [[ ! -f $APP_DIR/Language.tvk ]]; then
  echo "start: first start: Tovrek asks for its language module (the chooser in the screenshot)"
fi
cat <<EOF
start: Tovrek runs from $APP_DIR (Wine prefix $WINEPREFIX, display $DISPLAY)
start: to stop it: bash scripts/stop.sh
EOF
