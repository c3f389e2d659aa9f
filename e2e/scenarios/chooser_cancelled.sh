#!/usr/bin/env bash
# First start, and the language chooser is cancelled: Tovrek says it cannot
# go on without a language module and ends once the message is closed with
# Enter, writing no Language.tvk.
source "$(dirname "$0")/../lib.sh"

chooser='^Tovrek - Choose language$'
start_tovrek
wait_window_name "$chooser" 30
click_button "$chooser" Cancel

wait_message_box "" 20
box=$(message_boxes "" | head -n1)
shown=$(static_texts "${box%%$'\t'*}")
[[ $shown == "No Language module loaded; can't continue!" ]] || fail "the box says [$shown]"
tovrek_running || fail "Tovrek ended before its message was closed"

key Return
wait_tovrek_gone 15 || fail "Tovrek still runs after the message was closed"
assert_no_file "$APP_DIR/Language.tvk"
pass
