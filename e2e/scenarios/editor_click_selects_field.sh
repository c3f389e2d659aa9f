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
field_of() {
  local label
  label=$(module_text "$1" | tr -d '&')
  children_of "$editor" | awk -F'\t' -v label="$label" '
    { n++; cls[n] = tolower($4); rect[n] = $3; text[n] = $5; gsub("&", "", text[n]) }
    END {
      for (i = 1; i <= n; i++) if (cls[i] == "static" && text[i] == label) { split(rect[i], lr, ","); break }
      for (j = 1; j <= n; j++) {
        if (cls[j] != "edit") continue
        split(rect[j], r, ",")
        if (r[1] > lr[1] && r[2] <= lr[4] && r[4] >= lr[2]) { print int((r[1] + r[3]) / 2), int((r[2] + r[4]) / 2); exit }
      }
    }'
}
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
