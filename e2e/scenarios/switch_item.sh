#!/usr/bin/env bash
# A switching item loads another group's bars: after a click on it, bar 1
# shows the group Other's items, and its first button launches Other's
# program.
source "$(dirname "$0")/../lib.sh"

use_language_module
echo_exe="$APP_WIN\\e2e-helpers\\echo_args.exe"
record_launches
record=$LAUNCH_RECORD
# Field 10 of an item line is Gebruiker: 1 switches to the menu in Parameters.
write_menu < <(printf 'To Other><%s><Anna/Other><><0><><1><0><0><1><0><0><0><0><><        \r\n' "$echo_exe")
printf '10\r\n' >"$MENU_FOLDER/Other.cfg"
item_line 'Other one' "$echo_exe" other "$APP_WIN" 1 >"$MENU_FOLDER/Other.ini"
start_menu

move 100 0
wait_until 5 bar_shown || fail "bar 1 did not come up"
read -r l t r b <<<"$(window_rect '^FrmTovrek$')"
click $((l + 22)) $((t + 22))
wait_until 10 test -s "$MENU_FOLDER/Other.bak" || fail "the group Other was not read after the switch"
assert_no_file "$record"
sleep 1
move 512 384
sleep 1.5
move 100 0
wait_until 5 bar_shown || fail "bar 1 did not come up again"
read -r l t r b <<<"$(window_rect '^FrmTovrek$')"
click $((l + 22)) $((t + 22))
wait_until 10 test -s "$record" || fail "the first button after the switch launched nothing"
[[ $(<"$record") == *'echo_args.exe" other'* ]] || fail "not Other's item ran: $(<"$record")"
tovrek_running || fail "Tovrek ended"
pass
