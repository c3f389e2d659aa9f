#!/usr/bin/env bash
# The highlight box and the tool-tip strip follow the pointer from button 1
# to button 2 of bar 1: the box (PicIcoon) lies over the button under the
# pointer, 44 pixels further for the next one, and only the pixels round
# that button change; the strip (the window FrmTray) hangs below the bar
# from that button and is as wide as its caption with the blanks round it
# (fonts differ, so the text's margins are measured, not its glyphs). On
# bar 2 the strip of the last button would run off the screen: it ends
# with the button instead.
source "$(dirname "$0")/../lib.sh"

use_language_module
long='A much longer caption for green'
write_menu < <(
  colour_item Red red
  colour_item "$long" green
  for ((slot = 3; slot <= 10; slot++)); do item_line '' ''; done
  colour_item Red red
  colour_item "$long" green
)
read -r W H <<<"${E2E_SCREEN/x/ }"
start_menu_at_rest

# "left top right bottom" of the highlight box on show, of the strip.
box_rect() {
  children_of '^FrmTovrek$' | awk -F'\t' '!done && $4 == "TovrekBox" && $2 == 1 { gsub(",", " ", $3); print $3; done = 1 }'
}
strip_rect() { window_rect '^FrmTray$'; }
strip_moved_from() { local now; now=$(strip_rect); [[ -n $now && $now != "$1" ]]; }
# "left right": the blank columns between the strip's frame and its text.
text_margins() {
  local image=$1 l t r b box w x
  read -r l t r b <<<"$2"
  box=$(convert "$image" -crop "$((r - l - 6))x$((b - t - 6))+$((l + 3))+$((t + 3))" +repage \
    -colorspace gray -threshold 50% -format '%@' info:)
  [[ $box =~ ^([0-9]+)x[0-9]+\+([0-9]+)\+ ]] || return 1
  w=${BASH_REMATCH[1]} x=${BASH_REMATCH[2]}
  echo "$((x + 3)) $((r - l - 3 - x - w))"
}
# The strip fits its caption: blanks of a few pixels on both sides, alike.
check_strip_fits() {
  local margins left right
  margins=$(text_margins "$1" "$2") || fail "no text found in the strip at $2"
  read -r left right <<<"$margins"
  log "strip $2: margins $left and $right pixels"
  ((left >= 3 && right >= 3 && left <= 24 && right <= 24 && left - right <= 4 && right - left <= 4)) ||
    fail "the strip at $2 does not fit its caption: $left pixels before the text, $right after"
}

move 300 0
wait_until 5 bar_shown || fail "bar 1 did not come up"
sleep 0.5
[[ -z $(box_rect) && -z $(strip_rect) ]] || fail "a highlight is on show before the pointer reached a button"
read -r _ _ _ bb <<<"$(window_rect '^FrmTovrek$')"
screenshot "$E2E_TMP/plain.png"

move 22 22
wait_until 3 strip_moved_from "" || fail "no strip with the pointer on button 1"
sleep 0.3
box1=$(box_rect) strip1=$(strip_rect)
screenshot "$E2E_TMP/first.png"
move 66 22
wait_until 3 strip_moved_from "$strip1" || fail "the strip did not move with the pointer to button 2"
sleep 0.3
box2=$(box_rect) strip2=$(strip_rect)
screenshot "$E2E_TMP/second.png"
log "box $box1 -> $box2; strip $strip1 -> $strip2"

read -r x1 y1 r1 b1 <<<"$box1"
read -r x2 y2 r2 b2 <<<"$box2"
# The box covers the button's icon (at x = (p - 1) x 44 + 7, y = 6, 32 pixels).
((x1 <= 7 && y1 <= 6 && r1 >= 39 && b1 >= 38 && r1 <= 44)) || fail "the box of button 1 lies at $box1"
((x2 == x1 + 44 && y2 == y1 && r2 == r1 + 44 && b2 == b1)) || fail "the box of button 2 lies at $box2, not 44 pixels on"
changed_first=$(region_difference "$E2E_TMP/plain.png" "$E2E_TMP/first.png" 44x44+0+0)
still_second=$(region_difference "$E2E_TMP/plain.png" "$E2E_TMP/first.png" 44x44+44+0)
still_first=$(region_difference "$E2E_TMP/plain.png" "$E2E_TMP/second.png" 44x44+0+0)
changed_second=$(region_difference "$E2E_TMP/plain.png" "$E2E_TMP/second.png" 44x44+44+0)
log "pixels changed round button 1: $changed_first then $still_first; round button 2: $still_second then $changed_second"
((changed_first > 40 && still_second == 0)) || fail "on button 1: $changed_first pixels changed round it, $still_second round button 2"
((changed_second > 40 && still_first == 0)) || fail "on button 2: $changed_second pixels changed round it, $still_first round button 1"
pixel_near "$E2E_TMP/first.png" 23 22 "${ICON_COLOURS[red]}" || fail "the box hides button 1's icon"
pixel_near "$E2E_TMP/second.png" 67 22 "${ICON_COLOURS[green]}" || fail "the box hides button 2's icon"

read -r sx1 sy1 sr1 _ <<<"$strip1"
read -r sx2 sy2 sr2 _ <<<"$strip2"
((sy1 == bb && sy2 == bb)) || fail "the strips hang at $sy1 and $sy2, not below the bar ($bb)"
((sx1 >= 0 && sx1 <= 10 && sx2 == sx1 + 44)) || fail "the strips begin at $sx1 and $sx2, not at their buttons"
((sr2 - sx2 > sr1 - sx1 + 60)) || fail "the longer caption's strip is $((sr2 - sx2)) pixels wide, the short one's $((sr1 - sx1))"
check_strip_fits "$E2E_TMP/first.png" "$strip1"
check_strip_fits "$E2E_TMP/second.png" "$strip2"

# Bar 2: the last button's strip ends with the button, inside the screen.
move $((W / 2)) $((H / 2))
wait_until 3 no_window '^FrmTovrek$' || fail "bar 1 stays with the pointer in the middle of the screen"
move $((W - 300)) 0
wait_until 5 bar_shown || fail "bar 2 did not come up"
move $((W - 22)) 22
wait_until 3 strip_moved_from "" || fail "no strip with the pointer on bar 2's last button"
sleep 0.3
box3=$(box_rect) strip3=$(strip_rect)
log "bar 2: box $box3, strip $strip3"
read -r _ _ r3 _ <<<"$box3"
read -r sx3 _ sr3 _ <<<"$strip3"
((sr3 <= W && sr3 - r3 <= 2 && r3 - sr3 <= 2)) || fail "the strip of bar 2's last button lies at $strip3; its box at $box3"
((sr3 - sx3 == sr2 - sx2)) || fail "the same caption gives a strip $((sr3 - sx3)) pixels wide on bar 2, $((sr2 - sx2)) on bar 1"
tovrek_running || fail "Tovrek ended"
pass
