#!/usr/bin/env bash
# The right button held as the pointer reaches an edge calls the bar up as
# a popup menu once per press: one menu comes up and stays, however long
# the button stays held, and Escape closes it without another one coming.
source "$(dirname "$0")/../lib.sh"

use_language_module
echo_exe="$APP_WIN\\e2e-helpers\\echo_args.exe"
write_menu < <(
  item_line First "$echo_exe" one "$APP_WIN" 1
  item_line Second "$echo_exe" two "$APP_WIN" 1
)
start_menu_at_rest

menus() { list_windows | awk -F'\t' '$1 == "top" && $4 == 1 && $6 == "#32768"' | wc -l; }
menu_up() { (($(menus) > 0)); }
menu_gone() { (($(menus) == 0)); }

# The button goes down away from the edges, then the pointer reaches one.
xdotool mousedown 3
sleep 0.3
move 100 0
wait_until 5 menu_up || fail "no menu came up with the right button held at the top edge"
for look in 1 2 3 4 5 6; do
  sleep 0.3
  (($(menus) == 1)) || fail "$(menus) menus on look $look, not one"
done
key Escape
wait_until 5 menu_gone || fail "Escape did not close the menu"
sleep 1.5
menu_gone || fail "another menu came up for the same press"
xdotool mouseup 3
tovrek_running || fail "Tovrek ended"
pass
