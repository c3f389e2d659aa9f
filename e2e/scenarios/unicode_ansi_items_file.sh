#!/usr/bin/env bash
# An items file without the UTF-8 mark is read in the ANSI code page as
# before: its program "Müller.exe", written in code page 1252, starts from
# its button; a save that changes only an ASCII caption in the item editor
# leaves every other byte as it was, and adds no mark.
source "$(dirname "$0")/../lib.sh"

use_language_module
cp "$APP_DIR/e2e-helpers/wide_self.exe" "$APP_DIR/Müller.exe"
record_launches
record=$LAUNCH_RECORD
exe="$APP_WIN\\e2e-helpers\\echo_args.exe"
slots() {
  item_line Müller "$APP_WIN\\Müller.exe" '' "$APP_WIN" 1
  item_line Plain "$exe" '' "$APP_WIN" 1
  for ((k = 3; k <= 80; k++)); do item_line '' ''; done
}
write_menu < <(slots | iconv -f UTF-8 -t CP1252)
cp "$MENU_FOLDER/Games.ini" "$E2E_TMP/before.ini"
start_menu_at_rest

move 100 0
wait_until 5 bar_shown || fail "bar 1 did not come up"
read -r l t _ _ <<<"$(window_rect '^FrmTovrek$')"
move $((l + 22)) $((t + 22))
sleep 0.6
click $((l + 22)) $((t + 22))
wait_until 10 test -s "$record" || fail "nothing ran after a click on the first button"
line=$(tr -d '\r' <"$record")
log "recorded: $line"
[[ ${line%%$'\t'*} == "self=$APP_WIN\\Müller.exe" ]] || fail "another program ran: $line"

# The second item's caption, changed in the item editor.
move 512 384
sleep 0.5
move 100 0
wait_until 5 bar_shown || fail "bar 1 did not come up again"
move $((l + 66)) $((t + 22))
sleep 0.6
click $((l + 66)) $((t + 22)) 3
sleep 1
key "$(module_text 954 | sed 's/.*&\(.\).*/\1/' | tr '[:upper:]' '[:lower:]')"
editor="^$(module_text 201)\$"
wait_window_name "$editor" 10
sleep 1
label=$(module_text 203 | tr -d '&')
caption=$(edit_beside_label "$editor" "$label")
[[ -n $caption ]] || fail "the caption field was not found"
# shellcheck disable=SC2086
click $caption
# The field has the focus already, so the click selects nothing: the old
# caption is erased by hand.
key End
xdotool key --repeat 5 BackSpace
type_text 'Fresh'
sleep 0.5
click_button "$editor" "$(module_text 213 | tr -d '&')"
wait_until 10 grep -q '^Fresh><' "$MENU_FOLDER/Games.ini" || fail "the caption was not saved"
sed '2s/^Plain></Fresh></' "$E2E_TMP/before.ini" >"$E2E_TMP/expected.ini"
cmp "$E2E_TMP/expected.ini" "$MENU_FOLDER/Games.ini" ||
  fail "the save changed other bytes: $(diff <(xxd "$E2E_TMP/expected.ini") <(xxd "$MENU_FOLDER/Games.ini") | head -n 6)"
click_button "$editor" "$(module_text 219 | tr -d '&')"
wait_no_window "$editor" 10
tovrek_running || fail "Tovrek ended"
pass
