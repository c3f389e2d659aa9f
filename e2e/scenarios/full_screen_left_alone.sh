#!/usr/bin/env bash
# While a program covers the whole screen in front, the pointer at the top
# edge shows no bar; Ctrl+Alt+Shift+1 still calls bar 1 up. Once that
# program has ended, the edge shows the bar again.
source "$(dirname "$0")/../lib.sh"

use_language_module
write_menu < <(colour_item Red red; colour_item Green green)
start_menu_at_rest

# Started like Tovrek, on the scenario's virtual desktop.
(cd "$APP_DIR" && exec wine explorer "/desktop=$E2E_DESKTOP,$E2E_SCREEN" "$APP_WIN\\e2e-helpers\\full_screen.exe") \
  >>"$WINE_LOG" 2>&1 &
E2E_PIDS+=($!)
wait_window_name '^Full screen$' 20
activate_window 'Full screen'
sleep 0.5

move 300 0
sleep 1.5
! bar_shown || fail "a bar slid in over the full-screen program"

move 512 384
sleep 0.3
hold_key ctrl+alt+shift+1 400
wait_until 5 bar_shown || fail "Ctrl+Alt+Shift+1 did not call up bar 1 over the full-screen program"

run_helper close_window E2EFullScreen || fail "the full-screen window is gone already"
wait_no_window '^Full screen$' 10
move 512 384
wait_until 5 no_window '^FrmTovrek$' || fail "bar 1 stayed with the pointer away"
move 300 0
wait_until 5 bar_shown || fail "the edge shows no bar after the full-screen program ended"
pass
