#!/usr/bin/env bash
# A start with the command line "Анна/Игры" (names outside the ANSI code
# page, read through GetCommandLineW): Tovrek makes the folder "Анна (…)"
# with the group's files "Игры.cfg" and "Игры.ini", and keeps running.
source "$(dirname "$0")/../lib.sh"

use_language_module
name=$(module_text 999)
user_folder="$APP_DIR/Анна ($name)"

start_tovrek 'Анна/Игры'
wait_window_class TovrekMain 30
wait_until 20 test -s "$user_folder/Игры.ini" || fail "no Игры.ini in $user_folder: $(ls "$APP_DIR")"
sleep 1
assert_file_content "$user_folder/Игры.cfg" $'10\r\n'
[[ $(wc -l <"$user_folder/Игры.ini") == 80 ]] || fail "Игры.ini has $(wc -l <"$user_folder/Игры.ini") lines, not 80"
no_message_box || fail "a message box is open: $(message_boxes | cut -f3)"
tovrek_running || fail "Tovrek ended"
pass
