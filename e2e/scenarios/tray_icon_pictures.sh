#!/usr/bin/env bash
# A left click on the tray icon switches the bar off: the icon shows its
# inactive picture and the edge calls up no bar; a second click brings both
# back. TrayIcoon 1 shows picture 4 of set A (purple) and of set B (grey).
source "$(dirname "$0")/../lib.sh"

use_language_module
write_menu 50=1 < <(item_line First "$APP_WIN\\e2e-helpers\\echo_args.exe")
start_menu

bar_hidden() { ! bar_shown; }
touch_top_edge() {
  move 512 384
  sleep 0.5
  move 100 0
}
wait_until 10 tray_has_icon || fail "no tray icon"
read -r ix iy <<<"$(tray_icon_point)"

# The colour of the icon's middle, and whether it is the purple of set A's
# fourth picture or the grey of set B's.
icon_colour() {
  local shot=$E2E_TMP/icon.png
  screenshot "$shot"
  pixel_at "$shot" "$((ix + 3))" "$((iy + 3))"
}
active_picture() { pixel_near "$E2E_TMP/icon.png" "$((ix + 3))" "$((iy + 3))" 138,79,200; }
inactive_picture() { pixel_near "$E2E_TMP/icon.png" "$((ix + 3))" "$((iy + 3))" 154,154,154; }
shows() { icon_colour >/dev/null && "$1"; }

wait_until 5 shows active_picture || fail "the icon shows $(icon_colour), not the active picture"
touch_top_edge
wait_until 5 bar_shown || fail "bar 1 did not come up before the click"
move 512 384
wait_until 5 bar_hidden || fail "bar 1 stays"

click "$ix" "$iy"
wait_until 5 shows inactive_picture || fail "after a click the icon shows $(icon_colour), not the inactive picture"
for round in 1 2; do
  touch_top_edge
  sleep 1.5
  bar_hidden || fail "bar 1 came up while the bar is switched off (round $round)"
done

move 512 384
click "$ix" "$iy"
wait_until 5 shows active_picture || fail "after a second click the icon shows $(icon_colour), not the active picture"
touch_top_edge
wait_until 5 bar_shown || fail "bar 1 did not come back after the second click"
tovrek_running || fail "Tovrek ended"
pass
