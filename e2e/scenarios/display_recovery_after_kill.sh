#!/usr/bin/env bash
# A crash while an item's own mode is on leaves Scrntmp.tvk behind; the next
# start switches back to the mode it holds and deletes it.
source "$(dirname "$0")/../lib.sh"

use_language_module
signal=$E2E_TMP/go
started=$E2E_TMP/started
write_menu < <(own_mode_item Game 1 3 "$signal" "$started")
start_menu

before=$(display_mode) || fail "the display mode cannot be read"
click_first_button
wait_until 10 test -e "$started" || fail "the item's program did not start"
wait_until 6 display_mode_is 800x600x32 || fail "the mode is $(display_mode) while the item runs, not 800x600x32"
assert_file_exists "$APP_DIR/Scrntmp.tvk"

kill_tovrek
wait_tovrek_gone 10 || fail "Tovrek did not end on kill -9"
touch "$signal"
sleep 1
display_mode_is 800x600x32 || fail "the mode after the crash is $(display_mode), not the item's 800x600x32"
assert_file_exists "$APP_DIR/Scrntmp.tvk"

move 512 300
start_menu
wait_until 10 display_mode_is "$before" || fail "the next start left the mode at $(display_mode), not $before"
wait_until 5 test ! -e "$APP_DIR/Scrntmp.tvk" || fail "Scrntmp.tvk stays after the start"
tovrek_running || fail "Tovrek ended"
pass
