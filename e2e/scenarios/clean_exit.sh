#!/usr/bin/env bash
# Closing Tovrek the way a task manager does (WM_CLOSE to its window) goes
# through the orderly exit: the process ends, the menu record file
# __tvk1.tmp is deleted and no tray icon is left behind.
source "$(dirname "$0")/../lib.sh"

use_language_module
# A menu record left from an earlier run: the exit removes it.
printf 'x\r\n' >"$APP_DIR/__tvk1.tmp"

start_tovrek
wait_window_class TovrekMain 30
sleep 1
tovrek_running || fail "Tovrek ended by itself"

run_helper close_window TovrekMain >>"$WINE_LOG" || fail "no TovrekMain window to close"
wait_tovrek_gone 15 || fail "Tovrek still runs 15 s after WM_CLOSE"
class_exists TovrekMain && fail "the TovrekMain window outlived the process"
assert_no_file "$APP_DIR/__tvk1.tmp"
sleep 1
tray_has_icon && fail "a tray icon is left after the exit"
pass
