#!/usr/bin/env bash
# Three files dragged onto bar 1 one after another: the bar takes every
# drop, not only the first, and each file becomes an item.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../drop_lib.sh"

use_language_module
mkdir -p "$APP_DIR/data"
write_menu < <(item_line First "$APP_WIN\\e2e-helpers\\echo_args.exe")
start_menu
items_now() { grep -c '^[^>]' "$MENU_FOLDER/Games.ini" || true; }
count_is() { [[ $(items_now) == "$1" ]]; }

x=500
for name in One Two Three; do
  printf '%s\r\n' "$name" >"$APP_DIR/data/$name.txt"
  x=$((x + 100))
  start_drag_source "$x" 400 --files "$(win_path "$APP_DIR/data/$name.txt")"
  drag_and_drop $((x + 30)) 430 100 0 22 22
  effect=$(drag_effect)
  [[ $effect == 1 ]] || fail "the drop of $name was refused (effect $effect)"
  wait_until 10 grep -q "^$name><" "$MENU_FOLDER/Games.ini" || fail "$name did not become an item"
  move 512 600
  wait_until 5 no_window '^FrmTovrek$' || fail "bar 1 stayed after the drop of $name"
done
wait_until 5 count_is 4 || fail "the items file holds $(items_now) items, not 4"
tovrek_running || fail "Tovrek ended"
pass
