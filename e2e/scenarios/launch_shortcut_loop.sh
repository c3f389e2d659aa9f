#!/usr/bin/env bash
# An item whose program is a shortcut A.lnk to B.lnk, which leads back to
# A.lnk: a click gives text 102 and text 180 in a message box, no program
# starts, and Tovrek lives on and answers a close.
source "$(dirname "$0")/../lib.sh"

use_language_module
links=$APP_DIR/links
mkdir -p "$links"
a=$(win_path "$links/A.lnk")
b=$(win_path "$links/B.lnk")
start_desktop
run_helper make_shortcut "$b" "$APP_WIN\\e2e-helpers\\echo_args.exe" >>"$WINE_LOG" || fail "B.lnk was not made"
run_helper make_shortcut "$a" "$b" >>"$WINE_LOG" || fail "A.lnk was not made"
run_helper make_shortcut "$b" "$a" >>"$WINE_LOG" || fail "B.lnk was not made again"
record_launches
write_menu < <(item_line Loop "$a" '' "$APP_WIN")
start_menu

click_first_button
caption=$(module_text 999)
wait_message_box "$caption" 15
box=$(message_boxes "$caption" | head -n1)
shown=$(static_texts "${box%%$'\t'*}")
[[ $shown == "$(module_text 102)\\r$(module_text 180)" ]] || fail "the box says [$shown], not texts 102 and 180"
key Return
wait_until 10 no_message_box "$caption" || fail "Enter did not close the message box"
sleep 1
tovrek_running || fail "Tovrek ended"
assert_no_file "$APP_DIR/echo.log"
stop_tovrek || fail "Tovrek does not answer a close"
pass
