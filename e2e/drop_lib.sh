# Dragging from another program onto Tovrek: the drag source helper
# (e2e/helpers/drag_source.cpp) and the pointer moves of an OLE drag.
# Source it after lib.sh.

DRAG_RESULT=

# Starts the drag source window at X Y on the desktop, offering the rest
# of the arguments (--files PATH..., --list FILE or --text TEXT).
start_drag_source() {
  local x=$1 y=$2
  shift 2
  DRAG_RESULT=$E2E_TMP/drag_result.txt
  rm -f "$DRAG_RESULT"
  (cd "$APP_DIR" && exec wine explorer "/desktop=$E2E_DESKTOP,$E2E_SCREEN" \
    "$APP_WIN\\e2e-helpers\\drag_source.exe" "$x" "$y" "$(win_path "$DRAG_RESULT")" "$@") >>"$WINE_LOG" 2>&1 &
  E2E_PIDS+=("$!")
  wait_window_name '^DragSource$' 20 || fail "the drag source did not come up"
  sleep 0.3
}

# Moves the pointer in steps from x1 y1 to x2 y2.
move_in_steps() {
  local x1=$1 y1=$2 x2=$3 y2=$4 steps=${5:-12} k
  for ((k = 1; k <= steps; k++)); do
    xdotool mousemove $((x1 + (x2 - x1) * k / steps)) $((y1 + (y2 - y1) * k / steps))
    sleep 0.05
  done
}

# Drags from the source at SX SY through the point VX VY (where the bar
# comes up) to TX TY and drops there; waits for the source's result.
drag_and_drop() {
  local sx=$1 sy=$2 vx=$3 vy=$4 tx=$5 ty=$6
  xdotool mousemove "$sx" "$sy"
  sleep 0.2
  xdotool mousedown 1
  sleep 0.3
  move_in_steps "$sx" "$sy" "$vx" "$vy" 12
  sleep 0.8
  move_in_steps "$vx" "$vy" "$tx" "$ty" 6
  sleep 0.6
  xdotool mouseup 1
}

# The effect the drop target chose: 1 a copy, 0 refused.
drag_effect() {
  wait_until 10 test -s "$DRAG_RESULT" || fail "the drag source reported no result"
  tr -d '\r' <"$DRAG_RESULT" | sed 's/^effect //'
}
