#!/usr/bin/env bash
# With the pointer away from the edges and nothing on show, the program
# sleeps: its main thread hardly wakes (a 50 ms poll would wake it a
# hundred times in five seconds). The edge still calls up bar 1 at once, the
# bar still hides, and a hot key still launches its item from rest.
source "$(dirname "$0")/../lib.sh"

use_language_module
echo_exe="$APP_WIN\\e2e-helpers\\echo_args.exe"
record=$APP_DIR/e2e-helpers/echo_args.log
write_menu < <(
  colour_item Red red
  item_line 'Ctrl Alt K' "$echo_exe" ctrl-alt-k "$APP_WIN" 1 0 '     CAK'
)
start_menu_at_rest
sleep 1

wakeups=$(main_thread_wakeups 5)
log "main thread woke $wakeups times in 5 s at rest"
((wakeups < 40)) || fail "at rest the main thread woke $wakeups times in 5 s: the poll did not rest"

move 300 0
wait_until 5 bar_shown || fail "bar 1 did not come up from rest"
move 512 384
wait_until 5 no_window '^FrmTovrek$' || fail "bar 1 stays with the pointer in the middle of the screen"
sleep 1
wakeups=$(main_thread_wakeups 3)
log "main thread woke $wakeups times in 3 s after the bar went"
((wakeups < 25)) || fail "after the bar went the main thread woke $wakeups times in 3 s"

hold_key ctrl+alt+k 150
wait_until 10 test -s "$record" || fail "Ctrl+Alt+K launched nothing from rest"
tovrek_running || fail "Tovrek ended"
pass
