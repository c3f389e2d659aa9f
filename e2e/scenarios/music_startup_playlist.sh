#!/usr/bin/env bash
# A start-up playlist (.m3u) with comments, a missing entry, an entry
# relative to the playlist's folder and a text file named .wav plays in
# order: Ctrl+Alt+Shift+Right moves on from the first entry, the missing one
# is passed over, the relative one plays, the text file shows text 156 once
# and the sequence stops there.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../music_lib.sh"

use_language_module
lists="$APP_DIR/play lists"
mkdir -p "$lists/songs"
make_wav "$lists/songs/long one.wav" 60000
make_wav "$lists/two.wav" 3000
printf 'not a sound at all\r\n' >"$lists/bad.wav"
printf '%s\r\n' '#EXTM3U' '#EXTINF:60,Long one' "$(win_path "$lists/songs/long one.wav")" '' \
  '#EXTINF:3,Gone' "$(win_path "$lists/gone.wav")" 'two.wav' 'bad.wav' "$(win_path "$lists/songs/long one.wav")" \
  >"$lists/start.m3u"
write_menu 35="$(win_path "$lists/start.m3u")" 36=1 < <(item_line First notepad.exe)
export WINEDEBUG=trace+mci
start_menu

wait_until 15 tovrek_holds "$lists/songs/long one.wav" || fail "the first entry does not play: $(mci_commands | tail -n 5)"
sleep 1
hold_key ctrl+alt+shift+Right 150
wait_until 5 tovrek_lets_go "$lists/songs/long one.wav" || fail "Ctrl+Alt+Shift+Right left the first entry playing"
wait_until 5 tovrek_holds "$lists/two.wav" || fail "the relative entry two.wav does not play: $(mci_commands | tail -n 8)"

caption=$(module_text 999)
wait_message_box "$caption" 15
box=$(message_boxes "$caption" | head -n 1 | cut -f1)
[[ $(static_texts "$box") == *"$(module_text 156)"* ]] || fail "the box says [$(static_texts "$box")], not text 156"
opens=$(mci_commands | grep -c '^open ".*type MPEGVideo')
[[ $opens -eq 3 ]] || fail "$opens files opened instead of three: $(mci_commands | grep '^open "')"
click_button "^$caption\$" OK
wait_until 5 no_message_box || fail "the box stayed"
sleep 3
no_message_box || fail "text 156 came again"
[[ $(mci_commands | grep -c '^open ".*type MPEGVideo') -eq 3 ]] || fail "the sequence went on after the bad entry"
tovrek_running || fail "Tovrek ended"
pass
