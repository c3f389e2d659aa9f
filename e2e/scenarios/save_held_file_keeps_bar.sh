#!/usr/bin/env bash
# Another program holds the items file while a Shift+click deletes an item:
# the save cannot write, so Tovrek says so once (text 168 naming the file)
# and keeps its items in memory. Bar 1 still comes up, without the deleted
# item and with the two others, and the file on disk is as it was.
source "$(dirname "$0")/../lib.sh"

use_language_module
echo_exe="$APP_WIN\\e2e-helpers\\echo_args.exe"
write_menu < <(
  item_line First "$echo_exe" one "$APP_WIN" 1
  item_line Second "$echo_exe" two "$APP_WIN" 1
  item_line Third "$echo_exe" three "$APP_WIN" 1
)
start_menu_at_rest
before=$(<"$MENU_FOLDER/Games.ini")

signal=$E2E_TMP/holding
run_helper hold_file "$(win_path "$MENU_FOLDER/Games.ini")" "$(win_path "$signal")" &
holder=$!
E2E_PIDS+=("$holder")
wait_until 20 test -e "$signal" || fail "hold_file did not take Games.ini"

move 100 0
wait_until 5 bar_shown || fail "bar 1 did not come up with the pointer at the top edge"
read -r l t r _ <<<"$(window_rect '^FrmTovrek$')"
((r - l >= 3 * 44)) || fail "bar 1 is $((r - l)) pixels wide, not three buttons"
move $((l + 44 + 22)) $((t + 22))
sleep 0.5
xdotool keydown shift
click $((l + 44 + 22)) $((t + 22))
xdotool keyup shift
wait_message_box "" 10
click_button "^$(module_text 999)\$" Yes
box_text() {
  local box
  box=$(message_boxes | head -n1)
  [[ -n $box ]] && static_texts "${box%%$'\t'*}"
}
told_not_written() { [[ $(box_text) == "$(module_text 168)"* ]]; }
wait_until 10 told_not_written || fail "no text 168 after the save; the box says [$(box_text)]"
sleep 1
[[ $(message_boxes | wc -l) == 1 ]] || fail "more than one message box: $(message_boxes | cut -f3)"
shown=$(box_text)
log "the box says: $shown"
[[ $shown == *"Games.ini" ]] || fail "the box says [$shown], not naming the items file"
key Return
wait_until 10 no_message_box || fail "Enter did not close the message box"
sleep 2
no_message_box || fail "a second message box: $(message_boxes | cut -f3)"

rm -f "$signal"
wait "$holder" || fail "hold_file ended with $?"
[[ $(<"$MENU_FOLDER/Games.ini") == "$before" ]] || fail "the held items file changed"
move 512 384
sleep 1
move 100 0
wait_until 5 bar_shown || fail "bar 1 no longer comes up"
read -r l _ r _ <<<"$(window_rect '^FrmTovrek$')"
((r - l >= 2 * 44 && r - l < 3 * 44)) || fail "bar 1 is $((r - l)) pixels wide, not the two items left"
tovrek_running || fail "Tovrek ended"
pass
