#!/usr/bin/env bash
# An item with its own display mode (800 x 600 x 32) switches the virtual
# desktop while its program runs and writes Scrntmp.tvk with the mode it
# left; once the program has ended the mode comes back and the file goes.
source "$(dirname "$0")/../lib.sh"

use_language_module
signal=$E2E_TMP/go
started=$E2E_TMP/started
write_menu < <(own_mode_item Game 1 3 "$signal" "$started")
start_menu

before=$(display_mode) || fail "the display mode cannot be read"
log "mode before: $before"
[[ $before == 1024x768x* ]] || fail "the desktop starts in $before, not 1024 x 768"
click_first_button
wait_until 10 test -e "$started" || fail "the item's program did not start"
wait_until 10 display_mode_is 800x600x32 || fail "the mode is $(display_mode) while the item runs, not 800x600x32"
assert_file_content "$APP_DIR/Scrntmp.tvk" $'1024\r\n'"${before#1024x768x}"$'\r\n'
# The virtual desktop's window takes the new size.
read -r _ _ r b <<<"$(list_windows | awk -F'\t' '!done && $1 == "top" && $6 == "#32769" { gsub(",", " ", $5); print $5; done = 1 }')"
log "desktop window now ends at $r,$b"

touch "$signal"
wait_until 15 display_mode_is "$before" || fail "the mode is $(display_mode) after the program ended, not $before"
wait_until 5 test ! -e "$APP_DIR/Scrntmp.tvk" || fail "Scrntmp.tvk stays after the mode came back"
tovrek_running || fail "Tovrek ended"
pass
