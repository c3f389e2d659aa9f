#!/usr/bin/env bash
# With no items the item editor opens at start; a file dropped on it
# becomes the item on show, and Save writes it to the items file.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../drop_lib.sh"

use_language_module
mkdir -p "$APP_DIR/data"
printf 'x\r\n' >"$APP_DIR/data/Notes.txt"
write_menu < <(item_line "" "")
start_menu
editor="^$(module_text 201)\$"
wait_window_name "$editor" 20
read -r l t r b <<<"$(window_rect "$editor")"
log "the editor lies at $l,$t,$r,$b"
start_drag_source 900 650 --files "$(win_path "$APP_DIR/data/Notes.txt")"
cx=$(((l + r) / 2)) cy=$(((t + b) / 2))
drag_and_drop 930 680 $((cx + 40)) $((cy + 40)) "$cx" "$cy"
[[ $(drag_effect) == 1 ]] || fail "the editor did not take the drop"
sleep 0.5
click_button "$editor" "$(module_text 213 | tr -d '&')"
wait_until 10 grep -q "^Notes><$(win_path "$APP_DIR/data/Notes.txt" | sed 's/\\/\\\\/g')><" "$MENU_FOLDER/Games.ini" ||
  fail "Save did not write the dropped item: $(head -n 1 "$MENU_FOLDER/Games.ini")"
window_exists "$editor" || fail "the editor closed on Save"
pass
