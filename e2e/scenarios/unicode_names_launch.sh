#!/usr/bin/env bash
# Names outside the ANSI code page, in an items file that begins with the
# UTF-8 mark: a click on the button of "Привет.exe" in the folder "Мир 世界"
# starts that program (it reports its own wide path); the tool-tip strip
# shows the caption "Привет" (a screenshot for a person to look at); the
# folder item of that folder lists "日本.exe", and choosing it starts it.
source "$(dirname "$0")/../lib.sh"

use_language_module
world="$APP_DIR/Мир 世界"
mkdir -p "$world"
cp "$APP_DIR/e2e-helpers/wide_self.exe" "$world/Привет.exe"
cp "$APP_DIR/e2e-helpers/wide_self.exe" "$world/日本.exe"
record_launches
record=$LAUNCH_RECORD
write_menu < <(
  printf '\xef\xbb\xbf'
  item_line Привет "$(win_path "$world/Привет.exe")" '' "$(win_path "$world")" 1
  item_line 'Мир 世界' "$(win_path "$world")"
)
start_menu_at_rest

move 100 0
wait_until 5 bar_shown || fail "bar 1 did not come up"
read -r l t _ _ <<<"$(window_rect '^FrmTovrek$')"
move $((l + 22)) $((t + 22))
wait_until 5 window_exists '^FrmTray$' || fail "no tool-tip strip over the first button"
sleep 0.5
screenshot "$E2E_TMP/tooltip.png"
click $((l + 22)) $((t + 22))
wait_until 10 test -s "$record" || fail "nothing ran after a click on the first button"
line=$(tr -d '\r' <"$record")
log "recorded: $line"
[[ ${line%%$'\t'*} == "self=$(win_path "$world/Привет.exe")" ]] || fail "another program ran: $line"

rm -f "$record"
move 512 384
sleep 0.5
move 100 0
wait_until 5 bar_shown || fail "bar 1 did not come up again"
click $((l + 66)) $((t + 22))
wait_until 5 menu_up || fail "no menu after a click on the folder button"
IFS=, read -r ml mt _ mb <<<"$(menu_rects | head -n 1)"
# ">> Мир 世界 << - (2)", -, "Привет.exe", "日本.exe".
((mb - mt == 3 + MENU_ROW + 6 + 2 * MENU_ROW + 3)) || fail "the menu is $((mb - mt)) pixels high, not two entries"
screenshot "$E2E_TMP/menu.png"
click $((ml + 40)) $((mt + 3 + MENU_ROW + 6 + MENU_ROW + MENU_ROW / 2))
wait_until 10 test -s "$record" || fail "nothing ran after a click on the second entry"
line=$(tr -d '\r' <"$record")
log "recorded: $line"
[[ ${line%%$'\t'*} == "self=$(win_path "$world/日本.exe")" ]] || fail "another program ran: $line"
tovrek_running || fail "Tovrek ended"
pass
