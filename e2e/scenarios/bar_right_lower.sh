#!/usr/bin/env bash
# The pointer at the lower half of the right edge shows bar 4: upright
# against the right edge and anchored at the bottom, its buttons from top to
# bottom in slot order, the p-th icon at x = 6, y = (p - 1) x 44 + 7 inside
# the bar. It goes again when the pointer leaves the edge.
source "$(dirname "$0")/../lib.sh"

use_language_module
colours=(red green blue)
write_menu < <(
  for ((slot = 1; slot <= 30; slot++)); do item_line '' ''; done
  colour_item Red red
  colour_item Green green
  colour_item Blue blue
)
read -r W H <<<"${E2E_SCREEN/x/ }"
start_menu_at_rest
screenshot "$E2E_TMP/desktop.png"
desktop=$(pixel_at "$E2E_TMP/desktop.png" $((W - 20)) $((H - 60)))

# Above the bar, so that no button is highlighted.
move $((W - 1)) $((H / 2 + 100))
wait_until 5 bar_shown || fail "bar 4 did not come up with the pointer at the right edge's lower half"
sleep 0.5
read -r l t r b <<<"$(window_rect '^FrmTovrek$')"
((l == W - 44 && r == W && b == H && t == H - (3 * 44 + 1))) ||
  fail "bar 4 lies at $l,$t,$r,$b, not $((W - 44)),$((H - 133)),$W,$H"
screenshot "$E2E_TMP/bar.png"
for p in 1 2 3; do
  y=$((t + (p - 1) * 44 + 7)) want=${ICON_COLOURS[${colours[p - 1]}]}
  for spot in "$((l + 6)) $y" "$((l + 22)) $((y + 16))" "$((l + 37)) $((y + 31))"; do
    # shellcheck disable=SC2086
    pixel_near "$E2E_TMP/bar.png" $spot "$want" ||
      fail "button $p at ($spot) is $(pixel_at "$E2E_TMP/bar.png" $spot), not its icon's $want"
  done
done

move $((W / 2)) $((H / 2))
wait_until 5 no_window '^FrmTovrek$' || fail "bar 4 stays with the pointer in the middle of the screen"
sleep 0.3
screenshot "$E2E_TMP/hidden.png"
pixel_near "$E2E_TMP/hidden.png" $((l + 22)) $((t + 22)) "$desktop" ||
  fail "where bar 4 was the screen shows $(pixel_at "$E2E_TMP/hidden.png" $((l + 22)) $((t + 22))), not the desktop"
tovrek_running || fail "Tovrek ended"
pass
