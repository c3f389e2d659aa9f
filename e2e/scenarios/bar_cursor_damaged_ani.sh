#!/usr/bin/env bash
# The bar's cursor is an animated cursor cut short: its header counts two
# frames, and the first frame's chunk claims 8 MB of a file of a few
# kilobytes. Tovrek starts with the standard pointer, shows bar 1 at its
# edge and answers a close.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../music_lib.sh"

use_language_module
cursor=$APP_DIR/cut.ani
/usr/bin/convert -size 32x32 xc:red "$E2E_TMP/frame.ico"
{
  printf 'RIFF'; le32 2000; printf 'ACON'
  printf 'anih'; le32 36; le32 36; le32 2; le32 2; le32 32; le32 32; le32 0; le32 0; le32 10; le32 1
  printf 'LIST'; le32 1600; printf 'fram'
  printf 'icon'; le32 8388608; cat "$E2E_TMP/frame.ico"
} >"$cursor"
write_menu 26="$(win_path "$cursor")" < <(item_line First notepad.exe)
start_menu
sleep 1
tovrek_running || fail "Tovrek ended at start"
move 512 384
sleep 0.5
move 100 0
wait_until 5 bar_shown || fail "bar 1 did not come up"
tovrek_running || fail "Tovrek ended with the pointer on the bar"
stop_tovrek || fail "Tovrek does not answer a close"
pass
