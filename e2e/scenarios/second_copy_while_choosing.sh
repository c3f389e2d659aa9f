#!/usr/bin/env bash
# The first copy stays when a second one is started while the first still
# waits in its language chooser: the second shows text 101 and gives way,
# even while its window stands beside the first one's when the first goes on.
source "$(dirname "$0")/../lib.sh"

chooser='^Tovrek - Choose language$'
module=$(language_module) || fail "no language module shipped in Language/"
caption=$(module_text 999)
# A menu with an item, so that no item editor opens over the second copy's
# box once the first copy has read it.
write_menu < <(item_line One "$APP_WIN\\e2e-helpers\\echo_args.exe")

start_tovrek 'Anna/Games'
first=$TOVREK_PID
wait_window_name "$chooser" 30

# The second copy finds the module already chosen and stops at its message.
use_language_module
start_tovrek
second=$TOVREK_PID
wait_message_box "$caption" 20
[[ $(windows_of_class TovrekMain | wc -l) == 2 ]] || fail "expected the main windows of both copies"

# The first copy goes on while the second one's box is still up.
# The box lies over the middle of the chooser: click the entry at whichever
# end the box leaves free, then the chooser's own OK.
entry=$(list_items "$chooser" | awk -F'\t' -v text="$(basename "$module")" '$4 == text { print $3; exit }')
[[ -n $entry ]] || fail "the chooser does not list the module"
IFS=, read -r left top right bottom <<<"$entry"
read -r _ _ box_right _ <<<"$(window_rect "^${caption}\$")"
x=$((left + 15))
((x > box_right)) || x=$((right - 15))
((x > box_right)) || fail "the box covers the whole entry"
activate_window 'Tovrek - Choose language'
click "$x" $(((top + bottom) / 2))
click_button "$chooser" OK
wait_no_window "$chooser" 10
sleep 2
first_alive() { tovrek_pids | grep -qx "$first"; }
first_alive || fail "the first copy ended when the second one's window stood beside it"

click_button "^${caption}\$" OK
only_first() { [[ $(tovrek_pids) == "$first" ]]; }
wait_until 10 only_first || fail "Tovrek processes: $(tovrek_pids | tr '\n' ' ') (expected only the first, $first; the second was $second)"
pass
