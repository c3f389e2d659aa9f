#!/usr/bin/env bash
# A menu of entries with very long names is no wider than the screen: the
# names are cut where the menu ends, and a click still starts the file.
source "$(dirname "$0")/../lib.sh"

use_language_module
docs="$APP_DIR/Docs"
mkdir -p "$docs"
name="$(head -c 150 /dev/zero | tr '\0' W).exe"
cp "$APP_DIR/e2e-helpers/echo_args.exe" "$docs/$name"
record_launches
record=$LAUNCH_RECORD
open_folder_item_menu "$docs"
wait_until 5 menu_up || fail "no menu after a click on the folder button"
menus=$(list_windows | awk -F'\t' '$1 == "top" && $4 == 1 && $6 == "#32768" { print $5 }')
log "menus: $menus"
IFS=, read -r ml mt mr mb <<<"$menus"
((mr - ml <= 1024)) || fail "the menu is $((mr - ml)) pixels wide on a 1024-pixel screen"
((ml >= 0 && mr <= 1024)) || fail "the menu lies off the screen: $menus"
screenshot "$E2E_TMP/menu.png"
click $((ml + 40)) $((mt + 3 + MENU_ROW + 6 + MENU_ROW / 2))
wait_until 10 test -s "$record" || fail "nothing ran after a click on the long entry"
[[ $(<"$record") == *"$name"* ]] || fail "another program ran: $(<"$record")"
pass
