#!/usr/bin/env bash
# With AutoActiveer 1 an Actief item leaves the bar off even after its
# program has ended; a click on the tray icon brings the bar back.
source "$(dirname "$0")/../lib.sh"

use_language_module
signal=$E2E_TMP/go
started=$E2E_TMP/started
waiter="$APP_WIN\\e2e-helpers\\wait_for_file.exe"
write_menu 7=1 < <(
  item_line Waiter "$waiter" "$(win_path "$signal") $(win_path "$started") 120" "$APP_WIN" 1 1
)

start_menu

bar_hidden() { ! bar_shown; }
touch_top_edge() {
  move 512 384
  sleep 0.5
  move 100 0
}

touch_top_edge
wait_until 5 bar_shown || fail "bar 1 did not come up with the pointer at the top edge"
read -r l t _ _ <<<"$(window_rect '^FrmTovrek$')"
click $((l + 22)) $((t + 22))
wait_until 10 test -e "$started" || fail "wait_for_file did not start after the click"
wait_until 5 bar_hidden || fail "the bar stays after the launch"
touch "$signal"
sleep 2

# The program has ended, but the bar stays off until the tray icon says.
touch_top_edge
sleep 2
bar_hidden || fail "bar 1 came up before the tray icon was clicked"

wait_until 10 tray_has_icon || fail "no tray icon"
# shellcheck disable=SC2046
click $(tray_icon_point)
sleep 1
touch_top_edge
wait_until 5 bar_shown || fail "bar 1 did not come up after the click on the tray icon"
tovrek_running || fail "Tovrek ended"
pass
