#!/usr/bin/env bash
# A folder menu entry whose name holds "(-)" is shown without the mark and
# with a separator after it, and a click on it starts the file of its real
# name (not the name with the mark taken out).
source "$(dirname "$0")/../lib.sh"

use_language_module
docs="$APP_DIR/Docs"
mkdir -p "$docs"
cp "$APP_DIR/e2e-helpers/echo_args.exe" "$docs/Notes (-).exe"
cp "$APP_DIR/e2e-helpers/echo_args.exe" "$docs/Notes .exe"  # what the caption alone would name
record_launches
record=$LAUNCH_RECORD
open_folder_item_menu "$docs"
wait_until 5 menu_up || fail "no menu after a click on the folder button"
menus=$(list_windows | awk -F'\t' '$1 == "top" && $4 == 1 && $6 == "#32768" { print $5 }')
log "menus: $menus"
IFS=, read -r ml mt mr mb <<<"$menus"
# ">> Docs << - (2)", -, "Notes .exe" (the marked one, sorted first), -, "Notes .exe".
((mb - mt == 3 + MENU_ROW + 6 + MENU_ROW + 6 + MENU_ROW + 3)) ||
  fail "the menu is $((mb - mt)) pixels high, not two entries with a separator between them"
screenshot "$E2E_TMP/menu.png"
click $((ml + 40)) $((mt + 3 + MENU_ROW + 6 + MENU_ROW / 2))
wait_until 10 test -s "$record" || fail "nothing ran after a click on the marked entry"
line=$(<"$record")
log "recorded: $line"
[[ $line == *'Notes (-).exe'* ]] || fail "another program ran: $line"
tovrek_running || fail "Tovrek ended"
pass
