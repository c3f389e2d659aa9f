#!/usr/bin/env bash
# At 144 DPI (150 %) bar 1's buttons measure 1.5 times their 96-DPI size
# (66 pixels instead of 44, the bar 3 x 66 + 2 long), and a button whose
# icon file holds a 32- and a 48-pixel picture shows the 48-pixel one,
# pixel for pixel, not the 32-pixel one stretched.
source "$(dirname "$0")/../lib.sh"
source "$E2E_ROOT/scaling_lib.sh"

use_language_module
use_dpi 144
# Two different pictures in one icon file: a green square at 32 pixels, at
# 48 a red one with a blue and a yellow quarter.
convert -size 32x32 'xc:rgb(0,192,0)' "$E2E_TMP/small.png"
convert -size 48x48 'xc:rgb(255,0,0)' -fill 'rgb(0,0,255)' -draw 'rectangle 0,0 23,23' \
  -fill 'rgb(255,255,0)' -draw 'rectangle 24,24 47,47' "$E2E_TMP/large.png"
convert "$E2E_TMP/small.png" "$E2E_TMP/large.png" "$E2E_TMP/two.ico"
two_sizes() {
  printf '%s><%s><><%s><0><%s><1><0><0><0><0><0><0><0><><        \r\n' \
    "$1" "$APP_WIN\\e2e-helpers\\echo_args.exe" "$(win_path "$E2E_TMP/two.ico")" "$APP_WIN"
}
write_menu < <(
  two_sizes First
  colour_item Red red
  colour_item Blue blue
)
start_menu_at_rest

# Beside the buttons, so that none is highlighted.
move 400 0
wait_until 5 bar_shown || fail "bar 1 did not come up with the pointer at (400, 0)"
sleep 0.5
read -r l t r b <<<"$(window_rect '^FrmTovrek$')"
log "bar 1 at $l,$t,$r,$b"
((l == 0 && t == 0 && r == 3 * 66 + 2 && b == 66)) || fail "bar 1 lies at $l,$t,$r,$b, not 0,0,200,66"
screenshot "$E2E_TMP/bar.png"
# The p-th button's icon lies 11 pixels in from its start and 9 down.
convert "$E2E_TMP/bar.png" -crop 48x48+11+9 +repage "$E2E_TMP/drawn.png"
differing=$(compare -metric AE -fuzz 10% "$E2E_TMP/drawn.png" "$E2E_TMP/large.png" null: 2>&1 || true)
log "pixels of the first icon unlike the file's 48-pixel picture: ${differing%% *} of 2304"
((${differing%% *} < 40)) || fail "the first button does not show the icon file's 48-pixel picture"
for p in 2 3; do
  x=$(((p - 1) * 66 + 11)) want=${ICON_COLOURS[$([[ $p == 2 ]] && echo red || echo blue)]}
  for spot in "$x 9" "$((x + 24)) 33" "$((x + 47)) 56"; do
    # shellcheck disable=SC2086
    pixel_near "$E2E_TMP/bar.png" $spot "$want" ||
      fail "button $p at ($spot) is $(pixel_at "$E2E_TMP/bar.png" $spot), not its icon's $want"
  done
done
# On the first button: the highlight box over it, the strip below the bar.
move 40 33
wait_until 5 window_exists '^FrmTray$' || fail "no strip with the pointer on the first button"
sleep 0.5
screenshot "$E2E_TMP/highlight.png"
read -r sl st sr sb <<<"$(window_rect '^FrmTray$')"
log "strip at $sl,$st,$sr,$sb"
((st == 66 && sb - st == 30)) || fail "the strip lies at $sl,$st,$sr,$sb, not 30 pixels high below the bar"
tovrek_running || fail "Tovrek ended"
pass
