# shellcheck shell=bash
# Two monitors side by side, for the scenarios of the bars' monitor: the
# primary of E2E_SCREEN (1024 x 768) at (0, 0) and a second one of
# 1280 x 1024 at its right, and Wine without a virtual desktop (inside one
# it reports a single monitor; on the X screens themselves it reports each
# Xinerama head). Source it after lib.sh, before anything starts the display:
#   source "$(dirname "$0")/../lib.sh"
#   source "$E2E_ROOT/monitors_lib.sh"
#
# Xvfb joins several screens with +xinerama, but lays every one at (0, 0),
# on top of each other. So the scenario's Xvfb is only the host of an
# Xephyr server whose two screens Xinerama lays side by side; Xephyr's
# RandR is off, because Wine asks RandR first and it knows only the first
# screen.

# shellcheck disable=SC2034  # settings that lib.sh reads
E2E_SCREEN2=1280x1024
SECOND_LEFT=${E2E_SCREEN%x*}   # the second monitor's left edge on the screen
SECOND_WIDTH=${E2E_SCREEN2%x*}
SECOND_HEIGHT=${E2E_SCREEN2#*x}
JOINED_WIDTH=$((SECOND_LEFT + SECOND_WIDTH))
JOINED_HEIGHT=$((SECOND_HEIGHT > ${E2E_SCREEN#*x} ? SECOND_HEIGHT : ${E2E_SCREEN#*x}))
E2E_XVFB_SCREENS="-screen 0 ${JOINED_WIDTH}x${JOINED_HEIGHT}x24"
E2E_VIRTUAL_DESKTOP=0
E2E_DESKTOP=Default
export TOVREK_DESKTOP=Default

eval "$(declare -f start_display | sed '1s/^start_display/start_host_display/')"

# The host Xvfb, then the Xephyr of the two monitors on a free display
# number of its own; DISPLAY names the Xephyr.
start_display() {
  [[ -n "${DISPLAY:-}" ]] && return 0
  start_host_display
  local host=$DISPLAY n tries pid
  unset DISPLAY
  for ((tries = 0, n = 100 + (RANDOM + $$ + 400) % 800; tries < 50; tries++, n = n >= 899 ? 100 : n + 1)); do
    [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
    env -u WINEPREFIX DISPLAY="$host" Xephyr ":$n" -screen "${E2E_SCREEN}+0+0" -screen "${E2E_SCREEN2}+${SECOND_LEFT}+0" \
      +xinerama -extension RANDR -nolisten tcp >>"$E2E_TMP/xephyr.log" 2>&1 &
    pid=$!
    if x_server_up "$pid" "$n"; then
      log "two monitors on display $DISPLAY (host $host)"
      return 0
    fi
  done
  fail "no Xephyr of two monitors: $(tail -n 5 "$E2E_TMP/xephyr.log")"
}

# Succeeds when Windows reports the two monitors side by side, the primary
# at the left.
two_monitors_reported() {
  local want got
  want=$(printf '0,0,%s,%s\t1\n%s,0,%s,%s\t0' "$SECOND_LEFT" "${E2E_SCREEN#*x}" "$SECOND_LEFT" "$JOINED_WIDTH" \
    "$SECOND_HEIGHT")
  got=$(run_helper list_monitors | tr -d '\r' | sort)
  [[ $got == "$want" ]]
}
