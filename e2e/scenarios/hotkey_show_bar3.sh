#!/usr/bin/env bash
# Ctrl+Alt+Shift+3 calls up bar 3 with the pointer in the middle of the
# screen: the pointer jumps to bar 3's trigger point (the right edge, a
# quarter down) and bar 3 comes into view at the top of the right edge,
# one button wide and two buttons long.
source "$(dirname "$0")/../lib.sh"

use_language_module
echo_exe="$APP_WIN\\e2e-helpers\\echo_args.exe"
empty=$(item_line '' '')
write_menu < <(
  item_line 'Bar one' "$echo_exe" one "$APP_WIN" 1
  for ((slot = 2; slot <= 20; slot++)); do printf '%s\n' "$empty"; done
  item_line 'Bar three' "$echo_exe" three "$APP_WIN" 1
  item_line 'Bar three too' "$echo_exe" three-too "$APP_WIN" 1
)

start_menu

bar_shown() { window_exists '^FrmTovrek$'; }
read -r sw sh <<<"${E2E_SCREEN/x/ }"
move 512 384
sleep 1
bar_shown && fail "a bar is on show before any key"
screenshot "$E2E_TMP/before.png"

hold_key ctrl+alt+shift+3 400
wait_until 5 bar_shown || fail "Ctrl+Alt+Shift+3 did not call up a bar"
sleep 0.5
read -r l t r b <<<"$(window_rect '^FrmTovrek$')"
log "the bar lies at $l,$t,$r,$b"
((r == sw && l == sw - 44 && t == 0 && b - t >= 2 * 44 && b - t < 3 * 44)) ||
  fail "the bar lies at $l,$t,$r,$b, not as bar 3 (right edge, top, 44 wide, two buttons long)"
eval "$(xdotool getmouselocation --shell)"
((X >= sw - 1 && Y == sh / 4)) || fail "the pointer is at $X,$Y, not at bar 3's trigger point"

# The bar is painted there: its top right corner no longer shows the desktop.
screenshot "$E2E_TMP/after.png"
crop="44x$((b - t))+$l+$t"
convert "$E2E_TMP/before.png" -crop "$crop" +repage "$E2E_TMP/before-bar.png"
convert "$E2E_TMP/after.png" -crop "$crop" +repage "$E2E_TMP/after-bar.png"
changed=$(compare -metric AE -fuzz 5% "$E2E_TMP/before-bar.png" "$E2E_TMP/after-bar.png" null: 2>&1 || true)
[[ $changed =~ ^[0-9]+$ ]] || fail "compare says [$changed]"
log "pixels changed where bar 3 lies: $changed of $((44 * (b - t)))"
((changed > 44 * (b - t) / 2)) || fail "only $changed pixels changed where bar 3 lies"
tovrek_running || fail "Tovrek ended"
pass
