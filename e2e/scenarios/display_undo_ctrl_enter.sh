#!/usr/bin/env bash
# Ctrl+Enter within 10 s of a switch returns to the mode that was left: an
# item with its own mode (640 x 480 x 32) switches, Scrncor.tvk holds the
# mode before, and Ctrl+Enter brings it back and deletes the file while the
# item's program still runs.
source "$(dirname "$0")/../lib.sh"

use_language_module
signal=$E2E_TMP/go
started=$E2E_TMP/started
write_menu < <(own_mode_item Game 0 3 "$signal" "$started")
start_menu

before=$(display_mode) || fail "the display mode cannot be read"
click_first_button
wait_until 10 test -e "$started" || fail "the item's program did not start"
wait_until 6 display_mode_is 640x480x32 || fail "the mode is $(display_mode) while the item runs, not 640x480x32"
switched=$SECONDS
assert_file_content "$APP_DIR/Scrncor.tvk" $'1024\r\n'"${before#1024x768x}"$'\r\n'

xdotool keydown ctrl keydown Return
sleep 0.4
xdotool keyup Return keyup ctrl
wait_until 5 display_mode_is "$before" || fail "Ctrl+Enter left the mode at $(display_mode), not $before"
log "back to $before $((SECONDS - switched)) s after the switch"
wait_until 3 test ! -e "$APP_DIR/Scrncor.tvk" || fail "Scrncor.tvk stays after Ctrl+Enter"
touch "$signal"
sleep 2
display_mode_is "$before" || fail "the mode is $(display_mode) after the program ended"
tovrek_running || fail "Tovrek ended"
pass
