#!/usr/bin/env bash
# A start-up playlist whose first lines are the devices COM1 and AUX and a
# line of 1 MB: none of them reaches MCI, the wave file after them plays at
# once, and Tovrek still answers a close.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../music_lib.sh"

use_language_module
make_wav "$APP_DIR/song.wav" 60000
{
  printf 'COM1\r\nAUX\r\n'
  head -c 1048576 /dev/zero | tr '\0' 'x'
  printf '.wav\r\n%s\r\n' "$(win_path "$APP_DIR/song.wav")"
} >"$APP_DIR/start.qpl"
write_menu 35="$(win_path "$APP_DIR/start.qpl")" 36=1 < <(item_line First notepad.exe)
export WINEDEBUG=trace+mci
start_menu

wait_until 15 tovrek_holds "$APP_DIR/song.wav" || fail "the wave file does not play: $(mci_commands | cut -c1-100 | tail -n 5)"
! mci_commands | grep -i -q -E 'com1|aux|xxxxxxxx|start\.qpl' ||
  fail "MCI was asked about a device, the long line or the playlist: $(mci_commands | grep -i -E 'com1|aux|xxxxxxxx|start\.qpl' | cut -c1-100)"
no_message_box || fail "a message box: $(message_boxes | cut -f3)"
stop_tovrek || fail "Tovrek does not answer a close"
pass
