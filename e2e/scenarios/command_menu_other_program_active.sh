#!/usr/bin/env bash
# While another program's window is the active one, the command menu that
# Ctrl+Alt+Shift+H opens still takes the keys: Escape closes it; Q opens
# the Quick options cascade and Escape goes back from it; Right opens it
# again and O chooses "Bar stays open after a launch", which is stored; X
# chooses Exit. None of those keys reaches the other program.
source "$(dirname "$0")/../lib.sh"

use_language_module
write_menu < <(item_line 'Bar one' "$APP_WIN\\e2e-helpers\\echo_args.exe" one "$APP_WIN" 1)
options="$MENU_FOLDER/$(module_text 999).cfg"
typed=$E2E_TMP/typed.txt
start_menu

# Started like Tovrek, on the scenario's virtual desktop.
(cd "$APP_DIR" && exec wine explorer "/desktop=$E2E_DESKTOP,$E2E_SCREEN" "$APP_WIN\\e2e-helpers\\other_program.exe" \
  'Z:'"${typed//\//\\}") >>"$WINE_LOG" 2>&1 &
E2E_PIDS+=($!)
wait_window_name '^Other program$' 20

# The other program in front, and taking the keys.
other_in_front() {
  activate_window 'Other program'
  sleep 0.5
}
other_in_front
key a
wait_until 5 test -s "$typed" || fail "the other program got no keys: it is not the active window"

option_line() { sed -n "${1}p" "$options" | tr -d '\r'; }
[[ $(option_line 38) == 0 ]] || fail "line 38 of the options file is [$(option_line 38)] before the test"

open_command_menu 300 200
key Escape
wait_menus 0 || fail "Escape did not close the command menu opened over another program"

other_in_front
open_command_menu 300 200
key q
wait_menus 2 || fail "Q opened no Quick options cascade over another program"
key Escape
wait_menus 1 || fail "Escape did not go back from the Quick options cascade"
key Right
wait_menus 2 || fail "Right did not open the highlighted Quick options cascade again"
key o
wait_menus 0 || fail "the menu stayed open after O"
option_38_is_on() { [[ $(option_line 38) == 1 ]]; }
wait_until 5 option_38_is_on || fail "line 38 (Focus0) is [$(option_line 38)] after choosing it by its letter"

other_in_front
open_command_menu 400 300
key x
wait_tovrek_gone 15 || fail "Exit chosen by its letter did not end the program"

[[ $(<"$typed") == a ]] || fail "keys meant for the menu reached the other program: [$(<"$typed")]"
pass
