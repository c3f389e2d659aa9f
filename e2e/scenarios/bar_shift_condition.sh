#!/usr/bin/env bash
# With Muisklik1 on, the pointer at the top edge shows bar 1 only while
# Shift is held: not without it, at once when Shift goes down there, and
# the bar stays when Shift is let go. Once the pointer has left, the edge
# without Shift shows nothing again.
source "$(dirname "$0")/../lib.sh"

use_language_module
write_menu 17=1 < <(colour_item Red red)
start_menu_at_rest

move 300 0
sleep 1.5
bar_shown && fail "bar 1 came without Shift"

xdotool keydown shift
wait_until 3 bar_shown || { xdotool keyup shift; fail "bar 1 did not come with Shift held at the top edge"; }
xdotool keyup shift
sleep 1
bar_shown || fail "bar 1 went when Shift was let go with the pointer still at the edge"
screenshot "$E2E_TMP/bar.png"
pixel_near "$E2E_TMP/bar.png" 23 22 "${ICON_COLOURS[red]}" || fail "bar 1 shows $(pixel_at "$E2E_TMP/bar.png" 23 22), not its red icon"

move 512 384
wait_until 3 no_window '^FrmTovrek$' || fail "bar 1 stays with the pointer in the middle of the screen"
move 300 0
sleep 1.5
bar_shown && fail "bar 1 came again without Shift"
tovrek_running || fail "Tovrek ended"
pass
