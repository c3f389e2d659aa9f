#!/usr/bin/env bash
# A form whose monitor's DPI changes while it is open lays itself out again:
# the language chooser, told that its DPI is now 144, grows by half with its
# list and buttons, every control still inside the form; told 96 again, it
# comes back to its own size exactly; the item editor after it likewise
# (screenshots in build/dpi-change/).
source "$(dirname "$0")/../lib.sh"

chooser='^Tovrek - Choose language$'
title='Tovrek - Choose language'
pictures=$REPO_ROOT/build/dpi-change
mkdir -p "$pictures"
width_of() { local l r; IFS=', ' read -r l _ r _ <<<"$1"; echo $((r - l)); }
list_rect() { children_of "$chooser" | awk -F'\t' 'tolower($4) == "listbox" { print $3; exit }'; }
# The form at DPI: the window and its list, about SCALE (in percent) of
# their width at 96 DPI.
expect_scaled() {
  local scale=$1 window list
  window=$(width_of "$(window_rect "$chooser")")
  list=$(width_of "$(list_rect)")
  log "at $scale %: the form $window, its list $list pixels wide"
  ((window * 100 >= form96 * (scale - 5) && window * 100 <= form96 * (scale + 5))) ||
    fail "the form is $window pixels wide, not about $scale % of $form96"
  ((list * 100 >= list96 * (scale - 5) && list * 100 <= list96 * (scale + 5))) ||
    fail "the list is $list pixels wide, not about $scale % of $list96"
}

start_tovrek
wait_window_name "$chooser" 30
sleep 0.5
before=$(window_rect "$chooser")
form96=$(width_of "$before")
list96=$(width_of "$(list_rect)")

run_helper send_dpi_changed "$title" 144 || fail "the chooser did not take WM_DPICHANGED"
sleep 0.5
expect_scaled 150
screenshot "$pictures/chooser-144.png"
out=$(run_helper measure_texts "$title" | tr -d '\r')
! grep -aE '^(outside|crosses)' <<<"$out" || fail "controls out of place at 144 DPI: $out"

run_helper send_dpi_changed "$title" 96 || fail "the chooser did not take WM_DPICHANGED again"
sleep 0.5
[[ $(window_rect "$chooser") == "$before" ]] || fail "back at 96 DPI the chooser is at $(window_rect "$chooser"), not $before"
screenshot "$pictures/chooser-96.png"
out=$(run_helper measure_texts "$title" | tr -d '\r')
! grep -avE '^measured' <<<"$out" || fail "texts that do not fit back at 96 DPI: $out"

# The item editor, with frames, option groups, a scroll bar and its icon
# box, does the same.
click_list_item "$chooser" TovrekEnglish.mnu
click_button "$chooser" OK
editor="^$(module_text 201)\$"
wait_window_name "$editor" 30
sleep 0.5
before=$(window_rect "$editor")
run_helper send_dpi_changed "$(module_text 201)" 144 || fail "the item editor did not take WM_DPICHANGED"
sleep 0.5
wide=$(width_of "$(window_rect "$editor")")
((wide * 100 >= $(width_of "$before") * 145)) || fail "the item editor is $wide pixels wide at 144 DPI, $(width_of "$before") at 96"
screenshot "$pictures/editor-144.png"
out=$(run_helper measure_texts "$(module_text 201)" | tr -d '\r')
! grep -aE '^(outside|crosses)' <<<"$out" || fail "the item editor's controls out of place at 144 DPI: $out"
run_helper send_dpi_changed "$(module_text 201)" 96 || fail "the item editor did not take WM_DPICHANGED again"
sleep 0.5
[[ $(window_rect "$editor") == "$before" ]] || fail "back at 96 DPI the item editor is at $(window_rect "$editor"), not $before"
pass
