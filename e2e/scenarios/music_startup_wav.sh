#!/usr/bin/env bash
# Start-up music: a WAV in a folder whose name has blanks plays when Tovrek
# starts (the program holds the file open, and the play command carries the
# file's real length); Ctrl+Alt+Shift+S closes it, Ctrl+Alt+Shift+P plays it
# again, and it is closed within two seconds of its end.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../music_lib.sh"

use_language_module
mkdir -p "$APP_DIR/my music"
song="$APP_DIR/my music/first song.wav"
make_wav "$song" 5000
write_menu 35="$(win_path "$song")" 36=1 < <(item_line First notepad.exe)
export WINEDEBUG=trace+mci
start_menu

wait_until 15 tovrek_holds "$song" || fail "the start-up WAV is not open: $(mci_commands | tail -n 5)"
wait_until 5 mci_sent '^Play .* from 0 to 5000$' || fail "no play to the file's length 5000: $(mci_commands | grep -i '^play')"

hold_key ctrl+alt+shift+s 150
wait_until 5 tovrek_lets_go "$song" || fail "Ctrl+Alt+Shift+S left the file open"
hold_key ctrl+alt+shift+p 150
started=$SECONDS
wait_until 5 tovrek_holds "$song" || fail "Ctrl+Alt+Shift+P did not play the file again"
wait_until 12 tovrek_lets_go "$song" || fail "the file was not closed after its end"
took=$((SECONDS - started))
((took >= 4 && took <= 8)) || fail "the file was closed $took s after it started again (length 5 s)"
[[ $(mci_commands | grep -c '^Play ') -eq 2 ]] || fail "not two plays: $(mci_commands | grep '^Play ')"
no_message_box || fail "a message box came up"
tovrek_running || fail "Tovrek ended"
pass
