#!/usr/bin/env bash
# The right button held as the pointer reaches an edge calls the bar up
# once per press; while the bar cannot yet go up as a popup menu, bar 1
# comes up as a bar, and stays while the button is held.
source "$(dirname "$0")/../lib.sh"

use_language_module
echo_exe="$APP_WIN\\e2e-helpers\\echo_args.exe"
write_menu < <(
  item_line First "$echo_exe" one "$APP_WIN" 1
  item_line Second "$echo_exe" two "$APP_WIN" 1
)
start_menu_at_rest

# The button goes down away from the edges, then the pointer reaches one.
xdotool mousedown 3
sleep 0.3
move 100 0
wait_until 3 bar_shown || fail "bar 1 did not come up with the right button held"
sleep 2
bar_shown || fail "bar 1 went while the right button stayed held"
xdotool mouseup 3
sleep 0.5
bar_shown || fail "bar 1 went when the right button was let go"
tovrek_running || fail "Tovrek ended"
pass
