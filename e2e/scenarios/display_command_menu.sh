#!/usr/bin/env bash
# A right click on the tray icon opens the command menu; "800 x 600 x 32"
# chosen in its display cascade switches the virtual desktop and keeps the
# mode left in Scrncor.tvk until its 10-second undo window has passed.
source "$(dirname "$0")/../lib.sh"

use_language_module
write_menu < <(item_line First "$APP_WIN\\e2e-helpers\\echo_args.exe")
start_menu
before=$(display_mode) || fail "the display mode cannot be read"
[[ $before == 1024x768x32 ]] || fail "the desktop starts in $before"

open_display_cascade
log "the display cascade lies at $DISPLAY_MENU; entries $CM_H pixels high"
# 800 x 600 x 32: the 20th entry, after the three separators between the
# groups of depths.
hover_display_entry 19 3
# shellcheck disable=SC2086
click $DISPLAY_ENTRY
wait_until 10 display_mode_is 800x600x32 || fail "the mode is $(display_mode) after the menu choice"
assert_file_content "$APP_DIR/Scrncor.tvk" $'1024\r\n32\r\n'
wait_until 15 test ! -e "$APP_DIR/Scrncor.tvk" || fail "Scrncor.tvk stays after the undo window"
display_mode_is 800x600x32 || fail "the mode is $(display_mode) after the undo window"
tovrek_running || fail "Tovrek ended"
pass
