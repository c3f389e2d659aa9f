#!/usr/bin/env bash
# Lock, chosen in the command menu by its letter, locks Tovrek: then
# Ctrl+Alt+Shift+H opens no menu; after Ctrl+Alt+Shift+U it opens the menu
# again, and Escape closes it with nothing done.
source "$(dirname "$0")/../lib.sh"

use_language_module
echo_exe="$APP_WIN\\e2e-helpers\\echo_args.exe"
write_menu < <(item_line 'Bar one' "$echo_exe" one "$APP_WIN" 1)

start_menu

ask_for_menu() {
  move 512 384
  sleep 0.3
  hold_key ctrl+alt+shift+h 300
}

ask_for_menu
wait_menus 1 || fail "Ctrl+Alt+Shift+H opened no menu"
key l
wait_menus 0 || fail "the menu stayed open after L"

sleep 0.5
ask_for_menu
sleep 1.5
menus_on_show 0 || fail "Ctrl+Alt+Shift+H opened the menu while locked"

hold_key ctrl+alt+shift+u 400
ask_for_menu
wait_menus 1 || fail "Ctrl+Alt+Shift+H opened no menu after Ctrl+Alt+Shift+U"
key Escape
wait_menus 0 || fail "Escape did not close the menu"
sleep 0.5
tovrek_running || fail "Tovrek ended"
assert_no_file "$APP_DIR/e2e-helpers/echo_args.log"
pass
