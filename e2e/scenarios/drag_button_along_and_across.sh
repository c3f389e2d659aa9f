#!/usr/bin/env bash
# A button dragged along bar 1 beyond its last button moves to the end of
# the bar; a button dragged onto bar 2 moves there.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../drop_lib.sh"

use_language_module
exe="$APP_WIN\\e2e-helpers\\echo_args.exe"
write_menu < <(item_line Alpha "$exe"; item_line Beta "$exe"; item_line Gamma "$exe")
start_menu
captions() { cut -d'>' -f1 <"$MENU_FOLDER/Games.ini" | tr -d '\r' | head -n "$1" | paste -sd,; }
bar1_is() { [[ $(captions 10) == "$1" ]]; }
slot11_is() { [[ $(sed -n 11p "$MENU_FOLDER/Games.ini" | cut -d'>' -f1) == "$1" ]]; }

move 100 0
wait_until 5 window_exists '^FrmTovrek$' || fail "bar 1 did not come up"
move 22 22
sleep 0.6
xdotool mousedown 1
sleep 0.2
move_in_steps 22 22 128 22 10
sleep 0.5
xdotool mouseup 1
wait_until 10 bar1_is ",Beta,Gamma,,,,,,,Alpha" || fail "bar 1 holds [$(captions 10)] after the drag"

sleep 1
move 22 22
sleep 0.6
xdotool mousedown 1
sleep 0.2
move_in_steps 22 22 60 22 4
move_in_steps 60 22 1000 2 14
sleep 1
move_in_steps 1000 2 1000 20 3
sleep 0.6
xdotool mouseup 1
wait_until 10 slot11_is Beta ||
  fail "bar 2 did not get Beta: [$(captions 20)]"
[[ $(captions 10) == ",,Gamma,,,,,,,Alpha" ]] || fail "bar 1 holds [$(captions 10)]"
tovrek_running || fail "Tovrek ended"
pass
