#!/usr/bin/env bash
# Start-up music that does not exist says so once, with text 156, and
# Tovrek goes on.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../music_lib.sh"

use_language_module
write_menu 35="$(win_path "$APP_DIR/music/gone.wav")" 36=1 < <(item_line First notepad.exe)
start_menu

caption=$(module_text 999)
wait_message_box "$caption" 15
box=$(message_boxes "$caption" | head -n 1 | cut -f1)
[[ $(static_texts "$box") == *"$(module_text 156)"* ]] || fail "the box says [$(static_texts "$box")], not text 156"
[[ $(message_boxes | wc -l) -eq 1 ]] || fail "more than one message box: $(message_boxes)"
click_button "^$caption\$" OK
wait_until 5 no_message_box || fail "the box stayed"
sleep 3
no_message_box || fail "text 156 came again: $(message_boxes)"
tovrek_running || fail "Tovrek ended"
pass
