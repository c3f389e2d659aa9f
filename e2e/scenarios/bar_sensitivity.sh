#!/usr/bin/env bash
# With Gevoeligheid 300 the pointer must rest 300 ms at an edge before its
# bar comes. Touches of 100 ms at the top edge's right half show nothing:
# the hidden bar window is never moved to bar 2's place, which every show of
# bar 2 does first, however short. A rest of 500 ms shows bar 2, and not yet
# 100 ms after the pointer arrived.
source "$(dirname "$0")/../lib.sh"

use_language_module
write_menu 6=300 < <(
  colour_item Red red
  for ((slot = 2; slot <= 10; slot++)); do item_line '' ''; done
  colour_item Red red
)
read -r W H <<<"${E2E_SCREEN/x/ }"
# Bar 2 with one button: 45 pixels at the right end of the top edge; the
# icon's centre 23 pixels into it.
icon_x=$((W - 45 + 23))

start_menu_at_rest
screenshot "$E2E_TMP/desktop.png"
desktop=$(pixel_at "$E2E_TMP/desktop.png" "$icon_x" 22)

# Where the bar window is, shown or not: "left,top,right,bottom".
bar_place() { list_windows | awk -F'\t' '!done && $1 == "top" && $6 == "TovrekBar" { print $5; done = 1 }'; }
bar2_place="$((W - 45)),0,$W,44"

# Milliseconds from the moment EPOCHREALTIME was taken as $1 until now.
ms_since() { awk -v a="$1" -v b="$EPOCHREALTIME" 'BEGIN { printf "%d", (b - a) * 1000 }'; }

# A loaded machine can stretch a touch: only touches that surely lasted
# less than 250 ms count, and there must be 3 of them.
touches=0
for ((try = 1; try <= 8 && touches < 3; try++)); do
  start=$EPOCHREALTIME
  move $((W - 200)) 0
  sleep 0.1
  move $((W / 2)) $((H / 2))
  took=$(ms_since "$start")
  sleep 1
  bar_shown && fail "bar 2 is on show after a touch of at most $took ms"
  if ((took >= 250)); then
    log "a touch took up to $took ms: not counted"
    # Bar 1 moves the window away again from where this touch may have put it.
    move 300 0
    wait_until 5 bar_shown || fail "bar 1 did not come up"
    move $((W / 2)) $((H / 2))
    wait_until 5 no_window '^FrmTovrek$' || fail "bar 1 stays with the pointer in the middle of the screen"
    continue
  fi
  [[ $(bar_place) != "$bar2_place" ]] || fail "a touch of at most $took ms showed bar 2 for a moment"
  touches=$((touches + 1))
done
((touches == 3)) || fail "only $touches of 8 touches were short enough to count"

start=$EPOCHREALTIME
move $((W - 200)) 0
sleep 0.1
screenshot "$E2E_TMP/early.png"
taken=$(ms_since "$start")
# Only a screenshot finished well within the delay tells.
if ((taken < 250)); then
  pixel_near "$E2E_TMP/early.png" "$icon_x" 22 "$desktop" || fail "bar 2 was there ${taken} ms after the pointer reached the edge"
else
  log "the screenshot took until ${taken} ms after the pointer arrived: too late to look for an early bar"
fi
sleep 0.4
bar_shown || fail "bar 2 is not there after a rest of 500 ms at the top edge"
[[ $(bar_place) == "$bar2_place" ]] || fail "bar 2 lies at $(bar_place), not $bar2_place"
screenshot "$E2E_TMP/bar.png"
pixel_near "$E2E_TMP/bar.png" "$icon_x" 22 "${ICON_COLOURS[red]}" ||
  fail "bar 2 shows $(pixel_at "$E2E_TMP/bar.png" "$icon_x" 22), not its red icon"
tovrek_running || fail "Tovrek ended"
pass
