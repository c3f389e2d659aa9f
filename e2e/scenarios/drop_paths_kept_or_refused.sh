#!/usr/bin/env bash
# A dropped path of 300 characters is kept whole; a path holding "><" is
# refused with a message naming it, and the rest of the drop goes on.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../drop_lib.sh"

use_language_module
write_menu < <(item_line First "$APP_WIN\\e2e-helpers\\echo_args.exe")
start_menu

long=$(win_path "$APP_DIR")
while ((${#long} < 290)); do long+="\\folder"; done
long+="\\$(printf 'n%.0s' $(seq 1 $((298 - ${#long}))))x"
((${#long} == 300)) || fail "the long path has ${#long} characters"
bad='Z:\\tmp\\odd><name.txt'
start_drag_source 600 400 --files "$bad" "$long"
drag_and_drop 630 430 100 0 22 22
wait_message_box "" 10
text=$(dialog_text "^$(module_text 999)$")
[[ $text == *"$(module_text 286)"* && $text == *'odd><name.txt'* ]] || fail "the refusal reads [$text]"
key Return
[[ $(drag_effect) == 1 ]] || fail "the bar did not take the drop"
wait_until 10 grep -qF "$long" "$MENU_FOLDER/Games.ini" || fail "the long path was not kept whole"
grep -qF 'odd><name' "$MENU_FOLDER/Games.ini" && fail "the path with \"><\" was stored"
pass
