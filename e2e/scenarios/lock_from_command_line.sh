#!/usr/bin/env bash
# A start with "/lock" alone and a User.tvk of "Anna/Games": Tovrek opens
# Anna's group Games and is locked, so Ctrl+Alt+Shift+1 does not call up
# bar 1; once Ctrl+Alt+Shift+U has unlocked it, the same keys do.
source "$(dirname "$0")/../lib.sh"

use_language_module
name=$(module_text 999)
user_folder="$APP_DIR/Anna ($name)"
printf 'Anna/Games\r\n' >"$APP_DIR/User.tvk"
mkdir -p "$user_folder"
echo_exe="$APP_WIN\\e2e-helpers\\echo_args.exe"
items="First><$echo_exe><one><><0><$APP_WIN><1><0><0><0><0><0><0><0><><        "$'\r\n'
items+="Second><$echo_exe><two><><0><$APP_WIN><1><0><0><0><0><0><0><0><><        "$'\r\n'
printf '%s' "$items" >"$user_folder/Games.ini"

start_tovrek /lock
wait_window_class TovrekMain 30
# Reading the group leaves its backup and its options files beside it.
wait_until 20 test -s "$user_folder/Games.bak" || fail "Games was not read: no Games.bak"
assert_file_exists "$user_folder/$name.cfg"
assert_file_exists "$user_folder/Games.cfg"
assert_file_content "$user_folder/Games.ini" "$items"
assert_file_content "$user_folder/Games.bak" "$items"
assert_file_content "$APP_DIR/User.tvk" $'Anna/Games\r\n'
assert_no_file "$APP_DIR/$(module_text 10) ($name)"
no_message_box || fail "a message box is open: $(message_boxes | cut -f3)"

bar_shown() { window_exists '^FrmTovrek$'; }
move 512 384
sleep 1
bar_shown && fail "a bar is on show before any key"
hold_key ctrl+alt+shift+1 400
sleep 2
bar_shown && fail "Ctrl+Alt+Shift+1 called up bar 1 while locked"

hold_key ctrl+alt+shift+u 400
sleep 0.5
hold_key ctrl+alt+shift+1 400
wait_until 5 bar_shown || fail "Ctrl+Alt+Shift+1 did not call up bar 1 after Ctrl+Alt+Shift+U"
tovrek_running || fail "Tovrek ended"
pass
