#!/usr/bin/env bash
# While the item editor is open, a program dropped on the bar fills the
# editor and nothing else: it is not started and no launch splash shows,
# neither at the drop nor at a click on the bar beside the editor.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../drop_lib.sh"

use_language_module
record_launches
cp "$APP_DIR/e2e-helpers/echo_args.exe" "$APP_DIR/Dropped.exe"
dropped=$(win_path "$APP_DIR/Dropped.exe")
write_menu < <(item_line Alpha "$APP_WIN\\e2e-helpers\\echo_args.exe")
start_menu
editor="^$(module_text 201)\$"

move 100 0
wait_until 5 window_exists '^FrmTovrek$' || fail "bar 1 did not come up"
move 22 22
sleep 0.6
click 22 22 3
wait_menus 1 5 || fail "the item menu did not open"
key e
wait_window_name "$editor" 10
window_exists '^FrmTovrek$' || fail "the bar went when the editor opened"

start_drag_source 600 400 --files "$dropped"
drag_and_drop 630 430 100 0 22 22
[[ $(drag_effect) == 1 ]] || fail "the drop was refused"
sleep 0.5
click 22 22
splash_seen=0
for _ in 1 2 3 4 5 6 7 8 9 10; do
  window_exists '^FrmStartLogo$' && splash_seen=1
  sleep 0.2
done
((splash_seen == 0)) || fail "the launch splash showed"
[[ ! -s $LAUNCH_RECORD ]] || fail "the dropped program was started: $(cat "$LAUNCH_RECORD")"
children_of "$editor" | grep -qF "$dropped" || fail "the editor does not show the dropped program"
tovrek_running || fail "Tovrek ended"
pass
