#!/usr/bin/env bash
# A folder button opens its folder as a menu below the button: the top
# entry counts the folder's entries, the subfolder comes first as a
# cascade, then the files case-blind; a click on a file in the cascade
# launches it.
source "$(dirname "$0")/../lib.sh"

use_language_module
docs="$APP_DIR/Docs"
mkdir -p "$docs/sub"
cp "$APP_DIR/e2e-helpers/echo_args.exe" "$docs/sub/inner.exe"
cp "$APP_DIR/e2e-helpers/echo_args.exe" "$docs/beta.exe"
printf 'x\r\n' >"$docs/Alpha.txt"
record_launches
record=$LAUNCH_RECORD
open_folder_item_menu "$docs"
read -r l t r b <<<"$BAR_RECT"
wait_until 5 menu_up || fail "no menu after a click on the folder button"
menus=$(list_windows | awk -F'\t' '$1 == "top" && $4 == 1 && $6 == "#32768" { print $5 }')
log "menus: $menus"
IFS=, read -r ml mt mr mb <<<"$menus"
((ml <= l + 5 && mt >= b - 2 && mt <= b + 6)) || fail "the menu lies at $menus, not below the button ($l,$t,$r,$b)"
# Entries are MENU_ROW pixels high, the separator 6, inside a 3-pixel frame:
# ">> Docs << - (3)", -, sub, Alpha.txt, beta.exe.
((mb - mt == 3 + MENU_ROW + 6 + 3 * MENU_ROW + 3)) || fail "the menu is $((mb - mt)) pixels high, not five entries"
move $((ml + 40)) $((mt + 3 + MENU_ROW + 6 + MENU_ROW / 2))
cascade_up() { [[ $(list_windows | awk -F'\t' '$1 == "top" && $4 == 1 && $6 == "#32768"' | wc -l) == 2 ]]; }
wait_until 5 cascade_up || fail "the subfolder's cascade did not open"
read -r sl st sr sb <<<"$(list_windows | awk -F'\t' '$1 == "top" && $4 == 1 && $6 == "#32768" { print $5 }' |
  tr ',' ' ' | sort -n -k1 | tail -1)"
# ">> Open << - (1)", -, inner.exe
((sb - st == 3 + MENU_ROW + 6 + MENU_ROW + 3)) || fail "the cascade is $((sb - st)) pixels high, not its two entries"
screenshot "$E2E_TMP/menu.png"
click $((sl + 40)) $((st + 3 + MENU_ROW + 6 + MENU_ROW / 2))
wait_until 10 test -s "$record" || fail "inner.exe did not run after a click on its entry"
line=$(<"$record")
log "recorded: $line"
[[ $line == "cwd=$(win_path "$docs/sub")"$'\t'* ]] || fail "it ran in the wrong folder: $line"
[[ $line == *'inner.exe'* ]] || fail "another program ran: $line"
tovrek_running || fail "Tovrek ended"
pass
