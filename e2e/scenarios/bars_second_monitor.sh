#!/usr/bin/env bash
# Two monitors side by side, the second (at the right of the primary)
# chosen for the bars: its top edge shows bar 1 at its own left, the
# primary's edges show nothing, a folder button's menu and the message
# box of a document that cannot be opened come up on the second monitor,
# and the edge between the two monitors shows bar 8 only once the pointer
# rests there, never while it crosses to the primary.
source "$(dirname "$0")/../lib.sh"
source "$E2E_ROOT/monitors_lib.sh"

use_language_module
docs="$APP_DIR/Docs"
mkdir -p "$docs/sub"
printf 'x\r\n' >"$docs/notes.txt"
document=$APP_DIR/notes.zzq   # a kind of file no program opens
printf 'x\r\n' >"$document"
write_menu 66=0 67=2 < <(
  colour_item Red red
  item_line Docs "$(win_path "$docs")"
  item_line Notes "$(win_path "$document")" '' "$APP_WIN" 1
  for ((slot = 4; slot <= 70; slot++)); do item_line '' ''; done
  colour_item Green green   # slot 71: bar 8, the left edge's upper half
)
start_menu
two_monitors_reported || fail "Windows reports other monitors: $(run_helper list_monitors | tr '\r\n' '  ')"
calm_x=$((SECOND_LEFT + SECOND_WIDTH / 2)) calm_y=$((SECOND_HEIGHT / 2))
move "$calm_x" "$calm_y"
sleep 1
! bar_shown || fail "a bar is on show before the pointer reached an edge"
# The poll rests: what follows comes through the pointer watch's zones,
# which lie on the second monitor. (Outside a virtual desktop Wine wakes the
# thread more often than inside one: some 30 times in 3 s at rest, some 600
# while the poll runs.)
wakeups=$(main_thread_wakeups 3)
log "main thread woke $wakeups times in 3 s at rest"
((wakeups < 150)) || fail "at rest the main thread woke $wakeups times in 3 s: the poll did not rest"

# The primary's edges, the one towards the second monitor too.
for spot in "100 0" "0 200" "300 767" "1023 200" "1023 700"; do
  # shellcheck disable=SC2086
  move $spot
  sleep 0.7
  ! bar_shown || fail "a bar came up at ($spot) on the primary monitor"
done

move "$calm_x" "$calm_y"
sleep 0.3
move $((SECOND_LEFT + 300)) 0
wait_until 5 bar_shown || fail "bar 1 did not come up at the second monitor's top edge"
sleep 0.3
read -r l t r b <<<"$(window_rect '^FrmTovrek$')"
((l == SECOND_LEFT && t == 0 && r == SECOND_LEFT + 3 * 44 + 1 && b == 44)) ||
  fail "bar 1 lies at $l,$t,$r,$b, not at the second monitor's top left corner"
screenshot "$E2E_TMP/bar1.png"
pixel_near "$E2E_TMP/bar1.png" $((SECOND_LEFT + 7 + 16)) 22 "${ICON_COLOURS[red]}" ||
  fail "bar 1's first button shows $(pixel_at "$E2E_TMP/bar1.png" $((SECOND_LEFT + 23)) 22), not its red icon"

# The folder button's menu, on the second monitor.
click $((l + 44 + 22)) 22
wait_menus 1 || fail "no menu after a click on the folder button"
IFS=, read -r ml mt mr mb <<<"$(menu_rects | head -n 1)"
((ml >= SECOND_LEFT && mr <= SECOND_LEFT + SECOND_WIDTH && mt >= 0 && mb <= SECOND_HEIGHT)) ||
  fail "the folder menu lies at $ml,$mt,$mr,$mb, not wholly on the second monitor"
screenshot "$E2E_TMP/menu.png"
key Escape
wait_menus 0 || fail "Escape did not close the folder menu"
move "$calm_x" "$calm_y"
wait_until 5 no_window '^FrmTovrek$' || fail "bar 1 stays with the pointer in the middle of the second monitor"
sleep 0.5

# The document's message box, on the second monitor too.
move $((SECOND_LEFT + 300)) 0
wait_until 5 bar_shown || fail "bar 1 did not come up again"
click $((SECOND_LEFT + 2 * 44 + 22)) 22
caption=$(module_text 999)
wait_message_box "$caption" 15
box=$(message_boxes "$caption" | head -n 1)
box_rect=$(list_windows | awk -F'\t' -v hwnd="${box%%$'\t'*}" '$1 == "top" && $2 == hwnd { print $5; exit }')
IFS=, read -r bl bt br bb <<<"$box_rect"
((bl >= SECOND_LEFT && br <= SECOND_LEFT + SECOND_WIDTH && bt >= 0 && bb <= SECOND_HEIGHT)) ||
  fail "the message box lies at $box_rect, not on the second monitor"
screenshot "$E2E_TMP/message.png"
# Keys reach Wine without a virtual desktop only once its window has been
# clicked: the box's button is clicked.
ok=$(children_of_hwnd "${box%%$'\t'*}" | awk -F'\t' 'tolower($4) == "button" && $2 == 1 { print $3; exit }')
[[ -n $ok ]] || fail "the message box has no button"
# shellcheck disable=SC2046
click $(rect_centre "$ok")
wait_until 10 no_message_box "$caption" || fail "a click on its button did not close the message box"
move "$calm_x" "$calm_y"
wait_until 5 no_window '^FrmTovrek$' || fail "bar 1 stays after the message box"
sleep 0.5

# Crossing the edge between the monitors: the pointer spends a poll tick in
# bar 8's zone and goes on, to the primary or into the second monitor, past
# the zone's depth but within the depth of a bar on show.
for crossing in 1 2 3; do
  xdotool mousemove 900 200 sleep 0.3 mousemove "$SECOND_LEFT" 200 sleep 0.07 mousemove $((SECOND_LEFT + 20)) 200
  sleep 0.7
  ! bar_shown || fail "bar 8 came up while the pointer crossed the edge between the monitors ($crossing)"
done

# Resting at that edge brings bar 8 up, at the second monitor's left.
move "$SECOND_LEFT" 200
wait_until 5 bar_shown || fail "bar 8 did not come up with the pointer resting at the edge between the monitors"
read -r l t r b <<<"$(window_rect '^FrmTovrek$')"
((l == SECOND_LEFT && t == 0 && r == SECOND_LEFT + 44 && b == 45)) ||
  fail "bar 8 lies at $l,$t,$r,$b, not along the second monitor's left edge"
screenshot "$E2E_TMP/bar8.png"
tovrek_running || fail "Tovrek ended"
pass
