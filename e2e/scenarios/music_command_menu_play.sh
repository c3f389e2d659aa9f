#!/usr/bin/env bash
# The command menu's Music cascade: Music > Music files > Play plays the
# chosen music (a WAV), and Music > Stop all closes it again.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../music_lib.sh"

use_language_module
song="$APP_DIR/music/chosen song.wav"
mkdir -p "$APP_DIR/music"
make_wav "$song" 60000
write_menu 35="$(win_path "$song")" < <(item_line First notepad.exe)
start_menu_at_rest

# Popup menus, "left top right bottom" each, from left to right.
menus() {
  list_windows | awk -F'\t' '$1 == "top" && $4 == 1 && $6 == "#32768" { print $5 }' | tr ',' ' ' | sort -n -k1
}
menu_count() { [[ $(menus | wc -l) -ge $1 ]]; }
# The menu N (1 the leftmost) as "left top right bottom".
menu_rect() { menus | sed -n "${1}p"; }
# The centre of the entry that lies TOP pixels below the menu's top edge.
entry_at() {
  local l t r b
  read -r l t r b <<<"$(menu_rect "$1")"
  echo "$((l + 40)) $((t + $2))"
}

# The command menu at 100,100 with its Music cascade open.
open_music() {
  move 100 100
  sleep 0.3
  hold_key ctrl+alt+shift+h 150
  wait_until 5 menu_count 1 || fail "Ctrl+Alt+Shift+H showed no command menu"
  # Entries are 20 pixels high and separators 6, inside a 3-pixel frame:
  # T1, -, T2, -, T3, -, T4, -, T5, T6, T7, T8, then Music.
  # shellcheck disable=SC2046
  move $(entry_at 1 $((3 + 8 * 20 + 4 * 6 + 10)))
  wait_until 5 menu_count 2 || fail "the Music cascade did not open"
}

open_music_files() {
  open_music
  # Music files is the cascade's first entry.
  # shellcheck disable=SC2046
  move $(entry_at 2 $((3 + 10)))
  wait_until 5 menu_count 3 || fail "the music-files cascade did not open"
}

open_music_files
# Choose music, -, then Play.
# shellcheck disable=SC2046
click $(entry_at 3 $((3 + 20 + 6 + 10)))
wait_until 10 tovrek_holds "$song" || fail "Music > Music files > Play did not play the chosen WAV"
wait_until 5 eval '! menu_count 1' || fail "the menu stayed open"

open_music
# Files, CD, -, up, down, mute, -, Stop all.
# shellcheck disable=SC2046
click $(entry_at 2 $((3 + 2 * 20 + 6 + 3 * 20 + 6 + 10)))
wait_until 5 tovrek_lets_go "$song" || fail "Music > Stop all left the WAV open"
no_message_box || fail "a message box came up"
tovrek_running || fail "Tovrek ended"
pass
