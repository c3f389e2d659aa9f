#!/usr/bin/env bash
# An item with Actief 1 keeps the bar inactive while its program runs: with
# the helper wait_for_file started from bar 1, the pointer at the top edge
# calls up nothing; once the helper has ended, the same place calls up
# bar 1 again.
source "$(dirname "$0")/../lib.sh"

use_language_module
signal=$E2E_TMP/go
started=$E2E_TMP/started
waiter="$APP_WIN\\e2e-helpers\\wait_for_file.exe"
write_menu < <(
  item_line Waiter "$waiter" "$(win_path "$signal") $(win_path "$started") 120" "$APP_WIN" 1 1
)

start_menu

bar_shown() { window_exists '^FrmTovrek$'; }
bar_hidden() { ! bar_shown; }
waiter_running() {
  local pid cmd
  for pid in $(wine_pids); do
    cmd=$(tr '\0' ' ' 2>/dev/null <"/proc/$pid/cmdline") || continue
    [[ ${cmd,,} == *wait_for_file.exe* ]] && return 0
  done
  return 1
}
# Away from the edges, then back to the left half of the top edge.
touch_top_edge() {
  move 512 384
  sleep 0.5
  move 100 0
}

touch_top_edge
wait_until 5 bar_shown || fail "bar 1 did not come up with the pointer at the top edge"
read -r l t _ _ <<<"$(window_rect '^FrmTovrek$')"
click $((l + 22)) $((t + 22))
wait_until 10 test -e "$started" || fail "wait_for_file did not start after the click"
waiter_running || fail "wait_for_file ended at once"
wait_until 5 bar_hidden || fail "the bar stays after the launch"

# While the helper runs, the edge calls up nothing.
for round in 1 2; do
  touch_top_edge
  sleep 2
  bar_hidden || fail "bar 1 came up while the launched program runs (round $round)"
done
waiter_running || fail "wait_for_file ended before the signal"

waiter_gone() { ! waiter_running; }
touch "$signal"
wait_until 10 waiter_gone || fail "wait_for_file still runs after the signal"
let_go=$SECONDS
# The pointer still lies at the top edge: bar 1 comes up without moving it.
wait_until 5 bar_shown || fail "bar 1 did not come up after the launched program ended"
log "bar 1 came up again within $((SECONDS - let_go)) s of the program's end"
tovrek_running || fail "Tovrek ended"
pass
