#!/usr/bin/env bash
# After the first entry of the shell's context menu of a folder-menu file is
# chosen, the edges work at once: bar 1 comes up at the top edge and bar 5
# at the bottom edge, with no key pressed first.
source "$(dirname "$0")/../lib.sh"

use_language_module
docs="$APP_DIR/Docs"
mkdir -p "$docs"
cp "$APP_DIR/e2e-helpers/echo_args.exe" "$docs/tool.exe"
record_launches
write_menu < <(item_line Docs "$(win_path "$docs")"; for i in 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 32 33 34 35 36 37 38 39 40; do printf '><><><><0><><1><0><0><0><0><0><0><0><><        \r\n'; done; item_line Lower "$APP_WIN\\e2e-helpers\\echo_args.exe")
start_menu
click_first_button
wait_menus 1 || fail "no menu after a click on the folder button"
IFS=, read -r ml mt mr mb <<<"$(menu_rects)"
y=$(menu_entry_y "$mt" 3)
move $((ml + 40)) "$y"
sleep 0.5
click $((ml + 40)) "$y" 3
shell_menu() { [[ $(menu_count) == 1 ]] && IFS=, read -r sl st sr sb <<<"$(menu_rects)" && ((st >= y - 30)); }
wait_until 8 shell_menu || fail "no shell context menu after the right-click"
IFS=, read -r sl st sr sb <<<"$(menu_rects)"
click $((sl + 30)) $((st + 3 + 9))
wait_until 10 test -s "$LAUNCH_RECORD" || fail "choosing the first entry did not launch tool.exe"
wait_until 5 test "$(menu_count)" = 0 || fail "a menu stayed"

move 512 384
sleep 0.5
move 100 0
wait_until 5 bar_shown || fail "bar 1 did not come up at the top edge after the shell's menu"
move 512 384
wait_until 5 no_window '^FrmTovrek$' || fail "bar 1 stayed"
move 900 767
wait_until 5 bar_shown || fail "bar 5 did not come up at the bottom edge after the shell's menu"
tovrek_running || fail "Tovrek ended"
pass
