#!/usr/bin/env bash
# Shortcuts in a folder menu: one to a folder is a cascade of the target
# folder's entries, whose file launches from there; one to a folder that
# is gone is a cascade of nothing, whose opening entry reports the folder
# missing (text 118) and launches nothing.
source "$(dirname "$0")/../lib.sh"

use_language_module
docs="$APP_DIR/Docs"
target="$APP_DIR/Target"
mkdir -p "$docs" "$target" "$APP_DIR/Gone"
cp "$APP_DIR/e2e-helpers/echo_args.exe" "$target/there.exe"
record_launches
record=$LAUNCH_RECORD
write_menu < <(item_line Docs "$(win_path "$docs")")
start_menu
# The shortcuts are made inside the running session (the folder is listed
# when the menu opens).
run_helper make_link "$(win_path "$docs/Away.lnk")" "$(win_path "$target")" || fail "no shortcut Away.lnk"
run_helper make_link "$(win_path "$docs/Lost.lnk")" "$(win_path "$APP_DIR/Gone")" || fail "no shortcut Lost.lnk"
rmdir "$APP_DIR/Gone"

open_menu() {
  move 100 0
  wait_until 5 bar_shown || fail "bar 1 did not come up"
  read -r l t r b <<<"$(window_rect '^FrmTovrek$')"
  click $((l + 22)) $((t + 22))
  wait_menus 1 || fail "no menu after a click on the folder button"
  IFS=, read -r ml mt mr mb <<<"$(menu_rects)"
}

open_menu
# ">> Docs << - (2)", -, Away, Lost: both shortcuts are cascades.
((mb - mt == 3 + MENU_ROW + 6 + 2 * MENU_ROW + 3)) || fail "the menu is $((mb - mt)) pixels high, not two entries"
move $((ml + 40)) "$(menu_entry_y "$mt" 3)"
wait_menus 2 || fail "the shortcut to a folder opened no cascade"
read -r sl st sr sb <<<"$(menu_rects | tail -1 | tr ',' ' ')"
# ">> Open << - (1)", -, there.exe
((sb - st == 3 + MENU_ROW + 6 + MENU_ROW + 3)) || fail "the cascade is $((sb - st)) pixels high, not the target's one file"
click $((sl + 40)) "$(menu_entry_y "$st" 3)"
wait_until 10 test -s "$record" || fail "there.exe did not run from the shortcut's cascade"
[[ $(<"$record") == "cwd=$(win_path "$target")"$'\t'*'there.exe'* ]] || fail "it ran otherwise: $(<"$record")"
wait_menus 0 || fail "the menus stayed open"
rm -f "$record"

sleep 1.5
move 512 384
sleep 1
open_menu
move $((ml + 40)) "$(menu_entry_y "$mt" 4)"
wait_menus 2 || fail "the shortcut to a missing folder opened no cascade"
read -r sl st sr sb <<<"$(menu_rects | tail -1 | tr ',' ' ')"
((sb - st == 3 + MENU_ROW + 6 + 3)) || fail "the missing folder's cascade is $((sb - st)) pixels high, not its opening entry alone"
click $((sl + 40)) "$(menu_entry_y "$st" 1)"
name=$(module_text 999)
wait_message_box "$name" 10
text=$(dialog_text "^$name\$")
log "message: $text"
[[ $text == *"$(module_text 118)"* ]] || fail "the message is not text 118: $text"
key Return
sleep 1
assert_no_file "$record"
tovrek_running || fail "Tovrek ended"
pass
