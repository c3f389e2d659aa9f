#!/usr/bin/env bash
# A file "東京 notes.txt" dragged from another program onto bar 1 (its name
# in wide characters, as Explorer offers it) becomes an item; the items
# file is then UTF-8 with the mark, and after a restart the item still
# starts: the program associated with .txt gets the file's wide path.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../drop_lib.sh"

use_language_module
start_desktop
wine reg add 'HKCR\.txt' /ve /d tvknotes /f >>"$WINE_LOG" 2>&1
wine reg add 'HKCR\tvknotes\shell\open\command' /ve \
  /d "\"$APP_WIN\\e2e-helpers\\wide_self.exe\" \"%1\"" /f >>"$WINE_LOG" 2>&1
record_launches
record=$LAUNCH_RECORD
mkdir -p "$APP_DIR/data"
printf 'notes\r\n' >"$APP_DIR/data/東京 notes.txt"
dropped=$(win_path "$APP_DIR/data/東京 notes.txt")
printf '%s\r\n' "$dropped" >"$E2E_TMP/dropped.lst"
write_menu < <(item_line First "$APP_WIN\\e2e-helpers\\echo_args.exe")
start_menu

start_drag_source 600 400 --list "$(win_path "$E2E_TMP/dropped.lst")"
drag_and_drop 630 430 100 0 22 22
[[ $(drag_effect) == 1 ]] || fail "the bar did not take the drop"
wait_until 10 grep -q "notes" "$MENU_FOLDER/Games.ini" || fail "the items file has no item for the dropped file"
[[ $(head -c 3 "$MENU_FOLDER/Games.ini" | xxd -p) == efbbbf ]] || fail "the items file does not begin with the UTF-8 mark"
first=$(tail -c +4 "$MENU_FOLDER/Games.ini" | head -n 1 | tr -d '\r')
log "slot 1: $first"
[[ $first == "東京 notes><$dropped><"* ]] || fail "slot 1 is not the dropped file: $first"

stop_tovrek || fail "Tovrek did not end"
start_menu
click_first_button
wait_until 10 test -s "$record" || fail "nothing ran after a click on the dropped item"
line=$(tr -d '\r' <"$record")
log "recorded: $line"
[[ $line == *"cmdline="*"$dropped"* ]] || fail "the associated program did not get the file: $line"
tovrek_running || fail "Tovrek ended"
pass
