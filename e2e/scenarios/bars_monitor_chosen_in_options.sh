#!/usr/bin/env bash
# Two monitors side by side. The options dialog's display tab offers the
# primary monitor (chosen while the options file has no line for it) and
# the second one; choosing the second and saving writes it as the file's
# last line, and the forms the program opens next come up on the second
# monitor.
source "$(dirname "$0")/../lib.sh"
source "$E2E_ROOT/monitors_lib.sh"

use_language_module
write_menu < <(for ((s = 1; s <= 80; s++)); do item_line '' ''; done)
options_file=$MENU_FOLDER/$(module_text 999).cfg
editor='^Item editor$' dialog='^Tovrek options$'
start_tovrek 'Anna/Games'
wait_window_name "$editor" 30
two_monitors_reported || fail "Windows reports other monitors: $(run_helper list_monitors | tr '\r\n' '  ')"
on_primary() {
  local l t r b
  read -r l t r b <<<"$(window_rect "$1")"
  ((l >= 0 && r <= SECOND_LEFT && t >= 0 && b <= ${E2E_SCREEN#*x}))
}
on_second() {
  local l t r b
  read -r l t r b <<<"$(window_rect "$1")"
  ((l >= SECOND_LEFT && r <= JOINED_WIDTH && t >= 0 && b <= SECOND_HEIGHT))
}
on_primary "$editor" || fail "the item editor lies at $(window_rect "$editor"), not on the primary monitor"

click_button "$editor" Options
wait_window_name "$dialog" 10
on_primary "$dialog" || fail "the options dialog lies at $(window_rect "$dialog"), not on the primary monitor"
tab=$(children_of "$dialog" | awk -F'\t' 'tolower($4) == "systabcontrol32" && !done { print $3; done = 1 }')
IFS=, read -r tl tt _ _ <<<"$tab"
click $((tl + 20)) $((tt + 10))
for n in 2 3 4; do key Right; done
combo() { children_of "$dialog" | awk -F'\t' 'tolower($4) == "combobox" && $2 == 1 { print $3 "\t" $5 }'; }
combo_shows() { [[ $(combo | cut -f2) == "$1" ]]; }
wait_until 5 combo_shows "$(module_text 177)" || fail "the display tab's monitor box shows [$(combo | cut -f2)]"
# shellcheck disable=SC2046
click $(rect_centre "$(combo | cut -f1)")
sleep 0.5
screenshot "$E2E_TMP/choices.png"
key Down
key Return
wait_until 5 combo_shows "$(module_text 178) 2" || fail "the monitor box shows [$(combo | cut -f2)] after choosing the second"
click_button "$dialog" Save
last_line() { [[ $(sed -n 67p "$options_file" | tr -d '\r') == 2 && $(wc -l <"$options_file") == 67 ]]; }
wait_until 10 last_line || fail "the options file's 67th and last line is not 2: $(tail -n 2 "$options_file" | tr '\r\n' '  ')"

screenshot "$E2E_TMP/saved.png"

# Back in the item editor: it and the bar it shows are on the second monitor.
click_button "$dialog" Cancel
wait_window_name "$editor" 10
sleep 0.5
on_second "$editor" || fail "the item editor lies at $(window_rect "$editor"), not on the second monitor"
wait_until 5 bar_shown || fail "the item editor shows no bar"
read -r l t _ _ <<<"$(window_rect '^FrmTovrek$')"
((l == SECOND_LEFT && t == 0)) || fail "the editor's bar 1 lies at $l,$t, not at the second monitor's top left corner"
screenshot "$E2E_TMP/editor.png"
tovrek_running || fail "Tovrek ended"
pass
