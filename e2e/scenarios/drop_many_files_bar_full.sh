#!/usr/bin/env bash
# A hundred files dropped onto a bar with one item fill its nine free
# places and say once that the bar is full.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../drop_lib.sh"

use_language_module
write_menu < <(item_line First "$APP_WIN\\e2e-helpers\\echo_args.exe")
start_menu

list=$APP_DIR/files.txt
for k in $(seq 1 100); do printf 'Z:\\tmp\\many\\File%03d.txt\r\n' "$k"; done >"$list"
start_drag_source 600 400 --list "$(win_path "$list")"
drag_and_drop 630 430 100 0 22 22
wait_message_box "" 10
[[ $(dialog_text "^$(module_text 999)$") == *"$(module_text 136)"* ]] || fail "the message is not text 136"
key Return
[[ $(drag_effect) == 1 ]] || fail "the bar did not take the drop"
sleep 1.5
no_message_box || fail "a second message box came up"
n=$(head -n 10 "$MENU_FOLDER/Games.ini" | grep -c '^File')
((n == 9)) || fail "bar 1 holds $n dropped files, not 9"
# Each file went in at the same place, before the ones dropped before it.
[[ $(sed -n 1p "$MENU_FOLDER/Games.ini") == File009'><'* && $(sed -n 9p "$MENU_FOLDER/Games.ini") == File001'><'* &&
  $(sed -n 10p "$MENU_FOLDER/Games.ini") == First'><'* ]] || fail "bar 1 is not File009 ... File001, First"
grep -c '^File' "$MENU_FOLDER/Games.ini" | grep -qx 9 || fail "files landed outside bar 1"
pass
