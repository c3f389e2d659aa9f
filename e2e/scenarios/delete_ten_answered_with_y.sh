#!/usr/bin/env bash
# Ten Shift+click deletes in a row, each answered with the Y key alone: the
# question box has the keys every time, wherever the pointer rests, so ten
# items go.
source "$(dirname "$0")/../lib.sh"

use_language_module
exe="$APP_WIN\\e2e-helpers\\echo_args.exe"
write_menu < <(for i in 0 1 2 3 4 5 6 7 8 9; do item_line "Item$i" "$exe"; done)
start_menu
items_left() { grep -c '^Item' "$MENU_FOLDER/Games.ini" || true; }
left_is() { [[ $(items_left) == "$1" ]]; }

for ((n = 10; n > 0; n--)); do
  move 100 0
  wait_until 5 window_exists '^FrmTovrek$' || fail "bar 1 did not come up with $n items"
  move 30 0
  sleep 0.2
  move 22 22
  sleep 0.4
  xdotool keydown shift
  sleep 0.1
  click 22 22
  xdotool keyup shift
  wait_until 10 message_box_exists || fail "no question box with $n items"
  key y
  wait_until 10 left_is $((n - 1)) || fail "Y did not delete with $n items: $(items_left) left"
  wait_until 5 no_message_box || fail "the question box stayed"
done
tovrek_running || fail "Tovrek ended"
pass
