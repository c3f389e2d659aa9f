#!/usr/bin/env bash
# The pointer at the left half of the top edge shows bar 1 in the top-left
# corner with its buttons in slot order; an empty slot between two items
# leaves no gap. Each button's icon (a solid colour) lies at
# x = (p - 1) x 44 + 7, y = 6 for the p-th button. With the pointer in the
# middle of the screen the bar goes and the desktop shows there again.
source "$(dirname "$0")/../lib.sh"

use_language_module
colours=(red green blue)
write_menu < <(
  colour_item Red red
  item_line '' ''
  colour_item Green green
  colour_item Blue blue
)
start_menu_at_rest
screenshot "$E2E_TMP/desktop.png"
desktop=$(pixel_at "$E2E_TMP/desktop.png" 60 20)

# Beside the bar, so that no button is highlighted.
move 300 0
wait_until 5 bar_shown || fail "bar 1 did not come up with the pointer at (300, 0)"
sleep 0.5
read -r l t r b <<<"$(window_rect '^FrmTovrek$')"
((l == 0 && t == 0 && r == 3 * 44 + 1 && b == 44)) || fail "bar 1 lies at $l,$t,$r,$b, not 0,0,133,44"
screenshot "$E2E_TMP/bar.png"
for p in 1 2 3; do
  x=$(((p - 1) * 44 + 7)) want=${ICON_COLOURS[${colours[p - 1]}]}
  for spot in "$x 6" "$((x + 16)) 22" "$((x + 31)) 37"; do
    # shellcheck disable=SC2086
    pixel_near "$E2E_TMP/bar.png" $spot "$want" ||
      fail "button $p at ($spot) is $(pixel_at "$E2E_TMP/bar.png" $spot), not its icon's $want"
  done
done
pixel_near "$E2E_TMP/bar.png" $((3 * 44 + 7 + 16)) 22 "$desktop" || fail "something is drawn beyond the third button"

move 512 384
wait_until 5 no_window '^FrmTovrek$' || fail "bar 1 stays with the pointer in the middle of the screen"
sleep 0.3
screenshot "$E2E_TMP/hidden.png"
for x in 23 67 111; do
  pixel_near "$E2E_TMP/hidden.png" "$x" 22 "$desktop" ||
    fail "at ($x, 22) the screen shows $(pixel_at "$E2E_TMP/hidden.png" "$x" 22), not the desktop's $desktop"
done
tovrek_running || fail "Tovrek ended"
pass
