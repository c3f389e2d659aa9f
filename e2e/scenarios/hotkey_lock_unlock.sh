#!/usr/bin/env bash
# Ctrl+Alt+Shift+L locks Tovrek: Ctrl+Alt+Shift+3, which called up bar 3
# before, then calls up nothing and leaves the pointer where it is; after
# Ctrl+Alt+Shift+U it calls up bar 3 again.
source "$(dirname "$0")/../lib.sh"

use_language_module
echo_exe="$APP_WIN\\e2e-helpers\\echo_args.exe"
empty=$(item_line '' '')
write_menu < <(
  item_line 'Bar one' "$echo_exe" one "$APP_WIN" 1
  for ((slot = 2; slot <= 20; slot++)); do printf '%s\n' "$empty"; done
  item_line 'Bar three' "$echo_exe" three "$APP_WIN" 1
)

start_menu

bar_shown() { window_exists '^FrmTovrek$'; }
bar_hidden() { ! bar_shown; }
# Bar 3 lies at the top of the right edge.
bar3_shown() {
  local l t r b
  read -r l t r b <<<"$(window_rect '^FrmTovrek$')"
  [[ -n $b ]] && ((r == ${E2E_SCREEN%x*} && t == 0 && r - l == 44))
}
pointer_in_middle() {
  eval "$(xdotool getmouselocation --shell)"
  ((X == 512 && Y == 384))
}
call_up_bar3() {
  move 512 384
  wait_until 5 bar_hidden || fail "the bar stays with the pointer in the middle"
  hold_key ctrl+alt+shift+3 400
}

call_up_bar3
wait_until 5 bar3_shown || fail "Ctrl+Alt+Shift+3 did not call up bar 3 before the lock"

move 512 384
hold_key ctrl+alt+shift+l 400
call_up_bar3
sleep 2
bar_hidden || fail "Ctrl+Alt+Shift+3 called up a bar at $(window_rect '^FrmTovrek$') while locked"
pointer_in_middle || fail "the pointer moved to $X,$Y while locked"

hold_key ctrl+alt+shift+u 400
call_up_bar3
wait_until 5 bar3_shown || fail "Ctrl+Alt+Shift+3 did not call up bar 3 after Ctrl+Alt+Shift+U"
tovrek_running || fail "Tovrek ended"
pass
