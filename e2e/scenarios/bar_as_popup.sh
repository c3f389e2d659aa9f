#!/usr/bin/env bash
# With the right button held at the top edge, bar 1 comes up as a popup menu
# of its items at the pointer (its name as the header, then its items);
# the menu works from the keyboard, and choosing an item launches it.
source "$(dirname "$0")/../lib.sh"

use_language_module
echo_exe="$APP_WIN\\e2e-helpers\\echo_args.exe"
record_launches
record=$LAUNCH_RECORD
write_menu < <(
  item_line First "$echo_exe" first "$APP_WIN" 1
  item_line Second "$echo_exe" second "$APP_WIN" 1
)
start_menu

move 512 384
sleep 0.5
# The button goes down first, so that no tick sees the pointer at the edge
# without it.
xdotool mousedown 3
sleep 0.2
move 100 0
wait_menus 1 8 || { xdotool mouseup 3; fail "no popup with the right button held at the top edge"; }
xdotool mouseup 3
bar_shown && fail "the bar came up as a bar, not as a menu"
IFS=, read -r ml mt mr mb <<<"$(menu_rects)"
log "the menu lies at $ml,$mt,$mr,$mb"
((ml <= 102 && mt <= 2)) || fail "the menu is not at the pointer"
# Header "Bar 1", -, First, Second: the header is three quarters high.
((mb - mt == 3 + MENU_ROW * 3 / 4 + 6 + 2 * MENU_ROW + 3)) || fail "the menu is $((mb - mt)) pixels high, not a header and two items"
screenshot "$E2E_TMP/bar-menu.png"
# Down: the header, Down: past the separator to First, Down: Second.
key Down Down Down Return
wait_until 10 test -s "$record" || fail "Return on the second entry launched nothing"
[[ $(<"$record") == *'echo_args.exe" second'* ]] || fail "another item ran: $(<"$record")"
wait_menus 0 || fail "the menu stayed open"
tovrek_running || fail "Tovrek ended"
pass
