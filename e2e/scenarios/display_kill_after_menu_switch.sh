#!/usr/bin/env bash
# Killed 3 s after a switch from the command menu's display cascade, inside
# its 10-second undo window: Scrncor.tvk is left behind with the mode the
# switch left, and the next start puts that mode back and removes the file.
source "$(dirname "$0")/../lib.sh"

use_language_module
write_menu < <(item_line First "$APP_WIN\\e2e-helpers\\echo_args.exe")
start_menu
before=$(display_mode) || fail "the display mode cannot be read"
[[ $before == 1024x768x32 ]] || fail "the desktop starts in $before"

open_display_cascade
hover_display_entry 19 3  # 800 x 600 x 32
# shellcheck disable=SC2086
click $DISPLAY_ENTRY
clicked=$(date +%s.%N)
wait_until 10 display_mode_is 800x600x32 || fail "the mode is $(display_mode) after the menu choice"
assert_file_content "$APP_DIR/Scrncor.tvk" $'1024\r\n32\r\n'
sleep "$(awk -v c="$clicked" -v n="$(date +%s.%N)" 'BEGIN { d = 3 - (n - c); if (d < 0) d = 0; printf "%.3f", d }')"
kill_tovrek
wait_tovrek_gone 10 || fail "Tovrek did not end on kill -9"
display_mode_is 800x600x32 || fail "the mode after the kill is $(display_mode), not 800x600x32"
assert_file_exists "$APP_DIR/Scrncor.tvk"

start_menu
wait_until 10 display_mode_is "$before" || fail "the next start left the mode at $(display_mode), not $before"
wait_until 5 test ! -e "$APP_DIR/Scrncor.tvk" || fail "Scrncor.tvk stays after the start"
tovrek_running || fail "Tovrek ended"
pass
