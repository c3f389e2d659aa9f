#!/usr/bin/env bash
# The items file of Anna's group Games cannot be opened (another program
# holds it) while its backup Games.bak is good: Tovrek says once, in a
# message box whose text ends in text 106, that it puts the last good copy
# back, and the items file then holds the backup's two items, which bar 1
# shows.
source "$(dirname "$0")/../lib.sh"

use_language_module
user_folder="$APP_DIR/Anna ($(module_text 999))"
mkdir -p "$user_folder"
printf 'damaged\r\n' >"$user_folder/Games.ini"
echo_exe="$APP_WIN\\e2e-helpers\\echo_args.exe"
backup="First><$echo_exe><one><><0><$APP_WIN><1><0><0><0><0><0><0><0><><        "$'\r\n'
backup+="Second><$echo_exe><two><><0><$APP_WIN><1><0><0><0><0><0><0><0><><        "$'\r\n'
printf '%s' "$backup" >"$user_folder/Games.bak"

# Games.ini is held open without sharing until the signal file goes.
start_desktop
signal=$E2E_TMP/holding
run_helper hold_file "$(win_path "$user_folder/Games.ini")" "$(win_path "$signal")" &
holder=$!
E2E_PIDS+=("$holder")
wait_until 20 test -e "$signal" || fail "hold_file did not take Games.ini"

start_tovrek 'Anna/Games'
wait_message_box "" 30
box=$(message_boxes "" | head -n1)
shown=$(static_texts "${box%%$'\t'*}")
log "the box says: $shown"
[[ $shown == "$(module_text 107)"* ]] || fail "the box says [$shown], not text 107 first"
[[ $shown == *"$(module_text 106)!" ]] || fail "the box says [$shown], not ending in text 106 and \"!\""

# Let go of the file, then close the box with Enter.
rm -f "$signal"
wait "$holder" || fail "hold_file ended with $?"
key Return
wait_until 10 no_message_box || fail "Enter did not close the message box"
sleep 3
no_message_box || fail "a second message box: $(message_boxes | cut -f3)"
tovrek_running || fail "Tovrek ended"

assert_file_content "$user_folder/Games.ini" "$backup"
assert_file_content "$user_folder/Games.bak" "$backup"

# Bar 1 comes up with Ctrl+Alt+Shift+1 only when it has items; it has room
# for the two buttons (32-pixel icons, 44 pixels a button) and no third.
move 512 384
hold_key ctrl+alt+shift+1 400
wait_until 5 window_exists '^FrmTovrek$' || fail "bar 1 does not come up: it has no items"
read -r l _ r _ <<<"$(window_rect '^FrmTovrek$')"
((r - l >= 2 * 44 && r - l < 3 * 44)) || fail "bar 1 is $((r - l)) pixels wide, not two buttons"
pass
