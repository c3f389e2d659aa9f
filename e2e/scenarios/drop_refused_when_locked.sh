#!/usr/bin/env bash
# A program started locked refuses files dragged onto its bar: the drag
# shows no effect and the items file stays as it was.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../drop_lib.sh"

use_language_module
write_menu < <(item_line First "$APP_WIN\\e2e-helpers\\echo_args.exe")
before=$(md5sum <"$MENU_FOLDER/Games.ini")
start_tovrek 'Anna/Games' /LOCK
wait_window_class TovrekMain 30
wait_until 20 test -s "$MENU_FOLDER/Games.bak" || fail "Games was not read"
sleep 1
start_drag_source 600 400 --files "$(win_path "$APP_DIR/Tovrek.exe")"
drag_and_drop 630 430 100 0 22 22
[[ $(drag_effect) == 0 ]] || fail "the locked bar took the drop"
sleep 1
[[ $(md5sum <"$MENU_FOLDER/Games.ini") == "$before" ]] || fail "the items file changed"
tovrek_running || fail "Tovrek ended"
pass
