#!/usr/bin/env bash
# The options dialog, opened from the item editor's options button (the
# editor opens by itself on a group without items): Save does nothing
# before a change; values typed out of range are corrected in their boxes
# and saved at their lines of the options file.
source "$(dirname "$0")/../lib.sh"

use_language_module
write_menu < <(for ((s = 1; s <= 80; s++)); do item_line '' ''; done)
options_file=$MENU_FOLDER/$(module_text 999).cfg
dialog='^Tovrek options$'
start_tovrek 'Anna/Games'
wait_window_name '^Item editor$' 30
click_button '^Item editor$' Options
wait_window_name "$dialog" 10
before=$(cksum <"$options_file")

click_button "$dialog" Save
sleep 1
[[ $(cksum <"$options_file") == "$before" ]] || fail "Save wrote the options before anything changed"

# The number boxes of the second tab, in their order.
box() { children_of "$dialog" | awk -F'\t' -v n="$1" 'tolower($4) == "edit" && $2 == 1 && ++k == n { print }'; }
box_text() { box "$1" | cut -f5; }
type_into() {
  local rect
  rect=$(box "$1" | cut -f3)
  [[ -n $rect ]] || fail "no number box $1 on the shown tab"
  # shellcheck disable=SC2046
  click $(rect_centre "$rect")
  key End shift+Home
  type_text "$2"
  sleep 0.3
}
tab=$(children_of "$dialog" | awk -F'\t' 'tolower($4) == "systabcontrol32" && !done { print $3; done = 1 }')
IFS=, read -r tl tt _ _ <<<"$tab"
click $((tl + 80)) $((tt + 10))  # the second tab, "Bar"
second_tab_shown() { [[ -n $(box 12) ]]; }
wait_until 5 second_tab_shown || fail "the second tab shows no number boxes"

type_into 5 200  # TxtHoek, the corner gap
type_into 7 0    # TxtFocus: 0 becomes 1
type_into 8 30   # TxtPictoRuimte: above 25 becomes 25
type_into 9 3    # TxtScheidingRuimte: above 0 becomes 0
[[ $(box_text 5) == 200 && $(box_text 7) == 1 && $(box_text 8) == 25 && $(box_text 9) == 0 ]] ||
  fail "the boxes show [$(box_text 5)] [$(box_text 7)] [$(box_text 8)] [$(box_text 9)]"

click_button "$dialog" Save
options_written() { [[ $(cksum <"$options_file") != "$before" ]]; }
wait_until 10 options_written || fail "Save wrote nothing"
line() { sed -n "${1}p" "$options_file" | tr -d '\r ' ; }
[[ $(line 5) == 200 && $(line 21) == 1 && $(line 32) == 25 && $(line 33) == 0 ]] ||
  fail "lines 5, 21, 32, 33 hold [$(line 5)] [$(line 21)] [$(line 32)] [$(line 33)]"
tovrek_running || fail "Tovrek ended"
pass
