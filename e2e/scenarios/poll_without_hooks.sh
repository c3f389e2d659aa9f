#!/usr/bin/env bash
# Where the pointer and key hooks cannot be installed (TOVREK_NO_HOOKS=1
# refuses them, as a system without them would), the program works as it
# always has on its 50 ms poll: it keeps waking, the edge calls up bar 1,
# the bar hides, a hot key launches its item.
source "$(dirname "$0")/../lib.sh"

export TOVREK_NO_HOOKS=1
use_language_module
echo_exe="$APP_WIN\\e2e-helpers\\echo_args.exe"
record=$APP_DIR/e2e-helpers/echo_args.log
write_menu < <(
  colour_item Red red
  item_line 'Ctrl Alt K' "$echo_exe" ctrl-alt-k "$APP_WIN" 1 0 '     CAK'
)
start_menu_at_rest
wakeups=$(main_thread_wakeups 3)
log "main thread woke $wakeups times in 3 s"
((wakeups >= 40)) || fail "without hooks the main thread woke only $wakeups times in 3 s: the poll rested"
threads=$(ls "/proc/$TOVREK_PID/task" | wc -l)
log "threads: $threads"

move 300 0
wait_until 5 bar_shown || fail "bar 1 did not come up on the poll"
move 512 384
wait_until 5 no_window '^FrmTovrek$' || fail "bar 1 stays with the pointer in the middle of the screen"
hold_key ctrl+alt+k 150
wait_until 10 test -s "$record" || fail "Ctrl+Alt+K launched nothing"
tovrek_running || fail "Tovrek ended"
pass
