#!/usr/bin/env bash
# With the bar switched off, the tray icon is the only way back. When the
# shell's task bar is made anew (Explorer restarted: the icon is gone and
# "TaskbarCreated" is told to every window), the icon is added again, and a
# click on it switches the bar on.
source "$(dirname "$0")/../lib.sh"

use_language_module
write_menu < <(item_line First "$APP_WIN\\e2e-helpers\\echo_args.exe")
start_menu
wait_until 10 tray_has_icon || fail "no tray icon at start"
tray_click() {
  # shellcheck disable=SC2046
  click $(tray_icon_point)
}
touch_top_edge() {
  move 512 384
  sleep 0.5
  move 100 0
}

tray_click  # the bar off
sleep 1
touch_top_edge
sleep 1.5
! bar_shown || fail "bar 1 came up while switched off"

run_helper taskbar_restart TovrekMain || fail "the icon's window was not found"
sleep 1
wait_until 10 tray_has_icon || fail "the tray icon did not come back"
move 512 384
tray_click  # the bar on again
sleep 1
touch_top_edge
wait_until 5 bar_shown || fail "bar 1 did not come up after the click on the icon put back"
tovrek_running || fail "Tovrek ended"
pass
