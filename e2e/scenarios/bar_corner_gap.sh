#!/usr/bin/env bash
# Where the zones of the bars begin and end while no bar is shown, with the
# default Hoek (the screen width in twips / 225: 68 pixels at 1024 wide) and
# WerkAfstand 0: the corner gaps at both ends of an edge, the dead stretch
# in the middle of an edge (HalfWidth 507) and the zone depth of 3 pixels
# show nothing; the first and last pixels inside a zone show its bar.
# Bars 1, 2, 3 and 8, which meet at the top corners, have two items each.
source "$(dirname "$0")/../lib.sh"

use_language_module
echo_exe="$APP_WIN\\e2e-helpers\\echo_args.exe"
write_menu < <(
  for ((slot = 1; slot <= 80; slot++)); do
    case $slot in
      1 | 2 | 11 | 12 | 21 | 22 | 71 | 72) item_line "Item $slot" "$echo_exe" ;;
      *) item_line '' '' ;;
    esac
  done
)
read -r W H <<<"${E2E_SCREEN/x/ }"
gap=$((W * 15 / 225))
half=$((W / 2 - 5))

start_menu_at_rest

# The bar whose window is on show, told by its place: 1, 2, 3, 8 or "-".
bar_on_show() {
  local l t r b
  read -r l t r b <<<"$(window_rect '^FrmTovrek$')"
  if [[ -z ${l:-} ]]; then echo -; return; fi
  local upright=$((b - t > r - l))
  if ((l == 0 && t == 0)); then ((upright)) && echo 8 || echo 1
  elif ((r == W && t == 0)); then ((upright)) && echo 3 || echo 2
  else echo "other($l,$t,$r,$b)"; fi
}
shows() { [[ $(bar_on_show) == "$1" ]]; }

# "x y bar": the bar the pointer at (x, y) shows, "-" for none.
cases=(
  "3 0 -" "0 3 -" "$((gap - 1)) 0 -" "$gap 0 1" "$((half - 1)) 0 1" "$half 0 -"
  "$((W - half)) 0 -" "$((W - half + 1)) 0 2" "$((W - gap - 1)) 0 2" "$((W - gap)) 0 -" "$((W - 4)) 0 -"
  "$((W - 1)) 30 -" "$((W - 1)) $((gap - 1)) -" "$((W - 1)) $gap 3" "0 $((gap - 1)) -" "0 $gap 8"
  "300 3 -" "300 2 1"
)
for c in "${cases[@]}"; do
  read -r x y want <<<"$c"
  move "$x" "$y"
  if [[ $want == - ]]; then
    sleep 0.6
    shows - || fail "the pointer at ($x, $y) shows bar $(bar_on_show)"
  else
    wait_until 3 shows "$want" || fail "the pointer at ($x, $y) shows $(bar_on_show), not bar $want"
    move $((W / 2)) $((H / 2))
    wait_until 3 shows - || fail "bar $(bar_on_show) stays after the pointer left ($x, $y)"
  fi
  log "($x, $y): $want"
done
tovrek_running || fail "Tovrek ended"
pass
