#!/usr/bin/env bash
# A User.tvk whose line has no "/" and an empty command line: Tovrek rewrites
# User.tvk with text 10 + "/" + text 11 and opens that user's group.
source "$(dirname "$0")/../lib.sh"

use_language_module
user=$(module_text 10)
group=$(module_text 11)
[[ -n $user && -n $group ]] || fail "the module has no text 10 or 11"
printf 'Anna\r\n' >"$APP_DIR/User.tvk"

start_tovrek
wait_window_class TovrekMain 30
user_folder="$APP_DIR/$user ($(module_text 999))"
wait_until 20 test -s "$user_folder/$group.ini" || fail "no $group.ini in $user_folder"
assert_file_content "$APP_DIR/User.tvk" "$user/$group"$'\r\n'
assert_no_file "$APP_DIR/Anna ($(module_text 999))"
sleep 1
no_message_box || fail "a message box is open: $(message_boxes | cut -f3)"
tovrek_running || fail "Tovrek ended"
pass
