#!/usr/bin/env bash
# What a folder menu lists: with the filter "exe;lnk;" only those files and
# every subfolder; a shortcut that cannot be read is listed by its name; a
# long name is cut to KolomBreedte (20) characters and still launches its
# own file; a folder that cannot be listed gives the top entry alone.
source "$(dirname "$0")/../lib.sh"

use_language_module
docs="$APP_DIR/Docs"
long="A very long program name that goes on and on and on"
mkdir -p "$docs/sub" "$APP_DIR/Locked"
cp "$APP_DIR/e2e-helpers/echo_args.exe" "$docs/$long.exe"
printf 'not a shortcut' >"$docs/bad.lnk"
printf 'x\r\n' >"$docs/notes.txt"
printf 'x\r\n' >"$docs/song.mp3"
chmod 000 "$APP_DIR/Locked"
record_launches
record=$LAUNCH_RECORD
write_menu 63=20 < <(
  item_line Docs "$(win_path "$docs")" 'exe;lnk;'
  item_line Locked "$(win_path "$APP_DIR/Locked")"
)
start_menu

open_menu() {
  move 100 0
  wait_until 5 bar_shown || fail "bar 1 did not come up"
  read -r l t r b <<<"$(window_rect '^FrmTovrek$')"
  click $((l + 44 * $1 + 22)) $((t + 22))
  wait_menus 1 || fail "no menu after a click on button $(($1 + 1))"
  IFS=, read -r ml mt mr mb <<<"$(menu_rects)"
}

open_menu 0
# ">> Docs << - (3)", -, sub, the long name, bad (case-blind order):
# notes.txt and song.mp3 are filtered out.
((mb - mt == 3 + MENU_ROW + 6 + 3 * MENU_ROW + 3)) || fail "the menu is $((mb - mt)) pixels high, not three entries under the top"
# The widest caption is cut at 20 characters: the menu stays narrow.
((mr - ml < 260)) || fail "the menu is $((mr - ml)) pixels wide: the long name was not cut"
screenshot "$E2E_TMP/docs.png"
click $((ml + 40)) "$(menu_entry_y "$mt" 4)"
wait_until 10 test -s "$record" || fail "the long name did not launch its file"
[[ $(<"$record") == *"$long.exe"* ]] || fail "another program ran: $(<"$record")"
wait_menus 0 || fail "the menu stayed open"

sleep 1.5
move 512 384
sleep 1
open_menu 1
((mb - mt == 3 + MENU_ROW + 6 + 3)) || fail "the unlistable folder's menu is $((mb - mt)) pixels high, not its top entry alone"
key Escape
wait_menus 0 || fail "Escape did not close the menu"
chmod 755 "$APP_DIR/Locked"
tovrek_running || fail "Tovrek ended"
pass
