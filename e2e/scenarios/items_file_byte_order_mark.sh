#!/usr/bin/env bash
# An items file an editor saved with a UTF-8 byte-order mark before a
# comment line: the mark is no text, so every item keeps its slot, through
# a Shift+click delete too, and the saved file, UTF-8 with the mark still,
# holds slot 80.
source "$(dirname "$0")/../lib.sh"

use_language_module
echo_exe="$APP_WIN\\e2e-helpers\\echo_args.exe"
slots() {
  printf '\xef\xbb\xbf; my items, saved by an editor\r\n'
  item_line First "$echo_exe" one "$APP_WIN" 1
  item_line Second "$echo_exe" two "$APP_WIN" 1
  item_line Third "$echo_exe" three "$APP_WIN" 1
  for ((k = 4; k <= 79; k++)); do item_line '' ''; done
  item_line Eighty "$echo_exe" eighty "$APP_WIN" 1
}
write_menu < <(slots)
start_menu_at_rest

move 100 0
wait_until 5 bar_shown || fail "bar 1 did not come up with the pointer at the top edge"
read -r l t r _ <<<"$(window_rect '^FrmTovrek$')"
((r - l >= 3 * 44 && r - l < 4 * 44)) || fail "bar 1 is $((r - l)) pixels wide, not three buttons"
move $((l + 44 + 22)) $((t + 22))
sleep 0.5
xdotool keydown shift
click $((l + 44 + 22)) $((t + 22))
xdotool keyup shift
wait_message_box "" 10
click_button "^$(module_text 999)\$" Yes
saved_without_second() { ! grep -q '^Second><' "$MENU_FOLDER/Games.ini"; }
wait_until 10 saved_without_second || fail "the delete was not saved"
sleep 1
no_message_box || fail "a message box: $(message_boxes | cut -f3)"

mapfile -t lines < <(tr -d '\r' <"$MENU_FOLDER/Games.ini")
((${#lines[@]} == 80)) || fail "the saved file has ${#lines[@]} lines, not 80"
# The file stays UTF-8: the mark comes first again, before slot 1.
[[ ${lines[0]} == $'\xef\xbb\xbf'First\>\<* ]] || fail "slot 1 holds [${lines[0]}], not the mark and First"
[[ ${lines[1]} == \>\<\>\<* ]] || fail "slot 2 holds [${lines[1]}], not the empty slot"
[[ ${lines[2]} == Third\>\<* ]] || fail "slot 3 holds [${lines[2]}]"
[[ ${lines[79]} == Eighty\>\<* ]] || fail "slot 80 holds [${lines[79]}]"
tovrek_running || fail "Tovrek ended"
pass
