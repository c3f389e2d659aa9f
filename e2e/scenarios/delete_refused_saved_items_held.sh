#!/usr/bin/env bash
# While another program holds the saved-items file, deleting an item by
# Shift+click is refused: the message (text 168) names the saved-items file,
# the item stays on its bar and in the items file, and the saved-items file
# is as it was.
source "$(dirname "$0")/../lib.sh"

# TOVREK_MODULE picks another shipped module (to look at it in German).
module=$APP_DIR/Language/${TOVREK_MODULE:-TovrekEnglish.mnu}
use_language_module "$module"
text() { module_text "$1" "$module"; }
exe="$APP_WIN\\e2e-helpers\\echo_args.exe"
write_menu < <(item_line Alpha "$exe"; item_line Beta "$exe")
saved="$APP_DIR/$(text 150)"
item_line Old "$exe" >"$saved"
before=$(<"$saved")
start_menu
name=$(text 999)

signal=$E2E_TMP/holding
run_helper hold_file "$(win_path "$saved")" "$(win_path "$signal")" &
holder=$!
E2E_PIDS+=("$holder")
wait_until 20 test -e "$signal" || fail "hold_file did not take the saved-items file"

move 100 0
wait_until 5 bar_shown || fail "bar 1 did not come up"
move 66 22
sleep 0.6
xdotool keydown shift
sleep 0.1
click 66 22
xdotool keyup shift
wait_message_box "$name" 10
click_button "^$name\$" Yes
box_text() { dialog_text "^$name\$"; }
told_not_kept() { [[ $(box_text) == "$(text 168)"* ]]; }
wait_until 10 told_not_kept || fail "no text 168 after the question; the box says [$(box_text)]"
shown=$(box_text)
[[ $shown == *"$(win_path "$saved")" ]] || fail "the message does not name the saved-items file: $shown"
screenshot "$E2E_TMP/refused.png"
key Return
wait_until 10 no_message_box "$name" || fail "the message stayed"
sleep 1
no_message_box || fail "a second message box: $(message_boxes | cut -f3)"

rm -f "$signal"
wait "$holder" || fail "hold_file ended with $?"
[[ $(head -n 2 "$MENU_FOLDER/Games.ini" | tail -n 1 | cut -d'>' -f1) == Beta ]] ||
  fail "Beta was deleted: $(head -n 2 "$MENU_FOLDER/Games.ini" | cut -c1-40)"
[[ $(<"$saved") == "$before" ]] || fail "the saved-items file changed"
tovrek_running || fail "Tovrek ended"
pass
