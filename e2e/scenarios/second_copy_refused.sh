#!/usr/bin/env bash
# A second copy started while Tovrek runs shows text 101 in a message box
# captioned with text 999 and ends once the box is closed with Enter; the
# first copy keeps running and nothing is written.
source "$(dirname "$0")/../lib.sh"

use_language_module
message=$(module_text 101)
caption=$(module_text 999)
[[ -n $message && -n $caption ]] || fail "the module has no text 101 or 999"

start_tovrek
first=$TOVREK_PID
wait_window_class TovrekMain 30
sleep 1
before=$(cd "$APP_DIR" && ls -l --time-style=full-iso)

start_tovrek
second=$TOVREK_PID
[[ $second != "$first" ]] || fail "no second process"
wait_message_box "$caption" 20
box=$(message_boxes "$caption" | head -n1)
shown=$(static_texts "${box%%$'\t'*}")
[[ $shown == "$message" ]] || fail "the box says [$shown] instead of text 101 [$message]"

key Return
wait_until 10 no_message_box "$caption" || fail "Enter did not close the message box"
only_first() { [[ $(tovrek_pids) == "$first" ]]; }
wait_until 10 only_first || fail "Tovrek processes: $(tovrek_pids | tr '\n' ' ') (expected only the first, $first)"

sleep 2
only_first || fail "Tovrek processes after 2 s: $(tovrek_pids | tr '\n' ' ') (expected only the first, $first)"
[[ $(windows_of_class TovrekMain | wc -l) == 1 ]] || fail "not exactly one TovrekMain window"
after=$(cd "$APP_DIR" && ls -l --time-style=full-iso)
[[ $before == "$after" ]] || fail "the second copy changed the program folder: $(diff <(echo "$before") <(echo "$after"))"
pass
