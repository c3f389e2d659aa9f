#!/usr/bin/env bash
# With the hover click on (DwellClick 1, DwellDelay 0), resting the pointer
# on a folder button opens its menu without a click; a program button
# under the resting pointer is not clicked.
source "$(dirname "$0")/../lib.sh"

use_language_module
docs="$APP_DIR/Docs"
mkdir -p "$docs"
printf 'x\r\n' >"$docs/a.txt"
echo_exe="$APP_WIN\\e2e-helpers\\echo_args.exe"
record_launches
record=$LAUNCH_RECORD
write_menu 61=1 62=0 < <(
  item_line Program "$echo_exe" one "$APP_WIN" 1
  item_line Docs "$(win_path "$docs")"
)
start_menu

move 100 0
wait_until 5 bar_shown || fail "bar 1 did not come up"
read -r l t r b <<<"$(window_rect '^FrmTovrek$')"
move $((l + 22)) $((t + 22))
sleep 1.5
[[ $(menu_count) == 0 ]] || fail "a menu opened over the program button"
assert_no_file "$record"
move $((l + 44 + 22)) $((t + 22))
wait_menus 1 5 || fail "resting on the folder button opened no menu"
IFS=, read -r ml mt mr mb <<<"$(menu_rects)"
((mt >= b - 2 && ml >= l + 44 - 2)) || fail "the menu is not below the folder button: $ml,$mt"
key Escape
wait_menus 0 || fail "Escape did not close the menu"
assert_no_file "$record"
tovrek_running || fail "Tovrek ended"
pass
