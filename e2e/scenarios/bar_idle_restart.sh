#!/usr/bin/env bash
# The idle self-restart with Reload 0 and HerstartInterval 15.
# 1. The idle count starts only when a dialog or popup menu was used: after
#    the bar was shown and hidden and 20 idle seconds, the first copy still
#    runs alone, not restarted.
# 2. The new copy of a restart: "<rerun>Anna/Games/LOCK", started while the
#    old copy still runs, starts without the single-instance refusal, takes
#    the clipboard line from __Data.tvk (which is then gone) and opens the
#    menu of its command line (Anna's bar 1, not the default menu of
#    User.tvk), locked: Ctrl+Alt+Shift+1 calls up no bar until
#    Ctrl+Alt+Shift+U unlocks it.
source "$(dirname "$0")/../lib.sh"

use_language_module
write_menu 55=0 56=15 < <(colour_item Red red)
read -r W H <<<"${E2E_SCREEN/x/ }"
start_menu_at_rest
first=$TOVREK_PID
move 300 0
wait_until 5 bar_shown || fail "bar 1 did not come up"
move $((W / 2)) $((H / 2))
wait_until 5 no_window '^FrmTovrek$' || fail "bar 1 stays with the pointer in the middle of the screen"

only() { [[ $(tovrek_pids | tr '\n' ' ') == "$1 " ]]; }
sleep 20
only "$first" || fail "Tovrek processes after 20 idle seconds: $(tovrek_pids | tr '\n' ' '), not just $first"

# The old copy still runs when the new one starts.
clip=$(colour_item Clip red)
printf '%s' "$clip" >"$APP_DIR/__Data.tvk"
start_tovrek '<rerun>Anna/Games/LOCK'
second=$TOVREK_PID
cmdline=$(tr '\0' ' ' <"/proc/$second/cmdline")
[[ $cmdline == *'<rerun>Anna/Games/LOCK'* ]] || fail "the new copy runs as [$cmdline]"
wait_until 20 test ! -e "$APP_DIR/__Data.tvk" || fail "the new copy left __Data.tvk in place"
sleep 2
no_message_box || fail "a message box is open: $(message_boxes | cut -f3)"
[[ -e /proc/$second ]] || fail "the new copy ended"
kill -9 "$first"
wait_until 10 only "$second" || fail "Tovrek processes: $(tovrek_pids | tr '\n' ' '), not just the new copy $second"

move 300 0
wait_until 5 bar_shown || fail "the new copy shows no bar 1 at the top edge"
sleep 0.3
screenshot "$E2E_TMP/bar.png"
pixel_near "$E2E_TMP/bar.png" 23 22 "${ICON_COLOURS[red]}" || fail "the new copy's bar 1 is not Anna's: $(pixel_at "$E2E_TMP/bar.png" 23 22)"
move $((W / 2)) $((H / 2))
wait_until 5 no_window '^FrmTovrek$' || fail "bar 1 stays with the pointer in the middle of the screen"

hold_key ctrl+alt+shift+1 400
sleep 1.5
bar_shown && fail "Ctrl+Alt+Shift+1 called up bar 1: the new copy is not locked"
hold_key ctrl+alt+shift+u 400
sleep 0.5
hold_key ctrl+alt+shift+1 400
wait_until 5 bar_shown || fail "Ctrl+Alt+Shift+1 did not call up bar 1 after Ctrl+Alt+Shift+U"
only "$second" || fail "Tovrek processes: $(tovrek_pids | tr '\n' ' ')"
pass
