#!/usr/bin/env bash
# A right-click on a file in a folder menu closes the menu and opens the
# shell's context menu of that file, with the entry's name as an extra
# first entry; choosing it launches the file.
source "$(dirname "$0")/../lib.sh"

use_language_module
docs="$APP_DIR/Docs"
mkdir -p "$docs"
cp "$APP_DIR/e2e-helpers/echo_args.exe" "$docs/tool.exe"
record_launches
record=$LAUNCH_RECORD
open_folder_item_menu "$docs"
read -r l t r b <<<"$BAR_RECT"
wait_menus 1 || fail "no menu after a click on the folder button"
IFS=, read -r ml mt mr mb <<<"$(menu_rects)"
y=$(menu_entry_y "$mt" 3)
move $((ml + 40)) "$y"
sleep 0.5
click $((ml + 40)) "$y" 3
# The folder menu goes; the shell's menu comes up at the pointer.
shell_menu() { [[ $(menu_count) == 1 ]] && IFS=, read -r sl st sr sb <<<"$(menu_rects)" && ((st >= y - 30)); }
wait_until 8 shell_menu || fail "no shell context menu after the right-click (menus: $(menu_rects | tr '\n' ' '))"
IFS=, read -r sl st sr sb <<<"$(menu_rects)"
log "shell menu at $sl,$st,$sr,$sb"
screenshot "$E2E_TMP/shell-menu.png"
assert_no_file "$record"
# Its first entry is the extra one: the file's own name.
click $((sl + 30)) $((st + 3 + 9))
wait_until 10 test -s "$record" || fail "choosing the extra entry did not launch tool.exe"
[[ $(<"$record") == *'tool.exe'* ]] || fail "another program ran: $(<"$record")"
tovrek_running || fail "Tovrek ended"
pass
