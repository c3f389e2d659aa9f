#!/usr/bin/env bash
# An item deleted by Shift+click is kept in the saved items; the item menu's
# saved-items dialog puts it back into the bar.
source "$(dirname "$0")/../lib.sh"

use_language_module
exe="$APP_WIN\\e2e-helpers\\echo_args.exe"
write_menu < <(item_line Alpha "$exe"; item_line Beta "$exe")
start_menu
saved="$APP_DIR/$(module_text 150)"
first_caption() { [[ $(head -n "$1" "$MENU_FOLDER/Games.ini" | tail -n 1 | cut -d'>' -f1) == "$2" ]]; }

move 100 0
wait_until 5 window_exists '^FrmTovrek$' || fail "bar 1 did not come up"
move 66 22
sleep 0.6
xdotool keydown shift
sleep 0.1
click 66 22
xdotool keyup shift
wait_message_box "" 10
click_button "^$(module_text 999)\$" Yes
wait_until 10 first_caption 2 "" || fail "Beta was not deleted: $(head -n 2 "$MENU_FOLDER/Games.ini")"
wait_until 5 grep -q '^Beta><' "$saved" || fail "Beta is not in the saved items"

sleep 1
move 100 0
wait_until 5 window_exists '^FrmTovrek$' || fail "bar 1 did not come up again"
move 22 22
sleep 0.6
click 22 22 3
sleep 1
key i
dialog="^$(module_text 970) \\(1\\)\$"
wait_window_name "$dialog" 10
click_list_item "$dialog" "Beta (1)"
click_button "$dialog" "$(module_text 971 | tr -d '&')"
sleep 0.5
click_button "$dialog" "$(module_text 972 | tr -d '&')"
wait_no_window "$dialog" 10
wait_until 10 first_caption 1 Beta || fail "Beta did not come back before Alpha: $(cut -d'>' -f1 "$MENU_FOLDER/Games.ini" | head -n 3 | paste -sd,)"
tovrek_running || fail "Tovrek ended"
pass
