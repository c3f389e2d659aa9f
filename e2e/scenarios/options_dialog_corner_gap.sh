#!/usr/bin/env bash
# The options dialog from the command menu (Options > Tovrek): a new corner
# gap saved there is the one the bar obeys once the dialog is closed.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../wallpaper_lib.sh"

use_language_module
echo_exe="$APP_WIN\\e2e-helpers\\echo_args.exe"
write_menu < <(item_line First "$echo_exe"; item_line Second "$echo_exe")
dialog='^Tovrek options$'
start_menu_at_rest

move 300 200
key ctrl+alt+shift+h
menu_open() { [[ -n $(newest_menu) ]]; }
wait_until 5 menu_open || fail "the command menu did not open"
hover 350 239  # Options
IFS=, read -r l t _ _ <<<"$(newest_menu)"
hover $((l + 40)) $((t + 12))
click $((l + 40)) $((t + 12))  # Tovrek
wait_window_name "$dialog" 10
activate_window 'Tovrek options'

tab=$(children_of "$dialog" | awk -F'\t' 'tolower($4) == "systabcontrol32" && !done { print $3; done = 1 }')
IFS=, read -r tl tt _ _ <<<"$tab"
click $((tl + 80)) $((tt + 10))  # the second tab, "Bar"
hoek=$(children_of "$dialog" | awk -F'\t' 'tolower($4) == "edit" && $2 == 1 && ++k == 5 { print $3 }')
[[ -n $hoek ]] || fail "no corner gap box on the second tab"
# shellcheck disable=SC2046
click $(rect_centre "$hoek")
key End shift+Home
type_text 300
click_button "$dialog" Save
click_button "$dialog" Cancel
wait_no_window "$dialog" 10

# Bar 1 now begins 300 pixels from the left corner.
shown_at() {
  move 500 400
  sleep 0.5
  move "$1" 0
  sleep 1
  bar_shown
}
! shown_at 250 || fail "bar 1 shows inside the new corner gap"
shown_at 320 || fail "bar 1 does not show beyond the new corner gap"
pass
