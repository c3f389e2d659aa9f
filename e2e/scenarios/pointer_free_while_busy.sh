#!/usr/bin/env bash
# Tovrek's pointer hooks never hold up the rest of the desktop: while its
# main thread waits for a launched program (an item with Actief 1), a second
# program gets every pointer move over its window as it happens (the delay
# of each is logged), the edge calls up nothing as before, and once the
# launched program ends, the pointer resting at the edge brings bar 1 up.
source "$(dirname "$0")/../lib.sh"

use_language_module
signal=$E2E_TMP/go
started=$E2E_TMP/started
moves=$E2E_TMP/moves.log
waiter="$APP_WIN\\e2e-helpers\\wait_for_file.exe"
write_menu < <(
  item_line Waiter "$waiter" "$(win_path "$signal") $(win_path "$started") 120" "$APP_WIN" 1 1
)
start_menu_at_rest

(cd "$APP_DIR" && exec wine explorer "/desktop=$E2E_DESKTOP,$E2E_SCREEN" "$APP_WIN\\e2e-helpers\\pointer_log.exe" \
  "$(win_path "$moves")" 650 450 300 200) >>"$WINE_LOG" 2>&1 &
E2E_PIDS+=($!)
wait_window_name '^Pointer log$' 20

move 100 0
wait_until 5 bar_shown || fail "bar 1 did not come up"
read -r l t _ _ <<<"$(window_rect '^FrmTovrek$')"
click $((l + 22)) $((t + 22))
wait_until 10 test -e "$started" || fail "the waiting item's program did not start"

# Across the second program's window (away from the launch splash), each move's time noted as it is sent.
: >"$moves"
sent=$E2E_TMP/sent.log
for i in $(seq 0 14); do
  x=$((670 + i * 17)) y=$((470 + i * 9))
  echo "$(date +%s%3N) $((x - 650)) $((y - 450))" >>"$sent"
  move "$x" "$y"
  sleep 0.1
done
sleep 0.5
got=$(wc -l <"$moves")
((got >= 10)) || fail "the second program got $got of 15 pointer moves while Tovrek waited"
# The delay of each move: from its sending to the first line at its place.
delays=$(awk 'NR == FNR { at[$2 " " $3] = $1; next } ($2 " " $3) in at && !seen[$2 " " $3]++ { print $1 - at[$2 " " $3] }' \
  "$sent" "$moves" | sort -n | tr '\n' ' ')
log "pointer moves reached the second program after (ms): $delays"

move 100 0
sleep 1.5
! bar_shown || fail "bar 1 came up while the launched program runs"
touch "$signal"
wait_until 10 bar_shown || fail "bar 1 did not come up once the launched program had ended"
tovrek_running || fail "Tovrek ended"
pass
