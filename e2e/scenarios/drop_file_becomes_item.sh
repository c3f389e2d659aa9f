#!/usr/bin/env bash
# A file dragged from another program onto bar 1 becomes an item: its path
# at field 2 of the items file's line and its folder at field 6.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../drop_lib.sh"

use_language_module
echo_exe="$APP_WIN\\e2e-helpers\\echo_args.exe"
mkdir -p "$APP_DIR/data"
printf 'report\r\n' >"$APP_DIR/data/Report.txt"
dropped=$(win_path "$APP_DIR/data/Report.txt")
write_menu < <(item_line First "$echo_exe")
start_menu

start_drag_source 600 400 --files "$dropped"
# Over the first button: the new item goes in front of it.
drag_and_drop 630 430 100 0 22 22
[[ $(drag_effect) == 1 ]] || fail "the bar did not take the drop"
wait_until 10 grep -q "Report" "$MENU_FOLDER/Games.ini" || fail "the items file has no item for the dropped file"
IFS=$'\n' read -r -d '' first second _ < <(tr -d '\r' <"$MENU_FOLDER/Games.ini"; printf '\0') || true
log "slot 1: $first"
IFS='>' read -r -a fields <<<"${first//></>}"
[[ ${fields[0]} == Report ]] || fail "its caption is [${fields[0]}]"
[[ ${fields[1]} == "$dropped" ]] || fail "field 2 is [${fields[1]}], not the dropped path"
[[ ${fields[5]} == "$(win_path "$APP_DIR/data")" ]] || fail "field 6 is [${fields[5]}], not the file's folder"
[[ $second == First* ]] || fail "the first item did not move on to slot 2: $second"
tovrek_running || fail "Tovrek ended"
pass
