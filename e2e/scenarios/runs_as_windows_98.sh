#!/usr/bin/env bash
# The program as Windows 98 runs it (Wine told to be Windows 98 for
# Tovrek.exe: the platform id of Windows 9x): every wide call goes through
# its ANSI stand-in. A name the ANSI code page holds works throughout: the
# button of "Müller.exe" starts it (the program reports its own path), the
# tool-tip strip shows "Müller" (a screenshot for a person to look at), a
# folder menu lists "Müller.exe" and choosing it starts it. A name outside
# the code page cannot reach Windows 98's A functions: its program does not
# start (the path as the code page spells it names nothing, and a missing
# path opens as an empty folder menu, as on every Windows). The item editor
# shows the caption and saves a changed one.
source "$(dirname "$0")/../lib.sh"

use_language_module
start_desktop
wine reg add 'HKCU\Software\Wine\AppDefaults\Tovrek.exe' /v Version /d win98 /f >>"$WINE_LOG" 2>&1 ||
  fail "the Windows version was not set"
folder="$APP_DIR/Ordner"
mkdir -p "$folder"
cp "$APP_DIR/e2e-helpers/wide_self.exe" "$folder/Müller.exe"
cp "$APP_DIR/e2e-helpers/wide_self.exe" "$folder/Привет.exe"
record_launches
record=$LAUNCH_RECORD
write_menu < <(
  printf '\xef\xbb\xbf'
  item_line Müller "$(win_path "$folder/Müller.exe")" '' "$(win_path "$folder")" 1
  item_line Ordner "$(win_path "$folder")"
  item_line Привет "$(win_path "$folder/Привет.exe")" '' "$(win_path "$folder")" 1
)
start_menu_at_rest

# Bar 1 brought up anew: the pointer away from the edge, then at it.
reveal_bar() {
  move 512 384
  sleep 0.5
  move 100 0
  wait_until 5 bar_shown || fail "bar 1 did not come up ($1)"
}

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
[[ ${line%%$'\t'*} == "self=$(win_path "$folder/Müller.exe")" ]] || fail "another program ran: $line"

rm -f "$record"
reveal_bar "for the folder"
click $((l + 66)) $((t + 22))
wait_until 5 menu_up || fail "no menu after a click on the folder button"
IFS=, read -r ml mt _ mb <<<"$(menu_rects | head -n 1)"
# ">> Ordner << - (2)", -, the other name as the code page spells it
# ("??????.exe"), "Müller.exe".
((mb - mt == 3 + MENU_ROW + 6 + 2 * MENU_ROW + 3)) || fail "the menu is $((mb - mt)) pixels high, not two entries"
screenshot "$E2E_TMP/menu.png"
click $((ml + 40)) $((mt + 3 + MENU_ROW + 6 + MENU_ROW + MENU_ROW / 2))
wait_until 10 test -s "$record" || fail "nothing ran after a click on the second entry"
line=$(tr -d '\r' <"$record")
log "recorded: $line"
[[ ${line%%$'\t'*} == "self=$(win_path "$folder/Müller.exe")" ]] || fail "another program ran: $line"

rm -f "$record"
reveal_bar "for the name outside the code page"
move $((l + 110)) $((t + 22))
sleep 0.6
click $((l + 110)) $((t + 22))
wait_until 5 menu_up || fail "no empty menu for the program outside the code page"
sleep 1
[[ ! -s $record ]] || fail "a program ran: $(cat "$record")"
screenshot "$E2E_TMP/missing.png"
key Escape

# The item editor shows the first caption, and a changed caption is read
# back from its field and saved.
reveal_bar "for the editor"
move $((l + 22)) $((t + 22))
sleep 0.6
click $((l + 22)) $((t + 22)) 3
sleep 1
key "$(module_text 954 | sed 's/.*&\(.\).*/\1/' | tr '[:upper:]' '[:lower:]')"
editor="^$(module_text 201)\$"
wait_window_name "$editor" 10
sleep 1
fields=$(children_of "$editor" | awk -F'\t' 'tolower($4) == "edit" { print $5 }')
# (The helper reads window texts in the ANSI code page, 1252.)
grep -qx $'M\xfcller' <<<"$fields" || fail "the editor's caption field does not read Müller: $(head -n 1 <<<"$fields" | od -c)"
screenshot "$E2E_TMP/editor.png"
key End
type_text ' 98'
sleep 0.5
click_button "$editor" "$(module_text 213 | tr -d '&')"
wait_until 10 grep -q $'^\xef\xbb\xbfMüller 98><' "$MENU_FOLDER/Games.ini" || fail "the caption was not saved"
click_button "$editor" "$(module_text 219 | tr -d '&')"
wait_no_window "$editor" 10
tovrek_running || fail "Tovrek ended"
pass
