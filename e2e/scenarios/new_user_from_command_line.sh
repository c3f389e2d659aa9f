#!/usr/bin/env bash
# A start with the command line "Anna/Games /STARTUP" in a fresh program
# folder: Tovrek makes Anna's folder with its start-up folder, writes the
# default options file (65 lines), the group options file and an items file
# of 80 empty item lines for the group Games, and keeps running.
source "$(dirname "$0")/../lib.sh"

use_language_module
name=$(module_text 999)
user_folder="$APP_DIR/Anna ($name)"
startup=$(module_text 154)
[[ -n $startup ]] || fail "the module has no text 154"

start_tovrek 'Anna/Games' /STARTUP
wait_window_class TovrekMain 30
wait_until 20 test -s "$user_folder/Games.ini" || fail "no Games.ini in $user_folder"
sleep 2
tovrek_running || fail "Tovrek ended after start-up"

[[ -d "$user_folder/$startup" ]] || fail "no start-up folder \"$startup\" in $user_folder"
# Hoek's default is the screen width in twips (15 a pixel) divided by 225.
hoek=$((${E2E_SCREEN%x*} * 15 / 225))
defaults=(0 0 10 32 "$hoek" 0 0 0 '' '' 0 1 25 0 0 0 0 0 0 '' 1 0 0 0 0 '' '' '' '' 0
  5 0 0 0 '' 0 0 0 0 0 0 0 0 0 0 16 0 0 '' 0 0 0 0 0 0 15 0 0 '' '' 0 0 '' 0 0)
((${#defaults[@]} == 65)) || fail "the scenario's list of defaults has ${#defaults[@]} lines"
printf -v expected '%s\r\n' "${defaults[@]}"
assert_file_content "$user_folder/$name.cfg" "$expected"
assert_file_content "$user_folder/Games.cfg" $'10\r\n'
empty_item='><><><><0><><1><0><0><0><0><0><0><0><><        '
expected=
for ((i = 0; i < 80; i++)); do expected+=$empty_item$'\r\n'; done
assert_file_content "$user_folder/Games.ini" "$expected"
# The default menu is stored, but not used.
assert_file_content "$APP_DIR/User.tvk" "$(module_text 10)/$(module_text 11)"$'\r\n'
assert_no_file "$APP_DIR/$(module_text 10) ($name)"
no_message_box || fail "a message box is open: $(message_boxes | cut -f3)"
tovrek_running || fail "Tovrek ended"
pass
