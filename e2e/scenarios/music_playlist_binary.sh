#!/usr/bin/env bash
# A start-up playlist of 40,000 lines of binary bytes, played in random
# order: Tovrek keeps running and its bar still answers the pointer.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../music_lib.sh"

use_language_module
# Lines of 1 to 40 bytes other than CR and LF, the same on every run.
LC_ALL=C awk 'BEGIN { srand(10); for (i = 0; i < 40000; i++) { n = 1 + int(rand() * 40); s = "";
       for (j = 0; j < n; j++) { c = 14 + int(rand() * 242); s = s sprintf("%c", c) } print s } }' \
  >"$APP_DIR/noise.m3u"
[[ $(wc -l <"$APP_DIR/noise.m3u") -eq 40000 ]] || fail "the playlist was not made"
write_menu 35="$(win_path "$APP_DIR/noise.m3u")" 36=1 37=1 < <(colour_item Red red)
start_menu_at_rest

sleep 4
tovrek_running || fail "Tovrek ended on the binary playlist"
no_message_box || fail "a message box came up: $(message_boxes)"
move 100 0
wait_until 5 bar_shown || fail "the bar did not answer the pointer at the top edge"
move 512 384
wait_until 5 eval '! bar_shown' || fail "the bar did not go"
tovrek_running || fail "Tovrek ended"
pass
