#!/usr/bin/env bash
# A start-up playlist ".m3u8" (UTF-8, no mark) of two songs named in
# Japanese plays both, in order: "東京.wav" first, then "京都.wav".
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../music_lib.sh"

use_language_module
songs="$APP_DIR/songs"
mkdir -p "$songs"
make_wav "$songs/東京.wav" 2500
make_wav "$songs/京都.wav" 2500
printf '%s\r\n' '#EXTM3U' "$(win_path "$songs/東京.wav")" "$(win_path "$songs/京都.wav")" >"$songs/japan.m3u8"
write_menu 35="$(win_path "$songs/japan.m3u8")" 36=1 < <(item_line First notepad.exe)
start_menu

wait_until 15 tovrek_holds "$songs/東京.wav" || fail "the first song does not play"
tovrek_lets_go "$songs/京都.wav" || fail "the second song plays with the first"
wait_until 10 tovrek_holds "$songs/京都.wav" || fail "the second song does not play after the first"
wait_until 5 tovrek_lets_go "$songs/東京.wav" || fail "the first song still plays long after the second began"
no_message_box || fail "a message box: $(message_boxes | cut -f3)"
tovrek_running || fail "Tovrek ended"
pass
