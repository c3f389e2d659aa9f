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
export TOVREK_ECHO_FILE
TOVREK_ECHO_FILE=$(win_path "$APP_DIR/echo.log")
record=$APP_DIR/echo.log
write_menu < <(item_line Docs "$(win_path "$docs")")
start_menu

move 100 0
wait_until 5 bar_shown || fail "bar 1 did not come up"
read -r l t _ _ <<<"$(window_rect '^FrmTovrek$')"
click $((l + 22)) $((t + 22))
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
