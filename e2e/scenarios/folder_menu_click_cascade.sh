#!/usr/bin/env bash
# A folder menu's cascade opened by a click, not by hovering: a click on
# the subfolder's entry opens its cascade, and a click on the file in it
# launches that file (and not the entry highlighted before).
source "$(dirname "$0")/../lib.sh"

use_language_module
docs="$APP_DIR/Docs"
mkdir -p "$docs/sub"
cp "$APP_DIR/e2e-helpers/echo_args.exe" "$docs/sub/inner.exe"
cp "$APP_DIR/e2e-helpers/echo_args.exe" "$docs/beta.exe"
record_launches
record=$LAUNCH_RECORD
open_folder_item_menu "$docs"
read -r l t _ _ <<<"$BAR_RECT"
wait_menus 1 || fail "no menu after a click on the folder button"
IFS=, read -r ml mt _ _ <<<"$(menu_rects)"
# ">> Docs << - (2)", -, sub, beta.exe: a click on sub.
click $((ml + 40)) "$(menu_entry_y "$mt" 3)"
wait_menus 2 || fail "a click on the subfolder opened no cascade"
sleep 0.3
IFS=, read -r sl st _ _ <<<"$(menu_rects | tail -n 1)"
# ">> Open << - (1)", -, inner.exe
click $((sl + 40)) "$(menu_entry_y "$st" 3)"
wait_until 10 test -s "$record" || fail "inner.exe did not run after a click on its entry"
line=$(<"$record")
log "recorded: $line"
[[ $line == *'inner.exe'* ]] || fail "another program ran: $line"
wait_menus 0 || fail "a menu stayed open after the file was chosen"
pass
