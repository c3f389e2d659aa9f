#!/usr/bin/env bash
# Options > Windows in the command menu opens the Control Panel through
# rundll32 ("shell32.dll,Control_RunDLL").
source "$(dirname "$0")/../lib.sh"

use_language_module
write_menu < <(item_line 'Bar one' "$APP_WIN\\e2e-helpers\\echo_args.exe" one "$APP_WIN" 1)
start_menu

move 300 200
sleep 0.3
hold_key ctrl+alt+shift+h 300
wait_menus 1 || fail "Ctrl+Alt+Shift+H opened no menu"
key o
wait_menus 2 || fail "O opened no Options cascade"
key w
wait_menus 0 || fail "the menu stayed open after W"
# Wine's rundll32 shows its own Control Panel window.
wait_window_name 'Control Panel$' 15
tovrek_running || fail "Tovrek ended"
pass
