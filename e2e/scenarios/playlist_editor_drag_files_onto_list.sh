#!/usr/bin/env bash
# The playlist editor of the music chooser: after Add, the files selected in
# the multi-select file list are dragged onto the playlist, which takes
# them all; Save writes them to the playlist file.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../drop_lib.sh"
source "$(dirname "$0")/../music_lib.sh"

use_language_module
music=$APP_DIR/music
mkdir -p "$music"
for n in a b c; do make_wav "$music/$n.wav" 1000; done
printf '%s\r\n' "$(win_path "$music/a.wav")" >"$music/list.qpl"
write_menu 35="$(win_path "$music/list.qpl")" < <(item_line First notepad.exe)
start_menu_at_rest

menus() { list_windows | awk -F'\t' '$1 == "top" && $4 == 1 && $6 == "#32768" { print $5 }' | tr ',' ' ' | sort -n -k1; }
menu_count() { [[ $(menus | wc -l) -ge $1 ]]; }
entry_at() {
  local l t r b
  read -r l t r b <<<"$(menus | sed -n "${1}p")"
  echo "$((l + 40)) $((t + $2))"
}
# Command menu > Music > Music files > Choose music.
move 100 100
sleep 0.3
hold_key ctrl+alt+shift+h 150
wait_until 5 menu_count 1 || fail "Ctrl+Alt+Shift+H showed no command menu"
# shellcheck disable=SC2046
move $(entry_at 1 $((3 + 8 * 20 + 4 * 6 + 10)))
wait_until 5 menu_count 2 || fail "the Music cascade did not open"
# shellcheck disable=SC2046
move $(entry_at 2 $((3 + 10)))
wait_until 5 menu_count 3 || fail "the music-files cascade did not open"
# shellcheck disable=SC2046
click $(entry_at 3 $((3 + 10)))
browser="^$(module_text 273)\$"
wait_window_name "$browser" 10
label_says() { static_texts "$(first_window "$browser")" | grep -qxF "$(module_text 282): list ($1)"; }
wait_until 5 label_says 1 || fail "the editor did not open on the playlist"

click_button "$browser" "$(module_text 277 | tr -d '&')"
sleep 0.5
item_rect() { list_items "$browser" | ITEM="$1" awk -F'\t' '$4 == ENVIRON["ITEM"] { print $3; exit }'; }
# a.wav, then Shift with c.wav: all three files selected.
first=$(item_rect a.wav) last=$(item_rect c.wav) from=$(item_rect b.wav)
[[ -n $first && -n $last && -n $from ]] || fail "the multi-select list does not show the three files"
# shellcheck disable=SC2046
click $(rect_centre "$first")
xdotool keydown shift
# shellcheck disable=SC2046
click $(rect_centre "$last")
xdotool keyup shift
sleep 0.5
selected_count() { [[ $(list_items "$browser" | awk -F'\t' '$2 == 1 && $4 ~ /^[abc]\.wav$/' | wc -l) == 3 ]]; }
wait_until 3 selected_count || fail "the three files are not selected"
# A press on the selected b.wav and a move onto the playlist drags all three.
read -r fx fy <<<"$(rect_centre "$from")"
to=$(item_rect "$(win_path "$music/a.wav")")
[[ -n $to ]] || fail "the playlist shows no a.wav"
read -r tx ty <<<"$(rect_centre "$to")"
ty=$((ty + 60))
xdotool mousemove "$fx" "$fy"
sleep 0.2
xdotool mousedown 1
sleep 0.2
move_in_steps "$fx" "$fy" "$tx" "$ty" 10
sleep 0.3
xdotool mouseup 1
wait_until 5 label_says 4 || fail "the playlist did not take the three dragged files: $(static_texts "$(first_window "$browser")" | grep "$(module_text 282)")"
screenshot "$E2E_TMP/dragged.png"
click_button "$browser" "$(module_text 280 | tr -d '&')"
lines_are() { [[ $(tr -d '\r' <"$music/list.qpl" | grep -c .) == 4 ]]; }
wait_until 5 lines_are || fail "Save wrote: $(tr '\r\n' '  ' <"$music/list.qpl")"
grep -qF "$(win_path "$music/c.wav")" "$music/list.qpl" || fail "c.wav is not in the saved playlist"
tovrek_running || fail "Tovrek ended"
pass
