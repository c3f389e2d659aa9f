#!/usr/bin/env bash
# A click into a field of the item editor selects its whole text, so that
# what is typed next replaces it; Save writes the replaced texts.
source "$(dirname "$0")/../lib.sh"

use_language_module
exe="$APP_WIN\\e2e-helpers\\echo_args.exe"
write_menu < <(item_line "" "")
start_menu
editor="^$(module_text 201)\$"
wait_window_name "$editor" 20
sleep 1

# The centre of the text box beside the label of text N.
field_of() { edit_beside_label "$editor" "$(module_text "$1" | tr -d '&')"; }
read -r px py <<<"$(field_of 207)"
read -r tx ty <<<"$(field_of 203)"
[[ -n $px && -n $tx ]] || fail "the program or tool-tip field was not found"

click "$px" "$py"; type_text 'C:\nowhere\old.exe'
click "$tx" "$ty"; type_text 'Old'
# Back into each field: the click selects the text and typing replaces it.
click "$px" "$py"; type_text "$exe"
click "$tx" "$ty"; type_text 'New'
sleep 0.5
click_button "$editor" "$(module_text 213 | tr -d '&')"
wait_until 10 grep -q "^New><$(printf '%s' "$exe" | sed 's/\\/\\\\/g')><" "$MENU_FOLDER/Games.ini" ||
  fail "the fields were not replaced: $(head -n 1 "$MENU_FOLDER/Games.ini")"
pass
