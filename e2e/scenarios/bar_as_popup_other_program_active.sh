#!/usr/bin/env bash
# While another program's window is the active one, bar 1 called up as a
# popup menu (the right button held at the top edge) still takes the keys:
# Down to the second item and Return launch it, and the keys do not reach
# the other program.
source "$(dirname "$0")/../lib.sh"

use_language_module
echo_exe="$APP_WIN\\e2e-helpers\\echo_args.exe"
record_launches
record=$LAUNCH_RECORD
typed=$E2E_TMP/typed.txt
write_menu < <(
  item_line First "$echo_exe" first "$APP_WIN" 1
  item_line Second "$echo_exe" second "$APP_WIN" 1
)
start_menu

# Started like Tovrek, on the scenario's virtual desktop, at 640,60.
(cd "$APP_DIR" && exec wine explorer "/desktop=$E2E_DESKTOP,$E2E_SCREEN" "$APP_WIN\\e2e-helpers\\other_program.exe" \
  "$(win_path "$typed")") >>"$WINE_LOG" 2>&1 &
E2E_PIDS+=($!)
wait_window_name '^Other program$' 20
activate_window 'Other program'
sleep 0.5
move 800 160
sleep 0.3
key a
wait_until 5 test -s "$typed" || fail "the other program got no keys: it is not the active window"

# The button goes down over the other program, which stays active.
xdotool mousedown 3
sleep 0.2
move 100 0
wait_menus 1 8 || { xdotool mouseup 3; fail "no popup with the right button held at the top edge"; }
xdotool mouseup 3
sleep 0.3
# Down: the header, Down: past the separator to First, Down: Second.
key Down Down Down Return
wait_until 10 test -s "$record" || fail "the keys did not drive the bar's popup opened over another program"
[[ $(<"$record") == *'echo_args.exe" second'* ]] || fail "another item ran: $(<"$record")"
wait_menus 0 || fail "the menu stayed open"
[[ $(<"$typed") == a ]] || fail "keys meant for the menu reached the other program: [$(<"$typed")]"
pass
