#!/usr/bin/env bash
# In the item editor, an item whose program was erased and left by the
# bar-scroll button "<<" is emptied alone: its neighbour on the bar keeps
# its program, and the emptied item leaves no caption behind; Save writes
# that, and a copy of the emptied item is in the saved items.
source "$(dirname "$0")/../lib.sh"

# TOVREK_MODULE picks another shipped module (to look at it in German).
module=$APP_DIR/Language/${TOVREK_MODULE:-TovrekEnglish.mnu}
use_language_module "$module"
text() { module_text "$1" "$module"; }
exe="$APP_WIN\\e2e-helpers\\echo_args.exe"
write_menu < <(item_line First "$exe"; item_line Second "$exe"; item_line Third "$exe")
start_menu
saved="$APP_DIR/$(text 150)"
editor="^$(text 201)\$"
slot() { head -n "$1" "$MENU_FOLDER/Games.ini" | tail -n 1 | cut -d'>' -f1-3; }

move 100 0
wait_until 5 window_exists '^FrmTovrek$' || fail "bar 1 did not come up"
move 66 22
sleep 0.6
click 66 22 3
sleep 1
key "$(text 954 | sed 's/.*&\(.\).*/\1/' | tr '[:upper:]' '[:lower:]')"
wait_window_name "$editor" 10
sleep 1
label=$(text 207 | tr -d '&')
program=$(edit_beside_label "$editor" "$label")
[[ -n $program ]] || fail "the program field was not found"
# shellcheck disable=SC2086
click $program
key BackSpace
sleep 0.3
screenshot "$E2E_TMP/erased.png"
click_button "$editor" "<<"
sleep 1
click_button "$editor" "$(text 213 | tr -d '&')"
wait_until 10 test "$(slot 2)" = "><><" || fail "slot 2 was not emptied: $(slot 2)"
[[ $(slot 1) == "First><$exe><" ]] || fail "the neighbour lost its program: $(slot 1)"
[[ $(slot 3) == "Third><$exe><" ]] || fail "slot 3 changed: $(slot 3)"
grep -q '^Second><' "$saved" || fail "no copy of Second in the saved items"
screenshot "$E2E_TMP/after.png"
click_button "$editor" "$(text 219 | tr -d '&')"
wait_no_window "$editor" 10
tovrek_running || fail "Tovrek ended"
pass
